// Embedded13: the content of panel three's second group: two framed groups of three rows, each
// row a label and a control (two model cursors and four text fields), and two conditional
// titles (IfPart48, IfPart49). Item 713, its items 714-793.
//
// The record, in declared (drop) order. The stand-in init sets the self reference, context and
// indices and initialises the six sub-parts with their indices.
#pragma once

#include "ui/kit/kit.h"
#include "ui/components/model_cursor.h"
#include "ui/parts/embedded03.h"
#include "ui/parts/embedded04.h"
#include "ui/main_window/stand_in_closures.h"

namespace ui {

struct Embedded13 {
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
  PropertyCell<bool> input_error;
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
  // The two titles (their types land with the part), then the parts in record order.
  using dynamic_nodes = kit::DynamicNodes<
      stand_in::unbuilt_slot<&P::group_1_title_slot>, stand_in::unbuilt_slot<&P::group_2_title_slot>,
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
      &P::entry_4, &P::input_error, &P::group_1_layout_cache, &P::group_1_layout_h, &P::group_1_layout_v,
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
  static WalkResult walk_dynamic(Embedded13& p, u32 local, u8 order, TreeVisitor v) {
    return kit::walk_part(p, local, order, v);
  }
  static DynamicSpan dynamic_span(Embedded13& p, u32 local) { return kit::span_of_part(p, local); }
  static void dynamic_instance(Embedded13& p, u32 local, u64 row, InstanceWeak* out) {
    kit::instance_of_part(p, local, row, out);
  }

  // Stand-in init: self reference, context and indices, then the six sub-parts' inits.
  static void init(InstanceHandle part, ContextRef context);
};

}  // namespace ui
