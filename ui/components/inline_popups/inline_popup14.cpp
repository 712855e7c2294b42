/*
 * Lays out a popup column of a header, a label and three entries, and answers the rectangle,
 * string and action queries for its items. column_rows gathers the five rows' limits for one
 * direction; the layout closures sum them up or solve them into layout_cache, from which item_rect
 * takes each row's y. Queries for items inside an entry are handed on to that entry. The text in
 * Global10's cell 2 both completes the label and goes out through Global07's callback.
 */
#include "ui/components/inline_popups/inline_popup14.h"

#include <array>

namespace ui {
namespace {

using T = InlinePopup14;
using S = InlineShape;
using E = EntryShape;

// The column's five rows in `orientation`: the header fixed to 30 along the column, the label
// measured (window and locator first), the entries as their part's constraints give them.
std::array<LayoutConstraints, 5> column_rows(T& r, u32 orientation) {
  const LayoutConstraints header = orientation == 0
                                       ? r.part_embedded05.horizontal_constraints.get()
                                       : S::fixed(r.part_embedded05.vertical_constraints.get(), T::kRowHeight);
  LayoutConstraints label;
  {
    // The window port and the locator live only for this block, so both are gone before the
    // entries' cells are read.
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + 3);
    label = kit::measure_text(r.item4_fields, orientation);
  }
  // Only the height is pinned; across the column the measured width limits stay as they are.
  if (orientation == 1) label = S::fixed(label, T::kRowHeight);
  if (orientation == 0) {
    auto across = [](ConditionalTrio& e) {
      LayoutConstraints c = e.layout_h.get();
      // An entry's minimum width comes from its own min_width cell, not from layout_h, and the
      // zero stretch is set on this copy alone.
      c.min = e.min_width.get();
      c.stretch = 0;
      return c;
    };
    return {header, label, across(r.entry_1), across(r.entry_2), across(r.entry_3)};
  }
  // Along the column entry_3 gets stretch 0, while the first two get kEntryStretch.
  return {header, label, E::fixed(r.entry_1.layout_v.get(), T::kRowHeight, T::kRowHeight, T::kEntryStretch),
          E::fixed(r.entry_2.layout_v.get(), T::kEntryMax, T::kRowHeight, T::kEntryStretch),
          E::fixed(r.entry_3.layout_v.get(), T::kEntryMax, T::kRowHeight, 0)};
}

}  // namespace

CountedText InlinePopup14::string_02(InstanceHandle self) {
  T& r = self.as<T>();
  // The fixed head comes first and the cell's text after it; while that text is empty the label is
  // the head alone.
  CountedText head = strings::from_slice(kLabelHead);
  const CountedText text = kit::globals_of(r.self_ref).global10->cell<2>().get();
  return strings::concat(std::move(head), text.view());
}

LayoutConstraints InlinePopup14::layout_02(InstanceHandle self) { return S::column_along(column_rows(self.as<T>(), 1)); }
CountedArray<f32> InlinePopup14::layout_03(InstanceHandle self) {
  T& r = self.as<T>();
  const auto rows = column_rows(r, 1);
  const f32 height = r.root_item.height.get();
  // The end padding is this popup's own kEndPadding, while the spacing and the start padding are
  // the shared shape's.
  return layout::solve_box(
      layout::BoxLayoutInput{height, S::kColumnSpacing, S::kColumnPaddingStart, kEndPadding, 0, rows.data(), rows.size()},
      nullptr, 0);
}
LayoutConstraints InlinePopup14::layout_04(InstanceHandle self) { return S::column_across(column_rows(self.as<T>(), 0)); }

// Sends the text as the cell holds it at the time of the call, without the label's head.
void InlinePopup14::tell_global07(T& r) {
  const CountedText text = kit::globals_of(r.self_ref).global10->cell<2>().get();
  callbacks::invoke(kit::globals_of(r.self_ref).global07->callback<1>(), text, strings::from_slice(""));
}
void InlinePopup14::tell_global10(T& r, u32 callback) {
  Global10& g = *kit::globals_of(r.self_ref).global10;
  // Any value other than 1 invokes callback 2.
  if (callback == 1) callbacks::invoke(g.callback<1>());
  else callbacks::invoke(g.callback<2>());
}

ItemRect* InlinePopup14::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& r = self.as<T>();
  switch (item) {
    case 0:
    case 1:
    case 2: return S::full(out, r.root_item);
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
      // Only y comes from the cache: item 5 is row 2, so element 4. The height is the constant
      // kRowHeight for all five rows.
      const f32 y = kit::cache_at(r.layout_cache, 2 * u64{item - 3});
      *out = {S::kInsetX, y, kit::width_less_28(r.root_item.width.get()), kRowHeight};
      return out;
    }
    case 8:
    case 9: return S::header_item(out, r, item);
    default:
      for (ConditionalTrio* e : {&r.entry_1, &r.entry_2, &r.entry_3})
        if (E::holds(*e, item)) return E::rect(out, *e, item);
      return tree::rect_zero(out);
  }
}

bool InlinePopup14::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  if (item == 4 || item == 8) {
    // The label and the title answer this one kind; the entries below get the kind passed on and
    // decide for themselves.
    if (kind != kStringKind) return false;
    *out = item == 4 ? r.item4_fields.text.get() : r.part_embedded05.title.get();
    return true;
  }
  for (ConditionalTrio* e : {&r.entry_1, &r.entry_2, &r.entry_3})
    if (E::holds(*e, item)) return E::text(*e, item, kind, out);
  return false;
}

void InlinePopup14::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  T& r = self.as<T>();
  // Only an entry's own item receives actions. Items inside an entry match no own_index, so
  // actions on them do nothing here.
  for (ConditionalTrio* e : {&r.entry_1, &r.entry_2, &r.entry_3})
    if (item == e->self_ref.own_index) E::action(*e, item, action);
}

}  // namespace ui
