// InlinePopup04: the inline message popup whose message is global text 127.
#pragma once

#include "ui/components/inline_popups/inline_message_popup.h"

namespace ui {

// Plugs into InlineMessagePopup as its Member; the base's one text number feeds both the message
// cell's binding and the message item's string answer, so they change together.
struct InlinePopup04Data : GlobalTextMessage<127> {
  static constexpr f32 kWidth = 360, kHeight = 210;
  static constexpr usize kHeaderText = 225;
  static constexpr MessagePaint kMessagePaint = MessagePaint::scheme;
  // Unlike InlinePopup02, building this one does not first close the timer popup.
  static constexpr bool kClosesPopup17 = false;
  // Must stay usable in constant expressions: close_popup_01 passes the result as a template
  // argument.
  template <class Owner>
  static constexpr auto id_field() {
    return InlinePopupOwner<Owner>::inline_popup04_id;
  }
  static void install_animation_05(const kit::Install& in, PropertyCell<Paint>& cell, kit::Closure<Paint> target) {
    in.animate(cell, target, &SharedBinding::closure_01);
  }
  static constexpr auto install_animation = &install_animation_05;
};

using InlinePopup04 = InlineMessagePopup<InlinePopup04Data>;
static_assert(tree::matches_row<InlinePopup04>("InlinePopup04"));

}  // namespace ui
