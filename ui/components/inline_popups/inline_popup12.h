// InlinePopup12: an information popup of the main window, 360 wide and 360 high while Global06's
// fourteenth cell holds a text (310 while it is empty). Its column: the header part, a spacer, a
// row holding a box with a list of four composed texts (a fixed-height row between the second and
// third), the notice IfPart59 while that text is not empty, a spacer, and a row with one button
// that closes the popup.
//
//   InlinePopup12::build_and_show<Root>(root);   // ui/popup_handlers/inline_popup12_builder.h
//   popup.notice_if.instance != nullptr;          // after a layout read, while the text is set
//
// The column keeps the notice's place (slot 3) whether or not it holds an instance, so the rows
// below it keep their cache elements (8 to 11).
//
// Items: 0 the window item; 1 and 2 fill it; 3, 4, 5 the header's root, a spacer and the rows'
// row; node 6 the notice; 7 a spacer and 8 the button row; 9 and 10 the header's; 11 the box in
// row 5; 12, 13, 15 and 16 the list's texts and 14 its fixed-height row; 17 the button face in
// row 8, 18 its touch area and 19 its label. Items 4, 5, 7, 8, 11 and 14 have no record.
#pragma once

#include "runtime/conditional/conditional_slot.h"
#include "ui/components/inline_popups/popup_notice.h"
#include "ui/components/inline_shape.h"
#include "ui/components/inline_popups/inline_popup_owner.h"

namespace ui {

struct InlinePopup12 {
  Cells15ImageRecord root_item;        // item 0; its height bound
  Cells5Record item1_fields;           // item 1, the shadow
  Cells4ArraysRecord item2_fields;     // item 2, the panel
  Cells10StringRecord list_text_1;     // item 12
  Cells10StringRecord list_text_2;     // item 13
  Cells10StringRecord list_text_3;     // item 15
  Cells10StringRecord list_text_4;     // item 16
  Cells4ArraysRecord button_frame;     // item 17
  Cells8CallbacksRecord button_touch;  // item 18
  Cells10StringRecord button_text;     // item 19
  Embedded05 part_embedded05;          // item 3; its items 9 and 10
  PropertyCell<CountedArray<f32>> layout_cache;  // the column: slot s at 2s and 2s + 1; slot 3 the notice
  PropertyCell<LayoutConstraints> column_layout_h;
  PropertyCell<LayoutConstraints> column_layout_v;
  PropertyCell<CountedArray<f32>> inner_row_cache;  // the box in row 5: its x and width
  PropertyCell<LayoutConstraints> inner_row_layout_h;
  PropertyCell<LayoutConstraints> inner_row_layout_v;
  PropertyCell<CountedArray<f32>> inner_list_cache;  // the list: row k at 2k and 2k + 1
  PropertyCell<LayoutConstraints> inner_list_layout_h;
  PropertyCell<LayoutConstraints> inner_list_layout_v;
  PropertyCell<CountedArray<f32>> button_row_cache;  // the button's x and width
  PropertyCell<LayoutConstraints> button_row_layout_h;
  PropertyCell<LayoutConstraints> button_row_layout_v;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<LayoutConstraints> button_layout_h;
  PropertyCell<LayoutConstraints> button_layout_v;
  PropertyCell<CountedText> button_label_text;
  PropertyCell<f32> button_v_field3;  // the label measured, as the shape's text_*_field*
  PropertyCell<f32> button_h_field3;
  PropertyCell<f32> button_v_field5;
  PropertyCell<f32> button_h_field5;
  PropertyCell<f32> button_text_x;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  CallbackField<void()> button_clicked;  // holds close_popup_01
  ConditionalSlot notice_if;             // an IfPart59 while Global06's text is set
  ParentedSelfRefBlock self_ref;

  static constexpr f32 kWidth = 360;
  static constexpr f32 kHeightWithNotice = 360, kHeightWithout = 310;
  static constexpr f32 kFixedRowHeight = 8;  // the list's row without a record
  static constexpr f32 kListSpacing = 4;
  static constexpr usize kHeaderText = 226;
  // The fixed-height row along the list: its first four values fixed, E2's last two.
  static constexpr LayoutConstraints kFixedRow{kFixedRowHeight, 100, kFixedRowHeight, 0,
                                               InlineShape::kE2.preferred, InlineShape::kE2.stretch};

  using T = InlinePopup12;
  using fields = kit::Fields<
      &T::root_item, &T::item1_fields, &T::item2_fields, &T::list_text_1, &T::list_text_2, &T::list_text_3,
      &T::list_text_4, &T::button_frame, &T::button_touch, &T::button_text, &T::part_embedded05, &T::layout_cache,
      &T::column_layout_h, &T::column_layout_v, &T::inner_row_cache, &T::inner_row_layout_h, &T::inner_row_layout_v,
      &T::inner_list_cache, &T::inner_list_layout_h, &T::inner_list_layout_v, &T::button_row_cache,
      &T::button_row_layout_h, &T::button_row_layout_v, &T::layout_h, &T::layout_v, &T::button_layout_h,
      &T::button_layout_v, &T::button_label_text, &T::button_v_field3, &T::button_h_field3, &T::button_v_field5,
      &T::button_h_field5, &T::button_text_x, &T::popup_x, &T::popup_y, &T::button_clicked, &T::notice_if,
      &T::self_ref>;

  // The notice's refreshes: 1, 2 and 4 from the column's layouts, 3, 5 and 6 from the tree; each
  // a copy of the slot's one refresh.
  static constexpr auto refresh_if_1 = &conditional::Site<T, IfPart59>::refresh, refresh_if_2 = refresh_if_1,
                        refresh_if_3 = refresh_if_1, refresh_if_4 = refresh_if_1, refresh_if_5 = refresh_if_1,
                        refresh_if_6 = refresh_if_1;
  using dynamic_nodes = kit::DynamicNodes<kit::slot<&T::notice_if, IfPart59, refresh_if_3, refresh_if_5, refresh_if_6>>;

  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kWindowItemKind, kit::item<&T::item1_fields>(kShadowKind), kit::item<&T::item2_fields>(kRectangleKind),
        kit::part<&T::part_embedded05>(), kit::bare_item(kEmptyItemKind),
        kit::bare_item(kEmptyItemKind,
                       kit::bare_item(kEmptyItemKind, kit::item<&T::list_text_1>(kTextKind),
                                      kit::item<&T::list_text_2>(kTextKind), kit::bare_item(kEmptyItemKind),
                                      kit::item<&T::list_text_3>(kTextKind), kit::item<&T::list_text_4>(kTextKind))),
        kit::node<&T::notice_if>(), kit::bare_item(kEmptyItemKind),
        kit::bare_item(kEmptyItemKind,
                       kit::item<&T::button_frame>(kRectangleKind, kit::item<&T::button_touch>(kTouchAreaKind),
                                                   kit::item<&T::button_text>(kTextKind))));
  }

  InlinePopup12() = default;
  InlinePopup12(InlinePopup12&&) = default;
  ~InlinePopup12() { kit::release_fields(*this); }

  // --- Item operations -------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::layout_h, &T::layout_v>;
  static constexpr auto item_role = &SharedItemRole::mapped<"items 9, 12, 13, 15, 16, 19: 12">;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static PopupPosition position(T& r) { return InlineShape::position(r); }

  // --- Closures (installed by ui/popup_handlers/inline_popup12_builder.h) ----------------------
  static CountedArray<f32> layout_13(InstanceHandle self);   // the column solved over the height
  static LayoutConstraints layout_04(InstanceHandle self);   // the column along
  static LayoutConstraints layout_08(InstanceHandle self);   // the column across
  static CountedArray<f32> layout_14(InstanceHandle self);   // the box in row 5, over the inner width
  static LayoutConstraints layout_11(InstanceHandle self);   // the box along
  static LayoutConstraints layout_12(InstanceHandle self);   // the box across
  static CountedArray<f32> layout_02(InstanceHandle self);   // the list, over row 5's height
  static LayoutConstraints layout_06(InstanceHandle self);   // the list across
  static LayoutConstraints layout_01(InstanceHandle self);   // the list along
  static f32 string_01(InstanceHandle self);                 // the height: 360 or 310

  using S = InlineShape;
  using ButtonRow = S::ButtonRow<0.0f, &T::button_layout_h>;
  static constexpr auto layout_10 = &ButtonRow::solve;
  static constexpr auto layout_16 = &ButtonRow::along;
  static constexpr auto layout_09 = &S::button_row_across<&T::button_layout_v>;
  static constexpr auto layout_17 = &S::element_constraints<&T::column_layout_h>;
  static constexpr auto layout_20 = &S::element_constraints<&T::column_layout_v>;
  static constexpr auto layout_07 = &S::label_info<&T::button_text, 0>;
  static constexpr auto layout_19 = &S::label_info<&T::button_text, 1>;
  static constexpr auto layout_05 = &S::label_min<&T::button_text, 0>;
  static constexpr auto layout_03 = &S::label_preferred<&T::button_text, 0>;
  static constexpr auto layout_15 = &S::label_min<&T::button_text, 1>;
  static constexpr auto layout_18 = &S::label_preferred<&T::button_text, 1>;
  static constexpr auto bind_05 = &S::label_x<&T::button_row_cache, 1, &T::button_text>;
  static constexpr auto bind_09 = &SharedBinding::bind_03<&T::button_h_field5, &T::button_h_field3>;
  static constexpr auto bind_02 = &SharedBinding::bind_04<&T::button_v_field5, &T::button_v_field3>;
  static f32 bind_13(InstanceHandle self) { return SharedBinding::bind_05<T>(std::move(self)); }
  static f32 bind_01(InstanceHandle self) { return SharedBinding::bind_02<T>(std::move(self)); }
  static constexpr auto bind_08 = &S::cache_element<&T::layout_cache, 0>;
  static constexpr auto bind_03 = &S::cache_element<&T::inner_row_cache, 1>;  // the four rows' widths
  static constexpr auto bind_04 = bind_03;
  static constexpr auto bind_17 = bind_03;
  static constexpr auto bind_23 = bind_03;
  static constexpr auto bind_24 = &S::cache_element<&T::inner_list_cache, 1>;  // the rows' heights
  static constexpr auto bind_15 = &S::cache_element<&T::inner_list_cache, 3>;
  static constexpr auto bind_21 = &S::cache_element<&T::inner_list_cache, 7>;
  static constexpr auto bind_22 = &S::cache_element<&T::inner_list_cache, 9>;
  static constexpr auto bind_11 = &S::global_text<T, S::kButtonText>;
  static constexpr auto bind_19 = &S::global_text<T, S::kButtonText>;
  static constexpr auto bind_20 = &S::global_text<T, kHeaderText>;
  static constexpr auto bind_06 = S::panel_paint<T>;
  static constexpr auto bind_07 = S::text_paint<T>;
  static constexpr auto bind_18 = S::text_paint<T>;
  static constexpr auto bind_16 = S::text_paint<T>;
  static constexpr auto bind_14 = S::edge_paint<T>;
  static constexpr auto bind_12 = S::edge_paint<T>;
  static constexpr auto bind_10 = S::edge_paint<T>;
  static constexpr auto brush_01 = &S::face_brush<&T::button_touch>;
  static constexpr auto callback_01 = &SharedBinding::callback_01<&T::button_clicked>;
  // The four rows' texts: a global text, a number of Global06, a global text (and a number).
  static CountedText string_02(InstanceHandle self);
  static CountedText string_04(InstanceHandle self);
  static CountedText string_05(InstanceHandle self);
  static CountedText string_03(InstanceHandle self);

  static void install_animation_16(const kit::Install& in, PropertyCell<Paint>& cell, kit::Closure<Paint> target) {
    in.animate(cell, target, &SharedBinding::closure_01);
  }
  // The button's close: the owner's id field for the type read and, when it names this popup,
  // zeroed and the popup closed; nothing while the owner is gone.
  template <class Owner>
  static void close_popup_01(InstanceHandle self) {
    kit::close_popup<Owner, InlinePopupOwner<Owner>::inline_popup12_id>(self.as<T>());
  }
  template <class Owner>
  static void build_and_show(InstanceHandle owner);
};

static_assert(tree::matches_row<InlinePopup12>("InlinePopup12"));

}  // namespace ui
