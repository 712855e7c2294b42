// The entry forms' one body: create, the registrations in the form's order, the closures and the
// after-show step. Item queries: popup_a_items.cpp.
#include "ui/components/popup_a.h"

#include "ui/components/row_columns.h"

namespace ui {
namespace F = FormPopup;

// The weak section handle is moved into kit::create along with install, the callback that fills
// the new record. What goes wrong there reaches the caller through the Result.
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
  // The seven parts are set up before any registration, because the lines below bind and set cells
  // inside them, such as header.title and field_1_input.input_line.on_edited.
  kit::init_embedded<&T::header>(self, r);
  kit::init_embedded<&T::field_1_input>(self, r);
  kit::init_embedded<&T::field_2_input>(self, r);
  kit::init_embedded<&T::field_3_input>(self, r);
  kit::init_embedded<&T::field_4_input>(self, r);
  kit::init_embedded<&T::confirm_button>(self, r);
  kit::init_embedded<&T::cancel_button>(self, r);
  // The row is read once, when the form is built, and kept as a number. input_text and confirm
  // both look up this number, so moving the current row while the form is open does not change
  // which entry is being edited.
  if constexpr (Kind::kFilled) r.opened_row = kit::globals_of(r.self_ref).global11->current_row().get();

  in.bind(r.column_cache, &F::column_cache<T>);
  in.bind(r.column_layout_h, &F::column_layout_h<T>);
  in.bind(r.column_layout_v, &F::column_layout_v<T>);
  // The row functions count from 0 while the members count from 1: row_1 goes with <0>, row_4 with
  // <3>. A shifted index would still compile and show another row's data.
  in.bind(r.row_1_cache, &row_cache<0>);
  in.bind(r.row_1_layout_h, &row_layout_h<0>);
  in.bind(r.row_1_layout_v, &row_layout_v<0>);
  in.bind(r.row_2_cache, &row_cache<1>);
  in.bind(r.row_2_layout_h, &row_layout_h<1>);
  in.bind(r.row_2_layout_v, &row_layout_v<1>);
  in.bind(r.row_3_cache, &row_cache<2>);
  in.bind(r.row_3_layout_h, &row_layout_h<2>);
  in.bind(r.row_3_layout_v, &row_layout_v<2>);
  in.bind(r.row_4_cache, &row_cache<3>);
  in.bind(r.row_4_layout_h, &row_layout_h<3>);
  in.bind(r.row_4_layout_v, &row_layout_v<3>);
  in.bind(r.buttons_cache, &F::buttons_cache<T>);
  in.bind(r.buttons_layout_h, &F::buttons_layout_h<T>);
  in.bind(r.buttons_layout_v, &F::buttons_layout_v<T>);
  kit::set(r.root_item.height, kHeight);
  // The root takes its constraints from the column's two layout cells, named here by member
  // pointer, so a change in a row's constraints can reach the root through the column.
  in.bind(r.root_layout_h, &F::root_layout<&T::column_layout_h>);
  in.bind(r.root_layout_v, &F::root_layout<&T::column_layout_v>);
  // row_text<K> feeds three places: this name cell, which item_string_property reports for the
  // label, the label's own text and the input's placeholder. Using one source keeps the reported
  // and the drawn text the same.
  in.bind(r.field_1_name, &row_text<0>);
  in.bind(r.row_1_width, &SharedBinding::bind_01<T>);
  in.bind(r.field_2_name, &row_text<1>);
  in.bind(r.row_2_width, &SharedBinding::bind_01<T>);
  in.bind(r.field_3_name, &row_text<2>);
  in.bind(r.row_3_width, &SharedBinding::bind_01<T>);
  in.bind(r.field_4_name, &row_text<3>);
  in.bind(r.row_4_width, &SharedBinding::bind_01<T>);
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
  in.bind(r.header.title, &F::text_of<T, Kind::kHeaderText>);
  in.bind(r.header.width, &SharedBinding::bind_01<T>);
  kit::set(r.header.x, 14.0f);
  // The column cache holds a position and a size for each child in turn: the header has elements 0
  // and 1, row 1 has 2 and 3, row 4 has 8 and 9. That is why the label heights below read elements
  // 3, 5, 7 and 9.
  in.bind(r.header.y, &F::cache_element<&T::column_cache, 0>);
  // Row 1.
  in.bind(r.row_1_frame.border_color, &frame_border<&T::field_1_invalid>);
  kit::set(r.row_1_frame.border_radius, 4.0f);
  kit::set(r.row_1_frame.border_width, 1.0f);
  in.bind(r.row_1_label.color, &F::text_paint<T>);
  in.bind(r.row_1_label.height, &F::label_height<T, 3>);
  kit::set(r.row_1_label.text_option_1, 2);
  in.bind(r.row_1_label.text, &row_text<0>);
  kit::set(r.row_1_label.text_option_2, 1);
  // A row cache holds four numbers: label x, label width, input x, input width. The label takes
  // element 1 here, and the input takes 3 for its width and 2 for its x. item_rect reads the same
  // elements, so both must change together.
  in.bind(r.row_1_label.width, &F::cache_element<&T::row_1_cache, 1>);
  // Inputs 1 and 2 pass each edit through the filter, and they are also the two that confirm
  // requires to be non-empty. Their frames' borders are bound to the matching invalid flag.
  in.handler(r.field_1_input.input_line.on_edited, &filtered_edit<&T::field_1_input>);
  kit::set(r.field_1_input.height, F::kCellHeight);
  in.bind(r.field_1_input.input_line.placeholder_text, &row_text<0>);
  in.bind(Embedded04::text_of(r.field_1_input), &input_text<0>);
  in.bind(r.field_1_input.width, &F::cache_element<&T::row_1_cache, 3>);
  in.bind(r.field_1_input.x, &F::cache_element<&T::row_1_cache, 2>);
  kit::set(r.field_1_input.y, 2.0f);
  // Row 2.
  in.bind(r.row_2_frame.border_color, &frame_border<&T::field_2_invalid>);
  kit::set(r.row_2_frame.border_radius, 4.0f);
  kit::set(r.row_2_frame.border_width, 1.0f);
  in.bind(r.row_2_label.color, &F::text_paint<T>);
  in.bind(r.row_2_label.height, &F::label_height<T, 5>);
  kit::set(r.row_2_label.text_option_1, 2);
  in.bind(r.row_2_label.text, &row_text<1>);
  kit::set(r.row_2_label.text_option_2, 1);
  in.bind(r.row_2_label.width, &F::cache_element<&T::row_2_cache, 1>);
  in.handler(r.field_2_input.input_line.on_edited, &filtered_edit<&T::field_2_input>);
  kit::set(r.field_2_input.height, F::kCellHeight);
  in.bind(r.field_2_input.input_line.placeholder_text, &row_text<1>);
  in.bind(Embedded04::text_of(r.field_2_input), &input_text<1>);
  in.bind(r.field_2_input.width, &F::cache_element<&T::row_2_cache, 3>);
  in.bind(r.field_2_input.x, &F::cache_element<&T::row_2_cache, 2>);
  kit::set(r.field_2_input.y, 2.0f);
  // Row 3: its border never shows.
  kit::set(r.row_3_frame.border_color, kit::solid(F::kNoBorder));
  kit::set(r.row_3_frame.border_radius, 4.0f);
  kit::set(r.row_3_frame.border_width, 1.0f);
  in.bind(r.row_3_label.color, &F::text_paint<T>);
  in.bind(r.row_3_label.height, &F::label_height<T, 7>);
  kit::set(r.row_3_label.text_option_1, 2);
  in.bind(r.row_3_label.text, &row_text<2>);
  kit::set(r.row_3_label.text_option_2, 1);
  in.bind(r.row_3_label.width, &F::cache_element<&T::row_3_cache, 1>);
  // Inputs 3 and 4 take plain_edit instead of the filter and have no invalid flag, which fits
  // confirm letting them be empty.
  in.handler(r.field_3_input.input_line.on_edited, &plain_edit<&T::field_3_input>);
  kit::set(r.field_3_input.height, F::kCellHeight);
  in.bind(r.field_3_input.input_line.placeholder_text, &row_text<2>);
  in.bind(Embedded04::text_of(r.field_3_input), &input_text<2>);
  in.bind(r.field_3_input.width, &F::cache_element<&T::row_3_cache, 3>);
  in.bind(r.field_3_input.x, &F::cache_element<&T::row_3_cache, 2>);
  kit::set(r.field_3_input.y, 2.0f);
  // Row 4: likewise.
  kit::set(r.row_4_frame.border_color, kit::solid(F::kNoBorder));
  kit::set(r.row_4_frame.border_radius, 4.0f);
  kit::set(r.row_4_frame.border_width, 1.0f);
  in.bind(r.row_4_label.color, &F::text_paint<T>);
  in.bind(r.row_4_label.height, &F::label_height<T, 9>);
  kit::set(r.row_4_label.text_option_1, 2);
  in.bind(r.row_4_label.text, &row_text<3>);
  kit::set(r.row_4_label.text_option_2, 1);
  in.bind(r.row_4_label.width, &F::cache_element<&T::row_4_cache, 1>);
  in.handler(r.field_4_input.input_line.on_edited, &plain_edit<&T::field_4_input>);
  kit::set(r.field_4_input.height, F::kCellHeight);
  in.bind(r.field_4_input.input_line.placeholder_text, &row_text<3>);
  in.bind(Embedded04::text_of(r.field_4_input), &input_text<3>);
  in.bind(r.field_4_input.width, &F::cache_element<&T::row_4_cache, 3>);
  in.bind(r.field_4_input.x, &F::cache_element<&T::row_4_cache, 2>);
  kit::set(r.field_4_input.y, 2.0f);
  // The buttons.
  in.handler(r.confirm_button.activated, &confirm);
  kit::set(r.confirm_button.height, F::kCellHeight);
  in.bind(r.confirm_button.text, &F::text_of<T, Kind::kConfirmText>);
  // The buttons cache is laid out like a row cache: confirm has position 0 and width 1, cancel has
  // position 2 and width 3.
  in.bind(r.confirm_button.width, &F::cache_element<&T::buttons_cache, 1>);
  in.bind(r.confirm_button.pos_a, &F::cache_element<&T::buttons_cache, 0>);
  in.handler(r.cancel_button.activated, &cancel);
  kit::set(r.cancel_button.height, F::kCellHeight);
  in.bind(r.cancel_button.text, &F::text_of<T, kCancelText>);
  in.bind(r.cancel_button.width, &F::cache_element<&T::buttons_cache, 3>);
  in.bind(r.cancel_button.pos_a, &F::cache_element<&T::buttons_cache, 2>);

  Cells15ImageRecord& root = r.root_item;
  // The cells marked from here on are those given a fixed value above or not touched by install at
  // all. Bound cells, such as label texts and input widths, are left out because they can still
  // change. A cell that gains a binding has to leave these lists.
  kit::mark_constant(root.cell_10, root.background, root.text_b, root.cell_14, root.cell_15, root.image, root.cell_8,
                     root.cell_9, root.title);
  kit::mark_constant(r.panel_shadow.blur, r.panel_shadow.radius, r.panel_shadow.color, r.panel_shadow.offset_x,
                     r.panel_shadow.offset_y);
  kit::mark_constant(r.panel.border_color, r.panel.border_radius, r.panel.border_width, r.header.x);
  kit::mark_constant(r.row_1_frame.background, r.row_1_frame.border_radius, r.row_1_frame.border_width,
                     r.row_1_label.font_size, r.row_1_label.font_weight, r.row_1_label.text_option_1,
                     r.row_1_label.text_option_2, r.field_1_input.height, r.field_1_input.preset_value,
                     r.field_1_input.y);
  kit::mark_constant(r.row_2_frame.background, r.row_2_frame.border_radius, r.row_2_frame.border_width,
                     r.row_2_label.font_size, r.row_2_label.font_weight, r.row_2_label.text_option_1,
                     r.row_2_label.text_option_2, r.field_2_input.height, r.field_2_input.preset_value,
                     r.field_2_input.y);
  // Rows 3 and 4 also list border_color, since theirs is a fixed paint. In rows 1 and 2 it follows
  // the invalid flag and so is not marked.
  kit::mark_constant(r.row_3_frame.background, r.row_3_frame.border_color, r.row_3_frame.border_radius,
                     r.row_3_frame.border_width, r.row_3_label.font_size, r.row_3_label.font_weight,
                     r.row_3_label.text_option_1, r.row_3_label.text_option_2, r.field_3_input.height,
                     r.field_3_input.preset_value, r.field_3_input.y);
  kit::mark_constant(r.row_4_frame.background, r.row_4_frame.border_color, r.row_4_frame.border_radius,
                     r.row_4_frame.border_width, r.row_4_label.font_size, r.row_4_label.font_weight,
                     r.row_4_label.text_option_1, r.row_4_label.text_option_2, r.field_4_input.height,
                     r.field_4_input.preset_value, r.field_4_input.y);
  kit::mark_constant(r.confirm_button.height, r.confirm_button.aux_length, r.confirm_button.icon,
                     r.confirm_button.flat, r.confirm_button.pos_b);
  kit::mark_constant(r.cancel_button.height, r.cancel_button.aux_length, r.cancel_button.icon, r.cancel_button.flat,
                     r.cancel_button.pos_b);
}

template <class Kind>
void EntryPopup<Kind>::after_show(const InstanceHandle& popup) {
  // The popup must hold a record of this same Kind, as the cast picks T from the template
  // argument. Each handle passed on joins the popup with the address of one embedded input, and
  // the inputs are activated in form order.
  T& r = popup.as<T>();
  Embedded04::activate(kit::part_handle(popup, &r.field_1_input));
  Embedded04::activate(kit::part_handle(popup, &r.field_2_input));
  Embedded04::activate(kit::part_handle(popup, &r.field_3_input));
  Embedded04::activate(kit::part_handle(popup, &r.field_4_input));
}

// --- Row layouts ----------------------------------------------------------------------------------

namespace {
// A row's two children along it: the label (its third value kLabelMin) and the input (its third
// value at least kInputFloor, stretching).
LayoutConstraints label_along(LayoutConstraints label) {
  // The parameter is a copy, so only the returned constraints get the new minimum; the measured
  // maximum, preferred size and stretch pass through unchanged.
  label.min = F::kLabelMin;
  return label;
}
LayoutConstraints input_along(Embedded04& input) {
  const LayoutConstraints own = input.horizontal_constraints.get();
  // The minimum comes from the input's inner row, not from its own constraints, whose min is
  // dropped. With an inner minimum below the floor, or NaN, the floor is used. The final 1 is the
  // stretch that lets the input take up spare width.
  const LayoutConstraints inner = input.row_info_h.get();
  return {own.max, own.max_percent, kit::max_ignoring_nan(inner.min, F::kInputFloor), own.min_percent, own.preferred, 1};
}
// Across it: the input 30 high, without stretch.
LayoutConstraints input_across(Embedded04& input) {
  // Minimum and maximum are both the cell height, which pins the input whatever its own preferred
  // height is. The percentages and the preferred size are still handed on.
  const LayoutConstraints own = input.vertical_constraints.get();
  return {F::kCellHeight, own.max_percent, F::kCellHeight, own.min_percent, own.preferred, 0};
}
}  // namespace

// Combines the label and the input into the row's horizontal constraints, adding the spacing
// between them and the padding at both ends. Items are numbered with the root as 0 and its
// children from 1, hence the - 1 when a label's item number is turned into a tree index after
// first_child.
template <class Kind>
template <u32 K>
LayoutConstraints EntryPopup<Kind>::row_layout_h(InstanceHandle self) {
  T& r = self.as<T>();
  const Row& row = kRowCells[K];
  const LayoutConstraints c[2] = {label_along(F::measure_label(r, r.*row.label, r.self_ref.first_child + label_item(K) - 1, 0)),
                                  input_along(r.*row.input)};
  return layout::box_info_along(c, 2, F::kSpacing, {F::kRowPaddingStart, F::kRowPaddingEnd}, 0);
}
// The vertical counterpart measures the label with orientation 1 and leaves out label_along,
// because kLabelMin is a minimum width. The children lie side by side, so no spacing enters the
// result.
template <class Kind>
template <u32 K>
LayoutConstraints EntryPopup<Kind>::row_layout_v(InstanceHandle self) {
  T& r = self.as<T>();
  const Row& row = kRowCells[K];
  const LayoutConstraints c[2] = {F::measure_label(r, r.*row.label, r.self_ref.first_child + label_item(K) - 1, 1),
                                  input_across(r.*row.input)};
  return layout::box_info_across(c, 2, {F::kRowPaddingStart, F::kRowPaddingEnd});
}
// Solves the row for its current width into the four numbers that the labels, inputs and item_rect
// read. The constraints, spacing and padding must match those in row_layout_h; otherwise the row
// would be solved by other rules than the ones it reported to the column.
template <class Kind>
template <u32 K>
CountedArray<f32> EntryPopup<Kind>::row_cache(InstanceHandle self) {
  T& r = self.as<T>();
  const Row& row = kRowCells[K];
  const LayoutConstraints c[2] = {label_along(F::measure_label(r, r.*row.label, r.self_ref.first_child + label_item(K) - 1, 0)),
                                  input_along(r.*row.input)};
  const f32 width = (r.*row.width).get();
  return layout::solve_box(
      layout::BoxLayoutInput{width, F::kSpacing, F::kRowPaddingStart, F::kRowPaddingEnd, 0, c, 2}, nullptr, 0);
}

// --- Inputs, edits and confirm ----------------------------------------------------------------------

namespace {
// Column `column` of Global11's row `row` (the empty text when it is missing).
CountedText column_text(GlobalContext& g, i32 row, u64 column) {
  // The rows are fetched anew on each call, so the text is the one the source holds at that
  // moment.
  const RowSourceRc rows = g.global11->rows().get();
  return kit::row_column_text(rows, row, column);
}
}  // namespace

// A filled form starts each input from the opened row, with kColumns mapping input K to its source
// column. confirm uses the same mapping for the old texts, so the two stay paired. Other kinds
// start blank.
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

// The typed text goes through Global11's filter callback and the answer is written back into the
// input's text cell. What the user sees, and what confirm later reads, is therefore the filtered
// text. If the filter returns an empty text, confirm treats the field as empty.
template <class Kind>
template <Embedded04 EntryPopup<Kind>::*Input>
void EntryPopup<Kind>::filtered_edit(InstanceHandle self, const CountedText& text) {
  T& r = self.as<T>();
  CountedText filtered = callbacks::invoke_with_text(kit::globals_of(r.self_ref).global11->filter_text(), text);
  kit::set(Embedded04::text_of(r.*Input), std::move(filtered));
}

// Both flags written, then read; inputs 3 and 4 are not examined. A form that is no longer shown
// (closed by an earlier confirm, by the window, or with section A gone) submits nothing: a second
// press cannot hand the same entry over twice.
template <class Kind>
void EntryPopup<Kind>::confirm(InstanceHandle self) {
  T& r = self.as<T>();
  if (!F::is_shown<Kind::id>(r)) return;
  // Writing both flags before either return marks two empty fields on one press and clears a flag
  // left from an earlier press. With field 1 filled and field 2 empty the flags become false and
  // true, and the second check stops the submit with the form still open.
  kit::set(r.field_1_invalid, Embedded04::text_of(r.field_1_input).get().empty());
  kit::set(r.field_2_invalid, Embedded04::text_of(r.field_2_input).get().empty());
  if (r.field_1_invalid.get()) return;
  if (r.field_2_invalid.get()) return;
  GlobalContext& g = kit::globals_of(r.self_ref);
  // The texts are copied into locals before the callback runs, so its arguments do not depend on
  // the input cells while it works.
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
    // The callback takes the four old texts first, then the four new ones, each group in input
    // order. All eight are texts, so swapping the groups would compile unnoticed.
    callbacks::invoke(g.global11->submit_change(), o1, o2, o3, o4, t1, t2, t3, t4);
  } else {
    callbacks::invoke(g.global11->submit_new(), t1, t2, t3, t4);
  }
  // Closing comes last, after the callback has returned. The early returns above skip it, so a
  // rejected form keeps its contents.
  close_popup(r);
}

// --- Item operations ------------------------------------------------------------------------------


namespace {
// The first item of each input's range (its root) and of each button's children.
constexpr u32 kInputRoot[4] = {12, 23, 34, 45};
// The full numbering is: 0 to 2 the whole popup, 3 to 8 the column's six cells, 9 and 10 the
// header's parts, then per row a label and ten input items (11 and 12 to 21, 22 and 23 to 32, and
// so on up to 54), 55 and 56 the button roots, 57 to 63 confirm's children and 64 to 70 cancel's.
// Adding an item shifts every later number here.
constexpr u32 kConfirmRoot = 55, kCancelRoot = 56, kConfirmFirst = 57, kCancelFirst = 64;
constexpr u32 kLast = 70;
// The input whose root or nodes hold `item`, or -1.
constexpr int input_of(u32 item) noexcept {
  // Each input covers its root and nine nodes. Item 34 gives 2 and so does 43, while 33 and 44 are
  // labels and give -1.
  for (int k = 0; k < 4; ++k)
    if (item >= kInputRoot[k] && item <= kInputRoot[k] + 9) return k;
  return -1;
}
}  // namespace

// Finds the rectangle by item range: the popup's own items are computed from the caches, and items
// inside a part are renumbered and passed to that part. An unknown item gets a zero rectangle.
template <class Kind>
ItemRect* EntryPopup<Kind>::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& r = self.as<T>();
  if (item <= 2) {
    *out = F::full(r);
  } else if (item <= 8) {
    *out = F::column_cell(r, item - 3);
  } else if (item <= 10) {
    // Items 9 and 10 become the header's local items 1 and 2; its local 0 is the column cell, item
    // 3.
    return Embedded05::read_layout_arrays(out, r.header, item - 8);
  } else if (item == kConfirmRoot || item == kCancelRoot) {
    *out = F::button(r, item - kConfirmRoot);
  } else if (item >= kConfirmFirst && item < kCancelFirst) {
    // Local numbers for a button's children start at 1, as 0 is the button's root: 57 becomes 1
    // and 63 becomes 7. Cancel's 64 to 70 map the same way.
    return ConditionalTrio::dispatch_kind5(out, r.confirm_button, item - (kConfirmFirst - 1));
  } else if (item >= kCancelFirst && item <= kLast) {
    return ConditionalTrio::dispatch_kind5(out, r.cancel_button, item - (kCancelFirst - 1));
  } else if (const int k = input_of(item); k >= 0) {
    const Row& row = kRowCells[k];
    const u32 root = kInputRoot[k];
    // Nodes below the root are answered by the input under local numbers 1 to 9. The root itself
    // is placed by the row, so its rectangle comes from the row cache.
    if (item > root) return Embedded04::item_rect(out, r.*row.input, item - root);
    const f32 x = kit::cache_at(r.*row.cache, 2);
    *out = {x, F::kTextOffsetY, kit::cache_at(r.*row.cache, 3), F::kCellHeight};
  } else if (item < kConfirmRoot && (item - 11) % 11 == 0) {
    // A row's label: its row's x and width, its row's height less the insets.
    const u32 k = (item - 11) / 11;
    // Item 33 gives k = 2, the third row, and its height comes from column element 2 * 2 + 3 = 7,
    // the one label_height reads for that row. The subtraction of 11 cannot wrap, since items up
    // to 10 were taken by earlier branches.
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
  // Only an input's root has a role here; its nodes, such as 13 to 21, fall through to 0, as do
  // the buttons' children.
  for (u32 k = 0; k < 4; ++k) {
    if (item == label_item(k)) return 12;
    if (item == kInputRoot[k]) return 16;
  }
  return 0;
}

// The result tells whether the item has a string of the asked kind. Where this method itself
// answers false, out is left as it was; parts are asked under their local numbers and their answer
// is returned as it is.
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
  // What remains are the labels and items without strings. A label answers from its row's name
  // cell, and only for the text kind.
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
  // Item 25 reaches the second input as local item 2. Unlike strings and rectangles, actions on a
  // button's children are not forwarded, only those on its root.
  if (const int k = input_of(item); k >= 0) Embedded04::item_action(r.*kRowCells[k].input, item - kInputRoot[k], action);
}

// The member templates are defined in this source file, so other files can link only against the
// kinds instantiated here. A new kind needs its own line.
template struct EntryPopup<NewEntry>;
template struct EntryPopup<ChangedEntry>;

}  // namespace ui
