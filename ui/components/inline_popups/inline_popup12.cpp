/*
 * Computes the layout, the composed row texts and the rectangle and string of each item for a
 * popup with a four-text list and one button. Limits travel upwards: the texts are measured, the
 * list, its box and the button row are summed up as constraints, and the column combines them.
 * Solved sizes then travel down through caches: the column is solved over the popup's height, and
 * the list inside the share of slot 2. The item queries read those caches by literal item, slot
 * and element numbers, so a change to the item tree or to the row order must be carried through
 * all of them.
 */
#include "ui/components/inline_popups/inline_popup12.h"

namespace ui {
namespace {

using S = InlineShape;

// The locator of item `item` made and dropped: an item without constraints of its own still needs
// a live popup and a window (each missing: a stop).
void check_item(InlinePopup12& p, u32 item) { const ItemLocator at = kit::locator(p.self_ref, item); }

// The list's five rows in `orientation`: the texts measured, the fixed row F along the list and
// E2 across it.
std::array<LayoutConstraints, 5> list_rows(InlinePopup12& p, u32 orientation) {
  const WindowPort port = kit::window_of(p.self_ref);
  // Item 1 sits at first_child, so item n is at first + n - 1: first + 11 is item 12, and first +
  // 13 is item 14, the row without a text to measure.
  const u32 first = p.self_ref.first_child;
  auto measured = [&](Cells10StringRecord& text, u32 item) {
    const ItemLocator at = kit::locator(p.self_ref, item);
    return kit::measure_text(text, orientation);
  };
  const LayoutConstraints row1 = measured(p.list_text_1, first + 11);
  const LayoutConstraints row2 = measured(p.list_text_2, first + 12);
  check_item(p, first + 13);
  const LayoutConstraints row3 = measured(p.list_text_3, first + 14);
  const LayoutConstraints row4 = measured(p.list_text_4, first + 15);
  // The order sets each row's number k in inner_list_cache. The fixed row is k = 2, so its
  // position is element 4, where item_rect looks for it.
  return {row1, row2, orientation == 0 ? S::kE2 : InlinePopup12::kFixedRow, row3, row4};
}

// The column's rows in `orientation`, the notice refreshed by `refresh` first and counted only
// while it has an instance.
kit::BoxItems<6, 1> column_rows(InlinePopup12& p, u32 orientation, void (*refresh)(ConditionalSlot*, void*)) {
  const WindowPort port = kit::window_of(p.self_ref);
  const u32 first = p.self_ref.first_child;
  kit::BoxItems<6, 1> rows;
  rows.add(orientation == 0 ? p.part_embedded05.horizontal_constraints.get()
                            : S::fixed(p.part_embedded05.vertical_constraints.get(), S::kHeaderHeight));
  check_item(p, first + 3);
  rows.add(S::kE2);
  rows.add(orientation == 0 ? p.inner_row_layout_h.get() : p.inner_row_layout_v.get());
  // The refresh has to run before the slot is added: it settles whether the notice has an
  // instance, and the row is counted from that. Added first, the slot would be laid out from its
  // earlier state.
  refresh(&p.notice_if, &p);
  rows.add_slot<IfPart59>(p.notice_if, orientation);
  check_item(p, first + 6);
  rows.add(S::kE2);
  rows.add(orientation == 0 ? p.button_row_layout_h.get() : p.button_row_layout_v.get());
  return rows;
}

// A row text: its parts in order, a text part by its global text number, a number part by the
// Global06 cell that holds it.
struct TextPart {
  // TextPart is passed as a template argument, so its members must stay public and of types
  // allowed there, such as these two.
  bool number;
  usize index;
};
// The comma fold runs the parts from left to right, each joined to the end of what is there
// already. For string_04 that gives text 74, the number in cell 28, text 164 and the number in
// cell 31.
template <TextPart... Parts>
CountedText compose(InstanceHandle self) {
  GlobalContext& g = kit::globals_of(self.as<InlinePopup12>().self_ref);
  CountedText out;
  auto append = [&]<TextPart P>() {
    // P is a constant, so the branch not taken is dropped at compile time: text_part<146> never
    // asks Global06 for a cell<146>.
    if constexpr (P.number) {
      out = strings::concat(std::move(out), strings::from_number(static_cast<f64>(g.global06->cell<P.index>().get())).view());
    } else {
      out = strings::concat(std::move(out), g.global_texts->text(P.index).get().view());
    }
  };
  (append.template operator()<Parts>(), ...);
  return out;
}
template <usize N>
constexpr TextPart text_part{false, N};
template <usize Cell>
constexpr TextPart number_part{true, Cell};

}  // namespace

// Two elements per slot come out: slot 2, the list's row, is at 4 and 5, and slot 5, the button
// row, at 10 and 11.
CountedArray<f32> InlinePopup12::layout_13(InstanceHandle self) {
  T& p = self.as<T>();
  const kit::BoxItems<6, 1> rows = column_rows(p, 1, refresh_if_4);
  return S::column_solve(rows, p.root_item.height.get());
}
LayoutConstraints InlinePopup12::layout_04(InstanceHandle self) {
  return S::column_along(column_rows(self.as<T>(), 1, refresh_if_2));
}
LayoutConstraints InlinePopup12::layout_08(InstanceHandle self) {
  return S::column_across(column_rows(self.as<T>(), 0, refresh_if_1));
}

// The box has the list as its single child, so this solves one element: its x lands at 0 and its
// width at 1. Items 11 to 16 take their width from there.
CountedArray<f32> InlinePopup12::layout_14(InstanceHandle self) {
  T& p = self.as<T>();
  const LayoutConstraints list = p.inner_list_layout_h.get();
  const f32 width = kit::width_less_28(p.root_item.width.get());
  return layout::solve_box(layout::BoxLayoutInput{width, 0, 0, 0, 1, &list, 1}, nullptr, 0);
}
LayoutConstraints InlinePopup12::layout_11(InstanceHandle self) {
  const LayoutConstraints list = self.as<T>().inner_list_layout_h.get();
  return layout::box_info_along(&list, 1, 0, {0, 0}, 1);
}
// The box runs horizontally and the list vertically, so the box's across limits come from the
// list's along limits.
LayoutConstraints InlinePopup12::layout_12(InstanceHandle self) {
  const LayoutConstraints list = self.as<T>().inner_list_layout_v.get();
  return layout::box_info_across(&list, 1, {0, 0});
}

CountedArray<f32> InlinePopup12::layout_02(InstanceHandle self) {
  T& p = self.as<T>();
  const auto rows = list_rows(p, 1);
  // Element 5 is the height of slot 2 (2 * 2 + 1), so the list depends on the column having been
  // solved.
  const f32 height = kit::cache_at(p.layout_cache, 5);
  // Five rows have four gaps of 4, which is 16; with the fixed row's 8, 24 of the height is not
  // available to the texts.
  return layout::solve_box(layout::BoxLayoutInput{height, kListSpacing, 0, 0, 0, rows.data(), rows.size()}, nullptr, 0);
}
LayoutConstraints InlinePopup12::layout_06(InstanceHandle self) {
  const auto rows = list_rows(self.as<T>(), 0);
  return layout::box_info_across(rows.data(), rows.size(), {0, 0});
}
// These limits feed the column through the box, so they must not read layout_cache: the column's
// solution would then depend on itself.
LayoutConstraints InlinePopup12::layout_01(InstanceHandle self) {
  const auto rows = list_rows(self.as<T>(), 1);
  return layout::box_info_along(rows.data(), rows.size(), kListSpacing, {0, 0}, 0);
}

f32 InlinePopup12::string_01(InstanceHandle self) {
  const CountedText notice = kit::globals_of(self.as<T>().self_ref).global06->cell<14>().get();
  return notice.empty() ? kHeightWithout : kHeightWithNotice;
}

CountedText InlinePopup12::string_02(InstanceHandle self) {
  return compose<text_part<146>, number_part<30>, text_part<148>>(std::move(self));
}
CountedText InlinePopup12::string_04(InstanceHandle self) {
  return compose<text_part<74>, number_part<28>, text_part<164>, number_part<31>>(std::move(self));
}
CountedText InlinePopup12::string_05(InstanceHandle self) {
  return compose<text_part<146>, number_part<24>, text_part<147>>(std::move(self));
}
CountedText InlinePopup12::string_03(InstanceHandle self) {
  return compose<text_part<74>, number_part<22>, text_part<164>, number_part<25>>(std::move(self));
}

// Positions are relative to the parent item: the box carries the x offset inside its row, and the
// list's rows start again from x = 0.
ItemRect* InlinePopup12::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& p = self.as<T>();
  auto in_box = [&](f32 y, f32 height) {
    *out = {0, y, kit::cache_at(p.inner_row_cache, 1), height};
    return out;
  };
  switch (item) {
    case 0:
    case 1:
    case 2: return S::full(out, p.root_item);
    case 3:
    case 4:
    case 5: return S::column_row(out, p, item - 3);
    // The same item - 3 holds past the notice because node 6 keeps slot 3: item 7 is slot 4
    // (elements 8 and 9) and item 8 is slot 5.
    case 7:
    case 8: return S::column_row(out, p, item - 3);
    case 9:
    case 10: return S::header_item(out, p, item);
    case 11: {
      const f32 x = kit::cache_at(p.inner_row_cache, 0);
      *out = {x, 0, kit::cache_at(p.inner_row_cache, 1), kit::cache_at(p.layout_cache, 5)};
      return out;
    }
    case 12:
    case 13:
    case 15:
    case 16: {
      // Item 15 gives k = 3, so y is element 6 and the height element 7. Item 14 would be k = 2
      // but takes its height from the constant instead.
      const u64 k = item - 12;
      const f32 y = kit::cache_at(p.inner_list_cache, 2 * k);
      return in_box(y, kit::cache_at(p.inner_list_cache, 2 * k + 1));
    }
    case 14: return in_box(kit::cache_at(p.inner_list_cache, 4), kFixedRowHeight);
    case 17: return S::face(out, p.button_row_cache, 0);
    case 18: return S::touch(out, p.button_row_cache, 0);
    case 19: return S::label(out, p.button_text, p.button_text_x);
    default: return tree::rect_zero(out);
  }
}

bool InlinePopup12::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& p = self.as<T>();
  // On false, out is left as the caller passed it.
  if (kind != S::kStringKind) return false;
  switch (item) {
    case 9: *out = p.part_embedded05.title.get(); return true;
    case 12: *out = p.list_text_1.text.get(); return true;
    case 13: *out = p.list_text_2.text.get(); return true;
    case 15: *out = p.list_text_3.text.get(); return true;
    case 16: *out = p.list_text_4.text.get(); return true;
    case 19: *out = p.button_label_text.get(); return true;
    default: return false;
  }
}

}  // namespace ui
