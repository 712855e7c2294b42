// Popup17: the main window's activity popup, 340 x 250, placed over the window. Over a shadow and
// a panel stands a column (padding 14 all round): a heading row 30 high (an Embedded05 part with a
// global text), an empty row, a content row and a second empty row. The content row holds an
// inner column: a top row with a spinning Embedded08 of 30 x 30, a text made of a global text and
// the owner's shown number, and a second global text. It installs no handler and never closes
// itself: its owner's builders replace it (ui/popup_handlers/popup17_builder.h).
//
//   Result<InstanceHandle> made = Popup17::create<RootWindow>(root.downgrade());
//   made->as<Popup17>().text1_fields.text.get();   // text 114 followed by the owner's number
//
// Items: 0 the window item; 1 the shadow and 2 the panel fill it; 3 to 6 the column's rows (3 the
// heading part's root, its items 7 and 8); 9 the inner column in row 5; 10 its top row (holding
// the indicator's root, 13, with its items 14 and 15), 11 and 12 the two texts.
#pragma once

#include "ui/components/small_parts/embedded08.h"
#include "ui/components/inline_shape.h"
#include "ui/components/inline_popups/inline_popup_owner.h"

namespace ui {

struct Popup17 {
  Cells15ImageRecord root_item;     // item 0: width 340, height 250, both writable
  Cells5Record item1_fields;        // item 1, the shadow
  Cells4ArraysRecord item2_fields;  // item 2, the panel
  Cells10StringRecord text1_fields;  // item 11: text 114 and the owner's number
  Cells10StringRecord text2_fields;  // item 12: text 102
  Embedded05 part_embedded05;       // item 3, the heading
  Embedded08 part_embedded08;       // item 13, the indicator
  PropertyCell<CountedArray<f32>> layout_cache;  // the column: row r at 2r (y) and 2r + 1 (height)
  PropertyCell<LayoutConstraints> column_layout_h;
  PropertyCell<LayoutConstraints> column_layout_v;
  PropertyCell<CountedArray<f32>> row_cache;  // the content row: the inner column's x and width
  PropertyCell<LayoutConstraints> row_layout_h;
  PropertyCell<LayoutConstraints> row_layout_v;
  PropertyCell<CountedArray<f32>> inner_cache;  // top row, text 1, text 2: y and height each
  PropertyCell<LayoutConstraints> inner_layout_h;
  PropertyCell<LayoutConstraints> inner_layout_v;
  PropertyCell<f32> inner_width;
  PropertyCell<CountedArray<f32>> top_row_cache;  // the indicator's x and width
  PropertyCell<LayoutConstraints> top_row_layout_h;
  PropertyCell<LayoutConstraints> top_row_layout_v;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  ParentedSelfRefBlock self_ref;  // parent: the owner

  static constexpr f32 kWidth = 340, kHeight = 250;
  static constexpr f32 kPadding = 14;      // the column's, on every side
  static constexpr f32 kFixedSide = 30;    // the heading row's height; the indicator's both sides
  static constexpr f32 kSpacing = InlineShape::kColumnSpacing;  // the main and the inner column's
  static constexpr i32 kTextOption = 3;    // cell 7 of both texts
  static constexpr usize kHeaderText = 224, kNumberText = 114, kSecondText = 102;
  static constexpr f64 kIndicatorNumber = 100;  // string kind 16 of the indicator
  static constexpr u32 kTextKind12 = 12, kLabelKind15 = 15, kNumberKind16 = 16, kZeroKind17 = 17;

  using T = Popup17;
  using fields = kit::Fields<&T::root_item, &T::item1_fields, &T::item2_fields, &T::text1_fields, &T::text2_fields,
                             &T::part_embedded05, &T::part_embedded08, &T::layout_cache, &T::column_layout_h,
                             &T::column_layout_v, &T::row_cache, &T::row_layout_h, &T::row_layout_v, &T::inner_cache,
                             &T::inner_layout_h, &T::inner_layout_v, &T::inner_width, &T::top_row_cache,
                             &T::top_row_layout_h, &T::top_row_layout_v, &T::layout_h, &T::layout_v, &T::popup_x,
                             &T::popup_y, &T::self_ref>;

  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kWindowItemKind, kit::item<&T::item1_fields>(kShadowKind),
        kit::item<&T::item2_fields>(
            kRectangleKind, kit::part<&T::part_embedded05>(), kit::bare_item(kEmptyItemKind),
            kit::bare_item(kEmptyItemKind,
                           kit::bare_item(kEmptyItemKind, kit::bare_item(kEmptyItemKind, kit::part<&T::part_embedded08>()),
                                          kit::item<&T::text1_fields>(kTextKind), kit::item<&T::text2_fields>(kTextKind))),
            kit::bare_item(kEmptyItemKind)));
  }

  Popup17() = default;
  Popup17(Popup17&&) = default;
  ~Popup17() { kit::release_fields(*this); }

  // The record with its owner as parent, its parts' inits, its 30 bindings and constants, then
  // its 28 marked cells. The parent's weak reference is moved in.
  template <class Owner>
  static Result<InstanceHandle> create(InstanceWeak parent);
  // After the show: the popup's and its parts' (empty) post-creation steps.
  static void init_instance(const InstanceHandle& popup);

  // --- Item operations -------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }  // the owner's item 0
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::layout_h, &T::layout_v>;
  static constexpr auto item_role = &SharedItemRole::mapped<"items 7, 11, 12: 12; item 13: 15">;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static PopupPosition position(T& r) { return InlineShape::position(r); }

  // --- Closures --------------------------------------------------------------------------------
  static CountedArray<f32> layout_01(InstanceHandle self);  // the column solved over the height
  static LayoutConstraints layout_02(InstanceHandle self);  // the column across
  static LayoutConstraints layout_03(InstanceHandle self);  // the column along
  static CountedArray<f32> layout_04(InstanceHandle self);  // the content row over the width less 28
  static LayoutConstraints layout_05(InstanceHandle self);
  static LayoutConstraints layout_06(InstanceHandle self);
  static CountedArray<f32> layout_07(InstanceHandle self);  // the inner column over row 2's height
  static LayoutConstraints layout_08(InstanceHandle self);
  static LayoutConstraints layout_09(InstanceHandle self);
  static CountedArray<f32> layout_10(InstanceHandle self);  // the top row over the inner width
  static LayoutConstraints layout_11(InstanceHandle self);
  static LayoutConstraints layout_12(InstanceHandle self);

  using S = InlineShape;
  static constexpr auto layout_13 = &S::element_constraints<&T::column_layout_h>;
  static constexpr auto layout_14 = &S::element_constraints<&T::column_layout_v>;
  static constexpr auto bind_01 = &S::cache_element<&T::row_cache, 1>;
  static f32 bind_02(InstanceHandle self) { return SharedBinding::bind_05<T>(std::move(self)); }
  static f32 bind_03(InstanceHandle self) { return SharedBinding::bind_02<T>(std::move(self)); }
  static constexpr auto bind_04 = S::panel_paint<T>;
  static constexpr auto string_01 = &S::global_text<T, kHeaderText>;
  static constexpr auto bind_05 = &S::cache_element<&T::layout_cache, 0>;
  static constexpr auto bind_06 = &S::cache_element<&T::top_row_cache, 0>;
  static constexpr auto bind_07 = S::text_paint<T>;
  static constexpr auto bind_08 = &S::cache_element<&T::inner_cache, 3>;
  template <class Owner>
  static CountedText string_02(InstanceHandle self);  // text 114, then the owner's number (0 without it)
  static constexpr auto bind_09 = &S::cache_element<&T::row_cache, 1>;
  static constexpr auto bind_10 = S::edge_paint<T>;
  static constexpr auto bind_11 = &S::cache_element<&T::inner_cache, 5>;
  static constexpr auto string_03 = &S::global_text<T, kSecondText>;
  static constexpr auto bind_12 = &S::cache_element<&T::row_cache, 1>;

  // The owner's handlers (ui/popup_handlers/popup17_builder.h).
  template <class Owner>
  static void build_and_show(InstanceHandle owner);
  template <class Owner>
  static void build_and_show_2(InstanceHandle owner);
};

static_assert(tree::matches_row<Popup17>("Popup17"));

template <class Owner>
CountedText Popup17::string_02(InstanceHandle self) {
  T& r = self.as<T>();
  const i32 number = kit::from_owner<Owner>(r.self_ref, 0, [](Owner& o) {
    return (o.*InlinePopupOwner<Owner>::message_number).get();
  });
  CountedText head = S::text_of<kNumberText>(kit::globals_of(r.self_ref));
  const CountedText tail = strings::from_number(static_cast<f64>(number));
  return strings::concat(std::move(head), tail.view());
}

template <class Owner>
Result<InstanceHandle> Popup17::create(InstanceWeak parent) {
  return kit::create<T, Owner>(std::move(parent), [](const kit::Install& in, T& r) {
    kit::init_embedded<&T::part_embedded05>(in.self(), r);
    kit::init_embedded<&T::part_embedded08>(in.self(), r);
    in.bind(r.layout_cache, &layout_01);
    in.bind(r.column_layout_h, &layout_02);
    in.bind(r.column_layout_v, &layout_03);
    in.bind(r.row_cache, &layout_04);
    in.bind(r.row_layout_h, &layout_05);
    in.bind(r.row_layout_v, &layout_06);
    in.bind(r.inner_cache, &layout_07);
    in.bind(r.inner_layout_h, &layout_08);
    in.bind(r.inner_layout_v, &layout_09);
    in.bind(r.inner_width, bind_01);
    in.bind(r.top_row_cache, &layout_10);
    in.bind(r.top_row_layout_h, &layout_11);
    in.bind(r.top_row_layout_v, &layout_12);
    kit::set(r.root_item.height, kHeight);
    in.bind(r.layout_h, layout_13);
    in.bind(r.layout_v, layout_14);
    kit::set(r.root_item.width, kWidth);
    in.bind(r.popup_x, &bind_02);
    in.bind(r.popup_y, &bind_03);
    S::set_shadow(r.item1_fields);
    in.bind(r.item2_fields.background, bind_04);
    kit::set(r.item2_fields.border_radius, 8.0f);
    in.bind(r.part_embedded05.title, string_01);
    in.bind(r.part_embedded05.width, &SharedBinding::bind_01<T>);
    kit::set(r.part_embedded05.x, S::kInsetX);
    in.bind(r.part_embedded05.y, bind_05);
    kit::set(r.part_embedded08.height, kFixedSide);
    kit::set(r.part_embedded08.indicator.indeterminate, true);
    kit::set(r.part_embedded08.width, kFixedSide);
    in.bind(r.part_embedded08.host_offset, bind_06);
    in.bind(r.text1_fields.color, bind_07);
    in.bind(r.text1_fields.height, bind_08);
    kit::set(r.text1_fields.text_option_1, kTextOption);
    in.bind(r.text1_fields.text, &string_02<Owner>);
    in.bind(r.text1_fields.width, bind_09);
    in.bind(r.text2_fields.color, bind_10);
    in.bind(r.text2_fields.height, bind_11);
    kit::set(r.text2_fields.text_option_1, kTextOption);
    in.bind(r.text2_fields.text, string_03);
    in.bind(r.text2_fields.width, bind_12);

    S::mark_frame(r.root_item, r.item1_fields, r.item2_fields);
    kit::mark_constant(r.part_embedded05.x, r.part_embedded08.height, r.part_embedded08.width);
    for (Cells10StringRecord* text : {&r.text1_fields, &r.text2_fields})
      kit::mark_constant(text->font_size, text->font_weight, text->text_option_1, text->text_option_2);
  });
}

}  // namespace ui
