// Embedded13: the content of panel three's second group, a settings page: two framed groups of
// three rows, each row a label and a control (two model cursors and four number fields over
// Global06), and two conditional titles (IfPart48, IfPart49). Item 713, its items 714-793.
//
// The record, in declared (drop) order. Where its pieces live: the init (embedded13_init.cpp:
// every registration in order and the constant marking), the layout closures
// (embedded13_layout.cpp), the value closures and the handlers (embedded13_values.cpp), the item
// queries (embedded13_queries.cpp).
//
// Each field with a range shows its own error: input_error is the first field's, entry_2_error
// and entry_4_error the second's and the fourth's; a field's frame is drawn in the error colour
// while its flag is set. A field stores every number it accepts (a text that does not parse as 0)
// and tells the application before it sets or clears its flag. The third field has no range, and
// its frame stays transparent.
#pragma once

#include "ui/kit/kit.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/panels/embedded16/section_title.h"
#include "ui/parts/embedded03.h"
#include "ui/parts/embedded04.h"
#include "ui/panels/embedded16/panel_three_layout.h"

namespace ui {

struct Embedded13 : kit::PartDynamicNodes<Embedded13> {  // walk_dynamic, dynamic_span, dynamic_instance
  EmptyItemRecord plain_1;  // the part's root
  EmptyItemRecord plain_2;  // group_1
  Cells4ArraysRecord group_1_frame;
  Cells6Record group_1_clip;
  EmptyItemRecord plain_3;  // row_1
  Cells16StringsRecord label_1;
  EmptyItemRecord plain_4;  // row_2
  Cells16StringsRecord label_2;
  Cells4ArraysRecord entry_1_frame;
  EmptyItemRecord plain_5;  // row_3
  Cells16StringsRecord label_3;
  EmptyItemRecord plain_6;  // group_2
  Cells4ArraysRecord group_2_frame;
  Cells6Record group_2_clip;
  EmptyItemRecord plain_7;  // row_4
  Cells16StringsRecord label_4;
  Cells4ArraysRecord entry_2_frame;
  EmptyItemRecord plain_8;  // row_5
  Cells16StringsRecord label_5;
  Cells4ArraysRecord entry_3_frame;
  EmptyItemRecord plain_9;  // row_6
  Cells16StringsRecord label_6;
  Cells4ArraysRecord entry_4_frame;
  ModelCursor selector_1;  // 723 / 724
  Embedded04 entry_1;      // 733 / 734
  ModelCursor selector_2;  // 744 / 745
  Embedded04 entry_2;      // 760 / 761
  Embedded04 entry_3;      // 772 / 773
  Embedded04 entry_4;      // 784 / 785
  PropertyCell<bool> input_error;    // the first field's error
  PropertyCell<bool> entry_2_error, entry_4_error;
  PropertyCell<CountedArray<f32>> group_1_layout_cache;
  PropertyCell<LayoutConstraints> group_1_layout_h;
  PropertyCell<LayoutConstraints> group_1_layout_v;
  PropertyCell<CountedText> group_1_title;
  PropertyCell<CountedArray<f32>> group_1_body_layout_cache;
  PropertyCell<LayoutConstraints> group_1_body_layout_h;
  PropertyCell<LayoutConstraints> group_1_body_layout_v;
  PropertyCell<CountedText> row_1_text;
  PropertyCell<CountedArray<f32>> row_1_layout_cache;
  PropertyCell<LayoutConstraints> row_1_layout_h;
  PropertyCell<LayoutConstraints> row_1_layout_v;
  PropertyCell<CountedText> row_2_text;
  PropertyCell<CountedArray<f32>> row_2_layout_cache;
  PropertyCell<LayoutConstraints> row_2_layout_h;
  PropertyCell<LayoutConstraints> row_2_layout_v;
  PropertyCell<CountedText> row_3_text;
  PropertyCell<CountedArray<f32>> row_3_layout_cache;
  PropertyCell<LayoutConstraints> row_3_layout_h;
  PropertyCell<LayoutConstraints> row_3_layout_v;
  PropertyCell<CountedArray<f32>> group_2_layout_cache;
  PropertyCell<LayoutConstraints> group_2_layout_h;
  PropertyCell<LayoutConstraints> group_2_layout_v;
  PropertyCell<CountedText> group_2_title;
  PropertyCell<CountedArray<f32>> group_2_body_layout_cache;
  PropertyCell<LayoutConstraints> group_2_body_layout_h;
  PropertyCell<LayoutConstraints> group_2_body_layout_v;
  PropertyCell<CountedText> row_4_text;
  PropertyCell<CountedArray<f32>> row_4_layout_cache;
  PropertyCell<LayoutConstraints> row_4_layout_h;
  PropertyCell<LayoutConstraints> row_4_layout_v;
  PropertyCell<CountedText> row_5_text;
  PropertyCell<CountedArray<f32>> row_5_layout_cache;
  PropertyCell<LayoutConstraints> row_5_layout_h;
  PropertyCell<LayoutConstraints> row_5_layout_v;
  PropertyCell<CountedText> row_6_text;
  PropertyCell<CountedArray<f32>> row_6_layout_cache;
  PropertyCell<LayoutConstraints> row_6_layout_h;
  PropertyCell<LayoutConstraints> row_6_layout_v;
  PropertyCell<f32> panel_height;  // bound by the panel
  PropertyCell<CountedArray<f32>> panel_layout_cache;
  PropertyCell<LayoutConstraints> panel_layout_h;
  PropertyCell<LayoutConstraints> panel_layout_v;
  PropertyCell<LayoutConstraints> entry_1_layout_h, entry_1_layout_v, entry_2_layout_h, entry_2_layout_v,
      entry_3_layout_h, entry_3_layout_v, entry_4_layout_h, entry_4_layout_v;
  PropertyCell<f32> panel_width;   // bound by the panel
  ConditionalSlot group_1_title_slot;  // IfPart48
  ConditionalSlot group_2_title_slot;  // IfPart49
  SelfRefBlock self_ref;

  static constexpr u32 kTreeIndex = 713, kFirstChild = 714;

  using P = Embedded13;

  // The refresh copies of the two title slots, one per call site: the walk, the span and the
  // instance queries, and the group box's cache, along and across bindings.
  using Site48 = conditional::Site<Embedded13, IfPart48>;
  using Site49 = conditional::Site<Embedded13, IfPart49>;
  static constexpr auto refresh_if_8 = &Site48::refresh, refresh_if_7 = refresh_if_8, refresh_if_2 = refresh_if_8,
                        refresh_if_4 = refresh_if_8, refresh_if_10 = refresh_if_8, refresh_if_3 = refresh_if_8;
  static constexpr auto refresh_if_5 = &Site49::refresh, refresh_if_11 = refresh_if_5, refresh_if_12 = refresh_if_5,
                        refresh_if_9 = refresh_if_5, refresh_if_1 = refresh_if_5, refresh_if_6 = refresh_if_5;
  using Title1 = IfPart48;
  using Title2 = IfPart49;
  // Dynamic nodes: 0 and 1 the titles, then the parts' own in record order (2 selector_1, 3-4
  // entry_1, 5 selector_2, 6-7 entry_2, 8-9 entry_3, 10-11 entry_4).
  using dynamic_nodes = kit::DynamicNodes<
      kit::slot<&P::group_1_title_slot, IfPart48, refresh_if_8, refresh_if_7, refresh_if_2>,
      kit::slot<&P::group_2_title_slot, IfPart49, refresh_if_5, refresh_if_11, refresh_if_12>,
      kit::part_range<&P::selector_1>, kit::part_range<&P::entry_1>, kit::part_range<&P::selector_2>,
      kit::part_range<&P::entry_2>, kit::part_range<&P::entry_3>, kit::part_range<&P::entry_4>>;

  // Two groups, each its title node and its frame; a frame's clip holds three rows of a label and
  // a control (a field sits in its frame).
  static constexpr auto item_tree() {
    return kit::item<&P::plain_1>(
        kEmptyItemKind,
        kit::item<&P::plain_2>(
            kEmptyItemKind, kit::node<&P::group_1_title_slot>(),
            kit::item<&P::group_1_frame>(
                kRectangleKind,
                kit::item<&P::group_1_clip>(
                    kClipKind,
                    kit::item<&P::plain_3>(kEmptyItemKind, kit::item<&P::label_1>(kLabelKind), kit::part<&P::selector_1>()),
                    kit::item<&P::plain_4>(kEmptyItemKind, kit::item<&P::label_2>(kLabelKind),
                                           kit::item<&P::entry_1_frame>(kRectangleKind, kit::part<&P::entry_1>())),
                    kit::item<&P::plain_5>(kEmptyItemKind, kit::item<&P::label_3>(kLabelKind),
                                           kit::part<&P::selector_2>())))),
        kit::item<&P::plain_6>(
            kEmptyItemKind, kit::node<&P::group_2_title_slot>(),
            kit::item<&P::group_2_frame>(
                kRectangleKind,
                kit::item<&P::group_2_clip>(
                    kClipKind,
                    kit::item<&P::plain_7>(kEmptyItemKind, kit::item<&P::label_4>(kLabelKind),
                                           kit::item<&P::entry_2_frame>(kRectangleKind, kit::part<&P::entry_2>())),
                    kit::item<&P::plain_8>(kEmptyItemKind, kit::item<&P::label_5>(kLabelKind),
                                           kit::item<&P::entry_3_frame>(kRectangleKind, kit::part<&P::entry_3>())),
                    kit::item<&P::plain_9>(kEmptyItemKind, kit::item<&P::label_6>(kLabelKind),
                                           kit::item<&P::entry_4_frame>(kRectangleKind, kit::part<&P::entry_4>()))))));
  }

  using fields = kit::Fields<
      &P::plain_1, &P::plain_2, &P::group_1_frame, &P::group_1_clip, &P::plain_3, &P::label_1, &P::plain_4,
      &P::label_2, &P::entry_1_frame, &P::plain_5, &P::label_3, &P::plain_6, &P::group_2_frame, &P::group_2_clip,
      &P::plain_7, &P::label_4, &P::entry_2_frame, &P::plain_8, &P::label_5, &P::entry_3_frame, &P::plain_9,
      &P::label_6, &P::entry_4_frame, &P::selector_1, &P::entry_1, &P::selector_2, &P::entry_2, &P::entry_3,
      &P::entry_4, &P::input_error, &P::entry_2_error, &P::entry_4_error,
      &P::group_1_layout_cache, &P::group_1_layout_h, &P::group_1_layout_v,
      &P::group_1_title, &P::group_1_body_layout_cache, &P::group_1_body_layout_h, &P::group_1_body_layout_v,
      &P::row_1_text, &P::row_1_layout_cache, &P::row_1_layout_h, &P::row_1_layout_v, &P::row_2_text,
      &P::row_2_layout_cache, &P::row_2_layout_h, &P::row_2_layout_v, &P::row_3_text, &P::row_3_layout_cache,
      &P::row_3_layout_h, &P::row_3_layout_v, &P::group_2_layout_cache, &P::group_2_layout_h,
      &P::group_2_layout_v, &P::group_2_title, &P::group_2_body_layout_cache, &P::group_2_body_layout_h,
      &P::group_2_body_layout_v, &P::row_4_text, &P::row_4_layout_cache, &P::row_4_layout_h, &P::row_4_layout_v,
      &P::row_5_text, &P::row_5_layout_cache, &P::row_5_layout_h, &P::row_5_layout_v, &P::row_6_text,
      &P::row_6_layout_cache, &P::row_6_layout_h, &P::row_6_layout_v, &P::panel_height, &P::panel_layout_cache,
      &P::panel_layout_h, &P::panel_layout_v, &P::entry_1_layout_h, &P::entry_1_layout_v, &P::entry_2_layout_h,
      &P::entry_2_layout_v, &P::entry_3_layout_h, &P::entry_3_layout_v, &P::entry_4_layout_h,
      &P::entry_4_layout_v, &P::panel_width, &P::group_1_title_slot, &P::group_2_title_slot, &P::self_ref>;

  Embedded13() = default;
  Embedded13(Embedded13&&) = default;
  ~Embedded13() { reset(); }
  void reset() { kit::release_fields(*this); }

  // Self reference and context (the first kept), indices 713 / 714, the two title conditions,
  // the six part inits, then the registrations in their order and the constant marking.
  static void init(InstanceHandle part, ContextRef context);

  // Item queries with part-local indices (1 to 80; 0 the part's root, placed by the panel).
  static ItemRect* item_rect(ItemRect* out, Embedded13& p, u32 local);
  static bool item_string_property(Embedded13& p, u32 local, u32 kind, CountedText* out);
  static void item_action(Embedded13& p, u32 local, const ItemAction* action);

  // --- Constants of the page (the boxes' spacings and paddings are panel three's) ---
  static constexpr f32 kLabelWidth = 360, kControlWidth = 200, kRowHeight = 30;
  static constexpr f32 kLabelStretch = 0;
  static constexpr f32 kControlMax = LayoutConstraints::DEFAULT.max;
  static constexpr f32 kEntryPercentField = 100;
  static constexpr f32 kEntryMinWidthFloor = 160, kMinHeightFloor = 30;
  static constexpr f32 kFrameRadius = 8, kClipRadius = 8, kEntryFrameBorder = 1, kEntryFrameRadius = 4;
  static constexpr i32 kEntryInputType = 2, kLabelSetting = 1;
  static constexpr f64 kEntry1Limit = 100, kEntryLimit = 10000;  // the fields' upper bounds (lower: 0)
  static constexpr f64 kTolerance = outlined::kNumberTolerance;
  // Colours (ARGB words): error, transparent.
  static constexpr u32 kErrorColor = 0xFFFF5722, kTransparent = 0x00000000;

  // --- Layout closures (embedded13_layout.cpp) ---
  template <u32 Group> static CountedArray<f32> group_cache(InstanceHandle self);
  template <u32 Group> static LayoutConstraints group_h(InstanceHandle self);
  template <u32 Group> static LayoutConstraints group_v(InstanceHandle self);
  template <u32 Group> static CountedArray<f32> body_cache(InstanceHandle self);
  template <u32 Group> static LayoutConstraints body_h(InstanceHandle self);
  template <u32 Group> static LayoutConstraints body_v(InstanceHandle self);
  template <u32 Row> static CountedArray<f32> row_cache(InstanceHandle self);
  template <u32 Row> static LayoutConstraints row_h(InstanceHandle self);
  template <u32 Row> static LayoutConstraints row_v(InstanceHandle self);
  static CountedArray<f32> panel_cache(InstanceHandle self);
  static LayoutConstraints panel_h(InstanceHandle self);
  static LayoutConstraints panel_v(InstanceHandle self);
  template <u32 Entry> static LayoutConstraints entry_h(InstanceHandle self);
  template <u32 Entry> static LayoutConstraints entry_v(InstanceHandle self);
  template <u32 Row> static f32 selector_x(InstanceHandle self);

  // --- Values (embedded13_values.cpp) ---
  static i32 selector_1_index(InstanceHandle self);
  static i32 selector_2_index(InstanceHandle self);
  static RowSourceRc selector_model(InstanceHandle self);
  static bool entry_1_enabled(InstanceHandle self);
  static CountedText entry_1_text(InstanceHandle self);
  static CountedText entry_2_text(InstanceHandle self);
  static CountedText entry_3_text(InstanceHandle self);
  static CountedText entry_4_text(InstanceHandle self);
  template <PropertyCell<bool> Embedded13::*Error> static Paint frame_border(InstanceHandle self);

  // --- Handlers ---
  static void on_selector_1(InstanceHandle self, const CountedText& unused);
  static void on_selector_2(InstanceHandle self, const CountedText& unused);
  static void on_entry_1(InstanceHandle self, const CountedText& text);
  static void on_entry_2(InstanceHandle self, const CountedText& text);
  static void on_entry_3(InstanceHandle self, const CountedText& text);
  static void on_entry_4(InstanceHandle self, const CountedText& text);
};

// The two group titles' sites: each group's box cache, its title text, its slot.
template <>
struct SectionTitleSite<IfPart48Tag>
    : SectionTitleSiteOf<&Embedded13::panel_width, &Embedded13::group_1_layout_cache, &Embedded13::group_1_title,
                         &Embedded13::group_1_title_slot, 2, 237, "IfPart48"> {};
template <>
struct SectionTitleSite<IfPart49Tag>
    : SectionTitleSiteOf<&Embedded13::panel_width, &Embedded13::group_2_layout_cache, &Embedded13::group_2_title,
                         &Embedded13::group_2_title_slot, 38, 242, "IfPart49"> {};

}  // namespace ui
