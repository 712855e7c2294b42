// ListViewRow: a row of Embedded03's list view. A rounded background marks the pointer state,
// the current row and every second row (the stripe); a touch area over the row makes it the
// table's current row on a click and reports pointer events to the table; the cells (a repeater
// of ListViewSubRow over the row's data) lie side by side across the row; a marker at the
// leading edge grows to 16 while the row is current. Nodes: 0 the background (root), 1 the touch
// area, 2 the cells, 3 the marker.
#pragma once

#include "runtime/tree/cell_members.h"
#include "ui/kit/kit.h"

namespace ui {

struct Embedded03;
struct ListViewSubRow;

// What a row's own event callback receives: the pointer event and its window position.
struct RowEventArgs {
  PointerEvent event;
  f32 x = 0;
  f32 y = 0;
};

struct ListViewRow {
  using RowValue = RowSourceRc;

  Cells4ArraysRecord row_background;    // item 0
  Cells8CallbacksRecord touch_area;     // item 1
  Cells4ArraysRecord selection_marker;  // item 3
  PropertyCell<RowSourceRc> row_data;   // the row's texts, one per column; set by the list view
  PropertyCell<i32> row_index;          // set by the list view
  PropertyCell<f32> row_y;              // set by the list view
  PropertyCell<f32> row_height;
  PropertyCell<f32> cell_height;        // the same value, read by the cells
  PropertyCell<CountedArray<f32>> cells_layout;  // [0], [1]: where the cells' x and widths begin
  PropertyCell<LayoutConstraints> layout_info_h;
  PropertyCell<LayoutConstraints> layout_info_v;
  PropertyCell<bool> is_current;
  PropertyCell<f32> marker_height;      // animated between 0 and 16
  PropertyCell<f32> marker_y;
  PropertyCell<i32> interaction_state;  // kPressed, kHovered, kCurrent or 0
  PropertyCell<F32Pair> window_position;  // of the touch area's origin
  PropertyCell<f32> row_width;
  CallbackField<void(RowEventArgs)> row_event;
  RowRepeater cells;                    // ListViewSubRow per text of row_data
  ParentedSelfRefBlock self_ref;        // parent: the Embedded03

  // --- Constants: the state codes, the stripe, the marker ---
  static constexpr f64 kPressed = 1, kHovered = 2, kCurrent = 3;
  static constexpr f64 kStripe = 2;  // the same number as kHovered
  static constexpr f64 kAnchorFactor = 0.5;
  static constexpr f32 kMarkerFull = 16, kMarkerWidth = 3;
  static constexpr f32 kBackgroundRadius = 4, kMarkerRadius = 2;

  using R = ListViewRow;
  using fields = kit::Fields<&R::row_background, &R::touch_area, &R::selection_marker, &R::row_data, &R::row_index,
                             &R::row_y, &R::row_height, &R::cell_height, &R::cells_layout, &R::layout_info_h,
                             &R::layout_info_v, &R::is_current, &R::marker_height, &R::marker_y,
                             &R::interaction_state, &R::window_position, &R::row_width, &R::row_event, &R::cells,
                             &R::self_ref>;

  // The refresh of each use site of the cells.
  static void refresh_repeater_1(RowRepeater*, void* const*), refresh_repeater_2(RowRepeater*, void* const*),
      refresh_repeater_3(RowRepeater*, void* const*), refresh_repeater_4(RowRepeater*, void* const*),
      refresh_repeater_5(RowRepeater*, void* const*), refresh_repeater_6(RowRepeater*, void* const*);

  using dynamic_nodes =
      kit::DynamicNodes<kit::rows<&R::cells, ListViewSubRow, &refresh_repeater_5, &refresh_repeater_4, &refresh_repeater_6>>;
  static constexpr auto item_tree() {
    return kit::item<&R::row_background>(kRectangleKind, kit::item<&R::touch_area>(kTouchAreaKind),
                                         kit::node<&R::cells>(), kit::item<&R::selection_marker>(kRectangleKind));
  }
  static u32 holding_index(void* table);

  ListViewRow() = default;
  ListViewRow(ListViewRow&&) = default;
  ~ListViewRow() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void update_row(void* record, i32 row, RowSourceRc&& data);
  static u64 row_index_op(InstanceRef self) { return tree::row_index_of(self.as<R>().row_index.get()); }
  // The cells' information merged with the default record: layout_info_v across the rows,
  // layout_info_h along them.
  static constexpr auto layout_constraints =
      SharedLayout::merged<&R::layout_info_h, &R::layout_info_v, LayoutConstraints::DEFAULT.max,
                           LayoutConstraints::DEFAULT.max_percent, LayoutConstraints::DEFAULT.preferred,
                           LayoutConstraints::DEFAULT.stretch, LayoutConstraints::DEFAULT.preferred,
                           LayoutConstraints::DEFAULT.stretch>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  // What the list view reads of a row.
  static f32 item_height(void* record);
  static void set_y(void* record, f32 y);
  static f32 height(void* record);
  static LayoutConstraints layout_info(void* record);

  // The row's preferred height: the cells' vertical information merged with the default record.
  static f32 preferred_height(R& r);
  // The width the table gives its rows; 0 when the table is gone.
  static f32 table_row_width(R& r);

  static LayoutConstraints closure_01(InstanceHandle self);   // layout_info_v
  static void closure_02(InstanceHandle self, const PointerEvent& event);  // touch slot 4
  static f32 closure_03(InstanceHandle self);                 // marker target
  static LayoutConstraints closure_04(InstanceHandle self);   // layout_info_h
  static F32Pair closure_05(InstanceHandle self);             // window_position
  static f32 closure_06(InstanceHandle self);                 // row_width
  static void closure_07(InstanceHandle self);                // touch slot 1: the click
  static Paint closure_08(InstanceHandle self);               // marker colour
  static f32 closure_09(InstanceHandle self);                 // row_height, cell_height
  static Paint closure_10(InstanceHandle self);               // background
  static bool closure_11(InstanceHandle self);                // is_current
  static i32 closure_12(InstanceHandle self);                 // interaction_state
  static CountedArray<f32> closure_13(InstanceHandle self);   // cells_layout
  static void closure_14(InstanceHandle self, const RowEventArgs& args);  // row_event
  static f32 closure_15(InstanceHandle self);                 // marker_y
};

}  // namespace ui
