// Scoped cell reads: one cell of one component read with a given binding current.
//
//   // the timer code's watch of RootWindow's first running flag:
//   constexpr auto read_cell_22 = &CurrentBindingScope::read_cell<&RootWindow::timer1_running>;
//   bool on = read_cell_22(&CurrentBindingScope::kKey, watch_box, &captured);
//   // watch_box now depends on the flag; the slot holds what it held before
//
// Steps: the key's accessor (null: panic::thread_local_destroyed, nothing touched); save the
// slot and make the binding current; upgrade the component's InstanceWeak from the captured
// data (gone: panic::unwrap_none); the typed read (update, track_read, copy or clone); release
// the strong handle; restore the slot. A stop on the way restores the slot and releases the
// handle while it unwinds.
#pragma once

#include "platform/handles/instance.h"
#include "runtime/properties/property_cell.h"

namespace ui {

namespace properties {
template <class>
struct CellMember;
template <class C, class T>
struct CellMember<PropertyCell<T> C::*> {
  using Component = C;
  using Value = T;
};

class ScopeRestore {
 public:
  ScopeRestore(const CurrentBindingScope::Key* key, BindingBox* binding) : guard_(CurrentBindingScope::enter(*key, binding)) {}
  ScopeRestore(const ScopeRestore&) = delete;
  ScopeRestore& operator=(const ScopeRestore&) = delete;
  ~ScopeRestore() { runtime::restore_current_binding(&guard_); }

 private:
  CurrentBindingScope::Guard guard_;
};
}  // namespace properties

template <auto Cell, u64 WeakOffset>
auto CurrentBindingScope::read_cell(const Key* key, BindingBox* binding, const void* captured) {
  using M = properties::CellMember<decltype(Cell)>;
  properties::ScopeRestore scope(key, binding);
  const auto* weak = reinterpret_cast<const InstanceWeak*>(static_cast<const char*>(captured) + WeakOffset);
  InstanceHandle strong = weak->upgrade_or_stop("the component of a scoped read is gone");
  typename M::Value value = (strong.as<typename M::Component>().*Cell).get();
  strong.reset();
  return value;
}

template <auto Cell, u64 WeakOffset, class V>
V* CurrentBindingScope::read_cell_into(V* destination, const Key* key, BindingBox* binding, const void* captured) {
  *destination = read_cell<Cell, WeakOffset>(key, binding, captured);
  return destination;
}

}  // namespace ui
