// The builder of InlinePopup15, the choice popup: a handler of the owner (the main window) that
// builds the popup, shows it over the owner (placement policy 2, the owner's own item, flag
// false) in place of the one the owner still shows, keeps its id in the owner's field for the
// type, and then connects the selector's callbacks.
//
//   in.handler(root.callback_17, &InlinePopup15::build_and_show<RootWindow>);
//
// The popup's parent link holds its own weak count, taken for the record when it is built and
// released only with the record; the builder's working copy goes on return.
#pragma once

#include "ui/components/inline_popups/inline_popup15.h"

namespace ui {

template <class Owner>
void InlinePopup15::build_and_show(InstanceHandle owner) {
  kit::build_and_show<T, InlinePopupOwner<Owner>::inline_popup15_id>(std::move(owner), [](const kit::Install& in, T& r) {
    kit::init_embedded<&T::part_embedded05>(in.self(), r);
    kit::init_embedded<&T::part_modelcursor>(in.self(), r);
    kit::init_embedded<&T::entry_1>(in.self(), r);
    kit::init_embedded<&T::entry_2>(in.self(), r);
    in.bind(r.layout_cache, &layout_01);
    in.bind(r.column_layout_h, &layout_02);
    in.bind(r.column_layout_v, &layout_03);
    in.bind(r.row1_cache, &layout_04);
    in.bind(r.row1_layout_h, &layout_05);
    in.bind(r.row1_layout_v, &layout_06);
    in.bind(r.row2_cache, &layout_07);
    in.bind(r.row2_layout_h, &layout_08);
    in.bind(r.row2_layout_v, &layout_09);
    in.bind(r.row3_cache, &layout_10);
    in.bind(r.row3_layout_h, &layout_11);
    in.bind(r.row3_layout_v, &layout_12);
    kit::set(r.root_item.height, kHeight);
    in.bind(r.layout_h, layout_13);
    in.bind(r.layout_v, layout_14);
    kit::set(r.selected_text, strings::from_slice(""));
    kit::set(r.selection_missing, false);
    in.bind(r.row1_label_text, string_01);
    in.bind(r.row1_width, &SharedBinding::bind_01<T>);
    in.bind(r.row2_label_text, string_02);
    in.bind(r.row2_width, &SharedBinding::bind_01<T>);
    kit::set(r.root_item.width, kWidth);
    in.bind(r.popup_x, &bind_01);
    in.bind(r.popup_y, &bind_02);
    S::set_shadow(r.item1_fields);
    in.bind(r.item2_fields.background, bind_03);
    kit::set(r.item2_fields.border_radius, 8.0f);
    in.bind(r.part_embedded05.title, string_03);
    in.bind(r.part_embedded05.width, &SharedBinding::bind_01<T>);
    kit::set(r.part_embedded05.x, S::kInsetX);
    in.bind(r.part_embedded05.y, bind_04);
    kit::set(r.row1_frame.border_color, kit::solid(0x00000000));
    kit::set(r.row1_frame.border_radius, 4.0f);
    kit::set(r.row1_frame.border_width, 1.0f);
    in.bind(r.row1_label.color, bind_05);
    in.bind(r.row1_label.height, &bind_06);
    kit::set(r.row1_label.text_option_1, kCaptionOption);
    in.bind(r.row1_label.text, string_04);
    kit::set(r.row1_label.text_option_2, kTextOption2);
    in.bind(r.row1_label.width, bind_07);
    in.bind(r.row1_value.color, bind_08);
    in.bind(r.row1_value.height, &bind_09);
    in.bind(r.row1_value.text, &string_05);
    kit::set(r.row1_value.text_option_2, kTextOption2);
    in.bind(r.row1_value.width, bind_10);
    in.bind(r.row2_frame.border_color, &bind_11);
    kit::set(r.row2_frame.border_radius, 4.0f);
    kit::set(r.row2_frame.border_width, 1.0f);
    in.bind(r.row2_label.color, bind_12);
    in.bind(r.row2_label.height, &bind_13);
    kit::set(r.row2_label.text_option_1, kCaptionOption);
    in.bind(r.row2_label.text, string_06);
    kit::set(r.row2_label.text_option_2, kTextOption2);
    in.bind(r.row2_label.width, bind_14);
    ModelCursor& m = r.part_modelcursor;
    in.bind(m.core.current_text, string_07);  // replaces the part's own binding
    kit::set(m.height, kFixedHeight);
    in.bind(m.core.model, &bind_15);
    in.handler(m.core.current_changed, &handler_01);
    in.bind(m.width, bind_16);
    in.bind(m.x, bind_17);
    kit::set(m.y, kRowInset);
    struct Entry {
      ConditionalTrio T::*part;
      void (*handler)(InstanceHandle);
      kit::Closure<CountedText> text;
      kit::Closure<f32> width, x;
    };
    const Entry entries[2] = {{&T::entry_1, &handler_02<Owner>, string_08, bind_18, bind_19},
                              {&T::entry_2, &handler_03<Owner>, string_09, bind_20, bind_21}};
    for (const Entry& e : entries) {
      ConditionalTrio& p = r.*e.part;
      in.handler(p.activated, e.handler);
      kit::set(p.height, kFixedHeight);
      in.bind(p.text, e.text);
      in.bind(p.width, e.width);
      in.bind(p.pos_a, e.x);
    }

    S::mark_frame(r.root_item, r.item1_fields, r.item2_fields);
    kit::mark_constant(r.part_embedded05.x);
    kit::mark_constant(r.row1_frame.background, r.row1_frame.border_color, r.row1_frame.border_radius,
                       r.row1_frame.border_width);
    for (Cells10StringRecord* text : {&r.row1_label, &r.row1_value})
      kit::mark_constant(text->font_size, text->font_weight, text->text_option_1, text->text_option_2);
    kit::mark_constant(r.row2_frame.background, r.row2_frame.border_radius, r.row2_frame.border_width);
    Cells10StringRecord& label = r.row2_label;
    kit::mark_constant(label.font_size, label.font_weight, label.text_option_1, label.text_option_2);
    kit::mark_constant(m.height, m.aux_value, m.y);
    for (ConditionalTrio* p : {&r.entry_1, &r.entry_2}) kit::mark_constant(p->height, p->aux_length, p->icon, p->flat, p->pos_b);
  });
}

}  // namespace ui
