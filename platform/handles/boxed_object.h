// BoxedObject: a handler kept in a callback field, {handler data, handler operation table}.
//
//   BoxedObject h = field.take();     // the field is empty while the handler runs
//   h.call(nullptr, nullptr);         // the table's call operation (argument, result)
//   field.put(std::move(h));          // back in place
//   field.clear();                    // BoxedObject::drop: release op, then free the data
//
// The table begins {release, size, alignment}: release (may be null) drops the handler's data in
// place, and the data block is freed with size and alignment when size is not 0. The fifth word
// is the call operation. Data address null means "no handler".
#pragma once

#include <utility>

#include "platform/core/memory.h"

namespace ui {

struct BoxedObjectOps {
  void (*release)(void* data);  // null: nothing to drop in place
  u64 size;                     // 0: the data is not a heap block of its own
  u64 alignment;
  u64 reserved;  // a word that no operation of this layer reads
  void (*call)(void* data, const void* argument, void* result);
};

class BoxedObject {
 public:
  BoxedObject() noexcept = default;
  BoxedObject(void* data, const BoxedObjectOps* ops) noexcept : data_(data), ops_(ops) {}
  BoxedObject(const BoxedObject&) = delete;
  BoxedObject& operator=(const BoxedObject&) = delete;
  BoxedObject(BoxedObject&& o) noexcept : data_(std::exchange(o.data_, nullptr)), ops_(std::exchange(o.ops_, nullptr)) {}
  BoxedObject& operator=(BoxedObject&& o) noexcept {
    BoxedObject taken(std::move(o));
    std::swap(data_, taken.data_);
    std::swap(ops_, taken.ops_);
    return *this;
  }
  ~BoxedObject() { drop(); }

  explicit operator bool() const noexcept { return data_ != nullptr; }
  void* data() const noexcept { return data_; }
  const BoxedObjectOps* operations() const noexcept { return ops_; }

  void call(const void* argument, void* result) const { ops_->call(data_, argument, result); }

  // BoxedObject::drop: the release operation when there is one, then the data block when its
  // size is not 0. Leaves the value empty.
  void drop() noexcept {
    void* data = std::exchange(data_, nullptr);
    const BoxedObjectOps* ops = std::exchange(ops_, nullptr);
    if (data == nullptr) return;
    if (ops->release != nullptr) ops->release(data);
    if (ops->size != 0) memory::free_record(data, ops->size, ops->alignment);
  }

 private:
  void* data_ = nullptr;
  const BoxedObjectOps* ops_ = nullptr;
};

// A callback field of a component record: an optional handler.
struct CallbackField {
  BoxedObject handler;

  BoxedObject take() noexcept { return std::move(handler); }
  void put(BoxedObject h) noexcept { handler = std::move(h); }
  bool empty() const noexcept { return !handler; }
};

}  // namespace ui
