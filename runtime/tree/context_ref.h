// ContextRef: the counted reference every component record keeps to the context of its window.
//
//   ContextRef ctx = ContextRef::make_core(root.downgrade());   // strong 1, weak 1
//   ContextRef again = ctx;                                      // strong 2 (plain count)
//   ctx.core()->window                                           // the WindowPort slot, empty
//   again = {}; ctx = {};                                        // strong 0:
//                                                                // drop::component_rc_release_slow
//
// The record behind it begins with ContextCore: the two plain counts, the routine that finishes
// the release of this kind of record, the WindowPort slot and the weak reference to the root
// component. The full global context of a window begins with this core and adds its global
// records after it; the item tree needs nothing but the core. A clone that would wrap the strong
// count to 0 ends the program at once (panic::count_overflow).
#pragma once

#include <utility>

#include "platform/handles/instance.h"
#include "platform/window/window_port.h"

namespace ui {

struct ContextCore {
  i64 strong;  // plain count of owning references
  i64 weak;    // weak references plus one held jointly by the strong ones
  // Finishes the release when the strong count reached 0: releases the record's fields and
  // frees it once no weak reference remains.
  void (*release_slow)(ContextCore* core) noexcept;
  OptionalWindowPort window;  // empty until the window is first asked for
  InstanceWeak root;          // the root component
};

class ContextRef;
namespace drop {
// The release of a context whose strong count reached 0.
void component_rc_release_slow(ContextCore* core) noexcept;
}  // namespace drop

class ContextRef {
 public:
  ContextRef() noexcept = default;
  ContextRef(const ContextRef& o) noexcept : core_(o.core_) { add_strong(); }
  ContextRef(ContextRef&& o) noexcept : core_(std::exchange(o.core_, nullptr)) {}
  ContextRef& operator=(const ContextRef& o) noexcept {
    ContextRef copy(o);
    std::swap(core_, copy.core_);
    return *this;
  }
  ContextRef& operator=(ContextRef&& o) noexcept {
    ContextRef taken(std::move(o));
    std::swap(core_, taken.core_);
    return *this;
  }
  ~ContextRef() { reset(); }

  // A context that is only the core, for trees built before (or without) the global records.
  static ContextRef make_core(InstanceWeak root);
  // Takes over one strong count already counted for this holder.
  static ContextRef adopt(ContextCore* core) noexcept { return ContextRef(core); }

  void reset() noexcept {
    if (ContextCore* c = std::exchange(core_, nullptr))
      if (--c->strong == 0) drop::component_rc_release_slow(c);
  }
  ContextRef clone() const noexcept { return *this; }

  explicit operator bool() const noexcept { return core_ != nullptr; }
  ContextCore* core() const noexcept { return core_; }
  OptionalWindowPort& window_slot() const noexcept { return core_->window; }

  friend bool operator==(const ContextRef& a, const ContextRef& b) noexcept { return a.core_ == b.core_; }

 private:
  explicit ContextRef(ContextCore* core) noexcept : core_(core) {}
  void add_strong() const noexcept {
    if (core_ == nullptr) return;
    const u64 n = static_cast<u64>(core_->strong) + 1;
    if (n == 0) panic::count_overflow();
    core_->strong = static_cast<i64>(n);
  }
  ContextCore* core_ = nullptr;
};
static_assert(sizeof(ContextRef) == 8);

namespace window {
// The window of a context: the one in its slot, or a new one created through get_adapter and
// stored there; a failure stops through panic::unwrap_failed. A missing context stops through
// panic::unwrap_none.
WindowPort window_of(const ContextRef& context);
}  // namespace window

}  // namespace ui
