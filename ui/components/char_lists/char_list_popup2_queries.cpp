// CharListPopup2's item queries: geometry, roles, texts and actions of its 106 nodes. The parts
// answer for the nodes of their ranges with part-local indices (node n of a part whose first
// child is f is its local n - f + 1).
#include "ui/components/char_lists/char_list_popup2_rows.h"

namespace ui {
namespace {

using C = CharListPopup2;
using Rows = CharListPopup2Rows;

// The nodes of the parts' roots.
constexpr u32 kHeading = 3, kFirstEntry = 9, kSecondEntry = 11, kCursor1 = 13, kCursor2 = 43, kCursor3 = 44,
              kCursor4 = 45, kFirstNumber = 70, kSecondNumber = 80, kCommit = 90, kCancel = 91;

// A node of a part's range (its children), as the part's local index; 0 when it is not one.
struct Local {
  u32 first, last;
  constexpr u32 of(u32 node) const noexcept { return node >= first && node <= last ? node - first + 1 : 0; }
};
constexpr Local kHeadingRange{6, 7}, kFirstEntryRange{18, 26}, kSecondEntryRange{27, 35}, kCursor1Range{36, 42},
    kCursor2Range{46, 52}, kCursor3Range{53, 59}, kCursor4Range{60, 66}, kFirstNumberRange{71, 79},
    kSecondNumberRange{81, 89}, kCommitRange{92, 98}, kCancelRange{99, 105};

Embedded04* field_at(C& r, u32 node) {
  switch (node) {
    case kFirstEntry: return &r.first_entry_field;
    case kSecondEntry: return &r.second_entry_field;
    case kFirstNumber: return &r.first_number_field;
    case kSecondNumber: return &r.second_number_field;
    default: return nullptr;
  }
}
ModelCursor* cursor_at(C& r, u32 node) {
  switch (node) {
    case kCursor1: return &r.cursor1;
    case kCursor2: return &r.cursor2;
    case kCursor3: return &r.cursor3;
    case kCursor4: return &r.cursor4;
    default: return nullptr;
  }
}
ConditionalTrio* button_at(C& r, u32 node) {
  if (node == kCommit) return &r.commit_button;
  if (node == kCancel) return &r.cancel_button;
  return nullptr;
}

// The label of a text node and the global text its binding shows; null for other nodes.
struct LabelNode {
  u32 node;
  Cells10StringRecord C::*label;
  usize text;
};
constexpr LabelNode kLabels[5] = {{8, &C::label1, C::kLabel1Text},
                                  {10, &C::label2, C::kLabel2Text},
                                  {12, &C::label3, C::kLabel3Text},
                                  {14, &C::label4, C::kLabel4Text},
                                  {16, &C::number_label, C::kNumberLabelText}};
const LabelNode* label_at(u32 node) {
  for (const LabelNode& l : kLabels)
    if (l.node == node) return &l;
  return nullptr;
}

// A rectangle from a part's own cells.
template <class Part>
ItemRect* cells_rect(ItemRect* out, Part& p, f32 y) {
  const f32 x = p.x.get();
  const f32 w = p.width.get();
  *out = {x, y, w, p.height.get()};
  return out;
}
// Grid child k from the grid's two caches.
ItemRect* grid_cell(ItemRect* out, C& r, u64 k) {
  const f32 x = kit::cache_at(r.form_layout_h, 2 * k);
  const f32 y = kit::cache_at(r.form_layout, 2 * k);
  const f32 w = kit::cache_at(r.form_layout_h, 2 * k + 1);
  *out = {x, y, w, kit::cache_at(r.form_layout, 2 * k + 1)};
  return out;
}
// Column child k: at the inset, as wide as the popup less 28; the heading kCellHeight high.
ItemRect* column_cell(ItemRect* out, C& r, u64 k) {
  const f32 y = kit::cache_at(r.column_layout, 2 * k);
  const f32 w = kit::width_less_28(r.root_item.width.get());
  const f32 h = k == 0 ? C::kCellHeight : kit::cache_at(r.column_layout, 2 * k + 1);
  *out = {C::kInset, y, w, h};
  return out;
}
// A frame of the fields row: its slot, as high as the row's grid cell.
ItemRect* frame_cell(ItemRect* out, C& r, u64 k) {
  const f32 x = kit::cache_at(r.fields_row_layout, 2 * k);
  const f32 w = kit::cache_at(r.fields_row_layout, 2 * k + 1);
  *out = {x, 0, w, kit::cache_at(r.form_layout, 19)};
  return out;
}

}  // namespace

ItemRect* C::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  C& r = self.as<C>();
  if (const u32 l = kHeadingRange.of(item)) return Embedded05::read_layout_arrays(out, r.heading, l);
  if (const u32 l = kFirstEntryRange.of(item)) return Embedded04::item_rect(out, r.first_entry_field, l);
  if (const u32 l = kSecondEntryRange.of(item)) return Embedded04::item_rect(out, r.second_entry_field, l);
  if (const u32 l = kCursor1Range.of(item)) return ModelCursor::item_rect(out, r.cursor1, l);
  if (const u32 l = kCursor2Range.of(item)) return ModelCursor::item_rect(out, r.cursor2, l);
  if (const u32 l = kCursor3Range.of(item)) return ModelCursor::item_rect(out, r.cursor3, l);
  if (const u32 l = kCursor4Range.of(item)) return ModelCursor::item_rect(out, r.cursor4, l);
  if (const u32 l = kFirstNumberRange.of(item)) return Embedded04::item_rect(out, r.first_number_field, l);
  if (const u32 l = kSecondNumberRange.of(item)) return Embedded04::item_rect(out, r.second_number_field, l);
  if (const u32 l = kCommitRange.of(item)) return ConditionalTrio::dispatch_kind5(out, r.commit_button, l);
  if (const u32 l = kCancelRange.of(item)) return ConditionalTrio::dispatch_kind5(out, r.cancel_button, l);
  if (label_at(item) != nullptr) return grid_cell(out, r, item - 8);
  if (Embedded04* f = field_at(r, item)) return cells_rect(out, *f, f->y.get());
  if (ModelCursor* m = cursor_at(r, item)) return cells_rect(out, *m, m->y.get());
  if (ConditionalTrio* b = button_at(r, item)) {
    const f32 x = b->pos_a.get();
    const f32 w = b->width.get();
    *out = {x, 0, w, b->height.get()};
    return out;
  }
  switch (item) {
    case 0:
    case 1:
    case 2: return InlineShape::full(out, r.root_item);
    case kHeading: return column_cell(out, r, 0);
    case 4: return column_cell(out, r, 1);   // the form grid
    case 5: return column_cell(out, r, 2);   // the buttons row
    case 15: return grid_cell(out, r, 7);    // the cursors row
    case 17: return grid_cell(out, r, 9);    // the fields row
    case 67: return frame_cell(out, r, 0);
    case 69: return frame_cell(out, r, 2);
    case 68: {
      const f32 x = kit::cache_at(r.fields_row_layout, 2);
      const f32 w = r.separator_label.width.get();
      *out = {x, 0, w, r.separator_label.height.get()};
      return out;
    }
    default: return tree::rect_zero(out);
  }
}

// Roles: the texts 12, the entry and number fields 16, the selectors 3, the buttons 1.
u32 C::item_role(InstanceRef self, u32 item) {
  C& r = self.as<C>();
  if (item == 6 || item == 68 || label_at(item) != nullptr) return 12;
  if (field_at(r, item) != nullptr) return 16;
  if (cursor_at(r, item) != nullptr) return 3;
  if (button_at(r, item) != nullptr) return 1;
  return 0;
}

bool C::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  C& r = self.as<C>();
  if (const u32 l = kFirstEntryRange.of(item)) return Embedded04::string_property_02(r.first_entry_field, l, kind, out);
  if (const u32 l = kSecondEntryRange.of(item)) return Embedded04::string_property_02(r.second_entry_field, l, kind, out);
  if (const u32 l = kCursor1Range.of(item)) return ModelCursor::item_string_property(r.cursor1, l, kind, out);
  if (const u32 l = kCursor2Range.of(item)) return ModelCursor::item_string_property(r.cursor2, l, kind, out);
  if (const u32 l = kCursor3Range.of(item)) return ModelCursor::item_string_property(r.cursor3, l, kind, out);
  if (const u32 l = kCursor4Range.of(item)) return ModelCursor::item_string_property(r.cursor4, l, kind, out);
  if (const u32 l = kFirstNumberRange.of(item)) return Embedded04::string_property_02(r.first_number_field, l, kind, out);
  if (const u32 l = kSecondNumberRange.of(item)) return Embedded04::string_property_02(r.second_number_field, l, kind, out);
  if (const u32 l = kCommitRange.of(item)) return ConditionalTrio::string_property_01(r.commit_button, l, kind, out);
  if (const u32 l = kCancelRange.of(item)) return ConditionalTrio::string_property_01(r.cancel_button, l, kind, out);
  if (Embedded04* f = field_at(r, item)) return Embedded04::string_property_02(*f, 0, kind, out);
  if (ModelCursor* m = cursor_at(r, item)) return ModelCursor::item_string_property(*m, 0, kind, out);
  if (ConditionalTrio* b = button_at(r, item)) return ConditionalTrio::string_property_01(*b, 0, kind, out);
  if (kind != kStringKind) return false;
  if (item == 6) {
    *out = r.heading.title.get();
    return true;
  }
  if (item == 68) {
    *out = strings::from_slice(kSeparatorText);
    return true;
  }
  if (const LabelNode* l = label_at(item)) {
    *out = kit::globals_of(r.self_ref).global_texts->text(l->text).get();
    return true;
  }
  return false;
}

// Kind 3 on a selector's root opens its list; kind 0 on a button's root presses it; an entry or
// number field's root takes the field's own actions (kind 5 sets its text). Nothing else acts.
void C::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  C& r = self.as<C>();
  if (Embedded04* f = field_at(r, item)) return Embedded04::item_action(*f, 0, action);
  if (ConditionalTrio* b = button_at(r, item)) return ConditionalTrio::item_action(*b, 0, action);
  if (ModelCursor* m = cursor_at(r, item); m != nullptr && action->kind == 3) {
    const InstanceHandle held = tree::upgrade_self(m->self_ref);  // for the length of the call
    callbacks::invoke(m->open_request);
  }
}

// The same nodes, as the bit of their action kind: 32 the fields, 8 the selectors, 1 the buttons.
u32 C::item_actions(InstanceRef self, u32 item) {
  C& r = self.as<C>();
  if (field_at(r, item) != nullptr) return 1u << 5;
  if (cursor_at(r, item) != nullptr) return 1u << 3;
  if (button_at(r, item) != nullptr) return 1u << 0;
  return 0;
}

}  // namespace ui
