// The eight scroll bars of panel three's groups (a vertical and a horizontal bar per group) as one
// family: `Bar` names the cells and items one bar uses, the eight members are data (kBars), and
// every binding and handler of a bar is one template over its Bar. A vertical bar moves its
// group's content y position with the wheel's y delta and the pointer's y; a horizontal bar the x
// position with the x delta and the pointer's x.
//
//   in.bind(p.group_2_vbar_hidden, &bars::hidden<kGroup2V>);   // the bar hidden while not shown
//   in.handler(p.group_2_vbar_wheel, &bars::wheel<kGroup2V>);  // 1 when the wheel was used
//
// The derived state (overflow, length, state, visible flag, thumb length, thickness and offset,
// the buttons' states) and the sixteen roles of the bar's own items are all here. Content
// positions stay between minus the overflow and 0 whatever the input: a content that does not
// overflow (overflow at or below 0, or not a number) does not move, and its thumb has no length
// and rests at its base. Every closure receives the panel's strong handle and releases it on
// return; reads in a binding are tracked.
#pragma once

#include <cmath>

#include "platform/images/placeholder_images.h"
#include "platform/window/metrics.h"
#include "ui/kit/numbers.h"
#include "ui/panels/embedded16/embedded16.h"
#include "ui/panels/embedded16/panel_three_constants.h"

namespace ui::panel_three {

using P = Embedded16;
template <class T>
using Cell = PropertyCell<T> P::*;

struct Bar {
  bool vertical;
  // The bar's thirteen items, in record order. The clip holds 2, 3, 4, 5, 7 and 11; a button
  // holds its opacity, the opacity the icon's wrapper, the wrapper the icon.
  Cells6Record P::*clip;                 // 1: wraps the bar; its flag hides it
  Cells4ArraysRecord P::*frame;          // 2
  Cells6Record P::*thumb_clip;           // 3
  Cells4ArraysRecord P::*thumb;          // 4
  Cells8CallbacksRecord P::*track;       // 5: drags and the wheel
  Cell1Record P::*start_opacity;         // 6: in 7, shown while the bar is active
  Cells8CallbacksRecord P::*start_button;  // 7
  Cell1Record P::*start_wrapper;         // 8: in 6
  Cells6ImageRecord P::*start_icon;      // 9: in 8
  Cell1Record P::*end_opacity;           // 10: in 11
  Cells8CallbacksRecord P::*end_button;  // 11
  Cell1Record P::*end_wrapper;           // 12: in 10
  Cells6ImageRecord P::*end_icon;        // 13: in 12
  // Its derived cells.
  Cell<f32> overflow, length, thickness;
  Cell<i32> state;
  Cell<bool> visible;
  Cell<i32> mode;  // 0: shown while the content overflows, 2: always, other: never
  Cell<f32> thumb_length, thumb_thickness, thumb_offset;
  Cell<i32> start_state, end_state;
  Cell<F32x4> drag_start;  // {overflow, scroll distance, pointer x, pointer y} at the press
  // What it moves and reads of its group.
  CellsBoxedRecord P::*viewport;
  PropertyCell<f32> CellsBoxedRecord::*position;  // the content y (x) position: 0 or negative
  PropertyCell<f32> CellsBoxedRecord::*content;   // the content height (width)
  Cell<f32> visible_size;                         // the group's visible height (width)
  Cell<bool> other_visible;                       // the other bar of the group shown
  Cell<f32> stack;                                // the stack's height (width)
  CallbackField<void()> P::*notified;             // told after each drag step
  const images::EmbeddedImage* start_image;
  const images::EmbeddedImage* end_image;
};

#define UI_PANEL_THREE_BAR(g, row, bar, vert, pos, size, vis, other, stack_cell, field, start_img, end_img)       \
  Bar {                                                                                                         \
    vert, &P::group_##g##_row_##row##_item_1, &P::group_##g##_row_##row##_item_2,                               \
        &P::group_##g##_row_##row##_item_3, &P::group_##g##_row_##row##_item_4,                                 \
        &P::group_##g##_row_##row##_item_5, &P::group_##g##_row_##row##_item_6,                                 \
        &P::group_##g##_row_##row##_item_7, &P::group_##g##_row_##row##_item_8,                                 \
        &P::group_##g##_row_##row##_item_9, &P::group_##g##_row_##row##_item_10,                                \
        &P::group_##g##_row_##row##_item_11, &P::group_##g##_row_##row##_item_12,                               \
        &P::group_##g##_row_##row##_item_13, &P::group_##g##_##bar##_overflow, &P::group_##g##_##bar##_length,  \
        &P::group_##g##_##bar##_thickness, &P::group_##g##_##bar##_state, &P::group_##g##_##bar##_visible,      \
        &P::group_##g##_##bar##_mode, &P::group_##g##_##bar##_thumb_length,                                     \
        &P::group_##g##_##bar##_thumb_thickness, &P::group_##g##_##bar##_thumb_offset,                          \
        &P::group_##g##_##bar##_start_button_state, &P::group_##g##_##bar##_end_button_state,                   \
        &P::group_##g##_##bar##_drag_start, &P::group_##g##_title_item_2, &CellsBoxedRecord::pos,               \
        &CellsBoxedRecord::size, &P::group_##g##_##vis, &P::group_##g##_##other, &P::stack_cell, &P::field,     \
        &images::placeholders::start_img, &images::placeholders::end_img                                        \
  }
#define UI_PANEL_THREE_VBAR(g, field)                                                                      \
  UI_PANEL_THREE_BAR(g, a, vbar, true, viewport_y, viewport_height, visible_height, hbar_visible, stack_height, \
                     field, scroll_arrow_up, scroll_arrow_down)
#define UI_PANEL_THREE_HBAR(g, field)                                                                       \
  UI_PANEL_THREE_BAR(g, b, hbar, false, viewport_x, viewport_width, visible_width, vbar_visible, stack_width, \
                     field, scroll_arrow_left, scroll_arrow_right)

// Row a is each group's vertical bar, row b its horizontal one; the groups' notification fields
// are numbered 1 to 4 for groups 3, 4, 1, 2.
inline constexpr Bar kGroup1V = UI_PANEL_THREE_VBAR(1, callback_b_3), kGroup1H = UI_PANEL_THREE_HBAR(1, callback_a_3);
inline constexpr Bar kGroup2V = UI_PANEL_THREE_VBAR(2, callback_b_4), kGroup2H = UI_PANEL_THREE_HBAR(2, callback_a_4);
inline constexpr Bar kGroup3V = UI_PANEL_THREE_VBAR(3, callback_b_1), kGroup3H = UI_PANEL_THREE_HBAR(3, callback_a_1);
inline constexpr Bar kGroup4V = UI_PANEL_THREE_VBAR(4, callback_b_2), kGroup4H = UI_PANEL_THREE_HBAR(4, callback_a_2);

#undef UI_PANEL_THREE_VBAR
#undef UI_PANEL_THREE_HBAR
#undef UI_PANEL_THREE_BAR

namespace bars {

inline bool equal(f64 value, f64 constant) noexcept { return kit::near(value, constant, kEqualityTolerance); }
inline P& rec(const InstanceHandle& self) { return self.as<P>(); }
template <const Bar& B>
PropertyCell<f32>& position(P& p) {
  return p.*B.viewport.*B.position;
}
inline bool dark(P& p) { return kit::scheme_brushes(p.self_ref).scheme_flag.get(); }
// The window's scale factor (tracked); no context or no window: the stop.
inline f32 scale_factor(P& p) {
  const WindowPort port = kit::window_of(p.self_ref);
  return window::query_metric(port.internals());
}
// A position kept between minus the overflow and 0: the far end first, then 0, so that a content
// which does not overflow stays at 0 (a NaN overflow sets no far end).
inline f32 clamp_position(f32 position, f32 overflow) noexcept {
  return std::fmin(std::fmax(position, -overflow), 0.0f);
}
// The state of a button: kStateA pressed, kStateB hovered (read only when not pressed), else 0.
inline i32 button_state(Cells8CallbacksRecord& button) {
  if (button.pressed.get()) return kit::saturate_i32(kStateA);
  return kit::saturate_i32(button.hovered.get() ? kStateB : 0.0);
}

// --- Derived state -----------------------------------------------------------------------------

// Content minus visible size, an f32 subtraction, the content read first.
template <const Bar& B>
f32 overflow(InstanceHandle self) {
  P& p = rec(self);
  const f32 content = (p.*B.viewport.*B.content).get();
  return content - (p.*B.visible_size).get();
}
// kStateA while the track, the end button or the start button is hovered (read in that order,
// stopping at the first that is), else 0.
template <const Bar& B>
i32 state(InstanceHandle self) {
  P& p = rec(self);
  const bool over = (p.*B.track).hovered.get() || (p.*B.end_button).hovered.get() || (p.*B.start_button).hovered.get();
  return kit::saturate_i32(over ? kStateA : 0.0);
}
// The animated thickness's target: thick while the bar is active.
template <const Bar& B>
f32 thickness(InstanceHandle self) {
  return equal((rec(self).*B.state).get(), kStateA) ? kThickThumb : kThinThumb;
}
// Mode 2: always; 0: while the content overflows (the overflow read only then); other: never.
template <const Bar& B>
bool visible(InstanceHandle self) {
  P& p = rec(self);
  const i32 mode = (p.*B.mode).get();
  if (mode == 2) return true;
  if (mode != 0) return false;
  return (p.*B.overflow).get() > 0;
}
// The stack's size, less the other bar's room while that bar shows.
template <const Bar& B>
f32 length(InstanceHandle self) {
  P& p = rec(self);
  const bool other = (p.*B.other_visible).get();
  const f32 stack = (p.*B.stack).get();
  return other ? stack + kBarLengthAdjust : stack;
}
template <const Bar& B>
i32 start_button_state(InstanceHandle self) {
  return button_state(rec(self).*B.start_button);
}
template <const Bar& B>
i32 end_button_state(InstanceHandle self) {
  return button_state(rec(self).*B.end_button);
}

// The thumb's target length: the visible share of the track, at least the smaller of the bar and
// kThumbMinLength; 0 while nothing overflows. The overflow is tested directly (at a scale factor
// of 0 or NaN a test through the scale would let a bar without overflow have a full thumb).
template <const Bar& B>
f32 thumb_length(InstanceHandle self) {
  P& p = rec(self);
  const f32 o = (p.*B.overflow).get();
  (void)scale_factor(p);
  if (o <= 0) return 0.0f;
  const f32 v = (p.*B.visible_size).get();
  const f32 l = (p.*B.length).get();
  const f32 m = std::fmin(l, kThumbMinLength);
  const f32 r = static_cast<f32>((f64{l} + kDragLengthAdjust) * f64{v} / (f64{o} + f64{v}));
  return std::fmax(r, m);
}
// The thumb's thickness follows the bar's (a second animation of the same kind).
template <const Bar& B>
f32 thumb_thickness(InstanceHandle self) {
  return (rec(self).*B.thickness).get();
}
// kThumbOffsetBase - (p / o) x ((L + kDragLengthAdjust) - t): the base at rest, the far end of the
// track at p = -o. An overflow at or below 0 or not finite has nothing to divide by: the base.
template <const Bar& B>
f32 thumb_offset(InstanceHandle self) {
  P& p = rec(self);
  const f64 l = (p.*B.length).get();
  const f64 t = (p.*B.thumb_length).get();
  const f64 pos = position<B>(p).get();
  const f64 o = (p.*B.overflow).get();
  if (!(o > 0) || !std::isfinite(o)) return static_cast<f32>(kThumbOffsetBase);
  return static_cast<f32>(kThumbOffsetBase - (pos / o) * ((l + kDragLengthAdjust) - t));
}

// --- The bar's own items -----------------------------------------------------------------------

template <const Bar& B>
bool hidden(InstanceHandle self) {
  return !(rec(self).*B.visible).get();
}
// Drawn only while the bar is active (the scheme flag read only then).
template <const Bar& B>
Paint frame_background(InstanceHandle self) {
  P& p = rec(self);
  if (!equal((p.*B.state).get(), kStateA)) return kit::solid(0);
  return kit::pick(dark(p), kFrameDark, kFrameLight);
}
template <const Bar& B>
Paint thumb_background(InstanceHandle self) {
  return kit::pick(dark(rec(self)), kMarkDark, kMarkLight);
}
template <const Bar& B>
f32 thumb_radius(InstanceHandle self) {
  return (rec(self).*B.thumb_thickness).get() * kThumbRadiusFactor;
}
template <const Bar& B>
f32 button_opacity(InstanceHandle self) {
  return equal((rec(self).*B.state).get(), kStateA) ? kShownOpacity : 0.0f;
}

// The drag snapshot: {overflow, minus the content position, pointer x, pointer y}.
template <const Bar& B>
void take_snapshot(P& p) {
  const f32 o = (p.*B.overflow).get();
  const f32 pos = position<B>(p).get();
  const f32 x = (p.*B.track).pointer_x.get();
  const f32 y = (p.*B.track).pointer_y.get();
  (p.*B.drag_start).set(F32x4{o, -pos, x, y});
}
// A press of the primary button over the track (codes 1 and 1) takes the snapshot.
template <const Bar& B>
void press(InstanceHandle self, const PointerEvent& event) {
  if (event.button == 1 && event.kind == 1) take_snapshot<B>(rec(self));
}
// While the track is pressed: the content follows the pointer from the snapshot (a new one when
// the overflow changed since), kept between 0 and the overflow as a distance, then the group is
// told through the bar's notification field.
template <const Bar& B>
void drag(InstanceHandle self) {
  P& p = rec(self);
  if (!(p.*B.track).pressed.get()) return;
  F32x4 snap = (p.*B.drag_start).get();
  const f32 o = (p.*B.overflow).get();
  if (!equal(snap.v0, o)) {
    take_snapshot<B>(p);
    snap = (p.*B.drag_start).get();
  }
  const f32 pointer = B.vertical ? (p.*B.track).pointer_y.get() : (p.*B.track).pointer_x.get();
  const f32 from = B.vertical ? snap.v3 : snap.v2;
  const f64 span = f64{(p.*B.length).get()} + kDragLengthAdjust - f64{(p.*B.thumb_length).get()};
  const f32 distance = static_cast<f32>(f64{snap.v1} + (f64{pointer} - f64{from}) * f64{o} / span);
  const f32 limited = std::fmax(std::fmin(distance, o), 0.0f);
  position<B>(p).set(-limited);
  callbacks::invoke(p.*B.notified);
}
// The wheel along the bar: 1 when used. A delta below the tolerance, or not a number, is not used
// and moves nothing.
template <const Bar& B>
u32 wheel(InstanceHandle self, const ScrollEvent& event) {
  const f32 delta = B.vertical ? event.delta_y : event.delta_x;
  if (!(std::fabs(delta) >= kEqualityTolerance)) return kEventIgnored;
  P& p = rec(self);
  const f32 o = (p.*B.overflow).get();
  PropertyCell<f32>& pos = position<B>(p);
  pos.set(clamp_position(pos.get() + delta, o));
  return kEventUsed;
}
template <const Bar& B>
void start_step(InstanceHandle self) {
  PropertyCell<f32>& pos = position<B>(rec(self));
  pos.set(std::fmin(pos.get() + kStepTowardsStart, 0.0f));
}
template <const Bar& B>
void end_step(InstanceHandle self) {
  P& p = rec(self);
  const f32 o = (p.*B.overflow).get();
  PropertyCell<f32>& pos = position<B>(p);
  pos.set(clamp_position(pos.get() + kStepTowardsEnd, o));
}

// An icon's target width: narrower while its button is pressed.
template <const Bar& B>
f32 icon_width(PropertyCell<i32>& button_state) {
  const bool pressed = equal(button_state.get(), kStateA);
  if (B.vertical) return pressed ? kVbarIconPressedWidth : kVbarIconWidth;
  return pressed ? kHbarIconPressedWidth : kHbarIconWidth;
}
template <const Bar& B>
f32 start_icon_width(InstanceHandle self) {
  return icon_width<B>(rec(self).*B.start_state);
}
template <const Bar& B>
f32 end_icon_width(InstanceHandle self) {
  return icon_width<B>(rec(self).*B.end_state);
}
// The icon's height keeps its image's aspect ratio as its width animates: width x natural height
// / natural width. An image without width (bytes that do not decode) gives 0 rather than divide
// by 0.
inline f32 icon_height(ImageSize natural, f32 width) noexcept {
  if (natural.width == 0) return 0.0f;
  return kit::icon_height(natural, width);
}
template <const Bar& B>
f32 start_icon_height(InstanceHandle self) {
  static const ImageSize natural = images::natural_size(images::load_embedded(*B.start_image));
  return icon_height(natural, (rec(self).*B.start_icon).width.get());
}
template <const Bar& B>
f32 end_icon_height(InstanceHandle self) {
  static const ImageSize natural = images::natural_size(images::load_embedded(*B.end_image));
  return icon_height(natural, (rec(self).*B.end_icon).width.get());
}
// Accented while its button is hovered; the state read before the scheme flag.
inline Paint icon_colour(P& p, PropertyCell<i32>& button_state) {
  const bool hovered = equal(button_state.get(), kStateB);
  const bool d = dark(p);
  return hovered ? kit::pick(d, kHoveredDark, kHoveredLight) : kit::pick(d, kMarkDark, kMarkLight);
}
template <const Bar& B>
Paint start_icon_colour(InstanceHandle self) {
  P& p = rec(self);
  return icon_colour(p, p.*B.start_state);
}
template <const Bar& B>
Paint end_icon_colour(InstanceHandle self) {
  P& p = rec(self);
  return icon_colour(p, p.*B.end_state);
}

// The group's notification (both of its bars' fields hold it): the viewport's own callback, taken
// out, called and put back; an empty slot does nothing.
template <CellsBoxedRecord P::*Viewport>
void notify_viewport(InstanceHandle self) {
  callbacks::invoke((rec(self).*Viewport).viewport_moved);
}

}  // namespace bars
}  // namespace ui::panel_three
