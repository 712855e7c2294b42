// CharListPopup1's form grid children: the twelve records its grid lays out (char_list_form.h
// holds the layouts themselves, their bindings and their order of reads).
#include "ui/components/char_lists/char_list_popup1.h"

namespace ui {
namespace {

using P = CharListPopup1;
namespace Form = CharListForm;

LayoutConstraints label_h(P& r, Cells10StringRecord& label, u32 offset) {
  LayoutConstraints c = Form::measured(r, label, offset, 0);
  c.min = P::kLabelMin;
  return c;
}

}  // namespace

// Label, control for each of the six rows: a label measured (never narrower than kLabelMin along
// the row), a selector, the cursors row, the fields row (kCellHeight high across).
std::array<LayoutConstraints, 12> P::grid_children(P& r, u32 axis) {
  Cells10StringRecord* labels[6] = {&r.label1, &r.label2, &r.label3, &r.label4, &r.label5, &r.number_label};
  ModelCursor* cursors[4] = {&r.cursor1, &r.cursor2, &r.cursor3, &r.cursor4};
  std::array<LayoutConstraints, 12> c{};
  for (u32 row = 0; row < 6; ++row) {
    c[2 * row] = axis == 0 ? label_h(r, *labels[row], kLabelOffsets[row])
                           : Form::measured(r, *labels[row], kLabelOffsets[row], 1);
    if (row < 4) {
      c[2 * row + 1] = axis == 0 ? cursor_h(*cursors[row]) : Form::cursor_v(*cursors[row]);
    } else if (row == 4) {
      c[2 * row + 1] = axis == 0 ? r.cursors_row_constraints_h.get() : r.cursors_row_constraints_v.get();
    } else {
      c[2 * row + 1] = axis == 0 ? r.fields_row_constraints_h.get() : Form::cell_high(r.fields_row_constraints_v.get());
    }
  }
  return c;
}

}  // namespace ui
