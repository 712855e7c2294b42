// CharListPopup2's bindings: the values it takes from Global03, its form grid's children (the
// layouts themselves are char_list_form.h's), its position over panel one and the cells of its
// parts.
#include "ui/components/char_lists/char_list_popup2_rows.h"

#include "ui/panels/embedded07/embedded07.h"

namespace ui {
namespace {

using C = CharListPopup2;
using Rows = CharListPopup2Rows;
namespace Form = CharListForm;

Global03& g03(C& r) { return *kit::globals_of(r.self_ref).global03; }

// An entry field across its row: fixed to the cells' height, without stretch.
LayoutConstraints entry_v(Embedded04& f) { return Form::across_row(f.vertical_constraints.get()); }

}  // namespace

// The grid's ten children along one axis: label1, first_entry_field, label2, second_entry_field,
// label3, cursor1, label4, the cursors row, number_label, the fields row. Each label is measured
// as a text item (at its node in the popup's tree); along the rows it is never narrower than
// kLabelMin. The fields row keeps its own vertical constraints.
std::array<LayoutConstraints, 10> C::grid_children(C& r, u32 axis) {
  Cells10StringRecord* labels[5] = {&r.label1, &r.label2, &r.label3, &r.label4, &r.number_label};
  std::array<LayoutConstraints, 10> c{};
  for (u32 k = 0; k < 5; ++k) {
    LayoutConstraints label = Form::measured(r, *labels[k], kLabelOffsets[k], axis);
    if (axis == 0) label.min = kLabelMin;
    c[2 * k] = label;
    switch (k) {
      case 0: c[1] = axis == 0 ? SizedForm::entry_h(r.first_entry_field) : entry_v(r.first_entry_field); break;
      case 1: c[3] = axis == 0 ? SizedForm::entry_h(r.second_entry_field) : entry_v(r.second_entry_field); break;
      case 2: c[5] = axis == 0 ? SizedForm::cursor_h(r.cursor1) : Form::cursor_v(r.cursor1); break;
      case 3: c[7] = axis == 0 ? r.cursors_row_constraints_h.get() : r.cursors_row_constraints_v.get(); break;
      case 4: c[9] = axis == 0 ? r.fields_row_constraints_h.get() : r.fields_row_constraints_v.get(); break;
    }
  }
  return c;
}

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
