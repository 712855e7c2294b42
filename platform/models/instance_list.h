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

#include "platform/core/memory.h"
#include "platform/handles/instance.h"

namespace ui {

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
  InstanceList(InstanceList&& o) noexcept;
  InstanceList& operator=(InstanceList&& o) noexcept;
  // Releases every instance in list order and frees the storage.
  ~InstanceList();

  u64 size() const noexcept { return length_; }
  u64 capacity() const noexcept { return capacity_; }
  bool empty() const noexcept { return length_ == 0; }
  RowRepeaterEntry& operator[](u64 i) noexcept { return data_[i]; }
  const RowRepeaterEntry& operator[](u64 i) const noexcept { return data_[i]; }
  // Bounds-checked access: an index at or past the length stops with (index, length).
  RowRepeaterEntry& at(u64 i) {
    if (i >= length_) panic::index_out_of_bounds(i, length_);
    return data_[i];
  }
  std::span<RowRepeaterEntry> entries() noexcept { return {data_, static_cast<usize>(length_)}; }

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
  std::span<RowRepeaterEntry> past_end(u64 n) noexcept { return {data_ + length_, static_cast<usize>(n)}; }

 private:
  RowRepeaterEntry* data_ = nullptr;
  u64 length_ = 0;
  u64 capacity_ = 0;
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
  NewInstanceList(NewInstanceList&& o) noexcept;
  NewInstanceList& operator=(NewInstanceList&& o) noexcept;
  ~NewInstanceList() { clear_storage(); }

  void push_back(u64 position);
  // Inserts positions 0 .. n-1 at the front and raises every recorded one by n, keeping the
  // list increasing.
  void shift_and_prepend(u64 n);
  // Drops positions below `d` and lowers the others by `d`.
  void drop_front_positions(u64 d);
  // Drops positions at or above `limit`.
  void drop_from(u64 limit) noexcept;
  void clear() noexcept { length_ = 0; }

  u64 size() const noexcept { return length_; }
  bool empty() const noexcept { return length_ == 0; }
  u64 capacity() const noexcept { return capacity_; }
  u64 operator[](u64 i) const noexcept { return data_[i]; }
  std::span<const u64> positions() const noexcept { return {data_, static_cast<usize>(length_)}; }
  void clear_storage() noexcept;

 private:
  void grow(u64 at_least);
  u64* data_ = nullptr;
  u64 length_ = 0;
  u64 capacity_ = 0;
};

}  // namespace ui
