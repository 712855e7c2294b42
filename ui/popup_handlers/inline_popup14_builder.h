// The builder of InlinePopup14, the handler of the owner's callback field that takes a text: the
// text goes into Global10's text cell and the owner's first timer stops (its running cell
// cleared) before anything is built; then the popup is built, shown over the owner (placement
// policy 2, the owner's own item, flag false) in place of the one the owner still shows, and its
// id kept in the owner's field for the type.
//
//   in.handler(root.callback_22, &InlinePopup14::build_and_show<RootWindow>);
#pragma once

#include "ui/components/inline_popups/inline_popup14.h"

namespace ui {

template <class Owner>
void InlinePopup14::build_and_show(InstanceHandle owner, const CountedText& text) {
  using F = InlinePopupOwner<Owner>;
  Owner& o = owner.as<Owner>();
  Global10& global10 = *kit::globals_of(o.self_ref).global10;
  kit::set(global10.cell<2>(), text);
  kit::set(o.*F::timer1_running, false);
  kit::build_and_show<T, F::inline_popup14_id>(std::move(owner), [](const kit::Install& in, T& r) {
    kit::init_embedded<&T::part_embedded05>(in.self(), r);
    kit::init_embedded<&T::entry_1>(in.self(), r);
    kit::init_embedded<&T::entry_2>(in.self(), r);
    kit::init_embedded<&T::entry_3>(in.self(), r);
    in.bind(r.layout_cache, &layout_03);
    in.bind(r.column_layout_h, &layout_04);
    in.bind(r.column_layout_v, &layout_02);
    kit::set(r.root_item.height, kSide);
    in.bind(r.layout_h, layout_05);
    in.bind(r.layout_v, layout_01);
    kit::set(r.root_item.width, kSide);
    in.bind(r.popup_x, &bind_11);
    in.bind(r.popup_y, &bind_01);
    S::set_shadow(r.item1_fields);
    in.bind(r.item2_fields.background, bind_05);
    kit::set(r.item2_fields.border_radius, 8.0f);
    in.bind(r.part_embedded05.title, bind_07);
    in.bind(r.part_embedded05.width, &SharedBinding::bind_01<T>);
    kit::set(r.part_embedded05.x, S::kInsetX);
    in.bind(r.part_embedded05.y, bind_03);
    in.bind(r.item4_fields.color, bind_02);
    kit::set(r.item4_fields.height, kRowHeight);
    in.bind(r.item4_fields.text, &string_02);
    in.bind(r.item4_fields.width, &SharedBinding::bind_01<T>);
    struct Entry {
      ConditionalTrio T::*part;
      void (*handler)(InstanceHandle);
      kit::Closure<CountedText> text;
      kit::Closure<f32> y;
    };
    const Entry entries[3] = {{&T::entry_1, &callback_02<Owner>, bind_12, bind_09},
                              {&T::entry_2, &callback_03<Owner>, bind_06, bind_10},
                              {&T::entry_3, &callback_01<Owner>, bind_04, bind_08}};
    for (const Entry& e : entries) {
      ConditionalTrio& p = r.*e.part;
      in.handler(p.activated, e.handler);
      kit::set(p.height, kRowHeight);
      in.bind(p.text, e.text);
      in.bind(p.width, &SharedBinding::bind_01<T>);
      kit::set(p.pos_a, S::kInsetX);
      in.bind(p.pos_b, e.y);
    }

    S::mark_frame(r.root_item, r.item1_fields, r.item2_fields);
    kit::mark_constant(r.part_embedded05.x);
    Cells10StringRecord& label = r.item4_fields;
    kit::mark_constant(label.font_size, label.font_weight, label.height, label.text_option_1, label.text_option_2);
    for (ConditionalTrio* p : {&r.entry_1, &r.entry_2, &r.entry_3})
      kit::mark_constant(p->height, p->aux_length, p->icon, p->flat, p->pos_a);
  });
}

}  // namespace ui
