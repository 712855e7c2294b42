// IfPart17: the green text of a list row's first block (IfPart18), shown while Global04 cell 12
// holds and cell 13 does not; the ColouredText shape (ui/components/list_rows/coloured_text.h).
#pragma once

#include "ui/components/list_rows/coloured_text.h"
#include "ui/components/list_rows/row_block.h"

namespace ui {

struct IfPart17Member {
  using Host = IfPart18;
  static constexpr auto kSlot = &IfPart18::text_slot;  // the block's first child + 2
  static constexpr u32 kColour = 0xFF4CAF50;
  static constexpr i32 kTextOption2 = 1;
  static constexpr usize kCaption = 123;                     // GlobalTexts cell (the 119th text)
  static constexpr usize kValueText = 10, kValueNumber = 9;  // Global04 cells

  // The block's entry k through the index it holds; 0 with the block gone.
  static f32 block_entry(const ParentedSelfRefBlock& b, u64 k) {
    return kit::from_owner<IfPart18>(b, 0.0f, [k](IfPart18& h) { return kit::cache_jump(h.layout_cache, k); });
  }
  // The row's column entry 3, through the block; 0 when the block or the row is gone.
  static f32 height(const ParentedSelfRefBlock& b) {
    return kit::from_owner<IfPart18>(b, 0.0f,
                                     [](IfPart18& h) { return RepeatedRow11Content::column_entry(h.self_ref, 3); });
  }
  static CountedText text(const ParentedSelfRefBlock& b) { return label_and_value<kCaption, kValueText, kValueNumber>(b); }
  static f32 width(const ParentedSelfRefBlock& b) { return block_entry(b, 5); }
  static ItemRect rect(const ParentedSelfRefBlock& b) {
    const f32 h = height(b);
    const f32 w = block_entry(b, 5);
    const f32 x = block_entry(b, 4);
    return {x, 0, w, h};
  }
  template <class R>
  static CountedText string_text(R& r) {
    return r.label.text.get();
  }
};

static_assert(tree::matches_row<IfPart17>("IfPart17"));

// IfPart17 itself is named with its host (row_block.h).

}  // namespace ui
