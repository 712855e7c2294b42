/*
 * Lends out the popup records under a counted borrow and copies one component's popup ids from
 * them. Being copies, the ids stay usable after the borrow ends and the list changes.
 */
#include "platform/window/item_records.h"

#include <cstring>

namespace ui {

void PopupIdArray::push(PopupId id) {
  if (length_ == capacity_) {
    // The fifth push grows 4 to 8: room for 8 ids is allocated, 4 are copied, then the old block
    // is freed.
    const u64 grown = capacity_ == 0 ? 4 : capacity_ * 2;
    auto* fresh = static_cast<PopupId*>(memory::alloc(grown * sizeof(PopupId), alignof(PopupId)));
    if (length_ != 0) std::memcpy(fresh, elements_, length_ * sizeof(PopupId));
    if (capacity_ != 0) memory::free_record(elements_, capacity_ * sizeof(PopupId), alignof(PopupId));
    elements_ = fresh;
    capacity_ = grown;
  }
  elements_[length_++] = id;
}

namespace static_tree {

BorrowedPopupRecords borrow_item_records(WindowInternals* internals) {
  PopupRecords& list = internals->popups;
  // Stops one short of the exclusive value, so the increment below can never produce it.
  if (list.borrow >= kBorrowExclusive - 1) panic::already_mutably_borrowed();
  ++list.borrow;
  return {list.records.data(), list.records.size(), &list.borrow};
}

PopupIdArray collect_ids(const PopupRecord* first, const PopupRecord* end, const InstanceHeader* owner) {
  PopupIdArray ids;
  for (const PopupRecord* r = first; r != end; ++r)
    if (r->owner.component.header() == owner) ids.push(r->id);
  return ids;
}

}  // namespace static_tree
}  // namespace ui
