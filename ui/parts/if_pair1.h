// IfPair1: the conditional focus ring of a ConditionalTrio (its slot 2); its body is an Embedded02
// part sized to the trio. Layout constraints: the constant form.
#pragma once

#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded02.h"

namespace ui {

struct IfPair1 {
  Embedded02 frame;  // the whole tree: the part is the root element
  ParentedSelfRefBlock self_ref;

  static constexpr f32 kInnerFrameOffset = 1;
  static constexpr f32 kInnerFrameGrowth[2] = {-2, -2};
  using fields = kit::Fields<&IfPair1::frame, &IfPair1::self_ref>;
  static constexpr auto item_tree() { return kit::part<&IfPair1::frame>(); }
  static u32 holding_index(void* trio) { return kit::holding_index<&ConditionalTrio::focus_ring_slot>(trio); }

  IfPair1() = default;
  IfPair1(IfPair1&&) = default;
  ~IfPair1() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);

  static f32 closure_ring_height(InstanceHandle self);
  static f32 closure_ring_width(InstanceHandle self);
};

static_assert(tree::matches_row<IfPair1>("IfPair1"));

}  // namespace ui
