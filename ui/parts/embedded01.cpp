/*
 * Draws one clickable entry with a background, an image and a text, and keeps its layout in
 * bindings. closure_row_solve measures image and text through row_items and stores positions and
 * widths in row_layout, where item_rect and closure_text_width read them. The two measure closures
 * report the entry's size limits from the same measurements. The cells active, pressed and hovered
 * choose the fill, and active also changes the tint of image and text. A click goes straight to
 * the owner's activated callback.
 */
#include "ui/parts/embedded01.h"

#include <cmath>

namespace ui {
namespace {

using Part = Embedded01;

// The row's two records for one orientation: the image (its fixed 30 x 40 written over the
// measurement) and the text.
struct RowItems {
  LayoutConstraints items[2];
};
RowItems row_items(Part& p, u32 orientation) {
  const WindowPort port = kit::window_of(p.self_ref);
  const ItemLocator image_at = kit::locator(p.self_ref, kit::node_of<&Part::image_item>(p.self_ref));
  const ItemLocator text_at = kit::locator(p.self_ref, kit::node_of<&Part::text_item>(p.self_ref));
  LayoutConstraints image = kit::measure_image(p.image_item, orientation);
  const f32 fixed = orientation == 0 ? Part::kR2 : Part::kR3;
  // Minimum and maximum get the same value, so the layout can neither shrink nor stretch the
  // image: 30 for orientation 0, 40 for orientation 1. This matches the size item_rect gives local
  // 2.
  image.max = fixed;
  image.min = fixed;
  return {{image, kit::measure_text(p.text_item, orientation)}};
}

// max(leading_padding, 6); a NaN padding gives 6.
f32 leading(Part& p) { return std::fmax(p.leading_padding.get(), Part::kMinPadding); }

// A natural extent as i32, saturated at the i32 limits.
i32 saturate(u32 v) { return static_cast<i32>(std::fmin(static_cast<f64>(v), static_cast<f64>(INT32_MAX))); }

}  // namespace

void Embedded01::init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<Part>(std::move(part), std::move(context), tree_index, first_child, [](const kit::Install& in, Part& p) {
    in.bind(p.base_item.background, &closure_fill);
    kit::set(p.base_item.border_radius, 4.0f);
    kit::set(p.active, false);
    in.bind(p.row_layout, &closure_row_solve);
    in.bind(p.horizontal_constraints, &closure_measure_x);
    in.bind(p.vertical_constraints, &closure_measure_y);
    kit::set(p.leading_padding, 6.0f);
    kit::set(p.text, CountedText());
    in.handler(p.touch_item.clicked, &on_touch);
    kit::set(p.touch_item.enabled, true);
    in.bind(p.image_item.colorize, &closure_tint);
    kit::set(p.image_item.height, 40.0f);
    in.bind(p.image_item.image, &closure_image);
    in.bind(p.image_item.natural_height, &closure_natural_height);
    in.bind(p.image_item.natural_width, &closure_natural_width);
    kit::set(p.image_item.cell_12, 0);
    kit::set(p.image_item.width, 30.0f);
    in.bind(p.text_item.color, &closure_tint);
    in.bind(p.text_item.height, &closure_text_height);
    in.bind(p.text_item.text, &closure_text);
    kit::set(p.text_item.text_option_2, 1);
    in.bind(p.text_item.width, &closure_text_width);
    // Lists fixed values set above and cells that init leaves alone. Bound cells such as the
    // background stay out, and so do active, leading_padding and text, which get only a starting
    // value here and belong to the owner.
    kit::mark_constant(p.base_item.border_color, p.base_item.border_radius, p.base_item.border_width,
                       p.touch_item.enabled, p.touch_item.cell_8, p.image_item.height, p.image_item.cell_11,
                       p.image_item.cell_13, p.image_item.cell_4, p.image_item.cell_5, p.image_item.cell_7,
                       p.image_item.cell_8, p.image_item.cell_12, p.image_item.cell_14, p.image_item.width,
                       p.text_item.font_size, p.text_item.font_weight, p.text_item.text_option_1,
                       p.text_item.text_option_2);
  });
}

ItemRect* Embedded01::item_rect(ItemRect* out, Part& p, u32 local) {
  if (local == 1) {
    const f32 w = p.width.get();
    *out = {0, 0, w, p.height.get()};
  } else if (local == 2) {
    *out = {kit::cache_at(p.row_layout, 0), kR1, kR2, kR3};
  } else {
    // Any index but 1 and 2 lands here; the text is local 3. Its height loses 5 at both ends, so
    // an entry 50 high gives a text 40 high, level with the image.
    const f32 x = kit::cache_at(p.row_layout, 2);
    const f32 w = kit::cache_at(p.row_layout, 3);
    *out = {x, kR1, w, static_cast<f32>(f64{p.height.get()} + 2 * kR4)};
  }
  return out;
}

void Embedded01::on_touch(InstanceHandle self) { callbacks::invoke(self.as<Part>().activated); }

Paint Embedded01::closure_fill(InstanceHandle self) {
  Part& p = self.as<Part>();
  const kit::SchemeBrushes g = kit::scheme_brushes(p.self_ref);
  // The order sets the priority: an active entry keeps paint_001 even while pressed, and a press
  // hides the hover shade.
  if (p.active.get()) return g.paint_001.get();
  if (p.touch_item.pressed.get()) return brushes::make_gradient(g.paint_004.get(), kPressedFactor);
  if (p.touch_item.hovered.get()) return brushes::make_gradient(g.paint_004.get(), kHoverFactor);
  return g.paint_004.get();
}

CountedArray<f32> Embedded01::closure_row_solve(InstanceHandle self) {
  Part& p = self.as<Part>();
  const RowItems row = row_items(p, 0);
  // The trailing padding is fixed at 6 while the leading one can grow. closure_measure_x must use
  // the same spacing and paddings, or the reported width would not fit the solved row.
  const layout::BoxLayoutInput input{p.width.get(), kRowSpacing, leading(p), kMinPadding, 2, row.items, 2};
  return layout::solve_box(input, nullptr, 0);
}

LayoutConstraints Embedded01::closure_measure_x(InstanceHandle self) {
  Part& p = self.as<Part>();
  const RowItems row = row_items(p, 0);
  return layout::box_info_along(row.items, 2, kRowSpacing, {leading(p), kMinPadding}, 2);
}

LayoutConstraints Embedded01::closure_measure_y(InstanceHandle self) {
  const RowItems row = row_items(self.as<Part>(), 1);
  return layout::box_info_across(row.items, 2, kAcrossPadding);
}

Paint Embedded01::closure_tint(InstanceHandle self) {
  Part& p = self.as<Part>();
  // Image and text are both bound to this function, so their colours cannot differ.
  if (p.active.get()) return kit::scheme_brushes(p.self_ref).paint_003.get();
  return kit::pick(kit::scheme_flag(p.self_ref).flag.get(), 0xFFE8E8E8, 0xFF000000);
}

Image Embedded01::closure_image(InstanceHandle self) { return self.as<Part>().image.get(); }

i32 Embedded01::closure_natural_height(InstanceHandle self) {
  // The size is unsigned: 3000000000 becomes 2147483647 here instead of a negative number.
  return saturate(images::natural_size(self.as<Part>().image.get()).height);
}

i32 Embedded01::closure_natural_width(InstanceHandle self) {
  return saturate(images::natural_size(self.as<Part>().image.get()).width);
}

f32 Embedded01::closure_text_height(InstanceHandle self) {
  // Same formula as the text height in item_rect; change both together.
  return static_cast<f32>(f64{self.as<Part>().height.get()} + 2 * kR4);
}

CountedText Embedded01::closure_text(InstanceHandle self) { return self.as<Part>().text.get(); }

f32 Embedded01::closure_text_width(InstanceHandle self) { return kit::cache_at(self.as<Part>().row_layout, 3); }

}  // namespace ui
