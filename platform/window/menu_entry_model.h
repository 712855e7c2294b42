// MenuEntryModel<Entry>: the counted list model over the entries a menu adapter listed, which a
// menu popup shows as its rows.
//
//   CountedArray<Entry> entries;  menu::list_entries(adapter, 0, &entries);
//   RowSourceRc model = MenuEntryModel<Entry>::make(entries);   // strong 1; shares the array
//   model.count_rows();  model.read_row(0, &row);               // a copy of entry 0
//
// The entries of a shown menu do not change: write_row leaves them as they are, and the change
// tracker is the shared empty one (nothing to follow). Reading a row past the end answers false.
#pragma once

#include "platform/models/row_source.h"
#include "platform/models/row_source_tracker.h"
#include "platform/text/counted.h"

namespace ui {

template <class Entry>
class MenuEntryModel {
 public:
  using Row = Entry;

  explicit MenuEntryModel(CountedArray<Entry> entries) noexcept : entries_(std::move(entries)) {}
  static RowSourceRc make(CountedArray<Entry> entries) { return RowSourceRc::make(MenuEntryModel(std::move(entries))); }

  u64 count_rows() const noexcept { return entries_.size(); }
  bool read_row(u64 row, Entry* out) const {
    if (row >= entries_.size()) return false;
    *out = entries_[row];
    return true;
  }
  void write_row(u64, Entry&&) noexcept {}
  RowSourceTracker change_tracker() noexcept { return models::empty_tracker(); }

  const CountedArray<Entry>& entries() const noexcept { return entries_; }

 private:
  CountedArray<Entry> entries_;
};

}  // namespace ui
