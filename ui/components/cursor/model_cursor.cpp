#include "ui/components/cursor/model_cursor.h"

#include <cmath>
#include <limits>

#include "platform/images/placeholder_images.h"
#include "platform/window/focus.h"
#include "platform/window/metrics.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/cursor/animated_list_popup.h"
#include "ui/components/cursor/if_pair3.h"
#include "ui/kit/adjusted_binding.h"

namespace ui {
namespace {

using Cursor = ModelCursor;
using Core = CursorCore;

// f64 to i32 with saturation; NaN gives 0.
i32 to_i32(f64 v) noexcept { return strings::to_i32_saturating({0, v}); }

bool same(f64 a, f64 b) noexcept { return outlined::number_equal(a, b); }

// The pair_slot's condition: the wheel is active, then the key item is enabled.
PropertyCell<bool>& wheel_active_of(Cursor& p) { return p.core.wheel_active; }
PropertyCell<bool>& key_enabled_of(Cursor& p) { return p.core.key_item.enabled; }
constexpr BindingOps kPairCondition =
    ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_04<Cursor, &wheel_active_of, &key_enabled_of>>;

// --- Colour tables ---------------------------------------------------------------------------
// Rows in the order the state is tested (1, 2, 3), then the row of any other state. A pair is
// (colour set flag true, false); kSchemeBorder stands for the scheme's border paint.
constexpr u32 kSchemeBorder = 0;
struct StateColours {
  u32 on[4];
  u32 off[4];
};
constexpr StateColours kFrameBackground{{0x0AFFFFFF, 0x0AFFFFFF, 0x14FFFFFF, 0x0FFFFFFF},
                                        {0x4DF9F9F9, 0x0F000000, 0x80F9F9F9, 0xB3FFFFFF}};
// State 3 has no colour of its own in these: it takes the row of any other state.
constexpr StateColours kLabelColour{{0x5EFFFFFF, 0xC9FFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
                                    {0x5E000000, 0x99000000, 0xE6000000, 0xE6000000}};
constexpr StateColours kIconTint{{0x5EFFFFFF, 0x8AFFFFFF, 0xC9FFFFFF, 0xC9FFFFFF},
                                 {0x5E000000, 0x73000000, 0x99000000, 0x99000000}};

// The row of a state: 0, 1, 2 for states 1, 2, 3 (compared by the tolerance), 3 otherwise.
u32 state_row(Cursor& p) {
  const f64 s = p.visual_state.get();
  if (same(s, Cursor::kDisabled)) return 0;
  if (same(s, Cursor::kPointerA)) return 1;
  if (same(s, Cursor::kPointerB)) return 2;
  return 3;
}
Paint state_colour(Cursor& p, const StateColours& table) {
  const u32 row = state_row(p);
  const bool flag = kit::scheme_brushes(p.self_ref).scheme_flag.get();
  return kit::solid(flag ? table.on[row] : table.off[row]);
}

// --- Layout ----------------------------------------------------------------------------------

// The label's and the icon's own records in one orientation (the window and both locators
// checked first).
struct RowItems {
  LayoutConstraints label;
  LayoutConstraints icon;
};
RowItems row_items(Cursor& p, u32 orientation) {
  const WindowPort port = kit::window_of(p.self_ref);
  const ItemLocator label_at = kit::locator(p.self_ref, p.self_ref.first_child + 5);
  const LayoutConstraints label = kit::measure_label(p.label, orientation);
  const ItemLocator icon_at = kit::locator(p.self_ref, p.self_ref.first_child + 6);
  const LayoutConstraints icon = kit::measure_image(p.icon, orientation);
  return {label, icon};
}
// The two cells of the row along it: the label stretches, the icon is kIconMin to kIconMax.
std::array<LayoutConstraints, 2> row_cells(Cursor& p) {
  RowItems r = row_items(p, 0);
  r.label.stretch = Cursor::kLabelStretch;
  r.icon.max = Cursor::kIconMax;
  r.icon.min = Cursor::kIconMin;
  return {r.label, r.icon};
}

// merge(merge(A, D), merge(D, row)) with A = {D1, D2, max(across.min, minimum), 0, 0, sixth}.
LayoutConstraints outer_constraints(f32 across_min, f32 minimum, f32 sixth, const LayoutConstraints& row) {
  const LayoutConstraints& d = kit::kBaseConstraints;
  const LayoutConstraints a{d.max, d.max_percent, std::fmax(across_min, minimum), 0, 0, sixth};
  return layout::merge_constraints(layout::merge_constraints(a, d), layout::merge_constraints(d, row));
}

// --- The window ------------------------------------------------------------------------------

// The window through the block's context, then the locator of the block's item `index`.
template <SelfBlock B>
void focus(const B& block, u32 index) {
  const WindowPort port = kit::window_of(block);
  window::set_focus_item(port.internals(), kit::window_locator(block, index), true, 0);
}

}  // namespace

// --- Init ------------------------------------------------------------------------------------

void ModelCursor::init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<Cursor>(std::move(part), std::move(context), tree_index, first_child,
                         [](const kit::Install& in, Cursor& p) {
    in.bind_table(p.pair_slot.condition, &kPairCondition);
    // The core: its own block, then its cells and handlers.
    Core& c = p.core;
    {
      const kit::Install core(kit::part_handle(in.self(), &c));
      tree::init_embedded_part(c.self_ref, in.self().header(), &c, tree::context_of(p.self_ref),
                               p.self_ref.first_child, p.self_ref.first_child + 3);
      kit::set(c.current_index, 0);
      core.bind(c.current_text, &closure_07);
      core.bind(c.wheel_active, &closure_23);
      core.bind(c.key_item.enabled, &SharedBinding::const_true);
      kit::set(c.key_item.cell_3, true);
      kit::set(c.key_item.cell_4, true);
      core.handler(c.key_item.key_event, &closure_14);
      core.handler(c.pointer_item.clicked, &closure_24);
      core.bind(c.pointer_item.enabled, &closure_01);
      core.handler(c.pointer_item.scroll_event, &closure_06);
      kit::mark_constant(c.key_item.cell_3, c.key_item.cell_4, c.pointer_item.cell_8);
    }
    in.handler(p.open_request, &closure_16);
    in.bind(p.row_width, &closure_12);
    kit::set(p.aux_value, kAuxDefault);
    in.bind(p.row_layout, &closure_11);
    in.bind(p.row_info_along, &closure_15);
    in.bind(p.row_info_across, &closure_09);
    in.bind(p.outer_info_along, &closure_02);
    in.bind(p.outer_info_across, &closure_20);
    in.bind(p.popup_offset, &closure_25);
    in.bind(p.visual_state, &closure_04);
    in.handler(c.close_popup, &closure_03);
    in.bind(c.core_height, &closure_05);
    in.handler(c.open_popup, &closure_26);
    in.bind(c.core_width, &closure_12);
    in.bind(p.frame.background, &closure_10);
    in.animate(p.frame.border_color, &closure_21, &SharedBinding::const_record_03);
    kit::set(p.frame.border_radius, 3.0f);
    kit::set(p.frame.border_width, 1.0f);
    in.bind(p.label.color, &closure_13);
    in.bind(p.label.font_size, &closure_17);
    kit::set(p.label.font_weight, 400);
    in.bind(p.label.height, &closure_05);
    kit::set(p.label.cell_7, 2);
    kit::set(p.label.cell_12, 1);
    in.bind(p.label.text, &closure_22);
    kit::set(p.label.cell_8, 1);
    in.bind(p.label.width, &closure_18);
    in.animate(p.icon.colorize, &closure_19, &SharedBinding::const_record_02);
    in.bind(p.icon.height, &closure_05);
    kit::set(p.icon.cell_4, 1);
    kit::set(p.icon.image, images::load_embedded(images::placeholders::model_cursor_icon));
    kit::set(p.icon.width, kIconWidth);
    kit::mark_constant(p.frame.border_radius, p.frame.border_width, p.label.text_b, p.label.cell_10,
                       p.label.font_weight, p.label.cell_7, p.label.cell_13, p.label.cell_12, p.label.paint_b,
                       p.label.cell_16, p.label.cell_15, p.label.cell_8, p.label.cell_11, p.icon.cell_4,
                       p.icon.cell_5, p.icon.image, p.icon.width);
  });
}

void ModelCursor::connect_callbacks(const InstanceHandle& owner, ModelCursor& part) {
  const InstanceHandle held = owner.clone();
  self_handlers::set(&part.core.hook_a, &watch_index, InstanceWeak::make(held.header(), &part.core), 0);
  self_handlers::set(&part.core.hook_b, &watch_text, InstanceWeak::make(held.header(), &part.core), 0);
  self_handlers::set(&part.core.hook_c, &watch_enabled, InstanceWeak::make(held.header(), &part.core), 0);
}

// --- Item queries ----------------------------------------------------------------------------

ItemRect* ModelCursor::item_rect(ItemRect* out, ModelCursor& p, u32 r) {
  switch (r) {
    case 1:  // the core's own node: the whole part, like the two input items it holds
    case 4:
    case 5: {
      const f32 w = p.core.core_width.get();
      *out = {0, 0, w, p.core.core_height.get()};
      return out;
    }
    case 2: {
      const f32 w = p.width.get();
      *out = {0, 0, w, p.height.get()};
      return out;
    }
    case 6: {
      const f32 w = kit::cache_at(p.row_layout, 1);
      const f32 x = kit::cache_at(p.row_layout, 0);
      *out = {x, 0, w, p.height.get()};
      return out;
    }
    case 7: {
      const f32 x = kit::cache_at(p.row_layout, 2);
      *out = {x, kWheelBackLimit, kIconItemWidth, p.height.get()};
      return out;
    }
    default:  // 3, the pair_slot's dynamic node, and anything outside 1 to 7
      *out = {0, 0, 0, 0};
      return out;
  }
}

bool ModelCursor::item_string_property(ModelCursor& p, u32 r, u32 kind, CountedText* out) {
  if (r != 0) return false;
  auto flag_text = [](bool v) { return v ? kit::static_text<"true">() : kit::static_text<"false">(); };
  switch (kind) {
    case kTextKind: *out = p.core.current_text.get(); return true;
    case kEnabledKind: *out = flag_text(p.core.key_item.enabled.get()); return true;
    case kOpenFlagKind: *out = flag_text(p.core.open_flag.get()); return true;
    default: return false;
  }
}

void ModelCursor::refresh_if_1(ConditionalSlot* slot, void* part) { conditional::Site<Cursor, IfPair3>::refresh(slot, part); }
void ModelCursor::refresh_if_2(ConditionalSlot* slot, void* part) { conditional::Site<Cursor, IfPair3>::refresh(slot, part); }
void ModelCursor::refresh_if_3(ConditionalSlot* slot, void* part) { conditional::Site<Cursor, IfPair3>::refresh(slot, part); }

WalkResult ModelCursor::walk_dynamic(Cursor& p, u32 local, u8 order, TreeVisitor visitor) {
  return kit::walk_part(p, local, order, visitor);
}
DynamicSpan ModelCursor::dynamic_span(Cursor& p, u32 local) { return kit::span_of_part(p, local); }
void ModelCursor::dynamic_instance(Cursor& p, u32 local, u64 row, InstanceWeak* out) {
  kit::instance_of_part(p, local, row, out);
}

// --- Cursor operations -----------------------------------------------------------------------

i32 ModelCursor::row_count(Core& c) {
  const RowSourceRc model = c.model.get();
  models::track_row_count(model ? model.change_tracker() : models::empty_tracker());
  if (!model) return 0;
  // A count past the i32 range saturates rather than wrapping to a negative or a small number.
  const u64 n = model.count_rows();
  return n > static_cast<u64>(std::numeric_limits<i32>::max()) ? std::numeric_limits<i32>::max() : static_cast<i32>(n);
}

CountedText ModelCursor::row_text(Core& c, i32 index) {
  // Only a row the model has is read: an index outside [0, count) gives the empty text, and the
  // count is tracked so that the text follows rows added later.
  const i32 n = row_count(c);
  if (index < 0 || index >= n) return CountedText();
  const RowSourceRc model = c.model.get();
  models::track_row(model.change_tracker(), static_cast<u64>(static_cast<i64>(index)));
  CountedText text;
  if (!model.read_row(static_cast<u64>(index), &text)) return CountedText();
  return text;
}

void ModelCursor::advance_clamped(Core& c) {
  const i32 i = c.current_index.get();
  const i32 n = row_count(c);
  const f32 a = static_cast<f32>(static_cast<f64>(i) + 1);
  const f32 b = static_cast<f32>(static_cast<f64>(n) - 1);
  // No lower bound: with no rows (or no model) the index becomes -1, which shows no row, and an
  // index below zero moves up by one.
  const f32 r = std::isnan(a) ? b : std::fmin(a, b);
  set_current_index(c, to_i32(r));
}

// One row back, no lower than row 0. The rows are not consulted: an index past the last row moves
// down by one (its text stays empty) until the index watch brings it inside the rows.
void ModelCursor::step_back(Core& c) {
  const i32 i = c.current_index.get();
  const f32 r = std::fmax(static_cast<f32>(static_cast<f64>(i) - 1), 0.0f);
  set_current_index(c, to_i32(r));
}

void ModelCursor::set_current_index(Core& c, i32 index) {
  if (!c.key_item.enabled.get()) return;
  kit::set(c.current_index, index);
  {
    const CountedText old = c.current_text.get();
    const CountedText now = row_text(c, c.current_index.get());
    if (!strings::equal(old, now)) refresh_current_text(c);
  }
  if (!c.current_changed.empty()) callbacks::invoke(c.current_changed, c.current_text.get());
}

void ModelCursor::refresh_current_text(Core& c) {
  const i32 i = c.current_index.get();
  if (i < 0) {
    kit::set(c.current_text, CountedText());
    return;
  }
  kit::set(c.current_text, row_text(c, c.current_index.get()));
}

void ModelCursor::clamp_to_model(Core& c) {
  const i32 n = row_count(c);
  if (n == 0) {
    kit::set(c.current_index, 0);
  } else {
    const i32 i = c.current_index.get();
    const i32 m = to_i32(static_cast<f64>(row_count(c)) - 1);
    const i32 k = std::min(m, i);
    kit::set(c.current_index, k > 0 ? k : 0);
  }
  refresh_current_text(c);
}

// --- Watches ---------------------------------------------------------------------------------

// The index of `index` inside a model of n rows: as it is when it lies inside them or the model
// has none, else the nearest row (as clamp_to_model gives it).
i32 ModelCursor::clamped_index(i32 index, i32 n) {
  if (n <= 0 || (index >= 0 && index < n)) return index;
  const i32 m = to_i32(static_cast<f64>(n) - 1);
  const i32 k = std::min(m, index);
  return k > 0 ? k : 0;
}

// What an owner's index binding shows once the watch has kept it: its value inside the rows the
// model has when it is read (the row count is tracked, so the value follows the model too).
i32 ModelCursor::owner_index_inside_rows(InstanceHandle self, i32 index) {
  return clamped_index(index, row_count(self.as<Core>()));
}

// The index back inside the rows when the model changes under it, or an owner binds it past
// them; an empty model leaves it, and an index inside the rows is not written. The owner's
// binding of the index, and a text that is bound (the owner's, or the part's own that follows
// the index), are never cut here: a bound index goes on following its owner and is shown inside
// the rows; only the user's choice (set_current_index) takes the index from the owner. An index
// of the part's own is written, and with a text of its own the row's text too (clamp_to_model).
void ModelCursor::watch_index(InstanceHandle self) {
  Core& c = self.as<Core>();
  const i32 n = row_count(c);
  const i32 i = c.current_index.get();
  if (n <= 0 || (i >= 0 && i < n)) return;
  const bool text_bound = c.current_text.binding() != nullptr;
  if (kit::adjust_binding(c.current_index, self.downgrade(), &owner_index_inside_rows)) {
    if (!text_bound) refresh_current_text(c);
  } else if (!text_bound) {
    clamp_to_model(c);
  } else {
    kit::set(c.current_index, clamped_index(i, n));
  }
}

// Once the part has written its text (the cell is no longer bound), a change of that row in the
// model shows; a text an owner bound, and the part's own binding, are left alone.
void ModelCursor::watch_text(InstanceHandle self) {
  Core& c = self.as<Core>();
  if (c.current_text.binding() != nullptr) return;
  const CountedText shown = c.current_text.get();
  const CountedText row = row_text(c, c.current_index.get());
  if (!strings::equal(shown, row)) refresh_current_text(c);
}

// A disabled cursor does not keep its list open.
void ModelCursor::watch_enabled(InstanceHandle self) {
  Core& c = self.as<Core>();
  if (!c.key_item.enabled.get()) callbacks::invoke(c.close_popup);
}

// --- Bindings --------------------------------------------------------------------------------

bool ModelCursor::closure_01(InstanceHandle self) { return self.as<Core>().key_item.enabled.get(); }

LayoutConstraints ModelCursor::closure_02(InstanceHandle self) {
  Cursor& p = self.as<Cursor>();
  const f32 across_min = p.row_info_across.get().min;
  return outer_constraints(across_min, kOuterMinimumAlong, 1.0f, p.row_info_along.get());
}

f32 ModelCursor::closure_05(InstanceHandle self) { return self.as<Cursor>().height.get(); }

i32 ModelCursor::closure_04(InstanceHandle self) {
  Cursor& p = self.as<Cursor>();
  if (!p.core.key_item.enabled.get()) return static_cast<i32>(kDisabled);
  if (p.core.pointer_item.pressed.get()) return static_cast<i32>(kPointerA);
  if (p.core.pointer_item.hovered.get()) return static_cast<i32>(kPointerB);
  return 0;
}

CountedText ModelCursor::closure_07(InstanceHandle self) {
  Core& c = self.as<Core>();
  return row_text(c, c.current_index.get());
}

LayoutConstraints ModelCursor::closure_09(InstanceHandle self) {
  const RowItems r = row_items(self.as<Cursor>(), 1);
  const LayoutConstraints cells[2] = {r.label, r.icon};
  return layout::box_info_across(cells, 2, {0, 0});
}

Paint ModelCursor::closure_10(InstanceHandle self) { return state_colour(self.as<Cursor>(), kFrameBackground); }

CountedArray<f32> ModelCursor::closure_11(InstanceHandle self) {
  Cursor& p = self.as<Cursor>();
  const std::array<LayoutConstraints, 2> cells = row_cells(p);
  const layout::BoxLayoutInput input{p.row_width.get(), kRowSpacing, kRowPaddingSolve[0], kRowPaddingSolve[1], 0,
                                     cells.data(),      2};
  return layout::solve_box(input, nullptr, 0);
}

f32 ModelCursor::closure_12(InstanceHandle self) { return self.as<Cursor>().width.get(); }

Paint ModelCursor::closure_13(InstanceHandle self) { return state_colour(self.as<Cursor>(), kLabelColour); }

LayoutConstraints ModelCursor::closure_15(InstanceHandle self) {
  const std::array<LayoutConstraints, 2> cells = row_cells(self.as<Cursor>());
  return layout::box_info_along(cells.data(), 2, kRowSpacingInfo, kRowPaddingInfo, 0);
}

f32 ModelCursor::closure_17(InstanceHandle self) {
  const InstanceHandle owner = kit::whole_component(tree::upgrade_self(self.as<Cursor>().self_ref));
  return static_cast<f32>(static_cast<f64>(window::component_metric(owner)) * kMetricFactor);
}

f32 ModelCursor::closure_18(InstanceHandle self) { return kit::cache_at(self.as<Cursor>().row_layout, 1); }

Paint ModelCursor::closure_19(InstanceHandle self) { return state_colour(self.as<Cursor>(), kIconTint); }

LayoutConstraints ModelCursor::closure_20(InstanceHandle self) {
  Cursor& p = self.as<Cursor>();
  const f32 across_min = p.row_info_across.get().min;
  return outer_constraints(across_min, kOuterMinimumAcross, 0.0f, p.row_info_across.get());
}

Paint ModelCursor::closure_21(InstanceHandle self) {
  Cursor& p = self.as<Cursor>();
  const u32 row = state_row(p);
  if (row == 0 || row == 1) return kit::pick(kit::scheme_brushes(p.self_ref).scheme_flag.get(), 0x14FFFFFF, 0x73000000);
  return kit::scheme_brushes(p.self_ref).paint_005.get();
}

CountedText ModelCursor::closure_22(InstanceHandle self) { return self.as<Cursor>().core.current_text.get(); }

bool ModelCursor::closure_23(InstanceHandle self) {
  Core& c = self.as<Core>();
  if (c.key_item.has_focus.get()) return c.key_item.enabled.get();
  if (c.open_flag.get()) return c.key_item.enabled.get();
  return false;
}

f32 ModelCursor::closure_25(InstanceHandle self) {
  Cursor& p = self.as<Cursor>();
  const i32 i = p.core.current_index.get();
  const i32 n = row_count(p.core);
  const i32 m = to_i32(std::fmin(static_cast<f32>(n), kPopupRowsLimit));
  const f32 v = std::fmax(static_cast<f32>(static_cast<f64>(i) - m + 1), 0.0f);
  return static_cast<f32>(static_cast<f64>(v) * kPopupRowSize);
}

// --- Handlers --------------------------------------------------------------------------------

void ModelCursor::closure_03(InstanceHandle self) {
  Cursor& p = self.as<Cursor>();
  const PopupId id = std::exchange(p.popup_id, 0);
  if (id == 0) return;
  const WindowPort port = kit::window_of(p.self_ref);
  popup::close(port.internals(), id);
}

u32 ModelCursor::closure_06(InstanceHandle self, const ScrollEvent& event) {
  Core& c = self.as<Core>();
  if (!c.wheel_active.get()) return kEventIgnored;
  const f32 d = event.delta_y;
  if (d < kWheelForwardLimit) {
    advance_clamped(c);
    return kEventUsed;
  }
  if (d > kWheelBackLimit) {
    step_back(c);
    return kEventUsed;
  }
  return kEventIgnored;  // on a limit, or NaN
}

u32 ModelCursor::closure_14(InstanceHandle self, const KeyEvent& event) {
  Core& c = self.as<Core>();
  if (!c.key_item.enabled.get()) return kEventIgnored;
  const std::string_view key = event.text.view();
  if (key == kKeyTextBack) {
    step_back(c);
    return kEventUsed;
  }
  if (key == kKeyTextForward) {
    advance_clamped(c);
    return kEventUsed;
  }
  if (key == kKeyTextOpen) {
    // The popup opens, and the key is still reported as not accepted (unlike the two steps).
    callbacks::invoke(c.open_popup);
    return kEventIgnored;
  }
  return kEventIgnored;
}

void ModelCursor::closure_16(InstanceHandle self) { callbacks::invoke(self.as<Cursor>().core.open_popup); }

void ModelCursor::closure_24(InstanceHandle self) {
  Core& c = self.as<Core>();
  focus(c.self_ref, c.self_ref.first_child);
  callbacks::invoke(c.open_popup);
}

void ModelCursor::closure_26(InstanceHandle self) { AnimatedListPopup::show_for(std::move(self)); }

}  // namespace ui
