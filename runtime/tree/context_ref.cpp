#include "runtime/tree/context_ref.h"

#include "platform/window/window_services.h"

namespace ui {
namespace {

// The release of a context that is only its core: the window slot, then the root reference.
void release_core_only(ContextCore* core) noexcept {
  core->window.reset();
  core->root.reset();
  if (--core->weak == 0) memory::destroy(core);
}

}  // namespace

ContextRef ContextRef::make_core(InstanceWeak root) {
  ContextCore* core = memory::create<ContextCore>(ContextCore{1, 1, &release_core_only, {}, std::move(root)});
  return ContextRef(core);
}

namespace drop {
void component_rc_release_slow(ContextCore* core) noexcept { core->release_slow(core); }
}  // namespace drop

namespace window {
WindowPort window_of(const ContextRef& context) {
  if (!context) panic::unwrap_none("component has no context");
  Result<WindowPort> port = get_adapter(context.window_slot(), context.core());
  return unwrap(std::move(port));
}
}  // namespace window

}  // namespace ui
