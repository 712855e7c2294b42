// Embedded11: one tab of panel three's header row (four of them, sharing the current and the
// focused index through two-way links that the panel makes). Items: its root (local 0) and seven
// descendants: the clip, the highlight, the label (local 3), the three conditional elements
// (dynamic indices 0 to 2: the separator IfPart34, the bottom line IfPart35, the focus frame
// IfPart36) and, last and on top, the touch area.
//
// The record, in declared (drop) order. Embedded11::init sets the self reference and context
// (once) and the indices, then installs the tab's bindings, handlers and constants
// (embedded11.cpp). The panel then binds or sets label_text, height, width, x, count, index and
// links current_index and focused_index across the four tabs.
#pragma once

#include "ui/kit/kit.h"
#include "ui/kit/text_items.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/list_rows/focus_frame.h"
#include "ui/panels/embedded16/tab_marks.h"

namespace ui {

struct Embedded11 : kit::PartDynamicNodes<Embedded11> {  // walk_dynamic, dynamic_span, dynamic_instance
  EmptyItemRecord root_item;
  Cells6Record clip;                // radii, border width, enabled
  Cells4ArraysRecord highlight;     // background, border width, radius, border colour
  Cells8CallbacksRecord touch_area;
  Cells10StringRecord label;
  PropertyCell<i32> current_index;
  PropertyCell<i32> focused_index;
  PropertyCell<bool> has_focus;
  PropertyCell<f32> height;
  PropertyCell<bool> last_or_before_current;
  PropertyCell<CountedArray<f32>> label_row_layout_cache;
  PropertyCell<LayoutConstraints> label_row_layout_h;
  PropertyCell<LayoutConstraints> label_row_layout_v;
  PropertyCell<f32> label_min_height;
  PropertyCell<f32> label_min_width;
  PropertyCell<bool> selected;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<i32> count;
  PropertyCell<i32> index;
  PropertyCell<f32> width;
  PropertyCell<f32> x;
  CallbackField<void()> activate;
  ConditionalSlot separator_slot;    // IfPart34
  ConditionalSlot bottom_line_slot;  // IfPart35
  ConditionalSlot focus_frame_slot;  // IfPart36
  SelfRefBlock self_ref;

  using P = Embedded11;

  // The refresh copies of the three slots, one per call site: the walk, the panel's span query
  // and the instance query.
  using Site34 = conditional::Site<Embedded11, IfPart34>;
  using Site35 = conditional::Site<Embedded11, IfPart35>;
  using Site36 = conditional::Site<Embedded11, IfPart36>;
  static constexpr auto refresh_if_2 = &Site34::refresh, refresh_if_6 = refresh_if_2, refresh_if_5 = refresh_if_2;
  static constexpr auto refresh_if_9 = &Site35::refresh, refresh_if_4 = refresh_if_9, refresh_if_8 = refresh_if_9;
  static constexpr auto refresh_if_3 = &Site36::refresh, refresh_if_1 = refresh_if_3, refresh_if_7 = refresh_if_3;
  using dynamic_nodes =
      kit::DynamicNodes<kit::slot<&P::separator_slot, IfPart34, refresh_if_2, refresh_if_6, refresh_if_5>,
                        kit::slot<&P::bottom_line_slot, IfPart35, refresh_if_9, refresh_if_4, refresh_if_8>,
                        kit::slot<&P::focus_frame_slot, IfPart36, refresh_if_3, refresh_if_1, refresh_if_7>>;

  // The root and its seven descendants: the label third, the conditional elements fourth to
  // sixth, the touch area over everything.
  static constexpr auto item_tree() {
    return kit::item<&P::root_item>(kEmptyItemKind, kit::item<&P::clip>(kClipKind),
                                    kit::item<&P::highlight>(kRectangleKind), kit::item<&P::label>(kTextKind),
                                    kit::node<&P::separator_slot>(), kit::node<&P::bottom_line_slot>(),
                                    kit::node<&P::focus_frame_slot>(), kit::item<&P::touch_area>(kTouchAreaKind));
  }
  using fields = kit::Fields<
      &P::root_item, &P::clip, &P::highlight, &P::touch_area, &P::label, &P::current_index, &P::focused_index,
      &P::has_focus, &P::height, &P::last_or_before_current, &P::label_row_layout_cache, &P::label_row_layout_h,
      &P::label_row_layout_v, &P::label_min_height, &P::label_min_width, &P::selected, &P::layout_h,
      &P::layout_v, &P::count, &P::index, &P::width, &P::x, &P::activate, &P::separator_slot,
      &P::bottom_line_slot, &P::focus_frame_slot, &P::self_ref>;

  Embedded11() = default;
  Embedded11(Embedded11&&) = default;
  ~Embedded11() { reset(); }
  void reset() { kit::release_fields(*this); }

  // Self reference and context (the first kept), the indices, then every registration in order.
  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);

  // Item queries: the rectangles of the seven descendants (local 1 to 7), the string properties
  // of the root (item 0).
  static ItemRect* item_rect(ItemRect* out, Embedded11& p, u32 local);
  static bool item_string_property(Embedded11& p, u32 item, u32 kind, CountedText* out);

  // --- Constants of the tab ---
  static constexpr f32 kLabelRowPaddingStart = 12, kLabelRowPaddingEnd = 12;
  static constexpr f32 kMinSizeFloor = 40;          // lower bound of the tab's min in both orientations
  static constexpr f64 kTitleFontFactor = 1;        // the label's text size from the window's
  static constexpr f32 kHighlightInsetTop = 1;      // the highlight starts one unit down
  static constexpr f32 kHighlightHeightDelta = -2;  // and ends one unit above the bottom
  static constexpr f32 kHighlightRadius = 7;
  static constexpr i32 kLabelSetting7 = 2, kLabelSetting8 = 1;
  static constexpr i32 kWeightSelected = 600, kWeightPlain = 400;
  static constexpr f64 kTolerance = outlined::kNumberTolerance;
  // Colours (ARGB words), dark scheme first.
  static constexpr u32 kHighlightOnDark = 0x733A3A3A, kHighlightOnLight = 0xB3FFFFFF;
  static constexpr u32 kHoverDark = 0x0FFFFFFF, kHoverLight = 0x0A000000, kNoHighlight = 0x00000000;
  static constexpr u32 kBorderDark = 0x1A000000, kBorderLight = 0x0F000000;
  static constexpr u32 kLabelSelectedDark = 0xFFFFFFFF, kLabelSelectedLight = 0xE6000000;
  static constexpr u32 kLabelDark = 0xC9FFFFFF, kLabelLight = 0x99000000;
  // The string property kinds of the root.
  static constexpr u32 kEnabledProperty = 9, kSelectedProperty = 8, kIndexProperty = 10, kTextProperty = 12;

  // The cells of the touch area that the slot conditions read (a nested record's cells).
  static PropertyCell<bool>& touch_enabled(Embedded11& p) noexcept { return p.touch_area.enabled; }
  static PropertyCell<bool>& touch_pressed(Embedded11& p) noexcept { return p.touch_area.pressed; }
  static PropertyCell<bool>& touch_hovered(Embedded11& p) noexcept { return p.touch_area.hovered; }

  // --- Bindings (each receives the part handle) ---
  static bool closure_has_focus(InstanceHandle self);
  static bool closure_last_or_before_current(InstanceHandle self);
  static CountedArray<f32> closure_label_row_cache(InstanceHandle self);
  static LayoutConstraints closure_label_row_h(InstanceHandle self);
  static LayoutConstraints closure_label_row_v(InstanceHandle self);
  static f32 closure_label_min_height(InstanceHandle self);
  static f32 closure_label_min_width(InstanceHandle self);
  static bool closure_selected(InstanceHandle self);
  static LayoutConstraints closure_layout_h(InstanceHandle self);
  static LayoutConstraints closure_layout_v(InstanceHandle self);
  static Paint closure_highlight_background(InstanceHandle self);
  static Paint closure_highlight_border_color(InstanceHandle self);
  static f32 closure_highlight_border_width(InstanceHandle self);
  static Paint closure_label_color(InstanceHandle self);
  static f32 closure_label_font_size(InstanceHandle self);
  static i32 closure_label_font_weight(InstanceHandle self);
  static f32 closure_label_height(InstanceHandle self);
  static f32 closure_label_width(InstanceHandle self);
  // --- Handlers ---
  static void on_clicked(InstanceHandle self);   // current_index := index
  static void on_activate(InstanceHandle self);  // runs the touch area's click handler
};

}  // namespace ui
