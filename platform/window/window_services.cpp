/*
 * Supplies a tree's window on demand and counts the components linked to it.
 */
#include "platform/window/window_services.h"

#include "platform/window/faults.h"
#include "platform/window/headless_window.h"

namespace ui::window {

Result<WindowPort> get_adapter(OptionalWindowPort& slot, const void* /*context*/) {
  // Tested before the slot, so the call fails even when a window is already held.
  if (platform::faults().get_adapter) return std::unexpected(UiError::window_unavailable());
  if (!slot.has_value()) slot.set(platform::make_headless_window(platform::adapter_options()));
  return slot.value();
}

void link_component(const InstanceHandle& /*component*/, const WindowPort* port) {
  if (port != nullptr) ++port->internals()->linked_components;
}

}  // namespace ui::window
