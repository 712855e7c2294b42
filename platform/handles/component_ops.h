// ComponentOps: the per-type table of 18 operations through which the runtime reaches an
// instance's item tree, geometry, item descriptions, window and destruction.
//
//   const ComponentOps& ops = *handle.operations();
//   ops.walk_children(handle.ref(), kRootOnly, /*order=*/0, visitor);   // slot 0
//   ops.destroy_record(handle.ref());   // slot 16: only through handles::release_strong
//
// Every operation takes the InstanceRef first and uses only its data address; slots 8 and 9 take
// the caller's out value first; slot 17 takes the table and the allocation instead. The slot
// order is fixed (see the static_assert); a table is one constexpr instance per type, built by
// the tree layer's template, and no slot is ever null.
#pragma once

#include <utility>

#include "platform/handles/instance.h"
#include "platform/handles/tree_node.h"
#include "platform/text/counted.h"
#include "platform/values/layout_constraints.h"

namespace ui {

// Row index answer meaning "not a row".
inline constexpr u64 kNotARow = ~u64{0};

struct TreeVisitorOps;  // the visitor's operations (platform/handles/item_locator.h)
struct TreeVisitor {
  void* data;
  const TreeVisitorOps* operations;
};

struct ItemKindOps;  // one native item kind (platform/window/item_kind.h)
struct ItemPointer {
  const ItemKindOps* kind;
  void* item;
};

// Rows [start, end) that fill one dynamic node.
struct DynamicSpan {
  u64 start;
  u64 end;
};

struct ItemRect {
  f32 x, y, width, height;
};

// An action performed on an item: its kind, then its value (a text for kind 5).
struct ItemAction {
  u32 kind;
  CountedText value;
};

class WindowPort;  // counted interface to the window (platform window)
class OptionalWindowPort;

struct ComponentOps {
  WalkResult (*walk_children)(InstanceRef self, u64 start_node, u8 order, TreeVisitor visitor);
  ItemPointer (*item_at)(InstanceRef self, u32 item_index);
  DynamicSpan (*dynamic_span)(InstanceRef self, u32 dynamic_index);
  void (*dynamic_instance)(InstanceRef self, u32 dynamic_index, u64 row, InstanceWeak* out);
  std::pair<const void*, u64> (*static_tree)(InstanceRef self);  // {TreeNode array, node count}
  void (*parent_link)(InstanceRef self, ItemWeak* out);
  bool (*query_06)(InstanceRef self);
  u64 (*row_index)(InstanceRef self);
  LayoutConstraints* (*layout_constraints)(LayoutConstraints* out, InstanceRef self, u32 orientation);
  ItemRect* (*item_rect)(ItemRect* out, InstanceRef self, u32 item_index);
  u32 (*item_role)(InstanceRef self, u32 item_index);
  bool (*item_string_property)(InstanceRef self, u32 item_index, u32 property_kind, CountedText* out);
  void (*item_action)(InstanceRef self, u32 item_index, const ItemAction* action);
  u32 (*item_actions)(InstanceRef self, u32 item_index);
  u64 (*query_14)(InstanceRef self);
  void (*window_port)(InstanceRef self, bool create, OptionalWindowPort* out);
  RecordLayout (*destroy_record)(InstanceRef self);
  void (*free_record)(const ComponentOps* operations, InstanceHeader* allocation, u64 size, u64 alignment);
};
static_assert(sizeof(ComponentOps) == 18 * sizeof(void*), "18 slots in their fixed order");

// destroy_record contract: it drops the record in place and yields the record layout. If it
// unwinds (a stop inside a drop step), it must first have released the fields and written the
// allocation layout (handles::allocation_layout of the record layout) into the first two words
// of the record area, so that handles::release_strong can still give the allocation back.

// The destroy_record of a plain record type T without a drop step (the drop is T's destructor,
// which releases the fields in their declared order and cannot unwind).
template <class T>
RecordLayout destroy_record_of(InstanceRef self) {
  static_cast<T*>(self.data)->~T();
  return {sizeof(T), alignof(T)};
}

// The free_record every type shares: checks the layout first; a layout that memory::check_layout
// rejects stops through panic::unwrap_failed and nothing is freed.
inline void free_record_default(const ComponentOps*, InstanceHeader* allocation, u64 size, u64 alignment) {
  const memory::Layout checked = memory::check_layout(size, alignment);
  if (checked.alignment == 0) panic::unwrap_failed("invalid allocation layout");
  memory::free_record(allocation, checked.size, checked.alignment);
}

}  // namespace ui
