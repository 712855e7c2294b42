#include "runtime/repeater/repeated_row.h"

namespace ui::repeater {

void reset_for_new_model(RowRepeater& r, const RowSourceRc& next, const RowRepeaterListenerOps* ops) {
  {
    // The old list leaves the record first, so the empty inner is in place whatever a release
    // does; the instances go in list order, and the storage and the borrow on every way out.
    ExclusiveBorrow held(r.borrow);
    const InstanceList::Storage old = r.inner.entries.release_storage();
    r.inner.first_row = 0;
    r.inner.list_view_cache = ListViewCache{};
    RowRepeater::drop_instance_list(old);
  }
  r.set_dirty();
  if (!r.listener.is_set_up()) {
    r.listener.next = nullptr;
    r.listener.prev_link = nullptr;
    r.listener.data = &r.is_dirty;
    r.listener.operations = ops;
  }
  const RowSourceTracker tracker = next ? next.change_tracker() : models::empty_tracker();
  models::attach(tracker, &r.listener);
  // Only now may the old model go: the node has left its list.
  RowSourceRc old = std::exchange(r.followed_model, next);
}

}  // namespace ui::repeater
