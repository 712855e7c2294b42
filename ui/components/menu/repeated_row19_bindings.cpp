/*
 * Computes the cell values of one menu row, in three nested layers. The row layer takes its place,
 * size and highlight state from the Popup16 that owns it, the frame layer turns those into paints,
 * paddings and an inner size, and the content layer lays out icon, label, detail and arrow inside
 * that. Size constraints travel the opposite way, from the measured texts and image through the
 * content box to the frame box. Both boxes are solved into caches of position and size pairs, and
 * later bindings pick their numbers out by index. A separator entry changes paddings and heights,
 * and a missing owner gives fixed fallbacks.
 */
#include "ui/components/menu/repeated_row19_bindings.h"

#include <cmath>

#include "platform/window/metrics.h"
#include "text_and_globals/composer/flagged_text.h"
#include "ui/components/menu/menu_row_submenu_arrow.h"

namespace ui {
namespace {

using Row = RepeatedRow19;
using B = RepeatedRow19Bindings;

// The two accessors are not interchangeable: bindings 4 to 33 get a handle whose data is the
// content layer, 34 to 55 one whose data is the whole row.
Embedded19& content_of(const InstanceHandle& content) { return content.as<Embedded19>(); }
Row& row_of(const InstanceHandle& self) { return self.as<Row>(); }

// The comparison is strict, so a difference of exactly kTolerance does not match, nor does NaN.
bool equals(f64 v, f64 fixed) { return std::fabs(v + (-fixed)) < Row::kTolerance; }

// The scheme byte s (the brushes' colour-set flag) and n(s) = (0 - s) mod 256.
u8 scheme_byte(const SelfRefBlock& block) { return kit::scheme_brushes(block).scheme_flag.get() ? 1 : 0; }
// With the flag set, s = 1 and 0 - 1 wraps to 255, so the colour channels are white; with it clear
// they are 0, black. The alpha is chosen separately: bind_40 yields white at 201 or black at 153.
Paint scheme_solid(const SelfRefBlock& block, u8 alpha_when_set, u8 alpha_when_clear) {
  const u8 s = scheme_byte(block);
  const u8 n = static_cast<u8>(0 - s);
  return Paint::solid(Color{n, n, n, s != 0 ? alpha_when_set : alpha_when_clear});
}

bool separator(Embedded19& c) { return menu_entry::is_separator(c.entry.get()); }

// --- The content box ----------------------------------------------------------------------------

// The content's slots for one orientation (0 along, 1 across): the icon slot, the label, the
// detail, and the arrow part when cond_b holds one (its range {3, 0 or 1}).
kit::BoxItems<4, 1> content_slots(Embedded19& c, void (*refresh)(ConditionalSlot*, void*), u32 orientation) {
  // The conditional part has to be brought up to date before add_slot reads it below, or the arrow
  // would be counted by its former state. The caller supplies the refresh function, a different
  // one in each of the three layout bindings.
  refresh(&c.cond_b, &c);
  kit::BoxItems<4, 1> slots;
  constexpr LayoutConstraints k = Row::kConstraint;
  if (orientation == 0) {
    const LayoutConstraints m0 = layout::merge_constraints(k, {k.max, k.max_percent, 0, 0, c.icon_info_horizontal.get(), 0});
    // Along the row the icon slot's width serves as both minimum and maximum, so a wide image
    // cannot push the label aside. Across the row the image's own height stays in play as the
    // preferred value.
    const f32 w = c.icon_slot_width.get();
    slots.add({w, m0.max_percent, c.icon_slot_width.get(), m0.min_percent, m0.preferred, m0.stretch});
  } else {
    slots.add(layout::merge_constraints(k, {k.max, k.max_percent, 0, 0, c.icon_info_vertical.get(), 0}));
  }
  // The order of the add calls fixes the cache indices. Slot i owns elements 2i (position) and 2i
  // + 1 (size), so the label's width is element 3 and the detail's is element 5, which bind_29 and
  // bind_33 read. A slot inserted earlier would shift both.
  slots.add(kit::measure_text(c.label_item, orientation));
  slots.add(kit::measure_text(c.detail_item, orientation));
  slots.add_slot<IfPart53>(c.cond_b, orientation);
  return slots;
}

// --- The frame box ------------------------------------------------------------------------------

LayoutConstraints frame_child(const LayoutConstraints& l) {
  // Shared by the frame's solve and by the constraints it reports, so that both see the content
  // wrapped in the same way.
  constexpr LayoutConstraints k = Row::kConstraint;
  return layout::merge_constraints(k, layout::merge_constraints(k, layout::merge_constraints(k, l)));
}
// A separator has no padding along the row and can reach both edges; across the row it has a
// padding of its own.
f32 frame_padding_along(Embedded19& c) { return separator(c) ? 0.0f : Row::kNormalPadding; }
f32 frame_padding_across(Embedded19& c) { return separator(c) ? Row::kSeparatorPadding : Row::kNormalPadding; }
// {a, b} of frame_info_vertical and of the two vertical cells.
struct Vertical {
  // Here a is the upper limit and b the lower one, as bind_37 places them.
  f32 a, b;
};
Vertical vertical_of(Row& r) {
  Embedded19& c = r.frame.content;
  // Equal limits pin a separator to one height, whatever its content measures.
  if (separator(c)) return {Row::kSeparatorHeight, Row::kSeparatorHeight};
  const LayoutConstraints m = frame_child(c.content_info_across.get());
  // The floor raises only the minimum, so an entry with a small text still asks for at least
  // kHeightFloor.
  return {m.max, std::fmax(m.min, Row::kHeightFloor)};
}

// --- The owner's geometry -----------------------------------------------------------------------

// Element `element` of the owner's cache names row 0's pair; row r lies 2r further on. The owner
// gone: 0. A row number below 0 names no row: the fallback.
f32 owner_geometry(Row& r, u64 element) {
  return kit::from_owner<Popup16>(r.self_ref, 0.0f, [&](Popup16& p) {
    const CountedArray<f32> cache = p.layout_cache.get();
    const i32 row = r.row_index.get();
    // This test must precede the cast to u64 below, where a negative row would turn into a huge
    // index.
    if (row < 0) {
      layout::cache_at(cache, element);
      return Row::kOwnerCacheFallback;
    }
    // For row 3 the jump is 6, so element 0 leads to index 6 (the y) and element 1 to index 7 (the
    // height).
    return layout::cache_jump(cache, element, 2 * static_cast<u64>(row), Row::kOwnerCacheFallback);
  });
}

F32Pair window_position(const InstanceHandle& row, u32 item) {
  const window::ItemPoint at = window::item_metric(ItemLocator{row.clone(), item}, 0.0f, 0.0f);
  return {at.x, at.y};
}

}  // namespace

// --- Content layer ---------------------------------------------------------------------------------

Paint B::bind_04(InstanceHandle content) { return content_of(content).label_paint_normal.get(); }
// The content height is passed on twice: the label and detail heights read this copy, while the
// icon's centring reads the one from bind_17.
f32 B::bind_05(InstanceHandle content) { return content_of(content).content_height.get(); }
f32 B::bind_06(InstanceHandle content) { return content_of(content).content_width.get(); }
f32 B::bind_07(InstanceHandle content) { return kit::measure_image(content_of(content).icon_item, 1).preferred; }
f32 B::bind_08(InstanceHandle content) { return kit::measure_image(content_of(content).icon_item, 0).preferred; }

// Free height above the icon: the content height less the icon's height, scaled by kCentring. The
// icon's height is v0 - v1 of the label metrics, the same difference bind_22 returns, so the two
// must change together. With a height of 24, v0 = 12 and v1 = -4, the icon takes 16 and 8 is left
// to share out.
f32 B::bind_09(InstanceHandle content) {
  Embedded19& c = content_of(content);
  const f64 h = c.content_height_b.get();
  const F32x4 m = c.label_metrics.get();
  return static_cast<f32>((h - (f64{m.v0} - f64{m.v1})) * Row::kCentring);
}

F32x4 B::bind_10(InstanceHandle content) { return text::item_metrics(content_of(content).label_item); }

CountedArray<f32> B::bind_11(InstanceHandle content) {
  Embedded19& c = content_of(content);
  const kit::BoxItems<4, 1> slots = content_slots(c, &Embedded19::refresh_if_6, 0);
  const f32 pad = c.content_padding.get();
  // The same padding is used at both ends, and bind_12 reports its constraints with the same
  // padding and spacing; otherwise the row would ask for a width that does not fit its own
  // solution.
  const layout::BoxLayoutInput input{c.content_width_b.get(), c.spacing.get(), pad, pad, 0, slots.data(), slots.size()};
  return layout::solve_box(input, slots.ranges());
}

LayoutConstraints B::bind_12(InstanceHandle content) {
  Embedded19& c = content_of(content);
  const kit::BoxItems<4, 1> slots = content_slots(c, &Embedded19::refresh_if_8, 0);
  const f32 pad = c.content_padding.get();
  return layout::box_info_along(slots.data(), slots.size(), c.spacing.get(), {pad, pad}, 0);
}

LayoutConstraints B::bind_13(InstanceHandle content) {
  const kit::BoxItems<4, 1> slots = content_slots(content_of(content), &Embedded19::refresh_if_10, 1);
  return layout::box_info_across(slots.data(), slots.size(), {0, 0});
}

f32 B::bind_14(InstanceHandle) { return 10.0f; }

i32 B::bind_15(InstanceHandle content) {
  Embedded19& c = content_of(content);
  f64 state = 0;
  // Being current wins over being disabled: a disabled entry that is current gets kCurrentState,
  // and its enabled flag is not even read. An enabled entry that is not current stays at 0.
  if (c.is_current.get()) state = Row::kCurrentState;
  else if (!menu_entry::enabled(c.entry.get())) state = Row::kDisabledState;
  return static_cast<i32>(state);
}

// Item numbers count within the whole row, so the content handle is first turned into the row's
// handle. watch_row reads the resulting y.
F32Pair B::bind_16(InstanceHandle content) { return window_position(kit::whole_component(content), 5); }
f32 B::bind_17(InstanceHandle content) { return content_of(content).content_height.get(); }
f32 B::bind_18(InstanceHandle content) { return content_of(content).content_width.get(); }

Paint B::bind_19(InstanceHandle content) {
  Embedded19& c = content_of(content);
  // The same test as in bind_26, so background and label colour switch together. Any other state
  // gets a fully transparent fill.
  if (equals(c.visual_state.get(), Row::kHighlightTest)) return c.highlight_paint.get();
  return Paint::solid(Color{0, 0, 0, 0});
}

bool B::bind_20(InstanceHandle content) { return menu_entry::is_separator(content_of(content).entry.get()); }
bool B::bind_21(InstanceHandle content) { return menu_entry::enabled(content_of(content).entry.get()); }

f32 B::bind_22(InstanceHandle content) {
  const F32x4 m = content_of(content).label_metrics.get();
  return static_cast<f32>(f64{m.v0} - f64{m.v1});
}

Image B::bind_23(InstanceHandle content) { return content_of(content).entry.get().image; }
f32 B::bind_24(InstanceHandle content) { return content_of(content).icon_slot_width.get(); }

f32 B::bind_25(InstanceHandle content) {
  return Row::kStateFactor[equals(content_of(content).visual_state.get(), Row::kFactorTest) ? 1 : 0];
}

Paint B::bind_26(InstanceHandle content) {
  Embedded19& c = content_of(content);
  if (equals(c.visual_state.get(), Row::kHighlightTest)) return c.label_paint_current.get();
  return c.label_paint_normal.get();
}

f32 B::bind_27(InstanceHandle content) { return content_of(content).content_height_a.get(); }
CountedText B::bind_28(InstanceHandle content) { return content_of(content).entry.get().text; }
f32 B::bind_29(InstanceHandle content) { return kit::cache_at(content_of(content).slot_cache, 3); }
Paint B::bind_30(InstanceHandle content) { return content_of(content).text_paint.get(); }
f32 B::bind_31(InstanceHandle content) { return content_of(content).content_height_a.get(); }

CountedText B::bind_32(InstanceHandle content) {
  return strings::format(Row::kDetailPiece, content_of(content).entry.get().extra);
}

f32 B::bind_33(InstanceHandle content) { return kit::cache_at(content_of(content).slot_cache, 5); }

// --- Frame layer ---------------------------------------------------------------------------------

CountedArray<f32> B::bind_34(InstanceHandle self) {
  Row& r = row_of(self);
  Embedded19& c = r.frame.content;
  const LayoutConstraints m = frame_child(c.content_info_along.get());
  const f32 p = frame_padding_along(c);
  // A single child needs no spacing. The result is one pair, the content's x in element 0 and its
  // width in element 1, read by bind_48 and bind_47.
  const layout::BoxLayoutInput input{r.frame.width.get(), 0, p, p, 0, &m, 1};
  return layout::solve_box(input, nullptr, 0);
}

LayoutConstraints B::bind_35(InstanceHandle self) {
  Embedded19& c = row_of(self).frame.content;
  const LayoutConstraints m = frame_child(c.content_info_along.get());
  const f32 p = frame_padding_along(c);
  return layout::box_info_along(&m, 1, 0, {p, p}, 0);
}

LayoutConstraints B::bind_36(InstanceHandle self) {
  Embedded19& c = row_of(self).frame.content;
  const LayoutConstraints m = frame_child(c.content_info_across.get());
  const f32 q = frame_padding_across(c);
  return layout::box_info_across(&m, 1, {q, q});
}

LayoutConstraints B::bind_37(InstanceHandle self) {
  Row& r = row_of(self);
  const Vertical v = vertical_of(r);
  // Joins the row's own height limits with what the frame box needs across, so both the floor and
  // the content's padding count.
  return layout::merge_constraints({v.a, 100.0f, v.b, 0, 0, 1.0f}, r.frame.frame_info_across.get());
}

f32 B::bind_38(InstanceHandle self) { return vertical_of(row_of(self)).a; }
f32 B::bind_39(InstanceHandle self) { return vertical_of(row_of(self)).b; }

Paint B::bind_40(InstanceHandle self) { return scheme_solid(row_of(self).frame.self_ref, 201, 153); }
Paint B::bind_41(InstanceHandle self) { return scheme_solid(row_of(self).frame.self_ref, 15, 10); }
// The current and the normal label paint are equal here, so bind_26's choice shows no difference
// until one of the two is changed.
Paint B::bind_42(InstanceHandle self) { return scheme_solid(row_of(self).frame.self_ref, 255, 230); }
Paint B::bind_43(InstanceHandle self) { return scheme_solid(row_of(self).frame.self_ref, 255, 230); }

f32 B::bind_44(InstanceHandle self) { return static_cast<f32>(f64{window::component_metric(self)} * Row::kSizeFactor); }

f32 B::bind_45(InstanceHandle self) {
  Row& r = row_of(self);
  const f64 height = r.frame.height.get();
  // The inset is taken off at top and bottom. It is a constant apart from the paddings bind_36
  // reports, so changing a padding does not by itself change this height.
  const f64 inset = separator(r.frame.content) ? Row::kSeparatorHeightInset : Row::kHeightInset;
  return static_cast<f32>(height - 2 * inset);
}

Paint B::bind_46(InstanceHandle self) { return scheme_solid(row_of(self).frame.self_ref, 20, 115); }
f32 B::bind_47(InstanceHandle self) { return kit::cache_at(row_of(self).frame.frame_cache, 1); }
f32 B::bind_48(InstanceHandle self) { return kit::cache_at(row_of(self).frame.frame_cache, 0); }
f32 B::bind_49(InstanceHandle self) { return separator(row_of(self).frame.content) ? 4.0f : 1.0f; }

// --- Row layer -----------------------------------------------------------------------------------

F32Pair B::bind_50(InstanceHandle self) {
  // The anchor starts from item 0's window position; x is moved by kAnchorShiftX and y by the
  // frame's own y.
  const F32Pair at = window_position(self, 0);
  const f32 y = row_of(self).frame.y.get();
  return {static_cast<f32>(f64{at.first} + Row::kAnchorShiftX), static_cast<f32>(f64{at.second} + f64{y})};
}

StringImageRecord B::bind_51(InstanceHandle self) { return row_of(self).row_data.get(); }
f32 B::bind_52(InstanceHandle self) { return owner_geometry(row_of(self), 1); }

// With the owner gone no row is the highlighted one.
bool B::bind_53(InstanceHandle self) {
  Row& r = row_of(self);
  return kit::from_owner<Popup16>(r.self_ref, false, [&](Popup16& p) {
    // The owner's index is compared as a floating value, hence the tolerance: 2.0 against row 2
    // matches, against row 3 it does not.
    const f64 highlighted = p.highlighted_index.get();
    return std::fabs(highlighted - static_cast<f64>(r.row_index.get())) < Row::kTolerance;
  });
}

// The popup's width less 5 on each side: a popup 200 wide gives a row of 190. Without an owner it
// is kGoneOwnerWidth.
f32 B::bind_54(InstanceHandle self) {
  return kit::from_owner<Popup16>(row_of(self).self_ref, Row::kGoneOwnerWidth,
                                  [](Popup16& p) { return static_cast<f32>(f64{p.root.width.get()} - 5.0 - 5.0); });
}

f32 B::bind_55(InstanceHandle self) { return owner_geometry(row_of(self), 0); }

// --- Window-level fields -------------------------------------------------------------------------

void B::watch_content(InstanceHandle) {}

void B::watch_row(InstanceHandle self) {
  Row& r = row_of(self);
  Embedded19& c = r.frame.content;
  // Only the current row may write highlighted_y; without this check the other rows would
  // overwrite it with their own positions.
  if (!c.is_current.get()) return;
  const f32 y = c.anchor.get().second;
  if (const kit::OwnerRef<Popup16> owner = kit::owner<Popup16>(r.self_ref)) kit::set(owner->highlighted_y, y);
}

}  // namespace ui
