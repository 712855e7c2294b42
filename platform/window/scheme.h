// The window's colour-scheme value and theme colour, kept as tracked values.
//
//   window::set_scheme_value(in, 1);   // dependents of the scheme value become dirty
//   window::scheme_value(in);          // 1; the binding under evaluation now depends on it
//   window::set_theme_colour(in, 0);   // alpha 0: the window supplies no colour of its own
//
// Both are read the way a property cell is read: the read links the binding under evaluation
// to the value, and a write that changes the value notifies those bindings. So the global
// bindings derived from them (the colour-scheme flag, the scheme colours) follow a change of
// the window instead of keeping what they computed first.
#pragma once

#include "platform/core/stop.h"
#include "platform/core/types.h"
#include "platform/properties/property_core.h"

namespace ui {

struct WindowInternals;

// One tracked 32-bit value: a dependents head word (as an unbound cell's) and the value.
class TrackedWindowValue {
 public:
  TrackedWindowValue() noexcept = default;
  explicit TrackedWindowValue(u32 initial) noexcept : value_(initial) {}
  TrackedWindowValue(const TrackedWindowValue&) = delete;
  TrackedWindowValue& operator=(const TrackedWindowValue&) = delete;
  // Moves only before anything has read it (the window is built, then boxed): a linked word
  // heads a list whose first node points back at it.
  TrackedWindowValue(TrackedWindowValue&& other) : value_(other.value_) {
    if (other.word_ != 0) panic::with_static_message("a tracked window value cannot move once read");
  }
  ~TrackedWindowValue() {
    if (word_ != 0) runtime::drop_cell(&word_);
  }

  u32 read() {
    runtime::track_read(&word_);
    return value_;
  }
  void write(u32 value) {
    if (value == value_) return;
    value_ = value;
    runtime::notify_dependents(&word_);
  }

 private:
  CellWord word_ = 0;  // heads the list of bindings that read the value
  u32 value_ = 0;
};

// The scheme state the window internals hold. The headless window starts with scheme value 0
// (not known) and no theme colour.
struct WindowSchemeState {
  TrackedWindowValue scheme_value;
  TrackedWindowValue theme_colour;  // 32-bit ARGB; alpha 0: none
};

namespace window {
// The colour-scheme value: 0 not known, 1 the scheme that selects the second colour set, other
// values the first. A tracked read.
i32 scheme_value(WindowInternals* internals);
// The window's own colour as 32-bit ARGB; alpha 0 means none. A tracked read.
u32 theme_colour(WindowInternals* internals);

// Set from outside (the platform, the application or a test); a change notifies the readers.
void set_scheme_value(WindowInternals* internals, i32 value);
void set_theme_colour(WindowInternals* internals, u32 argb);
}  // namespace window

}  // namespace ui
