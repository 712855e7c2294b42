/*
 * Converts packed ARGB to hue, saturation, value and alpha, and back. to_components derives the
 * hue from which channel is largest and how the other two differ. from_components splits the hue
 * circle into six sectors and rebuilds red, green and blue from the sector and the position within
 * it.
 */
#include "platform/brushes/colour.h"

#include <algorithm>
#include <cmath>

namespace ui::colour {
namespace {

// NaN is tested first because clamp would return it unchanged.
f64 unit(f32 v) noexcept { return std::isnan(v) ? 0.0 : std::clamp<f64>(v, 0.0, 1.0); }
u32 byte_of(f64 v) noexcept { return static_cast<u32>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

}  // namespace

void to_components(f32 out[4], const u32* argb) noexcept {
  const f64 r = ((*argb >> 16) & 0xFF) / 255.0, g = ((*argb >> 8) & 0xFF) / 255.0, b = (*argb & 0xFF) / 255.0;
  const f64 max = std::max({r, g, b}), min = std::min({r, g, b}), delta = max - min;
  f64 hue = 0;
  if (delta > 0) {
    // With red largest, g < b makes the quotient negative: -0.5 becomes 5.5.
    if (max == r) hue = std::fmod((g - b) / delta + 6.0, 6.0);
    else if (max == g) hue = (b - r) / delta + 2.0;
    else hue = (r - g) / delta + 4.0;
    hue /= 6.0;
  }
  out[0] = static_cast<f32>(hue);
  out[1] = static_cast<f32>(max > 0 ? delta / max : 0.0);
  out[2] = static_cast<f32>(max);
  out[3] = static_cast<f32>((*argb >> 24) / 255.0);
}

u32 from_components(f32 hue, f32 saturation, f32 value, f32 alpha) noexcept {
  f64 h = std::isfinite(hue) ? hue - std::floor(static_cast<f64>(hue)) : 0.0;
  // A tiny negative hue such as -1e-20 gives exactly 1.0 above.
  if (h >= 1.0) h = 0.0;
  const f64 s = unit(saturation), v = unit(value);
  const f64 sector = h * 6.0;
  const int i = static_cast<int>(sector) % 6;
  // Hue 0.25 gives sector 1.5, so i = 1 and f = 0.5.
  const f64 f = sector - std::floor(sector);
  const f64 p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  f64 r = v, g = t, b = p;
  switch (i) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
  }
  return (byte_of(unit(alpha)) << 24) | (byte_of(r) << 16) | (byte_of(g) << 8) | byte_of(b);
}

}  // namespace ui::colour
