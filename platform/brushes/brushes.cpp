/*
 * Recolours paints and builds stop arrays whose element 0 carries the angle, with the colours from
 * index 1. derive_with_factor writes that layout; make_gradient, gradient_angle and colour_stops
 * rely on it. make_gradient passes a solid colour or each colour stop through derive_colour.
 */
#include "platform/brushes/brushes.h"

#include <algorithm>
#include <cmath>

namespace ui::brushes {
namespace {

// Channel 200 at -0.2 gives 160; 100 at 0.5 gives 177.5, rounded to 178.
u8 derive_channel(u8 c, f64 factor) noexcept {
  const f64 v = factor > 0 ? c + (255.0 - c) * std::min(factor, 1.0) : c * (1.0 + std::max(factor, -1.0));
  return static_cast<u8>(std::lround(std::clamp(v, 0.0, 255.0)));
}

f32 wrap_angle(f32 angle) noexcept {
  if (!std::isfinite(angle)) return 0;
  // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
  f64 a = std::fmod(static_cast<f64>(angle), 360.0);
  if (a < 0) a += 360.0;
  if (a >= 360.0) a = 0;
  return static_cast<f32>(a);
}

}  // namespace

Color derive_colour(Color colour, f32 factor) noexcept {
  // NaN must stop here: it would pass through max and clamp in derive_channel and leave lround's
  // result unspecified.
  if (std::isnan(factor) || factor == 0) return colour;
  return {derive_channel(colour.red, factor), derive_channel(colour.green, factor), derive_channel(colour.blue, factor),
          colour.alpha};
}

CountedArray<GradientStop> derive_with_factor(f32 angle, std::span<const GradientStop> stops) {
  CountedArray<GradientStop> out = CountedArray<GradientStop>::with_length(stops.size() + 1);
  if (out.empty()) return out;  // cannot happen (length >= 1); tells the compiler so
  GradientStop* s = out.mutable_data();
  s[0] = {Color{}, wrap_angle(angle)};
  f32 previous = 0;
  for (usize i = 0; i < stops.size(); ++i) {
    f32 p = std::isnan(stops[i].position) ? previous : std::clamp(stops[i].position, 0.0f, 1.0f);
    // Positions 0.5, 0.2, NaN come out as 0.5, 0.5, 0.5.
    p = std::max(p, previous);
    s[i + 1] = {stops[i].color, p};
    previous = p;
  }
  return out;
}

Paint make_gradient(const Paint& base, f32 factor) {
  if (base.is_solid()) return Paint::solid(derive_colour(base.color(), factor));
  const CountedArray<GradientStop>& from = base.stops();
  if (from.empty()) return Paint::gradient(base.kind(), from);
  CountedArray<GradientStop> stops = CountedArray<GradientStop>::from_values(from.span());
  GradientStop* s = stops.mutable_data();
  for (u64 i = 1; i < stops.size(); ++i) s[i].color = derive_colour(s[i].color, factor);
  return Paint::gradient(base.kind(), std::move(stops));
}

f32 gradient_angle(const Paint& paint) noexcept {
  if (paint.is_solid() || paint.stops().empty()) return 0;
  return paint.stops()[0].position;
}

std::span<const GradientStop> colour_stops(const Paint& paint) noexcept {
  // subspan(1) needs at least one element, hence the empty test.
  if (paint.is_solid() || paint.stops().empty()) return {};
  return paint.stops().span().subspan(1);
}

}  // namespace ui::brushes
