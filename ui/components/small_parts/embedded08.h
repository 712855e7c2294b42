// Embedded08: a circular activity and progress indicator that a host carries inline; the inner
// part ArcIndicator (its own self reference and indices) holds the path item that draws it.
//
// Items, numbered by the host: the part's root (tree_index), the indicator's root
// (first_child, local 1) and the path (first_child + 1, local 2). The path is an open outline,
// a short straight lead followed by an arc on a circle: `level` is the arc's extent and `phase`
// the angle at which it starts, both in turns. Determinate (indeterminate false): level is the
// host's `value` capped at kLevelCap and phase is 0. Indeterminate: both follow the animation
// clock, so the arc breathes and turns while the clock runs.
//
//   Embedded08::init(part_handle, context, /*tree_index=*/0, /*first_child=*/1);
//   kit::set(part.indicator.indeterminate, true);
//   part.indicator.path.outline.get();   // three elements: move, line, arc
#pragma once

#include <numbers>

#include "ui/kit/kit.h"

namespace ui {

// One element of a path outline, as the window reads it from the outline's 28-byte records.
struct OutlineElement {
  enum Kind : u32 { move_to = 0, line_to = 1, arc_to = 2 };
  u32 kind = move_to;
  f32 x = 0;
  f32 y = 0;
  f32 radius_x = 0;   // arc only
  f32 radius_y = 0;   // arc only
  f32 x_rotation = 0;  // arc only
  u8 large_arc = 0;   // arc only
  u8 sweep = 0;       // arc only
  u8 padding[2] = {};
};
static_assert(sizeof(OutlineElement) == 28 && offsetof(OutlineElement, large_arc) == 24);
static_assert(sizeof(OutlineElement) == sizeof(TaggedRecord28));

// The inner part: the path item and the cells its layout and outline come from.
struct ArcIndicator {
  EmptyItemRecord root_item;                             // local 1
  Cells15PathRecord path;                                // local 2
  PropertyCell<f32> height;                              // = the outer height
  PropertyCell<bool> indeterminate;                      // input
  PropertyCell<LayoutConstraints> layout_horizontal;
  PropertyCell<LayoutConstraints> layout_vertical;
  PropertyCell<f32> stretch_horizontal;
  PropertyCell<f32> max_vertical;
  PropertyCell<f32> max_horizontal;
  PropertyCell<f32> min_vertical;
  PropertyCell<f32> min_horizontal;
  PropertyCell<f32> preferred_vertical;
  PropertyCell<f32> preferred_horizontal;
  PropertyCell<f32> level;                               // the arc's extent, in turns
  PropertyCell<f32> phase;                               // where the arc starts, in turns
  PropertyCell<f32> stretch_vertical;
  PropertyCell<f32> value;                               // input: the value shown; 0 until written
  PropertyCell<f32> width;                               // = the outer width
  SelfRefBlock self_ref;                                 // {host, this record}; indices in the host

  static constexpr auto item_tree() {
    return kit::item<&ArcIndicator::root_item>(kEmptyItemKind, kit::item<&ArcIndicator::path>(kPathKind));
  }

  using A = ArcIndicator;
  using fields = kit::Fields<&A::root_item, &A::path, &A::height, &A::indeterminate, &A::layout_horizontal,
                             &A::layout_vertical, &A::stretch_horizontal, &A::max_vertical, &A::max_horizontal,
                             &A::min_vertical, &A::min_horizontal, &A::preferred_vertical, &A::preferred_horizontal,
                             &A::level, &A::phase, &A::stretch_vertical, &A::value, &A::width, &A::self_ref>;

  ArcIndicator() = default;
  ArcIndicator(ArcIndicator&&) = default;
  ~ArcIndicator() { reset(); }
  void reset() { kit::release_fields(*this); }
};

struct Embedded08 {
  EmptyItemRecord root_item;                      // the part's root (the host's node tree_index)
  ArcIndicator indicator;
  PropertyCell<CountedText> value_text;           // empty while indeterminate, else the value
  PropertyCell<f32> height;                       // input
  PropertyCell<LayoutConstraints> layout_horizontal;
  PropertyCell<LayoutConstraints> layout_vertical;
  PropertyCell<f32> width;                        // input
  PropertyCell<f32> host_offset;                  // input; not read by the part
  SelfRefBlock self_ref;

  // Layout records: the inner record's fixed part (fields 1, 2, 5, 6) and the outer one's
  // (fields 1 to 4); kFullPercent stands where the inner record has 100.
  static constexpr LayoutConstraints kInnerFixed = LayoutConstraints::DEFAULT;
  static constexpr LayoutConstraints kOuterFixed{std::numeric_limits<f32>::max(), 100, 0, 0, 0, 0};
  static constexpr f32 kFullPercent = 100;
  static constexpr f32 kUnit = 1;                 // stretch of the path item along both axes
  static constexpr f32 kStrokeWidth = 3;
  static constexpr f32 kPathOption4 = 1;

  // The animation: level = |cos(t * kSwingMul / kSwingDiv * kAngleScale2)| at least kLevelFloor,
  // phase = (t mod kPhasePeriod) / kPhasePeriod, t the clock in milliseconds; both capped or
  // floored as below. One turn is kAngleScale1 * kAngleScale2 radians.
  static constexpr f64 kSwingMul = 3, kSwingDiv = 25;
  static constexpr f64 kPhasePeriod = 1200;
  static constexpr f64 kAngleScale1 = 360, kAngleScale2 = std::numbers::pi / 180;
  static constexpr f32 kLevelFloor = 0.05f, kLevelCap = 0.99f;
  // The outline: points on the circle of radius kCentre[0] around kCentre, in the path's own
  // units (kFullPercent square); the lead starts kLeadOffset turns before the arc.
  static constexpr f64 kLeadOffset = -0.01;
  static constexpr f64 kCentre[2] = {50, 50};
  static constexpr f32 kArcRadius[2] = {50, 50};
  static constexpr f32 kLargeArcThreshold = 0.5f;

  using E = Embedded08;
  using fields = kit::Fields<&E::root_item, &E::indicator, &E::value_text, &E::height, &E::layout_horizontal,
                             &E::layout_vertical, &E::width, &E::host_offset, &E::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&Embedded08::root_item>(kEmptyItemKind, kit::part<&Embedded08::indicator>());
  }

  Embedded08() = default;
  Embedded08(Embedded08&&) = default;
  ~Embedded08() { reset(); }
  void reset() { kit::release_fields(*this); }

  // The host's create, once its record is in its allocation: `part` is the host's handle with
  // this part's address as data (moved in), `context` one count of the host's context.
  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);
  // Rectangle of local item k: 2 the path, any other the indicator's root (the part's size).
  static ItemRect* item_rect(ItemRect* out, Embedded08& part, u32 k);

  // The point of the outline circle at `turns`.
  static void outline_point(f64 turns, f32* x, f32* y) noexcept;

  // Bindings of the inner record (data: the ArcIndicator).
  static LayoutConstraints closure_01(InstanceHandle self);  // indicator.layout_horizontal
  static LayoutConstraints closure_02(InstanceHandle self);  // indicator.layout_vertical
  static f32 closure_03(InstanceHandle self);                // stretch_horizontal
  static f32 closure_04(InstanceHandle self);                // max_vertical
  static f32 closure_05(InstanceHandle self);                // max_horizontal
  static f32 closure_06(InstanceHandle self);                // min_vertical
  static f32 closure_07(InstanceHandle self);                // min_horizontal
  static f32 closure_08(InstanceHandle self);                // preferred_vertical
  static f32 closure_09(InstanceHandle self);                // preferred_horizontal
  static f32 closure_10(InstanceHandle self);                // level
  static f32 closure_11(InstanceHandle self);                // phase
  static f32 closure_12(InstanceHandle self);                // stretch_vertical
  static TaggedArrayValue closure_13(InstanceHandle self);   // path.outline
  // Bindings of the outer record (data: the Embedded08).
  static CountedText closure_14(InstanceHandle self);        // value_text
  static LayoutConstraints closure_15(InstanceHandle self);  // layout_horizontal
  static LayoutConstraints closure_16(InstanceHandle self);  // layout_vertical
  static f32 closure_17(InstanceHandle self);                // indicator.height
  static Paint closure_18(InstanceHandle self);              // indicator.path.stroke
  static f32 closure_19(InstanceHandle self);                // indicator.width
};

}  // namespace ui
