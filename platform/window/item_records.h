// The item-tree services over the popup records: what a component's release uses to find the
// popups it must close.
//
//   BorrowedPopupRecords b = static_tree::borrow_item_records(internals);   // shared borrow +1
//   PopupIdArray ids = static_tree::collect_ids(b.first, b.first + b.count, owner_header);
//   *b.borrow_counter -= 1;                                                  // borrow ended
//   for (PopupId id : ids) popup::close(internals, id);
//
// collect_ids takes the popups whose owner item belongs to the given component (its header),
// and only those: dropping one component never closes a popup that another component showed.
#pragma once

#include <utility>

#include "platform/window/window_internals.h"

namespace ui {

struct BorrowedPopupRecords {
  const PopupRecord* first;
  u64 count;
  u64* borrow_counter;  // the holder lowers it by 1 to end the borrow
};

// A growable array of popup ids {capacity, elements, length}, freed with capacity * 4 bytes,
// alignment 4 (nothing is freed when the capacity is 0).
class PopupIdArray {
 public:
  PopupIdArray() noexcept = default;
  PopupIdArray(const PopupIdArray&) = delete;
  PopupIdArray& operator=(const PopupIdArray&) = delete;
  PopupIdArray(PopupIdArray&& o) noexcept
      : capacity_(std::exchange(o.capacity_, 0)), elements_(std::exchange(o.elements_, nullptr)),
        length_(std::exchange(o.length_, 0)) {}
  ~PopupIdArray() {
    if (capacity_ != 0) memory::free_record(elements_, capacity_ * sizeof(PopupId), alignof(PopupId));
  }

  void push(PopupId id);
  u64 capacity() const noexcept { return capacity_; }
  u64 size() const noexcept { return length_; }
  const PopupId* begin() const noexcept { return elements_; }
  const PopupId* end() const noexcept { return elements_ + length_; }
  PopupId operator[](u64 i) const noexcept { return elements_[i]; }

 private:
  u64 capacity_ = 0;
  PopupId* elements_ = nullptr;
  u64 length_ = 0;
};

namespace static_tree {

// Takes a shared borrow of the popup records; an exclusively borrowed list stops through
// panic::already_mutably_borrowed.
BorrowedPopupRecords borrow_item_records(WindowInternals* internals);

// The ids of the records in [first, end) whose owner item belongs to the component with the
// given header, in record order.
PopupIdArray collect_ids(const PopupRecord* first, const PopupRecord* end, const InstanceHeader* owner);

}  // namespace static_tree
}  // namespace ui
