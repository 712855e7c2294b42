// TrackedValue<T>: a value that the window holds and bindings read like a property cell.
//
//   TrackedValue<f32> scale{1.0f};
//   scale.read();        // 1; the binding under evaluation (if any) now depends on it
//   scale.write(2.0f);   // changed: every binding that read it is dirty
//   scale.write(2.0f);   // equal: nothing happens
//   scale.peek();        // 2, without registering a dependency
//
// The word in front of the value is an unbound cell's handle word: it heads the list of the
// bindings that read the value, so the property core links and notifies them as for any cell.
// Like a cell, a tracked value does not move once something has read it.
#pragma once

#include <utility>

#include "platform/core/stop.h"
#include "platform/properties/property_core.h"

namespace ui {

template <class T>
class TrackedValue {
 public:
  TrackedValue() = default;
  explicit TrackedValue(T initial) : value_(std::move(initial)) {}
  TrackedValue(const TrackedValue&) = delete;
  TrackedValue& operator=(const TrackedValue&) = delete;
  // Only an unread value moves (window records are built, then moved into their box).
  TrackedValue(TrackedValue&& other) : value_(std::move(other.value_)) {
    if (other.word_ != 0) panic::with_static_message("a tracked window value cannot move once read");
  }
  ~TrackedValue() {
    if (word_ != 0) runtime::drop_cell(&word_);
  }

  // A tracked read.
  const T& read() {
    runtime::track_read(&word_);
    return value_;
  }
  const T& peek() const noexcept { return value_; }

  // Stores the value; only a change notifies the readers. True when it changed.
  bool write(T value) {
    if (value == value_) return false;
    value_ = std::move(value);
    runtime::notify_dependents(&word_);
    return true;
  }

  // Readers currently linked (tests and diagnostics).
  u64 reader_count() { return runtime::dependent_count(&word_); }

 private:
  CellWord word_ = 0;  // heads the list of bindings that read the value
  T value_{};
};

}  // namespace ui
