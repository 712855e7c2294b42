// CharListPopup1's seventeen layout bindings: the root column, the 2 x 6 form grid, and the rows
// of cursors, fields and buttons. Each reads its inputs in the order the layout gives them (the
// grid its arrangement, its size, then its children; a row or the column its children, then its
// size) and returns what the layout operation gives.
#include <array>

#include "platform/layout/grid.h"
#include "ui/components/char_list_popup1.h"

namespace ui {
namespace {

using P = CharListPopup1;
namespace Form = CharListForm;
// The inset at the column's two ends and sides. It must stay equal to the two kInset values that
// bind_column_layout hands to solve_box, or the constraints would promise a different size from
// the one the solver divides up.
constexpr layout::BoxPadding kColumnPadding{P::kInset, P::kInset};
constexpr layout::BoxPadding kNoPadding{0, 0};
// Six rows of two. grid_children's tables and row cases and bind_form_arrangement's cells all rest
// on this count, so a new row changes them together.
constexpr u32 kGridChildren = 12;

// Only the lower bound of the measured record is replaced: the column of labels starts from
// kLabelMin whatever the text measures, while the other values still come from the text.
LayoutConstraints label_h(P& r, Cells10StringRecord& label, u32 offset) {
  LayoutConstraints c = Form::measured(r, label, offset, 0);
  c.min = P::kLabelMin;
  return c;
}

// Shared by bind_column_layout and bind_column_constraints_v, so the solved heights and the
// reported height come from the same records. The heading is pinned to 30 by its max and min.
std::array<LayoutConstraints, 3> column_children(P& r) {
  return {Form::cell_high(r.heading.vertical_constraints.get()), r.form_constraints_v.get(),
          r.buttons_row_constraints_v.get()};
}

// The grid's children along one axis, in child order (label, control; six rows).
std::array<LayoutConstraints, kGridChildren> grid_children(P& r, u32 axis) {
  // The order must match P::kLabelOffsets: the offset picks the tree node a label is measured at,
  // so swapping two entries in one table alone would measure a text at another label's node.
  Cells10StringRecord* labels[6] = {&r.label1, &r.label2, &r.label3, &r.label4, &r.label5, &r.number_label};
  ModelCursor* cursors[4] = {&r.cursor1, &r.cursor2, &r.cursor3, &r.cursor4};
  std::array<LayoutConstraints, kGridChildren> c{};
  for (u32 row = 0; row < 6; ++row) {
    // Labels take the even slots and controls the odd ones: row 3 fills c[6] and c[7].
    c[2 * row] = axis == 0 ? label_h(r, *labels[row], P::kLabelOffsets[row])
                           : Form::measured(r, *labels[row], P::kLabelOffsets[row], 1);
    // The first four rows hold one selector each; row 4 (c[9]) and row 5 (c[11]) hold nested rows,
    // which enter through their own combined constraints.
    if (row < 4) {
      c[2 * row + 1] = axis == 0 ? P::cursor_h(*cursors[row]) : Form::cursor_v(*cursors[row]);
    } else if (row == 4) {
      c[2 * row + 1] = axis == 0 ? r.cursors_row_constraints_h.get() : r.cursors_row_constraints_v.get();
    } else {
      // Down the grid the fields row is pinned to 30 here, over whatever
      // bind_fields_row_constraints_v reports as max and min; its stretch is kept.
      c[2 * row + 1] = axis == 0 ? r.fields_row_constraints_h.get() : Form::cell_high(r.fields_row_constraints_v.get());
    }
  }
  return c;
}

std::array<LayoutConstraints, 3> cursors_h(P& r) {
  return {P::cursor_h(r.cursor5), P::cursor_h(r.cursor6), P::cursor_h(r.cursor7)};
}
// The outer two are the slots around the number fields, not the fields' own records, with the
// separator's text between them.
std::array<LayoutConstraints, 3> fields_h(P& r) {
  return {r.first_field_constraints_h.get(), Form::measured(r, r.separator_label, P::kSeparatorOffset, 0),
          r.second_field_constraints_h.get()};
}
std::array<LayoutConstraints, 2> buttons_h(P& r) { return {Form::button_h(r.commit_button), Form::button_h(r.cancel_button)}; }

// The rows have no padding, so the whole of `size` goes to the children and the spacing between
// them.
template <usize N>
CountedArray<f32> solve_row(const std::array<LayoutConstraints, N>& c, f32 size, f32 spacing) {
  return layout::solve_box(layout::BoxLayoutInput{size, spacing, 0, 0, 0, c.data(), N}, nullptr, 0);
}

CountedArray<f32> solve_grid_axis(P& r, u32 axis) {
  // `input` keeps a pointer to this local, so it has to live until solve_grid_axis returns.
  const CountedArray<u16> arrangement = r.form_arrangement.get();
  // Solved caches hold a position and a size per child, so child k's size is element 2k + 1:
  // element 3 is the height of the column's second child, the grid.
  const f32 size = axis == 0 ? kit::width_less_28(r.root.width.get()) : kit::cache_at(r.column_layout, 3);
  const auto c = grid_children(r, axis);
  const layout::GridAxisInput input{size, P::kSpacing, 0, 0, &arrangement};
  return layout::solve_grid_axis(input, c.data(), c.size(), axis, {}, {});
}

// Reads no solved size, unlike solve_grid_axis. That keeps the dependencies one way: the column's
// layout needs the grid's vertical constraints, and the grid's vertical layout then needs the
// column's.
LayoutConstraints grid_info(P& r, u32 axis) {
  const CountedArray<u16> arrangement = r.form_arrangement.get();
  const auto c = grid_children(r, axis);
  return layout::grid_info(arrangement, c.data(), c.size(), {}, {}, P::kSpacing, kNoPadding, axis);
}

}  // namespace

// --- The column ------------------------------------------------------------------------------

CountedArray<f32> P::bind_column_layout(InstanceHandle self) {
  P& r = self.as<P>();
  // The children are read before the height; both reads belong to this binding's input order.
  const auto c = column_children(r);
  const f32 height = r.root.height.get();
  return layout::solve_box(layout::BoxLayoutInput{height, kSpacing, kInset, kInset, 0, c.data(), c.size()}, nullptr, 0);
}
LayoutConstraints P::bind_column_constraints_h(InstanceHandle self) {
  P& r = self.as<P>();
  const std::array<LayoutConstraints, 3> c{r.heading.horizontal_constraints.get(), r.form_constraints_h.get(),
                                           r.buttons_row_constraints_h.get()};
  // The column runs downwards, so widths combine across it and the spacing plays no part.
  return layout::box_info_across(c.data(), c.size(), kColumnPadding);
}
LayoutConstraints P::bind_column_constraints_v(InstanceHandle self) {
  const auto c = column_children(self.as<P>());
  return layout::box_info_along(c.data(), c.size(), kSpacing, kColumnPadding, 0);
}

// --- The form grid: child k starts a new row when k is even -------------------------------------

CountedArray<u16> P::bind_form_arrangement(InstanceHandle) {
  std::array<layout::GridCellDescriptor, kGridChildren> cells{};
  // k = 0, 2, 4... get 1 and open a row; k = 1, 3, 5... get 0 and stay beside their label. No cell
  // of the popup is read, so the arrangement depends on nothing that changes.
  for (u32 k = 0; k < kGridChildren; ++k) cells[k] = {static_cast<u8>(k % 2 == 0 ? 1 : 0), layout::kAutoPlacement};
  return layout::solve_grid(cells.data(), cells.size(), {}, {});
}
CountedArray<f32> P::bind_form_layout_h(InstanceHandle self) { return solve_grid_axis(self.as<P>(), 0); }
CountedArray<f32> P::bind_form_layout(InstanceHandle self) { return solve_grid_axis(self.as<P>(), 1); }
LayoutConstraints P::bind_form_constraints_h(InstanceHandle self) { return grid_info(self.as<P>(), 0); }
LayoutConstraints P::bind_form_constraints_v(InstanceHandle self) { return grid_info(self.as<P>(), 1); }

// --- The rows ----------------------------------------------------------------------------------

CountedArray<f32> P::bind_cursors_row_layout(InstanceHandle self) {
  P& r = self.as<P>();
  const auto c = cursors_h(r);
  // The row is grid child 9 (row 4's control), and its width is element 2 * 9 + 1 = 19. A form row
  // inserted above it would move this to 23.
  return solve_row(c, kit::cache_at(r.form_layout_h, 19), kRowSpacing);
}
LayoutConstraints P::bind_cursors_row_constraints_h(InstanceHandle self) {
  const auto c = cursors_h(self.as<P>());
  return layout::box_info_along(c.data(), c.size(), kRowSpacing, kNoPadding, 0);
}
LayoutConstraints P::bind_cursors_row_constraints_v(InstanceHandle self) {
  P& r = self.as<P>();
  // Each selector is 30 high without stretch, whatever its own record across says.
  const std::array<LayoutConstraints, 3> c{Form::cursor_v(r.cursor5), Form::cursor_v(r.cursor6), Form::cursor_v(r.cursor7)};
  return layout::box_info_across(c.data(), c.size(), kNoPadding);
}

CountedArray<f32> P::bind_fields_row_layout(InstanceHandle self) {
  P& r = self.as<P>();
  const auto c = fields_h(r);
  // Grid child 11, the control of the last row: 2 * 11 + 1 = 23.
  return solve_row(c, kit::cache_at(r.form_layout_h, 23), kRowSpacing);
}
LayoutConstraints P::bind_fields_row_constraints_h(InstanceHandle self) {
  const auto c = fields_h(self.as<P>());
  return layout::box_info_along(c.data(), c.size(), kRowSpacing, kNoPadding, 0);
}
LayoutConstraints P::bind_fields_row_constraints_v(InstanceHandle self) {
  P& r = self.as<P>();
  // The same three children as fields_h, in the same order, with the separator measured on the
  // other axis at the same node.
  const std::array<LayoutConstraints, 3> c{r.first_field_constraints_v.get(),
                                           Form::measured(r, r.separator_label, kSeparatorOffset, 1),
                                           r.second_field_constraints_v.get()};
  return layout::box_info_across(c.data(), c.size(), kNoPadding);
}

CountedArray<f32> P::bind_buttons_row_layout(InstanceHandle self) {
  P& r = self.as<P>();
  const auto c = buttons_h(r);
  // This row is a child of the column, not of the grid, so its width comes from the popup's own
  // width and its gap is kSpacing rather than kRowSpacing.
  return solve_row(c, kit::width_less_28(r.root.width.get()), kSpacing);
}
LayoutConstraints P::bind_buttons_row_constraints_h(InstanceHandle self) {
  // Each button's least width is its width hint and it has no stretch.
  const auto c = buttons_h(self.as<P>());
  return layout::box_info_along(c.data(), c.size(), kSpacing, kNoPadding, 0);
}
LayoutConstraints P::bind_buttons_row_constraints_v(InstanceHandle self) {
  P& r = self.as<P>();
  const std::array<LayoutConstraints, 2> c{Form::button_v(r.commit_button), Form::button_v(r.cancel_button)};
  return layout::box_info_across(c.data(), c.size(), kNoPadding);
}

}  // namespace ui
