// The instance list of a repeater and its splices, and the list of created positions.
//
//   InstanceList list;                       // no storage
//   model::splice_insert(list, 0, 3);        // 3 entries, dirty, no instance (one allocation)
//   list[1].instance = handle.leak();        // the entry now owns one strong count
//   model::drop_drain(list, 1, 5);           // range clipped to [1, 3): entries 1, 2 removed;
//                                            // the list is consistent first, then instance 1
//                                            // is released (strong -1)
//   model::splice_instances(list, 1, 0);     // resize to 0 the same way
//
// Entries are 16 bytes {dirty byte, instance header or null}; an entry that holds a header owns
// one strong count of it. The list grows by doubling through memory::alloc and never shrinks its
// storage except through release_storage(). Removed instances are released after the list has
// been closed, in list order; if a release stops, the remaining ones are still released and the
// first stop passes on.
#pragma once

#include <span>
#include <type_traits>
#include <utility>

#include "platform/core/memory.h"
#include "platform/handles/instance.h"

namespace ui {

namespace models {

// Storage of trivially copyable elements through memory::alloc: {data, length, capacity}.
// Moving hands the storage over and leaves the source empty; the destructor frees the storage
// only (its owner first releases what the elements own). Growth doubles, up to 2^62 bytes.
template <class T>
struct TrivialStorage {
  static_assert(std::is_trivially_copyable_v<T>);
  static constexpr u64 kMaxElements = (u64{1} << 62) / sizeof(T);

  T* data = nullptr;
  u64 length = 0;
  u64 capacity = 0;

  TrivialStorage() noexcept = default;
  TrivialStorage(const TrivialStorage&) = delete;
  TrivialStorage& operator=(const TrivialStorage&) = delete;
  TrivialStorage(TrivialStorage&& o) noexcept
      : data(std::exchange(o.data, nullptr)),
        length(std::exchange(o.length, 0)),
        capacity(std::exchange(o.capacity, 0)) {}
  TrivialStorage& operator=(TrivialStorage&& o) noexcept {
    TrivialStorage taken(std::move(o));
    std::swap(data, taken.data);
    std::swap(length, taken.length);
    std::swap(capacity, taken.capacity);
    return *this;
  }
  ~TrivialStorage() { free(); }

  // Frees the storage; the length is 0 afterwards.
  void free() noexcept {
    if (capacity != 0) memory::free_record(data, capacity * sizeof(T), alignof(T));
    data = nullptr;
    length = 0;
    capacity = 0;
  }

  // Room for at least `needed` elements, copying the used ones; a count past the limit stops
  // with vec_alloc_failed and leaves the storage as it was.
  void reserve(u64 needed) {
    if (needed <= capacity) return;
    if (needed > kMaxElements) panic::vec_alloc_failed();
    u64 c = capacity == 0 ? 4 : capacity;
    while (c < needed) c = c > kMaxElements / 2 ? kMaxElements : c * 2;
    auto* fresh = static_cast<T*>(memory::alloc(c * sizeof(T), alignof(T)));
    for (u64 i = 0; i < length; ++i) fresh[i] = data[i];
    if (capacity != 0) memory::free_record(data, capacity * sizeof(T), alignof(T));
    data = fresh;
    capacity = c;
  }
};

}  // namespace models

struct RowRepeaterEntry {
  u8 dirty = 1;                      // 1: must get its row's data (and its instance) at the next update
  InstanceHeader* instance = nullptr;  // owns one strong count; null: not created yet
};
static_assert(sizeof(RowRepeaterEntry) == 16);

class InstanceList {
 public:
  InstanceList() noexcept = default;
  InstanceList(const InstanceList&) = delete;
  InstanceList& operator=(const InstanceList&) = delete;
  InstanceList(InstanceList&&) noexcept = default;
  InstanceList& operator=(InstanceList&&) noexcept = default;
  // Releases every instance in list order and frees the storage.
  ~InstanceList();

  u64 size() const noexcept { return storage_.length; }
  u64 capacity() const noexcept { return storage_.capacity; }
  bool empty() const noexcept { return storage_.length == 0; }
  RowRepeaterEntry& operator[](u64 i) noexcept { return storage_.data[i]; }
  const RowRepeaterEntry& operator[](u64 i) const noexcept { return storage_.data[i]; }
  // Bounds-checked access: an index at or past the length stops with (index, length).
  RowRepeaterEntry& at(u64 i) {
    if (i >= storage_.length) panic::index_out_of_bounds(i, storage_.length);
    return storage_.data[i];
  }
  std::span<RowRepeaterEntry> entries() noexcept { return {storage_.data, static_cast<usize>(storage_.length)}; }

  // Makes room for `extra` more entries (a size that cannot be allocated stops).
  void reserve_more(u64 extra);
  // Gives the whole storage away: the list is empty without storage afterwards. The caller
  // releases the returned entries (see RowRepeater::drop_instance_list).
  struct Storage {
    RowRepeaterEntry* data;
    u64 length;
    u64 capacity;
  };
  Storage release_storage() noexcept;
  static void free_storage(Storage s) noexcept;

  // The splice steps behind model::*: open a gap of dirty entries; move [begin, end) behind the
  // new length (the entries stay in the storage past the length, still owning their instances)
  // and answer how many moved.
  void open_gap(u64 at, u64 count);
  u64 close_range(u64 begin, u64 end) noexcept;
  // Entries in storage right past the length (moved there by close_range).
  std::span<RowRepeaterEntry> past_end(u64 n) noexcept { return {storage_.data + storage_.length, static_cast<usize>(n)}; }

 private:
  models::TrivialStorage<RowRepeaterEntry> storage_;
};

namespace model {

// Inserts `count` entries (dirty, no instance) at position `at`; the entries from `at` on move
// back by `count`. `at` past the length stops with index_out_of_bounds.
void splice_insert(InstanceList& list, u64 at, u64 count);

// Removes the entries [begin, end) clipped to the list, closing the gap; their instances are
// released when the list is consistent again, in list order.
void drop_drain(InstanceList& list, u64 begin, u64 end);

// Resizes the list to `count`: appends dirty entries without instance, or drains the tail.
void splice_instances(InstanceList& list, u64 count);

// Releases the instances of `entries` in order; every one is released even when one stops,
// and the first stop passes on afterwards.
void release_entries(std::span<RowRepeaterEntry> entries);

}  // namespace model

// The positions of the entries whose instances one update created, in increasing order.
// Storage is taken only when the first position is recorded.
class NewInstanceList {
 public:
  NewInstanceList() noexcept = default;
  NewInstanceList(const NewInstanceList&) = delete;
  NewInstanceList& operator=(const NewInstanceList&) = delete;
  NewInstanceList(NewInstanceList&&) noexcept = default;
  NewInstanceList& operator=(NewInstanceList&&) noexcept = default;

  void push_back(u64 position);
  // Inserts positions 0 .. n-1 at the front and raises every recorded one by n, keeping the
  // list increasing.
  void shift_and_prepend(u64 n);
  // Drops positions below `d` and lowers the others by `d`.
  void drop_front_positions(u64 d);
  // Drops positions at or above `limit`.
  void drop_from(u64 limit) noexcept;
  void clear() noexcept { storage_.length = 0; }

  u64 size() const noexcept { return storage_.length; }
  bool empty() const noexcept { return storage_.length == 0; }
  u64 capacity() const noexcept { return storage_.capacity; }
  u64 operator[](u64 i) const noexcept { return storage_.data[i]; }
  std::span<const u64> positions() const noexcept { return {storage_.data, static_cast<usize>(storage_.length)}; }
  void clear_storage() noexcept { storage_.free(); }

 private:
  models::TrivialStorage<u64> storage_;
};

}  // namespace ui
