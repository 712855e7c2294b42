// IfPart16: the activity indicator of a list row's first block (IfPart18), shown while Global04
// cell 6 holds. Its whole content is an Embedded08 spinning (indeterminate) at 18 x 18; its x is
// the block's cache entry 2 (the pair of the block's second child). The body is the spinning
// indicator part's (ui/components/small_parts/spinning_indicator_part.h).
//
// Items: 0 the part's root, 1 the indicator's root, 2 its path (the part's own geometry).
#pragma once

#include "ui/components/list_rows/row_block.h"
#include "ui/components/small_parts/spinning_indicator_part.h"

namespace ui {

template <>
struct SpinningIndicatorSite<IfPart16Tag> {
  static constexpr auto slot = &IfPart18::indicator_slot;
  static constexpr auto cache = &IfPart18::layout_cache;
  static constexpr f32 side = 18;
};

static_assert(tree::offset_of<&IfPart16::indicator_part>() == 0, "the cells members read the part at the record's start");
static_assert(tree::matches_row<IfPart16>("IfPart16"));

}  // namespace ui
