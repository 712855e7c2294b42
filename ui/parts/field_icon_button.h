// The shared body of the text field's two icon buttons, IfPart05 (clear) and IfPart06 (reveal).
// Both are an image item (item 0) with a touch item over it (item 1), an x cell and one callback
// field, forming an inline button part with a self-reference block of its own, followed by the
// conditional's block. Both are as tall as the field, take their x from the field's row cache
// (the entry at kCachePosition holds the index of their x), and are painted with the field's
// placeholder colour. A member supplies:
//   static constexpr u64 kCachePosition;    // 2 for the clear button, 4 for the reveal button
//   static constexpr auto kSlot;            // the field's slot that holds it
//   static f32 icon_layout_width(C&);       // the width its horizontal constraints report
//   static ItemRect icon_rect(C&);          // item 0
#pragma once

#include "ui/kit/kit.h"
#include "ui/parts/embedded04.h"

namespace ui {

template <class C>
struct FieldIconButton {
  static constexpr auto item_tree() {
    return kit::item<&C::icon>(kImageKind, kit::item<&C::touch_area>(kTouchAreaKind));
  }
  static u32 holding_index(void* field) { return kit::holding_index<C::kSlot>(field); }
  static constexpr auto item_role = SharedItemRole::root_5;

  // The post-creation step: the self reference must be set and alive.
  static void init_instance(void* record) { kit::init_instance<C>(record); }

  // The end of a button's create: the button part's block, then its bindings and marks. `image` is
  // the reveal button's image binding, installed first; the clear button has none.
  static void start(const kit::Install& in, C& r, kit::Closure<Image> image, void (*on_touch)(InstanceHandle)) {
    tree::init_embedded_part(r.part_ref, in.self().header(), &r, tree::context_of(r.self_ref), 0, 1);
    if (image != nullptr) in.bind(r.icon.image, image);
    in.bind(r.icon.natural_height, &closure_natural_height);
    in.bind(r.icon.natural_width, &closure_natural_width);
    kit::set(r.icon.cell_12, 0);
    in.handler(r.touch_area.clicked, on_touch);
    kit::set(r.touch_area.enabled, true);
    kit::mark_constant(r.icon.cell_11, r.icon.cell_13, r.icon.cell_5, r.icon.cell_7, r.icon.cell_8, r.icon.cell_12,
                       r.icon.cell_14, r.touch_area.enabled, r.touch_area.cell_8);
  }

  // The image shown, read under its cell's lock.
  static ImageSize natural_size_of(C& r) {
    const Image image = PropertyCell<Image>::read_image_inline(&r.icon.image);
    return images::natural_size(image);
  }

  // --- Bindings both members share ---
  static i32 closure_natural_width(InstanceHandle self) { return kit::saturate_i32(natural_size_of(self.as<C>()).width); }
  static i32 closure_natural_height(InstanceHandle self) {
    return kit::saturate_i32(natural_size_of(self.as<C>()).height);
  }
  static Paint closure_colour(InstanceHandle self) {
    return kit::from_owner<Embedded04>(self.as<C>().self_ref, Paint(),
                                       [](Embedded04& f) { return f.input_line.placeholder_color.get(); });
  }
  static f32 closure_height(InstanceHandle self) { return field_height(self.as<C>()); }
  static f32 closure_x(InstanceHandle self) { return cache_x(self.as<C>()); }

  // The field's height; 0 when the field is gone.
  static f32 field_height(C& r) {
    return kit::from_owner<Embedded04>(r.self_ref, 0.0f, [](Embedded04& f) { return f.height.get(); });
  }
  // The x the field's row gives the button; 0 when the field is gone. A cache without the entry
  // at kCachePosition stops; an index past its end gives the fallback.
  static f32 cache_x(C& r) {
    return kit::from_owner<Embedded04>(r.self_ref, 0.0f,
                                       [](Embedded04& f) { return kit::cache_jump(f.layout_cache, C::kCachePosition); });
  }

  // --- Item queries ---
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    C& r = self.as<C>();
    {
      const WindowPort port = kit::window_of(r.self_ref);
      const ItemLocator at = kit::locator(r.part_ref, r.part_ref.own_index);
    }
    *out = kit::measure_image(r.icon, orientation);
    if (orientation == 0) {
      out->max = C::icon_layout_width(r);
      out->min = C::icon_layout_width(r);
    }
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    C& r = self.as<C>();
    if (item == 0) {
      *out = C::icon_rect(r);
    } else if (item == 1) {
      const f32 w = r.icon.width.get();
      *out = {0, 0, w, r.icon.height.get()};
    } else {
      tree::rect_zero(out);
    }
    return out;
  }
};

}  // namespace ui
