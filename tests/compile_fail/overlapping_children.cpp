// A tree written out by hand whose child ranges overlap does not get a table.
#include "ui/kit/kit.h"

namespace ui::compile_fail {

struct Overlap {
  Cells4ArraysRecord a, b, c, d;
  SelfRefBlock self_ref;

#ifdef UI_FAULT
  // node 1 claims nodes 2 and 3, the root claims 1 and 2: node 2 has two parents
  static constexpr std::array<TreeNode, 4> tree{TreeNode::item(2, 1, 0), TreeNode::item(2, 2, 1),
                                                TreeNode::item(0, 4, 2), TreeNode::item(0, 4, 3)};
#else
  static constexpr std::array<TreeNode, 4> tree{TreeNode::item(2, 1, 0), TreeNode::item(1, 3, 1),
                                                TreeNode::item(0, 4, 2), TreeNode::item(0, 4, 3)};
#endif
  static constexpr std::array<ItemTableEntry, 4> item_entries() {
    return {{{&kRectangleKind, offsetof(Overlap, a)},
             {&kRectangleKind, offsetof(Overlap, b)},
             {&kRectangleKind, offsetof(Overlap, c)},
             {&kRectangleKind, offsetof(Overlap, d)}}};
  }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }
};

const ComponentOps* overlap_ops() { return &kit::ops_of<Overlap>; }

}  // namespace ui::compile_fail
