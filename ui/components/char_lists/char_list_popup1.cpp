// CharListPopup1's item queries, its steps after the show, its closing and its two self handlers.
#include "ui/components/char_lists/char_list_popup1.h"

#include "platform/window/focus.h"
#include "ui/panels/embedded07/embedded07.h"

namespace ui {
namespace {

using P = CharListPopup1;

// The nodes the queries name (the tree's layout, checked below).
constexpr u32 kHeading = 3, kGrid = 4, kButtonsRow = 5, kFirstGridChild = 8, kLastGridChild = 19;
constexpr u32 kCursorsRow = 17, kFieldsRow = 19, kFirstFieldsRowChild = 72;
constexpr u32 kFirstField = 75, kSecondField = 85, kCommit = 95, kCancel = 96, kSeparator = 73;
constexpr u32 kCursorNodes[7] = {9, 11, 13, 15, 48, 49, 50};
static_assert(tree::local_node<&P::label1>() == kFirstGridChild && tree::local_node<&P::number_label>() == 18);
static_assert(tree::local_node<&P::separator_label>() == kSeparator);
static_assert(tree::part_root<&P::cursor5>() == 48 && tree::part_first_child<&P::cursor5>() == 51);
static_assert(tree::part_root<&P::first_number_field>() == kFirstField &&
              tree::part_first_child<&P::first_number_field>() == 76);
static_assert(tree::part_root<&P::cancel_button>() == kCancel && tree::part_first_child<&P::cancel_button>() == 104);
static_assert(tree::part_root<&P::heading>() == kHeading && tree::part_first_child<&P::heading>() == 6);

ModelCursor* cursor_at(P& r, u32 k) {
  ModelCursor* c[7] = {&r.cursor1, &r.cursor2, &r.cursor3, &r.cursor4, &r.cursor5, &r.cursor6, &r.cursor7};
  return c[k];
}
// The cursor whose own node or child nodes hold `item`, with the part-local index; none else.
struct CursorAt {
  ModelCursor* part;
  u32 local;
};
CursorAt cursor_of(P& r, u32 item) {
  for (u32 k = 0; k < 7; ++k) {
    ModelCursor* c = cursor_at(r, k);
    if (item == kCursorNodes[k]) return {c, 0};
    const u32 first = c->self_ref.first_child;
    if (item >= first && item < first + 7) return {c, kit::part_local_index(item, first)};
  }
  return {nullptr, 0};
}
struct FieldAt {
  Embedded04* part;
  u32 local;
};
FieldAt field_of(P& r, u32 item) {
  for (Embedded04* f : {&r.first_number_field, &r.second_number_field}) {
    if (item == f->self_ref.own_index) return {f, 0};
    const u32 first = f->self_ref.first_child;
    if (item >= first && item < first + 9) return {f, kit::part_local_index(item, first)};
  }
  return {nullptr, 0};
}
struct TrioAt {
  ConditionalTrio* part;
  u32 local;
};
TrioAt trio_of(P& r, u32 item) {
  for (ConditionalTrio* t : {&r.commit_button, &r.cancel_button}) {
    if (item == t->self_ref.own_index) return {t, 0};
    const u32 first = t->self_ref.first_child;
    if (item >= first && item < first + 7) return {t, kit::part_local_index(item, first)};
  }
  return {nullptr, 0};
}

// The label of a grid row k (0 to 5) and the text its binding reads.
Cells10StringRecord* grid_label(P& r, u32 node) {
  switch (node) {
    case 8: return &r.label1;
    case 10: return &r.label2;
    case 12: return &r.label3;
    case 14: return &r.label4;
    case 16: return &r.label5;
    case 18: return &r.number_label;
    default: return nullptr;
  }
}
usize grid_label_text(u32 node) { return node == 18 ? P::kNumberLabelText : P::kLabelTexts[(node - 8) / 2]; }

ItemRect* pair(ItemRect* out, PropertyCell<CountedArray<f32>>& cache, u64 k) {
  const f32 x = kit::cache_at(cache, 2 * k);
  *out = {x, 0, kit::cache_at(cache, 2 * k + 1), P::kCellHeight};
  return out;
}

}  // namespace

// --- Geometry -------------------------------------------------------------------------------------

ItemRect* P::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  P& r = self.as<P>();
  if (item == 6 || item == 7) return Embedded05::read_layout_arrays(out, r.heading, item - 5);
  if (const CursorAt c = cursor_of(r, item); c.part != nullptr && c.local != 0) {
    return ModelCursor::item_rect(out, *c.part, c.local);
  }
  if (const FieldAt f = field_of(r, item); f.part != nullptr) {
    if (f.local != 0) return Embedded04::item_rect(out, *f.part, f.local);
    const f32 x = f.part->x.get();
    *out = {x, 0, f.part->width.get(), kCellHeight};
    return out;
  }
  if (const TrioAt t = trio_of(r, item); t.part != nullptr) {
    if (t.local != 0) return ConditionalTrio::dispatch_kind5(out, *t.part, t.local);
    return pair(out, r.buttons_row_layout, item - kCommit);
  }
  if (item <= 2) {
    const f32 w = r.root.width.get();
    *out = {0, 0, w, r.root.height.get()};
    return out;
  }
  if (item == kHeading || item == kGrid || item == kButtonsRow) {
    // The column's children: at the inset, the width less both insets; the heading H high.
    const u64 k = item - kHeading;
    const f32 y = kit::cache_at(r.column_layout, 2 * k);
    const f32 w = kit::width_less_28(r.root.width.get());
    const f32 h = k == 0 ? kCellHeight : kit::cache_at(r.column_layout, 2 * k + 1);
    *out = {kInset, y, w, h};
    return out;
  }
  if (item >= kFirstGridChild && item <= kLastGridChild) {
    // Grid child k: labels and the cursors row their own height, the others H.
    const u64 k = item - kFirstGridChild;
    const f32 x = kit::cache_at(r.form_layout_h, 2 * k);
    const f32 y = kit::cache_at(r.form_layout, 2 * k);
    const f32 w = kit::cache_at(r.form_layout_h, 2 * k + 1);
    const bool own_height = k % 2 == 0 || item == kCursorsRow;
    const f32 h = own_height ? kit::cache_at(r.form_layout, 2 * k + 1) : kCellHeight;
    *out = {x, y, w, h};
    return out;
  }
  if (item >= 48 && item <= 50) return pair(out, r.cursors_row_layout, item - 48);
  if (item >= kFirstFieldsRowChild && item <= 74) return pair(out, r.fields_row_layout, item - kFirstFieldsRowChild);
  return tree::rect_zero(out);
}

// Roles: texts 12 (the heading's text, the labels, the separator), selectors 3, number fields 16,
// buttons 1; every other node 0.
u32 P::item_role(InstanceRef, u32 item) {
  if (item == 6 || item == kSeparator || (item >= kFirstGridChild && item <= 18 && item % 2 == 0)) return 12;
  for (u32 n : kCursorNodes) {
    if (item == n) return 3;
  }
  if (item == kFirstField || item == kSecondField) return 16;
  if (item == kCommit || item == kCancel) return 1;
  return 0;
}

bool P::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  P& r = self.as<P>();
  if (item == 6) {
    if (kind != kStringKind) return false;
    *out = r.heading.title.get();
    return true;
  }
  if (item == 7) return false;
  if (Cells10StringRecord* label = grid_label(r, item); label != nullptr) {
    if (kind != kStringKind) return false;
    *out = kit::globals_of(r.self_ref).global_texts->text(grid_label_text(item)).get();
    return true;
  }
  if (item == kSeparator) {
    if (kind != kStringKind) return false;
    *out = strings::from_slice(kSeparatorText);
    return true;
  }
  if (const CursorAt c = cursor_of(r, item); c.part != nullptr) {
    if (c.local == 0 && (kind < 4 || kind > 15)) return false;
    return ModelCursor::item_string_property(*c.part, c.local, kind, out);
  }
  if (const FieldAt f = field_of(r, item); f.part != nullptr) return Embedded04::string_property_02(*f.part, f.local, kind, out);
  if (const TrioAt t = trio_of(r, item); t.part != nullptr) {
    if (t.local == 0 && kind > 12) return false;
    return ConditionalTrio::string_property_01(*t.part, t.local, kind, out);
  }
  return false;
}

// Kind 3 on a selector's own node opens its list; kind 0 on a button's presses it; a number
// field's own node and its children take the field's own actions (kind 5 sets its text).
void P::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  P& r = self.as<P>();
  if (const FieldAt f = field_of(r, item); f.part != nullptr) return Embedded04::item_action(*f.part, f.local, action);
  if (const CursorAt c = cursor_of(r, item); c.part != nullptr && c.local == 0) {
    if (action->kind != 3) return;
    const InstanceHandle held = tree::upgrade_self(c.part->self_ref);  // for the length of the call
    callbacks::invoke(c.part->open_request);
    return;
  }
  if (const TrioAt t = trio_of(r, item); t.part != nullptr && t.local == 0) {
    return ConditionalTrio::item_action(*t.part, 0, action);
  }
}

u32 P::item_actions(InstanceRef, u32 item) {
  for (u32 n : kCursorNodes) {
    if (item == n) return 1u << 3;
  }
  if (item == kFirstField || item == kSecondField) return 1u << 5;
  if (item == kCommit || item == kCancel) return 1u << 0;
  return 0;
}

// --- Showing and closing ----------------------------------------------------------------------------

// After the show, in record order: the seven selectors' watches, the two fields' activations;
// then the popup's own two self handlers, each with a new weak handle to the popup.
void P::after_show(const InstanceHandle& popup) {
  P& r = popup.as<P>();
  for (u32 k = 0; k < 7; ++k) ModelCursor::connect_callbacks(popup, *cursor_at(r, k));
  Embedded04::activate(kit::part_handle(popup, &r.first_number_field));
  Embedded04::activate(kit::part_handle(popup, &r.second_number_field));
  self_handlers::set(&r.popup_handler_a, &watch_first_focus, popup.downgrade(), 0);
  self_handlers::set(&r.popup_handler_b, &watch_refusals, popup.downgrade(), 0);
}

void P::close_popup(P& r) { kit::close_popup<Embedded07, &Embedded07::popup_id_p1_1>(r); }

// --- Self handlers -----------------------------------------------------------------------------------

// Once shown, the keyboard goes to the first selector (its key item). The body reads no cell, so
// it runs once.
void P::watch_first_focus(InstanceHandle self) {
  P& r = self.as<P>();
  const WindowPort port = kit::window_of(r.self_ref);
  const u32 key_item = r.cursor1.self_ref.first_child + 3;
  window::set_focus_item(port.internals(), kit::window_locator(r.self_ref, key_item), true, 0);
}

// When the commit refuses a field, the keyboard goes to that field's text input (the first one
// when both are refused). It runs again whenever a refusal flag changes.
void P::watch_refusals(InstanceHandle self) {
  P& r = self.as<P>();
  Embedded04* refused = nullptr;
  if (r.first_number_empty.get()) refused = &r.first_number_field;
  else if (r.second_number_empty.get()) refused = &r.second_number_field;
  if (refused == nullptr) return;
  const WindowPort port = kit::window_of(r.self_ref);
  const u32 input = refused->self_ref.first_child + 8;  // local 9: the text input
  window::set_focus_item(port.internals(), kit::window_locator(r.self_ref, input), true, 0);
}

}  // namespace ui
