// Closure bindings: a cell's value computed by a generated closure over its component.
//
//   install_closure_binding<i32>(&cell, self.downgrade(), &Row::closure_12);
//   // box: dirty, no dependencies, one weak count of the component; cell's dependents dirty
//   PropertyCell<i32>::get_i32(&cell);  // upgrade; closure(strong) -> value; slot replaced
//
// Two forms. The direct form (56 bytes) stores the closure's address and the component's
// InstanceWeak; its evaluate member is shared by every binding of one value layout and one
// behaviour when the component is gone (take the type's default, or stop). The table form
// (48 bytes) stores only the InstanceWeak: its BindingOps names one body, so each body has a
// table of its own. A closure receives a strong handle and releases it on every path; the
// handle lives only for the one evaluation. The direct form's evaluation holds the strong count
// itself and lends the handle (InstanceHandle::lend): a copy or move the closure makes of it is
// counted, and an evaluation nested in it over the same component raises no count at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/memory.h"
#include "platform/handles/instance.h"
#include "platform/properties/evaluation.h"
#include "runtime/properties/property_cell.h"

namespace ui {

// What an evaluation does when the component behind the binding is gone.
enum class WhenGone : u8 {
  default_value,  // store the value type's default; nothing is reported
  stop,           // panic::unwrap_none
};

namespace properties {
// Drop of every holder kind whose payload releases through its destructor: chain first, then
// the payload, then the memory.
template <class Holder>
void drop_holder(BindingBox* box) {
  runtime::release_dependencies(&box->dependencies);
  DependencyLink::release_list(&box->dependencies);
  Holder* holder = reinterpret_cast<Holder*>(box);
  holder->~Holder();
  memory::free_record(holder, sizeof(Holder), alignof(Holder));
}

// The component (its header) whose strong reference an evaluation running on this thread
// holds, for the evaluations nested in it; null when none.
inline const InstanceHeader* held_owner() noexcept { return static_cast<const InstanceHeader*>(detail::tls_core.held_owner); }

// Upgrades the live `owner` (strong +1, as an upgrade does), runs `call` with it recorded as
// held, then gives the record back and releases the strong reference, also when a stop
// unwinds. The release comes where a closure's own handle would go: before the caller stores
// what `call` returned.
template <class F>
[[gnu::always_inline]] inline auto call_holding(InstanceHeader* owner, F&& call) {
  handles::atomic_add(owner->strong, 1);
  struct Hold {
    InstanceHeader* owner;
    const void* previous;
    ~Hold() noexcept(false) {
      detail::tls_core.held_owner = previous;
      if (handles::atomic_sub(owner->strong, 1) == 0) handles::release_last_strong(owner);
    }
  } hold{owner, detail::tls_core.held_owner};
  detail::tls_core.held_owner = owner;
  return call();
}

// Allocates a holder (alignment 8) and moves `holder` into it.
template <class Holder>
Holder* allocate_holder(Holder&& holder) {
  static_assert(alignof(Holder) == 8 && offsetof(Holder, header) == 0);
  void* block = memory::alloc(sizeof(Holder), alignof(Holder));
  return new (block) Holder(std::move(holder));
}

// Installs a built holder on a cell and notifies the cell's dependents, as every closure,
// global and animated installation does.
template <class T, class Holder>
void install_and_notify(PropertyCell<T>* cell, Holder&& holder) {
  Holder* box = allocate_holder(std::move(holder));
  runtime::install_binding(&cell->handle_word, &box->header);
  runtime::notify_dependents(&cell->handle_word);
}
}  // namespace properties

struct ClosureBindingBox {
  template <class T>
  using Closure = T (*)(InstanceHandle self);

  // Direct form: header, closure address, the component's InstanceWeak.
  template <class T>
  struct Direct {
    BindingBox header;
    Closure<T> closure;
    InstanceWeak component;
  };

  // Table form: header and the component's InstanceWeak; the body is the table's.
  struct Table {
    BindingBox header;
    InstanceWeak component;
  };

  // The direct form's evaluate: upgrade; gone: the default (or the stop); alive: call the
  // closure, then release the slot's old value and store the new one.
  //
  // The closure's handle is lent (InstanceHandle::lend): the evaluation holds the strong count,
  // and evaluations nested in it whose component is the same find it held and raise nothing.
  template <class T, WhenGone Gone>
  [[gnu::always_inline]] static u64 run(BindingBox* box, void* slot) {
    auto* holder = reinterpret_cast<Direct<T>*>(box);
    InstanceHeader* owner = holder->component.header();
    if (owner == properties::held_owner()) {  // never null
      T value = holder->closure(InstanceHandle::lend(owner, holder->component.data()));
      properties::replace_value(static_cast<T*>(slot), std::move(value));
      return 0;
    }
    if (owner == nullptr || owner->strong == 0) {
      if constexpr (Gone == WhenGone::stop) panic::unwrap_none("the component of a binding is gone");
      properties::replace_value(static_cast<T*>(slot), T{});
      return 0;
    }
    T value = properties::call_holding(owner, [holder, owner] {
      return holder->closure(InstanceHandle::lend(owner, holder->component.data()));
    });
    properties::replace_value(static_cast<T*>(slot), std::move(value));
    return 0;
  }
  template <class T, WhenGone Gone>
  static u64 evaluate(BindingBox* box, void* slot) {
    return run<T, Gone>(box, slot);
  }
  // The read of a dirty cell with the evaluation fused in (BindingOps::update_and_track).
  template <class T, WhenGone Gone>
  static void update_and_track(u64* cell, void* value, BindingBox* box) {
    evaluation::update_and_track(cell, value, box, [box, value] { return run<T, Gone>(box, value); });
  }

  // The table form's evaluate over a separate body: the body upgrades the weak reference
  // itself (stopping when it is gone), computes, releases its handle and returns the value.
  template <class T, T (*Body)(const InstanceWeak* component)>
  static u64 evaluate_body(BindingBox* box, void* slot) {
    auto* holder = reinterpret_cast<Table*>(box);
    T value = Body(&holder->component);
    properties::replace_value(static_cast<T*>(slot), std::move(value));
    return 0;
  }

  // The table form with a constant false body: the component is still upgraded on every
  // evaluation, and its absence stops the program; `Site` names the binding in the message.
  template <u32 Site>
  static u64 evaluate_constant_false(BindingBox* box, void* slot) {
    auto* holder = reinterpret_cast<Table*>(box);
    InstanceHandle strong = holder->component.upgrade();
    if (!strong) panic::unwrap_none("the component of constant binding " + std::to_string(Site) + " is gone");
    strong.reset();
    *static_cast<bool*>(slot) = false;
    return 0;
  }

  // The drop shared by every table-form holder.
  static void drop_short(BindingBox* box) { properties::drop_holder<Table>(box); }

  // One table per value layout and behaviour when gone (direct form).
  template <class T, WhenGone Gone>
  static constexpr BindingOps kDirectOps{&evaluate<T, Gone>, &properties::drop_holder<Direct<T>>, &refuse_binding,
                                         &refuse_write, &update_and_track<T, Gone>};
  // One table per body (table form).
  template <class T, T (*Body)(const InstanceWeak*)>
  static constexpr BindingOps kBodyOps{&evaluate_body<T, Body>, &drop_short, &refuse_binding, &refuse_write};
  template <u32 Site>
  static constexpr BindingOps kConstantFalseOps{&evaluate_constant_false<Site>, &drop_short, &refuse_binding,
                                                &refuse_write};
};
static_assert(sizeof(ClosureBindingBox::Direct<i32>) == 56 && sizeof(ClosureBindingBox::Direct<Paint>) == 56);
static_assert(sizeof(ClosureBindingBox::Table) == 48);
static_assert(offsetof(ClosureBindingBox::Direct<i32>, closure) == 32);

// Installs a direct-form binding: `component` (one weak count, moved in) and `closure`; the
// cell takes the box, then its dependents are notified. Nothing is evaluated yet.
template <class T, WhenGone Gone = WhenGone::default_value>
void install_closure_binding(PropertyCell<T>* cell, InstanceWeak component, ClosureBindingBox::Closure<T> closure) {
  properties::install_and_notify(
      cell, ClosureBindingBox::Direct<T>{new_box_header(&ClosureBindingBox::kDirectOps<T, Gone>), closure,
                                         std::move(component)});
}

// Installs a table-form binding whose table is `ops` (kBodyOps or kConstantFalseOps).
template <class T>
void install_table_binding(PropertyCell<T>* cell, InstanceWeak component, const BindingOps* ops) {
  properties::install_and_notify(cell, ClosureBindingBox::Table{new_box_header(ops), std::move(component)});
}

}  // namespace ui
