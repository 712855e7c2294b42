// IfPair1: the conditional focus ring of a ConditionalTrio (its slot 2); its body is an Embedded02
// part sized to the trio. Layout constraints: the constant form.
#pragma once

#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded02.h"

namespace ui {

struct IfPair1 {
  Embedded02 frame;  // nodes 0 and 1
  ParentedSelfRefBlock self_ref;

  static constexpr f32 kInnerFrameOffset = 1;
  static constexpr f32 kInnerFrameGrowth[2] = {-2, -2};
  static constexpr std::array<TreeNode, 2> tree{TreeNode::item(1, 1, 0), TreeNode::item(0, 2, 1)};
  static constexpr std::array<ItemTableEntry, 2> item_entries() {
    return {{{&kRectangleKind, offsetof(IfPair1, frame) + offsetof(Embedded02, outer_ring_item)},
             {&kRectangleKind, offsetof(IfPair1, frame) + offsetof(Embedded02, inner_ring_item)}}};
  }
  static u32 holding_index(void* trio) { return kit::holding_index<ConditionalTrio, 3>(trio); }

  IfPair1() = default;
  IfPair1(IfPair1&&) = default;
  ~IfPair1() { kit::release(frame, self_ref); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  static f32 closure_ring_height(InstanceHandle self);
  static f32 closure_ring_width(InstanceHandle self);
};

}  // namespace ui
