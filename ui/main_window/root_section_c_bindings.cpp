// The bindings of the list page, RootSectionC: four integers copied from the second global
// record, and the list's layout over its current rows (its cache, its constraints across and
// along). Each layout closure brings the repeater up to date itself, then collects one record
// per row: along the list every row is fixed at its own preferred height plus E.
#include "ui/kit/shared_constants.h"
#include "ui/main_window/root_layout_kit.h"

namespace ui {
namespace {

using C = RootSectionC;
using root_layout::BoxShape;

constexpr f32 kRowExtra = 2;  // E: added to every row's preferred height
constexpr BoxShape kList{shared_constants::kRowSpacing, {0, 0}, {0, 0}, 0};

GlobalContext& context_of(InstanceHandle& h) { return kit::globals_of(h.as<C>().self_ref); }

// The rows' records in one orientation (1: along the list), after the closure's own refresh.
// The vector is sized for the rows held before the refresh and grows when it added some; a row
// handle is held only while its record is read.
template <auto Refresh>
memory::Vector<LayoutConstraints> row_children(C& s, u32 o) {
  RowRepeater& list = s.repeater_1;
  borrow::check_shared(list.borrow);
  memory::Vector<LayoutConstraints> kids;
  kids.reserve(list.inner.entries.size());
  void* const owner = &s;
  Refresh(&list, &owner);
  borrow::check_shared(list.borrow);
  const u64 n = list.inner.entries.size();
  for (u64 i = 0; i < n; ++i) {
    InstanceHandle row;
    {
      SharedBorrow shared(list.borrow);
      const u64 first = list.inner.first_row;
      if (i < first || i - first >= list.inner.entries.size()) continue;
      InstanceHeader* h = list.inner.entries[i - first].instance;
      if (h == nullptr) panic::with_static_message("repeater entry is missing");
      handles::atomic_add(h->strong, 1);
      row = InstanceHandle::adopt(h);
    }
    RepeatedRow11Content& content = row.as<RepeatedRow11>().content;
    if (o == 1) {
      const LayoutConstraints own = content.layout_v.get();
      LayoutConstraints m = layout::merge_constraints(LayoutConstraints::DEFAULT, own);
      const f32 fixed_height = own.preferred + kRowExtra;
      m.max = fixed_height;
      m.min = fixed_height;
      kids.push_back(m);
    } else {
      kids.push_back(root_layout::merged(content.layout_h));
    }
  }
  return kids;
}

}  // namespace

// The integer copies.
i32 RootWindow::closure_125(InstanceHandle h) { return names::global02_int_1(context_of(h)).get(); }
i32 RootWindow::closure_129(InstanceHandle h) { return names::global02_int_2(context_of(h)).get(); }
i32 RootWindow::closure_130(InstanceHandle h) { return names::global02_int_3(context_of(h)).get(); }
i32 RootWindow::closure_131(InstanceHandle h) { return names::global02_int_5(context_of(h)).get(); }

// The list's cache: one range of rows from child 0, over the page height. An empty list keeps
// the range's pair, pointing past the end.
CountedArray<f32> RootWindow::closure_126(InstanceHandle h) {
  C& s = h.as<C>();
  const memory::Vector<LayoutConstraints> kids = row_children<C::refresh_repeater_1>(s, 1);
  const f32 height = names::page_height(s).get();
  const u32 ranges[2] = {0, static_cast<u32>(kids.size())};
  return root_layout::solve(kList, height, std::span<const LayoutConstraints>(kids.data(), kids.size()), ranges);
}

LayoutConstraints RootWindow::closure_127(InstanceHandle h) {
  const memory::Vector<LayoutConstraints> kids = row_children<C::refresh_repeater_5>(h.as<C>(), 0);
  return root_layout::across(kList, std::span<const LayoutConstraints>(kids.data(), kids.size()));
}

LayoutConstraints RootWindow::closure_128(InstanceHandle h) {
  const memory::Vector<LayoutConstraints> kids = row_children<C::refresh_repeater_6>(h.as<C>(), 1);
  return root_layout::along(kList, std::span<const LayoutConstraints>(kids.data(), kids.size()));
}

}  // namespace ui
