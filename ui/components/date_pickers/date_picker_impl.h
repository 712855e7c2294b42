// The bodies of DatePicker<Traits> (date_picker.h): the show routine's registrations, the
// closures, the item queries. Included by the file that instantiates a picker, with the
// traits' owner type complete.
#pragma once

#include "platform/properties/current_binding.h"
#include "platform/text/strings.h"
#include "ui/components/date_pickers/date_picker_rows_impl.h"

namespace ui {

namespace date_picker_detail {

// The part that holds a node of the popup's tree among the buttons' children, with its local
// index, or none.
struct ButtonChild {
  // Null when the item lies inside none of the four buttons. Callers test this pointer first,
  // because `local` is 0 in that case and says nothing.
  ConditionalTrio* trio;
  u32 local;
};
// Length of the index run that button_child tests for each button. It has to agree with the
// popup's tree: too small and a button's last children go unrecognised, too large and items of a
// neighbour are taken for its own.
inline constexpr u32 kTrioChildren = 7;

// A part's constraints with both extents fixed at `size` and no stretch.
inline LayoutConstraints fixed_at(LayoutConstraints c, f32 size) {
  // With max and min equal, the layout has no room to shrink or grow the part. `c` is a copy, so
  // the button's own cell is untouched and the remaining fields pass through as they were.
  c.max = size;
  c.min = size;
  c.stretch = 0;
  return c;
}

}  // namespace date_picker_detail

// The pointer arrives untyped and the cast is unchecked, so `owner` must really point to this
// picker's Owner. Reading `self_ref` is one of the places that need the owner type complete.
template <class T>
u32 DatePicker<T>::holding_index(void* owner) {
  return static_cast<Owner*>(owner)->self_ref.own_index;
}

// --- Registrations, in the order of the show routine ---------------------------------------------

template <class T>
void DatePicker<T>::create(const kit::Install& in, P& r) {
  // The two tables are static because their addresses are handed to bind_table: a pointer to a
  // local table would dangle once create returns. Each instantiation of the picker has its own
  // pair, built around its traits' model functions.
  static constexpr BindingOps kNamesModel = ClosureBindingBox::kBodyOps<RowSourceRc, &T::template names_model<P>>;
  static constexpr BindingOps kWeeksModel = ClosureBindingBox::kBodyOps<RowSourceRc, &T::template weeks_model<P>>;
  // The two row models.
  in.bind_table(r.day_names.model, &kNamesModel);
  in.bind_table(r.weeks.model, &kWeeksModel);
  // The four buttons, in record order.
  kit::init_embedded<&P::previous_button>(in.self(), r);
  kit::init_embedded<&P::next_button>(in.self(), r);
  kit::init_embedded<&P::close_button>(in.self(), r);
  kit::init_embedded<&P::accept_button>(in.self(), r);
  // The popup's two callbacks.
  in.handler(r.accepted, &closure_01);
  // These two callbacks are where the dialog buttons end up. Accept runs bind_01, which invokes
  // `accepted` with the date and so reaches closure_01; close runs bind_09, which invokes `closed`
  // and so reaches closure_02.
  in.handler(r.closed, &closure_02);
  // The bindings, with the fixed values and the buttons' handlers among them.
  in.bind(r.days_in_month, &ListPopupShared<P>::bind_04);
  in.bind(r.first_weekday, &ListPopupShared<P>::bind_03);
  in.bind(r.initial_date, &closure_03);
  in.bind(r.layout_cache_v, &closure_04);
  in.bind(r.layout_h, &closure_05);
  in.bind(r.layout_v, &closure_06);
  in.bind(r.header_cache, &closure_07);
  in.bind(r.header_layout_h, &closure_08);
  in.bind(r.header_layout_v, &closure_09);
  in.bind(r.day_names_cache, &closure_10);
  in.bind(r.day_names_layout_h, &closure_11);
  in.bind(r.day_names_layout_v, &closure_12);
  in.bind(r.weeks_cache, &closure_13);
  in.bind(r.weeks_layout_h, &closure_14);
  in.bind(r.weeks_layout_v, &closure_15);
  in.bind(r.content_width, &SharedBinding::bind_01<P>);
  in.bind(r.buttons_cache, &ListPopupShared<P>::layout_08);
  in.bind(r.buttons_layout_h, &ListPopupShared<P>::layout_05);
  in.bind(r.buttons_layout_v, &ListPopupShared<P>::layout_02);
  kit::set(r.root_item.height, kHeight);
  in.bind(r.root_layout_h, &closure_16);
  in.bind(r.root_layout_v, &closure_17);
  // The selected and the shown cells start from the same stored date but are separate cells. This
  // lets the month buttons turn the page without altering the selection that accept sends.
  in.bind(r.selected_day, &closure_18);
  in.bind(r.selected_month, &closure_19);
  in.bind(r.selected_year, &closure_20);
  in.bind(r.shown_month, &closure_21);
  in.bind(r.shown_year, &closure_22);
  kit::set(r.root_item.width, kWidth);
  in.bind(r.popup_x, &ListPopupPair<P>::bind_01);
  in.bind(r.popup_y, &ListPopupPair<P>::bind_02);
  kit::set(r.effect.blur, 16.0f);
  kit::set(r.effect.radius, 8.0f);
  // The alpha byte 0x55 is 85 of 255, which makes the colour black at one third opacity.
  kit::set(r.effect.color, Color::from_argb(0x55000000));
  kit::set(r.effect.offset_x, 0.0f);
  kit::set(r.effect.offset_y, 4.0f);
  in.bind(r.background.background, &closure_23);
  kit::set(r.background.border_radius, 8.0f);
  in.bind(r.heading.color, &closure_24);
  kit::set(r.heading.font_size, 11.0f);
  in.bind(r.heading.height, &closure_25);
  kit::set(r.heading.text_option_1, 3);
  in.bind(r.heading.text, &closure_26);
  in.bind(r.heading.width, &SharedBinding::bind_01<P>);
  in.bind(r.date_text.color, &closure_27);
  kit::set(r.date_text.font_size, 26.0f);
  kit::set(r.date_text.font_weight, 300);
  in.bind(r.date_text.height, &closure_28);
  kit::set(r.date_text.text_option_1, 3);
  in.bind(r.date_text.text, &ListPopupShared<P>::string_10);
  in.bind(r.date_text.width, &SharedBinding::bind_01<P>);
  in.handler(r.previous_button.activated, &ListPopupShared<P>::handler_07);
  kit::set(r.previous_button.height, kMonthButtonSize);
  kit::set(r.previous_button.text, strings::from_slice(kBackLabel));
  kit::set(r.previous_button.width, kMonthButtonSize);
  // Only the horizontal place of a month button comes from layout. Its width and height are the
  // fixed kMonthButtonSize set above, and item_rect reports the same constant, so the two must
  // change together.
  in.bind(r.previous_button.pos_a, &closure_29);
  in.bind(r.title.color, &closure_30);
  kit::set(r.title.font_size, 14.0f);
  kit::set(r.title.font_weight, 600);
  in.bind(r.title.height, &closure_31);
  kit::set(r.title.text_option_1, 3);
  in.bind(r.title.text, &closure_32);
  kit::set(r.title.text_option_2, 1);
  in.bind(r.title.width, &closure_33);
  in.handler(r.next_button.activated, &ListPopupShared<P>::handler_06);
  kit::set(r.next_button.height, kMonthButtonSize);
  kit::set(r.next_button.text, strings::from_slice(kForwardLabel));
  kit::set(r.next_button.width, kMonthButtonSize);
  in.bind(r.next_button.pos_a, &closure_34);
  in.handler(r.close_button.activated, &ListPopupShared<P>::bind_09);
  kit::set(r.close_button.height, kButtonHeight);
  in.bind(r.close_button.text, &closure_35);
  // Unlike the month buttons, the dialog buttons take their width from the solved button row,
  // since their texts come from the global texts and can differ in length.
  in.bind(r.close_button.width, &closure_36);
  in.bind(r.close_button.pos_a, &closure_37);
  in.handler(r.accept_button.activated, &ListPopupShared<P>::bind_01);
  kit::set(r.accept_button.height, kButtonHeight);
  kit::set(r.accept_button.flat, true);
  in.bind(r.accept_button.text, &closure_38);
  in.bind(r.accept_button.width, &closure_39);
  in.bind(r.accept_button.pos_a, &closure_40);
  // Every cell that keeps its value: 53. The window item's width and height stay writable.
  Cells15ImageRecord& w = r.root_item;
  // The marks come after the fixed values are set, and cells bound to a closure must stay out of
  // them. The count adds up as 9 window cells, 5 of the effect, 3 of the background, 4 for each of
  // the two texts, 7 for a month button, 4 of the title, 7 for the other month button and 5 for
  // each dialog button: 53.
  kit::mark_constant(w.cell_10, w.background, w.text_b, w.cell_14, w.cell_15, w.image, w.cell_8, w.cell_9, w.title);
  kit::mark_constant(r.effect.blur, r.effect.radius, r.effect.color, r.effect.offset_x, r.effect.offset_y);
  kit::mark_constant(r.background.border_color, r.background.border_radius, r.background.border_width);
  for (Cells10StringRecord* t : {&r.heading, &r.date_text})
    kit::mark_constant(t->font_size, t->font_weight, t->text_option_1, t->text_option_2);
  // `text` and `width` may be listed here because both are fixed values for the month buttons.
  // `pos_a` is absent, as it is bound to the header's cache.
  const auto mark_month_button = [](ConditionalTrio& b) {
    kit::mark_constant(b.height, b.aux_length, b.icon, b.flat, b.text, b.width, b.pos_b);
  };
  mark_month_button(r.previous_button);
  kit::mark_constant(r.title.font_size, r.title.font_weight, r.title.text_option_1, r.title.text_option_2);
  mark_month_button(r.next_button);
  // `text` and `width` are missing from this list because closure_35, 36, 38 and 39 compute them
  // for these two buttons. Marking them constant would contradict those bindings.
  for (ConditionalTrio* b : {&r.close_button, &r.accept_button})
    kit::mark_constant(b->height, b->aux_length, b->icon, b->flat, b->pos_b);
}

template <class T>
PopupPosition DatePicker<T>::position(P& rec) {
  // The place is not computed here: the two cells are bound to the centring in ListPopupPair, so
  // reading them yields the position for the current sizes of the owner and the popup.
  const f32 x = rec.popup_x.get();
  return {x, rec.popup_y.get()};
}

template <class T>
void DatePicker<T>::after_show(const InstanceHandle& popup) {
  // The callback is stored in the popup's own record, so it is given a downgraded handle. A full
  // handle there would let the popup hold a reference to itself.
  P& r = popup.as<P>();
  self_handlers::set(&r.self_callback, &watch, popup.downgrade(), 0);
}

template <class T>
void DatePicker<T>::watch(InstanceHandle self) {
  P& r = self.as<P>();
  DateTriple date;
  read_date_cell(&date, &CurrentBindingScope::kKey, current_binding(), &r.self_ref.self);
}

template <class T>
void DatePicker<T>::close_popup(P& rec) {
  // The close goes through the owner's field named by the traits, not through the popup's own
  // handle. Both ways out of the dialog, closure_01 and closure_02, end in this call.
  kit::close_popup<Owner, T::kIdField>(rec);
}

// --- Handlers ------------------------------------------------------------------------------------

// Accept: the date stored (whether or not the panel still lives), the popup closed through its
// panel's id, then date_chosen. No context stops. A popup already closed (held past the close,
// or a second accept delivered with the first) stores and tells again; its close closes nothing.
template <class T>
void DatePicker<T>::closure_01(InstanceHandle self, const DateTriple& date) {
  // The order matters to whoever listens: the new date is already stored and the popup's close
  // already requested when date_chosen runs. The globals are fetched at the start, so nothing is
  // read from the record after close_popup.
  P& r = self.as<P>();
  GlobalContext& g = globals_of(r.self_ref);
  T::date(g).set(date);
  close_popup(r);
  T::date_chosen(g);
}
template <class T>
void DatePicker<T>::closure_02(InstanceHandle self) {
  // Leaving by this path neither stores a date nor calls date_chosen, so the owner's date stays as
  // it was before the popup opened.
  close_popup(self.as<P>());
}

template <class P>
void ListPopupShared<P>::handler_07(InstanceHandle self) {
  // The two cells themselves are passed, not their values, because the step writes its result back
  // and going back from January involves the year as well. The title, the month's length and its
  // first weekday are computed from these cells. The selected date is not touched.
  P& r = self.as<P>();
  kit::calendar::step_month(r.shown_month, r.shown_year, kit::calendar::kBack);
}
template <class P>
void ListPopupShared<P>::handler_06(InstanceHandle self) {
  // The mirror of handler_07: the same two cells, stepped the other way, where leaving December is
  // the case that involves the year.
  P& r = self.as<P>();
  kit::calendar::step_month(r.shown_month, r.shown_year, kit::calendar::kForward);
}
template <class P>
void ListPopupShared<P>::bind_09(InstanceHandle self) {
  // The button does not close the popup itself; it invokes the record's callback, which create has
  // connected to closure_02.
  callbacks::invoke(self.as<P>().closed);
}
template <class P>
void ListPopupShared<P>::bind_01(InstanceHandle self) {
  // The date is put together from the selected cells, not the shown ones. If 14, 3, 2025 is
  // selected and the forward button has moved the page to month 4, accept still passes {14, 3,
  // 2025}. The order day, month, year must match the first, second and third that closure_18 to
  // closure_20 read.
  P& r = self.as<P>();
  const i32 day = r.selected_day.get();
  const i32 month = r.selected_month.get();
  const i32 year = r.selected_year.get();
  callbacks::invoke(r.accepted, DateTriple{day, month, year});
}

// --- The date and the calendar -------------------------------------------------------------------

namespace date_picker_detail {
template <class T, class P>
DateTriple date_of(P& r) {
  // The date lives in the globals under the traits' accessor, the same cell that closure_01
  // writes. The triple holds the day first, then the month, then the year, and the six bindings
  // below each take it whole or pick one part.
  return T::date(globals_of(r.self_ref)).get();
}
}  // namespace date_picker_detail

template <class T>
DateTriple DatePicker<T>::closure_03(InstanceHandle self) { return date_picker_detail::date_of<T>(self.as<P>()); }
template <class T>
i32 DatePicker<T>::closure_18(InstanceHandle self) { return date_picker_detail::date_of<T>(self.as<P>()).first; }
template <class T>
i32 DatePicker<T>::closure_19(InstanceHandle self) { return date_picker_detail::date_of<T>(self.as<P>()).second; }
template <class T>
i32 DatePicker<T>::closure_20(InstanceHandle self) { return date_picker_detail::date_of<T>(self.as<P>()).third; }
// The same value as the selected month, so the popup opens on the page that holds the stored date.
// The year in closure_22 follows the same rule.
template <class T>
i32 DatePicker<T>::closure_21(InstanceHandle self) { return date_picker_detail::date_of<T>(self.as<P>()).second; }
template <class T>
i32 DatePicker<T>::closure_22(InstanceHandle self) { return date_picker_detail::date_of<T>(self.as<P>()).third; }

// Both read the year before the month.
template <class P>
i32 ListPopupShared<P>::bind_04(InstanceHandle self) {
  P& r = self.as<P>();
  // The year gets a statement of its own because C++ does not fix the order in which function
  // arguments are evaluated. Both cells are needed, since the length of February depends on the
  // year.
  const i32 year = r.shown_year.get();
  return kit::calendar::days_in_month(r.shown_month.get(), year);
}
template <class P>
i32 ListPopupShared<P>::bind_03(InstanceHandle self) {
  P& r = self.as<P>();
  // As in bind_04, the separate statement fixes the order of the two reads.
  const i32 year = r.shown_year.get();
  return kit::calendar::first_weekday(r.shown_month.get(), year);
}

template <class P>
CountedText ListPopupShared<P>::string_10(InstanceHandle self) {
  // The large date line follows the selection, so turning the page with the month buttons leaves
  // it alone, while the title in closure_32 changes.
  P& r = self.as<P>();
  const i32 day = r.selected_day.get();
  const i32 month = r.selected_month.get();
  return kit::calendar::date_text({day, month, r.selected_year.get()});
}

// The month's name (the list's row month - 1), the separator, the year.
template <class T>
CountedText DatePicker<T>::closure_32(InstanceHandle self) {
  P& r = self.as<P>();
  // The local keeps its own reference to the list while the name is looked up. A shown month of 3
  // takes row 2 of the list, because months count from 1 and rows from 0.
  const RowSourceRc names = globals_of(r.self_ref).global_texts->model(kMonthNames).get();
  CountedText name = kit::calendar::month_name(names, r.shown_month.get());
  return kit::calendar::title_text(std::move(name), r.shown_year.get());
}

// --- Colours and texts ---------------------------------------------------------------------------

namespace date_picker_detail {
template <class P>
Paint text_colour(P& r) {
  // Shared by the date line and the month title, so those two stay alike in both themes. The
  // heading has its own pair of colours in closure_24.
  return dark(r.self_ref) ? rgba(232, 232, 232) : rgba(0, 0, 0);
}
template <class P>
CountedText global_text(P& r, usize n) {
  return globals_of(r.self_ref).global_texts->text(n).get();
}
}  // namespace date_picker_detail

template <class T>
Paint DatePicker<T>::closure_23(InstanceHandle self) {
  // The texts' colours are chosen by the same dark test, so background and text switch together:
  // near-white on dark grey, or black on a pale yellowish ground.
  return date_picker_detail::dark(self.as<P>().self_ref) ? date_picker_detail::rgba(37, 37, 37)
                                                         : date_picker_detail::rgba(240, 236, 217);
}
template <class T>
Paint DatePicker<T>::closure_24(InstanceHandle self) {
  // The heading differs from the other texts in the dark theme alone, where it is a dimmer grey
  // (158 against 232). In the light theme both are black.
  return date_picker_detail::dark(self.as<P>().self_ref) ? date_picker_detail::rgba(158, 158, 158)
                                                         : date_picker_detail::rgba(0, 0, 0);
}
template <class T>
Paint DatePicker<T>::closure_27(InstanceHandle self) { return date_picker_detail::text_colour(self.as<P>()); }
template <class T>
Paint DatePicker<T>::closure_30(InstanceHandle self) { return date_picker_detail::text_colour(self.as<P>()); }
template <class T>
CountedText DatePicker<T>::closure_26(InstanceHandle self) {
  return date_picker_detail::global_text(self.as<P>(), kHeadingText);
}
template <class T>
CountedText DatePicker<T>::closure_35(InstanceHandle self) {
  return date_picker_detail::global_text(self.as<P>(), kCloseText);
}
template <class T>
CountedText DatePicker<T>::closure_38(InstanceHandle self) {
  return date_picker_detail::global_text(self.as<P>(), kAcceptText);
}

// --- Cache elements, read literally (past the end stops) ------------------------------------------

template <class T>
f32 DatePicker<T>::closure_25(InstanceHandle self) { return kit::cache_at(self.as<P>().layout_cache_v, 1); }
// A solved cache holds two numbers per entry, position then size, so entry k sits at 2k and 2k +
// 1. The date text is row 1 of the column, which puts its height at 3; the heading, row 0, has it
// at 1, and the header row, row 2, at 5.
template <class T>
f32 DatePicker<T>::closure_28(InstanceHandle self) { return kit::cache_at(self.as<P>().layout_cache_v, 3); }
template <class T>
f32 DatePicker<T>::closure_31(InstanceHandle self) { return kit::cache_at(self.as<P>().layout_cache_v, 5); }
// The header's cache runs back button, title, forward button. Their positions are elements 0, 2
// and 4, and the title's width is element 3. Elements 1 and 5, the buttons' widths, are not needed
// because those are fixed.
template <class T>
f32 DatePicker<T>::closure_29(InstanceHandle self) { return kit::cache_at(self.as<P>().header_cache, 0); }
template <class T>
f32 DatePicker<T>::closure_33(InstanceHandle self) { return kit::cache_at(self.as<P>().header_cache, 3); }
template <class T>
f32 DatePicker<T>::closure_34(InstanceHandle self) { return kit::cache_at(self.as<P>().header_cache, 4); }
// The button row's cache has close first (0 and 1) and accept second (2 and 3), the order in which
// buttons_along lists them. Swapping the buttons there means swapping these indices and those in
// item_rect.
template <class T>
f32 DatePicker<T>::closure_36(InstanceHandle self) { return kit::cache_at(self.as<P>().buttons_cache, 1); }
template <class T>
f32 DatePicker<T>::closure_37(InstanceHandle self) { return kit::cache_at(self.as<P>().buttons_cache, 0); }
template <class T>
f32 DatePicker<T>::closure_39(InstanceHandle self) { return kit::cache_at(self.as<P>().buttons_cache, 3); }
template <class T>
f32 DatePicker<T>::closure_40(InstanceHandle self) { return kit::cache_at(self.as<P>().buttons_cache, 2); }

// --- Position ------------------------------------------------------------------------------------

template <class P>
f32 ListPopupPair<P>::bind_01(InstanceHandle self) {
  // The space left over beside the popup is scaled by kCentre. With a factor of one half, an owner
  // 800 wide and a popup 300 wide give x = 250. Nothing clamps the result, so a popup wider than
  // its owner gets a negative x. The subtraction is done in f64 and narrowed once at the end.
  P& r = self.as<P>();
  const f64 panel = kit::from_owner<typename P::Owner>(r.self_ref, 0.0, [](typename P::Owner& o) { return static_cast<f64>(P::Traits::owner_width(o)); });
  return static_cast<f32>((panel - static_cast<f64>(r.root_item.width.get())) * P::kCentre);
}
template <class P>
f32 ListPopupPair<P>::bind_02(InstanceHandle self) {
  // The vertical twin of bind_01. The popup's height is read from its cell, which stays writable,
  // so the place follows a change of height.
  P& r = self.as<P>();
  const f64 panel = kit::from_owner<typename P::Owner>(r.self_ref, 0.0, [](typename P::Owner& o) { return static_cast<f64>(P::Traits::owner_height(o)); });
  return static_cast<f32>((panel - static_cast<f64>(r.root_item.height.get())) * P::kCentre);
}

// --- Layout ----------------------------------------------------------------------------------------

namespace date_picker_detail {

// A text item of the popup measured: the window, the popup's self reference and the item's
// locator must be there.
template <auto Item, class P>
LayoutConstraints measure(P& r, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, kit::node_of<Item>(r.self_ref));
  return kit::measure_text(r.*Item, orientation);
}

// The column's six rows in one orientation: heading, date text, header row, names row, weeks,
// buttons.
template <class P>
std::array<LayoutConstraints, 6> column(P& r, u32 orientation) {
  // Orientation 1 is vertical. Only the cells of the wanted direction are read, so the popup's
  // width constraints do not come to depend on its height constraints or the other way round.
  const bool v = orientation == 1;
  // The order of these rows is relied on elsewhere: it decides the elements that closure_25, 28
  // and 31 read, the element 9 in closure_13, and the rows behind items 3 to 8 in item_rect. A row
  // added or moved here shifts them all.
  return {measure<&P::heading>(r, orientation), measure<&P::date_text>(r, orientation),
          v ? r.header_layout_v.get() : r.header_layout_h.get(),
          v ? r.day_names_layout_v.get() : r.day_names_layout_h.get(),
          v ? r.weeks_layout_v.get() : r.weeks_layout_h.get(),
          v ? r.buttons_layout_v.get() : r.buttons_layout_h.get()};
}

// The header row: the two month buttons fixed at their size, the title at least kTitleMinWidth
// wide.
template <class P>
std::array<LayoutConstraints, 3> header(P& r, u32 orientation) {
  const bool v = orientation == 1;
  const LayoutConstraints back = fixed_at(v ? r.previous_button.layout_v.get() : r.previous_button.layout_h.get(), P::kMonthButtonSize);
  LayoutConstraints title = measure<&P::title>(r, orientation);
  // This applies to the width only and replaces the measured minimum instead of taking the larger
  // of the two. In the vertical direction the title keeps its measured height.
  if (!v) title.min = P::kTitleMinWidth;
  const LayoutConstraints forward = fixed_at(v ? r.next_button.layout_v.get() : r.next_button.layout_h.get(), P::kMonthButtonSize);
  return {back, title, forward};
}

// The two dialog buttons along the row: their own constraints with the least width their
// width hint gives, no stretch.
template <class P>
std::array<LayoutConstraints, 2> buttons_along(P& r) {
  // The minimum comes from `min_width` and not from `width`. A dialog button's `width` is bound to
  // an element of the cache solved from these very constraints, so reading it here would make the
  // cache depend on itself.
  const auto one = [](ConditionalTrio& b) {
    LayoutConstraints c = b.layout_h.get();
    c.min = b.min_width.get();
    c.stretch = 0;
    return c;
  };
  return {one(r.close_button), one(r.accept_button)};
}

}  // namespace date_picker_detail

template <class T>
CountedArray<f32> DatePicker<T>::closure_04(InstanceHandle self) {
  P& r = self.as<P>();
  // The rows are solved against the window item's height, which is writable, so a new height leads
  // to a new split. The trailing nullptr and 0 mean that there is no group of repeated rows: the
  // column's six entries are fixed, with the weeks counting as one.
  const auto rows = date_picker_detail::column(r, 1);
  const f32 size = r.root_item.height.get();
  return layout::solve_box(
      layout::BoxLayoutInput{size, kColumnSpacing, kColumnPadding, kColumnPadding, 0, rows.data(), rows.size()},
      nullptr, 0);
}
template <class T>
LayoutConstraints DatePicker<T>::closure_05(InstanceHandle self) {
  // The rows lie above one another, so their widths are combined across the column. Spacing plays
  // no part in this direction, which is why only the padding is passed.
  const auto rows = date_picker_detail::column(self.as<P>(), 0);
  return layout::box_info_across(rows.data(), rows.size(), kColumnPad);
}
template <class T>
LayoutConstraints DatePicker<T>::closure_06(InstanceHandle self) {
  // Along the column the spacing between rows counts. It has to be the same kColumnSpacing that
  // closure_04 solves with, or the popup would ask for a different height than its rows take up.
  const auto rows = date_picker_detail::column(self.as<P>(), 1);
  return layout::box_info_along(rows.data(), rows.size(), kColumnSpacing, kColumnPad, 0);
}
template <class T>
CountedArray<f32> DatePicker<T>::closure_07(InstanceHandle self) {
  P& r = self.as<P>();
  // The padding is 0 because the positions count from the header row's own left edge. The inset
  // from the popup's edge is already in the row's rectangle, and the width passed in is the inner
  // one.
  const auto items = date_picker_detail::header(r, 0);
  const f32 width = kit::width_less_28(r.root_item.width.get());
  return layout::solve_box(
      layout::BoxLayoutInput{width, kColumnSpacing, 0, 0, kHeaderAlignment, items.data(), items.size()}, nullptr, 0);
}
template <class T>
LayoutConstraints DatePicker<T>::closure_08(InstanceHandle self) {
  const auto items = date_picker_detail::header(self.as<P>(), 0);
  // Spacing and alignment repeat those of closure_07, so that the width asked for and the width
  // divided up follow the same rules.
  return layout::box_info_along(items.data(), items.size(), kColumnSpacing, {0, 0}, kHeaderAlignment);
}
template <class T>
LayoutConstraints DatePicker<T>::closure_09(InstanceHandle self) {
  const auto items = date_picker_detail::header(self.as<P>(), 1);
  return layout::box_info_across(items.data(), items.size(), {0, 0});
}

namespace date_picker_detail {
template <class P>
LayoutConstraints name_row(const InstanceHandle& row, u32 orientation) {
  // The row writes its constraints through the pointer, so the result is zeroed before the call.
  LayoutConstraints out{};
  P::NameRow::layout_constraints(&out, row.ref(), orientation);
  return out;
}
}  // namespace date_picker_detail

template <class T>
CountedArray<f32> DatePicker<T>::closure_10(InstanceHandle self) {
  P& r = self.as<P>();
  // with_row_records is given the repeater to refresh, a function that turns one row into its
  // constraints, and a function that uses the finished array of `n` entries. The other bindings
  // over day names and weeks are built the same way.
  return kit::with_row_records(
      r, r.day_names, &refresh_repeater<4>, [](const InstanceHandle& row) { return date_picker_detail::name_row<P>(row, 0); },
      [&r](const LayoutConstraints* items, u64 n) {
        const f32 width = kit::width_less_28(r.root_item.width.get());
        // These entries come from a repeater, so the solver is also told where the group starts
        // and how many rows it has. Seven names give {0, 7}. The 2 passed with it is the length of
        // this array, not a number of rows.
        const u32 group[2] = {0, static_cast<u32>(n)};
        return layout::solve_box(layout::BoxLayoutInput{width, 0, 0, 0, 0, items, n}, group, 2);
      });
}
template <class T>
LayoutConstraints DatePicker<T>::closure_11(InstanceHandle self) {
  // The spacing is 0 here as it is in closure_10, so the names stand directly next to one another
  // both when asking for width and when dividing it.
  P& r = self.as<P>();
  return kit::with_row_records(
      r, r.day_names, &refresh_repeater<5>, [](const InstanceHandle& row) { return date_picker_detail::name_row<P>(row, 0); },
      [](const LayoutConstraints* items, u64 n) { return layout::box_info_along(items, n, 0, {0, 0}, 0); });
}
template <class T>
LayoutConstraints DatePicker<T>::closure_12(InstanceHandle self) {
  P& r = self.as<P>();
  return kit::with_row_records(
      r, r.day_names, &refresh_repeater<6>, [](const InstanceHandle& row) { return date_picker_detail::name_row<P>(row, 1); },
      [](const LayoutConstraints* items, u64 n) { return layout::box_info_across(items, n, {0, 0}); });
}
template <class T>
CountedArray<f32> DatePicker<T>::closure_13(InstanceHandle self) {
  P& r = self.as<P>();
  return kit::with_row_records(
      r, r.weeks, &refresh_repeater<10>, [](const InstanceHandle& row) { return row.as<WeekRow>().layout_v.get(); },
      [&r](const LayoutConstraints* items, u64 n) {
        // Element 9 is the height of the weeks row, row 4 of the column (2 * 4 + 1). This makes
        // the weeks' cache depend on the column's cache, which in turn depends on closure_15. That
        // one must therefore keep to the rows' own constraints and never read this cache.
        const f32 height = kit::cache_at(r.layout_cache_v, 9);
        const u32 group[2] = {0, static_cast<u32>(n)};
        return layout::solve_box(layout::BoxLayoutInput{height, kWeekSpacing, 0, 0, 0, items, n}, group, 2);
      });
}
template <class T>
LayoutConstraints DatePicker<T>::closure_14(InstanceHandle self) {
  // The weeks are stacked, so their widths combine across the stack, while closure_15 adds up
  // their heights.
  P& r = self.as<P>();
  return kit::with_row_records(
      r, r.weeks, &refresh_repeater<11>, [](const InstanceHandle& row) { return row.as<WeekRow>().layout_h.get(); },
      [](const LayoutConstraints* items, u64 n) { return layout::box_info_across(items, n, {0, 0}); });
}
template <class T>
LayoutConstraints DatePicker<T>::closure_15(InstanceHandle self) {
  // Uses the same kWeekSpacing as closure_13, so the height requested for the stack matches the
  // way it is later divided.
  P& r = self.as<P>();
  return kit::with_row_records(
      r, r.weeks, &refresh_repeater<12>, [](const InstanceHandle& row) { return row.as<WeekRow>().layout_v.get(); },
      [](const LayoutConstraints* items, u64 n) { return layout::box_info_along(items, n, kWeekSpacing, {0, 0}, 0); });
}

template <class P>
CountedArray<f32> ListPopupShared<P>::layout_08(InstanceHandle self) {
  P& r = self.as<P>();
  // The order of the two items fixes the meaning of the cache: close, then accept. As in the
  // header, positions count from the row's own left edge.
  const auto items = date_picker_detail::buttons_along(r);
  const f32 width = kit::width_less_28(r.root_item.width.get());
  return layout::solve_box(layout::BoxLayoutInput{width, P::kButtonSpacing, 0, 0, 0, items.data(), items.size()}, nullptr, 0);
}
template <class P>
LayoutConstraints ListPopupShared<P>::layout_05(InstanceHandle self) {
  const auto items = date_picker_detail::buttons_along(self.as<P>());
  return layout::box_info_along(items.data(), items.size(), P::kButtonSpacing, {0, 0}, 0);
}
template <class P>
LayoutConstraints ListPopupShared<P>::layout_02(InstanceHandle self) {
  P& r = self.as<P>();
  // The buttons' heights are fixed, so the row's height comes from kButtonHeight and not from what
  // the buttons would ask for. item_rect reports the same constant.
  const std::array<LayoutConstraints, 2> items{date_picker_detail::fixed_at(r.close_button.layout_v.get(), P::kButtonHeight),
                                               date_picker_detail::fixed_at(r.accept_button.layout_v.get(), P::kButtonHeight)};
  return layout::box_info_across(items.data(), items.size(), {0, 0});
}

template <class T>
LayoutConstraints DatePicker<T>::closure_16(InstanceHandle self) {
  // The column's constraints already take in the header, the lists and the button row, so the root
  // needs nothing from them beyond this one cell.
  const LayoutConstraints own = self.as<P>().layout_h.get();
  return layout::merge_constraints(kRootBase, layout::merge_constraints(kRootBase, own));
}
template <class T>
LayoutConstraints DatePicker<T>::closure_17(InstanceHandle self) {
  const LayoutConstraints own = self.as<P>().layout_v.get();
  return layout::merge_constraints(kRootBase, layout::merge_constraints(kRootBase, own));
}

// --- Item queries ----------------------------------------------------------------------------------

namespace date_picker_detail {
template <class P>
ConditionalTrio* button_at_root(P& r, u32 item) {
  // Matches a button's outermost item only; an item inside a button gives null here and is found
  // by button_child. The pointer refers into the popup's record and is good no longer than that
  // record.
  if (item == tree::part_root<&P::previous_button>()) return &r.previous_button;
  if (item == tree::part_root<&P::next_button>()) return &r.next_button;
  if (item == tree::part_root<&P::close_button>()) return &r.close_button;
  if (item == tree::part_root<&P::accept_button>()) return &r.accept_button;
  return nullptr;
}
template <class P>
ButtonChild button_child(P& r, u32 item) {
  // The range is half open: with first child f, the items f to f + 6 belong to the button and f +
  // 7 does not. The button's root lies outside its own run, so it is not found here.
  const auto in = [item](u32 first) { return item >= first && item < first + kTrioChildren; };
  constexpr u32 f0 = tree::part_first_child<&P::previous_button>(), f1 = tree::part_first_child<&P::next_button>(),
                f2 = tree::part_first_child<&P::close_button>(), f3 = tree::part_first_child<&P::accept_button>();
  // The popup's item number is translated into the button's own numbering, since the button's
  // queries know nothing of the popup's tree.
  if (in(f0)) return {&r.previous_button, kit::part_local_index(item, f0)};
  if (in(f1)) return {&r.next_button, kit::part_local_index(item, f1)};
  if (in(f2)) return {&r.close_button, kit::part_local_index(item, f2)};
  if (in(f3)) return {&r.accept_button, kit::part_local_index(item, f3)};
  return {nullptr, 0};
}
}  // namespace date_picker_detail

template <class T>
ItemRect* DatePicker<T>::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  P& r = self.as<P>();
  // Items inside a button are answered by the button itself. This has to come before the switch,
  // which knows only the popup's own items and would give the inner ones an empty rectangle.
  if (const auto c = date_picker_detail::button_child(r, item); c.trio != nullptr) {
    return ConditionalTrio::dispatch_kind5(out, *c.trio, c.local);
  }
  // Row k of the column: x the inset, y and height from the column's cache, the inner width.
  const auto column_row = [&r](u64 k) {
    // Row k has its top at element 2k and its height at 2k + 1, so the weeks, k = 4, read elements
    // 8 and 9. The rows share one inset and one width.
    const f32 y = kit::cache_at(r.layout_cache_v, 2 * k);
    const f32 w = kit::width_less_28(r.root_item.width.get());
    return ItemRect{kInsetX, y, w, kit::cache_at(r.layout_cache_v, 2 * k + 1)};
  };
  switch (item) {
    // These three items cover the popup's full area, taken straight from the window item's size
    // and not from a cache.
    case 0: case 1: case 2: {
      const f32 w = r.root_item.width.get();
      *out = {0, 0, w, r.root_item.height.get()};
      return out;
    }
    case 3: *out = column_row(0); return out;   // heading
    case 4: *out = column_row(1); return out;   // date text
    case 5: *out = column_row(2); return out;   // header row
    case 6: *out = column_row(3); return out;   // names row
    case 7: *out = column_row(4); return out;   // weeks
    case 8: *out = column_row(5); return out;   // buttons
    // The y is 0 because items 9 to 11 are placed relative to the header row, whose own offset is
    // reported as item 5.
    case 9: *out = {kit::cache_at(r.header_cache, 0), 0, kMonthButtonSize, kMonthButtonSize}; return out;
    // The title takes its place and width from the header's cache but its height from the
    // column's: element 5 is the height of the header row, the same value that closure_31 binds.
    case 10: {
      const f32 x = kit::cache_at(r.header_cache, 2);
      const f32 w = kit::cache_at(r.header_cache, 3);
      *out = {x, 0, w, kit::cache_at(r.layout_cache_v, 5)};
      return out;
    }
    case 11: *out = {kit::cache_at(r.header_cache, 4), 0, kMonthButtonSize, kMonthButtonSize}; return out;
    // Items 28 and 29 are the close and accept buttons, relative to the button row. Their widths
    // are solved, their height is the constant.
    case 28: {
      const f32 x = kit::cache_at(r.buttons_cache, 0);
      *out = {x, 0, kit::cache_at(r.buttons_cache, 1), kButtonHeight};
      return out;
    }
    case 29: {
      const f32 x = kit::cache_at(r.buttons_cache, 2);
      *out = {x, 0, kit::cache_at(r.buttons_cache, 3), kButtonHeight};
      return out;
    }
    // A number that no case covers still gets a defined result, a zero rectangle, so the caller
    // does not read stale values from `out`.
    default: tree::rect_zero(out); return out;
  }
}

namespace date_picker_detail {
inline CountedText flag_text(bool v) { return v ? kit::static_text<"true">() : kit::static_text<"false">(); }
}  // namespace date_picker_detail

template <class T>
bool DatePicker<T>::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  P& r = self.as<P>();
  // As in item_rect, an item inside a button is passed on with its local number, and the button
  // decides both the text and the return value.
  if (const auto c = date_picker_detail::button_child(r, item); c.trio != nullptr) {
    return ConditionalTrio::string_property_01(*c.trio, c.local, kind, out);
  }
  if (ConditionalTrio* b = date_picker_detail::button_at_root(r, item)) {
    switch (kind) {
      case kTextKindString: *out = b->text.get(); return true;
      // Flags are handed out as the words true and false, because the answer to this query is a
      // text whatever the property is.
      case kStateKind: *out = date_picker_detail::flag_text(b->highlighted.get()); return true;
      case kEnabledKind: *out = date_picker_detail::flag_text(b->key_item.enabled.get()); return true;
      // Kinds above kTextKindString that are not handled here go to the button's own query, with
      // local index 0 standing for its root. Kinds below it stop at the comparison and return
      // false without touching `out`.
      default: return kind > kTextKindString && ConditionalTrio::string_property_01(*b, 0, kind, out);
    }
  }
  // Apart from the buttons, the popup's items have only a plain text to offer, so other kinds end
  // here with `out` unchanged.
  if (kind != kTextKindString) return false;
  switch (item) {
    // The heading is fetched from the same global text that closure_26 binds, while the date line
    // and the title are read from their cells, which hold the finished strings.
    case 3: *out = date_picker_detail::global_text(r, kHeadingText); return true;
    case 4: *out = r.date_text.text.get(); return true;
    case 10: *out = r.title.text.get(); return true;
    default: return false;
  }
}

template <class T>
void DatePicker<T>::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  // Only the four button roots accept actions, and local index 0 addresses that root within the
  // button. An action for another item, including one inside a button, is dropped without a
  // report.
  if (ConditionalTrio* b = date_picker_detail::button_at_root(self.as<P>(), item)) {
    ConditionalTrio::item_action(*b, 0, action);
  }
}

}  // namespace ui
