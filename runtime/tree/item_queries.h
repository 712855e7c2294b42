// The item queries that a type answers from its data: item_at through the lazily built item
// table, static_tree, the inline dynamic spans, row_index, and the layout and rectangle members.
//
//   struct Row {
//     static constexpr std::array<TreeNode, 2> tree{TreeNode::item(1, 1, 0), TreeNode::item(0, 0, 1)};
//     static constexpr std::array<ItemTableEntry, 2> item_entries() {     // record offsets
//       return {{{&kRectKind, offsetof(Row, frame)}, {&kTextKind, offsetof(Row, label)}}};
//     }
//     ...
//   };
//   ItemPointer p = tree::item_at<Row>(self, 1);   // {&kTextKind, &row.label}; node 2: a stop
//
// The item table of a type is its own static array; its slot goes from null to the table's
// address on the first item_at or the first drop step of any instance, and keeps that value.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "platform/handles/item_table.h"
#include "platform/values/layout_constraints.h"
#include "runtime/tree/tree_builder.h"

namespace ui::tree {

template <class C>
inline constexpr u64 node_count_of = nodes_of<C>().size();
template <class C>
inline constexpr u64 item_count_of = entries_of<C>().size();

// The slot of C's item table: null until first use. Every type has a slot of its own.
template <class C>
inline const ItemTableEntry* item_table_slot = nullptr;

// <Component>::item_table: stores the address of the type's table in its slot and yields it.
template <class C>
const ItemTableEntry* item_table(const ItemTableEntry** slot) noexcept {
  static constexpr auto table = entries_of<C>();
  *slot = table.data();
  return table.data();
}

// The table through the slot, building it when the slot is still null.
template <class C>
const ItemTableEntry* item_table_of() noexcept {
  const ItemTableEntry* t = item_table_slot<C>;
  return t != nullptr ? t : item_table<C>(&item_table_slot<C>);
}

// Whether a type's static tree holds a dynamic node.
template <class C>
consteval bool tree_has_dynamic_nodes() {
  for (const TreeNode& n : nodes_of<C>())
    if (!n.is_item()) return true;
  return false;
}

// item_at: node i's item. A node index at or past the node count stops with (i, N); a dynamic
// node with a fixed message; an item-table index at or past the table's length with (k, M).
template <class C>
ItemPointer item_at(InstanceRef self, u32 i) {
  constexpr u64 n = node_count_of<C>;
  constexpr u64 m = item_count_of<C>;
  if (i >= n) panic::index_out_of_bounds(i, n);
  const TreeNode& node = nodes_of<C>()[i];
  if constexpr (tree_has_dynamic_nodes<C>()) {
    if (!node.is_item()) panic::with_formatted_message("item_at: the node is a dynamic node");
  }
  const ItemTableEntry* table = item_table_of<C>();
  const u32 k = node.item_index;
  if (k >= m) panic::index_out_of_bounds(k, m);
  return item_of(table[k], self.data);
}

// static_tree: the type's node array and its length; reads nothing of the instance.
template <class C>
std::pair<const void*, u64> static_tree(InstanceRef) noexcept {
  return {nodes_of<C>().data(), nodes_of<C>().size()};
}

// --- Inline dynamic spans -------------------------------------------------------------------
// Both read a borrow counter after the element's refresh: an exclusive borrow (2^63 - 1 or more
// read unsigned) stops through panic::already_mutably_borrowed; the counter is not changed.

inline void check_readable(i64 borrow_counter) {
  if (static_cast<u64>(borrow_counter) >= 0x7FFFFFFFFFFFFFFFull) panic::already_mutably_borrowed();
}
// A conditional element: {0, 1} with an instance, {0, 0} without.
inline DynamicSpan conditional_span(i64 borrow_counter, bool has_instance) {
  check_readable(borrow_counter);
  return {0, has_instance ? 1u : 0u};
}
// A repeater: {first row, first row + number of entries}.
inline DynamicSpan repeater_span(i64 borrow_counter, u64 first_row, u64 entries) {
  check_readable(borrow_counter);
  return {first_row, first_row + entries};
}

// --- Row index --------------------------------------------------------------------------------
// A row type's index value (read from its index cell) extended with its sign: -1 gives all ones.
inline u64 row_index_of(i32 value) noexcept { return static_cast<u64>(static_cast<i64>(value)); }

// --- Layout members -------------------------------------------------------------------------
// "cells": orientation 0 reads the first cell, 1 the second.
inline LayoutConstraints* layout_cells(LayoutConstraints* out, const LayoutConstraints& first,
                                       const LayoutConstraints& second, u32 orientation) noexcept {
  *out = orientation == 0 ? first : second;
  return out;
}
// "cells, 20": {20, f2, 20, f4, f5, 0} of the cell that the lowest bit of the orientation selects.
inline LayoutConstraints cells_20(const LayoutConstraints& c, f32 side = 20.0f) noexcept {
  return {side, c.max_percent, side, c.min_percent, c.preferred, 0.0f};
}
// The larger of a value and a constant; a NaN value gives the constant.
inline f32 larger_or_constant(f32 value, f32 c) noexcept { return value > c ? value : c; }

// --- Rectangle members ----------------------------------------------------------------------
inline ItemRect* rect_zero(ItemRect* out) noexcept {
  *out = {0, 0, 0, 0};
  return out;
}

}  // namespace ui::tree
