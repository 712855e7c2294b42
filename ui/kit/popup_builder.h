// The sequence of an event handler that builds a popup, shows it and keeps its id in its owner.
//
//   static void build_and_show(InstanceHandle owner) {       // a handler of the owner
//     kit::build_and_show<InlinePopup05, &RootWindow::inline_popup_05_id>(std::move(owner),
//         [](const kit::Install& in, InlinePopup05& r) { ...bindings, part inits, marks... });
//   }
//
// Steps, in this order: the owner's self reference is checked and upgraded (its locator: the
// owner's own item); the default popup record gets the owner as its parent link; it moves into
// its counted allocation; the owner is upgraded again for its context (missing: a stop), the
// window is linked; the popup's block is set (self, context, indices 0 and 1); the popup's
// registrations and constant marking run; the popup's position is read (Popup::position, tracked
// reads, after every binding is installed); the owner's id field is taken and zeroed and a
// non-zero id closed; the popup is shown at the position and the new id stored; the parts'
// post-show steps run (Popup::after_show, when the type has one). Every failure is a stop.
//
// Popup supplies, besides its ComponentOps data: `static PopupPosition position(Popup&)`.
#pragma once

#include "platform/window/popup_records.h"
#include "platform/window/popup_service.h"
#include "platform/window/window_internals.h"
#include "ui/kit/component.h"

namespace ui::kit {

template <auto Field>
struct IdField;
template <class O, PopupId O::*F>
struct IdField<F> {
  using Owner = O;
};

template <class Popup, auto Field, class Registrations>
void build_and_show(InstanceHandle owner, Registrations&& registrations, u32 policy = 2, bool flag = false) {
  using Owner = typename IdField<Field>::Owner;
  Owner& owner_record = *static_cast<Owner*>(owner.data());
  // The owner, its locator and the parent link.
  const ItemLocator owner_at = window_locator(owner_record.self_ref, owner_record.self_ref.own_index);
  if (!tree::is_set(owner_record.self_ref)) panic::unwrap_none("owner self reference not set");
  const InstanceWeak parent = owner_record.self_ref.self;
  // The default record with its parent link, in its counted allocation.
  Popup built;
  built.self_ref.parent = parent;
  const InstanceHandle popup = make_counted(std::move(built), &ops_of<Popup>);
  Popup& record = popup.as<Popup>();
  // The window link.
  ContextRef context;
  {
    const InstanceHandle up = parent.upgrade_or_stop("owner is gone");
    context = tree::context_of(static_cast<Owner*>(up.data())->self_ref);
  }
  window::link_component(popup, context.window_slot().get());
  // The block, then the registrations and the marking.
  tree::set_component_block(record.self_ref, popup, std::move(context));
  registrations(Install(popup), record);
  // The position, with every binding in place.
  const PopupPosition at = Popup::position(record);
  // The popup the owner still shows.
  if (const PopupId previous = std::exchange(owner_record.*Field, 0); previous != 0) {
    const WindowPort port = window_of(owner_record.self_ref);
    popup::close(port.internals(), previous);
  }
  // The show.
  {
    const WindowPort port = window_of(owner_record.self_ref);
    owner_record.*Field = popup::show(port.internals(), popup, at.x, at.y, policy, owner_at, flag);
  }
  // The parts' post-show steps.
  if constexpr (requires { Popup::after_show(popup); }) Popup::after_show(popup);
}

}  // namespace ui::kit
