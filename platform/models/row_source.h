// RowSourceRc: the counted reference through which a model cell holds a list model.
//
//   RowSourceRc m = RowSourceRc::make(MyList{...});   // box strong 1, weak 1
//   RowSourceRc n = m;                                 // strong 2 (plain count)
//   m == n                                             // same model object: equal
//   n = RowSourceRc();                                 // strong 1
//   // m goes: strong 0, the model is destroyed, weak 0, the box freed
//
// Two words: the box address (null: no model) and the model's operation table. The box holds a
// plain strong count, a plain weak count (one held jointly by the strong references), then the
// model object at the first offset after the counts that is a multiple of its alignment, which
// the table's third word gives. Models live on the UI thread only, so the counts are plain; a
// strong count that would wrap stops the program at once. Identity is the model object's
// address; the tables are not compared (one model may be reached through several).
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "platform/core/memory.h"
#include "platform/core/stop.h"

namespace ui {

struct RowSourceTrackerOps;  // the change tracker's operations (repeater layer)

// A model's change tracker: {data, operations}; data may be null for the shared empty tracker.
struct RowSourceTracker {
  void* data;
  const RowSourceTrackerOps* operations;
};

// The table of one model type. The first three words describe the object as the box needs
// them (its in-place destruction, size, alignment); the four row operations follow in their
// fixed order. Row values are passed by address: read_row assigns the row into *out and answers
// false when the model has no value for that row; write_row moves the value out of *value.
struct RowSourceOps {
  void (*drop_object)(void* model);
  u64 size;
  u64 alignment;
  u64 (*count_rows)(const void* model);
  bool (*read_row)(const void* model, u64 row, void* out);
  void (*write_row)(void* model, u64 row, void* value);
  RowSourceTracker (*change_tracker)(void* model);
};
static_assert(sizeof(RowSourceOps) == 7 * sizeof(void*));

struct RowSourceBox {
  u64 strong;  // plain
  u64 weak;    // plain; one for all strong references together
};
static_assert(sizeof(RowSourceBox) == 16);

namespace models {
inline constexpr u64 object_offset(u64 alignment) noexcept {
  return (sizeof(RowSourceBox) + alignment - 1) / alignment * alignment;
}
inline constexpr u64 box_alignment(u64 alignment) noexcept { return alignment < 8 ? 8 : alignment; }

// The table of model type M, which provides: `using Row = ...;` `u64 count_rows() const;`
// `bool read_row(u64 row, Row* out) const;` `void write_row(u64 row, Row&& value);`
// `RowSourceTracker change_tracker();`.
template <class M>
inline constexpr RowSourceOps ops_for{
    [](void* m) { static_cast<M*>(m)->~M(); },
    sizeof(M),
    alignof(M),
    [](const void* m) -> u64 { return static_cast<const M*>(m)->count_rows(); },
    [](const void* m, u64 row, void* out) -> bool {
      return static_cast<const M*>(m)->read_row(row, static_cast<typename M::Row*>(out));
    },
    [](void* m, u64 row, void* value) {
      static_cast<M*>(m)->write_row(row, std::move(*static_cast<typename M::Row*>(value)));
    },
    [](void* m) -> RowSourceTracker { return static_cast<M*>(m)->change_tracker(); },
};
}  // namespace models

class RowSourceRc;
namespace drop {
// A reference whose strong count reached zero: destroys the model, gives back the strong
// references' weak count and frees the box when no weak reference is left.
void rc_release_slow(RowSourceBox* box, const RowSourceOps* operations) noexcept;
}  // namespace drop

class RowSourceRc {
 public:
  RowSourceRc() noexcept = default;  // no model
  RowSourceRc(const RowSourceRc& o) noexcept : box_(o.box_), operations_(o.operations_) { retain(); }
  RowSourceRc(RowSourceRc&& o) noexcept
      : box_(std::exchange(o.box_, nullptr)), operations_(std::exchange(o.operations_, nullptr)) {}
  RowSourceRc& operator=(const RowSourceRc& o) noexcept {
    RowSourceRc copy(o);
    swap(copy);
    return *this;
  }
  RowSourceRc& operator=(RowSourceRc&& o) noexcept {
    RowSourceRc taken(std::move(o));
    swap(taken);
    return *this;
  }
  ~RowSourceRc() { reset(); }

  // A new box holding `model`, with strong 1 and weak 1.
  template <class M>
  static RowSourceRc make(M&& model, const RowSourceOps* operations = &models::ops_for<std::decay_t<M>>) {
    using T = std::decay_t<M>;
    const u64 offset = models::object_offset(alignof(T));
    void* block = memory::alloc(offset + sizeof(T), models::box_alignment(alignof(T)));
    auto* box = static_cast<RowSourceBox*>(block);
    box->strong = 1;
    box->weak = 1;
    new (static_cast<char*>(block) + offset) T(std::forward<M>(model));
    return RowSourceRc(box, operations);
  }
  // The same box through another table (for example a wider view of one model).
  RowSourceRc with_operations(const RowSourceOps* operations) const noexcept {
    RowSourceRc r(*this);
    r.operations_ = operations;
    return r;
  }

  void reset() noexcept {
    RowSourceBox* box = std::exchange(box_, nullptr);
    const RowSourceOps* ops = std::exchange(operations_, nullptr);
    if (box != nullptr && --box->strong == 0) drop::rc_release_slow(box, ops);
  }
  void swap(RowSourceRc& o) noexcept {
    std::swap(box_, o.box_);
    std::swap(operations_, o.operations_);
  }

  explicit operator bool() const noexcept { return box_ != nullptr; }
  bool has_model() const noexcept { return box_ != nullptr; }
  RowSourceBox* box() const noexcept { return box_; }
  const RowSourceOps* operations() const noexcept { return operations_; }
  // The model object; null without a model.
  void* object() const noexcept {
    return box_ == nullptr ? nullptr : reinterpret_cast<char*>(box_) + models::object_offset(operations_->alignment);
  }
  template <class M>
  M& as() const noexcept {
    return *static_cast<M*>(object());
  }

  u64 count_rows() const { return operations_->count_rows(object()); }
  template <class Row>
  bool read_row(u64 row, Row* out) const {
    return operations_->read_row(object(), row, out);
  }
  template <class Row>
  void write_row(u64 row, Row&& value) const {
    Row moved(std::move(value));
    operations_->write_row(object(), row, &moved);
  }
  RowSourceTracker change_tracker() const { return operations_->change_tracker(object()); }

  // Identity: neither has a model, or both name the same model object.
  friend bool operator==(const RowSourceRc& a, const RowSourceRc& b) noexcept { return a.object() == b.object(); }

 private:
  RowSourceRc(RowSourceBox* box, const RowSourceOps* operations) noexcept : box_(box), operations_(operations) {}
  void retain() const noexcept {
    if (box_ != nullptr && ++box_->strong == 0) panic::count_overflow();
  }

  RowSourceBox* box_ = nullptr;              // null: no model
  const RowSourceOps* operations_ = nullptr;  // null only without a model
};
static_assert(sizeof(RowSourceRc) == 16);

}  // namespace ui
