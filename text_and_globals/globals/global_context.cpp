#include "text_and_globals/globals/global_context.h"

namespace ui {

GlobalContext& GlobalContext::of(const ContextRef& context) {
  if (!context) panic::unwrap_none("component has no context");
  return of(context.core());
}

void GlobalContext::release_slow(ContextCore* core) noexcept {
  GlobalContext& g = of(core);
  // Each record whose strong count reaches 0 here is released field by field; its back
  // reference, released last, gives back one weak count of this context.
  g.global_static_texts.reset();
  g.global02.reset();
  g.global03.reset();
  g.global04.reset();
  g.global05.reset();
  g.global06.reset();
  g.global07.reset();
  g.global_texts.reset();
  g.global09.reset();
  g.global10.reset();
  g.global11.reset();
  g.scheme_brushes.reset();
  g.scheme_flag.reset();
  core->window.reset();
  core->root.reset();
  release_weak(core);
}

void GlobalContext::release_weak(ContextCore* core) noexcept {
  if (--core->weak == 0) memory::destroy(&of(core));
}

}  // namespace ui
