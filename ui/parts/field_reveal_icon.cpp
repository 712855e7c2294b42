/*
 * Builds the reveal button and supplies what depends on its two icons. A touch runs closure_05,
 * which flips state, and closure_06 reads state to pick the image. The icon's width, its layout
 * constraints and item 0's rectangle are taken from the natural size of that image, so they follow
 * the flip as well. Height, x and colour come from the field.
 */
#include "ui/parts/field_reveal_icon.h"

#include "platform/images/placeholder_images.h"

namespace ui {

Result<InstanceHandle> IfPart06::create(InstanceWeak parent) {
  return kit::create<IfPart06, Embedded04>(std::move(parent), [](const kit::Install& in, IfPart06& r) {
    start(in, r, &closure_06, &closure_05);
    if (kit::OwnerRef<Embedded04> f = kit::owner<Embedded04>(r.self_ref)) {
      // Without a field no link is made, and state then stays local to the button: a touch still
      // flips the icon.
      kit::link_two_way(r.state, f->input_line.reveal_text);
    }
    in.bind(r.icon.colorize, &closure_colour);
    in.bind(r.icon.height, &closure_height);
    PropertyCell<Image>::set_image(&r.image_on, images::load_embedded(images::placeholders::toggle_on_icon));
    kit::set(r.icon.cell_4, kIconSetting);
    PropertyCell<Image>::set_image(&r.image_off, images::load_embedded(images::placeholders::toggle_off_icon));
    in.bind(r.icon.width, &closure_02);
    in.bind(r.x, &closure_x);
    kit::mark_constant(r.image_on, r.icon.cell_11, r.icon.cell_13, r.icon.cell_4, r.icon.cell_5, r.image_off,
                       r.icon.cell_7, r.icon.cell_8, r.icon.cell_12, r.icon.cell_14);
  });
}

ItemRect IfPart06::icon_rect(IfPart06& r) {
  const f32 x0 = cache_x(r);
  const f32 w = static_cast<f32>(natural_size_of(r).width);
  return {x0, 0, w, field_height(r)};
}

f32 IfPart06::closure_02(InstanceHandle self) { return static_cast<f32>(natural_size_of(self.as<IfPart06>()).width); }

void IfPart06::closure_05(InstanceHandle self) {
  IfPart06& r = self.as<IfPart06>();
  PropertyCell<bool>::set_bool(&r.state, !r.state.get());
  // Runs after the write, so a handler that reads state gets the new value.
  callbacks::invoke(r.toggled);
}

Image IfPart06::closure_06(InstanceHandle self) {
  IfPart06& r = self.as<IfPart06>();
  return PropertyCell<Image>::read_image_inline(r.state.get() ? &r.image_on : &r.image_off);
}

}  // namespace ui
