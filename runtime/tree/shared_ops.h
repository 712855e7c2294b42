// The shared members of the ComponentOps table: one member serves every type that the type
// table shows with that entry, and the table builder takes them for the slots a type leaves out.
//
//   ops.row_index = &SharedComponentOps::not_a_row;           // all ones: not a row
//   ops.item_role = &SharedItemRole::text_root;                // 12 for item 0, else 0
//   ops.item_actions = &SharedItemRole::first_item;            // 1 for item 0 (kind 0), else 0
//   ops.item_action = &SharedItemAction::invoke_first_at<0>;   // kind 0 on item 0: the handler
//                                                              // in the callback field at offset 0
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/callbacks/callbacks.h"
#include "platform/handles/component_ops.h"
#include "runtime/tree/type_table.h"

namespace ui {

namespace tree {

// The item-to-value pairs of a mapping member, in a form a template argument can carry.
struct ItemMap {
  u32 count = 0;
  ItemValue pairs[64] = {};
};
template <FixedText S>
consteval ItemMap item_map_of() {
  ItemMap m;
  for (const ItemValue& p : item_map<S>) m.pairs[m.count++] = p;
  return m;
}
consteval ItemMap single_item(u32 item, u32 value) {
  ItemMap m;
  m.pairs[m.count++] = ItemValue{item, value};
  return m;
}

// A shared member of the ComponentOps table, tagged with the entry of the type table it stands
// for (a LayoutMember, a RectMember, or the pairs of a role or action-set mapping). It calls as
// its function does and converts to it, so a type writes `= SharedLayout::cells<...>` or
// `= &SharedLayout::cells<...>` alike; the type-table check reads the tag.
template <auto Entry, auto F>
struct TableMember {
  static constexpr auto entry = Entry;
  static constexpr auto function = F;
  template <class... A>
  decltype(auto) operator()(A&&... args) const {
    return F(std::forward<A>(args)...);
  }
  constexpr operator decltype(F)() const noexcept { return F; }
};

// The tagged member behind a hook (the member itself or its address), if it is one.
template <class H>
using HookTarget = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<H>>>;
template <class H>
concept TaggedHook = requires { HookTarget<H>::entry; HookTarget<H>::function; };

// The function a type's hook names: a tagged member's function, or the function itself.
template <class H>
constexpr auto hook_function(const H& hook) noexcept {
  if constexpr (TaggedHook<H>) {
    return HookTarget<H>::function;
  } else {
    return hook;
  }
}

}  // namespace tree

struct SharedComponentOps {
  // parent "no": does nothing.
  static void no_parent(InstanceRef, ItemWeak*) noexcept {}
  // slot 6 of the types without a parent: false.
  static bool query_06(InstanceRef) noexcept { return false; }
  // row index "none": all ones.
  static u64 not_a_row(InstanceRef) noexcept { return kNotARow; }
  // 0 for item_role and item_actions, 0 for query_14, false (out text untouched) for texts.
  static u32 zero(InstanceRef, u32) noexcept { return 0; }
  static u64 zero(InstanceRef) noexcept { return 0; }
  static bool zero(InstanceRef, u32, u32, CountedText*) noexcept { return false; }
  // action "none": does nothing.
  static void no_action(InstanceRef, u32, const ItemAction*) noexcept {}
  // rectangle "zero": all four values 0 for every item.
  static ItemRect* all_zero(ItemRect* out, InstanceRef, u32) noexcept {
    *out = {0, 0, 0, 0};
    return out;
  }
  static constexpr tree::TableMember<tree::RectMember::zero, &all_zero> zero_rect{};
  // Slots 2 and 3 of a type without dynamic nodes: the runtime never asks them; a question stops
  // with a message naming the index.
  [[noreturn]] static DynamicSpan no_dynamic_span(InstanceRef, u32 dynamic_index) {
    panic::with_formatted_message("dynamic index " + std::to_string(dynamic_index) + " of a type without dynamic nodes");
  }
  [[noreturn]] static void no_dynamic_instance(InstanceRef self, u32 dynamic_index, u64, InstanceWeak*) {
    no_dynamic_span(self, dynamic_index);
  }
};

struct SharedItemRole {
  // V for item 0, 0 for every other item.
  template <u32 V>
  static u32 root_value(InstanceRef, u32 item) noexcept {
    return item == 0 ? V : 0;
  }
  template <u32 V>
  static constexpr tree::TableMember<tree::single_item(0, V), &root_value<V>> root{};
  static constexpr auto& text_root = root<12>;   // role "item 0: 12"
  static constexpr auto& first_item = root<1>;   // role "item 0: 1"; also actions "item 0: 1"
  static constexpr auto& root_5 = root<5>;       // role "item 0: 5"
  static constexpr auto& root_15 = root<15>;     // role "item 0: 15"
  static constexpr auto& root_18 = root<18>;     // role "item 0: 18"

  // A mapping member built from its description, such as "items 3, 4, 10: 12; item 9: 1": the
  // value listed for an item, 0 for every item not listed. Serves item_actions as well.
  template <tree::FixedText S>
  static u32 mapped_value(InstanceRef, u32 item) noexcept {
    for (const tree::ItemValue& p : tree::item_map<S>)
      if (p.item == item) return p.value;
    return 0;
  }
  template <tree::FixedText S>
  static constexpr tree::TableMember<tree::item_map_of<S>(), &mapped_value<S>> mapped{};
};

namespace tree {

// The callback field of an item action: a handler without arguments or result.
using ActionField = CallbackField<void()>;

// Performs the handler of one action field through the callback protocol: taken out (the field is
// empty while it runs, so an action arriving meanwhile finds nothing), called, put back. A
// handler installed into the field during the call is released and the program stops; the field
// stays empty. A stop from the handler releases the taken handler and leaves the field empty.
inline void invoke_handler(ActionField& field) { callbacks::invoke(field); }

// One (item, action kind) pair of an action member and the callback field (a member pointer of
// the record) whose handler performs it.
template <u32 Item, u32 Kind, auto Field>
struct ActionSource {
  static constexpr u32 item = Item;
  static constexpr u32 kind = Kind;
  static void perform(InstanceRef self) { invoke_handler(holder(self)); }
  static ActionField& holder(InstanceRef self) noexcept { return member_in(self, Field); }
  template <class C>
  static ActionField& member_in(InstanceRef self, ActionField C::*f) noexcept {
    return static_cast<C*>(self.data)->*f;
  }
};

}  // namespace tree

struct SharedItemAction {
  // action (0, 0): kind 0 on item 0 through the callback field at byte `Offset` of the record.
  template <u64 Offset>
  static void invoke_first_at(InstanceRef self, u32 item, const ItemAction* action) {
    if (item != 0 || action->kind != 0) return;
    tree::invoke_handler(*reinterpret_cast<tree::ActionField*>(static_cast<char*>(self.data) + Offset));
  }
  // An action member over its pairs: the pair that matches (item, kind) performs its handler;
  // anything else does nothing. Its action-set member names the same pairs.
  template <class... Sources>
  static void member(InstanceRef self, u32 item, const ItemAction* action) {
    bool done = false;
    ((!done && item == Sources::item && action->kind == Sources::kind ? (Sources::perform(self), done = true) : false),
     ...);
  }
};

}  // namespace ui
