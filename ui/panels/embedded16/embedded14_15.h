// Embedded14 and Embedded15: the inline settings sections of panel three's third and fourth
// groups. Embedded14 (item 823, items 824-875): a framed section of four rows, each a label and a
// text field, and one conditional element (IfPart50). Embedded15 (item 905, items 906-919): one
// row of a label and a model cursor, and one conditional element (IfPart51).
//
// The records, in declared (drop) order; the leading words and the words between the items keep
// only window-side state. Where their pieces live: the inits, layout closures, values and
// handlers (embedded14_15_init.cpp: every registration in order and the constant marking), the
// item operations (embedded14_15_items.cpp).
//
// Each section's title (IfPart50, IfPart51) exists while the section's title text is not empty;
// the body column lays it out above the rows as a range of zero or one records.
#pragma once

#include "ui/kit/kit.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/panels/embedded16/section_title.h"
#include "ui/parts/embedded03.h"
#include "ui/parts/embedded04.h"

namespace ui {

struct Embedded14 {
  EmptyItemRecord leading_word_1, leading_word_2;
  Cells4ArraysRecord frame_item;  // its background is the section's background
  Cells6Record clip_item;
  EmptyItemRecord clip_item_word;
  Cells16StringsRecord row_label_1;
  EmptyItemRecord row_label_1_word;
  Cells16StringsRecord row_label_2;
  EmptyItemRecord row_label_2_word;
  Cells16StringsRecord row_label_3;
  EmptyItemRecord row_label_3_word;
  Cells16StringsRecord row_label_4;
  Embedded04 row_entry_1;  // 833 / 834
  Embedded04 row_entry_2;  // 844 / 845
  Embedded04 row_entry_3;  // 855 / 856
  Embedded04 row_entry_4;  // 866 / 867
  PropertyCell<CountedArray<f32>> body_layout;
  PropertyCell<LayoutConstraints> body_layout_h;
  PropertyCell<LayoutConstraints> body_layout_v;
  PropertyCell<CountedText> rows_text;
  PropertyCell<CountedArray<f32>> rows_layout;
  PropertyCell<LayoutConstraints> rows_layout_h;
  PropertyCell<LayoutConstraints> rows_layout_v;
  PropertyCell<CountedText> row_text_1;
  PropertyCell<CountedArray<f32>> row_layout_1;
  PropertyCell<LayoutConstraints> row_layout_h_1;
  PropertyCell<LayoutConstraints> row_layout_v_1;
  PropertyCell<CountedText> row_text_2;
  PropertyCell<CountedArray<f32>> row_layout_2;
  PropertyCell<LayoutConstraints> row_layout_h_2;
  PropertyCell<LayoutConstraints> row_layout_v_2;
  PropertyCell<CountedText> row_text_3;
  PropertyCell<CountedArray<f32>> row_layout_3;
  PropertyCell<LayoutConstraints> row_layout_h_3;
  PropertyCell<LayoutConstraints> row_layout_v_3;
  PropertyCell<CountedText> row_text_4;
  PropertyCell<CountedArray<f32>> row_layout_4;
  PropertyCell<LayoutConstraints> row_layout_h_4;
  PropertyCell<LayoutConstraints> row_layout_v_4;
  PropertyCell<f32> height;  // given by the panel
  PropertyCell<CountedArray<f32>> section_layout;
  PropertyCell<LayoutConstraints> section_layout_h;
  PropertyCell<LayoutConstraints> section_layout_v;
  PropertyCell<f32> width;   // given by the panel
  ConditionalSlot if_part50;
  SelfRefBlock self_ref;

  static constexpr u32 kTreeIndex = 823, kFirstChild = 824;

  using P = Embedded14;
  // The title slot's refresh copies, one per call site: the body column's cache, across and along
  // bindings (1, 5, 4), the walk, the span and the instance queries (2, 3, 6).
  using Site50 = conditional::Site<Embedded14, IfPart50>;
  static constexpr auto refresh_if_1 = &Site50::refresh, refresh_if_5 = refresh_if_1, refresh_if_4 = refresh_if_1,
                        refresh_if_2 = refresh_if_1, refresh_if_3 = refresh_if_1, refresh_if_6 = refresh_if_1;
  using dynamic_nodes = kit::DynamicNodes<kit::slot<&P::if_part50, IfPart50, refresh_if_2, refresh_if_3, refresh_if_6>,
                                          kit::part_range<&P::row_entry_1>,
                                          kit::part_range<&P::row_entry_2>, kit::part_range<&P::row_entry_3>,
                                          kit::part_range<&P::row_entry_4>>;
  // The section (its frame) and its conditional node; the frame's clip holds the body of four
  // rows, each a label and a field.
  static constexpr auto item_tree() {
    return kit::item<&P::leading_word_1>(
        kEmptyItemKind,
        kit::item<&P::frame_item>(
            kRectangleKind,
            kit::item<&P::clip_item>(
                kClipKind,
                kit::item<&P::leading_word_2>(
                    kEmptyItemKind,
                    kit::item<&P::clip_item_word>(kEmptyItemKind, kit::item<&P::row_label_1>(kLabelKind),
                                                  kit::part<&P::row_entry_1>()),
                    kit::item<&P::row_label_1_word>(kEmptyItemKind, kit::item<&P::row_label_2>(kLabelKind),
                                                    kit::part<&P::row_entry_2>()),
                    kit::item<&P::row_label_2_word>(kEmptyItemKind, kit::item<&P::row_label_3>(kLabelKind),
                                                    kit::part<&P::row_entry_3>()),
                    kit::item<&P::row_label_3_word>(kEmptyItemKind, kit::item<&P::row_label_4>(kLabelKind),
                                                    kit::part<&P::row_entry_4>())))),
        kit::node<&P::if_part50>());
  }

  using fields = kit::Fields<
      &P::leading_word_1, &P::leading_word_2, &P::frame_item, &P::clip_item, &P::clip_item_word, &P::row_label_1,
      &P::row_label_1_word, &P::row_label_2, &P::row_label_2_word, &P::row_label_3, &P::row_label_3_word,
      &P::row_label_4, &P::row_entry_1, &P::row_entry_2, &P::row_entry_3, &P::row_entry_4, &P::body_layout,
      &P::body_layout_h, &P::body_layout_v, &P::rows_text, &P::rows_layout, &P::rows_layout_h, &P::rows_layout_v,
      &P::row_text_1, &P::row_layout_1, &P::row_layout_h_1, &P::row_layout_v_1, &P::row_text_2, &P::row_layout_2,
      &P::row_layout_h_2, &P::row_layout_v_2, &P::row_text_3, &P::row_layout_3, &P::row_layout_h_3,
      &P::row_layout_v_3, &P::row_text_4, &P::row_layout_4, &P::row_layout_h_4, &P::row_layout_v_4, &P::height,
      &P::section_layout, &P::section_layout_h, &P::section_layout_v, &P::width, &P::if_part50, &P::self_ref>;

  Embedded14() = default;
  Embedded14(Embedded14&&) = default;
  ~Embedded14() { reset(); }
  void reset() { kit::release_fields(*this); }
  static WalkResult walk_dynamic(Embedded14& p, u32 local, u8 order, TreeVisitor v) {
    return kit::walk_part(p, local, order, v);
  }
  static DynamicSpan dynamic_span(Embedded14& p, u32 local) { return kit::span_of_part(p, local); }
  static void dynamic_instance(Embedded14& p, u32 local, u64 row, InstanceWeak* out) {
    kit::instance_of_part(p, local, row, out);
  }

  // The section's item operations (embedded14_15_items.cpp), with part-local indices 1 to 52.
  static ItemRect* item_rect(ItemRect* out, Embedded14& s, u32 local);
  static bool item_string_property(Embedded14& s, u32 local, u32 kind, CountedText* out);
  static void item_action(Embedded14& s, u32 local, const ItemAction* action);

  // Self reference, context and indices 823 / 824 (the first kept), the title's condition, the
  // four fields' inits, the layout block, the frame and clip, the four rows, the constant marking.
  static void init(InstanceHandle part, ContextRef context);
};

struct Embedded15 {
  EmptyItemRecord leading_word_1, leading_word_2;
  Cells4ArraysRecord frame_item;
  Cells6Record clip_item;
  EmptyItemRecord clip_item_word;
  Cells16StringsRecord row_label;
  ModelCursor row_cursor;  // 912 / 913
  PropertyCell<CountedArray<f32>> body_layout;
  PropertyCell<LayoutConstraints> body_layout_h;
  PropertyCell<LayoutConstraints> body_layout_v;
  PropertyCell<CountedText> rows_text;
  PropertyCell<CountedArray<f32>> rows_layout;
  PropertyCell<LayoutConstraints> rows_layout_h;
  PropertyCell<LayoutConstraints> rows_layout_v;
  PropertyCell<CountedText> row_text;
  PropertyCell<CountedArray<f32>> row_layout;
  PropertyCell<LayoutConstraints> row_layout_h;
  PropertyCell<LayoutConstraints> row_layout_v;
  PropertyCell<f32> height;  // given by the panel
  PropertyCell<CountedArray<f32>> section_layout;
  PropertyCell<LayoutConstraints> section_layout_h;
  PropertyCell<LayoutConstraints> section_layout_v;
  PropertyCell<f32> width;   // given by the panel
  ConditionalSlot if_part51;
  SelfRefBlock self_ref;

  static constexpr u32 kTreeIndex = 905, kFirstChild = 906;

  using P = Embedded15;
  // The title slot's refresh copies: the body column's cache, across and along bindings (5, 2, 6),
  // the walk, the span and the instance queries (1, 3, 4).
  using Site51 = conditional::Site<Embedded15, IfPart51>;
  static constexpr auto refresh_if_5 = &Site51::refresh, refresh_if_2 = refresh_if_5, refresh_if_6 = refresh_if_5,
                        refresh_if_1 = refresh_if_5, refresh_if_3 = refresh_if_5, refresh_if_4 = refresh_if_5;
  using dynamic_nodes = kit::DynamicNodes<kit::slot<&P::if_part51, IfPart51, refresh_if_1, refresh_if_3, refresh_if_4>,
                                          kit::part_range<&P::row_cursor>>;
  // The section (its frame) and its conditional node; the frame's clip holds the body, the body
  // the row of a label and the cursor.
  static constexpr auto item_tree() {
    return kit::item<&P::leading_word_1>(
        kEmptyItemKind,
        kit::item<&P::frame_item>(
            kRectangleKind,
            kit::item<&P::clip_item>(
                kClipKind, kit::item<&P::leading_word_2>(
                               kEmptyItemKind, kit::item<&P::clip_item_word>(kEmptyItemKind,
                                                                             kit::item<&P::row_label>(kLabelKind),
                                                                             kit::part<&P::row_cursor>())))),
        kit::node<&P::if_part51>());
  }

  using fields = kit::Fields<
      &P::leading_word_1, &P::leading_word_2, &P::frame_item, &P::clip_item, &P::clip_item_word, &P::row_label,
      &P::row_cursor, &P::body_layout, &P::body_layout_h, &P::body_layout_v, &P::rows_text, &P::rows_layout,
      &P::rows_layout_h, &P::rows_layout_v, &P::row_text, &P::row_layout, &P::row_layout_h, &P::row_layout_v,
      &P::height, &P::section_layout, &P::section_layout_h, &P::section_layout_v, &P::width, &P::if_part51,
      &P::self_ref>;

  Embedded15() = default;
  Embedded15(Embedded15&&) = default;
  ~Embedded15() { reset(); }
  void reset() { kit::release_fields(*this); }
  // The section's item operations (embedded14_15_items.cpp): its two dynamic nodes by the lowest
  // bit of the index (odd the cursor's, even its own), and part-local indices 1 to 14.
  static WalkResult walk_dynamic(Embedded15& s, u32 local, u8 order, TreeVisitor v);
  static DynamicSpan dynamic_span(Embedded15& s, u32 local);
  static void dynamic_instance(Embedded15& s, u32 local, u64 row, InstanceWeak* out);
  static ItemRect* item_rect(ItemRect* out, Embedded15& s, u32 local);
  static bool item_string_property(Embedded15& s, u32 local, u32 kind, CountedText* out);

  // Self reference, context and indices 905 / 906 (the first kept), the title's condition, the
  // cursor's init, the layout block, the frame and clip, the row, the cursor, the constant marking.
  static void init(InstanceHandle part, ContextRef context);
};

// The two titles' sites: each section's width, its body column's cache (the box that holds the
// title), its title text, its slot (the node after the section's frame).
template <>
struct SectionTitleSite<IfPart50Tag>
    : SectionTitleSiteOf<&Embedded14::width, &Embedded14::body_layout, &Embedded14::rows_text, &Embedded14::if_part50, 1,
                         238, "IfPart50"> {};
template <>
struct SectionTitleSite<IfPart51Tag>
    : SectionTitleSiteOf<&Embedded15::width, &Embedded15::body_layout, &Embedded15::rows_text, &Embedded15::if_part51, 1,
                         245, "IfPart51"> {};

}  // namespace ui
