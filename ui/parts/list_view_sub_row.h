// ListViewSubRow: one cell of a table row (a ListViewRow of Embedded03's list view), the text of
// one column. Its column is its index in the row: the column's record in the table's columns
// model gives its width limits and stretch, and the row's solved cells layout its x and width.
// The text sits in a clipped frame inset by a padding, coloured by the row's stripe and the
// scheme. Items: 0 the cell, 1 the full cell (no data), 2 the padded frame, 3 the text inside it.
#pragma once

#include "ui/kit/kit.h"

namespace ui {

struct ListViewRow;

struct ListViewSubRow {
  using RowValue = CountedText;

  EmptyItemRecord plain_item;           // item 0
  Cells6Record frame_item;              // item 2: the frame that clips the text
  Cells16StringsRecord text_item;       // item 3
  PropertyCell<CountedText> text;       // the cell's text, set by update_row
  PropertyCell<i32> column_index;       // its column, set by update_row
  PropertyCell<CountedArray<f32>> cell_layout;  // [0] the text's x, [1] its width
  PropertyCell<LayoutConstraints> layout_info_h;
  PropertyCell<LayoutConstraints> layout_info_v;
  PropertyCell<f32> column_stretch;
  PropertyCell<f32> column_max_width;
  PropertyCell<f32> column_width;       // the cell's min and preferred width
  PropertyCell<LayoutConstraints> text_info_h;
  PropertyCell<LayoutConstraints> text_info_v;
  PropertyCell<f32> text_h_6;           // the text's measured values: h along x, v along y,
  PropertyCell<f32> text_v_1;           // the digit the position in the six-value record
  PropertyCell<f32> text_h_1;
  PropertyCell<f32> text_v_3;
  PropertyCell<f32> text_h_3;
  PropertyCell<f32> text_v_5;
  PropertyCell<f32> text_h_5;
  PropertyCell<f32> text_v_6;
  PropertyCell<f32> cell_width;
  PropertyCell<f32> cell_x;
  ParentedSelfRefBlock self_ref;        // parent: the ListViewRow

  // --- Constants ---
  static constexpr f32 kWidthThreshold = 1;        // a column width from which it caps the cell
  static constexpr f32 kUnboundedWidth = 100000;   // the finite maximum of a free column
  static constexpr f32 kPaddingStart = 12, kPaddingEnd = 12;  // the text's inset along the row
  static constexpr layout::BoxPadding kPaddingAcross{9, 9};
  static constexpr f32 kTextTop = 9;               // the text's top offset in the cell
  static constexpr f64 kHeightInset = -9;          // added twice to the row's height
  static constexpr f64 kFontFactor = 1;
  static constexpr f64 kStripe = 2;                // rows whose index is a multiple: full strength
  static constexpr i32 kTextWeight = 400;

  using S = ListViewSubRow;
  using fields = kit::Fields<&S::plain_item, &S::frame_item, &S::text_item, &S::text, &S::column_index,
                             &S::cell_layout, &S::layout_info_h, &S::layout_info_v, &S::column_stretch,
                             &S::column_max_width, &S::column_width, &S::text_info_h, &S::text_info_v, &S::text_h_6,
                             &S::text_v_1, &S::text_h_1, &S::text_v_3, &S::text_h_3, &S::text_v_5, &S::text_h_5,
                             &S::text_v_6, &S::cell_width, &S::cell_x, &S::self_ref>;
  // Node 1 is an item without data of its own: it names the cell's root record, which the window
  // reads nothing of for an empty item.
  static constexpr auto item_tree() {
    return kit::item<&S::plain_item>(kEmptyItemKind, kit::item<&S::plain_item>(kEmptyItemKind),
                                     kit::item<&S::frame_item>(kClipKind, kit::item<&S::text_item>(kLabelKind)));
  }
  static u32 holding_index(void* row);
  static constexpr auto item_role = &SharedItemRole::mapped<"item 3: 12">;

  ListViewSubRow() = default;
  ListViewSubRow(ListViewSubRow&&) = default;
  ~ListViewSubRow() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void update_row(void* record, i32 index, CountedText&& text);
  static u64 row_index(InstanceRef self) { return tree::row_index_of(self.as<S>().column_index.get()); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  // The cell's six values along the row, as the row collects them.
  static LayoutConstraints along_row(S& cell);
  // The row's preferred height (the default record's when the row is gone).
  static f32 row_height(S& cell);

  static Paint closure_01(InstanceHandle self);               // text colour
  static f32 closure_02(InstanceHandle self);                 // cell_x
  static LayoutConstraints closure_03(InstanceHandle self);   // layout_info_v
  static f32 closure_04(InstanceHandle self);                 // column_stretch
  static f32 closure_05(InstanceHandle self);                 // column_width
  static LayoutConstraints closure_07(InstanceHandle self);   // layout_info_h
  static LayoutConstraints closure_09(InstanceHandle self);   // text_info_v
  static f32 closure_14(InstanceHandle self);                 // column_max_width
  static f32 closure_15(InstanceHandle self);                 // text width
  static f32 closure_17(InstanceHandle self);                 // cell_width
  static f32 closure_18(InstanceHandle self);                 // text font size
  static LayoutConstraints closure_19(InstanceHandle self);   // text_info_h
  static CountedText closure_20(InstanceHandle self);         // text
  static f32 closure_22(InstanceHandle self);                 // text height
  static CountedArray<f32> closure_23(InstanceHandle self);   // cell_layout
  // The eight measured values (closures 06, 08, 10, 11, 12, 13, 16, 21).
  template <u32 Orientation, f32 LayoutConstraints::*Value>
  static f32 closure_text_info(InstanceHandle self);
};

static_assert(tree::matches_row<ListViewSubRow>("ListViewSubRow"));

}  // namespace ui
