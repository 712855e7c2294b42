/*
 * Builds the day and year texts, wraps them as list models, and reads picked or typed texts back
 * as numbers. Both list functions pass on views into one static block, filled on the first call
 * and only read afterwards. The number readers share one parser and differ in what a failed parse
 * yields.
 */
#include "ui/components/char_lists/char_list_shape.h"

#include "text_and_globals/global_texts/global_texts.h"
#include "text_and_globals/grapheme.h"

namespace ui::CharListShape {
// The texts are written once, in place (the views point into the block they are made in):
// "1" .. "31", then "2020" .. "2035".
const RowTexts& row_texts() noexcept {
  static RowTexts texts;
  static const bool filled = [] {
    usize at = 0;
    const auto put = [&](u32 n) {
      char digits[4];
      usize k = 0;
      // Digits come out lowest first, so 31 is held as '1', '3' and copied back reversed; four
      // places suffice up to 2035.
      for (; n > 0; n /= 10) digits[k++] = static_cast<char>('0' + n % 10);
      const usize start = at;
      while (k > 0) texts.bytes[at++] = digits[--k];
      return std::string_view(texts.bytes.data() + start, at - start);
    };
    // Days take 9 + 44 = 53 bytes and years 64, so 117 of the 126 are used.
    for (u32 i = 0; i < kDayRows; ++i) texts.days[i] = put(i + 1);
    for (u32 i = 0; i < kYearRows; ++i) texts.years[i] = put(static_cast<u32>(kYearBase) + i);
    return true;
  }();
  (void)filled;
  return texts;
}

RowSourceRc day_rows(InstanceHandle) {
  const RowTexts& t = row_texts();
  return make_static_text_list(t.days.data(), t.days.size());
}

RowSourceRc year_rows(InstanceHandle) {
  const RowTexts& t = row_texts();
  return make_static_text_list(t.years.data(), t.years.size());
}

i32 chosen_day(const CountedText& text) noexcept {
  const strings::ParsedNumber n = strings::parse_number(text.view());
  return n.failed != 0 ? 0 : kit::saturate_i32(n.value);
}

i32 chosen_year_row(const CountedText& text) noexcept {
  const strings::ParsedNumber n = strings::parse_number(text.view());
  if (n.failed != 0) return static_cast<i32>(-kYearBase);
  // "2023" gives row 3; the subtraction is done before the value is saturated.
  return kit::saturate_i32(n.value + -kYearBase);
}

i32 typed_number(const CountedText& text) noexcept {
  return strings::to_i32_saturating(strings::parse_number(text.view()));
}

bool within_limit(const CountedText& text, f64 limit) noexcept {
  const strings::ParsedNumber n = strings::parse_number(text.view());
  return n.failed != 0 || limit >= n.value;  // NaN fails the comparison
}

u32 filter_key(PropertyCell<CountedText>& field_text, const KeyEvent& key) {
  u64 held;
  {
    const CountedText text = field_text.get();
    held = graphemes::count(text);
  }
  // With "12" held, "5" is used up; with "1" or "123" held, it goes on.
  if (held != kFieldLimit) return kKeyPasses;
  const std::string_view typed = key.text.view();
  for (std::string_view k : kKeyTexts) {
    if (typed == k) return kKeyConsumed;
  }
  return kKeyPasses;
}

}  // namespace ui::CharListShape
