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
  ops.layout_constraints = hook_function(C::layout_constraints);
  ops.item_rect = hook_function(C::item_rect);
  if constexpr (requires { C::item_role; }) ops.item_role = hook_function(C::item_role);
  else ops.item_role = &SharedComponentOps::zero;
  if constexpr (requires { C::item_string_property; }) ops.item_string_property = hook_function(C::item_string_property);
  else ops.item_string_property = &SharedComponentOps::zero;
  if constexpr (requires { C::item_action; }) ops.item_action = hook_function(C::item_action);
  else ops.item_action = &SharedComponentOps::no_action;
  if constexpr (requires { C::item_actions; }) ops.item_actions = hook_function(C::item_actions);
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

namespace row_check {

template <class C>
consteval bool dynamic_list_has(bool all_parts) {
  if constexpr (ListsDynamicNodes<C>) {
    return all_parts ? C::dynamic_nodes::all_part_ranges : C::dynamic_nodes::any_part_range;
  } else {
    return false;
  }
}

// slot 2: the inline span is the shared one of a slot or repeater; a type's own span, or one that
// passes indices on to a part, is the type's own.
template <class C>
consteval SpanMember span_member() {
  if (dynamic_node_count<C>() == 0) return SpanMember::none;
  if (requires { C::dynamic_span; } || dynamic_list_has<C>(false)) return SpanMember::own;
  return SpanMember::inline_span;
}
// slot 3: "parts" when every dynamic index belongs to an embedded part.
template <class C>
consteval InstanceMember instance_member() {
  if (dynamic_node_count<C>() == 0) return InstanceMember::none;
  if (!requires { C::dynamic_instance; } && dynamic_list_has<C>(true)) return InstanceMember::parts;
  return InstanceMember::own;
}

// slots 8 and 9: a tagged shared member says which it is; any other member is the type's own.
template <class H, class Entry, Entry Own>
consteval Entry tagged_entry() {
  if constexpr (TaggedHook<H>) {
    static_assert(std::same_as<std::remove_cv_t<decltype(HookTarget<H>::entry)>, Entry>,
                  "a shared member of another slot");
    return HookTarget<H>::entry;
  } else {
    return Own;
  }
}
template <class C>
consteval LayoutMember layout_member() {
  return tagged_entry<decltype(C::layout_constraints), LayoutMember, LayoutMember::own>();
}
template <class C>
consteval RectMember rect_member() {
  return tagged_entry<decltype(C::item_rect), RectMember, RectMember::own>();
}

// The pairs of a mapping column and of a mapping member, compared as sets.
consteval bool same_pairs(const ItemMap& member, std::string_view column) {
  ItemMap row;
  table_text::each_item_value(column, [&](usize, ItemValue p) { row.pairs[row.count++] = p; });
  if (row.count != member.count) return false;
  for (u32 i = 0; i < row.count; ++i) {
    bool found = false;
    for (u32 j = 0; j < member.count; ++j)
      found = found || (member.pairs[j].item == row.pairs[i].item && member.pairs[j].value == row.pairs[i].value);
    if (!found) return false;
  }
  return true;
}
// Slots 10 to 13: "none" is the shared default (no member); a mapping needs the shared mapping
// member with the same pairs; any other entry ("fn", "table", a text source, action pairs) a
// member of the type.
template <class H>
consteval bool member_agrees(std::string_view column, bool mapping_column) {
  if (column == "none") return false;
  if (!mapping_column || !table_text::is_mapping(column)) return true;
  if constexpr (TaggedHook<H>) {
    if constexpr (std::same_as<std::remove_cv_t<decltype(HookTarget<H>::entry)>, ItemMap>) {
      return same_pairs(HookTarget<H>::entry, column);
    }
  }
  return false;
}
template <class C>
consteval bool role_agrees(std::string_view column) {
  if constexpr (requires { C::item_role; }) return member_agrees<decltype(C::item_role)>(column, true);
  else return column == "none";
}
template <class C>
consteval bool text_agrees(std::string_view column) {
  if constexpr (requires { C::item_string_property; }) return member_agrees<decltype(C::item_string_property)>(column, false);
  else return column == "none";
}
template <class C>
consteval bool action_agrees(std::string_view column) {
  if constexpr (requires { C::item_action; }) return member_agrees<decltype(C::item_action)>(column, false);
  else return column == "none";
}
template <class C>
consteval bool actions_agree(std::string_view column) {
  if constexpr (requires { C::item_actions; }) return member_agrees<decltype(C::item_actions)>(column, true);
  else return column == "none";
}

}  // namespace row_check

// Whether C agrees with its row of the type table, column by column. matches_row<C, "Name">()
// names the first column that disagrees in its compile error; matches_row<C>(name) answers true
// or false.
template <class C, FixedText Name>
consteval bool matches_row() {
  constexpr const TypeRow& r = type_row(Name.view());
  using Block = std::remove_cvref_t<decltype(std::declval<C&>().self_ref)>;
  static_assert(r.nodes == node_count_of<C>, "the static tree has another number of nodes than the type's row");
  static_assert(r.items == item_count_of<C>, "the item table has another length than the type's row");
  static_assert(r.dynamic_nodes == dynamic_node_count<C>(), "another number of dynamic nodes than the type's row");
  static_assert(r.has_parent == std::same_as<Block, ParentedSelfRefBlock>, "the parent column disagrees");
  static_assert((r.row_index == RowIndexMember::cell) == HasRowIndex<C>, "the row-index column disagrees");
  static_assert((r.walk == DynamicWalk::delegates) == DelegatesDynamic<C> &&
                    (r.walk == DynamicWalk::mapped) == (MapsDynamic<C> && !DelegatesDynamic<C>),
                "the walk of the dynamic nodes has another form than the type's row");
  static_assert(r.span == row_check::span_member<C>(), "the dynamic-span member disagrees with the type's row");
  static_assert(r.instance == row_check::instance_member<C>(), "the dynamic-instance member disagrees with the row");
  static_assert(r.layout == row_check::layout_member<C>(), "the layout member disagrees with the type's row");
  static_assert(r.rect == row_check::rect_member<C>(), "the rectangle member disagrees with the type's row");
  static_assert(row_check::role_agrees<C>(r.role), "the role member disagrees with the type's row");
  static_assert(row_check::text_agrees<C>(r.text),
                "the text member disagrees with the type's row");
  static_assert(row_check::action_agrees<C>(r.action), "the action member disagrees with the row");
  static_assert(row_check::actions_agree<C>(r.actions),
                "the action-set member disagrees with the type's row");
  return true;
}

template <class C>
consteval bool matches_row(std::string_view name) {
  const TypeRow& r = type_row(name);
  using Block = std::remove_cvref_t<decltype(std::declval<C&>().self_ref)>;
  return r.nodes == node_count_of<C> && r.items == item_count_of<C> && r.dynamic_nodes == dynamic_node_count<C>() &&
         r.has_parent == std::same_as<Block, ParentedSelfRefBlock> &&
         (r.row_index == RowIndexMember::cell) == HasRowIndex<C> &&
         (r.walk == DynamicWalk::delegates) == DelegatesDynamic<C> &&
         (r.walk == DynamicWalk::mapped) == (MapsDynamic<C> && !DelegatesDynamic<C>) &&
         r.span == row_check::span_member<C>() && r.instance == row_check::instance_member<C>() &&
         r.layout == row_check::layout_member<C>() && r.rect == row_check::rect_member<C>() &&
         row_check::role_agrees<C>(r.role) &&
         row_check::text_agrees<C>(r.text) &&
         row_check::action_agrees<C>(r.action) && row_check::actions_agree<C>(r.actions);
}

}  // namespace ui::tree
