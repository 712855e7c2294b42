// AnimatedListPopupRow: one row of an AnimatedListPopup's list, one per row of the cursor's
// model. A highlight (the text and a small marker inside it) over a touch area that picks the row;
// its place and height come from the popup's solved column of rows.
//
// Tree (6 nodes): 0 the row's root: 1 the outlines (dynamic index 0; an IfPair2 while its
// condition holds, which it never does), 2 highlight: 4 text_item, 5 selection_marker; 3 touch_area.
// Rectangles of items 4 and 5 are relative to the highlight.
//
//   repeater: AnimatedListPopupRow::create(popup's self weak), then update_row(index, text)
//   touch_area.clicked                    // the cursor's index := row_index, its popup closed
//                                         // (kit::close_popup: a replaced popup's row closes nothing)
#pragma once

#include "runtime/conditional/conditional_slot.h"
#include "ui/kit/kit.h"

namespace ui {

struct AnimatedListPopup;
struct IfPair2;

struct AnimatedListPopupRow {
  EmptyItemRecord plain_item;                   // item 0
  Cells4ArraysRecord highlight;                 // item 2
  Cells16StringsRecord text_item;               // item 4
  Cells4ArraysRecord selection_marker;          // item 5
  Cells8CallbacksRecord touch_area;             // item 3
  PropertyCell<CountedText> row_data;           // the model's value: the text shown
  PropertyCell<i32> row_index;                  // the model row
  PropertyCell<f32> row_height;
  PropertyCell<f32> text_area_width;            // width of highlight and of the text's box
  PropertyCell<f32> highlight_x;
  PropertyCell<f32> highlight_y;
  PropertyCell<CountedArray<f32>> text_layout;  // the text's box inside the highlight
  PropertyCell<LayoutConstraints> layout_info_h;
  PropertyCell<LayoutConstraints> layout_info_v;
  PropertyCell<f32> marker_height;              // 16 or 0
  PropertyCell<f32> marker_y;
  PropertyCell<bool> is_current;                // the row is the cursor's current row
  PropertyCell<i32> interaction_state;          // kPressed, kHovered, kCurrent or 0
  PropertyCell<f32> row_y;
  ConditionalSlot outlines;                     // IfPair2; its condition is constant false
  ParentedSelfRefBlock self_ref;                // parent: the popup

  using RowValue = CountedText;

  // interaction_state codes.
  static constexpr f64 kPressed = 1, kHovered = 2, kCurrent = 3;
  static constexpr f64 kPlacementFactor = 0.5;  // centres the highlight and the marker
  static constexpr f64 kMetricFactor = 1.0;
  static constexpr f32 kRowX = 4;               // x of the row's root; spacing of its along-axis box
  static constexpr layout::BoxPadding kBoxPadding{4, 4};
  static constexpr f32 kSolvePair[2] = {0, 8};  // spacing, padding begin (the end is 16)
  static constexpr f32 kMarkerWidth = 3;
  static constexpr f32 kMarkerShown = 16;
  static constexpr f32 kVFloor = 30, kHSixth = 1;
  static constexpr f32 kCacheFallback = kit::kCacheFallback;
  static constexpr LayoutConstraints kDefaultRecord = kit::kBaseConstraints;  // {d1, d2, 0, 0, d5, d6}
  // String properties of item 0: the row text, the current-row flag as a text, and a zero.
  static constexpr u32 kTextKind = 12, kCurrentKind = 9, kZeroKind = 10;

  // --- Tree layer ---
  using R = AnimatedListPopupRow;
  using fields = kit::Fields<&R::plain_item, &R::highlight, &R::text_item, &R::selection_marker, &R::touch_area,
                             &R::row_data, &R::row_index, &R::row_height, &R::text_area_width, &R::highlight_x,
                             &R::highlight_y, &R::text_layout, &R::layout_info_h, &R::layout_info_v, &R::marker_height,
                             &R::marker_y, &R::is_current, &R::interaction_state, &R::row_y, &R::outlines, &R::self_ref>;
  // The three refresh copies of the outlines, one per call site: the walk, the span, the instance.
  static void refresh_if_1(AnimatedListPopupRow& r), refresh_if_2(AnimatedListPopupRow& r),
      refresh_if_3(AnimatedListPopupRow& r);
  using dynamic_nodes = kit::DynamicNodes<kit::slot<&R::outlines, IfPair2, &refresh_if_3, &refresh_if_2, &refresh_if_1>>;
  static constexpr auto item_tree() {
    return kit::item<&R::plain_item>(kEmptyItemKind, kit::node<&R::outlines>(),
                                     kit::item<&R::highlight>(kRectangleKind, kit::item<&R::text_item>(kLabelKind),
                                                              kit::item<&R::selection_marker>(kRectangleKind)),
                                     kit::item<&R::touch_area>(kTouchAreaKind));
  }

  AnimatedListPopupRow() = default;
  AnimatedListPopupRow(AnimatedListPopupRow&&) = default;
  ~AnimatedListPopupRow() { kit::release_fields(*this); }

  // The popup's node that holds the rows: its first child + 8.
  static u32 holding_index(void* popup);
  static u64 row_index_op(InstanceRef self);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto& item_role = SharedItemRole::root_18;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  // --- Repeater ---
  static Result<InstanceHandle> create(InstanceWeak parent);
  static void update_row(void* record, i32 row, CountedText&& value);

  // --- Closures ---
  static Paint closure_01(InstanceHandle self);              // text_item.color (animated target)
  static f32 closure_02(InstanceHandle self);                // marker_y
  static i32 closure_03(InstanceHandle self);                // interaction_state
  static f32 closure_04(InstanceHandle self);                // text_item.width
  static f32 closure_05(InstanceHandle self);                // text_item.font_size
  static bool closure_06(InstanceHandle self);               // is_current
  static f32 closure_07(InstanceHandle self);                // highlight_x
  static LayoutConstraints closure_08(InstanceHandle self);  // layout_info_h
  static f32 closure_09(InstanceHandle self);                // row_y
  static f32 closure_10(InstanceHandle self);                // row_height
  static LayoutConstraints closure_11(InstanceHandle self);  // layout_info_v
  static f32 closure_12(InstanceHandle self);                // text_item.height
  static CountedArray<f32> closure_13(InstanceHandle self);  // text_layout
  static f32 closure_14(InstanceHandle self);                // marker_height
  static Paint closure_15(InstanceHandle self);              // highlight.background
  static CountedText closure_16(InstanceHandle self);        // text_item.text
  static f32 closure_17(InstanceHandle self);                // text_area_width
  static void closure_18(InstanceHandle self);               // touch_area.clicked: pick the row
  static Paint closure_19(InstanceHandle self);              // selection_marker.background
  static f32 closure_20(InstanceHandle self);                // highlight_y
};

}  // namespace ui
