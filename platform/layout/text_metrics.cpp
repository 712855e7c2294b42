/*
 * Measures text by counting code points per line and scaling the counts by a fixed advance and
 * line height. Both loops over text step with sequence_length, which returns at least 1, so they
 * finish on malformed input too.
 */
#include "platform/layout/text_metrics.h"

#include <algorithm>
#include <cmath>

namespace ui::text_metrics {
namespace {

// Length of the UTF-8 sequence that starts at text[i], checked against the text's end; a byte
// that cannot start a valid sequence counts as a sequence of its own.
usize sequence_length(std::string_view text, usize i) noexcept {
  const auto lead = static_cast<u8>(text[i]);
  usize n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (n == 1) return 1;
  // The length is checked before the continuation bytes are read, so a sequence cut off by the end
  // counts its lead byte alone.
  if (i + n > text.size()) return 1;
  for (usize k = 1; k < n; ++k) {
    if ((static_cast<u8>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

}  // namespace

f32 effective_font_size(f32 font_size) noexcept {
  return std::isfinite(font_size) && font_size > 0 ? font_size : kDefaultFontSize;
}
f32 advance(f32 font_size) noexcept { return 0.6f * effective_font_size(font_size); }
f32 line_height(f32 font_size) noexcept { return 1.2f * effective_font_size(font_size); }

FontMetrics font_metrics(f32 font_size) noexcept {
  const f32 size = effective_font_size(font_size);
  const f32 line = line_height(font_size);
  const f32 ascent = 0.8f * line;
  return FontMetrics{ascent, ascent - line, 0.5f * size, 0.7f * size};
}

u64 count_code_points(std::string_view text) noexcept {
  u64 count = 0;
  for (usize i = 0; i < text.size(); i += sequence_length(text, i)) ++count;
  return count;
}

TextExtent measure(std::string_view text, f32 font_size, f32 wrap_width) noexcept {
  const f64 step = advance(font_size);
  // Code points per line under wrapping; 0 means no wrapping.
  u64 per_line = 0;
  if (std::isfinite(wrap_width) && wrap_width > 0) {
    // The quotient is capped before the cast because converting a float beyond the u64 range is
    // undefined. A width of 20 with step 6 gives 3 per line; a width below one step still gives 1,
    // so each line makes progress.
    per_line = std::max<u64>(1, static_cast<u64>(std::min<f64>(wrap_width / step, 1e18)));
  }
  TextExtent e;
  e.lines = 1;
  u64 current = 0;
  for (usize i = 0; i < text.size(); i += sequence_length(text, i)) {
    if (text[i] == '\n') {
      e.longest_line = std::max(e.longest_line, current);
      current = 0;
      ++e.lines;
      continue;
    }
    // The break waits for the next code point, so a text that exactly fills a line adds no empty
    // line after it. With three per line, \"abc\\nd\" is two lines, not three.
    if (per_line != 0 && current == per_line) {
      e.longest_line = std::max(e.longest_line, current);
      current = 0;
      ++e.lines;
    }
    ++current;
  }
  // The last line has no break after it to record its length, so it is compared here.
  e.longest_line = std::max(e.longest_line, current);
  e.width = static_cast<f32>(static_cast<f64>(e.longest_line) * step);
  e.height = static_cast<f32>(static_cast<f64>(e.lines) * line_height(font_size));
  return e;
}

}  // namespace ui::text_metrics
