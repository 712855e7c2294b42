// Static texts of the description: a counted text whose count is below zero, so that handing it
// out never counts, allocates or frees.
//
//   CountedText t = kit::static_text<"true">();   // t.size() == 4; no allocation
#pragma once

#include "platform/text/counted.h"
#include "runtime/tree/type_table.h"

namespace ui::kit {

template <tree::FixedText S>
struct StaticTextBlock {
  CountedHeader header{-1, sizeof(S.chars) - 1, sizeof(S.chars) - 1};
  char bytes[sizeof(S.chars)];
  constexpr StaticTextBlock() {
    for (usize i = 0; i < sizeof(S.chars); ++i) bytes[i] = S.chars[i];
  }
};
template <tree::FixedText S>
inline StaticTextBlock<S> static_text_block{};

template <tree::FixedText S>
CountedText static_text() noexcept {
  return CountedText::adopt(&static_text_block<S>.header);
}

}  // namespace ui::kit
