/*
 * Sizes, centres and paints one fixed text item inside the content layer that owns it. The
 * bindings set up in create form a chain: measuring the label gives the minimum and preferred
 * extents, these give the label's width and height, and those, set against the owner's extents,
 * give x and y. Rectangle queries read the end of that chain, while layout queries measure the
 * label directly.
 */
#include "ui/components/menu/menu_row_check_mark.h"

#include <cmath>

namespace ui {

static_assert(tree::matches_row<IfPart52>("IfPart52"));

namespace {
LayoutConstraints measure(IfPart52& r, u32 orientation) {
  return kit::measured(r, orientation, [&](u32 o) { return kit::measure_text(r.label, o); });
}
// The preferred extent unless the minimum is larger or the preferred one is not a number; the
// preferred cell is read first.
f32 extent(PropertyCell<f32>& preferred, PropertyCell<f32>& min) {
  // A preferred 14 with a minimum of 10 gives 14, and with a minimum of 20 gives 20. A minimum
  // that is not a number compares false, so the preferred value stands.
  const f32 p = preferred.get();
  const f32 m = min.get();
  return (!(m > p) && !std::isnan(p)) ? p : m;
}
// (the owner's extent - own) x K; the owner's cell is read first, 0 when it is gone.
f32 centred(IfPart52& r, PropertyCell<f32> Embedded19::*owner_extent, PropertyCell<f32>& own) {
  // The difference is taken in f64 and narrowed once at the end. An owner extent of 40 and an own
  // extent of 10 give 15; an item larger than its owner gets a negative offset.
  const f64 a = kit::from_owner<Embedded19>(r.self_ref, 0.0, [&](Embedded19& c) { return f64{(c.*owner_extent).get()}; });
  return static_cast<f32>((a - f64{own.get()}) * IfPart52::kFactor);
}
}  // namespace

Result<InstanceHandle> IfPart52::create(InstanceWeak parent) {
  return kit::create<IfPart52, Embedded19>(std::move(parent), [](const kit::Install& in, IfPart52& r) {
    in.bind(r.label.color, &closure_01);
    in.bind(r.label.height, &closure_02);
    in.bind(r.min_height, &closure_03);
    in.bind(r.min_width, &closure_04);
    in.bind(r.preferred_height, &closure_05);
    in.bind(r.preferred_width, &closure_06);
    kit::set(r.label.text, mark());
    in.bind(r.label.width, &closure_07);
    in.bind(r.x, &closure_08);
    in.bind(r.y, &closure_09);
    // Only cells without a binding are listed; colour, width and height stay out because closures
    // supply them.
    kit::mark_constant(r.label.font_size, r.label.font_weight, r.label.text_option_1, r.label.text,
                       r.label.text_option_2);
  });
}

LayoutConstraints* IfPart52::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  *out = measure(self.as<IfPart52>(), orientation);
  return out;
}

ItemRect* IfPart52::rect_of_item(ItemRect* out, InstanceRef self, u32 item) {
  if (item != 0) return tree::rect_zero(out);
  IfPart52& r = self.as<IfPart52>();
  const f32 h = r.label.height.get();
  const f32 w = r.label.width.get();
  const f32 x = r.x.get();
  *out = {x, r.y.get(), w, h};
  return out;
}

bool IfPart52::item_string_property(InstanceRef, u32 item, u32 kind, CountedText* out) {
  // Kind 12 is the item's text, answered from the constant without touching the instance.
  if (item != 0 || kind != 12) return false;
  *out = mark();
  return true;
}

Paint IfPart52::closure_01(InstanceHandle self) {
  return kit::scheme_brushes(self.as<IfPart52>().self_ref).paint_006.get();  // the eighth property
}
f32 IfPart52::closure_02(InstanceHandle self) {
  IfPart52& r = self.as<IfPart52>();
  return extent(r.preferred_height, r.min_height);
}
// Orientation 1 is vertical and 0 horizontal, here and in the three closures below.
f32 IfPart52::closure_03(InstanceHandle self) { return measure(self.as<IfPart52>(), 1).min; }
f32 IfPart52::closure_04(InstanceHandle self) { return measure(self.as<IfPart52>(), 0).min; }
f32 IfPart52::closure_05(InstanceHandle self) { return measure(self.as<IfPart52>(), 1).preferred; }
f32 IfPart52::closure_06(InstanceHandle self) { return measure(self.as<IfPart52>(), 0).preferred; }
f32 IfPart52::closure_07(InstanceHandle self) {
  IfPart52& r = self.as<IfPart52>();
  return extent(r.preferred_width, r.min_width);
}
f32 IfPart52::closure_08(InstanceHandle self) {
  IfPart52& r = self.as<IfPart52>();
  return centred(r, &Embedded19::icon_slot_width, r.label.width);
}
f32 IfPart52::closure_09(InstanceHandle self) {
  IfPart52& r = self.as<IfPart52>();
  return centred(r, &Embedded19::content_height, r.label.height);
}

}  // namespace ui
