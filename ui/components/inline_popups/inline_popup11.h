// InlinePopup11: the inline message popup with two buttons side by side (420 x 210): global text
// 112 in orange under the header, the first button closes the popup, the second closes it and
// then hands the eighth text of Global02 to Global02's third callback (also while the owner is
// gone: the popup's own context serves). Its builder first closes the owner's timer popup and
// runs the owner's first timer.
//
//   InlinePopup11::build_and_show<Root>(root);     // ui/popup_handlers/inline_popup11_builder.h
//   callbacks::invoke(popup.button2_touch.clicked); // closes, then notifies
//
// A close from an instance whose id the owner no longer holds (a newer InlinePopup11 replaced
// it) leaves the newer popup and its id alone (kit::close_popup).
//
// Items: 0 the window item; 1 and 2 fill it; 3 to 7 the column (the header's root, a spacer,
// the message, a spacer, the button row); 8 and 9 the header's; 10 and 11 the two faces in the
// row; 12 and 13 the first face's touch area and label, 14 and 15 the second's. Items 4, 6 and 7
// have no record.
#pragma once

#include "ui/components/inline_shape.h"
#include "ui/components/inline_popups/inline_popup_owner.h"

namespace ui {

struct InlinePopup11 {
  Cells15ImageRecord root_item;         // item 0
  Cells5Record item1_fields;            // item 1, the shadow
  Cells4ArraysRecord item2_fields;      // item 2, the panel
  Cells16StringsRecord message_item;    // item 5
  Cells4ArraysRecord button1_frame;     // item 10
  Cells8CallbacksRecord button1_touch;  // item 12
  Cells10StringRecord button1_text;     // item 13
  Cells4ArraysRecord button2_frame;     // item 11
  Cells8CallbacksRecord button2_touch;  // item 14
  Cells10StringRecord button2_text;     // item 15
  Embedded05 part_embedded05;           // item 3; its items 8 and 9
  PropertyCell<CountedArray<f32>> layout_cache;
  PropertyCell<LayoutConstraints> column_layout_h;
  PropertyCell<LayoutConstraints> column_layout_v;
  PropertyCell<CountedArray<f32>> button_row_cache;  // button b: x at 2b, width at 2b + 1
  PropertyCell<LayoutConstraints> button_row_layout_h;
  PropertyCell<LayoutConstraints> button_row_layout_v;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<LayoutConstraints> button1_layout_h;
  PropertyCell<LayoutConstraints> button1_layout_v;
  PropertyCell<CountedText> button1_label_text;
  PropertyCell<LayoutConstraints> button2_layout_h;
  PropertyCell<LayoutConstraints> button2_layout_v;
  PropertyCell<CountedText> button2_label_text;
  PropertyCell<f32> button1_v_field3;  // the first label measured, as the shape's text_*_field*
  PropertyCell<f32> button1_h_field3;
  PropertyCell<f32> button1_v_field5;
  PropertyCell<f32> button1_h_field5;
  PropertyCell<f32> button1_text_x;
  PropertyCell<f32> button2_v_field3;
  PropertyCell<f32> button2_h_field3;
  PropertyCell<f32> button2_v_field5;
  PropertyCell<f32> button2_h_field5;
  PropertyCell<f32> button2_text_x;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  CallbackField<void()> button1_clicked;  // holds close_popup_201
  CallbackField<void()> button2_clicked;  // holds handler_201
  ParentedSelfRefBlock self_ref;

  static constexpr f32 kWidth = 420, kHeight = 210;
  static constexpr usize kHeaderText = 223, kMessageText = 112;
  static constexpr usize kButton1Text = 11, kButton2Text = 39;

  using T = InlinePopup11;
  using fields = kit::Fields<
      &T::root_item, &T::item1_fields, &T::item2_fields, &T::message_item, &T::button1_frame, &T::button1_touch,
      &T::button1_text, &T::button2_frame, &T::button2_touch, &T::button2_text, &T::part_embedded05, &T::layout_cache,
      &T::column_layout_h, &T::column_layout_v, &T::button_row_cache, &T::button_row_layout_h,
      &T::button_row_layout_v, &T::layout_h, &T::layout_v, &T::button1_layout_h, &T::button1_layout_v,
      &T::button1_label_text, &T::button2_layout_h, &T::button2_layout_v, &T::button2_label_text,
      &T::button1_v_field3, &T::button1_h_field3, &T::button1_v_field5, &T::button1_h_field5, &T::button1_text_x,
      &T::button2_v_field3, &T::button2_h_field3, &T::button2_v_field5, &T::button2_h_field5, &T::button2_text_x,
      &T::popup_x, &T::popup_y, &T::button1_clicked, &T::button2_clicked, &T::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kWindowItemKind, kit::item<&T::item1_fields>(kShadowKind), kit::item<&T::item2_fields>(kRectangleKind),
        kit::part<&T::part_embedded05>(), kit::bare_item(kEmptyItemKind), kit::item<&T::message_item>(kLabelKind),
        kit::bare_item(kEmptyItemKind),
        kit::bare_item(kEmptyItemKind,
                       kit::item<&T::button1_frame>(kRectangleKind, kit::item<&T::button1_touch>(kTouchAreaKind),
                                                    kit::item<&T::button1_text>(kTextKind)),
                       kit::item<&T::button2_frame>(kRectangleKind, kit::item<&T::button2_touch>(kTouchAreaKind),
                                                    kit::item<&T::button2_text>(kTextKind))));
  }

  InlinePopup11() = default;
  InlinePopup11(InlinePopup11&&) = default;
  ~InlinePopup11() { kit::release_fields(*this); }

  // --- Item operations -------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::layout_h, &T::layout_v>;
  static constexpr auto item_role = &SharedItemRole::mapped<"item 3: 1; items 5, 8, 13, 15: 12">;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    T& r = self.as<T>();
    using S = InlineShape;
    switch (item) {
      case 0:
      case 1:
      case 2: return S::full(out, r.root_item);
      case 3:
      case 4:
      case 5:
      case 6:
      case 7: return S::column_row(out, r, item - 3);
      case 8:
      case 9: return S::header_item(out, r, item);
      case 10: return S::face(out, r.button_row_cache, 0);
      case 11: return S::face(out, r.button_row_cache, 1);
      case 12: return S::touch(out, r.button_row_cache, 0);
      case 13: return S::label(out, r.button1_text, r.button1_text_x);
      case 14: return S::touch(out, r.button_row_cache, 1);
      case 15: return S::label(out, r.button2_text, r.button2_text_x);
      default: return tree::rect_zero(out);
    }
  }
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    T& r = self.as<T>();
    if (kind != InlineShape::kStringKind) return false;
    switch (item) {
      case 5: *out = InlineShape::text_of<kMessageText>(kit::globals_of(r.self_ref)); return true;
      case 8: *out = r.part_embedded05.title.get(); return true;
      case 13: *out = r.button1_label_text.get(); return true;
      case 15: *out = r.button2_label_text.get(); return true;
      default: return false;
    }
  }
  static PopupPosition position(T& r) { return InlineShape::position(r); }

  // --- Closures (the builder installs them in ui/popup_handlers/inline_popup11_builder.h) --------
  using S = InlineShape;
  using Column = S::Column<&T::message_item, &T::button_row_layout_h, &T::button_row_layout_v>;
  using Row = S::ButtonRow<S::kColumnSpacing, &T::button1_layout_h, &T::button2_layout_h>;
  static constexpr auto layout_201 = &Column::solve;
  static constexpr auto layout_202 = &Column::across;
  static constexpr auto layout_203 = &Column::along;
  static constexpr auto layout_204 = &Row::solve;
  static constexpr auto layout_205 = &Row::along;
  static constexpr auto layout_206 = &S::button_row_across<&T::button1_layout_v, &T::button2_layout_v>;
  static constexpr auto layout_207 = &S::element_constraints<&T::column_layout_h>;
  static constexpr auto layout_208 = &S::element_constraints<&T::column_layout_v>;
  static constexpr auto layout_209 = &S::label_info<&T::button1_text, 0>;
  static constexpr auto layout_210 = &S::label_info<&T::button1_text, 1>;
  static constexpr auto layout_211 = &S::label_info<&T::button2_text, 0>;
  static constexpr auto layout_212 = &S::label_info<&T::button2_text, 1>;
  static constexpr auto layout_213 = &S::label_min<&T::button1_text, 1>;
  static constexpr auto layout_214 = &S::label_min<&T::button1_text, 0>;
  static constexpr auto layout_215 = &S::label_preferred<&T::button1_text, 1>;
  static constexpr auto layout_216 = &S::label_preferred<&T::button1_text, 0>;
  static constexpr auto layout_217 = &S::label_min<&T::button2_text, 1>;
  static constexpr auto layout_218 = &S::label_min<&T::button2_text, 0>;
  static constexpr auto layout_219 = &S::label_preferred<&T::button2_text, 1>;
  static constexpr auto layout_220 = &S::label_preferred<&T::button2_text, 0>;
  static constexpr auto bind_201 = &S::label_x<&T::button_row_cache, 1, &T::button1_text>;
  static constexpr auto bind_202 = &S::label_x<&T::button_row_cache, 3, &T::button2_text>;
  static f32 bind_203(InstanceHandle self) { return SharedBinding::bind_05<T>(std::move(self)); }
  static f32 bind_204(InstanceHandle self) { return SharedBinding::bind_02<T>(std::move(self)); }
  static constexpr auto bind_205 = &S::cache_element<&T::layout_cache, 0>;
  static constexpr auto bind_206 = &S::cache_element<&T::layout_cache, 5>;
  static constexpr auto bind_207 = &SharedBinding::bind_04<&T::button1_v_field5, &T::button1_v_field3>;
  static constexpr auto bind_208 = &SharedBinding::bind_03<&T::button1_h_field5, &T::button1_h_field3>;
  static constexpr auto bind_209 = &SharedBinding::bind_04<&T::button2_v_field5, &T::button2_v_field3>;
  static constexpr auto bind_210 = &SharedBinding::bind_03<&T::button2_h_field5, &T::button2_h_field3>;
  static constexpr auto string_201 = &S::global_text<T, kButton1Text>;
  static constexpr auto string_202 = &S::global_text<T, kButton2Text>;
  static constexpr auto string_203 = &S::global_text<T, kHeaderText>;
  static constexpr auto string_204 = &S::global_text<T, kMessageText>;
  static constexpr auto string_205 = &S::global_text<T, kButton1Text>;
  static constexpr auto string_206 = &S::global_text<T, kButton2Text>;
  static constexpr auto brush_201 = S::panel_paint<T>;
  static constexpr auto brush_202 = &S::face_brush<&T::button1_touch>;
  static constexpr auto brush_203 = S::edge_paint<T>;
  static constexpr auto brush_204 = S::text_paint<T>;
  static constexpr auto brush_205 = &S::face_brush<&T::button2_touch>;
  static constexpr auto brush_206 = S::edge_paint<T>;
  static constexpr auto brush_207 = S::text_paint<T>;
  static constexpr auto callback_201 = &SharedBinding::callback_01<&T::button1_clicked>;
  static constexpr auto callback_202 = &SharedBinding::callback_01<&T::button2_clicked>;

  // The installer of the two animated faces.
  static void install_animation_06(const kit::Install& in, PropertyCell<Paint>& cell, kit::Closure<Paint> target) {
    in.animate(cell, target, &SharedBinding::closure_01);
  }

  // The popup's close: the owner's id field for the type read; when it names this popup, zeroed
  // and the popup closed; nothing while the owner is gone. No callback is invoked.
  template <class Owner>
  static void close_popup(T& r) {
    kit::close_popup<Owner, InlinePopupOwner<Owner>::inline_popup11_id>(r);
  }
  // The first button's handler.
  template <class Owner>
  static void close_popup_201(InstanceHandle self) {
    close_popup<Owner>(self.as<T>());
  }
  // The second button's handler: the close, then the eighth text of Global02 (the popup's own
  // context; none: a stop) handed to Global02's third callback by take, call, put back, also
  // when the close found nothing to close.
  template <class Owner>
  static void handler_201(InstanceHandle self) {
    T& r = self.as<T>();
    close_popup<Owner>(r);
    Global02& g = *kit::globals_of(r.self_ref).global02;
    const CountedText text = g.cell<8>().get();
    callbacks::invoke(g.callback<3>(), text);
  }

  template <class Owner>
  static void build_and_show(InstanceHandle owner);
};
static_assert(tree::matches_row<InlinePopup11>("InlinePopup11"));

}  // namespace ui
