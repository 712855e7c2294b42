// IfPart34 and IfPart35: the two marks of a tab of panel three (Embedded11) that show while the
// tab is neither selected nor under the pointer: the separator at its right edge (IfPart34) and
// the line along its bottom edge (IfPart35). One shape: a single painted item whose paint follows
// the colour scheme (white in the dark scheme, black in the light one, alpha 20 both), placed
// from the tab's width and height; the members differ only in the rectangle and in the node of
// the tab that holds them.
//
//   Member supplies: `rect(f32 width, f32 height)` (the tab's, 0 and 0 when the tab is gone) and
//   `holding_index(void* tab)`.
#pragma once

#include "ui/kit/kit.h"

namespace ui {

struct Embedded11;

// The tab's width and height as the marks read them (tracked), or zeros while it is gone.
struct TabExtent {
  f32 width = 0, height = 0;
};
TabExtent tab_extent(const ParentedSelfRefBlock& block);

template <class Member>
struct TabMark {
  Cells1PaintRecord fill;         // item 0
  ItemRuntimeSlot item_state = {};  // the item's window-side words
  ParentedSelfRefBlock self_ref;  // parent: the tab

  static constexpr u32 kAlpha = 20;

  using M = TabMark;
  using fields = kit::Fields<&M::fill, &M::item_state, &M::self_ref>;
  static constexpr auto item_tree() { return kit::item<&M::fill>(kPaintOnlyKind); }
  static u32 holding_index(void* tab) { return Member::holding_index(tab); }

  TabMark() = default;
  TabMark(TabMark&&) = default;
  ~TabMark() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    return kit::create<M, Embedded11>(std::move(parent),
                                      [](const kit::Install& in, M& r) { in.bind(r.fill.paint, &closure_01); });
  }

  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
    *out = kit::constant_constraints(self.as<M>());
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    if (item != 0) return tree::rect_zero(out);
    const TabExtent e = tab_extent(self.as<M>().self_ref);
    *out = Member::rect(e.width, e.height);
    return out;
  }

  // White or black by the scheme's flag (the channels are 0 - flag, taken modulo 256), alpha 20.
  // The tab is not read.
  static Paint closure_01(InstanceHandle self) {
    const bool dark = kit::scheme_brushes(self.as<M>().self_ref).scheme_flag.get();
    const u32 channel = static_cast<u8>(0u - static_cast<u32>(dark));
    return kit::solid(kAlpha << 24 | channel << 16 | channel << 8 | channel);
  }
};

struct IfPart34Member {
  // A short upright stroke just inside the right edge, centred on the tab's height.
  static constexpr f32 kMarkerDx = -1;
  static constexpr f64 kMarkerDy = -16, kMarkerFactor = 0.5;
  static constexpr f32 kMarkerWidth = 1, kMarkerHeight = 16;
  static ItemRect rect(f32 width, f32 height) noexcept {
    return {width + kMarkerDx, static_cast<f32>((static_cast<f64>(height) + kMarkerDy) * kMarkerFactor), kMarkerWidth,
            kMarkerHeight};
  }
  static u32 holding_index(void* tab);
};
struct IfPart35Member {
  static constexpr f32 kMeasureHint = kit::kMeasureHint;  // the offset under the tab's height
  static ItemRect rect(f32 width, f32 height) noexcept { return {0, height + kMeasureHint, width, 1}; }
  static u32 holding_index(void* tab);
};

using IfPart34 = TabMark<IfPart34Member>;
using IfPart35 = TabMark<IfPart35Member>;

}  // namespace ui
