// IfPart03: the conditional label of a ConditionalTrio (its slot 1); one text item that shows the
// trio's text in the trio's text colour, the colour change animated.
#pragma once

#include "ui/parts/conditional_trio.h"

namespace ui {

struct IfPart03 {
  Cells10StringRecord label;  // colour animated; weight 400; options 3 and 1
  ParentedSelfRefBlock self_ref;

  static constexpr f64 kTitleFontFactor = 1.0;
  static constexpr f32 kLabelY = 5;
  using fields = kit::Fields<&IfPart03::label, &IfPart03::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfPart03::label>(kTextKind); }
  static u32 holding_index(void* trio) { return kit::holding_index<&ConditionalTrio::label_slot>(trio); }

  IfPart03() = default;
  IfPart03(IfPart03&&) = default;
  ~IfPart03() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  static Paint closure_color_target(InstanceHandle self);
  static f32 closure_font_size(InstanceHandle self);
  static f32 closure_height(InstanceHandle self);
  static CountedText closure_text(InstanceHandle self);
  static f32 closure_width(InstanceHandle self);
};

static_assert(tree::matches_row<IfPart03>("IfPart03"));

}  // namespace ui
