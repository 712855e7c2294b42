/*
 * Allocates and frees the blocks behind counted texts and arrays; the freed size is recomputed
 * from the header's capacity, so that field must stay as allocated.
 */
#include "platform/text/counted.h"

namespace ui {
namespace counted {

// Count below zero: static. Zero length and capacity: nothing follows, and nothing is read.
CountedHeader g_shared_empty{-1, 0, 0};

CountedHeader* allocate(u64 capacity, u64 element_size) {
  // Dividing the limit keeps the size below from wrapping: with 8-byte elements, a capacity of
  // 2^61 would otherwise request just 24 bytes.
  if (capacity > max_capacity(element_size)) panic::vec_alloc_failed();
  auto* h = static_cast<CountedHeader*>(memory::alloc(sizeof(CountedHeader) + capacity * element_size, 8));
  h->count = 1;
  h->length = 0;
  h->capacity = capacity;
  return h;
}

void free_block(CountedHeader* h, u64 element_size, bool signed_capacity) {
  if ((signed_capacity && static_cast<i64>(h->capacity) < 0) || h->capacity > max_capacity(element_size)) {
    panic::unwrap_failed("counted block with an impossible capacity");
  }
  memory::free_record(h, sizeof(CountedHeader) + h->capacity * element_size, 8);
}

}  // namespace counted

void CountedText::release_header(CountedHeader* header) {
  if (counted::release_ref(header)) counted::free_block(header, 1, true);
}

}  // namespace ui
