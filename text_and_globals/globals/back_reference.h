// ContextBackRef: the weak reference from a global record back to its window's GlobalContext.
//
//   ContextBackRef back;                 // empty (all ones): names nothing
//   back.set_once(ctx.core());           // context weak +1; a second set_once gives it back
//   ContextRef strong = back.upgrade();  // strong +1 while the context lives, empty otherwise
//   back.reset();                        // weak -1; at 0 the context's allocation is freed
//
// It is the last field of every global record and the way their bindings reach the window and
// the other records. The context's counts are plain memory (UI thread only); a weak increment
// that would wrap ends the program at once.
#pragma once

#include <cstdint>
#include <utility>

#include "runtime/tree/context_ref.h"

namespace ui {

class ContextBackRef {
 public:
  static inline ContextCore* const kEmpty = reinterpret_cast<ContextCore*>(~std::uintptr_t{0});

  ContextBackRef() noexcept = default;
  ContextBackRef(ContextBackRef&& o) noexcept : core_(std::exchange(o.core_, kEmpty)) {}
  ContextBackRef(const ContextBackRef&) = delete;
  ContextBackRef& operator=(const ContextBackRef&) = delete;
  ContextBackRef& operator=(ContextBackRef&&) = delete;
  ~ContextBackRef() { reset(); }

  // Empty: never set (all ones) or null.
  bool is_set() const noexcept { return core_ != kEmpty && core_ != nullptr; }
  ContextCore* core() const noexcept { return is_set() ? core_ : nullptr; }

  // Raises the context's weak count and keeps the reference, unless one is kept already (then
  // the increment is taken back and the reference stays as it was).
  void set_once(ContextCore* context) noexcept;

  // A strong reference while the context's strong count is not 0; otherwise empty.
  ContextRef upgrade() const noexcept;
  // As upgrade, but an empty or dead reference stops through panic::unwrap_none.
  ContextRef upgrade_or_stop() const;

  void reset() noexcept;

 private:
  ContextCore* core_ = kEmpty;
};
static_assert(sizeof(ContextBackRef) == 8);

}  // namespace ui
