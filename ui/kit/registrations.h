// The registrations of a create or an init: bindings, animated bindings, two-way links,
// handlers, constants and the final constant marking, in the order a type lists them.
//
//   kit::Install in(self);                       // self: the component's (or part's) strong handle
//   in.bind(rec.height, &IfPart02::closure_height);    // weak +1, 56-byte holder, dependents told
//   in.bind_table(slot.condition, &kTrioFocusCondition); // 48-byte holder, body in the table
//   in.animate(rec.color, &target, &SharedBinding::const_record_02);  // weak +2, 176 bytes + 56
//   in.handler(rec.touch.clicked, &Embedded01::on_clicked);           // weak +1, one block
//   kit::set(rec.width, 20.0f);                  // typed setter: stores and notifies on change
//   kit::link_two_way(rec.image, trio.icon);     // both show the second cell's value
//   kit::mark_constant(rec.width, rec.setting);  // never on a bound cell
//
// Every holder and handler keeps its own InstanceWeak {header, record or part address}; a
// closure receives the strong form for one call and releases it on return (its by-value
// parameter), on every path. Nothing is evaluated at installation.
#pragma once

#include "platform/callbacks/callbacks.h"
#include "runtime/properties/animated_binding.h"
#include "runtime/properties/closure_binding.h"
#include "runtime/properties/property_cell.h"
#include "runtime/properties/two_way.h"

namespace ui::kit {

template <class T>
using Closure = ClosureBindingBox::Closure<T>;

class Install {
 public:
  explicit Install(InstanceHandle self) noexcept : self_(std::move(self)) {}

  // Another strong handle to the component or part (strong +1), for the parts it initialises.
  InstanceHandle self() const noexcept { return self_; }

  // A new weak reference to the component or part (weak +1).
  InstanceWeak weak() const noexcept { return self_.downgrade(); }

  // A closure binding; when the component is gone its cell takes the type's default.
  template <class T>
  void bind(PropertyCell<T>& cell, Closure<T> closure) const {
    install_closure_binding<T>(&cell, weak(), closure);
  }
  // A table-form binding (an outlined expression): its body upgrades the component itself.
  template <class T>
  void bind_table(PropertyCell<T>& cell, const BindingOps* ops) const {
    install_table_binding<T>(&cell, weak(), ops);
  }
  // An animated binding from a target closure and a parameter closure.
  template <class T>
  void animate(PropertyCell<T>& cell, Closure<T> target, Closure<AnimationParams> params) const {
    properties::install_animation<T>(&cell, AnimationClosureRecord<T>{target, weak()},
                                     AnimationParamsRecord{params, weak()});
  }
  // A handler in a callback field; a handler already there is dropped.
  template <class R, class... A>
  void handler(CallbackField<R(A...)>& field, R (*closure)(InstanceHandle self, const A&... args)) const {
    callbacks::set_handler(field, HandlerRecord<R(A...)>{closure, weak()});
  }

 private:
  InstanceHandle self_;  // one strong count for the length of the installation
};

// A constant through the cell's setter: stored and notified only when it differs.
template <class T, class V>
void set(PropertyCell<T>& cell, V&& value) {
  cell.set(T(std::forward<V>(value)));
}

// Two-way link: afterwards both cells show one value, the second cell's. Two cells that already
// show one value (a part initialised a second time) are left as they are by the pairing itself.
template <class T>
void link_two_way(PropertyCell<T>& a, PropertyCell<T>& b) {
  properties::pair_two_way(&a, &b);
}

// End-of-registration marking, in the order given. A bound cell is left as it is by the core.
template <class... Cells>
void mark_constant(Cells&... cells) noexcept {
  (runtime::mark_constant(&cells.handle_word), ...);
}

}  // namespace ui::kit
