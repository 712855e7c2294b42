/*
 * Draws a focus ring as two nested rectangle borders whose colours follow the colour scheme flag
 * and whose radii differ by one, starting from the outer radius the owner sets.
 */
#include "ui/parts/embedded02.h"

namespace ui {

void Embedded02::init(InstanceHandle part, ContextRef context) {
  kit::init_part<Embedded02>(std::move(part), std::move(context), 0, 1, [](const kit::Install& in, Embedded02& p) {
    in.bind(p.outer_ring_item.border_color, &closure_outer_color);
    kit::set(p.outer_ring_item.border_width, 2.0f);
    in.bind(p.inner_ring_item.border_color, &closure_inner_color);
    in.bind(p.inner_ring_item.border_radius, &closure_inner_radius);
    kit::set(p.inner_ring_item.border_width, 1.0f);
    kit::mark_constant(p.outer_ring_item.background, p.outer_ring_item.border_width, p.inner_ring_item.background,
                       p.inner_ring_item.border_width);
  });
}

Paint Embedded02::closure_outer_color(InstanceHandle self) {
  const bool dark = kit::scheme_brushes(self.as<Embedded02>().self_ref).scheme_flag.get();
  return kit::pick(dark, 0xFFFFFFFF, 0xE6000000);
}

Paint Embedded02::closure_inner_color(InstanceHandle self) {
  const bool dark = kit::scheme_brushes(self.as<Embedded02>().self_ref).scheme_flag.get();
  // Reverses the outer ring's choice, so one ring is light and the other dark under either scheme.
  return kit::pick(dark, 0xB3000000, 0xFFFFFFFF);
}

f32 Embedded02::closure_inner_radius(InstanceHandle self) {
  const f32 outer = self.as<Embedded02>().outer_ring_item.border_radius.get();
  // An outer radius of 6 gives an inner radius of 5.
  return static_cast<f32>(f64{outer} + kInnerRadiusOffset);
}

}  // namespace ui
