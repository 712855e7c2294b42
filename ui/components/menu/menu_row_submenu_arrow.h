// IfPart53: the submenu arrow of a menu row (its cond_b, while the entry has sub-entries): one
// image item showing the row's glyph in the label's paint; it is the fourth slot of the row's
// content box, after the detail text.
#pragma once

#include "ui/components/menu/repeated_row19.h"

namespace ui {

struct IfPart53 {
  Cells6ImageRecord image;  // item 0: source, width, height, settings 1 and 2, paint
  ParentedSelfRefBlock self_ref;  // parent: the row's content layer

  using fields = kit::Fields<&IfPart53::image, &IfPart53::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfPart53::image>(kImageKind); }
  static u32 holding_index(void* content) { return kit::holding_index<&Embedded19::cond_b>(content); }

  IfPart53() = default;
  IfPart53(IfPart53&&) = default;
  ~IfPart53() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  static Paint closure_01(InstanceHandle self);
  static f32 closure_02(InstanceHandle self);
  static Image closure_03(InstanceHandle self);
  static f32 closure_04(InstanceHandle self);
};

}  // namespace ui
