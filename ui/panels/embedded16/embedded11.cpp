// Embedded11, a tab of panel three: its init (every registration in its order), its bindings,
// its two handlers and its item queries.
#include "ui/panels/embedded16/embedded11.h"

#include "platform/text/strings.h"
#include "platform/window/metrics.h"
#include "ui/kit/numbers.h"
#include "ui/panels/panel_families.h"

namespace ui {

namespace {

using P = Embedded11;

// The constant record merged into the tab's constraints (a plain container's own).
constexpr LayoutConstraints kPlainItem = panels::PanelConstants::kDefaultConstraints;
constexpr layout::BoxPadding kLabelRowPadding{P::kLabelRowPaddingStart, P::kLabelRowPaddingEnd};
constexpr layout::BoxPadding kNoPadding{0, 0};

bool equal(i32 a, i32 b) noexcept { return kit::near(static_cast<f64>(a), static_cast<f64>(b), P::kTolerance); }

// The label measured through the window: the port (context and window must be there), the
// locator {the component, first child + 2} (the self reference must be set and alive), then the
// label's own measurement; port and locator go before the return.
LayoutConstraints measure_label(P& p, u32 orientation) {
  const WindowPort port = kit::window_of(p.self_ref);
  const ItemLocator at = kit::locator(p.self_ref, p.self_ref.first_child + 2);
  return kit::measure_text(p.label, orientation);
}

bool dark(P& p) { return kit::scheme_brushes(p.self_ref).scheme_flag.get(); }

// merge(merge(E, plain item), box) with E = {plain max, plain max percent, the larger of `min`
// and the floor, 0, 0, 0}; `min` is read before the box.
LayoutConstraints tab_constraints(PropertyCell<f32>& min, PropertyCell<LayoutConstraints>& box) {
  const LayoutConstraints e{kPlainItem.max, kPlainItem.max_percent, kit::max_ignoring_nan(min.get(), P::kMinSizeFloor),
                            0, 0, 0};
  return layout::merge_constraints(layout::merge_constraints(e, kPlainItem), box.get());
}

template <bool (*Body)(const InstanceWeak*)>
constexpr const BindingOps* condition = &ClosureBindingBox::kBodyOps<bool, Body>;

// The touch area's cells read by the conditions (P1 enabled, P2 pressed, P3 hovered), then the
// tab's own (P4 has_focus, P5 last_or_before_current, P6 selected), in record order.
constexpr auto P1 = &P::touch_enabled;
constexpr auto P2 = &P::touch_pressed;
constexpr auto P3 = &P::touch_hovered;
constexpr auto P4 = &P::has_focus;
constexpr auto P5 = &P::last_or_before_current;
constexpr auto P6 = &P::selected;

}  // namespace

void P::init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<P>(std::move(part), std::move(context), tree_index, first_child, [](const kit::Install& in, P& p) {
    // The conditions of the three slots, in slot order.
    in.bind_table(p.separator_slot.condition, condition<&OutlinedBinding::bind_26<P, P2, P3, P5, P6>>);
    in.bind_table(p.bottom_line_slot.condition, condition<&OutlinedBinding::bind_33<P, P2, P3, P6>>);
    in.bind_table(p.focus_frame_slot.condition, condition<&OutlinedBinding::bind_27<P, P4, P1>>);
    in.handler(p.activate, &on_activate);
    in.bind(p.has_focus, &closure_has_focus);
    in.bind(p.last_or_before_current, &closure_last_or_before_current);
    in.bind(p.label_row_layout_cache, &closure_label_row_cache);
    in.bind(p.label_row_layout_h, &closure_label_row_h);
    in.bind(p.label_row_layout_v, &closure_label_row_v);
    in.bind(p.label_min_height, &closure_label_min_height);
    in.bind(p.label_min_width, &closure_label_min_width);
    in.bind(p.selected, &closure_selected);
    in.bind(p.layout_h, &closure_layout_h);
    in.bind(p.layout_v, &closure_layout_v);
    in.bind(p.clip.flag, &SharedBinding::const_true);
    in.bind(p.highlight.background, &closure_highlight_background);
    in.bind(p.highlight.border_color, &closure_highlight_border_color);
    kit::set(p.highlight.border_radius, kHighlightRadius);
    in.bind(p.highlight.border_width, &closure_highlight_border_width);
    in.handler(p.touch_area.clicked, &on_clicked);
    in.bind(p.touch_area.enabled, &SharedBinding::const_true);
    in.bind(p.label.color, &closure_label_color);
    in.bind(p.label.font_size, &closure_label_font_size);
    in.bind(p.label.font_weight, &closure_label_font_weight);
    in.bind(p.label.height, &closure_label_height);
    kit::set(p.label.text_option_1, kLabelSetting7);
    kit::set(p.label.text_option_2, kLabelSetting8);
    in.bind(p.label.width, &closure_label_width);
    kit::mark_constant(p.clip.cell_1, p.clip.cell_2, p.clip.cell_3, p.clip.cell_4, p.clip.cell_5,
                       p.highlight.border_radius, p.touch_area.cell_8, p.label.text_option_1, p.label.text_option_2);
  });
}

// --- Values -------------------------------------------------------------------------------------

bool P::closure_selected(InstanceHandle self) {
  P& p = self.as<P>();
  const i32 index = p.index.get();
  return equal(index, p.current_index.get());
}

bool P::closure_has_focus(InstanceHandle self) {
  P& p = self.as<P>();
  const i32 focused = p.focused_index.get();
  return equal(focused, p.index.get());
}

// The last tab, or the one just before the selected tab; the second test (and the read of the
// current index) only when the first fails. Sums in double precision, so no bound overflows.
bool P::closure_last_or_before_current(InstanceHandle self) {
  P& p = self.as<P>();
  const i32 index = p.index.get();
  if (kit::near(static_cast<f64>(index), static_cast<f64>(p.count.get()) - 1, kTolerance)) return true;
  const f64 next = static_cast<f64>(p.index.get()) + 1;
  return kit::near(next, static_cast<f64>(p.current_index.get()), kTolerance);
}

// Pressed, or else selected: the selection's fill; else hovered: the hover fill; else none. The
// scheme is read only on a coloured branch.
Paint P::closure_highlight_background(InstanceHandle self) {
  P& p = self.as<P>();
  if (p.touch_area.pressed.get() || p.selected.get()) {
    return kit::pick(dark(p), kHighlightOnDark, kHighlightOnLight);
  }
  if (p.touch_area.hovered.get()) return kit::pick(dark(p), kHoverDark, kHoverLight);
  return kit::solid(kNoHighlight);
}

Paint P::closure_highlight_border_color(InstanceHandle self) {
  return kit::pick(dark(self.as<P>()), kBorderDark, kBorderLight);
}

f32 P::closure_highlight_border_width(InstanceHandle self) { return self.as<P>().selected.get() ? 1.0f : 0.0f; }

Paint P::closure_label_color(InstanceHandle self) {
  P& p = self.as<P>();
  if (p.selected.get()) return kit::pick(dark(p), kLabelSelectedDark, kLabelSelectedLight);
  return kit::pick(dark(p), kLabelDark, kLabelLight);
}

i32 P::closure_label_font_weight(InstanceHandle self) {
  return self.as<P>().selected.get() ? kWeightSelected : kWeightPlain;
}

// The window's text size for the whole component, times the factor in double precision.
f32 P::closure_label_font_size(InstanceHandle self) {
  const InstanceHandle component = kit::whole_component(tree::upgrade_self(self.as<P>().self_ref));
  return static_cast<f32>(f64{window::component_metric(component)} * kTitleFontFactor);
}

f32 P::closure_label_height(InstanceHandle self) { return self.as<P>().height.get(); }

f32 P::closure_label_width(InstanceHandle self) { return kit::cache_at(self.as<P>().label_row_layout_cache, 1); }

// --- Layout -------------------------------------------------------------------------------------

CountedArray<f32> P::closure_label_row_cache(InstanceHandle self) {
  P& p = self.as<P>();
  const f32 width = p.width.get();
  const LayoutConstraints label = measure_label(p, 0);
  const layout::BoxLayoutInput box{width, 0, kLabelRowPaddingStart, kLabelRowPaddingEnd, 0, &label, 1};
  return layout::solve_box(box, nullptr, 0);
}

LayoutConstraints P::closure_label_row_h(InstanceHandle self) {
  const LayoutConstraints label = measure_label(self.as<P>(), 0);
  return layout::box_info_along(&label, 1, 0, kLabelRowPadding, 0);
}

LayoutConstraints P::closure_label_row_v(InstanceHandle self) {
  const LayoutConstraints label = measure_label(self.as<P>(), 1);
  return layout::box_info_across(&label, 1, kNoPadding);
}

f32 P::closure_label_min_width(InstanceHandle self) { return measure_label(self.as<P>(), 0).min; }
f32 P::closure_label_min_height(InstanceHandle self) { return measure_label(self.as<P>(), 1).min; }

LayoutConstraints P::closure_layout_h(InstanceHandle self) {
  P& p = self.as<P>();
  return tab_constraints(p.label_min_width, p.label_row_layout_h);
}
LayoutConstraints P::closure_layout_v(InstanceHandle self) {
  P& p = self.as<P>();
  return tab_constraints(p.label_min_height, p.label_row_layout_v);
}

// --- Handlers -----------------------------------------------------------------------------------

// The write goes through the shared cell's link, so all four tabs see the new selection; it
// replaces the panel's binding of that cell.
void P::on_clicked(InstanceHandle self) {
  P& p = self.as<P>();
  kit::set(p.current_index, p.index.get());
}

void P::on_activate(InstanceHandle self) { callbacks::invoke(self.as<P>().touch_area.clicked); }

// --- Item queries -------------------------------------------------------------------------------

ItemRect* P::item_rect(ItemRect* out, P& p, u32 local) {
  switch (local) {
    case 1:    // clip
    case 7: {  // touch area
      const f32 width = p.width.get();
      *out = {0, 0, width, p.height.get()};
      return out;
    }
    case 2: {  // highlight
      const f32 width = p.width.get();
      *out = {0, kHighlightInsetTop, width, p.height.get() + kHighlightHeightDelta};
      return out;
    }
    case 3: {  // label
      const f32 x = kit::cache_at(p.label_row_layout_cache, 0);
      const f32 width = kit::cache_at(p.label_row_layout_cache, 1);
      *out = {x, 0, width, p.height.get()};
      return out;
    }
    default:  // the root, the dynamic nodes and anything past the tab
      return tree::rect_zero(out);
  }
}

bool P::item_string_property(P& p, u32 item, u32 kind, CountedText* out) {
  if (item != 0) return false;
  auto flag_text = [](bool v) { return v ? kit::static_text<"true">() : kit::static_text<"false">(); };
  switch (kind) {
    case kEnabledProperty: *out = flag_text(p.touch_area.enabled.get()); return true;
    case kSelectedProperty: *out = flag_text(p.selected.get()); return true;
    case kIndexProperty: *out = strings::from_number(static_cast<f64>(p.index.get())); return true;
    case kTextProperty: *out = p.label.text.get(); return true;
    default: return false;
  }
}

}  // namespace ui
