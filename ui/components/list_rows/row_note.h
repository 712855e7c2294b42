// IfPart21: the deep orange note of a list row (its fourth slot), shown while the row is current
// and Global04 cell 4 is not empty; the ColouredText shape (ui/components/list_rows/coloured_text.h).
#pragma once

#include "ui/components/list_rows/coloured_text.h"
#include "ui/components/list_rows/repeated_row11.h"

namespace ui {

struct IfPart21Member {
  using Host = RepeatedRow11Content;
  static constexpr auto kSlot = &RepeatedRow11Content::if_part21;  // the row's first child + 6
  static constexpr u32 kColour = 0xFFFF5722;
  static constexpr i32 kTextOption2 = 0;  // left at its default
  static constexpr f32 kX = 12;
  static constexpr usize kText = 4;       // Global04 cell

  static CountedText note(const ParentedSelfRefBlock& b) { return globals_of(b).global04->cell<kText>().get(); }
  static f32 height(const ParentedSelfRefBlock& b) { return RepeatedRow11Content::column_entry(b, 13); }
  static CountedText text(const ParentedSelfRefBlock& b) { return note(b); }
  static f32 width(const ParentedSelfRefBlock& b) { return RepeatedRow11Content::block_width(b); }
  static ItemRect rect(const ParentedSelfRefBlock& b) {
    const f32 h = height(b);
    const f32 w = width(b);
    const f32 y = RepeatedRow11Content::column_entry(b, 12);
    return {kX, y, w, h};
  }
  // Read from the global itself, whether or not the text binding ran.
  template <class R>
  static CountedText string_text(R& r) {
    return note(r.self_ref);
  }
};

static_assert(tree::matches_row<IfPart21>("IfPart21"));

// IfPart21 itself is named with the row (repeated_row11.h).

}  // namespace ui
