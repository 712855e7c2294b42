// Embedded12: the content of panel three's first group: five rounded sections with texts, four
// model cursors, six buttons and eleven conditional elements (IfPart37 to IfPart47). Item 560,
// its items 561-683; it fixes its own indices.
//
// The record, in declared (drop) order; the items without cells keep only window-side state. The
// stand-in init sets the self reference, context and indices and initialises the ten sub-parts
// with their indices; the part's own registrations come with the part.
#pragma once

#include "ui/kit/kit.h"
#include "ui/components/model_cursor.h"
#include "ui/parts/embedded03.h"
#include "ui/parts/embedded04.h"
#include "ui/main_window/stand_in_closures.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

struct Embedded12 {
  EmptyItemRecord plain_1;  // the part's root; the other plain items are its bodies and rows
  EmptyItemRecord plain_2;
  Cells4ArraysRecord section_1;       // rounded background
  Cells6Record section_1_clip;
  EmptyItemRecord plain_3;
  Cells16StringsRecord section_1_label;
  EmptyItemRecord plain_4;
  Cells4ArraysRecord section_2;
  Cells6Record section_2_clip;
  EmptyItemRecord plain_5;
  Cells10StringRecord section_2_info;  // simple text
  EmptyItemRecord plain_6;
  EmptyItemRecord plain_7;
  Cells16StringsRecord section_2_label;
  EmptyItemRecord plain_8;
  Cells4ArraysRecord section_3;
  Cells6Record section_3_clip;
  Cells10StringRecord section_3_line_1;
  Cells10StringRecord section_3_line_2;
  Cells10StringRecord section_3_line_3;
  Cells10StringRecord section_3_line_4;
  EmptyItemRecord plain_9;
  EmptyItemRecord plain_10;
  Cells4ArraysRecord section_4;
  Cells6Record section_4_clip;
  EmptyItemRecord plain_11;
  EmptyItemRecord plain_12;
  Cells4ArraysRecord section_5;
  Cells6Record section_5_clip;
  EmptyItemRecord plain_13;
  Cells16StringsRecord section_5_label_1;
  EmptyItemRecord plain_14;
  Cells16StringsRecord section_5_label_2;
  ModelCursor selector_1;        // 571 / 572
  ModelCursor selector_2;        // 593 / 594
  ConditionalTrio button_1;      // 609 / 612
  ConditionalTrio button_2;      // 610 / 619
  ConditionalTrio button_3;      // 611 / 626
  ConditionalTrio button_4;      // 637 / 640
  ConditionalTrio button_5;      // 638 / 647
  ConditionalTrio button_6;      // 639 / 654
  ModelCursor selector_3;        // 667 / 668
  ModelCursor selector_4;        // 676 / 677
  PropertyCell<CountedArray<f32>> section_1_layout_cache;
  PropertyCell<LayoutConstraints> section_1_layout_h;
  PropertyCell<LayoutConstraints> section_1_layout_v;
  PropertyCell<CountedText> section_1_body_text;
  PropertyCell<CountedArray<f32>> section_1_body_layout_cache;
  PropertyCell<LayoutConstraints> section_1_body_layout_h;
  PropertyCell<LayoutConstraints> section_1_body_layout_v;
  PropertyCell<CountedText> section_1_row_text;
  PropertyCell<CountedArray<f32>> section_1_row_layout_cache;
  PropertyCell<LayoutConstraints> section_1_row_layout_h;
  PropertyCell<LayoutConstraints> section_1_row_layout_v;
  PropertyCell<CountedArray<f32>> section_2_layout_cache;
  PropertyCell<LayoutConstraints> section_2_layout_h;
  PropertyCell<LayoutConstraints> section_2_layout_v;
  PropertyCell<CountedText> section_2_body_text;
  PropertyCell<CountedArray<f32>> section_2_body_layout_cache;
  PropertyCell<LayoutConstraints> section_2_body_layout_h;
  PropertyCell<LayoutConstraints> section_2_body_layout_v;
  PropertyCell<CountedArray<f32>> section_2_info_row_layout_cache;
  PropertyCell<LayoutConstraints> section_2_info_row_layout_h;
  PropertyCell<LayoutConstraints> section_2_info_row_layout_v;
  PropertyCell<CountedText> section_2_row_text;
  PropertyCell<CountedArray<f32>> section_2_row_layout_cache;
  PropertyCell<LayoutConstraints> section_2_row_layout_h;
  PropertyCell<LayoutConstraints> section_2_row_layout_v;
  PropertyCell<CountedArray<f32>> section_3_layout_cache;
  PropertyCell<LayoutConstraints> section_3_layout_h;
  PropertyCell<LayoutConstraints> section_3_layout_v;
  PropertyCell<CountedText> section_3_body_text;
  PropertyCell<CountedArray<f32>> section_3_body_layout_cache;
  PropertyCell<LayoutConstraints> section_3_body_layout_h;
  PropertyCell<LayoutConstraints> section_3_body_layout_v;
  PropertyCell<CountedArray<f32>> section_3_button_row_layout_cache;
  PropertyCell<LayoutConstraints> section_3_button_row_layout_h;
  PropertyCell<LayoutConstraints> section_3_button_row_layout_v;
  PropertyCell<CountedArray<f32>> section_4_layout_cache;
  PropertyCell<LayoutConstraints> section_4_layout_h;
  PropertyCell<LayoutConstraints> section_4_layout_v;
  PropertyCell<CountedText> section_4_body_text;
  PropertyCell<CountedArray<f32>> section_4_body_layout_cache;
  PropertyCell<LayoutConstraints> section_4_body_layout_h;
  PropertyCell<LayoutConstraints> section_4_body_layout_v;
  PropertyCell<CountedArray<f32>> section_4_button_row_layout_cache;
  PropertyCell<LayoutConstraints> section_4_button_row_layout_h;
  PropertyCell<LayoutConstraints> section_4_button_row_layout_v;
  PropertyCell<CountedArray<f32>> section_5_layout_cache;
  PropertyCell<LayoutConstraints> section_5_layout_h;
  PropertyCell<LayoutConstraints> section_5_layout_v;
  PropertyCell<CountedText> section_5_body_text;
  PropertyCell<CountedArray<f32>> section_5_body_layout_cache;
  PropertyCell<LayoutConstraints> section_5_body_layout_h;
  PropertyCell<LayoutConstraints> section_5_body_layout_v;
  PropertyCell<CountedText> section_5_row_1_text;
  PropertyCell<CountedArray<f32>> section_5_row_1_layout_cache;
  PropertyCell<LayoutConstraints> section_5_row_1_layout_h;
  PropertyCell<LayoutConstraints> section_5_row_1_layout_v;
  PropertyCell<CountedText> section_5_row_2_text;
  PropertyCell<CountedArray<f32>> section_5_row_2_layout_cache;
  PropertyCell<LayoutConstraints> section_5_row_2_layout_h;
  PropertyCell<LayoutConstraints> section_5_row_2_layout_v;
  PropertyCell<f32> height;  // bound by the panel
  PropertyCell<CountedArray<f32>> sections_layout_cache;
  PropertyCell<LayoutConstraints> sections_layout_h;
  PropertyCell<LayoutConstraints> sections_layout_v;
  PropertyCell<f32> width;   // bound by the panel
  ConditionalSlot if_part_37_slot, if_part_38_slot, if_part_39_slot, if_part_40_slot, if_part_41_slot,
      if_part_42_slot, if_part_43_slot, if_part_44_slot, if_part_45_slot, if_part_46_slot, if_part_47_slot;
  SelfRefBlock self_ref;

  static constexpr u32 kTreeIndex = 560, kFirstChild = 561;

  using P = Embedded12;
  // The eleven conditional elements (their types land with the part), then the parts in record
  // order: two cursors, six buttons, two cursors.
  using dynamic_nodes = kit::DynamicNodes<
      stand_in::unbuilt_slot<&P::if_part_37_slot>, stand_in::unbuilt_slot<&P::if_part_38_slot>,
      stand_in::unbuilt_slot<&P::if_part_39_slot>, stand_in::unbuilt_slot<&P::if_part_40_slot>,
      stand_in::unbuilt_slot<&P::if_part_41_slot>, stand_in::unbuilt_slot<&P::if_part_42_slot>,
      stand_in::unbuilt_slot<&P::if_part_43_slot>, stand_in::unbuilt_slot<&P::if_part_44_slot>,
      stand_in::unbuilt_slot<&P::if_part_45_slot>, stand_in::unbuilt_slot<&P::if_part_46_slot>,
      stand_in::unbuilt_slot<&P::if_part_47_slot>,
      kit::part_range<&P::selector_1>, kit::part_range<&P::selector_2>, kit::part_range<&P::button_1>,
      kit::part_range<&P::button_2>, kit::part_range<&P::button_3>, kit::part_range<&P::button_4>,
      kit::part_range<&P::button_5>, kit::part_range<&P::button_6>, kit::part_range<&P::selector_3>,
      kit::part_range<&P::selector_4>>;

  // Five sections, each its conditional node and its clip; a clip holds the section's body.
  static constexpr auto item_tree() {
    return kit::item<&P::plain_1>(
        kEmptyItemKind,
        kit::item<&P::section_1>(
            kRectangleKind, kit::node<&P::if_part_37_slot>(),
            kit::item<&P::section_1_clip>(
                kClipKind,
                kit::item<&P::plain_2>(kEmptyItemKind,
                                       kit::item<&P::plain_3>(kEmptyItemKind, kit::item<&P::section_1_label>(kLabelKind),
                                                              kit::part<&P::selector_1>())))),
        kit::item<&P::section_2>(
            kRectangleKind, kit::node<&P::if_part_38_slot>(),
            kit::item<&P::section_2_clip>(
                kClipKind,
                kit::item<&P::plain_4>(
                    kEmptyItemKind,
                    kit::item<&P::plain_5>(kEmptyItemKind, kit::item<&P::section_2_info>(kTextKind),
                                           kit::node<&P::if_part_39_slot>(), kit::node<&P::if_part_40_slot>(),
                                           kit::item<&P::plain_6>(kEmptyItemKind), kit::node<&P::if_part_41_slot>(),
                                           kit::node<&P::if_part_42_slot>()),
                    kit::node<&P::if_part_43_slot>(), kit::node<&P::if_part_44_slot>(),
                    kit::item<&P::plain_7>(kEmptyItemKind, kit::item<&P::section_2_label>(kLabelKind),
                                           kit::part<&P::selector_2>())))),
        kit::item<&P::section_3>(
            kRectangleKind, kit::node<&P::if_part_45_slot>(),
            kit::item<&P::section_3_clip>(
                kClipKind,
                kit::item<&P::plain_8>(
                    kEmptyItemKind, kit::item<&P::section_3_line_1>(kTextKind), kit::item<&P::section_3_line_2>(kTextKind),
                    kit::item<&P::section_3_line_3>(kTextKind), kit::item<&P::section_3_line_4>(kTextKind),
                    kit::item<&P::plain_9>(kEmptyItemKind, kit::part<&P::button_1>(), kit::part<&P::button_2>(),
                                           kit::part<&P::button_3>())))),
        kit::item<&P::section_4>(
            kRectangleKind, kit::node<&P::if_part_46_slot>(),
            kit::item<&P::section_4_clip>(
                kClipKind,
                kit::item<&P::plain_10>(kEmptyItemKind,
                                        kit::item<&P::plain_11>(kEmptyItemKind, kit::part<&P::button_4>(),
                                                                kit::part<&P::button_5>(), kit::part<&P::button_6>())))),
        kit::item<&P::section_5>(
            kRectangleKind, kit::node<&P::if_part_47_slot>(),
            kit::item<&P::section_5_clip>(
                kClipKind,
                kit::item<&P::plain_12>(
                    kEmptyItemKind,
                    kit::item<&P::plain_13>(kEmptyItemKind, kit::item<&P::section_5_label_1>(kLabelKind),
                                            kit::part<&P::selector_3>()),
                    kit::item<&P::plain_14>(kEmptyItemKind, kit::item<&P::section_5_label_2>(kLabelKind),
                                            kit::part<&P::selector_4>())))));
  }

  using fields = kit::Fields<
      &P::plain_1, &P::plain_2, &P::section_1, &P::section_1_clip, &P::plain_3, &P::section_1_label, &P::plain_4,
      &P::section_2, &P::section_2_clip, &P::plain_5, &P::section_2_info, &P::plain_6, &P::plain_7,
      &P::section_2_label, &P::plain_8, &P::section_3, &P::section_3_clip, &P::section_3_line_1,
      &P::section_3_line_2, &P::section_3_line_3, &P::section_3_line_4, &P::plain_9, &P::plain_10, &P::section_4,
      &P::section_4_clip, &P::plain_11, &P::plain_12, &P::section_5, &P::section_5_clip, &P::plain_13,
      &P::section_5_label_1, &P::plain_14, &P::section_5_label_2, &P::selector_1, &P::selector_2, &P::button_1,
      &P::button_2, &P::button_3, &P::button_4, &P::button_5, &P::button_6, &P::selector_3, &P::selector_4,
      &P::section_1_layout_cache, &P::section_1_layout_h, &P::section_1_layout_v, &P::section_1_body_text,
      &P::section_1_body_layout_cache, &P::section_1_body_layout_h, &P::section_1_body_layout_v,
      &P::section_1_row_text, &P::section_1_row_layout_cache, &P::section_1_row_layout_h,
      &P::section_1_row_layout_v, &P::section_2_layout_cache, &P::section_2_layout_h, &P::section_2_layout_v,
      &P::section_2_body_text, &P::section_2_body_layout_cache, &P::section_2_body_layout_h,
      &P::section_2_body_layout_v, &P::section_2_info_row_layout_cache, &P::section_2_info_row_layout_h,
      &P::section_2_info_row_layout_v, &P::section_2_row_text, &P::section_2_row_layout_cache,
      &P::section_2_row_layout_h, &P::section_2_row_layout_v, &P::section_3_layout_cache, &P::section_3_layout_h,
      &P::section_3_layout_v, &P::section_3_body_text, &P::section_3_body_layout_cache,
      &P::section_3_body_layout_h, &P::section_3_body_layout_v, &P::section_3_button_row_layout_cache,
      &P::section_3_button_row_layout_h, &P::section_3_button_row_layout_v, &P::section_4_layout_cache,
      &P::section_4_layout_h, &P::section_4_layout_v, &P::section_4_body_text, &P::section_4_body_layout_cache,
      &P::section_4_body_layout_h, &P::section_4_body_layout_v, &P::section_4_button_row_layout_cache,
      &P::section_4_button_row_layout_h, &P::section_4_button_row_layout_v, &P::section_5_layout_cache,
      &P::section_5_layout_h, &P::section_5_layout_v, &P::section_5_body_text, &P::section_5_body_layout_cache,
      &P::section_5_body_layout_h, &P::section_5_body_layout_v, &P::section_5_row_1_text,
      &P::section_5_row_1_layout_cache, &P::section_5_row_1_layout_h, &P::section_5_row_1_layout_v,
      &P::section_5_row_2_text, &P::section_5_row_2_layout_cache, &P::section_5_row_2_layout_h,
      &P::section_5_row_2_layout_v, &P::height, &P::sections_layout_cache, &P::sections_layout_h,
      &P::sections_layout_v, &P::width, &P::if_part_37_slot, &P::if_part_38_slot, &P::if_part_39_slot,
      &P::if_part_40_slot, &P::if_part_41_slot, &P::if_part_42_slot, &P::if_part_43_slot, &P::if_part_44_slot,
      &P::if_part_45_slot, &P::if_part_46_slot, &P::if_part_47_slot, &P::self_ref>;

  Embedded12() = default;
  Embedded12(Embedded12&&) = default;
  ~Embedded12() { reset(); }
  void reset() { kit::release_fields(*this); }
  static WalkResult walk_dynamic(Embedded12& p, u32 local, u8 order, TreeVisitor v) {
    return kit::walk_part(p, local, order, v);
  }
  static DynamicSpan dynamic_span(Embedded12& p, u32 local) { return kit::span_of_part(p, local); }
  static void dynamic_instance(Embedded12& p, u32 local, u64 row, InstanceWeak* out) {
    kit::instance_of_part(p, local, row, out);
  }

  // Stand-in init: self reference, context and indices, then the ten sub-parts' inits.
  static void init(InstanceHandle part, ContextRef context);
};

}  // namespace ui
