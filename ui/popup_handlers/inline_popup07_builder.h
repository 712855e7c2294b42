// The builder of InlinePopup07, a handler of the owner (the main window): the four slots'
// conditions first, the parts, then the layout, frame, header, texts and button, in that order;
// shown over the owner (placement policy 2, the owner's own item, flag false) in place of the one
// the owner still shows; its id kept in the owner's field.
//
//   in.handler(root.callback_20, &InlinePopup07::build_and_show<RootWindow>);
#pragma once

#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/inline_popups/inline_popup07.h"

namespace ui {

template <class Owner>
void InlinePopup07::build_and_show(InstanceHandle owner) {
  kit::build_and_show<T, InlinePopupOwner<Owner>::inline_popup07_id>(std::move(owner), [](const kit::Install& in, T& r) {
    in.bind_table(r.twin_slot.condition, &ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_32<T>>);
    in.bind_table(r.text_slot.condition, &ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_09<T>>);
    in.bind_table(r.button_slot_1.condition, &ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_03<T>>);
    in.bind_table(r.button_slot_2.condition, &ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_30<T>>);
    kit::init_embedded<&T::part_embedded05>(in.self(), r);
    kit::init_embedded<&T::button>(in.self(), r);
    in.bind(r.layout_cache, &layout_03);
    in.bind(r.layout_across, &layout_01);
    in.bind(r.layout_along, &layout_06);
    in.bind(r.row_cache, &layout_07);
    in.bind(r.row_along, &layout_05);
    in.bind(r.row_across, &layout_08);
    kit::set(r.root_item.height, kHeight);
    in.bind(r.root_horizontal_layout, layout_02);
    in.bind(r.root_vertical_layout, layout_04);
    kit::set(r.root_item.width, kWidth);
    in.bind(r.popup_x, &bind_13);
    in.bind(r.popup_y, &bind_06);
    S::set_shadow(r.item1_fields);
    in.bind(r.item2_fields.background, bind_15);
    kit::set(r.item2_fields.border_radius, 8.0f);
    in.bind(r.part_embedded05.title, bind_04);
    in.bind(r.part_embedded05.width, &SharedBinding::bind_01<T>);
    kit::set(r.part_embedded05.x, S::kInsetX);
    in.bind(r.part_embedded05.y, bind_08);
    in.bind(r.text_1.color, bind_01);
    in.bind(r.text_1.height, bind_02);
    in.bind(r.text_1.text, &string_01);
    in.bind(r.text_1.width, &SharedBinding::bind_01<T>);
    in.bind(r.text_2.color, bind_09);
    in.bind(r.text_2.height, bind_05);
    in.bind(r.text_2.text, &string_02);
    in.bind(r.text_2.width, &SharedBinding::bind_01<T>);
    in.bind(r.text_3.color, bind_03);
    in.bind(r.text_3.height, bind_11);
    in.bind(r.text_3.text, &bind_16);
    in.bind(r.text_3.width, &SharedBinding::bind_01<T>);
    kit::set(r.text_3.cell_11, kText3Option);
    in.handler(r.button.activated, &close_popup_01<Owner>);
    in.bind(r.button.height, bind_10);
    in.bind(r.button.text, &bind_12);
    in.bind(r.button.width, bind_14);
    in.bind(r.button.pos_a, bind_07);

    S::mark_frame(r.root_item, r.item1_fields, r.item2_fields);
    kit::mark_constant(r.part_embedded05.x);
    for (Cells10StringRecord* text : {&r.text_1, &r.text_2})
      kit::mark_constant(text->font_size, text->font_weight, text->text_option_1, text->text_option_2);
    S::mark_message(r.text_3, false);
    kit::mark_constant(r.button.aux_length, r.button.icon, r.button.flat, r.button.pos_b);
  });
}

}  // namespace ui
