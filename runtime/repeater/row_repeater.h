// RowRepeater: the record behind one repeated element (or list view) inside its owner's record,
// and the three model callbacks that every row type shares.
//
//   RowRepeater r;                        // no model, no entries, listener never set up, clean
//   install a binding on r.model;         // the owner's model expression
//   Owner::refresh_repeater_1(&r, &word); // model fetched (a new model: reset, listener
//                                         // attached, is_dirty set); dirty: entries brought to
//                                         // the model's rows, new instances initialised
//   model.insert(2, {...});               // on_rows_added: dirty entries inserted, is_dirty set;
//                                         // nothing is created until the next refresh
//
// Entry i stands for model row first_row + i. A plain repeater keeps first_row at 0; a list view
// moves it (its cache follows it). The instance list is guarded by `borrow`: exclusive while a
// refresh, a model-change reset or a model callback changes it, shared while readers copy an
// instance word. Release order of the record: listener unlinked, instances released in index
// order, storage freed, model cell dropped, is_dirty dropped, embedded binding released.
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/models/instance_list.h"
#include "platform/models/row_source_tracker.h"
#include "runtime/properties/property_cell.h"
#include "runtime/repeater/borrow.h"

namespace ui {

// What a list view keeps between two updates (zero in a plain repeater).
struct ListViewCache {
  f32 row_height = 0;   // mean height of the rows placed last; <= 0 (or NaN): none measured
  f32 viewport_y = 0;   // the viewport y seen or written by the last update
  f32 first_row_y = 0;  // first_row * row_height at the last update
};
static_assert(sizeof(ListViewCache) == 12);

struct RowRepeaterInner {
  InstanceList entries;
  u64 first_row = 0;  // model row of entry 0
  ListViewCache list_view_cache;
};

// The factory of one use site: the data word is the address of a word holding the owner record's
// address; `call` creates one row instance whose parent is the owner (one strong count for the
// caller).
struct RowFactoryOps {
  InstanceHandle (*call)(void* const* data);
};
struct RowFactory {
  void* const* data;
  const RowFactoryOps* operations;
  InstanceHandle operator()() const { return operations->call(data); }
};

struct RowRepeater {
  RowSourceListener listener;          // first: the model reaches the repeater through it
  PropertyCell<bool> is_dirty;         // true while the entries must be brought in step
  i64 borrow = 0;                      // guards `inner` (see borrow.h)
  RowRepeaterInner inner;
  PropertyCell<RowSourceRc> model;     // the model followed; bound by the owner
  // A binding-holder header that nothing reads or evaluates; built dirty with a fixed table and
  // released like a binding's dependency chain.
  BindingBox embedded_binding = new_box_header(&kEmbeddedBindingOps);
  // The model object the listener is attached to, held so that its identity cannot be reused:
  // every fetch compares the cell's model with it, whether or not the cell is bound.
  RowSourceRc followed_model;

  RowRepeater() noexcept = default;
  RowRepeater(const RowRepeater&) = delete;
  RowRepeater& operator=(const RowRepeater&) = delete;
  // A repeater moves only while nothing is linked to it (records are built, then moved into
  // their allocation).
  RowRepeater(RowRepeater&& o);
  ~RowRepeater();
  // The release in the record's declared order: listener unlinked, instances released in index
  // order, storage freed, model cell dropped, is_dirty dropped, embedded binding released. The
  // repeater is left empty, so that its destructor finds nothing more to release.
  void reset();

  static const BindingOps kEmbeddedBindingOps;

  // The repeater whose is_dirty field is `data` (the listener data word).
  static RowRepeater* from_listener_data(void* data) noexcept {
    return reinterpret_cast<RowRepeater*>(static_cast<char*>(data) - offsetof(RowRepeater, is_dirty));
  }

  // ---- The callbacks shared by every row type ----
  static void on_rows_added(void* data, u64 index, u64 count);
  static void on_rows_removed(void* data, u64 index, u64 count);
  static void on_model_reset(void* data);

  // Releases every instance of the list (first to last) and frees its storage; the remaining
  // instances are still released, and the storage freed, when a release stops.
  static void drop_instance_list(InstanceList::Storage list);

  // Sets is_dirty (stores true, notifies dependents only on a change).
  void set_dirty() { PropertyCell<bool>::set_bool(&is_dirty, true); }
  // Marks entries [from, end) dirty.
  void mark_dirty_from(u64 from) noexcept;
};

namespace repeater {
// The test a reader that calls nothing while it reads runs before reading the entries: the
// shared-borrow condition, the counter left as it is.
inline void check_readable(const RowRepeater& r) { borrow::check_shared(r.borrow); }
}  // namespace repeater

}  // namespace ui
