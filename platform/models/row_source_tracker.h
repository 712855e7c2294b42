// The change side of a list model: the listener node a repeater carries, the table of its four
// callbacks, the tracker operations, and ChangeTracker, the tracker that models of this layer
// embed.
//
//   ChangeTracker t;                                   // no listener, no dependents
//   t.as_tracker().operations->attach(t.as_tracker().data, &repeater.listener);
//                                                      // node leaves any list, joins t's
//   t.notify_rows_added(3, 2);                         // every listener: rows_added(data, 3, 2);
//                                                      // bindings that tracked the row count: dirty
//   t.notify_row_changed(4);                           // every listener: row_changed(data, 4);
//                                                      // bindings that tracked a row: dirty
//   // t destroyed: every node still linked is taken out (its link words cleared)
//
// Listener list: intrusive and doubly linked through {next, prev_link}; prev_link is the address
// of the word that points at the node (the list head or the previous node's next), so a node
// unlinks itself in O(1) without knowing its tracker. A node is in at most one list. Callbacks
// may unlink any node (their own included) while a notification runs: the walk keeps its place
// with a cursor node of its own in the list.
//
// Everything runs on the thread of the event handling; nothing is atomic.
#pragma once

#include "platform/core/types.h"
#include "platform/models/row_source.h"

namespace ui {

// The four callbacks of one row type, called with the node's data word. The slot order is this
// layer's choice; a null table marks a node that was never set up (or a walk's cursor).
struct RowRepeaterListenerOps {
  void (*row_changed)(void* data, u64 row);
  void (*rows_added)(void* data, u64 index, u64 count);
  void (*rows_removed)(void* data, u64 index, u64 count);
  void (*reset)(void* data);
};
static_assert(sizeof(RowRepeaterListenerOps) == 4 * sizeof(void*));

// The intrusive node, first field of every repeater: four words in this order.
struct RowSourceListener {
  RowSourceListener* next = nullptr;         // next node of the tracker's list, or null
  RowSourceListener** prev_link = nullptr;   // the word pointing at this node; null: in no list
  void* data = nullptr;                      // what the callbacks receive (the repeater's dirty cell)
  const RowRepeaterListenerOps* operations = nullptr;  // null until the node is first set up

  bool is_linked() const noexcept { return prev_link != nullptr; }
  bool is_set_up() const noexcept { return operations != nullptr; }

  // Joins the neighbours and clears both link words; a node in no list is left alone.
  void unlink() noexcept {
    if (prev_link == nullptr) return;
    *prev_link = next;
    if (next != nullptr) next->prev_link = prev_link;
    next = nullptr;
    prev_link = nullptr;
  }
  // Puts the node first in the list whose head is `head`, taking it out of its old list first.
  void link_front(RowSourceListener** head) noexcept {
    unlink();
    next = *head;
    prev_link = head;
    if (next != nullptr) next->prev_link = &next;
    *head = this;
  }
  // Puts the node right behind `at` (which is linked), taking it out of its old list first.
  void link_after(RowSourceListener* at) noexcept {
    unlink();
    next = at->next;
    prev_link = &at->next;
    if (next != nullptr) next->prev_link = &next;
    at->next = this;
  }
};
static_assert(sizeof(RowSourceListener) == 32);

// The tracker's operations, in this order: attach a listener node; make the binding under
// evaluation depend on the number of rows (insertions, removals, resets); make it depend on the
// data of one row. Data may be null (the shared empty tracker).
struct RowSourceTrackerOps {
  void (*attach)(void* data, RowSourceListener* node);
  void (*track_row_count)(void* data);
  void (*track_row)(void* data, u64 row);
};
static_assert(sizeof(RowSourceTrackerOps) == 3 * sizeof(void*));

namespace models {

// The shared empty change tracker of a repeater without a model: attach only takes the node out
// of the list it is in; the two tracking operations do nothing.
RowSourceTracker empty_tracker() noexcept;

// RowSourceTracker operations through the pair.
inline void attach(RowSourceTracker t, RowSourceListener* node) { t.operations->attach(t.data, node); }
inline void track_row_count(RowSourceTracker t) { t.operations->track_row_count(t.data); }
inline void track_row(RowSourceTracker t, u64 row) { t.operations->track_row(t.data, row); }

}  // namespace models

// The tracker that a model embeds. It does not move once a listener or a dependent is linked
// (models live in their counted box, which never moves). Row dependencies are kept coarse: one
// word for the row count and one for the data of all rows, so a changed row makes every binding
// that read any row dirty; that is more evaluation than needed, never a missed change.
class ChangeTracker {
 public:
  ChangeTracker() noexcept = default;
  ChangeTracker(const ChangeTracker&) = delete;
  ChangeTracker& operator=(const ChangeTracker&) = delete;
  // A tracker moves only while nothing is linked to it (models are built, then boxed).
  ChangeTracker(ChangeTracker&& other) noexcept;
  ~ChangeTracker();

  RowSourceTracker as_tracker() noexcept;

  // Notifications: each reaches every listener in the list, then the tracked bindings. A stop
  // raised by a callback passes on after the walk's cursor has left the list.
  void notify_row_changed(u64 row);
  void notify_rows_added(u64 index, u64 count);
  void notify_rows_removed(u64 index, u64 count);
  void notify_reset();

  u64 listener_count() const noexcept;  // O(listeners); tests and diagnostics
  bool has_listener(const RowSourceListener* node) const noexcept;

 private:
  template <class Call>
  void for_each_listener(Call&& call);

  static void attach_op(void* data, RowSourceListener* node);
  static void track_row_count_op(void* data);
  static void track_row_op(void* data, u64 row);
  static const RowSourceTrackerOps kOps;

  RowSourceListener* head_ = nullptr;
  u64 count_word_ = 0;  // dependents that read the row count (a property-core head word)
  u64 data_word_ = 0;   // dependents that read row data
};

}  // namespace ui
