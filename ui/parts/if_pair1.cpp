/*
 * Sizes an embedded ring part to the trio that owns it. Two bindings copy the trio's width and
 * height into the frame's ring_width and ring_height, and item_rect derives the inner rectangle
 * from those cells. The outer rectangle is read from the trio directly. With the trio gone, the
 * ring sizes and the outer rectangle fall back to 0.
 */
#include "ui/parts/if_pair1.h"

namespace ui {

Result<InstanceHandle> IfPair1::create(InstanceWeak parent) {
  return kit::create<IfPair1, ConditionalTrio>(std::move(parent), [](const kit::Install& in, IfPair1& r) {
    kit::init_embedded<&IfPair1::frame>(in.self(), r);
    kit::set(r.frame.outer_ring_item.border_radius, 4.0f);
    in.bind(r.frame.ring_height, &closure_ring_height);
    in.bind(r.frame.ring_width, &closure_ring_width);
    kit::mark_constant(r.frame.outer_ring_item.background, r.frame.outer_ring_item.border_radius,
                       r.frame.outer_ring_item.border_width);
  });
}

void IfPair1::init_instance(void* record) {
  IfPair1& r = *static_cast<IfPair1*>(record);
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  const InstanceHandle part = kit::part_handle(self, &r.frame);
}

// The orientation is left unnamed because both directions get the same constant record.
LayoutConstraints* IfPair1::layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
  *out = kit::constant_constraints(self.as<IfPair1>());
  return out;
}

ItemRect* IfPair1::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  IfPair1& r = self.as<IfPair1>();
  if (item == 0) {
    *out = kit::from_owner<ConditionalTrio>(r.self_ref, ItemRect{0, 0, 0, 0}, [](ConditionalTrio& t) {
      const f32 w = t.width.get();
      return ItemRect{0, 0, w, t.height.get()};
    });
  } else if (item == 1) {
    // The offset moves the inner rectangle in by 1 and the growth of -2 takes 1 off at each side,
    // so a ring of 100 by 32 gives {1, 1, 98, 30}.
    const f32 h = r.frame.ring_height.get();
    const f32 w = r.frame.ring_width.get();
    *out = {kInnerFrameOffset, kInnerFrameOffset, w + kInnerFrameGrowth[0], h + kInnerFrameGrowth[1]};
  } else {
    tree::rect_zero(out);
  }
  return out;
}

f32 IfPair1::closure_ring_height(InstanceHandle self) {
  return kit::from_owner<ConditionalTrio>(self.as<IfPair1>().self_ref, 0.0f, [](ConditionalTrio& t) { return t.height.get(); });
}

f32 IfPair1::closure_ring_width(InstanceHandle self) {
  return kit::from_owner<ConditionalTrio>(self.as<IfPair1>().self_ref, 0.0f, [](ConditionalTrio& t) { return t.width.get(); });
}

}  // namespace ui
