// Scratch<T>: a fixed-length temporary array for the layout solvers, allocated through
// memory::alloc like every other block of the layer and freed when the scope ends.
//
//   layout::Scratch<f64> sizes(n);   // n value-initialised elements; n == 0 allocates nothing
//   sizes[i] = 2.0;                  // unchecked access: the solvers index within [0, n)
//
// T must be trivially destructible (plain numbers and records of numbers).
#pragma once

#include <type_traits>

#include "platform/core/memory.h"
#include "platform/core/stop.h"

namespace ui::layout {

template <class T>
class Scratch {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  explicit Scratch(u64 n) : n_(n) {
    if (n == 0) return;
    if (n > static_cast<u64>(INT64_MAX) / sizeof(T)) panic::vec_alloc_failed();
    data_ = static_cast<T*>(memory::alloc(n * sizeof(T), alignof(T)));
    for (u64 i = 0; i < n; ++i) new (data_ + i) T();
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    if (data_ != nullptr) memory::free_record(data_, n_ * sizeof(T), alignof(T));
  }

  T& operator[](u64 i) noexcept { return data_[i]; }
  const T& operator[](u64 i) const noexcept { return data_[i]; }
  u64 size() const noexcept { return n_; }
  T* data() noexcept { return data_; }

 private:
  T* data_ = nullptr;
  u64 n_ = 0;
};

}  // namespace ui::layout
