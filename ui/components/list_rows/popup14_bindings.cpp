// Popup14: the layout bindings (the rows, the column, the button row, the scroll area's item, the
// root), the widths, the position, and the colours and texts.
#include <cmath>
#include <limits>

#include "ui/components/list_rows/popup14.h"
#include "ui/components/list_rows/repeated_row12.h"
#include "ui/kit/row_records.h"
#include "ui/panels/embedded10/embedded10.h"

namespace ui {
namespace {

using P = Popup14;
using Row = RepeatedRow12;

P& rec(const InstanceHandle& self) { return self.as<P>(); }
// The colour bindings below use this flag to choose between their two paints. It is looked up
// through the record's own self_ref on each call, so no copy of it is kept here.
bool flag(P& r) { return kit::scheme_flag(r.self_ref).flag.get(); }

// --- The rows ---------------------------------------------------------------------------------

// The rows' records for one orientation (each row's own layout_constraints), one per row
// instance in row order, after the repeater was brought up to date by the binding's own refresh
// copy; then `use(records, n)` (kit::with_row_records: the list is sized after the refresh).
template <class Use>
auto with_rows(P& r, void (*refresh)(RowRepeater*, void* const*), u32 orientation, Use&& use) {
  return kit::with_row_records(
      r, r.rows, refresh,
      [orientation](const InstanceHandle& row) {
        // layout_constraints writes its result through the pointer, so each row gets a fresh local
        // record that is then returned by value.
        LayoutConstraints c;
        Row::layout_constraints(&c, row.ref(), orientation);
        return c;
      },
      std::forward<Use>(use));
}

// --- The column -------------------------------------------------------------------------------

// The column's six records along one orientation: the header (fixed at 30 along the column),
// the heading measured, the divider, the scroll area, the footer, the button row.
struct ColumnItems {
  LayoutConstraints items[6];
};
// closure_006, closure_007 and closure_008 all build their input here, so solving and measuring
// see the same six items in the same order. Orientation 1 is along the column (vertical) and 0 is
// across it. An item added here also needs the literal 6 changed in those three calls.
ColumnItems column_items(P& r, u32 orientation) {
  ColumnItems c;
  if (orientation == 1) {
    // Only the local copy is changed. Setting max and min to the same value pins the height, while
    // the header's other fields stay as its own cell gives them.
    LayoutConstraints header = r.header.vertical_constraints.get();
    header.max = P::kHeaderHeight;
    header.min = P::kHeaderHeight;
    c.items[0] = header;
  } else {
    c.items[0] = r.header.horizontal_constraints.get();
  }
  {
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, kit::node_of<&P::heading>(r.self_ref));
    c.items[1] = kit::measure_text(r.heading, orientation);
  }
  // The divider has its own record only along the column. Across, it uses kD0, the same record
  // that root_constraints merges with.
  c.items[2] = orientation == 1 ? P::kRule : P::kD0;
  if (orientation == 1) {
    LayoutConstraints area = r.scroll_constraints_v.get();
    // The height is read once and used for both limits, so the area cannot take a different height
    // from the column, whatever its stretch is.
    const f32 h = r.scroll_area_height.get();
    area.max = h;
    area.min = h;
    area.stretch = P::kAreaStretchV;
    c.items[3] = area;
  } else {
    // Across the column only min and stretch are replaced. The area's own max is kept, unlike in
    // the vertical branch, where both limits are pinned.
    LayoutConstraints area = r.scroll_constraints_h.get();
    area.min = P::kAreaMinWidth;
    area.stretch = P::kAreaStretchH;
    c.items[3] = area;
  }
  c.items[4] = P::kStretch;
  // The whole button row counts as one item of the column. Its inner items come from button_items
  // and are solved separately in closure_015.
  c.items[5] = orientation == 1 ? r.buttons_constraints_v.get() : r.buttons_constraints_h.get();
  return c;
}
// These pads hold the same begin and end constants that the solve_box calls pass one by one.
// Measuring and solving must use equal padding, or the reported size would not match the solved
// positions.
constexpr layout::BoxPadding kColumnPad{P::kColumnPadBegin, P::kColumnPadEnd};
constexpr layout::BoxPadding kListPad{P::kListPadBegin, P::kListPadEnd};

// --- The button row ---------------------------------------------------------------------------

struct ButtonItems {
  LayoutConstraints items[3];
};
// The axes are swapped compared with column_items: the buttons stand side by side, so orientation
// 0 is along the row and 1 is across it. The order is cancel, a stretching gap, confirm, in both
// branches.
ButtonItems button_items(P& r, u32 orientation) {
  ButtonItems b;
  if (orientation == 0) {
    LayoutConstraints first = r.cancel.layout_h.get();
    // The button's min_width cell replaces the minimum in its layout record, and the record's max
    // is left alone.
    first.min = r.cancel.min_width.get();
    first.stretch = P::kButtonStretch;
    LayoutConstraints second = r.confirm.layout_h.get();
    second.min = r.confirm.min_width.get();
    // Confirm's own stretch is overridden with 0, so only cancel and the gap carry stretch values
    // from the constants.
    second.stretch = 0;
    b.items[0] = first;
    b.items[1] = P::kStretch;
    b.items[2] = second;
  } else {
    // Across the row both buttons are pinned to kButtonHeight by equal limits, and the gap adds
    // just the kD0 record.
    LayoutConstraints first = r.cancel.layout_v.get();
    first.max = P::kButtonHeight;
    first.min = P::kButtonHeight;
    first.stretch = P::kButtonStretch;
    LayoutConstraints second = r.confirm.layout_v.get();
    second.max = P::kButtonHeight;
    second.min = P::kButtonHeight;
    second.stretch = 0;
    b.items[0] = first;
    b.items[1] = P::kD0;
    b.items[2] = second;
  }
  return b;
}

// The column's inner width: the popup's width widened, -14 added twice, narrowed once.
f32 inner_width(f32 width) noexcept {
  // The sum is done in f64 and rounded to f32 once, at the end. A width of 400 becomes 386, then
  // 372. Nothing clamps the result, so a width under 28 gives a negative value.
  f64 w = width;
  w += P::kSideInset;
  w += P::kSideInset;
  return static_cast<f32>(w);
}

// The scroll area item's constant information needs the window and the viewport's locator.
void check_area_item(P& r) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, kit::node_of<&P::viewport>(r.self_ref));
}

// The column's record is merged from the inside out: with kD0 twice, then with kE0 last.
// closure_033 and closure_034 use the same nesting for the two axes.
LayoutConstraints root_constraints(const LayoutConstraints& column) {
  return layout::merge_constraints(P::kE0, layout::merge_constraints(P::kD0, layout::merge_constraints(P::kD0, column)));
}

CountedText global_text(P& r, usize n) { return globals_of(r.self_ref).global_texts->text(n).get(); }

}  // namespace

// --- The rows: solve 4, across 5, along 3 ----------------------------------------------------------

CountedArray<f32> P::closure_001(InstanceHandle self) {
  P& r = rec(self);
  return with_rows(r, &refresh_repeater_4, 1, [&r](const LayoutConstraints* items, u64 n) {
    // The rows are solved against the full height of the list, not the visible part. The scroll
    // range is the difference between the two.
    const f32 size = r.viewport.viewport_height.get();
    // The pair describes one run of repeated items that starts at 0 and covers all n rows, so
    // three rows give {0, 3}. The column and the button row have no repeated items and pass a null
    // pointer with 0 instead.
    const u32 group[2] = {0, static_cast<u32>(n)};
    return layout::solve_box(layout::BoxLayoutInput{size, kSpacing, kListPadBegin, kListPadEnd, 0, items, n}, group, 2);
  });
}
// Across the list the rows' horizontal records are combined. Spacing is not passed, because it
// only adds up along the list.
LayoutConstraints P::closure_002(InstanceHandle self) {
  return with_rows(rec(self), &refresh_repeater_5, 0, [](const LayoutConstraints* items, u64 n) {
    return layout::box_info_across(items, n, kListPad);
  });
}
// The spacing and padding must stay equal to those in closure_001, so that the height measured
// here is the height the solved rows need.
LayoutConstraints P::closure_003(InstanceHandle self) {
  return with_rows(rec(self), &refresh_repeater_3, 1, [](const LayoutConstraints* items, u64 n) {
    return layout::box_info_along(items, n, kSpacing, kListPad, 0);
  });
}

// --- The column ---------------------------------------------------------------------------------

CountedArray<f32> P::closure_006(InstanceHandle self) {
  P& r = rec(self);
  const ColumnItems c = column_items(r, 1);
  // The column is solved for content_height, while closure_008 measures the same items without any
  // given size.
  const f32 size = r.content_height.get();
  return layout::solve_box(layout::BoxLayoutInput{size, kSpacing, kColumnPadBegin, kColumnPadEnd, 0, c.items, 6}, nullptr, 0);
}
LayoutConstraints P::closure_007(InstanceHandle self) {
  const ColumnItems c = column_items(rec(self), 0);
  return layout::box_info_across(c.items, 6, kColumnPad);
}
LayoutConstraints P::closure_008(InstanceHandle self) {
  const ColumnItems c = column_items(rec(self), 1);
  return layout::box_info_along(c.items, 6, kSpacing, kColumnPad, 0);
}

// --- The scroll area's item -------------------------------------------------------------------------

LayoutConstraints P::closure_011(InstanceHandle self) {
  P& r = rec(self);
  // The metric cells are passed by position, so the order 3, 5, 7, 1 matters and must not be
  // sorted. closure_012 passes the even-numbered cells in the same way.
  return kit::merged_over(P::kD0, r.scroll_metric3, r.scroll_metric5, r.scroll_metric7, r.scroll_metric1);
}
LayoutConstraints P::closure_012(InstanceHandle self) {
  P& r = rec(self);
  return kit::merged_over(P::kD0, r.scroll_metric2, r.scroll_metric4, r.scroll_metric6, r.scroll_metric8);
}
// The comma operator runs check_area_item first and then yields the constant. The value does not
// depend on the check, and the same form is used up to closure_025.
f32 P::closure_018(InstanceHandle self) { return check_area_item(rec(self)), kAreaItemLast; }
// This is the largest finite f32, not infinity, and closure_020 returns the same value.
f32 P::closure_019(InstanceHandle self) { return check_area_item(rec(self)), std::numeric_limits<f32>::max(); }
f32 P::closure_020(InstanceHandle self) { return check_area_item(rec(self)), std::numeric_limits<f32>::max(); }
f32 P::closure_021(InstanceHandle self) { return check_area_item(rec(self)), 0.0f; }
f32 P::closure_022(InstanceHandle self) { return check_area_item(rec(self)), 0.0f; }
f32 P::closure_023(InstanceHandle self) { return check_area_item(rec(self)), 0.0f; }
f32 P::closure_024(InstanceHandle self) { return check_area_item(rec(self)), 0.0f; }
f32 P::closure_025(InstanceHandle self) { return check_area_item(rec(self)), kAreaItemLast; }

// --- Widths, the buttons, the root ------------------------------------------------------------------

f32 P::closure_014(InstanceHandle self) { return inner_width(rec(self).content_width.get()); }

CountedArray<f32> P::closure_015(InstanceHandle self) {
  P& r = rec(self);
  const ButtonItems b = button_items(r, 0);
  // This is the same width that closure_014 returns. The side insets are already taken off, so
  // both paddings below are 0, and closure_016 measures with zero padding to match.
  const f32 size = inner_width(r.content_width.get());
  return layout::solve_box(layout::BoxLayoutInput{size, kSpacing, 0, 0, 0, b.items, 3}, nullptr, 0);
}
LayoutConstraints P::closure_016(InstanceHandle self) {
  const ButtonItems b = button_items(rec(self), 0);
  return layout::box_info_along(b.items, 3, kSpacing, {0, 0}, 0);
}
LayoutConstraints P::closure_017(InstanceHandle self) {
  const ButtonItems b = button_items(rec(self), 1);
  return layout::box_info_across(b.items, 3, {0, 0});
}

LayoutConstraints P::closure_033(InstanceHandle self) { return root_constraints(rec(self).column_constraints_h.get()); }
LayoutConstraints P::closure_034(InstanceHandle self) { return root_constraints(rec(self).column_constraints_v.get()); }
f32 P::copy_height(InstanceHandle self) { return rec(self).root_item.height.get(); }
f32 P::copy_width(InstanceHandle self) { return rec(self).root_item.width.get(); }

// --- Position: over the panel's centre (the panel's term 0 when it is gone) --------------------------

f32 P::closure_055(InstanceHandle self) {
  P& r = rec(self);
  const f64 panel = kit::from_owner<Embedded10>(r.self_ref, 0.0, [](Embedded10& e) {
    return f64{e.width.get()} * SharedBinding::kOwnerFactor;
  });
  // Both terms are added in f64 and narrowed once. closure_056 does the same with the heights,
  // using the same two factors, so a change to the placement rule belongs in both.
  return static_cast<f32>(panel + f64{r.root_item.width.get()} * SharedBinding::kOwnFactor);
}
f32 P::closure_056(InstanceHandle self) {
  P& r = rec(self);
  const f64 panel = kit::from_owner<Embedded10>(r.self_ref, 0.0, [](Embedded10& e) {
    return f64{e.height.get()} * SharedBinding::kOwnerFactor;
  });
  return static_cast<f32>(panel + f64{r.root_item.height.get()} * SharedBinding::kOwnFactor);
}

// --- Colours and texts --------------------------------------------------------------------------------

Paint P::closure_057(InstanceHandle self) { return kit::pick(flag(rec(self)), 0xFF252525, 0xFFF0ECD9); }
Paint P::closure_061(InstanceHandle self) { return kit::pick(flag(rec(self)), 0xFFE8E8E8, 0xFF000000); }
Paint P::closure_064(InstanceHandle self) { return kit::pick(flag(rec(self)), 0xFF292828, 0xFF7C7B71); }
// The two colours are the same as in closure_064, so changing one without the other makes the two
// items differ.
Paint P::closure_108(InstanceHandle self) { return kit::pick(flag(rec(self)), 0xFF292828, 0xFF7C7B71); }
CountedText P::closure_059(InstanceHandle self) { return global_text(rec(self), kHeaderText); }
CountedText P::closure_063(InstanceHandle self) { return global_text(rec(self), kHeadingText); }
CountedText P::closure_110(InstanceHandle self) { return global_text(rec(self), kCancelText); }
CountedText P::closure_114(InstanceHandle self) { return global_text(rec(self), kConfirmText); }

// The cache-slot family: element k of a cache, read literally (k past the end stops).
f32 P::closure_060(InstanceHandle self) { return kit::cache_at(rec(self).column_cache, 0); }
f32 P::closure_062(InstanceHandle self) { return kit::cache_at(rec(self).column_cache, 3); }
f32 P::closure_111(InstanceHandle self) { return kit::cache_at(rec(self).buttons_cache, 1); }
f32 P::closure_112(InstanceHandle self) { return kit::cache_at(rec(self).buttons_cache, 0); }
// Slot 5 is the highest one read from this cache, so the cache must hold at least six entries
// before this binding runs.
f32 P::closure_115(InstanceHandle self) { return kit::cache_at(rec(self).buttons_cache, 5); }
f32 P::closure_116(InstanceHandle self) { return kit::cache_at(rec(self).buttons_cache, 4); }

}  // namespace ui
