/*
 * Drives a circular indicator built from two nested records, an outer part that the host sizes and
 * an inner arc that owns the path. Width and height flow inwards from the outer cells, while
 * layout constraints flow outwards: constants feed the inner records, which the outer ones wrap.
 * The inputs indeterminate and value decide level and phase, and from those two the outline is
 * built as a move, a line and an arc. While indeterminate is set, level and phase come from the
 * animation clock instead of the value.
 */
#include "ui/components/small_parts/embedded08.h"

#include <cmath>
#include <bit>

#include "platform/text/strings.h"
#include "platform/timers/clock.h"

namespace ui {
namespace {

using Arc = ArcIndicator;

// The check that the path item can be measured: the inner context, the window and the path's
// locator (each missing: a stop). The layout values never depend on what the window reports.
void check_path_item(Arc& a) {
  const WindowPort port = kit::window_of(a.self_ref);
  const ItemLocator path = kit::locator(a.self_ref, a.self_ref.first_child);
}

// The handle serves the check alone; the returned number is fixed by the template argument, so
// each layout binding below differs only in its constant.
template <f32 Value>
f32 checked_constant(InstanceHandle self) {
  check_path_item(self.as<Arc>());
  return Value;
}

// {fixed} merged with the record of one orientation's cells.
LayoutConstraints own_record(PropertyCell<f32>& max, PropertyCell<f32>& min, PropertyCell<f32>& preferred,
                             PropertyCell<f32>& stretch) {
  const f32 mx = max.get();
  const f32 mn = min.get();
  const f32 pr = preferred.get();
  const f32 st = stretch.get();
  // The percent limits are always 100 and 0 here, so only the four cells vary the result.
  return layout::merge_constraints(Embedded08::kInnerFixed, LayoutConstraints{mx, 100, mn, 0, pr, st});
}

// The outer record over the inner one: its max, min, preferred and stretch with kFullPercent.
LayoutConstraints outer_record(const LayoutConstraints& r) {
  return layout::merge_constraints(Embedded08::kOuterFixed,
                                   LayoutConstraints{r.max, Embedded08::kFullPercent, r.min, 0, r.preferred, r.stretch});
}

f64 clock_ms() { return static_cast<f64>(runtime::animation_clock()); }

}  // namespace

void Embedded08::init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<Embedded08>(std::move(part), std::move(context), tree_index, first_child,
                             [](const kit::Install& in, Embedded08& p) {
    Arc& a = p.indicator;
    {
      // Bindings made through this inner Install receive the ArcIndicator as their data, and
      // closure_01 to closure_13 read it as that type. The ones bound through the outer Install
      // read an Embedded08, so moving a binding from one to the other would make it read the wrong
      // record.
      const kit::Install inner(kit::part_handle(in.self(), &a));
      // The arc's root takes the part's first child index and the path the next one: with
      // first_child 1 they are items 1 and 2. The layout bindings look up the path through this
      // self reference, so it has to be filled before they are evaluated.
      tree::init_embedded_part(a.self_ref, in.self().header(), &a, tree::context_of(p.self_ref),
                               p.self_ref.first_child, p.self_ref.first_child + 1);
      inner.bind(a.layout_horizontal, &closure_01);
      inner.bind(a.layout_vertical, &closure_02);
      inner.bind(a.stretch_horizontal, &closure_03);
      inner.bind(a.max_vertical, &closure_04);
      inner.bind(a.max_horizontal, &closure_05);
      inner.bind(a.min_vertical, &closure_06);
      inner.bind(a.min_horizontal, &closure_07);
      inner.bind(a.preferred_vertical, &closure_08);
      inner.bind(a.preferred_horizontal, &closure_09);
      inner.bind(a.level, &closure_10);
      inner.bind(a.phase, &closure_11);
      inner.bind(a.stretch_vertical, &closure_12);
      kit::set(a.path.option_11, true);
      inner.bind(a.path.outline, &closure_13);
      kit::set(a.path.option_9, 1);
      kit::set(a.path.option_4, kPathOption4);
      kit::set(a.path.option_8, kFullPercent);
      kit::set(a.path.option_7, kFullPercent);
      kit::mark_constant(a.path.option_11, a.path.option_10, a.path.fill, a.path.option_1, a.path.option_9,
                         a.path.option_2, a.path.option_3, a.path.option_4, a.path.option_8, a.path.option_7,
                         a.path.option_5, a.path.option_6);
    }
    in.bind(p.value_text, &closure_14);
    in.bind(p.layout_horizontal, &closure_15);
    in.bind(p.layout_vertical, &closure_16);
    // The cell belongs to the arc but its source is the outer record, hence the outer Install; the
    // same holds for the stroke and the width.
    in.bind(a.height, &closure_17);
    in.bind(a.path.stroke, &closure_18);
    kit::set(a.path.stroke_width, kStrokeWidth);
    in.bind(a.width, &closure_19);
  });
}

ItemRect* Embedded08::item_rect(ItemRect* out, Embedded08& p, u32 k) {
  // The path's size is read from the arc's cells, which are bound to the outer width and height,
  // so both branches describe the same area.
  if (k == 2) {
    const f32 h = p.indicator.height.get();
    *out = {0, 0, p.indicator.width.get(), h};
  } else {
    const f32 h = p.height.get();
    *out = {0, 0, p.width.get(), h};
  }
  return out;
}

void Embedded08::outline_point(f64 turns, f32* x, f32* y) noexcept {
  // Turns become radians, and subtracting from the centre puts turn 0 at the left edge: 0 gives
  // (0, 50), 0.25 gives (50, 0) and 0.5 gives (100, 50).
  const f64 angle = turns * kAngleScale1 * kAngleScale2;
  *x = static_cast<f32>(kCentre[0] - std::cos(angle) * kCentre[0]);
  *y = static_cast<f32>(kCentre[1] - std::sin(angle) * kCentre[1]);
}

// --- Inner bindings ------------------------------------------------------------------------------

LayoutConstraints Embedded08::closure_01(InstanceHandle self) {
  Arc& a = self.as<Arc>();
  return own_record(a.max_horizontal, a.min_horizontal, a.preferred_horizontal, a.stretch_horizontal);
}
LayoutConstraints Embedded08::closure_02(InstanceHandle self) {
  Arc& a = self.as<Arc>();
  return own_record(a.max_vertical, a.min_vertical, a.preferred_vertical, a.stretch_vertical);
}
f32 Embedded08::closure_03(InstanceHandle self) { return checked_constant<kUnit>(std::move(self)); }
// The largest finite f32 stands for no practical upper limit.
f32 Embedded08::closure_04(InstanceHandle self) {
  return checked_constant<std::numeric_limits<f32>::max()>(std::move(self));
}
f32 Embedded08::closure_05(InstanceHandle self) {
  return checked_constant<std::numeric_limits<f32>::max()>(std::move(self));
}
f32 Embedded08::closure_06(InstanceHandle self) { return checked_constant<0.0f>(std::move(self)); }
f32 Embedded08::closure_07(InstanceHandle self) { return checked_constant<0.0f>(std::move(self)); }
f32 Embedded08::closure_08(InstanceHandle self) { return checked_constant<0.0f>(std::move(self)); }
f32 Embedded08::closure_09(InstanceHandle self) { return checked_constant<0.0f>(std::move(self)); }
f32 Embedded08::closure_12(InstanceHandle self) { return checked_constant<kUnit>(std::move(self)); }

f32 Embedded08::closure_10(InstanceHandle self) {
  Arc& a = self.as<Arc>();
  f32 v;
  if (a.indeterminate.get()) {
    // The angle grows by 0.12 degrees per millisecond, and the absolute cosine repeats every 180
    // degrees, or 1500 ms. At 0 ms the level is 1 before the cap, at 500 ms 0.5, and at 750 ms the
    // cosine reaches 0 and the floor of 0.05 applies.
    const f64 x = clock_ms() * kSwingMul / kSwingDiv * kAngleScale2;
    v = std::fmax(static_cast<f32>(std::fabs(std::cos(x))), kLevelFloor);  // NaN gives the floor
  } else {
    v = a.value.get();
  }
  // The cap applies to both modes: at a level of 1 the arc's end point would fall on its start. A
  // determinate value has no floor, so 0 or a negative number passes through.
  return std::fmin(v, kLevelCap);  // NaN gives the cap
}

f32 Embedded08::closure_11(InstanceHandle self) {
  if (!self.as<Arc>().indeterminate.get()) return 0;
  // The remainder is taken in f64 before narrowing. At 300 ms and again at 1500 ms the phase is
  // 0.25.
  const f64 r = std::fmod(clock_ms(), kPhasePeriod);
  return static_cast<f32>(r / kPhasePeriod);
}

TaggedArrayValue Embedded08::closure_13(InstanceHandle self) {
  Arc& arc = self.as<Arc>();
  const f32 level = arc.level.get();
  const f64 a = level;
  const f64 b = arc.phase.get();
  OutlineElement e[3];
  e[1].kind = OutlineElement::line_to;
  outline_point(b, &e[1].x, &e[1].y);
  e[0].kind = OutlineElement::move_to;
  // Elements are filled out of order, but their index sets the drawing order. With level 0.25 and
  // phase 0 the path moves to about (0.1, 53.1), draws a line to (0, 50) and then an arc to (50,
  // 0).
  outline_point(kLeadOffset + b, &e[0].x, &e[0].y);
  e[2].kind = OutlineElement::arc_to;
  outline_point(a + b, &e[2].x, &e[2].y);
  e[2].radius_x = kArcRadius[0];
  e[2].radius_y = kArcRadius[1];
  // Two points on a circle are joined by a short and a long arc; above half a turn the long one is
  // meant, so 0.75 sets the flag and exactly 0.5 does not.
  e[2].large_arc = level > kLargeArcThreshold ? 1 : 0;
  e[2].sweep = a > 0 ? 1 : 0;
  CountedArray<TaggedRecord28> records = CountedArray<TaggedRecord28>::with_length(3);
  // The bit copy relies on both types being 28 bytes; fields not set above keep their zero
  // defaults.
  for (u64 i = 0; i < 3; ++i) records.mutable_data()[i] = std::bit_cast<TaggedRecord28>(e[i]);
  return TaggedArrayValue::of_records(std::move(records));
}

// --- Outer bindings ------------------------------------------------------------------------------

CountedText Embedded08::closure_14(InstanceHandle self) {
  Embedded08& p = self.as<Embedded08>();
  if (p.indicator.indeterminate.get()) return strings::from_slice("");
  // The text shows the value as given, without the arc's cap: a value of 1 is written as 1 while
  // the arc stops at 0.99.
  return strings::from_number(static_cast<f64>(p.indicator.value.get()));
}
LayoutConstraints Embedded08::closure_15(InstanceHandle self) {
  return outer_record(self.as<Embedded08>().indicator.layout_horizontal.get());
}
LayoutConstraints Embedded08::closure_16(InstanceHandle self) {
  return outer_record(self.as<Embedded08>().indicator.layout_vertical.get());
}
f32 Embedded08::closure_17(InstanceHandle self) { return self.as<Embedded08>().height.get(); }
Paint Embedded08::closure_18(InstanceHandle self) {
  return kit::scheme_brushes(self.as<Embedded08>().self_ref).paint_001.get();
}
f32 Embedded08::closure_19(InstanceHandle self) { return self.as<Embedded08>().width.get(); }

}  // namespace ui
