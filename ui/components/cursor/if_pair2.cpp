/*
 * Builds two nested boxes at the size of an AnimatedListPopupRow and answers layout queries about
 * them. create binds the ring sizes to closures that read the row and its popup through the owner
 * links. item_rect takes the outer box from the same helpers, and the inner one from those bound
 * cells.
 */
#include "ui/components/cursor/if_pair2.h"

#include "ui/components/cursor/animated_list_popup.h"

namespace ui {
namespace {

using Row = AnimatedListPopupRow;

// The popup's width for its rows, less 8, through the row and the row's popup; -8 when either is
// gone.
f32 row_width(IfPair2& r) {
  // Two owner hops, each with its own fallback: -8 is what a popup width of 0 would give (0 - 4 -
  // 4), while a width of 200 gives 192.
  return kit::from_owner<Row>(r.self_ref, -8.0f, [](Row& row) {
    return kit::from_owner<AnimatedListPopup>(row.self_ref, -8.0f, [](AnimatedListPopup& p) {
      return static_cast<f32>(f64{p.visible_width.get()} - 4 - 4);
    });
  });
}
f32 row_height(IfPair2& r) {
  return kit::from_owner<Row>(r.self_ref, 0.0f, [](Row& row) { return row.row_height.get(); });
}

}  // namespace

static_assert(tree::matches_row<IfPair2>("IfPair2"));

Result<InstanceHandle> IfPair2::create(InstanceWeak parent) {
  return kit::create<IfPair2, Row>(std::move(parent), [](const kit::Install& in, IfPair2& r) {
    kit::init_embedded<&IfPair2::rings>(in.self(), r);
    kit::set(r.rings.outer_ring_item.border_radius, kOuterRadius);
    in.bind(r.rings.ring_height, &closure_02);
    in.bind(r.rings.ring_width, &closure_01);
    // The ring width and height stay out of this list because their bindings follow the row.
    kit::mark_constant(r.rings.outer_ring_item.background, r.rings.outer_ring_item.border_radius,
                       r.rings.outer_ring_item.border_width);
  });
}

void IfPair2::init_instance(void* record) { kit::init_instance<IfPair2>(record); }

LayoutConstraints* IfPair2::layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
  *out = kit::constant_constraints(self.as<IfPair2>());
  return out;
}

ItemRect* IfPair2::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  IfPair2& r = self.as<IfPair2>();
  if (item == 0) {
    const f32 h = row_height(r);
    *out = {0, 0, row_width(r), h};
  } else if (item == 1) {
    // A 192 by 30 row gives an inner box of 190 by 28 at (1, 1), one unit inside each edge.
    const f32 h = r.rings.ring_height.get();
    const f32 w = r.rings.ring_width.get();
    *out = {kRingOffset[0], kRingOffset[1], w + kRingSizeDelta[0], h + kRingSizeDelta[1]};
  } else {
    tree::rect_zero(out);
  }
  return out;
}

f32 IfPair2::closure_01(InstanceHandle self) { return row_width(self.as<IfPair2>()); }
f32 IfPair2::closure_02(InstanceHandle self) { return row_height(self.as<IfPair2>()); }

}  // namespace ui
