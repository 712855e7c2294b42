/*
 * Sizes two nested boxes to the ModelCursor that owns them, one owner link away. create binds the
 * outline's height and width to closures that read the cursor's own, and item_rect reports the
 * outer box straight from the cursor but the inner one from those bound cells.
 */
#include "ui/components/cursor/if_pair3.h"

namespace ui {

static_assert(tree::matches_row<IfPair3>("IfPair3"));

Result<InstanceHandle> IfPair3::create(InstanceWeak parent) {
  return kit::create<IfPair3, ModelCursor>(std::move(parent), [](const kit::Install& in, IfPair3& r) {
    kit::init_embedded<&IfPair3::outline>(in.self(), r);
    kit::set(r.outline.outer_ring_item.border_radius, kOuterRadius);
    in.bind(r.outline.ring_height, &closure_height);
    in.bind(r.outline.ring_width, &closure_width);
    kit::mark_constant(r.outline.outer_ring_item.background, r.outline.outer_ring_item.border_radius,
                       r.outline.outer_ring_item.border_width);
  });
}

void IfPair3::init_instance(void* record) { kit::init_instance<IfPair3>(record); }

// The orientation is ignored, so both directions get the same constraints.
LayoutConstraints* IfPair3::layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
  *out = kit::constant_constraints(self.as<IfPair3>());
  return out;
}

ItemRect* IfPair3::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  IfPair3& r = self.as<IfPair3>();
  // One lookup covers both sizes, so a cursor that is gone gives an all-zero rectangle.
  if (item == 0) {
    *out = kit::from_owner<ModelCursor>(r.self_ref, ItemRect{0, 0, 0, 0}, [](ModelCursor& c) {
      const f32 w = c.width.get();
      return ItemRect{0, 0, w, c.height.get()};
    });
  } else if (item == 1) {
    // For a 120 by 32 cursor the result is 118 by 30 at (1, 1).
    const f32 w = r.outline.ring_width.get();
    const f32 h = r.outline.ring_height.get();
    *out = {kInnerOffset[0], kInnerOffset[1], w + kInnerSizeDelta[0], h + kInnerSizeDelta[1]};
  } else {
    tree::rect_zero(out);
  }
  return out;
}

f32 IfPair3::closure_height(InstanceHandle self) {
  return kit::from_owner<ModelCursor>(self.as<IfPair3>().self_ref, 0.0f, [](ModelCursor& c) { return c.height.get(); });
}

f32 IfPair3::closure_width(InstanceHandle self) {
  return kit::from_owner<ModelCursor>(self.as<IfPair3>().self_ref, 0.0f, [](ModelCursor& c) { return c.width.get(); });
}

}  // namespace ui
