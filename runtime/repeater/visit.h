// <Row>::visit_repeater: the item-tree walk of a repeater's (or list view's) row instances.
//
//   Owner::refresh_repeater_5(&rows, &word);                       // the dispatcher refreshes first
//   WalkResult r = repeater::visit_repeater<Row>(&rows, order, visitor);
//   // each instance's root item, ascending for order 0, descending otherwise; the first row
//   // whose walk stops gives static_tree::stop_result(position in the list, 0); else continue
//
// The number of positions is fixed at the start (low 32 bits of the length); each position is
// read under a shared borrow that ends before the row is visited, while the visit holds a strong
// handle of the row instead. Rows added meanwhile are not visited; positions that fall past a
// list that shrank are skipped. Allocates nothing.
#pragma once

#include "runtime/repeater/row_repeater.h"
#include "runtime/tree/walk.h"

namespace ui::repeater {

// The row type's own walk from its root: R::visit_entry when it has one, else the tree layer's.
template <class R>
WalkResult visit_row_entry(InstanceRef row, u8 order, TreeVisitor visitor) {
  if constexpr (requires { R::visit_entry(row, kRootOnly, order, visitor); }) {
    return R::visit_entry(row, kRootOnly, order, visitor);
  } else {
    return tree::visit_entry<R>(row, kRootOnly, order, visitor);
  }
}

template <class R>
WalkResult visit_repeater(RowRepeater* r, u8 order, TreeVisitor visitor) {
  borrow::check_shared(r->borrow);
  const u32 n = static_cast<u32>(r->inner.entries.size());
  for (u32 i = 0; i < n; ++i) {
    const u32 position = order == 0 ? i : n - 1 - i;
    InstanceHandle row;
    {
      SharedBorrow shared(r->borrow);
      if (position >= r->inner.entries.size()) continue;
      InstanceHeader* h = r->inner.entries[position].instance;
      if (h == nullptr) continue;
      handles::atomic_add(h->strong, 1);
      row = InstanceHandle::adopt(h);
    }
    if (visit_row_entry<R>(row.ref(), order, visitor) != kWalkContinue) {
      const WalkResult stop = static_tree::stop_result(position, 0);
      row.reset();
      return stop;
    }
  }
  return kWalkContinue;
}

// The span a dynamic node of a repeater answers: rows first_row .. first_row + entries.
inline DynamicSpan repeater_span(const RowRepeater& r) {
  borrow::check_shared(r.borrow);
  return {r.inner.first_row, r.inner.first_row + r.inner.entries.size()};
}

// The instance of model row `row` as a weak handle into *out (left as it was when the row has
// no instance in the list).
inline void repeater_instance(RowRepeater& r, u64 row, InstanceWeak* out) {
  InstanceHandle found;
  {
    SharedBorrow shared(r.borrow);
    const u64 k = row - r.inner.first_row;
    if (k >= r.inner.entries.size()) return;
    InstanceHeader* h = r.inner.entries[k].instance;
    if (h == nullptr) return;
    handles::atomic_add(h->strong, 1);
    found = InstanceHandle::adopt(h);
  }
  *out = found.downgrade();
}

}  // namespace ui::repeater
