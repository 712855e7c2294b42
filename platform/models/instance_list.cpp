/*
 * Edits a repeater's entry array and the list of created positions in place. A splice either opens
 * a gap of entries without instances or closes a range, which parks the removed entries just past
 * the new length for release_entries. Moving entries never touches a strong count; here counts
 * drop only in release_entries. Parked entries must be released before the list grows again,
 * because growth copies only up to the length.
 */
#include "platform/models/instance_list.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace ui {

InstanceList::~InstanceList() {
  // The storage is taken out first and freed on the way out, also when a release stops.
  models::TrivialStorage<RowRepeaterEntry> taken(std::move(storage_));
  model::release_entries({taken.data, static_cast<usize>(taken.length)});
}

void InstanceList::reserve_more(u64 extra) {
  // Compared by subtraction, since adding a huge extra to the length first could wrap and pass the
  // check.
  if (extra > models::TrivialStorage<RowRepeaterEntry>::kMaxElements - storage_.length) panic::vec_alloc_failed();
  storage_.reserve(storage_.length + extra);
}

InstanceList::Storage InstanceList::release_storage() noexcept {
  return {std::exchange(storage_.data, nullptr), std::exchange(storage_.length, 0), std::exchange(storage_.capacity, 0)};
}

void InstanceList::free_storage(Storage s) noexcept {
  if (s.capacity != 0) memory::free_record(s.data, s.capacity * sizeof(RowRepeaterEntry), alignof(RowRepeaterEntry));
}

void InstanceList::open_gap(u64 at, u64 count) {
  if (at > storage_.length) panic::index_out_of_bounds(at, storage_.length);
  if (count == 0) return;
  reserve_more(count);
  std::move_backward(storage_.data + at, storage_.data + storage_.length, storage_.data + storage_.length + count);
  // The shifted entries left bitwise copies here; overwriting them keeps each strong count with
  // one owner.
  std::fill(storage_.data + at, storage_.data + at + count, RowRepeaterEntry{});
  storage_.length += count;
}

// With five entries, closing [1, 3) reorders them to 0 3 4 1 2 and sets the length to 3, so
// past_end(2) yields 1 and 2.
u64 InstanceList::close_range(u64 begin, u64 end) noexcept {
  end = std::min(end, storage_.length);
  if (begin >= end) return 0;
  // The removed entries rotate behind the kept tail, so nothing is lost before their release.
  std::rotate(storage_.data + begin, storage_.data + end, storage_.data + storage_.length);
  const u64 n = end - begin;
  storage_.length -= n;
  return n;
}

namespace model {

void release_entries(std::span<RowRepeaterEntry> entries) {
  std::exception_ptr first;
  for (RowRepeaterEntry& e : entries) {
    InstanceHeader* h = std::exchange(e.instance, nullptr);
    if (h == nullptr) continue;
    try {
      handles::release_strong(h);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void splice_insert(InstanceList& list, u64 at, u64 count) { list.open_gap(at, count); }

void drop_drain(InstanceList& list, u64 begin, u64 end) {
  const u64 n = list.close_range(begin, end);
  if (n != 0) release_entries(list.past_end(n));
}

void splice_instances(InstanceList& list, u64 count) {
  const u64 len = list.size();
  if (count > len) {
    splice_insert(list, len, count - len);
  } else if (count < len) {
    drop_drain(list, count, len);
  }
}

}  // namespace model

void NewInstanceList::push_back(u64 position) {
  if (storage_.length == storage_.capacity) storage_.reserve(storage_.length + 1);
  storage_.data[storage_.length++] = position;
}

void NewInstanceList::shift_and_prepend(u64 n) {
  if (n == 0) return;
  if (n > models::TrivialStorage<u64>::kMaxElements - storage_.length) panic::vec_alloc_failed();
  storage_.reserve(storage_.length + n);
  // Runs from the last element down so no position is overwritten before it is read: 0 2 with n =
  // 2 becomes 0 1 2 4.
  for (u64 i = storage_.length; i-- > 0;) storage_.data[i + n] = storage_.data[i] + n;
  for (u64 i = 0; i < n; ++i) storage_.data[i] = i;
  storage_.length += n;
}

void NewInstanceList::drop_front_positions(u64 d) {
  u64 out = 0;
  // Compacts in place, as out never passes i: with d = 2, positions 0 2 5 become 0 3.
  for (u64 i = 0; i < storage_.length; ++i)
    if (storage_.data[i] >= d) storage_.data[out++] = storage_.data[i] - d;
  storage_.length = out;
}

void NewInstanceList::drop_from(u64 limit) noexcept {
  u64 out = 0;
  for (u64 i = 0; i < storage_.length; ++i)
    if (storage_.data[i] < limit) storage_.data[out++] = storage_.data[i];
  storage_.length = out;
}

}  // namespace ui
