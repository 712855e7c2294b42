// The walk of a component type's static item tree, and the dispatch of its dynamic nodes.
//
//   WalkResult r = tree::visit_entry<Row>(self, kRootOnly, 0, visitor);  // the root item alone
//   r = tree::visit_entry<Row>(self, 2, 0, visitor);     // node 2's children, ascending
//   r = tree::visit_entry<Row>(self, 2, 255, visitor);   // the same, descending
//   // r == kWalkContinue: every visit said go on; otherwise the first stop, unchanged, or for a
//   // stop inside a dynamic node static_tree::stop_result(node index, position inside it)
//
// The walk visits one level only; the window goes deeper by asking again for a child's children.
// Per visited item it takes one strong count for the item's locator and releases it when the
// visitor returns (also when a stop passes through). It allocates nothing.
//
// A dynamic node is filled by the type in one of two forms, chosen by what C declares:
//  - `static WalkResult walk_dynamic_node(void* record, u8 order, TreeVisitor, u32 dynamic_index)`:
//    the type's own visit of a dynamic node (it refreshes and visits, and stops on an unknown
//    index); not to be confused with a part's walk_dynamic(part, local index, order, visitor),
//    which a host reaches through its part's range;
//  - a table of ranges of dynamic indices, each with the visit, span and instance operations of
//    what fills it (a repeater, a conditional element or an embedded part, rebased to the range's
//    start): `using dynamic_nodes = DynamicNodes<...>` (fillers.h), or a hand-written
//    `static constexpr DynamicFiller dynamic_fillers[]`. The walk, dynamic_span and
//    dynamic_instance all read this one mapping, so they agree on it.
#pragma once

#include <array>
#include <string>

#include "platform/handles/item_locator.h"
#include "runtime/tree/item_queries.h"

namespace ui::tree {
template <class C>
struct OpsOf;  // the static table of C (make_ops.h)
}  // namespace ui::tree

#include "runtime/tree/self_ref.h"

namespace ui::tree {

// What the per-child step of one walk needs.
struct WalkContext {
  const TreeNode* nodes;
  u64 node_count;
  const InstanceHandle* component;  // the walk's own handle, lent for the call
  const TreeVisitor* visitor;       // the walk's copy of the visitor
  void* record;                     // the component's data address
  u8 order;
};

// One range of dynamic indices and what fills it; `local` is the index minus `first`.
struct DynamicFiller {
  u32 first;
  u32 count;
  WalkResult (*walk)(void* record, u32 local, u8 order, TreeVisitor visitor);
  DynamicSpan (*span)(void* record, u32 local);
  void (*instance)(void* record, u32 local, u64 row, InstanceWeak* out);
};

template <class C>
concept DelegatesDynamic = requires(void* r, u8 o, TreeVisitor v, u32 d) {
  { C::walk_dynamic_node(r, o, v, d) } -> std::same_as<WalkResult>;
};
template <class C>
concept ListsDynamicNodes = requires { C::dynamic_nodes::table; };
template <class C>
concept MapsDynamic = requires { C::dynamic_fillers; } || ListsDynamicNodes<C>;
template <class C>
concept HasDynamicNodes = DelegatesDynamic<C> || MapsDynamic<C>;

// The message of a dynamic index that a type does not have.
[[noreturn]] inline void unknown_dynamic_index(u32 dynamic_index) {
  panic::with_formatted_message("unknown dynamic index " + std::to_string(dynamic_index));
}

// <Component>::reject_dynamic_index: a dynamic node met by a type without dynamic nodes.
[[noreturn]] inline void reject_dynamic_index(u32 dynamic_index) { unknown_dynamic_index(dynamic_index); }

// The filler of a dynamic index in a mapped type, testing the ranges in ascending order.
template <class C>
constexpr const auto& fillers_of() noexcept {
  if constexpr (ListsDynamicNodes<C>) {
    return C::dynamic_nodes::table;
  } else {
    return C::dynamic_fillers;
  }
}
template <class C>
const DynamicFiller& filler_of(u32 dynamic_index) {
  for (const DynamicFiller& f : fillers_of<C>())
    if (dynamic_index >= f.first && dynamic_index - f.first < f.count) return f;
  unknown_dynamic_index(dynamic_index);
}

// The visit of one child that is an item node: locator, item, visitor, release.
template <class C>
WalkResult visit_item_node(const WalkContext& ctx, u32 child) {
  ItemLocator locator{ctx.component->clone(), child};
  // The locator's item: the type's item_at on the same record (known here without a table read).
  const ItemPointer item = tree::item_at<C>(InstanceRef{&OpsOf<C>::value, ctx.record}, child);
  return tree_visitor::visit_item(*ctx.visitor, *ctx.component, child, item);
}  // the locator's strong count goes here, also when a stop passes

// The per-child step: items-only types reject a dynamic node; the others dispatch it.
template <class C>
WalkResult visit_tree_child(const WalkContext& ctx, u32 child) {
  if (child >= ctx.node_count) panic::index_out_of_bounds(child, ctx.node_count);
  const TreeNode& node = ctx.nodes[child];
  if (node.is_item()) return visit_item_node<C>(ctx, child);
  const u32 d = node.dynamic_index();
  if constexpr (!HasDynamicNodes<C>) {
    reject_dynamic_index(d);
  } else {
    WalkResult sub;
    if constexpr (DelegatesDynamic<C>) {
      sub = C::walk_dynamic_node(ctx.record, ctx.order, *ctx.visitor, d);
    } else {
      const DynamicFiller& f = filler_of<C>(d);
      sub = f.walk(ctx.record, d - f.first, ctx.order, *ctx.visitor);
    }
    if (sub == kWalkContinue) return kWalkContinue;
    return static_tree::stop_result(child, static_cast<u32>(sub));
  }
}

// <Component>::visit_tree_children: the root item alone (index all ones) or the direct children
// of one item node, in the given order, until a visit stops.
template <class C>
WalkResult visit_tree_children(void* record, const InstanceHandle* component, const TreeNode* nodes, u64 node_count,
                               u64 index, u8 order, TreeVisitor visitor) {
  const WalkContext ctx{nodes, node_count, component, &visitor, record, order};
  // The root alone; an empty array fails the child's bounds check with (0, 0).
  if (index == kRootOnly) return visit_tree_child<C>(ctx, 0);
  // Unsigned comparison: every other negative index fails here too.
  if (index >= node_count) panic::index_out_of_bounds(index, node_count);
  // The contents of a dynamic node are reached only as a child of its parent.
  const TreeNode& node = nodes[index];
  if (!node.is_item()) panic::with_static_message("the children of a dynamic node were asked for");
  // Children in 32-bit arithmetic, ascending for order 0, descending otherwise.
  const u32 n = node.count;
  const u32 f = node.first_child;
  if (order == 0) {
    for (u32 k = 0; k < n; ++k) {
      const WalkResult r = visit_tree_child<C>(ctx, f + k);
      if (r != kWalkContinue) return r;
    }
  } else {
    for (u32 k = 0; k < n; ++k) {
      const WalkResult r = visit_tree_child<C>(ctx, f + (n - 1 - k));
      if (r != kWalkContinue) return r;
    }
  }
  // Every child visited: the walk goes on.
  return kWalkContinue;
}

// <Component>::visit_entry, the body of slot 0: starts from the self reference (unset or dead:
// panic::unwrap_none), lends a clone of the handle to the walk and releases both afterwards.
template <class C>
WalkResult visit_entry(InstanceRef self, u64 index, u8 order, TreeVisitor visitor) {
  C& record = self.as<C>();
  const InstanceHandle handle = upgrade_self(record.self_ref);
  const InstanceHandle lent = handle.clone();
  return visit_tree_children<C>(self.data, &lent, nodes_of<C>().data(), nodes_of<C>().size(), index, order, visitor);
}

}  // namespace ui::tree
