// The text form of a flagged text and strings::format over it.
#include <gtest/gtest.h>

#include "platform/text/strings.h"
#include "text_and_globals/composer/flagged_text.h"

namespace ui {
namespace {

// The four channels of flags are switches: zero is off and any other value is on, so a blue of 200
// writes Shift+ just as 1 does. Red writes Ctrl+, and all four together write
// Ctrl+Alt+Shift+Meta+.
struct FormCase {
  const char* name;
  std::string_view text;
  Color flags;
  u8 byte_a;
  u8 byte_b;
  std::string_view want;
};

class FlaggedTextForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(FlaggedTextForm, NamesTheSetFlagsBeforeTheText) {
  const FormCase& c = GetParam();
  memory::CounterScope scope;
  {
    const StringWithTwoScalars value{strings::from_slice(c.text), c.flags, c.byte_a, c.byte_b};
    // Noted once value exists, so its own text is not counted. The texts made inside the two
    // checks are temporaries and must be gone by the comparison.
    const i64 before = scope.delta_allocations();
    EXPECT_EQ(strings::text_form(value).view(), c.want);
    EXPECT_EQ(strings::format("<{}>", value).view(), "<" + std::string(c.want) + ">");
    EXPECT_EQ(scope.delta_allocations(), before) << "nothing left behind by either";
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

// Flags alone write nothing: the last case sets two of them over an empty text and expects an
// empty form, with no dangling plus sign.
INSTANTIATE_TEST_SUITE_P(
    Strings, FlaggedTextForm,
    ::testing::Values(FormCase{"plain", "K", {}, 0, 0, "K"},
                      FormCase{"first_flag", "K", Color::from_rgba(1, 0, 0, 0), 0, 0, "Ctrl+K"},
                      FormCase{"flags_in_order", "F4", Color::from_rgba(1, 1, 1, 1), 0, 0, "Ctrl+Alt+Shift+Meta+F4"},
                      FormCase{"any_non_zero_byte_sets", "X", Color::from_rgba(0, 0, 200, 0), 0, 0, "Shift+X"},
                      FormCase{"trailing_bytes_not_written", "X", {}, 3, 4, "X"},
                      FormCase{"empty_text_has_no_form", "", Color::from_rgba(1, 1, 0, 0), 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlaggedText, AFormatAllocatesOnlyItsResultAndAPlainFormIsTheTextItself) {
  memory::CounterScope scope;
  {
    const StringWithTwoScalars plain{strings::from_slice("Enter"), {}, 0, 0};
    const StringWithTwoScalars flagged{strings::from_slice("S"), Color::from_rgba(1, 0, 1, 0), 0, 0};
    const i64 before = scope.delta_allocations();
    const CountedText same = strings::text_form(plain);
    EXPECT_EQ(same.header(), plain.text.header()) << "no flag: the same block, one more count";
    const CountedText t = strings::format("Shortcut {}", flagged);
    EXPECT_EQ(t.view(), "Shortcut Ctrl+Shift+S");
    // The text in same adds no block because it shares plain's, so the one allocation is the
    // formatted result t.
    EXPECT_EQ(scope.delta_allocations() - before, 1);
    // A form longer than fits on the stack takes a block only for the call.
    const StringWithTwoScalars long_text{strings::from_slice(std::string(300, 'k')), Color::from_rgba(1, 0, 0, 0), 0, 0};
    // Noted after long_text is built and while t is held, which leaves only the block of l to
    // count. The count is net, so a block taken and returned within the call does not show.
    const i64 before_long = scope.delta_allocations();
    const CountedText l = strings::format("{}", long_text);
    // Five bytes of "Ctrl+" and the 300 of the text.
    EXPECT_EQ(l.size(), 305u);
    EXPECT_EQ(scope.delta_allocations() - before_long, 1);
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

}  // namespace
}  // namespace ui
