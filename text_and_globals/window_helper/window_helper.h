// WindowHelper::mix_window_colour: a fixed colour of the interface, adjusted to the colour that
// the window reports as its own.
//
//   WindowHelper::mix_window_colour(back, 0xFF0078D4)
//     // window colour with alpha 0: 0xFF0078D4 unchanged, bit for bit
//     // otherwise: the given colour's first component (limited to 0..K), the window colour's
//     //            second (at least 0) and third components, and K as the fourth
//
// Components are those of colour::to_components (hue, saturation, value, alpha, each 0..1), so
// the result keeps the given colour's hue and takes the window's saturation and value, opaque.
// Reading the window colour is a tracked read: a binding that calls this follows the window.
#pragma once

#include <array>

#include "platform/core/types.h"
#include "text_and_globals/globals/back_reference.h"

namespace ui {

struct WindowHelper {
  // The upper bound of the first component and the value of the fourth.
  static constexpr f32 kComponentBound = 1.0f;

  // Reaches the window through the context that `back` names. An empty or dead reference stops
  // through panic::unwrap_none; a failing window::get_adapter through panic::unwrap_failed.
  static u32 mix_window_colour(const ContextBackRef& back, u32 argb);

  // The combination itself: `window_argb` below 0x01000000 (alpha 0) gives `given_argb` back.
  static u32 mix_colours(u32 given_argb, u32 window_argb) noexcept;
  // The component rule on its own: {clamp(g1, 0, K), max(w2, 0), w3, K}.
  static std::array<f32, 4> mix_components(const std::array<f32, 4>& given, const std::array<f32, 4>& window) noexcept;
};

}  // namespace ui
