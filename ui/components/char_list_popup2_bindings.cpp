// CharListPopup2's bindings: the values it takes from Global03, its layout (column, form grid, the
// three rows), its position over panel one, its colours and the cells of its parts.
#include "ui/components/char_list_popup2_rows.h"

#include "platform/layout/grid.h"
#include "ui/panels/embedded07/embedded07.h"

namespace ui {
namespace {

using C = CharListPopup2;
using Rows = CharListPopup2Rows;
namespace Form = CharListForm;

Global03& g03(C& r) { return *kit::globals_of(r.self_ref).global03; }

// An entry field across its row: fixed to the cells' height, without stretch.
LayoutConstraints entry_v(Embedded04& f) { return Form::across_row(f.vertical_constraints.get()); }

// The grid's ten children along one axis: label1, first_entry_field, label2, second_entry_field,
// label3, cursor1, label4, the cursors row, number_label, the fields row. Each label is measured
// as a text item (at its node in the popup's tree); along the rows it is never narrower than
// kLabelMin. The fields row keeps its own vertical constraints.
std::array<LayoutConstraints, 10> grid_children(C& r, u32 axis) {
  Cells10StringRecord* labels[5] = {&r.label1, &r.label2, &r.label3, &r.label4, &r.number_label};
  std::array<LayoutConstraints, 10> c{};
  for (u32 k = 0; k < 5; ++k) {
    LayoutConstraints label = Form::measured(r, *labels[k], Rows::kLabelOffsets[k], axis);
    if (axis == 0) label.min = C::kLabelMin;
    c[2 * k] = label;
    switch (k) {
      case 0: c[1] = axis == 0 ? C::SizedForm::entry_h(r.first_entry_field) : entry_v(r.first_entry_field); break;
      case 1: c[3] = axis == 0 ? C::SizedForm::entry_h(r.second_entry_field) : entry_v(r.second_entry_field); break;
      case 2: c[5] = axis == 0 ? C::SizedForm::cursor_h(r.cursor1) : Form::cursor_v(r.cursor1); break;
      case 3: c[7] = axis == 0 ? r.cursors_row_constraints_h.get() : r.cursors_row_constraints_v.get(); break;
      case 4: c[9] = axis == 0 ? r.fields_row_constraints_h.get() : r.fields_row_constraints_v.get(); break;
    }
  }
  return c;
}

CountedArray<f32> solve_form_axis(C& r, u32 axis) {
  const CountedArray<u16> arrangement = r.form_arrangement.get();
  const f32 size = axis == 0 ? kit::width_less_28(r.root_item.width.get()) : kit::cache_at(r.column_layout, 3);
  const auto c = grid_children(r, axis);
  return layout::solve_grid_axis(layout::GridAxisInput{size, C::kColumnSpacing, 0, 0, &arrangement}, c.data(),
                                 c.size(), axis, {}, {});
}

LayoutConstraints form_info(C& r, u32 axis) {
  const CountedArray<u16> arrangement = r.form_arrangement.get();
  const auto c = grid_children(r, axis);
  return layout::grid_info(arrangement, c.data(), c.size(), {}, {}, C::kColumnSpacing, {0, 0}, axis);
}

// The column: the heading (30 high along it), the grid, the buttons row.
std::array<LayoutConstraints, 3> column_children(C& r, u32 orientation) {
  if (orientation == 0) {
    return {r.heading.horizontal_constraints.get(), r.form_constraints_h.get(), r.buttons_row_constraints_h.get()};
  }
  return {Form::cell_high(r.heading.vertical_constraints.get()), r.form_constraints_v.get(),
          r.buttons_row_constraints_v.get()};
}

std::array<LayoutConstraints, 3> cursors_h(C& r) {
  return {C::SizedForm::cursor_h(r.cursor2), C::SizedForm::cursor_h(r.cursor3), C::SizedForm::cursor_h(r.cursor4)};
}
std::array<LayoutConstraints, 3> fields_h(C& r) {
  return {r.first_field_constraints_h.get(), Form::measured(r, r.separator_label, Rows::kSeparatorOffset, 0),
          r.second_field_constraints_h.get()};
}
std::array<LayoutConstraints, 2> buttons_h(C& r) { return {Form::button_h(r.commit_button), Form::button_h(r.cancel_button)}; }

}  // namespace

// --- Global03's entry rows and the global lists -----------------------------------------------

CountedText CharListPopup2Rows::entry_row_text(GlobalContext& g, u64 entry) {
  const RowSourceRc rows = PropertyCell<RowSourceRc>::get_model(&g.global03->cell<kEntryRows>());
  const i32 index = g.global03->cell<kEntryRowIndex>().get();
  // A negative index names no row: it is not widened into a row number far past the end.
  if (!rows || index < 0) return {};
  const u64 row = static_cast<u64>(index);
  models::track_row(rows.change_tracker(), row);
  RowSourceRc inner;
  if (!rows.read_row(row, &inner) || !inner) return {};
  models::track_row(inner.change_tracker(), entry);
  CountedText text;
  if (!inner.read_row(entry, &text)) return {};
  return text;
}

CountedText CharListPopup2Rows::list_row_text(PropertyCell<RowSourceRc>& list, i32 index) {
  const RowSourceRc model = PropertyCell<RowSourceRc>::get_model(&list);
  if (!model || index < 0) return {};
  const u64 row = static_cast<u64>(index);
  models::track_row(model.change_tracker(), row);
  CountedText text;
  if (!model.read_row(row, &text)) return {};
  return text;
}

// --- Values from Global03 ----------------------------------------------------------------------

i32 C::closure_001(InstanceHandle self) { return g03(self.as<C>()).cell<Rows::kLinkedNumber>().get(); }
i32 C::closure_002(InstanceHandle self) { return g03(self.as<C>()).cell<Rows::kThirdPart>().get(); }
CountedText C::closure_020(InstanceHandle self) { return g03(self.as<C>()).cell<Rows::kFirstNumber>().get(); }
CountedText C::closure_023(InstanceHandle self) { return g03(self.as<C>()).cell<Rows::kSecondNumber>().get(); }
i32 C::closure_030(InstanceHandle self) { return g03(self.as<C>()).cell<Rows::kFirstPart>().get(); }
i32 C::closure_055(InstanceHandle self) { return g03(self.as<C>()).cell<Rows::kOptionIndex>().get(); }
i32 C::closure_068(InstanceHandle self) { return g03(self.as<C>()).cell<Rows::kSecondPart>().get(); }

template <u64 Entry>
CountedText C::entry_text(InstanceHandle self) {
  return Rows::entry_row_text(kit::globals_of(self.as<C>().self_ref), Entry);
}
template CountedText C::entry_text<0>(InstanceHandle);
template CountedText C::entry_text<1>(InstanceHandle);

// --- The column ----------------------------------------------------------------------------------

CountedArray<f32> C::closure_003(InstanceHandle self) {
  C& r = self.as<C>();
  const auto c = column_children(r, 1);
  const f32 height = r.root_item.height.get();
  return layout::solve_box(layout::BoxLayoutInput{height, kColumnSpacing, kInset, kInset, 0, c.data(), c.size()},
                           nullptr, 0);
}
LayoutConstraints C::closure_004(InstanceHandle self) {
  const auto c = column_children(self.as<C>(), 0);
  return layout::box_info_across(c.data(), c.size(), {kInset, kInset});
}
LayoutConstraints C::closure_005(InstanceHandle self) {
  const auto c = column_children(self.as<C>(), 1);
  return layout::box_info_along(c.data(), c.size(), kColumnSpacing, {kInset, kInset}, 0);
}

// --- The form grid -------------------------------------------------------------------------------

CountedArray<f32> C::closure_006(InstanceHandle self) { return solve_form_axis(self.as<C>(), 0); }
CountedArray<f32> C::closure_007(InstanceHandle self) { return solve_form_axis(self.as<C>(), 1); }
// Ten children, each even one starting a row: five rows of two.
CountedArray<u16> C::closure_008(InstanceHandle) {
  std::array<layout::GridCellDescriptor, 10> cells{};
  for (u32 k = 0; k < cells.size(); ++k) cells[k] = {static_cast<u8>(k % 2 == 0 ? 1 : 0), layout::kAutoPlacement};
  return layout::solve_grid(cells.data(), cells.size(), {}, {});
}
LayoutConstraints C::closure_009(InstanceHandle self) { return form_info(self.as<C>(), 0); }
LayoutConstraints C::closure_010(InstanceHandle self) { return form_info(self.as<C>(), 1); }

// --- The three rows --------------------------------------------------------------------------------

CountedArray<f32> C::closure_011(InstanceHandle self) {
  C& r = self.as<C>();
  const auto c = cursors_h(r);
  const f32 width = kit::cache_at(r.form_layout_h, 15);  // grid child 7
  return layout::solve_box(layout::BoxLayoutInput{width, kCursorSpacing, 0, 0, 0, c.data(), c.size()}, nullptr, 0);
}
LayoutConstraints C::closure_012(InstanceHandle self) {
  const auto c = cursors_h(self.as<C>());
  return layout::box_info_along(c.data(), c.size(), kCursorSpacing, {0, 0}, 0);
}
LayoutConstraints C::closure_013(InstanceHandle self) {
  C& r = self.as<C>();
  const LayoutConstraints c[3] = {Form::cursor_v(r.cursor2), Form::cursor_v(r.cursor3), Form::cursor_v(r.cursor4)};
  return layout::box_info_across(c, 3, {0, 0});
}
CountedArray<f32> C::closure_014(InstanceHandle self) {
  C& r = self.as<C>();
  const auto c = fields_h(r);
  const f32 width = kit::cache_at(r.form_layout_h, 19);  // grid child 9
  return layout::solve_box(layout::BoxLayoutInput{width, kFieldSpacing, 0, 0, 0, c.data(), c.size()}, nullptr, 0);
}
LayoutConstraints C::closure_015(InstanceHandle self) {
  const auto c = fields_h(self.as<C>());
  return layout::box_info_along(c.data(), c.size(), kFieldSpacing, {0, 0}, 0);
}
LayoutConstraints C::closure_016(InstanceHandle self) {
  C& r = self.as<C>();
  const LayoutConstraints c[3] = {r.first_field_constraints_v.get(),
                                  Form::measured(r, r.separator_label, Rows::kSeparatorOffset, 1),
                                  r.second_field_constraints_v.get()};
  return layout::box_info_across(c, 3, {0, 0});
}
CountedArray<f32> C::closure_017(InstanceHandle self) {
  C& r = self.as<C>();
  const auto c = buttons_h(r);
  const f32 width = kit::width_less_28(r.root_item.width.get());
  return layout::solve_box(layout::BoxLayoutInput{width, kButtonSpacing, 0, 0, 0, c.data(), c.size()}, nullptr, 0);
}
LayoutConstraints C::closure_018(InstanceHandle self) {
  const auto c = buttons_h(self.as<C>());
  return layout::box_info_along(c.data(), c.size(), kButtonSpacing, {0, 0}, 0);
}
LayoutConstraints C::closure_019(InstanceHandle self) {
  C& r = self.as<C>();
  const LayoutConstraints c[2] = {Form::button_v(r.commit_button), Form::button_v(r.cancel_button)};
  return layout::box_info_across(c, 2, {0, 0});
}

// --- The position ------------------------------------------------------------------------------------

// Centred over panel one (its extent not read while it is gone), then by the popup's own extent.
f32 C::closure_028(InstanceHandle self) {
  C& r = self.as<C>();
  return Form::placed<&Embedded07::length_p1_41>(r, r.root_item.width);
}
f32 C::closure_029(InstanceHandle self) {
  C& r = self.as<C>();
  return Form::placed<&Embedded07::length_p1_61>(r, r.root_item.height);
}

// --- The heading and the selectors --------------------------------------------------------------

CountedText C::closure_032(InstanceHandle self) { return global_text<kHeadingText>(std::move(self)); }
f32 C::closure_033(InstanceHandle self) { return kit::cache_at(self.as<C>().column_layout, 0); }

RowSourceRc C::closure_056(InstanceHandle self) {
  return kit::globals_of(self.as<C>().self_ref).global_texts->model(kOptionList).get();
}
RowSourceRc C::closure_069(InstanceHandle self) {
  return kit::globals_of(self.as<C>().self_ref).global_texts->model(kMonthList).get();
}
i32 C::closure_072(InstanceHandle self) { return self.as<C>().first_part_value.get(); }

// --- The number fields ----------------------------------------------------------------------------

// Centred in the grid cell of the fields row: (its height + kRowHeightAddend) x kPlacementFactor.
f32 C::field_y(InstanceHandle self) {
  const f64 height = kit::cache_at(self.as<C>().form_layout, 19);
  return static_cast<f32>((height + kRowHeightAddend) * Form::kPlacementFactor);
}

}  // namespace ui
