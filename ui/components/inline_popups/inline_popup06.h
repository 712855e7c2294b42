// InlinePopup06: the inline message popup whose message is global text 128, in orange.
#pragma once

#include "ui/components/inline_popups/inline_message_popup.h"

namespace ui {

// Supplies the compile-time settings from which InlineMessagePopup builds one popup type: its
// size, header text number, message paint, the owner's id field and the paint animation installer,
// with every member declared here static.
struct InlinePopup06Data : GlobalTextMessage<128> {
  static constexpr f32 kWidth = 340, kHeight = 200;
  static constexpr usize kHeaderText = 227;
  static constexpr MessagePaint kMessagePaint = MessagePaint::constant;
  static constexpr bool kClosesPopup17 = false;
  template <class Owner>
  static constexpr auto id_field() {
    return InlinePopupOwner<Owner>::inline_popup06_id;
  }
  static void install_animation_26(const kit::Install& in, PropertyCell<Paint>& cell, kit::Closure<Paint> target) {
    in.animate(cell, target, &SharedBinding::closure_01);
  }
  // Gives the numbered installer a name without a number, so a user of the settings needn't know
  // which installer this popup has.
  static constexpr auto install_animation = &install_animation_26;
};

using InlinePopup06 = InlineMessagePopup<InlinePopup06Data>;
static_assert(tree::matches_row<InlinePopup06>("InlinePopup06"));

}  // namespace ui
