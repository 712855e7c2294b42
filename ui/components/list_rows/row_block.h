// IfPart18: the first optional block of a list row (RepeatedRow11), shown while the row is
// current. A horizontal row of up to three items in a box of its own: a label (a caption of
// GlobalTexts followed by a value of Global04), then an activity indicator (IfPart16, while
// Global04 cell 6 holds) and a green text (IfPart17, while cell 12 holds and cell 13 does not).
// Its y and height come from the row's column cache (entries 2 and 3), its width is the row's
// width less 24; the two children read this block's own cache for their x and width.
//
//   block.label.text.get();        // caption 125, then Global04 cell 2, or cell 1 as a number
//   block.layout_cache.get();      // [label x, label width, pairs of the present children...]
//
// Dynamic index 0 the indicator, 1 the green text; another index stops with the index.
#pragma once

#include "ui/components/list_rows/repeated_row11.h"

namespace ui {

template <class Tag>
struct SpinningIndicator;
struct IfPart16Tag;
using IfPart16 = SpinningIndicator<IfPart16Tag>;  // ui/components/list_rows/row_activity_indicator.h
template <class Member>
struct ColouredText;
struct IfPart17Member;
using IfPart17 = ColouredText<IfPart17Member>;  // ui/components/list_rows/row_coloured_text.h

// The label and value text of a block (IfPart18's label, IfPart17's text): the caption, then the
// value text when it is not empty, otherwise the value number in decimal (read only then). The
// value text is read before the caption. The caption is GlobalTexts cell Caption (cells counted
// from 1, the list models included).
template <usize Caption, usize ValueText, usize ValueNumber, SelfBlock B>
CountedText label_and_value(const B& block) {
  static_assert(GlobalTexts::is_text_cell(Caption));
  GlobalContext& g = globals_of(block);
  const CountedText value = g.global04->template cell<ValueText>().get();
  CountedText caption = g.global_texts->text_cell(Caption)->get();
  if (!strings::is_empty(value)) return strings::concat(std::move(caption), value.view());
  const i32 number = g.global04->template cell<ValueNumber>().get();
  const CountedText shown = strings::from_number(static_cast<f64>(number));
  return strings::concat(std::move(caption), shown.view());
}

struct IfPart18 : kit::OwnDynamicNodes<IfPart18> {
  EmptyItemRecord root_item_block;
  Cells10StringRecord label;
  PropertyCell<CountedArray<f32>> layout_cache;
  PropertyCell<LayoutConstraints> layout_horizontal;
  PropertyCell<LayoutConstraints> layout_vertical;
  ConditionalSlot indicator_slot;  // IfPart16
  ConditionalSlot text_slot;       // IfPart17
  ParentedSelfRefBlock self_ref;   // parent: the row's content

  static constexpr f32 kBlockX = 12;
  static constexpr f32 kSpacing = 6;
  static constexpr u32 kAlignment = 2;
  static constexpr usize kCaption = 125;  // GlobalTexts cell (the 121st text)
  static constexpr usize kValueText = 2, kValueNumber = 1, kIndicatorFlag = 6;  // Global04 cells
  static constexpr u32 kLight = 0xFFE8E8E8, kDark = 0xFF000000;

  using B = IfPart18;
  using fields = kit::Fields<&B::root_item_block, &B::label, &B::layout_cache, &B::layout_horizontal,
                             &B::layout_vertical, &B::indicator_slot, &B::text_slot, &B::self_ref>;

  // The refresh copies: walk 1 and 7, span 6 and 12, instance 9 and 2, layout cache 8 and 4,
  // along 10 and 3, across 11 and 5 (indicator, then text).
  static void refresh_if_1(ConditionalSlot*, void*), refresh_if_2(ConditionalSlot*, void*),
      refresh_if_3(ConditionalSlot*, void*), refresh_if_4(ConditionalSlot*, void*),
      refresh_if_5(ConditionalSlot*, void*), refresh_if_6(ConditionalSlot*, void*),
      refresh_if_7(ConditionalSlot*, void*), refresh_if_8(ConditionalSlot*, void*),
      refresh_if_9(ConditionalSlot*, void*), refresh_if_10(ConditionalSlot*, void*),
      refresh_if_11(ConditionalSlot*, void*), refresh_if_12(ConditionalSlot*, void*);
  using dynamic_nodes =
      kit::DynamicNodes<kit::slot<&B::indicator_slot, IfPart16, &refresh_if_1, &refresh_if_6, &refresh_if_9>,
                        kit::slot<&B::text_slot, IfPart17, &refresh_if_7, &refresh_if_12, &refresh_if_2>>;
  static constexpr auto item_tree() {
    return kit::item<&B::root_item_block>(kEmptyItemKind, kit::item<&B::label>(kTextKind),
                                          kit::node<&B::indicator_slot>(), kit::node<&B::text_slot>());
  }
  static u32 holding_index(void* row) { return kit::holding_index<&RepeatedRow11Content::if_part18>(row); }

  IfPart18() = default;
  IfPart18(IfPart18&&) = default;
  ~IfPart18() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);

  static constexpr auto layout_constraints = SharedLayout::cells<&B::layout_horizontal, &B::layout_vertical>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = SharedItemRole::mapped<"item 1: 12">;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  static CountedArray<f32> closure_01(InstanceHandle self);  // layout_cache
  static LayoutConstraints closure_02(InstanceHandle self);  // layout_horizontal
  static LayoutConstraints closure_03(InstanceHandle self);  // layout_vertical
  static Paint closure_04(InstanceHandle self);              // label.color
  static f32 closure_05(InstanceHandle self);                // label.height
  static CountedText closure_06(InstanceHandle self);        // label.text
  static f32 closure_07(InstanceHandle self);                // label.width
};

static_assert(tree::matches_row<IfPart18>("IfPart18"));

}  // namespace ui

// The block's two children complete its dynamic nodes.
#include "ui/components/list_rows/row_activity_indicator.h"
#include "ui/components/list_rows/row_coloured_text.h"
