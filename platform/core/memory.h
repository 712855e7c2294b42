// The one allocator of the layer: every record, box, link, text and array is allocated here.
//
//   void* p = memory::alloc(32, 8);        // live_allocations() +1, live_bytes() +32
//   memory::free_record(p, 32, 8);         // both back to where they were
//   memory::alloc(1, 3);                   // alignment not a power of two: panic::alloc_failed
//
// Small blocks (up to kSmallLimit bytes, alignment up to 16) come from per-size free lists, so
// the dependency links that every evaluation rebuilds cost a pointer pop and push. Under the
// sanitizer build every block goes straight to the system allocator, so use-after-free and
// leaks stay visible. The live counters count blocks the layer holds, free-listed ones excluded.
//
// All of it runs on the one thread of the event handling; the counters are plain memory.
#pragma once

#include <new>

#include "platform/core/types.h"

namespace ui::memory {

struct Layout {
  u64 alignment;  // 0: the (size, alignment) pair is not a valid layout
  u64 size;
};

// Checks a (size, alignment) pair: the alignment must be a power of two and the size, rounded up
// to the alignment, must not exceed the largest signed 64-bit value.
Layout check_layout(u64 size, u64 alignment) noexcept;

// Allocates `size` bytes at `alignment`. A size of 0 gives a unique non-null block of 0 bytes.
// Failure (invalid layout, exhausted memory) stops through panic::alloc_failed(alignment, size).
void* alloc(u64 size, u64 alignment);

// Frees a block from alloc with the same size and alignment. A null address does nothing.
void free_record(void* address, u64 size, u64 alignment) noexcept;

// Live counters: blocks handed out and not yet freed, and their bytes.
u64 live_allocations() noexcept;
u64 live_bytes() noexcept;
// Every alloc call since the start, for tests that check a path allocates nothing.
u64 total_allocations() noexcept;

// A scope that reads the counters at its start, for tests: `delta_allocations()` is the change.
class CounterScope {
 public:
  CounterScope() noexcept : allocations_(live_allocations()), bytes_(live_bytes()), total_(total_allocations()) {}
  i64 delta_allocations() const noexcept { return static_cast<i64>(live_allocations() - allocations_); }
  i64 delta_bytes() const noexcept { return static_cast<i64>(live_bytes() - bytes_); }
  u64 allocations_made() const noexcept { return total_allocations() - total_; }

 private:
  u64 allocations_;
  u64 bytes_;
  u64 total_;
};

// Typed helpers over alloc/free_record for records built in place.
template <class T, class... Args>
T* create(Args&&... args) {
  void* p = alloc(sizeof(T), alignof(T));
  try {
    return new (p) T(static_cast<Args&&>(args)...);
  } catch (...) {
    free_record(p, sizeof(T), alignof(T));
    throw;
  }
}

template <class T>
void destroy(T* record) noexcept {
  if (record == nullptr) return;
  record->~T();
  free_record(record, sizeof(T), alignof(T));
}

}  // namespace ui::memory


