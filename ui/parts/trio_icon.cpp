/*
 * Builds, sizes and places the single image item that shows a trio's icon. create links the image
 * with the trio's icon and installs the bindings, while layout_constraints and item_rect answer
 * the layout's questions about the same item. The trio is looked up through self_ref on each use,
 * with a fallback value for when it is gone. The bound height and the rectangle both come from
 * inner_height, so they can't drift apart.
 */
#include "ui/parts/trio_icon.h"

namespace ui {
namespace {
// The trio's height less 5 at each end; -10 when the trio is gone.
f32 inner_height(IfPart02& r) {
  // A trio 30 high gives 20. The fallback of -10 equals 0 - 5 - 5, so a missing trio reads like
  // one of zero height.
  return kit::from_owner<ConditionalTrio>(r.self_ref, -10.0f,
                                          [](ConditionalTrio& t) { return static_cast<f32>(f64{t.height.get()} - 5 - 5); });
}
}  // namespace

Result<InstanceHandle> IfPart02::create(InstanceWeak parent) {
  return kit::create<IfPart02, ConditionalTrio>(std::move(parent), [](const kit::Install& in, IfPart02& r) {
    if (kit::OwnerRef<ConditionalTrio> trio = kit::owner<ConditionalTrio>(r.self_ref)) {
      kit::link_two_way(r.icon.image, trio->icon);
    }
    in.bind(r.icon.colorize, &closure_color);
    in.bind(r.icon.height, &closure_height);
    kit::set(r.icon.cell_4, 1);
    kit::set(r.icon.width, 20.0f);
    // colorize and height stay out of this list because they are bound and may change.
    kit::mark_constant(r.icon.cell_4, r.icon.cell_5, r.icon.image, r.icon.width);
  });
}

LayoutConstraints* IfPart02::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  IfPart02& r = self.as<IfPart02>();
  *out = kit::measured(r, orientation, [&](u32 o) { return kit::measure_image(r.icon, o); });
  // Orientation 0 ends with min and max both 20, matching the fixed width from create; the other
  // orientation keeps its measured max and gets only the min.
  if (orientation == 0) out->max = 20;
  out->min = 20;
  return out;
}

ItemRect* IfPart02::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  if (item != 0) return tree::rect_zero(out);
  IfPart02& r = self.as<IfPart02>();
  const f32 x = kit::from_owner<ConditionalTrio>(r.self_ref, 0.0f,
                                                 [](ConditionalTrio& t) { return kit::cache_jump(t.row_cache, 0); });
  *out = {x, kIconY, 20, inner_height(r)};
  return out;
}

Paint IfPart02::closure_color(InstanceHandle) { return Paint(); }

f32 IfPart02::closure_height(InstanceHandle self) { return inner_height(self.as<IfPart02>()); }

}  // namespace ui
