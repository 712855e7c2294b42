/*
 * Runs the box layout functions over tables of cases: dividing a length among children, combining
 * the children's constraints into those of the box, and merging two constraint records. The
 * solver's answer is a flat array of floats with a position and a size per child, and children in
 * ranges are reached through indices stored in that same array. Many cases feed NaN, infinite or
 * negative values and expect finite results. Fixtures also check that the counted arrays are
 * freed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/layout/box.h"
#include "platform/layout/cache.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

constexpr f32 kInf = std::numeric_limits<f32>::infinity();
// Stands for "no limit" in a maximum; the expected results show the same value where a limit is
// absent or a sum saturates.
constexpr f32 kMaxF = std::numeric_limits<f32>::max();
const f32 kNaN = std::nanf("");
// A signalling NaN, as raw bits written into a cell give it: the C library's fmin/fmax answer NaN
// for it instead of the other operand.
const f32 kSignallingNaN = std::numeric_limits<f32>::signaling_NaN();

// {max, max_percent, min, min_percent, preferred, stretch}
LayoutConstraints fixed(f32 v) { return {v, 100, v, 0, v, 0}; }
// The percentages 100 and 0 set no bound of their own, so only the absolute values count. In
// contrast, fixed() puts one value in maximum, minimum and preferred size, which leaves no room to
// grow or shrink.
LayoutConstraints pref(f32 p, f32 stretch = 0, f32 min = 0, f32 max = kMaxF) { return {max, 100, min, 0, p, stretch}; }

// Leak check for each test: the scope opens with the fixture and is read after the body's local
// variables have been destroyed.
class LayoutTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0) << "leaked blocks"; }
  memory::CounterScope scope_;
};

// The input only borrows the children's storage for the call. The result is copied into a plain
// vector, so the counted array is already freed when the function returns.
std::vector<f32> solve(f32 size, f32 spacing, f32 pb, f32 pe, u32 alignment, const std::vector<LayoutConstraints>& kids,
                       const std::vector<u32>& ranges = {}) {
  layout::BoxLayoutInput in{size, spacing, pb, pe, alignment, kids.data(), kids.size()};
  CountedArray<f32> cache = layout::solve_box(in, ranges);
  return {cache.data(), cache.data() + cache.size()};
}

struct SolveCase {
  const char* name;
  f32 size, spacing, pad_begin, pad_end;
  u32 alignment;
  std::vector<LayoutConstraints> kids;
  std::vector<f32> want;  // (position, size) per child
};

// Uses WithParamInterface because LayoutTest already derives from testing::Test; TestWithParam
// would bring in a second copy of that base.
class SolveBoxRules : public LayoutTest, public testing::WithParamInterface<SolveCase> {};

TEST_P(SolveBoxRules, PlacesChildrenByTheSizingRules) {
  const SolveCase& c = GetParam();
  const std::vector<f32> got = solve(c.size, c.spacing, c.pad_begin, c.pad_end, c.alignment, c.kids);
  // Has to stop the test on a mismatch, since the loop below indexes both vectors by the length of
  // one.
  ASSERT_EQ(got.size(), c.want.size());
  for (usize i = 0; i < got.size(); ++i) {
    EXPECT_TRUE(std::isfinite(got[i])) << "element " << i;
    EXPECT_FLOAT_EQ(got[i], c.want[i]) << "element " << i;
  }
}

// Alignment 0 stretches, 1 centres, 2 packs at the start and 3 at the end; 9 acts like 2. Growing:
// 100 - 20 = 80 left, shared 1 to 3, adds 20 and 60, giving 30 and 70. A child stopped by its
// maximum passes the rest on: 20 and 80. Shrinking: 80 wanted in 50 is 30 too much, and with 30
// and 20 of room above the minimums they give up 18 and 12, leaving 22 and 28. Percentages refer
// to the length without padding: 50% of 120 - 20 is 50.
INSTANTIATE_TEST_SUITE_P(
    Layout, SolveBoxRules,
    testing::Values(
        SolveCase{"fixed_children_with_padding_and_spacing", 100, 10, 5, 5, 2, {fixed(20), fixed(30)}, {5, 20, 35, 30}},
        SolveCase{"stretch_shares_left_over_by_weight", 100, 0, 0, 0, 0, {pref(10, 1), pref(10, 3)}, {0, 30, 30, 70}},
        SolveCase{"stretch_respects_max_and_reshares", 100, 0, 0, 0, 0, {pref(10, 1, 0, 20), pref(10, 1)},
                  {0, 20, 20, 80}},
        SolveCase{"stretch_zero_never_grows", 100, 0, 0, 0, 0, {pref(10, 0), pref(10, 1)}, {0, 10, 10, 90}},
        SolveCase{"no_stretch_leaves_space_after_last", 100, 0, 0, 0, 0, {pref(10), pref(20)}, {0, 10, 10, 20}},
        SolveCase{"center_splits_free_space", 100, 0, 0, 0, 1, {fixed(20), fixed(20)}, {30, 20, 50, 20}},
        SolveCase{"start_keeps_preferred_even_with_stretch", 100, 0, 0, 0, 2, {pref(20, 1)}, {0, 20}},
        SolveCase{"end_puts_free_space_first", 100, 0, 0, 0, 3, {fixed(20), fixed(20)}, {60, 20, 80, 20}},
        SolveCase{"unknown_alignment_reads_as_start", 100, 0, 0, 0, 9, {pref(20, 1)}, {0, 20}},
        SolveCase{"shrink_in_proportion_to_room_above_min", 50, 0, 0, 0, 0, {pref(40, 0, 10), pref(40, 0, 20)},
                  {0, 22, 22, 28}},
        SolveCase{"overflow_keeps_minimums", 10, 0, 0, 0, 0, {fixed(20), fixed(20)}, {0, 20, 20, 20}},
        SolveCase{"spacing_counts_against_the_length", 50, 10, 0, 0, 0, {pref(10, 1), pref(10, 1)}, {0, 20, 30, 20}},
        SolveCase{"max_percent_of_inner_length", 120, 0, 10, 10, 0, {{kMaxF, 50, 0, 0, 0, 1}}, {10, 50}},
        SolveCase{"min_percent_of_inner_length", 100, 0, 0, 0, 2, {{kMaxF, 100, 0, 30, 0, 0}}, {0, 30}},
        SolveCase{"max_below_min_lets_min_win", 100, 0, 0, 0, 0, {{5, 100, 15, 0, 0, 1}}, {0, 15}},
        SolveCase{"nan_size_reads_as_zero", kNaN, 0, 0, 0, 0, {pref(10)}, {0, 0}},
        SolveCase{"negative_size_reads_as_zero", -40, 0, 0, 0, 0, {pref(10, 1, 4)}, {0, 4}},
        SolveCase{"nan_preferred_reads_as_min", 100, 0, 0, 0, 2, {{kMaxF, 100, 7, 0, kNaN, 0}}, {0, 7}},
        SolveCase{"nan_stretch_and_max", 100, 0, 0, 0, 0, {{kNaN, 100, 0, 0, 10, kNaN}, pref(10, 1)},
                  {0, 10, 10, 90}},
        SolveCase{"negative_min_and_stretch_read_as_zero", 100, 0, 0, 0, 0, {{kMaxF, 100, -5, 0, 10, -1}},
                  {0, 10}},
        SolveCase{"nan_and_negative_spacing_and_padding", 100, kNaN, -3, kNaN, 2, {fixed(10), fixed(10)},
                  {0, 10, 10, 10}},
        SolveCase{"infinite_stretch_stays_finite", 100, 0, 0, 0, 0, {pref(0, kInf), pref(10)}, {0, 90, 90, 10}},
        SolveCase{"infinite_size_is_clamped", kInf, 0, 0, 0, 0, {pref(0, 1)}, {0, kMaxF}},
        SolveCase{"zero_space", 0, 0, 0, 0, 0, {pref(10, 1), pref(10, 1)}, {0, 0, 0, 0}},
        SolveCase{"no_children", 100, 10, 5, 5, 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Dynamic children: static slots keep their pairs; range slots hold float indices.
struct RangeCase {
  const char* name;
  std::vector<LayoutConstraints> kids;
  // A flat list of pairs: the index of the first child in the range, then the number of children.
  std::vector<u32> ranges;
  std::vector<f32> want;
};

class SolveBoxRanges : public LayoutTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(SolveBoxRanges, LaysOutTheCacheBySlot) {
  const RangeCase& c = GetParam();
  // Compares for exact equality, which works because all the values are small whole numbers.
  EXPECT_EQ(solve(100, 0, 0, 0, 2, c.kids, c.ranges), c.want);
}

// Each static child or range takes one pair of elements, and the range children's own pairs follow
// at the end. With four ranges after two static children, the slots fill elements 0 to 11, so
// child 2 lies at 12 and 13 and child 3 at 14 and 15. The empty ranges hold 16 and 17, just past
// the 16 elements. A range of several children stores only the indices of the first pair.
INSTANTIATE_TEST_SUITE_P(
    Layout, SolveBoxRanges,
    testing::Values(
        // [a, r0, r1, b] with the range {1, 2}: slots a, R, b; R's pairs appended.
        RangeCase{"range_in_the_middle", {fixed(10), fixed(1), fixed(2), fixed(20)}, {1, 2},
                  {0, 10, 6, 7, 13, 20, 10, 1, 11, 2}},
        RangeCase{"empty_range_points_past_the_end", {fixed(10), fixed(20)}, {1, 0}, {0, 10, 6, 7, 10, 20}},
        RangeCase{"empty_range_after_last_child", {fixed(10)}, {1, 0}, {0, 10, 4, 5}},
        RangeCase{"only_a_range", {fixed(5), fixed(5)}, {0, 2}, {2, 3, 0, 5, 5, 5}},
        // Four conditional slots of which the first and third hold an instance.
        RangeCase{"four_slots_two_present", {fixed(1), fixed(2), fixed(3), fixed(4)}, {2, 1, 3, 0, 3, 1, 4, 0},
                  {0, 1, 1, 2, 12, 13, 16, 17, 14, 15, 16, 17, 3, 3, 6, 4}},
        RangeCase{"odd_trailing_value_is_ignored", {fixed(10)}, {0}, {0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, StaticSlotsDoNotMoveWhenARangeFills) {
  const std::vector<f32> absent = solve(100, 0, 0, 0, 2, {fixed(10), fixed(20)}, {1, 0});
  // The child of size 7 fills the range between the two static children, so the last one moves
  // from 10 to 10 + 7 = 17.
  const std::vector<f32> present = solve(100, 0, 0, 0, 2, {fixed(10), fixed(7), fixed(20)}, {1, 1});
  ASSERT_EQ(present.size(), 8u);
  // The static child after the slot keeps elements 4 and 5 (its position moves, its place not).
  EXPECT_EQ(absent[5], 20);
  EXPECT_EQ(present[5], 20);
  EXPECT_EQ(present[4], 17);
  const CountedArray<f32> cache = CountedArray<f32>::from_values(std::span<const f32>(present));
  // The slot's elements 2 and 3 hold the indices 6 and 7, and the values found there are the
  // position 10 and the size 7.
  EXPECT_EQ(layout::jump_position(cache, 1, 0, -1), 10);
  EXPECT_EQ(layout::jump_size(cache, 1, 0, -1), 7);
  const CountedArray<f32> empty = CountedArray<f32>::from_values(std::span<const f32>(absent));
  // The empty range stores index 7 in an array of 6 elements, so the lookup returns the fallback
  // -1.
  EXPECT_EQ(layout::jump_size(empty, 1, 0, -1), -1);
}

TEST_F(LayoutTest, BadRangesStop) {
  const std::vector<LayoutConstraints> kids = {fixed(1), fixed(1), fixed(1)};
  layout::BoxLayoutInput in{100, 0, 0, 0, 0, kids.data(), kids.size()};
  // Starts at child 2 and asks for two, but child 2 is the last of the three.
  const u32 past_end[] = {2, 2};
  // The first range covers children 0 and 1, the second child 1 again. The indices are in bounds,
  // so this is a different kind of stop.
  const u32 overlapping[] = {0, 2, 1, 1};
  EXPECT_STOP(StopKind::index_out_of_bounds, layout::solve_box(in, past_end));
  EXPECT_STOP(StopKind::with_formatted_message, layout::solve_box(in, overlapping));
}

TEST_F(LayoutTest, SolveWithoutChildrenAllocatesNothing) {
  memory::CounterScope inner;
  layout::BoxLayoutInput in{100, 0, 0, 0, 0, nullptr, 12};  // a null run counts as no children
  EXPECT_EQ(layout::solve_box(in, nullptr, 0).size(), 0u);
  EXPECT_EQ(inner.allocations_made(), 0u);
}

// box_info_along / box_info_across.
struct InfoCase {
  const char* name;
  // Chooses the function under test. Spacing and alignment are passed only along the box's
  // direction; across it they have no effect.
  bool along;
  std::vector<LayoutConstraints> kids;
  f32 spacing;
  layout::BoxPadding padding;
  u32 alignment;
  LayoutConstraints want;
};

class BoxInfo : public LayoutTest, public testing::WithParamInterface<InfoCase> {};

TEST_P(BoxInfo, CombinesTheChildren) {
  const InfoCase& c = GetParam();
  const LayoutConstraints got = c.along ? layout::box_info_along(c.kids.data(), c.kids.size(), c.spacing, c.padding, c.alignment)
                                        : layout::box_info_across(c.kids.data(), c.kids.size(), c.padding);
  // Compares field by field, so that a failure names the value that is wrong.
  EXPECT_FLOAT_EQ(got.max, c.want.max);
  EXPECT_FLOAT_EQ(got.max_percent, c.want.max_percent);
  EXPECT_FLOAT_EQ(got.min, c.want.min);
  EXPECT_FLOAT_EQ(got.min_percent, c.want.min_percent);
  EXPECT_FLOAT_EQ(got.preferred, c.want.preferred);
  EXPECT_FLOAT_EQ(got.stretch, c.want.stretch);
}

// Along the box, values add up with spacing 4 and padding 3: the maximum is 10 + 50 + 7 = 67, the
// minimum 10 + 5 + 7 = 22 and the preferred size 10 + 20 + 7 = 37. Across it the largest child
// decides, plus padding: 30 + 2 = 32 for the maximum. Without children no spacing is added, and an
// alignment other than stretch lifts the maximum, as free space may stay empty.
INSTANTIATE_TEST_SUITE_P(
    Layout, BoxInfo,
    testing::Values(
        InfoCase{"along_sums_with_spacing_and_padding", true, {fixed(10), pref(20, 1, 5, 50)}, 4, {1, 2}, 0,
                 {67, 100, 22, 0, 37, 1}},
        InfoCase{"along_non_stretch_alignment_is_unbounded", true, {fixed(10), fixed(20)}, 0, {0, 0}, 2,
                 {kMaxF, 100, 30, 0, 30, 0}},
        InfoCase{"along_no_children_is_the_padding", true, {}, 10, {3, 4}, 0, {kMaxF, 100, 7, 0, 7, 0}},
        InfoCase{"along_unbounded_child_saturates", true, {pref(1), pref(1)}, 0, {0, 0}, 0, {kMaxF, 100, 0, 0, 2, 0}},
        InfoCase{"along_nan_child_reads_by_the_rules", true, {{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}}, 0, {0, 0}, 0,
                 {kMaxF, 100, 0, 0, 0, 0}},
        InfoCase{"across_takes_the_largest", false, {fixed(10), pref(20, 2, 5, 30)}, 0, {1, 1}, 0,
                 {32, 100, 12, 0, 22, 2}},
        InfoCase{"across_fixed_children_fix_the_box", false, {fixed(30), fixed(30)}, 0, {0, 0}, 0,
                 {30, 100, 30, 0, 30, 0}},
        InfoCase{"across_no_children", false, {}, 0, {2, 2}, 0, {kMaxF, 100, 4, 0, 4, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// merge_constraints: the explicit record first, the tighter of the two wins.
struct MergeCase {
  const char* name;
  LayoutConstraints fixed, own, want;
};

class Merge : public LayoutTest, public testing::WithParamInterface<MergeCase> {};

TEST_P(Merge, TakesTheTighterLimits) {
  const MergeCase& c = GetParam();
  const LayoutConstraints got = layout::merge_constraints(c.fixed, c.own);
  // Exact comparison of whole records; it can hold only because no expected record contains NaN.
  EXPECT_EQ(got, c.want);
}

// The smaller maximum and the larger minimum win, then the rest is brought in line. A maximum of
// 10 against a minimum of 25 becomes 25, and the preferred size 0 is raised to 25 as well; a fixed
// extent of 30 likewise lifts a preferred 12 to 30. If one side is NaN the other is used, and if
// both are, the field gets its neutral value.
INSTANTIATE_TEST_SUITE_P(
    Layout, Merge,
    testing::Values(
        MergeCase{"default_is_neutral", LayoutConstraints::DEFAULT, {50, 80, 10, 5, 20, 1}, {50, 80, 10, 5, 20, 1}},
        MergeCase{"default_keeps_zero_stretch", LayoutConstraints::DEFAULT, {kMaxF, 100, 0, 0, 12, 0},
                  {kMaxF, 100, 0, 0, 12, 0}},
        MergeCase{"fixed_extent_wins", {30, 100, 30, 0, 0, 1}, {kMaxF, 100, 0, 0, 12, 1}, {30, 100, 30, 0, 30, 1}},
        MergeCase{"min_above_max_raises_max", {10, 100, 0, 0, 0, 1}, {kMaxF, 100, 25, 0, 0, 1},
                  {25, 100, 25, 0, 25, 1}},
        MergeCase{"nan_takes_the_other_operand", {kNaN, kNaN, 3, kNaN, kNaN, kNaN}, {40, 90, kNaN, 10, 20, 1},
                  {40, 90, 3, 10, 20, 1}},
        MergeCase{"signalling_nan_takes_the_other_operand",
                  {kSignallingNaN, kSignallingNaN, 3, kSignallingNaN, kSignallingNaN, 10},
                  {40, 90, kSignallingNaN, 10, 20, kSignallingNaN}, {40, 90, 3, 10, 20, 10}},
        MergeCase{"both_nan_give_neutral_values", {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN},
                  {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}, {kMaxF, 100, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui
