// The builders of the one-button inline message popups: handlers of the owner (the main window)
// that build the popup's record, install its registrations, close the owner's previous popup of
// the type and show the new one over the owner (placement policy 2, the owner's own item, flag
// false), keeping its id in the owner's field for the type.
//
//   callbacks::set_handler(root.callback_04, {&InlinePopup02::build_and_show<Root>, root_weak});
//   InlinePopup04::build_and_show<Root>(root_handle);   // the handle goes on return
//
// InlinePopup02 first closes the owner's timer popup and sets the owner's first timer running
// (inline_popups::close_popup17_and_run_timer); InlinePopup13's builder takes the message and
// keeps it in the owner's text cell first. Every failure is a stop.
#pragma once

#include "ui/components/inline_popups/inline_popup02.h"
#include "ui/components/inline_popups/inline_popup04.h"
#include "ui/components/inline_popups/inline_popup06.h"
#include "ui/components/inline_popups/inline_popup09.h"
#include "ui/components/inline_popups/inline_popup13.h"

namespace ui {

struct InlineShapeInstall {
  // The registrations of the one-button shape, in their order. R's member data (R::Data) gives
  // the member's size, texts and message; a record with a message flag (InlinePopup13) also binds
  // its flag after the height and its shown message after its own constraints.
  template <class R, class Owner>
  static void install(const kit::Install& in, R& r) {
    using D = typename R::Data;
    using S = InlineShape;
    using Column = S::Column<&R::fields_4, &R::row_layout_h, &R::row_layout_v>;
    using Row = S::ButtonRow<0.0f, &R::text_layout_h>;
    constexpr bool kFlag = D::kMessagePaint == MessagePaint::flag;

    kit::init_embedded<&R::part_embedded05>(in.self(), r);
    in.bind(r.layout_cache, &Column::solve);
    in.bind(r.column_layout_h, &Column::across);
    in.bind(r.column_layout_v, &Column::along);
    in.bind(r.row_cache, &Row::solve);
    in.bind(r.row_layout_h, &Row::along);
    in.bind(r.row_layout_v, &S::button_row_across<&R::text_layout_v>);
    kit::set(r.root_item.height, D::kHeight);
    if constexpr (kFlag) in.bind(r.message_flag, &D::template message_accepted<Owner, R>);
    in.bind(r.layout_h, &S::element_constraints<&R::column_layout_h>);
    in.bind(r.layout_v, &S::element_constraints<&R::column_layout_v>);
    if constexpr (kFlag) in.bind(r.message_text, &D::template message_display<Owner, R>);
    in.handler(r.close_requested, &R::template close_popup_01<Owner>);
    in.bind(r.text_layout_h, &S::label_info<&R::fields_7, 0>);
    in.bind(r.text_layout_v, &S::label_info<&R::fields_7, 1>);
    in.bind(r.label_text, &S::global_text<R, S::kButtonText>);
    in.bind(r.text_v_field3, &S::label_min<&R::fields_7, 1>);
    in.bind(r.text_h_field3, &S::label_min<&R::fields_7, 0>);
    in.bind(r.text_v_field5, &S::label_preferred<&R::fields_7, 1>);
    in.bind(r.text_h_field5, &S::label_preferred<&R::fields_7, 0>);
    in.bind(r.text_x, &S::label_x<&R::row_cache, 1, &R::fields_7>);
    kit::set(r.root_item.width, D::kWidth);
    in.bind(r.popup_x, &SharedBinding::bind_05<R>);
    in.bind(r.popup_y, &SharedBinding::bind_02<R>);
    S::set_shadow(r.fields_2);
    in.bind(r.fields_3.background, S::panel_paint<R>);
    kit::set(r.fields_3.border_radius, 8.0f);
    in.bind(r.part_embedded05.title, &S::global_text<R, D::kHeaderText>);
    in.bind(r.part_embedded05.width, &SharedBinding::bind_01<R>);
    kit::set(r.part_embedded05.x, S::kInsetX);
    in.bind(r.part_embedded05.y, &S::cache_element<&R::layout_cache, 0>);
    if constexpr (D::kMessagePaint == MessagePaint::constant) {
      kit::set(r.fields_4.color, kit::solid(S::kOrange));
    } else if constexpr (kFlag) {
      in.bind(r.fields_4.color, &D::template message_paint<R>);
    } else {
      in.bind(r.fields_4.color, S::text_paint<R>);
    }
    in.bind(r.fields_4.height, &S::cache_element<&R::layout_cache, 5>);
    kit::set(r.fields_4.cell_7, 3);
    in.bind(r.fields_4.text, &D::template message<Owner, R>);
    in.bind(r.fields_4.width, &SharedBinding::bind_01<R>);
    kit::set(r.fields_4.cell_11, 1);
    D::install_animation(in, r.fields_5.background, &S::face_brush<&R::fields_6>);
    in.bind(r.fields_5.border_color, S::edge_paint<R>);
    kit::set(r.fields_5.border_radius, 4.0f);
    kit::set(r.fields_5.border_width, 1.0f);
    in.handler(r.fields_6.clicked, &SharedBinding::callback_01<&R::close_requested>);
    kit::set(r.fields_6.enabled, true);
    in.bind(r.fields_7.color, S::text_paint<R>);
    kit::set(r.fields_7.font_size, 13.0f);
    in.bind(r.fields_7.height, &SharedBinding::bind_04<&R::text_v_field5, &R::text_v_field3>);
    kit::set(r.fields_7.text_option_1, 3);
    in.bind(r.fields_7.text, &S::global_text<R, S::kButtonText>);
    kit::set(r.fields_7.text_option_2, 1);
    in.bind(r.fields_7.width, &SharedBinding::bind_03<&R::text_h_field5, &R::text_h_field3>);

    S::mark_frame(r.root_item, r.fields_2, r.fields_3);
    kit::mark_constant(r.part_embedded05.x);
    S::mark_message(r.fields_4, D::kMessagePaint == MessagePaint::constant);
    S::mark_button(r.fields_5, r.fields_6, r.fields_7);
  }
};

template <class Member>
template <class Owner>
void InlineMessagePopup<Member>::build_and_show(InstanceHandle owner) {
  if constexpr (Member::kClosesPopup17) inline_popups::close_popup17_and_run_timer(owner.as<Owner>());
  kit::build_and_show<InlineMessagePopup, Member::template id_field<Owner>()>(
      std::move(owner), [](const kit::Install& in, InlineMessagePopup& r) { InlineShapeInstall::install<InlineMessagePopup, Owner>(in, r); });
}

template <class Owner>
void InlinePopup13::build_and_show(InstanceHandle owner, const CountedText& message) {
  kit::set(owner.as<Owner>().*InlinePopupOwner<Owner>::popup_text, message);
  kit::build_and_show<InlinePopup13, InlinePopupOwner<Owner>::inline_popup13_id>(
      std::move(owner), [](const kit::Install& in, InlinePopup13& r) { InlineShapeInstall::install<InlinePopup13, Owner>(in, r); });
}

}  // namespace ui
