#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/strings.h"

namespace ui {
namespace {

class CountedTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0) << "leaked blocks"; }
  memory::CounterScope scope_;
};

CountedHeader g_static_text_header{-5, 3, 3};

TEST_F(CountedTest, StaticValuesAreNeverCountedOrFreed) {
  for (int i = 0; i < 10; ++i) {
    CountedText t = CountedText::adopt(&g_static_text_header);
    CountedText u = t;
    (void)u;
  }
  EXPECT_EQ(g_static_text_header.count, -5);
}

TEST_F(CountedTest, LastReleaseFreesExactly) {
  memory::CounterScope inner;
  CountedText a = strings::from_slice("hello");
  EXPECT_EQ(inner.delta_bytes(), 24 + 5);
  {
    CountedText b = a;
    EXPECT_EQ(a.header()->count, 2);
    a = CountedText();
    EXPECT_EQ(b.header()->count, 1);
    EXPECT_EQ(b.view(), "hello");
  }
  EXPECT_EQ(inner.delta_allocations(), 0);
}

TEST_F(CountedTest, MoveLeavesTheSharedEmptyText) {
  CountedText a = strings::from_slice("x");
  CountedText b = std::move(a);
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is specified
  EXPECT_EQ(a.header(), &counted::g_shared_empty);
  EXPECT_EQ(b.header()->count, 1);
}

TEST_F(CountedTest, EmptySliceIsTheSharedEmptyText) {
  memory::CounterScope inner;
  CountedText e = strings::from_slice("");
  EXPECT_EQ(inner.allocations_made(), 0u);
  EXPECT_EQ(e.size(), 0u);
  EXPECT_TRUE(CountedText::same_bytes(e, CountedText()));
}

TEST_F(CountedTest, SameBytesIgnoresWhereTheTextLives) {
  static CountedHeader static_abc[2] = {{-1, 3, 3}, {0, 0, 0}};
  std::memcpy(counted::elements<char>(&static_abc[0]), "abc", 3);
  CountedText s = CountedText::adopt(&static_abc[0]);
  EXPECT_TRUE(CountedText::same_bytes(s, strings::from_slice("abc")));
  EXPECT_FALSE(CountedText::same_bytes(s, strings::from_slice("abcd")));
  EXPECT_FALSE(CountedText::same_bytes(s, strings::from_slice("abd")));
}

TEST_F(CountedTest, ArrayGetIsBoundsChecked) {
  auto two = CountedArray<i32>::from_values({7, 8});
  try {
    (void)two.get(2);
    FAIL();
  } catch (const Stop& s) {
    EXPECT_EQ(s.kind(), StopKind::index_out_of_bounds);
    EXPECT_NE(std::string_view(s.what()).find("len is 2 but the index is 2"), std::string_view::npos);
  }
  auto three = CountedArray<i32>::from_values({7, 8, 9});
  const i64 before = three.header()->count;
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
    EXPECT_EQ(row.text.header()->count, 3);
  }
}

TEST_F(CountedTest, CorruptCapacityStopsAtTheLastRelease) {
  CountedHeader* h = counted::allocate(4, 1);
  h->capacity = u64{1} << 63;  // negative when read as signed
  try {
    CountedText::release_header(h);
    FAIL();
  } catch (const Stop& s) {
    EXPECT_EQ(s.kind(), StopKind::unwrap_failed);
  }
  h->capacity = 4;
  h->count = 1;
  CountedText::release_header(h);
}

TEST_F(CountedTest, CapacityLimitsFollowTheElementSize) {
  EXPECT_EQ(counted::max_capacity(1), (u64{1} << 63) - 32);
  EXPECT_EQ(counted::max_capacity(2), (u64{1} << 62) - 16);
  EXPECT_EQ(counted::max_capacity(4), (u64{1} << 61) - 8);
  EXPECT_EQ(counted::max_capacity(8), (u64{1} << 60) - 4);
}

TEST_F(CountedTest, ConcatConsumesItsLeftText) {
  CountedText left = strings::from_slice("ab");
  CountedText keep = left;  // a second holder of the left text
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
  EXPECT_EQ(strings::to_i32_saturating(strings::parse_number("-3.9")), -3);
  EXPECT_EQ(strings::to_i32_saturating(strings::parse_number("1e12")), 2147483647);
  EXPECT_EQ(strings::to_i32_saturating(strings::parse_number("-1e12")), -2147483647 - 1);
  EXPECT_EQ(strings::to_i32_saturating(strings::parse_number("abc")), 0);
  EXPECT_EQ(strings::to_i32_saturating(strings::parse_number("nan")), 0);
}

}  // namespace
}  // namespace ui
