// Popup14: the scroll area. The ranges, the bars' visibility, lengths, thumbs, states, thickness,
// colours and icons, and the handlers that move the offsets (wheel, drag, arrows). Offsets stay
// between minus the range and 0 whatever the input: a list that fits (range at or below 0) does
// not move, and the thumb of an empty range sits at its base.
#include <cmath>

#include "platform/images/placeholder_images.h"
#include "platform/window/metrics.h"
#include "ui/components/list_rows/popup14.h"
#include "ui/components/list_rows/repeated_row12.h"
#include "ui/panels/embedded10/embedded10.h"

namespace ui {
namespace {

using P = Popup14;

P& rec(const InstanceHandle& self) { return self.as<P>(); }
bool same(f64 a, f64 b) noexcept { return kit::near(a, b, P::kTolerance); }
bool dark(P& r) { return kit::scheme_brushes(r.self_ref).scheme_flag.get(); }

// One bar and the cells its bindings and handlers read, by axis.
struct Axis {
  PropertyCell<f32>& offset;       // viewport_y or viewport_x
  PropertyCell<f32>& range;        // v_scroll_range or h_scroll_range
  PropertyCell<f32>& visible;      // visible_height or visible_width
  PropertyCell<f32>& length;       // the track: vbar_length or hbar_length
  PropertyCell<f32>& thumb_size;
  PropertyCell<i32>& policy;
  PropertyCell<i32>& state;        // the bar's hover state
  PropertyCell<f32>& thickness;
  PropertyCell<f32>& thickness2;
  PropertyCell<F32x4>& drag_start;
  PropertyCell<i32>& first_state;  // up or left
  PropertyCell<i32>& second_state; // down or right
  Popup14Bar& bar;
  CallbackField<void()>& scrolled;
  bool vertical;
};
Axis vertical(P& r) {
  return {r.viewport.viewport_y, r.v_scroll_range, r.visible_height, r.vbar_length, r.vbar_thumb_size,
          r.vbar_policy,         r.vbar_state,     r.vbar_thickness, r.vbar_thickness2, r.vbar_drag_start,
          r.vbar_up_state,       r.vbar_down_state, r.vbar,          r.v_scrolled,     true};
}
Axis horizontal(P& r) {
  return {r.viewport.viewport_x, r.h_scroll_range, r.visible_width,  r.hbar_length,     r.hbar_thumb_size,
          r.hbar_policy,         r.hbar_state,     r.hbar_thickness, r.hbar_thickness2, r.hbar_drag_start,
          r.hbar_left_state,     r.hbar_right_state, r.hbar,         r.h_scrolled,      false};
}

// The farthest an offset may go: minus the range, but never past 0 (a list that fits stays put;
// a range that is not a number counts as 0).
f32 far_end(f32 range) noexcept { return -std::fmax(range, 0.0f); }

// --- Bindings ---------------------------------------------------------------------------------

// Policy 2: always; 0: while the list overflows (the range read only then); any other: never.
bool visible(const Axis& a) {
  const i32 policy = a.policy.get();
  if (policy == 2) return true;
  if (policy == 0) return a.range.get() > 0;
  return false;
}

// kPressedState while pressed, else kHoveredState while hovered (read only when not pressed).
i32 arrow_state(Cells8CallbacksRecord& input) {
  f64 s = 0;
  if (input.pressed.get()) s = P::kPressedState;
  else if (input.hovered.get()) s = P::kHoveredState;
  return kit::saturate_i32(s);
}

// kPressedState while the track or either arrow is hovered: the track, the second arrow, the
// first, stopping at the first that is.
i32 bar_state(const Axis& a) {
  const bool any = a.bar.thumb_input.hovered.get() || a.bar.second_input.hovered.get() || a.bar.first_input.hovered.get();
  return kit::saturate_i32(any ? P::kPressedState : 0.0);
}

bool hovered(const Axis& a) { return same(a.state.get(), P::kPressedState); }

// The visible share of the list along the track (plus the thumb term), at least the smaller of
// the track and kThumbMin; 0 while nothing overflows. It passes through the window's scale
// (times, then over): a scale of 0 (or one that is not finite) is skipped, which would otherwise
// turn every length into NaN.
f32 thumb_size(P& r, const Axis& a) {
  const f32 range = a.range.get();
  if (!(range > 0)) return 0.0f;
  const f64 v = a.visible.get();
  const f32 t = a.length.get();
  const f64 o = range;
  const f64 track = f64{t} + P::kTrackPad;
  const f32 share = static_cast<f32>(a.vertical ? v / (o + v) * track : track * v / (o + v));
  f64 length = std::fmax(share, std::fmin(t, P::kThumbMin));
  const WindowPort port = kit::window_of(r.self_ref);
  const f64 scale = window::query_metric(port.internals());
  if (scale != 0 && std::isfinite(scale)) length = length * scale / scale;
  return static_cast<f32>(length);
}

// kThumbBase - (offset / range) x (track + pad - thumb): the base at offset 0, the far end of the
// track at minus the range. A range at or below 0 (or not a number) gives the base.
f32 thumb_pos(const Axis& a) {
  const f64 o = a.offset.get();
  const f64 range = a.range.get();
  const f64 t = a.length.get();
  const f64 h = a.thumb_size.get();
  if (!(range > 0)) return static_cast<f32>(P::kThumbBase);
  return static_cast<f32>(P::kThumbBase - (o / range) * (t + P::kTrackPad - h));
}

Paint track_paint(P& r, const Axis& a) {
  if (!hovered(a)) return kit::solid(0);
  return kit::pick(dark(r), 0xFF2C2C2C, 0xFFF0F0F0);
}
Paint thumb_paint(P& r) { return kit::pick(dark(r), 0x14FFFFFF, 0x73000000); }
f32 fade(const Axis& a) { return hovered(a) ? P::kFadeShown : 0.0f; }
Paint icon_paint(P& r, PropertyCell<i32>& state) {
  const bool accent = same(state.get(), P::kHoveredState);
  const bool d = dark(r);
  if (accent) return kit::pick(d, 0xC9FFFFFF, 0x99000000);
  return kit::pick(d, 0x14FFFFFF, 0x73000000);
}
f32 icon_width(PropertyCell<i32>& state, const f32 (&widths)[2]) {
  return same(state.get(), P::kPressedState) ? widths[0] : widths[1];
}

// --- Handlers ---------------------------------------------------------------------------------

// {range, -offset, pointer x, pointer y}: where a drag starts.
void anchor(const Axis& a) {
  const f32 range = a.range.get();
  const f32 offset = a.offset.get();
  const f32 x = a.bar.thumb_input.pointer_x.get();
  const f32 y = a.bar.thumb_input.pointer_y.get();
  a.drag_start.set(F32x4{range, -offset, x, y});
}

void press(const Axis& a, const PointerEvent& event) {
  if (event.button == 1 && event.kind == 1) anchor(a);
}

// The thumb follows the pointer: the anchor's offset plus the pointer's travel scaled by range /
// (track + pad - thumb), kept within [0, range]; a range that changed since the anchor was taken
// starts a new anchor. Then the popup's scroll callback.
void drag(const Axis& a) {
  if (!a.bar.thumb_input.pressed.get()) return;
  if (!same(a.drag_start.get().v0, a.range.get())) anchor(a);
  const f64 range = a.range.get();
  const F32x4 start = a.drag_start.get();
  const f64 p = a.vertical ? a.bar.thumb_input.pointer_y.get() : a.bar.thumb_input.pointer_x.get();
  const f64 from = a.vertical ? start.v3 : start.v2;
  const f64 t = a.length.get();
  const f64 h = a.thumb_size.get();
  f32 n = static_cast<f32>(f64{start.v1} + (p - from) * range / (t + P::kTrackPad - h));
  n = std::isnan(range) ? n : std::fmin(n, static_cast<f32>(range));
  n = std::isnan(n) ? 0.0f : std::fmax(n, 0.0f);
  a.offset.set(-n);
  callbacks::invoke(a.scrolled);
}

// A delta below the tolerance, or one that is not a number, is not used (the window may pass it
// on); any other moves the offset within [-range, 0], infinities to the ends.
u32 wheel(const Axis& a, f32 delta) {
  if (std::isnan(delta) || std::fabs(f64{delta}) < P::kTolerance) return kEventIgnored;
  const f32 offset = a.offset.get();
  const f32 range = a.range.get();
  const f32 moved = std::fmin(static_cast<f32>(f64{offset} + delta), 0.0f);
  a.offset.set(std::fmax(far_end(range), moved));
  return kEventUsed;
}

// Towards the start (up, left): at most 0. Towards the end (down, right): at least the far end.
void step_back(const Axis& a) {
  a.offset.set(std::fmin(static_cast<f32>(f64{a.offset.get()} + P::kStepBack), 0.0f));
}
void step_forward(const Axis& a) {
  const f32 moved = static_cast<f32>(f64{a.offset.get()} + P::kStepForward);
  a.offset.set(std::fmax(moved, far_end(a.range.get())));
}

}  // namespace

// --- Sizes and ranges -------------------------------------------------------------------------

f32 P::closure_009(InstanceHandle self) {
  P& r = rec(self);
  const f32 natural = r.list_constraints_v.get().preferred;
  const f64 panel = kit::from_owner<Embedded10>(r.self_ref, 0.0, [](Embedded10& e) { return f64{e.height.get()}; });
  const f32 most = static_cast<f32>(panel + kAreaMargin);
  return std::isnan(natural) ? most : std::fmin(natural, most);
}
f32 P::closure_013(InstanceHandle self) { return rec(self).scroll_area_height.get(); }
f32 P::closure_026(InstanceHandle self) {
  P& r = rec(self);
  const f32 list = r.viewport.viewport_width.get();
  return static_cast<f32>(f64{list} - f64{r.visible_width.get()});
}
f32 P::closure_050(InstanceHandle self) {
  P& r = rec(self);
  const f32 list = r.viewport.viewport_height.get();
  return static_cast<f32>(f64{list} - f64{r.visible_height.get()});
}
f32 P::closure_066(InstanceHandle self) { return rec(self).list_constraints_v.get().preferred; }
// The larger of the rows' least width and the visible width (a visible width that is not a
// number gives the rows' width).
f32 P::closure_067(InstanceHandle self) {
  P& r = rec(self);
  const f32 rows = r.list_constraints_h.get().min;
  const f32 v = r.visible_width.get();
  return std::isnan(v) ? rows : std::fmax(rows, v);
}

// --- Visibility, lengths, states --------------------------------------------------------------

bool P::closure_031(InstanceHandle self) { return visible(horizontal(rec(self))); }
bool P::closure_054(InstanceHandle self) { return visible(vertical(rec(self))); }
bool P::closure_069(InstanceHandle self) { return !rec(self).vbar_visible.get(); }
bool P::closure_090(InstanceHandle self) { return !rec(self).hbar_visible.get(); }

f32 P::closure_032(InstanceHandle self) {
  P& r = rec(self);
  f64 w = r.root_item.width.get();
  w += kSideInset;
  w += kSideInset;
  if (r.vbar_visible.get()) w += kHTrackShorten;
  return static_cast<f32>(w);
}
f32 P::closure_049(InstanceHandle self) {
  P& r = rec(self);
  const f32 area = r.scroll_area_height.get();
  return r.hbar_visible.get() ? area + kVTrackExtend : area;
}

i32 P::closure_047(InstanceHandle self) { return arrow_state(rec(self).vbar.first_input); }
i32 P::closure_004(InstanceHandle self) { return arrow_state(rec(self).vbar.second_input); }
i32 P::closure_048(InstanceHandle self) { return arrow_state(rec(self).hbar.first_input); }
i32 P::closure_005(InstanceHandle self) { return arrow_state(rec(self).hbar.second_input); }
i32 P::closure_053(InstanceHandle self) { return bar_state(vertical(rec(self))); }
i32 P::closure_030(InstanceHandle self) { return bar_state(horizontal(rec(self))); }

// --- Thumbs and thickness (the animated ones give their targets) ------------------------------

f32 P::closure_037(InstanceHandle self) { return thumb_size(rec(self), vertical(rec(self))); }
f32 P::closure_044(InstanceHandle self) { return thumb_size(rec(self), horizontal(rec(self))); }
f32 P::closure_041(InstanceHandle self) { return thumb_pos(vertical(rec(self))); }
f32 P::closure_046(InstanceHandle self) { return thumb_pos(horizontal(rec(self))); }
f32 P::closure_051(InstanceHandle self) { return hovered(vertical(rec(self))) ? kThick : kThin; }
f32 P::closure_028(InstanceHandle self) { return hovered(horizontal(rec(self))) ? kThick : kThin; }
f32 P::closure_039(InstanceHandle self) { return rec(self).vbar_thickness.get(); }
f32 P::closure_042(InstanceHandle self) { return rec(self).hbar_thickness.get(); }
f32 P::closure_073(InstanceHandle self) { return rec(self).vbar_thickness2.get() * kRadiusFactor; }
f32 P::closure_093(InstanceHandle self) { return rec(self).hbar_thickness2.get() * kRadiusFactor; }

// --- Colours, fades, icons ----------------------------------------------------------------------

Paint P::closure_070(InstanceHandle self) { return track_paint(rec(self), vertical(rec(self))); }
Paint P::closure_091(InstanceHandle self) { return track_paint(rec(self), horizontal(rec(self))); }
Paint P::closure_072(InstanceHandle self) { return thumb_paint(rec(self)); }
Paint P::closure_092(InstanceHandle self) { return thumb_paint(rec(self)); }
f32 P::closure_077(InstanceHandle self) { return fade(vertical(rec(self))); }
f32 P::closure_097(InstanceHandle self) { return fade(horizontal(rec(self))); }
Paint P::closure_081(InstanceHandle self) { return icon_paint(rec(self), rec(self).vbar_up_state); }
Paint P::closure_086(InstanceHandle self) { return icon_paint(rec(self), rec(self).vbar_down_state); }
Paint P::closure_099(InstanceHandle self) { return icon_paint(rec(self), rec(self).hbar_left_state); }
Paint P::closure_104(InstanceHandle self) { return icon_paint(rec(self), rec(self).hbar_right_state); }
f32 P::closure_083(InstanceHandle self) { return icon_width(rec(self).vbar_up_state, kVIconWidth); }
f32 P::closure_088(InstanceHandle self) { return icon_width(rec(self).vbar_down_state, kVIconWidth); }
f32 P::closure_101(InstanceHandle self) { return icon_width(rec(self).hbar_left_state, kHIconWidth); }
f32 P::closure_106(InstanceHandle self) { return icon_width(rec(self).hbar_right_state, kHIconWidth); }
// The heights keep each image's ratio as the width animates (an image without width gives 0).
f32 P::closure_082(InstanceHandle self) {
  return kit::icon_height<images::placeholders::scroll_arrow_up>(rec(self).vbar.first_icon.width);
}
f32 P::closure_087(InstanceHandle self) {
  return kit::icon_height<images::placeholders::scroll_arrow_down>(rec(self).vbar.second_icon.width);
}
f32 P::closure_100(InstanceHandle self) {
  return kit::icon_height<images::placeholders::scroll_arrow_left>(rec(self).hbar.first_icon.width);
}
f32 P::closure_105(InstanceHandle self) {
  return kit::icon_height<images::placeholders::scroll_arrow_right>(rec(self).hbar.second_icon.width);
}

// --- Handlers ---------------------------------------------------------------------------------

void P::closure_027(InstanceHandle self) { callbacks::invoke(rec(self).viewport.viewport_moved); }
void P::closure_074(InstanceHandle self) { drag(vertical(rec(self))); }
void P::closure_094(InstanceHandle self) { drag(horizontal(rec(self))); }
void P::closure_075(InstanceHandle self, const PointerEvent& event) { press(vertical(rec(self)), event); }
void P::closure_095(InstanceHandle self, const PointerEvent& event) { press(horizontal(rec(self)), event); }
u32 P::closure_076(InstanceHandle self, const ScrollEvent& event) { return wheel(vertical(rec(self)), event.delta_y); }
u32 P::closure_096(InstanceHandle self, const ScrollEvent& event) { return wheel(horizontal(rec(self)), event.delta_x); }
void P::closure_078(InstanceHandle self) { step_back(vertical(rec(self))); }
void P::closure_098(InstanceHandle self) { step_back(horizontal(rec(self))); }
void P::closure_085(InstanceHandle self) { step_forward(vertical(rec(self))); }
void P::closure_103(InstanceHandle self) { step_forward(horizontal(rec(self))); }

}  // namespace ui

namespace ui {
namespace {

// Where each item of a bar lies in the popup's tree.
struct BarNodes {
  u32 root, track, inner, thumb, thumb_input, first_fade, first_input, first_wrap, first_icon, second_fade,
      second_input, second_wrap, second_icon;
};
template <auto Bar>
consteval BarNodes bar_nodes() {
  using B = Popup14Bar;
  return {Popup14::bar_root<Bar>(),
          Popup14::bar_node<Bar, &B::track>(),
          Popup14::bar_node<Bar, &B::inner>(),
          Popup14::bar_node<Bar, &B::thumb>(),
          Popup14::bar_node<Bar, &B::thumb_input>(),
          Popup14::bar_node<Bar, &B::first_fade>(),
          Popup14::bar_node<Bar, &B::first_input>(),
          Popup14::bar_node<Bar, &B::first_icon_wrap>(),
          Popup14::bar_node<Bar, &B::first_icon>(),
          Popup14::bar_node<Bar, &B::second_fade>(),
          Popup14::bar_node<Bar, &B::second_input>(),
          Popup14::bar_node<Bar, &B::second_icon_wrap>(),
          Popup14::bar_node<Bar, &B::second_icon>()};
}
constexpr BarNodes kVNodes = bar_nodes<&Popup14::vbar>();
constexpr BarNodes kHNodes = bar_nodes<&Popup14::hbar>();
static_assert(kVNodes.root == 13 && kHNodes.root == 14);

// The rectangle of a bar's item, or false when `item` is none of them.
bool bar_item_rect(ItemRect* out, Popup14& r, const Axis& a, const BarNodes& n, u32 item) {
  constexpr f32 k = Popup14::kBarSize;
  const bool v = a.vertical;
  // {along, across, length, thickness} to {x, y, width, height}.
  const auto rect = [v](f32 along, f32 across, f32 l, f32 t) {
    return v ? ItemRect{across, along, t, l} : ItemRect{along, across, l, t};
  };
  const auto icon = [](Cells6ImageRecord& i) {
    const f32 w = i.width.get();
    const f32 h = i.height.get();
    return ItemRect{(k - w) / 2, (k - h) / 2, w, h};
  };
  if (item == n.root) {
    const f32 w = r.visible_width.get();
    const f32 h = r.visible_height.get();
    *out = v ? ItemRect{w - k, 0, k, h} : ItemRect{0, h - k, w, k};
  } else if (item == n.track || item == n.inner || item == n.thumb_input) {
    *out = rect(0, 0, a.length.get(), k);
  } else if (item == n.thumb) {
    const f32 t = a.thickness2.get();
    const f32 size = a.thumb_size.get();
    *out = rect(v ? r.vbar_thumb_pos.get() : r.hbar_thumb_pos.get(), (k - t) / 2, size, t);
  } else if (item == n.first_fade) {
    *out = rect(0, 0, k, k);
  } else if (item == n.second_fade) {
    *out = rect(a.length.get() - k, 0, k, k);
  } else if (item == n.first_input || item == n.first_wrap || item == n.second_input || item == n.second_wrap) {
    *out = {0, 0, k, k};
  } else if (item == n.first_icon) {
    *out = icon(a.bar.first_icon);
  } else if (item == n.second_icon) {
    *out = icon(a.bar.second_icon);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// The bars' items: the vertical bar along the right edge of the visible area, the horizontal bar
// along its bottom, each kBarSize thick; the thumb centred across its bar at its thickness; the
// arrows at both ends, their icons centred.
ItemRect* Popup14::bar_rect(ItemRect* out, Popup14& r, u32 item) {
  if (bar_item_rect(out, r, vertical(r), kVNodes, item) || bar_item_rect(out, r, horizontal(r), kHNodes, item)) return out;
  return tree::rect_zero(out);
}

}  // namespace ui
