// The builder of CharListPopup2, run by panel one's opener (Embedded07::closure_054) after it has
// told the application through Global03's slot 6: the popup built over the panel, its parts
// initialised in record order, its 99 bindings and 8 handlers installed with its fixed values in
// the order below, its constants marked; shown at its own position with policy 2 over the panel's
// item, the previous one closed by the id the panel keeps for this type (popup_id_p1_2), the new
// id kept; then the parts' post-show steps and the popup's own watch (CharListPopup2::after_show).
#pragma once

#include "ui/components/char_lists/char_list_popup2.h"
#include "ui/panels/embedded07/embedded07.h"

namespace ui {

// The installer captures nothing: it reaches the popup through in and r only, which suits a panel
// that has been moved into the call. No application callback is invoked here, unlike in
// CharListPopup1::build_and_show, so a new caller has to do that beforehand.
inline void CharListPopup2::build_and_show(InstanceHandle panel) {
  kit::build_and_show<CharListPopup2, &Embedded07::popup_id_p1_2>(std::move(panel), [](const kit::Install& in, C& r) {
    {
      // Parts come before bindings, since lines below write into their inner cells, for instance
      // first_entry_field.input_line.placeholder_text.
      const InstanceHandle self = in.self();
      kit::init_embedded<&C::heading>(self, r);
      kit::init_embedded<&C::first_entry_field>(self, r);
      kit::init_embedded<&C::second_entry_field>(self, r);
      kit::init_embedded<&C::cursor1>(self, r);
      kit::init_embedded<&C::cursor2>(self, r);
      kit::init_embedded<&C::cursor3>(self, r);
      kit::init_embedded<&C::cursor4>(self, r);
      kit::init_embedded<&C::first_number_field>(self, r);
      kit::init_embedded<&C::second_number_field>(self, r);
      kit::init_embedded<&C::commit_button>(self, r);
      kit::init_embedded<&C::cancel_button>(self, r);
    }
    // Values from Global03, the layout, the popup's own constraints and position.
    in.bind(r.linked_number, &closure_001);
    in.bind(r.third_part_value, &closure_002);
    in.bind(r.column_layout, closure_003);
    in.bind(r.column_constraints_h, closure_004);
    in.bind(r.column_constraints_v, closure_005);
    in.bind(r.form_layout_h, closure_006);
    in.bind(r.form_layout, closure_007);
    in.bind(r.form_arrangement, closure_008);
    in.bind(r.form_constraints_h, closure_009);
    in.bind(r.form_constraints_v, closure_010);
    in.bind(r.cursors_row_layout, closure_011);
    in.bind(r.cursors_row_constraints_h, closure_012);
    in.bind(r.cursors_row_constraints_v, closure_013);
    in.bind(r.fields_row_layout, closure_014);
    in.bind(r.fields_row_constraints_h, closure_015);
    in.bind(r.fields_row_constraints_v, closure_016);
    in.bind(r.buttons_row_layout, closure_017);
    in.bind(r.buttons_row_constraints_h, closure_018);
    in.bind(r.buttons_row_constraints_v, closure_019);
    // Height and width of the root both start from kSize, while CharListPopup1 has a separate
    // constant for each. The two sets stand apart because the lines follow the record's order.
    kit::set(r.root_item.height, kSize);
    in.bind(r.first_number_text, &closure_020);
    in.bind(r.root_constraints_h, closure_021);
    in.bind(r.root_constraints_v, closure_022);
    in.bind(r.second_number_text, &closure_023);
    // Each number field has a horizontal and a vertical constraints cell, bound here ahead of the
    // field's own width and position below.
    in.bind(r.first_field_constraints_h, closure_024);
    in.bind(r.first_field_constraints_v, closure_025);
    in.bind(r.second_field_constraints_h, closure_026);
    in.bind(r.second_field_constraints_v, closure_027);
    kit::set(r.root_item.width, kSize);
    in.bind(r.popup_x, &closure_028);
    in.bind(r.popup_y, &closure_029);
    in.bind(r.first_part_value, &closure_030);
    // The shade and the panel.
    InlineShape::set_shadow(r.shade);
    in.bind(r.panel.background, closure_031);
    kit::set(r.panel.border_radius, 8.0f);
    // The heading.
    in.bind(r.heading.title, &closure_032);
    // This width comes from a shared template instantiated on this popup's type, so it takes no
    // number in the closure sequence.
    in.bind(r.heading.width, &SharedBinding::bind_01<C>);
    kit::set(r.heading.x, kInset);
    in.bind(r.heading.y, &closure_033);
    // Row 1: label1 and the first entry field.
    in.bind(r.label1.color, closure_034);
    in.bind(r.label1.height, closure_035);
    in.bind(r.label1.text, closure_036);
    kit::set(r.label1.text_option_2, 1);
    in.bind(r.label1.width, closure_037);
    // The first entry field's hint is bound and can change while the popup is open; the second
    // one's is copied once from kSecondEntryPlaceholder.
    in.bind(r.first_entry_field.input_line.placeholder_text, closure_038);
    in.bind(Embedded04::text_of(r.first_entry_field), closure_039);
    kit::set(r.first_entry_field.height, kCellHeight);
    // Both entry fields are explicitly made editable. The number fields have no such line and keep
    // the initial value of that cell.
    kit::set(Embedded04::read_only_of(r.first_entry_field), false);
    in.bind(r.first_entry_field.width, closure_040);
    in.bind(r.first_entry_field.x, closure_041);
    in.bind(r.first_entry_field.y, closure_042);
    // Row 2: label2 and the second entry field.
    in.bind(r.label2.color, closure_043);
    in.bind(r.label2.height, closure_044);
    in.bind(r.label2.text, closure_045);
    kit::set(r.label2.text_option_2, 1);
    in.bind(r.label2.width, closure_046);
    in.bind(Embedded04::text_of(r.second_entry_field), closure_047);
    kit::set(r.second_entry_field.height, kCellHeight);
    kit::set(Embedded04::read_only_of(r.second_entry_field), false);
    kit::set(r.second_entry_field.input_line.placeholder_text, strings::from_slice(kSecondEntryPlaceholder));
    in.bind(r.second_entry_field.width, closure_048);
    in.bind(r.second_entry_field.x, closure_049);
    in.bind(r.second_entry_field.y, closure_050);
    // Row 3: label3 and cursor1.
    in.bind(r.label3.color, closure_051);
    in.bind(r.label3.height, closure_052);
    in.bind(r.label3.text, closure_053);
    kit::set(r.label3.text_option_2, 1);
    in.bind(r.label3.width, closure_054);
    // Cursor1 gets its index and rows from bindings and has no current_changed handler, as is also
    // true of cursor3; only the day and year selectors have one.
    in.bind(r.cursor1.core.current_index, &closure_055);
    kit::set(r.cursor1.height, kCellHeight);
    in.bind(r.cursor1.core.model, &closure_056);
    in.bind(r.cursor1.width, closure_057);
    in.bind(r.cursor1.x, closure_058);
    in.bind(r.cursor1.y, closure_059);
    // Row 4: label4 and the row of the day, month and year selectors.
    in.bind(r.label4.color, closure_060);
    in.bind(r.label4.height, closure_061);
    in.bind(r.label4.text, closure_062);
    kit::set(r.label4.text_option_2, 1);
    in.bind(r.label4.width, closure_063);
    in.bind(r.cursor2.core.current_index, closure_064);
    kit::set(r.cursor2.height, kCellHeight);
    // Day and year rows come from the same CharListShape functions as in CharListPopup1, so a
    // change there affects both popups. The selectors differ in number, though: cursors 2 to 4
    // here do the work of cursors 5 to 7 there.
    in.bind(r.cursor2.core.model, &CharListShape::day_rows);
    in.handler(r.cursor2.core.current_changed, on_third_part_chosen);
    in.bind(r.cursor2.width, closure_066);
    in.bind(r.cursor2.x, closure_067);
    in.bind(r.cursor3.core.current_index, &closure_068);
    kit::set(r.cursor3.height, kCellHeight);
    in.bind(r.cursor3.core.model, &closure_069);
    in.bind(r.cursor3.width, closure_070);
    in.bind(r.cursor3.x, closure_071);
    in.bind(r.cursor4.core.current_index, &closure_072);
    kit::set(r.cursor4.height, kCellHeight);
    in.bind(r.cursor4.core.model, &CharListShape::year_rows);
    in.handler(r.cursor4.core.current_changed, on_first_part_chosen);
    in.bind(r.cursor4.width, closure_074);
    in.bind(r.cursor4.x, closure_075);
    // Row 5: number_label and the row of the number fields.
    in.bind(r.number_label.color, closure_076);
    in.bind(r.number_label.height, closure_077);
    in.bind(r.number_label.text, closure_078);
    kit::set(r.number_label.text_option_2, 1);
    in.bind(r.number_label.width, closure_079);
    // Only the colour of the frame is bound; radius 4 and width 1 are set once. The second frame
    // repeats the same figures, so the two need changing together to stay alike.
    in.bind(r.first_field_frame.border_color, closure_080);
    kit::set(r.first_field_frame.border_radius, 4.0f);
    kit::set(r.first_field_frame.border_width, 1.0f);
    in.handler(r.first_number_field.input_line.on_edited, on_first_number_edited);
    kit::set(r.first_number_field.height, kCellHeight);
    // Each number field has a key filter function of its own, where CharListPopup1 instantiates
    // one template twice. A change to the accepted keys has to be made for both fields.
    in.handler(r.first_number_field.input_line.on_key_pressed, filter_first_number_key);
    kit::set(r.first_number_field.input_line.placeholder_text, strings::from_slice(kFirstNumberPlaceholder));
    in.bind(Embedded04::text_of(r.first_number_field), closure_083);
    in.bind(r.first_number_field.width, closure_084);
    in.bind(r.first_number_field.x, closure_085);
    // The y of both number fields is bound here, as is the separator's height, whereas
    // CharListPopup1 fixes these cells. They must therefore stay out of the constants in this
    // popup.
    in.bind(r.first_number_field.y, closure_086);
    in.bind(r.separator_label.color, closure_087);
    kit::set(r.separator_label.font_size, kSeparatorFontSize);
    in.bind(r.separator_label.height, closure_088);
    kit::set(r.separator_label.text, strings::from_slice(kSeparatorText));
    kit::set(r.separator_label.text_option_2, 1);
    in.bind(r.separator_label.width, closure_089);
    in.bind(r.second_field_frame.border_color, closure_090);
    kit::set(r.second_field_frame.border_radius, 4.0f);
    kit::set(r.second_field_frame.border_width, 1.0f);
    in.handler(r.second_number_field.input_line.on_edited, on_second_number_edited);
    kit::set(r.second_number_field.height, kCellHeight);
    in.handler(r.second_number_field.input_line.on_key_pressed, filter_second_number_key);
    kit::set(r.second_number_field.input_line.placeholder_text, strings::from_slice(kSecondNumberPlaceholder));
    in.bind(Embedded04::text_of(r.second_number_field), closure_093);
    in.bind(r.second_number_field.width, closure_094);
    in.bind(r.second_number_field.x, closure_095);
    in.bind(r.second_number_field.y, closure_096);
    // The buttons.
    in.handler(r.commit_button.activated, &on_commit_clicked);
    kit::set(r.commit_button.height, kCellHeight);
    in.bind(r.commit_button.text, closure_098);
    in.bind(r.commit_button.width, closure_099);
    in.bind(r.commit_button.pos_a, closure_100);
    in.handler(r.cancel_button.activated, &on_cancel_clicked);
    kit::set(r.cancel_button.height, kCellHeight);
    in.bind(r.cancel_button.text, closure_102);
    in.bind(r.cancel_button.width, closure_103);
    in.bind(r.cancel_button.pos_a, closure_104);
    // Runs last, once the fixed values are in. The list of constants is kept apart from these
    // lines, so turning a set above into a bind also means taking that cell out of mark_constants.
    mark_constants(r);
  });
}

}  // namespace ui
