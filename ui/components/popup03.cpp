// Popup03: create, the registrations in the form's order, the closures and the item queries.
#include "ui/components/popup03.h"

#include "ui/components/row_columns.h"

namespace ui {
namespace F = FormPopup;

// RootSectionA is named as the parent type because confirm later checks the section's popup03_id
// to learn whether this form is still shown.
Result<InstanceHandle> Popup03::create(InstanceWeak section) {
  return kit::create<T, RootSectionA>(std::move(section), &install);
}

// The registrations: the third value, the column, the three rows' layouts, the buttons row, the
// size, the form's constraints, the values, captions and widths, the position, the shadow, the
// panel and the header, each row (frame, caption, value), the two buttons; then the marking.
void Popup03::install(const kit::Install& in, T& r) {
  const InstanceHandle self = in.self();
  // The embedded parts are initialised before anything else, so that the values, bindings and
  // handlers given to their cells further down are the ones that remain.
  kit::init_embedded<&T::header>(self, r);
  kit::init_embedded<&T::confirm_button>(self, r);
  kit::init_embedded<&T::cancel_button>(self, r);

  // Template arguments count rows from 0 while the cells count from 1, so entry<2> feeds row 3.
  // The same shift holds for row_cache, the row layouts, caption_text and value_text.
  in.bind(r.row_3_value_text, &entry<2>);
  in.bind(r.column_cache, &F::column_cache<T>);
  in.bind(r.column_layout_h, &F::column_layout_h<T>);
  in.bind(r.column_layout_v, &F::column_layout_v<T>);
  in.bind(r.row_1_cache, &row_cache<0>);
  in.bind(r.row_1_layout_h, &row_layout_h<0>);
  in.bind(r.row_1_layout_v, &row_layout_v<0>);
  in.bind(r.row_2_cache, &row_cache<1>);
  in.bind(r.row_2_layout_h, &row_layout_h<1>);
  in.bind(r.row_2_layout_v, &row_layout_v<1>);
  in.bind(r.row_3_cache, &row_cache<2>);
  in.bind(r.row_3_layout_h, &row_layout_h<2>);
  in.bind(r.row_3_layout_v, &row_layout_v<2>);
  in.bind(r.buttons_cache, &F::buttons_cache<T>);
  in.bind(r.buttons_layout_h, &F::buttons_layout_h<T>);
  in.bind(r.buttons_layout_v, &F::buttons_layout_v<T>);
  kit::set(r.root_item.height, kHeight);
  // The root's constraints are derived from the column's in the same orientation, so a change in a
  // row's measurement can pass through the column to the whole form.
  in.bind(r.root_layout_h, &F::root_layout<&T::column_layout_h>);
  in.bind(r.root_layout_v, &F::root_layout<&T::column_layout_v>);
  in.bind(r.row_1_value_text, &entry<0>);
  in.bind(r.row_2_value_text, &entry<1>);
  in.bind(r.row_1_caption, &caption_text<0>);
  in.bind(r.row_1_width, &SharedBinding::bind_01<T>);
  in.bind(r.row_2_caption, &caption_text<1>);
  in.bind(r.row_2_width, &SharedBinding::bind_01<T>);
  in.bind(r.row_3_caption, &caption_text<2>);
  in.bind(r.row_3_width, &SharedBinding::bind_01<T>);
  kit::set(r.root_item.width, F::kWidth);
  in.bind(r.popup_x, &F::popup_x<T>);
  in.bind(r.popup_y, &F::popup_y<T>);
  kit::set(r.panel_shadow.blur, 16.0f);
  kit::set(r.panel_shadow.radius, 8.0f);
  kit::set(r.panel_shadow.color, Color::from_argb(F::kShadow));
  kit::set(r.panel_shadow.offset_x, 0.0f);
  kit::set(r.panel_shadow.offset_y, 4.0f);
  in.bind(r.panel.background, &F::panel_paint<T>);
  kit::set(r.panel.border_radius, 8.0f);
  in.bind(r.header.title, &F::text_of<T, kHeaderText>);
  in.bind(r.header.width, &SharedBinding::bind_01<T>);
  kit::set(r.header.x, 14.0f);
  // Element 0 of the column's cache is the header's position. The x beside it is a plain value and
  // takes no part in the solve.
  in.bind(r.header.y, &F::cache_element<&T::column_cache, 0>);
  // Row 1.
  kit::set(r.row_1_frame.border_color, kit::solid(F::kNoBorder));
  kit::set(r.row_1_frame.border_radius, 4.0f);
  kit::set(r.row_1_frame.border_width, 1.0f);
  in.bind(r.row_1_label.color, &F::text_paint<T>);
  // The column's cache holds a position and a size per cell, with the header first at 0 and 1. Row
  // 1 therefore has its height at element 3, row 2 at 5 and row 3 at 7, matching the 2k + 3 in
  // item_rect. A new cell above the rows would shift all of these.
  in.bind(r.row_1_label.height, &F::label_height<T, 3>);
  kit::set(r.row_1_label.text_option_1, 2);
  in.bind(r.row_1_label.text, &caption_text<0>);
  kit::set(r.row_1_label.text_option_2, 1);
  // In a row's cache elements 0 and 1 are the caption's x and width, 2 and 3 the value's. The
  // widths are bound here, while item_rect reads the positions straight from the cache.
  in.bind(r.row_1_label.width, &F::cache_element<&T::row_1_cache, 1>);
  in.bind(r.row_1_value.color, &F::text_paint<T>);
  in.bind(r.row_1_value.height, &F::label_height<T, 3>);
  in.bind(r.row_1_value.text, &value_text<0>);
  kit::set(r.row_1_value.text_option_2, 1);
  in.bind(r.row_1_value.width, &F::cache_element<&T::row_1_cache, 3>);
  // Row 2.
  kit::set(r.row_2_frame.border_color, kit::solid(F::kNoBorder));
  kit::set(r.row_2_frame.border_radius, 4.0f);
  kit::set(r.row_2_frame.border_width, 1.0f);
  in.bind(r.row_2_label.color, &F::text_paint<T>);
  // Element 5 is row 2's height in the column's cache.
  in.bind(r.row_2_label.height, &F::label_height<T, 5>);
  kit::set(r.row_2_label.text_option_1, 2);
  in.bind(r.row_2_label.text, &caption_text<1>);
  kit::set(r.row_2_label.text_option_2, 1);
  in.bind(r.row_2_label.width, &F::cache_element<&T::row_2_cache, 1>);
  in.bind(r.row_2_value.color, &F::text_paint<T>);
  in.bind(r.row_2_value.height, &F::label_height<T, 5>);
  in.bind(r.row_2_value.text, &value_text<1>);
  kit::set(r.row_2_value.text_option_2, 1);
  in.bind(r.row_2_value.width, &F::cache_element<&T::row_2_cache, 3>);
  // Row 3.
  kit::set(r.row_3_frame.border_color, kit::solid(F::kNoBorder));
  kit::set(r.row_3_frame.border_radius, 4.0f);
  kit::set(r.row_3_frame.border_width, 1.0f);
  in.bind(r.row_3_label.color, &F::text_paint<T>);
  // Element 7 is row 3's height in the column's cache.
  in.bind(r.row_3_label.height, &F::label_height<T, 7>);
  kit::set(r.row_3_label.text_option_1, 2);
  in.bind(r.row_3_label.text, &caption_text<2>);
  kit::set(r.row_3_label.text_option_2, 1);
  in.bind(r.row_3_label.width, &F::cache_element<&T::row_3_cache, 1>);
  in.bind(r.row_3_value.color, &F::text_paint<T>);
  in.bind(r.row_3_value.height, &F::label_height<T, 7>);
  in.bind(r.row_3_value.text, &value_text<2>);
  kit::set(r.row_3_value.text_option_2, 1);
  in.bind(r.row_3_value.width, &F::cache_element<&T::row_3_cache, 3>);
  // The buttons.
  in.handler(r.confirm_button.activated, &confirm);
  kit::set(r.confirm_button.height, F::kCellHeight);
  in.bind(r.confirm_button.text, &F::text_of<T, kConfirmText>);
  in.bind(r.confirm_button.width, &F::cache_element<&T::buttons_cache, 1>);
  // The buttons' cache is laid out in pairs too: confirm takes its position from 0 and its width
  // from 1, cancel from 2 and 3. Swapping the buttons means swapping these indices.
  in.bind(r.confirm_button.pos_a, &F::cache_element<&T::buttons_cache, 0>);
  in.handler(r.cancel_button.activated, &cancel);
  kit::set(r.cancel_button.height, F::kCellHeight);
  in.bind(r.cancel_button.text, &F::text_of<T, kCancelText>);
  in.bind(r.cancel_button.width, &F::cache_element<&T::buttons_cache, 3>);
  in.bind(r.cancel_button.pos_a, &F::cache_element<&T::buttons_cache, 2>);

  Cells15ImageRecord& root = r.root_item;
  // The cells marked from here on have no binding above, only a set or initial value. A cell that
  // is given a binding has to leave these lists, since it would no longer be constant. The marking
  // stands last so that the values set above are already in place.
  kit::mark_constant(root.cell_10, root.background, root.text_b, root.cell_14, root.cell_15, root.image, root.cell_8,
                     root.cell_9, root.title);
  kit::mark_constant(r.panel_shadow.blur, r.panel_shadow.radius, r.panel_shadow.color, r.panel_shadow.offset_x,
                     r.panel_shadow.offset_y);
  kit::mark_constant(r.panel.border_color, r.panel.border_radius, r.panel.border_width, r.header.x);
  kit::mark_constant(r.row_1_frame.background, r.row_1_frame.border_color, r.row_1_frame.border_radius,
                     r.row_1_frame.border_width, r.row_1_label.font_size, r.row_1_label.font_weight,
                     r.row_1_label.text_option_1, r.row_1_label.text_option_2, r.row_1_value.font_size,
                     r.row_1_value.font_weight, r.row_1_value.text_option_1, r.row_1_value.text_option_2);
  kit::mark_constant(r.row_2_frame.background, r.row_2_frame.border_color, r.row_2_frame.border_radius,
                     r.row_2_frame.border_width, r.row_2_label.font_size, r.row_2_label.font_weight,
                     r.row_2_label.text_option_1, r.row_2_label.text_option_2, r.row_2_value.font_size,
                     r.row_2_value.font_weight, r.row_2_value.text_option_1, r.row_2_value.text_option_2);
  kit::mark_constant(r.row_3_frame.background, r.row_3_frame.border_color, r.row_3_frame.border_radius,
                     r.row_3_frame.border_width, r.row_3_label.font_size, r.row_3_label.font_weight,
                     r.row_3_label.text_option_1, r.row_3_label.text_option_2, r.row_3_value.font_size,
                     r.row_3_value.font_weight, r.row_3_value.text_option_1, r.row_3_value.text_option_2);
  // Text, width and pos_a are left out for both buttons because bindings feed them.
  kit::mark_constant(r.confirm_button.height, r.confirm_button.aux_length, r.confirm_button.icon,
                     r.confirm_button.flat, r.confirm_button.pos_b);
  kit::mark_constant(r.cancel_button.height, r.cancel_button.aux_length, r.cancel_button.icon, r.cancel_button.flat,
                     r.cancel_button.pos_b);
}

// --- Row layouts: the caption (its third value kLabelMin along the row), then the value ----------

namespace {
// Both constraints belong to one orientation; a caller that needs the other axis has to measure
// again.
struct RowChildren {
  LayoutConstraints caption, value;
};
RowChildren row_children(Popup03& r, u32 k, u32 orientation) {
  const Popup03::Row& row = Popup03::kRowCells[k];
  // Item numbers count the root as 0, but first_child is already the place of item 1, hence the -
  // 1 for the caption. The value is the item right after it, so its + 1 and the - 1 cancel out.
  // For row 1, whose caption is item 10, the places are first + 9 and first + 10.
  const u32 first = r.self_ref.first_child;
  LayoutConstraints caption = F::measure_label(r, r.*row.caption, first + Popup03::caption_item(k) - 1, orientation);
  // Only the width gets this minimum, so captions keep kLabelMin along the row while their height
  // stays as measured.
  if (orientation == 0) caption.min = F::kLabelMin;
  const LayoutConstraints value = F::measure_label(r, r.*row.value, first + Popup03::caption_item(k), orientation);
  return {caption, value};
}
}  // namespace

template <u32 K>
LayoutConstraints Popup03::row_layout_h(InstanceHandle self) {
  const RowChildren c = row_children(self.as<T>(), K, 0);
  // The caption must come first: the solve in row_cache uses the same order, and the cache indices
  // read elsewhere depend on it.
  const LayoutConstraints both[2] = {c.caption, c.value};
  return layout::box_info_along(both, 2, F::kSpacing, {F::kRowPaddingStart, F::kRowPaddingEnd}, 0);
}
template <u32 K>
LayoutConstraints Popup03::row_layout_v(InstanceHandle self) {
  const RowChildren c = row_children(self.as<T>(), K, 1);
  const LayoutConstraints both[2] = {c.caption, c.value};
  // The start and end paddings of the row serve as top and bottom here, so changing either
  // constant affects the height as well as the width.
  return layout::box_info_across(both, 2, {F::kRowPaddingStart, F::kRowPaddingEnd});
}
template <u32 K>
CountedArray<f32> Popup03::row_cache(InstanceHandle self) {
  T& r = self.as<T>();
  // Measured along the row with the same children, spacing and paddings as row_layout_h, so the
  // solution agrees with the constraints the row reported.
  const RowChildren c = row_children(r, K, 0);
  const LayoutConstraints both[2] = {c.caption, c.value};
  // The width comes from the row's own width cell, chosen by K through kRowCells, so a change of
  // that width leads to a new solve.
  const f32 width = (r.*kRowCells[K].width).get();
  return layout::solve_box(
      layout::BoxLayoutInput{width, F::kSpacing, F::kRowPaddingStart, F::kRowPaddingEnd, 0, both, 2}, nullptr, 0);
}

// --- Values and confirm ------------------------------------------------------------------------------

template <u32 K>
CountedText Popup03::entry(InstanceHandle self) {
  // The value is column K of the current row in Global11: row 1 of the form shows column 0 and row
  // 3 column 2. It is used both as a binding and as a direct call from confirm.
  Global11& g = *kit::globals_of(self.as<T>().self_ref).global11;
  const RowSourceRc rows = g.rows().get();
  return kit::row_column_text(rows, g.current_row().get(), K);
}

// The three entries, each read anew, handed over; then the form closes (also without a handler).
// A form that is no longer shown submits nothing.
void Popup03::confirm(InstanceHandle self) {
  T& r = self.as<T>();
  // Leaving here also skips close_popup, so a late activation has no effect on whatever the
  // section shows by then.
  if (!F::is_shown<&RootSectionA::popup03_id>(r)) return;
  // All three values are fetched before the callback runs. If the handler moves the current row or
  // alters the rows, the submitted values still come from before that change.
  const CountedText e0 = entry<0>(self);
  const CountedText e1 = entry<1>(self);
  const CountedText e2 = entry<2>(self);
  callbacks::invoke(kit::globals_of(r.self_ref).global11->submit_current(), e0, e1, e2);
  // Closing comes after the submission, so the handler runs while the form is still the shown one.
  close_popup(r);
}

// --- Item operations ------------------------------------------------------------------------------

namespace {
// The buttons' roots are neighbours, and their inner parts follow in two runs of seven: 18 to 24
// for confirm and 25 to 31 for cancel. The ranges in the item functions below rest on this order.
constexpr u32 kConfirmRoot = 16, kCancelRoot = 17, kConfirmFirst = 18, kCancelFirst = 25, kLast = 31;
}  // namespace

ItemRect* Popup03::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& r = self.as<T>();
  // The branches go by rising item number, so each bound relies on the ones before it. Items 0 to
  // 2 cover the full form, and 3 to 7 are column cells 0 to 4.
  if (item <= 2) {
    *out = F::full(r);
  } else if (item <= 7) {
    *out = F::column_cell(r, item - 3);
  } else if (item <= 9) {
    // The header counts its own parts from 1, so items 8 and 9 become 1 and 2. It fills out itself
    // and the result is returned directly.
    return Embedded05::read_layout_arrays(out, r.header, item - 7);
  } else if (item <= 15) {
    // Captions and values alternate from item 10 on. Item 13 gives k = 1 and an odd remainder, so
    // it is row 2's value: x and width come from elements 2 and 3 of that row's cache, the height
    // from element 5 of the column's cache less the inset on both sides.
    const u32 k = (item - 10) / 2;
    const bool value = (item - 10) % 2 == 1;
    const Row& row = kRowCells[k];
    const f32 x = kit::cache_at(r.*row.cache, value ? 2 : 0);
    const f32 w = kit::cache_at(r.*row.cache, value ? 3 : 1);
    *out = {x, F::kTextOffsetY, w, F::inset_twice(kit::cache_at(r.column_cache, 2 * k + 3), F::kLabelHeightInset)};
  } else if (item <= kCancelRoot) {
    *out = F::button(r, item - kConfirmRoot);
  } else if (item < kCancelFirst) {
    // Inner parts are numbered from 1 within the button, 0 being its root: item 18 becomes 1 and
    // item 24 becomes 7.
    return ConditionalTrio::dispatch_kind5(out, r.confirm_button, item - (kConfirmFirst - 1));
  } else if (item <= kLast) {
    // Same shift for cancel: item 25 becomes 1 and item 31 becomes 7.
    return ConditionalTrio::dispatch_kind5(out, r.cancel_button, item - (kCancelFirst - 1));
  } else {
    *out = {0, 0, 0, 0};
  }
  return out;
}

// Roles: the header's text and the row texts are texts (12), the buttons' roots buttons (1); the
// header's root and the buttons' parts 0.
u32 Popup03::item_role(InstanceRef, u32 item) {
  // Item 9, the header's other part, is not in this test and falls through to 0, as does any
  // number past the last item.
  if (item == 8 || (item >= 10 && item <= 15)) return 12;
  if (item == kConfirmRoot || item == kCancelRoot) return 1;
  return 0;
}

bool Popup03::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  // The buttons are asked before the kind is checked, because they decide for themselves which
  // kinds they answer. With the kTextKind test first, their other strings would be cut off.
  if (item == kConfirmRoot) return ConditionalTrio::string_property_01(r.confirm_button, 0, kind, out);
  if (item == kCancelRoot) return ConditionalTrio::string_property_01(r.cancel_button, 0, kind, out);
  if (item >= kConfirmFirst && item < kCancelFirst)
    return ConditionalTrio::string_property_01(r.confirm_button, item - (kConfirmFirst - 1), kind, out);
  if (item >= kCancelFirst && item <= kLast)
    return ConditionalTrio::string_property_01(r.cancel_button, item - (kCancelFirst - 1), kind, out);
  // From here on only plain texts remain, and they know a single kind. False means that nothing
  // was written to out.
  if (kind != F::kTextKind) return false;
  if (item == 8) {
    *out = r.header.title.get();
    return true;
  }
  if (item >= 10 && item <= 15) {
    // Item 14 gives index 2 and an even remainder, so the answer is row 3's caption; item 15 is
    // its value.
    const Row& row = kRowCells[(item - 10) / 2];
    *out = ((item - 10) % 2 == 0 ? r.*row.caption_text : r.*row.value_text).get();
    return true;
  }
  return false;
}

// Kind 0 on a button's root runs the button's action slot; nothing else acts.
void Popup03::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  T& r = self.as<T>();
  // Part 0 stands for the button's root. The inner parts, 18 to 31, are not forwarded, so an
  // action has to be addressed to the root.
  if (item == kConfirmRoot) ConditionalTrio::item_action(r.confirm_button, 0, action);
  if (item == kCancelRoot) ConditionalTrio::item_action(r.cancel_button, 0, action);
}

}  // namespace ui
