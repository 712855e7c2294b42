/*
 * Checks the reference counting of texts and arrays, the limits of their blocks, and the
 * conversion between texts and numbers. Counting tests copy, move and release values and read the
 * count in the block's header, and the fixture then requires that allocations are back where they
 * started. Number parsing runs through a table that extends the same fixture, and a final random
 * test feeds the output of the number writer back into the parser.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/text/strings.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

class CountedTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0) << "leaked blocks"; }
  memory::CounterScope scope_;
};

// A negative count marks a static block. No characters are stored behind this header, so the test
// may copy and drop texts made from it but must not read their bytes.
CountedHeader g_static_text_header{-5, 3, 3};

TEST_F(CountedTest, StaticValuesAreNeverCountedOrFreed) {
  for (int i = 0; i < 10; ++i) {
    // If static blocks were counted, each round would add one for the copy and take off two for
    // the releases, ending at -15 instead of -5.
    CountedText t = CountedText::adopt(&g_static_text_header);
    CountedText u = t;
    (void)u;
  }
  EXPECT_EQ(g_static_text_header.count, -5);
}

TEST_F(CountedTest, LastReleaseFreesExactly) {
  memory::CounterScope inner;
  CountedText a = strings::from_slice("hello");
  // The block is a 24-byte header and the 5 characters, with no room for a terminating zero.
  EXPECT_EQ(inner.delta_bytes(), 24 + 5);
  {
    CountedText b = a;
    EXPECT_EQ(a.header()->count, 2);
    // Assigning an empty text gives up this holder's count, so the block lives on through the
    // other one alone and is freed at the closing brace.
    a = CountedText();
    EXPECT_EQ(b.header()->count, 1);
    EXPECT_EQ(b.view(), "hello");
  }
  EXPECT_EQ(inner.delta_allocations(), 0);
}

TEST_F(CountedTest, MoveLeavesTheSharedEmptyText) {
  CountedText a = strings::from_slice("x");
  CountedText b = std::move(a);
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is the empty one
  EXPECT_EQ(a.header(), &counted::g_shared_empty);
  // A move hands the count over without raising it.
  EXPECT_EQ(b.header()->count, 1);
}

TEST_F(CountedTest, EmptySliceIsTheSharedEmptyText) {
  memory::CounterScope inner;
  CountedText e = strings::from_slice("");
  // This reads the allocations made, not the difference, so a block that was allocated and freed
  // again would also fail here.
  EXPECT_EQ(inner.allocations_made(), 0u);
  EXPECT_EQ(e.size(), 0u);
  EXPECT_TRUE(CountedText::same_bytes(e, CountedText()));
}

TEST_F(CountedTest, SameBytesIgnoresWhereTheTextLives) {
  // The second header only reserves space: the characters start right behind the first one and
  // land in it. The count of -1 keeps the release from freeing static memory.
  static CountedHeader static_abc[2] = {{-1, 3, 3}, {0, 0, 0}};
  std::memcpy(counted::elements<char>(&static_abc[0]), "abc", 3);
  CountedText s = CountedText::adopt(&static_abc[0]);
  EXPECT_TRUE(CountedText::same_bytes(s, strings::from_slice("abc")));
  EXPECT_FALSE(CountedText::same_bytes(s, strings::from_slice("abcd")));
  EXPECT_FALSE(CountedText::same_bytes(s, strings::from_slice("abd")));
}

TEST_F(CountedTest, ArrayGetIsBoundsChecked) {
  auto two = CountedArray<i32>::from_values({7, 8});
  // The index equal to the length is the first invalid one.
  EXPECT_STOP_TEXT(StopKind::index_out_of_bounds, "len is 2 but the index is 2", (void)two.get(2));
  auto three = CountedArray<i32>::from_values({7, 8, 9});
  const i64 before = three.header()->count;
  // The temporary copy adds a count and drops it at the end of the statement, so the count must be
  // back at its earlier value on the next line.
  EXPECT_EQ(CountedArray<i32>(three).get(2), 9);
  EXPECT_EQ(three.header()->count, before);
}

struct Owning {
  CountedText text;
};

TEST_F(CountedTest, RecordElementsAreDroppedAtTheLastRelease) {
  {
    Owning row{strings::from_slice("row")};
    auto rows = CountedArray<Owning>::from_values({row, row});
    // One count belongs to the local row and two to the copies in the array. If the last release
    // of the array freed its block without destroying the elements, the text would stay allocated
    // and TearDown would fail.
    EXPECT_EQ(row.text.header()->count, 3);
  }
}

TEST_F(CountedTest, CorruptCapacityStopsAtTheLastRelease) {
  CountedHeader* h = counted::allocate(4, 1);
  h->capacity = u64{1} << 63;  // negative when read as signed
  EXPECT_STOP(StopKind::unwrap_failed, CountedText::release_header(h));
  // The block is still allocated after the stop. Capacity and count are put back to valid values
  // so that the second release is a proper last one and frees it; otherwise the fixture would
  // report a leak.
  h->capacity = 4;
  h->count = 1;
  CountedText::release_header(h);
}

TEST_F(CountedTest, CapacityLimitsFollowTheElementSize) {
  // Each limit is the same number of bytes, 2^63 - 32, divided by the element size: for 8-byte
  // elements that gives 2^60 - 4.
  EXPECT_EQ(counted::max_capacity(1), (u64{1} << 63) - 32);
  EXPECT_EQ(counted::max_capacity(2), (u64{1} << 62) - 16);
  EXPECT_EQ(counted::max_capacity(4), (u64{1} << 61) - 8);
  EXPECT_EQ(counted::max_capacity(8), (u64{1} << 60) - 4);
}

TEST_F(CountedTest, ConcatConsumesItsLeftText) {
  CountedText left = strings::from_slice("ab");
  CountedText keep = left;  // a second holder of the left text
  // The left block has two holders here, so the joined text needs a block of its own. Consuming
  // the left text gives up one count, which leaves the second holder with 1.
  CountedText joined = strings::concat(std::move(left), "cd");
  EXPECT_EQ(joined.view(), "abcd");
  EXPECT_EQ(keep.view(), "ab");  // shared block was not written in place
  EXPECT_EQ(keep.header()->count, 1);
  CountedText grown = strings::concat(std::move(joined), "");
  EXPECT_EQ(grown.view(), "abcd");
}

struct NumberCase {
  f64 value;
  std::string_view text;
};

TEST_F(CountedTest, FromNumberWritesWholeNumbersWithoutFraction) {
  // Negative zero is written without its sign, and 0.1 comes out in its short form rather than
  // with all the digits of the stored double.
  const NumberCase cases[] = {{5, "5"},       {-5, "-5"},   {2024, "2024"}, {0, "0"},
                              {-0.0, "0"},    {0.5, "0.5"}, {1.25, "1.25"}, {1e21, "1e+21"},
                              {0.1, "0.1"},   {NAN, "NaN"}, {INFINITY, "inf"}};
  for (const auto& c : cases) EXPECT_EQ(strings::from_number(c.value).view(), c.text) << c.value;
}

TEST_F(CountedTest, ParseNumberAndSaturation) {
  EXPECT_EQ(strings::parse_number("12.5").value, 12.5);
  EXPECT_EQ(strings::parse_number(" 7 ").value, 7.0);
  EXPECT_NE(strings::parse_number("7x").failed, 0);
  EXPECT_NE(strings::parse_number("").failed, 0);
  // The fraction is cut off towards zero, so -3.9 gives -3 and not -4.
  EXPECT_EQ(strings::to_i32_saturating(strings::parse_number("-3.9")), -3);
  EXPECT_EQ(strings::to_i32_saturating(strings::parse_number("1e12")), 2147483647);
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the smallest value
  // has no direct literal.
  EXPECT_EQ(strings::to_i32_saturating(strings::parse_number("-1e12")), -2147483647 - 1);
  EXPECT_EQ(strings::to_i32_saturating(strings::parse_number("abc")), 0);
  EXPECT_EQ(strings::to_i32_saturating(strings::parse_number("nan")), 0);
}


// What a parse must give: a failure, or a value (compared bit for bit, so the sign of 0 and of
// an infinity count; any NaN matches a NaN).
struct ParseCase {
  std::string name;
  std::string text;
  bool fails;
  f64 value;
};
// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// This is 1e-401 and the next constant is 1e400, both written out in digits. They lie outside the
// range of a double without any exponent in the text, so range handling cannot rely on reading
// one.
const std::string kTinyWithoutExponent = "0." + std::string(400, '0') + "1";
const std::string kHugeWithoutExponent = "1" + std::string(400, '0');

class ParseNumber : public CountedTest, public testing::WithParamInterface<ParseCase> {};

TEST_P(ParseNumber, TheWholeTextIsOneNumber) {
  const ParseCase& c = GetParam();
  const strings::ParsedNumber got = strings::parse_number(c.text);
  if (c.fails) {
    EXPECT_NE(got.failed, 0) << "parsed as " << got.value;
    // A failed parse also gives 0 as its value, which is why converting "abc" to an integer above
    // yields 0.
    EXPECT_EQ(got.value, 0.0);
    return;
  }
  ASSERT_EQ(got.failed, 0);
  if (std::isnan(c.value)) {
    EXPECT_TRUE(std::isnan(got.value)) << got.value;
  } else {
    EXPECT_EQ(got.value, c.value);
    // The comparison above treats 0.0 and -0.0 as equal, so the sign needs its own check.
    EXPECT_EQ(std::signbit(got.value), std::signbit(c.value)) << got.value;
  }
}

constexpr f64 kInf = std::numeric_limits<f64>::infinity();
// Leaving the range is not a failure, but trailing text still is: "1e400" gives infinity while
// "1e400abc" fails. The largest double ends in 157e308, and 159e308 is already past the point
// where rounding goes to infinity.
INSTANTIATE_TEST_SUITE_P(
    Strings, ParseNumber,
    testing::Values(ParseCase{"plain", "12.5", false, 12.5}, ParseCase{"spaces_around", " \t7 \n", false, 7},
                    ParseCase{"plus_sign", "+5", false, 5}, ParseCase{"minus_sign", "-5", false, -5},
                    ParseCase{"minus_zero", "-0", false, -0.0}, ParseCase{"point_first", ".5", false, 0.5},
                    ParseCase{"point_last", "5.", false, 5}, ParseCase{"exponent", "2.5e3", false, 2500},
                    ParseCase{"largest", "1.7976931348623157e308", false, std::numeric_limits<f64>::max()},
                    ParseCase{"smallest", "4.9e-324", false, std::numeric_limits<f64>::denorm_min()},
                    ParseCase{"infinity_word", "inf", false, kInf}, ParseCase{"minus_infinity_word", "-inf", false, -kInf},
                    ParseCase{"nan_word", "NaN", false, NAN},
                    // Out of range: the sign of the text, infinite or zero.
                    ParseCase{"overflow", "1e400", false, kInf}, ParseCase{"overflow_negative", "-1e400", false, -kInf},
                    ParseCase{"overflow_with_plus", "+1e400", false, kInf},
                    ParseCase{"overflow_just_past_the_largest", "1.7976931348623159e308", false, kInf},
                    ParseCase{"overflow_without_exponent", kHugeWithoutExponent, false, kInf},
                    ParseCase{"overflow_of_the_exponent", "1e99999999999999999999999", false, kInf},
                    ParseCase{"underflow", "1e-400", false, 0.0}, ParseCase{"underflow_negative", "-1e-400", false, -0.0},
                    ParseCase{"underflow_without_exponent", kTinyWithoutExponent, false, 0.0},
                    ParseCase{"underflow_without_exponent_negative", "-" + kTinyWithoutExponent, false, -0.0},
                    ParseCase{"underflow_of_a_big_mantissa", "123456e-99999999999999999999999", false, 0.0},
                    // Not one number.
                    ParseCase{"empty", "", true, 0}, ParseCase{"only_spaces", "   ", true, 0},
                    ParseCase{"only_a_sign", "-", true, 0}, ParseCase{"two_signs", "+-5", true, 0},
                    ParseCase{"two_minus_signs", "--5", true, 0}, ParseCase{"minus_then_plus", "-+5", true, 0},
                    ParseCase{"sign_then_space", "- 5", true, 0}, ParseCase{"trailing_letter", "7x", true, 0},
                    ParseCase{"two_numbers", "1 2", true, 0}, ParseCase{"exponent_without_digits", "1e", true, 0},
                    ParseCase{"hex", "0x10", true, 0}, ParseCase{"letters", "abc", true, 0},
                    ParseCase{"overflow_then_letters", "1e400abc", true, 0},
                    ParseCase{"overflow_then_a_number", "1e400 5", true, 0},
                    ParseCase{"underflow_then_a_letter", "1e-400x", true, 0},
                    ParseCase{"overflow_without_exponent_then_a_letter", kHugeWithoutExponent + "x", true, 0},
                    ParseCase{"underflow_with_two_signs", "+-1e-400", true, 0}),
    [](const auto& info) { return info.param.name; });

// Every double, written by from_number, reads back as itself.
TEST_F(CountedTest, ParseNumberReadsBackWhatFromNumberWrites) {
  // The fixed seed makes each run test the same values, so a failure can be repeated.
  std::mt19937_64 random(20240101);
  std::uniform_real_distribution<f64> everyday(-1e6, 1e6);
  for (int i = 0; i < 20000; ++i) {
    // Every bit pattern (subnormals, huge and tiny values, now and then NaN and infinities), and
    // values of the size texts usually hold, some of them whole.
    f64 x = std::bit_cast<f64>(random());
    // The index picks the kind: remainder 0 keeps the raw bit pattern, 1 takes a value with a
    // fraction and 2 a whole one.
    if (i % 3 == 1) x = everyday(random);
    if (i % 3 == 2) x = std::trunc(everyday(random));
    const CountedText text = strings::from_number(x);
    const strings::ParsedNumber back = strings::parse_number(text.view());
    ASSERT_EQ(back.failed, 0) << text.view();
    if (std::isnan(x)) {
      EXPECT_TRUE(std::isnan(back.value)) << text.view();
    } else {
      // Compared by value, not by bits: a small negative number truncated to -0.0 is written as
      // "0" and reads back as 0.0, which counts as equal.
      ASSERT_EQ(back.value, x) << text.view();
    }
  }
}

}  // namespace
}  // namespace ui
