// The shape that section A's three forms share (the two entry forms and the current-entry form):
// a window item, a shadow and a panel, then a column of the header part, framed rows and a row of
// two buttons (ConditionalTrio parts, confirm and cancel). This header holds the form's constants
// and the bindings whose body is the same in all three, each a template over the form's record:
//
//   in.bind(r.buttons_cache, &FormPopup::buttons_cache<T>);      // the buttons row solved
//   in.bind(r.popup_x, &FormPopup::popup_x<T>);                  // centred over section A
//   in.bind(r.panel.background, &FormPopup::panel_paint<T>);     // dark or light set
//
// A form record names its cells as the forms do: root_item (width 340; its height per form),
// header (Embedded05), confirm_button and cancel_button, column_cache with column_layout_h/_v,
// buttons_cache with buttons_layout_h/_v, root_layout_h/_v, popup_x and popup_y, and its
// self_ref (parent: the section that shows it). Sums of a size and an inset are made in double
// precision, one addition per inset, and narrowed once, so a binding and an item rectangle that
// repeat a sum agree to the bit.
#pragma once

#include <array>
#include <utility>

#include "ui/components/entry_forms/form_registrations.h"
#include "ui/kit/kit.h"
#include "ui/main_window/root_sections.h"
#include "ui/parts/embedded05.h"

namespace ui::FormPopup {

// --- Constants of the forms --------------------------------------------------------------------
inline constexpr f32 kWidth = 340;
inline constexpr f32 kSpacing = 6;              // every box of the forms
inline constexpr f32 kRowPaddingStart = 2;      // a row's padding end is 2
inline constexpr f32 kRowPaddingEnd = 2;
inline constexpr f32 kColumnPaddingStart = 14;  // the column's padding end is 14
inline constexpr f32 kColumnPaddingEnd = 14;
inline constexpr f64 kWidthInset = -14;         // header, rows, buttons row: the width less 28
inline constexpr f64 kLabelHeightInset = -2;    // a label: its row's height less 4
inline constexpr f32 kColumnOffsetX = 14;       // -kWidthInset: the column's cells centred
inline constexpr f32 kTextOffsetY = 2;          // -kLabelHeightInset: the labels centred
inline constexpr f32 kCellHeight = 30;          // header, inputs and buttons
inline constexpr f32 kLabelMin = 110;           // a label's smallest width in its row
inline constexpr f32 kInputFloor = 160;         // an input's smallest width in its row
inline constexpr f32 kButtonPair[2] = {0, 30};  // confirm's stretch across, cancel's max across
inline constexpr LayoutConstraints kRowDefault = LayoutConstraints::DEFAULT;
inline constexpr LayoutConstraints kPopupDefault = LayoutConstraints::INITIAL;
inline constexpr f64 kOwnerFactor = SharedBinding::kOwnerFactor;  // section size x 0.5
inline constexpr f64 kOwnFactor = SharedBinding::kOwnFactor;      // less half the form's own
inline constexpr u32 kTextKind = 12;                               // the string property of a text

// Colours, as ARGB words: dark set first.
inline constexpr u32 kPanelDark = 0xFF252525, kPanelLight = 0xFFF0ECD9;
inline constexpr u32 kTextDark = 0xFFE8E8E8, kTextLight = 0xFF000000;
inline constexpr u32 kAlert = 0xFFFF5722, kNoBorder = 0x00000000;
inline constexpr u32 kShadow = 0x55000000;

// A size and twice an inset, in double precision, narrowed once.
inline f32 inset_twice(f32 size, f64 inset) noexcept {
  f64 v = static_cast<f64>(size);
  v += inset;
  v += inset;
  return static_cast<f32>(v);
}

// --- Reads -------------------------------------------------------------------------------------

// The colour-set flag (dark: true), through the form's context.
template <class F>
bool dark(F& r) {
  return kit::scheme_flag(r.self_ref).flag.get();
}

// Text n of the global text table.
template <class F>
CountedText global_text(F& r, usize n) {
  return kit::globals_of(r.self_ref).global_texts->text(n).get();
}

// --- Bindings every form has ---------------------------------------------------------------------

template <class F>
Paint panel_paint(InstanceHandle self) {
  return kit::pick(dark(self.as<F>()), kPanelDark, kPanelLight);
}
template <class F>
Paint text_paint(InstanceHandle self) {
  return kit::pick(dark(self.as<F>()), kTextDark, kTextLight);
}
template <class F, usize N>
CountedText text_of(InstanceHandle self) {
  return global_text(self.as<F>(), N);
}

// Element K of one of the form's caches.
template <auto Cache, u64 K>
f32 cache_element(InstanceHandle self) {
  return kit::cache_at(self.as<tree::MemberClass<Cache>>().*Cache, K);
}
// Element K of the column cache (a row's height) and twice the label inset.
template <class F, u64 K>
f32 label_height(InstanceHandle self) {
  return inset_twice(kit::cache_at(self.as<F>().column_cache, K), kLabelHeightInset);
}

// The form's position over section A: the section's extent times kOwnerFactor (0 while the
// section is gone; it is then not read) plus the form's own size times kOwnFactor.
template <class F>
f32 popup_x(InstanceHandle self) {
  F& r = self.as<F>();
  const f64 owner = kit::from_owner<RootSectionA>(r.self_ref, 0.0, [](RootSectionA& s) {
    return static_cast<f64>(s.float_003.get()) * kOwnerFactor;
  });
  return static_cast<f32>(owner + static_cast<f64>(r.root_item.width.get()) * kOwnFactor);
}
template <class F>
f32 popup_y(InstanceHandle self) {
  F& r = self.as<F>();
  const f64 owner = kit::from_owner<RootSectionA>(r.self_ref, 0.0, [](RootSectionA& s) {
    return static_cast<f64>(s.float_002.get()) * kOwnerFactor;
  });
  return static_cast<f32>(owner + static_cast<f64>(r.root_item.height.get()) * kOwnFactor);
}

// The buttons row: each button along it with its preferred width as its third value and no
// stretch; across it 30 high (confirm with the pair's first as its stretch, cancel with the
// pair's second as its max).
inline LayoutConstraints button_along(ConditionalTrio& b) {
  LayoutConstraints c = b.layout_h.get();
  c.min = b.min_width.get();
  c.stretch = 0;
  return c;
}
template <class F>
std::array<LayoutConstraints, 2> buttons_along(F& r) {
  const LayoutConstraints confirm = button_along(r.confirm_button);
  return {confirm, button_along(r.cancel_button)};
}
template <class F>
LayoutConstraints buttons_layout_h(InstanceHandle self) {
  const auto b = buttons_along(self.as<F>());
  return layout::box_info_along(b.data(), b.size(), kSpacing, {0, 0}, 0);
}
template <class F>
LayoutConstraints buttons_layout_v(InstanceHandle self) {
  F& r = self.as<F>();
  LayoutConstraints confirm = r.confirm_button.layout_v.get();
  confirm.max = kCellHeight;
  confirm.min = kCellHeight;
  confirm.stretch = kButtonPair[0];
  LayoutConstraints cancel = r.cancel_button.layout_v.get();
  cancel.max = kButtonPair[1];
  cancel.min = kCellHeight;
  cancel.stretch = 0;
  const LayoutConstraints both[2] = {confirm, cancel};
  return layout::box_info_across(both, 2, {0, 0});
}
template <class F>
CountedArray<f32> buttons_cache(InstanceHandle self) {
  F& r = self.as<F>();
  const auto b = buttons_along(r);
  const f32 width = inset_twice(r.root_item.width.get(), kWidthInset);
  return layout::solve_box(layout::BoxLayoutInput{width, kSpacing, 0, 0, 0, b.data(), b.size()}, nullptr, 0);
}

// --- The framed rows -------------------------------------------------------------------------------
// A form record lists its rows in `kRowCells` (cells `label`, the row's caption, `name`, `width`,
// `cache`, `layout_h`, `layout_v`), their global text numbers in `kRowTexts`, says where row k's
// caption sits (`label_item(k)`, the item after it the row's second child) and measures that
// second child (`row_second(r, k, orientation)`).

// Row K's texts (its caption's, and in the entry forms its input's caption and name).
template <class T, u32 K>
CountedText row_text(InstanceHandle self) {
  return global_text(self.as<T>(), T::kRowTexts[K]);
}

// Row k's own constraints, across the column (orientation 0) or along it (1).
template <class T>
PropertyCell<LayoutConstraints>& row_layout(T& r, u32 k, u32 orientation) {
  return orientation == 0 ? r.*T::kRowCells[k].layout_h : r.*T::kRowCells[k].layout_v;
}

// A label measured as a text item, at item `item` of the form: its window and locator first
// (each missing: a stop).
template <class F>
LayoutConstraints measure_label(F& r, Cells10StringRecord& label, u32 item, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, item);
  return kit::measure_text(label, orientation);
}

// Row k's two children along (orientation 0) or across (1) it: the caption measured (along the
// row its third value kLabelMin), then the form's second child.
template <class T>
std::array<LayoutConstraints, 2> row_children(T& r, u32 k, u32 orientation) {
  LayoutConstraints caption =
      measure_label(r, r.*T::kRowCells[k].label, r.self_ref.first_child + T::label_item(k) - 1, orientation);
  if (orientation == 0) caption.min = kLabelMin;
  return {caption, T::row_second(r, k, orientation)};
}
template <class T, u32 K>
LayoutConstraints row_layout_h(InstanceHandle self) {
  const auto c = row_children(self.as<T>(), K, 0);
  return layout::box_info_along(c.data(), c.size(), kSpacing, {kRowPaddingStart, kRowPaddingEnd}, 0);
}
template <class T, u32 K>
LayoutConstraints row_layout_v(InstanceHandle self) {
  const auto c = row_children(self.as<T>(), K, 1);
  return layout::box_info_across(c.data(), c.size(), {kRowPaddingStart, kRowPaddingEnd});
}
template <class T, u32 K>
CountedArray<f32> row_cache(InstanceHandle self) {
  T& r = self.as<T>();
  const auto c = row_children(r, K, 0);
  const f32 width = (r.*T::kRowCells[K].width).get();
  return layout::solve_box(
      layout::BoxLayoutInput{width, kSpacing, kRowPaddingStart, kRowPaddingEnd, 0, c.data(), c.size()}, nullptr, 0);
}

// The column: the header (30 high along it), the rows merged over kRowDefault, the buttons row.
// Orientation 0 reads the cells' horizontal constraints, 1 their vertical ones.
template <class F, u32 Rows>
std::array<LayoutConstraints, Rows + 2> column_children(F& r, u32 orientation) {
  std::array<LayoutConstraints, Rows + 2> c{};
  if (orientation == 0) {
    c[0] = r.header.horizontal_constraints.get();
  } else {
    c[0] = r.header.vertical_constraints.get();
    c[0].max = kCellHeight;
    c[0].min = kCellHeight;
  }
  for (u32 k = 0; k < Rows; ++k) c[k + 1] = layout::merge_constraints(kRowDefault, row_layout(r, k, orientation).get());
  c[Rows + 1] = orientation == 0 ? r.buttons_layout_h.get() : r.buttons_layout_v.get();
  return c;
}
template <class F>
LayoutConstraints column_layout_h(InstanceHandle self) {
  const auto c = column_children<F, F::kRows>(self.as<F>(), 0);
  return layout::box_info_across(c.data(), c.size(), {kColumnPaddingStart, kColumnPaddingEnd});
}
template <class F>
LayoutConstraints column_layout_v(InstanceHandle self) {
  const auto c = column_children<F, F::kRows>(self.as<F>(), 1);
  return layout::box_info_along(c.data(), c.size(), kSpacing, {kColumnPaddingStart, kColumnPaddingEnd}, 0);
}
template <class F>
CountedArray<f32> column_cache(InstanceHandle self) {
  F& r = self.as<F>();
  const auto c = column_children<F, F::kRows>(r, 1);
  const f32 height = r.root_item.height.get();
  return layout::solve_box(
      layout::BoxLayoutInput{height, kSpacing, kColumnPaddingStart, kColumnPaddingEnd, 0, c.data(), c.size()}, nullptr,
      0);
}

// The form's own constraints: the column's, merged over kRowDefault and then over kPopupDefault.
template <auto Column>
LayoutConstraints root_layout(InstanceHandle self) {
  const LayoutConstraints column = (self.as<tree::MemberClass<Column>>().*Column).get();
  return layout::merge_constraints(kPopupDefault, layout::merge_constraints(kRowDefault, column));
}

// --- Item geometry shared by the forms ----------------------------------------------------------

// Items 0 to 2: the form's full size.
template <class F>
ItemRect full(F& r) {
  const f32 w = r.root_item.width.get();
  return {0, 0, w, r.root_item.height.get()};
}
// A cell k of the column (header 0, rows, buttons row): at kColumnOffsetX and its y, the column's
// inner width wide; the header kCellHeight high, the others their own height.
template <class F>
ItemRect column_cell(F& r, u64 k) {
  const f32 y = kit::cache_at(r.column_cache, 2 * k);
  const f32 w = inset_twice(r.root_item.width.get(), kWidthInset);
  const f32 h = k == 0 ? kCellHeight : kit::cache_at(r.column_cache, 2 * k + 1);
  return {kColumnOffsetX, y, w, h};
}
// A button's root in the buttons row: element 2k and 2k + 1 of the buttons cache.
template <class F>
ItemRect button(F& r, u64 k) {
  const f32 x = kit::cache_at(r.buttons_cache, 2 * k);
  return {x, 0, kit::cache_at(r.buttons_cache, 2 * k + 1), kCellHeight};
}

// --- Registration blocks every form has ----------------------------------------------------------
// Over the rows above; a form names its handlers `confirm` and `cancel`.

// f(std::integral_constant<u32, K>) for K = 0 .. Rows - 1, in that order.
template <u32 Rows, class Fn>
void for_each_row(Fn&& f) {
  [&]<u32... K>(std::integer_sequence<u32, K...>) { (f(std::integral_constant<u32, K>{}), ...); }(
      std::make_integer_sequence<u32, Rows>{});
}

// The column (cache, across, along), each row's cache and two constraints, the buttons row, the
// form's height and its own constraints.
template <class T>
void install_layouts(const kit::Install& in, T& r) {
  in.bind(r.column_cache, &column_cache<T>);
  in.bind(r.column_layout_h, &column_layout_h<T>);
  in.bind(r.column_layout_v, &column_layout_v<T>);
  for_each_row<T::kRows>([&](auto k) {
    constexpr u32 K = decltype(k)::value;
    constexpr typename T::Row row = T::kRowCells[K];
    in.bind(r.*row.cache, &row_cache<T, K>);
    in.bind(r.*row.layout_h, &row_layout_h<T, K>);
    in.bind(r.*row.layout_v, &row_layout_v<T, K>);
  });
  in.bind(r.buttons_cache, &buttons_cache<T>);
  in.bind(r.buttons_layout_h, &buttons_layout_h<T>);
  in.bind(r.buttons_layout_v, &buttons_layout_v<T>);
  kit::set(r.root_item.height, T::kHeight);
  in.bind(r.root_layout_h, &root_layout<&T::column_layout_h>);
  in.bind(r.root_layout_v, &root_layout<&T::column_layout_v>);
}

// Each row's name (the text its caption shows) and its width, row by row.
template <class T>
void install_row_names(const kit::Install& in, T& r) {
  for_each_row<T::kRows>([&](auto k) {
    constexpr u32 K = decltype(k)::value;
    in.bind(r.*T::kRowCells[K].name, &row_text<T, K>);
    in.bind(r.*T::kRowCells[K].width, &SharedBinding::bind_01<T>);
  });
}

// The panel block over section A (width kWidth, centred), the header showing text HeaderText.
template <class T, usize HeaderText>
void install_panel(const kit::Install& in, T& r) {
  form_registrations::panel<T>(in, r, r.panel_shadow, r.panel, r.header, r.popup_x, r.popup_y,
                               {kWidth, &popup_x<T>, &popup_y<T>, &panel_paint<T>, &text_of<T, HeaderText>,
                                &cache_element<&T::column_cache, 0>});
}

// Row K's caption: the form's text colour, its row's height less the insets, the row's text and
// the caption's width in the row.
template <class T, u32 K>
void install_caption(const kit::Install& in, Cells10StringRecord& label) {
  form_registrations::caption(in, label, &text_paint<T>, &label_height<T, 2 * K + 3>, &row_text<T, K>,
                              &cache_element<T::kRowCells[K].cache, 1>);
}

// Confirm and cancel, each placed by the buttons cache.
template <class T, usize ConfirmText, usize CancelText>
void install_buttons(const kit::Install& in, T& r) {
  form_registrations::button(in, r.confirm_button, &T::confirm, &text_of<T, ConfirmText>,
                             &cache_element<&T::buttons_cache, 1>, &cache_element<&T::buttons_cache, 0>);
  form_registrations::button(in, r.cancel_button, &T::cancel, &text_of<T, CancelText>,
                             &cache_element<&T::buttons_cache, 3>, &cache_element<&T::buttons_cache, 2>);
}

// The marks of the window item, shadow, panel and header, then (mark_buttons) of the two buttons.
template <class T>
void mark_panel(T& r) {
  form_registrations::mark_panel(r.root_item, r.panel_shadow, r.panel, r.header);
}
template <class T>
void mark_buttons(T& r) {
  form_registrations::mark_button(r.confirm_button);
  form_registrations::mark_button(r.cancel_button);
}

}  // namespace ui::FormPopup
