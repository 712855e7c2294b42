// The builder of InlinePopup05, a handler of the owner (the main window): the slots' conditions
// first, the parts, the popup's `action` forwarder, then its layout, frame, header, message,
// detail and button, in that order; shown over the owner (placement policy 2, the owner's own
// item, flag false) in place of the one the owner still shows; its id kept in the owner's field.
//
//   in.handler(root.callback_18, &InlinePopup05::build_and_show<RootWindow>);
#pragma once

#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/inline_popups/inline_popup05.h"

namespace ui {

template <class Owner>
void InlinePopup05::build_and_show(InstanceHandle owner) {
  kit::build_and_show<T, InlinePopupOwner<Owner>::inline_popup05_id>(std::move(owner), [](const kit::Install& in, T& r) {
    in.bind_table(r.twin_slot.condition, &ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_35<T>>);
    in.bind_table(r.button_slot.condition, &ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_34<T>>);
    kit::init_embedded<&T::part_embedded05>(in.self(), r);
    kit::init_embedded<&T::button>(in.self(), r);
    in.handler(r.action, &callback_01<Owner>);
    in.bind(r.layout_cache, &layout_08);
    in.bind(r.layout_across, &layout_06);
    in.bind(r.layout_along, &layout_07);
    in.bind(r.row_cache, &layout_05);
    in.bind(r.row_along, &layout_02);
    in.bind(r.row_across, &layout_03);
    kit::set(r.root_item.height, kHeight);
    in.bind(r.root_horizontal_layout, layout_04);
    in.bind(r.root_vertical_layout, layout_01);
    kit::set(r.root_item.width, kWidth);
    in.bind(r.popup_x, &bind_07);
    in.bind(r.popup_y, &bind_12);
    S::set_shadow(r.item1_fields);
    in.bind(r.item2_fields.background, bind_04);
    kit::set(r.item2_fields.border_radius, 8.0f);
    in.bind(r.part_embedded05.title, bind_02);
    in.bind(r.part_embedded05.width, &SharedBinding::bind_01<T>);
    kit::set(r.part_embedded05.x, S::kInsetX);
    in.bind(r.part_embedded05.y, bind_06);
    in.bind(r.message_item.color, bind_10);
    in.bind(r.message_item.height, bind_14);
    in.bind(r.message_item.text, bind_03);
    in.bind(r.message_item.width, &SharedBinding::bind_01<T>);
    kit::set(r.message_item.cell_11, kMessageOption);
    in.bind(r.detail_item.color, bind_09);
    in.bind(r.detail_item.height, bind_05);
    in.bind(r.detail_item.text, &string_01);
    in.bind(r.detail_item.width, &SharedBinding::bind_01<T>);
    in.handler(r.button.activated, &close_popup_01<Owner>);
    in.bind(r.button.height, bind_13);
    in.bind(r.button.text, bind_08);
    in.bind(r.button.width, bind_01);
    in.bind(r.button.pos_a, bind_11);

    S::mark_frame(r.root_item, r.item1_fields, r.item2_fields);
    kit::mark_constant(r.part_embedded05.x);
    S::mark_message(r.message_item, false);
    Cells10StringRecord& detail = r.detail_item;
    kit::mark_constant(detail.font_size, detail.font_weight, detail.text_option_1, detail.text_option_2);
    kit::mark_constant(r.button.aux_length, r.button.icon, r.button.flat, r.button.pos_b);
  });
}

}  // namespace ui
