// RepeatedRow01: one column header of Embedded03's table, a row of its header repeater over the
// columns model. It shows the column's title and a 12-wide sort indicator while the column is
// sorted, a line along its bottom and a grip along its right edge. A click cycles the column's
// sort order through the model and tells the table; dragging the grip writes a new width into
// the column's record. Items: 0 the background, 1 the sort area, 2 the title box (no data),
// 3 the indicator's clip, 4 the bottom line, 5 the grip, 6 the title, 7 the indicator, 8 the
// grip's pointer area.
#pragma once

#include "ui/kit/kit.h"

namespace ui {

struct Embedded03;

struct RepeatedRow01 {
  using RowValue = StringWithScalars;  // the column's record

  Cells1PaintRecord root;                // item 0: root_background
  Cells8CallbacksRecord sort_area;       // item 1: clicked cycles the sort order
  Cells16StringsRecord title_label;      // item 6
  Cells6Record sort_icon_clip;           // item 3: its flag hides the indicator
  Cells6ImageRecord sort_icon;           // item 7
  Cells1PaintRecord bottom_line;         // item 4
  Cells1PaintRecord resize_grip;         // item 5 (animated)
  Cells8CallbacksRecord resize_area;     // item 8: moved drags the width
  PropertyCell<StringWithScalars> column_data;  // set by update_row
  PropertyCell<i32> column_index;               // set by update_row
  PropertyCell<f32> sort_icon_frame_height;
  PropertyCell<CountedArray<f32>> content_layout_cache;  // [title box x, width, indicator x, width]
  PropertyCell<LayoutConstraints> content_layout_h;
  PropertyCell<LayoutConstraints> content_layout_v;
  PropertyCell<CountedArray<f32>> title_box_layout_cache;  // [title x, width]
  PropertyCell<LayoutConstraints> title_box_layout_h;
  PropertyCell<LayoutConstraints> title_box_layout_v;
  PropertyCell<f32> resize_area_height;
  PropertyCell<f32> sort_icon_y;
  PropertyCell<f32> root_max_width;
  PropertyCell<f32> root_min_width;
  PropertyCell<i32> pointer_state;       // kPressed, kHovered or 0
  PropertyCell<f32> sort_area_x;
  PropertyCell<f32> root_width;
  PropertyCell<f32> root_x;
  CallbackField<void(f32)> resize_dragged;
  ParentedSelfRefBlock self_ref;         // parent: the Embedded03

  // --- Constants ---
  static constexpr f32 kMeasureHint = kit::kMeasureHint;  // also the lines' offset from the far edge
  static constexpr f32 kWidthThreshold = 1;     // threshold and floor of widths; the lines' thickness
  static constexpr f32 kUnboundedWidth = 100000;
  static constexpr f32 kSortAreaMargin = -1;    // the sort area's width less the column's
  static constexpr f32 kResizeAreaOffset = -4, kResizeAreaWidth = 8;
  static constexpr f32 kSortIconWidth = 12;     // also the indicator's rectangle width
  static constexpr f64 kPressed = 1, kHovered = 2;  // pointer_state's values, and what the
                                                     // background tests against
  static constexpr f64 kAnchorFactor = 0.5;
  static constexpr f64 kFontFactor = 1;
  static constexpr f32 kContentSpacing = 4, kContentPaddingStart = 12, kContentPaddingEnd = 12;
  static constexpr i32 kResizeCursor = 25;
  static constexpr i32 kTitleWeight = 400;
  // The constant record of a plain container item, merged into the root's constraints.
  static constexpr LayoutConstraints kPlainItem = LayoutConstraints::DEFAULT;

  using H = RepeatedRow01;
  using fields = kit::Fields<&H::root, &H::sort_area, &H::title_label, &H::sort_icon_clip, &H::sort_icon,
                             &H::bottom_line, &H::resize_grip, &H::resize_area, &H::column_data, &H::column_index,
                             &H::sort_icon_frame_height, &H::content_layout_cache, &H::content_layout_h,
                             &H::content_layout_v, &H::title_box_layout_cache, &H::title_box_layout_h,
                             &H::title_box_layout_v, &H::resize_area_height, &H::sort_icon_y, &H::root_max_width,
                             &H::root_min_width, &H::pointer_state, &H::sort_area_x, &H::root_width, &H::root_x,
                             &H::resize_dragged, &H::self_ref>;
  // The title box has no data of its own: it names the root's record, which the window reads
  // nothing of for an empty item.
  static constexpr auto item_tree() {
    return kit::item<&H::root>(
        kPaintOnlyKind, kit::item<&H::sort_area>(kTouchAreaKind),
        kit::item<&H::root>(kEmptyItemKind, kit::item<&H::title_label>(kLabelKind)),
        kit::item<&H::sort_icon_clip>(kClipKind, kit::item<&H::sort_icon>(kImageKind)),
        kit::item<&H::bottom_line>(kPaintOnlyKind),
        kit::item<&H::resize_grip>(kPaintOnlyKind, kit::item<&H::resize_area>(kTouchAreaKind)));
  }
  static u32 holding_index(void* table);
  static constexpr auto item_role = &SharedItemRole::mapped<"item 6: 12">;

  RepeatedRow01() = default;
  RepeatedRow01(RepeatedRow01&&) = default;
  ~RepeatedRow01() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void update_row(void* record, i32 index, StringWithScalars&& value);
  static u64 row_index_op(InstanceRef self) { return tree::row_index_of(self.as<H>().column_index.get()); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  // Handlers.
  static void on_sort_clicked(InstanceHandle self);
  static void on_resize_moved(InstanceHandle self);
  static void on_resize_dragged(InstanceHandle self, const f32& delta);

  // Bindings.
  static Paint closure_root_background(InstanceHandle self);
  static f32 closure_header_height(InstanceHandle self);  // frame, title and indicator heights
  static CountedArray<f32> closure_content_cache(InstanceHandle self);
  static LayoutConstraints closure_content_h(InstanceHandle self);
  static LayoutConstraints closure_content_v(InstanceHandle self);
  static CountedArray<f32> closure_title_box_cache(InstanceHandle self);
  static LayoutConstraints closure_title_box_h(InstanceHandle self);
  static LayoutConstraints closure_title_box_v(InstanceHandle self);
  static f32 closure_resize_area_height(InstanceHandle self);
  static f32 closure_sort_icon_y(InstanceHandle self);
  static f32 closure_root_max_width(InstanceHandle self);
  static f32 closure_root_min_width(InstanceHandle self);
  static i32 closure_pointer_state(InstanceHandle self);
  static f32 closure_sort_area_x(InstanceHandle self);
  static f32 closure_root_width(InstanceHandle self);
  static f32 closure_root_x(InstanceHandle self);
  static Paint closure_title_color(InstanceHandle self);  // the title and the indicator
  static f32 closure_title_font_size(InstanceHandle self);
  static CountedText closure_title_text(InstanceHandle self);
  static f32 closure_title_width(InstanceHandle self);
  static bool closure_sort_icon_clipped(InstanceHandle self);
  static Image closure_sort_icon_source(InstanceHandle self);
  static Paint closure_bottom_line(InstanceHandle self);
  static Paint closure_resize_grip(InstanceHandle self);
};

}  // namespace ui
