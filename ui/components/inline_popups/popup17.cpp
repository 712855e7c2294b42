/*
 * Computes the layout of a fixed-size popup from nested boxes and answers rectangle and text
 * queries about its items. Constraints flow outward: the texts and the indicator feed the inner
 * column, which feeds the content row and then the main column. Solved positions flow back inward:
 * layout_cache gives the content row's height to inner_cache, and row_cache gives its width,
 * through inner_width, to top_row_cache. A solved box is a flat list of pairs, position then size,
 * which item_rect indexes by row.
 */
#include "ui/components/inline_popups/popup17.h"

#include <array>

namespace ui {
namespace {

using T = Popup17;
using S = InlineShape;

// A row of constraints fixed to the popup's side constant along both first and third values,
// without stretch: the indicator in its top row.
constexpr LayoutConstraints pinned(LayoutConstraints c) noexcept {
  c = S::fixed(c, T::kFixedSide);
  c.stretch = 0;
  return c;
}

// The main column's four rows in `orientation`: the heading (fixed to 30 along the column), the
// default record for the two empty rows (each checked for a window and a live popup first), and
// the content row's constraints.
std::array<LayoutConstraints, 4> column_rows(T& r, u32 orientation) {
  // first is the tree index of item 1, so item n sits at first + n - 1: first + 3 is item 4 and
  // first + 5 is item 6.
  const u32 first = r.self_ref.first_child;
  // Only the column's own direction pins the heading to 30; across it (orientation 0) the heading
  // part's own constraints count.
  const LayoutConstraints header = orientation == 0 ? r.part_embedded05.horizontal_constraints.get()
                                                    : S::fixed(r.part_embedded05.vertical_constraints.get(), T::kFixedSide);
  auto empty_row = [&](u32 item) {
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, item);
    return kit::kBaseConstraints;
  };
  // row_4 and row_6 are named by item number; in the returned array they are rows 1 and 3, and
  // that order decides which cache pair each row gets.
  const LayoutConstraints row_4 = empty_row(first + 3);
  const LayoutConstraints content = orientation == 0 ? r.row_layout_h.get() : r.row_layout_v.get();
  const LayoutConstraints row_6 = empty_row(first + 5);
  return {header, row_4, content, row_6};
}

// Text item `text` (item `item` of the popup) measured in `orientation`: window and locator
// first (each missing: a stop).
LayoutConstraints measured(T& r, Cells10StringRecord& text, u32 item, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, item);
  return kit::measure_text(text, orientation);
}

// The inner column's three rows: the top row, then the two texts (items 11 and 12).
std::array<LayoutConstraints, 3> inner_rows(T& r, u32 orientation) {
  const u32 first = r.self_ref.first_child;
  // The top row is not measured here: its constraints come from layout_11 and layout_12, which pin
  // the indicator to 30.
  const LayoutConstraints top = orientation == 0 ? r.top_row_layout_h.get() : r.top_row_layout_v.get();
  const LayoutConstraints text1 = measured(r, r.text1_fields, first + 10, orientation);
  const LayoutConstraints text2 = measured(r, r.text2_fields, first + 11, orientation);
  return {top, text1, text2};
}

constexpr layout::BoxPadding kColumnPadding{T::kPadding, T::kPadding};
// The inner boxes lie inside the content row, which the main column has already inset by 14, so
// padding them again would count it twice.
constexpr layout::BoxPadding kNoPadding{0, 0};

}  // namespace

void Popup17::init_instance(const InstanceHandle& popup) {
  kit::init_instance<T>(popup.data());
  T& r = popup.as<T>();
  const InstanceHandle header = tree::upgrade_self(r.part_embedded05.self_ref);
  const InstanceHandle indicator = tree::upgrade_self(r.part_embedded08.self_ref);
}

// Fills layout_cache with eight values, y and height for each of the four rows. Of the height 250,
// the two paddings leave 222 for the rows and their three gaps; the heading takes 30 of that,
// leaving 192.
CountedArray<f32> Popup17::layout_01(InstanceHandle self) {
  T& r = self.as<T>();
  const auto rows = column_rows(r, 1);
  const f32 height = r.root_item.height.get();
  return layout::solve_box(
      layout::BoxLayoutInput{height, kSpacing, kPadding, kPadding, 0, rows.data(), rows.size()}, nullptr, 0);
}
LayoutConstraints Popup17::layout_02(InstanceHandle self) {
  const auto rows = column_rows(self.as<T>(), 0);
  return layout::box_info_across(rows.data(), rows.size(), kColumnPadding);
}
LayoutConstraints Popup17::layout_03(InstanceHandle self) {
  const auto rows = column_rows(self.as<T>(), 1);
  // The closing 0 matches the fifth value layout_01 gives the solver; the inner boxes use 1 in
  // both places. Keep each pair equal, so that the reported constraints describe the box that is
  // solved.
  return layout::box_info_along(rows.data(), rows.size(), kSpacing, kColumnPadding, 0);
}

// Fills row_cache with the inner column's x and width. The 28 is already off the width (340 gives
// 312), hence the zero paddings, and a single cell needs no spacing.
CountedArray<f32> Popup17::layout_04(InstanceHandle self) {
  T& r = self.as<T>();
  const LayoutConstraints inner = r.inner_layout_h.get();
  const f32 width = kit::width_less_28(r.root_item.width.get());
  return layout::solve_box(layout::BoxLayoutInput{width, 0, 0, 0, 1, &inner, 1}, nullptr, 0);
}
// This box runs horizontally, so along pairs with the horizontal constraints and across with the
// vertical ones, the reverse of the two columns.
LayoutConstraints Popup17::layout_05(InstanceHandle self) {
  const LayoutConstraints inner = self.as<T>().inner_layout_h.get();
  return layout::box_info_along(&inner, 1, 0, kNoPadding, 1);
}
LayoutConstraints Popup17::layout_06(InstanceHandle self) {
  const LayoutConstraints inner = self.as<T>().inner_layout_v.get();
  return layout::box_info_across(&inner, 1, kNoPadding);
}

CountedArray<f32> Popup17::layout_07(InstanceHandle self) {
  T& r = self.as<T>();
  const auto rows = inner_rows(r, 1);
  // Element 5 is the height of row 2, the content row (2 * 2 + 1). layout_01 produces it from
  // row_layout_v, which rests on inner_layout_v, so layout_09 must not read inner_cache or the
  // cells would depend on themselves.
  const f32 height = kit::cache_at(r.layout_cache, 5);
  return layout::solve_box(layout::BoxLayoutInput{height, kSpacing, 0, 0, 1, rows.data(), rows.size()}, nullptr, 0);
}
LayoutConstraints Popup17::layout_08(InstanceHandle self) {
  const auto rows = inner_rows(self.as<T>(), 0);
  return layout::box_info_across(rows.data(), rows.size(), kNoPadding);
}
LayoutConstraints Popup17::layout_09(InstanceHandle self) {
  const auto rows = inner_rows(self.as<T>(), 1);
  return layout::box_info_along(rows.data(), rows.size(), kSpacing, kNoPadding, 1);
}

CountedArray<f32> Popup17::layout_10(InstanceHandle self) {
  T& r = self.as<T>();
  const LayoutConstraints indicator = pinned(r.part_embedded08.layout_horizontal.get());
  // inner_width is element 1 of row_cache, so layout_04's result is needed before this row can be
  // solved.
  const f32 width = r.inner_width.get();
  return layout::solve_box(layout::BoxLayoutInput{width, 0, 0, 0, 1, &indicator, 1}, nullptr, 0);
}
LayoutConstraints Popup17::layout_11(InstanceHandle self) {
  const LayoutConstraints indicator = pinned(self.as<T>().part_embedded08.layout_horizontal.get());
  return layout::box_info_along(&indicator, 1, 0, kNoPadding, 1);
}
LayoutConstraints Popup17::layout_12(InstanceHandle self) {
  const LayoutConstraints indicator = pinned(self.as<T>().part_embedded08.layout_vertical.get());
  return layout::box_info_across(&indicator, 1, kNoPadding);
}

// Every value from the cells and caches afresh; W - 28 as the heading's width binding sums it.
ItemRect* Popup17::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& r = self.as<T>();
  // Row k has its y at 2k and its height at 2k + 1: item 5 gives k = 2 and reads elements 4 and 5.
  // The heading takes the constant 30 instead of element 1.
  auto column_row = [&](u64 k) {
    const f32 y = kit::cache_at(r.layout_cache, 2 * k);
    const f32 height = k == 0 ? kFixedSide : kit::cache_at(r.layout_cache, 2 * k + 1);
    *out = {S::kInsetX, y, kit::width_less_28(r.root_item.width.get()), height};
    return out;
  };
  // Positions here are relative to the inner column, item 9, which already carries the x offset,
  // so x is 0. Item 12 gives k = 2 and reads elements 4 and 5, the latter being the one bind_11
  // gives the second text as its height.
  auto inner_row = [&](u64 k) {
    const f32 y = kit::cache_at(r.inner_cache, 2 * k);
    const f32 width = kit::cache_at(r.row_cache, 1);
    *out = {0, y, width, kit::cache_at(r.inner_cache, 2 * k + 1)};
    return out;
  };
  switch (item) {
    case 0:
    case 1:
    case 2: return S::full(out, r.root_item);
    case 3:
    case 4:
    case 5:
    case 6: return column_row(item - 3);
    case 7:
    case 8: return S::header_item(out, r, item);
    case 9: {
      const f32 x = kit::cache_at(r.row_cache, 0);
      const f32 width = kit::cache_at(r.row_cache, 1);
      *out = {x, 0, width, kit::cache_at(r.layout_cache, 5)};
      return out;
    }
    case 10:
    case 11:
    case 12: return inner_row(item - 10);
    case 13: *out = {kit::cache_at(r.top_row_cache, 0), 0, kFixedSide, kFixedSide}; return out;
    case 14:
    // The indicator part's root is item 13, so subtracting 13 turns items 14 and 15 into the
    // part's own items 1 and 2.
    case 15: return Embedded08::item_rect(out, r.part_embedded08, item - 13);
    default: return tree::rect_zero(out);
  }
}

// Returns false, leaving out untouched, for a pair of item and kind that has no text.
bool Popup17::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  if (kind == kTextKind12) {
    switch (item) {
      case 7: *out = r.part_embedded05.title.get(); return true;
      case 11: *out = r.text1_fields.text.get(); return true;
      // Read straight from the global texts, not from text2_fields.text; string_03 binds that cell
      // to the same kSecondText, so a change of text must reach both.
      case 12: *out = S::text_of<kSecondText>(kit::globals_of(r.self_ref)); return true;
      default: return false;
    }
  }
  if (item != 13) return false;
  switch (kind) {
    case kLabelKind15: *out = r.part_embedded08.value_text.get(); return true;
    // Kinds 16 and 17 answer with fixed numbers written as text, 100 and 0, whatever the indicator
    // currently shows.
    case kNumberKind16: *out = strings::from_number(kIndicatorNumber); return true;
    case kZeroKind17: *out = strings::from_number(0); return true;
    default: return false;
  }
}

}  // namespace ui
