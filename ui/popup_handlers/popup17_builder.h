// The owner's two handlers that show Popup17: each creates a new instance with the owner as its
// parent, shows it over the owner (placement policy 2, the owner's own item, flag false) after
// closing the one the owner still shows, keeps the new id in the owner's field, completes the
// instance and clears the running cell of the owner's first timer. build_and_show then tells the
// application through the owner's callback field (InlinePopupOwner::popup17_shown);
// build_and_show_2 first sets the owner's shown number to 0.
//
//   in.handler(root.trio_1.activated, &Popup17::build_and_show<RootWindow>);
//   in.handler(root.callback_19, &Popup17::build_and_show_2<RootWindow>);
//
// The handle that create returns is the one the window is lent for the show and then the one
// the completion step uses: no count is taken that a closed popup would keep.
#pragma once

#include <utility>

#include "ui/components/inline_popups/popup17.h"

namespace ui {
namespace popup17_steps {

// What both handlers do: create, close the popup shown before, show, complete, stop the timer.
template <class Owner>
void create_and_show(const InstanceHandle& owner) {
  using F = InlinePopupOwner<Owner>;
  Owner& o = owner.as<Owner>();
  const ItemLocator owner_at = kit::window_locator(o.self_ref, o.self_ref.own_index);
  if (!tree::is_set(o.self_ref)) panic::unwrap_none("owner self reference not set");
  Result<InstanceHandle> made = Popup17::create<Owner>(o.self_ref.self);
  if (!made) panic::unwrap_failed(made.error().describe());
  const InstanceHandle popup = std::move(*made);
  const PopupPosition at = Popup17::position(popup.as<Popup17>());
  if (const PopupId previous = std::exchange(o.*F::popup17_id, 0); previous != 0) {
    const WindowPort port = kit::window_of(o.self_ref);
    popup::close(port.internals(), previous);
  }
  {
    const WindowPort port = kit::window_of(o.self_ref);
    o.*F::popup17_id = popup::show(port.internals(), popup, at.x, at.y, 2, owner_at, false);
  }
  Popup17::init_instance(popup);
  kit::set(o.*F::timer1_running, false);
}

}  // namespace popup17_steps

template <class Owner>
void Popup17::build_and_show(InstanceHandle owner) {
  popup17_steps::create_and_show<Owner>(owner);
  callbacks::invoke(owner.as<Owner>().*InlinePopupOwner<Owner>::popup17_shown);
}

template <class Owner>
void Popup17::build_and_show_2(InstanceHandle owner) {
  kit::set(owner.as<Owner>().*InlinePopupOwner<Owner>::message_number, 0);
  popup17_steps::create_and_show<Owner>(owner);
}

}  // namespace ui
