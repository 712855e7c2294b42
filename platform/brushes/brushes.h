// Brushes: gradient paints and paints derived from others by a factor (the pressed and hovered
// looks of a control).
//
//   GradientStop two[2] = {brushes::stop_argb(0xFF000000, 0), brushes::stop_argb(0xFFFFFFFF, 1)};
//   Paint g = Paint::gradient(PaintKind::linear, brushes::derive_with_factor(90, two));
//   brushes::gradient_angle(g) == 90;  brushes::colour_stops(g).size() == 2
//   Paint pressed = brushes::make_gradient(Paint::solid(c), -0.2f);   // 20 % darker
//
// Gradient stop arrays built here start with one parameter element: its position holds the
// gradient's angle in degrees, wrapped into [0, 360) (NaN and infinities give 0); its colour is
// transparent black and unused. The colour stops follow in the given order with their positions
// read as: NaN -> the previous stop's position (0 for the first), then clamped into [0, 1], then
// raised to at least the previous stop's position (positions never go backwards).
//
// The factor rule (derive_colour), per red, green and blue channel c, alpha unchanged:
//   factor > 0: c + (255 - c) * min(factor, 1)   (towards white; 1 gives white)
//   factor < 0: c * (1 + max(factor, -1))        (towards black; -1 gives black)
//   0 or NaN: unchanged. Results round to the nearest byte.
#pragma once

#include <span>

#include "platform/values/paint.h"

namespace ui::brushes {

inline GradientStop stop_argb(u32 argb, f32 position) noexcept { return {Color::from_argb(argb), position}; }
inline Paint solid_argb(u32 argb) noexcept { return Paint::solid(Color::from_argb(argb)); }

Color derive_colour(Color colour, f32 factor) noexcept;

// The stop array of a gradient at `angle` over `stops` (format above). The two- and three-stop
// constants of the description both go through this one operation.
CountedArray<GradientStop> derive_with_factor(f32 angle, std::span<const GradientStop> stops);

// A paint derived from `base` by the factor rule: a solid colour's channels, or every colour stop
// of a gradient (kind and parameter element kept, a new stop array). `base` is left unchanged.
Paint make_gradient(const Paint& base, f32 factor);
inline void make_gradient(Paint* out, const Paint* base, f32 factor) { *out = make_gradient(*base, factor); }

// The parameter and the colour stops of a gradient paint built here; a solid paint has angle 0
// and no stops.
f32 gradient_angle(const Paint& paint) noexcept;
std::span<const GradientStop> colour_stops(const Paint& paint) noexcept;

}  // namespace ui::brushes
