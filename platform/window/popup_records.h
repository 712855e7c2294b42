// Popup records: what the window keeps for each popup it shows.
//
//   PopupId id = internals.popups.insert({.component = popup, .owner = {owner.downgrade(), 3}});
//   popup::close(&internals, id);        // record removed, popup instance released
//   popup::close(&internals, id);        // already closed: nothing happens
//
// Ids start at 1 and are never reused; 0 means "no popup". The list sits behind a plain borrow
// counter: a shared borrow (static_tree::borrow_item_records) raises it by 1 and its holder
// lowers it again; a change of the list (insert, close) needs it at 0 and holds all ones meanwhile.
#pragma once

#include "platform/core/memory_allocator.h"
#include "platform/handles/instance.h"

namespace ui {

using PopupId = u32;

struct PopupPosition {
  f32 x = 0;
  f32 y = 0;
};

struct PopupRecord {
  PopupId id = 0;                // given by insert
  u32 placement_policy = 0;      // how the position is read (relative to the owner item, ...)
  InstanceHandle component;      // the popup's own instance, kept alive while it is shown
  PopupPosition position;
  ItemWeak owner;                // the item the popup belongs to: the owner component and index
  bool flag = false;             // the show call's flag, kept for the window
};

inline constexpr u64 kBorrowExclusive = ~u64{0};

struct PopupRecords {
  memory::Vector<PopupRecord> records;
  u64 borrow = 0;        // 0 free, all ones exclusive, otherwise the number of shared borrows
  PopupId last_id = 0;   // the last id given out

  // Adds a record under a new id and returns that id. Stops through panic::already_borrowed
  // while the list is borrowed.
  PopupId insert(PopupRecord record);
  const PopupRecord* find(PopupId id) const noexcept;
  u64 size() const noexcept { return records.size(); }
};

struct WindowInternals;
namespace popup {
// Closes a shown popup: removes its record, then releases the popup instance. A closed or
// unknown id does nothing. Stops through panic::already_borrowed while the list is borrowed.
void close(WindowInternals* internals, PopupId id);
}  // namespace popup

}  // namespace ui
