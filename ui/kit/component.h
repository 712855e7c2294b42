// The generated component unit: create in its fixed order, the post-creation step, and the
// answers every type shares.
//
//   static Result<InstanceHandle> create(InstanceWeak parent) {
//     return kit::create<IfPart02, ConditionalTrio>(std::move(parent), [](const kit::Install& in, IfPart02& r) {
//       in.bind(r.icon.colorize, &closure_color);  ...  kit::mark_constant(...);
//     });
//   }
//
// kit::create runs, in this order: the default record with the parent link (weak +1), the
// counted allocation, the parent's upgrade (gone: a stop), its context cloned (none: a stop) and
// the parent released, the window link, the self reference, context and indices 0 and 1, then the
// type's registrations (embedded parts' inits among them, with their own constant marking), the
// type's constant marking, and the release of the extra handles and of the caller's parent weak.
// Every failure is a stop; the result is always the success form.
#pragma once

#include "platform/core/result.h"
#include "platform/window/popup_records.h"
#include "platform/window/window_internals.h"
#include "runtime/tree/make_ops.h"
#include "runtime/tree/tree_builder.h"
#include "ui/kit/closure_frame.h"
#include "ui/kit/registrations.h"

namespace ui::kit {

// The one table of a generated type (its data and hooks; defaults from the tree layer).
template <class C>
inline constexpr const ComponentOps& ops_of = tree::ops_of<C>;

template <class C, class Owner, class Registrations>
Result<InstanceHandle> create(InstanceWeak parent, Registrations&& registrations) {
  return tree::create_with_parent(
      C{}, std::move(parent), &ops_of<C>,
      [](void* owner) -> const ContextRef& { return static_cast<Owner*>(owner)->self_ref.context; },
      [&](const InstanceHandle& self) { registrations(Install(self), self.as<C>()); });
}

// The post-creation step of a type without parts that need one: its self reference must be set
// and alive; the handle is released again.
template <class C>
void init_instance(void* record) {
  const InstanceHandle self = tree::upgrade_self(static_cast<C*>(record)->self_ref);
}

// The node of an owner whose tree is written out by hand: the owner part's first child plus the
// node's position among the part's children. Owners laid out by the builder use the form below.
template <class Owner, u32 Offset>
u32 holding_index(void* owner) noexcept {
  return static_cast<Owner*>(owner)->self_ref.first_child + Offset;
}

// The node of the owner that holds an instance of the slot or repeater `Element`: where the
// builder laid the element's dynamic node in its record's tree, seen from the record's place in
// the tree of the component that holds it (a part's first child onwards; a component's own tree).
template <auto Element>
u32 holding_index(void* owner) noexcept {
  constexpr u32 local = tree::local_node<Element>();
  const auto& block = static_cast<tree::MemberClass<Element>*>(owner)->self_ref;
  return tree::owner_node(local, block.own_index, block.first_child);
}

// The node of item M of a record (a part or a component) in the tree of the component that
// holds it, from the record's own block.
template <auto M, SelfBlock B>
u32 node_of(const B& block) noexcept {
  return tree::owner_node(tree::local_node<M>(), block.own_index, block.first_child);
}

namespace detail {

// The popup the window shows under `id`, looked up in the window the record's context already
// holds (none is created: a context without a window shows nothing), or null.
template <class C>
const PopupRecord* shown_under(PopupId id, const C& rec) noexcept {
  if (id == 0 || !rec.self_ref.context) return nullptr;
  const WindowPort* port = rec.self_ref.context.window_slot().get();
  return port != nullptr ? port->internals()->popups.find(id) : nullptr;
}

// Whether a shown popup is this very record.
template <class C>
bool is_instance(const PopupRecord& shown, const C& rec) noexcept {
  return shown.component.header() == rec.self_ref.self.header();
}

// Whether the owner's id names this very instance: the window's popup under it is this record.
template <class C>
bool names_instance(PopupId id, const C& rec) noexcept {
  const PopupRecord* shown = shown_under(id, rec);
  return shown != nullptr && is_instance(*shown, rec);
}

// Whether the owner's id names another open popup: the window shows a popup under it and that
// popup is not this record (this instance is an older one that the newer popup replaced).
template <class C>
bool names_other(PopupId id, const C& rec) noexcept {
  const PopupRecord* shown = shown_under(id, rec);
  return shown != nullptr && !is_instance(*shown, rec);
}

}  // namespace detail

// close_popup, a popup closing itself: through the parent link, the owner's id field for this
// popup type is taken and zeroed first, and only then is the window asked for (its lookup may
// stop: the field is 0 by then) and the popup taken closed. When the id names another open popup
// (this instance is an older one that a newer popup replaced), nothing changes: the newer popup
// stays and so does its id. An id that names no open popup any more is zeroed; there is nothing
// to close. An owner that is gone, or a field of 0, means nothing to do.
template <class Owner, PopupId Owner::*Field, class C>
void close_popup(C& rec) {
  InstanceHandle owner = rec.self_ref.parent.upgrade();
  if (!owner) return;
  PopupId& field = owner.as<Owner>().*Field;
  if (detail::names_other(field, rec)) return;
  const PopupId id = std::exchange(field, 0);
  owner.reset();
  if (id == 0) return;
  const WindowPort port = window_of(rec.self_ref);
  if (port.internals()->popups.find(id) != nullptr) popup::close(port.internals(), id);
}

// Whether a newer popup replaced this one: its owner lives and the owner's id field for the popup
// type names another popup that the window shows. A popup that closes itself through a close of
// its owner's (a callback of the owner's that takes the id) asks for it only when this is false,
// so that an older instance, still held, leaves the newer popup and its id alone.
template <class Owner, PopupId Owner::*Field, class C>
bool is_replaced_popup(C& rec) {
  const InstanceHandle owner = rec.self_ref.parent.upgrade();
  return owner && detail::names_other(owner.as<Owner>().*Field, rec);
}

// Whether a popup has been closed: its owner lives and the owner's id field for the popup type
// no longer names this instance (0 after a close, the id of a newer popup, or an id the window
// no longer shows). Most popups' handlers run their steps whatever the id says (their close
// then closes nothing); a popup type whose handlers can run no more once it is closed, though it
// is still held (a handle kept, or two activations delivered together), stops with this test:
//   if (kit::is_closed_popup<Owner, &Owner::popup_id>(r)) return;
// A popup whose owner is gone is not closed by this test: its handlers act as they always did.
template <class Owner, PopupId Owner::*Field, class C>
bool is_closed_popup(C& rec) {
  const InstanceHandle owner = rec.self_ref.parent.upgrade();
  return owner && !detail::names_instance(owner.as<Owner>().*Field, rec);
}

}  // namespace ui::kit
