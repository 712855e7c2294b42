// InlinePopup09: the inline message popup whose message is global text 120, in orange.
#pragma once

#include "ui/components/inline_popups/inline_message_popup.h"

namespace ui {

// Configures the InlineMessagePopup template through static members alone, so a popup's size,
// header text, paint choice and animation installer are fixed when the type is compiled.
struct InlinePopup09Data : GlobalTextMessage<120> {
  static constexpr f32 kWidth = 420, kHeight = 210;
  static constexpr usize kHeaderText = 221;
  static constexpr MessagePaint kMessagePaint = MessagePaint::constant;
  static constexpr bool kClosesPopup17 = false;
  // The owner type stays a parameter, so the id field is looked up through InlinePopupOwner only
  // once a concrete owner is named.
  template <class Owner>
  static constexpr auto id_field() {
    return InlinePopupOwner<Owner>::inline_popup09_id;
  }
  static void install_animation_13(const kit::Install& in, PropertyCell<Paint>& cell, kit::Closure<Paint> target) {
    in.animate(cell, target, &SharedBinding::closure_01);
  }
  static constexpr auto install_animation = &install_animation_13;
};

using InlinePopup09 = InlineMessagePopup<InlinePopup09Data>;
static_assert(tree::matches_row<InlinePopup09>("InlinePopup09"));

}  // namespace ui
