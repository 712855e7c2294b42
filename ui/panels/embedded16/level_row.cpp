/*
 * Lays out and answers queries for one row: a percentage text, a gap, a level bar and an action.
 * create wires the cells to closures, which compute their values. row_records describes the four
 * cells, closure_01 solves them for the owner's width, and the resulting cache supplies the
 * positions and the label's width. Height and y come instead from the owner's section cache. The
 * item functions read the same caches and helpers as the closures, so a query and a binding give
 * the same geometry.
 */
#include "ui/panels/embedded16/level_row.h"

#include "ui/panels/embedded16/panel_three_layout.h"

namespace ui {

static_assert(tree::matches_row<IfPart43>("IfPart43"));

namespace {
using E = Embedded12;
using R = IfPart43;

// The slot's entries in the section body (elements 3 and 2 name them; literal reads first).
f32 slot_height(R& r) {
  // The body cache holds a position and a size per cell, so entries 2 and 3 belong to its second
  // cell. Without an owner the height falls back to 0.
  return kit::from_owner<E>(r.self_ref, 0.0f, [](E& e) { return kit::cache_jump(e.section_2_body_layout_cache, 3); });
}
f32 slot_y(R& r) {
  return kit::from_owner<E>(r.self_ref, 0.0f, [](E& e) { return kit::cache_jump(e.section_2_body_layout_cache, 2); });
}
// The owner's row width (its width less 44, added term by term in double).
f32 row_extent(R& r) {
  // The fallback -44 is what row_width gives for a width of 0: 0 - 10 - 10 - 10 - 7 - 7.
  return kit::from_owner<E>(r.self_ref, R::kGoneExtent, [](E& e) { return panel_three::row_width(e.width.get()); });
}
// The label's number, the bar's progress and the value reported for item 3 all come through here,
// so they follow one source.
i32 level(R& r) { return globals_of(r.self_ref).global09->cell<4>().get(); }

// The label measured through the window at the row's first child.
LayoutConstraints label_record(R& r, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child);
  return kit::measure_text(r.label, orientation);
}

// The four cells along the row (orientation 0) or across it (orientation 1), in child order.
kit::BoxItems<4, 1> row_records(R& r, u32 orientation) {
  kit::BoxItems<4, 1> items;
  const LayoutConstraints base = kit::kBaseConstraints;
  if (orientation == 0) {
    LayoutConstraints label = label_record(r, 0);
    label.stretch = R::kLabelStretch;
    items.add(label);
    // The spacer alone has a stretch of 1, so it takes the width left over. In a 700 wide row with
    // a label of 100, three gaps of 8, the bar's 200 and the action's 160 leave it 216; the bar
    // then starts at 332 and the action at 540.
    items.add(R::kSpacer);
    LayoutConstraints bar = layout::merge_constraints(base, base);
    bar.max = R::kBarMax;
    bar.min = R::kBarWidth;
    bar.stretch = R::kBarStretch;
    items.add(bar);
    LayoutConstraints action = r.action.layout_h.get();
    // An equal maximum and minimum pin the width to 160, whatever the action's own horizontal
    // constraints say.
    action.max = R::kActionMax;
    action.min = R::kActionWidth;
    action.stretch = 0;
    items.add(action);
  } else {
    items.add(label_record(r, 1));
    items.add(base);
    LayoutConstraints bar = layout::merge_constraints(R::kBarAcross, layout::merge_constraints(base, base));
    // Set after the merges, so the bar's minimum is 3 whatever they produce.
    bar.min = R::kBarMinAcross;
    bar.stretch = 0;
    items.add(bar);
    LayoutConstraints action = r.action.layout_v.get();
    // The floor keeps the action's minimum from dropping below kMinExtent when its own row
    // information asks for less.
    action.min = tree::larger_or_constant(r.action.row_info_v.get().min, R::kActionMinAcross);
    action.stretch = 0;
    items.add(action);
  }
  return items;
}
// closure_01 and closure_02 must share this spec, or the size reported to the parent would assume
// other gaps than the solved row has.
constexpr panels::BoxSpec kRow{R::kRowSpacing, {0, 0}, 2};
}  // namespace

Result<InstanceHandle> IfPart43::create(InstanceWeak parent) {
  return kit::create<R, E>(std::move(parent), [](const kit::Install& in, R& r) {
    kit::init_embedded<&R::level_bar>(in.self(), r);
    kit::init_embedded<&R::action>(in.self(), r);
    in.bind(r.row_layout_cache, &closure_01);
    in.bind(r.row_layout_h, &closure_02);
    in.bind(r.row_layout_v, &closure_03);
    in.bind(r.label.color, &closure_04);
    in.bind(r.label.height, &closure_05);
    in.bind(r.label.text, &closure_06);
    kit::set(r.label.text_option_2, kSetting2);
    in.bind(r.label.width, &closure_07);
    in.bind(r.level_bar.height, &closure_08);
    in.bind(r.level_bar.progress, &closure_09);
    kit::set(r.level_bar.width, kBarWidth);
    in.bind(r.level_bar.position_1, &closure_10);
    in.handler(r.action.activated, &closure_11);
    in.bind(r.action.height, &closure_12);
    kit::set(r.action.pos_b, kActionY);
    in.bind(r.action.text, &closure_13);
    kit::set(r.action.width, kActionWidth);
    in.bind(r.action.pos_a, &closure_14);
    // Only cells without a binding above belong in this list. Four of them are set here; the
    // others keep the values they already hold.
    kit::mark_constant(r.label.font_size, r.label.font_weight, r.label.text_option_1, r.label.text_option_2,
                       r.level_bar.width, r.level_bar.position_2, r.action.pos_b, r.action.aux_length, r.action.icon,
                       r.action.flat, r.action.width);
  });
}

// The two parts' self references must be set and alive: the bar's, then the action's.
void IfPart43::init_instance(void* record) {
  R& r = *static_cast<R*>(record);
  { const InstanceHandle bar = tree::upgrade_self(r.level_bar.self_ref); }
  { const InstanceHandle action = tree::upgrade_self(r.action.self_ref); }
}

// Items 0-4 from the row's cache (literal reads) and the slot; 5-7 the bar's, 8-14 the action's.
ItemRect* IfPart43::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  R& r = self.as<R>();
  switch (item) {
    case 0: {
      const f32 y = slot_y(r);
      const f32 w = row_extent(r);
      *out = {kRootX, y, w, slot_height(r)};
      return out;
    }
    case 1:
    case 2: {
      // The row's cache also holds x and width in turn: item 1 reads entries 0 and 1, item 2 reads
      // entries 2 and 3.
      const f32 x = kit::cache_at(r.row_layout_cache, 2 * (item - 1));
      const f32 w = kit::cache_at(r.row_layout_cache, 2 * (item - 1) + 1);
      *out = {x, 0, w, slot_height(r)};
      return out;
    }
    case 3:
      *out = {kit::cache_at(r.row_layout_cache, 4), 0, kBarWidth, slot_height(r)};
      return out;
    case 4:
      *out = {kit::cache_at(r.row_layout_cache, 6), 0, kActionWidth, slot_height(r)};
      return out;
    default:
      break;
  }
  // Items inside a part are renumbered from 1, since its root, item 0, is answered above as item 3
  // or 4: 5 becomes the bar's 1, and 8 the action's 1.
  if (item >= 5 && item <= 7) return Embedded17::item_rect(out, r.level_bar, item - 4);
  if (item >= 8 && item <= 14) return ConditionalTrio::dispatch_kind5(out, r.action, item - 7);
  return tree::rect_zero(out);
}

u32 IfPart43::item_role(InstanceRef, u32 item) { return item >= 1 && item <= 4 ? kRoles[item - 1] : 0; }

bool IfPart43::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  R& r = self.as<R>();
  switch (item) {
    case 1:
      if (kind != 12) return false;
      *out = r.label.text.get();
      return true;
    // Kind 15 gives the level over 100, so 40 becomes 0.4, on a scale where kinds 17 and 16 give 0
    // and 1. Another kind returns false and leaves out unwritten.
    case 3:
      if (kind == 15) *out = strings::from_number(static_cast<f64>(level(r)) / kLevelScale);
      else if (kind == 16) *out = strings::from_number(kLevelMaximum);
      else if (kind == 17) *out = strings::from_number(0.0);
      else return false;
      return true;
    case 4:  // the caption and the two flags as the action's own root answers them
      return ConditionalTrio::string_property_01(r.action, 0, kind, out);
    default:
      break;
  }
  if (item >= 8 && item <= 14) return ConditionalTrio::string_property_01(r.action, item - 7, kind, out);
  return false;
}

// Action 0 on item 4 runs the action's activation; nothing else acts.
void IfPart43::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  if (item == 4 && action->kind == 0) callbacks::invoke(self.as<R>().action.activate);
}

// --- Closures ---

CountedArray<f32> IfPart43::closure_01(InstanceHandle self) {
  R& r = self.as<R>();
  const kit::BoxItems<4, 1> items = row_records(r, 0);
  return panels::solve(items, row_extent(r), kRow);
}
LayoutConstraints IfPart43::closure_02(InstanceHandle self) { return panels::along(row_records(self.as<R>(), 0), kRow); }
LayoutConstraints IfPart43::closure_03(InstanceHandle self) {
  // Spacing acts only along the row, so this direction passes just the padding.
  return panels::across(row_records(self.as<R>(), 1), {0, 0});
}
Paint IfPart43::closure_04(InstanceHandle self) {
  return kit::pick(kit::scheme_flag(self.as<R>().self_ref).flag.get(), kLight, kDark);
}
f32 IfPart43::closure_05(InstanceHandle self) { return slot_height(self.as<R>()); }
CountedText IfPart43::closure_06(InstanceHandle self) {
  R& r = self.as<R>();
  CountedText text = globals_of(r.self_ref).global_texts->text(kLabelText).get();
  const CountedText number = strings::from_number(static_cast<f64>(level(r)));
  // No separator is added, so any space before the number has to come from the caption. The named
  // local keeps the viewed bytes alive during the call.
  text = strings::concat(std::move(text), number.view());
  return strings::concat(std::move(text), kLabelSuffix);
}
f32 IfPart43::closure_07(InstanceHandle self) { return kit::cache_at(self.as<R>().row_layout_cache, 1); }
f32 IfPart43::closure_08(InstanceHandle self) { return slot_height(self.as<R>()); }
f32 IfPart43::closure_09(InstanceHandle self) {
  // Divided in double and rounded once to f32.
  return static_cast<f32>(static_cast<f64>(level(self.as<R>())) / kLevelScale);
}
f32 IfPart43::closure_10(InstanceHandle self) { return kit::cache_at(self.as<R>().row_layout_cache, 4); }
void IfPart43::closure_11(InstanceHandle self) { callbacks::invoke(globals_of(self.as<R>().self_ref).global09->callback<2>()); }
f32 IfPart43::closure_12(InstanceHandle self) { return slot_height(self.as<R>()); }
CountedText IfPart43::closure_13(InstanceHandle self) {
  return globals_of(self.as<R>().self_ref).global_texts->text(kActionText).get();
}
// Entry 6 is the fourth cell's x; item_rect reads the same entry for item 4, so both must change
// together if the cell order does.
f32 IfPart43::closure_14(InstanceHandle self) { return kit::cache_at(self.as<R>().row_layout_cache, 6); }

}  // namespace ui
