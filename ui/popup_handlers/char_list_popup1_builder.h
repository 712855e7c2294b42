// Panel one's opener of CharListPopup1 (run by its handler of on_044) and the popup's create.
//
// The opener first tells the application (Global03's fifth slot, before anything is built), then
// builds the popup over the panel: the default record with the panel as its parent, its counted
// allocation and window link, its block, the twelve parts' inits in record order, its
// registrations in the order below and its constant marking; it reads the popup's position, closes
// the popup of this kind the panel still shows, shows the new one (policy 2, the panel's own item,
// flag false), keeps its id in popup_id_p1_1 and runs the popup's steps after the show.
#pragma once

#include "ui/components/char_lists/char_list_popup1.h"
#include "ui/components/inline_shape.h"
#include "ui/panels/embedded07/embedded07.h"

namespace ui {

// Borrowing p in its own block ends that reference before panel is moved into kit::build_and_show.
// Because the callback runs first, whatever it writes to Global03 is in place before create
// installs the bindings that read from there.
inline void CharListPopup1::build_and_show(InstanceHandle panel) {
  {
    Embedded07& p = panel.as<Embedded07>();
    callbacks::invoke(kit::globals_of(p.self_ref).global03->callback<CharListPopup1Form::kA.opened>());
  }
  kit::build_and_show<CharListPopup1, &Embedded07::popup_id_p1_1>(std::move(panel), &CharListPopup1::create);
}

// Passed to kit::build_and_show as the installer, so r already exists when this runs. The stages
// are parts first, then bindings, handlers and fixed values, and constant marks last; a new cell
// needs a line in the right stage, and in the last one only if its value is fixed.
inline void CharListPopup1::create(const kit::Install& in, P& r) {
  namespace S = CharListShape;
  namespace F = CharListPopup1Form;
  {
    // The parts are initialised before the bindings below reach into their cells, such as
    // heading.title or cursor1.core.model. The strong handle to the popup is held just for this
    // block.
    const InstanceHandle self = in.self();
    kit::init_embedded<&P::heading>(self, r);
    kit::init_embedded<&P::cursor1>(self, r);
    kit::init_embedded<&P::cursor2>(self, r);
    kit::init_embedded<&P::cursor3>(self, r);
    kit::init_embedded<&P::cursor4>(self, r);
    kit::init_embedded<&P::cursor5>(self, r);
    kit::init_embedded<&P::cursor6>(self, r);
    kit::init_embedded<&P::cursor7>(self, r);
    kit::init_embedded<&P::first_number_field>(self, r);
    kit::init_embedded<&P::second_number_field>(self, r);
    kit::init_embedded<&P::commit_button>(self, r);
    kit::init_embedded<&P::cancel_button>(self, r);
  }
  // The 36 bound cells of the popup, in record order.
  in.bind(r.linked_number, &global03<F::kA.linked_number>);
  // Cells bound here sit between Global03 and the parts. first_choice_text, for example, is filled
  // from Global03, and cursor1 then reads it through own, so the part depends on the popup's cell
  // and not on the global directly.
  in.bind(r.linked_text, &global03<F::kA.linked_text>);
  in.bind(r.second_choice_text, &global03<F::kA.second_choice_text>);
  in.bind(r.third_part_value, &global03<F::kA.third_part_value>);
  in.bind(r.choice_mode, &global03<F::kA.choice_mode>);
  in.bind(r.column_layout, &Column::bind_layout);
  in.bind(r.column_constraints_h, &Column::bind_constraints_h);
  in.bind(r.column_constraints_v, &Column::bind_constraints_v);
  // Both form layouts hold a pair per grid cell, position at the even element and extent at the
  // odd one, with two cells to a row. For row n the label's extent is at 4n - 3, the selector's
  // position at 4n - 2 and its extent at 4n - 1. Row 3 therefore uses 9, 10 and 11, as label3 and
  // cursor3 do below. Inserting a row shifts the indices of the rows after it.
  in.bind(r.form_layout_h, &Grid::bind_layout<0>);
  in.bind(r.form_layout, &Grid::bind_layout<1>);
  in.bind(r.form_arrangement, &Grid::bind_arrangement);
  in.bind(r.form_constraints_h, &Grid::bind_info<0>);
  in.bind(r.form_constraints_v, &Grid::bind_info<1>);
  in.bind(r.cursors_row_layout, &CursorsRow::bind_layout);
  in.bind(r.cursors_row_constraints_h, &CursorsRow::bind_along);
  in.bind(r.cursors_row_constraints_v, &CursorsRow::bind_across);
  in.bind(r.fields_row_layout, &FieldsRow::bind_layout);
  in.bind(r.fields_row_constraints_h, &FieldsRow::bind_along);
  in.bind(r.fields_row_constraints_v, &FieldsRow::bind_across);
  in.bind(r.buttons_row_layout, &ButtonsRow::bind_layout);
  in.bind(r.buttons_row_constraints_h, &ButtonsRow::bind_along);
  in.bind(r.buttons_row_constraints_v, &ButtonsRow::bind_across);
  // The fourth selector's rows are a cell of the popup, which cursor4 takes as its model through
  // own; the first and second selectors take their rows straight from Global03.
  in.bind(r.fourth_cursor_texts, &bind_fourth_cursor_texts);
  in.bind(r.fourth_cursor_rows, &bind_fourth_cursor_rows);
  kit::set(r.root.height, kHeight);
  in.bind(r.first_number_text, &global03<F::kA.first_number_text>);
  // The root has no sizes of its own to work out: its constraints on each axis derive from the
  // column's cell for that axis, so a change to the column carries through to the popup.
  in.bind(r.root_constraints_h, &CharListForm::bind_root_constraints<&P::column_constraints_h>);
  in.bind(r.root_constraints_v, &CharListForm::bind_root_constraints<&P::column_constraints_v>);
  in.bind(r.second_number_text, &global03<F::kA.second_number_text>);
  in.bind(r.first_choice_text, &global03<F::kA.first_choice_text>);
  // The flag picks the axis, true for the horizontal cell and false for the vertical one. Both the
  // field and the flag must match the cell being bound, since the compiler accepts a swapped pair.
  in.bind(r.first_field_constraints_h, &F::SizedForm::bind_field_slot<&P::first_number_field, true>);
  in.bind(r.first_field_constraints_v, &F::SizedForm::bind_field_slot<&P::first_number_field, false>);
  in.bind(r.second_field_constraints_h, &F::SizedForm::bind_field_slot<&P::second_number_field, true>);
  in.bind(r.second_field_constraints_v, &F::SizedForm::bind_field_slot<&P::second_number_field, false>);
  kit::set(r.root.width, kWidth);
  in.bind(r.popup_x, &bind_popup_x);
  in.bind(r.popup_y, &bind_popup_y);
  in.bind(r.first_part_value, &global03<F::kA.first_part_value>);
  // The shade, the panel, the heading.
  InlineShape::set_shadow(r.shade);
  in.bind(r.panel.background, bind_panel_fill);
  kit::set(r.panel.border_radius, kCornerRadius);
  in.bind(r.heading.title, &global_text<kHeadingText>);
  in.bind(r.heading.width, &bind_inner_width);
  kit::set(r.heading.x, kInset);
  in.bind(r.heading.y, &element<&P::column_layout, 0>);
  // Rows 1 to 4: a label, then its selector.
  in.bind(r.label1.color, bind_text_color);
  // A label gets a height and a width from the grid but no x or y here; compare cursor1, whose x
  // and y are bound to elements 2 of the two layouts.
  in.bind(r.label1.height, &element<&P::form_layout, 1>);
  in.bind(r.label1.text, &global_text<kLabelTexts[0]>);
  kit::set(r.label1.text_option_2, kLabelMode);
  in.bind(r.label1.width, &element<&P::form_layout_h, 1>);
  // Cursors 1 and 2 are positioned by text, cursors 3 to 7 by index. The text must be matched
  // against the rows of the model, so first_choice_text and first_choice_rows belong together and
  // should change together.
  in.bind(r.cursor1.core.current_text, &own<&P::first_choice_text>);
  kit::set(r.cursor1.height, kCellHeight);
  in.bind(r.cursor1.core.model, &global03<F::kA.first_choice_rows>);
  in.handler(r.cursor1.core.current_changed, &on_first_choice_chosen);
  in.bind(r.cursor1.width, &element<&P::form_layout_h, 3>);
  in.bind(r.cursor1.x, &element<&P::form_layout_h, 2>);
  in.bind(r.cursor1.y, &element<&P::form_layout, 2>);
  in.bind(r.label2.color, bind_text_color);
  in.bind(r.label2.height, &element<&P::form_layout, 5>);
  in.bind(r.label2.text, &global_text<kLabelTexts[1]>);
  kit::set(r.label2.text_option_2, kLabelMode);
  in.bind(r.label2.width, &element<&P::form_layout_h, 5>);
  in.bind(r.cursor2.core.current_text, &own<&P::second_choice_text>);
  kit::set(r.cursor2.height, kCellHeight);
  in.bind(r.cursor2.core.model, &global03<F::kA.second_choice_rows>);
  in.handler(r.cursor2.core.current_changed, on_second_choice_chosen);
  in.bind(r.cursor2.width, &element<&P::form_layout_h, 7>);
  in.bind(r.cursor2.x, &element<&P::form_layout_h, 6>);
  in.bind(r.cursor2.y, &element<&P::form_layout, 6>);
  in.bind(r.label3.color, bind_text_color);
  in.bind(r.label3.height, &element<&P::form_layout, 9>);
  in.bind(r.label3.text, &global_text<kLabelTexts[2]>);
  kit::set(r.label3.text_option_2, kLabelMode);
  in.bind(r.label3.width, &element<&P::form_layout_h, 9>);
  // The shown index comes from the popup's choice_mode cell, and a pick by the user goes to
  // on_choice_mode_chosen. The binding and the handler cover opposite directions, so changing the
  // meaning of the index means changing both.
  in.bind(r.cursor3.core.current_index, &own<&P::choice_mode>);
  kit::set(r.cursor3.height, kCellHeight);
  in.bind(r.cursor3.core.model, &bind_mode_list);
  in.handler(r.cursor3.core.current_changed, &on_choice_mode_chosen);
  in.bind(r.cursor3.width, &element<&P::form_layout_h, 11>);
  in.bind(r.cursor3.x, &element<&P::form_layout_h, 10>);
  in.bind(r.cursor3.y, &element<&P::form_layout, 10>);
  in.bind(r.label4.color, bind_text_color);
  in.bind(r.label4.height, &element<&P::form_layout, 13>);
  in.bind(r.label4.text, &global_text<kLabelTexts[3]>);
  kit::set(r.label4.text_option_2, kLabelMode);
  in.bind(r.label4.width, &element<&P::form_layout_h, 13>);
  // Index and handler differ from cursor3: the index is read from Global03 without a popup cell
  // between, and no current_changed handler is installed. Cursor6 is wired the same way.
  in.bind(r.cursor4.core.current_index, &global03<F::kA.option_index>);
  kit::set(r.cursor4.height, kCellHeight);
  in.bind(r.cursor4.core.model, &own<&P::fourth_cursor_rows>);
  in.bind(r.cursor4.width, &element<&P::form_layout_h, 15>);
  in.bind(r.cursor4.x, &element<&P::form_layout_h, 14>);
  in.bind(r.cursor4.y, &element<&P::form_layout, 14>);
  // Row 5: its label, then the row of cursors 5 to 7.
  in.bind(r.label5.color, bind_text_color);
  in.bind(r.label5.height, &element<&P::form_layout, 17>);
  in.bind(r.label5.text, &global_text<kLabelTexts[4]>);
  kit::set(r.label5.text_option_2, kLabelMode);
  in.bind(r.label5.width, &element<&P::form_layout_h, 17>);
  // The day index goes through its own closure, bind_day_index, whereas cursor7 below uses
  // first_part_value unchanged as its index. Row order in S::year_rows must therefore agree with
  // the numbering of first_part_value.
  in.bind(r.cursor5.core.current_index, bind_day_index);
  kit::set(r.cursor5.height, kCellHeight);
  in.bind(r.cursor5.core.model, &S::day_rows);
  in.handler(r.cursor5.core.current_changed, on_third_part_chosen);
  in.bind(r.cursor5.width, &element<&P::cursors_row_layout, 1>);
  // The row layout holds position and width pairs for three selectors: 0 and 1 for cursor5, 2 and
  // 3 for cursor6, 4 and 5 for cursor7. No y is bound, because the three share one line; that cell
  // is marked constant further down.
  in.bind(r.cursor5.x, &element<&P::cursors_row_layout, 0>);
  in.bind(r.cursor6.core.current_index, &global03<F::kA.second_part_index>);
  kit::set(r.cursor6.height, kCellHeight);
  in.bind(r.cursor6.core.model, &bind_month_list);
  in.bind(r.cursor6.width, &element<&P::cursors_row_layout, 3>);
  in.bind(r.cursor6.x, &element<&P::cursors_row_layout, 2>);
  in.bind(r.cursor7.core.current_index, &own<&P::first_part_value>);
  kit::set(r.cursor7.height, kCellHeight);
  in.bind(r.cursor7.core.model, &S::year_rows);
  in.handler(r.cursor7.core.current_changed, on_first_part_chosen);
  in.bind(r.cursor7.width, &element<&P::cursors_row_layout, 5>);
  in.bind(r.cursor7.x, &element<&P::cursors_row_layout, 4>);
  // Row 6: its label, then the fields row.
  in.bind(r.number_label.color, bind_text_color);
  in.bind(r.number_label.height, &element<&P::form_layout, 21>);
  in.bind(r.number_label.text, &global_text<kNumberLabelText>);
  kit::set(r.number_label.text_option_2, kLabelMode);
  in.bind(r.number_label.width, &element<&P::form_layout_h, 21>);
  // The border colour follows first_number_empty, so setting or clearing the flag is enough to
  // recolour the frame. That is why the flag must stay writable while radius and width are fixed.
  in.bind(r.first_field_frame.border_color, &CharListForm::refusal_paint<&P::first_number_empty>);
  kit::set(r.first_field_frame.border_radius, kFrameRadius);
  kit::set(r.first_field_frame.border_width, kFrameWidth);
  in.handler(r.first_number_field.input_line.on_edited, on_first_number_edited);
  kit::set(r.first_number_field.height, kCellHeight);
  // The key filter is instantiated on first_number_text, the same cell that feeds the field's text
  // below. The second field pairs its filter with second_number_text; crossing them would check
  // keys against the other field's content.
  in.handler(r.first_number_field.input_line.on_key_pressed, &S::filter<&P::first_number_text>);
  kit::set(r.first_number_field.input_line.placeholder_text, strings::from_slice(kFirstPlaceholder));
  in.bind(Embedded04::text_of(r.first_number_field), &own<&P::first_number_text>);
  in.bind(r.first_number_field.width, &F::SizedForm::bind_field_width<&P::first_number_field>);
  // The fields row has three pairs: first field, separator, second field. The indices 1, 3 and 5
  // are their extents, so the number given to bind_field_x is an extent's index, unlike the even
  // indices used for x elsewhere.
  in.bind(r.first_number_field.x, &CharListForm::bind_field_x<&P::first_number_field, 1>);
  kit::set(r.first_number_field.y, 0.0f);
  in.bind(r.separator_label.color, bind_text_color);
  kit::set(r.separator_label.font_size, kSeparatorTextSize);
  // The separator's height and text are fixed, not bound as in the row labels, so both can join
  // the constants below. Its width still follows the row layout and is left out there.
  kit::set(r.separator_label.height, kCellHeight);
  kit::set(r.separator_label.text, strings::from_slice(kSeparatorText));
  kit::set(r.separator_label.text_option_2, kLabelMode);
  in.bind(r.separator_label.width, &element<&P::fields_row_layout, 3>);
  in.bind(r.second_field_frame.border_color, &CharListForm::refusal_paint<&P::second_number_empty>);
  kit::set(r.second_field_frame.border_radius, kFrameRadius);
  kit::set(r.second_field_frame.border_width, kFrameWidth);
  in.handler(r.second_number_field.input_line.on_edited, on_second_number_edited);
  kit::set(r.second_number_field.height, kCellHeight);
  in.handler(r.second_number_field.input_line.on_key_pressed, &S::filter<&P::second_number_text>);
  kit::set(r.second_number_field.input_line.placeholder_text, strings::from_slice(kSecondPlaceholder));
  in.bind(Embedded04::text_of(r.second_number_field), &own<&P::second_number_text>);
  in.bind(r.second_number_field.width, &F::SizedForm::bind_field_width<&P::second_number_field>);
  in.bind(r.second_number_field.x, &CharListForm::bind_field_x<&P::second_number_field, 5>);
  kit::set(r.second_number_field.y, 0.0f);
  // The buttons.
  in.handler(r.commit_button.activated, &on_commit_clicked);
  kit::set(r.commit_button.height, kCellHeight);
  in.bind(r.commit_button.text, &global_text<kCommitText>);
  in.bind(r.commit_button.width, &element<&P::buttons_row_layout, 1>);
  // Buttons take their place through pos_a, from elements 0 and 2 of the buttons row, and their
  // width from 1 and 3. pos_b is not set here and keeps its initial value, which is marked
  // constant below.
  in.bind(r.commit_button.pos_a, &element<&P::buttons_row_layout, 0>);
  in.handler(r.cancel_button.activated, &on_cancel_clicked);
  kit::set(r.cancel_button.height, kCellHeight);
  in.bind(r.cancel_button.text, &global_text<kCancelText>);
  in.bind(r.cancel_button.width, &element<&P::buttons_row_layout, 3>);
  in.bind(r.cancel_button.pos_a, &element<&P::buttons_row_layout, 2>);
  // The 87 constant cells (root.width and root.height, the placeholders and the two refusal
  // flags stay writable).
  InlineShape::mark_frame(r.root, r.shade, r.panel);
  // A marked cell must hold its final value, so these marks follow the sets and leave out bound
  // cells such as color, width and border_color. From here down they cover 70 cells: 24 for
  // labels, 6 for frames, 6 for the separator, 1 for the heading, 17 for selectors, 6 for fields
  // and 10 for buttons.
  for (Cells10StringRecord* t : {&r.label1, &r.label2, &r.label3, &r.label4, &r.label5, &r.number_label}) {
    kit::mark_constant(t->font_size, t->font_weight, t->text_option_1, t->text_option_2);
  }
  for (Cells4ArraysRecord* f : {&r.first_field_frame, &r.second_field_frame}) {
    kit::mark_constant(f->background, f->border_width, f->border_radius);
  }
  kit::mark_constant(r.separator_label.height, r.separator_label.text, r.separator_label.font_size,
                     r.separator_label.font_weight, r.separator_label.text_option_1, r.separator_label.text_option_2);
  kit::mark_constant(r.heading.x);
  // Two loops are needed because y is bound to the form grid for cursors 1 to 4 but left at its
  // initial value for cursors 5 to 7. Merging them would mark a bound y as constant.
  for (ModelCursor* c : {&r.cursor1, &r.cursor2, &r.cursor3, &r.cursor4}) kit::mark_constant(c->height, c->aux_value);
  for (ModelCursor* c : {&r.cursor5, &r.cursor6, &r.cursor7}) kit::mark_constant(c->height, c->y, c->aux_value);
  for (Embedded04* f : {&r.first_number_field, &r.second_number_field}) {
    kit::mark_constant(f->height, f->y, f->preset_value);
  }
  for (ConditionalTrio* b : {&r.commit_button, &r.cancel_button}) {
    kit::mark_constant(b->height, b->aux_length, b->icon, b->flat, b->pos_b);
  }
}

}  // namespace ui
