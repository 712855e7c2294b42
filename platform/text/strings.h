// The platform's text operations over CountedText.
//
//   CountedText t = strings::from_slice("ab");       // copy of the bytes, count 1
//   t = strings::concat(std::move(t), "cd");          // consumes the left text: "abcd"
//   strings::from_number(2024.0)                      // "2024": whole numbers have no fraction
//   strings::parse_number("12.5")                     // {ok, 12.5}
//   strings::OwnedText o = strings::transform_text("a1f");     // "A1F": one block, held by o alone
//   CountedText t = strings::from_owned(std::move(o)); // the same block, now counted (count 1)
//   strings::format("Shortcut: {}", {"Ctrl+K"})       // "Shortcut: Ctrl+K"
#pragma once

#include <initializer_list>
#include <span>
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

// A text that has exactly one holder and is not counted yet: what the text operations that
// build a new text hand out before it is shared. Move-only; destroying it frees the block.
class OwnedText {
 public:
  OwnedText() noexcept = default;  // the empty text; holds no block
  OwnedText(OwnedText&&) noexcept = default;
  OwnedText& operator=(OwnedText&&) noexcept = default;
  OwnedText(const OwnedText&) = delete;
  OwnedText& operator=(const OwnedText&) = delete;

  std::string_view view() const noexcept { return text_.view(); }
  u64 size() const noexcept { return text_.size(); }

 private:
  friend OwnedText transform_text(std::string_view bytes);
  friend CountedText from_owned(OwnedText&& owned) noexcept;
  explicit OwnedText(CountedText text) noexcept : text_(std::move(text)) {}
  CountedText text_;  // count 1 or the shared empty text
};

// The one conversion of typed text that key filters and edit handlers share, so that a filter
// tests exactly what the edit stores: ASCII letters a-z become A-Z; every other byte, UTF-8
// sequences included, is kept as it is. An empty text allocates nothing.
OwnedText transform_text(std::string_view bytes);

// The owned text as a counted text, without a copy (the block keeps its count of 1).
CountedText from_owned(OwnedText&& owned) noexcept;

// A text from a piece with "{}" placeholders: each takes the next argument in order. A
// placeholder without an argument left is written as nothing; arguments without a placeholder
// are not written; "{{" and "}}" write one brace. Everything else is copied as it is.
CountedText format(std::string_view piece, std::span<const std::string_view> arguments);
inline CountedText format(std::string_view piece, std::initializer_list<std::string_view> arguments) {
  return format(piece, std::span<const std::string_view>(arguments.begin(), arguments.size()));
}

// Byte compare of two texts: negative, zero or positive like memcmp, shorter first on a tie.
int compare(const CountedText& a, const CountedText& b) noexcept;

}  // namespace ui::strings

namespace ui::drop {
inline void shared_string(CountedText* field) noexcept { *field = CountedText(); }
}  // namespace ui::drop
