// The evaluation of a dirty binding, in line: the steps of the cell update and of the tracked
// read, written once here for the property core and for the binding kinds that fuse their
// evaluate member into them (a kind's BindingOps::update_and_track).
//
//   // BindingOps::update_and_track of a kind, for a getter that found `box` dirty:
//   evaluation::update_and_track(cell, value, box, [&] { return my_evaluate(box, value); });
//   // = lock, old chain freed for reuse, box current, run, scope back, unlock,
//   //   remove when asked, then the read recorded with the binding current before
//
// Nested updates go through the same steps; the first update on a thread (the outermost) also
// sets the stack budget of the evaluations nested in it and gives back what they kept. An
// evaluation nested below the budget unwinds to the outermost update, which evaluates the
// deepest pending cell first and retries (see property_core.h). Everything here is the one
// thread's; nothing is atomic.
#pragma once

#include <cstdint>

#include "platform/core/stop.h"
#include "platform/properties/binding_box.h"
#include "platform/properties/current_binding.h"
#include "platform/properties/dependency_link.h"

namespace ui::evaluation {

using CellWord = u64;

using ThreadState = ui::detail::CoreThreadState;

// Unwinding signal of an evaluation nested too deeply; never leaves the outermost update.
struct DeepEvaluation {};

inline constexpr u64 kLockedBit = 1;
inline constexpr u64 kBindingBit = 2;

namespace detail {
// The lowest address of the thread's stack, once looked up; null: not looked up yet, or the
// bounds cannot be read (then kUnknownStack).
extern constinit thread_local const char* tls_stack_low;
// Set when a deep evaluation left cells to evaluate first (their list may hold storage).
extern constinit thread_local bool tls_deep;
inline const char* const kUnknownStack = reinterpret_cast<const char*>(1);
}  // namespace detail

// Out of line, in property_core.cpp.
[[noreturn]] void defer_deep(CellWord* cell, void* value);  // remembers the cell, unwinds
void link_new(u64* head, BindingBox* current);             // link_read with a new node
const char* look_up_stack_limit(const char* frame) noexcept;
void end_outermost() noexcept;                          // frees the nodes left free
void finish_deep_and_end(CellWord* cell, void* value);  // drains what deep evaluations left
void remove_after_evaluation(CellWord* cell);           // runtime::remove_binding

// The lowest frame address nested evaluations may reach below `frame`, the frame of an
// outermost update: half of the stack left below it. Measured at every outermost update, since
// one may start much lower on the stack than the thread's first did; the stack's bounds are
// looked up once per thread.
inline const char* outermost_stack_limit(const char* frame) noexcept {
  const char* low = detail::tls_stack_low;
  if (low == nullptr || low == detail::kUnknownStack || frame <= low) return look_up_stack_limit(frame);
  return low + static_cast<u64>(frame - low) / 2;
}

inline const char* stack_pointer() noexcept {
#if defined(__x86_64__)
  const char* sp;
  asm volatile("mov %%rsp, %0" : "=r"(sp));
  return sp;
#else
  return static_cast<const char*>(__builtin_frame_address(0));
#endif
}

// The old chain of a binding about to be evaluated again, made free for reuse: reversed into
// the order its cells were read and put in front of the thread's free nodes, so the
// evaluation's reads take its own nodes first, in the order they were made. A node that is first
// in its cell's list stays there, marked stale (skipped by every walk); the others leave their
// lists now. So the lists hold what they would hold had the chain been released, and a cell read
// again in the same order keeps its node where it is.
[[gnu::always_inline]] inline void free_for_reuse(DependencyLink* chain) noexcept {
  ThreadState& state = ui::detail::tls_core;
  DependencyLink* ordered = state.reuse;
  do {
    DependencyLink* next = chain->chain_next;
    if ((chain->hook.back & links::kHeadTag) != 0) {
      chain->runtime_word |= DependencyLink::kStale;
    } else {
      links::unlink(&chain->hook);
    }
    chain->chain_next = ordered;
    ordered = chain;
    chain = next;
  } while (chain != nullptr);
  state.reuse = ordered;
}

// The read of the cell whose dependents list is `head`, by `current`: afterwards a node of
// `current`'s chain is first in that list. The node is the thread's next free one: left where
// it is when it is this very cell's stale node, otherwise taken out of wherever it is and pushed
// in front; a new node when none is free. A free node is free memory, whichever chain it came
// from; the one still in place serves a read of its own cell by any binding.
[[gnu::always_inline]] inline void link_read(u64* head, BindingBox* current) {
  DependencyLink* last = current->dependencies;
  // A run of reads of one cell links it once.
  if (last != nullptr && (*head & ~links::kOwnerBits) == reinterpret_cast<u64>(&last->hook)) return;
  ThreadState& state = ui::detail::tls_core;
  DependencyLink* link = state.reuse;
  if (link == nullptr) {
    link_new(head, current);
    return;
  }
  state.reuse = link->chain_next;
  link->chain_next = last;
  link->runtime_word = reinterpret_cast<u64>(current);
  current->dependencies = link;
  if (link->hook.back == (reinterpret_cast<u64>(head) | links::kHeadTag)) return;
  links::unlink(&link->hook);
  links::push_front(head, &link->hook);
}

// runtime::track_read for a cell read while `current` is the current binding. A cell whose own
// binding is still dirty after its update leaves `current` dirty as well.
[[gnu::always_inline]] inline void track(CellWord* cell, BindingBox* current) {
  u64* head = cell;
  if ((*cell & kBindingBit) != 0) {
    if (auto* own = reinterpret_cast<BindingBox*>(*cell & ~u64{3})) {
      if (own->dirty == 1) current->dirty = 1;
      head = &own->reserved;
    }
  }
  link_read(head, current);
}

// Evaluates the dirty binding `box` of the cell: lock, detach and release the old chain (made
// ready for reuse), box current, `run()` (the evaluate member's work, answering its code) with
// the cell locked, scope back, unlock; true when the binding asked to be removed.
//
// The dirty byte is cleared before the evaluation, not after it: a cell that the binding read
// and that changes while the binding runs (a nested evaluation writing it) marks the binding
// dirty again and is not lost. Writes by the binding itself to cells it read do not mark it
// (notify_dependents skips the current binding), so a binding that writes back what it read
// still settles after one evaluation. A stop or an unwinding deep evaluation leaves the binding
// dirty, the cell unlocked and the scope as it was.
template <class Run>
[[gnu::always_inline]] inline bool evaluate_dirty(CellWord* cell, BindingBox* box, Run&& run) {
  *cell |= kLockedBit;
  if (DependencyLink* old_chain = box->dependencies) {
    box->dependencies = nullptr;
    free_for_reuse(old_chain);  // runtime::release_dependencies, then the release of the nodes
  }
  box->dirty = 0;
  // runtime::evaluate_binding, in line; the slot is this thread's, reached directly (the key's
  // accessor exists for the scoped reads, whose callers may run while the thread's storage goes
  // away). What the evaluation needs afterwards stays in registers; the stack holds little, so
  // deep chains of nested evaluations stay compact.
  CurrentBindingScope& slot = ui::detail::tls_core.current_binding;
  const CurrentBindingScope saved = slot;
  slot = {1, box};
  bool remove;
  try {
    remove = run() != 0;
  } catch (...) {
    slot = saved;
    box->dirty = 1;  // an interrupted evaluation left a stale value
    *cell &= ~kLockedBit;
    throw;
  }
  slot = saved;
  *cell &= ~kLockedBit;
  return remove;
}

// Gives back what the evaluations of an outermost update kept; in line when there is nothing.
[[gnu::always_inline]] inline void end_outermost_in_line() noexcept {
  ThreadState& state = ui::detail::tls_core;
  if (state.reuse != nullptr || detail::tls_deep) {
    end_outermost();
    return;
  }
  state.stack_limit = nullptr;
}

// The update of the dirty binding `box` of the cell at the outermost level: sets the stack
// budget of the evaluations nested in it, evaluates, and gives back what they kept, also when a
// stop unwinds. A nested evaluation out of budget unwinds to here; the cells it left are
// evaluated deepest first, then this one again.
template <class Run>
[[gnu::always_inline]] inline void update_outermost(CellWord* cell, void* value, BindingBox* box, Run& run) {
  ui::detail::tls_core.stack_limit = outermost_stack_limit(stack_pointer());
  try {
    if (evaluate_dirty(cell, box, run)) remove_after_evaluation(cell);
  } catch (const DeepEvaluation&) {
    finish_deep_and_end(cell, value);
    return;
  } catch (...) {
    end_outermost();
    throw;
  }
  end_outermost_in_line();
}

// Brings the dirty binding `box` of the cell up to date; `run` evaluates it.
template <class Run>
[[gnu::always_inline]] inline void update_dirty(CellWord* cell, void* value, BindingBox* box, Run&& run) {
  const char* limit = ui::detail::tls_core.stack_limit;
  if (limit == nullptr) {
    update_outermost(cell, value, box, run);
    return;
  }
  if (stack_pointer() < limit) defer_deep(cell, value);
  if (evaluate_dirty(cell, box, run)) remove_after_evaluation(cell);
}

// The first two steps of a read of a cell whose binding `box` is dirty: the update, then the
// read recorded with the binding that was current before it (the update gives the slot back as
// it found it).
//
// Below the outermost level a binding that stays is still `box` afterwards (the locked cell
// cannot take another), so the read goes straight to its dependents list.
template <class Run>
[[gnu::always_inline]] inline void update_and_track(CellWord* cell, void* value, BindingBox* box, Run&& run) {
  BindingBox* current = current_binding();
  const char* limit = ui::detail::tls_core.stack_limit;
  if (limit != nullptr) {
    if (stack_pointer() < limit) defer_deep(cell, value);
    if (!evaluate_dirty(cell, box, run)) {
      if (current != nullptr) {
        if (box->dirty == 1) current->dirty = 1;
        link_read(&box->reserved, current);
      }
      return;
    }
    remove_after_evaluation(cell);
  } else {
    update_outermost(cell, value, box, run);
  }
  if (current != nullptr) track(cell, current);
}

}  // namespace ui::evaluation
