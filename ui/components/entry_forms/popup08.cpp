#include "ui/components/entry_forms/popup08.h"

namespace ui {
namespace {

using F = DialogFamily;

}  // namespace

// The column's four children: the title bar (fixed to 30 along the column), the message (the
// second text kind's measurement), the value and the button row.
std::array<LayoutConstraints, 4> Popup08::column(T& r, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const u32 first = r.self_ref.first_child;
  const LayoutConstraints title = orientation == 0 ? r.title_bar.horizontal_constraints.get()
                                                   : F::fixed(r.title_bar.vertical_constraints.get());
  LayoutConstraints message;
  {
    const ItemLocator at = kit::locator(r.self_ref, first + 3);
    message = kit::measure_label(r.message, orientation);
  }
  const LayoutConstraints value = F::measured(r, r.value_text, first + 4, orientation);
  const LayoutConstraints buttons = orientation == 0 ? r.buttons_layout_h.get() : r.buttons_layout_v.get();
  return {title, message, value, buttons};
}

CountedArray<f32> Popup08::layout_06(InstanceHandle self) {
  T& r = self.as<T>();
  const auto c = column(r, 1);
  const f32 height = r.root_item.height.get();
  return PopupBPair::solve_column(height, c.data(), c.size());
}
LayoutConstraints Popup08::layout_04(InstanceHandle self) {
  const auto c = column(self.as<T>(), 0);
  return layout::box_info_across(c.data(), c.size(), {F::kColumnPaddingBegin, F::kColumnPaddingEnd});
}
LayoutConstraints Popup08::layout_02(InstanceHandle self) {
  const auto c = column(self.as<T>(), 1);
  return layout::box_info_along(c.data(), c.size(), F::kBoxSpacing, {F::kColumnPaddingBegin, F::kColumnPaddingEnd}, 0);
}

CountedText Popup08::bind_18(InstanceHandle self) {
  return F::nested_row_text(kit::globals_of(self.as<T>().self_ref));
}

// Confirm: the shown value, the empty text too (nothing selected, or a row without text), goes
// to Global07's third callback, and the popup closes.
void Popup08::callback_01(InstanceHandle self) {
  T& r = self.as<T>();
  GlobalContext& g = kit::globals_of(r.self_ref);
  {
    const CountedText value = r.shown_value.get();
    callbacks::invoke(g.global07->callback<3>(), value);
  }
  close_popup(r);
}

void Popup08::close_popup(T& r) { kit::close_popup<RootSectionB, &RootSectionB::popup08_id>(r); }

ItemRect* Popup08::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& r = self.as<T>();
  if (item >= 7 && item <= 8) return Embedded05::read_layout_arrays(out, r.title_bar, item - 6);
  if (item >= 11 && item <= 17) return ConditionalTrio::dispatch_kind5(out, r.confirm_button, item - 10);
  if (item >= 18 && item <= 24) return ConditionalTrio::dispatch_kind5(out, r.cancel_button, item - 17);
  switch (item) {
    case 0:
    case 1:
    case 2: return InlineShape::full(out, r.root_item);
    case 3:
    case 4:
    case 5:
    case 6: {
      const u64 k = item - 3;
      const f32 width = kit::width_less_28(r.root_item.width.get());
      const f32 y = kit::cache_at(r.layout_cache_v, 2 * k);
      const f32 height = k == 0 ? F::kPartHeight : kit::cache_at(r.layout_cache_v, 2 * k + 1);
      *out = {F::kInset, y, width, height};
      return out;
    }
    case 9:
    case 10: {
      const u64 b = item - 9;
      const f32 x = kit::cache_at(r.buttons_cache, 2 * b);
      *out = {x, 0, kit::cache_at(r.buttons_cache, 2 * b + 1), F::kPartHeight};
      return out;
    }
    default: return tree::rect_zero(out);
  }
}

// Kind 12 of the message gives its global text (read from the global record, not the item), of
// the value its shown value, of the title's text item the title; the buttons answer for their
// roots and children.
bool Popup08::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  if (item >= 11 && item <= 17) return ConditionalTrio::string_property_01(r.confirm_button, item - 10, kind, out);
  if (item >= 18 && item <= 24) return ConditionalTrio::string_property_01(r.cancel_button, item - 17, kind, out);
  switch (item) {
    case 9: return ConditionalTrio::string_property_01(r.confirm_button, 0, kind, out);
    case 10: return ConditionalTrio::string_property_01(r.cancel_button, 0, kind, out);
    default: break;
  }
  if (kind != F::kStringKind) return false;
  switch (item) {
    case 4: *out = InlineShape::text_of<215>(kit::globals_of(r.self_ref)); return true;
    case 5: *out = r.shown_value.get(); return true;
    case 7: *out = r.title_bar.title.get(); return true;
    default: return false;
  }
}

// Kind 0 on a button's root presses it; nothing else acts.
void Popup08::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  T& r = self.as<T>();
  if (item == 9) return ConditionalTrio::item_action(r.confirm_button, 0, action);
  if (item == 10) return ConditionalTrio::item_action(r.cancel_button, 0, action);
}

}  // namespace ui
