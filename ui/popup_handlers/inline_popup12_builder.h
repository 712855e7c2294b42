// The builder of InlinePopup12, a handler of the owner (the main window): the popup built with
// its notice's condition first, shown over the owner (placement policy 2, the owner's own item,
// flag false) and its id kept in the owner's field for the type.
//
//   callbacks::set_handler(root.inline_popup_12_request, {&InlinePopup12::build_and_show<Root>, weak});
#pragma once

#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/inline_popups/inline_popup12.h"

namespace ui {

// Builds a popup with a header, four list texts, a conditional notice and one button, and keeps
// its id in the field that InlinePopupOwner<Owner> names. The layout is nested: a column, an inner
// row, an inner list and a button row, with a cache and two axis bindings for each. As this is a
// member definition, short names such as layout_13 or bind_05 are looked up in InlinePopup12
// first, so equal numbers in another popup do not mean the same function.
template <class Owner>
void InlinePopup12::build_and_show(InstanceHandle owner) {
  kit::build_and_show<T, InlinePopupOwner<Owner>::inline_popup12_id>(std::move(owner), [](const kit::Install& in, T& r) {
    // The condition goes in through an operations table made from text_equals_05, not through a
    // plain bind, and before the embedded part and the layouts are installed.
    in.bind_table(r.notice_if.condition, &ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::text_equals_05<T>>);
    kit::init_embedded<&T::part_embedded05>(in.self(), r);
    // The function numbers follow no order, so match each one by its cell: layout_08 is the
    // column's h and layout_04 its v.
    in.bind(r.layout_cache, &layout_13);
    in.bind(r.column_layout_h, &layout_08);
    in.bind(r.column_layout_v, &layout_04);
    in.bind(r.inner_row_cache, &layout_14);
    in.bind(r.inner_row_layout_h, &layout_11);
    in.bind(r.inner_row_layout_v, &layout_12);
    in.bind(r.inner_list_cache, &layout_02);
    in.bind(r.inner_list_layout_h, &layout_06);
    in.bind(r.inner_list_layout_v, &layout_01);
    in.bind(r.button_row_cache, layout_10);
    in.bind(r.button_row_layout_h, layout_16);
    in.bind(r.button_row_layout_v, layout_09);
    // The height is bound, so it can follow what string_01 reads, while the width below is a set
    // constant.
    in.bind(r.root_item.height, &string_01);
    in.bind(r.layout_h, layout_17);
    in.bind(r.layout_v, layout_20);
    in.handler(r.button_clicked, &close_popup_01<Owner>);
    in.bind(r.button_layout_h, layout_07);
    in.bind(r.button_layout_v, layout_19);
    in.bind(r.button_label_text, bind_11);
    in.bind(r.button_v_field3, layout_15);
    in.bind(r.button_h_field3, layout_05);
    in.bind(r.button_v_field5, layout_18);
    in.bind(r.button_h_field5, layout_03);
    in.bind(r.button_text_x, bind_05);
    kit::set(r.root_item.width, kWidth);
    in.bind(r.popup_x, &bind_13);
    in.bind(r.popup_y, &bind_01);
    S::set_shadow(r.item1_fields);
    in.bind(r.item2_fields.background, bind_06);
    kit::set(r.item2_fields.border_radius, 8.0f);
    in.bind(r.part_embedded05.title, bind_20);
    in.bind(r.part_embedded05.width, &SharedBinding::bind_01<T>);
    kit::set(r.part_embedded05.x, S::kInsetX);
    in.bind(r.part_embedded05.y, bind_08);
    // The four rows set only text_option_1 directly; font size, weight and text_option_2 keep the
    // values the record already has, and the loop at the end marks them as they are.
    in.bind(r.list_text_1.color, bind_07);
    in.bind(r.list_text_1.height, bind_24);
    kit::set(r.list_text_1.text_option_1, 3);
    in.bind(r.list_text_1.text, &string_02);
    in.bind(r.list_text_1.width, bind_03);
    in.bind(r.list_text_2.color, bind_14);
    in.bind(r.list_text_2.height, bind_15);
    kit::set(r.list_text_2.text_option_1, 3);
    in.bind(r.list_text_2.text, &string_04);
    in.bind(r.list_text_2.width, bind_04);
    in.bind(r.list_text_3.color, bind_18);
    in.bind(r.list_text_3.height, bind_21);
    kit::set(r.list_text_3.text_option_1, 3);
    in.bind(r.list_text_3.text, &string_05);
    in.bind(r.list_text_3.width, bind_17);
    in.bind(r.list_text_4.color, bind_12);
    in.bind(r.list_text_4.height, bind_22);
    kit::set(r.list_text_4.text_option_1, 3);
    in.bind(r.list_text_4.text, &string_03);
    in.bind(r.list_text_4.width, bind_23);
    install_animation_16(in, r.button_frame.background, brush_01);
    in.bind(r.button_frame.border_color, bind_10);
    kit::set(r.button_frame.border_radius, 4.0f);
    kit::set(r.button_frame.border_width, 1.0f);
    in.handler(r.button_touch.clicked, callback_01);
    kit::set(r.button_touch.enabled, true);
    in.bind(r.button_text.color, bind_16);
    kit::set(r.button_text.font_size, 13.0f);
    in.bind(r.button_text.height, bind_02);
    kit::set(r.button_text.text_option_1, 3);
    in.bind(r.button_text.text, bind_19);
    kit::set(r.button_text.text_option_2, 1);
    in.bind(r.button_text.width, bind_09);

    S::mark_frame(r.root_item, r.item1_fields, r.item2_fields);
    kit::mark_constant(r.part_embedded05.x);
    // The list holds pointers because a braced list of the records themselves would copy them and
    // the marks would land on the copies. Colour, height, text and width are bound, so they stay
    // out of the marks.
    for (Cells10StringRecord* row : {&r.list_text_1, &r.list_text_2, &r.list_text_3, &r.list_text_4})
      kit::mark_constant(row->font_size, row->font_weight, row->text_option_1, row->text_option_2);
    S::mark_button(r.button_frame, r.button_touch, r.button_text);
  });
}

}  // namespace ui
