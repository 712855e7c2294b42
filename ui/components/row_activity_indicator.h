// IfPart16: the activity indicator of a list row's first block (IfPart18), shown while Global04
// cell 6 holds. Its whole content is an Embedded08 spinning (indeterminate) at 18 x 18; its x is
// the block's cache entry 2 (the pair of the block's second child).
//
//   indicator.indicator_part.indicator.indeterminate.get();   // true from the create on
//   IfPart16::layout_constraints(&c, ref, 0);                  // {18, f2, 18, f4, f5, 0}
//
// Items: 0 the part's root, 1 the indicator's root, 2 its path (the part's own geometry).
#pragma once

#include "ui/components/embedded08.h"
#include "ui/components/row_block.h"

namespace ui {

struct IfPart16 {
  Embedded08 indicator_part;
  ParentedSelfRefBlock self_ref;  // parent: the IfPart18 block

  static constexpr f32 kSide = 18;            // width, height and the pinned constraints
  static constexpr f32 kIndicatorY = 0;       // y of item 0
  static constexpr f32 kIndicatorWidth = 18;  // width of item 0 along the block's row
  static constexpr f64 kLimitNumber = 1;      // the number of string kind 16

  using I = IfPart16;
  using fields = kit::Fields<&I::indicator_part, &I::self_ref>;
  static constexpr auto item_tree() { return kit::part<&I::indicator_part>(); }
  static u32 holding_index(void* block) { return kit::holding_index<&IfPart18::indicator_slot>(block); }

  IfPart16() = default;
  IfPart16(IfPart16&&) = default;
  ~IfPart16() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record) { kit::init_instance<I>(record); }

  // The part's layout cells with the first and third values pinned to kSide and no stretch.
  static constexpr auto layout_constraints =
      SharedLayout::cells_20<&Embedded08::layout_horizontal, &Embedded08::layout_vertical, kSide>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = SharedItemRole::root_15;
  static constexpr auto item_string_property =
      &SharedItemText::member<tree::TextSource<0, 15, &tree::text_of_cell<&Embedded08::value_text>>,
                              tree::TextSource<0, 16, &tree::number_text<kLimitNumber>>,
                              tree::TextSource<0, 17, &tree::number_text<0.0>>>;

  static f32 closure_01(InstanceHandle self);  // indicator_part.host_offset
};
static_assert(tree::offset_of<&IfPart16::indicator_part>() == 0, "the cells members read the part at the record's start");

static_assert(tree::matches_row<IfPart16>("IfPart16"));

}  // namespace ui
