// How a component instance goes away: destroy_record runs the drop step, which takes the
// instance's items out of its window while the record is still whole, then releases the fields.
//
//   handle.reset();            // last strong: destroy_record<Row>
//     // 1. unregister_from_window<Row>: context's window slot empty -> nothing; otherwise a
//     //    WindowPort clone, the item table, free_item_resources, the clone released
//     // 2. the record's fields, in declared order, the self-reference block last
//   // rows and conditional instances held by the record leave the window after it
//
// free_item_resources hands the items back in four stages: the window releases each item, the
// paint engine frees their graphics, the tree observer (if any) is told, and the popups whose
// owner item belongs to this component are closed, only those.
#pragma once

#include <exception>

#include "platform/window/item_records.h"
#include "platform/window/window_port.h"
#include "runtime/tree/item_queries.h"
#include "runtime/tree/self_ref.h"

namespace ui::tree {

// The fixed message of a paint engine that could not release the items.
inline constexpr std::string_view kReleaseItemsFailed =
    "paint engine failed to free the graphics resources of the items of the dropped component";
static_assert(kReleaseItemsFailed.size() == 88);

// The generic release of an instance's items (one implementation for every type): `data` is the
// record, `self` names the drop step's own copy of the type's table, `table` holds `count`
// entries, `port` is a clone of the window, `owner` the instance's header: the popups closed are
// those whose owner item belongs to it. Keeps none of its arguments.
void free_item_resources(void* data, InstanceRef self, const ItemTableEntry* table, u64 count, const WindowPort* port,
                         const InstanceHeader* owner);

template <class C>
struct OpsOf;  // the static table of C (make_ops.h)

// <Component>::unregister_from_window, the first action of C's drop routine. A record without a
// context (a create that stopped before storing it) stops through panic::unwrap_none; while a
// stop is already unwinding (such a create's own clean-up) it returns instead, since the record
// never reached a window.
template <class C>
void unregister_from_window(C* record) {
  const ContextRef& context = record->self_ref.context;
  if (!context) {
    if (std::uncaught_exceptions() > 0) return;
    panic::unwrap_none("dropped component has no context");
  }
  const OptionalWindowPort& slot = context.window_slot();
  if (!slot.has_value()) return;
  const WindowPort clone = slot.value();  // +1 for the length of the step
  const ComponentOps operations = OpsOf<C>::value;  // the drop step's own copy of the table
  const InstanceRef self{&operations, record};
  free_item_resources(record, self, item_table_of<C>(), item_count_of<C>, &clone, record->self_ref.self.header());
}

// <Component>::destroy_record (slot 16): the drop step, then the fields (C's destructor releases
// them in declared order). When the drop step stops, the fields are still released on the way
// out and the allocation layout is left in the record area for the handle release.
template <class C>
RecordLayout destroy_record(InstanceRef self) {
  struct Finish {
    C* record;
    int unwinding_at_start;
    ~Finish() {
      record->~C();
      if (std::uncaught_exceptions() > unwinding_at_start) {
        const RecordLayout a = handles::allocation_layout({sizeof(C), alignof(C)});
        auto* words = reinterpret_cast<u64*>(record);
        words[0] = a.size;
        words[1] = a.alignment;
      }
    }
  } finish{static_cast<C*>(self.data), std::uncaught_exceptions()};
  unregister_from_window<C>(finish.record);
  return {sizeof(C), alignof(C)};
}

}  // namespace ui::tree
