#include "runtime/repeater/row_repeater.h"

#include <utility>

namespace ui {

static_assert(std::is_standard_layout_v<RowRepeater>, "listener data reaches the record through offsetof");
static_assert(offsetof(RowRepeater, listener) == 0);

namespace {
// The fixed table of the embedded binding header: nothing evaluates it, so every member is inert.
u64 embedded_evaluate(BindingBox*, void*) { return 0; }
void embedded_drop(BindingBox*) {}
}  // namespace

const BindingOps RowRepeater::kEmbeddedBindingOps{&embedded_evaluate, &embedded_drop, &refuse_binding, &refuse_write};

RowRepeater::RowRepeater(RowRepeater&& o)
    : is_dirty(std::move(o.is_dirty)),
      borrow(o.borrow),
      inner{std::move(o.inner.entries), o.inner.first_row, o.inner.list_view_cache},
      model(std::move(o.model)),
      embedded_binding(o.embedded_binding),
      followed_model(std::move(o.followed_model)) {
  if (o.listener.is_linked() || o.embedded_binding.dependencies != nullptr || o.embedded_binding.reserved != 0)
    panic::with_static_message("a linked repeater cannot move");
  listener.data = o.listener.data == nullptr ? nullptr : &is_dirty;
  listener.operations = o.listener.operations;
}

RowRepeater::~RowRepeater() { reset(); }

void RowRepeater::reset() {
  // Out of the model's list.
  if (listener.is_set_up()) listener.unlink();
  // Instances in index order, then the storage.
  drop_instance_list(inner.entries.release_storage());
  // The model cell and the model it held.
  if (model.handle_word != 0) runtime::drop_cell(&model.handle_word);
  model.value.reset();
  // The dirty cell.
  if (is_dirty.handle_word != 0) runtime::drop_cell(&is_dirty.handle_word);
  // The embedded binding header: clear the back-link's reference, then its chain.
  if (embedded_binding.reserved != 0) reinterpret_cast<u64*>(embedded_binding.reserved)[1] = 0;
  embedded_binding.reserved = 0;
  runtime::release_dependencies(&embedded_binding.dependencies);
  DependencyLink::release_list(&embedded_binding.dependencies);
  followed_model.reset();
}

void RowRepeater::drop_instance_list(InstanceList::Storage list) {
  struct Free {
    InstanceList::Storage s;
    ~Free() { InstanceList::free_storage(s); }
  } free_on_exit{list};
  model::release_entries({list.data, static_cast<usize>(list.length)});
}

void RowRepeater::mark_dirty_from(u64 from) noexcept {
  for (u64 i = from; i < inner.entries.size(); ++i) inner.entries[i].dirty = 1;
}

// A notification whose index + count does not fit in 64 bits cannot describe rows of any model;
// the repeater then forgets its entries as after a reset, so it stays consistent with whatever
// the model holds at the next refresh.
static bool range_wraps(u64 index, u64 count) noexcept { return count > ~u64{0} - index; }

void RowRepeater::on_rows_added(void* data, u64 index, u64 count) {
  RowRepeater* r = from_listener_data(data);
  if (range_wraps(index, count)) return on_model_reset(data);
  ExclusiveBorrow held(r->borrow);
  const u64 f = r->inner.first_row;
  u64 p = 0;
  if (index < f) {
    if (index + count <= f) {
      // Every new row lies before the first entry: the window moves back.
      if (range_wraps(f, count)) {
        held.release();
        return on_model_reset(data);
      }
      r->inner.first_row = f + count;
      r->set_dirty();
      r->mark_dirty_from(0);
      return;
    }
    count = index + count - f;  // the rows from f on are inserted at the front
  } else {
    p = index - f;
  }
  if (count == 0 || p > r->inner.entries.size()) return;
  r->set_dirty();
  model::splice_insert(r->inner.entries, p, count);
  r->mark_dirty_from(p + count);
}

void RowRepeater::on_rows_removed(void* data, u64 index, u64 count) {
  RowRepeater* r = from_listener_data(data);
  if (range_wraps(index, count)) return on_model_reset(data);
  ExclusiveBorrow held(r->borrow);
  const u64 f = r->inner.first_row;
  u64 p = 0;
  if (index < f) {
    if (index + count <= f) {
      r->inner.first_row = f - count;
      r->set_dirty();
      r->mark_dirty_from(0);
      return;
    }
    r->inner.first_row = index;
    count = index + count - f;
  } else {
    p = index - f;
  }
  const u64 len = r->inner.entries.size();
  if (count == 0 || p >= len) return;
  r->set_dirty();
  model::drop_drain(r->inner.entries, p, p + count);
  r->mark_dirty_from(p);
}

void RowRepeater::on_model_reset(void* data) {
  RowRepeater* r = from_listener_data(data);
  r->set_dirty();
  ExclusiveBorrow held(r->borrow);
  model::drop_drain(r->inner.entries, 0, r->inner.entries.size());
}

}  // namespace ui
