// IfPart25: the label of a RepeatedRow12 row, while the row's label is not empty: one text item
// showing the label in the row's state colour, as high as the row, its x and width the label's
// slot of the row box (the second child, after the mark).
#pragma once

#include "ui/components/list_rows/embedded18.h"

namespace ui {

struct IfPart25 {
  Cells10StringRecord text_item;  // item 0: width, height, text, size, weight 400, colour, 2, 1
  ParentedSelfRefBlock self_ref;  // parent: the row's Embedded18

  static constexpr f64 kMetricFactor = 1.0;  // the window's text size, as the font size
  static constexpr i32 kWeight = 400, kSetting1 = 2, kSetting2 = 1;

  using fields = kit::Fields<&IfPart25::text_item, &IfPart25::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfPart25::text_item>(kTextKind); }
  static u32 holding_index(void* owner) { return kit::holding_index<&Embedded18::label_slot>(owner); }

  IfPart25() = default;
  IfPart25(IfPart25&&) = default;
  ~IfPart25() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = SharedItemRole::text_root;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  static Paint closure_01(InstanceHandle self);        // colour: the row's state colour, solid
  static f32 closure_02(InstanceHandle self);          // font size from the window's metric
  static f32 closure_03(InstanceHandle self);          // height: the row's
  static CountedText closure_04(InstanceHandle self);  // text: the row's label
  static f32 closure_05(InstanceHandle self);          // width: the label's slot of the row box
};

}  // namespace ui
