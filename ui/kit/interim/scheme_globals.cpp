/*
 * Allocates a counted context around the two scheme records and supplies the hook that tears it
 * down.
 */
#include "ui/kit/interim/scheme_globals.h"

namespace ui::kit::interim {
namespace {

void release_scheme_context(ContextCore* core) noexcept {
  auto* c = reinterpret_cast<SchemeContext*>(core);
  c->core.window.reset();
  c->core.root.reset();
  // Weak starts at 1, so without further weak counts this reaches 0 and frees the block.
  if (--c->core.weak == 0) memory::destroy(c);
}

}  // namespace

ContextRef make_scheme_context(InstanceWeak root) {
  auto* c = memory::create<SchemeContext>();
  c->core.strong = 1;
  c->core.weak = 1;
  c->core.release_slow = &release_scheme_context;
  c->core.root = std::move(root);
  return ContextRef::adopt(&c->core);
}

SchemeContext& scheme_of(const ContextRef& context) noexcept {
  // The cast relies on `core` being the first member.
  return *reinterpret_cast<SchemeContext*>(context.core());
}

}  // namespace ui::kit::interim
