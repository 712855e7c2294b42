#include "platform/core/memory.h"

#include <cstdlib>
#include <limits>

#include "platform/core/stop.h"

#if defined(__SANITIZE_ADDRESS__)
#define UI_MEMORY_POOL 0
#else
#define UI_MEMORY_POOL 1
#endif

namespace ui::memory {
namespace {

constexpr u64 kGranule = 16;
constexpr u64 kSmallLimit = 256;
constexpr u64 kClasses = kSmallLimit / kGranule;
constexpr u64 kChunkBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct State {
  u64 live_allocations = 0;
  u64 live_bytes = 0;
  u64 total_allocations = 0;
#if UI_MEMORY_POOL
  FreeBlock* free_lists[kClasses] = {};
  char* chunk_cursor = nullptr;
  char* chunk_end = nullptr;
#endif
};

State g_state;

#if UI_MEMORY_POOL
// Chunks are never returned: the pool lives as long as the program, like the system heap.
void* pool_take(u64 size_class) {
  FreeBlock*& head = g_state.free_lists[size_class];
  if (head != nullptr) {
    FreeBlock* block = head;
    head = block->next;
    return block;
  }
  const u64 bytes = (size_class + 1) * kGranule;
  if (g_state.chunk_cursor == nullptr || static_cast<u64>(g_state.chunk_end - g_state.chunk_cursor) < bytes) {
    auto* chunk = static_cast<char*>(std::aligned_alloc(kGranule, kChunkBytes));
    if (chunk == nullptr) return nullptr;
    g_state.chunk_cursor = chunk;
    g_state.chunk_end = chunk + kChunkBytes;
  }
  void* block = g_state.chunk_cursor;
  g_state.chunk_cursor += bytes;
  return block;
}

void pool_give(void* address, u64 size_class) noexcept {
  auto* block = static_cast<FreeBlock*>(address);
  block->next = g_state.free_lists[size_class];
  g_state.free_lists[size_class] = block;
}

bool is_small(u64 size, u64 alignment) noexcept { return size <= kSmallLimit && alignment <= kGranule; }
u64 class_of(u64 size) noexcept { return size == 0 ? 0 : (size - 1) / kGranule; }
#endif

}  // namespace

Layout check_layout(u64 size, u64 alignment) noexcept {
  if (alignment == 0 || (alignment & (alignment - 1)) != 0) return {0, size};
  constexpr u64 kMax = static_cast<u64>(std::numeric_limits<i64>::max());
  if (size > kMax - (alignment - 1)) return {0, size};
  return {alignment, size};
}

void* alloc(u64 size, u64 alignment) {
  const Layout layout = check_layout(size, alignment);
  if (layout.alignment == 0) panic::alloc_failed(alignment, size);
  void* block = nullptr;
#if UI_MEMORY_POOL
  if (is_small(size, alignment)) {
    block = pool_take(class_of(size));
  } else
#endif
  {
    const u64 align = alignment < alignof(std::max_align_t) ? alignof(std::max_align_t) : alignment;
    const u64 rounded = size == 0 ? align : (size + align - 1) / align * align;
    block = std::aligned_alloc(align, rounded);
  }
  if (block == nullptr) panic::alloc_failed(alignment, size);
  ++g_state.live_allocations;
  ++g_state.total_allocations;
  g_state.live_bytes += size;
  return block;
}

void free_record(void* address, u64 size, u64 alignment) noexcept {
  if (address == nullptr) return;
  --g_state.live_allocations;
  g_state.live_bytes -= size;
#if UI_MEMORY_POOL
  if (is_small(size, alignment)) {
    pool_give(address, class_of(size));
    return;
  }
#else
  (void)alignment;
#endif
  std::free(address);
}

u64 live_allocations() noexcept { return g_state.live_allocations; }
u64 live_bytes() noexcept { return g_state.live_bytes; }
u64 total_allocations() noexcept { return g_state.total_allocations; }

}  // namespace ui::memory
