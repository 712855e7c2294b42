// The builders of the twin entry dialogs, handlers of RootSectionB's first and third trios: each
// builds its popup, initialises the parts, installs its registrations in the order below, marks
// its constants, and shows it over the section (placement policy 2, the section's own item, flag
// false), keeping the id in the section's field for its type; after the show the chooser's
// watches and the entry's activation run.
#include "ui/components/popup_b_pair.h"

namespace ui {

void PopupB1::build_and_show(InstanceHandle section) {
  kit::build_and_show<PopupB1, &RootSectionB::popup_b1_id>(std::move(section), [](const kit::Install& in, PopupB1& r) {
    init_parts(in, r);
    in.bind(r.layout_cache_v, &P::layout_06<B>);
    in.bind(r.layout_h, &P::layout_07<B>);
    in.bind(r.layout_v, &P::layout_03<B>);
    in.bind(r.choice_cache, layout_10);
    in.bind(r.choice_layout_h, layout_11);
    in.bind(r.choice_layout_v, layout_12);
    in.bind(r.entry_cache, layout_13);
    in.bind(r.entry_layout_h, layout_14);
    in.bind(r.entry_layout_v, layout_15);
    in.bind(r.buttons_cache, &P::layout_09<B>);
    in.bind(r.buttons_layout_h, &P::layout_08<B>);
    in.bind(r.buttons_layout_v, &P::layout_02<B>);
    kit::set(r.root_item.height, kHeight);
    in.bind(r.root_layout_h, layout_16);
    in.bind(r.root_layout_v, layout_17);
    in.bind(r.chosen_text, bind_18);
    in.bind(r.choice_caption, bind_19);
    in.bind(r.choice_width, &SharedBinding::bind_01<B>);
    in.bind(r.entry_caption, bind_20);
    in.bind(r.entry_width, &SharedBinding::bind_01<B>);
    kit::set(r.root_item.width, DialogFamily::kWidth);
    in.bind(r.popup_x, &P::bind_04<B>);
    in.bind(r.popup_y, &P::bind_01<B>);
    S::set_shadow(r.effect);
    in.bind(r.background.background, brush_21);
    kit::set(r.background.border_radius, 8.0f);
    in.bind(r.title_bar.title, bind_22);
    in.bind(r.title_bar.width, &SharedBinding::bind_01<B>);
    kit::set(r.title_bar.x, 14.0f);
    in.bind(r.title_bar.y, bind_23);
    kit::set(r.choice_frame.border_color, kit::solid(DialogFamily::kClearFrame));
    kit::set(r.choice_frame.border_radius, 4.0f);
    kit::set(r.choice_frame.border_width, 1.0f);
    in.bind(r.choice_label.color, brush_24);
    in.bind(r.choice_label.height, bind_25);
    kit::set(r.choice_label.text_option_1, 2);
    in.bind(r.choice_label.text, bind_26);
    kit::set(r.choice_label.text_option_2, 1);
    in.bind(r.choice_label.width, bind_27);
    in.bind(r.chooser.core.current_text, bind_28);
    kit::set(r.chooser.height, 30.0f);
    in.bind(r.chooser.core.model, bind_29);
    in.handler(r.chooser.core.current_changed, &P::handler_05<B>);
    in.bind(r.chooser.width, bind_30);
    in.bind(r.chooser.x, bind_31);
    kit::set(r.chooser.y, 2.0f);
    in.bind(r.entry_frame.border_color, brush_32);
    kit::set(r.entry_frame.border_radius, 4.0f);
    kit::set(r.entry_frame.border_width, 1.0f);
    in.bind(r.entry_label.color, brush_33);
    in.bind(r.entry_label.height, bind_34);
    kit::set(r.entry_label.text_option_1, 2);
    in.bind(r.entry_label.text, bind_35);
    kit::set(r.entry_label.text_option_2, 1);
    in.bind(r.entry_label.width, bind_36);
    in.handler(r.entry.input_line.on_edited, &handler_37);
    kit::set(r.entry.height, 30.0f);
    in.handler(r.entry.input_line.on_key_pressed, &handler_38);
    in.bind(r.entry.input_line.placeholder_text, bind_39);
    in.bind(Embedded04::text_of(r.entry), bind_40);
    in.bind(r.entry.width, bind_41);
    in.bind(r.entry.x, bind_42);
    kit::set(r.entry.y, 2.0f);
    in.handler(r.confirm_button.activated, &handler_43);
    kit::set(r.confirm_button.height, 30.0f);
    in.bind(r.confirm_button.text, bind_44);
    in.bind(r.confirm_button.width, bind_45);
    in.bind(r.confirm_button.pos_a, bind_46);
    in.handler(r.cancel_button.activated, handler_47);
    kit::set(r.cancel_button.height, 30.0f);
    in.bind(r.cancel_button.text, bind_48);
    in.bind(r.cancel_button.width, bind_49);
    in.bind(r.cancel_button.pos_a, bind_50);
    mark_constants(r);
  });
}

void PopupB2::build_and_show(InstanceHandle section) {
  kit::build_and_show<PopupB2, &RootSectionB::popup_b2_id>(std::move(section), [](const kit::Install& in, PopupB2& r) {
    init_parts(in, r);
    in.bind(r.layout_cache_v, &P::layout_06<B>);
    in.bind(r.layout_h, &P::layout_07<B>);
    in.bind(r.layout_v, &P::layout_03<B>);
    in.bind(r.choice_cache, layout_10);
    in.bind(r.choice_layout_h, layout_11);
    in.bind(r.choice_layout_v, layout_12);
    in.bind(r.entry_cache, layout_13);
    in.bind(r.entry_layout_h, layout_14);
    in.bind(r.entry_layout_v, layout_15);
    in.bind(r.buttons_cache, &P::layout_09<B>);
    in.bind(r.buttons_layout_h, &P::layout_08<B>);
    in.bind(r.buttons_layout_v, &P::layout_02<B>);
    kit::set(r.root_item.height, kHeight);
    in.bind(r.root_layout_h, layout_16);
    in.bind(r.root_layout_v, layout_17);
    kit::set(r.chosen_text, CountedText());
    in.bind(r.choice_caption, bind_18);
    in.bind(r.choice_width, &SharedBinding::bind_01<B>);
    in.bind(r.entry_caption, bind_19);
    in.bind(r.entry_width, &SharedBinding::bind_01<B>);
    in.bind(r.entered_text, bind_20);
    kit::set(r.root_item.width, DialogFamily::kWidth);
    in.bind(r.popup_x, &P::bind_04<B>);
    in.bind(r.popup_y, &P::bind_01<B>);
    S::set_shadow(r.effect);
    in.bind(r.background.background, brush_21);
    kit::set(r.background.border_radius, 8.0f);
    in.bind(r.title_bar.title, bind_22);
    in.bind(r.title_bar.width, &SharedBinding::bind_01<B>);
    kit::set(r.title_bar.x, 14.0f);
    in.bind(r.title_bar.y, bind_23);
    in.bind(r.choice_frame.border_color, brush_24);
    kit::set(r.choice_frame.border_radius, 4.0f);
    kit::set(r.choice_frame.border_width, 1.0f);
    in.bind(r.choice_label.color, brush_25);
    in.bind(r.choice_label.height, bind_26);
    kit::set(r.choice_label.text_option_1, 2);
    in.bind(r.choice_label.text, bind_27);
    kit::set(r.choice_label.text_option_2, 1);
    in.bind(r.choice_label.width, bind_28);
    in.bind(r.chooser.core.current_text, bind_29);
    kit::set(r.chooser.height, 30.0f);
    in.bind(r.chooser.core.model, bind_30);
    in.handler(r.chooser.core.current_changed, &P::handler_05<B>);
    in.bind(r.chooser.width, bind_31);
    in.bind(r.chooser.x, bind_32);
    kit::set(r.chooser.y, 2.0f);
    kit::set(r.entry_frame.border_color, kit::solid(DialogFamily::kClearFrame));
    kit::set(r.entry_frame.border_radius, 4.0f);
    kit::set(r.entry_frame.border_width, 1.0f);
    in.bind(r.entry_label.color, brush_33);
    in.bind(r.entry_label.height, bind_34);
    kit::set(r.entry_label.text_option_1, 2);
    in.bind(r.entry_label.text, bind_35);
    kit::set(r.entry_label.text_option_2, 1);
    in.bind(r.entry_label.width, bind_36);
    in.handler(r.entry.input_line.on_edited, &handler_37);
    kit::set(r.entry.height, 30.0f);
    in.bind(r.entry.input_line.placeholder_text, bind_38);
    in.bind(Embedded04::text_of(r.entry), bind_39);
    in.bind(r.entry.width, bind_40);
    in.bind(r.entry.x, bind_41);
    kit::set(r.entry.y, 2.0f);
    in.handler(r.confirm_button.activated, &handler_42);
    kit::set(r.confirm_button.height, 30.0f);
    in.bind(r.confirm_button.text, bind_43);
    in.bind(r.confirm_button.width, bind_44);
    in.bind(r.confirm_button.pos_a, bind_45);
    in.handler(r.cancel_button.activated, handler_46);
    kit::set(r.cancel_button.height, 30.0f);
    in.bind(r.cancel_button.text, bind_47);
    in.bind(r.cancel_button.width, bind_48);
    in.bind(r.cancel_button.pos_a, bind_49);
    mark_constants(r);
  });
}

}  // namespace ui
