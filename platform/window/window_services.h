// The window services a component tree uses: getting the window of a tree and linking new
// components to it.
//
//   OptionalWindowPort slot;                               // the context's window slot, empty
//   Result<WindowPort> w = window::get_adapter(slot, ctx); // creates a headless window, fills
//                                                          // the slot, answers a clone of it
//   window::link_component(handle, slot.get());            // the window learns of the instance
#pragma once

#include "platform/core/result.h"
#include "platform/window/window_port.h"

namespace ui::window {

// The window held in a context's slot (one more count), creating the headless window and
// storing it in the slot when the slot is empty. `context` names the record that owns the slot;
// the headless platform does not read it.
Result<WindowPort> get_adapter(OptionalWindowPort& slot, const void* context);

// Links a newly created instance to the window (null: the tree has no window yet); called once
// per create, before the instance's self reference is set. The headless window counts the links.
void link_component(const InstanceHandle& component, const WindowPort* port);

}  // namespace ui::window
