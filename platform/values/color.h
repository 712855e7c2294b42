// Color: four 8-bit channels in memory order red, green, blue, alpha.
//
//   Color c = Color::from_argb(0xFF102030);   // {0x10, 0x20, 0x30, 0xFF}
//   c.to_argb() == 0xFF102030
//   c.to_word() == 0xFF302010                 // the in-memory word: red lowest, alpha highest
//
// Colours written as 32-bit hex words are ARGB (alpha in bits 24-31, then red, green, blue);
// from_argb is the one place that converts them.
#pragma once

#include "platform/core/types.h"

namespace ui {

struct Color {
  u8 red = 0;
  u8 green = 0;
  u8 blue = 0;
  u8 alpha = 0;

  static constexpr Color from_argb(u32 argb) noexcept {
    return {static_cast<u8>(argb >> 16), static_cast<u8>(argb >> 8), static_cast<u8>(argb),
            static_cast<u8>(argb >> 24)};
  }
  static constexpr Color from_rgba(u8 r, u8 g, u8 b, u8 a) noexcept { return {r, g, b, a}; }
  constexpr u32 to_argb() const noexcept {
    return (u32{alpha} << 24) | (u32{red} << 16) | (u32{green} << 8) | u32{blue};
  }
  // The colour as the 32-bit word it is in memory (red in the lowest byte).
  constexpr u32 to_word() const noexcept {
    return (u32{alpha} << 24) | (u32{blue} << 16) | (u32{green} << 8) | u32{red};
  }
  static constexpr Color from_word(u32 word) noexcept {
    return {static_cast<u8>(word), static_cast<u8>(word >> 8), static_cast<u8>(word >> 16),
            static_cast<u8>(word >> 24)};
  }

  // Equality compares the four channels in memory order.
  friend constexpr bool operator==(const Color&, const Color&) = default;
};
static_assert(sizeof(Color) == 4 && alignof(Color) == 1);

}  // namespace ui
