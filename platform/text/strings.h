// The platform's text operations over CountedText.
//
//   CountedText t = strings::from_slice("ab");       // copy of the bytes, count 1
//   t = strings::concat(std::move(t), "cd");          // consumes the left text: "abcd"
//   strings::from_number(2024.0)                      // "2024": whole numbers have no fraction
//   strings::parse_number("12.5")                     // {ok, 12.5}
#pragma once

#include <string_view>

#include "platform/text/counted.h"

namespace ui::strings {

// A new text holding a copy of the bytes; length 0 gives the shared empty text (no allocation).
CountedText from_slice(std::string_view bytes);
inline CountedText from_slice(const char* bytes, u64 length) {
  return from_slice(std::string_view(bytes, static_cast<usize>(length)));
}

// A view of a held text; valid while the holder keeps its reference.
inline std::string_view as_text(const CountedText& text) noexcept { return text.view(); }

// The concatenation of `left` and the bytes; `left` is consumed. When `left` is the only holder
// of a block with room, the bytes are appended in place.
CountedText concat(CountedText&& left, std::string_view bytes);

// The decimal form of a number: whole numbers as plain digits ("5", "-5", "2024"), others in the
// shortest form that reads back as the same double; "NaN", "inf" and "-inf" for the rest.
CountedText from_number(f64 value);

struct ParsedNumber {
  u8 failed;  // 0 on success
  f64 value;
};
// Parses a decimal number, surrounding ASCII spaces allowed: at most one sign, then digits with an
// optional point and exponent, or "inf" / "nan" (as from_number writes them); the whole text must
// be that one number, anything else fails with value 0. A number beyond the range of a double
// gives an infinity, one too small for it a zero, each with the sign of the text.
ParsedNumber parse_number(std::string_view bytes) noexcept;

// Clamps a parsed value into i32, dropping its fraction; a failed parse or NaN gives 0.
i32 to_i32_saturating(ParsedNumber parsed) noexcept;

inline bool equal(const CountedText& a, const CountedText& b) noexcept { return CountedText::same_bytes(a, b); }
inline bool is_empty(const CountedText& text) noexcept { return text.empty(); }

// Byte compare of two texts: negative, zero or positive like memcmp, shorter first on a tie.
int compare(const CountedText& a, const CountedText& b) noexcept;

}  // namespace ui::strings

namespace ui::drop {
inline void shared_string(CountedText* field) noexcept { *field = CountedText(); }
}  // namespace ui::drop
