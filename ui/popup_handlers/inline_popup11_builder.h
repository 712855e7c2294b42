// The builder of InlinePopup11, a handler of the owner (the main window): the timer popup closed
// and the first timer run, then the popup built, shown over the owner (placement policy 2, the
// owner's own item, flag false) and its id kept in the owner's field for the type.
//
//   callbacks::set_handler(root.callback_03, {&InlinePopup11::build_and_show<Root>, root_weak});
#pragma once

#include "ui/components/inline_popups/inline_popup11.h"

namespace ui {

// Shows a popup with a header, a message and two buttons, once the owner's timer popup has been
// dealt with. The id field is picked at compile time through InlinePopupOwner<Owner>, so an owner
// type without that field does not compile. The installer lambda captures nothing: it works only
// on the new record r and on functions and constants known at compile time. It gives the cells
// their values, bindings and handlers first and marks the fixed cells last.
template <class Owner>
void InlinePopup11::build_and_show(InstanceHandle owner) {
  // Must stay ahead of the next statement, which moves owner away; as<Owner>() needs the handle
  // while it still holds the instance.
  inline_popups::close_popup17_and_run_timer(owner.as<Owner>());
  kit::build_and_show<T, InlinePopupOwner<Owner>::inline_popup11_id>(std::move(owner), [](const kit::Install& in, T& r) {
    using S = InlineShape;
    // The embedded part is initialised before its title, width, x and y are given further down, so
    // those land on a part already set up.
    kit::init_embedded<&T::part_embedded05>(in.self(), r);
    in.bind(r.layout_cache, layout_201);
    in.bind(r.column_layout_h, layout_202);
    in.bind(r.column_layout_v, layout_203);
    in.bind(r.button_row_cache, layout_204);
    in.bind(r.button_row_layout_h, layout_205);
    in.bind(r.button_row_layout_v, layout_206);
    kit::set(r.root_item.height, kHeight);
    in.bind(r.layout_h, layout_207);
    in.bind(r.layout_v, layout_208);
    in.handler(r.button1_clicked, &close_popup_201<Owner>);
    in.bind(r.button1_layout_h, layout_209);
    in.bind(r.button1_layout_v, layout_210);
    in.bind(r.button1_label_text, string_201);
    in.handler(r.button2_clicked, &handler_201<Owner>);
    in.bind(r.button2_layout_h, layout_211);
    in.bind(r.button2_layout_v, layout_212);
    in.bind(r.button2_label_text, string_202);
    // From here the vertical cell comes before the horizontal one, the reverse of the pairs above:
    // layout_209 serves h and layout_210 v, but layout_213 serves v and layout_214 h. Pair by
    // cell, not by number.
    in.bind(r.button1_v_field3, layout_213);
    in.bind(r.button1_h_field3, layout_214);
    in.bind(r.button1_v_field5, layout_215);
    in.bind(r.button1_h_field5, layout_216);
    in.bind(r.button1_text_x, bind_201);
    in.bind(r.button2_v_field3, layout_217);
    in.bind(r.button2_h_field3, layout_218);
    in.bind(r.button2_v_field5, layout_219);
    in.bind(r.button2_h_field5, layout_220);
    in.bind(r.button2_text_x, bind_202);
    kit::set(r.root_item.width, kWidth);
    in.bind(r.popup_x, &bind_203);
    in.bind(r.popup_y, &bind_204);
    S::set_shadow(r.item1_fields);
    in.bind(r.item2_fields.background, brush_201);
    kit::set(r.item2_fields.border_radius, 8.0f);
    in.bind(r.part_embedded05.title, string_203);
    in.bind(r.part_embedded05.width, &SharedBinding::bind_01<T>);
    kit::set(r.part_embedded05.x, S::kInsetX);
    in.bind(r.part_embedded05.y, bind_205);
    // The colour is a set value, not a binding, which is why mark_message gets true at the end; a
    // popup that binds this cell passes false.
    kit::set(r.message_item.color, kit::solid(S::kOrange));
    in.bind(r.message_item.height, bind_206);
    kit::set(r.message_item.cell_7, 3);
    in.bind(r.message_item.text, string_204);
    in.bind(r.message_item.width, &SharedBinding::bind_01<T>);
    kit::set(r.message_item.cell_11, 1);
    install_animation_06(in, r.button1_frame.background, brush_202);
    in.bind(r.button1_frame.border_color, brush_203);
    kit::set(r.button1_frame.border_radius, 4.0f);
    kit::set(r.button1_frame.border_width, 1.0f);
    in.handler(r.button1_touch.clicked, callback_201);
    kit::set(r.button1_touch.enabled, true);
    in.bind(r.button1_text.color, brush_204);
    kit::set(r.button1_text.font_size, 13.0f);
    in.bind(r.button1_text.height, bind_207);
    kit::set(r.button1_text.text_option_1, 3);
    in.bind(r.button1_text.text, string_205);
    kit::set(r.button1_text.text_option_2, 1);
    in.bind(r.button1_text.width, bind_208);
    install_animation_06(in, r.button2_frame.background, brush_205);
    in.bind(r.button2_frame.border_color, brush_206);
    kit::set(r.button2_frame.border_radius, 4.0f);
    kit::set(r.button2_frame.border_width, 1.0f);
    in.handler(r.button2_touch.clicked, callback_202);
    kit::set(r.button2_touch.enabled, true);
    in.bind(r.button2_text.color, brush_207);
    kit::set(r.button2_text.font_size, 13.0f);
    in.bind(r.button2_text.height, bind_209);
    kit::set(r.button2_text.text_option_1, 3);
    in.bind(r.button2_text.text, string_206);
    kit::set(r.button2_text.text_option_2, 1);
    in.bind(r.button2_text.width, bind_210);

    // Marks come after the sets: a cell marked constant is not meant to be written again, so a new
    // kit::set belongs above this line.
    S::mark_frame(r.root_item, r.item1_fields, r.item2_fields);
    kit::mark_constant(r.part_embedded05.x);
    S::mark_message(r.message_item, true);
    S::mark_button(r.button1_frame, r.button1_touch, r.button1_text);
    S::mark_button(r.button2_frame, r.button2_touch, r.button2_text);
  });
}

}  // namespace ui
