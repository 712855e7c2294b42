/*
 * Lays a confirmation box over an entry form and carries out the choice made with its two buttons.
 * create wires cells to closures: the children's constraints are solved into two flat caches, one
 * for the column and one for the button row, and both the bindings and item_rect read positions
 * back from them by index. The order of children in the helpers, the cache indices and the item
 * numbers therefore have to change together. The box reaches its form through the parent in
 * self_ref, so sizes and handlers allow for a form that is gone. The form's popup10_requested flag
 * is what the handlers clear to hide the box.
 */
#include "ui/components/entry_forms/popup10.h"

#include "ui/components/entry_forms/component_type10.h"
#include "ui/main_window/root_sections.h"

namespace ui {
namespace {

using P = Popup10;
using T = ComponentType10;

// The message measured for one orientation: the window, then the locators of items 4, 5 and 6
// (only item 5's is used), three times over as the column's bindings do.
LayoutConstraints measure_message(P& p, u32 orientation) {
  LayoutConstraints info{};
  for (int pass = 0; pass < 3; ++pass) {
    const WindowPort port = kit::window_of(p.self_ref);
    const ItemLocator at4 = kit::locator(p.self_ref, 4);
    const ItemLocator at5 = kit::locator(p.self_ref, 5);
    const ItemLocator at6 = kit::locator(p.self_ref, 6);
    if (pass == 2) info = kit::measure_label(p.message, orientation);
  }
  return info;
}

// Equal max and min pin the height to 30; the percentages, the preferred size and the stretch stay
// as the header reported them.
LayoutConstraints fixed_row(LayoutConstraints c) {
  c.max = P::kRowHeight;
  c.min = P::kRowHeight;
  return c;
}

// The five children of the column: header, spacer, message, spacer, the button row.
std::array<LayoutConstraints, 5> column_items(P& p, u32 orientation) {
  // Callers pass the literals 0 or 1. Only the vertical pass pins the header to kRowHeight; across
  // the column its own constraints count.
  const bool vertical = orientation == 1;
  const LayoutConstraints header =
      vertical ? fixed_row(p.header.vertical_constraints.get()) : p.header.horizontal_constraints.get();
  const LayoutConstraints message = measure_message(p, orientation);
  const LayoutConstraints row = vertical ? p.row_layout_vertical.get() : p.row_layout_horizontal.get();
  // This order fixes the cache layout: child k has its y at 2k and its height at 2k + 1, so the
  // header is at 0 and 1, the message at 4 and 5, the button row at 8 and 9. Moving a child means
  // changing closure_11, closure_13 and the column indices in item_rect as well.
  return {header, P::kSpacer, message, P::kSpacer, row};
}

std::array<LayoutConstraints, 2> row_items_along(P& p) {
  // A button's minimum is replaced by its min_width cell and its stretch is cleared; the other
  // limits stay its own. closure_04 and closure_05 both use this, so the row is measured with the
  // same constraints it is laid out with.
  auto item = [](ConditionalTrio& t) {
    LayoutConstraints c = t.layout_h.get();
    c.min = t.min_width.get();
    c.stretch = 0;
    return c;
  };
  const LayoutConstraints first = item(p.button_1);
  return {first, item(p.button_2)};
}

// The form's width or height (its first two cells), 0 while the form is gone.
f32 form_size(P& p, bool height) {
  // The 0 fallback keeps the bindings computable without a form: centred then gives -180 for x and
  // -110 for y.
  return kit::from_owner<T>(p.self_ref, 0.0f, [&](T& form) {
    return height ? form.root_item.height.get() : form.root_item.width.get();
  });
}

// The box centred over the form: (the form's size less the box's) halved, in f64.
f32 centred(P& p, bool height) {
  const f64 parent = static_cast<f64>(form_size(p, height));
  const f64 own = static_cast<f64>(height ? P::kPanelHeight : P::kPanelWidth);
  // A form 800 wide gives (800 - 360) * 0.5 = 220 for x, which leaves 220 on either side of the
  // panel. A form smaller than the panel gives a negative position; nothing clamps it.
  return static_cast<f32>((parent - own) * P::kCentringFactor);
}

GlobalTexts& texts(P& p) { return *kit::globals_of(p.self_ref).global_texts; }

}  // namespace

Result<InstanceHandle> P::create(InstanceWeak parent) {
  return kit::create<P, T>(std::move(parent), [](const kit::Install& in, P& r) {
    // The three parts are initialised before their cells are set or bound below.
    kit::init_embedded<&P::header>(in.self(), r);
    kit::init_embedded<&P::button_1>(in.self(), r);
    kit::init_embedded<&P::button_2>(in.self(), r);
    kit::set(r.dim_item.paint, kit::solid(kDim));
    in.bind(r.layout_cache, &closure_01);
    in.bind(r.layout_horizontal, &closure_02);
    in.bind(r.layout_vertical, &closure_03);
    in.bind(r.row_cache, &closure_04);
    in.bind(r.row_layout_horizontal, &closure_05);
    in.bind(r.row_layout_vertical, &closure_06);
    in.bind(r.popup_x, &closure_07);
    in.bind(r.popup_y, &closure_08);
    kit::set(r.pointer_area.enabled, true);
    kit::set(r.effect.blur, 16.0f);
    kit::set(r.effect.radius, 8.0f);
    kit::set(r.effect.color, Color::from_argb(0x55000000));
    kit::set(r.effect.offset_x, 0.0f);
    kit::set(r.effect.offset_y, 4.0f);
    in.bind(r.background.background, &closure_09);
    kit::set(r.background.border_radius, 8.0f);
    in.bind(r.header.title, &closure_10);
    kit::set(r.header.width, kWidth);
    // The same inset as kColumnX, which item_rect uses for the header's root: 14 + 332 + 14 fills
    // the panel's width of 360.
    kit::set(r.header.x, kHeaderSize);
    in.bind(r.header.y, &closure_11);
    in.bind(r.message.color, &closure_12);
    in.bind(r.message.height, &closure_13);
    kit::set(r.message.cell_7, 3);
    in.bind(r.message.text, &closure_14);
    kit::set(r.message.width, kWidth);
    kit::set(r.message.cell_11, 1);
    in.handler(r.button_1.activated, &closure_15);
    kit::set(r.button_1.height, kRowHeight);
    in.bind(r.button_1.text, &closure_16);
    in.bind(r.button_1.width, &closure_17);
    in.bind(r.button_1.pos_a, &closure_18);
    in.handler(r.button_2.activated, &closure_19);
    kit::set(r.button_2.height, kRowHeight);
    in.bind(r.button_2.text, &closure_20);
    in.bind(r.button_2.width, &closure_21);
    in.bind(r.button_2.pos_a, &closure_22);

    // The cells marked from here on are either set to a fixed value above or not touched by this
    // function. None has a binding: message.color, message.height and message.text, for instance,
    // are left out because closures supply them. A cell that gains a binding has to leave these
    // lists.
    kit::mark_constant(r.dim_item.paint);
    kit::mark_constant(r.pointer_area.enabled, r.pointer_area.cell_8);
    kit::mark_constant(r.effect.blur, r.effect.radius, r.effect.color, r.effect.offset_x, r.effect.offset_y);
    kit::mark_constant(r.background.border_color, r.background.border_radius, r.background.border_width);
    kit::mark_constant(r.header.width, r.header.x);
    Cells16StringsRecord& m = r.message;
    kit::mark_constant(m.text_b, m.cell_10, m.font_size, m.font_weight, m.cell_7, m.cell_13, m.cell_12, m.paint_b,
                       m.cell_16, m.cell_15, m.cell_8, m.width, m.cell_11);
    kit::mark_constant(r.button_1.height, r.button_1.aux_length, r.button_1.icon, r.button_1.flat, r.button_1.pos_b);
    kit::mark_constant(r.button_2.height, r.button_2.aux_length, r.button_2.icon, r.button_2.flat, r.button_2.pos_b);
  });
}

void P::init_instance(void* record) {
  P& p = *static_cast<P*>(record);
  const InstanceHandle self = tree::upgrade_self(p.self_ref);
  { const InstanceHandle h = kit::part_handle(self, &p.header); }
  { const InstanceHandle h = kit::part_handle(self, &p.button_1); }
  { const InstanceHandle h = kit::part_handle(self, &p.button_2); }
}

// Counted from the form's first child, so the result moves with the form's place in its tree: a
// first child of 5 gives 15.
u32 P::holding_index(void* form) noexcept { return static_cast<T*>(form)->self_ref.first_child + 10; }

// --- Closures ---

CountedArray<f32> P::closure_01(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = column_items(p, 1);
  // Of the height of 220, the padding takes 14 + 14 and the four gaps between five children 4 * 6,
  // which leaves 168 for the children themselves.
  return layout::solve_box(layout::BoxLayoutInput{kPanelHeight, kColumnSpacing, kColumnPadding.begin, kColumnPadding.end, 0,
                                                  items.data(), items.size()},
                           nullptr, 0);
}
LayoutConstraints P::closure_02(InstanceHandle self) {
  const auto items = column_items(self.as<P>(), 0);
  return layout::box_info_across(items.data(), items.size(), kColumnPadding);
}
LayoutConstraints P::closure_03(InstanceHandle self) {
  const auto items = column_items(self.as<P>(), 1);
  // Spacing, padding and the final 0 match those in closure_01, so the reported size and the
  // actual placement follow the same rules.
  return layout::box_info_along(items.data(), items.size(), kColumnSpacing, kColumnPadding, 0);
}
CountedArray<f32> P::closure_04(InstanceHandle self) {
  const auto items = row_items_along(self.as<P>());
  // The row fills the column's width of 332; one gap of 8 leaves 324 for the two buttons. The
  // width is a constant, so solving the row doesn't depend on the column's cache.
  return layout::solve_box(layout::BoxLayoutInput{kColumnWidth, kRowSpacing, 0, 0, 1, items.data(), items.size()}, nullptr, 0);
}
LayoutConstraints P::closure_05(InstanceHandle self) {
  const auto items = row_items_along(self.as<P>());
  return layout::box_info_along(items.data(), items.size(), kRowSpacing, {0, 0}, 1);
}
LayoutConstraints P::closure_06(InstanceHandle self) {
  P& p = self.as<P>();
  const LayoutConstraints b1 = p.button_1.layout_v.get();
  const LayoutConstraints b2 = p.button_2.layout_v.get();
  // The fields are max, max percent, min, min percent, preferred and stretch. With kRowCross
  // holding 0 and 30, both buttons come out alike: max 30, min 30, stretch 0.
  const std::array<LayoutConstraints, 2> items{
      LayoutConstraints{kRowHeight, b1.max_percent, kRowHeight, b1.min_percent, b1.preferred, kRowCross[0]},
      LayoutConstraints{kRowCross[1], b2.max_percent, kRowHeight, b2.min_percent, b2.preferred, 0}};
  return layout::box_info_across(items.data(), items.size(), {0, 0});
}
// The panel's place inside the form: centred, on the form's size less the panel's own (a formula
// that subtracted the form's size from itself would always give 0). The dim layer and the pointer
// area cover the whole form from its origin; the panel and its shadow lie here.
f32 P::closure_07(InstanceHandle self) { return centred(self.as<P>(), false); }
f32 P::closure_08(InstanceHandle self) { return centred(self.as<P>(), true); }
Paint P::closure_09(InstanceHandle self) {
  // The dark value is passed first here and the light one first in closure_12, so one flag pairs a
  // dark panel with light text and a light panel with black text. Swapping the order in only one
  // of them would put similar shades on each other.
  return kit::pick(kit::scheme_flag(self.as<P>().self_ref).flag.get(), kPanelDark, kPanelLight);
}
CountedText P::closure_10(InstanceHandle self) { return texts(self.as<P>()).text(kHeaderText).get(); }
f32 P::closure_11(InstanceHandle self) { return kit::cache_at(self.as<P>().layout_cache, 0); }
Paint P::closure_12(InstanceHandle self) {
  return kit::pick(kit::scheme_flag(self.as<P>().self_ref).flag.get(), kTextLight, kTextDark);
}
// Index 5 is 2 * 2 + 1, the height of child 2, the message.
f32 P::closure_13(InstanceHandle self) { return kit::cache_at(self.as<P>().layout_cache, 5); }
CountedText P::closure_14(InstanceHandle self) { return texts(self.as<P>()).text(kMessageText).get(); }
CountedText P::closure_16(InstanceHandle self) { return texts(self.as<P>()).text(kButton1Text).get(); }
// The row cache holds x and width per button: 0 and 1 for button_1, 2 and 3 for button_2.
f32 P::closure_17(InstanceHandle self) { return kit::cache_at(self.as<P>().row_cache, 1); }
f32 P::closure_18(InstanceHandle self) { return kit::cache_at(self.as<P>().row_cache, 0); }
CountedText P::closure_20(InstanceHandle self) { return texts(self.as<P>()).text(kButton2Text).get(); }
f32 P::closure_21(InstanceHandle self) { return kit::cache_at(self.as<P>().row_cache, 3); }
f32 P::closure_22(InstanceHandle self) { return kit::cache_at(self.as<P>().row_cache, 2); }

// --- Handlers ---

void P::closure_15(InstanceHandle self) {
  // Only the flag changes: nothing is submitted and the popup holding the form isn't closed.
  if (kit::OwnerRef<T> form = kit::owner<T>(self.as<P>().self_ref)) form->popup10_requested.set(false);
}

// Hide the box, submit the form's texts, close the form: each step with the form upgraded anew
// and skipped while it is gone. A form already closed is still submitted; its close then finds
// nothing to close.
void P::closure_19(InstanceHandle self) {
  P& p = self.as<P>();
  // Without a parent header none of the three steps runs.
  if (!p.self_ref.parent.header()) return;
  if (kit::OwnerRef<T> form = kit::owner<T>(p.self_ref)) form->popup10_requested.set(false);
  // Submitting comes before closing, so the callback is invoked before this handler asks for the
  // form's popup to be closed.
  if (kit::OwnerRef<T> form = kit::owner<T>(p.self_ref)) invoke_global_callback_with_texts(*form);
  if (kit::OwnerRef<T> form = kit::owner<T>(p.self_ref)) close_popup(*form);
}

// The popup closed here is the one showing the form, named by the id cell in RootSectionC. The box
// itself has no such id and is hidden through popup10_requested.
void P::close_popup(T& form) { kit::close_popup<RootSectionC, &RootSectionC::popup_id_type10>(form); }

void P::invoke_global_callback_with_texts(T& form) {
  // The form only leads to the globals: the four texts come from Global02's cells, not from the
  // form's inputs. All four are read before the callback is invoked, and they are passed in the
  // order kText14, kText13, kText12, kText11, so the first argument is the highest numbered cell.
  Global02& g = *kit::globals_of(form.self_ref).global02;
  CountedText a = g.cell<FormGlobals::kText14>().get();
  CountedText b = g.cell<FormGlobals::kText13>().get();
  CountedText c = g.cell<FormGlobals::kText12>().get();
  CountedText d = g.cell<FormGlobals::kText11>().get();
  callbacks::invoke(g.callback<8>(), a, b, c, d);
}

// --- Item queries ---

LayoutConstraints* P::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  P& p = self.as<P>();
  // Only the lowest bit of orientation is looked at: 0 picks the horizontal constraints, 1 the
  // vertical ones.
  const LayoutConstraints r = (orientation & 1) == 0 ? p.layout_horizontal.get() : p.layout_vertical.get();
  *out = layout::merge_constraints(kSpacer, layout::merge_constraints(kSpacer, r));
  return out;
}

ItemRect* P::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  P& p = self.as<P>();
  auto column = [&](u64 k, f32 height_or_nan) {
    const f32 y = kit::cache_at(p.layout_cache, 2 * k);
    // NAN stands for "take the height from the cache". It needs isnan, since NaN compares unequal
    // even to itself.
    const f32 h = std::isnan(height_or_nan) ? kit::cache_at(p.layout_cache, 2 * k + 1) : height_or_nan;
    *out = {kColumnX, y, kColumnWidth, h};
    return out;
  };
  auto button = [&](u64 k) {
    const f32 x = kit::cache_at(p.row_cache, 2 * k);
    *out = {x, 0, kit::cache_at(p.row_cache, 2 * k + 1), kRowHeight};
    return out;
  };
  switch (item) {
    case 0:
    case 1: {
      // The dim layer and the pointer area take the form's whole size, which is 0 by 0 once the
      // form is gone.
      const f32 w = form_size(p, false);
      *out = {0, 0, w, form_size(p, true)};
      return out;
    }
    case 2:
    case 3: {
      const f32 x = p.popup_x.get();
      *out = {x, p.popup_y.get(), kPanelWidth, kPanelHeight};
      return out;
    }
    // Item numbers don't follow the column's order: the spacers are numbered 7 and 8, after the
    // button row, but lie at positions 1 and 3. Only the header passes a fixed height.
    case 4: return column(0, kRowHeight);
    case 7: return column(1, NAN);
    case 5: return column(2, NAN);
    case 8: return column(3, NAN);
    case 6: return column(4, NAN);
    // Buttons are placed relative to the row, hence y 0 and an x straight from the row cache.
    case 11: return button(0);
    case 12: return button(1);
    default: break;
  }
  // Nested items are renumbered from 1 inside their part: 9 becomes 1 in the header, 13 to 19
  // become 1 to 7 in button_1, and 20 to 26 the same in button_2. Number 0 would be the part's
  // root, which this box places itself as items 4, 11 and 12.
  if (item == 9 || item == 10) return Embedded05::read_layout_arrays(out, p.header, item - 8);
  if (item >= 13 && item <= 19) return ConditionalTrio::dispatch_kind5(out, p.button_1, item - 12);
  if (item >= 20 && item <= 26) return ConditionalTrio::dispatch_kind5(out, p.button_2, item - 19);
  return tree::rect_zero(out);
}

// Items 4 and 6 group their children (role 12), 11 and 12 are buttons (1); item 9 is a text (12).
u32 P::item_role(InstanceRef, u32 item) {
  switch (item) {
    case 4:
    case 6:
    case 9: return 12;
    case 11:
    case 12: return 1;
    default: return 0;
  }
}

bool P::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  P& p = self.as<P>();
  if (item >= 13 && item <= 19) return ConditionalTrio::string_property_01(p.button_1, item - 12, kind, out);
  if (item >= 20 && item <= 26) return ConditionalTrio::string_property_01(p.button_2, item - 19, kind, out);
  if (item == 11 || item == 12) {
    ConditionalTrio& t = item == 11 ? p.button_1 : p.button_2;
    // Kinds 0 to 2 of a button's root are answered here, the two flags as the words true and
    // false; other kinds go to the part as its item 0.
    switch (kind) {
      case 0: *out = t.text.get(); return true;
      case 1: *out = strings::from_slice(t.key_item.enabled.get() ? kFlagTrue : kFlagFalse); return true;
      case 2: *out = strings::from_slice(t.highlighted.get() ? kFlagTrue : kFlagFalse); return true;
      default: return ConditionalTrio::string_property_01(t, 0, kind, out);
    }
  }
  // What remains answers a single kind. A false result leaves out unwritten.
  if (kind != kStringKind) return false;
  // Uses the same table entry as closure_14, so a different message text has to be changed in both
  // places.
  if (item == 5) {
    *out = texts(p).text(kMessageText).get();
    return true;
  }
  // The title is reported on the header's inner text item, not on its root, item 4.
  if (item == 9) {
    *out = p.header.title.get();
    return true;
  }
  return false;
}

void P::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  // Only action kind 0 on a button's root does anything; other requests are dropped silently.
  if (action->kind != 0 || (item != 11 && item != 12)) return;
  P& p = self.as<P>();
  // This runs the button's own activate slot; closure_15 and closure_19 are installed on activated
  // and aren't called directly from here.
  callbacks::invoke((item == 11 ? p.button_1 : p.button_2).activate);
}

}  // namespace ui
