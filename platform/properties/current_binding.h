// CurrentBindingScope: the thread-local slot naming the binding under evaluation.
//
// Every tracked read (runtime::track_read) links the cell to the binding the slot names. The
// slot is set around each evaluation and around each scoped read, and always restored to what
// it held before, so scopes nest:
//
//   CurrentBindingScope::Guard g = CurrentBindingScope::enter(key, box);  // saves both words
//   ... reads made here become dependencies of `box` ...
//   runtime::restore_current_binding(&g);                                 // both words back
//
// The slot is plain memory that is never destroyed; reaching it through the key's accessor
// additionally reports (null) when the thread's local storage is being torn down.
#pragma once

#include "platform/core/types.h"

namespace ui {

struct BindingBox;
struct DependencyLink;

struct CurrentBindingScope {
  u64 tag;              // 1 while a binding is current
  BindingBox* binding;  // the current binding when tag is 1

  // The key through which the slot is reached: called with null, the accessor answers the
  // calling thread's slot, or null once the thread's local storage is going away.
  struct Key {
    CurrentBindingScope* (*accessor)(void*);
  };
  // The saved contents and the key, on the stack of whoever set the slot.
  struct Guard {
    u64 saved_tag;
    BindingBox* saved_binding;
    const Key* key;
  };

  static const Key kKey;

  // Saves the slot and makes `box` current. Stops (panic::thread_local_destroyed) before
  // touching anything when the accessor answers null.
  static Guard enter(const Key& key, BindingBox* box);

  // The scoped reads (read_cell_01 ... are instances of these two, defined with PropertyCell in
  // runtime/properties/scoped_read.h): read `Cell` of the component whose InstanceWeak lies at
  // `WeakOffset` in `captured`, with `binding` current, so the read becomes its dependency.
  // The second form writes the value to `destination` and returns it.
  template <auto Cell, u64 WeakOffset = 0>
  static auto read_cell(const Key* key, BindingBox* binding, const void* captured);
  template <auto Cell, u64 WeakOffset = 0, class V>
  static V* read_cell_into(V* destination, const Key* key, BindingBox* binding, const void* captured);
};
static_assert(sizeof(CurrentBindingScope) == 16);

namespace detail {

// What the property core keeps per thread, in one object: the slot, then the state of the
// updates running on the thread. One object, so the code of an evaluation, which touches several
// of these words, reaches them all through one address. Trivially destructible and constant-
// initialised, so reading it is always valid.
struct CoreThreadState {
  CurrentBindingScope current_binding;  // the calling thread's slot
  // Nested evaluations whose frame lies below this address unwind to the outermost update; null
  // while no update runs on the thread.
  const char* stack_limit;
  // Nodes of the chains that the running update's evaluations replaced, free for the reads
  // that rebuild them, the innermost evaluation's first, in the order they were read; each is
  // out of every list or stale (evaluation::free_for_reuse). What is left goes back to the
  // allocator when the outermost update ends, so no node is held between two operations.
  DependencyLink* reuse;
  // The header of a component that an evaluation running on this thread holds a strong
  // reference to, so that evaluations nested in it over the same component need not raise one;
  // kNoHeldOwner when none (closure_binding.h).
  const void* held_owner;
};
// Never the address of a component header.
inline const void* const kNoHeldOwner = &kNoHeldOwner;

// Local-exec: the layer is linked into programs, never into a shared object, so every access
// is one instruction with a constant offset and needs no register for the address.
extern constinit thread_local CoreThreadState tls_core [[gnu::tls_model("local-exec")]];

}  // namespace detail

inline BindingBox* current_binding() noexcept {
  const CurrentBindingScope& s = detail::tls_core.current_binding;
  return s.tag == 1 ? s.binding : nullptr;
}

namespace runtime {
// Ends a guard: writes its two saved words back into its thread's slot.
void restore_current_binding(const CurrentBindingScope::Guard* guard) noexcept;
}

// RAII form used by the core: enter on construction, restore on destruction (also on unwinding).
class ScopedCurrentBinding {
 public:
  explicit ScopedCurrentBinding(BindingBox* box) : guard_(CurrentBindingScope::enter(CurrentBindingScope::kKey, box)) {}
  ScopedCurrentBinding(const ScopedCurrentBinding&) = delete;
  ScopedCurrentBinding& operator=(const ScopedCurrentBinding&) = delete;
  ~ScopedCurrentBinding() { runtime::restore_current_binding(&guard_); }

 private:
  CurrentBindingScope::Guard guard_;
};

}  // namespace ui
