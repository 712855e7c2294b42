// Invariants of the box solver over many generated inputs, odd values included: every result is
// finite, the cache holds a position and a size per slot and per repeated instance, sizes respect
// the limits, and a box whose minimums fit never overflows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/layout/box.h"
#include "platform/layout/grid.h"

namespace ui {
namespace {

constexpr f32 kMaxF = std::numeric_limits<f32>::max();

// k is 0 to 9 and the table has eight entries, so an odd value comes out with probability 8/10 *
// 1/5, about one draw in six; the rest are uniform from 0 to 80. The second draw happens only when
// k < 8, so the number of engine steps varies from call to call.
f32 odd_value(std::mt19937& rng) {
  static const f32 kOdd[] = {std::nanf(""), std::numeric_limits<f32>::infinity(), -std::numeric_limits<f32>::infinity(),
                             -5, 0, kMaxF, 1e-30f, 100};
  std::uniform_int_distribution<int> pick(0, 9);
  const int k = pick(rng);
  if (k < 8 && std::uniform_int_distribution<int>(0, 4)(rng) == 0) return kOdd[k];
  return std::uniform_real_distribution<f32>(0, 80)(rng);
}

// Braced initialisers are evaluated left to right, which keeps the draws in a fixed order. The
// fields are independent, so min may exceed max. Ordinary values of min_percent are scaled to 0 to
// 20 and those of stretch to 0 to 2.
LayoutConstraints random_constraints(std::mt19937& rng) {
  return {odd_value(rng), odd_value(rng), odd_value(rng), odd_value(rng) / 4, odd_value(rng), odd_value(rng) / 40};
}

TEST(LayoutInvariants, SolveBoxIsFiniteAndRespectsLimits) {
  // A fixed seed makes a failing round repeatable with the same standard library; the
  // distributions, unlike the engine, may give other values in another one.
  std::mt19937 rng(20261221);
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    const u64 n = std::uniform_int_distribution<u64>(0, 8)(rng);
    std::vector<LayoutConstraints> kids;
    for (u64 i = 0; i < n; ++i) kids.push_back(random_constraints(rng));
    // One range over a random run of the records (possibly empty).
    std::vector<u32> ranges;
    // About half the rounds use a range. count is bounded by n - first, so the range stays inside
    // the records, and with n = 0 it can only be {0, 0}.
    if (std::uniform_int_distribution<int>(0, 1)(rng) == 1) {
      const u32 first = std::uniform_int_distribution<u32>(0, static_cast<u32>(n))(rng);
      const u32 count = std::uniform_int_distribution<u32>(0, static_cast<u32>(n) - first)(rng);
      ranges = {first, count};
    }
    const u32 alignment = std::uniform_int_distribution<u32>(0, 4)(rng);
    const layout::BoxLayoutInput in{odd_value(rng) * 4, odd_value(rng) / 8, odd_value(rng) / 8, odd_value(rng) / 8,
                                    alignment, kids.data(), n};
    const CountedArray<f32> cache = layout::solve_box(in, ranges);
    // One pair per record plus one pair for the slot that stands for the range. With n = 5 and the
    // range {1, 2}, that is 2 * (5 + 1) = 12 elements.
    ASSERT_EQ(cache.size(), 2 * (n + ranges.size() / 2));
    for (u64 i = 0; i < cache.size(); ++i) ASSERT_TRUE(std::isfinite(cache[i])) << "element " << i;

    // Sizes of the records in run order: static pairs and appended range pairs.
    std::vector<f32> sizes;
    // Without a range, first is n, so no record counts as being in the range and each record's
    // slot is its own index.
    const u64 first = ranges.empty() ? n : ranges[0], count = ranges.empty() ? 0 : ranges[1];
    // The slots come first and the range's instances are appended after them. For n = 5 and {1, 2}
    // there are 4 slots, so records 1 and 2 have their pairs at elements 8 to 11.
    const u64 slot_elements = 2 * (n - count + (ranges.empty() ? 0 : 1));
    for (u64 i = 0; i < n; ++i) {
      const bool in_range = i >= first && i < first + count;
      // Records after the range move down by count and up by one for the range's own slot: in that
      // example record 3 is at slot 3 - 2 + 1 = 2.
      const u64 static_slot = i < first ? i : i - count + (ranges.empty() ? 0 : 1);
      sizes.push_back(in_range ? cache[slot_elements + 2 * (i - first) + 1] : cache[2 * static_slot + 1]);
    }
    const f64 size = layout::detail::sanitize_length(in.size);
    const f64 inner = std::max(size - layout::detail::sanitize_length(in.padding_begin) -
                                   layout::detail::sanitize_length(in.padding_end), 0.0);
    // n - 1.0 is computed in floating point, so n = 0 would give -1 and add spacing to the
    // available length; hence the separate case.
    const f64 available = std::max(inner - (n == 0 ? 0.0 : layout::detail::sanitize_length(in.spacing) * (n - 1.0)), 0.0);
    f64 sum_min = 0, sum = 0;
    for (u64 i = 0; i < n; ++i) {
      // The raw record may hold NaN, infinities or a min above its max, so the sizes are compared
      // with the normalised limits instead.
      const layout::detail::Limits l = layout::detail::normalise_in(kids[i], inner);
      // One thousandth of max, but at least 0.001: a max of 50 allows 0.05. An unbounded max would
      // give a tolerance so large that the min check could not fail, so the size itself is used
      // then.
      const f64 tolerance = 1e-3 * std::max(1.0, l.max < kMaxF ? l.max : std::max<f64>(sizes[i], 1));
      EXPECT_GE(sizes[i], l.min - tolerance) << "record " << i;
      EXPECT_LE(sizes[i], l.max + tolerance) << "record " << i;
      sum_min += l.min;
      sum += sizes[i];
    }
    // When the minimums alone exceed the space, overflow is allowed. Otherwise the sum may pass
    // the available length only by rounding: 200 allows up to 200.003.
    if (sum_min <= available) {
      EXPECT_LE(sum, available * (1 + 1e-5) + 1e-3) << "fits without overflow";
    }
  }
}

TEST(LayoutInvariants, InfoAndGridResultsAreFinite) {
  std::mt19937 rng(7);
  for (int round = 0; round < 1000; ++round) {
    SCOPED_TRACE(round);
    const u64 n = std::uniform_int_distribution<u64>(0, 6)(rng);
    std::vector<LayoutConstraints> kids;
    std::vector<layout::GridCellDescriptor> cells;
    for (u64 i = 0; i < n; ++i) {
      kids.push_back(random_constraints(rng));
      // Spans run from 0 to 3, so the zero span that counts as one is covered too.
      const u16 span = static_cast<u16>(std::uniform_int_distribution<int>(0, 3)(rng));
      cells.push_back({static_cast<u8>(i % 2 == 0), {layout::kAutoCell, layout::kAutoCell, span, span, {}}});
    }
    const layout::BoxPadding pad{odd_value(rng), odd_value(rng)};
    const LayoutConstraints along = layout::box_info_along(kids.data(), n, odd_value(rng), pad, round % 4);
    const LayoutConstraints across = layout::box_info_across(kids.data(), n, pad);
    // The order min, preferred, max must hold in the result even though the input records do not
    // keep it.
    for (const LayoutConstraints& c : {along, across}) {
      for (f32 v : {c.max, c.max_percent, c.min, c.min_percent, c.preferred, c.stretch}) ASSERT_TRUE(std::isfinite(v));
      EXPECT_LE(c.min, c.preferred);
      EXPECT_LE(c.preferred, c.max);
    }
    const CountedArray<u16> arrangement = layout::solve_grid(cells.data(), n, {}, {});
    const layout::GridAxisInput axis_in{odd_value(rng) * 4, odd_value(rng) / 8, odd_value(rng), odd_value(rng), &arrangement};
    // Axis 0 reads the columns and axis 1 the rows of the same arrangement.
    for (u32 axis : {0u, 1u}) {
      const CountedArray<f32> cache = layout::solve_grid_axis(axis_in, kids.data(), n, axis, {}, {});
      ASSERT_EQ(cache.size(), 2 * n);
      for (u64 i = 0; i < cache.size(); ++i) ASSERT_TRUE(std::isfinite(cache[i]));
      const LayoutConstraints info = layout::grid_info(arrangement, kids.data(), n, {}, {}, 3, pad, axis);
      for (f32 v : {info.max, info.min, info.preferred, info.stretch}) ASSERT_TRUE(std::isfinite(v));
    }
  }
}

}  // namespace
}  // namespace ui
