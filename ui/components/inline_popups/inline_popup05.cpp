#include "ui/components/inline_popups/inline_popup05.h"

namespace ui {
namespace {

using T = InlinePopup05;
using S = InlineShape;
using E = EntryShape;

// The column's children in `orientation`: the header (fixed to 30 along the column), the message
// and the detail measured, the progress part after its slot's refresh (only while it holds an
// instance), the row's constraints.
kit::BoxItems<5, 1> column_children(T& r, u32 orientation, void (*refresh)(ConditionalSlot*, void*)) {
  const u32 first = r.self_ref.first_child;
  kit::BoxItems<5, 1> c;
  c.add(orientation == 0 ? r.part_embedded05.horizontal_constraints.get()
                         : S::fixed(r.part_embedded05.vertical_constraints.get(), T::kHeaderHeight));
  {
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, first + 3);
    c.add(kit::measure_label(r.message_item, orientation));
  }
  {
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, first + 4);
    c.add(kit::measure_text(r.detail_item, orientation));
  }
  refresh(&r.twin_slot, &r);
  c.add_slot<TwinIfPartB>(r.twin_slot, orientation);
  c.add(orientation == 0 ? r.row_along.get() : r.row_across.get());
  return c;
}

// The row's children: the action part while it has an instance, then the button; each in the
// form the action part's own constraints take.
kit::BoxItems<2, 1> row_children(T& r, u32 orientation, void (*refresh)(ConditionalSlot*, void*)) {
  kit::BoxItems<2, 1> c;
  refresh(&r.button_slot, &r);
  c.add_slot<IfPart58>(r.button_slot, orientation);
  c.add(E::row_form(r.button, orientation));
  return c;
}

}  // namespace

CountedText InlinePopup05::string_01(InstanceHandle self) {
  GlobalContext& g = kit::globals_of(self.as<T>().self_ref);
  CountedText head = g.global_texts->text(kDetailText).get();
  const CountedText tail = g.global09->cell<9>().get();
  return strings::concat(std::move(head), tail.view());
}

LayoutConstraints InlinePopup05::layout_02(InstanceHandle self) {
  return S::row_along(row_children(self.as<T>(), 0, refresh_if_7));
}
LayoutConstraints InlinePopup05::layout_03(InstanceHandle self) {
  return S::row_across(row_children(self.as<T>(), 1, refresh_if_8));
}
CountedArray<f32> InlinePopup05::layout_05(InstanceHandle self) {
  T& r = self.as<T>();
  const auto c = row_children(r, 0, refresh_if_9);
  return S::row_solve(c, kit::width_less_28(r.root_item.width.get()));
}
LayoutConstraints InlinePopup05::layout_06(InstanceHandle self) {
  return S::column_across(column_children(self.as<T>(), 0, refresh_if_1));
}
LayoutConstraints InlinePopup05::layout_07(InstanceHandle self) {
  return S::column_along(column_children(self.as<T>(), 1, refresh_if_2));
}
CountedArray<f32> InlinePopup05::layout_08(InstanceHandle self) {
  T& r = self.as<T>();
  const auto c = column_children(r, 1, refresh_if_3);
  return S::column_solve(c, r.root_item.height.get());
}

// Rows of the column at 14, as wide as the popup less 28: the header 30 high, the message, the
// detail and the row as the column cache says; the button where the row cache puts it.
ItemRect* InlinePopup05::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  return E::live_rect(out, self.as<T>(), item, {.last_text = 5, .row = 7, .header = 8, .button = 11, .button_pair = 1});
}

bool InlinePopup05::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  switch (item) {
    case 4:
    case 5:
    case 8:
      if (kind != kStringKind) return false;
      if (item == 4) *out = kit::globals_of(r.self_ref).global_texts->text(kMessageText).get();
      if (item == 5) *out = r.detail_item.text.get();
      if (item == 8) *out = r.part_embedded05.title.get();
      return true;
    default:
      if (E::holds(r.button, item)) return E::text(r.button, item, kind, out);
      return false;
  }
}

}  // namespace ui
