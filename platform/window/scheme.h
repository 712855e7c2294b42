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
#include "platform/window/tracked_value.h"

namespace ui {

struct WindowInternals;

// One tracked 32-bit value: the window's tracked value (platform/window/tracked_value.h).
using TrackedWindowValue = TrackedValue<u32>;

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
