// tree::make_ops<C>(): the one builder of a component type's ComponentOps table from its data.
//
//   struct Row {
//     ...fields in declared order...;  ParentedSelfRefBlock self_ref;       // block last
//     static constexpr std::array<TreeNode, 3> tree{...};                   // static item tree
//     static constexpr std::array<ItemTableEntry, 2> item_entries() {...};  // item table
//     static LayoutConstraints* layout_constraints(LayoutConstraints*, InstanceRef, u32);
//     static ItemRect* item_rect(ItemRect*, InstanceRef, u32);
//     static u32 holding_index(void* parent);   // the parent's node that holds a Row
//     static constexpr auto item_role = &SharedItemRole::text_root;          // optional hooks
//   };
//   inline constexpr const ComponentOps& Row_ops = tree::ops_of<Row>;
//
// What C must supply: `item_tree()` for the builder (tree_builder.h), or `tree` and
// `item_entries()` written out, a `self_ref` block as its last field, and
// `layout_constraints` and `item_rect` (every type has its own or a named shared one). What C may
// supply, slot by slot, and what it gets otherwise:
//   2, 3 dynamic_span / dynamic_instance: its own; else from its `dynamic_nodes` (or a written
//        `dynamic_fillers` table); else the shared
//        members of a type without dynamic nodes (C must then have no dynamic node)
//   5 parent_link: its own; else, with a ParentedSelfRefBlock, the parent-link member built on
//        C::holding_index; else (no parent) SharedComponentOps::no_parent
//   6 query_06: its own; else false
//   7 row_index: its own (`row_index_op` where the record's index cell is named row_index);
//        else SharedComponentOps::not_a_row
//   10, 11, 12, 13 item_role, item_string_property, item_action, item_actions: their own; else
//        SharedComponentOps::zero / no_action
//   15 window_port: its own; else the member over the block's context
//   17 free_record: its own; else free_record_default
// Slots 0, 1, 4 and 16 are always built from the data (visit_entry, item_at, static_tree and
// destroy_record with the drop step). The data is checked at compile time: child ranges inside
// the tree, item-table indices inside the table, one table entry per item node.
#pragma once

#include "platform/window/window_services.h"
#include "runtime/tree/drop.h"
#include "runtime/tree/fillers.h"
#include "runtime/tree/shared_ops.h"
#include "runtime/tree/walk.h"

namespace ui::tree {

// Compile-time checks of a type's tree and table: every item names an entry of the table and
// every entry one item; the child ranges lie inside the tree, after their parent, and do not
// overlap (each node but the root is the child of exactly one node).
template <class C>
consteval bool tree_is_consistent() {
  constexpr auto& nodes = nodes_of<C>();
  u64 items = 0;
  std::array<u32, nodes.size()> parents{};
  for (u64 i = 0; i < nodes.size(); ++i) {
    const TreeNode& n = nodes[i];
    if (!n.is_item()) continue;
    ++items;
    if (n.item_index >= item_count_of<C>) return false;
    if (n.count == 0) continue;
    if (n.first_child <= i || u64{n.first_child} + n.count > nodes.size()) return false;
    for (u32 k = 0; k < n.count; ++k) ++parents[n.first_child + k];
  }
  for (u64 i = 1; i < nodes.size(); ++i)
    if (parents[i] != 1) return false;
  return items == item_count_of<C>;
}

template <class C>
consteval u32 dynamic_node_count() {
  u32 d = 0;
  for (const TreeNode& n : nodes_of<C>()) d += n.is_item() ? 0 : 1;
  return d;
}

// A type with a list of dynamic nodes: the tree's dynamic nodes carry the indices 0 .. D - 1 of
// the list, each once.
template <class C>
consteval bool dynamic_nodes_agree() {
  if constexpr (ListsDynamicNodes<C>) {
    constexpr u32 d = C::dynamic_nodes::count;
    if (dynamic_node_count<C>() != d) return false;
    std::array<bool, d + 1> seen{};
    for (const TreeNode& n : nodes_of<C>()) {
      if (n.is_item()) continue;
      if (n.dynamic_index() >= d || seen[n.dynamic_index()]) return false;
      seen[n.dynamic_index()] = true;
    }
  }
  return true;
}

// Slots 2 and 3 from the fillers.
template <class C>
DynamicSpan mapped_dynamic_span(InstanceRef self, u32 d) {
  const DynamicFiller& f = filler_of<C>(d);
  return f.span(self.data, d - f.first);
}
template <class C>
void mapped_dynamic_instance(InstanceRef self, u32 d, u64 row, InstanceWeak* out) {
  const DynamicFiller& f = filler_of<C>(d);
  f.instance(self.data, d - f.first, row, out);
}

// Slot 5 over the block's parent link.
template <class C>
void parent_link(InstanceRef self, ItemWeak* out) {
  follow_parent(self.as<C>().self_ref, &C::holding_index, out);
}

// Slot 15: the window of the instance's context; create true gets or makes it (a failure stops
// through panic::unwrap_failed). A missing context stops through panic::unwrap_none.
template <class C>
void window_port(InstanceRef self, bool create, OptionalWindowPort* out) {
  const ContextRef& context = context_of(self.as<C>().self_ref);
  if (create) {
    out->set(window::window_of(context));
  } else if (const WindowPort* held = context.window_slot().get()) {
    out->set(*held);
  } else {
    out->reset();
  }
}

template <class C>
consteval ComponentOps make_ops() {
  static_assert(tree_is_consistent<C>(), "static tree and item table disagree");
  static_assert(dynamic_nodes_agree<C>(), "the tree's dynamic nodes and the type's list of them disagree");
  using Block = std::remove_cvref_t<decltype(std::declval<C&>().self_ref)>;
  static_assert(SelfBlock<Block>, "a component record ends with its self-reference block");

  ComponentOps ops{};
  ops.walk_children = &visit_entry<C>;
  ops.item_at = &item_at<C>;
  if constexpr (requires { C::dynamic_span; }) {
    ops.dynamic_span = C::dynamic_span;
    ops.dynamic_instance = C::dynamic_instance;
  } else if constexpr (MapsDynamic<C>) {
    ops.dynamic_span = &mapped_dynamic_span<C>;
    ops.dynamic_instance = &mapped_dynamic_instance<C>;
  } else {
    static_assert(dynamic_node_count<C>() == 0, "a type with dynamic nodes says what fills them");
    ops.dynamic_span = &SharedComponentOps::no_dynamic_span;
    ops.dynamic_instance = &SharedComponentOps::no_dynamic_instance;
  }
  ops.static_tree = &static_tree<C>;
  if constexpr (requires { C::parent_link; }) {
    ops.parent_link = C::parent_link;
  } else if constexpr (std::same_as<Block, ParentedSelfRefBlock>) {
    ops.parent_link = &tree::parent_link<C>;
  } else {
    ops.parent_link = &SharedComponentOps::no_parent;
  }
  if constexpr (requires { C::query_06; }) ops.query_06 = C::query_06;
  else ops.query_06 = &SharedComponentOps::query_06;
  if constexpr (requires { C::row_index_op; }) ops.row_index = C::row_index_op;
  else if constexpr (requires(InstanceRef r) { { C::row_index(r) } -> std::same_as<u64>; }) ops.row_index = C::row_index;
  else ops.row_index = &SharedComponentOps::not_a_row;
  ops.layout_constraints = C::layout_constraints;
  ops.item_rect = C::item_rect;
  if constexpr (requires { C::item_role; }) ops.item_role = C::item_role;
  else ops.item_role = &SharedComponentOps::zero;
  if constexpr (requires { C::item_string_property; }) ops.item_string_property = C::item_string_property;
  else ops.item_string_property = &SharedComponentOps::zero;
  if constexpr (requires { C::item_action; }) ops.item_action = C::item_action;
  else ops.item_action = &SharedComponentOps::no_action;
  if constexpr (requires { C::item_actions; }) ops.item_actions = C::item_actions;
  else ops.item_actions = &SharedComponentOps::zero;
  ops.query_14 = &SharedComponentOps::zero;
  if constexpr (requires { C::window_port; }) ops.window_port = C::window_port;
  else ops.window_port = &tree::window_port<C>;
  ops.destroy_record = &destroy_record<C>;
  if constexpr (requires { C::free_record; }) ops.free_record = C::free_record;
  else ops.free_record = &free_record_default;
  return ops;
}

template <class C>
struct OpsOf {
  static constexpr ComponentOps value = make_ops<C>();
};

// The one static table of C, whose address every header of a C instance holds.
template <class C>
inline constexpr const ComponentOps& ops_of = OpsOf<C>::value;

}  // namespace ui::tree

#include "runtime/tree/type_table.h"

namespace ui::tree {

template <class C>
concept HasRowIndex = requires { C::row_index_op; } || requires(InstanceRef r) {
  { C::row_index(r) } -> std::same_as<u64>;
};

// Whether C agrees with its row of the type table: tree and table sizes, dynamic nodes, parent,
// row index, and the form of its dynamic walk.
template <class C>
consteval bool matches_row(std::string_view name) {
  const TypeRow& r = type_row(name);
  if ((r.row_index == RowIndexMember::cell) != HasRowIndex<C>) return false;
  using Block = std::remove_cvref_t<decltype(std::declval<C&>().self_ref)>;
  return r.nodes == node_count_of<C> && r.items == item_count_of<C> && r.dynamic_nodes == dynamic_node_count<C>() &&
         r.has_parent == std::same_as<Block, ParentedSelfRefBlock> &&
         (r.walk == DynamicWalk::delegates) == DelegatesDynamic<C> &&
         (r.walk == DynamicWalk::mapped) == (MapsDynamic<C> && !DelegatesDynamic<C>);
}

}  // namespace ui::tree
