// Embedded02: the outer and inner ring of the focus-ring components; the whole body and root
// element of its owners (tree index 0, first child 1, always).
#pragma once

#include "ui/kit/kit.h"

namespace ui {

struct Embedded02 {
  Cells4ArraysRecord outer_ring_item;  // owner node 0; border_radius is the owner's input
  Cells4ArraysRecord inner_ring_item;  // owner node 1
  PropertyCell<f32> ring_height;       // input
  PropertyCell<f32> ring_width;        // input
  SelfRefBlock self_ref;

  // Added to the outer ring's radius to give the inner ring's.
  static constexpr f64 kInnerRadiusOffset = -1.0;

  using fields = kit::Fields<&Embedded02::outer_ring_item, &Embedded02::inner_ring_item, &Embedded02::ring_height,
                             &Embedded02::ring_width, &Embedded02::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&Embedded02::outer_ring_item>(kRectangleKind, kit::item<&Embedded02::inner_ring_item>(kRectangleKind));
  }

  Embedded02() = default;
  Embedded02(Embedded02&&) = default;
  ~Embedded02() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle part, ContextRef context);

  static Paint closure_outer_color(InstanceHandle self);
  static Paint closure_inner_color(InstanceHandle self);
  static f32 closure_inner_radius(InstanceHandle self);
};

}  // namespace ui
