/*
 * Draws a line one unit high over the full width of the owning content layer, halfway down it.
 * Position, width and paint are taken from the owner through the self reference, so the instance
 * holds no geometry.
 */
#include "ui/components/menu/menu_row_separator.h"

namespace ui {

static_assert(tree::matches_row<IfPart54>("IfPart54"));

Result<InstanceHandle> IfPart54::create(InstanceWeak parent) {
  return kit::create<IfPart54, Embedded19>(std::move(parent),
                                           [](const kit::Install& in, IfPart54& r) { in.bind(r.fill.paint, &closure_01); });
}

LayoutConstraints* IfPart54::layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
  *out = kit::constant_constraints(self.as<IfPart54>());
  return out;
}

ItemRect* IfPart54::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  if (item != 0) return tree::rect_zero(out);
  struct Extent {
    f64 height, width;
  };
  // An owner 25 high puts the line at (25 - 1) x 0.5 = 12. With the owner gone both extents are 0,
  // which leaves a rectangle of no width.
  const Extent e = kit::from_owner<Embedded19>(self.as<IfPart54>().self_ref, Extent{0, 0}, [](Embedded19& c) {
    const f64 h = c.content_height.get();
    return Extent{h, c.content_width.get()};
  });
  *out = {0, static_cast<f32>((e.height + kLineDy) * kMarkerFactor), static_cast<f32>(e.width), 1};
  return out;
}

Paint IfPart54::closure_01(InstanceHandle self) {
  return kit::from_owner<Embedded19>(self.as<IfPart54>().self_ref, Paint(), [](Embedded19& c) { return c.faint_paint.get(); });
}

}  // namespace ui
