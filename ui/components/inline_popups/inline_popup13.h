// InlinePopup13: the one-button inline message popup that shows a message key as its text. The
// owner's message text (set by the builder from its argument) is looked up in a table of thirteen
// keys: a key shows its row's global text, green for the three accepted keys and orange for the
// others; any other message shows as it was given, in orange. Keys match byte for byte (no case
// folding, no trimming). With the owner gone the message is empty.
//
//   InlinePopup13::build_and_show<Root>(root, strings::from_slice("export_finished_ok"));
//   popup.message_flag.get();            // true: an accepted key
//   popup.fields_4.text.get();           // its row's global text
//
// The record is the shape's (InlineMessagePopup) with two cells more: the flag after the button
// row's constraints and the shown message after the popup's own constraints.
#pragma once

#include <array>

#include "ui/components/inline_popups/inline_message_popup.h"

namespace ui {

struct InlinePopup13Data {
  static constexpr f32 kWidth = 420, kHeight = 210;
  static constexpr usize kHeaderText = 235;
  static constexpr MessagePaint kMessagePaint = MessagePaint::flag;

  // The message table, in the order keys are compared: the key, the global text it shows, and
  // whether the key is an accepted one.
  struct MessageRow {
    std::string_view key;
    usize display_text;
    bool accepted;
  };
  static constexpr std::array<MessageRow, 13> kMessages{{
      {"export_finished_ok", 260, true},
      {"export_failed_io", 257, false},
      {"no_file_found", 264, false},
      {"file_not_written", 263, false},
      {"import_passed", 262, true},
      {"import_partial", 261, false},
      {"sync_completed_all", 259, true},
      {"sync_stopped_early", 258, false},
      {"sync_no_access", 256, false},
      {"network_unreachable", 254, false},
      {"server_refused", 255, false},
      {"certificate_not_trusted", 252, false},
      {"unknown_user", 253, false},
  }};

  // The owner's message (a tracked read), or the empty text while the owner is gone.
  template <class Owner, class R>
  static CountedText owner_message(R& r) {
    return kit::from_owner<Owner>(r.self_ref, CountedText(),
                                  [](Owner& o) { return (o.*InlinePopupOwner<Owner>::popup_text).get(); });
  }
  // message_flag: whether the message is one of the accepted keys.
  template <class Owner, class R>
  static bool message_accepted(InstanceHandle self) {
    const CountedText message = owner_message<Owner>(self.as<R>());
    for (const MessageRow& row : kMessages)
      if (row.accepted && message.view() == row.key) return true;
    return false;
  }
  // message_text: the global text of the first row whose key is the message, else the message.
  template <class Owner, class R>
  static CountedText message_display(InstanceHandle self) {
    R& r = self.as<R>();
    CountedText message = owner_message<Owner>(r);
    for (const MessageRow& row : kMessages) {
      if (message.view() != row.key) continue;
      return kit::globals_of(r.self_ref).global_texts->text(row.display_text).get();
    }
    return message;
  }
  // The message item's text and colour follow those two cells.
  template <class Owner, class R>
  static CountedText message(InstanceHandle self) {
    return self.as<R>().message_text.get();
  }
  template <class R>
  static Paint message_paint(InstanceHandle self) {
    return kit::solid(self.as<R>().message_flag.get() ? InlineShape::kGreen : InlineShape::kOrange);
  }
  template <class R>
  static CountedText item5_text(R& r) {
    return r.message_text.get();
  }
  static void install_animation_20(const kit::Install& in, PropertyCell<Paint>& cell, kit::Closure<Paint> target) {
    in.animate(cell, target, &SharedBinding::closure_01);
  }
  static constexpr auto install_animation = &install_animation_20;
};

struct InlinePopup13 {
  using Data = InlinePopup13Data;

  Cells15ImageRecord root_item;   // item 0
  Cells5Record fields_2;          // item 1, the shadow
  Cells4ArraysRecord fields_3;    // item 2, the panel
  Cells16StringsRecord fields_4;  // item 5, the message
  Cells4ArraysRecord fields_5;    // item 10, the button face
  Cells8CallbacksRecord fields_6; // item 11, the touch area
  Cells10StringRecord fields_7;   // item 12, the label
  Embedded05 part_embedded05;     // item 3; its items 8 and 9
  PropertyCell<CountedArray<f32>> layout_cache;
  PropertyCell<LayoutConstraints> column_layout_h;
  PropertyCell<LayoutConstraints> column_layout_v;
  PropertyCell<CountedArray<f32>> row_cache;
  PropertyCell<LayoutConstraints> row_layout_h;
  PropertyCell<LayoutConstraints> row_layout_v;
  PropertyCell<bool> message_flag;  // the message is an accepted key
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<CountedText> message_text;  // what the message item shows
  PropertyCell<LayoutConstraints> text_layout_h;
  PropertyCell<LayoutConstraints> text_layout_v;
  PropertyCell<CountedText> label_text;
  PropertyCell<f32> text_v_field3;
  PropertyCell<f32> text_h_field3;
  PropertyCell<f32> text_v_field5;
  PropertyCell<f32> text_h_field5;
  PropertyCell<f32> text_x;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  CallbackField<void()> close_requested;
  ParentedSelfRefBlock self_ref;

  using T = InlinePopup13;
  using fields =
      kit::Fields<&T::root_item, &T::fields_2, &T::fields_3, &T::fields_4, &T::fields_5, &T::fields_6, &T::fields_7,
                  &T::part_embedded05, &T::layout_cache, &T::column_layout_h, &T::column_layout_v, &T::row_cache,
                  &T::row_layout_h, &T::row_layout_v, &T::message_flag, &T::layout_h, &T::layout_v, &T::message_text,
                  &T::text_layout_h, &T::text_layout_v, &T::label_text, &T::text_v_field3, &T::text_h_field3,
                  &T::text_v_field5, &T::text_h_field5, &T::text_x, &T::popup_x, &T::popup_y, &T::close_requested,
                  &T::self_ref>;
  static constexpr auto item_tree() { return InlineShape::one_button_tree<T>(); }

  InlinePopup13() = default;
  InlinePopup13(InlinePopup13&&) = default;
  ~InlinePopup13() { kit::release_fields(*this); }

  static u32 holding_index(void*) noexcept { return 0; }
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::layout_h, &T::layout_v>;
  static constexpr auto item_role = &SharedItemRole::mapped<"items 5, 8, 12: 12">;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    return InlineShape::one_button_rect(out, self.as<T>(), item);
  }
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    return InlineShape::one_button_text(self.as<T>(), item, kind, out);
  }
  static PopupPosition position(T& r) { return InlineShape::position(r); }

  // The handler of the owner's message callback (ui/popup_handlers/inline_message_builders.h):
  // the message is kept in the owner's text cell, then the popup built and shown.
  template <class Owner>
  static void build_and_show(InstanceHandle owner, const CountedText& message);
  template <class Owner>
  static void close_popup_01(InstanceHandle self) {
    kit::close_popup<Owner, InlinePopupOwner<Owner>::inline_popup13_id>(self.as<T>());
  }
};
static_assert(tree::matches_row<InlinePopup13>("InlinePopup13"));

}  // namespace ui
