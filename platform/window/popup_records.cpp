#include "platform/window/popup_records.h"

#include "platform/window/window_internals.h"

namespace ui {

PopupId PopupRecords::insert(PopupRecord record) {
  if (borrow != 0) panic::already_borrowed();
  // Ids are never given twice; running out of them ends the program rather than wrapping to 0.
  if (last_id == ~PopupId{0}) panic::count_overflow();
  borrow = kBorrowExclusive;
  record.id = ++last_id;
  try {
    records.push_back(std::move(record));
  } catch (...) {
    borrow = 0;
    throw;
  }
  borrow = 0;
  return last_id;
}

const PopupRecord* PopupRecords::find(PopupId id) const noexcept {
  for (const PopupRecord& r : records)
    if (r.id == id) return &r;
  return nullptr;
}

namespace popup {

void close(WindowInternals* internals, PopupId id) {
  PopupRecords& list = internals->popups;
  if (id == 0) return;
  if (list.borrow != 0) panic::already_borrowed();
  PopupRecord taken;
  bool found = false;
  list.borrow = kBorrowExclusive;
  for (auto it = list.records.begin(); it != list.records.end(); ++it) {
    if (it->id != id) continue;
    taken = std::move(*it);
    list.records.erase(it);
    found = true;
    break;
  }
  list.borrow = 0;
  if (!found) return;
  if (internals->state.keep_logs) internals->closed_popups.push_back(id);
  // The popup instance goes after the list is free again: its drop may close further popups.
  taken.component.reset();
}

}  // namespace popup
}  // namespace ui
