// InlinePopup15: the main window's choice popup, 340 x 240. Over a shadow and a panel, a column
// of four rows: the header part (a global text), a framed row with a caption and Global10's text,
// a framed row with a caption and a selector (a ModelCursor over Global07's second list), and a
// row of two entries, confirm and dismiss. The selector's report is kept in `selected_text`;
// confirm with nothing kept marks the choice missing (the second frame's edge turns orange) and
// leaves the popup open, otherwise it hands Global10's text and the choice to Global07's second
// callback and closes; dismiss closes.
//
//   InlinePopup15::build_and_show<RootWindow>(root);          // ui/popup_handlers/inline_popup15_builder.h
//   press(selector.core.current_changed, "b"); press(entry_1.activated);   // Global07: (text, "b", true)
//
// Items: 0 the window item; 1 the shadow, 2 the panel; 3 to 6 the column's rows (3 the header's
// root, its items 7 and 8; 4 the first frame with its texts 9 and 10; 5 the second frame with the
// caption 11 and the selector's root 12, its nodes 13 to 19; 6 the entries' row with their roots
// 20 and 21, their nodes 22-28 and 29-35). Dynamic indices: 0 the selector's, 1-3 and 4-6 the
// entries'.
#pragma once

#include "ui/components/inline_popups/entry_popup_shape.h"
#include "ui/components/inline_shape.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/components/inline_popups/inline_popup_owner.h"

namespace ui {

struct InlinePopup15 : kit::OwnDynamicNodes<InlinePopup15> {
  Cells15ImageRecord root_item;      // item 0: 340 x 240, writable
  Cells5Record item1_fields;         // item 1, the shadow
  Cells4ArraysRecord item2_fields;   // item 2, the panel
  Cells4ArraysRecord row1_frame;     // item 4
  Cells10StringRecord row1_label;    // item 9
  Cells10StringRecord row1_value;    // item 10: Global10's text
  Cells4ArraysRecord row2_frame;     // item 5: its edge follows selection_missing
  Cells10StringRecord row2_label;    // item 11
  Embedded05 part_embedded05;        // item 3
  ModelCursor part_modelcursor;      // item 12
  ConditionalTrio entry_1;           // item 20: confirm
  ConditionalTrio entry_2;           // item 21: dismiss
  PropertyCell<CountedArray<f32>> layout_cache;  // the column: row r at 2r and 2r + 1
  PropertyCell<LayoutConstraints> column_layout_h;
  PropertyCell<LayoutConstraints> column_layout_v;
  PropertyCell<CountedArray<f32>> row1_cache;  // label, value: x and width each
  PropertyCell<LayoutConstraints> row1_layout_h;
  PropertyCell<LayoutConstraints> row1_layout_v;
  PropertyCell<CountedArray<f32>> row2_cache;  // caption, selector
  PropertyCell<LayoutConstraints> row2_layout_h;
  PropertyCell<LayoutConstraints> row2_layout_v;
  PropertyCell<CountedArray<f32>> row3_cache;  // confirm, dismiss
  PropertyCell<LayoutConstraints> row3_layout_h;
  PropertyCell<LayoutConstraints> row3_layout_v;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<CountedText> selected_text;   // the selector's last report; empty at the build
  PropertyCell<bool> selection_missing;      // set by a confirm that found no choice
  PropertyCell<CountedText> row1_label_text;
  PropertyCell<f32> row1_width;
  PropertyCell<CountedText> row2_label_text;
  PropertyCell<f32> row2_width;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  ParentedSelfRefBlock self_ref;  // parent: the owner

  static constexpr f32 kWidth = 340, kHeight = 240;
  static constexpr f32 kFixedHeight = 30;    // the header row, the selector and the entries
  static constexpr f32 kRowInset = 2;        // padding of rows 1 and 2, both ends; the selector's y
  static constexpr f64 kTextInset = -2;      // added twice to a row's height: its texts' height
  static constexpr f32 kCaptionMin = 110;    // the captions' smallest width
  static constexpr f32 kSelectorFloor = 60;  // the selector's smallest width
  static constexpr i32 kCaptionOption = 2, kTextOption2 = 1;
  static constexpr usize kHeaderText = 212, kCaption1 = 172, kCaption2 = 182, kSelectorText = 197;
  static constexpr usize kConfirmText = 9, kDismissText = 11;
  static constexpr u32 kWarning = InlineShape::kOrange;  // the second frame's edge while missing
  static constexpr u32 kStringKind = 12, kOpenActionKind = 3;

  using T = InlinePopup15;
  using fields =
      kit::Fields<&T::root_item, &T::item1_fields, &T::item2_fields, &T::row1_frame, &T::row1_label, &T::row1_value,
                  &T::row2_frame, &T::row2_label, &T::part_embedded05, &T::part_modelcursor, &T::entry_1, &T::entry_2,
                  &T::layout_cache, &T::column_layout_h, &T::column_layout_v, &T::row1_cache, &T::row1_layout_h,
                  &T::row1_layout_v, &T::row2_cache, &T::row2_layout_h, &T::row2_layout_v, &T::row3_cache,
                  &T::row3_layout_h, &T::row3_layout_v, &T::layout_h, &T::layout_v, &T::selected_text,
                  &T::selection_missing, &T::row1_label_text, &T::row1_width, &T::row2_label_text, &T::row2_width,
                  &T::popup_x, &T::popup_y, &T::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&T::part_modelcursor>, kit::part_range<&T::entry_1>,
                                          kit::part_range<&T::entry_2>>;

  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kWindowItemKind, kit::item<&T::item1_fields>(kShadowKind), kit::item<&T::item2_fields>(kRectangleKind),
        kit::part<&T::part_embedded05>(),
        kit::item<&T::row1_frame>(kRectangleKind, kit::item<&T::row1_label>(kTextKind),
                                  kit::item<&T::row1_value>(kTextKind)),
        kit::item<&T::row2_frame>(kRectangleKind, kit::item<&T::row2_label>(kTextKind),
                                  kit::part<&T::part_modelcursor>()),
        kit::bare_item(kEmptyItemKind, kit::part<&T::entry_1>(), kit::part<&T::entry_2>()));
  }

  InlinePopup15() = default;
  InlinePopup15(InlinePopup15&&) = default;
  ~InlinePopup15() { kit::release_fields(*this); }

  // --- Item operations -------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::layout_h, &T::layout_v>;
  // Item 7 (the header's text) answers 12 once, with the texts; the selector 3, the entries 1.
  static constexpr auto item_role = &SharedItemRole::mapped<"items 7, 9, 10, 11: 12; item 12: 3; items 20, 21: 1">;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = &SharedItemRole::mapped<"item 12: 8; items 20, 21: 1">;
  static PopupPosition position(T& r) { return InlineShape::position(r); }

  // --- Closures --------------------------------------------------------------------------------
  using S = InlineShape;
  static CountedArray<f32> layout_01(InstanceHandle self);  // the column solved over the height
  static LayoutConstraints layout_02(InstanceHandle self);  // the column across
  static LayoutConstraints layout_03(InstanceHandle self);  // the column along
  static CountedArray<f32> layout_04(InstanceHandle self);  // row 1 over row1_width
  static LayoutConstraints layout_05(InstanceHandle self);
  static LayoutConstraints layout_06(InstanceHandle self);
  static CountedArray<f32> layout_07(InstanceHandle self);  // row 2 over row2_width
  static LayoutConstraints layout_08(InstanceHandle self);
  static LayoutConstraints layout_09(InstanceHandle self);
  static CountedArray<f32> layout_10(InstanceHandle self);  // row 3 over the width less 28
  static LayoutConstraints layout_11(InstanceHandle self);
  static LayoutConstraints layout_12(InstanceHandle self);
  static constexpr auto layout_13 = &S::element_constraints<&T::column_layout_h>;
  static constexpr auto layout_14 = &S::element_constraints<&T::column_layout_v>;

  static constexpr auto string_01 = &S::global_text<T, kCaption1>;
  static constexpr auto string_02 = &S::global_text<T, kCaption2>;
  static f32 bind_01(InstanceHandle self) { return SharedBinding::bind_05<T>(std::move(self)); }  // x
  static f32 bind_02(InstanceHandle self) { return SharedBinding::bind_02<T>(std::move(self)); }  // y
  static constexpr auto bind_03 = S::panel_paint<T>;
  static constexpr auto string_03 = &S::global_text<T, kHeaderText>;
  static constexpr auto bind_04 = &S::cache_element<&T::layout_cache, 0>;
  static constexpr auto bind_05 = S::text_paint<T>;
  static f32 bind_06(InstanceHandle self);  // the first row's height plus 2 kTextInset
  static constexpr auto string_04 = &S::global_text<T, kCaption1>;
  static constexpr auto bind_07 = &S::cache_element<&T::row1_cache, 1>;
  static constexpr auto bind_08 = S::text_paint<T>;
  static f32 bind_09(InstanceHandle self) { return bind_06(std::move(self)); }
  static CountedText string_05(InstanceHandle self);  // Global10's text
  static constexpr auto bind_10 = &S::cache_element<&T::row1_cache, 3>;
  static Paint bind_11(InstanceHandle self);  // kWarning while the choice is missing, else transparent
  static constexpr auto bind_12 = S::text_paint<T>;
  static f32 bind_13(InstanceHandle self);  // the second row's height plus 2 kTextInset
  static constexpr auto string_06 = &S::global_text<T, kCaption2>;
  static constexpr auto bind_14 = &S::cache_element<&T::row2_cache, 1>;
  static constexpr auto string_07 = &S::global_text<T, kSelectorText>;
  static RowSourceRc bind_15(InstanceHandle self);  // Global07's second list
  static constexpr auto bind_16 = &S::cache_element<&T::row2_cache, 3>;
  static constexpr auto bind_17 = &S::cache_element<&T::row2_cache, 2>;
  static constexpr auto string_08 = &S::global_text<T, kConfirmText>;
  static constexpr auto bind_18 = &S::cache_element<&T::row3_cache, 1>;
  static constexpr auto bind_19 = &S::cache_element<&T::row3_cache, 0>;
  static constexpr auto string_09 = &S::global_text<T, kDismissText>;
  static constexpr auto bind_20 = &S::cache_element<&T::row3_cache, 3>;
  static constexpr auto bind_21 = &S::cache_element<&T::row3_cache, 2>;

  // The selector's report: kept, and the choice no longer missing.
  static void handler_01(InstanceHandle self, const CountedText& text);
  // Confirm: missing when nothing is kept (the popup stays); else Global07's second callback
  // with (Global10's text, the choice, true), then the close.
  template <class Owner>
  static void handler_02(InstanceHandle self);
  // Dismiss: the close alone.
  template <class Owner>
  static void handler_03(InstanceHandle self) {
    close_popup<Owner>(self.as<T>());
  }
  // The owner's id field read; when it names this very popup, zeroed and the popup closed.
  template <class Owner>
  static void close_popup(T& r) {
    kit::close_popup<Owner, InlinePopupOwner<Owner>::inline_popup15_id>(r);
  }
  // Confirm's first steps: whether the choice was found missing (then nothing is told).
  static bool mark_missing(T& r);
  static void tell_choice(T& r);

  // The owner's handler (ui/popup_handlers/inline_popup15_builder.h), and the selector's
  // post-show step it runs after the show.
  template <class Owner>
  static void build_and_show(InstanceHandle owner);
  static void after_show(const InstanceHandle& popup) {
    ModelCursor::connect_callbacks(popup, popup.as<T>().part_modelcursor);
  }
};

static_assert(tree::matches_row<InlinePopup15>("InlinePopup15"));

template <class Owner>
void InlinePopup15::handler_02(InstanceHandle self) {
  T& r = self.as<T>();
  if (mark_missing(r)) return;
  tell_choice(r);
  close_popup<Owner>(r);
}

}  // namespace ui
