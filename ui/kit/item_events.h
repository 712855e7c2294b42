// The event records that native items pass to the handlers in their callback slots.
//
//   in.handler(area.pointer_event, &on_press);    // void on_press(InstanceHandle, const PointerEvent&)
//   in.handler(area.scroll_event, &on_wheel);     // u32 on_wheel(InstanceHandle, const ScrollEvent&)
//   in.handler(keys.key_event, &on_key);          // u32 on_key(InstanceHandle, const KeyEvent&)
//
// Handlers of scroll and key events answer an event result: 1 when they used the event, 0 when
// not (an empty slot answers 0). The window fills the records; a handler reads only the fields
// named here.
#pragma once

#include "platform/text/counted.h"

namespace ui {

inline constexpr u32 kEventUsed = 1;
inline constexpr u32 kEventIgnored = 0;

// A point in the item's own coordinates (the popup area's request, the text input's cursor).
struct EventPoint {
  f32 x = 0;
  f32 y = 0;
};

// A pointer event over a pointer area: two codes, the button, then the kind of event. A press
// of the primary button is {kPrimaryButton, kPointerPressed}; the pointer's position is in the
// area's pointer x and y cells.
struct PointerEvent {
  u32 button = 0;
  u32 kind = 0;
};
inline constexpr u32 kPrimaryButton = 1;
inline constexpr u32 kPointerPressed = 1;
inline constexpr u32 kPointerReleased = 2;
inline constexpr u32 kPointerMoved = 3;

// A wheel turn over a pointer area: the delta along x, then along y.
struct ScrollEvent {
  f32 delta_x = 0;
  f32 delta_y = 0;
};

// A key: its text, the modifier bits and whether it repeats.
struct KeyEvent {
  CountedText text;  // the key's text
  u32 modifiers = 0;
  u8 repeat = 0;
};

// The window moved the keyboard focus to or away from a key scope; `reason` is the code the
// window's focus call passed.
struct FocusEvent {
  u32 reason = 0;
};

}  // namespace ui
