// IfPart02: the conditional icon of a ConditionalTrio (its slot 0); one image item whose image is
// linked two ways with the trio's icon. No differences from the shared component shape.
#pragma once

#include "ui/parts/conditional_trio.h"

namespace ui {

struct IfPart02 {
  Cells6ImageRecord icon;  // image: two-way with the trio's icon; width 20; cell 4: 1
  ParentedSelfRefBlock self_ref;

  static constexpr f32 kIconY = 5;
  using fields = kit::Fields<&IfPart02::icon, &IfPart02::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfPart02::icon>(kImageKind); }
  static u32 holding_index(void* trio) { return kit::holding_index<&ConditionalTrio::icon_slot>(trio); }
  static constexpr auto item_role = SharedItemRole::root_5;

  IfPart02() = default;
  IfPart02(IfPart02&&) = default;
  ~IfPart02() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  static Paint closure_color(InstanceHandle self);
  static f32 closure_height(InstanceHandle self);
};

static_assert(tree::matches_row<IfPart02>("IfPart02"));

}  // namespace ui
