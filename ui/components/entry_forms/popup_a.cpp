// The entry forms' one body: create, the registrations in the form's order, the closures and the
// after-show step. Item queries: popup_a_items.cpp.
#include "ui/components/entry_forms/popup_a.h"

#include "ui/components/entry_forms/row_columns.h"

namespace ui {
namespace F = FormPopup;

template <class Kind>
Result<InstanceHandle> EntryPopup<Kind>::create(InstanceWeak section) {
  return kit::create<T, RootSectionA>(std::move(section), &install);
}

// The registrations: the column, the four rows' layouts, the buttons row, the size, the form's
// constraints, the names and widths, the position, the shadow, the panel and the header, each row
// (frame, label, input), the two buttons; then the constant marking.
template <class Kind>
void EntryPopup<Kind>::install(const kit::Install& in, T& r) {
  // The parts, each where the tree lays it.
  const InstanceHandle self = in.self();
  kit::init_embedded<&T::header>(self, r);
  kit::init_embedded<&T::field_1_input>(self, r);
  kit::init_embedded<&T::field_2_input>(self, r);
  kit::init_embedded<&T::field_3_input>(self, r);
  kit::init_embedded<&T::field_4_input>(self, r);
  kit::init_embedded<&T::confirm_button>(self, r);
  kit::init_embedded<&T::cancel_button>(self, r);
  if constexpr (Kind::kFilled) r.opened_row = kit::globals_of(r.self_ref).global11->current_row().get();

  F::install_layouts(in, r);
  F::install_row_names(in, r);
  F::install_panel<T, Kind::kHeaderText>(in, r);
  install_row<0>(in, r);
  install_row<1>(in, r);
  install_row<2>(in, r);
  install_row<3>(in, r);
  F::install_buttons<T, Kind::kConfirmText, kCancelText>(in, r);

  F::mark_panel(r);
  for (u32 k = 0; k < kRows; ++k) {
    const Row& row = kRowCells[k];
    form_registrations::mark_row(r.*row.frame, !is_checked(k), r.*row.label);
    Embedded04& input = r.*row.input;
    kit::mark_constant(input.height, input.preset_value, input.y);
  }
  F::mark_buttons(r);
}

// Rows 1 and 2 (the checked ones) show the alert border while their flag is set and filter their
// edits through Global11; rows 3 and 4 never show a border and keep an edit as typed.
template <class Kind>
template <u32 K>
void EntryPopup<Kind>::install_row(const kit::Install& in, T& r) {
  constexpr Row row = kRowCells[K];
  if constexpr (is_checked(K)) {
    form_registrations::bound_frame(in, r.*row.frame, &frame_border<K == 0 ? &T::field_1_invalid : &T::field_2_invalid>);
  } else {
    form_registrations::clear_frame(r.*row.frame);
  }
  F::install_caption<T, K>(in, r.*row.label);
  form_registrations::field(in, r.*row.input, is_checked(K) ? &filtered_edit<row.input> : &plain_edit<row.input>,
                            nullptr, &F::row_text<T, K>, &input_text<K>, &F::cache_element<row.cache, 3>,
                            &F::cache_element<row.cache, 2>);
}

template <class Kind>
void EntryPopup<Kind>::after_show(const InstanceHandle& popup) {
  T& r = popup.as<T>();
  Embedded04::activate(kit::part_handle(popup, &r.field_1_input));
  Embedded04::activate(kit::part_handle(popup, &r.field_2_input));
  Embedded04::activate(kit::part_handle(popup, &r.field_3_input));
  Embedded04::activate(kit::part_handle(popup, &r.field_4_input));
}

// --- Row layouts ----------------------------------------------------------------------------------

template <class Kind>
LayoutConstraints EntryPopup<Kind>::row_second(T& r, u32 k, u32 orientation) {
  Embedded04& input = r.*kRowCells[k].input;
  if (orientation == 0) {
    const LayoutConstraints own = input.horizontal_constraints.get();
    const LayoutConstraints inner = input.row_info_h.get();
    return {own.max, own.max_percent, kit::max_ignoring_nan(inner.min, F::kInputFloor), own.min_percent, own.preferred, 1};
  }
  const LayoutConstraints own = input.vertical_constraints.get();
  return {F::kCellHeight, own.max_percent, F::kCellHeight, own.min_percent, own.preferred, 0};
}

// --- Inputs, edits and confirm ----------------------------------------------------------------------

namespace {
// Column `column` of Global11's row `row` (the empty text when it is missing).
CountedText column_text(GlobalContext& g, i32 row, u64 column) {
  const RowSourceRc rows = g.global11->rows().get();
  return kit::row_column_text(rows, row, column);
}
}  // namespace

template <class Kind>
template <u32 K>
CountedText EntryPopup<Kind>::input_text(InstanceHandle self) {
  if constexpr (Kind::kFilled) {
    T& r = self.as<T>();
    return column_text(kit::globals_of(r.self_ref), r.opened_row, Kind::kColumns[K]);
  } else {
    return CountedText();
  }
}

template <class Kind>
template <Embedded04 EntryPopup<Kind>::*Input>
void EntryPopup<Kind>::filtered_edit(InstanceHandle self, const CountedText& text) {
  T& r = self.as<T>();
  CountedText filtered = callbacks::invoke_with_text(kit::globals_of(r.self_ref).global11->filter_text(), text);
  kit::set(Embedded04::text_of(r.*Input), std::move(filtered));
}

// Both flags written, then read; inputs 3 and 4 are not examined. A form already closed (by an
// earlier confirm, by the window) or whose section A is gone submits all the same; its close then
// finds nothing to close.
template <class Kind>
void EntryPopup<Kind>::confirm(InstanceHandle self) {
  T& r = self.as<T>();
  kit::set(r.field_1_invalid, Embedded04::text_of(r.field_1_input).get().empty());
  kit::set(r.field_2_invalid, Embedded04::text_of(r.field_2_input).get().empty());
  if (r.field_1_invalid.get()) return;
  if (r.field_2_invalid.get()) return;
  GlobalContext& g = kit::globals_of(r.self_ref);
  const CountedText t1 = Embedded04::text_of(r.field_1_input).get();
  const CountedText t2 = Embedded04::text_of(r.field_2_input).get();
  const CountedText t3 = Embedded04::text_of(r.field_3_input).get();
  const CountedText t4 = Embedded04::text_of(r.field_4_input).get();
  if constexpr (Kind::kFilled) {
    // The old texts come from the row the form opened on, as its inputs did.
    const CountedText o1 = column_text(g, r.opened_row, Kind::kColumns[0]);
    const CountedText o2 = column_text(g, r.opened_row, Kind::kColumns[1]);
    const CountedText o3 = column_text(g, r.opened_row, Kind::kColumns[2]);
    const CountedText o4 = column_text(g, r.opened_row, Kind::kColumns[3]);
    callbacks::invoke(g.global11->submit_change(), o1, o2, o3, o4, t1, t2, t3, t4);
  } else {
    callbacks::invoke(g.global11->submit_new(), t1, t2, t3, t4);
  }
  close_popup(r);
}

// --- Item operations ------------------------------------------------------------------------------


namespace {
// The first item of each input's range (its root) and of each button's children.
constexpr u32 kInputRoot[4] = {12, 23, 34, 45};
constexpr u32 kConfirmRoot = 55, kCancelRoot = 56, kConfirmFirst = 57, kCancelFirst = 64;
constexpr u32 kLast = 70;
// The input whose root or nodes hold `item`, or -1.
constexpr int input_of(u32 item) noexcept {
  for (int k = 0; k < 4; ++k)
    if (item >= kInputRoot[k] && item <= kInputRoot[k] + 9) return k;
  return -1;
}
}  // namespace

template <class Kind>
ItemRect* EntryPopup<Kind>::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& r = self.as<T>();
  if (item <= 2) {
    *out = F::full(r);
  } else if (item <= 8) {
    *out = F::column_cell(r, item - 3);
  } else if (item <= 10) {
    return Embedded05::read_layout_arrays(out, r.header, item - 8);
  } else if (item == kConfirmRoot || item == kCancelRoot) {
    *out = F::button(r, item - kConfirmRoot);
  } else if (item >= kConfirmFirst && item < kCancelFirst) {
    return ConditionalTrio::dispatch_kind5(out, r.confirm_button, item - (kConfirmFirst - 1));
  } else if (item >= kCancelFirst && item <= kLast) {
    return ConditionalTrio::dispatch_kind5(out, r.cancel_button, item - (kCancelFirst - 1));
  } else if (const int k = input_of(item); k >= 0) {
    const Row& row = kRowCells[k];
    const u32 root = kInputRoot[k];
    if (item > root) return Embedded04::item_rect(out, r.*row.input, item - root);
    const f32 x = kit::cache_at(r.*row.cache, 2);
    *out = {x, F::kTextOffsetY, kit::cache_at(r.*row.cache, 3), F::kCellHeight};
  } else if (item < kConfirmRoot && (item - 11) % 11 == 0) {
    // A row's label: its row's x and width, its row's height less the insets.
    const u32 k = (item - 11) / 11;
    const Row& row = kRowCells[k];
    const f32 x = kit::cache_at(r.*row.cache, 0);
    const f32 w = kit::cache_at(r.*row.cache, 1);
    *out = {x, F::kTextOffsetY, w, F::inset_twice(kit::cache_at(r.column_cache, 2 * k + 3), F::kLabelHeightInset)};
  } else {
    *out = {0, 0, 0, 0};
  }
  return out;
}

// Roles: the header's text and the labels are texts (12), the inputs' roots inputs (16), the
// buttons' roots buttons (1); nothing is passed to the parts.
template <class Kind>
u32 EntryPopup<Kind>::item_role(InstanceRef, u32 item) {
  if (item == 9) return 12;
  if (item == kConfirmRoot || item == kCancelRoot) return 1;
  for (u32 k = 0; k < 4; ++k) {
    if (item == label_item(k)) return 12;
    if (item == kInputRoot[k]) return 16;
  }
  return 0;
}

template <class Kind>
bool EntryPopup<Kind>::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  if (item == 9) {
    if (kind != F::kTextKind) return false;
    *out = r.header.title.get();
    return true;
  }
  if (item == kConfirmRoot) return ConditionalTrio::string_property_01(r.confirm_button, 0, kind, out);
  if (item == kCancelRoot) return ConditionalTrio::string_property_01(r.cancel_button, 0, kind, out);
  if (item >= kConfirmFirst && item < kCancelFirst)
    return ConditionalTrio::string_property_01(r.confirm_button, item - (kConfirmFirst - 1), kind, out);
  if (item >= kCancelFirst && item <= kLast)
    return ConditionalTrio::string_property_01(r.cancel_button, item - (kCancelFirst - 1), kind, out);
  if (const int k = input_of(item); k >= 0) return Embedded04::string_property_02(r.*kRowCells[k].input, item - kInputRoot[k], kind, out);
  for (u32 k = 0; k < 4; ++k) {
    if (item != label_item(k)) continue;
    if (kind != F::kTextKind) return false;
    *out = (r.*kRowCells[k].name).get();
    return true;
  }
  return false;
}

// An input's root and nodes go to the input's own action (kind 5 on its root sets its text); a
// button's root runs the button's action slot for kind 0; nothing else acts.
template <class Kind>
void EntryPopup<Kind>::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  T& r = self.as<T>();
  if (item == kConfirmRoot) return ConditionalTrio::item_action(r.confirm_button, 0, action);
  if (item == kCancelRoot) return ConditionalTrio::item_action(r.cancel_button, 0, action);
  if (const int k = input_of(item); k >= 0) Embedded04::item_action(r.*kRowCells[k].input, item - kInputRoot[k], action);
}

template struct EntryPopup<NewEntry>;
template struct EntryPopup<ChangedEntry>;

}  // namespace ui
