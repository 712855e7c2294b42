// RepeatedRow19: create, the row update, the handlers and the item operations. The 55 bindings
// are in repeated_row19_bindings.cpp.
#include "ui/components/menu/repeated_row19.h"

#include "platform/images/placeholder_images.h"
#include "platform/window/focus.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/menu/menu_row_check_mark.h"
#include "ui/components/menu/menu_row_submenu_arrow.h"
#include "ui/components/menu/menu_row_separator.h"
#include "ui/components/menu/repeated_row19_bindings.h"

namespace ui {

static_assert(tree::matches_row<RepeatedRow19>("RepeatedRow19"));

namespace {
using Row = RepeatedRow19;
using B = RepeatedRow19Bindings;

// The conditions: one flag byte of the entry each.
constexpr BindingOps kCheckCondition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::image_02<Embedded19, &Embedded19::entry>>;
constexpr BindingOps kArrowCondition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::image_01<Embedded19, &Embedded19::entry>>;
constexpr BindingOps kLineCondition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::image_03<Embedded19, &Embedded19::entry>>;

// The forms of item_rect for the nodes 2 to 12.
enum class Form : u8 { full, icon_slot, icon, label_slot, label, detail, none };
// The index is the node number minus 2, so node 7, the label slot, reads kForms[5]. Nodes 4, 9 and
// 10 are the conditional parts and get no rectangle here. The table has to follow the order of
// Embedded19::item_tree.
constexpr Form kForms[11] = {Form::full,      Form::full,   Form::none, Form::full, Form::icon_slot, Form::label_slot,
                             Form::detail,    Form::none,   Form::none, Form::icon, Form::label};

// Positions are relative to the parent item. That is why the two slots and the detail take an x
// from slot_cache, while the icon and the label, which sit inside a slot, start at x 0. The cache
// holds a position and a width for each slot: entries 2 and 3 for the label slot, 4 and 5 for the
// detail.
ItemRect rect_of(Embedded19& c, Form form) {
  switch (form) {
    case Form::full: {
      const f32 w = c.content_width.get();
      return {0, 0, w, c.content_height.get()};
    }
    // Only the position comes from the cache. The width is the icon_slot_width cell, the same one
    // the icon itself uses, so the two stay equally wide.
    case Form::icon_slot: {
      const f32 x = kit::cache_at(c.slot_cache, 0);
      const f32 w = c.icon_slot_width.get();
      return {x, 0, w, c.content_height.get()};
    }
    // The icon's height follows the label: it is the difference of the first two label metrics,
    // taken in double and then rounded to f32.
    case Form::icon: {
      const f32 y = c.icon_y.get();
      const f32 w = c.icon_slot_width.get();
      const F32x4 m = c.label_metrics.get();
      return {0, y, w, static_cast<f32>(f64{m.v0} - f64{m.v1})};
    }
    case Form::label_slot: {
      const f32 x = kit::cache_at(c.slot_cache, 2);
      const f32 w = kit::cache_at(c.slot_cache, 3);
      return {x, 0, w, c.content_height.get()};
    }
    // The label fills its slot, so it reads the same cached width (entry 3) as label_slot but not
    // the slot's x, which would shift it twice.
    case Form::label: {
      const f32 w = kit::cache_at(c.slot_cache, 3);
      return {0, 0, w, c.content_height.get()};
    }
    case Form::detail: {
      const f32 x = kit::cache_at(c.slot_cache, 4);
      const f32 w = kit::cache_at(c.slot_cache, 5);
      return {x, 0, w, c.content_height.get()};
    }
    case Form::none: return {0, 0, 0, 0};
  }
  return {0, 0, 0, 0};
}

bool is_separator_row(Embedded19& c) { return menu_entry::is_separator(c.entry.get()); }
}  // namespace

// --- Conditional sites -------------------------------------------------------------------------

void Embedded19::refresh_if_4(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart52>::refresh(s, c); }
void Embedded19::refresh_if_9(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart52>::refresh(s, c); }
void Embedded19::refresh_if_12(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart52>::refresh(s, c); }
// Sites 1, 2 and 3 serve the dynamic node's walk, span and instance lookup, in that order. The
// number in a name counts call sites and is neither a node index nor a dynamic index.
void Embedded19::refresh_if_1(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart53>::refresh(s, c); }
void Embedded19::refresh_if_2(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart53>::refresh(s, c); }
void Embedded19::refresh_if_3(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart53>::refresh(s, c); }
void Embedded19::refresh_if_6(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart53>::refresh(s, c); }
void Embedded19::refresh_if_8(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart53>::refresh(s, c); }
void Embedded19::refresh_if_10(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart53>::refresh(s, c); }
void Embedded19::refresh_if_5(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart54>::refresh(s, c); }
void Embedded19::refresh_if_7(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart54>::refresh(s, c); }
void Embedded19::refresh_if_11(ConditionalSlot* s, void* c) { conditional::Site<Embedded19, IfPart54>::refresh(s, c); }

// --- Creation ----------------------------------------------------------------------------------

Result<InstanceHandle> RepeatedRow19::create(InstanceWeak parent) {
  // The installer works from the inside out: content layer, frame layer, row layer. The outer
  // layers also write cells of the content layer, some of which the content layer has already
  // bound, so the order of the blocks matters.
  return kit::create<Row, Popup16>(std::move(parent), [](const kit::Install& in, Row& r) {
    // The frame and content blocks (the row's own is set): the context once more each.
    const InstanceHandle self = in.self();
    // The last two arguments are the layer's own node index and its first child: 0 and 1 for the
    // frame, 1 and 2 for the content. A node added ahead of the content would shift these, the
    // locators built from them and the numbers item_rect tests.
    tree::init_embedded_part(r.frame.self_ref, self.header(), self.data(), tree::context_of(r.self_ref), 0, 1);
    // The content layer, whose bindings and handlers receive the content layer.
    kit::init_part<Embedded19>(kit::part_handle(self, &r.frame.content), tree::context_of(r.self_ref), 1, 2,
                               [](const kit::Install& at, Embedded19& c) {
      at.bind_table(c.cond_a.condition, &kCheckCondition);
      at.bind_table(c.cond_b.condition, &kArrowCondition);
      at.bind_table(c.cond_c.condition, &kLineCondition);
      at.bind(c.text_paint, &B::bind_04);
      at.bind(c.content_height_a, &B::bind_05);
      at.bind(c.content_width_a, &B::bind_06);
      at.bind(c.icon_info_vertical, &B::bind_07);
      at.bind(c.icon_info_horizontal, &B::bind_08);
      at.bind(c.icon_y, &B::bind_09);
      at.bind(c.label_metrics, &B::bind_10);
      at.bind(c.slot_cache, &B::bind_11);
      at.bind(c.content_info_along, &B::bind_12);
      at.bind(c.content_info_across, &B::bind_13);
      at.bind(c.spacing, &B::bind_14);
      at.bind(c.visual_state, &B::bind_15);
      at.bind(c.anchor, &B::bind_16);
      at.bind(c.content_height_b, &B::bind_17);
      at.bind(c.content_width_b, &B::bind_18);
      at.bind(c.rect.background, &B::bind_19);
      at.bind(c.item6.flag, &B::bind_20);
      at.bind(c.touch.enabled, &B::bind_21);
      at.bind(c.icon_item.height, &B::bind_22);
      at.bind(c.icon_item.image, &B::bind_23);
      at.bind(c.icon_item.width, &B::bind_24);
      at.bind(c.state_factor.value, &B::bind_25);
      at.bind(c.label_item.color, &B::bind_26);
      at.bind(c.label_item.height, &B::bind_27);
      at.bind(c.label_item.text, &B::bind_28);
      at.bind(c.label_item.width, &B::bind_29);
      at.bind(c.detail_item.color, &B::bind_30);
      at.bind(c.detail_item.height, &B::bind_31);
      at.bind(c.detail_item.text, &B::bind_32);
      at.bind(c.detail_item.width, &B::bind_33);
      // Installed through the content part, so the handler receives a content handle and must read
      // it as Embedded19, not as the row.
      at.handler(c.touch.pointer_event, &on_pointer_event);
      kit::set(c.icon_item.cell_4, 1);
      kit::set(c.label_item.text_option_2, 1);
      kit::set(c.detail_item.text_option_1, 4);
      kit::set(c.detail_item.text_option_2, 1);
      // The cells listed here have no binding, and their sets come before the marking. A cell that
      // later gains a binding or a changing value has to leave the list. detail_item.font_size is
      // in it, while label_item.font_size is not, because the frame layer binds that one.
      kit::mark_constant(c.rect.border_width, c.rect.border_color, c.item6.cell_1, c.item6.cell_2, c.item6.cell_3,
                         c.item6.cell_4, c.item6.cell_5, c.touch.cell_8, c.icon_item.cell_4, c.icon_item.cell_5,
                         c.icon_item.colorize, c.label_item.text_option_1, c.label_item.text_option_2,
                         c.detail_item.font_size, c.detail_item.font_weight, c.detail_item.text_option_1,
                         c.detail_item.text_option_2);
    });
    // The frame layer.
    Embedded19& c = r.frame.content;
    in.bind(r.frame.frame_cache, &B::bind_34);
    in.bind(r.frame.frame_info_along, &B::bind_35);
    in.bind(r.frame.frame_info_across, &B::bind_36);
    in.bind(r.frame.frame_info_vertical, &B::bind_37);
    in.bind(r.frame.vertical_c0, &B::bind_38);
    in.bind(r.frame.vertical_c2, &B::bind_39);
    // text_paint already received bind_04 in the content layer, so this step must stay after that
    // block. It and the content cells below are bound through the row's installer: their functions
    // receive the whole record, and moving one into the content block would hand it the wrong
    // object.
    in.bind(c.text_paint, &B::bind_40);
    in.bind(c.highlight_paint, &B::bind_41);
    in.bind(c.label_paint_current, &B::bind_42);
    in.bind(c.label_paint_normal, &B::bind_43);
    in.bind(c.label_item.font_size, &B::bind_44);
    in.bind(c.content_height, &B::bind_45);
    in.bind(c.faint_paint, &B::bind_46);
    in.bind(c.content_width, &B::bind_47);
    in.bind(c.content_x, &B::bind_48);
    in.bind(c.separator_factor, &B::bind_49);
    kit::set(c.rect.border_radius, 4.0f);
    kit::set(c.label_item.font_weight, 400);
    kit::set(c.content_padding, 11.0f);
    kit::set(c.icon_slot_width, 12.0f);
    // The content layer bound spacing to bind_14. The fixed value is written after that, and the
    // cell is left out of the constants below.
    kit::set(c.spacing, 8.0f);
    kit::set(c.glyph_image, images::load_embedded(images::placeholders::glyph_image));
    kit::mark_constant(c.content_padding, c.icon_slot_width, c.glyph_image);
    // The row layer.
    in.bind(r.window_anchor, &B::bind_50);
    // The content layer knows neither its row number nor the popup. It only invokes these
    // callbacks, and the row layer adds both before calling into Popup16.
    in.handler(c.activate, &forward_activate);
    in.handler(c.clear_current, &clear_owner_highlight);
    // New data enters the items here: update_row writes row_data, and entry follows it, along with
    // the cells and conditions computed from entry.
    in.bind(c.entry, &B::bind_51);
    in.bind(r.frame.height, &B::bind_52);
    in.bind(c.is_current, &B::bind_53);
    in.handler(c.make_current, &make_owner_current);
    in.bind(r.frame.width, &B::bind_54);
    // item_rect repeats this inset as a literal, once as x and twice in the width. A popup 200
    // wide gives a row 190 wide, from 5 to 195. Change all of them together.
    kit::set(r.frame.x, 5.0f);
    in.bind(r.frame.y, &B::bind_55);
    kit::mark_constant(r.frame.x);
  });
}

void RepeatedRow19::init_instance(void* record) {
  Row& r = *static_cast<Row*>(record);
  // The handle is not used again, but holding it keeps the record alive until the function
  // returns. update_row does the same while it writes its cells.
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  // Each watch gets the self reference of the layer it works on, the content layer here and the
  // whole row below, so the two references cannot be swapped.
  self_handlers::set(&r.frame.content.window_field, &B::watch_content, r.frame.content.self_ref.self, 0);
  self_handlers::set(&r.window_field, &B::watch_row, r.self_ref.self, 0);
}

void RepeatedRow19::update_row(void* record, i32 row, StringImageRecord&& value) {
  Row& r = *static_cast<Row*>(record);
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  // This number is what the popup knows the row by: make_owner_current stores it as
  // highlighted_index, and forward_activate passes it on to be compared with open_sub_index. If it
  // were stale, the popup would act on another entry.
  PropertyCell<i32>::set_i32(&r.row_index, row);
  PropertyCell<StringImageRecord>::set_string_image_record(&r.row_data, std::move(value));
}

// --- Handlers ----------------------------------------------------------------------------------

void RepeatedRow19::on_pointer_event(InstanceHandle content, const PointerEvent& event) {
  Embedded19& c = content.as<Embedded19>();
  const u32 kind = event.kind;
  if (kind == kSubEntryKind) {
    const StringImageRecord entry = c.entry.get();
    // A press acts only on an enabled entry with sub-entries. A plain entry waits for the release,
    // so the pointer can still leave the row without activating it.
    if (!menu_entry::has_sub_entries(entry) || !menu_entry::enabled(entry)) return;
    callbacks::invoke(c.activate, entry, c.anchor.get().second);
  } else if (kind == kReleaseKind) {
    // Both bounds are exclusive: with a content height of 24, a release at 0 or 24 is ignored and
    // one at 23.5 counts. The negated form also rejects a NaN coordinate.
    const f32 py = c.touch.pointer_y.get();
    if (!(0 < py && py < c.content_height.get())) return;
    const f32 px = c.touch.pointer_x.get();
    if (!(0 < px && px < c.content_width.get())) return;
    const StringImageRecord entry = c.entry.get();
    if (!menu_entry::enabled(entry)) return;
    // For an entry with sub-entries this is the second call after the press.
    // clear_flag_and_dispatch then finds open_sub_index equal to this row's number and returns if
    // the submenu is still shown, so it is not opened twice.
    callbacks::invoke(c.activate, entry, c.anchor.get().second);
  } else if (kind == kHoverKind) {
    // Without this test every move inside the current row would set timer_running again, and the
    // hover delay would start over after on_timer had ended it.
    if (!c.is_current.get()) callbacks::invoke(c.make_current);
  }
}

void RepeatedRow19::forward_activate(InstanceHandle self, const StringImageRecord& entry, const f32& y) {
  Row& r = self.as<Row>();
  const kit::OwnerRef<Popup16> owner = kit::owner<Popup16>(r.self_ref);
  // With the popup gone the activation is dropped.
  if (!owner) return;
  const StringImageRecord copy = entry;
  Popup16::clear_flag_and_dispatch(*owner, copy, y, r.row_index.get());
}

// A highlight of -1 means none. on_timer returns on a negative index, so a hover delay still
// running at that point opens nothing.
void RepeatedRow19::clear_owner_highlight(InstanceHandle self) {
  if (const kit::OwnerRef<Popup16> owner = kit::owner<Popup16>(self.as<Row>().self_ref)) kit::set(owner->highlighted_index, -1);
}

void RepeatedRow19::make_owner_current(InstanceHandle self) {
  Row& r = self.as<Row>();
  const WindowPort port = kit::window_of(r.self_ref);
  // The focus back to the owner's key item; with the owner gone there is nothing to do.
  const kit::OwnerRef<Popup16> owner = kit::owner<Popup16>(r.self_ref);
  if (!owner) return;
  // Opening a submenu gives the focus to the child popup's key item. Hovering a row of this popup
  // takes it back, so keys reach this popup again.
  window::set_focus_item(port.internals(), kit::locator(owner->self_ref, owner->self_ref.first_child), true, 0);
  // This row becomes the highlight, at its own height in the window.
  kit::set(owner->highlighted_y, r.frame.content.anchor.get().second);
  // on_timer reads this index and highlighted_y when the delay ends, the height being where the
  // submenu opens. They must always be written as a pair for the same row.
  kit::set(owner->highlighted_index, r.row_index.get());
  // The hover delay starts.
  kit::set(owner->timer_running, true);
}

// --- Item operations ---------------------------------------------------------------------------

LayoutConstraints* RepeatedRow19::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  Row& r = self.as<Row>();
  // For orientation 1 the first and third values come from the row's own vertical_c0 and
  // vertical_c2, and only the other four from the frame's information. Any other orientation
  // merges the frame's information with kConstraint.
  if (orientation == 1) {
    const f32 c0 = r.frame.vertical_c0.get();
    const LayoutConstraints f = r.frame.frame_info_vertical.get();
    *out = {c0, f.max_percent, r.frame.vertical_c2.get(), f.min_percent, f.preferred, f.stretch};
  } else {
    *out = layout::merge_constraints(kConstraint, r.frame.frame_info_along.get());
  }
  return out;
}

ItemRect* RepeatedRow19::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  Row& r = self.as<Row>();
  Embedded19& c = r.frame.content;
  if (item == 0) {
    const f32 y = r.frame.y.get();
    // The fallback of -10 is what a popup of width 0 would give: 0 - 5 - 5.
    const f32 w = kit::from_owner<Popup16>(r.self_ref, kGoneOwnerWidth,
                                           [](Popup16& p) { return static_cast<f32>(f64{p.root.width.get()} - 5.0 - 5.0); });
    *out = {5.0f, y, w, r.frame.height.get()};
  } else if (item == 1) {
    const f32 x = kit::cache_at(r.frame.frame_cache, 0);
    // The content's top offset depends on the entry: 3 for a separator, 4 otherwise. Its x and
    // width come from the frame's cache.
    const f32 y = is_separator_row(c) ? kSeparatorPadding : kNormalPadding;
    const f32 w = kit::cache_at(r.frame.frame_cache, 1);
    *out = {x, y, w, c.content_height.get()};
  } else if (item <= 12) {
    *out = rect_of(c, kForms[item - 2]);
  } else {
    tree::rect_zero(out);
  }
  return out;
}

bool RepeatedRow19::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  // This 12 is a property kind and unrelated to item number 12 below. On false, out is left
  // untouched.
  if (kind != 12) return false;
  Embedded19& c = self.as<Row>().frame.content;
  // The label answers with the entry's own text, while the detail answers with its item's text,
  // which is already formatted.
  if (item == 12) {
    *out = c.entry.get().text;
    return true;
  }
  if (item == 8) {
    *out = c.detail_item.text.get();
    return true;
  }
  return false;
}

}  // namespace ui
