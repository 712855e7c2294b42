// A standard-library allocator over memory::alloc / memory::free_record, so that containers
// the platform keeps (window logs, popup records) are seen by the live-allocation counters.
//
//   std::vector<u32, memory::Allocator<u32>> ids;   // every growth goes through memory::alloc
//   ids.push_back(7);                                 // live_allocations() +1
//   ids = {};                                         // back where it was
#pragma once

#include <vector>

#include "platform/core/memory.h"

namespace ui::memory {

template <class T>
struct Allocator {
  using value_type = T;
  Allocator() noexcept = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}

  T* allocate(usize n) { return static_cast<T*>(alloc(static_cast<u64>(n) * sizeof(T), alignof(T))); }
  void deallocate(T* p, usize n) noexcept { free_record(p, static_cast<u64>(n) * sizeof(T), alignof(T)); }

  template <class U>
  friend bool operator==(const Allocator&, const Allocator<U>&) noexcept {
    return true;
  }
};

// A vector whose storage is counted like every other allocation of the layer.
template <class T>
using Vector = std::vector<T, Allocator<T>>;

}  // namespace ui::memory
