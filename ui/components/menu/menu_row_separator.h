// IfPart54: the separator line of a menu row (its cond_c, while the entry is a separator): a line
// one unit high across the row's content, in the row's faint paint.
#pragma once

#include "ui/components/menu/repeated_row19.h"

namespace ui {

struct IfPart54 {
  Cells1PaintRecord fill;      // item 0
  ParentedSelfRefBlock self_ref;  // parent: the row's content layer

  // The line's y: (the content's height + kLineDy) x kMarkerFactor, centred for a line of 1.
  static constexpr f64 kLineDy = -1, kMarkerFactor = 0.5;

  using fields = kit::Fields<&IfPart54::fill, &IfPart54::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfPart54::fill>(kPaintOnlyKind); }
  static u32 holding_index(void* content) { return kit::holding_index<&Embedded19::cond_c>(content); }

  IfPart54() = default;
  IfPart54(IfPart54&&) = default;
  ~IfPart54() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  static Paint closure_01(InstanceHandle self);
};

}  // namespace ui
