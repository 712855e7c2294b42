// The three row types of a date picker (DatePicker<Traits>, date_picker.h), one template each over
// the picker's traits, so that every picker instantiates the same bodies:
//
//   DatePickerNameRow<T>  one day name of the names row (the popup's day_names repeater, one row
//                         per text of the picker's list of seven names)
//   DatePickerWeekRow<T>  one week of the month grid (the popup's weeks repeater, six rows over an
//                         integer model); it holds its own repeater `days` of seven day cells
//   DatePickerDayCell<T>  one cell of a week: the day it stands for (0 for an empty cell), its
//                         number, the picked-date and hover colours, a click that picks the day
//
//   using ListPopup1ItemRow = DatePickerNameRow<ListPopup1Traits>;      // list_popup.h
//   row.update_row(record, 3, text);          // name row: row_index 3, then row_data
//   day cell: cell_index = week row_data * 7 + row_data; day = grid_day(cell_index, ...)
//
// A cell reaches its week row through its parent link and the popup through the week row's; each
// upgrade fails when that component is gone, and a value read through a gone component counts
// as 0. The bodies are defined in date_picker_rows_impl.h, which the file that instantiates a
// picker includes.
#pragma once

#include "runtime/repeater/repeated_row.h"
#include "runtime/repeater/row_repeater.h"
#include "runtime/tree/cell_members.h"
#include "ui/kit/calendar.h"
#include "ui/kit/kit.h"

namespace ui {

template <class Traits>
struct DatePicker;
template <class Traits>
struct DatePickerWeekRow;
template <class Traits>
struct DatePickerDayCell;

// Constants every picker row shares.
struct DatePickerRowConstants {
  static constexpr f32 kNameMinWidth = 38;  // third value of a day name's horizontal constraints
  static constexpr f32 kNameFontSize = 11;
  static constexpr f32 kCellMinWidth = 38;  // a day cell's least width in its week
  // A day cell's height in its week. The week row fixes the cells' vertical constraints to it and
  // the cell's rectangles use it, so the two agree (one value for both).
  static constexpr f32 kCellHeight = 34;
  static constexpr f32 kCellFontSize = 13;
  static constexpr f32 kCellRadius = 4;
  static constexpr f32 kDaySpacing = 2;      // between the seven cells of a week
  static constexpr f64 kCentre = 0.5;        // centres a cell's number
  static constexpr f64 kInset = -14.0;       // added twice to the popup's width
  static constexpr f32 kGoneWidth = -28.0f;  // a week row's width while its popup is gone
  static constexpr LayoutConstraints kTextBase = kit::kBaseConstraints;  // its third and fourth 0
  static_assert(kTextBase.min == 0 && kTextBase.min_percent == 0);
};

// --- Day names ---------------------------------------------------------------------------------

template <class Traits>
struct DatePickerNameRow : DatePickerRowConstants {
  using RowValue = CountedText;
  using Popup = DatePicker<Traits>;

  Cells10StringRecord label;           // the day name
  PropertyCell<CountedText> row_data;  // written by update_row
  PropertyCell<i32> row_index;         // written by update_row
  PropertyCell<f32> x;                 // in the names row
  ParentedSelfRefBlock self_ref;       // parent: the popup

  using R = DatePickerNameRow;
  using fields = kit::Fields<&R::label, &R::row_data, &R::row_index, &R::x, &R::self_ref>;
  static constexpr auto item_tree() { return kit::item<&R::label>(kTextKind); }

  DatePickerNameRow() = default;
  DatePickerNameRow(DatePickerNameRow&&) = default;
  ~DatePickerNameRow() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void update_row(void* record, i32 row, CountedText&& value);
  static u32 holding_index(void* popup);  // the popup's day_names node

  static constexpr auto row_index_op = &SharedRowIndex::cell<&R::row_index>;
  // The label measured; orientation 0 with its third value raised to kNameMinWidth.
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = SharedItemRole::mapped<"item 0: 12">;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  static CountedText closure_01(InstanceHandle self);  // label.text: row_data
  static Paint closure_02(InstanceHandle self);        // label.color
  static f32 closure_03(InstanceHandle self);          // label.height: the popup's column element 7
  static f32 closure_04(InstanceHandle self);          // label.width: its pair in the names row
  static f32 closure_05(InstanceHandle self);          // x: the same pair's position
};

// --- Weeks -------------------------------------------------------------------------------------

template <class Traits>
struct DatePickerWeekRow : DatePickerRowConstants {
  using RowValue = i32;
  using Popup = DatePicker<Traits>;
  using Cell = DatePickerDayCell<Traits>;

  EmptyItemRecord root;                         // a layout item without cells
  PropertyCell<i32> row_data;                   // the week, 0 to 5
  PropertyCell<i32> row_index;
  PropertyCell<f32> height;
  PropertyCell<CountedArray<f32>> days_cache;   // the seven cells solved: (x, width) pairs
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<f32> y;
  RowRepeater days;                             // the day cells (dynamic index 0)
  ParentedSelfRefBlock self_ref;                // parent: the popup

  using R = DatePickerWeekRow;
  using fields = kit::Fields<&R::root, &R::row_data, &R::row_index, &R::height, &R::days_cache, &R::layout_h,
                             &R::layout_v, &R::y, &R::days, &R::self_ref>;

  // The refresh copies of `days`, one per reader: the solve (1), the walk (2), the span (3), the
  // along information (4), the instance (5), the across information (6).
  template <u32 Site>
  static void refresh_repeater(RowRepeater* r, void* const* owner) {
    repeater::UseSite<R, Cell>::refresh(r, owner);
  }
  using dynamic_nodes =
      kit::DynamicNodes<kit::rows<&R::days, Cell, &R::template refresh_repeater<2>, &R::template refresh_repeater<3>, &R::template refresh_repeater<5>>>;
  static constexpr auto item_tree() { return kit::item<&R::root>(kEmptyItemKind, kit::node<&R::days>()); }

  DatePickerWeekRow() = default;
  DatePickerWeekRow(DatePickerWeekRow&&) = default;
  ~DatePickerWeekRow() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void update_row(void* record, i32 row, i32&& value);
  static u32 holding_index(void* popup);  // the popup's weeks node

  static constexpr auto row_index_op = &SharedRowIndex::cell<&R::row_index>;
  static constexpr auto layout_constraints = SharedLayout::cells<&R::layout_h, &R::layout_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  // The seven cells' constraints, after `days` is brought up to date by the reader's own refresh
  // copy, in the order of the instance list (every entry, whatever the list's first row):
  // horizontal with the third value raised to kCellMinWidth, vertical with the first and third
  // fixed at kCellHeight (the cell's own layout_constraints). The list is sized after the refresh.
  template <u32 Site, class Use>
  static auto with_cells(R& r, u32 orientation, Use&& use);

  static f32 closure_01(InstanceHandle self);                // height
  static CountedArray<f32> closure_02(InstanceHandle self);  // days_cache
  static LayoutConstraints closure_03(InstanceHandle self);  // layout_h
  static LayoutConstraints closure_04(InstanceHandle self);  // layout_v
  static f32 closure_05(InstanceHandle self);                // y
};

// --- Day cells ---------------------------------------------------------------------------------

template <class Traits>
struct DatePickerDayCell : DatePickerRowConstants {
  using RowValue = i32;
  using Week = DatePickerWeekRow<Traits>;
  using Popup = DatePicker<Traits>;

  Cells4ArraysRecord background;       // item 0: the fill
  Cells8CallbacksRecord pointer_area;  // item 1: enabled, hovered (from the window), clicked
  Cells10StringRecord label;           // item 2: the day's number
  PropertyCell<i32> row_data;          // the column, 0 to 6
  PropertyCell<i32> row_index;
  PropertyCell<i32> cell_index;        // week * 7 + column
  PropertyCell<i32> day;               // 0 for an empty cell
  PropertyCell<LayoutConstraints> text_layout_h;
  PropertyCell<LayoutConstraints> text_layout_v;
  PropertyCell<bool> is_selected;
  PropertyCell<f32> text_value3_v;
  PropertyCell<f32> text_value3_h;
  PropertyCell<f32> text_value5_v;
  PropertyCell<f32> text_value5_h;
  PropertyCell<f32> label_x;
  PropertyCell<f32> cell_width;
  PropertyCell<f32> cell_x;
  ParentedSelfRefBlock self_ref;       // parent: the week row

  // The grid is seven columns wide, the number of rows of a week's model.
  static constexpr f64 kGridWidth = 7;
  static constexpr f64 kTolerance = kit::calendar::kTolerance;

  using R = DatePickerDayCell;
  using fields = kit::Fields<&R::background, &R::pointer_area, &R::label, &R::row_data, &R::row_index,
                             &R::cell_index, &R::day, &R::text_layout_h, &R::text_layout_v, &R::is_selected,
                             &R::text_value3_v, &R::text_value3_h, &R::text_value5_v, &R::text_value5_h,
                             &R::label_x, &R::cell_width, &R::cell_x, &R::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&R::background>(kRectangleKind, kit::item<&R::pointer_area>(kTouchAreaKind),
                                     kit::item<&R::label>(kTextKind));
  }

  DatePickerDayCell() = default;
  DatePickerDayCell(DatePickerDayCell&&) = default;
  ~DatePickerDayCell() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void update_row(void* record, i32 row, i32&& value);
  static u32 holding_index(void* week);  // the week row's days node

  static constexpr auto row_index_op = &SharedRowIndex::cell<&R::row_index>;
  static constexpr auto layout_constraints =
      SharedLayout::cells_constants<&R::text_layout_h, &R::text_layout_v, kCellHeight, kCellHeight, kCellMinWidth>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = SharedItemRole::mapped<"item 2: 12">;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  static void closure_01(InstanceHandle self);               // clicked: pick the day
  static f32 closure_02(InstanceHandle self);                // label_x
  static f32 closure_03(InstanceHandle self);                // label.width
  static bool closure_04(InstanceHandle self);               // pointer_area.enabled
  static i32 closure_05(InstanceHandle self);                // cell_index
  static i32 closure_06(InstanceHandle self);                // day
  static CountedText closure_07(InstanceHandle self);        // label.text
  static bool closure_08(InstanceHandle self);               // is_selected
  static f32 closure_09(InstanceHandle self);                // label.height
  static Paint closure_10(InstanceHandle self);              // background.background (the fill)
  static LayoutConstraints closure_11(InstanceHandle self);  // text_layout_h
  static LayoutConstraints closure_12(InstanceHandle self);  // text_layout_v
  static f32 closure_13(InstanceHandle self);                // text_value3_v
  static f32 closure_14(InstanceHandle self);                // text_value3_h
  static f32 closure_15(InstanceHandle self);                // text_value5_v
  static f32 closure_16(InstanceHandle self);                // text_value5_h
  static f32 closure_17(InstanceHandle self);                // cell_width
  static f32 closure_18(InstanceHandle self);                // cell_x
  static Paint closure_19(InstanceHandle self);              // label.color
};

}  // namespace ui
