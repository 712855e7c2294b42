/*
 * Drops the window object at strong zero and hands released items to the window-side state.
 */
#include "platform/window/window_port.h"

#include "platform/window/window_internals.h"

namespace ui {

namespace drop {
void rc_release_slow(WindowPort* port) noexcept {
  WindowPortBox* box = port->box_;
  const WindowPortOps* ops = port->ops_;
  ops->release(WindowPort::object_of(box, ops));
  // The weak count goes last, so the box outlives the object's release.
  if (--box->weak == 0) memory::free_record(box, WindowPort::box_size(ops), WindowPort::box_alignment(ops));
}
}  // namespace drop

void WindowPort::release_item(const ItemPointer* item, const WindowPort* port) {
  port->internals()->release_item(*item);
}

}  // namespace ui
