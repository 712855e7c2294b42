// InlinePopup02: the inline message popup whose message is composed from two global texts and the
// owner's message number. Its builder first closes the owner's timer popup and runs the owner's
// first timer.
#pragma once

#include "ui/components/inline_popups/inline_message_popup.h"

namespace ui {

struct InlinePopup02Data {
  static constexpr f32 kWidth = 360, kHeight = 210;
  static constexpr usize kHeaderText = 222;
  static constexpr usize kMessageHead = 115, kMessageTail = 116;  // around the number
  static constexpr MessagePaint kMessagePaint = MessagePaint::scheme;
  static constexpr bool kClosesPopup17 = true;
  template <class Owner>
  static constexpr auto id_field() {
    return InlinePopupOwner<Owner>::inline_popup02_id;
  }

  // The message: the head text, the owner's number as text (0 while the owner is gone), the
  // tail text, nothing between them.
  template <class Owner, class R>
  static CountedText message(InstanceHandle self) {
    R& r = self.as<R>();
    GlobalContext& g = kit::globals_of(r.self_ref);
    CountedText text = InlineShape::text_of<kMessageHead>(g);
    const f64 number = kit::from_owner<Owner>(
        r.self_ref, 0.0, [](Owner& o) { return static_cast<f64>((o.*InlinePopupOwner<Owner>::message_number).get()); });
    text = strings::concat(std::move(text), strings::from_number(number).view());
    return strings::concat(std::move(text), InlineShape::text_of<kMessageTail>(g).view());
  }
  // The message item answers what its text cell holds.
  template <class R>
  static CountedText item5_text(R& r) {
    return r.fields_4.text.get();
  }
  static void install_animation_12(const kit::Install& in, PropertyCell<Paint>& cell, kit::Closure<Paint> target) {
    in.animate(cell, target, &SharedBinding::closure_01);
  }
  static constexpr auto install_animation = &install_animation_12;
};

using InlinePopup02 = InlineMessagePopup<InlinePopup02Data>;
static_assert(tree::matches_row<InlinePopup02>("InlinePopup02"));

}  // namespace ui
