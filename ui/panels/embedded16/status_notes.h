// IfPart40 and IfPart44: the two status notes of Embedded12's second section, each one text item
// whose instance exists while the owner's condition holds (Embedded12 decides from Global09).
//
//  - IfPart40, the mode note of the information row (its third entry): GlobalTexts text 140,
//    then Global09 cell 9, then a one-byte suffix, in green at weight 700. x and width are the
//    row's entries for it (elements 4 and 5 of the row's cache name them), y 0, height the row's
//    own height (element 1 of the body's cache). Measured, with no stretch across the row.
//  - IfPart44, the notice below the row (the third entry of the body): Global09 cell 5 in
//    orange. x 7, width the owner's width less 44, y and height the body's entries for it
//    (elements 4 and 5 of the body's cache name them). Measured, unchanged.
//
//   InstanceHandle n = unwrap(IfPart44::create(part.self_ref.self));
//   n.as<IfPart44>().label.width.get();   // width - 10 - 10 - 10 - 7 - 7 (double); -44 owner gone
//
// No init_instance: the owner's element only checks the new instance's self reference.
#pragma once

#include "ui/panels/embedded16/embedded12.h"

namespace ui {

struct IfPart40 {
  Cells10StringRecord label;      // item 0
  ParentedSelfRefBlock self_ref;  // parent: Embedded12

  static constexpr u32 kGreen = 0xFF4CAF50;  // (76, 175, 80, 255)
  static constexpr i32 kFontWeight = 700, kSetting2 = 1;
  static constexpr usize kLeadText = 140;
  static constexpr std::string_view kSuffix = ")";
  static_assert(kSuffix.size() == 1);

  using fields = kit::Fields<&IfPart40::label, &IfPart40::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfPart40::label>(kTextKind); }
  static u32 holding_index(void* owner) { return kit::holding_index<&Embedded12::if_part_40_slot>(owner); }
  static constexpr auto item_role = SharedItemRole::text_root;

  IfPart40() = default;
  IfPart40(IfPart40&&) = default;
  ~IfPart40() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  static f32 closure_01(InstanceHandle self);          // height: the row's
  static CountedText closure_02(InstanceHandle self);  // text: text 140, Global09 cell 9, suffix
  static f32 closure_03(InstanceHandle self);          // width: the row's entry
};

struct IfPart44 {
  Cells10StringRecord label;      // item 0
  ParentedSelfRefBlock self_ref;  // parent: Embedded12

  static constexpr u32 kOrange = 0xFFFF5722;  // (255, 87, 34, 255)
  static constexpr f32 kX = 7;
  static constexpr f32 kGoneWidth = -44;

  using fields = kit::Fields<&IfPart44::label, &IfPart44::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfPart44::label>(kTextKind); }
  static u32 holding_index(void* owner) { return kit::holding_index<&Embedded12::if_part_44_slot>(owner); }
  static constexpr auto item_role = SharedItemRole::text_root;

  IfPart44() = default;
  IfPart44(IfPart44&&) = default;
  ~IfPart44() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  static f32 closure_01(InstanceHandle self);          // height: the body's entry
  static CountedText closure_02(InstanceHandle self);  // text: Global09 cell 5
  static f32 closure_03(InstanceHandle self);          // width: the owner's less 44
};

}  // namespace ui
