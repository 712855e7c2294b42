// Popup08: the confirmation of the second section's selected entry. A 340 x 220 popup of the
// dialog family (ui/components/entry_forms/dialog_family.h): the title bar, a message (the second text kind),
// a bold text showing the selected value (row 0 of the list that Global07's selected index names
// in its list of lists) and a row of two buttons. Confirm hands the value to Global07's third
// callback, the empty text when nothing is selected, and closes the popup. Cancel closes it.
//
//   section.trio_2.activated -> Popup08::build_and_show   (ui/popup_handlers/popup08_builder.cpp)
//
// Node numbering (25 nodes, 19 items): 0 the window item; 1 shadow, 2 panel, 3 the title bar's
// root, 4 the message, 5 the value, 6 the button row (no record); 7, 8 the title bar's; 9, 10 the
// buttons' roots, 11-17 and 18-24 theirs. Dynamic indices 0-2 confirm's, 3-5 cancel's.
#pragma once

#include "ui/components/entry_forms/dialog_family.h"

namespace ui {

struct Popup08 {
  Cells15ImageRecord root_item;      // item 0: width and height set, writable
  Cells5Record effect;               // item 1: the shadow
  Cells4ArraysRecord background;     // item 2: the panel
  Cells16StringsRecord message;      // item 4
  Cells10StringRecord value_text;    // item 5: shows shown_value
  Embedded05 title_bar;              // item 3; its 7 and 8
  ConditionalTrio confirm_button;    // item 9; its 11-17
  ConditionalTrio cancel_button;     // item 10; its 18-24
  PropertyCell<CountedArray<f32>> layout_cache_v;  // the column: (y, height) of child k at 2k, 2k + 1
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<CountedArray<f32>> buttons_cache;   // (x, width) of confirm, then cancel
  PropertyCell<LayoutConstraints> buttons_layout_h;
  PropertyCell<LayoutConstraints> buttons_layout_v;
  PropertyCell<LayoutConstraints> root_layout_h;   // the popup's own constraints
  PropertyCell<LayoutConstraints> root_layout_v;
  PropertyCell<CountedText> shown_value;           // the value shown and handed on
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  ParentedSelfRefBlock self_ref;  // parent: RootSectionB; indices 0 and 1

  static constexpr f32 kHeight = 220;
  static constexpr f32 kValueFontSize = 14;
  static constexpr i32 kValueFontWeight = 700;

  using T = Popup08;
  using fields = kit::Fields<&T::root_item, &T::effect, &T::background, &T::message, &T::value_text, &T::title_bar,
                             &T::confirm_button, &T::cancel_button, &T::layout_cache_v, &T::layout_h, &T::layout_v,
                             &T::buttons_cache, &T::buttons_layout_h, &T::buttons_layout_v, &T::root_layout_h,
                             &T::root_layout_v, &T::shown_value, &T::popup_x, &T::popup_y, &T::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&T::confirm_button>, kit::part_range<&T::cancel_button>>;
  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kWindowItemKind, kit::item<&T::effect>(kShadowKind), kit::item<&T::background>(kRectangleKind),
        kit::part<&T::title_bar>(), kit::item<&T::message>(kLabelKind), kit::item<&T::value_text>(kTextKind),
        kit::bare_item(kEmptyItemKind, kit::part<&T::confirm_button>(), kit::part<&T::cancel_button>()));
  }

  Popup08() = default;
  Popup08(Popup08&&) = default;
  ~Popup08() { kit::release_fields(*this); }

  // --- Item operations -------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }  // the owner item: the main window's 0
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::root_layout_h, &T::root_layout_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = &SharedItemRole::mapped<"item 3: 4; items 4, 5, 7: 12; items 9, 10: 1">;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = &SharedItemRole::mapped<"items 9, 10: 1">;
  static PopupPosition position(T& r) { return InlineShape::position(r); }  // x read, then y

  static void build_and_show(InstanceHandle section);
  static void close_popup(T& r);

  // --- Closures, in the order the builder installs them ---------------------------------------
  using S = InlineShape;
  using P = PopupBPair;
  static std::array<LayoutConstraints, 4> column(T& r, u32 orientation);
  static CountedArray<f32> layout_06(InstanceHandle self);  // the column over the height
  static LayoutConstraints layout_04(InstanceHandle self);  // the column across
  static LayoutConstraints layout_02(InstanceHandle self);  // the column along
  static constexpr auto layout_08 = &P::layout_09<T>;
  static constexpr auto layout_07 = &P::layout_08<T>;
  static constexpr auto layout_05 = &P::layout_02<T>;
  static constexpr auto layout_03 = &S::element_constraints<&T::layout_h>;
  static constexpr auto layout_01 = &S::element_constraints<&T::layout_v>;
  static CountedText bind_18(InstanceHandle self);          // the selected value
  static constexpr auto bind_06 = &P::bind_04<T>;
  static constexpr auto bind_11 = &P::bind_01<T>;
  static constexpr auto bind_05 = S::panel_paint<T>;
  static constexpr auto bind_04 = &S::global_text<T, 216>;
  static constexpr auto bind_16 = &S::cache_element<&T::layout_cache_v, 0>;
  static constexpr auto bind_14 = S::text_paint<T>;
  static constexpr auto bind_13 = &S::cache_element<&T::layout_cache_v, 3>;
  static constexpr auto bind_02 = &S::global_text<T, 215>;
  static constexpr auto bind_10 = S::text_paint<T>;
  static constexpr auto bind_12 = &S::cache_element<&T::layout_cache_v, 5>;
  static CountedText bind_15(InstanceHandle self) { return self.as<T>().shown_value.get(); }
  static void callback_01(InstanceHandle self);             // confirm
  static constexpr auto bind_01 = &S::global_text<T, 16>;
  static constexpr auto bind_17 = &S::cache_element<&T::buttons_cache, 1>;
  static constexpr auto bind_07 = &S::cache_element<&T::buttons_cache, 0>;
  static void closure_01(InstanceHandle self) { close_popup(self.as<T>()); }  // cancel
  static constexpr auto bind_08 = &S::global_text<T, 11>;
  static constexpr auto bind_03 = &S::cache_element<&T::buttons_cache, 3>;
  static constexpr auto bind_09 = &S::cache_element<&T::buttons_cache, 2>;
};
static_assert(tree::matches_row<Popup08>("Popup08"));

}  // namespace ui
