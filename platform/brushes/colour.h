// Colour components: a 32-bit ARGB colour as four f32 components and back. The model is HSVA with
// every component in [0, 1]: hue in turns (0 red, 1/3 green, 2/3 blue), saturation, value, alpha.
//
//   f32 c[4];
//   u32 argb = 0xFFFF0000;
//   colour::to_components(c, &argb);                 // {0, 1, 1, 1}
//   colour::from_components(c[0], c[1], 0.5f, c[3])  // 0xFF800000: the same hue, half as bright
//
// from_components reads its input by these rules: hue wraps into [0, 1) (NaN and infinities give
// 0); saturation, value and alpha are clamped into [0, 1] (NaN gives 0). Channels round to the
// nearest byte, so to_components followed by from_components gives the colour back.
#pragma once

#include <array>

#include "platform/values/color.h"

namespace ui::colour {

void to_components(f32 out[4], const u32* argb) noexcept;
inline std::array<f32, 4> to_components(u32 argb) noexcept {
  std::array<f32, 4> out{};
  to_components(out.data(), &argb);
  return out;
}
u32 from_components(f32 hue, f32 saturation, f32 value, f32 alpha) noexcept;

}  // namespace ui::colour
