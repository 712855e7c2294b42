// BindingBox and BindingOps: the heap record of one binding and its kind's operation table.
//
// Every holder kind (closure, global, two-way, animated) begins with this 32-byte header; the
// property core reads only the header and reaches the kind through its table:
//
//   box->operations->evaluate(box, &value)   // store the binding's value into the cell's slot
//   box->operations->filter_write(box, &v)   // every setter asks first; true: the write is taken
//   box->operations->intercept_set_binding(box, new_box)  // true: the new box was taken over
//   box->operations->drop(box)               // release chain and payload, free the box
//   box->operations->update_and_track(&cell, &value, box)  // a getter's read of a dirty cell
//
// Boxes are allocated with alignment 8, so a cell's handle word keeps its two low bits for the
// lock and binding bits. A cell owns its attached box; only remove_binding/drop_cell end it.
#pragma once

#include <cstddef>

#include "platform/core/types.h"
#include "platform/properties/dependency_link.h"

namespace ui {

struct BindingOps;
struct BindingBox;

namespace runtime {
// The read of a cell found with its binding dirty: update, then track_read (property_core.h).
void update_and_track(u64* cell, void* value, BindingBox* box);
}

struct BindingBox {
  // The runtime's word: head of the dependents list of the cell this box is attached to (see
  // DependentsHook for the head format). Bindings of a bound cell hang here, so they travel with
  // the box when it moves to another cell; 0 at creation.
  u64 reserved;
  DependencyLink* dependencies;  // the chain built by the last evaluation; null: none
  const BindingOps* operations;  // the kind's static table
  u8 dirty;                      // 1: evaluate before the next read; 1 at creation
  u8 two_way;                    // 1 only in a two-way link's box
};
static_assert(sizeof(BindingBox) == 32 && alignof(BindingBox) == 8, "payloads start at offset 32");
static_assert(offsetof(BindingBox, dependencies) == 8 && offsetof(BindingBox, operations) == 16 &&
              offsetof(BindingBox, dirty) == 24 && offsetof(BindingBox, two_way) == 25);

// The table of one holder kind and value layout. Only filter_write's position (slot 3) is fixed
// for callers outside the core; the other slots are the same in every table. A table written
// with four entries gets the core's update_and_track.
struct BindingOps {
  // Stores the binding's current value into `value_slot` (releasing what the slot held);
  // non-zero asks for the binding to be removed after the evaluation.
  u64 (*evaluate)(BindingBox* box, void* value_slot);
  // Releases the dependency chain and the payload, then frees the box.
  void (*drop)(BindingBox* box);
  // Asked when a new binding is installed over this one; true: the new box was taken over.
  bool (*intercept_set_binding)(BindingBox* box, BindingBox* new_box);
  // Asked by every setter with the cell locked; true: the binding stays (it took the write).
  bool (*filter_write)(BindingBox* box, const void* new_value);
  // What a getter calls for a cell found unlocked with this binding attached and dirty: the
  // update (evaluate included), then the tracked read. A kind may give its own, with its
  // evaluate member fused into the update's steps (evaluation.h); the core's is the default.
  void (*update_and_track)(u64* cell, void* value, BindingBox* box) = &runtime::update_and_track;
};
static_assert(sizeof(BindingOps) == 5 * sizeof(void*));
static_assert(offsetof(BindingOps, filter_write) == 3 * sizeof(void*), "filter_write is slot 3");

// The answers of kinds that never take a write or a new binding over.
inline bool refuse_write(BindingBox*, const void*) noexcept { return false; }
inline bool refuse_binding(BindingBox*, BindingBox*) noexcept { return false; }

// A header as every installer builds it: dirty, no dependencies, not two-way.
inline constexpr BindingBox new_box_header(const BindingOps* operations, u8 two_way = 0) noexcept {
  return BindingBox{0, nullptr, operations, 1, two_way};
}

}  // namespace ui
