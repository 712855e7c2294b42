// RepeatedRow12: create (the element's registrations, then the row's), the row update, the
// bindings and handlers, and the item operations.
#include "ui/components/list_rows/repeated_row12.h"

#include "platform/brushes/brushes.h"
#include "platform/images/placeholder_images.h"
#include "platform/models/row_data.h"
#include "platform/window/metrics.h"
#include "ui/components/list_rows/popup14.h"

namespace ui {

static_assert(tree::matches_row<RepeatedRow12>("RepeatedRow12"));

namespace {
using R = RepeatedRow12;
using E = Embedded18;

constexpr BindingOps kLabelCondition = ClosureBindingBox::kBodyOps<bool, &E::label_condition>;
constexpr BindingOps kFocusCondition = ClosureBindingBox::kBodyOps<bool, &E::focus_condition>;

// The nodes of the element's items (the row's tree is the element's).
constexpr u32 kTouchNode = tree::local_node<&E::input>();
constexpr u32 kMarkNode = tree::local_node<&E::box1>();
constexpr u32 kFrameNode = tree::local_node<&E::box2>();
constexpr u32 kClipNode = tree::local_node<&E::item3>();
constexpr u32 kImageNode = tree::local_node<&E::image>();
constexpr u32 kRowBoxNode = kMarkNode - 2;  // the row box: the touch item's first child
static_assert(kTouchNode == 1 && kRowBoxNode == 2 && kImageNode == 8, "the tree of embedded18.h");

bool same(f64 a, f64 b) noexcept { return kit::near(a, b, R::kTolerance); }
bool state_is(E& e, f64 code) { return same(e.state_code.get(), code); }
bool dark(E& e) { return kit::scheme_brushes(e.self_ref).scheme_flag.get(); }

// The model entry of the row (0 when there is no model or no such row); the row read is tracked.
f64 model_entry(R& r) {
  const RowSourceRc model = globals_of(r.self_ref).global05->cell<10>().get();
  const i32 index = r.row_index.get();
  if (!model || index < 0) return 0;
  return model::row_data<i32>(model, static_cast<u64>(index));
}

// One of the popup's list cache pairs for this row: element k holds the index of row 0's, row r
// owns the pair 2r further on; past the end the fallback; the popup gone: 0.
f32 list_slot(R& r, u64 k) {
  return kit::from_owner<Popup14>(r.self_ref, 0.0f, [&r, k](Popup14& p) {
    const CountedArray<f32> cache = p.list_layout_cache.get();
    const i32 index = r.row_index.get();
    const u64 offset = index < 0 ? ~u64{0} : 2 * static_cast<u64>(index);
    return layout::cache_jump(cache, k, offset, R::kCacheFallback);
  });
}

// The mark's item in the row box: the measured width hint with both extents fixed at kMarkSize.
LayoutConstraints mark_along(E& e) {
  const f32 hint = e.image_width_hint.get();
  LayoutConstraints own = LayoutConstraints::INITIAL;
  own.preferred = hint;
  LayoutConstraints m = layout::merge_constraints(R::kFixed, own);
  m.max = R::kMarkSize;
  m.min = R::kMarkSize;
  return m;
}
LayoutConstraints mark_across(E& e) {
  const LayoutConstraints v = e.image_layout_v.get();
  return {R::kMarkSize, v.max_percent, R::kMarkSize, v.min_percent, v.preferred, v.stretch};
}

// The row box's items: the mark, then the label while the refreshed slot holds one.
using RowItems = kit::BoxItems<2, 1>;
RowItems row_items(E& e, LayoutConstraints mark, void (*refresh)(ConditionalSlot*, void*), u32 orientation) {
  RowItems items;
  items.add(mark);
  refresh(&e.label_slot, &e);
  items.add_slot<IfPart25>(e.label_slot, orientation);
  return items;
}

// The window, the element's self reference and the image item's locator must all be there.
void check_image_item(E& e) {
  const WindowPort port = kit::window_of(e.self_ref);
  const ItemLocator at = kit::locator(e.self_ref, kit::node_of<&E::image>(e.self_ref));
}

CountedText flag_text(bool v) { return v ? kit::static_text<"true">() : kit::static_text<"false">(); }
}  // namespace

// --- Conditional sites -------------------------------------------------------------------------

void E::refresh_if_1(ConditionalSlot* s, void* o) { conditional::Site<E, IfPart25>::refresh(s, o); }
void E::refresh_if_4(ConditionalSlot* s, void* o) { conditional::Site<E, IfPart25>::refresh(s, o); }
void E::refresh_if_5(ConditionalSlot* s, void* o) { conditional::Site<E, IfPart25>::refresh(s, o); }
void E::refresh_if_6(ConditionalSlot* s, void* o) { conditional::Site<E, IfPart25>::refresh(s, o); }
void E::refresh_if_8(ConditionalSlot* s, void* o) { conditional::Site<E, IfPart25>::refresh(s, o); }
void E::refresh_if_9(ConditionalSlot* s, void* o) { conditional::Site<E, IfPart25>::refresh(s, o); }
void E::refresh_if_2(ConditionalSlot* s, void* o) { conditional::Site<E, IfPart26>::refresh(s, o); }
void E::refresh_if_3(ConditionalSlot* s, void* o) { conditional::Site<E, IfPart26>::refresh(s, o); }
void E::refresh_if_7(ConditionalSlot* s, void* o) { conditional::Site<E, IfPart26>::refresh(s, o); }

u32 R::holding_index(void* popup) { return kit::holding_index<&Popup14::rows>(popup); }

// --- Creation ----------------------------------------------------------------------------------

f32 R::image_height_of(ImageSize natural) noexcept {
  if (natural.width == 0) return 0.0f;
  return static_cast<f32>(static_cast<f64>(natural.height) / static_cast<f64>(natural.width) * kImageHeightFactor);
}

Result<InstanceHandle> R::create(InstanceWeak parent) {
  return kit::create<R, Popup14>(std::move(parent), [](const kit::Install& in, R& r) {
    E& e = r.root;
    // The element's block: {row header, the element}, the row's context, 0 and 1.
    const InstanceHandle self = in.self();
    tree::init_embedded_part(e.self_ref, self.header(), self.data(), tree::context_of(r.self_ref), 0, 1);
    const kit::Install at(kit::part_handle(self, &e));
    // The two conditions, then the two-way link.
    at.bind_table(e.label_slot.condition, &kLabelCondition);
    at.bind_table(e.focus_slot.condition, &kFocusCondition);
    kit::link_two_way(e.input.enabled, e.key.enabled);
    // The element's registrations.
    at.handler(e.activate, &closure_01);
    at.bind(e.is_on, &SharedBinding::const_false);
    at.bind(e.image_layout_v, &closure_03);
    at.bind(e.focused, &closure_04);
    at.bind(e.image_width_hint, &closure_05);
    kit::set(e.image.height, image_height_of(images::natural_size(images::load_embedded(images::placeholders::row_mark_image))));
    at.bind(e.layout_cache, &closure_06);
    at.bind(e.layout_h, &closure_07);
    at.bind(e.layout_v_inner, &closure_08);
    at.bind(e.layout_v, &closure_09);
    at.bind(e.state_code, &closure_10);
    at.animate(e.state_color, &closure_11, &SharedBinding::const_record_03);
    at.animate(e.box1.background, &closure_13, &SharedBinding::const_record_02);
    kit::set(e.box1.border_radius, kBoxRadius);
    at.bind(e.box2.border_color, &closure_15);
    kit::set(e.box2.border_radius, kBoxRadius);
    at.bind(e.box2.border_width, &closure_16);
    at.bind(e.item3.flag, &closure_17);
    at.animate(e.image.colorize, &closure_18, &SharedBinding::const_record_02);
    kit::set(e.image.cell_4, 1);
    kit::set(e.image.image, images::load_embedded(images::placeholders::row_mark_image));
    kit::set(e.image.width, kImageWidth);
    at.handler(e.input.clicked, &closure_01);
    at.bind(e.key.enabled, &SharedBinding::const_true);
    kit::set(e.key.cell_3, true);
    kit::set(e.key.cell_4, true);
    at.handler(e.key.key_event, &closure_21);
    kit::mark_constant(e.box1.border_width, e.box1.border_radius, e.box1.border_color, e.box2.background,
                       e.box2.border_radius, e.item3.cell_1, e.item3.cell_2, e.item3.cell_3, e.item3.cell_4,
                       e.item3.cell_5, e.image.image, e.image.width, e.image.height, e.image.cell_4, e.image.cell_5,
                       e.input.cell_8, e.key.cell_3, e.key.cell_4);
    // The row's registrations.
    in.bind(e.is_on, &closure_22);
    in.bind(e.row_height, &closure_23);
    in.bind(e.label, &closure_24);
    in.handler(e.toggled, &closure_25);
    in.bind(e.row_width, &closure_26);
    kit::set(e.row_x, kRowX);
    in.bind(e.row_y, &closure_27);
    kit::mark_constant(e.row_x);
  });
}

void R::update_row(void* record, i32 row, CountedText&& value) {
  R& r = *static_cast<R*>(record);
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  kit::set(r.row_index, row);
  kit::set(r.row_data, std::move(value));
}

// --- The element's bindings and handlers ---------------------------------------------------------

// A toggle: nothing while disabled; otherwise the mark flips (which detaches it from the model)
// and the write-back runs.
void R::closure_01(InstanceHandle self) {
  E& e = self.as<E>();
  if (!e.key.enabled.get()) return;
  kit::set(e.is_on, !e.is_on.get());
  callbacks::invoke(e.toggled);
}

LayoutConstraints R::closure_03(InstanceHandle self) {
  E& e = self.as<E>();
  check_image_item(e);
  return layout::merge_constraints(kFixed, kit::measure_image(e.image, 1));
}
bool R::closure_04(InstanceHandle self) { return self.as<E>().key.has_focus.get(); }
f32 R::closure_05(InstanceHandle self) {
  E& e = self.as<E>();
  check_image_item(e);
  return kit::measure_image(e.image, 0).preferred;
}

CountedArray<f32> R::closure_06(InstanceHandle self) {
  E& e = self.as<E>();
  const RowItems items = row_items(e, mark_along(e), &E::refresh_if_1, 0);
  const f32 width = e.row_width.get();
  return layout::solve_box(layout::BoxLayoutInput{width, kRowSpacing, 0, 0, 0, items.data(), items.size()}, items.ranges());
}
LayoutConstraints R::closure_07(InstanceHandle self) {
  E& e = self.as<E>();
  const RowItems items = row_items(e, mark_along(e), &E::refresh_if_6, 0);
  return layout::box_info_along(items.data(), items.size(), kRowSpacing, {0, 0}, 0);
}
LayoutConstraints R::closure_08(InstanceHandle self) {
  E& e = self.as<E>();
  const RowItems items = row_items(e, mark_across(e), &E::refresh_if_5, 1);
  return layout::box_info_across(items.data(), items.size(), {0, 0});
}
LayoutConstraints R::closure_09(InstanceHandle self) {
  const LayoutConstraints w = self.as<E>().layout_v_inner.get();
  return layout::merge_constraints({kFixed.max, kFixed.max_percent, std::fmax(w.min, kMinHeight), 0, 0, 1.0f}, w);
}

// The state by priority: disabled, pressed, hovered, checked, else 0; only the cells on the path
// taken are read.
i32 R::closure_10(InstanceHandle self) {
  E& e = self.as<E>();
  f64 code = 0;
  if (!e.key.enabled.get()) code = kDisabled;
  else if (e.input.pressed.get()) code = kPressed;
  else if (e.input.hovered.get()) code = kHovered;
  else if (e.is_on.get()) code = kChecked;
  return kit::saturate_i32(code);
}

// Grey g = 0 - v (255 dark, 0 light); alpha 0x5E while disabled, else g | 0xE6; the colour as
// the window shows it.
Color R::closure_11(InstanceHandle self) {
  E& e = self.as<E>();
  const bool disabled = state_is(e, kDisabled);
  const u8 g = static_cast<u8>(0u - static_cast<u8>(dark(e)));
  const Paint p = Paint::solid(Color{g, g, g, static_cast<u8>(disabled ? 0x5E : (g | 0xE6))});
  return Color::from_argb(window::query_u32(&p));
}

Paint R::closure_13(InstanceHandle self) {
  E& e = self.as<E>();
  auto first_brush = [&e] { return kit::scheme_brushes(e.self_ref).paint_001.get(); };
  if (state_is(e, kDisabled)) return e.is_on.get() ? kit::pick(dark(e), 0x29FFFFFF, 0x38000000) : kit::solid(0);
  if (state_is(e, kPressed)) {
    if (e.is_on.get()) return brushes::make_gradient(first_brush(), kPressedFactor);
    return kit::pick(dark(e), 0x12FFFFFF, 0x17000000);
  }
  if (state_is(e, kHovered)) {
    if (e.is_on.get()) return brushes::make_gradient(first_brush(), kHoveredFactor);
    return kit::pick(dark(e), 0x0AFFFFFF, 0x0F000000);
  }
  if (state_is(e, kChecked)) return first_brush();
  return kit::pick(dark(e), 0x1A000000, 0x05000000);
}
Paint R::closure_15(InstanceHandle self) {
  E& e = self.as<E>();
  if (state_is(e, kDisabled) || state_is(e, kPressed)) return kit::pick(dark(e), 0x29FFFFFF, 0x38000000);
  return kit::pick(dark(e), 0x99FFFFFF, 0x99000000);
}
f32 R::closure_16(InstanceHandle self) { return self.as<E>().is_on.get() ? 0.0f : 1.0f; }
bool R::closure_17(InstanceHandle self) { return !self.as<E>().is_on.get(); }
Paint R::closure_18(InstanceHandle self) {
  E& e = self.as<E>();
  if (state_is(e, kDisabled)) return kit::pick(dark(e), 0x87FFFFFF, 0xFFFFFFFF);
  if (state_is(e, kPressed)) return kit::pick(dark(e), 0x80000000, 0xB3FFFFFF);
  return kit::pick(dark(e), 0xFF000000, 0xFFFFFFFF);
}

// Either key text activates the row (the input's click handler), and is accepted even while the
// row is disabled; any other key is not.
u32 R::closure_21(InstanceHandle self, const KeyEvent& event) {
  const std::string_view key = event.text.view();
  if (key != kKeyTexts[0] && key != kKeyTexts[1]) return kEventIgnored;
  callbacks::invoke(self.as<E>().input.clicked);
  return kEventUsed;
}

// --- The row's bindings and handler ------------------------------------------------------------

bool R::closure_22(InstanceHandle self) { return same(model_entry(self.as<R>()), kOnValue); }
f32 R::closure_23(InstanceHandle self) { return list_slot(self.as<R>(), 1); }
CountedText R::closure_24(InstanceHandle self) { return self.as<R>().row_data.get(); }

// The write-back: 0 for a row whose entry was on, kWrittenOn otherwise (a missing entry counts as
// off). Every row's write goes to the model, rows past its end too: the model decides what a row it
// lacks takes. No model, nothing written; a negative index names no row and asks the model nothing.
void R::closure_25(InstanceHandle self) {
  R& r = self.as<R>();
  const RowSourceRc model = globals_of(r.self_ref).global05->cell<10>().get();
  const i32 index = r.row_index.get();
  const f64 entry = model_entry(r);
  const i32 value = kit::saturate_i32(same(entry, kOnValue) ? 0.0 : kWrittenOn);
  if (!model || index < 0) return;
  model.write_row(static_cast<u64>(index), i32{value});
}

f32 R::closure_26(InstanceHandle self) {
  return kit::from_owner<Popup14>(self.as<R>().self_ref, kGoneWidth, [](Popup14& p) {
    f64 w = p.viewport.viewport_width.get();
    w += kWidthInset;
    w += kWidthInset;
    return static_cast<f32>(w);
  });
}
f32 R::closure_27(InstanceHandle self) { return list_slot(self.as<R>(), 0); }

// --- Item operations ---------------------------------------------------------------------------

LayoutConstraints* R::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  E& e = self.as<R>().root;
  if (orientation == 1) {
    LayoutConstraints v = e.layout_v.get();
    v.min = std::fmax(e.layout_v_inner.get().min, kMarkSize);
    *out = v;
  } else {
    *out = layout::merge_constraints(kFixed, e.layout_h.get());
  }
  return out;
}

ItemRect* R::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  R& r = self.as<R>();
  E& e = r.root;
  if (item == 0) {
    const f32 y = e.row_y.get();
    const f32 w = kit::from_owner<Popup14>(r.self_ref, kGoneWidth, [](Popup14& p) {
      f64 v = p.viewport.viewport_width.get();
      v += 2 * kWidthInset;
      return static_cast<f32>(v);
    });
    *out = {kRowX, y, w, e.row_height.get()};
  } else if (item == kTouchNode || item == kRowBoxNode) {
    const f32 w = e.row_width.get();
    *out = {0, 0, w, e.row_height.get()};
  } else if (item == kMarkNode) {
    const f32 x = kit::cache_at(e.layout_cache, 0);
    const f32 y = static_cast<f32>((f64{e.row_height.get()} - kMarkSize) * kCentre);
    *out = {x, y, kMarkSize, kMarkSize};
  } else if (item == kFrameNode || item == kClipNode) {
    *out = {0, 0, kMarkSize, kMarkSize};
  } else if (item == kImageNode) {
    const f32 h = e.image.height.get();
    *out = {kImageX, static_cast<f32>((f64{kMarkSize} - h) * kCentre), kImageWidth, h};
  } else {
    tree::rect_zero(out);
  }
  return out;
}

// Item 0 only: kind 1 the mark's state, kind 2 whether the row reacts, kind 12 the label.
bool R::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  if (item != 0) return false;
  E& e = self.as<R>().root;
  switch (kind) {
    case 1: *out = flag_text(e.is_on.get()); return true;
    case 2: *out = flag_text(e.key.enabled.get()); return true;
    case 12: *out = e.label.get(); return true;
    default: return false;
  }
}

void R::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  if (item != 0 || action->kind != 0) return;
  callbacks::invoke(self.as<R>().root.activate);
}

}  // namespace ui
