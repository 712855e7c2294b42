// IfPair3: the two outlines a ModelCursor shows over itself while its wheel is active and it is
// enabled (the cursor's pair_slot). Its body is an Embedded02 part sized to the cursor.
#pragma once

#include "ui/components/cursor/model_cursor.h"
#include "ui/parts/embedded02.h"

namespace ui {

struct IfPair3 {
  Embedded02 outline;  // nodes 0 (outer box) and 1 (inner box)
  ParentedSelfRefBlock self_ref;

  // The inner box: offset from the outer one and smaller by the delta.
  static constexpr f32 kInnerOffset[2] = {1, 1};
  static constexpr f32 kInnerSizeDelta[2] = {-2, -2};
  static constexpr f32 kOuterRadius = 3;
  // The cursor's node that holds the instance: its pair_slot, first child + 2.
  static u32 holding_index(void* cursor) { return kit::holding_index<&ModelCursor::pair_slot>(cursor); }

  using fields = kit::Fields<&IfPair3::outline, &IfPair3::self_ref>;
  static constexpr auto item_tree() { return kit::part<&IfPair3::outline>(); }

  IfPair3() = default;
  IfPair3(IfPair3&&) = default;
  ~IfPair3() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  static f32 closure_height(InstanceHandle self);
  static f32 closure_width(InstanceHandle self);
};

}  // namespace ui
