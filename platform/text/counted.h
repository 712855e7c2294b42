// Counted texts and arrays: one word naming a heap block {count, length, capacity, elements}.
//
//   CountedText a = strings::from_slice("abc");   // heap block, count 1
//   CountedText b = a;                             // clone: count 2, same block
//   CountedText c = std::move(a);                  // count 2; `a` now holds the shared empty text
//   b = CountedText();                             // release: count 1
//   // c leaves scope: count 0, block freed (header + capacity bytes, alignment 8)
//
// A count below zero marks a static value (built into the program): never counted, never freed.
// The shared empty text is such a value; a moved-from handle holds it, so no handle is ever null.
// Counts change with atomic increments and decrements; the static test is a plain load.
#pragma once

#include <atomic>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/memory.h"
#include "platform/core/stop.h"

namespace ui {

struct CountedHeader {
  i64 count;     // > 0: heap value with that many holders; < 0: static, never counted or freed
  u64 length;    // elements in use
  u64 capacity;  // elements the block has room for
};
static_assert(sizeof(CountedHeader) == 24 && alignof(CountedHeader) == 8);

namespace counted {

// The largest block an allocation with alignment 8 may have, less the header: 2^63 - 32.
inline constexpr u64 kMaxElementBytes = (u64{1} << 63) - 32;

inline constexpr u64 max_capacity(u64 element_size) noexcept { return kMaxElementBytes / element_size; }

inline bool is_static(const CountedHeader* h) noexcept { return h->count < 0; }

inline void clone(CountedHeader* h) noexcept {
  if (h->count > 0) std::atomic_ref<i64>(h->count).fetch_add(1, std::memory_order_relaxed);
}

// Allocates a block for `capacity` elements of `element_size` bytes, count 1, length 0.
CountedHeader* allocate(u64 capacity, u64 element_size);

// Frees a block whose count reached zero, after re-checking its size (a corrupt capacity stops
// through panic::unwrap_failed). `signed_capacity` is the extra check of texts.
void free_block(CountedHeader* h, u64 element_size, bool signed_capacity);

// Lowers the count; true when this was the last reference (the caller then drops the elements
// and calls free_block). Static values answer false.
inline bool release_ref(CountedHeader* h) noexcept {
  if (h->count < 0) return false;
  return std::atomic_ref<i64>(h->count).fetch_sub(1, std::memory_order_acq_rel) == 1;
}

template <class T>
inline T* elements(CountedHeader* h) noexcept {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(h) + sizeof(CountedHeader));
}

// Static empty block shared by every empty text and empty array.
extern CountedHeader g_shared_empty;

}  // namespace counted

class CountedText {
 public:
  // The shared empty text.
  CountedText() noexcept : header_(&counted::g_shared_empty) {}
  CountedText(const CountedText& other) noexcept : header_(other.header_) { counted::clone(header_); }
  CountedText(CountedText&& other) noexcept : header_(std::exchange(other.header_, &counted::g_shared_empty)) {}
  CountedText& operator=(const CountedText& other) noexcept {
    CountedText copy(other);
    swap(copy);
    return *this;
  }
  CountedText& operator=(CountedText&& other) noexcept {
    CountedText taken(std::move(other));
    swap(taken);
    return *this;
  }
  ~CountedText() { release_header(header_); }

  // Takes over one reference to a block (count already raised for this holder).
  static CountedText adopt(CountedHeader* header) noexcept { return CountedText(header); }
  // Gives the reference away: the caller now owns it; this handle holds the empty text.
  CountedHeader* leak() noexcept { return std::exchange(header_, &counted::g_shared_empty); }

  CountedText clone() const noexcept { return *this; }
  void swap(CountedText& other) noexcept { std::swap(header_, other.header_); }

  std::string_view view() const noexcept {
    return {counted::elements<const char>(header_), static_cast<usize>(header_->length)};
  }
  const u8* bytes() const noexcept { return counted::elements<const u8>(header_); }
  u64 size() const noexcept { return header_->length; }
  bool empty() const noexcept { return header_->length == 0; }
  CountedHeader* header() const noexcept { return header_; }

  // Equality by bytes, never by address: lengths first, then a byte compare.
  static bool same_bytes(const CountedText& a, const CountedText& b) noexcept {
    const u64 n = a.size();
    if (n != b.size()) return false;
    return n == 0 || std::memcmp(a.bytes(), b.bytes(), n) == 0;
  }
  friend bool operator==(const CountedText& a, const CountedText& b) noexcept { return same_bytes(a, b); }
  friend bool operator==(const CountedText& a, std::string_view b) noexcept { return a.view() == b; }

  // The release of one text reference (the destructor's): frees at the last one, after the
  // size check; a corrupt capacity stops with the unwrap-failure message.
  static void release_header(CountedHeader* header);

 private:
  explicit CountedText(CountedHeader* header) noexcept : header_(header) {}
  CountedHeader* header_;  // never null; the shared empty text after a move
};
static_assert(sizeof(CountedText) == 8);

// CountedArray<T>: elements of one fixed type packed after the header. T may own resources
// (row records); they are destroyed before the block is freed at the last release.
template <class T>
class CountedArray {
  static_assert(alignof(T) <= 8, "elements follow the 24-byte header without padding");

 public:
  using value_type = T;

  CountedArray() noexcept : header_(&counted::g_shared_empty) {}
  CountedArray(const CountedArray& other) noexcept : header_(other.header_) { counted::clone(header_); }
  CountedArray(CountedArray&& other) noexcept : header_(std::exchange(other.header_, &counted::g_shared_empty)) {}
  CountedArray& operator=(const CountedArray& other) noexcept {
    CountedArray copy(other);
    std::swap(header_, copy.header_);
    return *this;
  }
  CountedArray& operator=(CountedArray&& other) noexcept {
    CountedArray taken(std::move(other));
    std::swap(header_, taken.header_);
    return *this;
  }
  ~CountedArray() { release_header(header_); }

  // A new array holding copies of `values` (capacity = length). Empty input gives the shared
  // empty array, which allocates nothing.
  static CountedArray from_values(std::span<const T> values) {
    if (values.empty()) return CountedArray();
    CountedHeader* h = counted::allocate(values.size(), sizeof(T));
    T* out = counted::elements<T>(h);
    for (const T& v : values) {
      new (out + h->length) T(v);
      ++h->length;
    }
    return CountedArray(h);
  }
  static CountedArray from_values(std::initializer_list<T> values) {
    return from_values(std::span<const T>(values.begin(), values.size()));
  }
  // A new array of `n` value-initialised elements.
  static CountedArray with_length(u64 n) {
    if (n == 0) return CountedArray();
    CountedHeader* h = counted::allocate(n, sizeof(T));
    T* out = counted::elements<T>(h);
    for (; h->length < n; ++h->length) new (out + h->length) T();
    return CountedArray(h);
  }

  static CountedArray adopt(CountedHeader* header) noexcept { return CountedArray(header); }
  CountedHeader* leak() noexcept { return std::exchange(header_, &counted::g_shared_empty); }

  u64 size() const noexcept { return header_->length; }
  bool empty() const noexcept { return header_->length == 0; }
  const T* data() const noexcept { return counted::elements<const T>(header_); }
  // Mutable access is only for the holder that just built the array (count 1).
  T* mutable_data() noexcept { return counted::elements<T>(header_); }
  std::span<const T> span() const noexcept { return {data(), static_cast<usize>(size())}; }
  const T& operator[](u64 i) const noexcept { return data()[i]; }
  CountedHeader* header() const noexcept { return header_; }

  // Bounds-checked element read: an index at or past the length stops with (index, length).
  T get(u64 index) const {
    if (index >= size()) panic::index_out_of_bounds(index, size());
    return data()[index];
  }

  friend bool same_object(const CountedArray& a, const CountedArray& b) noexcept { return a.header_ == b.header_; }

  static void release_header(CountedHeader* h) {
    if (!counted::release_ref(h)) return;
    destroy_block(h);
  }
  // The last release: the elements, then the block. Kept out of line: inlined into a caller that
  // holds the shared empty header (which never gets here), the compiler would take the element
  // loop for a read past that header.
  [[gnu::noinline]] static void destroy_block(CountedHeader* h) {
    if constexpr (!std::is_trivially_destructible_v<T>) {
      T* elems = counted::elements<T>(h);
      for (u64 i = 0; i < h->length; ++i) elems[i].~T();
    }
    counted::free_block(h, sizeof(T), false);
  }

 private:
  explicit CountedArray(CountedHeader* header) noexcept : header_(header) {}
  CountedHeader* header_;  // never null; the shared empty array after a move
};

}  // namespace ui
