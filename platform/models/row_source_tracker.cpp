#include "platform/models/row_source_tracker.h"

#include <utility>

#include "platform/properties/property_core.h"

namespace ui {

namespace {
void empty_attach(void*, RowSourceListener* node) { node->unlink(); }
void empty_track_row_count(void*) {}
void empty_track_row(void*, u64) {}
constexpr RowSourceTrackerOps kEmptyTrackerOps{&empty_attach, &empty_track_row_count, &empty_track_row};

// Keeps a walk's place: linked right behind the node being called, so whatever the callback
// unlinks, the walk goes on from the cursor. Leaves the list on every way out.
struct Cursor {
  RowSourceListener node;  // operations null: skipped by every walk
  ~Cursor() { node.unlink(); }
};
}  // namespace

RowSourceTracker models::empty_tracker() noexcept { return {nullptr, &kEmptyTrackerOps}; }

const RowSourceTrackerOps ChangeTracker::kOps{&ChangeTracker::attach_op, &ChangeTracker::track_row_count_op,
                                             &ChangeTracker::track_row_op};

ChangeTracker::ChangeTracker(ChangeTracker&& other) noexcept {
  if (other.head_ != nullptr || other.count_word_ != 0 || other.data_word_ != 0)
    panic::with_static_message("a change tracker with listeners or dependents cannot move");
}

ChangeTracker::~ChangeTracker() {
  // Nodes still linked are taken out, so that their repeaters never write into this tracker
  // after it is gone.
  while (head_ != nullptr) head_->unlink();
  runtime::drop_cell(&count_word_);
  runtime::drop_cell(&data_word_);
}

RowSourceTracker ChangeTracker::as_tracker() noexcept { return {this, &kOps}; }

void ChangeTracker::attach_op(void* data, RowSourceListener* node) {
  node->link_front(&static_cast<ChangeTracker*>(data)->head_);
}
void ChangeTracker::track_row_count_op(void* data) { runtime::track_read(&static_cast<ChangeTracker*>(data)->count_word_); }
void ChangeTracker::track_row_op(void* data, u64) { runtime::track_read(&static_cast<ChangeTracker*>(data)->data_word_); }

template <class Call>
void ChangeTracker::for_each_listener(Call&& call) {
  if (head_ == nullptr) return;
  Cursor cursor;
  cursor.node.link_front(&head_);
  while (cursor.node.next != nullptr) {
    RowSourceListener* target = cursor.node.next;
    cursor.node.link_after(target);  // the cursor now stands behind the node it calls
    if (target->operations != nullptr) call(target);
  }
}

void ChangeTracker::notify_row_changed(u64 row) {
  for_each_listener([row](RowSourceListener* n) { n->operations->row_changed(n->data, row); });
  runtime::notify_dependents(&data_word_);
}

void ChangeTracker::notify_rows_added(u64 index, u64 count) {
  for_each_listener([index, count](RowSourceListener* n) { n->operations->rows_added(n->data, index, count); });
  runtime::notify_dependents(&count_word_);
  runtime::notify_dependents(&data_word_);
}

void ChangeTracker::notify_rows_removed(u64 index, u64 count) {
  for_each_listener([index, count](RowSourceListener* n) { n->operations->rows_removed(n->data, index, count); });
  runtime::notify_dependents(&count_word_);
  runtime::notify_dependents(&data_word_);
}

void ChangeTracker::notify_reset() {
  for_each_listener([](RowSourceListener* n) { n->operations->reset(n->data); });
  runtime::notify_dependents(&count_word_);
  runtime::notify_dependents(&data_word_);
}

u64 ChangeTracker::listener_count() const noexcept {
  u64 n = 0;
  for (const RowSourceListener* p = head_; p != nullptr; p = p->next) n += p->operations != nullptr ? 1 : 0;
  return n;
}

bool ChangeTracker::has_listener(const RowSourceListener* node) const noexcept {
  for (const RowSourceListener* p = head_; p != nullptr; p = p->next)
    if (p == node) return true;
  return false;
}

}  // namespace ui
