// VecRowSource<T>: a counted list model of rows of type T with a change tracker.
//
//   RowSourceRc m = VecRowSource<CountedText>::make({a, b});   // box strong 1; 2 rows
//   auto& rows = m.as<VecRowSource<CountedText>>();
//   rows.insert(1, {c});        // rows a c b; listeners: rows_added(1, 1)
//   rows.set_row(0, d);         // listeners: row_changed(0); an equal value notifies nothing
//   rows.remove(0, 2);          // rows b; listeners: rows_removed(0, 2)
//   rows.assign({});            // no rows; listeners: reset
//
// The rows live in one growable array taken from memory::alloc. read_row answers false for a
// row at or past the end; write_row (the repeaters' write-back) stores and reports a change like
// set_row and ignores a row at or past the end. Every mutation changes the rows first and
// notifies afterwards, so a listener that reads the model sees the new rows. Rows may be given
// from the model itself (a span of its own rows): they are copied before the storage changes.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

#include "platform/core/memory.h"
#include "platform/models/row_source.h"
#include "platform/models/row_source_tracker.h"

namespace ui {

template <class T>
class VecRowSource {
 public:
  using Row = T;

  VecRowSource() noexcept = default;
  explicit VecRowSource(std::span<const T> rows) { append(rows); }
  VecRowSource(VecRowSource&& o) noexcept
      : tracker_(std::move(o.tracker_)),
        data_(std::exchange(o.data_, nullptr)),
        length_(std::exchange(o.length_, 0)),
        capacity_(std::exchange(o.capacity_, 0)) {}
  VecRowSource(const VecRowSource&) = delete;
  VecRowSource& operator=(const VecRowSource&) = delete;
  ~VecRowSource() {
    destroy_range(0, length_);
    if (capacity_ != 0) memory::free_record(data_, capacity_ * sizeof(T), alignof(T));
  }

  // A new counted model holding copies of `rows`.
  static RowSourceRc make(std::initializer_list<T> rows) { return make(std::span<const T>(rows.begin(), rows.size())); }
  static RowSourceRc make(std::span<const T> rows) { return RowSourceRc::make(VecRowSource(rows)); }

  // ---- The model operations ----
  u64 count_rows() const noexcept { return length_; }
  bool read_row(u64 row, T* out) const {
    if (row >= length_) return false;
    *out = data_[row];
    return true;
  }
  void write_row(u64 row, T&& value) {
    if (row >= length_) return;
    set_row(row, std::move(value));
  }
  RowSourceTracker change_tracker() noexcept { return tracker_.as_tracker(); }

  // ---- Mutations, each reported to the tracker ----
  void set_row(u64 row, T value) {
    if (row >= length_) panic::index_out_of_bounds(row, length_);
    if (data_[row] == value) return;
    data_[row] = std::move(value);
    tracker_.notify_row_changed(row);
  }
  void insert(u64 index, std::span<const T> rows) {
    if (index > length_) panic::index_out_of_bounds(index, length_);
    const u64 n = rows.size();
    if (n == 0) return;
    if (aliases(rows)) {
      // Rows of this model: growing would free them and moving the tail would destroy them
      // before they are read, so they are copied out first.
      const VecRowSource copy(rows);
      return insert(index, copy.rows());
    }
    reserve(length_ + n);
    // Move the tail back by n, from the last element down.
    for (u64 i = length_; i-- > index;) {
      new (data_ + i + n) T(std::move(data_[i]));
      data_[i].~T();
    }
    for (u64 k = 0; k < n; ++k) new (data_ + index + k) T(rows[k]);
    length_ += n;
    tracker_.notify_rows_added(index, n);
  }
  void insert(u64 index, std::initializer_list<T> rows) { insert(index, std::span<const T>(rows.begin(), rows.size())); }
  void push_back(T value) {
    reserve(length_ + 1);
    new (data_ + length_) T(std::move(value));
    ++length_;
    tracker_.notify_rows_added(length_ - 1, 1);
  }
  void remove(u64 index, u64 count) {
    if (index > length_ || count > length_ - index) panic::index_out_of_bounds(index + count, length_);
    if (count == 0) return;
    destroy_range(index, index + count);
    for (u64 i = index + count; i < length_; ++i) {
      new (data_ + i - count) T(std::move(data_[i]));
      data_[i].~T();
    }
    length_ -= count;
    tracker_.notify_rows_removed(index, count);
  }
  // Replaces every row and reports a reset.
  void assign(std::span<const T> rows) {
    if (aliases(rows)) {
      // Rows of this model: the new storage is built from them before the old one goes.
      VecRowSource fresh(rows);
      std::swap(data_, fresh.data_);
      std::swap(length_, fresh.length_);
      std::swap(capacity_, fresh.capacity_);
    } else {
      destroy_range(0, length_);
      length_ = 0;
      append(rows);
    }
    tracker_.notify_reset();
  }
  void assign(std::initializer_list<T> rows) { assign(std::span<const T>(rows.begin(), rows.size())); }

  const T& operator[](u64 row) const noexcept { return data_[row]; }
  ChangeTracker& tracker() noexcept { return tracker_; }

 private:
  std::span<const T> rows() const noexcept { return {data_, static_cast<usize>(length_)}; }
  // Whether `rows` lies (even partly) in this model's storage.
  bool aliases(std::span<const T> rows) const noexcept {
    if (rows.empty() || capacity_ == 0) return false;
    const std::less<const T*> before;
    return before(rows.data(), data_ + capacity_) && before(data_, rows.data() + rows.size());
  }
  void append(std::span<const T> rows) {
    reserve(length_ + rows.size());
    for (const T& r : rows) new (data_ + length_++) T(r);
  }
  void reserve(u64 needed) {
    if (needed <= capacity_) return;
    constexpr u64 kLimit = (u64{1} << 62) / sizeof(T);
    if (needed > kLimit) panic::vec_alloc_failed();
    u64 c = capacity_ == 0 ? 4 : capacity_;
    while (c < needed) c = c > kLimit / 2 ? kLimit : c * 2;
    T* fresh = static_cast<T*>(memory::alloc(c * sizeof(T), alignof(T)));
    for (u64 i = 0; i < length_; ++i) {
      new (fresh + i) T(std::move(data_[i]));
      data_[i].~T();
    }
    if (capacity_ != 0) memory::free_record(data_, capacity_ * sizeof(T), alignof(T));
    data_ = fresh;
    capacity_ = c;
  }
  void destroy_range(u64 begin, u64 end) noexcept {
    for (u64 i = begin; i < end; ++i) data_[i].~T();
  }

  ChangeTracker tracker_;
  T* data_ = nullptr;
  u64 length_ = 0;
  u64 capacity_ = 0;
};

}  // namespace ui
