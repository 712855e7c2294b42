#include "platform/layout/sizing.h"

#include <algorithm>
#include <cmath>

namespace ui::layout {

Alignment alignment_from_code(u32 code) noexcept {
  switch (code) {
    case 0: return Alignment::stretch;
    case 1: return Alignment::center;
    case 2: return Alignment::start;
    case 3: return Alignment::end;
    default: return Alignment::start;  // unknown codes: the least surprising placement
  }
}

namespace detail {
namespace {

constexpr f64 kMax = kUnbounded;

// NaN -> `if_nan`, then clamped into [lo, kMax].
f64 finite_at_least(f64 v, f64 lo, f64 if_nan) noexcept {
  if (std::isnan(v)) return if_nan;
  return std::clamp(v, lo, kMax);
}

}  // namespace

f64 sanitize_length(f32 value) noexcept { return finite_at_least(value, 0.0, 0.0); }

f32 narrow(f64 value) noexcept {
  if (std::isnan(value)) return 0.0f;
  return static_cast<f32>(std::clamp(value, -kMax, kMax));
}

Limits normalise(const LayoutConstraints& c) noexcept {
  Limits l;
  l.min = finite_at_least(c.min, 0.0, 0.0);                         // rule 1
  l.max = std::max(finite_at_least(c.max, 0.0, kMax), l.min);       // rule 2
  l.preferred = std::isnan(c.preferred) ? l.min : std::clamp<f64>(c.preferred, l.min, l.max);  // rule 3
  l.stretch = finite_at_least(c.stretch, 0.0, 0.0);                 // rule 4
  return l;
}

Limits normalise_in(const LayoutConstraints& c, f64 parent_length) noexcept {
  Limits l = normalise(c);
  // Rule 5: percentages of the parent's inner length.
  f64 min_pct = std::isnan(c.min_percent) ? 0.0 : std::clamp<f64>(c.min_percent, 0.0, 100.0);
  if (min_pct > 0) l.min = std::max(l.min, std::min(kMax, parent_length * min_pct / 100.0));
  if (!std::isnan(c.max_percent)) {
    const f64 max_pct = std::max<f64>(c.max_percent, 0.0);
    const f64 cap = std::isinf(max_pct) ? kMax : std::min(kMax, parent_length * max_pct / 100.0);
    l.max = std::min(l.max, cap);
  }
  l.max = std::max(l.max, l.min);
  l.preferred = std::clamp(l.preferred, l.min, l.max);
  return l;
}

f64 distribute(SizedItem* items, u64 n, f64 available, Alignment alignment) noexcept {
  available = std::max(available, 0.0);
  // Step 1: every item at its preferred length.
  f64 total = 0;
  for (u64 i = 0; i < n; ++i) {
    items[i].size = items[i].limits.preferred;
    total += items[i].size;
  }
  if (total > available) {
    // Step 2: shrink in proportion to the room above each minimum.
    f64 room = 0;
    for (u64 i = 0; i < n; ++i) room += items[i].size - items[i].limits.min;
    const f64 deficit = total - available;
    for (u64 i = 0; i < n; ++i) {
      SizedItem& it = items[i];
      if (room <= deficit) {
        it.size = it.limits.min;
      } else if (room > 0) {
        it.size -= deficit * ((it.size - it.limits.min) / room);
        it.size = std::max(it.size, it.limits.min);
      }
    }
    return 0;
  }
  f64 left = available - total;
  if (alignment != Alignment::stretch) return left;
  // Step 3: share by stretch; an item that reaches its max drops out and the rest is shared
  // again. Each round either uses all that is left or caps at least one more item.
  while (left > 0) {
    f64 weight = 0;
    for (u64 i = 0; i < n; ++i) {
      const SizedItem& it = items[i];
      if (it.limits.stretch > 0 && it.size < it.limits.max) weight += it.limits.stretch;
    }
    if (weight <= 0) break;
    f64 given = 0;
    bool capped = false;
    for (u64 i = 0; i < n; ++i) {
      SizedItem& it = items[i];
      if (!(it.limits.stretch > 0 && it.size < it.limits.max)) continue;
      f64 share = left * (it.limits.stretch / weight);
      if (it.size + share >= it.limits.max) {
        share = it.limits.max - it.size;
        capped = true;
      }
      it.size += share;
      given += share;
    }
    left = std::max(left - given, 0.0);
    if (!capped) break;  // every active item took its full share: nothing left but rounding
  }
  return left <= 1e-9 * std::max(available, 1.0) ? 0.0 : left;
}

f64 lead_offset(f64 left_over, Alignment alignment) noexcept {
  if (left_over <= 0) return 0;
  switch (alignment) {
    case Alignment::stretch: return 0;
    case Alignment::start: return 0;
    case Alignment::center: return left_over / 2;
    case Alignment::end: return left_over;
  }
  return 0;
}

}  // namespace detail
}  // namespace ui::layout
