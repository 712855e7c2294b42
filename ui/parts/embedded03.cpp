/*
 * Runs a scrolling table: a header from the columns model above a list from the rows model, with
 * two scroll bars, arrow buttons and a current row moved by keys. The central shared state is the
 * viewport's offset, which runs from 0 down to minus the scroll range. The list view writes the
 * content size into the viewport, and bindings derive range, bar visibility, thumb and row height
 * from it. Drag, wheel, arrow and key handlers write the offset, and item_rect reads the resulting
 * cells. The bar code is written once and instantiated per axis through constant tables.
 */
#include "ui/parts/embedded03.h"

#include <cmath>

#include "platform/core/memory_allocator.h"
#include "platform/images/placeholder_images.h"
#include "platform/window/metrics.h"
#include "runtime/repeater/list_view.h"
#include "ui/parts/list_view_row.h"
#include "ui/parts/list_view_sub_row.h"
#include "ui/parts/repeated_row01.h"

namespace ui {
namespace {

using T = Embedded03;

// --- Numbers ----------------------------------------------------------------------------------

// Test A (a bar's state while the pointer is over it) and test B (a button hovered).
bool test_a(f64 state) { return std::fabs(state + T::kTestA) < T::kEpsilon; }
// The constant is added, not subtracted, so a state passes when it lies within kEpsilon of the
// constant's negative. test_a works the same way.
bool test_b(f64 state) { return std::fabs(state + T::kTestB) < T::kEpsilon; }

bool dark(T& p) { return kit::scheme_brushes(p.self_ref).scheme_flag.get(); }

// The window through the part's context and the part's own locator, both let go at once: the
// closures that measure check that the part has a window and a live self reference.
void check_window(T& p, u32 index) {
  const WindowPort port = kit::window_of(p.self_ref);
  const ItemLocator at = kit::locator(p.self_ref, index);
}

// --- The two axes -----------------------------------------------------------------------------

// What one scroll bar reads and writes; the vertical bar's first, the horizontal bar's second.
struct Axis {
  // Offset and content are reached through functions because their cells sit inside the viewport
  // record, where a plain member pointer of T cannot point. The offset is 0 at the origin and
  // negative once scrolled.
  PropertyCell<f32>& (*offset)(T&);   // the viewport's offset along the axis
  PropertyCell<f32>& (*content)(T&);  // the content's size along it
  PropertyCell<f32> T::*visible;
  PropertyCell<f32> T::*range;
  PropertyCell<f32> T::*track;
  PropertyCell<f32> T::*thumb_length;
  PropertyCell<f32> T::*thumb_thickness;
  PropertyCell<f32> T::*thickness;
  PropertyCell<i32> T::*state;
  PropertyCell<bool> T::*shown;
  PropertyCell<bool> T::*other_shown;  // the other bar, which shortens this one's track
  PropertyCell<i32> T::*policy;
  PropertyCell<F32x4> T::*drag;
  Cells8CallbacksRecord T::*touch;
  Cells8CallbacksRecord T::*far_touch;   // down or right button
  Cells8CallbacksRecord T::*near_touch;  // up or left button
  CallbackField<void()> T::*dragged;
  PropertyCell<f32> Cells8CallbacksRecord::*pointer;
  // Picks this axis's pointer coordinate out of the record made by record_drag, so it must agree
  // with the order used there: v2 holds x and v3 holds y.
  f32 F32x4::*drag_start;
  f32 ScrollEvent::*delta;
  f32 (*track_base)(T&);  // the track's length before the other bar's gap
};

PropertyCell<f32>& viewport_y(T& p) { return p.viewport.viewport_y; }
PropertyCell<f32>& viewport_x(T& p) { return p.viewport.viewport_x; }
PropertyCell<f32>& content_height(T& p) { return p.viewport.viewport_height; }
PropertyCell<f32>& content_width(T& p) { return p.viewport.viewport_width; }
// body_layout holds position and length of the header in entries 0 and 1, then those of the body
// in entries 2 and 3.
f32 body_height(T& p) { return kit::cache_at(p.body_layout, 3); }
f32 inner_width(T& p) { return p.inner_width.get(); }

// The initialisers are positional and many members have the same type, so two swapped entries
// would still compile. Keep them in the order in which Axis declares its members.
constexpr Axis kVertical{&viewport_y,          &content_height,        &T::visible_height,  &T::vscroll_range,
                         &T::vbar_track_length, &T::vbar_thumb_length,  &T::vbar_thumb_thickness,
                         &T::vbar_thickness,    &T::vbar_state,         &T::vbar_shown,      &T::hbar_shown,
                         &T::vbar_policy,       &T::vbar_drag,          &T::vbar_touch,      &T::vbar_down_touch,
                         &T::vbar_up_touch,     &T::vbar_dragged,       &Cells8CallbacksRecord::pointer_y,
                         &F32x4::v3,            &ScrollEvent::delta_y,  &body_height};
// Each bar names the other's shown flag as other_shown. This makes no loop: shown depends on
// policy and range, and the range does not depend on a track length, so only the tracks react to
// the other bar.
constexpr Axis kHorizontal{&viewport_x,          &content_width,         &T::visible_width,   &T::hscroll_range,
                           &T::hbar_track_length, &T::hbar_thumb_length,  &T::hbar_thumb_thickness,
                           &T::hbar_thickness,    &T::hbar_state,         &T::hbar_shown,      &T::vbar_shown,
                           &T::hbar_policy,       &T::hbar_drag,          &T::hbar_touch,      &T::hbar_right_touch,
                           &T::hbar_left_touch,   &T::hbar_dragged,       &Cells8CallbacksRecord::pointer_x,
                           &F32x4::v2,            &ScrollEvent::delta_x,  &inner_width};

// The content's size less the visible size, never below 0: content that fits does not scroll
// (and never scrolls away from its origin).
template <const Axis& A>
f32 closure_range(InstanceHandle self) {
  T& p = self.as<T>();
  const f32 content = A.content(p).get();
  // Content of 500 in a visible 200 gives a range of 300; content of 150 gives 0. fmax also turns
  // a difference that is not a number into 0, so later code can count on a range of at least 0.
  return std::fmax(content - (p.*A.visible).get(), 0.0f);
}

// Policy 2: always; 0: while the content scrolls; any other: never.
template <const Axis& A>
bool closure_shown(InstanceHandle self) {
  T& p = self.as<T>();
  const i32 policy = (p.*A.policy).get();
  if (policy == 2) return true;
  // The comparison is strict, so content that exactly fills the visible size shows no bar.
  if (policy == 0) return (p.*A.range).get() > 0;
  return false;
}

template <const Axis& A>
bool closure_clip_flag(InstanceHandle self) {
  // The exact opposite of shown. The bar's items stay in the tree and item_rect keeps answering
  // for them; this flag is what follows the bar's visibility.
  return !(self.as<T>().*A.shown).get();
}

template <const Axis& A>
f32 closure_track_length(InstanceHandle self) {
  T& p = self.as<T>();
  const f32 base = A.track_base(p);
  // kBarGap is added, so it has to be negative for the other bar to shorten this track.
  return (p.*A.other_shown).get() ? base + T::kBarGap : base;
}

// The pressed value while the pointer is over any of the bar's three areas, else 0.
template <const Axis& A>
i32 closure_bar_state(InstanceHandle self) {
  T& p = self.as<T>();
  // The two arrow buttons count as part of the bar. Without them the bar would fall back to its
  // thin form as soon as the pointer went from the track to a button.
  if ((p.*A.touch).hovered.get() || (p.*A.far_touch).hovered.get() || (p.*A.near_touch).hovered.get()) {
    // Although only hovering is tested, the value is the pressed one, because that is what test_a
    // accepts in the thickness, track colour and opacity closures.
    return kit::saturate_i32(T::kStatePressed);
  }
  return 0;
}

template <const Axis& A>
f32 closure_thickness(InstanceHandle self) {
  // The bar is 6 thick while the pointer is over it and 2 otherwise. init installs this with
  // animate, so readers see the values in between as well.
  return test_a((self.as<T>().*A.state).get()) ? 6.0f : 2.0f;
}
template <const Axis& A>
f32 closure_thumb_thickness(InstanceHandle self) {
  // Follows the bar's thickness, which is itself animated, and is animated once more in init. The
  // thumb therefore has its own cell, and item_rect and closure_thumb_radius read that one.
  return (self.as<T>().*A.thickness).get();
}

// v / (r + v) of the track, at least the smaller of the track and kThumbMin, in whole device
// pixels of the window's scale. No range, or a scale that is not above 0: no thumb.
template <const Axis& A>
f32 closure_thumb_length(InstanceHandle self) {
  T& p = self.as<T>();
  const f64 r = (p.*A.range).get();
  const WindowPort port = kit::window_of(p.self_ref);
  const f64 s = window::query_metric(port.internals());
  // Written as negated comparisons so that a value that is not a number also returns here, before
  // r and s are used in divisions.
  if (!(s > 0) || !(r > 0)) return 0;
  const f64 v = (p.*A.visible).get();
  const f32 t = (p.*A.track).get();
  // The thumb's share of the track equals the visible share of the content. With a range of 300
  // and 200 visible it is 200 / 500, so 40 percent of the track length plus kTrackExtra.
  const f32 share = static_cast<f32>(v / (r + v) * (f64{t} + T::kTrackExtra));
  // For very long content the share would shrink to almost nothing, so kThumbMin holds it up. On a
  // track shorter than kThumbMin the track's own length is the lower limit instead.
  const f32 length = std::fmax(share, std::fmin(t, T::kThumbMin));
  return static_cast<f32>(window::query_metric(port.internals()) * f64{length} / s);
}

// kThumbBase at offset 0, moving along the free track as the content scrolls; with no range the
// thumb stays at the base.
template <const Axis& A>
f32 closure_thumb_position(InstanceHandle self) {
  T& p = self.as<T>();
  const f64 r = (p.*A.range).get();
  // Returning early keeps the division by r below from running with 0 when the content fits.
  if (!(r > 0)) return static_cast<f32>(T::kThumbBase);
  const f64 offset = A.offset(p).get();
  // The room the thumb can move in. on_drag computes the same expression for the reverse
  // conversion; if the two differed, the thumb would not stay under the pointer during a drag.
  const f64 free = f64{(p.*A.track).get()} + T::kTrackExtra - f64{(p.*A.thumb_length).get()};
  // The offset is negative, so subtracting it moves the thumb forward. With a range of 300 and an
  // offset of -150 the thumb stands half of the free length past kThumbBase, and at -300 the whole
  // free length.
  return static_cast<f32>(T::kThumbBase - offset / r * free);
}

template <const Axis& A>
f32 closure_thumb_radius(InstanceHandle self) {
  // Computed from the animated thickness, so the rounding keeps its proportion while the thumb
  // grows or shrinks.
  return (self.as<T>().*A.thumb_thickness).get() * T::kRadiusFactor;
}

template <const Axis& A>
Paint closure_track_background(InstanceHandle self) {
  T& p = self.as<T>();
  // An empty paint while the pointer is elsewhere, which leaves just the thumb to be seen.
  if (!test_a((p.*A.state).get())) return Paint();
  return kit::pick(dark(p), 0xFF2C2C2C, 0xFFF0F0F0);
}

// Both bars share this closure, since nothing in it depends on the axis. The colour follows the
// scheme alone and does not react to hovering or pressing.
Paint closure_thumb_background(InstanceHandle self) { return kit::pick(dark(self.as<T>()), 0x14FFFFFF, 0x73000000); }

template <const Axis& A>
f32 closure_opacity(InstanceHandle self) {
  // Drives the opacity of the arrow buttons from the bar's state, not from the button's own, so
  // both buttons of a bar appear and vanish together.
  return test_a((self.as<T>().*A.state).get()) ? T::kLevelFull : 0.0f;
}

// --- Handlers of one axis ---------------------------------------------------------------------

template <const Axis& A>
void record_drag(T& p) {
  const f32 r = (p.*A.range).get();
  const f32 o = A.offset(p).get();
  Cells8CallbacksRecord& touch = p.*A.touch;
  const f32 x = touch.pointer_x.get();
  // The drag is stored as range, distance scrolled, pointer x and pointer y. The offset is negated
  // here so that on_drag can calculate with a positive distance and turn the sign back at the end.
  PropertyCell<F32x4>::set_f32x4(&(p.*A.drag), F32x4{r, -o, x, touch.pointer_y.get()});
}

// A press of the primary button records where the drag starts.
template <const Axis& A>
void on_press(InstanceHandle self, const PointerEvent& event) {
  // Releases, moves and other buttons leave an earlier record untouched. The press itself does not
  // scroll; the offset changes in on_drag.
  if (event.kind != kPointerPressed || event.button != kPrimaryButton) return;
  record_drag<A>(self.as<T>());
}

// A drag step: the pointer's way from its start, scaled from the free track to the range, moves
// the offset, which stays within [-range, -0.0].
template <const Axis& A>
void on_drag(InstanceHandle self) {
  T& p = self.as<T>();
  Cells8CallbacksRecord& touch = p.*A.touch;
  // Pointer moves without a press must not scroll the content.
  if (!touch.pressed.get()) return;
  const f32 r = (p.*A.range).get();
  // v0 is the range at the start of the drag. If the range has changed since, for instance because
  // rows were added, the old start no longer fits, so the drag starts again from the present
  // offset and pointer. This must happen before the record is read below.
  if (!(std::fabs(f64{(p.*A.drag).get().v0} - f64{r}) < T::kEpsilon)) record_drag<A>(p);
  const F32x4 d = (p.*A.drag).get();
  const f64 free = f64{(p.*A.track).get()} + T::kTrackExtra - f64{(p.*A.thumb_length).get()};
  const f64 pointer = (touch.*A.pointer).get();
  // With a range of 300 and a free track of 100, one unit of pointer movement scrolls 3. A drag
  // that began at a distance of 30 and moved 20 gives 3 * 20 + 30 = 90, which is stored as the
  // offset -90.
  const f32 moved = static_cast<f32>(f64{r} / free * (pointer - f64{d.*A.drag_start}) + f64{d.v1});
  // Upper limit: a distance of 350 with a range of 300 becomes 300. The lower limit follows in the
  // next line, where a distance of 0 or less gives -0.0.
  const f32 m = (std::isnan(r) || moved < r) ? moved : r;
  PropertyCell<f32>::set_f32(&A.offset(p), m > 0 ? -m : -0.0f);
  // Called after the offset is written, so the handler sees the new position. Both axes end in
  // closure_024, which passes it on to the viewport's viewport_moved. The wheel and the arrow
  // buttons do not make this call.
  callbacks::invoke(p.*A.dragged);
}

// The wheel moves the offset by its delta within [-range, 0]; a delta too small to count (or not
// a number) is not taken.
template <const Axis& A>
u32 on_wheel(InstanceHandle self, const ScrollEvent& event) {
  const f32 d = event.*A.delta;
  if (!std::isfinite(d) || std::fabs(f64{d}) < T::kEpsilon) return kEventIgnored;
  T& p = self.as<T>();
  PropertyCell<f32>& offset = A.offset(p);
  // The upper limit is applied first, then the lower one. An offset of -20 with a delta of 50
  // stops at 0; an offset of -280 with a delta of -50 and a range of 300 stops at -300.
  const f32 moved = std::fmin(offset.get() + d, 0.0f);
  PropertyCell<f32>::set_f32(&offset, std::fmax(moved, -(p.*A.range).get()));
  // Also returned when the offset already stood at its limit and did not change.
  return kEventUsed;
}

// The up and left buttons step toward 0, never past it; the down and right buttons away from
// it, never past -range (a NaN bound gives the unclamped sum).
template <const Axis& A>
void on_step_back(InstanceHandle self) {
  PropertyCell<f32>& offset = A.offset(self.as<T>());
  // kBarSpan serves here as the scroll step, while item_rect uses the same constant to place the
  // thumbs. Changing it affects both.
  PropertyCell<f32>::set_f32(&offset, std::fmin(offset.get() + T::kBarSpan, 0.0f));
}
template <const Axis& A>
void on_step_forward(InstanceHandle self) {
  T& p = self.as<T>();
  PropertyCell<f32>& offset = A.offset(p);
  // kStepForward is added, so it has to be negative to move away from the origin. It is separate
  // from kBarSpan; keep the two equal in size if a forward and a back click should cancel out.
  const f32 sum = offset.get() + T::kStepForward;
  PropertyCell<f32>::set_f32(&offset, std::fmax(sum, -(p.*A.range).get()));
}

// --- The four arrow buttons -------------------------------------------------------------------

struct Button {
  // These members tie a button's input, picture and state together, so one set of closure
  // templates serves the four buttons.
  Cells8CallbacksRecord T::*touch;
  Cells6ImageRecord T::*icon;
  PropertyCell<i32> T::*state;
  f32 width_active;  // the icon's width while its state passes test A
  f32 width_rest;
};
// The active width is the smaller one, so the arrow shrinks from 8 to 6 while its button is
// pressed.
constexpr Button kUp{&T::vbar_up_touch, &T::vbar_up_icon, &T::vbar_up_state, 6, 8};
constexpr Button kDown{&T::vbar_down_touch, &T::vbar_down_icon, &T::vbar_down_state, 6, 8};
constexpr Button kLeft{&T::hbar_left_touch, &T::hbar_left_icon, &T::hbar_left_state, 4, 6};
constexpr Button kRight{&T::hbar_right_touch, &T::hbar_right_icon, &T::hbar_right_state, 4, 6};

// Pressed, else hovered, else 0.
template <const Button& B>
i32 closure_button_state(InstanceHandle self) {
  Cells8CallbacksRecord& touch = self.as<T>().*B.touch;
  f64 state = 0;
  // A pressed button is normally hovered too, so pressed is tested first. Its value is the one
  // test_a accepts, which makes the icon's width react to a press and not to hovering.
  if (touch.pressed.get()) state = T::kStatePressed;
  else if (touch.hovered.get()) state = T::kStateHovered;
  return kit::saturate_i32(state);
}

template <const Button& B>
f32 closure_icon_width(InstanceHandle self) {
  return test_a((self.as<T>().*B.state).get()) ? B.width_active : B.width_rest;
}

// The icon keeps its image's aspect ratio while its width animates; the image's natural size is
// taken once, and an image without width never divides by 0.
template <const Button& B, const images::EmbeddedImage& Image>
f32 closure_icon_height(InstanceHandle self) {
  return kit::icon_height<Image>((self.as<T>().*B.icon).width);
}

template <const Button& B>
Paint closure_icon_colour(InstanceHandle self) {
  T& p = self.as<T>();
  // Only test B selects the stronger pair of colours. A pressed button therefore shows the resting
  // colours and is marked by its narrower icon instead.
  if (test_b((p.*B.state).get())) return kit::pick(dark(p), 0xC9FFFFFF, 0x99000000);
  return kit::pick(dark(p), 0x14FFFFFF, 0x73000000);
}

// --- Layout of the column and the header ------------------------------------------------------

// The column's two items: the header (a fixed height) and the body.
struct ColumnItems {
  LayoutConstraints items[2];
};
ColumnItems column_items(T& p, u32 orientation) {
  // The header's own limits apply along the column, orientation 1. Across it, orientation 0, the
  // header uses the general head and tail values that list_constraints also starts from.
  const LayoutConstraints header_along{T::kHeaderInfo[0], T::kHeaderInfo[1], T::kHeaderInfo[2], T::kHeaderInfo[3], 0, 0};
  const LayoutConstraints header_across{T::kInfoHead[0], T::kInfoHead[1], 0, 0, T::kInfoTail[0], T::kInfoTail[1]};
  LayoutConstraints body = orientation == 1 ? p.list_constraints_v.get() : p.list_constraints_h.get();
  // Written over whatever the list reports: the body asks for at least 50 and gets a stretch of 1,
  // so it takes the height the header leaves.
  body.min = 50;
  body.stretch = 1;
  return {{orientation == 1 ? header_along : header_across, body}};
}

// The header rows' horizontal constraints, in row order, after the site's refresh.
memory::Vector<LayoutConstraints> header_items(T& p, void (*refresh)(RowRepeater*, void* const*)) {
  void* const word = &p;
  // Brings the header's instances up to date before they are measured. It has to run before the
  // shared borrow is taken, because it may change the entries that the borrow protects.
  refresh(&p.header_repeater, &word);
  RowRepeater& r = p.header_repeater;
  // Held until the function returns, so the entries stay in place while their instances are asked
  // for constraints. With no columns the loop does not run and the result is empty.
  SharedBorrow shared(r.borrow);
  memory::Vector<LayoutConstraints> items(r.inner.entries.size());
  for (u64 i = 0; i < items.size(); ++i) {
    InstanceHeader* h = r.inner.entries[i].instance;
    // After a refresh an instance is expected for every entry; a missing one stops here instead of
    // being passed on as a null pointer.
    if (h == nullptr) panic::with_static_message("a header entry without an instance");
    RepeatedRow01::layout_constraints(&items[i], InstanceRef{h->operations, handles::data_of(h)}, 0);
  }
  return items;
}

// --- Closures ---------------------------------------------------------------------------------

// 001: the root item's window position, moved down by anchor_dy.
F32Pair closure_001(InstanceHandle self) {
  T& p = self.as<T>();
  const window::ItemPoint at = window::item_metric(kit::window_locator(p.self_ref, p.self_ref.own_index), 0, 0);
  return {at.x, at.y + p.anchor_dy.get()};
}

// 002: the current row's top, relative to the visible body.
f32 closure_002(InstanceHandle self) {
  T& p = self.as<T>();
  const f64 y = p.viewport.viewport_y.get();
  const f64 row = p.current_row.get();
  // Row 5 with a row height of 20 and an offset of -60 gives 40. A negative result means the row
  // starts above the visible part. apply_cells relies on this to decide whether to scroll.
  return static_cast<f32>(y + row * f64{p.row_height.get()});
}

CountedArray<f32> closure_005(InstanceHandle self) {
  T& p = self.as<T>();
  check_window(p, p.self_ref.first_child);
  const ColumnItems c = column_items(p, 1);
  // The result has four entries: header position and length, then body position and length. The
  // visible height, the header height and several rectangles in item_rect are read from them by
  // index, so the order of the two items must not change.
  return layout::solve_box(layout::BoxLayoutInput{p.height.get(), 0, 0, 0, 0, c.items, 2}, nullptr, 0);
}
LayoutConstraints closure_006(InstanceHandle self) {
  T& p = self.as<T>();
  check_window(p, p.self_ref.first_child);
  const ColumnItems c = column_items(p, 0);
  return layout::box_info_across(c.items, 2, {0, 0});
}
LayoutConstraints closure_007(InstanceHandle self) {
  T& p = self.as<T>();
  check_window(p, p.self_ref.first_child);
  const ColumnItems c = column_items(p, 1);
  return layout::box_info_along(c.items, 2, 0, {0, 0}, 0);
}

f32 closure_008(InstanceHandle self) { return self.as<T>().width.get(); }
f32 closure_009(InstanceHandle self) { return kit::cache_at(self.as<T>().body_layout, 3); }

// 010 to 017: constants that need the window.
template <f32 V>
f32 closure_list_info(InstanceHandle self) {
  T& p = self.as<T>();
  check_window(p, p.self_ref.first_child + 6);
  return V;
}
// Used for the first value of the list's constraints, where the largest finite number leaves the
// list without a practical upper limit.
constexpr f32 kLargest = std::numeric_limits<f32>::max();

f32 closure_018(InstanceHandle self) { return self.as<T>().inner_width.get(); }
f32 closure_019(InstanceHandle self) { return kit::cache_at(self.as<T>().body_layout, 1); }

// 020: the columns side by side over the header's width; the rows are one range, so elements 0
// and 1 hold where their x and widths begin.
CountedArray<f32> closure_020(InstanceHandle self) {
  T& p = self.as<T>();
  // Measuring goes through a refresh, so a change in the columns model reaches the solved header
  // without a separate update step.
  const memory::Vector<LayoutConstraints> items = header_items(p, &T::refresh_repeater_2);
  const layout::BoxLayoutInput input{p.header_width.get(), 0, T::kHeaderPadding.begin, T::kHeaderPadding.end, 0,
                                     items.data(),         items.size()};
  // A start and a count: three columns give {0, 3}.
  const u32 ranges[2] = {0, static_cast<u32>(items.size())};
  return layout::solve_box(input, ranges, 2);
}
LayoutConstraints closure_021(InstanceHandle self) {
  const memory::Vector<LayoutConstraints> items = header_items(self.as<T>(), &T::refresh_repeater_4);
  // Uses the same spacing and padding as closure_020, so the preferred width reported here is the
  // one the columns need there.
  return layout::box_info_along(items.data(), items.size(), 0, T::kHeaderPadding, 0);
}
// 022: at least the inner width; a NaN preferred width gives the inner width.
f32 closure_022(InstanceHandle self) {
  T& p = self.as<T>();
  const f32 inner = p.inner_width.get();
  // With an inner width of 400 and columns that prefer 650 the header is 650 wide, and item_rect
  // shifts it by the horizontal offset. Columns that prefer less are spread over the 400.
  return std::fmax(inner, p.header_constraints.get().preferred);
}

// 029: the content height shared over the rows; no rows (or a height that is not a number) gives 0.
f32 closure_029(InstanceHandle self) {
  T& p = self.as<T>();
  const f32 content = p.viewport.viewport_height.get();
  const RowSourceRc model = p.rows.get();
  // Registers the row count as a dependency before it is read, so the row height is computed again
  // when rows come or go. Without a model the shared empty tracker takes its place.
  models::track_row_count(model ? model.change_tracker() : models::empty_tracker());
  const u64 count = model ? model.count_rows() : 0;
  // Returns before the division. Otherwise the result is an average: a content height of 600 over
  // 30 rows gives 20. closure_002 and apply_cells place rows with it, which is exact when the rows
  // are equally high.
  if (count == 0) return 0;
  const f32 h = static_cast<f32>(f64{content} / static_cast<f64>(count));
  return std::isfinite(h) ? h : 0.0f;
}

LayoutConstraints list_constraints(f32 v1, f32 v3, f32 v5, f32 v6) {
  const LayoutConstraints fixed{T::kInfoHead[0], T::kInfoHead[1], 0, 0, T::kInfoTail[0], T::kInfoTail[1]};
  // The suffixes 1, 3, 5 and 6 of the list_info cells are positions in this list of six values;
  // the second and fourth are fixed at 100 and 0.
  return layout::merge_constraints(fixed, LayoutConstraints{v1, 100, v3, 0, v5, v6});
}
LayoutConstraints closure_030(InstanceHandle self) {
  T& p = self.as<T>();
  return list_constraints(p.list_info_h_1.get(), p.list_info_h_3.get(), p.list_info_h_5.get(), p.list_info_h_6.get());
}
LayoutConstraints closure_031(InstanceHandle self) {
  T& p = self.as<T>();
  return list_constraints(p.list_info_v_1.get(), p.list_info_v_3.get(), p.list_info_v_5.get(), p.list_info_v_6.get());
}

// Starting value of the content height. It equals the visible height, so the range is 0 until the
// list view writes the real size. closure_046 does the same for the width.
f32 closure_045(InstanceHandle self) { return self.as<T>().visible_height.get(); }
f32 closure_046(InstanceHandle self) { return self.as<T>().visible_width.get(); }

// The model copies of the two repeaters.
constexpr BindingOps kColumnsModel =
    ClosureBindingBox::kBodyOps<RowSourceRc, &OutlinedBinding::bind_31<T, &T::columns>>;
constexpr BindingOps kRowsModel = ClosureBindingBox::kBodyOps<RowSourceRc, &OutlinedBinding::bind_17<T, &T::rows>>;

// --- Geometry ---------------------------------------------------------------------------------

enum class Rect : u8 {
  // The values name a way to compute a rectangle, not an item, so several items can share one:
  // items 12 and 13 both use vtrack, items 7 and 10 both use visible_body.
  none, by_height, header_in_column, body_in_column, header_area, header_row, content, visible_body,
  vbar, vtrack, vthumb, up_button, down_button, hbar, htrack, hthumb, left_button, right_button,
  icon_box_v_up, icon_box_v_down, icon_box_h_left, icon_box_h_right, icon_up, icon_down, icon_left, icon_right,
};
// The rectangle of local items 1 to 35 (the tree in the header).
constexpr Rect kRects[35] = {
    Rect::by_height,      Rect::header_area,    Rect::none,          Rect::header_row,     Rect::body_in_column,  // 1-5
    Rect::none,           Rect::visible_body,   Rect::vbar,          Rect::hbar,           Rect::visible_body,    // 6-10
    Rect::none,           Rect::vtrack,         Rect::vtrack,        Rect::vthumb,         Rect::up_button,       // 11-15
    Rect::down_button,    Rect::none,           Rect::icon_box_v_up, Rect::icon_up,        Rect::icon_box_v_down,  // 16-20
    Rect::icon_down,      Rect::htrack,         Rect::htrack,        Rect::hthumb,         Rect::left_button,     // 21-25
    Rect::right_button,   Rect::none,           Rect::icon_box_h_left, Rect::icon_left,    Rect::icon_box_h_right,  // 26-30
    Rect::icon_right,     Rect::content,        Rect::none,          Rect::by_height,      Rect::header_in_column,  // 31-35
};

// Adds in f64 and rounds to f32 once, at the end.
f32 sum64(f64 a, f64 b) { return static_cast<f32>(a + b); }
f32 sum64(f64 a, f64 b, f64 c) { return static_cast<f32>(a + b + c); }

ItemRect icon_box(Cells6ImageRecord& icon, const f64 (&box)[2]) {
  // Width and height are read from the icon's live cells, so the icon is placed anew at each step
  // of its width animation. kIconCentre is the share of the left-over space that goes before the
  // icon.
  const f32 w = icon.width.get();
  const f32 h = icon.height.get();
  return {static_cast<f32>((box[0] - w) * T::kIconCentre[0]), static_cast<f32>((box[1] - h) * T::kIconCentre[1]), w, h};
}
ItemRect icon_image(Cells6ImageRecord& icon) {
  const f32 w = icon.width.get();
  // icon_box has already applied the position, so the image starts at 0, 0 and has the same size
  // as that box.
  return {0, 0, w, icon.height.get()};
}

}  // namespace

// --- Init -------------------------------------------------------------------------------------

void Embedded03::init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<T>(std::move(part), std::move(context), tree_index, first_child, [](const kit::Install& in, T& p) {
    // The repeaters' models.
    in.bind_table(p.header_repeater.model, &kColumnsModel);
    in.bind_table(p.row_list.model, &kRowsModel);
    // The part's cells and the two bars' cells, in registration order.
    in.bind(p.anchor_point, &closure_001);
    in.bind(p.current_row_y, &closure_002);
    // -1 stands for no current row. The first press of the down key then leads to row 0.
    PropertyCell<i32>::set_i32(&p.current_row, -1);
    PropertyCell<i32>::set_i32(&p.sort_column, -1);
    in.bind(p.vbar_down_state, &closure_button_state<kDown>);
    in.bind(p.hbar_right_state, &closure_button_state<kRight>);
    in.bind(p.body_layout, &closure_005);
    in.bind(p.body_constraints_across, &closure_006);
    in.bind(p.body_constraints_along, &closure_007);
    in.bind(p.inner_width, &closure_008);
    in.bind(p.visible_height, &closure_009);
    in.bind(p.list_info_h_6, &closure_list_info<kLevelFull>);
    in.bind(p.list_info_v_1, &closure_list_info<kLargest>);
    in.bind(p.list_info_h_1, &closure_list_info<kLargest>);
    in.bind(p.list_info_v_3, &closure_list_info<0.0f>);
    in.bind(p.list_info_h_3, &closure_list_info<0.0f>);
    in.bind(p.list_info_v_5, &closure_list_info<0.0f>);
    in.bind(p.list_info_h_5, &closure_list_info<0.0f>);
    in.bind(p.list_info_v_6, &closure_list_info<kLevelFull>);
    in.bind(p.visible_width, &closure_018);
    in.bind(p.header_height, &closure_019);
    in.bind(p.header_layout, &closure_020);
    in.bind(p.header_constraints, &closure_021);
    in.bind(p.header_width, &closure_022);
    in.bind(p.hscroll_range, &closure_range<kHorizontal>);
    in.bind(p.hbar_policy, &SharedBinding::const_false_i32);
    // The same handler serves both bars, because the viewport gets one notification whichever axis
    // moved.
    in.handler(p.hbar_dragged, &closure_024);
    in.animate(p.hbar_thickness, &closure_thickness<kHorizontal>, &SharedBinding::const_record_01);
    in.bind(p.hbar_state, &closure_bar_state<kHorizontal>);
    in.bind(p.hbar_shown, &closure_shown<kHorizontal>);
    in.bind(p.hbar_track_length, &closure_track_length<kHorizontal>);
    in.bind(p.row_height, &closure_029);
    in.bind(p.list_constraints_h, &closure_030);
    in.bind(p.list_constraints_v, &closure_031);
    in.bind(p.vbar_policy, &SharedBinding::const_false_i32);
    in.animate(p.vbar_thumb_length, &closure_thumb_length<kVertical>, &SharedBinding::const_record_01);
    in.animate(p.vbar_thumb_thickness, &closure_thumb_thickness<kVertical>, &SharedBinding::const_record_01);
    // Bound without an animation of its own, unlike length and thickness, so the thumb follows the
    // offset at once during a drag.
    in.bind(p.vbar_thumb_position, &closure_thumb_position<kVertical>);
    in.animate(p.hbar_thumb_thickness, &closure_thumb_thickness<kHorizontal>, &SharedBinding::const_record_01);
    in.animate(p.hbar_thumb_length, &closure_thumb_length<kHorizontal>, &SharedBinding::const_record_01);
    in.bind(p.hbar_thumb_position, &closure_thumb_position<kHorizontal>);
    in.bind(p.vbar_up_state, &closure_button_state<kUp>);
    in.bind(p.hbar_left_state, &closure_button_state<kLeft>);
    in.bind(p.vbar_track_length, &closure_track_length<kVertical>);
    in.bind(p.vscroll_range, &closure_range<kVertical>);
    in.handler(p.vbar_dragged, &closure_024);
    in.animate(p.vbar_thickness, &closure_thickness<kVertical>, &SharedBinding::const_record_01);
    in.bind(p.vbar_state, &closure_bar_state<kVertical>);
    in.bind(p.vbar_shown, &closure_shown<kVertical>);
    in.bind(p.clip.flag, &SharedBinding::const_true);
    in.bind(p.viewport.cell_5, &SharedBinding::const_false);
    in.bind(p.viewport.viewport_height, &closure_045);
    in.bind(p.viewport.viewport_width, &closure_046);
    // Just the starting offsets. From then on the drag, wheel, arrow and current-row code writes
    // these cells.
    in.bind(p.viewport.viewport_x, &SharedBinding::const_false_f32);
    in.bind(p.viewport.viewport_y, &SharedBinding::const_false_f32);
    // The vertical bar.
    in.bind(p.vbar_clip.flag, &closure_clip_flag<kVertical>);
    in.bind(p.vbar_track.background, &closure_track_background<kVertical>);
    PropertyCell<f32>::set_f32(&p.vbar_track.border_radius, kTrackRadius);
    PropertyCell<f32>::set_f32(&p.vbar_track.border_width, kTrackBorder);
    PropertyCell<f32>::set_f32(&p.vbar_thumb_clip.cell_3, kClipRadius);
    PropertyCell<f32>::set_f32(&p.vbar_thumb_clip.cell_4, kClipRadius);
    PropertyCell<f32>::set_f32(&p.vbar_thumb_clip.cell_1, kClipRadius);
    PropertyCell<f32>::set_f32(&p.vbar_thumb_clip.cell_2, kClipRadius);
    PropertyCell<f32>::set_f32(&p.vbar_thumb_clip.cell_5, kClipBorder);
    in.bind(p.vbar_thumb_clip.flag, &SharedBinding::const_true);
    in.bind(p.vbar_thumb.background, &closure_thumb_background);
    in.bind(p.vbar_thumb.border_radius, &closure_thumb_radius<kVertical>);
    kit::set(p.vbar_touch.enabled, true);
    in.handler(p.vbar_touch.moved, &closure_051);
    in.handler(p.vbar_touch.pointer_event, &closure_052);
    in.handler(p.vbar_touch.scroll_event, &closure_053);
    // The up button.
    in.bind(p.vbar_up_opacity, &closure_opacity<kVertical>);
    in.handler(p.vbar_up_touch.clicked, &closure_055);
    kit::set(p.vbar_up_touch.enabled, true);
    in.animate(p.vbar_up_fade, &SharedBinding::const_f32, &SharedBinding::const_record_02);
    in.animate(p.vbar_up_icon.colorize, &closure_icon_colour<kUp>, &SharedBinding::const_record_02);
    // The height closure is given the same embedded picture that is loaded into the icon below.
    // Change both together, or the aspect ratio will belong to another picture.
    in.bind(p.vbar_up_icon.height, &closure_icon_height<kUp, images::placeholders::scroll_arrow_up>);
    PropertyCell<Image>::set_image(&p.vbar_up_icon.image, images::load_embedded(images::placeholders::scroll_arrow_up));
    // The width alone is animated; the height is bound to it and so follows each step in
    // proportion.
    in.animate(p.vbar_up_icon.width, &closure_icon_width<kUp>, &SharedBinding::const_record_01);
    // The down button.
    in.bind(p.vbar_down_opacity, &closure_opacity<kVertical>);
    in.handler(p.vbar_down_touch.clicked, &closure_059);
    kit::set(p.vbar_down_touch.enabled, true);
    in.animate(p.vbar_down_fade, &SharedBinding::const_f32, &SharedBinding::const_record_02);
    in.animate(p.vbar_down_icon.colorize, &closure_icon_colour<kDown>, &SharedBinding::const_record_02);
    in.bind(p.vbar_down_icon.height, &closure_icon_height<kDown, images::placeholders::scroll_arrow_down>);
    PropertyCell<Image>::set_image(&p.vbar_down_icon.image,
                                   images::load_embedded(images::placeholders::scroll_arrow_down));
    in.animate(p.vbar_down_icon.width, &closure_icon_width<kDown>, &SharedBinding::const_record_01);
    // The horizontal bar.
    in.bind(p.hbar_clip.flag, &closure_clip_flag<kHorizontal>);
    in.bind(p.hbar_track.background, &closure_track_background<kHorizontal>);
    PropertyCell<f32>::set_f32(&p.hbar_track.border_radius, kTrackRadius);
    PropertyCell<f32>::set_f32(&p.hbar_track.border_width, kTrackBorder);
    PropertyCell<f32>::set_f32(&p.hbar_thumb_clip.cell_3, kClipRadius);
    PropertyCell<f32>::set_f32(&p.hbar_thumb_clip.cell_4, kClipRadius);
    PropertyCell<f32>::set_f32(&p.hbar_thumb_clip.cell_1, kClipRadius);
    PropertyCell<f32>::set_f32(&p.hbar_thumb_clip.cell_2, kClipRadius);
    PropertyCell<f32>::set_f32(&p.hbar_thumb_clip.cell_5, kClipBorder);
    in.bind(p.hbar_thumb_clip.flag, &SharedBinding::const_true);
    in.bind(p.hbar_thumb.background, &closure_thumb_background);
    in.bind(p.hbar_thumb.border_radius, &closure_thumb_radius<kHorizontal>);
    kit::set(p.hbar_touch.enabled, true);
    // From here the horizontal bar repeats the vertical wiring with the other axis table, so a
    // change to one bar normally has to be made in both blocks.
    in.handler(p.hbar_touch.moved, &closure_067);
    in.handler(p.hbar_touch.pointer_event, &closure_068);
    in.handler(p.hbar_touch.scroll_event, &closure_069);
    // The left and right buttons.
    in.bind(p.hbar_left_opacity, &closure_opacity<kHorizontal>);
    in.handler(p.hbar_left_touch.clicked, &closure_071);
    kit::set(p.hbar_left_touch.enabled, true);
    in.animate(p.hbar_left_fade, &SharedBinding::const_f32, &SharedBinding::const_record_02);
    in.animate(p.hbar_left_icon.colorize, &closure_icon_colour<kLeft>, &SharedBinding::const_record_02);
    in.bind(p.hbar_left_icon.height, &closure_icon_height<kLeft, images::placeholders::scroll_arrow_left>);
    PropertyCell<Image>::set_image(&p.hbar_left_icon.image,
                                   images::load_embedded(images::placeholders::scroll_arrow_left));
    in.animate(p.hbar_left_icon.width, &closure_icon_width<kLeft>, &SharedBinding::const_record_01);
    in.bind(p.hbar_right_opacity, &closure_opacity<kHorizontal>);
    in.handler(p.hbar_right_touch.clicked, &closure_075);
    kit::set(p.hbar_right_touch.enabled, true);
    in.animate(p.hbar_right_fade, &SharedBinding::const_f32, &SharedBinding::const_record_02);
    in.animate(p.hbar_right_icon.colorize, &closure_icon_colour<kRight>, &SharedBinding::const_record_02);
    in.bind(p.hbar_right_icon.height, &closure_icon_height<kRight, images::placeholders::scroll_arrow_right>);
    PropertyCell<Image>::set_image(&p.hbar_right_icon.image,
                                   images::load_embedded(images::placeholders::scroll_arrow_right));
    in.animate(p.hbar_right_icon.width, &closure_icon_width<kRight>, &SharedBinding::const_record_01);
    // The key scope.
    kit::set(p.key_scope.enabled, true);
    kit::set(p.key_scope.cell_3, true);
    kit::set(p.key_scope.cell_4, true);
    // closure_079 is the only key handler; it moves the current row and leaves other keys unused.
    in.handler(p.key_scope.key_event, &closure_079);
    // Item by item in record order.
    kit::mark_constant(p.clip.cell_1, p.clip.cell_2, p.clip.cell_3, p.clip.cell_4, p.clip.cell_5);
    kit::mark_constant(p.vbar_clip.cell_1, p.vbar_clip.cell_2, p.vbar_clip.cell_3, p.vbar_clip.cell_4,
                       p.vbar_clip.cell_5);
    kit::mark_constant(p.vbar_track.border_width, p.vbar_track.border_radius, p.vbar_track.border_color);
    kit::mark_constant(p.vbar_thumb_clip.cell_1, p.vbar_thumb_clip.cell_2, p.vbar_thumb_clip.cell_3,
                       p.vbar_thumb_clip.cell_4, p.vbar_thumb_clip.cell_5);
    // The thumb's border_radius is missing from this list on purpose of its binding: it follows
    // the thickness. The track's radius is a fixed number and is listed above.
    kit::mark_constant(p.vbar_thumb.border_width, p.vbar_thumb.border_color);
    kit::mark_constant(p.vbar_touch.enabled, p.vbar_touch.cell_8, p.vbar_up_touch.enabled, p.vbar_up_touch.cell_8);
    // The picture never changes after init, but width, height and colour do, so they are left out
    // here.
    kit::mark_constant(p.vbar_up_icon.image, p.vbar_up_icon.cell_4, p.vbar_up_icon.cell_5);
    kit::mark_constant(p.vbar_down_touch.enabled, p.vbar_down_touch.cell_8);
    kit::mark_constant(p.vbar_down_icon.image, p.vbar_down_icon.cell_4, p.vbar_down_icon.cell_5);
    kit::mark_constant(p.hbar_clip.cell_1, p.hbar_clip.cell_2, p.hbar_clip.cell_3, p.hbar_clip.cell_4,
                       p.hbar_clip.cell_5);
    kit::mark_constant(p.hbar_track.border_width, p.hbar_track.border_radius, p.hbar_track.border_color);
    kit::mark_constant(p.hbar_thumb_clip.cell_1, p.hbar_thumb_clip.cell_2, p.hbar_thumb_clip.cell_3,
                       p.hbar_thumb_clip.cell_4, p.hbar_thumb_clip.cell_5);
    kit::mark_constant(p.hbar_thumb.border_width, p.hbar_thumb.border_color);
    kit::mark_constant(p.hbar_touch.enabled, p.hbar_touch.cell_8, p.hbar_left_touch.enabled, p.hbar_left_touch.cell_8);
    kit::mark_constant(p.hbar_left_icon.image, p.hbar_left_icon.cell_4, p.hbar_left_icon.cell_5);
    kit::mark_constant(p.hbar_right_touch.enabled, p.hbar_right_touch.cell_8);
    kit::mark_constant(p.hbar_right_icon.image, p.hbar_right_icon.cell_4, p.hbar_right_icon.cell_5);
    kit::mark_constant(p.key_scope.enabled, p.key_scope.cell_3, p.key_scope.cell_4);
  });
}

// --- Dynamic nodes ----------------------------------------------------------------------------

void Embedded03::refresh_repeater_1(RowRepeater* r, void* const* p) { repeater::UseSite<T, RepeatedRow01>::refresh(r, p); }
// The five copies have the same body. closure_020 calls copy 2 and closure_021 calls copy 4.
void Embedded03::refresh_repeater_2(RowRepeater* r, void* const* p) { repeater::UseSite<T, RepeatedRow01>::refresh(r, p); }
void Embedded03::refresh_repeater_3(RowRepeater* r, void* const* p) { repeater::UseSite<T, RepeatedRow01>::refresh(r, p); }
void Embedded03::refresh_repeater_4(RowRepeater* r, void* const* p) { repeater::UseSite<T, RepeatedRow01>::refresh(r, p); }
void Embedded03::refresh_repeater_5(RowRepeater* r, void* const* p) { repeater::UseSite<T, RepeatedRow01>::refresh(r, p); }

// The list view over the viewport: the rows inside the visible height at the current offset;
// it writes the content's size into the viewport's width and height.
template <int Site>
void refresh_list_view(T& p) {
  void* const word = &p;
  const f32 visible = p.visible_width.get();
  // The content sizes and the offset are passed as cells. The sizes written here feed both scroll
  // ranges and the row height, so these follow from a refresh of the list. Site is not used in the
  // body; it only makes each call site its own instantiation.
  repeater::ListViewSite<T, ListViewRow>::refresh(&p.row_list, &word, &p.viewport.viewport_width,
                                                    &p.viewport.viewport_height, &p.viewport.viewport_y, visible,
                                                    &p.visible_height);
}
void Embedded03::refresh_list_view_1(T& p) { refresh_list_view<1>(p); }
void Embedded03::refresh_list_view_2(T& p) { refresh_list_view<2>(p); }
void Embedded03::refresh_list_view_3(T& p) { refresh_list_view<3>(p); }

WalkResult Embedded03::walk_dynamic(T& p, u32 local, u8 order, TreeVisitor visitor) {
  return kit::walk_part(p, local, order, visitor);
}
DynamicSpan Embedded03::dynamic_span(T& p, u32 local) { return kit::span_of_part(p, local); }
void Embedded03::update_list_view(T& p, u32 local, u64 row, InstanceWeak* out) {
  kit::instance_of_part(p, local, row, out);
}

// --- The current row --------------------------------------------------------------------------

void Embedded03::apply_cells(T& p, i32 row) {
  // Nothing for a negative row, no model, or a row past its end (the count is tracked).
  if (row < 0) return;
  {
    // The block ends the hold on the model before the owner's callback runs. The count is compared
    // after the negative test above, so the cast to unsigned is exact.
    const RowSourceRc model = p.rows.get();
    if (!model) return;
    models::track_row_count(model.change_tracker());
    if (static_cast<u64>(row) >= model.count_rows()) return;
  }
  // The row becomes current and is reported.
  PropertyCell<i32>::set_i32(&p.current_row, row);
  // The owner is told before the scrolling below, so its handler still sees the old offset. What
  // the handler changes is picked up by the later reads.
  callbacks::invoke(p.current_row_changed, p.current_row.get());
  // The row's top into view, then its bottom.
  PropertyCell<f32>& y = p.viewport.viewport_y;
  {
    const f32 top = p.current_row_y.get();
    // A row that starts above the visible part is moved to its upper edge. With an offset of -60,
    // row 1 and a row height of 20, top is -40 and the new offset is -20, which puts the row at 0.
    if (top < 0) PropertyCell<f32>::set_f32(&y, static_cast<f32>(0.0 - f64{top} + f64{y.get()}));
  }
  // Read again, because the step above may have changed the offset that current_row_y depends on.
  const f64 top = p.current_row_y.get();
  const f64 h = p.row_height.get();
  const f64 visible = p.visible_height.get();
  // A row that ends below the visible part is moved up by the excess. With offset 0, row 7, a
  // height of 20 and 100 visible, the bottom is at 160, so the offset becomes -60. Since this
  // comes last, a row taller than the visible part ends with its bottom in view.
  if (top + h > visible) PropertyCell<f32>::set_f32(&y, static_cast<f32>(f64{y.get()} - (h + top - visible)));
}

// Reads one column's record from the columns model. The result is empty for a negative index,
// without a model, or when the model cannot supply the row, so callers must test it before use.
std::optional<StringWithScalars> Embedded03::column_record(T& p, i32 index) {
  if (index < 0) return std::nullopt;
  const RowSourceRc model = p.columns.get();
  if (!model) return std::nullopt;
  const u64 row = static_cast<u64>(index);
  // Registers this one row before reading it, so a caller inside a binding depends on that column.
  // It happens even if the read then fails.
  models::track_row(model.change_tracker(), row);
  StringWithScalars record;
  if (!model.read_row(row, &record)) return std::nullopt;
  return record;
}

// --- Geometry ---------------------------------------------------------------------------------

ItemRect* Embedded03::item_rect(ItemRect* out, T& p, u32 local) {
  // Also keeps the table index within 0 to 34. Local 0, the part's root, gets a zero rectangle
  // here because its geometry is not in the table.
  if (local < 1 || local > 35) return tree::rect_zero(out);
  switch (kRects[local - 1]) {
    case Rect::none: return tree::rect_zero(out);
    case Rect::by_height: *out = {0, 0, 0, p.height.get()}; return out;
    case Rect::header_in_column: {
      // The header comes first in the column, so its position and length are entries 0 and 1; the
      // body below uses 2 and 3.
      const f32 y = kit::cache_at(p.body_layout, 0);
      const f32 w = p.width.get();
      *out = {0, y, w, kit::cache_at(p.body_layout, 1)};
      return out;
    }
    case Rect::body_in_column: {
      const f32 y = kit::cache_at(p.body_layout, 2);
      const f32 w = p.width.get();
      *out = {0, y, w, kit::cache_at(p.body_layout, 3)};
      return out;
    }
    case Rect::header_area: {
      const f32 w = p.inner_width.get();
      *out = {0, 0, w, kit::cache_at(p.body_layout, 1)};
      return out;
    }
    case Rect::header_row: {
      // The row of columns moves with the content's horizontal offset, while the header area
      // around it stays at 0. This keeps the column titles above their cells.
      const f32 x = p.viewport.viewport_x.get();
      const f32 w = p.header_width.get();
      *out = {x, 0, w, kit::cache_at(p.body_layout, 1)};
      return out;
    }
    case Rect::content: {
      const f32 x = p.viewport.viewport_x.get();
      // The vertical offset is not part of this rectangle; it goes to the list view through
      // refresh_list_view.
      const f32 y = p.header_extra.get();
      *out = {x, y, p.viewport.viewport_width.get(), 0};
      return out;
    }
    case Rect::visible_body: {
      const f32 w = p.visible_width.get();
      *out = {0, 0, w, p.visible_height.get()};
      return out;
    }
    case Rect::vbar: {
      // Placed relative to the right edge of the visible body, so the bar moves with a resize. The
      // track inside it starts at 0, 0 with the same size.
      const f32 x = sum64(p.visible_width.get(), kBarInset);
      *out = {x, 0, kBarWidth, p.vbar_track_length.get()};
      return out;
    }
    case Rect::vtrack: *out = {0, 0, kBarWidth, p.vbar_track_length.get()}; return out;
    case Rect::vthumb: {
      // The right edge stays at kBarSpan, so a thumb growing from 2 to 6 widens to the left. The
      // horizontal thumb keeps its lower edge in the same way and grows upwards.
      const f32 t = p.vbar_thumb_thickness.get();
      const f32 y = p.vbar_thumb_position.get();
      const f32 t2 = p.vbar_thumb_thickness.get();
      *out = {kBarSpan - t, y, t2, p.vbar_thumb_length.get()};
      return out;
    }
    case Rect::up_button: *out = {kUpButtonPos[0], kUpButtonPos[1], kButtonShort, kButtonLong}; return out;
    // The up button has a fixed place, but this one hangs on the end of the track and moves when
    // the other bar appears and shortens it.
    case Rect::down_button:
      *out = {kDownButtonPos[0], sum64(p.vbar_track_length.get(), kButtonOffsetA, kButtonOffsetB), kButtonShort,
              kButtonLong};
      return out;
    case Rect::hbar: {
      const f32 y = sum64(p.visible_height.get(), kBarInset);
      *out = {0, y, p.hbar_track_length.get(), kBarWidth};
      return out;
    }
    case Rect::htrack: *out = {0, 0, p.hbar_track_length.get(), kBarWidth}; return out;
    case Rect::hthumb: {
      const f32 x = p.hbar_thumb_position.get();
      const f32 t = p.hbar_thumb_thickness.get();
      const f32 len = p.hbar_thumb_length.get();
      *out = {x, kBarSpan - t, len, p.hbar_thumb_thickness.get()};
      return out;
    }
    case Rect::left_button: *out = {kLeftButtonPos[0], kLeftButtonPos[1], kButtonLong, kButtonShort}; return out;
    // Counterpart of the down button: here x follows the track's length and y is fixed.
    case Rect::right_button:
      *out = {sum64(p.hbar_track_length.get(), kButtonOffsetA, kButtonOffsetB), kRightButtonPos[1], kButtonLong,
              kButtonShort};
      return out;
    case Rect::icon_box_v_up: *out = icon_box(p.vbar_up_icon, kIconBoxV); return out;
    case Rect::icon_box_v_down: *out = icon_box(p.vbar_down_icon, kIconBoxV); return out;
    case Rect::icon_box_h_left: *out = icon_box(p.hbar_left_icon, kIconBoxH); return out;
    case Rect::icon_box_h_right: *out = icon_box(p.hbar_right_icon, kIconBoxH); return out;
    case Rect::icon_up: *out = icon_image(p.vbar_up_icon); return out;
    case Rect::icon_down: *out = icon_image(p.vbar_down_icon); return out;
    case Rect::icon_left: *out = icon_image(p.hbar_left_icon); return out;
    case Rect::icon_right: *out = icon_image(p.hbar_right_icon); return out;
  }
  // Each enumerator has returned above; this covers the path the compiler still sees after the
  // switch.
  return tree::rect_zero(out);
}

// --- Handlers ---------------------------------------------------------------------------------

void Embedded03::closure_024(InstanceHandle self) { callbacks::invoke(self.as<T>().viewport.viewport_moved); }
// These numbered handlers only choose the axis and pass the handle on. Up and left go to
// on_step_back, down and right to on_step_forward.
void Embedded03::closure_051(InstanceHandle self) { on_drag<kVertical>(std::move(self)); }
void Embedded03::closure_052(InstanceHandle self, const PointerEvent& e) { on_press<kVertical>(std::move(self), e); }
u32 Embedded03::closure_053(InstanceHandle self, const ScrollEvent& e) { return on_wheel<kVertical>(std::move(self), e); }
void Embedded03::closure_055(InstanceHandle self) { on_step_back<kVertical>(std::move(self)); }
void Embedded03::closure_059(InstanceHandle self) { on_step_forward<kVertical>(std::move(self)); }
void Embedded03::closure_067(InstanceHandle self) { on_drag<kHorizontal>(std::move(self)); }
void Embedded03::closure_068(InstanceHandle self, const PointerEvent& e) { on_press<kHorizontal>(std::move(self), e); }
u32 Embedded03::closure_069(InstanceHandle self, const ScrollEvent& e) { return on_wheel<kHorizontal>(std::move(self), e); }
void Embedded03::closure_071(InstanceHandle self) { on_step_back<kHorizontal>(std::move(self)); }
void Embedded03::closure_075(InstanceHandle self) { on_step_forward<kHorizontal>(std::move(self)); }

// The row keys move the current row up or down by one; either counts as used even when the new
// row is outside the rows (apply_cells ignores it then).
u32 Embedded03::closure_079(InstanceHandle self, const KeyEvent& event) {
  T& p = self.as<T>();
  const std::string_view key = event.text.view();
  f64 step = 0;
  if (key == kKeyUp) {
    // kTestA and kStatePressed double as the steps up and down. Changing either for the sake of
    // the bar states would also change what the keys do.
    step = kTestA;
  } else if (key == kKeyDown) {
    step = kStatePressed;
  } else {
    return kEventIgnored;
  }
  // From -1 the down key leads to row 0. From row 0 the up key asks for -1, which apply_cells
  // ignores, so the current row stays. The sum is made in f64 and saturated, so it cannot wrap
  // around at the i32 limits.
  apply_cells(p, kit::saturate_i32(f64{static_cast<f64>(p.current_row.get())} + step));
  return kEventUsed;
}

}  // namespace ui
