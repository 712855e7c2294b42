// PopupC1: the list page's text entry, 340 x 210. A header, a label beside a one-line field, and
// the confirm and cancel buttons. The field starts from Global02's thirteenth property and keeps
// the user's edits in `input_text`, at most 32 clusters; confirm hands Global02's fourteenth
// property and the entered text to Global02's twelfth callback, then closes; cancel closes.
//
//   show_popup_c1(section_c_handle(root));   // ui/popup_handlers/section_c_popups.h
//
// Tree: 0 the window item; 1 the shade, 2 the panel, 3 the header (6, 7), 4 the middle row with
// 8 the label and 9 the field (10 to 18), 5 the button row with 19 and 20 (21-27, 28-34).
// Dynamic indices: 0, 1 the field's; 2 to 4 confirm's, 5 to 7 cancel's.
// The window item is named root_item, as the shape shared with TwinPopupA names it.
#pragma once

#include "ui/components/entry_forms/small_popup_shape.h"

namespace ui {

struct PopupC1 : SmallPopupRecord<PopupC1> {
  Cells15ImageRecord root_item;         // the window item: 340 x 210, both writable
  Cells5Record item_a;                  // the shade
  Cells4ArraysRecord item_b;            // the panel
  Cells4ArraysRecord item_c;            // the middle row's frame
  Cells10StringRecord label;            // node 8
  EmptyItemRecord item_block;           // the button row, an item without properties
  Embedded05 header;                    // 3
  Embedded04 input;                     // 9
  ConditionalTrio confirm_button;       // 19
  ConditionalTrio cancel_button;        // 20
  PropertyCell<CountedText> input_text;  // the entered text
  PropertyCell<CountedArray<f32>> column_cache;
  PropertyCell<LayoutConstraints> column_layout_h;
  PropertyCell<LayoutConstraints> column_layout_v;
  PropertyCell<CountedArray<f32>> row_cache;
  PropertyCell<LayoutConstraints> row_layout_h;
  PropertyCell<LayoutConstraints> row_layout_v;
  PropertyCell<CountedArray<f32>> buttons_cache;
  PropertyCell<LayoutConstraints> buttons_layout_h;
  PropertyCell<LayoutConstraints> buttons_layout_v;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<CountedText> caption;
  PropertyCell<f32> inner_width;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  ParentedSelfRefBlock self_ref;  // parent: the list page

  static constexpr f32 kWidth = SmallPopupConstants::kWidth, kHeight = SmallPopupConstants::kHeight;
  static constexpr u64 kClusterLimit = 32;  // a one-cluster key is taken away from this length on
  static constexpr f64 kCountOffset = -1, kCountEpsilon = 0.01;  // a key text of one cluster
  static constexpr usize kInputText = 13, kFirstText = 14;       // Global02's properties
  static constexpr usize kCaption = 82, kHeaderText = 216, kPlaceholder = 201, kConfirm = 40, kCancel = 11;

  using P = PopupC1;
  struct Shape {
    static constexpr auto header = &P::header;
    static constexpr auto middle = &P::input;
    static constexpr auto first = &P::confirm_button;
    static constexpr auto second = &P::cancel_button;
    static constexpr auto label = &P::label;
    static constexpr auto caption = &P::caption;
    static constexpr auto inner_width = &P::inner_width;
    static constexpr auto column_cache = &P::column_cache;
    static constexpr auto column_across = &P::column_layout_h;
    static constexpr auto column_along = &P::column_layout_v;
    static constexpr auto row_cache = &P::row_cache;
    static constexpr auto row_along = &P::row_layout_h;
    static constexpr auto row_across = &P::row_layout_v;
    static constexpr auto buttons_cache = &P::buttons_cache;
    static constexpr auto buttons_along = &P::buttons_layout_h;
    static constexpr auto buttons_across = &P::buttons_layout_v;
    static constexpr auto own_across = &P::layout_h;
    static constexpr auto own_along = &P::layout_v;
    static constexpr u32 first_root = 19;
    static constexpr u32 middle_children = 9;
  };
  using Form = SmallPopupShape<P>;

  using fields = kit::Fields<&P::root_item, &P::item_a, &P::item_b, &P::item_c, &P::label, &P::item_block, &P::header,
                             &P::input, &P::confirm_button, &P::cancel_button, &P::input_text, &P::column_cache,
                             &P::column_layout_h, &P::column_layout_v, &P::row_cache, &P::row_layout_h,
                             &P::row_layout_v, &P::buttons_cache, &P::buttons_layout_h, &P::buttons_layout_v,
                             &P::layout_h, &P::layout_v, &P::caption, &P::inner_width, &P::popup_x, &P::popup_y,
                             &P::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&P::input>, kit::part_range<&P::confirm_button>,
                                          kit::part_range<&P::cancel_button>>;
  static constexpr auto item_tree() {
    return kit::item<&P::root_item>(
        kWindowItemKind, kit::item<&P::item_a>(kShadowKind), kit::item<&P::item_b>(kRectangleKind),
        kit::part<&P::header>(),
        kit::item<&P::item_c>(kRectangleKind, kit::item<&P::label>(kTextKind), kit::part<&P::input>()),
        kit::item<&P::item_block>(kEmptyItemKind, kit::part<&P::confirm_button>(), kit::part<&P::cancel_button>()));
  }

  PopupC1() = default;
  PopupC1(PopupC1&&) = default;
  ~PopupC1() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void register_all(const kit::Install& in, P& r);  // the parts, bindings, handlers, marks
  static void init_instance(const InstanceHandle& self) { Form::init_instance(self); }
  static PopupPosition position(P& r) { return {r.popup_x.get(), r.popup_y.get()}; }
  static void close_popup(P& r);

  // --- Item operations (the shape's, SmallPopupRecord: parent_link, strings and actions shared
  // with TwinPopupA) ---
  static constexpr auto layout_constraints = &SharedLayout::cells<&P::layout_h, &P::layout_v>;
  static constexpr auto item_actions = &SharedItemRole::mapped<"item 9: 32; items 19, 20: 1">;

  // --- Closures. 01 to 05 serve TwinPopupA's record as well (R: the record they are bound on). ---
  template <class R>
  static f32 closure_01(InstanceHandle self) { return SmallPopupShape<R>::placed_x(std::move(self)); }
  template <class R>
  static f32 closure_02(InstanceHandle self) { return SmallPopupShape<R>::placed_y(std::move(self)); }
  template <class R>
  static LayoutConstraints closure_03(InstanceHandle self) { return SmallPopupShape<R>::buttons_along(std::move(self)); }
  template <class R>
  static CountedArray<f32> closure_04(InstanceHandle self) { return SmallPopupShape<R>::buttons_solve(std::move(self)); }
  template <class R>
  static LayoutConstraints closure_05(InstanceHandle self) { return SmallPopupShape<R>::buttons_across(std::move(self)); }
  // The layout registrations of the shape, the same in PopupC1 and the twins: the column (07 to
  // 09), the row (10 to 12), the button row (04, 03, 05 on R's record), the height and the
  // popup's own constraints (13, 14).
  template <class R>
  static void install_layouts(const kit::Install& in, R& r) {
    using F = SmallPopupShape<R>;
    using S = typename R::Shape;
    in.bind(r.*S::column_cache, &F::column_solve);
    in.bind(r.*S::column_across, &F::column_across);
    in.bind(r.*S::column_along, &F::column_along);
    in.bind(r.*S::row_cache, &F::row_solve);
    in.bind(r.*S::row_along, &F::row_along);
    in.bind(r.*S::row_across, &F::row_across);
    in.bind(r.*S::buttons_cache, &closure_04<R>);
    in.bind(r.*S::buttons_along, &closure_03<R>);
    in.bind(r.*S::buttons_across, &closure_05<R>);
    kit::set(r.root_item.height, SmallPopupConstants::kHeight);
    in.bind(r.*S::own_across, &F::template own<S::column_across>);
    in.bind(r.*S::own_along, &F::template own<S::column_along>);
  }
  static CountedText closure_06(InstanceHandle self);  // Global02's thirteenth property
  static constexpr auto closure_07 = &Form::column_solve;
  static constexpr auto closure_08 = &Form::column_across;
  static constexpr auto closure_09 = &Form::column_along;
  static constexpr auto closure_10 = &Form::row_solve;
  static constexpr auto closure_11 = &Form::row_along;
  static constexpr auto closure_12 = &Form::row_across;
  static constexpr auto closure_13 = &Form::template own<&P::column_layout_h>;
  static constexpr auto closure_14 = &Form::template own<&P::column_layout_v>;
  static constexpr auto closure_15 = &Form::template property<kCaption>;
  static constexpr auto closure_16 = &Form::template scheme<0xFF252525, 0xFFF0ECD9>;
  static constexpr auto closure_17 = &Form::template property<kHeaderText>;
  static constexpr auto closure_18 = &Form::template element<&P::column_cache, 0>;
  static constexpr auto closure_19 = &Form::template scheme<0xFFE8E8E8, 0xFF000000>;
  static constexpr auto closure_20 = &Form::label_height;
  static constexpr auto closure_21 = &Form::template property<kCaption>;
  static constexpr auto closure_22 = &Form::template element<&P::row_cache, 1>;
  static void closure_23(InstanceHandle self, const CountedText& text);  // the field's edit
  static u32 closure_24(InstanceHandle self, const KeyEvent& event);     // the key filter
  static constexpr auto closure_25 = &Form::template property<kPlaceholder>;
  static CountedText closure_26(InstanceHandle self);  // input_text
  static constexpr auto closure_27 = &Form::template element<&P::row_cache, 3>;
  static constexpr auto closure_28 = &Form::template element<&P::row_cache, 2>;
  static void closure_29(InstanceHandle self);  // confirm
  static constexpr auto closure_30 = &Form::template property<kConfirm>;
  static constexpr auto closure_31 = &Form::template element<&P::buttons_cache, 1>;
  static constexpr auto closure_32 = &Form::template element<&P::buttons_cache, 0>;
  static void closure_33(InstanceHandle self);  // cancel
  static constexpr auto closure_34 = &Form::template property<kCancel>;
  static constexpr auto closure_35 = &Form::template element<&P::buttons_cache, 3>;
  static constexpr auto closure_36 = &Form::template element<&P::buttons_cache, 2>;
};

static_assert(tree::matches_row<PopupC1>("PopupC1"));

}  // namespace ui
