// TreeNode: one node of a component type's static item tree, and the walk's result word.
//
//   static constexpr TreeNode kTree[] = {
//       TreeNode::item(/*children=*/2, /*first_child=*/1, /*item_index=*/0),   // node 0: the root
//       TreeNode::item(0, 0, 1),                                              // node 1
//       TreeNode::dynamic(/*dynamic_index=*/0),                               // node 2: a repeater
//   };
//
// The array is fixed when the UI description is compiled; node 0 is the root item. The children
// of a node occupy consecutive indices [first_child, first_child + child_count). The walk reads
// kind, count and first child; item_at reads the item-table index. The layout is shared with the
// window, which receives the same array through the static_tree operation.
#pragma once

#include <cstddef>

#include "platform/core/types.h"

namespace ui {

struct TreeNode {
  u8 kind;          // 0: item node; any other value: dynamic node
  u32 count;        // item node: number of children; dynamic node: its dynamic index
  u32 first_child;  // item node: index of its first child
  u32 reserved;     // a word that no operation of this layer reads
  u32 item_index;   // item node: index of the item in the type's item table

  static constexpr TreeNode item(u32 children, u32 first_child, u32 item_index) noexcept {
    return {0, children, first_child, 0, item_index};
  }
  static constexpr TreeNode dynamic(u32 dynamic_index) noexcept { return {1, dynamic_index, 0, 0, 0}; }

  constexpr bool is_item() const noexcept { return kind == 0; }
  constexpr u32 dynamic_index() const noexcept { return count; }
};
static_assert(sizeof(TreeNode) == 20 && alignof(TreeNode) == 4);
static_assert(offsetof(TreeNode, count) == 4 && offsetof(TreeNode, item_index) == 16);

// 64-bit result of a walk: all ones means go on; any other value stops the walk and is the hit.
using WalkResult = u64;
inline constexpr WalkResult kWalkContinue = ~u64{0};
// Start node of walk_children meaning "the root node alone".
inline constexpr u64 kRootOnly = ~u64{0};

namespace static_tree {

// A stop naming (first, second): the first index in the low 32 bits, the second in the high 32.
// The one pair that would spell "continue" (both all ones) keeps its first index and gets
// all ones - 1 as its second, so that it still stops.
constexpr WalkResult stop_result(u32 first, u32 second) noexcept {
  const u64 r = (u64{second} << 32) | first;
  return r == kWalkContinue ? r - (u64{1} << 32) : r;
}
constexpr u32 stop_first(WalkResult r) noexcept { return static_cast<u32>(r); }
constexpr u32 stop_second(WalkResult r) noexcept { return static_cast<u32>(r >> 32); }

}  // namespace static_tree
}  // namespace ui
