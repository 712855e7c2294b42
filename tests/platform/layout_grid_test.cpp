/*
 * Tests the grid solver and the reads made from a layout cache. Cell descriptors go through
 * solve_grid, which yields four u16 per child: column, row, column span and row span. That
 * arrangement, with one constraint record per child, then feeds solve_grid_axis, which gives a
 * position and a size per child, and grid_info, which folds the children into one constraint
 * record. The later tests read flat f32 caches, where a slot can hold the index at which its
 * repeated rows begin. The LayoutGrid fixture also checks that each of its tests gives back its
 * counted memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/layout/cache.h"
#include "platform/layout/grid.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

constexpr f32 kMaxF = std::numeric_limits<f32>::max();

// The values run max, max_percent, min, min_percent, preferred, stretch. With max, min and
// preferred all equal to v and no stretch, the child asks for exactly v.
LayoutConstraints fixed(f32 v) { return {v, 100, v, 0, v, 0}; }
LayoutConstraints pref(f32 p, f32 stretch = 0, f32 min = 0) { return {kMaxF, 100, min, 0, p, stretch}; }

class LayoutGrid : public testing::Test {
 protected:
  // Runs after the test body has returned, so arrays local to the body are already released;
  // scope_ began counting when the fixture was constructed, before the body.
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0) << "leaked blocks"; }
  memory::CounterScope scope_;
};

// Copies the result into a plain vector so that cases can compare it with a literal list; the
// counted array is released on return.
std::vector<u16> arrange(const std::vector<layout::GridCellDescriptor>& cells) {
  CountedArray<u16> a = layout::solve_grid(cells.data(), cells.size(), {}, {});
  return {a.data(), a.data() + a.size()};
}

TEST_F(LayoutGrid, NewRowFlagOnEvenChildrenGivesRowsOfTwo) {
  std::vector<layout::GridCellDescriptor> cells(12);
  for (usize k = 0; k < cells.size(); ++k) cells[k].new_row = k % 2 == 0 ? 1 : 0;
  const std::vector<u16> a = arrange(cells);
  // Twelve children of four elements each. The assertion ends the test here on a wrong size,
  // because the loop below indexes up to element 47.
  ASSERT_EQ(a.size(), 48u);
  for (u16 k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(a[4 * k + 0], k % 2);  // column
    EXPECT_EQ(a[4 * k + 1], k / 2);  // row
    EXPECT_EQ(a[4 * k + 2], 1);
    EXPECT_EQ(a[4 * k + 3], 1);
  }
}

struct PlacementCase {
  const char* name;
  std::vector<layout::GridCellDescriptor> cells;
  std::vector<u16> want;
};

// LayoutGrid already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GridPlacementRules : public LayoutGrid, public testing::WithParamInterface<PlacementCase> {};

TEST_P(GridPlacementRules, Arranges) { EXPECT_EQ(arrange(GetParam().cells), GetParam().want); }

// Marks a column or row that the solver is to choose, as the span cases below show.
constexpr u16 A = layout::kAutoCell;
// Each group of four in the expected list is one child. The child after the explicit cell (3, 2)
// lands at column 4 but row 0: an explicit cell moves the column cursor, not the automatic row. A
// first child with the new-row flag stays in row 0, since that row is still empty. After a span of
// 2 from column 0, the next child goes to column 2.
INSTANTIATE_TEST_SUITE_P(
    Layout, GridPlacementRules,
    testing::Values(
        PlacementCase{"no_flags_is_one_row", {{0, {}}, {0, {}}, {0, {}}}, {0, 0, 1, 1, 1, 0, 1, 1, 2, 0, 1, 1}},
        PlacementCase{"flag_on_empty_row_opens_no_extra_row", {{1, {}}, {1, {}}}, {0, 0, 1, 1, 0, 1, 1, 1}},
        PlacementCase{"explicit_cell_then_auto_continues_after_it", {{0, {3, 2, 1, 1}}, {0, {}}},
                      {3, 2, 1, 1, 4, 0, 1, 1}},
        PlacementCase{"column_span_advances_the_cursor", {{0, {A, A, 2, 1}}, {0, {}}}, {0, 0, 2, 1, 2, 0, 1, 1}},
        PlacementCase{"zero_span_counts_as_one", {{0, {A, A, 0, 0}}}, {0, 0, 1, 1}},
        PlacementCase{"no_cells", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutGrid, ColumnsTakeTheWidestChildAndShareByStretch) {
  // 2 x 2: column 0 holds 30 and 50 wide labels, column 1 two stretching fields.
  std::vector<layout::GridCellDescriptor> cells = {{1, {}}, {0, {}}, {1, {}}, {0, {}}};
  const CountedArray<u16> arrangement = layout::solve_grid(cells.data(), cells.size(), {}, {});
  const std::vector<LayoutConstraints> widths = {pref(30), pref(10, 1), pref(50), pref(10, 1)};
  // Size 200, spacing 10, then 5 of padding at each end. The input only points at the arrangement,
  // which must therefore outlive the calls that use it.
  const layout::GridAxisInput columns{200, 10, 5, 5, &arrangement};
  const CountedArray<f32> xs = layout::solve_grid_axis(columns, widths.data(), widths.size(), 0, {}, {});
  // Results come in child order, so children 0 and 2 repeat the pair of column 0. Column 1 starts
  // at 5 + 50 + 10 = 65.
  const std::vector<f32> got(xs.data(), xs.data() + xs.size());
  // Inner 190, less one spacing: 180; column 0 takes 50, column 1 the rest (130).
  EXPECT_EQ(got, (std::vector<f32>{5, 50, 65, 130, 5, 50, 65, 130}));

  // Spacing and padding add 10 + 10 to the sums over the columns: min is 0 + 0 + 20 and preferred
  // is 50 + 10 + 20. Column 1 contributes its stretch once, although two children in it ask for 1.
  const LayoutConstraints info =
      layout::grid_info(arrangement, widths.data(), widths.size(), {}, {}, 10, {5, 5}, 0);
  EXPECT_FLOAT_EQ(info.min, 20);
  EXPECT_FLOAT_EQ(info.preferred, 80);
  EXPECT_FLOAT_EQ(info.stretch, 1);
}

TEST_F(LayoutGrid, SpanningChildWidensItsTracks) {
  // Row 0: two 10-wide cells; row 1: one child spanning both columns with min 50.
  std::vector<layout::GridCellDescriptor> cells = {{1, {}}, {0, {}}, {1, {A, A, 2, 1}}};
  const CountedArray<u16> arrangement = layout::solve_grid(cells.data(), cells.size(), {}, {});
  const std::vector<LayoutConstraints> widths = {fixed(10), fixed(10), pref(50, 0, 50)};
  const LayoutConstraints info = layout::grid_info(arrangement, widths.data(), widths.size(), {}, {}, 10, {}, 0);
  EXPECT_FLOAT_EQ(info.min, 50);  // each track raised by (50 - 30) / 2 = 10
  const layout::GridAxisInput columns{50, 10, 0, 0, &arrangement};
  const CountedArray<f32> xs = layout::solve_grid_axis(columns, widths.data(), widths.size(), 0, {}, {});
  // The raised tracks are 20 wide, past the max of 10 of the single cells in them. Column 1 starts
  // at 20 + 10 = 30, and the spanning child's size includes the spacing it crosses: 20 + 10 + 20 =
  // 50.
  EXPECT_EQ(std::vector<f32>(xs.data(), xs.data() + xs.size()), (std::vector<f32>{0, 20, 30, 20, 0, 50}));
}

TEST_F(LayoutGrid, RowsUseTheRowAxisOfTheArrangement) {
  std::vector<layout::GridCellDescriptor> cells = {{1, {}}, {0, {}}, {1, {}}, {0, {}}};
  const CountedArray<u16> arrangement = layout::solve_grid(cells.data(), cells.size(), {}, {});
  // Child 1 allows at most 20 but gets 30, the height its row needs for child 0. Row 1 starts at
  // 30 + 10 = 40, and the 30 left over stays unused because nothing stretches.
  const std::vector<LayoutConstraints> heights = {fixed(30), fixed(20), fixed(30), fixed(30)};
  const layout::GridAxisInput rows{100, 10, 0, 0, &arrangement};
  const CountedArray<f32> ys = layout::solve_grid_axis(rows, heights.data(), heights.size(), 1, {}, {});
  EXPECT_EQ(std::vector<f32>(ys.data(), ys.data() + ys.size()), (std::vector<f32>{0, 30, 0, 30, 40, 30, 40, 30}));
}

TEST_F(LayoutGrid, ShortArrangementAndBadRangesStop) {
  const std::vector<LayoutConstraints> kids = {fixed(1), fixed(1)};
  // Four elements describe one child, so solving for two children must stop instead of reading a
  // fifth element.
  const CountedArray<u16> short_arrangement = CountedArray<u16>::from_values({0, 0, 1, 1});
  const layout::GridAxisInput in{10, 0, 0, 0, &short_arrangement};
  EXPECT_STOP(StopKind::index_out_of_bounds, layout::solve_grid_axis(in, kids.data(), kids.size(), 0, {}, {}));
  // A pair of first record and count: it asks for five records from index 1, while the call passes
  // only one record.
  const u32 past_end[] = {1, 5};
  EXPECT_STOP(StopKind::index_out_of_bounds, layout::grid_info(short_arrangement, kids.data(), 1, past_end, {}, 0, {}, 0));
}

// Layout-cache readers.
struct JumpCase {
  const char* name;
  std::vector<f32> cache;
  u64 slot, row;
  f32 want;
};
// No cache below contains -1, so this result can only be the fallback.
constexpr f32 kFallback = -1.0f;
// Slot 1 is the pair at elements 2 and 3, and its first element holds 4, the index of row 0's
// position. Row r is then at 4 + 2 * r: row 1 reads element 6, which is 30, and row 2 would be
// element 8, just past the end.
const std::vector<f32> kTwoRows = {0, 10, /*slot 1 ->*/ 4, 5, /*row 0*/ 10, 20, /*row 1*/ 30, 20};

class CacheJumpRead : public LayoutGrid, public testing::WithParamInterface<JumpCase> {};

TEST_P(CacheJumpRead, AnswersHeldPositionOrFallback) {
  const JumpCase& c = GetParam();
  const CountedArray<f32> cache = CountedArray<f32>::from_values(std::span<const f32>(c.cache));
  EXPECT_EQ(layout::jump_position(cache, c.slot, c.row, kFallback), c.want);
}

// NaN and negative indices become 0 and so read 7. An index of 2.9 becomes 2, which is the slot's
// own element, so 2.9 itself comes back. In the last case the row is 2^63 - 1: 2 + 2 * row would
// wrap to 0 in 64 bits and return 7 instead of the fallback.
INSTANTIATE_TEST_SUITE_P(
    Layout, CacheJumpRead,
    testing::Values(JumpCase{"first_row", kTwoRows, 1, 0, 10}, JumpCase{"second_row", kTwoRows, 1, 1, 30},
                    JumpCase{"past_end_gives_fallback", kTwoRows, 1, 2, kFallback},
                    JumpCase{"nan_index_saturates_to_zero", {7, 10, std::nanf(""), 5}, 1, 0, 7},
                    JumpCase{"negative_index_saturates_to_zero", {7, 10, -3, 5}, 1, 0, 7},
                    JumpCase{"fraction_is_dropped", {7, 10, 2.9f, 5}, 1, 0, 2.9f},
                    JumpCase{"huge_index_gives_fallback", {7, 10, 1e30f, 5}, 1, 0, kFallback},
                    JumpCase{"huge_row_does_not_wrap", {7, 10, 2, 5}, 1, ~u64{0} / 2, kFallback}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutGrid, LiteralReadPastTheEndStops) {
  const CountedArray<f32> cache = CountedArray<f32>::from_values({1, 2});
  EXPECT_EQ(layout::cache_at(cache, 1), 2);
  for (u64 index : {u64{2}, u64{100}}) {
    EXPECT_STOP(StopKind::index_out_of_bounds, layout::cache_at(cache, index));
  }
  // A jump read whose slot element itself is missing stops the same way.
  EXPECT_THROW(layout::jump_size(cache, 1, 0, kFallback), Stop);
}

// Converting an infinite or out-of-range float to an integer is undefined in C++, so the limits
// need defined results. 16777216 is 2^24, up to which an f32 holds every whole number exactly.
TEST(LayoutHeldIndex, SaturatesEveryFloat) {
  EXPECT_EQ(layout::held_index(std::numeric_limits<f32>::infinity()), ~u64{0});
  EXPECT_EQ(layout::held_index(-std::numeric_limits<f32>::infinity()), 0u);
  EXPECT_EQ(layout::held_index(16777216.0f), 16777216u);
}

}  // namespace
}  // namespace ui
