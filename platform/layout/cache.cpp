#include "platform/layout/cache.h"

#include <cmath>

namespace ui::layout {

f32 cache_at(const CountedArray<f32>& cache, u64 index) { return cache.get(index); }

u64 held_index(f32 value) noexcept {
  if (!(value > 0)) return 0;  // NaN, zero and negatives
  // 2^64 as a float; anything at or above it saturates (the cast would be undefined).
  if (value >= 18446744073709551616.0f) return ~u64{0};
  return static_cast<u64>(value);
}

f32 cache_jump(const CountedArray<f32>& cache, u64 element, u64 offset, f32 fallback) {
  const u64 base = held_index(cache_at(cache, element));
  const u64 index = base > ~u64{0} - offset ? ~u64{0} : base + offset;
  return index < cache.size() ? cache[index] : fallback;
}

}  // namespace ui::layout
