/*
 * Turns child descriptors into a cell arrangement in one pass, then sizes one axis at a time from
 * that arrangement. Both axis operations count the tracks, zero them and fold the children's
 * limits into them with build_tracks. solve_grid_axis then shares the inner length among the
 * tracks and reads positions back per child, while grid_info hands the tracks to box_info_along as
 * if they were the items of a box. The arrangement and the constraints must describe the same
 * children in the same order, since both are indexed by the child's number.
 */
#include "platform/layout/grid.h"

#include <algorithm>

#include "platform/layout/scratch.h"

namespace ui::layout {
namespace {

constexpr u64 kLastCell = 0xFFFE;

// A trailing value without a partner is ignored. The sum is widened to u64 first, so {4294967295,
// 2} is checked as 4294967297 and does not wrap to 1.
void check_ranges(std::span<const u32> values, u64 count) {
  for (u64 i = 0; i + 1 < values.size(); i += 2) {
    const u64 end = u64{values[i]} + values[i + 1];
    if (end > count) panic::index_out_of_bounds(end, count);
  }
}

struct Cell {
  u64 start;
  u64 span;
};

// Checking the highest of the child's four indices covers the lower ones too. For child 2 on axis
// 1 the values come from elements 9 and 11. A span is at least 1 in the result, so callers can
// compute span - 1 without wrapping below zero.
Cell cell_of(const CountedArray<u16>& arrangement, u64 child, u32 axis) {
  const u64 last = 4 * child + 3;
  if (last >= arrangement.size()) panic::index_out_of_bounds(last, arrangement.size());
  const u64 a = axis == 0 ? 0 : 1;
  return {arrangement[4 * child + a], std::max<u64>(arrangement[4 * child + 2 + a], 1)};
}

// Track rules 1 to 3; `parent` < 0 means percentages are not applied.
void build_tracks(const CountedArray<u16>& arrangement, const LayoutConstraints* children, u64 count, u32 axis,
                  f64 spacing, f64 parent, Scratch<detail::SizedItem>& tracks) {
  // Children of span 1 go first, because the second pass measures spanning children against the
  // finished sums of these tracks.
  for (u64 k = 0; k < count; ++k) {
    const Cell c = cell_of(arrangement, k, axis);
    if (c.span != 1) continue;
    const detail::Limits l = parent < 0 ? detail::normalise(children[k]) : detail::normalise_in(children[k], parent);
    detail::Limits& t = tracks[c.start].limits;
    t.min = std::max(t.min, l.min);
    t.preferred = std::max(t.preferred, l.preferred);
    t.max = std::max(t.max, l.max);
    t.stretch = std::max(t.stretch, l.stretch);
  }
  for (u64 k = 0; k < count; ++k) {
    const Cell c = cell_of(arrangement, k, axis);
    if (c.span == 1) continue;
    const detail::Limits l = parent < 0 ? detail::normalise(children[k]) : detail::normalise_in(children[k], parent);
    // With spacing 10 and track mins 40 and 60 the sum is 110. A child of span 2 with min 150 then
    // adds 20 to each, giving 60 + 10 + 80 = 150. Growth from one spanning child counts in the
    // sums of the next, so the order of the children can affect the result.
    const f64 gaps = spacing * static_cast<f64>(c.span - 1);
    f64 min_sum = gaps, pref_sum = gaps;
    for (u64 t = c.start; t < c.start + c.span; ++t) {
      min_sum += tracks[t].limits.min;
      pref_sum += tracks[t].limits.preferred;
    }
    const f64 span = static_cast<f64>(c.span);
    for (u64 t = c.start; t < c.start + c.span; ++t) {
      if (l.min > min_sum) tracks[t].limits.min += (l.min - min_sum) / span;
      if (l.preferred > pref_sum) tracks[t].limits.preferred += (l.preferred - pref_sum) / span;
    }
  }
  // The max is raised before the clamp because std::clamp needs its lower bound not to exceed its
  // upper one. A track that only spanning children occupy arrives with max 0, so its preferred
  // size ends equal to its min.
  for (u64 t = 0; t < tracks.size(); ++t) {
    detail::Limits& l = tracks[t].limits;
    l.max = std::max(l.max, l.min);
    l.preferred = std::clamp(l.preferred, l.min, l.max);
  }
}

// The count is the furthest cell end, so start + span - 1 is a valid track index for each child
// counted here. A child at column 3 with span 2 gives 5 tracks, even if nothing occupies the first
// three.
u64 track_count(const CountedArray<u16>& arrangement, u64 count, u32 axis) {
  u64 tracks = 0;
  for (u64 k = 0; k < count; ++k) {
    const Cell c = cell_of(arrangement, k, axis);
    tracks = std::max(tracks, c.start + c.span);
  }
  return tracks;
}

// Empty tracks start at {0, 0, 0, 0}, not at the unbounded default of Limits.
void clear_tracks(Scratch<detail::SizedItem>& tracks) {
  // build_tracks keeps the larger max, so starting from the unbounded default would leave it
  // unbounded whatever the children say.
  for (u64 t = 0; t < tracks.size(); ++t) tracks[t].limits = detail::Limits{0, 0, 0, 0};
}

}  // namespace

CountedArray<u16> solve_grid(const GridCellDescriptor* cells, u64 count, std::span<const u32> ranges_a,
                             std::span<const u32> ranges_b) {
  if (cells == nullptr) count = 0;
  check_ranges(ranges_a, count);
  check_ranges(ranges_b, count);
  // Dividing the limit by 4 keeps the check itself from overflowing, and it must come before 4 *
  // count is computed.
  if (count > counted::max_capacity(sizeof(u16)) / 4) panic::vec_alloc_failed();
  CountedArray<u16> arrangement = CountedArray<u16>::with_length(4 * count);
  u16* out = arrangement.mutable_data();
  // These three values carry automatic placement from one child to the next. A fixed row does not
  // change `row`, but the child's column and span still set next_column.
  u64 row = 0, next_column = 0;
  bool row_has_cells = false;
  for (u64 k = 0; k < count; ++k) {
    const GridPlacement& p = cells[k].placement;
    if (cells[k].new_row != 0 && row_has_cells) {  // rule 1
      row = std::min(row + 1, kLastCell);
      next_column = 0;
    }
    const u64 column = p.column == kAutoCell ? next_column : p.column;  // rule 2
    const u64 at_row = p.row == kAutoCell ? row : p.row;
    const u64 column_span = std::max<u64>(p.column_span, 1);  // rule 3
    const u64 row_span = std::max<u64>(p.row_span, 1);
    out[4 * k + 0] = static_cast<u16>(std::min(column, kLastCell));  // rule 4
    out[4 * k + 1] = static_cast<u16>(std::min(at_row, kLastCell));
    out[4 * k + 2] = static_cast<u16>(column_span);
    out[4 * k + 3] = static_cast<u16>(row_span);
    next_column = std::min(column + column_span, kLastCell);
    row_has_cells = true;
  }
  return arrangement;
}

CountedArray<f32> solve_grid_axis(const GridAxisInput& input, const LayoutConstraints* children, u64 count,
                                  u32 axis, std::span<const u32> ranges_a, std::span<const u32> ranges_b) {
  if (children == nullptr) count = 0;
  check_ranges(ranges_a, count);
  check_ranges(ranges_b, count);
  // With a null arrangement and at least one child, cell_of stops on index 3 of length 0; with no
  // children the result is simply empty.
  static const CountedArray<u16> kNoArrangement;
  const CountedArray<u16>& arrangement = input.arrangement != nullptr ? *input.arrangement : kNoArrangement;
  const f64 spacing = detail::sanitize_length(input.spacing);
  const f64 begin = detail::sanitize_length(input.padding_begin);
  const f64 inner =
      std::max(detail::sanitize_length(input.size) - begin - detail::sanitize_length(input.padding_end), 0.0);

  Scratch<detail::SizedItem> tracks(track_count(arrangement, count, axis));
  clear_tracks(tracks);
  build_tracks(arrangement, children, count, axis, spacing, inner, tracks);
  const u64 t_count = tracks.size();
  // The zero case keeps t_count - 1 from wrapping. With inner length 270, spacing 10 and three
  // tracks, 250 is left to share; a negative remainder is raised to 0 inside distribute. The
  // returned left-over is not needed, since `stretch` places it after the last track.
  const f64 gaps = t_count == 0 ? 0.0 : spacing * static_cast<f64>(t_count - 1);
  detail::distribute(tracks.data(), t_count, inner - gaps, Alignment::stretch);
  Scratch<f64> starts(t_count);
  f64 position = begin;
  for (u64 t = 0; t < t_count; ++t) {
    starts[t] = position;
    position += tracks[t].size + spacing;
  }

  if (count > counted::max_capacity(sizeof(f32)) / 2) panic::vec_alloc_failed();
  CountedArray<f32> cache = CountedArray<f32>::with_length(2 * count);
  f32* out = cache.mutable_data();
  for (u64 k = 0; k < count; ++k) {
    const Cell c = cell_of(arrangement, k, axis);
    // A spanning child's size includes the gaps it crosses. With tracks of 100 and 150, spacing 10
    // and begin 10, the starts are 10 and 120, so a child over both gets 120 + 150 - 10 = 260. The
    // subtraction runs in f64 and is narrowed once.
    const u64 last = c.start + c.span - 1;
    out[2 * k] = detail::narrow(starts[c.start]);
    out[2 * k + 1] = detail::narrow(starts[last] + tracks[last].size - starts[c.start]);
  }
  return cache;
}

LayoutConstraints grid_info(const CountedArray<u16>& arrangement, const LayoutConstraints* children, u64 count,
                            std::span<const u32> ranges_a, std::span<const u32> ranges_b, f32 spacing,
                            BoxPadding padding, u32 axis) {
  if (children == nullptr) count = 0;
  check_ranges(ranges_a, count);
  check_ranges(ranges_b, count);
  const f64 gap = detail::sanitize_length(spacing);
  Scratch<detail::SizedItem> tracks(track_count(arrangement, count, axis));
  clear_tracks(tracks);
  // No parent length is known here, so -1 makes build_tracks leave percentages out. `gap` only
  // enters the sums of spanning children; the spacing between tracks is left to box_info_along.
  build_tracks(arrangement, children, count, axis, gap, -1.0, tracks);
  Scratch<LayoutConstraints> records(tracks.size());
  for (u64 t = 0; t < tracks.size(); ++t) {
    const detail::Limits& l = tracks[t].limits;
    records[t] = LayoutConstraints{detail::narrow(l.max), 100, detail::narrow(l.min), 0, detail::narrow(l.preferred),
                                   detail::narrow(l.stretch)};
  }
  return box_info_along(records.data(), records.size(), spacing, padding, /*alignment=*/0);
}

}  // namespace ui::layout
