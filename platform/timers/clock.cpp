/*
 * Keeps one shared time state that reads either a held manual value or the steady clock's distance
 * from its first reading.
 */
#include "platform/timers/clock.h"

#include <chrono>

namespace ui::platform::clock {
namespace {

struct State {
  bool manual = false;
  u64 manual_ns = 0;
  bool has_origin = false;
  std::chrono::steady_clock::time_point origin;
};
State g_clock;

}  // namespace

u64 now_ns() noexcept {
  if (g_clock.manual) return g_clock.manual_ns;
  const auto now = std::chrono::steady_clock::now();
  // The first monotonic reading becomes the origin, so it returns 0.
  if (!g_clock.has_origin) {
    g_clock.origin = now;
    g_clock.has_origin = true;
  }
  return static_cast<u64>(std::chrono::duration_cast<std::chrono::nanoseconds>(now - g_clock.origin).count());
}

void set_manual_ms(u64 ms) noexcept {
  g_clock.manual = true;
  // Dividing first avoids a wrapped product: above 18446744073709 ms the time stays at the
  // maximum.
  g_clock.manual_ns = ms > ~u64{0} / 1'000'000 ? ~u64{0} : ms * 1'000'000;
}

void advance_ns(u64 ns) noexcept {
  if (!g_clock.manual) return;
  g_clock.manual_ns = g_clock.manual_ns > ~u64{0} - ns ? ~u64{0} : g_clock.manual_ns + ns;
}

// An origin already taken is kept, so time spent in manual mode still counts in later monotonic
// readings.
void set_monotonic() noexcept { g_clock.manual = false; }
bool is_manual() noexcept { return g_clock.manual; }

ManualClockScope::ManualClockScope(u64 start_ms) noexcept
    : was_manual_(g_clock.manual), previous_ns_(g_clock.manual_ns) {
  set_manual_ms(start_ms);
}

ManualClockScope::~ManualClockScope() {
  // Nested scopes must end in reverse order, or an older state overwrites a newer one.
  g_clock.manual = was_manual_;
  g_clock.manual_ns = previous_ns_;
}

}  // namespace ui::platform::clock
