// InlinePopup07: a status popup of the main window, 400 x 280, with live parts. Over a shadow and
// a panel, a column: the header part (a global text), three texts (a global text and Global09's
// eighth-cell text; two global texts around Global09's number scaled by kNumberFactor; Global09's
// ninth-cell text), the progress part TwinIfPartA while flag_7 is set, the green note IfPart55
// while flag_2 is set, and a button row: IfPart56 while both flags are clear, IfPart57 while
// flag_2 is set, and a button whose text follows flag_7. The button first calls Global09's
// second callback field while flag_7 is set, then closes the popup.
//
//   InlinePopup07::build_and_show<RootWindow>(root);   // ui/popup_handlers/inline_popup07_builder.h
//
// Global09's cells, counted from 1: flag_2 is cell 3, number_5 cell 6, flag_7 cell 8, text_8
// cell 9, text_9 cell 10. The column keeps the two parts' places (elements 8 to 11 hold the
// indices of their pairs) and the button row its two slots' (elements 0 to 3).
//
// Items: 0 the window item; 1 the shadow, 2 the panel; 3 the header's root (its items 10 and
// 11), 4, 5 and 6 the texts; nodes 7 and 8 the progress part and the note; 9 the button row,
// holding nodes 12 and 13 (the two action parts) and the button's root 14 (its nodes 15 to 21).
// Dynamic indices: 0 to 3 the slots in record order, 4 to 6 the button's.
#pragma once

#include "runtime/conditional/conditional_slot.h"
#include "ui/components/inline_popups/entry_popup_shape.h"
#include "ui/components/inline_popups/popup_green_note.h"
#include "ui/components/inline_popups/popup_action_parts.h"
#include "ui/components/inline_shape.h"
#include "ui/components/inline_popups/twin_if_part.h"
#include "ui/components/inline_popups/inline_popup_owner.h"

namespace ui {

struct InlinePopup07 : kit::OwnDynamicNodes<InlinePopup07> {
  Cells15ImageRecord root_item;       // item 0: 400 x 280, writable
  Cells5Record item1_fields;          // item 1, the shadow
  Cells4ArraysRecord item2_fields;    // item 2, the panel
  Cells10StringRecord text_1;         // item 4
  Cells10StringRecord text_2;         // item 5
  Cells16StringsRecord text_3;        // item 6
  Embedded05 part_embedded05;         // item 3
  ConditionalTrio button;             // item 14
  PropertyCell<CountedArray<f32>> layout_cache;  // the column; slots 4 and 5 the parts
  PropertyCell<LayoutConstraints> layout_across;
  PropertyCell<LayoutConstraints> layout_along;
  PropertyCell<CountedArray<f32>> row_cache;  // the button row; slots 0 and 1 the parts
  PropertyCell<LayoutConstraints> row_along;
  PropertyCell<LayoutConstraints> row_across;
  PropertyCell<LayoutConstraints> root_horizontal_layout;
  PropertyCell<LayoutConstraints> root_vertical_layout;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  ConditionalSlot twin_slot;      // a TwinIfPartA while flag_7 is set
  ConditionalSlot text_slot;      // an IfPart55 while flag_2 is set
  ConditionalSlot button_slot_1;  // an IfPart56 while both are clear
  ConditionalSlot button_slot_2;  // an IfPart57 while flag_2 is set
  ParentedSelfRefBlock self_ref;  // parent: the owner

  static constexpr f32 kWidth = 400, kHeight = 280;
  static constexpr f32 kHeaderHeight = 30;
  static constexpr f64 kNumberFactor = 0.5;  // Global09's number, scaled, then rounded
  static constexpr i32 kText3Option = 1;     // the third text's cell 11
  static constexpr usize kHeaderText = 233, kText1 = 139, kText2Head = 162, kText2Tail = 163;
  static constexpr usize kButtonWhenSet = 11, kButtonWhenClear = 35;
  static constexpr u32 kStringKind = 12;

  using T = InlinePopup07;
  using fields = kit::Fields<&T::root_item, &T::item1_fields, &T::item2_fields, &T::text_1, &T::text_2, &T::text_3,
                             &T::part_embedded05, &T::button, &T::layout_cache, &T::layout_across, &T::layout_along,
                             &T::row_cache, &T::row_along, &T::row_across, &T::root_horizontal_layout,
                             &T::root_vertical_layout, &T::popup_x, &T::popup_y, &T::twin_slot, &T::text_slot,
                             &T::button_slot_1, &T::button_slot_2, &T::self_ref>;

  // The slots' refreshes: per slot three from the layouts, three from the tree's walk, span and
  // instance queries (in that order); each a copy of its slot's one refresh.
  static constexpr auto refresh_if_1 = &conditional::Site<T, TwinIfPartA>::refresh, refresh_if_12 = refresh_if_1,
                        refresh_if_18 = refresh_if_1, refresh_if_2 = refresh_if_1, refresh_if_4 = refresh_if_1,
                        refresh_if_5 = refresh_if_1;
  static constexpr auto refresh_if_9 = &conditional::Site<T, IfPart55>::refresh, refresh_if_10 = refresh_if_9,
                        refresh_if_14 = refresh_if_9, refresh_if_6 = refresh_if_9, refresh_if_8 = refresh_if_9,
                        refresh_if_13 = refresh_if_9;
  static constexpr auto refresh_if_3 = &conditional::Site<T, IfPart56>::refresh, refresh_if_20 = refresh_if_3,
                        refresh_if_21 = refresh_if_3, refresh_if_15 = refresh_if_3, refresh_if_16 = refresh_if_3,
                        refresh_if_17 = refresh_if_3;
  static constexpr auto refresh_if_7 = &conditional::Site<T, IfPart57>::refresh, refresh_if_11 = refresh_if_7,
                        refresh_if_19 = refresh_if_7, refresh_if_22 = refresh_if_7, refresh_if_23 = refresh_if_7,
                        refresh_if_24 = refresh_if_7;
  using dynamic_nodes =
      kit::DynamicNodes<kit::slot<&T::twin_slot, TwinIfPartA, refresh_if_2, refresh_if_4, refresh_if_5>,
                        kit::slot<&T::text_slot, IfPart55, refresh_if_6, refresh_if_8, refresh_if_13>,
                        kit::slot<&T::button_slot_1, IfPart56, refresh_if_15, refresh_if_16, refresh_if_17>,
                        kit::slot<&T::button_slot_2, IfPart57, refresh_if_22, refresh_if_23, refresh_if_24>,
                        kit::part_range<&T::button>>;
  // The slot that holds instances of C.
  template <class C>
  static constexpr auto slot_of() {
    if constexpr (std::same_as<C, IfPart56>) return &T::button_slot_1;
    else return &T::button_slot_2;
  }

  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kWindowItemKind, kit::item<&T::item1_fields>(kShadowKind), kit::item<&T::item2_fields>(kRectangleKind),
        kit::part<&T::part_embedded05>(), kit::item<&T::text_1>(kTextKind), kit::item<&T::text_2>(kTextKind),
        kit::item<&T::text_3>(kLabelKind), kit::node<&T::twin_slot>(), kit::node<&T::text_slot>(),
        kit::bare_item(kEmptyItemKind, kit::node<&T::button_slot_1>(), kit::node<&T::button_slot_2>(),
                       kit::part<&T::button>()));
  }

  InlinePopup07() = default;
  InlinePopup07(InlinePopup07&&) = default;
  ~InlinePopup07() { kit::release_fields(*this); }

  // --- Item operations -------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::root_horizontal_layout, &T::root_vertical_layout>;
  static constexpr auto item_role = &SharedItemRole::mapped<"items 4, 5, 6, 10: 12; item 14: 1">;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static constexpr auto item_action = &EntryShape::button_action<T>;
  static constexpr auto item_actions = &SharedItemRole::mapped<"item 14: 1">;
  static PopupPosition position(T& r) { return InlineShape::position(r); }

  // --- Closures --------------------------------------------------------------------------------
  using S = InlineShape;
  static constexpr auto bind_01 = S::text_paint<T>;
  static constexpr auto bind_02 = &S::cache_element<&T::layout_cache, 3>;
  static constexpr auto bind_03 = S::text_paint<T>;
  static constexpr auto bind_04 = &S::global_text<T, kHeaderText>;
  static constexpr auto bind_05 = &S::cache_element<&T::layout_cache, 5>;
  static f32 bind_06(InstanceHandle self) { return SharedBinding::bind_02<T>(std::move(self)); }  // y
  static constexpr auto bind_07 = &S::cache_element<&T::row_cache, 4>;
  static constexpr auto bind_08 = &S::cache_element<&T::layout_cache, 0>;
  static constexpr auto bind_09 = S::text_paint<T>;
  static constexpr auto bind_10 = &S::cache_element<&T::layout_cache, 13>;
  static constexpr auto bind_11 = &S::cache_element<&T::layout_cache, 7>;
  static CountedText bind_12(InstanceHandle self);  // the button's text: by flag_7, only the chosen read
  static f32 bind_13(InstanceHandle self) { return SharedBinding::bind_05<T>(std::move(self)); }  // x
  static constexpr auto bind_14 = &S::cache_element<&T::row_cache, 5>;
  static constexpr auto bind_15 = S::panel_paint<T>;
  static CountedText bind_16(InstanceHandle self);    // Global09's text_9
  static CountedText string_01(InstanceHandle self);  // text 139, then Global09's text_8
  static CountedText string_02(InstanceHandle self);  // text 162, the scaled number, text 163
  static LayoutConstraints layout_01(InstanceHandle self);  // the column across
  static constexpr auto layout_02 = &S::element_constraints<&T::layout_across>;
  static CountedArray<f32> layout_03(InstanceHandle self);  // the column over the height
  static constexpr auto layout_04 = &S::element_constraints<&T::layout_along>;
  static LayoutConstraints layout_05(InstanceHandle self);  // the button row along
  static LayoutConstraints layout_06(InstanceHandle self);  // the column along
  static CountedArray<f32> layout_07(InstanceHandle self);  // the button row over the width less 28
  static LayoutConstraints layout_08(InstanceHandle self);  // the button row across

  // The button: Global09's second callback field while flag_7 is set, then the owner's id field
  // read and, when it names this very popup, zeroed and the popup closed (an id of 0 or of a
  // newer popup closes nothing).
  static void tell_while_flagged(T& r);
  template <class Owner>
  static void close_popup_01(InstanceHandle self) {
    T& r = self.as<T>();
    tell_while_flagged(r);
    kit::close_popup<Owner, InlinePopupOwner<Owner>::inline_popup07_id>(r);
  }

  template <class Owner>
  static void build_and_show(InstanceHandle owner);
};

static_assert(tree::matches_row<InlinePopup07>("InlinePopup07"));

}  // namespace ui
