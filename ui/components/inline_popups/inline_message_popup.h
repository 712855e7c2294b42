// InlineMessagePopup<Member>: the inline message popup with one button, the record and item
// operations that InlinePopup02, InlinePopup04, InlinePopup06 and InlinePopup09 share. Each is
// this template over its member data (ui/components/inline_popups/inline_popup02.h and siblings); InlinePopup13
// is the same shape with two more cells (ui/components/inline_popups/inline_popup13.h).
//
//   InlinePopup04::build_and_show<Root>(root);   // ui/popup_handlers/inline_message_builders.h
//   InlinePopup04& p = shown.as<InlinePopup04>();
//   p.fields_4.text.get();                       // the message
//
// What a member's data gives:
//   kWidth, kHeight       the popup's size, set and left writable
//   kHeaderText           the header's text (a global text number)
//   kMessagePaint         the message's colour: the scheme's text colour, or constant orange
//   message<Owner, R>     the closure of the message text
//   item5_text(R&)        what the message item answers as its string property
//   kClosesPopup17        whether its builder first closes the timer popup and runs the timer
//   id_field<Owner>()     the owner's PopupId field of the member
//   install_animation_NN  the member's installer of the animated button face
//
// Items (the tree index is the item index): 0 the window item; 1 the shadow and 2 the panel
// that fill it; 3 to 7 the column's rows (the header part's root, a spacer, the message, a
// spacer, the button row); 8 and 9 the header's items; 10 the button face in the row, 11 its
// touch area and 12 its label. Items 4, 6 and 7 have no record.
#pragma once

#include "ui/components/inline_shape.h"
#include "ui/components/inline_popups/inline_popup_owner.h"

namespace ui {

enum class MessagePaint : u8 {
  scheme,    // bound: the scheme's text colour
  constant,  // set to orange and marked constant
  flag,      // bound: green for an accepted message, orange otherwise
};

// The message of the members that show one global text: the message cell is bound to it, and
// the message item answers it read from the text table directly.
template <usize N>
struct GlobalTextMessage {
  static constexpr usize kMessageText = N;
  template <class Owner, class R>
  static CountedText message(InstanceHandle self) {
    return InlineShape::global_text<R, N>(std::move(self));
  }
  template <class R>
  static CountedText item5_text(R& r) {
    return InlineShape::text_of<N>(kit::globals_of(r.self_ref));
  }
};

template <class Member>
struct InlineMessagePopup {
  using Data = Member;

  Cells15ImageRecord root_item;   // item 0; cells 1 and 2 the popup's width and height
  Cells5Record fields_2;          // item 1, the shadow
  Cells4ArraysRecord fields_3;    // item 2, the panel
  Cells16StringsRecord fields_4;  // item 5, the message
  Cells4ArraysRecord fields_5;    // item 10, the button face
  Cells8CallbacksRecord fields_6; // item 11, the button's touch area
  Cells10StringRecord fields_7;   // item 12, the button's label
  Embedded05 part_embedded05;     // item 3, the header; its items 8 and 9
  PropertyCell<CountedArray<f32>> layout_cache;  // the column: row r at 2r and 2r + 1
  PropertyCell<LayoutConstraints> column_layout_h;
  PropertyCell<LayoutConstraints> column_layout_v;
  PropertyCell<CountedArray<f32>> row_cache;  // the button row: the button's x and width
  PropertyCell<LayoutConstraints> row_layout_h;
  PropertyCell<LayoutConstraints> row_layout_v;
  PropertyCell<LayoutConstraints> layout_h;  // the popup's own, orientation 0
  PropertyCell<LayoutConstraints> layout_v;  // orientation 1
  PropertyCell<LayoutConstraints> text_layout_h;  // the label's constraints
  PropertyCell<LayoutConstraints> text_layout_v;
  PropertyCell<CountedText> label_text;  // what item 12 answers
  PropertyCell<f32> text_v_field3;       // the label measured: vertical smallest,
  PropertyCell<f32> text_h_field3;       // horizontal smallest,
  PropertyCell<f32> text_v_field5;       // vertical asked-for,
  PropertyCell<f32> text_h_field5;       // horizontal asked-for length
  PropertyCell<f32> text_x;              // the label's x in its button
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  CallbackField<void()> close_requested;  // the button's handler invokes it
  ParentedSelfRefBlock self_ref;          // parent: the owner

  using T = InlineMessagePopup;
  using fields =
      kit::Fields<&T::root_item, &T::fields_2, &T::fields_3, &T::fields_4, &T::fields_5, &T::fields_6, &T::fields_7,
                  &T::part_embedded05, &T::layout_cache, &T::column_layout_h, &T::column_layout_v, &T::row_cache,
                  &T::row_layout_h, &T::row_layout_v, &T::layout_h, &T::layout_v, &T::text_layout_h,
                  &T::text_layout_v, &T::label_text, &T::text_v_field3, &T::text_h_field3, &T::text_v_field5,
                  &T::text_h_field5, &T::text_x, &T::popup_x, &T::popup_y, &T::close_requested, &T::self_ref>;
  static constexpr auto item_tree() { return InlineShape::one_button_tree<T>(); }

  InlineMessagePopup() = default;
  InlineMessagePopup(InlineMessagePopup&&) = default;
  ~InlineMessagePopup() { kit::release_fields(*this); }

  // --- Item operations -------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }  // the owner's window item
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::layout_h, &T::layout_v>;
  static constexpr auto item_role = &SharedItemRole::mapped<"items 5, 8, 12: 12">;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    return InlineShape::one_button_rect(out, self.as<T>(), item);
  }
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    return InlineShape::one_button_text(self.as<T>(), item, kind, out);
  }
  static PopupPosition position(T& r) { return InlineShape::position(r); }

  // --- Builder and close (ui/popup_handlers/inline_message_builders.h) -------------------------
  template <class Owner>
  static void build_and_show(InstanceHandle owner);
  // The close handler: the owner's id field for the member read and zeroed, a non-zero id closed;
  // nothing while the owner is gone.
  template <class Owner>
  static void close_popup_01(InstanceHandle self) {
    kit::close_popup<Owner, Member::template id_field<Owner>()>(self.as<T>());
  }
};

}  // namespace ui
