// The property core: the runtime operations under every PropertyCell.
//
// A cell is a 64-bit handle word followed by its value (always at offset 8). The word:
//   bit 0  locked: set only inside one step of a cell operation (re-entry stops the program)
//   bit 1  a binding is attached; bits 2-63 are then the BindingBox address
//   unbound: bit 2 marks the cell constant (runtime::mark_constant) and bits 3-63 head the
//   cell's dependents list (see DependentsHook); bound: the list head is the box's reserved word.
//
//   runtime::install_binding(&c, box);  // c owns box; box is dirty; c's dependents are dirty
//   runtime::update_cell(&c, &value);   // a dirty binding is evaluated: old chain released
//                                       // (for reuse), box made current, evaluate member run,
//                                       // box clean
//   runtime::track_read(&c);            // the current binding (if any) now depends on c
//   runtime::notify_dependents(&c);     // every binding that read c, and every binding that
//                                       // read those bindings' cells, ..., becomes dirty
//   runtime::drop_cell(&c);             // binding dropped, every link into c unhooked
//
// Dirtiness spreads eagerly and evaluation is lazy: a write marks the whole downstream graph
// dirty (stopping at bindings already dirty) and nothing runs until a read. Notification,
// release and drop use explicit work lists, never recursion over the data. Evaluation is pull
// based, so reads nest; when nested evaluations use more than half the stack that the thread
// had left below the outermost update, the deepest pending cell is remembered, the nested
// evaluations unwind and the outermost update evaluates the remembered cells first (deepest
// first), then retries. So an arbitrarily long chain of bindings evaluates in bounded stack;
// closures that unwind this way are re-run from the start, as after any stop, so a closure with
// side effects may see them repeated in graphs that deep.
//
// What one evaluation costs (the steps themselves are in evaluation.h, in line, so a binding
// kind can fuse its evaluate member into them through BindingOps::update_and_track):
//   - the links of the chain it replaces are reused, not freed and allocated again: a cell read
//     again in the same order keeps its node in place (stale until the read, so a change of the
//     cell meanwhile does not concern the binding); nodes left over are freed when the outermost
//     update ends, so between two operations the allocator holds exactly the live links;
//   - a closure binding's component is upgraded once by the outermost evaluation over it;
//     evaluations nested in it over the same component find it held and lend it to their
//     closures without touching its atomic count (closure_binding.h);
//   - the stack budget is one comparison per nested evaluation, against a limit computed once
//     per outermost update;
//   - the per-thread state (the current-binding slot included) is one object at a constant
//     offset from the thread pointer.
//
// Everything runs on the thread of the event handling; nothing here is atomic.
#pragma once

#include "platform/core/types.h"
#include "platform/properties/binding_box.h"
#include "platform/properties/current_binding.h"

namespace ui {

using CellWord = u64;

namespace cell_word {
inline constexpr u64 kLocked = 1;
inline constexpr u64 kBinding = 2;
inline constexpr u64 kConstant = 4;      // unbound cells only
inline constexpr u64 kBoxBits = ~u64{3};  // bits 2-63: the box address when kBinding is set

// A binding counts as attached only with the binding bit set and a non-zero address.
inline BindingBox* attached_box(u64 word) noexcept {
  return (word & kBinding) != 0 ? reinterpret_cast<BindingBox*>(word & kBoxBits) : nullptr;
}
inline bool is_locked(u64 word) noexcept { return (word & kLocked) != 0; }
}  // namespace cell_word

// The stack that nested evaluations may use before the core unwinds them and evaluates the
// deepest pending cell first, for a thread whose stack bounds cannot be read.
inline constexpr u64 kEvaluationStackBudget = 1u << 20;

namespace runtime {

// Attaches `box` to the cell, which takes ownership. When the cell already holds a binding,
// that binding's intercept_set_binding may take the new box over; otherwise the old binding is
// dropped and the new one replaces it. The cell's dependents become dirty either way. A locked
// cell stops the program (a binding replacing itself while it runs); the new box is dropped
// on the way out.
void install_binding(CellWord* cell, BindingBox* box);

// Detaches and drops the cell's binding; nothing on an unbound cell. The value stays as the
// binding left it; the cell's dependents stay linked to the cell. A locked cell with a binding
// stops the program (a binding removing itself while it runs).
void remove_attached_binding(CellWord* cell);
inline void remove_binding(CellWord* cell) {
  if (cell_word::attached_box(*cell) != nullptr) remove_attached_binding(cell);
}

// Marks dirty every binding that read the cell, then, transitively, every binding that read the
// cells of those bindings; a binding already dirty ends that branch. A binding that writes a
// cell it read during its own evaluation is not marked by that write.
void notify_dependents(CellWord* cell);

// Makes `box` current, runs its evaluate member into `value_slot`, restores the scope.
// True when the binding asked to be removed.
bool evaluate_binding(void* value_slot, BindingBox* box);

// Links the current binding, if any, to the cell: a later notify_dependents(cell) marks it.
// A cell whose binding is still dirty after its update (a running animation, or a binding that
// a nested evaluation invalidated while it ran) leaves the reading binding dirty as well, so
// what is derived from a moving value moves with it.
void track_read_slow(CellWord* cell, BindingBox* current);
inline void track_read(CellWord* cell) {
  if (BindingBox* current = current_binding()) track_read_slow(cell, current);
}

// Unhooks the chain's nodes from the dependents lists they sit in (the chain stays intact for
// DependencyLink::release_list, which then only frees).
void release_dependencies(DependencyLink* const* head) noexcept;

// For a cell that goes away: marks its dependents dirty and unhooks them, drops its binding,
// and leaves the word 0. No link anywhere refers to the cell afterwards.
void drop_cell(CellWord* cell);

// End-of-initialisation marking. An unbound cell records it in bit 2 of its word; a bound cell
// (including a freshly linked two-way cell) is left as it is.
void mark_constant(CellWord* cell) noexcept;
bool is_marked_constant(const CellWord* cell) noexcept;

// Moves the binding of `from` to the empty word `to`; `from` is left unbound, with its own
// dependents list and nothing else (bits cleared). The dependents stay with the cell they read:
// when a two-way link takes a cell's binding over, the cell's readers still hang on the cell, and
// the link's box installed there next marks them. Nothing on an unbound cell.
void transfer_handle_word(CellWord* from, CellWord* to) noexcept;

// Brings the cell at `cell` (value at `value`) up to date: the untyped body of
// PropertyCell::update. Stops on a locked cell.
void update_cell(CellWord* cell, void* value);
// update_cell for a cell its caller found unlocked with `box` attached and dirty.
void update_dirty_cell(CellWord* cell, void* value, BindingBox* box);
// update_dirty_cell, then track_read on the cell: the first two steps of every read of a cell
// found with a dirty binding, in one call.
void update_and_track(CellWord* cell, void* value, BindingBox* box);

// The dependents list head of a cell: the word itself when unbound, its box's reserved word
// when bound.
inline u64* dependents_head(CellWord* cell) noexcept {
  BindingBox* box = cell_word::attached_box(*cell);
  return box != nullptr ? &box->reserved : cell;
}

// Number of bindings linked to the cell (tests and diagnostics; O(dependents)).
u64 dependent_count(CellWord* cell) noexcept;
// Number of nodes in a binding's chain (tests and diagnostics; O(chain)).
u64 dependency_count(const BindingBox* box) noexcept;

}  // namespace runtime
}  // namespace ui
