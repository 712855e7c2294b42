// TwinPopupA and TwinPopupB: the list page's two small popups of one shape (340 x 210): a header,
// a label beside a middle part, and the confirm and cancel buttons. A asks for a text (an
// Embedded04 field); B offers four choices (a ModelCursor over four static texts). Confirm hands
// the result to a Global02 callback and closes; cancel closes. The records are each type's own;
// every binding, handler and query is one body over both (TwinPopup<R>), and A's item queries,
// placement and button-row closures are PopupC1's, whose record has the same parts in the same
// places.
//
//   show_twin_popup_a(section_c_handle(root));   // ui/popup_handlers/section_c_popups.h
//
// Tree (A; B where it differs): 0 the window item; 1 the shade; 2 the panel holding 3 the header
// (6, 7), 4 the middle row (8 the label, 9 the middle part: A 10-18, B 10-16) and 5 the button row
// (A 19, 20 with 21-27, 28-34; B 17, 18 with 19-25, 26-32).
#pragma once

#include "platform/window/self_handler.h"
#include "runtime/properties/scoped_read.h"
#include "ui/components/entry_forms/popup_c1.h"

namespace ui {

// The shape's members in a twin's record: the records name them alike but for the middle part
// (Middle), whose root is node 9 and whose MiddleChildren nodes come after it; the buttons' roots
// are nodes FirstRoot and FirstRoot + 1.
template <class R, auto Middle, u32 FirstRoot, u32 MiddleChildren>
struct TwinShape {
  static constexpr auto header = &R::embedded05;
  static constexpr auto middle = Middle;
  static constexpr auto first = &R::trio_1;
  static constexpr auto second = &R::trio_2;
  static constexpr auto label = &R::label_1;
  static constexpr auto caption = &R::text_b;
  static constexpr auto inner_width = &R::value_a;
  static constexpr auto column_cache = &R::layout_1_cache;
  static constexpr auto column_across = &R::layout_1_info_across;
  static constexpr auto column_along = &R::layout_1_info_along;
  static constexpr auto row_cache = &R::layout_2_cache;
  static constexpr auto row_along = &R::layout_2_info_along;
  static constexpr auto row_across = &R::layout_2_info_across;
  static constexpr auto buttons_cache = &R::layout_3_cache;
  static constexpr auto buttons_along = &R::layout_3_info_along;
  static constexpr auto buttons_across = &R::layout_3_info_across;
  static constexpr auto own_across = &R::layout_info_h;
  static constexpr auto own_along = &R::layout_info_v;
  static constexpr u32 first_root = FirstRoot;
  static constexpr u32 middle_children = MiddleChildren;
};

struct TwinPopupA : SmallPopupRecord<TwinPopupA> {
  Cells15ImageRecord root_item;
  Cells5Record shade_item;
  Cells4ArraysRecord box_1;
  Cells4ArraysRecord box_2;
  Cells10StringRecord label_1;
  Embedded05 embedded05;
  Embedded04 embedded04;
  ConditionalTrio trio_1;
  ConditionalTrio trio_2;
  PropertyCell<CountedArray<f32>> layout_1_cache;
  PropertyCell<LayoutConstraints> layout_1_info_across;
  PropertyCell<LayoutConstraints> layout_1_info_along;
  PropertyCell<CountedArray<f32>> layout_2_cache;
  PropertyCell<LayoutConstraints> layout_2_info_along;
  PropertyCell<LayoutConstraints> layout_2_info_across;
  PropertyCell<CountedArray<f32>> layout_3_cache;
  PropertyCell<LayoutConstraints> layout_3_info_along;
  PropertyCell<LayoutConstraints> layout_3_info_across;
  PropertyCell<LayoutConstraints> layout_info_h;
  PropertyCell<LayoutConstraints> layout_info_v;
  PropertyCell<CountedText> text_a;  // the entered text: Global02's text 7 until the first edit
  PropertyCell<CountedText> text_b;
  PropertyCell<f32> value_a;         // the inner width
  PropertyCell<f32> value_b;         // placement x
  PropertyCell<f32> value_c;         // placement y
  ParentedSelfRefBlock self_ref;

  using R = TwinPopupA;
  using Shape = TwinShape<R, &R::embedded04, 19, 9>;
  using fields = kit::Fields<&R::root_item, &R::shade_item, &R::box_1, &R::box_2, &R::label_1, &R::embedded05,
                             &R::embedded04, &R::trio_1, &R::trio_2, &R::layout_1_cache, &R::layout_1_info_across,
                             &R::layout_1_info_along, &R::layout_2_cache, &R::layout_2_info_along,
                             &R::layout_2_info_across, &R::layout_3_cache, &R::layout_3_info_along,
                             &R::layout_3_info_across, &R::layout_info_h, &R::layout_info_v, &R::text_a, &R::text_b,
                             &R::value_a, &R::value_b, &R::value_c, &R::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&R::embedded04>, kit::part_range<&R::trio_1>,
                                          kit::part_range<&R::trio_2>>;
  static constexpr auto item_tree() {
    return kit::item<&R::root_item>(
        kWindowItemKind, kit::item<&R::shade_item>(kShadowKind),
        kit::item<&R::box_1>(kRectangleKind, kit::part<&R::embedded05>(),
                             kit::item<&R::box_2>(kRectangleKind, kit::item<&R::label_1>(kTextKind),
                                                  kit::part<&R::embedded04>()),
                             kit::bare_item(kEmptyItemKind, kit::part<&R::trio_1>(), kit::part<&R::trio_2>())));
  }


  // --- Item operations: the shape's (SmallPopupRecord), one body with PopupC1's ---
  using Form = SmallPopupShape<R>;
  static constexpr auto layout_constraints = &SharedLayout::cells<&R::layout_info_h, &R::layout_info_v>;
  static constexpr auto item_actions = &SharedItemRole::mapped<"item 9: 32; items 19, 20: 1">;
  static PopupPosition position(R& r) { return {r.value_b.get(), r.value_c.get()}; }

  TwinPopupA() = default;
  TwinPopupA(TwinPopupA&&) = default;
  ~TwinPopupA() { kit::release_fields(*this); }
};

struct TwinPopupB : SmallPopupRecord<TwinPopupB> {
  Cells15ImageRecord root_item;
  Cells5Record shade_item;
  Cells4ArraysRecord box_1;
  Cells4ArraysRecord box_2;
  Cells10StringRecord label_1;
  Embedded05 embedded05;
  ModelCursor cursor;
  ConditionalTrio trio_1;
  ConditionalTrio trio_2;
  PropertyCell<CountedArray<f32>> layout_1_cache;
  PropertyCell<LayoutConstraints> layout_1_info_across;
  PropertyCell<LayoutConstraints> layout_1_info_along;
  PropertyCell<CountedArray<f32>> layout_2_cache;
  PropertyCell<LayoutConstraints> layout_2_info_along;
  PropertyCell<LayoutConstraints> layout_2_info_across;
  PropertyCell<CountedArray<f32>> layout_3_cache;
  PropertyCell<LayoutConstraints> layout_3_info_along;
  PropertyCell<LayoutConstraints> layout_3_info_across;
  PropertyCell<LayoutConstraints> layout_info_h;
  PropertyCell<LayoutConstraints> layout_info_v;
  PropertyCell<i32> int_a;           // Global02's int 2; nothing here reads it
  PropertyCell<CountedText> text_b;
  PropertyCell<f32> value_a;
  PropertyCell<f32> value_b;
  PropertyCell<f32> value_c;
  SelfHandlerField self_handler;     // filled by the post-creation step
  ParentedSelfRefBlock self_ref;

  using R = TwinPopupB;
  // The scoped read of the popup's integer cell, with a binding made current for the read.
  static constexpr auto read_cell_24 = &CurrentBindingScope::read_cell<&TwinPopupB::int_a>;
  using Shape = TwinShape<R, &R::cursor, 17, 7>;
  using fields = kit::Fields<&R::root_item, &R::shade_item, &R::box_1, &R::box_2, &R::label_1, &R::embedded05,
                             &R::cursor, &R::trio_1, &R::trio_2, &R::layout_1_cache, &R::layout_1_info_across,
                             &R::layout_1_info_along, &R::layout_2_cache, &R::layout_2_info_along,
                             &R::layout_2_info_across, &R::layout_3_cache, &R::layout_3_info_along,
                             &R::layout_3_info_across, &R::layout_info_h, &R::layout_info_v, &R::int_a, &R::text_b,
                             &R::value_a, &R::value_b, &R::value_c, &R::self_handler, &R::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&R::cursor>, kit::part_range<&R::trio_1>,
                                          kit::part_range<&R::trio_2>>;
  static constexpr auto item_tree() {
    return kit::item<&R::root_item>(
        kWindowItemKind, kit::item<&R::shade_item>(kShadowKind),
        kit::item<&R::box_1>(kRectangleKind, kit::part<&R::embedded05>(),
                             kit::item<&R::box_2>(kRectangleKind, kit::item<&R::label_1>(kTextKind),
                                                  kit::part<&R::cursor>()),
                             kit::bare_item(kEmptyItemKind, kit::part<&R::trio_1>(), kit::part<&R::trio_2>())));
  }


  // --- Item operations: the shape's (SmallPopupRecord), one body with PopupC1's ---
  using Form = SmallPopupShape<R>;
  static constexpr auto layout_constraints = &SharedLayout::cells<&R::layout_info_h, &R::layout_info_v>;
  static constexpr auto item_actions = &SharedItemRole::mapped<"item 9: 8; items 17, 18: 1">;
  static PopupPosition position(R& r) { return {r.value_b.get(), r.value_c.get()}; }

  TwinPopupB() = default;
  TwinPopupB(TwinPopupB&&) = default;
  ~TwinPopupB() { kit::release_fields(*this); }
};

// The one body of both types: create, post-creation step, close, closures and queries.
template <class R>
struct TwinPopup : SmallPopupConstants {
  using Form = SmallPopupShape<R>;
  static constexpr bool kIsA = std::is_same_v<R, TwinPopupA>;

  // Per type: the Global02 cell bound to the one differing cell, texts, and the page's id field.
  static constexpr usize kOwnCell = kIsA ? 15 : 9;          // text 7 or int 2
  static constexpr usize kLabelText = kIsA ? 98 : 97;
  static constexpr usize kHeaderText = kIsA ? 218 : 232;
  static constexpr usize kConfirmText = kIsA ? 40 : 43;
  static constexpr usize kCancelText = 11;
  static constexpr usize kPlaceholderText = 200;
  static constexpr usize kConfirmFirst = kIsA ? 12 : 10;    // text 4 or text 3
  // B's choices: the index tested against 0, -a1 and -a2 (a2 is H) in f64.
  static constexpr f64 kEpsilon = 0.01, kA1 = -1, kA2 = kLabelMargin;
  static constexpr f64 kChoices[4] = {10, 20, 30, 40};
  static constexpr PopupId RootSectionC::*kIdField = kIsA ? &RootSectionC::popup_id_twin_a : &RootSectionC::popup_id_twin_b;

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void register_all(const kit::Install& in, R& r);
  static void init_instance(const InstanceHandle& self);
  static void close_popup(R& r) { kit::close_popup<RootSectionC, kIdField>(r); }

  // Closures with bodies of their own (the rest are the shape's).
  static auto own_value(InstanceHandle self) {
    R& r = self.as<R>();
    return kit::globals_of(r.self_ref).global02->template cell<kOwnCell>().get();
  }
  static CountedText field_text(InstanceHandle self) { return self.as<TwinPopupA>().text_a.get(); }
  static void on_field_edited(InstanceHandle self, const CountedText& text) {
    PropertyCell<CountedText>::set_string(&self.as<TwinPopupA>().text_a, text);
  }
  static RowSourceRc choices(InstanceHandle);
  static i32 choice_of(i32 index);
  static void confirm(InstanceHandle self);
  static void cancel(InstanceHandle self) { close_popup(self.as<R>()); }
};

extern template struct TwinPopup<TwinPopupA>;
extern template struct TwinPopup<TwinPopupB>;

static_assert(tree::matches_row<TwinPopupA>("TwinPopupA"));
static_assert(tree::matches_row<TwinPopupB>("TwinPopupB"));

}  // namespace ui
