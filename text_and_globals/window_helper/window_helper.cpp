#include "text_and_globals/window_helper/window_helper.h"

#include "platform/brushes/colour.h"
#include "platform/window/scheme.h"
#include "platform/window/window_services.h"

namespace ui {

u32 WindowHelper::mix_window_colour(const ContextBackRef& back, u32 argb) {
  u32 window_colour = 0;
  {
    ContextRef context = back.upgrade_or_stop();
    ContextCore& core = *context.core();
    WindowPort port = unwrap(window::get_adapter(core.window, &core));
    window_colour = window::theme_colour(port.internals());
    // The window reference goes first, then the context's.
  }
  return mix_colours(argb, window_colour);
}

u32 WindowHelper::mix_colours(u32 given_argb, u32 window_argb) noexcept {
  if (window_argb < 0x01000000u) return given_argb;
  const std::array<f32, 4> mixed = mix_components(colour::to_components(given_argb), colour::to_components(window_argb));
  return colour::from_components(mixed[0], mixed[1], mixed[2], mixed[3]);
}

std::array<f32, 4> WindowHelper::mix_components(const std::array<f32, 4>& given,
                                                const std::array<f32, 4>& window) noexcept {
  // std::clamp and std::max would pass a NaN through unchanged; the comparisons below do too,
  // and from_components reads a NaN component as 0.
  f32 first = given[0];
  if (first < 0.0f) first = 0.0f;
  if (first > kComponentBound) first = kComponentBound;
  f32 second = window[1];
  if (second < 0.0f) second = 0.0f;
  return {first, second, window[2], kComponentBound};
}

}  // namespace ui
