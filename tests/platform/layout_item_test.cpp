/*
 * Checks how text is measured and how single items turn into layout constraints. Measuring yields
 * a line count and the longest line in code points, from which width and height follow by fixed
 * factors of the font size. The item tests then expect constraints built on those same numbers,
 * with axis 0 asking for the width and axis 1 for the height.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/layout/item_info.h"
#include "platform/layout/text_metrics.h"

namespace ui {
namespace {

constexpr f32 kMaxF = std::numeric_limits<f32>::max();

// A wrap_width of 0 means no wrapping. longest counts code points, not bytes.
struct MeasureCase {
  const char* name;
  std::string text;
  f32 font_size, wrap_width;
  u64 lines, longest;
};

class TextMetric : public testing::TestWithParam<MeasureCase> {};

TEST_P(TextMetric, CountsLinesAndCodePoints) {
  const MeasureCase& c = GetParam();
  const text_metrics::TextExtent e = text_metrics::measure(c.text, c.font_size, c.wrap_width);
  EXPECT_EQ(e.lines, c.lines);
  EXPECT_EQ(e.longest_line, c.longest);
  // The expected extent uses the effective size, so the NaN and negative cases are compared at the
  // default size instead of the one passed in.
  const f32 size = text_metrics::effective_font_size(c.font_size);
  EXPECT_FLOAT_EQ(e.width, static_cast<f32>(c.longest) * 0.6f * size);
  EXPECT_FLOAT_EQ(e.height, static_cast<f32>(c.lines) * 1.2f * size);
}

// A trailing newline opens one more, empty line, so "ab\ncde\n" has three. The multibyte text is 9
// bytes but 5 code points, while bytes that form no complete sequence count one each. A wrap width
// below one advance still places one code point per line, so "abc" takes three lines.
INSTANTIATE_TEST_SUITE_P(
    Layout, TextMetric,
    testing::Values(MeasureCase{"empty_is_one_line", "", 10, 0, 1, 0},
                    MeasureCase{"ascii", "hello", 10, 0, 1, 5},
                    MeasureCase{"newlines", "ab\ncde\n", 10, 0, 3, 3},
                    MeasureCase{"multibyte_counts_code_points", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", 10, 0, 1, 5},
                    MeasureCase{"truncated_sequence_counts_per_byte", "a\xE2\x82", 10, 0, 1, 3},
                    MeasureCase{"stray_continuation_bytes", "\x80\x80", 10, 0, 1, 2},
                    MeasureCase{"wraps_at_width", "abcdefghij", 10, 24, 3, 4},  // 4 code points of 6 fit 24
                    MeasureCase{"wrap_narrower_than_one_advance", "abc", 10, 1, 3, 1},
                    MeasureCase{"nan_font_size_uses_default", "ab", std::nanf(""), 0, 1, 2},
                    MeasureCase{"negative_font_size_uses_default", "ab", -4, 0, 1, 2},
                    MeasureCase{"infinite_wrap_is_no_wrap", "abcdef", 10, std::numeric_limits<f32>::infinity(), 1, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemLayoutInfo, TextItemIsFixedToItsMeasure) {
  const layout::TextItemValues label{"abcd", 10, false};
  const LayoutConstraints w = layout::item_layout_info(label, 0, 0);
  EXPECT_FLOAT_EQ(w.preferred, 24);
  EXPECT_FLOAT_EQ(w.min, 24);
  // The text keeps its size through a stretch of 0, not through an upper limit.
  EXPECT_EQ(w.max, kMaxF);
  EXPECT_EQ(w.stretch, 0);
  const LayoutConstraints h = layout::item_layout_info_b(label, 1, 0);
  EXPECT_FLOAT_EQ(h.min, 12);
  EXPECT_FLOAT_EQ(h.preferred, 12);
}

TEST(ItemLayoutInfo, WrappingTextBreaksAtTheHint) {
  // The hint is the width to wrap at. At 6 per code point, 24 holds 4, so ten code points break
  // into 4 + 4 + 2; only the height depends on it.
  const layout::TextItemValues text{"abcdefghij", 10, true};
  EXPECT_FLOAT_EQ(layout::item_layout_info(text, 0, 24).min, 6);         // one advance
  EXPECT_FLOAT_EQ(layout::item_layout_info(text, 0, 24).preferred, 60);  // unwrapped width
  EXPECT_FLOAT_EQ(layout::item_layout_info(text, 1, 24).preferred, 36);  // 3 lines of 12
  const layout::TextItemValues plain{"abcdefghij", 10, false};
  EXPECT_FLOAT_EQ(layout::item_layout_info(plain, 1, 24).preferred, 12);  // no wrap: hint ignored
}

TEST(ItemLayoutInfo, TextInputImageAndEmptyItems) {
  const layout::TextInputValues input{"ab", 10};
  const LayoutConstraints w = layout::item_layout_info_e(input, 0, 0);
  // The text takes 2 * 6 = 12, which leaves 6 for the caret.
  EXPECT_FLOAT_EQ(w.preferred, 18);  // two advances and the caret
  EXPECT_FLOAT_EQ(w.min, 6);
  EXPECT_EQ(w.stretch, 1);
  EXPECT_FLOAT_EQ(layout::item_layout_info_e(input, 1, 0).min, 12);

  const layout::ImageItemValues image{64, 32};
  EXPECT_EQ(layout::item_layout_info_c(image, 0).preferred, 64);
  EXPECT_EQ(layout::item_layout_info_d(image, 1).preferred, 32);
  // An image has a preferred size but no minimum, so a layout may shrink it to nothing.
  EXPECT_EQ(layout::item_layout_info_c(image, 1).min, 0);
  EXPECT_EQ(layout::item_layout_info_c({}, 0).preferred, 0);

  EXPECT_EQ(layout::empty_item_layout_info(), LayoutConstraints::DEFAULT);
}

}  // namespace
}  // namespace ui
