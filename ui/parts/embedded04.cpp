#include "ui/parts/embedded04.h"

#include <cmath>
#include <optional>

#include "platform/window/metrics.h"
#include "ui/parts/field_clear_icon.h"
#include "ui/parts/field_reveal_icon.h"
#include "ui/popup_handlers/inline_popup08.h"

namespace ui {
namespace {

using Line = InputLinePart;
using Field = Embedded04;

// --- Colour tables of the visual state --------------------------------------------------------

// A colour for each colour set: the first when the scheme's flag is true.
struct ArgbPair {
  u32 dark;
  u32 light;
};
// The rule of one cell: the colours of the disabled state (tested first), of the focused state
// (tested second), and of every other state. A state a rule does not test has no entry.
struct StateRule {
  std::optional<ArgbPair> disabled;
  std::optional<ArgbPair> focused;
  ArgbPair otherwise;
};
constexpr StateRule kFrameRule{ArgbPair{0x0AFFFFFF, 0x4DF9F9F9}, ArgbPair{0xB31E1E1E, 0xFFFFFFFF},
                               ArgbPair{0x0FFFFFFF, 0xB3FFFFFF}};
constexpr StateRule kPlaceholderRule{ArgbPair{0x5EFFFFFF, 0x5E000000}, std::nullopt, ArgbPair{0xC9FFFFFF, 0x99000000}};
constexpr StateRule kTextRule{ArgbPair{0x5EFFFFFF, 0x5E000000}, std::nullopt, ArgbPair{0xFFFFFFFF, 0xE6000000}};
constexpr StateRule kSelectionRule{ArgbPair{0x87FFFFFF, 0xFFFFFFFF}, std::nullopt, ArgbPair{0xFF000000, 0xFFFFFFFF}};
// The last stop of the frame's gradient, by colour set.
constexpr ArgbPair kGradientLast{0x8AFFFFFF, 0x73000000};

bool state_is(Field& p, f64 state) { return kit::near(static_cast<f64>(p.visual_state.get()), state, Field::kTolerance); }

// The colour the rule gives the current state; the scheme's flag is read after the state.
u32 rule_colour(Field& p, const StateRule& rule) {
  const ArgbPair* pair = &rule.otherwise;
  if (rule.disabled && state_is(p, Field::kDisabled)) {
    pair = &*rule.disabled;
  } else if (rule.focused && state_is(p, Field::kFocused)) {
    pair = &*rule.focused;
  }
  const bool dark = kit::scheme_brushes(p.self_ref).scheme_flag.get();
  return dark ? pair->dark : pair->light;
}

// --- The row: the input line and the two buttons ----------------------------------------------

// The row's items for one orientation: the input line, then each button whose slot holds an
// instance once brought up to date. Fixed storage: nothing is allocated for the list.
using SlotRefresh = void (*)(ConditionalSlot*, void*);
kit::BoxItems<3, 2> row_items(Field& p, SlotRefresh refresh_clear, SlotRefresh refresh_reveal, u32 orientation) {
  kit::BoxItems<3, 2> items;
  Line& line = p.input_line;
  if (orientation == 0) {
    LayoutConstraints c = line.layout_h.get();
    c.min = 1;
    c.stretch = 1;
    items.add(c);
  } else {
    LayoutConstraints c = line.layout_v.get();
    c.min = line.input_pref_height.get();
    items.add(c);
  }
  refresh_clear(&p.clear_slot, &p);
  items.add_slot<IfPart05>(p.clear_slot, orientation);
  refresh_reveal(&p.reveal_slot, &p);
  items.add_slot<IfPart06>(p.reveal_slot, orientation);
  return items;
}

// {C12, max(value 3 of info, floor), 0, 0, last} over {C12, 0, 0, C56} over info.
LayoutConstraints part_constraints(const LayoutConstraints& info, f32 floor, f32 last) {
  const LayoutConstraints outer{Field::kHead[0], Field::kHead[1], std::fmax(info.min, floor), 0, 0, last};
  const LayoutConstraints inner{Field::kHead[0], Field::kHead[1], 0, 0, Field::kTail[0], Field::kTail[1]};
  return layout::merge_constraints(outer, layout::merge_constraints(inner, info));
}

// The placeholder's layout information along one orientation (tracked reads of its cells).
LayoutConstraints placeholder_info(Line& line, u32 orientation) {
  const WindowPort port = kit::window_of(line.self_ref);
  const ItemLocator at = kit::locator(line.self_ref, line.self_ref.first_child + 1);
  return kit::measure_label(line.placeholder_item, orientation);
}
LayoutConstraints text_input_info(Line& line, u32 orientation) {
  const WindowPort port = kit::window_of(line.self_ref);
  const ItemLocator at = kit::locator(line.self_ref, line.self_ref.first_child + 3);
  return kit::measure_text_input(line.text_input, orientation);
}

// --- Slot conditions ---------------------------------------------------------------------------

// Clear button: text not empty, then input type not 1, then enabled, then not read-only, then
// focused. Reveal button: input type 1, then text not empty, then focused.
constexpr auto kClearBody = &OutlinedBinding::array_02<Field, &Field::text_of, &Field::enabled_of,
                                                      &Field::read_only_of, &Field::has_focus_of, &Field::input_type_of>;
constexpr auto kRevealBody = &OutlinedBinding::array_01<Field, &Field::text_of, &Field::has_focus_of, &Field::input_type_of>;
constexpr BindingOps kClearCondition = ClosureBindingBox::kBodyOps<bool, kClearBody>;
constexpr BindingOps kRevealCondition = ClosureBindingBox::kBodyOps<bool, kRevealBody>;

// The rectangle forms of the input line's four children (local 6 to 9): the line's own width,
// or the text input's scrolled form.
enum class LineRect : u8 { unscrolled, scrolled };
constexpr LineRect kLineRects[4] = {LineRect::unscrolled, LineRect::unscrolled, LineRect::unscrolled, LineRect::scrolled};

// The string properties of the field's root: kind -> what answers it.
enum class RootText : u8 { none, text, placeholder, enabled, read_only };
constexpr RootText kRootTexts[12] = {
    // kinds 4 to 15
    RootText::none, RootText::none, RootText::placeholder, RootText::none, RootText::none, RootText::enabled,
    RootText::read_only, RootText::none, RootText::text, RootText::none, RootText::none, RootText::none};

CountedText flag_text(bool v) { return v ? kit::static_text<"true">() : kit::static_text<"false">(); }

}  // namespace

// --- The input line's closures ----------------------------------------------------------------

void InputLinePart::watch(InstanceHandle) {}

void InputLinePart::accept_current_text(Line& l) {
  const CountedText text = l.text_input.text.get();
  callbacks::invoke(l.on_accepted, text);
}

void InputLinePart::on_accepted_event(InstanceHandle line) { accept_current_text(line.as<Line>()); }

void InputLinePart::on_edited_event(InstanceHandle line) {
  Line& l = line.as<Line>();
  const CountedText text = l.text_input.text.get();
  callbacks::invoke(l.on_edited, text);
}

u32 InputLinePart::on_key_pressed_event(InstanceHandle line, const KeyEvent& event) {
  return callbacks::invoke(line.as<Line>().on_key_pressed, event);
}

u32 InputLinePart::on_key_released_event(InstanceHandle line, const KeyEvent& event) {
  return callbacks::invoke(line.as<Line>().on_key_released, event);
}

// Keeps the cursor inside the visible width: a cursor left of the margin moves the text so the
// cursor sits at the margin; right of the far margin, so that it sits there. Sums in double.
void InputLinePart::on_cursor_moved(InstanceHandle line, const EventPoint& at) {
  Line& l = line.as<Line>();
  const f64 x = at.x;
  {
    const f64 o = l.scroll_offset.get();
    const f64 m = l.scroll_margin.get();
    if (m > o + x) {
      PropertyCell<f32>::set_f32(&l.scroll_offset, static_cast<f32>(m) - at.x);
      return;
    }
  }
  const f64 o = l.scroll_offset.get();
  const f64 m = l.scroll_margin.get();
  const f64 w = l.visible_width.get();
  if (o + x > w - m + Field::kEdge) {
    PropertyCell<f32>::set_f32(&l.scroll_offset, static_cast<f32>(w - x - m + Field::kEdge));
  }
}

bool InputLinePart::closure_has_focus(InstanceHandle line) { return line.as<Line>().text_input.has_focus.get(); }

LayoutConstraints InputLinePart::closure_layout_h(InstanceHandle line) {
  Line& l = line.as<Line>();
  const LayoutConstraints own{l.text_info_h1.get(), 100, l.text_info_h3.get(), 0, l.text_info_h5.get(),
                              l.text_info_h6.get()};
  return layout::merge_constraints(Field::kLineBase, own);
}

LayoutConstraints InputLinePart::closure_layout_v(InstanceHandle line) {
  Line& l = line.as<Line>();
  const LayoutConstraints fixed{Field::kHead[0], Field::kHead[1], l.input_pref_height.get(), 0, 0, 1};
  const LayoutConstraints own{l.text_info_v1.get(), 100, l.text_info_v3.get(), 0, l.text_info_v5.get(),
                              l.text_info_v6.get()};
  return layout::merge_constraints(fixed, own);
}

template <u32 Orientation, f32 LayoutConstraints::*Value>
f32 InputLinePart::closure_text_info(InstanceHandle line) {
  return placeholder_info(line.as<Line>(), Orientation).*Value;
}

f32 InputLinePart::closure_input_pref_height(InstanceHandle line) { return text_input_info(line.as<Line>(), 1).preferred; }

f32 InputLinePart::closure_input_pref_width(InstanceHandle line) { return text_input_info(line.as<Line>(), 0).preferred; }

// min(0, max(scroll_offset, visible_width - text width + Kd)); a NaN operand is ignored.
f32 InputLinePart::closure_clamped_offset(InstanceHandle line) {
  Line& l = line.as<Line>();
  const f32 offset = l.scroll_offset.get();
  const f32 low = static_cast<f32>(f64{l.visible_width.get()} - f64{l.text_input.width.get()} + Field::kEdge);
  return std::fmin(0.0f, std::fmax(offset, low));
}

f32 InputLinePart::closure_placeholder_width(InstanceHandle line) { return line.as<Line>().visible_width.get(); }

f32 InputLinePart::closure_line_height(InstanceHandle line) { return line.as<Line>().height.get(); }

// The placeholder shows only while the field has neither a text nor a text being composed.
CountedText InputLinePart::closure_placeholder_text(InstanceHandle line) {
  Line& l = line.as<Line>();
  if (!l.text_input.text.get().empty()) return CountedText();
  if (!l.text_input.preedit.get().empty()) return CountedText();
  return l.placeholder_text.get();
}

f32 InputLinePart::closure_placeholder_font_size(InstanceHandle line) { return line.as<Line>().text_input.font_size.get(); }
i32 InputLinePart::closure_placeholder_font_weight(InstanceHandle line) {
  return line.as<Line>().text_input.font_weight.get();
}
i32 InputLinePart::closure_placeholder_alignment(InstanceHandle line) { return line.as<Line>().text_input.cell_9.get(); }
Paint InputLinePart::closure_placeholder_paint(InstanceHandle line) { return line.as<Line>().placeholder_color.get(); }
bool InputLinePart::closure_popup_area_enabled(InstanceHandle line) { return line.as<Line>().text_input.enabled.get(); }
Paint InputLinePart::closure_text_paint(InstanceHandle line) { return line.as<Line>().text_color.get(); }

// A revealed text shows as plain input whatever the type; the type is read only otherwise.
i32 InputLinePart::closure_input_type(InstanceHandle line) {
  Line& l = line.as<Line>();
  if (l.reveal_text.get()) return 0;
  return l.input_type.get();
}

f32 InputLinePart::closure_text_input_width(InstanceHandle line) {
  Line& l = line.as<Line>();
  const f32 preferred = l.input_pref_width.get();
  return std::fmax(preferred, l.visible_width.get() + Field::kMeasureHint);
}

// --- Init -------------------------------------------------------------------------------------

void InputLinePart::init(InstanceHandle line, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<Line>(std::move(line), std::move(context), tree_index, first_child, [](const kit::Install& li, Line& l) {
    li.bind(l.has_focus, &Line::closure_has_focus);
    kit::set(l.input_type, 0);
    li.bind(l.layout_h, &Line::closure_layout_h);
    li.bind(l.layout_v, &Line::closure_layout_v);
    kit::set(l.reveal_text, false);
    li.bind(l.text_info_h6, &Line::closure_text_info<0, &LayoutConstraints::stretch>);
    li.bind(l.text_info_v1, &Line::closure_text_info<1, &LayoutConstraints::max>);
    li.bind(l.text_info_h1, &Line::closure_text_info<0, &LayoutConstraints::max>);
    li.bind(l.text_info_v3, &Line::closure_text_info<1, &LayoutConstraints::min>);
    li.bind(l.text_info_h3, &Line::closure_text_info<0, &LayoutConstraints::min>);
    li.bind(l.text_info_v5, &Line::closure_text_info<1, &LayoutConstraints::preferred>);
    li.bind(l.text_info_h5, &Line::closure_text_info<0, &LayoutConstraints::preferred>);
    li.bind(l.text_info_v6, &Line::closure_text_info<1, &LayoutConstraints::stretch>);
    kit::set(l.placeholder_text, CountedText());
    li.bind(l.input_pref_height, &Line::closure_input_pref_height);
    li.bind(l.input_pref_width, &Line::closure_input_pref_width);
    li.bind(l.clamped_offset, &Line::closure_clamped_offset);

    li.bind(l.box_item.flag, &SharedBinding::const_true);
    li.bind(l.placeholder_item.color, &Line::closure_placeholder_paint);
    kit::set(l.placeholder_item.text_b, l.text_input.cell_2.get());
    kit::set(l.placeholder_item.cell_10, l.text_input.cell_5.get());
    li.bind(l.placeholder_item.font_size, &Line::closure_placeholder_font_size);
    li.bind(l.placeholder_item.font_weight, &Line::closure_placeholder_font_weight);
    li.bind(l.placeholder_item.height, &Line::closure_line_height);
    li.bind(l.placeholder_item.cell_7, &Line::closure_placeholder_alignment);
    li.bind(l.placeholder_item.text, &Line::closure_placeholder_text);
    kit::set(l.placeholder_item.cell_8, 1);
    li.bind(l.placeholder_item.width, &Line::closure_placeholder_width);

    li.bind(l.popup_area.enabled, &Line::closure_popup_area_enabled);
    li.handler(l.popup_area.popup_requested, &InlinePopup08::build_and_show);
    li.handler(l.text_input.accepted, &Line::on_accepted_event);
    li.bind(l.text_input.color, &Line::closure_text_paint);
    li.handler(l.text_input.cursor_moved, &Line::on_cursor_moved);
    li.handler(l.text_input.edited, &Line::on_edited_event);

    li.bind(l.text_input.enabled, &SharedBinding::const_true);
    li.bind(l.text_input.height, &Line::closure_line_height);
    li.bind(l.text_input.input_type, &Line::closure_input_type);
    li.handler(l.text_input.key_pressed, &Line::on_key_pressed_event);
    li.handler(l.text_input.key_released, &Line::on_key_released_event);
    li.bind(l.text_input.read_only, &SharedBinding::const_false);
    kit::set(l.text_input.single_line, true);
    kit::set(l.text_input.cursor_width, 1.0f);
    kit::set(l.text_input.cell_10, 1);
    li.bind(l.text_input.width, &Line::closure_text_input_width);

    kit::mark_constant(l.box_item.cell_3, l.box_item.cell_4, l.box_item.cell_1, l.box_item.cell_2,
                       l.box_item.cell_5);
    kit::mark_constant(l.placeholder_item.text_b, l.placeholder_item.cell_10, l.placeholder_item.cell_13,
                       l.placeholder_item.cell_12, l.placeholder_item.paint_b, l.placeholder_item.cell_16,
                       l.placeholder_item.cell_15, l.placeholder_item.cell_8, l.placeholder_item.cell_11);
    kit::mark_constant(l.text_input.cell_13, l.text_input.cell_19, l.text_input.single_line, l.text_input.cursor_width,
                       l.text_input.cell_10, l.text_input.cell_11);
  });
}

void Embedded04::init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<Field>(std::move(part), std::move(context), tree_index, first_child, [](const kit::Install& in, Field& p) {
    // The conditions of the two slots.
    in.bind_table(p.clear_slot.condition, &kClearCondition);
    in.bind_table(p.reveal_slot.condition, &kRevealCondition);
    // The input line, with its own handle, context and indices.
    kit::init_embedded<&Field::input_line>(in.self(), p);
    // The field's own registrations.
    in.handler(p.set_text, &on_set_text);
    in.bind(p.layout_width, &closure_layout_width);
    PropertyCell<f32>::set_f32_bare(&p.preset_value, kPresetValue);
    in.bind(p.layout_cache, &closure_layout_cache);
    in.bind(p.row_info_h, &closure_row_info_h);
    in.bind(p.row_info_v, &closure_row_info_v);
    in.bind(p.horizontal_constraints, &closure_horizontal);
    in.bind(p.vertical_constraints, &closure_vertical);
    in.bind(p.visual_state, &closure_visual_state);

    in.bind(p.frame_item.background, &closure_frame);
    in.bind(p.frame_item.border_color, &closure_frame_gradient);
    kit::set(p.frame_item.border_radius, kFrameRadius);
    kit::set(p.frame_item.border_width, kFrameBorderWidth);

    Line& l = p.input_line;
    in.bind(l.text_input.font_size, &closure_text_size);
    kit::set(l.text_input.font_weight, kTextWeight);
    in.bind(l.height, &closure_line_height);
    kit::set(l.scroll_margin, Line::kScrollMargin);
    in.bind(l.placeholder_color, &closure_placeholder_color);
    in.bind(l.text_input.selection_text, &closure_selection_text);
    in.bind(l.text_input.selection_color, &closure_selection_color);
    in.bind(l.text_color, &closure_text_color);
    in.bind(l.visible_width, &closure_visible_width);
    in.bind(l.visible_x, &closure_visible_x);

    in.bind(p.focus_item.background, &closure_focus);
    kit::set(p.focus_item.border_radius, kFocusBorderRadius);
    // The cells that keep their value.
    kit::mark_constant(p.frame_item.border_radius, p.frame_item.border_width, l.scroll_margin,
                       p.focus_item.border_color, p.focus_item.border_radius, p.focus_item.border_width);
  });
}

// The part has no post-initialisation of its own; the input line's is the window's watch.
void Embedded04::activate(InstanceHandle part) {
  { const InstanceHandle clone = part; }
  Field& p = part.as<Field>();
  self_handlers::set(&p.input_line.runtime_slot, &Line::watch, InstanceWeak::make(part.header(), &p.input_line), 0);
}

// --- The refresh copies -------------------------------------------------------------------------

void Embedded04::refresh_if_2(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart05>::refresh(s, p); }
void Embedded04::refresh_if_3(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart05>::refresh(s, p); }
void Embedded04::refresh_if_6(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart05>::refresh(s, p); }
void Embedded04::refresh_if_8(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart05>::refresh(s, p); }
void Embedded04::refresh_if_9(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart05>::refresh(s, p); }
void Embedded04::refresh_if_12(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart05>::refresh(s, p); }
void Embedded04::refresh_if_1(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart06>::refresh(s, p); }
void Embedded04::refresh_if_4(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart06>::refresh(s, p); }
void Embedded04::refresh_if_5(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart06>::refresh(s, p); }
void Embedded04::refresh_if_7(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart06>::refresh(s, p); }
void Embedded04::refresh_if_10(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart06>::refresh(s, p); }
void Embedded04::refresh_if_11(ConditionalSlot* s, void* p) { conditional::Site<Field, IfPart06>::refresh(s, p); }

WalkResult Embedded04::walk_dynamic(Field& p, u32 local, u8 order, TreeVisitor visitor) {
  return kit::walk_part(p, local, order, visitor);
}
DynamicSpan Embedded04::dynamic_span(Field& p, u32 local) { return kit::span_of_part(p, local); }
void Embedded04::dynamic_instance(Field& p, u32 local, u64 row, InstanceWeak* out) {
  kit::instance_of_part(p, local, row, out);
}

// --- Item queries -----------------------------------------------------------------------------

ItemRect* Embedded04::item_rect(ItemRect* out, Field& p, u32 local) {
  switch (local) {
    case 1: {
      const f32 w = p.width.get();
      *out = {0, 0, w, p.height.get()};
      return out;
    }
    case 2: {
      const f32 x0 = kit::cache_at(p.layout_cache, 0);
      const f32 w = kit::cache_at(p.layout_cache, 1);
      *out = {x0, 0, w, p.height.get()};
      return out;
    }
    case 5: {
      const f32 h = p.height.get();
      const f32 w = p.width.get();
      *out = {kFocusLine[0], h + kFocusLine[1], w + kFocusLine[2], kFocusLine[3]};
      return out;
    }
    case 6:
    case 7:
    case 8:
    case 9: {
      Line& l = p.input_line;
      const f32 hi = l.height.get();
      switch (kLineRects[local - 6]) {
        case LineRect::unscrolled: *out = {0, 0, l.visible_width.get(), hi}; return out;
        case LineRect::scrolled: {
          const f32 x0 = l.clamped_offset.get();
          *out = {x0, 0, l.text_input.width.get(), hi};
          return out;
        }
      }
      break;
    }
    default: break;
  }
  return tree::rect_zero(out);
}

bool Embedded04::string_property_02(Field& p, u32 local, u32 kind, CountedText* out) {
  if (local != 0 || kind < 4 || kind > 15) return false;
  TextInputRecord& input = p.input_line.text_input;
  switch (kRootTexts[kind - 4]) {
    case RootText::none: return false;
    case RootText::text: *out = input.text.get(); return true;
    case RootText::placeholder: *out = p.input_line.placeholder_text.get(); return true;
    case RootText::enabled: *out = flag_text(input.enabled.get()); return true;
    case RootText::read_only: *out = flag_text(input.read_only.get()); return true;
  }
  return false;
}

// Action 5 on the root sets the text through the field's own set_text callback, and so reaches
// the owner as a typed edit followed by Enter.
void Embedded04::item_action(Field& p, u32 local, const ItemAction* action) {
  if (local != 0 || action->kind != 5) return;
  const CountedText text = action->value;
  const CountedText held = text;
  callbacks::invoke(p.set_text, held);
}

// --- The field's handlers and bindings -------------------------------------------------------

// A text set from outside reports as a typed edit followed by Enter would: the edit with the
// text set (even when the cell held it already), then the accept with the text the field holds
// once the edit's handler has run (an owner's filter may have rewritten it). An owner that
// listens to edits only, or to the accept only, is so told once.
void Embedded04::on_set_text(InstanceHandle self, const CountedText& text) {
  Line& l = self.as<Field>().input_line;
  PropertyCell<CountedText>::set_string(&l.text_input.text, text);
  callbacks::invoke(l.on_edited, text);
  Line::accept_current_text(l);
}

f32 Embedded04::closure_layout_width(InstanceHandle self) { return self.as<Field>().width.get(); }

CountedArray<f32> Embedded04::closure_layout_cache(InstanceHandle self) {
  Field& p = self.as<Field>();
  const kit::BoxItems<3, 2> row = row_items(p, &refresh_if_8, &refresh_if_1, 0);
  const layout::BoxLayoutInput input{p.layout_width.get(), kRowSpacing, kRowPaddingBegin, kRowPaddingEnd, 0,
                                     row.data(),           row.size()};
  return layout::solve_box(input, row.ranges());
}

LayoutConstraints Embedded04::closure_row_info_h(InstanceHandle self) {
  const kit::BoxItems<3, 2> row = row_items(self.as<Field>(), &refresh_if_12, &refresh_if_10, 0);
  return layout::box_info_along(row.data(), row.size(), 0, kRowInfoPadding, 0);
}

LayoutConstraints Embedded04::closure_row_info_v(InstanceHandle self) {
  const kit::BoxItems<3, 2> row = row_items(self.as<Field>(), &refresh_if_2, &refresh_if_7, 1);
  return layout::box_info_across(row.data(), row.size(), {0, 0});
}

LayoutConstraints Embedded04::closure_horizontal(InstanceHandle self) {
  return part_constraints(self.as<Field>().row_info_h.get(), kMinWidth, 1);
}

LayoutConstraints Embedded04::closure_vertical(InstanceHandle self) {
  return part_constraints(self.as<Field>().row_info_v.get(), kMinHeight, 0);
}

// Focused while enabled and focused, 0 while only enabled, disabled otherwise (the focus is not
// read then).
i32 Embedded04::closure_visual_state(InstanceHandle self) {
  Line& l = self.as<Field>().input_line;
  f64 state = kDisabled;
  if (l.text_input.enabled.get()) state = l.has_focus.get() ? kFocused : 0;
  return kit::saturate_i32(state);  // clamped to the i32 range, NaN 0
}

Paint Embedded04::closure_frame(InstanceHandle self) { return kit::solid(rule_colour(self.as<Field>(), kFrameRule)); }

Paint Embedded04::closure_frame_gradient(InstanceHandle self) {
  Field& p = self.as<Field>();
  const bool dark = kit::scheme_brushes(p.self_ref).scheme_flag.get();
  const GradientStop stops[3] = {brushes::stop_argb(kGradientStops[0], kGradientPositions[0]),
                                 brushes::stop_argb(kGradientStops[1], kGradientPositions[1]),
                                 brushes::stop_argb(dark ? kGradientLast.dark : kGradientLast.light, 1.0f)};
  return Paint::gradient(PaintKind::linear, brushes::derive_with_factor(kGradientAngle, stops));
}

// The accent line under a focused field; transparent otherwise.
Paint Embedded04::closure_focus(InstanceHandle self) {
  Field& p = self.as<Field>();
  if (state_is(p, kFocused)) return kit::scheme_brushes(p.self_ref).paint_001.get();
  return kit::solid(0x00000000);
}

Paint Embedded04::closure_placeholder_color(InstanceHandle self) {
  return kit::solid(rule_colour(self.as<Field>(), kPlaceholderRule));
}

Paint Embedded04::closure_text_color(InstanceHandle self) { return kit::solid(rule_colour(self.as<Field>(), kTextRule)); }

Color Embedded04::closure_selection_color(InstanceHandle self) {
  const Paint paint = kit::solid(rule_colour(self.as<Field>(), kSelectionRule));
  return Color::from_argb(window::query_u32(&paint));
}

Color Embedded04::closure_selection_text(InstanceHandle self) {
  GlobalContext& g = kit::globals_of(self.as<Field>().self_ref);
  const Paint paint = g.scheme_brushes->cell<9>().get();  // paint_007
  return Color::from_argb(window::query_u32(&paint));
}

f32 Embedded04::closure_text_size(InstanceHandle self) {
  const InstanceHandle part = tree::upgrade_self(self.as<Field>().self_ref);
  return static_cast<f32>(f64{window::component_metric(kit::whole_component(part))} * kTextSizeFactor);
}

f32 Embedded04::closure_line_height(InstanceHandle self) { return self.as<Field>().height.get(); }

f32 Embedded04::closure_visible_width(InstanceHandle self) { return kit::cache_at(self.as<Field>().layout_cache, 1); }

f32 Embedded04::closure_visible_x(InstanceHandle self) { return kit::cache_at(self.as<Field>().layout_cache, 0); }

}  // namespace ui
