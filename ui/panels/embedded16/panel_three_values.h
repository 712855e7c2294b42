// Panel three's bindings and handlers outside its scroll bars (scroll_bars.h): the tabs' shared
// indices and the header's three input handlers, the row of tabs, the header's, the groups' and
// the column's layout values, the intrinsic values of the header and group items, and each
// group's visibility and content size. Each closure receives the panel's strong handle and
// releases it on return; reads in a binding are tracked, and a binding that reads a second value
// on one branch only depends on it only while that branch is taken.
#pragma once

#include <cmath>

#include "ui/panels/embedded16/panel_three_constants.h"
#include "ui/panels/embedded16/scroll_bars.h"
#include "ui/panels/panel_families.h"

namespace ui::panel_three::values {

using bars::equal;
using bars::rec;

inline f32 max_nan(f32 first, f32 second) noexcept { return kit::max_ignoring_nan(first, second); }

// --- The tabs' indices and the header's handlers -------------------------------------------------

// An index one step up (the smaller of it and the last tab) or down (the larger of it and 0), in
// f64 then f32; a sum that is not a number gives the limit.
inline i32 moved_index(i32 index, bool up) noexcept {
  const f32 sum = static_cast<f32>(static_cast<f64>(index) + (up ? kIndexStep : -kIndexStep));
  const f32 limited = up ? std::fmin(sum, kLabelIndexMax) : std::fmax(sum, 0.0f);
  return kit::saturate_i32(static_cast<f64>(limited));
}

// The focused tab while there is one, else the current one (read only then).
inline i32 focus_or_current_index(InstanceHandle self) {
  Embedded11& first = rec(self).embedded11_1;
  const i32 focus = first.focused_index.get();
  if (focus >= 0) return focus;
  return first.current_index.get();
}
// The keyboard cursor while the header has the focus (read only then), else minus one step: no tab.
inline i32 focus_index(InstanceHandle self) {
  P& p = rec(self);
  if (p.header_item_2.has_focus.get()) return p.keyboard_index.get();
  return kit::saturate_i32(-kIndexStep);
}

// The wheel over the tabs: a delta below the threshold one tab on, above one back; equal to it
// or not a number: not used, nothing read.
inline u32 header_wheel(InstanceHandle self, const ScrollEvent& event) {
  const f32 delta = event.delta_y;
  if (!(delta < kWheelThreshold) && !(delta > kWheelThreshold)) return kEventIgnored;
  PropertyCell<i32>& current = rec(self).embedded11_1.current_index;
  current.set(moved_index(current.get(), delta < kWheelThreshold));
  return kEventUsed;
}
// Choosing copies the focused tab into the current one. Without focus the focused index is
// negative and names no tab: the key is then not used and the shown group stays.
inline u32 choose(P& p) {
  Embedded11& first = p.embedded11_1;
  const i32 focus = first.focused_index.get();
  if (focus < 0) return kEventIgnored;
  first.current_index.set(focus);
  return kEventUsed;
}
inline u32 header_key_down(InstanceHandle self, const KeyEvent& event) {
  P& p = rec(self);
  const std::string_view key = event.text.view();
  if (key == kKeyChoose) return choose(p);
  if (key == kKeyPrevious || key == kKeyNext) {
    p.keyboard_index.set(moved_index(p.keyboard_index.get(), key == kKeyNext));
    return kEventUsed;
  }
  return kEventIgnored;
}
inline u32 header_key_up(InstanceHandle self, const KeyEvent& event) {
  if (event.text.view() != kKeyChooseOnRelease) return kEventIgnored;
  return choose(rec(self));
}

// --- The row of tabs and the header --------------------------------------------------------------

// A tab's cell in the row: its own constraints with the larger of its measured size and kF2 as
// minimum, no stretch.
inline LayoutConstraints tab_cell(PropertyCell<LayoutConstraints>& own, PropertyCell<f32>& measured) {
  LayoutConstraints c = own.get();
  c.min = max_nan(measured.get(), kF2);
  c.stretch = 0;
  return c;
}
// The four tabs' cells in record order, horizontal (orientation 0) or vertical.
inline kit::BoxItems<4, 1> tab_cells(P& p, u32 orientation) {
  kit::BoxItems<4, 1> items;
  for (Embedded11* t : {&p.embedded11_1, &p.embedded11_2, &p.embedded11_3, &p.embedded11_4}) {
    items.add(orientation == 0 ? tab_cell(t->layout_h, t->label_min_width) : tab_cell(t->layout_v, t->label_min_height));
  }
  return items;
}
inline constexpr panels::BoxSpec kTight{0, {0, 0}, 0};

inline CountedArray<f32> parts_row_layout(InstanceHandle self) {
  P& p = rec(self);
  const kit::BoxItems<4, 1> cells = tab_cells(p, 0);
  return panels::solve(cells, p.header_item_3.viewport_width.get(), kTight);
}
inline LayoutConstraints parts_row_layout_h(InstanceHandle self) { return panels::along(tab_cells(rec(self), 0), kTight); }
inline LayoutConstraints parts_row_layout_v(InstanceHandle self) {
  return panels::across(tab_cells(rec(self), 1), kTight.padding);
}

// One value of a constraints cell.
template <Cell<LayoutConstraints> From, f32 LayoutConstraints::*Field>
f32 field_of(InstanceHandle self) {
  return (rec(self).*From).get().*Field;
}

// The header's constraints: D merged with {row maximum, 100, minimum, 0, row preferred,
// stretch}, read in the order maximum, minimum, preferred, stretch.
template <Cell<f32> Max, Cell<f32> Min, Cell<f32> Preferred, Cell<f32> Stretch>
LayoutConstraints explicit_merged(InstanceHandle self, const LayoutConstraints& under) {
  P& p = rec(self);
  const f32 max = (p.*Max).get();
  const f32 min = (p.*Min).get();
  const f32 preferred = (p.*Preferred).get();
  const f32 stretch = (p.*Stretch).get();
  return layout::merge_constraints(under, LayoutConstraints{max, 100, min, 0, preferred, stretch});
}
template <Cell<f32> Max, Cell<f32> Min, Cell<f32> Preferred, Cell<f32> Stretch>
LayoutConstraints header_constraints(InstanceHandle self) {
  return explicit_merged<Max, Min, Preferred, Stretch>(std::move(self), kD);
}
template <Cell<f32> Max, Cell<f32> Min, Cell<f32> Preferred, Cell<f32> Stretch>
LayoutConstraints group_constraints(InstanceHandle self) {
  return explicit_merged<Max, Min, Preferred, Stretch>(std::move(self), kB);
}

// The header viewport's content size: the larger of the stack's width (of the header's preferred
// height) and the row's minimum, a NaN passed over.
inline f32 header_content_width(InstanceHandle self) {
  P& p = rec(self);
  const f32 stack = p.stack_width.get();
  return max_nan(stack, p.parts_row_layout_h.get().min);
}
inline f32 header_content_height(InstanceHandle self) {
  P& p = rec(self);
  const f32 preferred = p.header_preferred_height.get();
  return max_nan(preferred, p.parts_row_layout_v.get().min);
}

// A copy of one f32 cell of the panel.
template <Cell<f32> From>
f32 copy(InstanceHandle self) {
  return (rec(self).*From).get();
}
// Element K of a cache cell (past the end: the stop).
template <Cell<CountedArray<f32>> Cache, u64 K>
f32 element(InstanceHandle self) {
  return kit::cache_at(rec(self).*Cache, K);
}
// A GlobalTexts text, by the number the tabs and sections name it with (counted from 0; the
// record numbers its texts from 1).
template <usize N>
CountedText global_text(InstanceHandle self) {
  return globals_of(rec(self).self_ref).global_texts->text(N + 1).get();
}

// --- Intrinsic values of the header and group items ----------------------------------------------

// A fixed value, after the checks every item measurement makes: the context, the window's port
// and the panel's self reference (each missing: the stop), and the item's locator. Nothing is
// read, so the binding is evaluated once.
template <u32 Item, f32 Value>
f32 intrinsic(InstanceHandle self) {
  P& p = rec(self);
  const WindowPort port = kit::window_of(p.self_ref);
  const ItemLocator at = kit::locator(p.self_ref, p.self_ref.first_child + Item);
  return Value;
}
inline constexpr u32 kHeaderItem = 8;
inline constexpr u32 kGroupItem[4] = {43, 196, 306, 388};

// --- The column ------------------------------------------------------------------------------------

inline LayoutConstraints column_cell_v(P& p) {
  const f32 min = p.content_min_height.get();
  return {kD.max, kD.max_percent, min, 0, p.content_preferred_height.get(), 1};
}
inline LayoutConstraints column_cell_h(P& p) {
  const f32 min = p.content_min_width.get();
  return {kD.max, kD.max_percent, min, 0, p.groups_min_width.get(), 1};
}
inline CountedArray<f32> column_layout_cache(InstanceHandle self) {
  kit::BoxItems<1, 1> items;
  items.add(column_cell_v(rec(self)));
  return panels::solve(items, kColumnHeight, kTight);
}
inline LayoutConstraints column_layout_info_v(InstanceHandle self) {
  kit::BoxItems<1, 1> items;
  items.add(column_cell_v(rec(self)));
  return panels::along(items, kTight);
}
inline LayoutConstraints column_layout_info_h(InstanceHandle self) {
  kit::BoxItems<1, 1> items;
  items.add(column_cell_h(rec(self)));
  return panels::across(items, kTight.padding);
}

// The outer box: the column's horizontal information with the minimum 780, aligned to its start.
inline kit::BoxItems<1, 1> outer_cell(P& p) {
  LayoutConstraints c = p.column_layout_info_h.get();
  c.min = kColumnMinWidth;
  kit::BoxItems<1, 1> items;
  items.add(c);
  return items;
}
inline constexpr panels::BoxSpec kOuter{0, {0, 0}, kOuterAlignment};
inline CountedArray<f32> outer_layout_cache(InstanceHandle self) {
  P& p = rec(self);
  const f32 width = p.panel_width.get();
  return panels::solve(outer_cell(p), width, kOuter);
}
inline LayoutConstraints layout_info_h(InstanceHandle self) { return panels::along(outer_cell(rec(self)), kOuter); }
// The parent sees the panel exactly kColumnHeight high.
inline LayoutConstraints layout_info_v(InstanceHandle self) {
  LayoutConstraints c = rec(self).column_layout_info_v.get();
  c.max = kColumnHeight;
  c.min = kColumnHeight;
  kit::BoxItems<1, 1> items;
  items.add(c);
  return panels::across(items, kTight.padding);
}
inline f32 stack_height(InstanceHandle self) {
  P& p = rec(self);
  const f32 column = kit::cache_at(p.column_layout_cache, 1);
  return column - p.header_preferred_height.get();
}
// The largest minimum of the four groups (D merged under each), a NaN passed over.
template <Cell<LayoutConstraints> G1, Cell<LayoutConstraints> G2, Cell<LayoutConstraints> G3, Cell<LayoutConstraints> G4>
f32 groups_min(InstanceHandle self) {
  P& p = rec(self);
  f32 largest = NAN;
  for (Cell<LayoutConstraints> g : {G1, G2, G3, G4}) largest = max_nan(largest, layout::merge_constraints(kD, (p.*g).get()).min);
  return largest;
}
inline f32 content_min_height(InstanceHandle self) {
  P& p = rec(self);
  const f32 groups = p.groups_min_height.get();
  return groups + p.header_preferred_height.get();
}
inline f32 content_min_width(InstanceHandle self) {
  P& p = rec(self);
  const f32 groups = p.groups_min_width.get();
  return max_nan(p.header_preferred_width.get(), groups);
}

// --- Groups: shown by the current tab, content sized to the view ----------------------------------

// Hidden while the current index is not the group's (|index - group index| not below the
// tolerance); group 1 is chosen by 0.
template <f64 GroupIndex>
bool group_hidden(InstanceHandle self) {
  const i32 index = rec(self).embedded11_1.current_index.get();
  if constexpr (GroupIndex == 0) return !(std::fabs(static_cast<f64>(index)) < kEqualityTolerance);
  return !equal(static_cast<f64>(index), GroupIndex);
}
template <CellsBoxedRecord P::*Viewport, PropertyCell<f32> CellsBoxedRecord::*Size>
f32 viewport_size(InstanceHandle self) {
  return ((rec(self).*Viewport).*Size).get();
}

}  // namespace ui::panel_three::values
