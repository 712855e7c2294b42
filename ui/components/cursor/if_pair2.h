// IfPair2: the two outlines an AnimatedListPopupRow would show over itself (its `outlines`
// slot). The row binds the slot's condition to the constant false, so no instance is made in the
// running program; the type is complete all the same. Its body is an Embedded02 part sized to the
// row.
#pragma once

#include "ui/components/cursor/animated_list_popup_row.h"
#include "ui/parts/embedded02.h"

namespace ui {

struct IfPair2 {
  Embedded02 rings;  // nodes 0 (outer box) and 1 (inner box)
  ParentedSelfRefBlock self_ref;

  // The inner box: offset from the outer one and smaller by the delta.
  static constexpr f32 kRingOffset[2] = {1, 1};
  static constexpr f32 kRingSizeDelta[2] = {-2, -2};
  static constexpr f32 kOuterRadius = 4;
  // The row's node that holds the instance: its first child, the outlines' dynamic node.
  static u32 holding_index(void* row) { return kit::holding_index<&AnimatedListPopupRow::outlines>(row); }

  using fields = kit::Fields<&IfPair2::rings, &IfPair2::self_ref>;
  static constexpr auto item_tree() { return kit::part<&IfPair2::rings>(); }

  IfPair2() = default;
  IfPair2(IfPair2&&) = default;
  ~IfPair2() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  static f32 closure_01(InstanceHandle self);  // rings.width
  static f32 closure_02(InstanceHandle self);  // rings.height
};

}  // namespace ui
