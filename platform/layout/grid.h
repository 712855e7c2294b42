// Grid layout: children placed in rows and columns. solve_grid turns the children's descriptors
// into an arrangement (which cell each child occupies); solve_grid_axis and grid_info then work on
// one axis at a time, the columns (axis 0) or the rows (axis 1), with the children's
// LayoutConstraints along that axis.
//
//   GridCellDescriptor cells[4] = {{1, kAutoPlacement}, {0, kAutoPlacement},
//                                  {1, kAutoPlacement}, {0, kAutoPlacement}};   // 2 rows of 2
//   CountedArray<u16> arrangement = layout::solve_grid(cells, 4, {}, {});
//   GridAxisInput columns{/*size=*/300, /*spacing=*/10, 0, 0, &arrangement};
//   CountedArray<f32> xs = layout::solve_grid_axis(columns, widths, 4, /*axis=*/0, {}, {});
//   // xs[2k], xs[2k+1]: child k's start and size along the columns
//
// Placement rules (solve_grid), child by child in order:
//   1. A child whose new-row flag is set starts the next row at column 0, unless the current row
//      is still empty (so a flag on the first child opens row 0, not an empty row).
//   2. Its column is the placement's column, or the next free column of the current row when the
//      placement says kAutoCell; likewise its row (the current row when automatic).
//   3. Spans of 0 count as 1. The next automatic column is the child's column plus its span.
//      Automatic placement does not skip cells covered by an earlier child's row span.
//   4. Rows and columns saturate at 0xFFFE (kAutoCell is never a result).
// Arrangement format: four u16 per child, {column, row, column span, row span}.
//
// Track rules (solve_grid_axis, grid_info), for the tracks of the asked axis:
//   1. A track's min, preferred, max and stretch are the largest of those of the children that
//      occupy it alone (span 1), read by the rules of platform/layout/sizing.h (percentages of
//      the grid's inner length in solve_grid_axis); a track without such a child is {0, 0, 0, 0}.
//   2. A spanning child whose min (then preferred) exceeds its tracks' sum plus the spacing
//      between them adds the excess in equal parts to those tracks' mins (preferred sizes).
//   3. A track's max is raised to its min and its preferred clamped into [min, max].
//   4. The tracks are shared like the items of a box under alignment `stretch`; a child's start
//      is its first track's position and its size runs to the end of its last track.
// grid_info combines the tracks like box_info_along under alignment `stretch`.
//
// The two range lists of each operation name children contributed by repeaters, as u32 pairs
// {first record, record count} like solve_box's ranges. In a grid every record is a cell of its
// own, so the lists do not change the result; they are checked, and a range past the run of
// records stops with panic::index_out_of_bounds (end, count).
#pragma once

#include <span>

#include "platform/layout/box.h"

namespace ui::layout {

inline constexpr u16 kAutoCell = 0xFFFF;

// Where one child goes: a fixed cell or kAutoCell, and its spans. 16 bytes.
struct GridPlacement {
  u16 column = kAutoCell;
  u16 row = kAutoCell;
  u16 column_span = 1;
  u16 row_span = 1;
  u16 reserved[4] = {};
};
static_assert(sizeof(GridPlacement) == 16);

inline constexpr GridPlacement kAutoPlacement{};

struct GridCellDescriptor {
  u8 new_row = 0;  // 1: this child starts a new row
  GridPlacement placement;
};

struct GridAxisInput {
  f32 size = 0;
  f32 spacing = 0;
  f32 padding_begin = 0;
  f32 padding_end = 0;
  const CountedArray<u16>* arrangement = nullptr;  // from solve_grid; null reads as empty
};

CountedArray<u16> solve_grid(const GridCellDescriptor* cells, u64 count, std::span<const u32> ranges_a,
                             std::span<const u32> ranges_b);

// Child k's start and size along the axis at 2k and 2k+1. An arrangement shorter than four
// values per child stops with panic::index_out_of_bounds.
CountedArray<f32> solve_grid_axis(const GridAxisInput& input, const LayoutConstraints* children, u64 count,
                                  u32 axis, std::span<const u32> ranges_a, std::span<const u32> ranges_b);

LayoutConstraints grid_info(const CountedArray<u16>& arrangement, const LayoutConstraints* children, u64 count,
                            std::span<const u32> ranges_a, std::span<const u32> ranges_b, f32 spacing,
                            BoxPadding padding, u32 axis);

}  // namespace ui::layout
