// Bounds-checked UTF-8 decoding for the grapheme counter.
//
//   const u8 s[] = {'a', 0xC3, 0xA9, 0xE2, 'b'};
//   utf8::decode_forward(s, 5, 0)   // {'a', 1}
//   utf8::decode_forward(s, 5, 1)   // {U+00E9, 2}
//   utf8::decode_forward(s, 5, 3)   // {U+FFFD, 1}: the sequence is cut short by 'b'
//   utf8::decode_backward(s, 5, 3)  // {U+00E9, 2}
//
// Text reaches the counter from key events and editable cells, so nothing is assumed about its
// bytes and no read ever goes past the given length. Well-formed sequences (the shortest form of
// a scalar value, surrogates excluded) decode to their code point. Every other byte decodes on its
// own to U+FFFD (REPLACEMENT CHARACTER), one unit per byte: a lone continuation byte, a lead byte
// whose sequence is cut short or broken, an overlong form (C0, C1, E0 80..9F, F0 80..8F), an
// encoded surrogate (ED A0..BF), a value above U+10FFFF (F4 90.., F5..FF).
//
// Every offset that forward decoding from 0 reaches is a unit boundary. decode_backward and
// is_unit_boundary agree with that division for any bytes: the bytes inside a well-formed
// multi-byte sequence are continuation bytes, so the nearest non-continuation byte before an
// offset is the only possible start of the unit that ends there.
#pragma once

#include "platform/core/types.h"

namespace ui::utf8 {

inline constexpr u32 kReplacement = 0xFFFD;

struct Decoded {
  u32 code_point;
  u32 length;  // bytes taken, 1 to 4
};

inline constexpr bool is_continuation(u8 b) noexcept { return (b & 0xC0) == 0x80; }

// The unit that starts at `offset` (< length).
inline Decoded decode_forward(const u8* s, u64 length, u64 offset) noexcept {
  const u8 b0 = s[offset];
  if (b0 < 0x80) return {b0, 1};
  const u64 avail = length - offset;
  if (b0 < 0xC2) return {kReplacement, 1};  // continuation byte, or C0/C1 (always overlong)
  if (b0 < 0xE0) {
    if (avail >= 2 && is_continuation(s[offset + 1])) return {(u32{b0} & 0x1F) << 6 | (s[offset + 1] & 0x3Fu), 2};
    return {kReplacement, 1};
  }
  if (b0 < 0xF0) {
    if (avail >= 3) {
      const u8 b1 = s[offset + 1], b2 = s[offset + 2];
      const u8 lo = b0 == 0xE0 ? 0xA0 : 0x80;  // below: overlong
      const u8 hi = b0 == 0xED ? 0x9F : 0xBF;  // above: a surrogate
      if (b1 >= lo && b1 <= hi && is_continuation(b2))
        return {(u32{b0} & 0x0F) << 12 | (b1 & 0x3Fu) << 6 | (b2 & 0x3Fu), 3};
    }
    return {kReplacement, 1};
  }
  if (b0 < 0xF5) {
    if (avail >= 4) {
      const u8 b1 = s[offset + 1], b2 = s[offset + 2], b3 = s[offset + 3];
      const u8 lo = b0 == 0xF0 ? 0x90 : 0x80;  // below: overlong
      const u8 hi = b0 == 0xF4 ? 0x8F : 0xBF;  // above: past U+10FFFF
      if (b1 >= lo && b1 <= hi && is_continuation(b2) && is_continuation(b3))
        return {(u32{b0} & 0x07) << 18 | (b1 & 0x3Fu) << 12 | (b2 & 0x3Fu) << 6 | (b3 & 0x3Fu), 4};
    }
    return {kReplacement, 1};
  }
  return {kReplacement, 1};  // F5..FF never occur in UTF-8
}

// The unit that ends at `offset` (0 < offset, a unit boundary). Reads only bytes before it.
inline Decoded decode_backward(const u8* s, u64 offset) noexcept {
  const u8 last = s[offset - 1];
  if (last < 0x80) return {last, 1};
  if (is_continuation(last)) {
    for (u32 k = 2; k <= 4 && k <= offset; ++k) {
      if (is_continuation(s[offset - k])) continue;
      const Decoded d = decode_forward(s, offset, offset - k);
      if (d.length == k) return d;  // a well-formed sequence ending exactly here
      break;
    }
  }
  return {kReplacement, 1};
}

// Whether `offset` starts a unit (or is the end) of the division that forward decoding gives.
inline bool is_unit_boundary(const u8* s, u64 length, u64 offset) noexcept {
  if (offset >= length) return offset == length;
  if (!is_continuation(s[offset])) return true;
  for (u32 k = 1; k <= 3 && k <= offset; ++k) {
    if (is_continuation(s[offset - k])) continue;
    return decode_forward(s, length, offset - k).length <= k;  // longer: `offset` lies inside it
  }
  return true;
}

}  // namespace ui::utf8
