// Decoding a fuzz input into choices: each take_* consumes bytes from the front and, once the
// input is used up, answers zeros, so every input decodes to something and a shorter input is a
// prefix of the same choices.
//
//   ByteReader in(bytes);
//   u32 op = in.below(7);            // one byte, reduced to 0..6
//   f32 x = in.take_float();         // a special value (NaN, infinities, huge, negative) or raw bits
//   std::span<const u8> rest = in.rest();
#pragma once

#include <cstring>
#include <limits>
#include <span>

#include "platform/core/types.h"

namespace ui::fuzz {

class ByteReader {
 public:
  explicit ByteReader(std::span<const u8> bytes) noexcept : bytes_(bytes) {}

  bool empty() const noexcept { return pos_ >= bytes_.size(); }
  u64 remaining() const noexcept { return empty() ? 0 : bytes_.size() - pos_; }

  u8 take_u8() noexcept { return empty() ? 0 : bytes_[pos_++]; }
  u16 take_u16() noexcept { return static_cast<u16>(take_u8() | (u16{take_u8()} << 8)); }
  u32 take_u32() noexcept { return take_u16() | (u32{take_u16()} << 16); }
  u64 take_u64() noexcept { return take_u32() | (u64{take_u32()} << 32); }
  bool take_bool() noexcept { return (take_u8() & 1) != 0; }
  // One byte reduced to [0, n); n must be 1 to 256.
  u32 below(u32 n) noexcept { return take_u8() % n; }

  f32 take_raw_f32() noexcept {
    const u32 bits = take_u32();
    f32 v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  f64 take_raw_f64() noexcept {
    const u64 bits = take_u64();
    f64 v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }

  // A float that is a special value more often than raw bits would make it: the edges a layout
  // input must survive, small whole numbers, or any bit pattern.
  f32 take_float() noexcept {
    constexpr f32 kMax = std::numeric_limits<f32>::max();
    constexpr f32 kInf = std::numeric_limits<f32>::infinity();
    static constexpr f32 kSpecial[] = {0.0f,  -0.0f, 1.0f,   -1.0f, 100.0f, kMax,  -kMax, kInf,
                                       -kInf, 1e30f, -1e30f, 0.5f,  1e-40f, 50.0f, 20.0f, 1e7f};
    const u8 kind = take_u8();
    if (kind < 16) return kSpecial[kind];
    if (kind == 16) return std::numeric_limits<f32>::quiet_NaN();
    if (kind < 160) return static_cast<f32>(kind - 40);  // -23 .. 119
    return take_raw_f32();
  }

  std::span<const u8> take_bytes(u64 n) noexcept {
    const u64 k = n < remaining() ? n : remaining();
    const std::span<const u8> out = bytes_.subspan(static_cast<usize>(pos_), static_cast<usize>(k));
    pos_ += k;
    return out;
  }
  std::span<const u8> rest() noexcept { return take_bytes(remaining()); }

 private:
  std::span<const u8> bytes_;
  u64 pos_ = 0;
};

}  // namespace ui::fuzz
