// LayoutConstraints: the six float constraints of an item along one orientation, produced by
// bindings over the layout operations and combined by layout::merge_constraints.
//
// A fixed extent v writes max and min together; a lower bound writes min alone; layouts override
// stretch with 0 or 1.
#pragma once

#include <limits>

#include "platform/core/types.h"

namespace ui {

struct LayoutConstraints {
  f32 max = std::numeric_limits<f32>::max();  // largest size, in logical pixels
  f32 max_percent = 100;                      // largest size as a percentage of the parent
  f32 min = 0;                                // smallest size
  f32 min_percent = 0;                        // smallest size as a percentage of the parent
  f32 preferred = 0;                          // size asked for
  f32 stretch = 0;                            // share of the free space, relative to siblings

  // What every LayoutConstraints cell starts with (the default-constructed value).
  static const LayoutConstraints INITIAL;
  // The constraints of an element with none of its own; the first operand of the merges that
  // turn an element's own layout information into its constraints.
  static const LayoutConstraints DEFAULT;

  friend constexpr bool operator==(const LayoutConstraints&, const LayoutConstraints&) = default;
};
static_assert(sizeof(LayoutConstraints) == 24);

inline constexpr LayoutConstraints LayoutConstraints::INITIAL{};
inline constexpr LayoutConstraints LayoutConstraints::DEFAULT{
    std::numeric_limits<f32>::max(), 100, 0, 0, 0, 1};

}  // namespace ui
