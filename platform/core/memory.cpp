#include "platform/core/memory.h"

#include <cstdlib>
#include <limits>

#include "platform/core/stop.h"

namespace ui::memory {
namespace detail {

State g_state;

namespace {

constexpr u64 kChunkBytes = 64 * 1024;

// A small block from the newest chunk; chunks are never returned: the pool lives as long as the
// program, like the system heap.
void* carve(u64 size_class) {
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

}  // namespace

void* alloc_slow(u64 size, u64 alignment) {
  if (check_layout(size, alignment).alignment == 0) panic::alloc_failed(alignment, size);
  void* block = nullptr;
  if (is_small(size, alignment)) {
    // The in-line path found the class's free list empty.
    block = carve((size - 1) / kGranule);
  } else {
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

void free_slow(void* address, u64 size, u64 /*alignment: small blocks never get here*/) noexcept {
  if (address == nullptr) return;
  --g_state.live_allocations;
  g_state.live_bytes -= size;
  std::free(address);
}

}  // namespace detail

Layout check_layout(u64 size, u64 alignment) noexcept {
  if (alignment == 0 || (alignment & (alignment - 1)) != 0) return {0, size};
  constexpr u64 kMax = static_cast<u64>(std::numeric_limits<i64>::max());
  if (size > kMax - (alignment - 1)) return {0, size};
  return {alignment, size};
}

}  // namespace ui::memory
