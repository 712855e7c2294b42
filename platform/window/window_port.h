// WindowPort: the counted interface to the window that shows a component tree.
//
//   WindowPort port = platform::make_headless_window();   // box strong 1, weak 1
//   WindowPort again = port;                              // strong 2 (plain count)
//   WindowInternals* in = port.internals();               // window operation 0
//   PaintEngine engine = port.paint_engine();             // operation 7, borrowed
//   TreeObserver obs = port.tree_observer();              // operation 9, object null: none
//   again = {}; port = {};                                // strong 0: drop::rc_release_slow
//
// Box: {signed 64-bit strong, 64-bit weak, window object at the table's alignment}. Table:
// {release, size, alignment, then the window operations numbered from 0}. The counts are plain
// memory. A clone that would wrap the strong count to 0 ends the program at once
// (panic::count_overflow); the release of the last strong count drops the window object and,
// with the last weak count, frees the box.
//
// The interface is numbered as the window presents it; the positions not named here belong to
// the operations of the full window (showing, metrics, focus) and are filled when it grows.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "platform/core/memory.h"
#include "platform/core/stop.h"
#include "platform/window/paint_engine.h"

namespace ui {

struct WindowInternals;  // popup records and the window-side state (window_internals.h)

struct WindowPortBox {
  i64 strong;  // plain count
  u64 weak;    // weak references plus one held jointly by the strong ones
};

struct WindowPortOps {
  void (*release)(void* object);  // drops the window object in place
  u64 size;                       // of the window object
  u64 alignment;                  // of the window object
  WindowInternals* (*internals)(void* object);  // 0
  Status (*show)(void* object);                 // 1: puts the window on the screen
  Status (*hide)(void* object);                 // 2: takes it off (its popups close)
  const void* reserved_3_to_6[4];               // 3 to 6: operations of the full window
  PaintEngine (*paint_engine)(void* object);    // 7
  const void* reserved_8;                       // 8: an operation of the full window
  TreeObserver (*tree_observer)(void* object);  // 9
};
static_assert(offsetof(WindowPortOps, internals) == (3 + 0) * sizeof(void*));
static_assert(offsetof(WindowPortOps, show) == (3 + 1) * sizeof(void*));
static_assert(offsetof(WindowPortOps, hide) == (3 + 2) * sizeof(void*));
static_assert(offsetof(WindowPortOps, paint_engine) == (3 + 7) * sizeof(void*));
static_assert(offsetof(WindowPortOps, tree_observer) == (3 + 9) * sizeof(void*));

class WindowPort;
namespace drop {
// Finishes the release of a WindowPort whose strong count reached 0: drops the window object,
// then frees the box when no weak count remains.
void rc_release_slow(WindowPort* port) noexcept;
}  // namespace drop

class WindowPort {
 public:
  WindowPort() noexcept = default;  // empty: only as a moved-from value or inside OptionalWindowPort
  WindowPort(const WindowPort& o) noexcept : box_(o.box_), ops_(o.ops_) { add_strong(); }
  WindowPort(WindowPort&& o) noexcept : box_(std::exchange(o.box_, nullptr)), ops_(std::exchange(o.ops_, nullptr)) {}
  WindowPort& operator=(const WindowPort& o) noexcept {
    WindowPort copy(o);
    swap(copy);
    return *this;
  }
  WindowPort& operator=(WindowPort&& o) noexcept {
    WindowPort taken(std::move(o));
    swap(taken);
    return *this;
  }
  ~WindowPort() { reset(); }

  // Moves a window object into a new box with strong 1 and weak 1.
  template <class T>
  static WindowPort make(T&& object, const WindowPortOps* ops) {
    static_assert(alignof(T) <= 16);
    const u64 size = box_size(ops);
    void* block = memory::alloc(size, box_alignment(ops));
    auto* box = static_cast<WindowPortBox*>(block);
    box->strong = 1;
    box->weak = 1;
    try {
      new (object_of(box, ops)) T(std::move(object));
    } catch (...) {
      memory::free_record(block, size, box_alignment(ops));
      throw;
    }
    return WindowPort(box, ops);
  }

  void reset() noexcept {
    if (box_ == nullptr) return;
    if (--box_->strong == 0) drop::rc_release_slow(this);
    box_ = nullptr;
    ops_ = nullptr;
  }
  WindowPort clone() const noexcept { return *this; }
  void swap(WindowPort& o) noexcept {
    std::swap(box_, o.box_);
    std::swap(ops_, o.ops_);
  }

  explicit operator bool() const noexcept { return box_ != nullptr; }
  WindowPortBox* box() const noexcept { return box_; }
  const WindowPortOps* operations() const noexcept { return ops_; }
  void* object() const noexcept { return object_of(box_, ops_); }
  i64 strong_count() const noexcept { return box_->strong; }

  WindowInternals* internals() const { return ops_->internals(object()); }
  Status show() const { return ops_->show(object()); }
  Status hide() const { return ops_->hide(object()); }
  PaintEngine paint_engine() const { return ops_->paint_engine(object()); }
  TreeObserver tree_observer() const { return ops_->tree_observer(object()); }

  // The window's release of one item of a component that leaves it.
  static void release_item(const ItemPointer* item, const WindowPort* port);

  friend bool operator==(const WindowPort& a, const WindowPort& b) noexcept { return a.box_ == b.box_; }

 private:
  friend void drop::rc_release_slow(WindowPort* port) noexcept;
  WindowPort(WindowPortBox* box, const WindowPortOps* ops) noexcept : box_(box), ops_(ops) {}

  void add_strong() const noexcept {
    if (box_ == nullptr) return;
    const u64 n = static_cast<u64>(box_->strong) + 1;
    if (n == 0) panic::count_overflow();
    box_->strong = static_cast<i64>(n);
  }
  static u64 object_offset(const WindowPortOps* ops) noexcept {
    return (sizeof(WindowPortBox) + ops->alignment - 1) / ops->alignment * ops->alignment;
  }
  static u64 box_alignment(const WindowPortOps* ops) noexcept { return ops->alignment > 8 ? ops->alignment : 8; }
  static u64 box_size(const WindowPortOps* ops) noexcept {
    const u64 a = box_alignment(ops);
    return (object_offset(ops) + ops->size + a - 1) / a * a;
  }
  static void* object_of(WindowPortBox* box, const WindowPortOps* ops) noexcept {
    return reinterpret_cast<char*>(box) + object_offset(ops);
  }

  WindowPortBox* box_ = nullptr;
  const WindowPortOps* ops_ = nullptr;
};

// An optional WindowPort: empty means that the tree is not shown in a window.
class OptionalWindowPort {
 public:
  OptionalWindowPort() noexcept = default;
  explicit OptionalWindowPort(WindowPort port) noexcept : port_(std::move(port)) {}

  bool has_value() const noexcept { return static_cast<bool>(port_); }
  explicit operator bool() const noexcept { return has_value(); }
  // The held port; asking an empty value stops through panic::unwrap_none.
  const WindowPort& value() const {
    if (!port_) panic::unwrap_none("no window");
    return port_;
  }
  const WindowPort* get() const noexcept { return port_ ? &port_ : nullptr; }
  // Replaces the held value, releasing the one held before.
  void set(WindowPort port) noexcept { port_ = std::move(port); }
  WindowPort take() noexcept { return std::move(port_); }
  void reset() noexcept { port_.reset(); }

 private:
  WindowPort port_;
};

}  // namespace ui
