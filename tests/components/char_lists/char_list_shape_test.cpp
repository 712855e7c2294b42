// The character list popups' shared rules: the number fields' key filter over a field's text,
// the conversions of a chosen day or year, and the commit's check of a typed number.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/memory.h"
#include "platform/text/strings.h"
#include "ui/components/char_lists/char_list_shape.h"

namespace ui {
namespace {

namespace S = CharListShape;

struct KeyCase {
  const char* name;
  std::string field;
  std::string key;
  u32 want;
};

class NumberKeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumberKeyFilter, JudgesTheKeyByTheFieldsClusters) {
  const KeyCase& c = GetParam();
  PropertyCell<CountedText> field;
  field.set(strings::from_slice(c.field));
  EXPECT_EQ(S::filter_key(field, KeyEvent{strings::from_slice(c.key), 0, 0}), c.want);
}

const std::string kCombining = "4\xCC\x81";  // a digit with a combining acute: one cluster, three bytes
const std::string kEmoji = "\xF0\x9F\x98\x80";

// Once the field holds exactly two clusters, each of the ten one-byte digit texts is used up;
// every other key passes, and every key passes while the field holds fewer or more.
INSTANTIATE_TEST_SUITE_P(
    CharListShape, NumberKeyFilter,
    ::testing::Values(KeyCase{"empty_field_digit", "", "7", S::kKeyPasses}, KeyCase{"empty_field_zero", "", "0", S::kKeyPasses},
                      KeyCase{"one_cluster_digit", "1", "9", S::kKeyPasses},
                      KeyCase{"two_clusters_first_digit_refused", "12", "0", S::kKeyConsumed},
                      KeyCase{"two_clusters_last_digit_refused", "12", "9", S::kKeyConsumed},
                      KeyCase{"two_clusters_letter_passes", "12", "a", S::kKeyPasses},
                      KeyCase{"two_clusters_sign_passes", "12", "-", S::kKeyPasses},
                      KeyCase{"two_clusters_with_combining_mark", "1" + kCombining, "3", S::kKeyConsumed},
                      KeyCase{"combining_mark_counts_once", kCombining, "3", S::kKeyPasses},
                      KeyCase{"two_clusters_deletion_passes", "12", "\x08", S::kKeyPasses},
                      KeyCase{"two_clusters_arrow_passes", "12", "\xEF\x9C\x82", S::kKeyPasses},
                      KeyCase{"two_clusters_empty_key_passes", "12", "", S::kKeyPasses},
                      // The test is equality with two: a longer text (one the field started with)
                      // takes every key.
                      KeyCase{"three_clusters_digit_passes", "123", "4", S::kKeyPasses},
                      KeyCase{"three_clusters_deletion_passes", "123", "\x7F", S::kKeyPasses},
                      // A key text of more than one byte equals none of the ten texts.
                      KeyCase{"two_clusters_two_digit_key_passes", "12", "34", S::kKeyPasses},
                      KeyCase{"two_clusters_emoji_passes", "12", kEmoji, S::kKeyPasses},
                      KeyCase{"two_clusters_two_byte_digit_passes", "12", "\xD9\xA3", S::kKeyPasses},
                      KeyCase{"one_cluster_long_key_passes", "1", "2345", S::kKeyPasses},
                      KeyCase{"empty_field_three_digit_key_passes", "", "123", S::kKeyPasses},
                      KeyCase{"invalid_utf8_field_counts_each_byte", "\xFF\xFE", "5", S::kKeyConsumed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharListShape, AKeyAllocatesNothingBeyondItsText) {
  PropertyCell<CountedText> field;
  field.set(strings::from_slice("12"));
  const KeyEvent key{strings::from_slice("5"), 0, 0};
  memory::CounterScope counters;
  EXPECT_EQ(S::filter_key(field, key), S::kKeyConsumed);
  EXPECT_EQ(counters.allocations_made(), 0u);
}

struct ChoiceCase {
  const char* name;
  std::string text;
  i32 day;
  i32 year_row;
};
class ChosenText : public ::testing::TestWithParam<ChoiceCase> {};
TEST_P(ChosenText, ConvertsTowardZeroWithSaturation) {
  const ChoiceCase& c = GetParam();
  const CountedText t = strings::from_slice(c.text);
  EXPECT_EQ(S::chosen_day(t), c.day);
  EXPECT_EQ(S::chosen_year_row(t), c.year_row);
}
INSTANTIATE_TEST_SUITE_P(
    CharListShape, ChosenText,
    ::testing::Values(ChoiceCase{"year_2024", "2024", 2024, 4}, ChoiceCase{"year_2019", "2019", 2019, -1},
                      ChoiceCase{"unparsable", "May", 0, -2020}, ChoiceCase{"day_7", "7", 7, -2013},
                      ChoiceCase{"fraction", "2.9", 2, -2017}, ChoiceCase{"small_negative", "-0.5", 0, -2020},
                      ChoiceCase{"infinite", "inf", 2147483647, 2147483647},
                      ChoiceCase{"negative_infinite", "-inf", -2147483647 - 1, -2147483647 - 1},
                      ChoiceCase{"not_a_number", "nan", 0, 0}, ChoiceCase{"empty", "", 0, -2020}),
    [](const auto& info) { return std::string(info.param.name); });

// The commit's check of a typed text against a limit of 23 and the number it stands for in the
// composed text.
struct CheckCase {
  const char* name;
  std::string text;
  bool passes;
  i32 value;
};
class CommitNumber : public ::testing::TestWithParam<CheckCase> {};
TEST_P(CommitNumber, PassesUnlessAboveTheLimitAndCountsAFailedParseAsZero) {
  const CheckCase& c = GetParam();
  const CountedText t = strings::from_slice(c.text);
  EXPECT_EQ(S::within_limit(t, 23), c.passes);
  EXPECT_EQ(S::typed_number(t), c.value);
}
INSTANTIATE_TEST_SUITE_P(
    CharListShape, CommitNumber,
    ::testing::Values(CheckCase{"zero", "0", true, 0}, CheckCase{"at_the_limit", "23", true, 23},
                      CheckCase{"fraction_dropped", "7.9", true, 7}, CheckCase{"surrounding_spaces", " 9 ", true, 9},
                      CheckCase{"negative", "-3", true, -3}, CheckCase{"negative_fraction", "-0.5", true, 0},
                      CheckCase{"letters", "ab", true, 0}, CheckCase{"trailing_letter", "2024x", true, 0},
                      CheckCase{"empty", "", true, 0}, CheckCase{"combining_mark", "4\xCC\x81", true, 0},
                      CheckCase{"above_the_limit", "24", false, 24}, CheckCase{"just_above", "23.5", false, 23},
                      CheckCase{"exponent_above", "1e10", false, 2147483647},
                      CheckCase{"not_a_number", "nan", false, 0}, CheckCase{"infinite", "inf", false, 2147483647},
                      CheckCase{"negative_infinite", "-inf", true, -2147483647 - 1},
                      CheckCase{"below_i32", "-99999999999", true, -2147483647 - 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui
