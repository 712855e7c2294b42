#include "ui/parts/field_clear_icon.h"

#include "platform/images/placeholder_images.h"
#include "platform/window/focus.h"

namespace ui {

Result<InstanceHandle> IfPart05::create(InstanceWeak parent) {
  return kit::create<IfPart05, Embedded04>(std::move(parent), [](const kit::Install& in, IfPart05& r) {
    start(in, r, nullptr, &closure_04);
    in.handler(r.activated, &closure_07);
    in.bind(r.icon.colorize, &closure_colour);
    in.bind(r.icon.height, &closure_height);
    kit::set(r.icon.cell_4, kIconSetting);
    PropertyCell<Image>::set_image(&r.icon.image, images::load_embedded(images::placeholders::clear_icon));
    kit::set(r.icon.width, kIconWidth);
    in.bind(r.x, &closure_x);
    kit::mark_constant(r.icon.cell_11, r.icon.cell_13, r.icon.cell_4, r.icon.cell_5, r.icon.image, r.icon.cell_7,
                       r.icon.cell_8, r.icon.cell_12, r.icon.cell_14, r.icon.width);
  });
}

ItemRect IfPart05::icon_rect(IfPart05& r) {
  const f32 x0 = cache_x(r);
  return {x0, kIconRectY, kIconRectWidth, field_height(r)};
}

void IfPart05::closure_04(InstanceHandle self) { callbacks::invoke(self.as<IfPart05>().activated); }

// Each step finds the field anew and is skipped when it has gone. The emptied text reaches the
// field's owner as a typed edit followed by Enter would: the edit with the empty text, then the
// accept with the text the field then holds, so that an owner that listens to either is told
// once. The focus goes to the text input (the input line's first child + 3), the item that
// takes the keys.
void IfPart05::closure_07(InstanceHandle self) {
  IfPart05& r = self.as<IfPart05>();
  if (kit::OwnerRef<Embedded04> f = kit::owner<Embedded04>(r.self_ref)) {
    PropertyCell<CountedText>::set_string(&Embedded04::text_of(*f), CountedText());
  }
  if (kit::OwnerRef<Embedded04> f = kit::owner<Embedded04>(r.self_ref)) {
    callbacks::invoke(f->input_line.on_edited, CountedText());
  }
  if (kit::OwnerRef<Embedded04> f = kit::owner<Embedded04>(r.self_ref)) {
    InputLinePart::accept_current_text(f->input_line);
  }
  if (kit::OwnerRef<Embedded04> f = kit::owner<Embedded04>(r.self_ref)) {
    InputLinePart& line = f->input_line;
    const WindowPort port = kit::window_of(line.self_ref);
    window::set_focus_item(port.internals(), kit::window_locator(line.self_ref, line.self_ref.first_child + 3), true, 0);
  }
}

}  // namespace ui
