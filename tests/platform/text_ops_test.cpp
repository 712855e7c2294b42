// The text operations that build new texts: the shared conversion of typed text, owned texts
// becoming counted without a copy, placeholders filled by format, and the line metrics.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/layout/text_metrics.h"
#include "platform/text/strings.h"

namespace ui {
namespace {

// The count starts when the fixture is built and is read in TearDown, after the test body's locals
// are gone, so a text still holding its block then shows up as a difference.
class TextOps : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0) << "leaked blocks"; }
  memory::CounterScope scope_;
};

// `name` becomes the suffix of the gtest name, so it must be unique within the suite and hold only
// letters, digits and underscores.
struct TransformCase {
  const char* name;
  std::string_view in;
  std::string_view want;
};

class TransformText : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformText, UpperCasesAsciiLettersAndKeepsEveryOtherByte) {
  const TransformCase& c = GetParam();
  memory::CounterScope scope;
  {
    strings::OwnedText owned = strings::transform_text(c.in);
    EXPECT_EQ(owned.view(), c.want);
    // An empty input must allocate nothing; each other case takes one block, whatever its length.
    EXPECT_EQ(scope.delta_allocations(), c.in.empty() ? 0 : 1);
    const CountedText counted = strings::from_owned(std::move(owned));
    EXPECT_EQ(counted.view(), c.want);
    // A moved-from owned text must be empty, or it and `counted` would both free the one block.
    EXPECT_TRUE(owned.view().empty()) << "the owned text gave its block away";
    EXPECT_EQ(scope.delta_allocations(), c.in.empty() ? 0 : 1) << "no copy on the way to counted";
    if (!c.in.empty()) {
      EXPECT_EQ(counted.header()->count, 1);
    }
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

// In the utf8 case only the x between the two multi-byte characters changes, and a lead byte cut
// off from its follower is copied as it stands.
INSTANTIATE_TEST_SUITE_P(
    Strings, TransformText,
    ::testing::Values(TransformCase{"lower_letters", "abcxyz", "ABCXYZ"},
                      TransformCase{"digits_and_upper_kept", "09AF", "09AF"},
                      TransformCase{"letters_beside_digits", "a1f", "A1F"},
                      TransformCase{"punctuation_edges", "@[`{", "@[`{"},  // the bytes around both ranges
                      TransformCase{"utf8_kept", "\xC3\xA4x\xE2\x82\xAC", "\xC3\xA4X\xE2\x82\xAC"},
                      TransformCase{"truncated_sequence_kept", "a\xC3", "A\xC3"},
                      TransformCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only `moved` may free the block; TearDown then finds the count at 0 although no counted text was
// made.
TEST_F(TextOps, AnOwnedTextThatIsNeverCountedFreesItsBlock) {
  strings::OwnedText owned = strings::transform_text("abc");
  strings::OwnedText moved = std::move(owned);
  EXPECT_EQ(moved.view(), "ABC");
}

struct FormatCase {
  const char* name;
  std::string_view piece;
  std::vector<std::string_view> arguments;
  std::string_view want;
};

class Format : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Format, FillsPlaceholdersInOrder) {
  const FormatCase& c = GetParam();
  memory::CounterScope scope;
  {
    const CountedText t = strings::format(c.piece, std::span<const std::string_view>(c.arguments));
    EXPECT_EQ(t.view(), c.want);
    EXPECT_EQ(scope.delta_allocations(), c.want.empty() ? 0 : 1) << "one block of the exact length";
    // The capacity is read for the empty result too, so `header()` must be readable even when
    // nothing was allocated.
    EXPECT_EQ(t.header()->capacity, c.want.size());
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

// In doubled_braces, {{ gives {, }} gives } and the last {} takes x, hence {} x. A doubled brace
// uses up no argument.
INSTANTIATE_TEST_SUITE_P(
    Strings, Format,
    ::testing::Values(FormatCase{"one", "Key: {}", {"K"}, "Key: K"},
                      FormatCase{"two_in_order", "{} of {}", {"3", "7"}, "3 of 7"},
                      FormatCase{"missing_argument_writes_nothing", "[{}|{}]", {"a"}, "[a|]"},
                      FormatCase{"extra_argument_ignored", "{}", {"a", "b"}, "a"},
                      FormatCase{"doubled_braces", "{{}} {}", {"x"}, "{} x"},
                      FormatCase{"lone_braces_copied", "} {x {", {}, "} {x {"},
                      FormatCase{"no_placeholder", "plain", {"unused"}, "plain"},
                      FormatCase{"empty_result", "{}", {""}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class FontMetrics : public ::testing::TestWithParam<f32> {};

// The equality is exact, so `line_height` and `font_metrics` must arrive at the same float.
// Descent is negative, so subtracting it adds its depth to the ascent.
TEST_P(FontMetrics, AscentLessDescentIsTheLineHeight) {
  const f32 size = GetParam();
  const text_metrics::FontMetrics m = text_metrics::font_metrics(size);
  EXPECT_EQ(m.ascent - m.descent, text_metrics::line_height(size));
  EXPECT_GT(m.ascent, 0);
  EXPECT_LT(m.descent, 0);
  EXPECT_LT(m.x_height, m.cap_height);
  EXPECT_LT(m.cap_height, m.ascent);
}

// Size 0 must still give an ascent above 0, and NAN must not reach the metrics, since a comparison
// with a NaN fails.
INSTANTIATE_TEST_SUITE_P(TextMetrics, FontMetrics, ::testing::Values(10.0f, 13.0f, 0.0f, -4.0f, NAN, 1e30f));

}  // namespace
}  // namespace ui
