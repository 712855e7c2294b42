/*
 * Lays out and paints a horizontal progress bar from its width, height and progress inputs. The
 * fill's width is a bound cell derived from width and progress, and the rectangle query reads it
 * back for the fill; both paints come from the host's colour scheme.
 */
#include "ui/components/small_parts/embedded17.h"

#include <cmath>

namespace ui {

void Embedded17::init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<Embedded17>(std::move(part), std::move(context), tree_index, first_child,
                             [](const kit::Install& in, Embedded17& p) {
    in.bind(p.fill_width, &closure_01);
    in.bind(p.item_1.flag, &SharedBinding::const_true);
    in.bind(p.item_2.background, &closure_02);
    kit::set(p.item_2.border_radius, 1.0f);
    in.bind(p.item_3.background, &closure_03);
    kit::set(p.item_3.border_radius, 3.0f);
    kit::mark_constant(p.item_1.cell_3, p.item_1.cell_4, p.item_1.cell_1, p.item_1.cell_2, p.item_1.cell_5,
                       p.item_2.border_color, p.item_2.border_radius, p.item_2.border_width, p.item_3.border_color,
                       p.item_3.border_radius, p.item_3.border_width);
  });
}

ItemRect* Embedded17::item_rect(ItemRect* out, Embedded17& p, u32 k) {
  switch (k) {
    case 1: {
      const f32 h = p.height.get();
      *out = {0, 0, p.width.get(), h};
      break;
    }
    case 2: {
      const f32 w = p.width.get();
      // Centres the line of height 1: a bar height of 5 gives y 2, and 4 gives 1.5, as nothing is
      // rounded.
      const f32 y = static_cast<f32>((f64{p.height.get()} + kLineOffset) * kCentring);
      *out = {0, y, w, kUnit};
      break;
    }
    default: {
      const f32 h = p.height.get();
      *out = {0, 0, p.fill_width.get(), h};
    }
  }
  return out;
}

f32 Embedded17::closure_01(InstanceHandle self) {
  Embedded17& p = self.as<Embedded17>();
  const f32 w = p.width.get();
  const f32 progress = p.progress.get();
  // NaN and negative progress give an empty fill, and anything above 1 the full width, so the fill
  // never outgrows the bar.
  const f32 fraction = std::isnan(progress) ? 0.0f : std::fmin(std::fmax(progress, 0.0f), kUnit);
  return w * fraction;
}

Paint Embedded17::closure_02(InstanceHandle self) {
  const u8 v = kit::scheme_brushes(self.as<Embedded17>().self_ref).scheme_flag.get() ? 1 : 0;
  // With the flag set, v is 1 and the grey is 255 with alpha 20; with it clear, 256 wraps to 0,
  // giving black with alpha 115.
  const u8 grey = static_cast<u8>((256 - v) % 256);
  return Paint::solid(Color{grey, grey, grey, static_cast<u8>(v != 0 ? 20 : 115)});
}

Paint Embedded17::closure_03(InstanceHandle self) {
  return kit::scheme_brushes(self.as<Embedded17>().self_ref).paint_001.get();
}

}  // namespace ui
