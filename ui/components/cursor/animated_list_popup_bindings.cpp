// AnimatedListPopup: the value bindings and the targets of the animated bindings.
#include <cmath>
#include <limits>

#include "platform/images/placeholder_images.h"
#include "platform/layout/scratch.h"
#include "platform/window/metrics.h"
#include "runtime/repeater/borrow.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/cursor/animated_list_popup_closures.h"
#include "ui/components/cursor/animated_list_popup_row.h"
#include "ui/components/cursor/if_pair2.h"
#include "ui/components/cursor/model_cursor.h"

namespace ui {
namespace {

using Popup = AnimatedListPopup;
using B = AnimatedListPopupClosures;
using Row = AnimatedListPopupRow;

// The reference points into the record that the handle keeps alive, so it must not outlive `self`.
Popup& rec(const InstanceHandle& self) { return self.as<Popup>(); }
i32 to_i32(f64 v) noexcept { return strings::to_i32_saturating({0, v}); }
bool same(f64 a, f64 b) noexcept { return outlined::number_equal(a, b); }
// A bar's hovered flag, or a button's state, is on when it plus the back step is 0.
bool on(f64 x) noexcept { return same(x + Popup::kBackStep, 0); }
// Read through a tracked cell, so a colour binding that calls this is evaluated again when the
// scheme changes.
bool dark(Popup& r) { return kit::scheme_brushes(r.self_ref).scheme_flag.get(); }
Paint rgba(u8 red, u8 green, u8 blue, u8 alpha) { return Paint::solid(Color{red, green, blue, alpha}); }

// The two default records of the popup's constraint bindings.
constexpr LayoutConstraints kLcEmpty{Popup::kLcHead[0], Popup::kLcHead[1], 0, 0, 0, 0};
// Differs from kLcEmpty in the last two fields alone. popup_constraints needs both records, and
// the order in which it applies them matters.
constexpr LayoutConstraints kLcWrap{Popup::kLcHead[0], Popup::kLcHead[1], 0, 0, Popup::kLcTail[0], Popup::kLcTail[1]};

// The cells of one scroll bar, by axis.
struct Bar {
  // Content extent minus visible extent. At 0 or below there is nothing to scroll, and the handle
  // code treats that case apart.
  PropertyCell<f32>& overflow;
  // Starts at 0 and goes negative towards the end; the handlers' steps keep it between -overflow
  // and 0.
  PropertyCell<f32>& scroll;           // the viewport's offset along the bar
  PropertyCell<f32>& length;
  PropertyCell<f32>& handle_length;
  PropertyCell<f32>& visible_extent;   // the popup's visible height (vertical) or width
  PropertyCell<f32>& area;             // area_height or area_width
  // Makes bar_length adjust for the corner where the two bars would meet.
  PropertyCell<bool>& other_visible;   // the other bar
  // 2 shows the bar, 0 shows it on overflow, other values hide it; see bar_visible.
  PropertyCell<i32>& policy;
  PropertyCell<i32>& hovered;
  PropertyCell<bool>& visible;
  PropertyCell<f32>& thickness;
  // Follows `thickness`; the handle's radius is taken from this one.
  PropertyCell<f32>& thickness_shown;
  Cells8CallbacksRecord& touch;
  Cells8CallbacksRecord& first_button;   // up or left
  Cells8CallbacksRecord& second_button;  // down or right
};
enum class Axis : u8 { vertical, horizontal };
// The braces fill Bar by position. Many neighbours share the type PropertyCell<f32>, so two
// swapped entries would still compile and bind a bar to the wrong cells: keep both lists in the
// field order of Bar.
template <Axis A>
Bar bar(Popup& r) {
  if constexpr (A == Axis::vertical) {
    return {r.v_overflow,     r.viewport.viewport_y, r.vbar_length,  r.vhandle_length, r.visible_height,
            r.area_height,    r.hbar_visible,        r.vbar_policy,  r.vbar_hovered,   r.vbar_visible,
            r.vbar_thickness, r.vbar_thickness_shown, r.vtrack_touch, r.vup_button,     r.vdown_button};
  } else {
    return {r.h_overflow,     r.viewport.viewport_x, r.hbar_length,  r.hhandle_length, r.visible_width,
            r.area_width,     r.vbar_visible,        r.hbar_policy,  r.hbar_hovered,   r.hbar_visible,
            r.hbar_thickness, r.hbar_thickness_shown, r.htrack_touch, r.hleft_button,   r.hright_button};
  }
}

// The checks of the inner values and the popup's constraints: the context, the window and the
// popup's own item `node` (each missing: a stop). The values never depend on them.
void check_window_and_self(Popup& r, u32 node) {
  // Neither result is read afterwards; the two lookups are made for their checks alone.
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, node);
}

// The window's scale factor; one that is not above 0 (or not a number) counts as 1, so the
// lengths that pass through it stay finite.
f32 scale(Popup& r) {
  const WindowPort port = kit::window_of(r.self_ref);
  const f32 s = window::query_metric(port.internals());
  // A NaN fails the first test and an infinity the second, so both give 1, as do 0 and negative
  // factors. handle_length divides by this result and relies on it being finite and above 0.
  return s > 0 && std::isfinite(s) ? s : 1.0f;
}

// STATE_ONE while pressed, else STATE_TWO while hovered (read only when not pressed), else 0.
i32 button_state(Cells8CallbacksRecord& b) {
  f64 s = 0;
  // While the button is pressed its hover cell is not read. The release changes `pressed`, which
  // evaluates this again and picks up the hover state of that moment.
  if (b.pressed.get()) s = Popup::kStateOne;
  else if (b.hovered.get()) s = Popup::kStateTwo;
  return to_i32(s);
}

// STATE_ONE while any of the bar's three touch items is hovered (track, then the second
// button, then the first; reading stops at the first that is).
template <Axis A>
i32 bar_hovered(Popup& r) {
  const Bar b = bar<A>(r);
  const bool any = b.touch.hovered.get() || b.second_button.hovered.get() || b.first_button.hovered.get();
  return to_i32(any ? Popup::kStateOne : 0);
}

// Policy 2 is decided before the overflow is read, so such a bar does not depend on the content.
// Under policy 0 the test is strict: content that fits exactly has overflow 0 and shows no bar.
template <Axis A>
bool bar_visible(Popup& r) {
  const Bar b = bar<A>(r);
  const i32 policy = b.policy.get();
  if (policy == 2) return true;
  if (policy == 0) return b.overflow.get() > 0;
  return false;
}

// The two bars read each other's visibility here. That makes no cycle, because bar_visible looks
// at the policy and the overflow and never at a length; a visibility rule that used the length
// would create one.
template <Axis A>
f32 bar_length(Popup& r) {
  const Bar b = bar<A>(r);
  if (b.other_visible.get()) return static_cast<f32>(f64{b.area.get()} + Popup::kBarEndAdjust);
  return b.area.get();
}

// The handle's position along its bar: the base at offset 0, the end of the track at -overflow.
// Content that does not overflow keeps the handle at the base (the quotient would be 0/0).
template <Axis A>
f32 handle_pos(Popup& r) {
  // Worked example: with length + kTrackPad = 100, a handle of 25, an overflow of 300 and an
  // offset of -150, the quotient is -0.5 and the handle sits 0.5 * 75 = 37.5 past the base. The
  // drag handler divides by the same travel, length + kTrackPad - handle, so the handle stays
  // under the pointer; change both together.
  const Bar b = bar<A>(r);
  const f64 length = b.length.get();
  const f64 handle = b.handle_length.get();
  const f64 offset = b.scroll.get();
  const f64 overflow = b.overflow.get();
  // Written as a negation so that a NaN overflow also lands here instead of reaching the division.
  if (!(overflow > 0)) return static_cast<f32>(Popup::kHandleBase);
  return static_cast<f32>(Popup::kHandleBase - (offset / overflow) * (length + Popup::kTrackPad - handle));
}

// Fully transparent until the bar is hovered; the scheme is read only after that test. The opaque
// greys are the ones backdrop_paint uses, so a hovered track matches the popup's background.
template <Axis A>
Paint track_paint(Popup& r) {
  if (!on(bar<A>(r).hovered.get())) return rgba(0, 0, 0, 0);
  const u8 v = dark(r) ? 44 : 240;
  return rgba(v, v, v, 255);
}

// Translucent, so what lies under the handle shows through: alpha 20 of 255 is about 8 percent
// white, 115 about 45 percent black.
Paint handle_paint(Popup& r) { return dark(r) ? rgba(255, 255, 255, 20) : rgba(0, 0, 0, 115); }

// Depends on the hover state of the whole bar, not of one button, so both arrows of a bar appear
// and vanish together.
f32 arrow_opacity(PropertyCell<i32>& hovered) { return on(hovered.get()) ? Popup::kFull : 0.0f; }

// The handle's length target: the visible share of the content along the track, at least the
// smaller of the bar's length and kHandleMin, through the window's scale; 0 while the content fits.
template <Axis A>
f32 handle_length(Popup& r) {
  // Worked example: 200 visible and 600 of overflow make 800 of content, so on a track of 100 the
  // handle is 200 / 800 * 100 = 25 long, unless the minimum is larger.
  const Bar b = bar<A>(r);
  const f64 o = b.overflow.get();
  f64 v = 0;
  // The left side is 0, so this asks for an overflow above 0. A NaN overflow passes as well and is
  // caught by the isfinite test below, which then yields the minimum.
  if (!(0.0 / scale(r) >= o)) {
    const f64 w = b.visible_extent.get();
    const f32 length = b.length.get();
    const f64 s = scale(r);
    const f64 track = f64{length} + Popup::kTrackPad;
    // Both forms are the same quotient; they differ in the order of the operations and so possibly
    // in the last bit of the rounding.
    const f32 t = static_cast<f32>(A == Axis::vertical ? w / (o + w) * track : (track * w) / (o + w));
    // A bar shorter than kHandleMin limits the minimum to its own length, so the minimum alone
    // never makes the handle longer than the bar.
    const f32 m = std::fmin(length, Popup::kHandleMin);
    // fmax would drop a NaN by itself but would let an infinity through, hence the explicit test.
    v = f64{std::isfinite(t) ? std::fmax(t, m) : m} * s;
  }
  // Undoes the multiplication by the scale above: at a scale of 1.5, 25 becomes 37.5 and then 25
  // again. Apart from rounding the result does not depend on the scale.
  return static_cast<f32>(v / scale(r));
}

template <Axis A>
f32 thickness_target(Popup& r) {
  return on(bar<A>(r).hovered.get()) ? Popup::kThicknessOn : Popup::kThicknessOff;
}

// The first width is for a state that is on, the second for the others. Taking the array by
// reference to exactly two elements rejects a list of another size at compile time.
f32 icon_width_target(PropertyCell<i32>& state, const f32 (&widths)[2]) {
  return on(state.get()) ? widths[0] : widths[1];
}

// kAccentTest is the negative of the one state that gets the stronger colours. Every other state
// gets the same pair as handle_paint, so an idle arrow and the handle look alike.
Paint icon_paint_target(Popup& r, PropertyCell<i32>& state) {
  const bool accent = same(state.get() + Popup::kAccentTest, 0);
  const bool d = dark(r);
  if (accent) return d ? rgba(255, 255, 255, 201) : rgba(0, 0, 0, 153);
  return d ? rgba(255, 255, 255, 20) : rgba(0, 0, 0, 115);
}

// merge({kLcBaseFront, kLcTail}, {first, 100, third, 0, fifth, sixth}).
LayoutConstraints inner_constraints(PropertyCell<f32>& first, PropertyCell<f32>& third, PropertyCell<f32>& fifth,
                                    PropertyCell<f32>& sixth) {
  constexpr LayoutConstraints base{Popup::kLcBaseFront[0], Popup::kLcBaseFront[1], Popup::kLcBaseFront[2],
                                   Popup::kLcBaseFront[3], Popup::kLcTail[0],      Popup::kLcTail[1]};
  return kit::merged_over(base, first, third, fifth, sixth);
}

LayoutConstraints popup_constraints(Popup& r, PropertyCell<LayoutConstraints>& inner) {
  // The check comes before the inner value is read, so a missing window or item stops here first.
  check_window_and_self(r, r.self_ref.own_index);
  const LayoutConstraints c = inner.get();
  // Applied from the inside out: the inner record is merged with kLcWrap twice, and kLcEmpty,
  // whose last two fields are 0, comes last.
  return layout::merge_constraints(kLcEmpty, layout::merge_constraints(kLcWrap, layout::merge_constraints(kLcWrap, c)));
}

// The rows' records for the column: one per row instance, in row order, after the repeater was
// brought up to date by `refresh`. Across the column the rows' horizontal information with a
// stretch of 1; along it their vertical information with the minimum raised to kRowMinAlong and
// no stretch.
enum class RowSide : u8 { across, along };
// Shared by the solver and the two size queries, so that they see the rows under the same rules.
// `use` gets a pointer and a count that are valid only during the call; what it returns must own
// its data.
template <class Use>
auto with_row_records(Popup& r, void (*refresh)(Popup&), RowSide side, Use&& use) {
  // Has to come before the count is taken: the refresh can create or drop rows, and the scratch
  // buffer is sized from that count.
  refresh(r);
  borrow::check_shared(r.rows.borrow);
  const u64 n = r.rows.inner.entries.size();
  layout::Scratch<LayoutConstraints> records(n);
  // Counts the records written, which can be fewer than n: three entries of which the second has
  // no instance give k = 2, with the third row's record in place 1.
  u64 k = 0;
  for (u64 i = 0; i < n; ++i) {
    InstanceHandle row;
    {
      // The borrow covers only the step that takes a handle. It ends before the row's layout cells
      // are read, since that evaluates bindings that may need the repeater themselves.
      SharedBorrow shared(r.rows.borrow);
      // The list is not borrowed between two iterations, so it may have become shorter than n;
      // without this test the index could run past its end.
      if (i >= r.rows.inner.entries.size()) break;
      InstanceHeader* h = r.rows.inner.entries[i].instance;
      if (h == nullptr) continue;
      // The count is raised first because adopt takes over an existing reference. Without this the
      // handle's release at the end of the iteration would give up the reference the repeater
      // holds.
      handles::atomic_add(h->strong, 1);
      row = InstanceHandle::adopt(h);
    }
    Row& rr = row.as<Row>();
    const LayoutConstraints c = side == RowSide::across ? rr.layout_info_h.get() : rr.layout_info_v.get();
    const LayoutConstraints m = layout::merge_constraints(kLcWrap, layout::merge_constraints(kLcWrap, c));
    // The minimum is taken from the row's own record, not from the merged one; only the other
    // fields come from the merge.
    const f32 third = side == RowSide::across ? c.min : std::fmax(c.min, Popup::kRowMinAlong);
    records[k++] = {m.max, m.max_percent, third, m.min_percent, m.preferred, side == RowSide::across ? 1.0f : 0.0f};
  }
  // Passes k, not n, as the places after k were never filled.
  return use(records.data(), k);
}

}  // namespace

// --- Geometry --------------------------------------------------------------------------------

f32 B::root_width(InstanceHandle self) {
  // With the cursor gone the popup gets a width of 0.
  return kit::from_owner<ModelCursor>(rec(self).self_ref, 0.0f, [](ModelCursor& c) { return c.width.get(); });
}

f32 B::root_height(InstanceHandle self) {
  // A missing cursor counts as 0 rows, which leaves a height of kListPad.
  const i32 n = kit::from_owner<ModelCursor>(rec(self).self_ref, 0, [](ModelCursor& c) { return ModelCursor::row_count(c.core); });
  // The cap bounds the popup, not the list: 3 rows under the cap give 3 * kRowHeight + kListPad,
  // while a longer list gets kMaxRows rows of height and has to scroll for the rest.
  const i32 rows = to_i32(std::fmin(static_cast<f32>(n), Popup::kMaxRows));
  return static_cast<f32>(static_cast<f64>(rows) * Popup::kRowHeight + Popup::kListPad);
}

f32 B::scroll_x(InstanceHandle) { return 0.0f; }

// The vertical offset comes from the cursor, which can so move the list; scroll_x has no such
// source and is a constant 0.
f32 B::scroll_y(InstanceHandle self) {
  return kit::from_owner<ModelCursor>(rec(self).self_ref, 0.0f, [](ModelCursor& c) { return c.popup_offset.get(); });
}

// Sizes flow from the root outwards: the root's width through this copy to inner_width and on to
// visible_width, the root's height through area_height to visible_height. None of these steps may
// read a bar's cells, which are derived from them.
f32 B::width_copy(InstanceHandle self) { return rec(self).root.width.get(); }
f32 B::area_height(InstanceHandle self) { return rec(self).root.height.get(); }
f32 B::visible_width(InstanceHandle self) { return rec(self).inner_width.get(); }
f32 B::visible_height(InstanceHandle self) { return rec(self).area_height.get(); }

// The content is never narrower than what is visible, so the overflow does not go negative: 300
// visible with rows needing 340 gives 340, an overflow of 40; rows needing 250 give 300, an
// overflow of 0. content_height follows the same rule.
f32 B::content_width(InstanceHandle self) {
  Popup& r = rec(self);
  const f32 visible = r.visible_width.get();
  return std::fmax(visible, r.rows_across.get().min);
}
f32 B::content_height(InstanceHandle self) {
  Popup& r = rec(self);
  const f32 visible = r.visible_height.get();
  return std::fmax(visible, r.rows_along.get().min);
}
// Reads the size from the viewport's own cell and subtracts in f64, so rounding to f32 happens
// once, at the end.
f32 B::h_overflow(InstanceHandle self) {
  Popup& r = rec(self);
  const f32 content = r.viewport.viewport_width.get();
  return static_cast<f32>(f64{content} - f64{r.visible_width.get()});
}
f32 B::v_overflow(InstanceHandle self) {
  Popup& r = rec(self);
  const f32 content = r.viewport.viewport_height.get();
  return static_cast<f32>(f64{content} - f64{r.visible_height.get()});
}

// --- Colours ---------------------------------------------------------------------------------

Color B::shadow_color(InstanceHandle self) {
  // The colour goes through a Paint and is read back as one ARGB number. Alpha 66 is about 26
  // percent black, 36 about 14 percent.
  const Paint p = rgba(0, 0, 0, dark(rec(self)) ? 66 : 36);
  return Color::from_argb(window::query_u32(&p));
}
Paint B::backdrop_paint(InstanceHandle self) {
  // Keep these greys equal to those in track_paint, or a hovered track stands out from the popup.
  const u8 v = dark(rec(self)) ? 44 : 240;
  return rgba(v, v, v, 255);
}
Paint B::border_paint(InstanceHandle self) { return rgba(0, 0, 0, dark(rec(self)) ? 51 : 15); }
Paint B::vhandle_paint(InstanceHandle self) { return handle_paint(rec(self)); }
Paint B::hhandle_paint(InstanceHandle self) { return handle_paint(rec(self)); }
Paint B::vtrack_paint(InstanceHandle self) { return track_paint<Axis::vertical>(rec(self)); }
Paint B::htrack_paint(InstanceHandle self) { return track_paint<Axis::horizontal>(rec(self)); }

// --- Bar state -------------------------------------------------------------------------------

i32 B::vup_state(InstanceHandle self) { return button_state(rec(self).vup_button); }
i32 B::vdown_state(InstanceHandle self) { return button_state(rec(self).vdown_button); }
i32 B::hleft_state(InstanceHandle self) { return button_state(rec(self).hleft_button); }
i32 B::hright_state(InstanceHandle self) { return button_state(rec(self).hright_button); }
// With 0 a bar shows exactly while its content overflows.
i32 B::bar_policy(InstanceHandle) { return 0; }
i32 B::vbar_hovered(InstanceHandle self) { return bar_hovered<Axis::vertical>(rec(self)); }
i32 B::hbar_hovered(InstanceHandle self) { return bar_hovered<Axis::horizontal>(rec(self)); }
bool B::vbar_visible(InstanceHandle self) { return bar_visible<Axis::vertical>(rec(self)); }
bool B::hbar_visible(InstanceHandle self) { return bar_visible<Axis::horizontal>(rec(self)); }
bool B::vbar_hidden(InstanceHandle self) { return !rec(self).vbar_visible.get(); }
bool B::hbar_hidden(InstanceHandle self) { return !rec(self).hbar_visible.get(); }
f32 B::v_arrow_opacity(InstanceHandle self) { return arrow_opacity(rec(self).vbar_hovered); }
f32 B::h_arrow_opacity(InstanceHandle self) { return arrow_opacity(rec(self).hbar_hovered); }

// --- Bar geometry ----------------------------------------------------------------------------

f32 B::vbar_length(InstanceHandle self) { return bar_length<Axis::vertical>(rec(self)); }
f32 B::hbar_length(InstanceHandle self) { return bar_length<Axis::horizontal>(rec(self)); }
f32 B::vhandle_pos(InstanceHandle self) { return handle_pos<Axis::vertical>(rec(self)); }
f32 B::hhandle_pos(InstanceHandle self) { return handle_pos<Axis::horizontal>(rec(self)); }
// Uses the shown thickness, not its target, so the rounding changes in step with the bar as it
// grows or shrinks.
f32 B::vhandle_radius(InstanceHandle self) { return rec(self).vbar_thickness_shown.get() * Popup::kRadiusFactor; }
f32 B::hhandle_radius(InstanceHandle self) { return rec(self).hbar_thickness_shown.get() * Popup::kRadiusFactor; }

// The icons keep their images' proportions (the natural size of the embedded image, decoded once).
f32 B::vup_icon_height(InstanceHandle self) {
  // Reads the icon's animated width, so the height follows while the width is still moving. The
  // other three icons work the same way.
  return kit::icon_height<images::placeholders::scroll_arrow_up>(rec(self).vup_icon.width);
}
f32 B::vdown_icon_height(InstanceHandle self) {
  return kit::icon_height<images::placeholders::scroll_arrow_down>(rec(self).vdown_icon.width);
}
f32 B::hleft_icon_height(InstanceHandle self) {
  return kit::icon_height<images::placeholders::scroll_arrow_left>(rec(self).hleft_icon.width);
}
f32 B::hright_icon_height(InstanceHandle self) {
  return kit::icon_height<images::placeholders::scroll_arrow_right>(rec(self).hright_icon.width);
}

// --- Inner values and constraints ------------------------------------------------------------

f32 B::inner_first(InstanceHandle self) {
  check_window_and_self(rec(self), rec(self).self_ref.first_child + 4);
  // This value lands in the `max` field, where the largest finite f32 amounts to no upper limit.
  return std::numeric_limits<f32>::max();
}
f32 B::inner_zero(InstanceHandle self) {
  check_window_and_self(rec(self), rec(self).self_ref.first_child + 4);
  return 0.0f;
}
f32 B::inner_sixth(InstanceHandle self) {
  check_window_and_self(rec(self), rec(self).self_ref.first_child + 4);
  return Popup::kFull;
}
// Variants a and b apply the same rule to separate sets of cells; constraints_a and constraints_b
// then wrap the two results in the same way.
LayoutConstraints B::inner_constraints_a(InstanceHandle self) {
  Popup& r = rec(self);
  return inner_constraints(r.inner_a_first, r.inner_a_third, r.inner_a_fifth, r.inner_a_sixth);
}
LayoutConstraints B::inner_constraints_b(InstanceHandle self) {
  Popup& r = rec(self);
  return inner_constraints(r.inner_b_first, r.inner_b_third, r.inner_b_fifth, r.inner_b_sixth);
}
LayoutConstraints B::constraints_a(InstanceHandle self) { return popup_constraints(rec(self), rec(self).inner_constraints_a); }
LayoutConstraints B::constraints_b(InstanceHandle self) { return popup_constraints(rec(self), rec(self).inner_constraints_b); }

// --- The rows' column ------------------------------------------------------------------------

CountedArray<f32> B::row_positions(InstanceHandle self) {
  // The result is read back by the rows in column_element: elements 0 and 1 hold the indices where
  // the positions and the heights start, and each row's values follow at a stride of 2. A change
  // to the solver input that alters this form must be matched there.
  Popup& r = rec(self);
  return with_row_records(r, &Popup::refresh_repeater_1, RowSide::along, [&](const LayoutConstraints* records, u64 n) {
    const f32 size = r.viewport.viewport_height.get();
    const layout::BoxLayoutInput input{size, Popup::kBoxSolvePair[0], Popup::kBoxSolvePair[1], 4.0f, 2, records, n};
    // The rows are the column's only content, so their range starts at record 0 and covers the n
    // records that were filled.
    const u32 range[2] = {0, static_cast<u32>(n)};
    return layout::solve_box(input, range, 2);
  });
}

// content_width uses only the `min` of this result: the width the rows need at least.
LayoutConstraints B::rows_across(InstanceHandle self) {
  return with_row_records(rec(self), &Popup::refresh_repeater_6, RowSide::across,
                          [](const LayoutConstraints* records, u64 n) {
                            return layout::box_info_across(records, n, Popup::kBoxPad);
                          });
}

// content_height uses only the `min`. As each row's minimum was raised to kRowMinAlong, rows with
// little text still count with that height.
LayoutConstraints B::rows_along(InstanceHandle self) {
  return with_row_records(rec(self), &Popup::refresh_repeater_5, RowSide::along,
                          [](const LayoutConstraints* records, u64 n) {
                            return layout::box_info_along(records, n, 0.0f, Popup::kBoxPad, 2);
                          });
}

// --- Animation targets -----------------------------------------------------------------------

f32 B::vbar_thickness(InstanceHandle self) { return thickness_target<Axis::vertical>(rec(self)); }
f32 B::hbar_thickness(InstanceHandle self) { return thickness_target<Axis::horizontal>(rec(self)); }
// Chained behind vbar_thickness: this target is the current value of that cell, so it moves while
// the first animation runs.
f32 B::vbar_thickness_shown(InstanceHandle self) { return rec(self).vbar_thickness.get(); }
f32 B::hbar_thickness_shown(InstanceHandle self) { return rec(self).hbar_thickness.get(); }
f32 B::vhandle_length(InstanceHandle self) { return handle_length<Axis::vertical>(rec(self)); }
f32 B::hhandle_length(InstanceHandle self) { return handle_length<Axis::horizontal>(rec(self)); }
// The two vertical arrows share one pair of widths and the two horizontal ones another, while each
// arrow follows the state of its own button.
f32 B::vup_icon_width(InstanceHandle self) { return icon_width_target(rec(self).vup_state, Popup::kVIconWidth); }
f32 B::vdown_icon_width(InstanceHandle self) { return icon_width_target(rec(self).vdown_state, Popup::kVIconWidth); }
f32 B::hleft_icon_width(InstanceHandle self) { return icon_width_target(rec(self).hleft_state, Popup::kHIconWidth); }
f32 B::hright_icon_width(InstanceHandle self) { return icon_width_target(rec(self).hright_state, Popup::kHIconWidth); }
Paint B::vup_icon_paint(InstanceHandle self) { return icon_paint_target(rec(self), rec(self).vup_state); }
Paint B::vdown_icon_paint(InstanceHandle self) { return icon_paint_target(rec(self), rec(self).vdown_state); }
Paint B::hleft_icon_paint(InstanceHandle self) { return icon_paint_target(rec(self), rec(self).hleft_state); }
Paint B::hright_icon_paint(InstanceHandle self) { return icon_paint_target(rec(self), rec(self).hright_state); }

}  // namespace ui
