// Embedded17: a horizontal progress bar that a host carries inline. Three child items numbered
// from the part's first child: a full-size item (1), a thin line across the whole width in a
// translucent grey of the colour set (2), and the fill, as wide as the progress (3).
//
//   Embedded17::init(part_handle, context, tree_index, first_child);
//   part.width.set(180); part.progress.set(0.25f);   // fill_width 45
#pragma once

#include "ui/kit/kit.h"

namespace ui {

struct Embedded17 {
  EmptyItemRecord root_item_block;   // the part's root (the host's node tree_index)
  Cells6Record item_1;               // local 1: the whole bar; its flag bound to true
  Cells4ArraysRecord item_2;         // local 2: the line; radius 1
  Cells4ArraysRecord item_3;         // local 3: the fill; radius 3
  PropertyCell<f32> height;          // input
  PropertyCell<f32> fill_width;      // width times the progress, clipped to [0, kUnit]
  PropertyCell<f32> progress;        // input: the fraction shown
  PropertyCell<f32> width;           // input
  PropertyCell<f32> position_1;      // input; not read by the part
  PropertyCell<f32> position_2;      // input; not read by the part
  SelfRefBlock self_ref;

  static constexpr f32 kUnit = 1.0f;        // the largest fraction; the line's height
  static constexpr f64 kLineOffset = -1.0;  // the line centred: (height - kUnit) / 2
  static constexpr f64 kCentring = 0.5;

  using E = Embedded17;
  using fields = kit::Fields<&E::root_item_block, &E::item_1, &E::item_2, &E::item_3, &E::height, &E::fill_width,
                             &E::progress, &E::width, &E::position_1, &E::position_2, &E::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&E::root_item_block>(kEmptyItemKind, kit::item<&E::item_1>(kClipKind),
                                          kit::item<&E::item_2>(kRectangleKind), kit::item<&E::item_3>(kRectangleKind));
  }

  Embedded17() = default;
  Embedded17(Embedded17&&) = default;
  ~Embedded17() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);
  // Rectangle of child item k (1, 2 or 3; any other k: the fill's).
  static ItemRect* item_rect(ItemRect* out, Embedded17& part, u32 k);

  static f32 closure_01(InstanceHandle self);    // fill_width
  static Paint closure_02(InstanceHandle self);  // item_2.background
  static Paint closure_03(InstanceHandle self);  // item_3.background
};

}  // namespace ui
