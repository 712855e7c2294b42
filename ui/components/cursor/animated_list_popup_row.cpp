/*
 * Builds one row of the popup's list and derives its look and place from a row index, a text and
 * the pointer. The repeater writes index and text through update_row, and the bindings installed
 * by create recompute from them. Layout runs both ways: the row reports its size needs to the
 * popup, which solves the whole column, and the row then reads its position and height out of that
 * result. Pressed, hovered and current are folded into one state that drives colours and marker. A
 * click moves the cursor's index, then closes the popup.
 */
#include "ui/components/cursor/animated_list_popup_row.h"

#include <cmath>

#include "platform/window/metrics.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/cursor/animated_list_popup.h"
#include "ui/components/cursor/if_pair2.h"
#include "ui/components/cursor/model_cursor.h"

namespace ui {
namespace {

using Row = AnimatedListPopupRow;
using Popup = AnimatedListPopup;

Row& rec(const InstanceHandle& self) { return self.as<Row>(); }
bool same(f64 a, f64 b) noexcept { return outlined::number_equal(a, b); }
i32 to_i32(f64 v) noexcept { return strings::to_i32_saturating({0, v}); }
bool dark(Row& r) { return kit::scheme_brushes(r.self_ref).scheme_flag.get(); }

// The popup's width for its rows (0 when the popup is gone).
f32 list_width(Row& r) {
  return kit::from_owner<Popup>(r.self_ref, 0.0f, [](Popup& p) { return p.visible_width.get(); });
}

// The row's element in the popup's column: the element whose index element `slot` of the column
// holds, 2 * row_index further; the fallback past the end and for a negative index (which must
// not reach another row's place). 0 when the popup is gone.
f32 column_element(Row& r, u64 slot) {
  return kit::from_owner<Popup>(r.self_ref, 0.0f, [&](Popup& p) {
    const CountedArray<f32> column = p.row_positions.get();
    // The element at `slot` is itself an index stored as a float; held_index turns it back into an
    // integer.
    const f32 start = layout::cache_at(column, slot);
    const i32 row = r.row_index.get();
    if (row < 0) return Row::kCacheFallback;
    const u64 base = layout::held_index(start);
    // Two values per row, hence the stride. If element 0 holds 2, row 3 finds its position in
    // element 8; if element 1 holds 3, its height is in element 9.
    const u64 at = base + 2 * static_cast<u64>(row);
    // The first test catches an addition that wrapped round. The second covers a column solved for
    // fewer rows than this index needs.
    if (at < base || at >= column.size()) return Row::kCacheFallback;
    return column[at];
  });
}

// The text's own layout information in one orientation, after the window and self checks.
LayoutConstraints text_info(Row& r, u32 orientation) {
  // Orientation 0 is horizontal and 1 vertical, as layout_constraints also reads it.
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + 3);
  return kit::measure_label(r.text_item, orientation);
}

// The cursor whose popup shows the row, while the popup and the cursor's owner live.
template <class F>
void with_cursor(Row& r, F&& f) {
  // Both owners are held in locals while `f` runs. If either is gone `f` is not called at all, so
  // a caller that needs a result has to set its default beforehand.
  const kit::OwnerRef<Popup> popup = kit::owner<Popup>(r.self_ref);
  if (!popup) return;
  const kit::OwnerRef<ModelCursor> cursor = Popup::cursor(*popup);
  if (!cursor) return;
  f(*cursor);
}

}  // namespace

static_assert(tree::matches_row<AnimatedListPopupRow>("AnimatedListPopupRow"));

// --- Creation and rows -----------------------------------------------------------------------

Result<InstanceHandle> AnimatedListPopupRow::create(InstanceWeak parent) {
  // Installs everything before the row is handed out. Cells with a fixed value are set, the others
  // get a closure that is evaluated from the cells it reads.
  return kit::create<Row, Popup>(std::move(parent), [](const kit::Install& in, Row& r) {
    in.bind_table(r.outlines.condition, &ClosureBindingBox::kConstantFalseOps<1>);
    in.bind(r.row_height, &closure_10);
    in.bind(r.text_area_width, &closure_17);
    in.bind(r.highlight_x, &closure_07);
    in.bind(r.highlight_y, &closure_20);
    in.bind(r.text_layout, &closure_13);
    in.bind(r.layout_info_h, &closure_08);
    in.bind(r.layout_info_v, &closure_11);
    in.bind(r.marker_height, &closure_14);
    in.bind(r.marker_y, &closure_02);
    in.bind(r.is_current, &closure_06);
    in.bind(r.interaction_state, &closure_03);
    in.bind(r.row_y, &closure_09);
    in.bind(r.highlight.background, &closure_15);
    kit::set(r.highlight.border_radius, 4.0f);
    // The only animated cell here: the text colour moves to a new target, whereas the highlight's
    // background changes at once.
    in.animate(r.text_item.color, &closure_01, &SharedBinding::const_record_03);
    in.bind(r.text_item.font_size, &closure_05);
    kit::set(r.text_item.font_weight, 400);
    in.bind(r.text_item.height, &closure_12);
    kit::set(r.text_item.cell_7, 2);
    kit::set(r.text_item.cell_12, 1);
    in.bind(r.text_item.text, &closure_16);
    kit::set(r.text_item.cell_8, 1);
    in.bind(r.text_item.width, &closure_04);
    in.bind(r.selection_marker.background, &closure_19);
    kit::set(r.selection_marker.border_radius, 2.0f);
    in.handler(r.touch_area.clicked, &closure_18);
    kit::set(r.touch_area.enabled, true);
    // Comes after the sets, since a cell marked constant is not meant to change again. The list
    // holds cells set above and cells left at their defaults; a cell with a binding, such as the
    // text's height, must stay out of it or it would stop following its sources.
    kit::mark_constant(r.highlight.border_color, r.highlight.border_radius, r.highlight.border_width,
                       r.text_item.text_b, r.text_item.cell_10, r.text_item.font_weight, r.text_item.cell_7,
                       r.text_item.cell_13, r.text_item.cell_12, r.text_item.paint_b, r.text_item.cell_16,
                       r.text_item.cell_15, r.text_item.cell_8, r.text_item.cell_11,
                       r.selection_marker.border_color, r.selection_marker.border_radius,
                       r.selection_marker.border_width, r.touch_area.enabled, r.touch_area.cell_8);
  });
}

void AnimatedListPopupRow::update_row(void* record, i32 row, CountedText&& value) {
  Row& r = *static_cast<Row*>(record);
  // Holds the row for the length of the call, so that work set off by the first write cannot free
  // it before the second.
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  r.row_index.set(row);
  r.row_data.set(std::move(value));
}

// The three entry points run the same refresh on the one conditional of the row.
void AnimatedListPopupRow::refresh_if_1(Row& r) { conditional::Site<Row, IfPair2>::refresh(&r.outlines, &r); }
void AnimatedListPopupRow::refresh_if_2(Row& r) { conditional::Site<Row, IfPair2>::refresh(&r.outlines, &r); }
void AnimatedListPopupRow::refresh_if_3(Row& r) { conditional::Site<Row, IfPair2>::refresh(&r.outlines, &r); }

// --- Item queries ----------------------------------------------------------------------------

static_assert(tree::local_node<&Popup::viewport>() == 8 + 1, "the rows' parent item: the popup's first child + 8");
// The 8 has to agree with the assertion above, which fails the build when the popup's items are
// reordered.
u32 AnimatedListPopupRow::holding_index(void* popup) { return kit::holding_index<Popup, 8>(popup); }

u64 AnimatedListPopupRow::row_index_op(InstanceRef self) {
  // Widened with its sign, so an index of -1 comes out as 18446744073709551615 and not as some
  // valid row.
  return static_cast<u64>(static_cast<i64>(self.as<Row>().row_index.get()));
}

// Follows the same recipe as with_row_records in the popup's bindings: two merges, the minimum
// taken from the unmerged record and raised to a floor in the vertical case. Any orientation other
// than 1 counts as horizontal. A change here needs the matching change there.
LayoutConstraints* AnimatedListPopupRow::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  Row& r = self.as<Row>();
  PropertyCell<LayoutConstraints>& info = orientation == 1 ? r.layout_info_v : r.layout_info_h;
  const LayoutConstraints m =
      layout::merge_constraints(kDefaultRecord, layout::merge_constraints(kDefaultRecord, info.get()));
  const f32 third = info.get().min;
  if (orientation == 1) {
    *out = {m.max, m.max_percent, std::fmax(third, kVFloor), m.min_percent, m.preferred, 0};
  } else {
    *out = {m.max, m.max_percent, third, m.min_percent, m.preferred, kHSixth};
  }
  return out;
}

ItemRect* AnimatedListPopupRow::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  Row& r = self.as<Row>();
  // The offsets nest: in a list 200 wide the row is 192 and the highlight 186 wide, and the
  // highlight is 4 lower than the row. Item 1 has no case and gets the empty rectangle, like an
  // index out of range.
  switch (item) {
    case 0: {
      const f32 w = static_cast<f32>(f64{list_width(r)} - 8);
      const f32 y = r.row_y.get();
      *out = {kRowX, y, w, r.row_height.get()};
      break;
    }
    case 2: {
      const f32 x = r.highlight_x.get();
      const f32 y = r.highlight_y.get();
      const f32 w = static_cast<f32>(f64{list_width(r)} - 14);
      *out = {x, y, w, r.row_height.get() - 4.0f};
      break;
    }
    case 3: {
      const f32 w = static_cast<f32>(f64{list_width(r)} - 8);
      *out = {0, 0, w, r.row_height.get()};
      break;
    }
    case 4: {
      // In the solved text box element 0 is the offset and element 1 the width.
      const f32 w = kit::cache_at(r.text_layout, 1);
      const f32 x = kit::cache_at(r.text_layout, 0);
      *out = {x, 0, w, r.row_height.get() - 4.0f};
      break;
    }
    case 5: {
      const f32 y = r.marker_y.get();
      *out = {0, y, kMarkerWidth, r.marker_height.get()};
      break;
    }
    default: tree::rect_zero(out);
  }
  return out;
}

bool AnimatedListPopupRow::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  // Only the row itself answers. On a false return `out` has not been written.
  if (item != 0) return false;
  Row& r = self.as<Row>();
  switch (kind) {
    case kTextKind: *out = r.row_data.get(); return true;
    case kCurrentKind:
      *out = r.is_current.get() ? kit::static_text<"true">() : kit::static_text<"false">();
      return true;
    case kZeroKind: *out = strings::from_number(0); return true;
    default: return false;
  }
}

// --- Bindings --------------------------------------------------------------------------------

Paint AnimatedListPopupRow::closure_01(InstanceHandle self) {
  Row& r = rec(self);
  const f64 s = r.interaction_state.get();
  // Colours are ARGB with the dark scheme's first. Hovering weakens the text to alpha 0xC9, 201 of
  // 255; the pressed, current and idle states share the stronger pair.
  if (same(s, kHovered)) return kit::pick(dark(r), 0xC9FFFFFF, 0x99000000);
  return kit::pick(dark(r), 0xFFFFFFFF, 0xE6000000);
}

f32 AnimatedListPopupRow::closure_02(InstanceHandle self) {
  Row& r = rec(self);
  // The marker lies within the highlight, which is 4 lower than the row: a row of 40 and a marker
  // of 16 leave 36 - 16 = 20 to be split by the factor.
  const f64 inner = f64{r.row_height.get()} - 4;
  return static_cast<f32>((inner - f64{r.marker_height.get()}) * kPlacementFactor);
}

i32 AnimatedListPopupRow::closure_03(InstanceHandle self) {
  Row& r = rec(self);
  f64 s = 0;
  // The order is a priority, and only one state survives. A current row that is hovered or pressed
  // no longer reports kCurrent, which is why closure_14 and closure_15 ask is_current again.
  if (r.touch_area.pressed.get()) s = kPressed;
  else if (r.touch_area.hovered.get()) s = kHovered;
  else if (r.is_current.get()) s = kCurrent;
  return to_i32(s);
}

f32 AnimatedListPopupRow::closure_04(InstanceHandle self) { return kit::cache_at(rec(self).text_layout, 1); }

f32 AnimatedListPopupRow::closure_05(InstanceHandle self) {
  const InstanceHandle me = kit::whole_component(tree::upgrade_self(rec(self).self_ref));
  return static_cast<f32>(f64{window::component_metric(me)} * kMetricFactor);
}

bool AnimatedListPopupRow::closure_06(InstanceHandle self) {
  Row& r = rec(self);
  const f64 index = r.row_index.get();
  // Without a popup or cursor the index is compared with 0, so the first row counts as current.
  bool current = same(index, 0);
  with_cursor(r, [&](ModelCursor& c) { current = same(index, c.core.current_index.get()); });
  return current;
}

f32 AnimatedListPopupRow::closure_07(InstanceHandle self) {
  Row& r = rec(self);
  // The two widths differ by 6 whatever the list's width is, so the offset is 6 times the factor:
  // 192 - 186 for a list of 200.
  const f64 a = f64{list_width(r)} - 8;
  const f64 b = f64{list_width(r)} - 14;
  return static_cast<f32>((a - b) * kPlacementFactor);
}

LayoutConstraints AnimatedListPopupRow::closure_08(InstanceHandle self) {
  const LayoutConstraints i = text_info(rec(self), 0);
  return layout::box_info_along(&i, 1, kRowX, kBoxPadding, 0);
}

// Slot 0 gives the row's position and slot 1 its height, both from the column the popup solved.
f32 AnimatedListPopupRow::closure_09(InstanceHandle self) { return column_element(rec(self), 0); }
f32 AnimatedListPopupRow::closure_10(InstanceHandle self) { return column_element(rec(self), 1); }

LayoutConstraints AnimatedListPopupRow::closure_11(InstanceHandle self) {
  const LayoutConstraints i = text_info(rec(self), 1);
  return layout::box_info_across(&i, 1, {0, 0});
}

// Must match the height that item_rect reports for the text.
f32 AnimatedListPopupRow::closure_12(InstanceHandle self) { return rec(self).row_height.get() - 4.0f; }

CountedArray<f32> AnimatedListPopupRow::closure_13(InstanceHandle self) {
  Row& r = rec(self);
  const LayoutConstraints i = text_info(r, 0);
  const f32 width = r.text_area_width.get();
  // A box with the text as its single cell. There is no repeater in it, hence the null range, and
  // so elements 0 and 1 are directly the offset and the width that closure_04 and item_rect read.
  return layout::solve_box(layout::BoxLayoutInput{width, kSolvePair[0], kSolvePair[1], 16.0f, 0, &i, 1}, nullptr, 0);
}

f32 AnimatedListPopupRow::closure_14(InstanceHandle self) {
  Row& r = rec(self);
  const f64 s = r.interaction_state.get();
  // The marker belongs to the current row, also while that row is hovered. In the pressed state
  // neither test holds and its height is 0.
  if (same(s, kHovered)) return r.is_current.get() ? kMarkerShown : 0.0f;
  return same(s, kCurrent) ? kMarkerShown : 0.0f;
}

Paint AnimatedListPopupRow::closure_15(InstanceHandle self) {
  Row& r = rec(self);
  const f64 s = r.interaction_state.get();
  // Current and other rows answer the pointer in opposite ways. The current row has the stronger
  // tint at rest, the weaker one on hover and the stronger one again when pressed; another row
  // goes from transparent to stronger on hover and weaker when pressed.
  if (same(s, kPressed)) {
    if (r.is_current.get()) return kit::pick(dark(r), 0x0FFFFFFF, 0x0A000000);
    return kit::pick(dark(r), 0x0AFFFFFF, 0x05000000);
  }
  if (same(s, kHovered)) {
    if (r.is_current.get()) return kit::pick(dark(r), 0x0AFFFFFF, 0x05000000);
    return kit::pick(dark(r), 0x0FFFFFFF, 0x0A000000);
  }
  if (same(s, kCurrent)) return kit::pick(dark(r), 0x0FFFFFFF, 0x0A000000);
  return kit::solid(0x00000000);
}

CountedText AnimatedListPopupRow::closure_16(InstanceHandle self) { return rec(self).row_data.get(); }

f32 AnimatedListPopupRow::closure_17(InstanceHandle self) {
  // The fallback is the same sum for a width of 0: -4 - 4 - 6 = -14. For a list of 200 the text
  // area is 186, the highlight's width.
  return kit::from_owner<Popup>(rec(self).self_ref, -14.0f,
                                [](Popup& p) { return static_cast<f32>(f64{p.visible_width.get()} - 4 - 4 - 6); });
}

void AnimatedListPopupRow::closure_18(InstanceHandle self) {
  Row& r = rec(self);
  // The index is set before the popup closes, because with_cursor reaches the cursor through the
  // popup and does nothing once that is gone.
  with_cursor(r, [&](ModelCursor& c) { ModelCursor::set_current_index(c.core, r.row_index.get()); });
  // The row's popup closes itself through the cursor's id: a row of an older popup, replaced by
  // the one the cursor shows now, leaves that popup and its id alone.
  if (const kit::OwnerRef<Popup> popup = kit::owner<Popup>(r.self_ref)) {
    kit::close_popup<ModelCursor, &ModelCursor::popup_id>(*popup);
  }
}

Paint AnimatedListPopupRow::closure_19(InstanceHandle self) {
  return kit::scheme_brushes(rec(self).self_ref).paint_001.get();
}

f32 AnimatedListPopupRow::closure_20(InstanceHandle self) {
  Row& r = rec(self);
  const f64 h = r.row_height.get();
  const f64 h2 = r.row_height.get();
  // The vertical counterpart of closure_07: the row's height cancels out and the offset is 4 times
  // the factor.
  return static_cast<f32>((h - (h2 - 4)) * kPlacementFactor);
}

}  // namespace ui
