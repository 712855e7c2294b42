// Embedded01: one entry of a vertical column: a filled rectangle, a touch item over it and, in a
// row, a 30 x 40 image and a text. Items: the root (local 0), touch (1), image (2), text (3).
#pragma once

#include "ui/kit/kit.h"

namespace ui {

struct Embedded01 {
  Cells4ArraysRecord base_item;                    // local 0
  Cells8CallbacksRecord touch_item;                // local 1
  Cells14ImageRecord image_item;                   // local 2
  Cells10StringRecord text_item;                   // local 3
  PropertyCell<bool> active;                       // input
  PropertyCell<CountedArray<f32>> row_layout;      // [0] image x, [2] text x, [3] text width
  PropertyCell<LayoutConstraints> horizontal_constraints;
  PropertyCell<LayoutConstraints> vertical_constraints;
  PropertyCell<f32> height;                        // input
  PropertyCell<Image> image;                       // input
  PropertyCell<f32> leading_padding;               // input; never less than 6 in use
  PropertyCell<CountedText> text;                  // input
  PropertyCell<f32> width;                         // input
  PropertyCell<f32> x;                             // input, not read by the part
  PropertyCell<f32> y;                             // input, not read by the part
  CallbackField<void()> activated;                 // the owner's handler
  SelfRefBlock self_ref;

  static constexpr f32 kR1 = 5, kR2 = 30, kR3 = 40;  // item y, image width and height
  static constexpr f64 kR4 = -5.0;                   // added twice to height for the text
  static constexpr f32 kPressedFactor = -0.2f, kHoverFactor = -0.1f;  // the fill's derived paints
  static constexpr f32 kRowSpacing = 6, kMinPadding = 6;
  static constexpr layout::BoxPadding kAcrossPadding{0, 0};

  using Part = Embedded01;
  using fields = kit::Fields<&Part::base_item, &Part::touch_item, &Part::image_item, &Part::text_item, &Part::active,
                             &Part::row_layout, &Part::horizontal_constraints, &Part::vertical_constraints,
                             &Part::height, &Part::image, &Part::leading_padding, &Part::text, &Part::width, &Part::x,
                             &Part::y, &Part::activated, &Part::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&Part::base_item>(kRectangleKind, kit::item<&Part::touch_item>(kTouchAreaKind),
                                       kit::item<&Part::image_item>(kImageKind), kit::item<&Part::text_item>(kTextKind));
  }

  Embedded01() = default;
  Embedded01(Embedded01&&) = default;
  ~Embedded01() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);
  static ItemRect* item_rect(ItemRect* out, Embedded01& part, u32 local);

  static void on_touch(InstanceHandle self);

  static Paint closure_fill(InstanceHandle self);
  static CountedArray<f32> closure_row_solve(InstanceHandle self);
  static LayoutConstraints closure_measure_x(InstanceHandle self);
  static LayoutConstraints closure_measure_y(InstanceHandle self);
  static Paint closure_tint(InstanceHandle self);
  static Image closure_image(InstanceHandle self);
  static i32 closure_natural_height(InstanceHandle self);
  static i32 closure_natural_width(InstanceHandle self);
  static f32 closure_text_height(InstanceHandle self);
  static CountedText closure_text(InstanceHandle self);
  static f32 closure_text_width(InstanceHandle self);
};

}  // namespace ui
