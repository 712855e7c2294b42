// The one text metric of the headless platform: every code point advances by the same width and
// every line has the same height, both proportional to the font size. All measuring of text goes
// through these functions, so a real font backend replaces this file and nothing else.
//
//   TextExtent e = text_metrics::measure("ab\ncde", /*font_size=*/10, /*wrap_width=*/0);
//   // e.width == 3 * advance(10) == 18, e.height == 2 * line_height(10) == 24, e.lines == 2
//   FontMetrics m = text_metrics::font_metrics(10);   // m.ascent - m.descent == line_height(10)
//
// Rules: a font size that is NaN, infinite or not above 0 reads as kDefaultFontSize. The advance
// is 0.6 of the font size, the line height 1.2 of it. "\n" ends a line; an empty text is one empty
// line. The text is decoded as UTF-8 without reading past its end: an invalid or truncated
// sequence counts as one code point per byte that cannot start a sequence. A wrap width above 0
// (and finite) breaks a line after as many code points as fit, at least one per line.
#pragma once

#include <string_view>

#include "platform/core/types.h"

namespace ui::text_metrics {

inline constexpr f32 kDefaultFontSize = 12.0f;

struct TextExtent {
  f32 width = 0;   // the longest line
  f32 height = 0;  // lines * line height
  u64 lines = 1;
  u64 longest_line = 0;  // code points in the longest line
};

f32 effective_font_size(f32 font_size) noexcept;
f32 advance(f32 font_size) noexcept;
f32 line_height(f32 font_size) noexcept;

// The vertical metrics of a line: the ascent above the baseline (positive), the descent below it
// (negative, so ascent - descent is exactly the line height), and the heights of small and
// capital letters above the baseline. They depend on the font size only.
struct FontMetrics {
  f32 ascent = 0;
  f32 descent = 0;
  f32 x_height = 0;
  f32 cap_height = 0;
};
FontMetrics font_metrics(f32 font_size) noexcept;

// Code points of UTF-8 text, bounds-checked as described above.
u64 count_code_points(std::string_view text) noexcept;

TextExtent measure(std::string_view text, f32 font_size, f32 wrap_width) noexcept;

}  // namespace ui::text_metrics
