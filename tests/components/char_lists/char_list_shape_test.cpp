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

INSTANTIATE_TEST_SUITE_P(
    CharListShape, NumberKeyFilter,
    ::testing::Values(KeyCase{"empty_field_digit", "", "7", S::kKeyPasses}, KeyCase{"empty_field_zero", "", "0", S::kKeyPasses},
                      KeyCase{"one_cluster_digit", "1", "9", S::kKeyPasses},
                      KeyCase{"two_clusters_each_digit_refused", "12", "0", S::kKeyConsumed},
                      KeyCase{"two_clusters_last_digit_refused", "12", "9", S::kKeyConsumed},
                      KeyCase{"two_clusters_letter_refused", "12", "a", S::kKeyConsumed},
                      KeyCase{"two_clusters_with_combining_mark", "1" + kCombining, "3", S::kKeyConsumed},
                      KeyCase{"combining_mark_counts_once", kCombining, "3", S::kKeyPasses},
                      KeyCase{"two_clusters_deletion_passes", "12", "\x08", S::kKeyPasses},
                      KeyCase{"two_clusters_arrow_passes", "12", "\xEF\x9C\x82", S::kKeyPasses},
                      KeyCase{"two_clusters_empty_key_passes", "12", "", S::kKeyPasses},
                      // A field already past the limit (a longer starting text) stays closed.
                      KeyCase{"three_clusters_digit_refused", "123", "4", S::kKeyConsumed},
                      KeyCase{"three_clusters_deletion_passes", "123", "\x7F", S::kKeyPasses},
                      // Texts of several bytes or clusters: refused once the field is full, and
                      // below the limit when they would take it past.
                      KeyCase{"two_clusters_paste_refused", "12", "34", S::kKeyConsumed},
                      KeyCase{"two_clusters_emoji_refused", "12", kEmoji, S::kKeyConsumed},
                      KeyCase{"one_cluster_long_paste_refused", "1", "2345", S::kKeyConsumed},
                      KeyCase{"one_cluster_one_more_cluster_passes", "1", kEmoji, S::kKeyPasses},
                      KeyCase{"empty_field_two_digit_paste_passes", "", "12", S::kKeyPasses},
                      KeyCase{"empty_field_three_digit_paste_refused", "", "123", S::kKeyConsumed},
                      KeyCase{"invalid_utf8_field_counts_its_bytes", "\xFF\xFE", "5", S::kKeyConsumed}),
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

struct CheckCase {
  const char* name;
  std::string text;
  bool accepted;
  i32 value;
};
class CommitNumber : public ::testing::TestWithParam<CheckCase> {};
TEST_P(CommitNumber, AcceptsOnlyNumbersFromZeroToTheLimit) {
  const CheckCase& c = GetParam();
  const S::TypedNumber got = S::typed_number(strings::from_slice(c.text), 23);
  EXPECT_EQ(got.accepted, c.accepted);
  if (c.accepted) {
    EXPECT_EQ(got.value, c.value);
  }
}
INSTANTIATE_TEST_SUITE_P(
    CharListShape, CommitNumber,
    ::testing::Values(CheckCase{"zero", "0", true, 0}, CheckCase{"at_the_limit", "23", true, 23},
                      CheckCase{"fraction_dropped", "7.9", true, 7}, CheckCase{"surrounding_spaces", " 9 ", true, 9},
                      CheckCase{"above_the_limit", "24", false, 0}, CheckCase{"empty", "", false, 0},
                      CheckCase{"letters", "ab", false, 0}, CheckCase{"trailing_letter", "2024x", false, 0},
                      CheckCase{"negative", "-3", false, 0}, CheckCase{"exponent_above", "1e10", false, 0},
                      CheckCase{"not_a_number", "nan", false, 0}, CheckCase{"infinite", "inf", false, 0},
                      CheckCase{"past_i32", "99999999999", false, 0}, CheckCase{"combining_mark", "4\xCC\x81", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui
