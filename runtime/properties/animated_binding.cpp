/*
 * Turns clock times into eased progress and mixes a start and a target value by it. The holder's
 * evaluation calls progress first and interpolates only while the result is below 1. Nothing is
 * kept here between calls: start time, parameters and both end values come from the caller.
 */
#include "runtime/properties/animated_binding.h"

#include <cmath>

namespace ui::animation {
namespace {

// x(s) or y(s) of the cubic Bezier with end points 0 and 1.
f32 bezier(f32 p1, f32 p2, f32 s) noexcept {
  const f32 r = 1 - s;
  return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

// The curve's y at x = `x`: bisection on s, since x(s) is monotonic for control points whose x
// lie in [0, 1] (they are clamped there).
f32 cubic_bezier(const EasingPayload& c, f32 x) noexcept {
  const f32 x1 = std::fmin(std::fmax(c.x1, 0.0f), 1.0f);
  const f32 x2 = std::fmin(std::fmax(c.x2, 0.0f), 1.0f);
  f32 lo = 0;
  f32 hi = 1;
  // Each pass halves the bracket around s. With x1 = 0, x2 = 1 and x = 0.3, mid 0.5 gives 0.5, so
  // hi drops to 0.5; mid 0.25 gives about 0.156, so lo rises to 0.25.
  for (int i = 0; i < 32; ++i) {
    const f32 mid = (lo + hi) / 2;
    if (bezier(x1, x2, mid) < x) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return bezier(c.y1, c.y2, (lo + hi) / 2);
}

u8 blend(u8 a, u8 b, f32 t) noexcept {
  const f32 v = static_cast<f32>(a) + (static_cast<f32>(b) - static_cast<f32>(a)) * t;
  // y1 and y2 are not clamped, so t can leave [0, 1]: 10 to 250 at t = -0.1 gives -14, stored as
  // 0.
  return static_cast<u8>(std::lround(std::fmin(std::fmax(v, 0.0f), 255.0f)));
}

Color blend(Color a, Color b, f32 t) noexcept {
  return {blend(a.red, b.red, t), blend(a.green, b.green, t), blend(a.blue, b.blue, t), blend(a.alpha, b.alpha, t)};
}

}  // namespace

f32 progress(u64 start, u64 now, const AnimationHead& head, EasingVariant variant, const EasingPayload& payload) noexcept {
  const u64 begin = start + head.delay_ms;
  // Tested before the unsigned subtraction below, which would wrap during the delay.
  if (now < begin) return 0;
  // A zero duration ends here, before the division. Start 1000, delay 100, duration 200: time 1150
  // gives x = 0.25, time 1300 gives 1.
  if (head.duration_ms == 0 || now - begin >= head.duration_ms) return 1;
  const f32 x = static_cast<f32>(now - begin) / static_cast<f32>(head.duration_ms);
  switch (variant) {
    case EasingVariant::linear: return x;
    case EasingVariant::cubic_bezier: return cubic_bezier(payload, x);
  }
  return x;  // an unknown variant word eases linearly
}

f32 interpolate(f32 from, f32 to, f32 t) noexcept { return from + (to - from) * t; }

Color interpolate(Color from, Color to, f32 t) noexcept { return blend(from, to, t); }

Paint interpolate(const Paint& from, const Paint& to, f32 t) {
  if (from.is_solid() && to.is_solid()) return Paint::solid(blend(from.color(), to.color(), t));
  // Stops pair up by index, so both counts must match.
  if (from.kind() != to.kind() || from.stops().size() != to.stops().size() || from.is_solid() || to.is_solid()) {
    return t > 0 ? to : from;
  }
  const u64 n = to.stops().size();
  auto stops = CountedArray<GradientStop>::with_length(n);
  GradientStop* out = stops.mutable_data();
  for (u64 i = 0; i < n; ++i) {
    const GradientStop& a = from.stops()[i];
    const GradientStop& b = to.stops()[i];
    out[i] = {blend(a.color, b.color, t), interpolate(a.position, b.position, t)};
  }
  return Paint::gradient(to.kind(), std::move(stops));
}

}  // namespace ui::animation
