// Popup03: create, the registrations in the form's order, the closures and the item queries.
#include "ui/components/entry_forms/popup03.h"

#include "ui/components/entry_forms/row_columns.h"

namespace ui {
namespace F = FormPopup;

Result<InstanceHandle> Popup03::create(InstanceWeak section) {
  return kit::create<T, RootSectionA>(std::move(section), &install);
}

// The registrations: the third value, the column, the three rows' layouts, the buttons row, the
// size, the form's constraints, the values, captions and widths, the position, the shadow, the
// panel and the header, each row (frame, caption, value), the two buttons; then the marking.
void Popup03::install(const kit::Install& in, T& r) {
  const InstanceHandle self = in.self();
  kit::init_embedded<&T::header>(self, r);
  kit::init_embedded<&T::confirm_button>(self, r);
  kit::init_embedded<&T::cancel_button>(self, r);

  in.bind(r.row_3_value_text, &entry<2>);
  F::install_layouts(in, r);
  in.bind(r.row_1_value_text, &entry<0>);
  in.bind(r.row_2_value_text, &entry<1>);
  F::install_row_names(in, r);
  F::install_panel<T, kHeaderText>(in, r);
  install_row<0>(in, r);
  install_row<1>(in, r);
  install_row<2>(in, r);
  F::install_buttons<T, kConfirmText, kCancelText>(in, r);

  F::mark_panel(r);
  for (const Row& row : kRowCells) {
    form_registrations::mark_row(r.*row.frame, true, r.*row.label);
    Cells10StringRecord& value = r.*row.value;
    kit::mark_constant(value.font_size, value.font_weight, value.text_option_1, value.text_option_2);
  }
  F::mark_buttons(r);
}

// A row's frame never shows its border; its value is a second text beside the caption.
template <u32 K>
void Popup03::install_row(const kit::Install& in, T& r) {
  constexpr Row row = kRowCells[K];
  form_registrations::clear_frame(r.*row.frame);
  F::install_caption<T, K>(in, r.*row.label);
  Cells10StringRecord& value = r.*row.value;
  in.bind(value.color, &F::text_paint<T>);
  in.bind(value.height, &F::label_height<T, 2 * K + 3>);
  in.bind(value.text, &value_text<K>);
  kit::set(value.text_option_2, 1);
  in.bind(value.width, &F::cache_element<row.cache, 3>);
}

// --- Values and confirm ------------------------------------------------------------------------------

template <u32 K>
CountedText Popup03::entry(InstanceHandle self) {
  Global11& g = *kit::globals_of(self.as<T>().self_ref).global11;
  const RowSourceRc rows = g.rows().get();
  return kit::row_column_text(rows, g.current_row().get(), K);
}

// The three entries, each read anew, handed over; then the form closes (also without a handler;
// a form already closed, or whose section is gone, closes nothing).
void Popup03::confirm(InstanceHandle self) {
  T& r = self.as<T>();
  const CountedText e0 = entry<0>(self);
  const CountedText e1 = entry<1>(self);
  const CountedText e2 = entry<2>(self);
  callbacks::invoke(kit::globals_of(r.self_ref).global11->submit_current(), e0, e1, e2);
  close_popup(r);
}

// --- Item operations ------------------------------------------------------------------------------

namespace {
constexpr u32 kConfirmRoot = 16, kCancelRoot = 17, kConfirmFirst = 18, kCancelFirst = 25, kLast = 31;
}  // namespace

ItemRect* Popup03::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& r = self.as<T>();
  if (item <= 2) {
    *out = F::full(r);
  } else if (item <= 7) {
    *out = F::column_cell(r, item - 3);
  } else if (item <= 9) {
    return Embedded05::read_layout_arrays(out, r.header, item - 7);
  } else if (item <= 15) {
    const u32 k = (item - 10) / 2;
    const bool value = (item - 10) % 2 == 1;
    const Row& row = kRowCells[k];
    const f32 x = kit::cache_at(r.*row.cache, value ? 2 : 0);
    const f32 w = kit::cache_at(r.*row.cache, value ? 3 : 1);
    *out = {x, F::kTextOffsetY, w, F::inset_twice(kit::cache_at(r.column_cache, 2 * k + 3), F::kLabelHeightInset)};
  } else if (item <= kCancelRoot) {
    *out = F::button(r, item - kConfirmRoot);
  } else if (item < kCancelFirst) {
    return ConditionalTrio::dispatch_kind5(out, r.confirm_button, item - (kConfirmFirst - 1));
  } else if (item <= kLast) {
    return ConditionalTrio::dispatch_kind5(out, r.cancel_button, item - (kCancelFirst - 1));
  } else {
    *out = {0, 0, 0, 0};
  }
  return out;
}

// Roles: the header's text and the row texts are texts (12), the buttons' roots buttons (1); the
// header's root and the buttons' parts 0.
u32 Popup03::item_role(InstanceRef, u32 item) {
  if (item == 8 || (item >= 10 && item <= 15)) return 12;
  if (item == kConfirmRoot || item == kCancelRoot) return 1;
  return 0;
}

bool Popup03::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  if (item == kConfirmRoot) return ConditionalTrio::string_property_01(r.confirm_button, 0, kind, out);
  if (item == kCancelRoot) return ConditionalTrio::string_property_01(r.cancel_button, 0, kind, out);
  if (item >= kConfirmFirst && item < kCancelFirst)
    return ConditionalTrio::string_property_01(r.confirm_button, item - (kConfirmFirst - 1), kind, out);
  if (item >= kCancelFirst && item <= kLast)
    return ConditionalTrio::string_property_01(r.cancel_button, item - (kCancelFirst - 1), kind, out);
  if (kind != F::kTextKind) return false;
  if (item == 8) {
    *out = r.header.title.get();
    return true;
  }
  if (item >= 10 && item <= 15) {
    const Row& row = kRowCells[(item - 10) / 2];
    *out = ((item - 10) % 2 == 0 ? r.*row.name : r.*row.value_text).get();
    return true;
  }
  return false;
}

// Kind 0 on a button's root runs the button's action slot; nothing else acts.
void Popup03::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  T& r = self.as<T>();
  if (item == kConfirmRoot) ConditionalTrio::item_action(r.confirm_button, 0, action);
  if (item == kCancelRoot) ConditionalTrio::item_action(r.cancel_button, 0, action);
}

}  // namespace ui
