// The platform clock: one time line for timers and animations. By default it is monotonic (the
// time since the clock was first read); tests switch it to a manual clock that moves only when
// they say so.
//
//   platform::clock::ManualClockScope manual(/*start_ms=*/1000);   // now_ms() == 1000
//   platform::clock::advance_ms(250);                               // now_ms() == 1250
//   runtime::animation_tick() == 1250                               // the same clock
//   // scope ends: the previous mode (and, for a manual clock, its time) comes back
//
// The clock counts nanoseconds internally (timers take intervals to the nanosecond); now_ms()
// drops the fraction. All of it runs on the thread of the event handling.
#pragma once

#include "platform/core/types.h"
#include "platform/properties/binding_box.h"
#include "platform/properties/current_binding.h"

namespace ui::platform::clock {

u64 now_ns() noexcept;
inline u64 now_ms() noexcept { return now_ns() / 1'000'000; }

// Manual mode: the clock holds `ms` until it is set or advanced again.
void set_manual_ms(u64 ms) noexcept;
// Moves a manual clock forward (saturating); does nothing in monotonic mode.
void advance_ns(u64 ns) noexcept;
inline void advance_ms(u64 ms) noexcept { advance_ns(ms > ~u64{0} / 1'000'000 ? ~u64{0} : ms * 1'000'000); }
// Back to the monotonic clock.
void set_monotonic() noexcept;
bool is_manual() noexcept;

// Manual clock for the length of a scope; restores the mode and time it found.
class ManualClockScope {
 public:
  explicit ManualClockScope(u64 start_ms = 0) noexcept;
  ManualClockScope(const ManualClockScope&) = delete;
  ManualClockScope& operator=(const ManualClockScope&) = delete;
  ~ManualClockScope();

 private:
  bool was_manual_;
  u64 previous_ns_;
};

}  // namespace ui::platform::clock

namespace ui::runtime {

// The animation time in milliseconds: the platform clock. An animated binding stores it as its
// start time (animation_tick reads the time and nothing else).
inline u64 animation_tick() noexcept { return platform::clock::now_ms(); }

// The same time for a binding whose value is a function of it: the binding under evaluation
// stays dirty, so each later read evaluates it again at the clock's time then, and every
// binding that reads its cell stays dirty with it (as while an animation runs). Outside an
// evaluation it only reads the clock.
inline u64 animation_clock() noexcept {
  if (BindingBox* current = current_binding()) current->dirty = 1;
  return platform::clock::now_ms();
}

}  // namespace ui::runtime
