// The bodies of the date picker's rows (date_picker_rows.h). Included by the file that
// instantiates a picker; it needs the picker's record (date_picker.h) complete.
#pragma once

#include <cmath>

#include "platform/text/strings.h"
#include "ui/components/date_pickers/date_picker.h"
#include "ui/kit/row_records.h"

namespace ui {

namespace date_picker_detail {

// The flag is read from the global scheme brushes on each call and nothing is kept here, so the
// colour closures pick their colour from the value current when they run.
inline bool dark(GlobalContext& g) { return kit::scheme_brushes(g).scheme_flag.get(); }
// Lets a row ask with only its self reference block; the globals are found through that block, not
// through the popup, so a colour can still be chosen when the popup is gone.
template <SelfBlock B>
bool dark(const B& block) {
  return dark(globals_of(block));
}
// Alpha defaults to 255, fully opaque; the empty day cell's fill passes 0 instead.
inline Paint rgba(u8 r, u8 g, u8 b, u8 a = 255) { return Paint::solid(Color{r, g, b, a}); }

// The row's pair in a solved row of repeated children: element k holds the index of row 0's
// element, row r's lies 2r further; past the end the fallback. Element k itself must exist. A
// negative row index cannot name a row: it reads the fallback.
inline f32 row_slot(PropertyCell<CountedArray<f32>>& cell, u64 k, i32 row) {
  // The array is held in a local for the whole lookup, so the index and the element it leads to
  // come from the same solve.
  const CountedArray<f32> cache = cell.get();
  // Row 3 gives offset 6. With k = 0 the lookup lands on that row's position, with k = 1 on its
  // size. The row is widened before doubling, so a large index cannot overflow i32, and a negative
  // one becomes the largest u64, which lies past the end of the array.
  const u64 offset = row < 0 ? ~u64{0} : 2 * static_cast<u64>(row);
  return layout::cache_jump(cache, k, offset, kit::kCacheFallback);
}

// A day cell's popup: the week row's owner, while both live. `f(popup)` or `gone`.
template <class Cell, class T, class F>
T from_popup(Cell& c, T gone, F&& f) {
  using Week = typename Cell::Week;
  using Popup = typename Cell::Popup;
  // Both owner references stay in scope until `f` returns. The popup is looked up only after the
  // week row is found, because the link to it sits in the week row's own block.
  const kit::OwnerRef<Week> week = kit::owner<Week>(c.self_ref);
  if (!week) return gone;
  const kit::OwnerRef<Popup> popup = kit::owner<Popup>(week->self_ref);
  if (!popup) return gone;
  return f(*popup);
}

}  // namespace date_picker_detail

// =============================================================================================
// Day names
// =============================================================================================

template <class T>
Result<InstanceHandle> DatePickerNameRow<T>::create(InstanceWeak parent) {
  // Text, colour and geometry are bindings, while font size and text_option_1 are plain values.
  // The marking as constant comes last, after those values are set; font_weight and text_option_2
  // are marked too and keep the values they start with.
  return kit::create<R, Popup>(std::move(parent), [](const kit::Install& in, R& r) {
    in.bind(r.label.color, &closure_02);
    kit::set(r.label.font_size, kNameFontSize);
    in.bind(r.label.height, &closure_03);
    kit::set(r.label.text_option_1, 3);
    in.bind(r.label.text, &closure_01);
    in.bind(r.label.width, &closure_04);
    in.bind(r.x, &closure_05);
    kit::mark_constant(r.label.font_size, r.label.font_weight, r.label.text_option_1, r.label.text_option_2);
  });
}

template <class T>
void DatePickerNameRow<T>::update_row(void* record, i32 row, CountedText&& value) {
  R& r = *static_cast<R*>(record);
  // Nothing reads `self`; the handle is held to the end of the function so that the instance
  // outlives both writes.
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  kit::set(r.row_index, row);
  kit::set(r.row_data, std::move(value));
}

// The index comes from the member pointer, so it follows the popup's node order if that changes.
// The member named here must stay the repeater that creates these rows.
template <class T>
u32 DatePickerNameRow<T>::holding_index(void* popup) {
  return kit::holding_index<&Popup::day_names>(popup);
}

template <class T>
CountedText DatePickerNameRow<T>::closure_01(InstanceHandle self) {
  return self.as<R>().row_data.get();
}
// Mid grey on the dark scheme, black on the light one.
template <class T>
Paint DatePickerNameRow<T>::closure_02(InstanceHandle self) {
  return date_picker_detail::dark(self.as<R>().self_ref) ? date_picker_detail::rgba(158, 158, 158)
                                                         : date_picker_detail::rgba(0, 0, 0);
}
// item_rect reads the same column element for its height, so the label and its rectangle agree.
// Both are 0 once the popup is gone.
template <class T>
f32 DatePickerNameRow<T>::closure_03(InstanceHandle self) {
  return kit::from_owner<Popup>(self.as<R>().self_ref, 0.0f, [](Popup& p) { return kit::cache_at(p.layout_cache_v, 7); });
}
template <class T>
f32 DatePickerNameRow<T>::closure_04(InstanceHandle self) {
  R& r = self.as<R>();
  return kit::from_owner<Popup>(r.self_ref, 0.0f, [&r](Popup& p) {
    // Slot 1 selects the width of the pair and closure_05 takes slot 0 for the position. Both use
    // row_index, not row_data, so a changed text alone does not move the name to another slot.
    return date_picker_detail::row_slot(p.day_names_cache, 1, r.row_index.get());
  });
}
template <class T>
f32 DatePickerNameRow<T>::closure_05(InstanceHandle self) {
  R& r = self.as<R>();
  return kit::from_owner<Popup>(r.self_ref, 0.0f, [&r](Popup& p) {
    return date_picker_detail::row_slot(p.day_names_cache, 0, r.row_index.get());
  });
}

template <class T>
LayoutConstraints* DatePickerNameRow<T>::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  R& r = self.as<R>();
  *out = kit::measured(r, orientation, [&r](u32 o) { return kit::measure_text(r.label, o); });
  // Only the horizontal minimum is replaced, and it is overwritten, not compared: a name measured
  // at 20 still reports 38. The vertical minimum stays as measured.
  if (orientation == 0) out->min = kNameMinWidth;
  return out;
}

template <class T>
ItemRect* DatePickerNameRow<T>::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  R& r = self.as<R>();
  // The row has a single item, the label; another index gets a zero rectangle.
  if (item != 0) {
    tree::rect_zero(out);
    return out;
  }
  const f32 x = r.x.get();
  const f32 w = r.label.width.get();
  const f32 h = kit::from_owner<Popup>(r.self_ref, 0.0f, [](Popup& p) { return kit::cache_at(p.layout_cache_v, 7); });
  *out = {x, 0, w, h};
  return out;
}

template <class T>
bool DatePickerNameRow<T>::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  // Item 0 and kind 12 match the item_role mapping in the class, so the two must change together.
  // On false, `out` is left untouched.
  if (item != 0 || kind != 12) return false;
  *out = self.as<R>().row_data.get();
  return true;
}

// =============================================================================================
// Weeks
// =============================================================================================

template <class T>
Result<InstanceHandle> DatePickerWeekRow<T>::create(InstanceWeak parent) {
  // The table is static because the binding is given its address and needs it after create has
  // returned. The seven-row model itself is supplied by the traits, instantiated for this week row
  // type.
  static constexpr BindingOps kDaysModel = ClosureBindingBox::kBodyOps<RowSourceRc, &T::template days_model<R>>;
  return kit::create<R, Popup>(std::move(parent), [](const kit::Install& in, R& r) {
    in.bind_table(r.days.model, &kDaysModel);
    in.bind(r.height, &closure_01);
    in.bind(r.days_cache, &closure_02);
    in.bind(r.layout_h, &closure_03);
    in.bind(r.layout_v, &closure_04);
    in.bind(r.y, &closure_05);
  });
}

template <class T>
void DatePickerWeekRow<T>::update_row(void* record, i32 row, i32&& value) {
  R& r = *static_cast<R*>(record);
  // Held only for its lifetime, as in the name row: the instance must survive both writes.
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  kit::set(r.row_index, row);
  kit::set(r.row_data, value);
}

template <class T>
u32 DatePickerWeekRow<T>::holding_index(void* popup) {
  return kit::holding_index<&Popup::weeks>(popup);
}

template <class T>
template <u32 Site, class Use>
auto DatePickerWeekRow<T>::with_cells(R& r, u32 orientation, Use&& use) {
  // Constraints are taken through the cell's own layout_constraints, so a change to the cell's
  // minimum width or fixed height reaches the week's solve without an edit here.
  const auto read = [orientation](const InstanceHandle& cell) {
    LayoutConstraints c{};
    tree::hook_function(Cell::layout_constraints)(&c, cell.ref(), orientation);
    return c;
  };
  // The refresh runs before a cell is read, so `use` sees one record per current cell. Each caller
  // passes its own Site number and must keep it distinct from the others listed in the class.
  return kit::with_row_records(r, r.days, &refresh_repeater<Site>, read, std::forward<Use>(use));
}

template <class T>
f32 DatePickerWeekRow<T>::closure_01(InstanceHandle self) {
  R& r = self.as<R>();
  return kit::from_owner<Popup>(r.self_ref, 0.0f, [&r](Popup& p) {
    // Slot 1 of this week's pair in the popup's solved weeks is the height; closure_05 reads slot
    // 0 for y.
    return date_picker_detail::row_slot(p.weeks_cache, 1, r.row_index.get());
  });
}
template <class T>
CountedArray<f32> DatePickerWeekRow<T>::closure_02(InstanceHandle self) {
  R& r = self.as<R>();
  return with_cells<1>(r, 0, [&r](const LayoutConstraints* items, u64 n) {
    // The cells are laid out in the popup's content width, or in 0 once it is gone.
    const f32 width = kit::from_owner<Popup>(r.self_ref, 0.0f, [](Popup& p) { return p.content_width.get(); });
    // One repeated group that starts at entry 0 and holds all n cells. The solved array therefore
    // opens with the indices of the first cell's x and width, which is what row_slot expects when
    // the day cells call it with slot 0 or 1.
    const u32 group[2] = {0, static_cast<u32>(n)};
    return layout::solve_box(layout::BoxLayoutInput{width, kDaySpacing, 0, 0, 0, items, n}, group, 2);
  });
}
template <class T>
LayoutConstraints DatePickerWeekRow<T>::closure_03(InstanceHandle self) {
  return with_cells<4>(self.as<R>(), 0, [](const LayoutConstraints* items, u64 n) {
    // Uses the same spacing and zero padding as the solve in closure_02; if they differed, the
    // week would ask for a width that does not fit its cells. Seven cells at their least width of
    // 38 with six gaps of 2 need 7 * 38 + 6 * 2 = 278.
    return layout::box_info_along(items, n, kDaySpacing, {0, 0}, 0);
  });
}
template <class T>
LayoutConstraints DatePickerWeekRow<T>::closure_04(InstanceHandle self) {
  return with_cells<6>(self.as<R>(), 1, [](const LayoutConstraints* items, u64 n) {
    // Across the row no spacing is added. Each cell's height is fixed at 34, so the week's is 34
    // as well, whatever the numbers measure.
    return layout::box_info_across(items, n, {0, 0});
  });
}
template <class T>
f32 DatePickerWeekRow<T>::closure_05(InstanceHandle self) {
  R& r = self.as<R>();
  return kit::from_owner<Popup>(r.self_ref, 0.0f, [&r](Popup& p) {
    return date_picker_detail::row_slot(p.weeks_cache, 0, r.row_index.get());
  });
}

template <class T>
ItemRect* DatePickerWeekRow<T>::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  R& r = self.as<R>();
  if (item != 0) {
    tree::rect_zero(out);
    return out;
  }
  const f32 y = r.y.get();
  // A popup 300 wide gives a week 272 wide. The fallback of -28 is what the same subtraction
  // yields for a width of 0, so a gone popup behaves like one with no width.
  const f32 w = kit::from_owner<Popup>(r.self_ref, kGoneWidth, [](Popup& p) {
    return kit::width_less_28(p.root_item.width.get());
  });
  *out = {0, y, w, r.height.get()};
  return out;
}

// =============================================================================================
// Day cells
// =============================================================================================

template <class T>
Result<InstanceHandle> DatePickerDayCell<T>::create(InstanceWeak parent) {
  // cell_index feeds day, and day feeds the text, the enabled state, the selection and the fill.
  // The text's measurements feed the constraints the week solves, and cell_width and cell_x read
  // that solve back. The installing order here is not the order of evaluation, since the closures
  // read one another through the cells.
  return kit::create<R, Week>(std::move(parent), [](const kit::Install& in, R& r) {
    in.bind(r.background.background, &closure_10);
    kit::set(r.background.border_radius, kCellRadius);
    in.bind(r.cell_index, &closure_05);
    in.bind(r.day, &closure_06);
    in.bind(r.text_layout_h, &closure_11);
    in.bind(r.text_layout_v, &closure_12);
    in.bind(r.is_selected, &closure_08);
    in.bind(r.text_value3_v, &closure_13);
    in.bind(r.text_value3_h, &closure_14);
    in.bind(r.text_value5_v, &closure_15);
    in.bind(r.text_value5_h, &closure_16);
    in.bind(r.label_x, &closure_02);
    in.bind(r.cell_width, &closure_17);
    in.bind(r.cell_x, &closure_18);
    in.handler(r.pointer_area.clicked, &closure_01);
    // An empty cell's touch area is disabled; closure_01 still checks the day itself and does not
    // rely on this.
    in.bind(r.pointer_area.enabled, &closure_04);
    in.bind(r.label.color, &closure_19);
    kit::set(r.label.font_size, kCellFontSize);
    in.bind(r.label.height, &closure_09);
    kit::set(r.label.text_option_1, 3);
    in.bind(r.label.text, &closure_07);
    kit::set(r.label.text_option_2, 1);
    in.bind(r.label.width, &closure_03);
    // Marked after the sets above. The border colour and width, cell_8 and font_weight are not set
    // here and stay at their starting values.
    kit::mark_constant(r.background.border_color, r.background.border_radius, r.background.border_width,
                       r.pointer_area.cell_8, r.label.font_size, r.label.font_weight, r.label.text_option_1,
                       r.label.text_option_2);
  });
}

template <class T>
void DatePickerDayCell<T>::update_row(void* record, i32 row, i32&& value) {
  R& r = *static_cast<R*>(record);
  // Keeps the instance alive across the two writes.
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  kit::set(r.row_index, row);
  kit::set(r.row_data, value);
}

template <class T>
u32 DatePickerDayCell<T>::holding_index(void* week) {
  return kit::holding_index<&Week::days>(week);
}

// A click on a day picks that day of the shown month; an empty cell does nothing. Each write
// reaches the popup afresh: a step whose week row or popup has gone is skipped.
template <class T>
void DatePickerDayCell<T>::closure_01(InstanceHandle self) {
  R& c = self.as<R>();
  const i32 day = c.day.get();
  // Day 0 marks an empty cell, so the popup's picked date is left alone.
  if (day <= 0 || c.self_ref.parent.is_null()) return;
  // The 0 passed in and returned only satisfies from_popup's result type. closure_08 compares day,
  // month and year, so all three must be written for the clicked cell to show as picked.
  date_picker_detail::from_popup(c, 0, [day](Popup& p) {
    kit::set(p.selected_day, day);
    return 0;
  });
  date_picker_detail::from_popup(c, 0, [](Popup& p) {
    kit::set(p.selected_month, p.shown_month.get());
    return 0;
  });
  date_picker_detail::from_popup(c, 0, [](Popup& p) {
    kit::set(p.selected_year, p.shown_year.get());
    return 0;
  });
}

template <class T>
f32 DatePickerDayCell<T>::closure_02(InstanceHandle self) {
  R& c = self.as<R>();
  // A cell 38 wide with a label 14 wide puts the label at x = 12. A label wider than its cell gets
  // a negative x and overhangs equally on both sides.
  const f64 w = c.cell_width.get();
  return static_cast<f32>((w - static_cast<f64>(c.label.width.get())) * kCentre);
}
// Built from the label's horizontal preferred and minimum sizes (closure_16 and closure_14), not
// from the cell's width, so the number stays at its own size while the cell stretches.
template <class T>
f32 DatePickerDayCell<T>::closure_03(InstanceHandle self) {
  return SharedBinding::bind_03<&R::text_value5_h, &R::text_value3_h>(std::move(self));
}
template <class T>
bool DatePickerDayCell<T>::closure_04(InstanceHandle self) {
  return self.as<R>().day.get() > 0;
}
template <class T>
i32 DatePickerDayCell<T>::closure_05(InstanceHandle self) {
  R& c = self.as<R>();
  // Week 2, column 3 gives 2 * 7 + 3 = 17. The arithmetic runs in f64, so it cannot overflow i32
  // before the saturating conversion. If the week row is gone the week counts as 0 and the column
  // alone remains.
  const f64 week = kit::from_owner<Week>(c.self_ref, 0.0, [](Week& w) { return static_cast<f64>(w.row_data.get()); });
  return kit::saturate_i32(week * kGridWidth + static_cast<f64>(c.row_data.get()));
}
template <class T>
i32 DatePickerDayCell<T>::closure_06(InstanceHandle self) {
  R& c = self.as<R>();
  // A gone week row or popup yields 0, the same value as an empty cell, so the text, the click and
  // the highlight need no separate check for that case.
  return date_picker_detail::from_popup(c, 0, [&c](Popup& p) {
    const i32 cell = c.cell_index.get();
    const i32 first = p.first_weekday.get();
    return kit::calendar::grid_day(cell, first, p.days_in_month.get());
  });
}
template <class T>
CountedText DatePickerDayCell<T>::closure_07(InstanceHandle self) {
  const i32 day = self.as<R>().day.get();
  // Without this an empty cell would show the digit 0.
  if (day <= 0) return strings::from_slice("");
  return strings::from_number(static_cast<f64>(day));
}
template <class T>
bool DatePickerDayCell<T>::closure_08(InstanceHandle self) {
  R& c = self.as<R>();
  const i32 day = c.day.get();
  // Tested before the popup is consulted, so an empty cell cannot match a selected_day that is
  // itself 0.
  if (day <= 0) return false;
  return date_picker_detail::from_popup(c, false, [day](Popup& p) {
    const auto same = [](i32 a, i32 b) { return kit::near(static_cast<f64>(a), static_cast<f64>(b), kTolerance); };
    // The day is compared first, so the other cells stop here without reading month or year. Those
    // two keep the highlight off the same day number when another month is shown.
    if (!same(day, p.selected_day.get())) return false;
    if (!same(p.shown_month.get(), p.selected_month.get())) return false;
    return same(p.shown_year.get(), p.selected_year.get());
  });
}
// The vertical counterpart of closure_03, fed by closure_15 and closure_13. item_rect uses the
// result to centre the number in the cell.
template <class T>
f32 DatePickerDayCell<T>::closure_09(InstanceHandle self) {
  return SharedBinding::bind_03<&R::text_value5_v, &R::text_value3_v>(std::move(self));
}

// The fill: the picked day, else a hovered day, else nothing; the scheme is read last and only
// for a colour.
template <class T>
Paint DatePickerDayCell<T>::closure_10(InstanceHandle self) {
  using date_picker_detail::rgba;
  R& c = self.as<R>();
  if (c.is_selected.get()) return date_picker_detail::dark(c.self_ref) ? rgba(79, 195, 247) : rgba(21, 101, 192);
  // The day test keeps an empty cell unfilled even while it reports the pointer over it.
  if (c.pointer_area.hovered.get() && c.day.get() >= 1) {
    return date_picker_detail::dark(c.self_ref) ? rgba(41, 40, 40) : rgba(124, 123, 113);
  }
  // Alpha 0 makes the fill fully transparent, so what lies behind the cell shows through.
  return rgba(0, 0, 0, 0);
}

namespace date_picker_detail {
// The day number measured: the window, the cell's self reference and the label's locator must
// all be there.
template <class Cell>
LayoutConstraints measure_label(Cell& c, u32 orientation) {
  const WindowPort port = kit::window_of(c.self_ref);
  const ItemLocator at = kit::locator(c.self_ref, kit::node_of<&Cell::label>(c.self_ref));
  return kit::measure_text(c.label, orientation);
}
}  // namespace date_picker_detail

template <class T>
LayoutConstraints DatePickerDayCell<T>::closure_11(InstanceHandle self) {
  // kTextBase has a minimum of 0, held by the static_assert in the constants, so it adds no lower
  // bound of its own. This path must not read cell_width or cell_x: they come from the week's
  // solve, which itself reads these constraints, and that would close a loop.
  return layout::merge_constraints(kTextBase, date_picker_detail::measure_label(self.as<R>(), 0));
}
template <class T>
LayoutConstraints DatePickerDayCell<T>::closure_12(InstanceHandle self) {
  return layout::merge_constraints(kTextBase, date_picker_detail::measure_label(self.as<R>(), 1));
}
// The four single values each measure the label afresh instead of reading the merged constraints.
// Orientation 1 is vertical and 0 horizontal, and it must match the _v or _h suffix of the cell
// the closure is bound to.
template <class T>
f32 DatePickerDayCell<T>::closure_13(InstanceHandle self) {
  return date_picker_detail::measure_label(self.as<R>(), 1).min;
}
template <class T>
f32 DatePickerDayCell<T>::closure_14(InstanceHandle self) {
  return date_picker_detail::measure_label(self.as<R>(), 0).min;
}
template <class T>
f32 DatePickerDayCell<T>::closure_15(InstanceHandle self) {
  return date_picker_detail::measure_label(self.as<R>(), 1).preferred;
}
template <class T>
f32 DatePickerDayCell<T>::closure_16(InstanceHandle self) {
  return date_picker_detail::measure_label(self.as<R>(), 0).preferred;
}
template <class T>
f32 DatePickerDayCell<T>::closure_17(InstanceHandle self) {
  R& c = self.as<R>();
  return kit::from_owner<Week>(c.self_ref, 0.0f, [&c](Week& w) {
    // The slot is chosen by row_index, the cell's place in the repeater, while the day is derived
    // from row_data, the model's value. closure_18 reads the x from the same pair.
    return date_picker_detail::row_slot(w.days_cache, 1, c.row_index.get());
  });
}
template <class T>
f32 DatePickerDayCell<T>::closure_18(InstanceHandle self) {
  R& c = self.as<R>();
  return kit::from_owner<Week>(c.self_ref, 0.0f, [&c](Week& w) {
    return date_picker_detail::row_slot(w.days_cache, 0, c.row_index.get());
  });
}
template <class T>
Paint DatePickerDayCell<T>::closure_19(InstanceHandle self) {
  using date_picker_detail::rgba;
  R& c = self.as<R>();
  // The text is chosen against the fill of closure_10: black on the light blue of the dark scheme,
  // white on the deep blue of the light one. Changing one pair of colours means checking the
  // other.
  if (c.is_selected.get()) return date_picker_detail::dark(c.self_ref) ? rgba(0, 0, 0) : rgba(255, 255, 255);
  return date_picker_detail::dark(c.self_ref) ? rgba(232, 232, 232) : rgba(0, 0, 0);
}

template <class T>
ItemRect* DatePickerDayCell<T>::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  R& c = self.as<R>();
  switch (item) {
    case 0: {
      // The background carries the cell's x within the week. The touch area and the label are its
      // children, so their rectangles start from the cell's own corner and must not add cell_x
      // again.
      const f32 x = c.cell_x.get();
      *out = {x, 0, c.cell_width.get(), kCellHeight};
      return out;
    }
    // Same size as the background, so the whole cell takes the click and not just the number.
    case 1: *out = {0, 0, c.cell_width.get(), kCellHeight}; return out;
    case 2: {
      const f32 x = c.label_x.get();
      const f32 h = c.label.height.get();
      // A label 16 high lies at (34 - 16) * 0.5 = 9. One taller than the cell gets a negative y
      // and stays centred.
      const f32 y = static_cast<f32>((static_cast<f64>(kCellHeight) - h) * kCentre);
      *out = {x, y, c.label.width.get(), h};
      return out;
    }
    default: tree::rect_zero(out); return out;
  }
}

template <class T>
bool DatePickerDayCell<T>::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  // Item 2 is the label, in step with the item_role mapping. An empty cell still answers true,
  // with an empty text.
  if (item != 2 || kind != 12) return false;
  *out = self.as<R>().label.text.get();
  return true;
}

}  // namespace ui
