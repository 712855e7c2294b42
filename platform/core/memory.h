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

namespace detail {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPool = false;
#else
inline constexpr bool kPool = true;
#endif
inline constexpr u64 kGranule = 16;
inline constexpr u64 kSmallLimit = 256;
inline constexpr u64 kClasses = kSmallLimit / kGranule;

struct FreeBlock {
  FreeBlock* next;
};

struct State {
  u64 live_allocations = 0;
  u64 live_bytes = 0;
  u64 total_allocations = 0;
  FreeBlock* free_lists[kClasses] = {};  // pooled small blocks by 16-byte size class
  char* chunk_cursor = nullptr;          // the rest of the newest chunk
  char* chunk_end = nullptr;
};
extern State g_state;

constexpr bool is_small(u64 size, u64 alignment) noexcept {
  return kPool && size != 0 && size <= kSmallLimit && alignment != 0 && alignment <= kGranule &&
         (alignment & (alignment - 1)) == 0;
}

void* alloc_slow(u64 size, u64 alignment);
void free_slow(void* address, u64 size, u64 alignment) noexcept;

}  // namespace detail

// Allocates `size` bytes at `alignment`. A size of 0 gives a unique non-null block of 0 bytes.
// Failure (invalid layout, exhausted memory) stops through panic::alloc_failed(alignment, size).
// A small block whose size class has a free block is a pop from that list, done in line: with a
// constant size the whole fast path is a handful of instructions.
inline void* alloc(u64 size, u64 alignment) {
  if (detail::is_small(size, alignment)) {
    detail::FreeBlock*& head = detail::g_state.free_lists[(size - 1) / detail::kGranule];
    if (detail::FreeBlock* block = head) {
      head = block->next;
      ++detail::g_state.live_allocations;
      ++detail::g_state.total_allocations;
      detail::g_state.live_bytes += size;
      return block;
    }
  }
  return detail::alloc_slow(size, alignment);
}

// Frees a block from alloc with the same size and alignment. A null address does nothing.
inline void free_record(void* address, u64 size, u64 alignment) noexcept {
  if (address != nullptr && detail::is_small(size, alignment)) {
    auto* block = static_cast<detail::FreeBlock*>(address);
    detail::FreeBlock*& head = detail::g_state.free_lists[(size - 1) / detail::kGranule];
    block->next = head;
    head = block;
    --detail::g_state.live_allocations;
    detail::g_state.live_bytes -= size;
    return;
  }
  detail::free_slow(address, size, alignment);
}

// Live counters: blocks handed out and not yet freed, and their bytes.
inline u64 live_allocations() noexcept { return detail::g_state.live_allocations; }
inline u64 live_bytes() noexcept { return detail::g_state.live_bytes; }
// Every alloc call since the start, for tests that check a path allocates nothing.
inline u64 total_allocations() noexcept { return detail::g_state.total_allocations; }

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


