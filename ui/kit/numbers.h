// The number rules of the generated expressions: the saturating conversion of a double to a
// 32-bit integer, the tolerance test, and the non-negative remainder of the stripe rules.
//
//   kit::saturate_i32(3.9) == 3;  kit::saturate_i32(-1e12) == INT32_MIN;  kit::saturate_i32(NAN) == 0
//   kit::near(state, 2.0, 0.01)   // |state - 2| < 0.01
//   kit::remainder_up(-3, 2) == 1
#pragma once

#include <cmath>

#include "platform/core/types.h"

namespace ui::kit {

// Truncated toward zero and clamped to the i32 range; NaN gives 0. (A plain cast of a double out
// of range is undefined.)
constexpr i32 saturate_i32(f64 v) noexcept {
  if (!(v == v)) return 0;
  if (v <= -2147483648.0) return -2147483647 - 1;
  if (v >= 2147483647.0) return 2147483647;
  return static_cast<i32>(v);
}

// An unsigned 32-bit size as i32, through a double, saturating.
constexpr i32 saturate_i32(u32 v) noexcept { return saturate_i32(static_cast<f64>(v)); }

// The tolerance test of the UI description's comparisons: |value - constant| < tolerance in double precision.
inline bool near(f64 value, f64 constant, f64 tolerance) noexcept { return std::fabs(value - constant) < tolerance; }

// The remainder of a by m, raised by m when negative.
inline f64 remainder_up(f64 a, f64 m) noexcept {
  const f64 r = std::fmod(a, m);
  return r < 0 ? r + m : r;
}

}  // namespace ui::kit
