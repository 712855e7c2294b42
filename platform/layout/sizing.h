// The sizing rules shared by the box and grid solvers: how one LayoutConstraints record is read,
// and how a run of items shares the length of a box along its axis.
//
//   detail::Limits l = detail::normalise_in(child, /*parent=*/300.0);   // percentages applied
//   detail::distribute(items, n, /*available=*/280.0, Alignment::stretch);
//   // items[i].size now holds each item's length; detail::lead_offset gives the first position
//
// Reading a record (normalise). Every field is made finite and consistent first, so that no
// input (NaN, negative, infinite) can reach the arithmetic:
//   1. min: NaN or negative -> 0; above the largest f32 -> the largest f32.
//   2. max: NaN -> the largest f32 (unbounded); negative -> 0; a max below min is raised to min
//      (the lower bound wins a conflict).
//   3. preferred: NaN -> min; then clamped into [min, max].
//   4. stretch: NaN or negative -> 0; infinite -> the largest f32.
//   5. percentages, only where a parent length P is known (solve_box, solve_grid_axis):
//      min_percent (NaN or negative -> 0, above 100 -> 100) raises min to min_percent% of P;
//      max_percent (NaN -> no limit, negative -> 0) lowers max to max_percent% of P, but never
//      below min. P is the box's inner length (size less both paddings).
//
// Sharing a length (distribute), in order:
//   1. Every item starts at its preferred length.
//   2. When the items do not fit, each gives up length in proportion to what it has above its
//      minimum, until they fit or every item is at its minimum; items at their minimum that still
//      do not fit overflow the box (positions then run past its end; nothing is cut).
//   3. When length is left over and the alignment is `stretch`, it goes to the items with a
//      stretch above 0, in proportion to their stretch; an item that reaches its max keeps it
//      and the rest is shared again among the others. Items with stretch 0 never grow.
//   4. What is still left is placed by the alignment: `stretch` and `start` put it after the
//      last item, `end` before the first, `center` half before and half after. Under the three
//      non-stretch alignments items keep their preferred length (step 3 does not run).
// Arithmetic runs in double precision; results are narrowed to f32 once, clamped to the finite
// f32 range, so every length and position a solver returns is finite.
#pragma once

#include <limits>

#include "platform/core/types.h"
#include "platform/values/layout_constraints.h"

namespace ui::layout {

// The alignment codes of a box (the u32 `alignment` of BoxLayoutInput and box_info_along).
enum class Alignment : u8 {
  stretch,  // code 0: left-over length goes to the items by stretch
  center,   // code 1: items at preferred length, centred as a group
  start,    // code 2: items at preferred length from the start
  end,      // code 3: items at preferred length against the end
};

// Codes 0 to 3 map to the enumerators in order; any other code reads as `start`.
Alignment alignment_from_code(u32 code) noexcept;

// The orientation codes passed to every layout operation.
enum class Orientation : u8 { horizontal = 0, vertical = 1 };
// 0 is horizontal; every other code reads as vertical.
inline Orientation orientation_from_code(u32 code) noexcept {
  return code == 0 ? Orientation::horizontal : Orientation::vertical;
}

inline constexpr f32 kUnbounded = std::numeric_limits<f32>::max();

namespace detail {

struct Limits {
  f64 min = 0;
  f64 max = kUnbounded;
  f64 preferred = 0;
  f64 stretch = 0;
};

// One item of a run being sized: its limits and, after distribute, its length.
struct SizedItem {
  Limits limits;
  f64 size = 0;
};

// A length input (box size, spacing, padding): NaN or negative -> 0; above the f32 range -> the
// largest f32.
f64 sanitize_length(f32 value) noexcept;
// The one narrowing of a result: NaN -> 0, then clamped into [-largest f32, largest f32].
f32 narrow(f64 value) noexcept;

Limits normalise(const LayoutConstraints& c) noexcept;
Limits normalise_in(const LayoutConstraints& c, f64 parent_length) noexcept;

// Steps 1 to 3 of the sharing rules over items[0, n); returns the left-over length (0 or more).
f64 distribute(SizedItem* items, u64 n, f64 available, Alignment alignment) noexcept;

// Step 4: where the first item starts, relative to the start of the inner length.
f64 lead_offset(f64 left_over, Alignment alignment) noexcept;

}  // namespace detail
}  // namespace ui::layout
