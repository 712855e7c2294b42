// Embedded10: panel two, inline in the root record (item 382, its items 383-511 with the index
// less 382; dynamic indices 69-97 of the root, less 69). An outer column of a list part and three
// section blocks, each a box with a frame behind a row of labels and parts, and seven
// conditional parts (IfPart27 to IfPart33), three of them constantly false.
//
// The record, in declared (drop) order. The items without properties (the four blocks, the
// plain item of block 1, the three rows, the spacer, the inner block of section 3) and the
// panel's own element keep only window-side state; the popup ids are plain numbers.
//
// Where its pieces live: the init (embedded10_init.cpp: every registration in order), the layout
// closures (embedded10_layout.cpp), the value closures and the texts (embedded10_values.cpp), the
// handlers (embedded10_handlers.cpp), the popup openers (openers.cpp), the item queries
// (embedded10_queries.cpp). The families the closures instantiate are ui/panels/panel_families.h.
//
// Global cells by position: Global05 cell 1 the code the cursor reports (303), 3 and 13 the two
// dates, 5 the match flag, 6 the rows model of the list, 7 the list's current row, 9 the text and
// 11 the count of trio 1's caption; slots 1, 7, 8, 9, 11 take nothing, slot 10 (i32, bool).
#pragma once

#include "ui/panels/embedded10/panel_two_text_lines.h"
#include "ui/panels/embedded10/trio_part.h"
#include "ui/kit/kit.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/parts/embedded03.h"
#include "ui/parts/embedded04.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

struct Embedded10 : kit::PartDynamicNodes<Embedded10> {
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

  // The refresh copies of the seven slots, one per call site: the dynamic nodes' walk, span and
  // instance, and three per slot in the layout closures of layouts 2, 4, 5 and 9.
  using Site27 = conditional::Site<Embedded10, IfPart27>;
  using Site28 = conditional::Site<Embedded10, IfPart28>;
  using Site29 = conditional::Site<Embedded10, IfPart29>;
  using Site30 = conditional::Site<Embedded10, IfPart30>;
  using Site31 = conditional::Site<Embedded10, IfPart31>;
  using Site32 = conditional::Site<Embedded10, IfPart32>;
  using Site33 = conditional::Site<Embedded10, IfPart33>;
  static constexpr auto refresh_if_37 = &Site27::refresh, refresh_if_20 = refresh_if_37, refresh_if_17 = refresh_if_37,
                        refresh_if_42 = refresh_if_37, refresh_if_11 = refresh_if_37, refresh_if_26 = refresh_if_37;
  static constexpr auto refresh_if_36 = &Site28::refresh, refresh_if_31 = refresh_if_36, refresh_if_19 = refresh_if_36,
                        refresh_if_16 = refresh_if_36, refresh_if_21 = refresh_if_36, refresh_if_29 = refresh_if_36;
  static constexpr auto refresh_if_38 = &Site29::refresh, refresh_if_14 = refresh_if_38, refresh_if_28 = refresh_if_38,
                        refresh_if_25 = refresh_if_38, refresh_if_18 = refresh_if_38, refresh_if_24 = refresh_if_38;
  static constexpr auto refresh_if_7 = &Site30::refresh, refresh_if_3 = refresh_if_7, refresh_if_27 = refresh_if_7,
                        refresh_if_13 = refresh_if_7, refresh_if_5 = refresh_if_7, refresh_if_22 = refresh_if_7;
  static constexpr auto refresh_if_34 = &Site31::refresh, refresh_if_32 = refresh_if_34, refresh_if_6 = refresh_if_34,
                        refresh_if_39 = refresh_if_34, refresh_if_9 = refresh_if_34, refresh_if_15 = refresh_if_34;
  static constexpr auto refresh_if_33 = &Site32::refresh, refresh_if_8 = refresh_if_33, refresh_if_35 = refresh_if_33,
                        refresh_if_2 = refresh_if_33, refresh_if_10 = refresh_if_33, refresh_if_41 = refresh_if_33;
  static constexpr auto refresh_if_12 = &Site33::refresh, refresh_if_23 = refresh_if_12, refresh_if_30 = refresh_if_12,
                        refresh_if_40 = refresh_if_12, refresh_if_4 = refresh_if_12, refresh_if_1 = refresh_if_12;

  using P = Embedded10;
  // Dynamic indices: 0-6 the seven slots (walk, span, instance copies), 7-8 the list, 9-26 the
  // six trios, 27-28 the two cursors.
  using dynamic_nodes = kit::DynamicNodes<
      kit::slot<&P::if_part27, IfPart27, refresh_if_37, refresh_if_20, refresh_if_17>,
      kit::slot<&P::if_part28, IfPart28, refresh_if_36, refresh_if_31, refresh_if_19>,
      kit::slot<&P::if_part29, IfPart29, refresh_if_38, refresh_if_14, refresh_if_28>,
      kit::slot<&P::if_part30, IfPart30, refresh_if_7, refresh_if_3, refresh_if_27>,
      kit::slot<&P::if_part31, IfPart31, refresh_if_34, refresh_if_32, refresh_if_6>,
      kit::slot<&P::if_part32, IfPart32, refresh_if_33, refresh_if_8, refresh_if_35>,
      kit::slot<&P::if_part33, IfPart33, refresh_if_12, refresh_if_23, refresh_if_30>,
      kit::part_range<&P::embedded03>, kit::part_range<&P::trio_1>,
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

  // The panel's item queries, with its local indices (1 to 129; 0 the panel's element).
  static ItemRect* item_rect(ItemRect* out, Embedded10& p, u32 local);
  static u32 item_role(u32 local);
  static bool item_string_property(Embedded10& p, u32 local, u32 kind, CountedText* out);
  static void item_action(Embedded10& p, u32 local, const ItemAction* action);
  static u32 item_actions(u32 local);

  // Self reference and context (the first kept), indices 382 / 383, the seven conditions, the
  // nine part inits, then the registrations in their order and the constant marking.
  static void init(InstanceHandle panel, ContextRef context);

  // --- Layout closures (layouts 1 to 12: cache, horizontal, vertical) ---
  static CountedArray<f32> closure_001(InstanceHandle self), closure_005(InstanceHandle self),
      closure_008(InstanceHandle self), closure_011(InstanceHandle self), closure_014(InstanceHandle self),
      closure_017(InstanceHandle self), closure_020(InstanceHandle self), closure_023(InstanceHandle self),
      closure_026(InstanceHandle self), closure_029(InstanceHandle self), closure_032(InstanceHandle self),
      closure_035(InstanceHandle self);
  static LayoutConstraints closure_002(InstanceHandle self), closure_003(InstanceHandle self),
      closure_006(InstanceHandle self), closure_007(InstanceHandle self), closure_009(InstanceHandle self),
      closure_010(InstanceHandle self), closure_012(InstanceHandle self), closure_013(InstanceHandle self),
      closure_015(InstanceHandle self), closure_016(InstanceHandle self), closure_018(InstanceHandle self),
      closure_019(InstanceHandle self), closure_021(InstanceHandle self), closure_022(InstanceHandle self),
      closure_024(InstanceHandle self), closure_025(InstanceHandle self), closure_027(InstanceHandle self),
      closure_028(InstanceHandle self), closure_030(InstanceHandle self), closure_031(InstanceHandle self),
      closure_033(InstanceHandle self), closure_034(InstanceHandle self), closure_036(InstanceHandle self),
      closure_037(InstanceHandle self);

  // --- Values and texts whose bodies are their own (the family members are in the init) ---
  static f32 closure_004(InstanceHandle self);                 // width + offset, on three cells
  static RowSourceRc closure_039(InstanceHandle self);         // the list's columns
  static RowSourceRc closure_042(InstanceHandle self);         // the list's rows: Global05 cell 6
  static CountedText closure_054(InstanceHandle self);         // trio 1's caption: the count text
  static CountedText closure_064(InstanceHandle self);         // trio 2's caption: date of cell 13
  static CountedText closure_073(InstanceHandle self);         // trio 3's caption: date of cell 3
  static i32 closure_100(InstanceHandle self);                 // cursor 1's row from cell 1
  static RowSourceRc closure_102(InstanceHandle self);         // cursor 1's rows: texts A, B
  static i32 closure_110(InstanceHandle self);                 // cursor 2's row: cell 5
  static RowSourceRc closure_112(InstanceHandle self);         // cursor 2's rows: texts 153, 151

  // --- Handlers ---
  static void closure_040(InstanceHandle self, const i32& row);  // the list's current row
  static void closure_043(InstanceHandle self, const i32& n);    // slot 10 with (n, true)
  static void closure_044(InstanceHandle self, const i32& n);    // slot 10 with (n, false)
  static void closure_080(InstanceHandle self);                  // slots 7, then 1
  static void closure_085(InstanceHandle self);                  // slots 9, then 1
  static void closure_090(InstanceHandle self);                  // slots 8, then 1
  static void closure_103(InstanceHandle self, const CountedText& text);  // code of A or B, slot 11
  static void closure_113(InstanceHandle self, const CountedText& text);  // match flag
  // The three openers (openers.cpp): Popup14, TwinHostA, TwinHostB.
  static void closure_052(InstanceHandle self);
  static void closure_062(InstanceHandle self);
  static void closure_071(InstanceHandle self);

  // Constants of the panel's own values.
  static constexpr f32 kTrioOneMinimum = 310;   // trio 1's third value along row one (and its min_width)
  static constexpr f32 kRowThreeTextMin = 110;  // the third value of row three's texts
  static constexpr f64 kCursorRowOffset = -303; // cursor 1 shows row 1 while cell 1 is 303
  static constexpr f64 kMatchValue = 1;         // the match flag when cursor 2 reports text 151
  static constexpr f64 kColumnAdjust = -10, kColumnDivisor = 10;  // the list's column unit
  static constexpr f64 kColumnWide = 2, kColumnMedium = 1, kColumnNarrow = 3;
  static constexpr std::string_view kCountSeparator = " ", kCountTail = " ...";
};

// The panel's three conditional texts and four trio parts.
template <>
struct IfTextSite<IfPart27Tag>
    : IfTextSiteOf<&Embedded10::width, &Embedded10::layout2_cache, &Embedded10::if_part27, 41, "IfPart27"> {};
template <>
struct IfTextSite<IfPart32Tag>
    : IfTextSiteOf<&Embedded10::width, &Embedded10::layout5_cache, &Embedded10::if_part32, 58, "IfPart32"> {};
template <>
struct IfTextSite<IfPart33Tag>
    : IfTextSiteOf<&Embedded10::width, &Embedded10::layout9_cache, &Embedded10::if_part33, 107, "IfPart33"> {};

template <auto Slot, u64 X, usize Caption, TrioEnabled Enabled, u32 Activation, bool Flag, tree::FixedText Name>
struct Embedded10TrioSite {
  using Owner = Embedded10;
  static constexpr auto slot = Slot;
  static constexpr auto row_box = &Embedded10::layout3_cache;
  static constexpr auto row = &Embedded10::layout4_cache;
  static constexpr u64 x_entry = X, width_entry = X + 1;
  static constexpr usize caption = Caption;
  static constexpr TrioEnabled enabled = Enabled;
  static constexpr u32 activation = Activation;  // 0 none, 5 or 6: the Global05 slot it invokes
  static constexpr bool flag = Flag;
  static constexpr tree::FixedText type_name = Name;
};
template <>
struct TrioPartSite<IfPart28Tag>
    : Embedded10TrioSite<&Embedded10::if_part28, 4, 30, TrioEnabled::bound, 5, false, "IfPart28"> {};
template <>
struct TrioPartSite<IfPart29Tag>
    : Embedded10TrioSite<&Embedded10::if_part29, 6, 27, TrioEnabled::cleared, 0, false, "IfPart29"> {};
template <>
struct TrioPartSite<IfPart30Tag>
    : Embedded10TrioSite<&Embedded10::if_part30, 8, 28, TrioEnabled::trio, 6, false, "IfPart30"> {};
template <>
struct TrioPartSite<IfPart31Tag>
    : Embedded10TrioSite<&Embedded10::if_part31, 10, 27, TrioEnabled::trio, 6, true, "IfPart31"> {};

}  // namespace ui
