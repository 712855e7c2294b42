/*
 * Shows one image item whose picture, tint and size are all taken from the content layer that owns
 * it. The bindings set up in create copy the owner's values into the image record, which layout
 * queries then measure. Rectangle queries bypass that record and read the owner directly.
 */
#include "ui/components/menu/menu_row_submenu_arrow.h"

namespace ui {

static_assert(tree::matches_row<IfPart53>("IfPart53"));

namespace {
f32 owner_icon_width(IfPart53& r) {
  return kit::from_owner<Embedded19>(r.self_ref, 0.0f, [](Embedded19& c) { return c.icon_slot_width.get(); });
}
}  // namespace

Result<InstanceHandle> IfPart53::create(InstanceWeak parent) {
  return kit::create<IfPart53, Embedded19>(std::move(parent), [](const kit::Install& in, IfPart53& r) {
    in.bind(r.image.colorize, &closure_01);
    in.bind(r.image.height, &closure_02);
    kit::set(r.image.cell_4, 1);
    in.bind(r.image.image, &closure_03);
    in.bind(r.image.width, &closure_04);
    // Both cells are without a binding: cell_4 was set to 1 above, and cell_5 is not written here.
    kit::mark_constant(r.image.cell_4, r.image.cell_5);
  });
}

// Measured; across the row (orientation 0) the width is the owner's icon width exactly.
LayoutConstraints* IfPart53::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  IfPart53& r = self.as<IfPart53>();
  LayoutConstraints c = kit::measured(r, orientation, [&](u32 o) { return kit::measure_image(r.image, o); });
  if (orientation == 0) {
    // Setting minimum and maximum to the same value pins the width, so an owner slot of 16 gives
    // exactly 16 whatever the image measures. The other members, and the whole vertical result,
    // stay as measured.
    const f32 w = owner_icon_width(r);
    c.max = w;
    c.min = w;
  }
  *out = c;
  return out;
}

// x: the arrow's place in the owner's content box (element 6 holds the index of its position).
ItemRect* IfPart53::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  if (item != 0) return tree::rect_zero(out);
  *out = kit::from_owner<Embedded19>(self.as<IfPart53>().self_ref, ItemRect{0, 0, 0, 0}, [](Embedded19& c) {
    // All four values come from inside the owner lookup, so a missing owner yields the zero
    // rectangle.
    const f32 x = kit::cache_jump(c.slot_cache, 6);
    const f32 w = c.icon_slot_width.get();
    return ItemRect{x, 0, w, c.content_height_b.get()};
  });
  return out;
}

Paint IfPart53::closure_01(InstanceHandle self) {
  // Sharing the label's colour keeps image and text in the same paint; without an owner a default
  // paint is returned.
  return kit::from_owner<Embedded19>(self.as<IfPart53>().self_ref, Paint(), [](Embedded19& c) { return c.label_item.color.get(); });
}
f32 IfPart53::closure_02(InstanceHandle self) {
  return kit::from_owner<Embedded19>(self.as<IfPart53>().self_ref, 0.0f, [](Embedded19& c) { return c.content_height_a.get(); });
}
Image IfPart53::closure_03(InstanceHandle self) {
  return kit::from_owner<Embedded19>(self.as<IfPart53>().self_ref, Image(), [](Embedded19& c) { return c.glyph_image.get(); });
}
f32 IfPart53::closure_04(InstanceHandle self) { return owner_icon_width(self.as<IfPart53>()); }

}  // namespace ui
