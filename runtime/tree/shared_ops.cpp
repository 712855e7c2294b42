/*
 * Runs a callback field's handler while the field is empty, then puts it back unless the call
 * filled the field.
 */
#include "runtime/tree/shared_ops.h"

namespace ui::tree {

void invoke_handler(CallbackField& field) {
  BoxedObject handler = field.take();
  if (!handler) return;
  handler.call(nullptr, nullptr);
  if (!field.empty()) {
    field.take().drop();
    panic::with_static_message("a handler was installed into its own callback field while it ran");
  }
  field.put(std::move(handler));
}

}  // namespace ui::tree
