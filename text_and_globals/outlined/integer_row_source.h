// IntegerRowSource: the model of a fixed number of rows that the group-row repeaters show.
//
//   RowSourceRc m = IntegerRowSource::make(7);   // box {strong 1, weak 1, 7}: three words
//   m.count_rows() == 7;  m.read_row(3, &i) && i == 3
//
// The object is the row count alone; every integer model shares one operation table. Row r
// reads as the integer r (the rows carry their own position); a row at or past the count reads
// as none. Writes are ignored and nothing changes, so its tracker is the shared empty one.
#pragma once

#include "platform/models/row_source.h"
#include "platform/models/row_source_tracker.h"

namespace ui {

struct IntegerRowSource {
  using Row = i32;
  u64 rows;

  u64 count_rows() const noexcept { return rows; }
  bool read_row(u64 row, i32* out) const noexcept {
    if (row >= rows) return false;
    *out = static_cast<i32>(row);
    return true;
  }
  void write_row(u64, i32&&) noexcept {}
  RowSourceTracker change_tracker() noexcept { return models::empty_tracker(); }

  static RowSourceRc make(u64 rows) { return RowSourceRc::make(IntegerRowSource{rows}, &kOps); }
  static const RowSourceOps kOps;
};
static_assert(sizeof(IntegerRowSource) == 8 && models::object_offset(alignof(IntegerRowSource)) == 16,
              "the box is three words: strong, weak, row count");

inline constexpr RowSourceOps IntegerRowSource::kOps = models::ops_for<IntegerRowSource>;

}  // namespace ui
