#include "ui/components/inline_popups/inline_popup07.h"

#include <cmath>

namespace ui {
namespace {

using T = InlinePopup07;
using S = InlineShape;
using E = EntryShape;
using Refresh = void (*)(ConditionalSlot*, void*);

Global09& global09(T& r) { return *kit::globals_of(r.self_ref).global09; }

// The column's children in `orientation`: the header (fixed to 30 along the column), the three
// texts measured, the progress part and the note after their slots' refreshes (each only while
// it holds an instance), the button row's constraints.
kit::BoxItems<7, 2> column_children(T& r, u32 orientation, Refresh twin, Refresh note) {
  const u32 first = r.self_ref.first_child;
  kit::BoxItems<7, 2> c;
  c.add(orientation == 0 ? r.part_embedded05.horizontal_constraints.get()
                         : S::fixed(r.part_embedded05.vertical_constraints.get(), T::kHeaderHeight));
  auto measured = [&](u32 offset, auto&& measure) {
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, first + offset);
    c.add(measure());
  };
  measured(3, [&] { return kit::measure_text(r.text_1, orientation); });
  measured(4, [&] { return kit::measure_text(r.text_2, orientation); });
  measured(5, [&] { return kit::measure_label(r.text_3, orientation); });
  twin(&r.twin_slot, &r);
  c.add_slot<TwinIfPartA>(r.twin_slot, orientation);
  note(&r.text_slot, &r);
  c.add_slot<IfPart55>(r.text_slot, orientation);
  c.add(orientation == 0 ? r.row_along.get() : r.row_across.get());
  return c;
}

// The button row's children: the two action parts while they have instances, then the button,
// each in the form the action parts' own constraints take.
kit::BoxItems<3, 2> row_children(T& r, u32 orientation, Refresh first, Refresh second) {
  kit::BoxItems<3, 2> c;
  first(&r.button_slot_1, &r);
  c.add_slot<IfPart56>(r.button_slot_1, orientation);
  second(&r.button_slot_2, &r);
  c.add_slot<IfPart57>(r.button_slot_2, orientation);
  c.add(E::row_form(r.button, orientation));
  return c;
}

}  // namespace

LayoutConstraints InlinePopup07::layout_01(InstanceHandle self) {
  return S::column_across(column_children(self.as<T>(), 0, refresh_if_1, refresh_if_9));
}
CountedArray<f32> InlinePopup07::layout_03(InstanceHandle self) {
  T& r = self.as<T>();
  const auto c = column_children(r, 1, refresh_if_12, refresh_if_10);
  return S::column_solve(c, r.root_item.height.get());
}
LayoutConstraints InlinePopup07::layout_06(InstanceHandle self) {
  return S::column_along(column_children(self.as<T>(), 1, refresh_if_18, refresh_if_14));
}
LayoutConstraints InlinePopup07::layout_05(InstanceHandle self) {
  return S::row_along(row_children(self.as<T>(), 0, refresh_if_3, refresh_if_7));
}
CountedArray<f32> InlinePopup07::layout_07(InstanceHandle self) {
  T& r = self.as<T>();
  const auto c = row_children(r, 0, refresh_if_20, refresh_if_11);
  return S::row_solve(c, kit::width_less_28(r.root_item.width.get()));
}
LayoutConstraints InlinePopup07::layout_08(InstanceHandle self) {
  return S::row_across(row_children(self.as<T>(), 1, refresh_if_21, refresh_if_19));
}

CountedText InlinePopup07::bind_12(InstanceHandle self) {
  T& r = self.as<T>();
  const usize text = global09(r).cell<8>().get() ? kButtonWhenSet : kButtonWhenClear;
  return kit::globals_of(r.self_ref).global_texts->text(text).get();
}
CountedText InlinePopup07::bind_16(InstanceHandle self) { return global09(self.as<T>()).cell<10>().get(); }

CountedText InlinePopup07::string_01(InstanceHandle self) {
  T& r = self.as<T>();
  CountedText head = kit::globals_of(r.self_ref).global_texts->text(kText1).get();
  const CountedText tail = global09(r).cell<9>().get();
  return strings::concat(std::move(head), tail.view());
}
// The number scaled in f64 and rounded half away from zero.
CountedText InlinePopup07::string_02(InstanceHandle self) {
  T& r = self.as<T>();
  GlobalContext& g = kit::globals_of(r.self_ref);
  CountedText out = g.global_texts->text(kText2Head).get();
  const f64 scaled = std::round(static_cast<f64>(g.global09->cell<6>().get()) * kNumberFactor);
  const CountedText number = strings::from_number(scaled);
  out = strings::concat(std::move(out), number.view());
  const CountedText tail = g.global_texts->text(kText2Tail).get();
  return strings::concat(std::move(out), tail.view());
}

void InlinePopup07::tell_while_flagged(T& r) {
  Global09& g = global09(r);
  if (g.cell<8>().get()) callbacks::invoke(g.callback<2>());
}

// Rows of the column at 14, as wide as the popup less 28: the header 30 high, the three texts and
// the button row as the column cache says; the button where the row cache puts it.
ItemRect* InlinePopup07::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  return E::live_rect(out, self.as<T>(), item, {.last_text = 6, .row = 9, .header = 10, .button = 14, .button_pair = 2});
}

bool InlinePopup07::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  switch (item) {
    case 4:
    case 5:
    case 6:
    case 10:
      if (kind != kStringKind) return false;
      if (item == 4) *out = r.text_1.text.get();
      if (item == 5) *out = r.text_2.text.get();
      if (item == 6) *out = global09(r).cell<10>().get();
      if (item == 10) *out = r.part_embedded05.title.get();
      return true;
    default:
      if (E::holds(r.button, item)) return E::text(r.button, item, kind, out);
      return false;
  }
}

}  // namespace ui
