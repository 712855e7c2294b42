// IfPart02: the conditional icon of a ConditionalTrio (its slot 0); one image item whose image is
// linked two ways with the trio's icon. No differences from the shared component shape.
#pragma once

#include "ui/parts/conditional_trio.h"

namespace ui {

struct IfPart02 {
  Cells6ImageRecord icon;  // image: two-way with the trio's icon; width 20; cell 4: 1
  ParentedSelfRefBlock self_ref;

  static constexpr f32 kIconY = 5;
  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 1, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kImageKind, offsetof(IfPart02, icon)}}}; }
  static u32 holding_index(void* trio) { return kit::holding_index<ConditionalTrio, 5>(trio); }
  static constexpr auto item_role = SharedItemRole::root_5;

  IfPart02() = default;
  IfPart02(IfPart02&&) = default;
  ~IfPart02() { kit::release(icon, self_ref); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  static Paint closure_color(InstanceHandle self);
  static f32 closure_height(InstanceHandle self);
};

}  // namespace ui
