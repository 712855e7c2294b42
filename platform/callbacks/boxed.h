// BoxedObject: an owned, type-erased callable {data, operation table}. Callback fields hold one
// (empty = no handler), and timers hold one as their tick callback.
//
//   BoxedObject b = BoxedObject::make(Handler{fn, weak}, &kHandlerOps);  // one block, memory::alloc
//   b.call(&args, &result);            // the invocation operation; b keeps its contents
//   std::move(b).call_once(&a, &r);    // consumes the contents; the block is freed, b is empty
//   b.reset();                         // drop: the table's drop, then the block is freed
//
// The table's slots, in order: drop (may be null: nothing to release), the data block's size and
// alignment (size 0: no block to free), the consuming call, then the invoking call. Calls take
// (data, address of the argument record, address of the result slot). One constexpr table per
// handler type; nothing is virtual.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "platform/core/memory.h"

namespace ui {

struct BoxedOps {
  void (*drop)(void* data);                                        // may be null
  u64 size;                                                        // of the data block
  u64 alignment;
  void (*call_once)(void* data, const void* args, void* result);  // consumes the contents
  void (*call)(void* data, const void* args, void* result);       // the invocation
};
static_assert(sizeof(BoxedOps) == 5 * sizeof(void*), "drop, size, alignment, then the two calls");

class BoxedObject {
 public:
  BoxedObject() noexcept = default;
  BoxedObject(const BoxedObject&) = delete;
  BoxedObject& operator=(const BoxedObject&) = delete;
  BoxedObject(BoxedObject&& o) noexcept
      : data_(std::exchange(o.data_, nullptr)), ops_(std::exchange(o.ops_, nullptr)) {}
  BoxedObject& operator=(BoxedObject&& o) noexcept {
    BoxedObject taken(std::move(o));
    std::swap(data_, taken.data_);
    std::swap(ops_, taken.ops_);
    return *this;
  }
  ~BoxedObject() { reset(); }

  // Moves `value` into a new block of sizeof(T) at alignof(T); `ops` must describe T.
  template <class T>
  static BoxedObject make(T&& value, const BoxedOps* ops) {
    using V = std::remove_cvref_t<T>;
    void* block = memory::alloc(sizeof(V), alignof(V));
    new (block) V(std::forward<T>(value));
    return adopt(block, ops);
  }
  // Takes over a block built elsewhere.
  static BoxedObject adopt(void* data, const BoxedOps* ops) noexcept {
    BoxedObject b;
    b.data_ = data;
    b.ops_ = ops;
    return b;
  }

  explicit operator bool() const noexcept { return data_ != nullptr; }
  void* data() const noexcept { return data_; }
  const BoxedOps* operations() const noexcept { return ops_; }

  void call(const void* args, void* result) const { ops_->call(data_, args, result); }

  // Runs the consuming call; the block is freed afterwards (also when the call stops).
  void call_once(const void* args, void* result) && {
    void* data = std::exchange(data_, nullptr);
    const BoxedOps* ops = std::exchange(ops_, nullptr);
    struct Free {
      void* data;
      const BoxedOps* ops;
      ~Free() {
        if (ops->size != 0) memory::free_record(data, ops->size, ops->alignment);
      }
    } free_after{data, ops};
    ops->call_once(data, args, result);
  }

  // Drops the contents and frees the block; an empty object stays empty.
  void reset() noexcept {
    void* data = std::exchange(data_, nullptr);
    const BoxedOps* ops = std::exchange(ops_, nullptr);
    if (data == nullptr) return;
    if (ops->drop != nullptr) ops->drop(data);
    if (ops->size != 0) memory::free_record(data, ops->size, ops->alignment);
  }

 private:
  void* data_ = nullptr;        // null: empty
  const BoxedOps* ops_ = nullptr;
};

// The table of a boxed T whose drop is T's destructor. CallOnce consumes (moves from) the value;
// the block is freed by BoxedObject after it returns, so it must leave T destroyed.
template <class T, void (*CallOnce)(void*, const void*, void*), void (*Call)(void*, const void*, void*)>
inline constexpr BoxedOps kBoxedOpsOf{
    [](void* data) { static_cast<T*>(data)->~T(); }, sizeof(T), alignof(T), CallOnce, Call};

}  // namespace ui
