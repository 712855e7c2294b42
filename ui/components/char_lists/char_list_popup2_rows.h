// CharListPopup2's inside: the Global03 cells it reads and its reads of the global lists. Used by its
// bindings, handlers and item queries.
#pragma once

#include "ui/components/char_lists/char_list_popup2.h"

namespace ui {

struct CharListPopup2Rows {
  using C = CharListPopup2;

  // Global03's cells and slots, by their place in the record.
  static constexpr usize kLinkedNumber = 23;  // an i32 nothing of the popup reads
  static constexpr usize kEntryRows = 24;     // rows that are lists of texts
  static constexpr usize kThirdPart = 25;     // the day
  static constexpr usize kFirstNumber = 26, kSecondNumber = 27;  // the number fields' texts
  static constexpr usize kSecondPart = 28;    // the month's row
  static constexpr usize kOptionIndex = 29;   // cursor1's row
  static constexpr usize kFirstPart = 30;     // the year's row
  static constexpr usize kEntryRowIndex = 31; // the row of kEntryRows shown and committed
  static constexpr usize kCommittedSlot = 3;  // seven texts
  static constexpr usize kOpenedSlot = 6;     // told before the popup is built

  // Entry `entry` of the row Global03 cell 31 names in the list of cell 24 (both read, every row
  // read through its model's tracker); no list, a negative index, no such row, a row without a
  // list or no such entry: the empty text.
  static CountedText entry_row_text(GlobalContext& g, u64 entry);
  // Row `index` of a list of texts, tracked; no list, a negative index or no such row: empty.
  static CountedText list_row_text(PropertyCell<RowSourceRc>& list, i32 index);
};

}  // namespace ui
