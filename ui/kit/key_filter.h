// What the length-limited fields share: which keys edit rather than insert text, and the cut of
// a text after so many clusters.
//
//   if (kit::is_editing_key(event.text.view())) return 0;   // deletion, arrows: always pass
//   kit::first_clusters(strings::from_slice("abc"), 2);     // "ab"
//
// A key that only edits or moves (deletion, return, tab, the arrows and the other function keys)
// reports a text of one control character (below U+0020, or U+007F) or of one character of the
// private-use block U+F700 to U+F8FF that the window gives the function keys. Such a key never
// lengthens the field, so a full field must still let it through.
#pragma once

#include <string_view>

#include "platform/core/types.h"
#include "text_and_globals/grapheme.h"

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

// The text cut after its first `limit` clusters (the text itself when it has no more). A field
// whose text came in by other roads than its keys (a paste, a value action) holds its limit here.
inline CountedText first_clusters(const CountedText& text, u64 limit) {
  const std::string_view bytes = strings::as_text(text);
  GraphemeBoundary cursor = GraphemeBoundary::at(0, bytes.size());
  u64 at = 0;
  for (u64 k = 0; k < limit && at < bytes.size(); ++k) at = cursor.next_boundary(reinterpret_cast<const u8*>(bytes.data()));
  if (at >= bytes.size()) return text;
  return strings::from_slice(bytes.substr(0, at));
}

}  // namespace ui::kit
