// The builder of Popup08, the handler of RootSectionB's second trio: it builds the popup,
// initialises its parts, installs its registrations in the order below, marks its constants (44
// cells; the width and height stay writable) and shows it over the section (placement policy 2,
// the section's own item, flag false), keeping the id in the section's field for the type.
#include "ui/components/entry_forms/popup08.h"

namespace ui {

void Popup08::build_and_show(InstanceHandle section) {
  kit::build_and_show<Popup08, &RootSectionB::popup08_id>(std::move(section), [](const kit::Install& in, Popup08& r) {
    {
      const InstanceHandle self = in.self();
      kit::init_embedded<&T::title_bar>(self, r);
      kit::init_embedded<&T::confirm_button>(self, r);
      kit::init_embedded<&T::cancel_button>(self, r);
    }
    in.bind(r.layout_cache_v, &layout_06);
    in.bind(r.layout_h, &layout_04);
    in.bind(r.layout_v, &layout_02);
    in.bind(r.buttons_cache, layout_08);
    in.bind(r.buttons_layout_h, layout_07);
    in.bind(r.buttons_layout_v, layout_05);
    kit::set(r.root_item.height, kHeight);
    in.bind(r.root_layout_h, layout_03);
    in.bind(r.root_layout_v, layout_01);
    in.bind(r.shown_value, &bind_18);
    kit::set(r.root_item.width, DialogFamily::kWidth);
    in.bind(r.popup_x, bind_06);
    in.bind(r.popup_y, bind_11);
    S::set_shadow(r.effect);
    in.bind(r.background.background, bind_05);
    kit::set(r.background.border_radius, 8.0f);
    in.bind(r.title_bar.title, bind_04);
    in.bind(r.title_bar.width, &SharedBinding::bind_01<T>);
    kit::set(r.title_bar.x, 14.0f);
    in.bind(r.title_bar.y, bind_16);
    in.bind(r.message.color, bind_14);
    in.bind(r.message.height, bind_13);
    kit::set(r.message.cell_7, 3);
    in.bind(r.message.text, bind_02);
    in.bind(r.message.width, &SharedBinding::bind_01<T>);
    kit::set(r.message.cell_11, 1);
    in.bind(r.value_text.color, bind_10);
    kit::set(r.value_text.font_size, kValueFontSize);
    kit::set(r.value_text.font_weight, kValueFontWeight);
    in.bind(r.value_text.height, bind_12);
    kit::set(r.value_text.text_option_1, 3);
    in.bind(r.value_text.text, &bind_15);
    in.bind(r.value_text.width, &SharedBinding::bind_01<T>);
    in.handler(r.confirm_button.activated, &callback_01);
    kit::set(r.confirm_button.height, 30.0f);
    in.bind(r.confirm_button.text, bind_01);
    in.bind(r.confirm_button.width, bind_17);
    in.bind(r.confirm_button.pos_a, bind_07);
    in.handler(r.cancel_button.activated, &closure_01);
    kit::set(r.cancel_button.height, 30.0f);
    in.bind(r.cancel_button.text, bind_08);
    in.bind(r.cancel_button.width, bind_03);
    in.bind(r.cancel_button.pos_a, bind_09);

    S::mark_frame(r.root_item, r.effect, r.background);
    kit::mark_constant(r.title_bar.x);
    S::mark_message(r.message, false);
    kit::mark_constant(r.value_text.font_size, r.value_text.font_weight, r.value_text.text_option_1,
                       r.value_text.text_option_2);
    for (ConditionalTrio* b : {&r.confirm_button, &r.cancel_button})
      kit::mark_constant(b->height, b->aux_length, b->icon, b->flat, b->pos_b);
  });
}

}  // namespace ui
