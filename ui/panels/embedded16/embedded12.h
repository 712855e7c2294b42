// Embedded12: the content of panel three's first group: five rounded sections with texts, four
// model cursors, six buttons and eleven conditional elements (IfPart37 to IfPart47). Item 560,
// its items 561-683 (local 1 to 123); it fixes its own indices. The panel serves its dynamic
// nodes through the list below and hands it its items made local (the index less 560).
//
// The record, in declared (drop) order; the items without cells keep only window-side state.
// Where its pieces live: the init (embedded12_init.cpp: every registration in its order), the
// layout closures (embedded12_layout.cpp), the values and handlers (embedded12_values.cpp), the
// item queries and geometry (embedded12_queries.cpp).
//
// The conditions: the five section titles while their body texts are not empty, IfPart39 to
// IfPart43 from Global09's flags, IfPart44 while Global09's notice (cell 5) is not empty.
#pragma once

#include "ui/kit/kit.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/panels/embedded16/section_title.h"
#include "ui/panels/embedded16/panel_three_layout.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

// These are declared but not defined here, because the headers that define them include this one
// first and are pulled in at its end. Until then the names may be used as template arguments and
// in pointers, but nothing may need their size or members.
template <class Tag>
struct SpinningIndicator;
// The tag exists to make a distinct type out of a shared template. IfPart39 is the template
// applied to this tag, so the alias can be used below while the template is still incomplete.
struct IfPart39Tag;
using IfPart39 = SpinningIndicator<IfPart39Tag>;
struct IfPart40;
struct IfPart43;
struct IfPart44;
// One template serves two elements. IfPart41 and IfPart42 differ by tag alone, yet they are
// separate types, so each gets its own instantiation of refresh_of and its own slot in the record.
template <class Tag>
struct StatusAction;
struct IfPart41Tag;
struct IfPart42Tag;
using IfPart41 = StatusAction<IfPart41Tag>;
using IfPart42 = StatusAction<IfPart42Tag>;

// The base receives this type as its argument and works from the static lists inside it:
// dynamic_nodes, item_tree and fields. A new member must go into fields, and a new item into
// item_tree as well. A new static item also shifts the indices after it: a fifth text beside the
// four lines of section 3 would move button_1 from 609 to 610, and the position given for IfPart46
// at the end of this header from 72 to 73.
struct Embedded12 : kit::PartDynamicNodes<Embedded12> {  // walk_dynamic, dynamic_span, dynamic_instance
  EmptyItemRecord plain_1;  // the part's root; the other plain items are its bodies and rows
  // The body inside section_1_clip. The bodies of the other sections are plain_4, plain_8,
  // plain_10 and plain_12; each is the single child of its section's clip.
  EmptyItemRecord plain_2;
  // Each section pairs a rectangle with a clip. The title's conditional node and the clip are
  // siblings under the rectangle, so the title is not inside the clip, while the body and its rows
  // are.
  Cells4ArraysRecord section_1;       // rounded background
  Cells6Record section_1_clip;
  EmptyItemRecord plain_3;
  // A label of this record type stands in front of each selector: one in section 1, one in section
  // 2 and two in section 5. The five simple texts, section_2_info and the four lines, use the
  // smaller Cells10StringRecord and a different item kind.
  Cells16StringsRecord section_1_label;
  EmptyItemRecord plain_4;
  Cells4ArraysRecord section_2;
  Cells6Record section_2_clip;
  // The info row of section 2. Its children are the info text, IfPart39, IfPart40, plain_6,
  // IfPart41 and IfPart42, in that order, so the row's layout has to count the conditional
  // elements that exist at the time.
  EmptyItemRecord plain_5;
  Cells10StringRecord section_2_info;  // simple text
  // A childless item in the middle of the info row, with two conditional elements on either side
  // of it. It takes tree index 589 although nothing hangs below it.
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
  // The two numbers are the part's own tree index and that of its first descendant. A cursor takes
  // seven descendants: selector_1 is 571 and owns 572 to 578, so the next section's title node is
  // 579.
  ModelCursor selector_1;        // 571 / 572
  ModelCursor selector_2;        // 593 / 594
  // Buttons of one row are siblings, so their own indices come first and their descendants follow
  // in blocks of seven: 609, 610 and 611 are the buttons, then 612-618, 619-625 and 626-632 belong
  // to them in turn. The second row repeats this from 637, with blocks starting at 640, 647 and
  // 654.
  ConditionalTrio button_1;      // 609 / 612
  ConditionalTrio button_2;      // 610 / 619
  ConditionalTrio button_3;      // 611 / 626
  ConditionalTrio button_4;      // 637 / 640
  ConditionalTrio button_5;      // 638 / 647
  ConditionalTrio button_6;      // 639 / 654
  ModelCursor selector_3;        // 667 / 668
  // The last part of the tree: its descendants 677 to 683 end the range, which gives the highest
  // local index, 683 - 560 = 123.
  ModelCursor selector_4;        // 676 / 677
  // Each box has three cells: the solved positions and sizes, then its constraints in the
  // horizontal and the vertical direction. In the tab's row cache, entry 0 is read as the label's
  // x and entry 1 as its width.
  PropertyCell<CountedArray<f32>> section_1_layout_cache;
  PropertyCell<LayoutConstraints> section_1_layout_h;
  PropertyCell<LayoutConstraints> section_1_layout_v;
  // The title site of this section is given this cell, together with the section's box cache and
  // slot. An empty text removes the title element, so the section's box then has one child fewer
  // to place.
  PropertyCell<CountedText> section_1_body_text;
  PropertyCell<CountedArray<f32>> section_1_body_layout_cache;
  PropertyCell<LayoutConstraints> section_1_body_layout_h;
  PropertyCell<LayoutConstraints> section_1_body_layout_v;
  // Row texts exist for the rows that have a label and a selector. Sections 3 and 4 have button
  // rows instead, and so have no such cell.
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
  // Section 2 is the one section with an info row, so it has four boxes: the section, its body,
  // this row and the selector row.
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
  // Section 5 has two selector rows, hence two groups of text, cache and constraints, numbered
  // like the labels: row 1 goes with plain_13 and selector_3, row 2 with plain_14 and selector_4.
  PropertyCell<CountedText> section_5_row_1_text;
  PropertyCell<CountedArray<f32>> section_5_row_1_layout_cache;
  PropertyCell<LayoutConstraints> section_5_row_1_layout_h;
  PropertyCell<LayoutConstraints> section_5_row_1_layout_v;
  PropertyCell<CountedText> section_5_row_2_text;
  PropertyCell<CountedArray<f32>> section_5_row_2_layout_cache;
  PropertyCell<LayoutConstraints> section_5_row_2_layout_h;
  PropertyCell<LayoutConstraints> section_5_row_2_layout_v;
  PropertyCell<f32> height;  // bound by the panel
  // The outermost box, which places the five sections under the root. It is separate from the
  // per-section caches, which place things within one section.
  PropertyCell<CountedArray<f32>> sections_layout_cache;
  PropertyCell<LayoutConstraints> sections_layout_h;
  PropertyCell<LayoutConstraints> sections_layout_v;
  // Also passed to all five title sites below, so the titles depend on the same width as the rest
  // of the content.
  PropertyCell<f32> width;   // bound by the panel
  // The order matters: dynamic_nodes lists the slots in this same order, and a slot's place in
  // that list is its dynamic index, from 0 for IfPart37 to 10 for IfPart47.
  ConditionalSlot if_part_37_slot, if_part_38_slot, if_part_39_slot, if_part_40_slot, if_part_41_slot,
      if_part_42_slot, if_part_43_slot, if_part_44_slot, if_part_45_slot, if_part_46_slot, if_part_47_slot;
  // Last in the record and in the fields list, after the cells, parts and slots.
  SelfRefBlock self_ref;

  // Fixed numbers, which is why init takes no index arguments, unlike the tab's. Item queries
  // expect the index less kTreeIndex: selector_1 at 571 arrives as local 11. Both constants must
  // agree with the numbering that item_tree produces.
  static constexpr u32 kTreeIndex = 560, kFirstChild = 561;

  using P = Embedded12;

  // The refresh copies of the eleven elements, by the call sites that use them (the panel's walk,
  // span and instance; the layout closures' cache, along and across). One body per element type.
  // (The body is instantiated where the element types are complete: this header's end.)
  template <class C>
  static void refresh_of(ConditionalSlot* slot, void* owner) {
    // Site may need the complete element type, so the call sits inside a function template body.
    // The tab can name its Site types directly, as its element types come from a header included
    // before it.
    conditional::Site<Embedded12, C>::refresh(slot, owner);
  }
  // Taking the address needs just the signature of refresh_of, so these constants can be set up
  // while IfPart39 to IfPart44 are still incomplete.
  template <class C>
  static constexpr auto refresh = &refresh_of<C>;
  // Six names for one function pointer, and the same pattern holds for each element below. The
  // last three names are the walk, span and instance entries in dynamic_nodes; the first three are
  // left for the layout closures. Here 1, 7 and 15 go to dynamic_nodes, and 60, 46 and 52 to the
  // layout. Eleven elements with six names each give 66.
  static constexpr auto refresh_if_60 = refresh<IfPart37>, refresh_if_46 = refresh_if_60,
                        refresh_if_52 = refresh_if_60, refresh_if_1 = refresh_if_60, refresh_if_7 = refresh_if_60,
                        refresh_if_15 = refresh_if_60;
  static constexpr auto refresh_if_22 = refresh<IfPart38>, refresh_if_42 = refresh_if_22,
                        refresh_if_9 = refresh_if_22, refresh_if_16 = refresh_if_22, refresh_if_17 = refresh_if_22,
                        refresh_if_20 = refresh_if_22;
  static constexpr auto refresh_if_44 = refresh<IfPart39>, refresh_if_48 = refresh_if_44,
                        refresh_if_49 = refresh_if_44, refresh_if_8 = refresh_if_44, refresh_if_12 = refresh_if_44,
                        refresh_if_13 = refresh_if_44;
  static constexpr auto refresh_if_38 = refresh<IfPart40>, refresh_if_66 = refresh_if_38,
                        refresh_if_6 = refresh_if_38, refresh_if_21 = refresh_if_38, refresh_if_23 = refresh_if_38,
                        refresh_if_24 = refresh_if_38;
  static constexpr auto refresh_if_31 = refresh<IfPart41>, refresh_if_26 = refresh_if_31,
                        refresh_if_4 = refresh_if_31, refresh_if_10 = refresh_if_31, refresh_if_33 = refresh_if_31,
                        refresh_if_43 = refresh_if_31;
  static constexpr auto refresh_if_28 = refresh<IfPart42>, refresh_if_53 = refresh_if_28,
                        refresh_if_27 = refresh_if_28, refresh_if_32 = refresh_if_28, refresh_if_35 = refresh_if_28,
                        refresh_if_61 = refresh_if_28;
  static constexpr auto refresh_if_30 = refresh<IfPart43>, refresh_if_2 = refresh_if_30,
                        refresh_if_50 = refresh_if_30, refresh_if_3 = refresh_if_30, refresh_if_5 = refresh_if_30,
                        refresh_if_54 = refresh_if_30;
  static constexpr auto refresh_if_19 = refresh<IfPart44>, refresh_if_37 = refresh_if_19,
                        refresh_if_11 = refresh_if_19, refresh_if_25 = refresh_if_19, refresh_if_34 = refresh_if_19,
                        refresh_if_36 = refresh_if_19;
  static constexpr auto refresh_if_14 = refresh<IfPart45>, refresh_if_41 = refresh_if_14,
                        refresh_if_56 = refresh_if_14, refresh_if_40 = refresh_if_14, refresh_if_47 = refresh_if_14,
                        refresh_if_51 = refresh_if_14;
  static constexpr auto refresh_if_18 = refresh<IfPart46>, refresh_if_39 = refresh_if_18,
                        refresh_if_63 = refresh_if_18, refresh_if_55 = refresh_if_18, refresh_if_57 = refresh_if_18,
                        refresh_if_58 = refresh_if_18;
  static constexpr auto refresh_if_29 = refresh<IfPart47>, refresh_if_45 = refresh_if_29,
                        refresh_if_64 = refresh_if_29, refresh_if_59 = refresh_if_29, refresh_if_62 = refresh_if_29,
                        refresh_if_65 = refresh_if_29;

  // The eleven conditional elements in field order (0-10), then the parts in record order: two
  // cursors (11, 12), six buttons (13-30, three each), two cursors (31, 32). Each element's walk,
  // span and instance refresh it first with their own copy.
  using dynamic_nodes = kit::DynamicNodes<
      kit::slot<&P::if_part_37_slot, IfPart37, refresh_if_1, refresh_if_7, refresh_if_15>,
      kit::slot<&P::if_part_38_slot, IfPart38, refresh_if_16, refresh_if_17, refresh_if_20>,
      kit::slot<&P::if_part_39_slot, IfPart39, refresh_if_8, refresh_if_12, refresh_if_13>,
      kit::slot<&P::if_part_40_slot, IfPart40, refresh_if_21, refresh_if_23, refresh_if_24>,
      kit::slot<&P::if_part_41_slot, IfPart41, refresh_if_10, refresh_if_33, refresh_if_43>,
      kit::slot<&P::if_part_42_slot, IfPart42, refresh_if_32, refresh_if_35, refresh_if_61>,
      kit::slot<&P::if_part_43_slot, IfPart43, refresh_if_3, refresh_if_5, refresh_if_54>,
      kit::slot<&P::if_part_44_slot, IfPart44, refresh_if_25, refresh_if_34, refresh_if_36>,
      kit::slot<&P::if_part_45_slot, IfPart45, refresh_if_40, refresh_if_47, refresh_if_51>,
      kit::slot<&P::if_part_46_slot, IfPart46, refresh_if_55, refresh_if_57, refresh_if_58>,
      kit::slot<&P::if_part_47_slot, IfPart47, refresh_if_59, refresh_if_62, refresh_if_65>,
      kit::part_range<&P::selector_1>, kit::part_range<&P::selector_2>, kit::part_range<&P::button_1>,
      kit::part_range<&P::button_2>, kit::part_range<&P::button_3>, kit::part_range<&P::button_4>,
      kit::part_range<&P::button_5>, kit::part_range<&P::button_6>, kit::part_range<&P::selector_3>,
      kit::part_range<&P::selector_4>>;

  // Five sections, each its conditional node and its clip; a clip holds the section's body.
  static constexpr auto item_tree() {
    // Indices follow from this nesting: the children of a node are numbered together, then the
    // subtree of each child in turn. The sections are 561 to 565; the first one's title node and
    // clip are 566 and 567, then plain_2 is 568, plain_3 is 569, the label 570 and selector_1 571.
    // A conditional node takes one index here, whatever its element contains. Moving an entry
    // therefore renumbers what follows it.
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

  // Construction installs no bindings, handlers or fixed indices; that is the work of init.
  Embedded12() = default;
  // Declaring the move constructor also removes copying, and no move assignment is generated. The
  // source of a move is still destroyed later and runs reset, so its moved-from fields must be
  // releasable.
  Embedded12(Embedded12&&) = default;
  ~Embedded12() { reset(); }
  // Releases by the fields list. When called from the destructor, the members' own destructors
  // still run afterwards, so a released field must be left in a state that can be destroyed again.
  void reset() { kit::release_fields(*this); }

  // Self reference and context (the first kept), indices 560 / 561, the eleven conditions, the
  // ten part inits, the layout bindings, the items' values and the parts' handlers, then the 150
  // constant marks.
  static void init(InstanceHandle part, ContextRef context);

  // Item queries with local indices (1 to 123; 0 is the panel's).
  static ItemRect* item_rect(ItemRect* out, Embedded12& p, u32 local);
  // Takes no record, so the answer can depend on the item's position alone and not on its current
  // state. The same is true of item_actions.
  static u32 item_role(u32 local);
  // The text goes to out and the result tells whether there is one. In the tab's version of this
  // query, out is not written when the result is false, so a caller has to test the result first.
  static bool item_string_property(Embedded12& p, u32 local, u32 kind, CountedText* out);
  static void item_action(Embedded12& p, u32 local, const ItemAction* action);
  static u32 item_actions(u32 local);

  // --- Constants of the layout and geometry (the insets, spacings and paddings of the boxes and
  // the widths of the nested levels are panel three's: panel_three_layout.h) ---
  static constexpr f32 kSectionInsetX = panel_three::kSectionInsetX;  // the sections' x
  // A label and a selector at its minimum take 240 + 160 = 400 units, and 440 with the selector at
  // its preferred width, before any spacing or padding.
  static constexpr f32 kLabelWidth = 240, kSelectorMinWidth = 160, kSelectorPreferredWidth = 200;
  static constexpr f32 kPartMinHeight = 30;
  // One width per button, in two equal halves for the two rows; each half adds up to 160 + 160 +
  // 220 = 540 before spacing. The maxima on the next line repeat the second and third entries, so
  // a change to one calls for a look at the other.
  static constexpr f32 kButtonWidths[6] = {160, 160, 220, 160, 160, 220};
  static constexpr f32 kButtonStretch1 = 0, kButtonMax2 = 160, kButtonStretch2 = 0, kButtonMax3 = 220;
  static constexpr f32 kIfPart39Side = 20, kIfPart41Width = 220;
  static constexpr f32 kRadius = 8;
  // Colours: section backgrounds and texts, colour-set flag set / clear.
  static constexpr u32 kSectionDark = 0xFF292828, kSectionLight = 0xFF7C7B71;
  // As ARGB words, these and the section colours have alpha FF and are fully opaque, unlike the
  // tab's highlight and hover colours, which let the background show through.
  static constexpr u32 kTextDark = 0xFFE8E8E8, kTextLight = 0xFF000000;
  // The item strings and actions.
  static constexpr u32 kTextProperty = 12, kTrioActions = 1, kCursorActions = 8;

  // --- Layout closures, by the layout cells in their declared order (the five sections, each
  // its box, title text, body and rows; then the top box) ---
  static CountedArray<f32> closure_001(InstanceHandle), closure_005(InstanceHandle), closure_009(InstanceHandle),
      closure_012(InstanceHandle), closure_016(InstanceHandle), closure_019(InstanceHandle),
      closure_023(InstanceHandle), closure_026(InstanceHandle), closure_030(InstanceHandle),
      closure_033(InstanceHandle), closure_036(InstanceHandle), closure_040(InstanceHandle),
      closure_043(InstanceHandle), closure_046(InstanceHandle), closure_050(InstanceHandle),
      closure_054(InstanceHandle), closure_058(InstanceHandle), closure_061(InstanceHandle);
  // The numbers run through the cells in declared order, from section_1_layout_cache to
  // sections_layout_v, leaving out height. Each cache is followed by its two constraints:
  // closure_019 fills the info row's cache of section 2, and 020 and 021 its horizontal and
  // vertical constraints. The three return types share the 63 numbers as 18 caches, 36 constraints
  // and 9 texts.
  static LayoutConstraints closure_002(InstanceHandle), closure_003(InstanceHandle), closure_006(InstanceHandle),
      closure_007(InstanceHandle), closure_010(InstanceHandle), closure_011(InstanceHandle),
      closure_013(InstanceHandle), closure_014(InstanceHandle), closure_017(InstanceHandle),
      closure_018(InstanceHandle), closure_020(InstanceHandle), closure_021(InstanceHandle),
      closure_024(InstanceHandle), closure_025(InstanceHandle), closure_027(InstanceHandle),
      closure_028(InstanceHandle), closure_031(InstanceHandle), closure_032(InstanceHandle),
      closure_034(InstanceHandle), closure_035(InstanceHandle), closure_037(InstanceHandle),
      closure_038(InstanceHandle), closure_041(InstanceHandle), closure_042(InstanceHandle),
      closure_044(InstanceHandle), closure_045(InstanceHandle), closure_047(InstanceHandle),
      closure_048(InstanceHandle), closure_051(InstanceHandle), closure_052(InstanceHandle),
      closure_055(InstanceHandle), closure_056(InstanceHandle), closure_059(InstanceHandle),
      closure_060(InstanceHandle), closure_062(InstanceHandle), closure_063(InstanceHandle);
  // Five of these are the body texts (004, 015, 029, 039, 049) and four the row texts (008, 022,
  // 053, 057).
  static CountedText closure_004(InstanceHandle), closure_008(InstanceHandle), closure_015(InstanceHandle),
      closure_022(InstanceHandle), closure_029(InstanceHandle), closure_039(InstanceHandle),
      closure_049(InstanceHandle), closure_053(InstanceHandle), closure_057(InstanceHandle);

  // --- Values whose bodies are their own (the families are named in the init) ---
  static f32 line_width(InstanceHandle self);            // the four lines: the row width
  static CountedText info_text(InstanceHandle self);     // text 82 + Global09's suffix (cell 2)
  static CountedText line_1_text(InstanceHandle self);   // text 183 + value_1
  static CountedText line_2_text(InstanceHandle self);   // text 173 + value_2
  static CountedText line_3_text(InstanceHandle self);   // text 107 + value_3
  static CountedText line_4_text(InstanceHandle self);   // text 130 + value_text
  static i32 selector_1_index(InstanceHandle self);      // list_1_index
  // Returns a further reference to an existing list, so the selector and the list's owner share
  // the same rows. two_texts differs in building a model of its own.
  static RowSourceRc selector_1_model(InstanceHandle self);  // list_1, one more count
  // Turns a flag into a row number, so the result is 0 or 1 and the selector's model needs at
  // least two rows.
  static i32 selector_2_index(InstanceHandle self);      // first_choice: 0, else 1
  static i32 selector_4_index(InstanceHandle self);      // list_4_index
  // The two text numbers are template arguments because a binding receives nothing but the part
  // handle. Each pair thus becomes its own plain function that can be installed without captured
  // state.
  template <usize First, usize Second>
  static RowSourceRc two_texts(InstanceHandle self);     // a new model of two GlobalTexts texts

  // --- Handlers (Global06's slots in the stored-callback manner) ---
  static void on_selector_1(InstanceHandle self, const CountedText& value);
  static void on_selector_2(InstanceHandle self, const CountedText& value);
  static void on_selector_3(InstanceHandle self, const CountedText& value);
  static void on_selector_4(InstanceHandle self, const CountedText& value);
  // A button passes no value, so the choice is carried by which function is installed: one per
  // button, each with the part handle alone.
  static void on_button_1(InstanceHandle self);
  static void on_button_2(InstanceHandle self);
  static void on_button_3(InstanceHandle self);
  static void on_button_4(InstanceHandle self);
  static void on_button_5(InstanceHandle self);
  static void on_button_6(InstanceHandle self);
};

// The five section titles' sites: each section's box cache, its body text, its slot.
template <>
struct SectionTitleSite<IfPart37Tag>
    : SectionTitleSiteOf<&Embedded12::width, &Embedded12::section_1_layout_cache, &Embedded12::section_1_body_text,
                         &Embedded12::if_part_37_slot, 5, 241, "IfPart37"> {};
// These specializations take pointers to members, so they must follow the complete record, and
// they must come before anything that would instantiate the general template for the same tag. The
// first number is the title node's distance from kFirstChild: selector_1 ends at 578, the node is
// 579, and 579 - 561 = 18.
template <>
struct SectionTitleSite<IfPart38Tag>
    : SectionTitleSiteOf<&Embedded12::width, &Embedded12::section_2_layout_cache, &Embedded12::section_2_body_text,
                         &Embedded12::if_part_38_slot, 18, 243, "IfPart38"> {};
// selector_2 ends at 600, so this title node is 601, and 601 - 561 = 40.
template <>
struct SectionTitleSite<IfPart45Tag>
    : SectionTitleSiteOf<&Embedded12::width, &Embedded12::section_3_layout_cache, &Embedded12::section_3_body_text,
                         &Embedded12::if_part_45_slot, 40, 239, "IfPart45"> {};
// The descendants of button_3 end at 632, so this node is 633, and 633 - 561 = 72.
template <>
struct SectionTitleSite<IfPart46Tag>
    : SectionTitleSiteOf<&Embedded12::width, &Embedded12::section_4_layout_cache, &Embedded12::section_4_body_text,
                         &Embedded12::if_part_46_slot, 72, 240, "IfPart46"> {};
// The descendants of button_6 end at 660, so this node is 661, and 661 - 561 = 100. Any static
// item added before section 5 raises this number.
template <>
struct SectionTitleSite<IfPart47Tag>
    : SectionTitleSiteOf<&Embedded12::width, &Embedded12::section_5_layout_cache, &Embedded12::section_5_body_text,
                         &Embedded12::if_part_47_slot, 100, 244, "IfPart47"> {};

}  // namespace ui

// The element types that need the complete record (each includes this header first).
#include "ui/panels/embedded16/level_row.h"
#include "ui/panels/embedded16/status_notes.h"
#include "ui/panels/embedded16/status_parts.h"
