#include "platform/layout/box.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/layout/scratch.h"

namespace ui::layout {
namespace {

constexpr f64 kMax = kUnbounded;

// The NaN-ignoring smaller/larger of two fields; both NaN give `neutral`. Tested by hand rather
// than through fmin/fmax, which answer NaN when one operand is a signalling NaN.
f32 pick_min(f32 a, f32 b, f32 neutral) noexcept {
  if (std::isnan(a)) return std::isnan(b) ? neutral : b;
  if (std::isnan(b)) return a;
  return b < a ? b : a;
}
f32 pick_max(f32 a, f32 b, f32 neutral) noexcept {
  if (std::isnan(a)) return std::isnan(b) ? neutral : b;
  if (std::isnan(b)) return a;
  return a < b ? b : a;
}

LayoutConstraints empty_box(f64 paddings) noexcept {
  LayoutConstraints out;
  out.max = kUnbounded;
  out.max_percent = 100;
  out.min = detail::narrow(paddings);
  out.min_percent = 0;
  out.preferred = out.min;
  out.stretch = 0;
  return out;
}

f64 padding_sum(BoxPadding p) noexcept { return detail::sanitize_length(p.begin) + detail::sanitize_length(p.end); }

}  // namespace

LayoutConstraints merge_constraints(const LayoutConstraints& fixed, const LayoutConstraints& own) noexcept {
  LayoutConstraints out;
  out.max = pick_min(fixed.max, own.max, kUnbounded);
  out.max_percent = pick_min(fixed.max_percent, own.max_percent, 100);
  out.min = pick_max(fixed.min, own.min, 0);
  out.min_percent = pick_max(fixed.min_percent, own.min_percent, 0);
  out.preferred = pick_max(fixed.preferred, own.preferred, 0);
  out.stretch = pick_min(fixed.stretch, own.stretch, 0);
  if (out.max < out.min) out.max = out.min;
  if (out.max_percent < out.min_percent) out.max_percent = out.min_percent;
  out.preferred = std::clamp(out.preferred, out.min, out.max);
  return out;
}

LayoutConstraints box_info_along(const LayoutConstraints* children, u64 count, f32 spacing, BoxPadding padding,
                                 u32 alignment) noexcept {
  const f64 pads = padding_sum(padding);
  if (count == 0 || children == nullptr) return empty_box(pads);
  const f64 gaps = detail::sanitize_length(spacing) * static_cast<f64>(count - 1);
  f64 min = pads + gaps, preferred = pads + gaps, max = pads + gaps, stretch = 0;
  for (u64 i = 0; i < count; ++i) {
    const detail::Limits l = detail::normalise(children[i]);
    min += l.min;
    preferred += l.preferred;
    max += l.max;
    stretch = std::max(stretch, l.stretch);
  }
  if (alignment_from_code(alignment) != Alignment::stretch) max = kMax;
  LayoutConstraints out;
  out.min = detail::narrow(min);
  out.max = std::max(detail::narrow(max), out.min);
  out.preferred = std::clamp(detail::narrow(preferred), out.min, out.max);
  out.stretch = detail::narrow(stretch);
  out.min_percent = 0;
  out.max_percent = 100;
  return out;
}

LayoutConstraints box_info_across(const LayoutConstraints* children, u64 count, BoxPadding padding) noexcept {
  const f64 pads = padding_sum(padding);
  if (count == 0 || children == nullptr) return empty_box(pads);
  f64 min = 0, preferred = 0, max = 0, stretch = 0;
  for (u64 i = 0; i < count; ++i) {
    const detail::Limits l = detail::normalise(children[i]);
    min = std::max(min, l.min);
    preferred = std::max(preferred, l.preferred);
    max = std::max(max, l.max);
    stretch = std::max(stretch, l.stretch);
  }
  LayoutConstraints out;
  out.min = detail::narrow(min + pads);
  out.max = std::max(detail::narrow(max + pads), out.min);
  out.preferred = std::clamp(detail::narrow(preferred + pads), out.min, out.max);
  out.stretch = detail::narrow(stretch);
  out.min_percent = 0;
  out.max_percent = 100;
  return out;
}

CountedArray<f32> solve_box(const BoxLayoutInput& input, const u32* ranges, u64 range_values) {
  const u64 n = input.children == nullptr ? 0 : input.count;
  const u64 range_count = ranges == nullptr ? 0 : range_values / 2;

  // Step 1: check the ranges and count the slots.
  u64 in_ranges = 0;
  u64 previous_end = 0;
  for (u64 r = 0; r < range_count; ++r) {
    const u64 first = ranges[2 * r], length = ranges[2 * r + 1];
    if (first + length > n) panic::index_out_of_bounds(first + length, n);
    if (first < previous_end) {
      panic::with_formatted_message("layout range starting at " + std::to_string(first) +
                                    " overlaps the range before it, which ends at " + std::to_string(previous_end));
    }
    previous_end = first + length;
    in_ranges += length;
  }
  // Every record and every range slot takes one pair: length = 2 * (records + ranges).
  const u64 pair_limit = counted::max_capacity(sizeof(f32)) / 2;
  if (n > pair_limit || range_count > pair_limit - n) panic::vec_alloc_failed();
  const u64 slots = (n - in_ranges) + range_count;
  const u64 length = 2 * (n + range_count);
  if (range_count > 0 && length + 1 > (u64{1} << 24)) {
    panic::with_formatted_message("layout cache of " + std::to_string(length) +
                                  " elements is too long for exact float indices");
  }

  // Step 2: size the records along the inner length.
  const f64 size = detail::sanitize_length(input.size);
  const f64 spacing = detail::sanitize_length(input.spacing);
  const f64 begin = detail::sanitize_length(input.padding_begin);
  const f64 inner = std::max(size - begin - detail::sanitize_length(input.padding_end), 0.0);
  const Alignment alignment = alignment_from_code(input.alignment);
  Scratch<detail::SizedItem> items(n);
  for (u64 i = 0; i < n; ++i) items[i].limits = detail::normalise_in(input.children[i], inner);
  const f64 gaps = n == 0 ? 0.0 : spacing * static_cast<f64>(n - 1);
  const f64 left = detail::distribute(items.data(), n, inner - gaps, alignment);

  // Step 3: positions, and the cache in slot order with the ranges' pairs appended.
  CountedArray<f32> cache = CountedArray<f32>::with_length(length);
  f32* out = cache.mutable_data();
  f64 position = begin + detail::lead_offset(left, alignment);
  u64 slot = 0;               // next slot pair
  u64 appended = 2 * slots;   // next appended instance pair
  u64 r = 0;
  auto place = [&](u64 i, u64 at) {
    out[at] = detail::narrow(position);
    out[at + 1] = detail::narrow(items[i].size);
    position += items[i].size + spacing;
  };
  auto open_ranges_at = [&](u64 i) {
    // Every range that starts at record i takes the next slot; its records follow in the run.
    while (r < range_count && ranges[2 * r] == i) {
      const u64 end = i + ranges[2 * r + 1];
      // An empty range points past the end, so a jump read of it answers the fallback (it must
      // not point at the next range's first pair).
      const u64 target = end > i ? appended : length;
      out[2 * slot] = static_cast<f32>(target);
      out[2 * slot + 1] = static_cast<f32>(target + 1);
      ++slot;
      ++r;
      if (end > i) return end;  // a non-empty range: its records are placed by the caller
    }
    return i;
  };
  for (u64 i = 0; i < n;) {
    const u64 end = open_ranges_at(i);
    if (end > i) {
      for (; i < end; ++i, appended += 2) place(i, appended);
      continue;
    }
    place(i, 2 * slot);
    ++slot;
    ++i;
  }
  open_ranges_at(n);  // empty ranges after the last record
  return cache;
}

}  // namespace ui::layout
