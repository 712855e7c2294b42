// The layout records of a repeater's rows, for the layout bindings of the component that holds
// the repeater (a box solve or box information over its rows).
//
//   return kit::with_row_records(rec, rec.weeks, &refresh_repeater<10>,
//       [](const InstanceHandle& row) { return row.as<Week>().layout_v.get(); },
//       [&](const LayoutConstraints* items, u64 n) { return layout::box_info_along(items, n, ...); });
//
// Steps: the borrow checked (an exclusive borrow stops), the repeater brought up to date by the
// reader's own refresh copy, the borrow checked again; then one record per entry of the instance
// list, in list order (every entry, whatever model row the list starts at), each instance held
// under a shared borrow only while it is taken (an entry without an instance stops). The list of
// records is sized after the refresh, from the entries the refresh left; it is freed after `use`.
#pragma once

#include "platform/layout/scratch.h"
#include "runtime/repeater/borrow.h"
#include "runtime/repeater/row_repeater.h"

namespace ui::kit {

template <class Owner, class Read, class Use>
auto with_row_records(Owner& owner, RowRepeater& rows, void (*refresh)(RowRepeater*, void* const*), Read&& read,
                      Use&& use) {
  borrow::check_shared(rows.borrow);
  void* const word = &owner;
  refresh(&rows, &word);
  borrow::check_shared(rows.borrow);
  const u64 n = rows.inner.entries.size();
  layout::Scratch<LayoutConstraints> records(n);
  u64 k = 0;
  for (u64 i = 0; i < n; ++i) {
    InstanceHandle row;
    {
      SharedBorrow shared(rows.borrow);
      if (i >= rows.inner.entries.size()) break;
      InstanceHeader* h = rows.inner.entries[i].instance;
      if (h == nullptr) panic::with_static_message("a row entry without instance");
      handles::atomic_add(h->strong, 1);
      row = InstanceHandle::adopt(h);
    }
    records[k++] = read(row);
  }
  return use(records.data(), k);
}

}  // namespace ui::kit
