// What the length-limited fields share: which keys edit rather than insert text.
//
//   if (kit::is_editing_key(event.text.view())) return 0;   // deletion, arrows: always pass
//
// A key that only edits or moves (deletion, return, tab, the arrows and the other function keys)
// reports a text of one control character (below U+0020, or U+007F) or of one character of the
// private-use block U+F700 to U+F8FF that the window gives the function keys. Such a key never
// lengthens the field, so a full field must still let it through.
#pragma once

#include <string_view>

#include "platform/core/types.h"

namespace ui::kit {

constexpr bool is_editing_key(std::string_view text) noexcept {
  if (text.size() == 1) {
    const auto c = static_cast<unsigned char>(text[0]);
    return c < 0x20 || c == 0x7F;
  }
  if (text.size() == 3) {
    // U+F700 to U+F8FF: EF 9C 80 .. EF A3 BF.
    const auto b0 = static_cast<unsigned char>(text[0]), b1 = static_cast<unsigned char>(text[1]),
               b2 = static_cast<unsigned char>(text[2]);
    if (b0 != 0xEF || (b2 & 0xC0) != 0x80) return false;
    return b1 >= 0x9C && b1 <= 0xA3;
  }
  return false;
}

}  // namespace ui::kit
