// Readers of a layout cache (the CountedArray<f32> that solve_box and solve_grid_axis return;
// format in platform/layout/box.h).
//
//   f32 x = layout::cache_at(cache, 4);                        // literal index: past the end stops
//   f32 y = layout::jump_position(cache, /*slot=*/1, /*row=*/2, /*fallback=*/0);
//   // reads cache[index(cache[2]) + 4]; an index at or past the end answers the fallback
//
// A literal read of a static slot's element stops with panic::index_out_of_bounds (index, length)
// when the cache is too short. A jump read first reads the slot's element literally (same stop),
// converts the held float to an index with saturation (NaN and negatives give 0, fractions are
// dropped, values beyond the u64 range give the largest u64), adds 2 per row (saturating), and
// answers the caller's fallback when that index lies at or past the end.
#pragma once

#include "platform/text/counted.h"

namespace ui::layout {

// The element at `index`; stops with panic::index_out_of_bounds when index >= length.
f32 cache_at(const CountedArray<f32>& cache, u64 index);

// The saturating float-to-index conversion of a jump read.
u64 held_index(f32 value) noexcept;

// cache[held_index(cache[element]) + offset], or `fallback` when that lies past the end; the
// literal read of `element` stops like cache_at.
f32 cache_jump(const CountedArray<f32>& cache, u64 element, u64 offset, f32 fallback);

// Instance `row` of the range slot `slot`: its position (element 2*slot holds the index of the
// first instance's position) and its size (element 2*slot + 1).
inline f32 jump_position(const CountedArray<f32>& cache, u64 slot, u64 row, f32 fallback) {
  return cache_jump(cache, 2 * slot, 2 * row, fallback);
}
inline f32 jump_size(const CountedArray<f32>& cache, u64 slot, u64 row, f32 fallback) {
  return cache_jump(cache, 2 * slot + 1, 2 * row, fallback);
}

}  // namespace ui::layout
