// Embedded10: panel two, inline in the root record (item 382, its items 383-511 with the index
// less 382; dynamic indices 69-97 of the root, less 69). An outer column of a list part and three
// section blocks, each a box with a frame behind a row of labels and parts, and seven
// conditional parts (IfPart27 to IfPart33), three of them constantly false.
//
// The record, in declared (drop) order. The items without properties (the four blocks, the
// plain item of block 1, the three rows, the spacer, the inner block of section 3) and the
// panel's own element keep only window-side state; the popup ids are plain numbers. The stand-in
// init (stand_in_init.cpp) sets the self reference and indices and initialises the parts.
#pragma once

#include "ui/kit/kit.h"
#include "ui/main_window/stand_in_closures.h"
#include "ui/components/model_cursor.h"
#include "ui/parts/embedded03.h"
#include "ui/parts/embedded04.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

struct Embedded10 {
  PropertyCell<f32> head_f32;
  Cells4ArraysRecord section1_box;
  Cells6Record section1_frame;
  Cells10StringRecord section1_label;
  Cells4ArraysRecord section2_box;
  Cells6Record section2_frame;
  Cells10StringRecord section2_label1;
  Cells10StringRecord section2_label2;
  Cells10StringRecord section2_label3;
  Cells4ArraysRecord section3_box;
  Cells6Record section3_frame;
  Cells10StringRecord section3_label1;
  Cells10StringRecord section3_label2;
  Embedded03 embedded03 = Embedded03::construct_record();  // the fourth list record; 388 / 389
  ConditionalTrio trio_1;  // 429 / 434
  ConditionalTrio trio_2;  // 446 / 454
  ConditionalTrio trio_3;  // 448 / 461
  ConditionalTrio trio_4;  // 451 / 468
  ConditionalTrio trio_5;  // 452 / 475
  ConditionalTrio trio_6;  // 453 / 482
  ModelCursor cursor_1;    // 495 / 498
  ModelCursor cursor_2;    // 497 / 505
  PropertyCell<CountedArray<f32>> layout1_cache;
  PropertyCell<LayoutConstraints> layout1_horizontal;
  PropertyCell<LayoutConstraints> layout1_vertical;
  PropertyCell<f32> adjusted_width_1;
  PropertyCell<CountedArray<f32>> layout2_cache;
  PropertyCell<LayoutConstraints> layout2_horizontal;
  PropertyCell<LayoutConstraints> layout2_vertical;
  PropertyCell<CountedArray<f32>> layout3_cache;
  PropertyCell<LayoutConstraints> layout3_horizontal;
  PropertyCell<LayoutConstraints> layout3_vertical;
  PropertyCell<CountedArray<f32>> layout4_cache;
  PropertyCell<LayoutConstraints> layout4_horizontal;
  PropertyCell<LayoutConstraints> layout4_vertical;
  PropertyCell<CountedArray<f32>> layout5_cache;
  PropertyCell<LayoutConstraints> layout5_horizontal;
  PropertyCell<LayoutConstraints> layout5_vertical;
  PropertyCell<CountedArray<f32>> layout6_cache;
  PropertyCell<LayoutConstraints> layout6_horizontal;
  PropertyCell<LayoutConstraints> layout6_vertical;
  PropertyCell<CountedArray<f32>> layout7_cache;
  PropertyCell<LayoutConstraints> layout7_horizontal;
  PropertyCell<LayoutConstraints> layout7_vertical;
  PropertyCell<CountedArray<f32>> layout8_cache;
  PropertyCell<LayoutConstraints> layout8_horizontal;
  PropertyCell<LayoutConstraints> layout8_vertical;
  PropertyCell<f32> adjusted_width_2;
  PropertyCell<CountedArray<f32>> layout9_cache;
  PropertyCell<LayoutConstraints> layout9_horizontal;
  PropertyCell<LayoutConstraints> layout9_vertical;
  PropertyCell<CountedArray<f32>> layout10_cache;
  PropertyCell<LayoutConstraints> layout10_horizontal;
  PropertyCell<LayoutConstraints> layout10_vertical;
  PropertyCell<CountedArray<f32>> layout11_cache;
  PropertyCell<LayoutConstraints> layout11_horizontal;
  PropertyCell<LayoutConstraints> layout11_vertical;
  PropertyCell<f32> height;  // bound by the root
  PropertyCell<CountedArray<f32>> layout12_cache;
  PropertyCell<LayoutConstraints> layout12_horizontal;
  PropertyCell<LayoutConstraints> layout12_vertical;
  PropertyCell<f32> width;   // bound by the root
  ConditionalSlot if_part27;
  ConditionalSlot if_part28;
  ConditionalSlot if_part29;
  ConditionalSlot if_part30;
  ConditionalSlot if_part31;
  ConditionalSlot if_part32;
  ConditionalSlot if_part33;
  // Not released: the items without properties, by local index (0 the panel's element; 1-4 the
  // blocks, 5 the plain item of block 1, 45/62/111 the rows, 67 the spacer, 107 the inner block),
  // and the ids of the popups the panel's handlers show.
  EmptyItemRecord plain_0, plain_1, plain_2, plain_3, plain_4, plain_5, plain_45, plain_62, plain_67, plain_107,
      plain_111;
  PopupId popup_id_p2_80 = 0, popup_id_p2_81 = 0, popup_id_p2_82 = 0;
  SelfRefBlock self_ref;

  static constexpr u32 kTreeIndex = 382, kFirstChild = 383;

  using P = Embedded10;
  // The seven conditional parts (their types land with the panel), the list, the six trios, the
  // two cursors.
  using dynamic_nodes = kit::DynamicNodes<
      stand_in::unbuilt_slot<&P::if_part27>, stand_in::unbuilt_slot<&P::if_part28>,
      stand_in::unbuilt_slot<&P::if_part29>, stand_in::unbuilt_slot<&P::if_part30>,
      stand_in::unbuilt_slot<&P::if_part31>, stand_in::unbuilt_slot<&P::if_part32>,
      stand_in::unbuilt_slot<&P::if_part33>, kit::part_range<&P::embedded03>, kit::part_range<&P::trio_1>,
      kit::part_range<&P::trio_2>, kit::part_range<&P::trio_3>, kit::part_range<&P::trio_4>,
      kit::part_range<&P::trio_5>, kit::part_range<&P::trio_6>, kit::part_range<&P::cursor_1>,
      kit::part_range<&P::cursor_2>>;

  static constexpr auto item_tree() {
    return kit::item<&P::plain_0>(
        kEmptyItemKind,
        kit::item<&P::plain_1>(kEmptyItemKind, kit::item<&P::plain_5>(kEmptyItemKind), kit::part<&P::embedded03>()),
        kit::item<&P::plain_2>(
            kEmptyItemKind, kit::node<&P::if_part27>(),
            kit::item<&P::section1_box>(
                kRectangleKind,
                kit::item<&P::section1_frame>(
                    kClipKind, kit::item<&P::plain_45>(kEmptyItemKind, kit::item<&P::section1_label>(kTextKind),
                                                       kit::part<&P::trio_1>(), kit::node<&P::if_part28>(),
                                                       kit::node<&P::if_part29>(), kit::node<&P::if_part30>(),
                                                       kit::node<&P::if_part31>())))),
        kit::item<&P::plain_3>(
            kEmptyItemKind, kit::node<&P::if_part32>(),
            kit::item<&P::section2_box>(
                kRectangleKind,
                kit::item<&P::section2_frame>(
                    kClipKind,
                    kit::item<&P::plain_62>(kEmptyItemKind, kit::item<&P::section2_label1>(kTextKind),
                                            kit::part<&P::trio_2>(), kit::item<&P::section2_label2>(kTextKind),
                                            kit::part<&P::trio_3>(), kit::item<&P::plain_67>(kEmptyItemKind),
                                            kit::item<&P::section2_label3>(kTextKind), kit::part<&P::trio_4>(),
                                            kit::part<&P::trio_5>(), kit::part<&P::trio_6>())))),
        kit::item<&P::plain_4>(
            kEmptyItemKind,
            kit::item<&P::plain_107>(
                kEmptyItemKind, kit::node<&P::if_part33>(),
                kit::item<&P::section3_box>(
                    kRectangleKind,
                    kit::item<&P::section3_frame>(
                        kClipKind, kit::item<&P::plain_111>(kEmptyItemKind, kit::item<&P::section3_label1>(kTextKind),
                                                            kit::part<&P::cursor_1>(),
                                                            kit::item<&P::section3_label2>(kTextKind),
                                                            kit::part<&P::cursor_2>()))))));
  }

  using fields = kit::Fields<
      &P::head_f32, &P::section1_box, &P::section1_frame, &P::section1_label, &P::section2_box, &P::section2_frame,
      &P::section2_label1, &P::section2_label2, &P::section2_label3, &P::section3_box, &P::section3_frame,
      &P::section3_label1, &P::section3_label2, &P::embedded03, &P::trio_1, &P::trio_2, &P::trio_3, &P::trio_4,
      &P::trio_5, &P::trio_6, &P::cursor_1, &P::cursor_2, &P::layout1_cache, &P::layout1_horizontal,
      &P::layout1_vertical, &P::adjusted_width_1, &P::layout2_cache, &P::layout2_horizontal, &P::layout2_vertical,
      &P::layout3_cache, &P::layout3_horizontal, &P::layout3_vertical, &P::layout4_cache, &P::layout4_horizontal,
      &P::layout4_vertical, &P::layout5_cache, &P::layout5_horizontal, &P::layout5_vertical, &P::layout6_cache,
      &P::layout6_horizontal, &P::layout6_vertical, &P::layout7_cache, &P::layout7_horizontal, &P::layout7_vertical,
      &P::layout8_cache, &P::layout8_horizontal, &P::layout8_vertical, &P::adjusted_width_2, &P::layout9_cache,
      &P::layout9_horizontal, &P::layout9_vertical, &P::layout10_cache, &P::layout10_horizontal,
      &P::layout10_vertical, &P::layout11_cache, &P::layout11_horizontal, &P::layout11_vertical, &P::height,
      &P::layout12_cache, &P::layout12_horizontal, &P::layout12_vertical, &P::width, &P::if_part27, &P::if_part28,
      &P::if_part29, &P::if_part30, &P::if_part31, &P::if_part32, &P::if_part33, &P::plain_0, &P::plain_1,
      &P::plain_2, &P::plain_3, &P::plain_4, &P::plain_5, &P::plain_45, &P::plain_62, &P::plain_67, &P::plain_107,
      &P::plain_111, &P::popup_id_p2_80, &P::popup_id_p2_81, &P::popup_id_p2_82, &P::self_ref>;

  Embedded10() = default;
  Embedded10(Embedded10&&) = default;
  ~Embedded10() { reset(); }
  void reset() { kit::release_fields(*this); }

  static WalkResult walk_dynamic(Embedded10& p, u32 local, u8 order, TreeVisitor v) {
    return kit::walk_part(p, local, order, v);
  }
  static DynamicSpan dynamic_span(Embedded10& p, u32 local) { return kit::span_of_part(p, local); }
  static void dynamic_instance(Embedded10& p, u32 local, u64 row, InstanceWeak* out) {
    kit::instance_of_part(p, local, row, out);
  }

  // The panel's item queries, with its local indices (1 to 129); stand-ins until the panel's own
  // land: every rectangle zero, no role, string, action or action set.
  static ItemRect* item_rect(ItemRect* out, Embedded10& p, u32 local);
  static u32 item_role(u32 local);
  static bool item_string_property(Embedded10& p, u32 local, u32 kind, CountedText* out);
  static void item_action(Embedded10& p, u32 local, const ItemAction* action);
  static u32 item_actions(u32 local);
  // The panel's init (a stand-in until the panel's registrations land).
  static void init(InstanceHandle panel, ContextRef context);
};

}  // namespace ui
