// GlobalContext: the context that every component of one window shares.
//
//   ContextRef ctx = RootWindowGlobals::init_globals(root.downgrade());  // strong 1, weak 1 + 13
//   GlobalContext& g = GlobalContext::of(ctx);
//   PropertyCell<i32>::get_i32(&g.global05->cell<11>());                  // 1
//   ctx = {};   // strong 0: the 13 records are released in order, then the window slot, then
//               // the root reference; the allocation goes when the last back reference does
//
// It begins with the context core the item tree knows (plain counts, release routine, window
// slot, root reference), so a ContextRef names it; the 13 owning references to the global
// records follow in their fixed order. The counts are plain memory: UI thread only.
#pragma once

#include <cstddef>
#include <type_traits>

#include "runtime/tree/self_ref.h"
#include "text_and_globals/global_texts/global_texts.h"
#include "text_and_globals/globals/singletons.h"

namespace ui {

struct GlobalContext {
  ContextCore core;  // first: a ContextRef to the context names this
  GlobalRef<GlobalStaticTexts> global_static_texts;  // 1
  GlobalRef<Global02> global02;                      // 2
  GlobalRef<Global03> global03;                      // 3
  GlobalRef<Global04> global04;                      // 4
  GlobalRef<Global05> global05;                      // 5
  GlobalRef<Global06> global06;                      // 6
  GlobalRef<Global07> global07;                      // 7
  GlobalRef<GlobalTexts> global_texts;               // 8
  GlobalRef<Global09> global09;                      // 9
  GlobalRef<Global10> global10;                      // 10
  GlobalRef<Global11> global11;                      // 11
  GlobalRef<GlobalSchemeBrushes> scheme_brushes;     // 12
  GlobalRef<GlobalSchemeFlag> scheme_flag;           // 13

  // The global context behind a context reference (which must name one built by init_globals).
  static GlobalContext& of(const ContextRef& context);
  static GlobalContext& of(ContextCore* core) noexcept { return *reinterpret_cast<GlobalContext*>(core); }

  // The release routine kept in the core: when the strong count reached 0, the 13 references in
  // their order, then the window slot, then the root reference; then the joint weak count.
  static void release_slow(ContextCore* core) noexcept;
  // One weak count given back; the allocation is freed at 0.
  static void release_weak(ContextCore* core) noexcept;
};

// The global records of the window a component or part belongs to, through the context of its
// self-reference block; no count is raised on the context or a record. A block without a context
// stops through panic::unwrap_none with the one message of every such read. Every reader of the
// globals (component closures, the kit, outlined bindings) goes through here.
template <SelfBlock B>
GlobalContext& globals_of(const B& block) {
  return GlobalContext::of(tree::context_of(block));
}

}  // namespace ui

namespace ui {
static_assert(std::is_standard_layout_v<GlobalContext> && offsetof(GlobalContext, core) == 0,
              "a ContextCore* names its GlobalContext");
}  // namespace ui
