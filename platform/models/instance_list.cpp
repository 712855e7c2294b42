#include "platform/models/instance_list.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace ui {

namespace {
constexpr u64 kMaxEntries = (u64{1} << 62) / sizeof(RowRepeaterEntry);
constexpr u64 kMaxPositions = (u64{1} << 62) / sizeof(u64);

u64 grown_capacity(u64 capacity, u64 needed, u64 limit) {
  if (needed > limit) panic::vec_alloc_failed();
  u64 c = capacity == 0 ? 4 : capacity;
  while (c < needed) c = c > limit / 2 ? limit : c * 2;
  return c;
}
}  // namespace

InstanceList::InstanceList(InstanceList&& o) noexcept
    : data_(std::exchange(o.data_, nullptr)),
      length_(std::exchange(o.length_, 0)),
      capacity_(std::exchange(o.capacity_, 0)) {}

InstanceList& InstanceList::operator=(InstanceList&& o) noexcept {
  InstanceList taken(std::move(o));
  std::swap(data_, taken.data_);
  std::swap(length_, taken.length_);
  std::swap(capacity_, taken.capacity_);
  return *this;
}

InstanceList::~InstanceList() {
  Storage s = release_storage();
  struct Free {
    Storage s;
    ~Free() { InstanceList::free_storage(s); }
  } free_on_exit{s};
  model::release_entries({s.data, static_cast<usize>(s.length)});
}

void InstanceList::reserve_more(u64 extra) {
  if (extra > kMaxEntries - length_) panic::vec_alloc_failed();
  const u64 needed = length_ + extra;
  if (needed <= capacity_) return;
  const u64 c = grown_capacity(capacity_, needed, kMaxEntries);
  auto* fresh = static_cast<RowRepeaterEntry*>(memory::alloc(c * sizeof(RowRepeaterEntry), alignof(RowRepeaterEntry)));
  if (length_ != 0) std::copy(data_, data_ + length_, fresh);
  if (data_ != nullptr) memory::free_record(data_, capacity_ * sizeof(RowRepeaterEntry), alignof(RowRepeaterEntry));
  data_ = fresh;
  capacity_ = c;
}

InstanceList::Storage InstanceList::release_storage() noexcept {
  return {std::exchange(data_, nullptr), std::exchange(length_, 0), std::exchange(capacity_, 0)};
}

void InstanceList::free_storage(Storage s) noexcept {
  if (s.capacity != 0) memory::free_record(s.data, s.capacity * sizeof(RowRepeaterEntry), alignof(RowRepeaterEntry));
}

void InstanceList::open_gap(u64 at, u64 count) {
  if (at > length_) panic::index_out_of_bounds(at, length_);
  if (count == 0) return;
  reserve_more(count);
  std::move_backward(data_ + at, data_ + length_, data_ + length_ + count);
  std::fill(data_ + at, data_ + at + count, RowRepeaterEntry{});
  length_ += count;
}

u64 InstanceList::close_range(u64 begin, u64 end) noexcept {
  end = std::min(end, length_);
  if (begin >= end) return 0;
  // The removed entries rotate behind the kept tail, so nothing is lost before their release.
  std::rotate(data_ + begin, data_ + end, data_ + length_);
  const u64 n = end - begin;
  length_ -= n;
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

NewInstanceList::NewInstanceList(NewInstanceList&& o) noexcept
    : data_(std::exchange(o.data_, nullptr)),
      length_(std::exchange(o.length_, 0)),
      capacity_(std::exchange(o.capacity_, 0)) {}

NewInstanceList& NewInstanceList::operator=(NewInstanceList&& o) noexcept {
  NewInstanceList taken(std::move(o));
  std::swap(data_, taken.data_);
  std::swap(length_, taken.length_);
  std::swap(capacity_, taken.capacity_);
  return *this;
}

void NewInstanceList::clear_storage() noexcept {
  if (capacity_ != 0) memory::free_record(data_, capacity_ * sizeof(u64), alignof(u64));
  data_ = nullptr;
  length_ = 0;
  capacity_ = 0;
}

void NewInstanceList::grow(u64 at_least) {
  const u64 c = grown_capacity(capacity_, at_least, kMaxPositions);
  auto* fresh = static_cast<u64*>(memory::alloc(c * sizeof(u64), alignof(u64)));
  if (length_ != 0) std::copy(data_, data_ + length_, fresh);
  if (capacity_ != 0) memory::free_record(data_, capacity_ * sizeof(u64), alignof(u64));
  data_ = fresh;
  capacity_ = c;
}

void NewInstanceList::push_back(u64 position) {
  if (length_ == capacity_) grow(length_ + 1);
  data_[length_++] = position;
}

void NewInstanceList::shift_and_prepend(u64 n) {
  if (n == 0) return;
  if (n > kMaxPositions - length_) panic::vec_alloc_failed();
  if (length_ + n > capacity_) grow(length_ + n);
  for (u64 i = length_; i-- > 0;) data_[i + n] = data_[i] + n;
  for (u64 i = 0; i < n; ++i) data_[i] = i;
  length_ += n;
}

void NewInstanceList::drop_front_positions(u64 d) {
  u64 out = 0;
  for (u64 i = 0; i < length_; ++i)
    if (data_[i] >= d) data_[out++] = data_[i] - d;
  length_ = out;
}

void NewInstanceList::drop_from(u64 limit) noexcept {
  u64 out = 0;
  for (u64 i = 0; i < length_; ++i)
    if (data_[i] < limit) data_[out++] = data_[i];
  length_ = out;
}

}  // namespace ui
