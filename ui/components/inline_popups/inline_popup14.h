// InlinePopup14: the main window's popup of three actions on a text, 420 x 420. Over a shadow and
// a panel, a column of five rows: the header part (a global text), a label (a fixed four-byte
// text followed by Global10's text) and three entries (ConditionalTrio parts) with global texts.
// Each entry tells the application through the global records' callbacks and closes the popup.
//
//   InlinePopup14::build_and_show<RootWindow>(root, text);   // text into Global10 first
//   press(entry_2): Global07 callback 1 (Global10's text, ""), Global10 callbacks 2 and 1, close
//
// Items: 0 the window item; 1 the shadow and 2 the panel; 3 the header's root (its items 8 and 9),
// 4 the label, 5, 6 and 7 the entries' roots (their items 10-16, 17-23 and 24-30). Dynamic
// indices 0 to 8: three per entry.
#pragma once

#include "ui/components/inline_popups/entry_popup_shape.h"
#include "ui/components/inline_shape.h"
#include "ui/components/inline_popups/inline_popup_owner.h"

namespace ui {

struct InlinePopup14 : kit::OwnDynamicNodes<InlinePopup14> {
  Cells15ImageRecord root_item;     // item 0: 420 x 420, writable
  Cells5Record item1_fields;        // item 1, the shadow
  Cells4ArraysRecord item2_fields;  // item 2, the panel
  Cells10StringRecord item4_fields;  // item 4, the label
  Embedded05 part_embedded05;       // item 3
  ConditionalTrio entry_1;          // item 5
  ConditionalTrio entry_2;          // item 6
  ConditionalTrio entry_3;          // item 7
  PropertyCell<CountedArray<f32>> layout_cache;  // the column: row r at 2r and 2r + 1
  PropertyCell<LayoutConstraints> column_layout_h;
  PropertyCell<LayoutConstraints> column_layout_v;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  ParentedSelfRefBlock self_ref;  // parent: the owner

  static constexpr f32 kSide = 420;         // width and height
  static constexpr f32 kRowHeight = 30;     // every row of the column
  static constexpr f32 kEndPadding = 14;    // after the last row
  // The entries' vertical stretch (s) and the second and third entries' largest height (m).
  static constexpr f32 kEntryStretch = 0, kEntryMax = 30;
  static constexpr std::string_view kLabelHead = "For ";  // the label's fixed start
  static_assert(kLabelHead.size() == 4);
  static constexpr usize kHeaderText = 230, kText1 = 5, kText2 = 6, kText3 = 19;
  static constexpr u32 kStringKind = 12;

  using T = InlinePopup14;
  using fields = kit::Fields<&T::root_item, &T::item1_fields, &T::item2_fields, &T::item4_fields,
                             &T::part_embedded05, &T::entry_1, &T::entry_2, &T::entry_3, &T::layout_cache,
                             &T::column_layout_h, &T::column_layout_v, &T::layout_h, &T::layout_v, &T::popup_x,
                             &T::popup_y, &T::self_ref>;
  using dynamic_nodes =
      kit::DynamicNodes<kit::part_range<&T::entry_1>, kit::part_range<&T::entry_2>, kit::part_range<&T::entry_3>>;

  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(kWindowItemKind, kit::item<&T::item1_fields>(kShadowKind),
                                    kit::item<&T::item2_fields>(kRectangleKind), kit::part<&T::part_embedded05>(),
                                    kit::item<&T::item4_fields>(kTextKind), kit::part<&T::entry_1>(),
                                    kit::part<&T::entry_2>(), kit::part<&T::entry_3>());
  }

  InlinePopup14() = default;
  InlinePopup14(InlinePopup14&&) = default;
  ~InlinePopup14() { kit::release_fields(*this); }

  // --- Item operations -------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::layout_h, &T::layout_v>;
  // Roles: the label and the header's text 12, the entries' roots 1, the rows' other items 0.
  static constexpr auto item_role = &SharedItemRole::mapped<"items 4, 8: 12; items 5, 6, 7: 1">;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = &SharedItemRole::mapped<"items 5, 6, 7: 1">;
  static PopupPosition position(T& r) { return InlineShape::position(r); }

  // --- Closures --------------------------------------------------------------------------------
  using S = InlineShape;
  static f32 bind_01(InstanceHandle self) { return SharedBinding::bind_02<T>(std::move(self)); }  // y
  static f32 bind_11(InstanceHandle self) { return SharedBinding::bind_05<T>(std::move(self)); }  // x
  static constexpr auto bind_02 = S::text_paint<T>;
  static constexpr auto bind_05 = S::panel_paint<T>;
  static constexpr auto bind_03 = &S::cache_element<&T::layout_cache, 0>;
  static constexpr auto bind_09 = &S::cache_element<&T::layout_cache, 4>;
  static constexpr auto bind_10 = &S::cache_element<&T::layout_cache, 6>;
  static constexpr auto bind_08 = &S::cache_element<&T::layout_cache, 8>;
  static constexpr auto bind_07 = &S::global_text<T, kHeaderText>;
  static constexpr auto bind_12 = &S::global_text<T, kText1>;
  static constexpr auto bind_06 = &S::global_text<T, kText2>;
  static constexpr auto bind_04 = &S::global_text<T, kText3>;
  static CountedText string_02(InstanceHandle self);         // kLabelHead, then Global10's text
  static LayoutConstraints layout_02(InstanceHandle self);   // the column along
  static CountedArray<f32> layout_03(InstanceHandle self);   // the column solved over the height
  static LayoutConstraints layout_04(InstanceHandle self);   // the column across
  static constexpr auto layout_05 = &S::element_constraints<&T::column_layout_h>;
  static constexpr auto layout_01 = &S::element_constraints<&T::column_layout_v>;

  // The entries' handlers: the third tells Global10 (callback 1), the first Global07 (callback 1
  // with Global10's text and an empty text) and then Global10 (callback 1), the second the same
  // with Global10's callback 2 between them; each then closes the popup. Once the popup was
  // closed they do nothing.
  template <class Owner>
  static void callback_01(InstanceHandle self);
  template <class Owner>
  static void callback_02(InstanceHandle self);
  template <class Owner>
  static void callback_03(InstanceHandle self);
  // The owner's id field read; when it names this very popup, zeroed and the popup closed.
  template <class Owner>
  static void close_popup(T& r) {
    kit::close_popup<Owner, InlinePopupOwner<Owner>::inline_popup14_id>(r);
  }
  // Whether the popup was closed (its owner's id field no longer names it): a held popup's
  // entries then tell nothing.
  template <class Owner>
  static bool is_closed(T& r) {
    return kit::is_closed_popup<Owner, InlinePopupOwner<Owner>::inline_popup14_id>(r);
  }

  // The owner's handler (ui/popup_handlers/inline_popup14_builder.h).
  template <class Owner>
  static void build_and_show(InstanceHandle owner, const CountedText& text);

  // The steps the three handlers share.
  static void tell_global07(T& r);
  static void tell_global10(T& r, u32 callback);
};

static_assert(tree::matches_row<InlinePopup14>("InlinePopup14"));

template <class Owner>
void InlinePopup14::callback_01(InstanceHandle self) {
  T& r = self.as<T>();
  if (is_closed<Owner>(r)) return;
  tell_global10(r, 1);
  close_popup<Owner>(r);
}
template <class Owner>
void InlinePopup14::callback_02(InstanceHandle self) {
  T& r = self.as<T>();
  if (is_closed<Owner>(r)) return;
  tell_global07(r);
  tell_global10(r, 1);
  close_popup<Owner>(r);
}
template <class Owner>
void InlinePopup14::callback_03(InstanceHandle self) {
  T& r = self.as<T>();
  if (is_closed<Owner>(r)) return;
  tell_global07(r);
  tell_global10(r, 2);
  tell_global10(r, 1);
  close_popup<Owner>(r);
}

}  // namespace ui
