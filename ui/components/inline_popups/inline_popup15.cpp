/*
 * Computes the layout, geometry, texts and actions of a popup in which a value is chosen and then
 * confirmed or dismissed. Child constraints are gathered per row and per orientation (0
 * horizontal, 1 vertical), and the closures either reduce them to a row's own constraints or solve
 * them into arrays of position and size pairs. The item operations read those arrays back through
 * the cache cells, so the order of children in a row fixes which slots an item reads. The
 * selector's report is stored first, and a confirm then checks it before passing it on.
 */
#include "ui/components/inline_popups/inline_popup15.h"

#include <array>

namespace ui {
namespace {

using T = InlinePopup15;
using S = InlineShape;
using E = EntryShape;

// The same inset is given to solve_row as begin and end for rows 1 and 2. If the two differed, a
// row would report a size that its solved children do not fit.
constexpr layout::BoxPadding kRowPadding{T::kRowInset, T::kRowInset};

// A text item measured in `orientation` (window and locator first; each missing: a stop).
LayoutConstraints measured(T& r, Cells10StringRecord& text, u32 offset, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + offset);
  return kit::measure_text(text, orientation);
}
// A caption: at least kCaptionMin wide.
LayoutConstraints caption(T& r, Cells10StringRecord& text, u32 offset, u32 orientation) {
  LayoutConstraints c = measured(r, text, offset, orientation);
  // The measured minimum is replaced, not compared: a text measured at 150 still gets 110. Both
  // rows' captions pass through here, so they share one minimum; vertically the measured value
  // stands.
  if (orientation == 0) c.min = T::kCaptionMin;
  return c;
}

// The column's four children: the header (fixed to 30 along the column), rows 1 and 2 merged with
// the default record, row 3 as it is.
std::array<LayoutConstraints, 4> column_children(T& r, u32 orientation) {
  const bool h = orientation == 0;
  const LayoutConstraints header = h ? r.part_embedded05.horizontal_constraints.get()
                                     : S::fixed(r.part_embedded05.vertical_constraints.get(), T::kFixedHeight);
  const LayoutConstraints row1 = layout::merge_constraints(S::kE2, h ? r.row1_layout_h.get() : r.row1_layout_v.get());
  const LayoutConstraints row2 = layout::merge_constraints(S::kE2, h ? r.row2_layout_h.get() : r.row2_layout_v.get());
  const LayoutConstraints row3 = h ? r.row3_layout_h.get() : r.row3_layout_v.get();
  // This order gives the column cache its slots: header 0 and 1, row 1 2 and 3, row 2 4 and 5, row
  // 3 6 and 7.
  return {header, row1, row2, row3};
}

std::array<LayoutConstraints, 2> row1_children(T& r, u32 orientation) {
  // The offsets count from the popup's first child, item 1, so 8 and 9 name items 9 and 10. The
  // caption comes first and takes slots 0 and 1 of the row's cache, the value 2 and 3.
  const LayoutConstraints label = caption(r, r.row1_label, 8, orientation);
  return {label, measured(r, r.row1_value, 9, orientation)};
}

// Row 2: the caption, then the selector (horizontally: at least the larger of its row's smallest
// width and kSelectorFloor, stretching; vertically fixed to 30, not stretching).
std::array<LayoutConstraints, 2> row2_children(T& r, u32 orientation) {
  const LayoutConstraints label = caption(r, r.row2_label, 10, orientation);
  ModelCursor& m = r.part_modelcursor;
  LayoutConstraints selector;
  if (orientation == 0) {
    selector = m.outer_info_along.get();
    // The minimum comes from the selector's inner row, while the other limits stay those of its
    // outer constraints. A row minimum of 45 gives 60, one of 80 stays 80, and a NaN is passed
    // over in favour of the floor.
    selector.min = kit::max_ignoring_nan(m.row_info_along.get().min, T::kSelectorFloor);
    selector.stretch = 1;
  } else {
    selector = E::fixed(m.outer_info_across.get(), T::kFixedHeight, T::kFixedHeight, 0);
  }
  return {label, selector};
}

// Row 3: the two entries, confirm first; horizontally their smallest width, vertically 30.
std::array<LayoutConstraints, 2> row3_children(T& r, u32 orientation) {
  auto entry = [&](ConditionalTrio& e) {
    if (orientation == 1) return E::fixed(e.layout_v.get(), T::kFixedHeight, T::kFixedHeight, 0);
    LayoutConstraints c = e.layout_h.get();
    c.min = e.min_width.get();
    // With no stretch, an entry lays no claim to spare width in the row.
    c.stretch = 0;
    return c;
  };
  const LayoutConstraints confirm = entry(r.entry_1);
  return {confirm, entry(r.entry_2)};
}

// A row solved over `size` (children in the row's horizontal form).
template <usize N>
CountedArray<f32> solve_row(const std::array<LayoutConstraints, N>& c, f32 size, f32 begin, f32 end) {
  // The input only points at the caller's array, which must outlive this call. The result holds x
  // and width for each child in turn.
  return layout::solve_box(layout::BoxLayoutInput{size, S::kColumnSpacing, begin, end, 0, c.data(), c.size()}, nullptr, 0);
}

// Element k of the column cache plus kTextInset twice, in f64.
f32 with_text_inset(T& r, u64 k) {
  // Slot k must be a height, so it is odd: 3 for row 1, 5 for row 2. A row 34 high gives 34 - 2 -
  // 2 = 30, which leaves kRowInset free above and below a text placed at y = 2.
  f64 v = static_cast<f64>(kit::cache_at(r.layout_cache, k));
  v += T::kTextInset;
  v += T::kTextInset;
  return static_cast<f32>(v);
}

}  // namespace

CountedArray<f32> InlinePopup15::layout_01(InstanceHandle self) {
  T& r = self.as<T>();
  const auto c = column_children(r, 1);
  // Heights are solved here, hence the vertical constraints and the window item's height.
  return S::column_solve(c, r.root_item.height.get());
}
LayoutConstraints InlinePopup15::layout_02(InstanceHandle self) { return S::column_across(column_children(self.as<T>(), 0)); }
LayoutConstraints InlinePopup15::layout_03(InstanceHandle self) { return S::column_along(column_children(self.as<T>(), 1)); }

CountedArray<f32> InlinePopup15::layout_04(InstanceHandle self) {
  T& r = self.as<T>();
  const auto c = row1_children(r, 0);
  return solve_row(c, r.row1_width.get(), kRowInset, kRowInset);
}
LayoutConstraints InlinePopup15::layout_05(InstanceHandle self) {
  const auto c = row1_children(self.as<T>(), 0);
  return layout::box_info_along(c.data(), c.size(), S::kColumnSpacing, kRowPadding, 0);
}
LayoutConstraints InlinePopup15::layout_06(InstanceHandle self) {
  const auto c = row1_children(self.as<T>(), 1);
  return layout::box_info_across(c.data(), c.size(), kRowPadding);
}

CountedArray<f32> InlinePopup15::layout_07(InstanceHandle self) {
  T& r = self.as<T>();
  const auto c = row2_children(r, 0);
  return solve_row(c, r.row2_width.get(), kRowInset, kRowInset);
}
LayoutConstraints InlinePopup15::layout_08(InstanceHandle self) {
  const auto c = row2_children(self.as<T>(), 0);
  return layout::box_info_along(c.data(), c.size(), S::kColumnSpacing, kRowPadding, 0);
}
LayoutConstraints InlinePopup15::layout_09(InstanceHandle self) {
  const auto c = row2_children(self.as<T>(), 1);
  return layout::box_info_across(c.data(), c.size(), kRowPadding);
}

// The entries' cells first, then the width.
CountedArray<f32> InlinePopup15::layout_10(InstanceHandle self) {
  T& r = self.as<T>();
  const auto c = row3_children(r, 0);
  // Row 3 has no frame and no kRowInset; at the window's width of 340 it is solved over 312.
  return S::row_solve(c, kit::width_less_28(r.root_item.width.get()));
}
LayoutConstraints InlinePopup15::layout_11(InstanceHandle self) { return S::row_along(row3_children(self.as<T>(), 0)); }
LayoutConstraints InlinePopup15::layout_12(InstanceHandle self) { return S::row_across(row3_children(self.as<T>(), 1)); }

f32 InlinePopup15::bind_06(InstanceHandle self) { return with_text_inset(self.as<T>(), 3); }
f32 InlinePopup15::bind_13(InstanceHandle self) { return with_text_inset(self.as<T>(), 5); }

CountedText InlinePopup15::string_05(InstanceHandle self) {
  return kit::globals_of(self.as<T>().self_ref).global10->cell<2>().get();
}

Paint InlinePopup15::bind_11(InstanceHandle self) {
  return kit::pick(self.as<T>().selection_missing.get(), kWarning, 0x00000000);
}

RowSourceRc InlinePopup15::bind_15(InstanceHandle self) {
  return kit::globals_of(self.as<T>().self_ref).global07->cell<3>().get();
}

void InlinePopup15::handler_01(InstanceHandle self, const CountedText& text) {
  T& r = self.as<T>();
  // An empty report is stored as well and clears the mark; the next confirm then finds the text
  // empty and sets the mark again.
  kit::set(r.selected_text, text);
  kit::set(r.selection_missing, false);
}

bool InlinePopup15::mark_missing(T& r) {
  const bool empty = r.selected_text.get().empty();
  // The cell is written in both cases, so a confirm with a choice also removes an earlier mark. A
  // true result makes handler_02 return before anything is told or closed.
  kit::set(r.selection_missing, empty);
  return r.selection_missing.get();
}

void InlinePopup15::tell_choice(T& r) {
  GlobalContext& g = kit::globals_of(r.self_ref);
  // Both texts are taken into locals before the callback runs. handler_02 calls this only once
  // mark_missing has returned false, so the choice is not empty, and closes the popup afterwards.
  const CountedText value = g.global10->cell<2>().get();
  const CountedText chosen = r.selected_text.get();
  callbacks::invoke(g.global07->callback<2>(), value, chosen, true);
}

// Every value afresh from its cells and caches; W - 28 and the texts' heights in f64.
ItemRect* InlinePopup15::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& r = self.as<T>();
  auto in_row = [&](PropertyCell<CountedArray<f32>>& cache, u64 k, f32 y, f32 height) {
    // Child k has its x at 2k and its width at 2k + 1, so k = 1 reads slots 2 and 3. The y is the
    // caller's, counted from the row's own top.
    const f32 x = kit::cache_at(cache, 2 * k);
    *out = {x, y, kit::cache_at(cache, 2 * k + 1), height};
    return out;
  };
  switch (item) {
    case 0:
    case 1:
    case 2: return S::full(out, r.root_item);
    case 3:
    case 4:
    case 5:
    // Items 3 to 6 become column rows 0 to 3.
    case 6: return S::column_row(out, r, item - 3);
    case 7:
    case 8: return S::header_item(out, r, item);
    case 9: return in_row(r.row1_cache, 0, kRowInset, with_text_inset(r, 3));
    case 10: return in_row(r.row1_cache, 1, kRowInset, with_text_inset(r, 3));
    case 11: return in_row(r.row2_cache, 0, kRowInset, with_text_inset(r, 5));
    case 12: return in_row(r.row2_cache, 1, kRowInset, kFixedHeight);
    case 20: return in_row(r.row3_cache, 0, 0, kFixedHeight);
    case 21: return in_row(r.row3_cache, 1, 0, kFixedHeight);
    default: break;
  }
  ModelCursor& m = r.part_modelcursor;
  // The selector's seven nodes are 13 to 19. Its root, item 12, was answered in the switch because
  // its place comes from this popup's row 2, not from the selector.
  if (item > m.self_ref.own_index && item >= m.self_ref.first_child && item < m.self_ref.first_child + 7)
    return ModelCursor::item_rect(out, m, kit::part_local_index(item, m.self_ref.first_child));
  for (ConditionalTrio* e : {&r.entry_1, &r.entry_2})
    if (E::holds(*e, item)) return E::rect(out, *e, item);
  // An index that no part claims gets a zero rectangle.
  return tree::rect_zero(out);
}

bool InlinePopup15::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  switch (item) {
    case 7:
    case 9:
    case 10:
    case 11:
      // For other kinds the answer is false and `out` is left untouched.
      if (kind != kStringKind) return false;
      if (item == 7) *out = r.part_embedded05.title.get();
      if (item == 9) *out = r.row1_label_text.get();
      if (item == 10) *out = kit::globals_of(r.self_ref).global10->cell<2>().get();
      if (item == 11) *out = r.row2_label_text.get();
      return true;
    // The selector's root is its local index 0, and every kind is passed on to it.
    case 12: return ModelCursor::item_string_property(r.part_modelcursor, 0, kind, out);
    default: break;
  }
  ModelCursor& m = r.part_modelcursor;
  if (item >= m.self_ref.first_child && item < m.self_ref.first_child + 7)
    return ModelCursor::item_string_property(m, kit::part_local_index(item, m.self_ref.first_child), kind, out);
  for (ConditionalTrio* e : {&r.entry_1, &r.entry_2})
    if (E::holds(*e, item)) return E::text(*e, item, kind, out);
  return false;
}

void InlinePopup15::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  T& r = self.as<T>();
  // Any other action on item 12 falls through to the loop, where it matches neither entry and has
  // no effect.
  if (item == 12 && action->kind == kOpenActionKind) {
    callbacks::invoke(r.part_modelcursor.open_request);
    return;
  }
  for (ConditionalTrio* e : {&r.entry_1, &r.entry_2})
    if (item == e->self_ref.own_index) E::action(*e, item, action);
}

}  // namespace ui
