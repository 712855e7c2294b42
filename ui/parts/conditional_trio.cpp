/*
 * Drives a clickable row made of an optional icon and an optional label, with a focus ring shown
 * while the part is focused and enabled. init wires cells to closures, and each closure computes
 * one value from other cells: width feeds the solved row, the icon and label feed the size
 * constraints, and the input flags feed visual_state. The fill, outline and text paints are then
 * looked up in colour tables by that state. Accessibility-style actions, matching keys and clicks
 * converge on press_item.clicked, whose handler raises activated. The remaining functions answer
 * per-item queries by local index.
 */
#include "ui/parts/conditional_trio.h"

#include <cmath>

#include "ui/parts/if_pair1.h"
#include "ui/parts/trio_icon.h"
#include "ui/parts/trio_label.h"

namespace ui {

// --- Colour tables ---------------------------------------------------------------------------
namespace {

using Trio = ConditionalTrio;

// The first four enumerators double as indices into the numbers array of branch_of, so their order
// and values must match it. rest stays outside that range because it is the fallback, not a tested
// state.
enum class State : u8 { disabled, pressed, hover, highlighted, rest };
enum class When : u8 { accent, flat, any };  // accent: flat or highlighted
enum class ToneKind : u8 { argb, paint_001, paint_001_pressed, paint_001_hover, paint_002, paint_005 };

// dark and light matter only for the argb kind; brush() leaves both at 0, and tone_paint ignores
// them for the other kinds.
struct Tone {
  ToneKind kind;
  u32 dark = 0;   // scheme_flag true
  u32 light = 0;  // scheme_flag false
};
struct ColourCase {
  State state;
  When when;
  Tone tone;
};
constexpr Tone argb(u32 dark, u32 light) { return {ToneKind::argb, dark, light}; }
constexpr Tone brush(ToneKind k) { return {k}; }

// A state without a row of its own takes the rest rows; within a state the first case whose
// condition holds wins, the last being unconditional.
constexpr ColourCase kFill[] = {
    {State::disabled, When::accent, argb(0x29FFFFFF, 0x38000000)},
    {State::disabled, When::any, argb(0x0AFFFFFF, 0x4DF9F9F9)},
    {State::pressed, When::accent, brush(ToneKind::paint_001_pressed)},
    {State::pressed, When::any, argb(0x08FFFFFF, 0x4DF9F9F9)},
    {State::hover, When::accent, brush(ToneKind::paint_001_hover)},
    {State::hover, When::any, argb(0x14FFFFFF, 0x80F9F9F9)},
    {State::highlighted, When::any, brush(ToneKind::paint_001)},
    {State::rest, When::flat, brush(ToneKind::paint_001)},
    {State::rest, When::any, argb(0x0FFFFFFF, 0xB3FFFFFF)},
};
// There is no hover row, so a hovered part that is not flat resolves to the rest rows, fails the
// flat test and gets paint_005.
constexpr ColourCase kOutline[] = {
    {State::disabled, When::accent, argb(0x00000000, 0x00000000)},
    {State::disabled, When::any, argb(0x14FFFFFF, 0x73000000)},
    {State::pressed, When::any, argb(0x14FFFFFF, 0x73000000)},
    {State::highlighted, When::any, brush(ToneKind::paint_002)},
    {State::rest, When::flat, brush(ToneKind::paint_002)},
    {State::rest, When::any, brush(ToneKind::paint_005)},
};
// Hover has no row here either. The rest row tests accent rather than flat, so a highlighted part
// under the pointer, whose state is hover, still gets the accent text: 0xFF000000 when scheme_flag
// is true.
constexpr ColourCase kText[] = {
    {State::disabled, When::accent, argb(0x87FFFFFF, 0xFFFFFFFF)},
    {State::disabled, When::any, argb(0x5EFFFFFF, 0x5E000000)},
    {State::pressed, When::accent, argb(0x80000000, 0xB3FFFFFF)},
    {State::pressed, When::any, argb(0xC9FFFFFF, 0x99000000)},
    {State::highlighted, When::any, argb(0xFF000000, 0xFFFFFFFF)},
    {State::rest, When::accent, argb(0xFF000000, 0xFFFFFFFF)},
    {State::rest, When::any, argb(0xFFFFFFFF, 0xE6000000)},
};

// Lets branch_of skip a state that the table has no rows for. Without it colour_of would search
// for rows that don't exist and end in its panic.
template <usize N>
constexpr bool has_state(const ColourCase (&table)[N], State s) {
  for (const ColourCase& c : table)
    if (c.state == s) return true;
  return false;
}

// The state the table branches on: D, P, H, K tested in that order against visual_state.
template <usize N>
State branch_of(const ColourCase (&table)[N], f64 state) {
  // Same order as the State enumerators: entry i is the visual_state number of
  // static_cast<State>(i).
  const f64 numbers[] = {Trio::kDisabled, Trio::kPressed, Trio::kHover, Trio::kHighlighted};
  for (u32 i = 0; i < 4; ++i) {
    const State s = static_cast<State>(i);
    // The state arrives as a floating-point number, hence a tolerance instead of equality. The
    // table check applies per state, so a match on a state without rows doesn't end the loop; it
    // runs on and normally reaches rest.
    if (has_state(table, s) && std::fabs(state - numbers[i]) < Trio::kStateTolerance) return s;
  }
  return State::rest;
}

// The scheme brushes are fetched anew on each call through self_ref, so no paint is cached here.
// The pressed and hover tones are built from the current paint_001 with a factor, and therefore
// follow it when it changes.
Paint tone_paint(Trio& p, const Tone& tone) {
  const kit::SchemeBrushes g = kit::scheme_brushes(p.self_ref);
  switch (tone.kind) {
    case ToneKind::argb: return kit::pick(g.scheme_flag.get(), tone.dark, tone.light);
    case ToneKind::paint_001: return g.paint_001.get();
    case ToneKind::paint_001_pressed: return brushes::make_gradient(g.paint_001.get(), Trio::kPressedFactor);
    case ToneKind::paint_001_hover: return brushes::make_gradient(g.paint_001.get(), Trio::kHoverFactor);
    case ToneKind::paint_002: return g.paint_002.get();
    case ToneKind::paint_005: return g.paint_005.get();
  }
  // Each enumerator returns inside the switch, so only a value outside the enum, or a new kind
  // added without a case, gets here.
  panic::with_static_message("unknown tone");
}

template <usize N>
Paint colour_of(Trio& p, const ColourCase (&table)[N]) {
  const State s = branch_of(table, static_cast<f64>(p.visual_state.get()));
  for (const ColourCase& c : table) {
    if (c.state != s) continue;
    // accent holds whenever flat does, so within a state an accent row placed ahead of a flat row
    // would hide it. For example, a highlighted part that is not flat passes accent but fails
    // flat: in kFill's hover rows it takes paint_001_hover, not the 0x14FFFFFF pair.
    const bool holds = c.when == When::any || (c.when == When::flat && p.flat.get()) ||
                       (c.when == When::accent && (p.flat.get() || p.highlighted.get()));
    if (holds) return tone_paint(p, c.tone);
  }
  // Reached if a state's rows lack a When::any entry and none of their conditions hold, or if a
  // table has no rest rows. Keep an unconditional row last for each state in a table.
  panic::with_static_message("colour table without a last case");
}

// The row's items for one orientation: the icon instance, then the label instance, each when
// its refreshed slot holds one.
using Refresh = void (*)(ConditionalSlot*, void*);
// The refreshes must run before the slots are added, or the row would be built from outdated
// contents. The icon goes in first, which fixes the order of the items; with the icon absent the
// label becomes the first item, so a position in the row does not identify a slot. Each caller
// passes its own refresh copies.
kit::BoxItems<2, 2> row_items(Trio& p, Refresh refresh_icon, Refresh refresh_label, u32 orientation) {
  refresh_icon(&p.icon_slot, &p);
  refresh_label(&p.label_slot, &p);
  kit::BoxItems<2, 2> items;
  items.add_slot<IfPart02>(p.icon_slot, orientation);
  items.add_slot<IfPart03>(p.label_slot, orientation);
  return items;
}

// {C1, C2, max(f2, C0), 0, 0, 0} over {base} over the row's information.
LayoutConstraints part_constraints(const LayoutConstraints& row) {
  // fmax lifts a small row minimum to kMinExtent and lets a larger one through unchanged.
  const LayoutConstraints a{kit::kBaseConstraints.max, kit::kBaseConstraints.max_percent,
                            std::fmax(row.min, Trio::kMinExtent), 0, 0, 0};
  return layout::merge_constraints(a, layout::merge_constraints(kit::kBaseConstraints, row));
}

// The conditions of the three slots: the outlined bodies over the trio's cells P1 (the enabled
// flag), P2 (focused) and P3 (text).
// bind_41 (P2, then P1) is written out here: P1 lies inside the key item's record, which a member
// pointer of the trio cannot name, so the shared template does not reach it.
bool bind_41(const InstanceWeak* owner) {
  const outlined::Frame<Trio> f(owner);
  // Focus is tested first, so the enabled flag is read only while the part is focused.
  if (!f.part->focused.get()) return false;
  return f.part->key_item.enabled.get();
}
constexpr auto kIconBody = &OutlinedBinding::image_pick_01;
constexpr auto kLabelBody = &OutlinedBinding::text_equals_06<Trio, &Trio::text>;
constexpr auto kRingBody = &bind_41;
// init passes the addresses of these three tables to bind_table. They sit at namespace scope, so
// those addresses stay valid for the whole run of the program.
constexpr BindingOps kIconCondition = ClosureBindingBox::kBodyOps<bool, kIconBody>;
constexpr BindingOps kLabelCondition = ClosureBindingBox::kBodyOps<bool, kLabelBody>;
constexpr BindingOps kRingCondition = ClosureBindingBox::kBodyOps<bool, kRingBody>;

constexpr u8 kFullRect[5] = {1, 1, 1, 1, 0};  // local items 1-5: full width, or zero width
}  // namespace

// --- Record ----------------------------------------------------------------------------------

void ConditionalTrio::init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<Trio>(std::move(part), std::move(context), tree_index, first_child, [](const kit::Install& in, Trio& p) {
    // Each slot gets the condition that decides whether its content exists; the refresh functions
    // below evaluate the slots for their call sites.
    in.bind_table(p.icon_slot.condition, &kIconCondition);
    in.bind_table(p.label_slot.condition, &kLabelCondition);
    in.bind_table(p.focus_ring_slot.condition, &kRingCondition);
    // Ties the pointer and keyboard items to one enabled value. The rest of this code reads only
    // key_item.enabled, so without the link the press item could disagree with the state being
    // painted.
    kit::link_two_way(p.press_item.enabled, p.key_item.enabled);
    in.handler(p.activate, &on_activate);
    in.bind(p.focused, &closure_focused);
    kit::set(p.aux_length, 0.0f);
    // These cells form a chain: row_width feeds row_cache, while row_info_h and row_info_v feed
    // the layout constraints and min_width. pressed_enabled in turn feeds visual_state, which
    // selects the paints.
    in.bind(p.row_width, &closure_row_width);
    in.bind(p.row_cache, &closure_004);
    in.bind(p.row_info_h, &closure_005);
    in.bind(p.row_info_v, &closure_006);
    in.bind(p.layout_h, &closure_layout_h);
    in.bind(p.layout_v, &closure_layout_v);
    in.bind(p.min_width, &closure_min_width);
    in.bind(p.pressed_enabled, &closure_pressed_enabled);
    in.bind(p.visual_state, &closure_visual_state);
    in.bind(p.text_paint, &closure_text_paint);
    // The fill is the only one of the three paints installed through animate; text and outline use
    // a plain binding.
    in.animate(p.fill_item.background, &closure_fill, &SharedBinding::const_record_02);
    kit::set(p.fill_item.border_radius, 4.0f);
    in.bind(p.outline_item.border_color, &closure_outline);
    kit::set(p.outline_item.border_radius, 4.0f);
    kit::set(p.outline_item.border_width, 1.0f);
    in.handler(p.press_item.clicked, &on_pressed);
    in.bind(p.key_item.enabled, &SharedBinding::const_true);
    kit::set(p.key_item.cell_3, true);
    kit::set(p.key_item.cell_4, true);
    in.handler(p.key_item.key_event, &on_key);
    // Lists only properties that this function sets to a fixed value or leaves untouched. A
    // property that gains a binding or handler above no longer belongs here.
    kit::mark_constant(p.icon, p.fill_item.border_color, p.fill_item.border_width, p.fill_item.border_radius,
                       p.outline_item.background, p.outline_item.border_width, p.outline_item.border_radius,
                       p.press_item.cell_8, p.key_item.cell_3, p.key_item.cell_4);
  });
}

// --- Dynamic nodes ---------------------------------------------------------------------------

// The refresh copies: each brings one slot up to date for its call site.
void ConditionalTrio::refresh_if_2(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart02>::refresh(s, p); }
// The IfPart02 copies serve the icon slot and have identical bodies. In this code row_cache uses
// number 13, row_info_h 15 and row_info_v 5; a wrong content type here would not match the
// add_slot call in row_items.
void ConditionalTrio::refresh_if_5(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart02>::refresh(s, p); }
void ConditionalTrio::refresh_if_6(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart02>::refresh(s, p); }
void ConditionalTrio::refresh_if_9(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart02>::refresh(s, p); }
void ConditionalTrio::refresh_if_13(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart02>::refresh(s, p); }
void ConditionalTrio::refresh_if_15(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart02>::refresh(s, p); }
// The IfPart03 copies do the same for the label slot: row_cache uses number 1, row_info_h 14 and
// row_info_v 11.
void ConditionalTrio::refresh_if_1(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart03>::refresh(s, p); }
void ConditionalTrio::refresh_if_3(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart03>::refresh(s, p); }
void ConditionalTrio::refresh_if_10(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart03>::refresh(s, p); }
void ConditionalTrio::refresh_if_11(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart03>::refresh(s, p); }
void ConditionalTrio::refresh_if_12(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart03>::refresh(s, p); }
void ConditionalTrio::refresh_if_14(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPart03>::refresh(s, p); }
// IfPair1 content is never added by row_items, so it takes no part in the row's solving or size
// constraints.
void ConditionalTrio::refresh_if_4(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPair1>::refresh(s, p); }
void ConditionalTrio::refresh_if_7(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPair1>::refresh(s, p); }
void ConditionalTrio::refresh_if_8(ConditionalSlot* s, void* p) { conditional::Site<Trio, IfPair1>::refresh(s, p); }

// Any local index past the label's is the focus ring's.
namespace {
// Index 0 is the icon and 1 the label; 2 stays 2, and 5 becomes 2 as well. The walk, span and
// instance functions all apply this mapping, so they agree on which slot an index means.
constexpr u32 served_index(u32 local) noexcept { return local < 2 ? local : 2; }
}  // namespace

WalkResult ConditionalTrio::walk_dynamic(Trio& p, u32 local, u8 order, TreeVisitor visitor) {
  return kit::walk_part(p, served_index(local), order, visitor);
}
DynamicSpan ConditionalTrio::dynamic_span(Trio& p, u32 local) { return kit::span_of_part(p, served_index(local)); }
void ConditionalTrio::dynamic_instance(Trio& p, u32 local, u64 row, InstanceWeak* out) {
  kit::instance_of_part(p, served_index(local), row, out);
}

// --- Item queries ----------------------------------------------------------------------------

ItemRect* ConditionalTrio::dispatch_kind5(ItemRect* out, Trio& p, u32 local) {
  // The range check has to come before the table lookup: local 0 would wrap local - 1 round to a
  // huge index, and 6 would read past the five entries. Such items get an empty rectangle.
  if (local < 1 || local > 5) {
    *out = {0, 0, 0, 0};
    return out;
  }
  // Local n reads entry n - 1. In a part 120 wide and 32 high, locals 1 to 4 get {0, 0, 120, 32},
  // while local 5 gets {0, 0, 0, 32}: no width but the full height.
  const f32 w = kFullRect[local - 1] != 0 ? p.width.get() : 0.0f;
  *out = {0, 0, w, p.height.get()};
  return out;
}

// Only local 0, the part itself, has string properties. On a false return out is left unwritten,
// so the caller must test the result before using it.
bool ConditionalTrio::string_property_01(Trio& p, u32 local, u32 kind, CountedText* out) {
  if (local != 0) return false;
  auto flag_text = [](bool v) { return v ? kit::static_text<"true">() : kit::static_text<"false">(); };
  switch (kind) {
    case 3: *out = p.text.get(); return true;
    case 8: *out = flag_text(p.highlighted.get()); return true;
    case 9: *out = flag_text(p.key_item.enabled.get()); return true;
    default: return false;
  }
}

// The component is held for the length of the call: a click whose effects drop it (its row leaves
// the model, its condition turns false) would otherwise let the handler be put back into a record
// already dropped, where nothing releases it again.
void ConditionalTrio::item_action(Trio& p, u32 local, const ItemAction* action) {
  if (local != 0 || action->kind != 0) return;
  // Nothing reads this handle, but it must be declared before the invoke so that its lifetime
  // spans the call.
  const InstanceHandle component = tree::upgrade_self(p.self_ref);
  callbacks::invoke(p.activate);
}

// --- Handlers --------------------------------------------------------------------------------

void ConditionalTrio::on_activate(InstanceHandle self) { callbacks::invoke(self.as<Trio>().press_item.clicked); }

// The single point in this code where activated is raised. The action path arrives through
// activate and on_activate, and keys invoke clicked directly, so a change made here affects all of
// them.
void ConditionalTrio::on_pressed(InstanceHandle self) { callbacks::invoke(self.as<Trio>().activated); }

// Compares the whole key text with the two accepted ones and returns 1 only when it acted on the
// event, otherwise 0. key is a view that borrows from event.text, so it is used only before the
// callback runs.
u32 ConditionalTrio::on_key(InstanceHandle self, const KeyEvent& event) {
  const std::string_view key = event.text.view();
  if (key != kKeyTexts[0] && key != kKeyTexts[1]) return 0;
  callbacks::invoke(self.as<Trio>().press_item.clicked);
  return 1;
}

// --- Bindings --------------------------------------------------------------------------------

bool ConditionalTrio::closure_focused(InstanceHandle self) { return self.as<Trio>().key_item.has_focus.get(); }

f32 ConditionalTrio::closure_row_width(InstanceHandle self) { return self.as<Trio>().width.get(); }

// Solves the row along its width from row_width. The row object is a named local because the
// solver receives its data and its ranges together, and both must still exist during the call.
CountedArray<f32> ConditionalTrio::closure_004(InstanceHandle self) {
  Trio& p = self.as<Trio>();
  const kit::BoxItems<2, 2> row = row_items(p, &refresh_if_13, &refresh_if_1, 0);
  const layout::BoxLayoutInput input{p.row_width.get(), kRowSpacing, kRowPaddingBegin, kRowPaddingEnd, 1,
                                     row.data(),        row.size()};
  return layout::solve_box(input, row.ranges());
}

// Describes the row's horizontal needs from its items, spacing and padding, without reading the
// part's own width. That keeps the size request independent of the width finally granted.
LayoutConstraints ConditionalTrio::closure_005(InstanceHandle self) {
  const kit::BoxItems<2, 2> row = row_items(self.as<Trio>(), &refresh_if_15, &refresh_if_14, 0);
  return layout::box_info_along(row.data(), row.size(), kRowSpacing, kRowInfoPadding, 1);
}

// The cross direction: items are queried with orientation 1, and no spacing is passed because gaps
// between side-by-side items add nothing to the height.
LayoutConstraints ConditionalTrio::closure_006(InstanceHandle self) {
  const kit::BoxItems<2, 2> row = row_items(self.as<Trio>(), &refresh_if_5, &refresh_if_11, 1);
  return layout::box_info_across(row.data(), row.size(), kRowInfoPaddingV);
}

LayoutConstraints ConditionalTrio::closure_layout_h(InstanceHandle self) {
  return part_constraints(self.as<Trio>().row_info_h.get());
}

LayoutConstraints ConditionalTrio::closure_layout_v(InstanceHandle self) {
  return part_constraints(self.as<Trio>().row_info_v.get());
}

// Applies the same floor as part_constraints, so min_width agrees with the minimum placed in
// layout_h. Change both together.
f32 ConditionalTrio::closure_min_width(InstanceHandle self) {
  return std::fmax(self.as<Trio>().row_info_h.get().min, kMinExtent);
}

// Masks the raw press flag, so a press held while the part is disabled doesn't count as pressed.
bool ConditionalTrio::closure_pressed_enabled(InstanceHandle self) {
  Trio& p = self.as<Trio>();
  return p.key_item.enabled.get() && p.press_item.pressed.get();
}

i32 ConditionalTrio::closure_visual_state(InstanceHandle self) {
  Trio& p = self.as<Trio>();
  // The order below is the priority: disabled beats pressed, then hover, then highlighted. A
  // highlighted part under the pointer thus reports hover, which is why the colour tables test
  // highlighted again through When::accent. The 0 left when nothing applies must differ from the
  // four constants, or a resting part would match one of them.
  f64 state = 0;
  if (!p.key_item.enabled.get()) state = kDisabled;
  else if (p.pressed_enabled.get()) state = kPressed;
  else if (p.press_item.hovered.get()) state = kHover;
  else if (p.highlighted.get()) state = kHighlighted;
  // The conversion drops any fraction, so the state constants need to be whole numbers: a value of
  // 1.5 would be stored as 1 and miss its match in branch_of.
  return static_cast<i32>(state);
}

// The three paints differ only in their table and share visual_state. Under the pointer the fill
// takes its own hover rows, while text and outline fall back to their rest rows.
Paint ConditionalTrio::closure_text_paint(InstanceHandle self) { return colour_of(self.as<Trio>(), kText); }
Paint ConditionalTrio::closure_fill(InstanceHandle self) { return colour_of(self.as<Trio>(), kFill); }
Paint ConditionalTrio::closure_outline(InstanceHandle self) { return colour_of(self.as<Trio>(), kOutline); }

}  // namespace ui
