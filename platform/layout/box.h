// Box layout: a row or column of children along one axis. Layout bindings combine the children's
// LayoutConstraints into the box's own constraints (box_info_along, box_info_across), merge an
// element's explicit constraints with its own (merge_constraints), and solve the box into a
// layout cache (solve_box) from which the children's positions and sizes are read.
//
//   LayoutConstraints kids[2] = {text_info, button_info};
//   BoxLayoutInput in{/*size=*/200, /*spacing=*/10, /*padding=*/5, 5, /*alignment=*/0, kids, 2};
//   CountedArray<f32> cache = layout::solve_box(in, nullptr, 0);   // new array, count 1
//   cache[0], cache[1]   // first child's position (padding applied) and size along the axis
//   LayoutConstraints along = layout::box_info_along(kids, 2, 10, {5, 5}, 0);
//
// The sizing rules (how a record is read, how length is shared, what the alignment codes mean)
// are written once in platform/layout/sizing.h. Every operation is a pure function of its inputs,
// returns finite values for any input, and allocates only the cache it returns (plus one scratch
// block per solve while it runs).
//
// Layout cache format (solve_box with dynamic children). The children are one flat run of records:
// static children and, at their place in child order, the records of repeated or conditional
// children. `ranges` names the dynamic children as u32 pairs {index of the slot's first record in
// the run, number of records}, in child order. A slot is a static child or a whole range:
//   - the cache holds two elements per slot, in slot order: a static slot k has its position at
//     2k and its size at 2k+1; those elements never move, whatever the ranges hold;
//   - a range slot k holds at 2k and 2k+1, as floats, the indices of its first instance's position
//     and size; instance r lies at those indices + 2r. The instances' pairs are appended after all
//     slot elements, in slot order. An empty range still takes its two elements; they hold the
//     cache's length and length + 1, past the end, where readers use their fallback
//     (platform/layout/cache.h).
// Example: children [a, r0, r1, b], ranges {1, 2} -> [a.pos, a.size, 6, 7, b.pos, b.size,
// r0.pos, r0.size, r1.pos, r1.size].
#pragma once

#include <span>

#include "platform/layout/sizing.h"
#include "platform/text/counted.h"
#include "platform/values/layout_constraints.h"

namespace ui::layout {

// Padding along one axis; begin is the left or top padding.
struct BoxPadding {
  f32 begin = 0;
  f32 end = 0;
};
static_assert(sizeof(BoxPadding) == 8);

// What solve_box reads.
struct BoxLayoutInput {
  f32 size = 0;           // the box's length along its axis
  f32 spacing = 0;        // between two neighbouring records
  f32 padding_begin = 0;
  f32 padding_end = 0;
  u32 alignment = 0;      // code, see Alignment
  const LayoutConstraints* children = nullptr;  // `count` records along the axis, in child order
  u64 count = 0;
};

// Combines an element's explicit constraints (`fixed`, always the first operand: a constant such
// as LayoutConstraints::DEFAULT or a record of the description) with its own (`own`, measured or
// computed). Both records act as limits, so the result is the tighter of the two:
//   max, max_percent: the smaller;   min, min_percent: the larger;
//   preferred: the larger;           stretch: the smaller (both must allow growth);
//   a min above the max raises the max to it; the preferred is clamped into [min, max].
// A NaN field takes the other operand's value; both NaN give the neutral value (max: largest
// f32, max_percent 100, the others 0). DEFAULT is neutral for every own record whose stretch is
// at most 1. No other sanitising: the consumers (the solvers) read records by the rules.
LayoutConstraints merge_constraints(const LayoutConstraints& fixed, const LayoutConstraints& own) noexcept;

// The box's constraints along its axis, from its children's records (instances included; ranges
// play no part here):
//   min = sum of mins + spacing * (n - 1) + paddings; preferred likewise from the preferred sizes;
//   max = sum of maxes + spacing + paddings under alignment `stretch` (the children cannot grow
//   further), unbounded under the other alignments (the box adds free length around them);
//   stretch = the largest child stretch; max_percent 100, min_percent 0.
// No children: min = preferred = the paddings, max unbounded, stretch 0.
LayoutConstraints box_info_along(const LayoutConstraints* children, u64 count, f32 spacing, BoxPadding padding,
                                 u32 alignment) noexcept;

// The box's constraints across its axis: min = the largest child min + paddings; preferred = the
// largest preferred + paddings; max = the largest child max + paddings (the box grows until its
// largest child stops); stretch = the largest child stretch. No children: as box_info_along.
LayoutConstraints box_info_across(const LayoutConstraints* children, u64 count, BoxPadding padding) noexcept;

// Solves the box into a new layout cache (format above). `ranges` holds `range_values` u32 values
// (two per range; an odd last value is ignored). Ranges must lie in order, not overlap and stay
// within the run: a range ending past the run stops with panic::index_out_of_bounds (end, count);
// a range starting before the previous one ended stops with panic::with_formatted_message.
// Positions are relative to the box: the first record starts at padding_begin plus the
// alignment's lead. A cache whose length would exceed 2^24 elements cannot hold exact float
// indices; when ranges are present that stops with panic::with_formatted_message.
// Cost: O(records) time, one scratch block of O(records).
CountedArray<f32> solve_box(const BoxLayoutInput& input, const u32* ranges, u64 range_values);
inline CountedArray<f32> solve_box(const BoxLayoutInput& input, std::span<const u32> ranges) {
  return solve_box(input, ranges.data(), ranges.size());
}

}  // namespace ui::layout
