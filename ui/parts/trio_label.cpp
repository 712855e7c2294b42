/*
 * Shows a trio's text as one text item whose size, place, text and colour are read from the trio
 * that owns it. create installs the closures, and item_rect works from the same helpers as the
 * height and width closures, so the drawn rectangle and the bound cells agree. Each read goes
 * through self_ref and has a fallback: empty text, a default Paint, 0 or -10.
 */
#include "ui/parts/trio_label.h"

#include "platform/window/metrics.h"

namespace ui {
namespace {
f32 inner_height(IfPart03& r) {
  return kit::from_owner<ConditionalTrio>(r.self_ref, -10.0f,
                                          [](ConditionalTrio& t) { return static_cast<f32>(f64{t.height.get()} - 5 - 5); });
}
// The element whose index element k of the trio's row cache holds; 0 when the trio is gone.
f32 row_element(IfPart03& r, u64 k) {
  // The label uses k = 2 for its x and k = 3 for its width, while the icon reads k = 0 for its x:
  // positions sit at even elements, with the label's extent right after its position.
  return kit::from_owner<ConditionalTrio>(r.self_ref, 0.0f, [k](ConditionalTrio& t) { return kit::cache_jump(t.row_cache, k); });
}
}  // namespace

Result<InstanceHandle> IfPart03::create(InstanceWeak parent) {
  return kit::create<IfPart03, ConditionalTrio>(std::move(parent), [](const kit::Install& in, IfPart03& r) {
    // The closure supplies the colour to move towards, not the one on screen; const_record_02 goes
    // along as the animation's record.
    in.animate(r.label.color, &closure_color_target, &SharedBinding::const_record_02);
    in.bind(r.label.font_size, &closure_font_size);
    kit::set(r.label.font_weight, 400);
    in.bind(r.label.height, &closure_height);
    kit::set(r.label.text_option_1, 3);
    in.bind(r.label.text, &closure_text);
    kit::set(r.label.text_option_2, 1);
    in.bind(r.label.width, &closure_width);
    kit::mark_constant(r.label.font_weight, r.label.text_option_1, r.label.text_option_2);
  });
}

LayoutConstraints* IfPart03::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  IfPart03& r = self.as<IfPart03>();
  *out = kit::measured(r, orientation, [&](u32 o) { return kit::measure_text(r.label, o); });
  return out;
}

ItemRect* IfPart03::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  // The part has one item, number 0; another index gets a zero rectangle before self is even read.
  if (item != 0) return tree::rect_zero(out);
  IfPart03& r = self.as<IfPart03>();
  const f32 height = inner_height(r);
  const f32 width = row_element(r, 3);
  const f32 x = row_element(r, 2);
  *out = {x, kLabelY, width, height};
  return out;
}

Paint IfPart03::closure_color_target(InstanceHandle self) {
  return kit::from_owner<ConditionalTrio>(self.as<IfPart03>().self_ref, Paint(),
                                          [](ConditionalTrio& t) { return t.text_paint.get(); });
}

f32 IfPart03::closure_font_size(InstanceHandle self) {
  const InstanceHandle me = tree::upgrade_self(self.as<IfPart03>().self_ref);
  // The product is taken in f64 and narrowed once. With the factor at 1.0 the font size equals the
  // component metric of this instance.
  return static_cast<f32>(f64{window::component_metric(me)} * kTitleFontFactor);
}

f32 IfPart03::closure_height(InstanceHandle self) { return inner_height(self.as<IfPart03>()); }

CountedText IfPart03::closure_text(InstanceHandle self) {
  return kit::from_owner<ConditionalTrio>(self.as<IfPart03>().self_ref, CountedText(),
                                          [](ConditionalTrio& t) { return t.text.get(); });
}

f32 IfPart03::closure_width(InstanceHandle self) { return row_element(self.as<IfPart03>(), 3); }

}  // namespace ui
