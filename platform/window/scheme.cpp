/*
 * Passes reads and writes through to the window's two tracked scheme values.
 */
#include "platform/window/scheme.h"

#include "platform/window/window_internals.h"

namespace ui::window {

i32 scheme_value(WindowInternals* internals) { return static_cast<i32>(internals->scheme.scheme_value.read()); }
u32 theme_colour(WindowInternals* internals) { return internals->scheme.theme_colour.read(); }

// The value is stored unsigned: -1 is held as 4294967295 and scheme_value casts it back to -1.
void set_scheme_value(WindowInternals* internals, i32 value) {
  internals->scheme.scheme_value.write(static_cast<u32>(value));
}
void set_theme_colour(WindowInternals* internals, u32 argb) { internals->scheme.theme_colour.write(argb); }

}  // namespace ui::window
