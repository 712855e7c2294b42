// InlinePopup05: a message popup of the main window, 420 x 260, with live parts. Over a shadow
// and a panel, a column: the header part (a global text), a message (a global text), a detail
// line (a global text and Global09's eighth-cell text), the progress part TwinIfPartB while
// Global09's flag_a is set, and a row: the action part IfPart58 while flag_a is clear, then a
// button that closes the popup and then tells the application (the owner's first callback
// field, through the popup's `action` field).
//
//   InlinePopup05::build_and_show<RootWindow>(root);   // ui/popup_handlers/inline_popup05_builder.h
//
// The column keeps the progress part's place (its elements 6 and 7 hold the index of its pair)
// and the row the action part's (elements 0 and 1), whether or not they hold an instance.
//
// Items: 0 the window item; 1 the shadow, 2 the panel; 3 the header's root (its items 8 and 9),
// 4 the message, 5 the detail; node 6 the progress part; 7 the row, holding node 10 (the action
// part) and the button's root 11 (its nodes 12 to 18). Dynamic indices: 0 the progress part, 1
// the action part, 2 to 4 the button's.
#pragma once

#include "runtime/conditional/conditional_slot.h"
#include "ui/components/inline_popups/entry_popup_shape.h"
#include "ui/components/inline_popups/popup_action_parts.h"
#include "ui/components/inline_shape.h"
#include "ui/components/inline_popups/twin_if_part.h"
#include "ui/components/inline_popups/inline_popup_owner.h"

namespace ui {

struct InlinePopup05 : kit::OwnDynamicNodes<InlinePopup05> {
  Cells15ImageRecord root_item;        // item 0: 420 x 260, writable
  Cells5Record item1_fields;           // item 1, the shadow
  Cells4ArraysRecord item2_fields;     // item 2, the panel
  Cells16StringsRecord message_item;   // item 4
  Cells10StringRecord detail_item;     // item 5
  Embedded05 part_embedded05;          // item 3
  ConditionalTrio button;              // item 11
  PropertyCell<CountedArray<f32>> layout_cache;  // the column; slot 3 the progress part
  PropertyCell<LayoutConstraints> layout_across;
  PropertyCell<LayoutConstraints> layout_along;
  PropertyCell<CountedArray<f32>> row_cache;  // the row; slot 0 the action part
  PropertyCell<LayoutConstraints> row_along;
  PropertyCell<LayoutConstraints> row_across;
  PropertyCell<LayoutConstraints> root_horizontal_layout;
  PropertyCell<LayoutConstraints> root_vertical_layout;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  CallbackField<void()> action;  // after the close: the owner's first callback field
  ConditionalSlot twin_slot;     // a TwinIfPartB while flag_a is set
  ConditionalSlot button_slot;   // an IfPart58 while it is clear
  ParentedSelfRefBlock self_ref;  // parent: the owner

  static constexpr f32 kWidth = 420, kHeight = 260;
  static constexpr f32 kHeaderHeight = 30;
  static constexpr i32 kMessageOption = 1;  // the message's cell 11
  static constexpr usize kHeaderText = 214, kMessageText = 86, kDetailText = 139, kButtonText = 14;
  static constexpr u32 kStringKind = 12;

  using T = InlinePopup05;
  using fields = kit::Fields<&T::root_item, &T::item1_fields, &T::item2_fields, &T::message_item, &T::detail_item,
                             &T::part_embedded05, &T::button, &T::layout_cache, &T::layout_across, &T::layout_along,
                             &T::row_cache, &T::row_along, &T::row_across, &T::root_horizontal_layout,
                             &T::root_vertical_layout, &T::popup_x, &T::popup_y, &T::action, &T::twin_slot,
                             &T::button_slot, &T::self_ref>;

  // The slots' refreshes: 1 to 3 (7 to 9) from the layouts, 4 to 6 (10 to 12) from the tree's
  // walk, span and instance queries; each a copy of its slot's one refresh.
  static constexpr auto refresh_if_1 = &conditional::Site<T, TwinIfPartB>::refresh, refresh_if_2 = refresh_if_1,
                        refresh_if_3 = refresh_if_1, refresh_if_4 = refresh_if_1, refresh_if_5 = refresh_if_1,
                        refresh_if_6 = refresh_if_1;
  static constexpr auto refresh_if_7 = &conditional::Site<T, IfPart58>::refresh, refresh_if_8 = refresh_if_7,
                        refresh_if_9 = refresh_if_7, refresh_if_10 = refresh_if_7, refresh_if_11 = refresh_if_7,
                        refresh_if_12 = refresh_if_7;
  using dynamic_nodes =
      kit::DynamicNodes<kit::slot<&T::twin_slot, TwinIfPartB, refresh_if_4, refresh_if_5, refresh_if_6>,
                        kit::slot<&T::button_slot, IfPart58, refresh_if_10, refresh_if_11, refresh_if_12>,
                        kit::part_range<&T::button>>;
  // The slot that holds instances of C.
  template <class C>
  static constexpr auto slot_of() {
    if constexpr (std::same_as<C, TwinIfPartB>) return &T::twin_slot;
    else return &T::button_slot;
  }

  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kWindowItemKind, kit::item<&T::item1_fields>(kShadowKind), kit::item<&T::item2_fields>(kRectangleKind),
        kit::part<&T::part_embedded05>(), kit::item<&T::message_item>(kLabelKind),
        kit::item<&T::detail_item>(kTextKind), kit::node<&T::twin_slot>(),
        kit::bare_item(kEmptyItemKind, kit::node<&T::button_slot>(), kit::part<&T::button>()));
  }

  InlinePopup05() = default;
  InlinePopup05(InlinePopup05&&) = default;
  ~InlinePopup05() { kit::release_fields(*this); }

  // --- Item operations -------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::root_horizontal_layout, &T::root_vertical_layout>;
  static constexpr auto item_role = &SharedItemRole::mapped<"items 4, 5, 8: 12; item 11: 1">;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static constexpr auto item_action = &EntryShape::button_action<T>;
  static constexpr auto item_actions = &SharedItemRole::mapped<"item 11: 1">;
  static PopupPosition position(T& r) { return InlineShape::position(r); }

  // --- Closures --------------------------------------------------------------------------------
  using S = InlineShape;
  static constexpr auto bind_01 = &S::cache_element<&T::row_cache, 3>;
  static constexpr auto bind_02 = &S::global_text<T, kHeaderText>;
  static constexpr auto bind_03 = &S::global_text<T, kMessageText>;
  static constexpr auto bind_04 = S::panel_paint<T>;
  static constexpr auto bind_05 = &S::cache_element<&T::layout_cache, 5>;
  static constexpr auto bind_06 = &S::cache_element<&T::layout_cache, 0>;
  static f32 bind_07(InstanceHandle self) { return SharedBinding::bind_05<T>(std::move(self)); }  // x
  static constexpr auto bind_08 = &S::global_text<T, kButtonText>;
  static constexpr auto bind_09 = S::text_paint<T>;
  static constexpr auto bind_10 = S::text_paint<T>;
  static constexpr auto bind_11 = &S::cache_element<&T::row_cache, 2>;
  static f32 bind_12(InstanceHandle self) { return SharedBinding::bind_02<T>(std::move(self)); }  // y
  static constexpr auto bind_13 = &S::cache_element<&T::layout_cache, 9>;
  static constexpr auto bind_14 = &S::cache_element<&T::layout_cache, 3>;
  static CountedText string_01(InstanceHandle self);        // text 139, then Global09's text cell 9
  static constexpr auto layout_01 = &S::element_constraints<&T::layout_along>;
  static LayoutConstraints layout_02(InstanceHandle self);  // the row along
  static LayoutConstraints layout_03(InstanceHandle self);  // the row across
  static constexpr auto layout_04 = &S::element_constraints<&T::layout_across>;
  static CountedArray<f32> layout_05(InstanceHandle self);  // the row over the width less 28
  static LayoutConstraints layout_06(InstanceHandle self);  // the column across
  static LayoutConstraints layout_07(InstanceHandle self);  // the column along
  static CountedArray<f32> layout_08(InstanceHandle self);  // the column over the height

  // The button: the owner's id field read and, when it names this very popup, zeroed and the
  // popup closed (nothing while the owner is gone or the id is 0 or names a newer popup); then
  // the popup's `action` field, always.
  template <class Owner>
  static void close_popup_01(InstanceHandle self) {
    T& r = self.as<T>();
    kit::close_popup<Owner, InlinePopupOwner<Owner>::inline_popup05_id>(r);
    callbacks::invoke(r.action);
  }
  // `action`: the owner's first callback field; nothing while the owner is gone.
  template <class Owner>
  static void callback_01(InstanceHandle self) {
    if (InstanceHandle owner = self.as<T>().self_ref.parent.upgrade())
      callbacks::invoke(owner.as<Owner>().*InlinePopupOwner<Owner>::popup05_closed);
  }

  template <class Owner>
  static void build_and_show(InstanceHandle owner);
};

static_assert(tree::matches_row<InlinePopup05>("InlinePopup05"));

}  // namespace ui
