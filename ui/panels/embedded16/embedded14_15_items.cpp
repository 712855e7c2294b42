// The item operations of panel three's two settings sections, Embedded14 (four rows of a label
// and a text field) and Embedded15 (one row of a label and a model cursor), with part-local
// indices (tree index less 823 and 905): the rectangles from the sections' layout caches and
// width, the labels' texts, the parts' roots, and the parts' own items passed on with their own
// indices. Embedded15's dynamic indices look at their lowest bit only.
#include <optional>

#include "ui/panels/embedded16/embedded14_15.h"
#include "ui/panels/embedded16/panel_three_layout.h"

namespace ui {

namespace {

namespace p3 = panel_three;

// The label width and the control height the panel gives the sections' rows.
constexpr f32 kLabelWidth = 240, kRowHeight = 30;
constexpr u32 kTextProperty = 12;

f32 at(PropertyCell<CountedArray<f32>>& cache, u64 k) { return kit::cache_at(cache, k); }

// The section, its clip and its body, alike in both sections: the section from the outer cache,
// the clip and the body from the section's.
template <class S>
bool frame_rect(S& s, u32 local, ItemRect* out) {
  switch (local) {
    case 1: {
      const f32 y = at(s.section_layout, 0);
      *out = {p3::kSectionInsetX, y, p3::section_width(s.width.get()), at(s.section_layout, 1)};
      return true;
    }
    case 3: {
      const f32 y = at(s.body_layout, 2);
      *out = {0, y, p3::clip_width(s.width.get()), at(s.body_layout, 3)};
      return true;
    }
    case 4: *out = {0, 0, p3::clip_width(s.width.get()), at(s.body_layout, 3)}; return true;
    default: return false;
  }
}

// --- Embedded14 ---------------------------------------------------------------------------------

using E14 = Embedded14;

static_assert(tree::part_root<&E14::row_entry_1>() == 10 && tree::part_root<&E14::row_entry_2>() == 21 &&
              tree::part_root<&E14::row_entry_3>() == 32 && tree::part_root<&E14::row_entry_4>() == 43 &&
              tree::part_first_child<&E14::row_entry_4>() == 44 && tree::local_node<&E14::if_part50>() == 2);

constexpr u32 kEntryRoots[4] = {10, 21, 32, 43};
constexpr u32 kEntryItems = 9;

struct Row14 {
  Embedded04& entry;
  PropertyCell<CountedText>& text;
  PropertyCell<CountedArray<f32>>& cache;
};
Row14 row_of(E14& s, u32 k) {
  switch (k) {
    case 1: return {s.row_entry_1, s.row_text_1, s.row_layout_1};
    case 2: return {s.row_entry_2, s.row_text_2, s.row_layout_2};
    case 3: return {s.row_entry_3, s.row_text_3, s.row_layout_3};
    default: return {s.row_entry_4, s.row_text_4, s.row_layout_4};
  }
}

// Where a local index falls among the rows: row k (1 to 4) and its item within it, 0 the label,
// 1 the field's root, 2 to 10 the field's items 1 to 9.
struct RowItem {
  u32 row;
  u32 item;
};
std::optional<RowItem> row_item(u32 local) {
  for (u32 k = 1; k <= 4; ++k) {
    const u32 root = kEntryRoots[k - 1];
    if (local + 1 >= root && local <= root + kEntryItems) return RowItem{k, local + 1 - root};
  }
  return std::nullopt;
}

}  // namespace

ItemRect* E14::item_rect(ItemRect* out, E14& s, u32 local) {
  if (frame_rect(s, local, out)) return out;
  if (local >= 5 && local <= 8) {
    const u64 j = local - 5;
    const f32 y = at(s.rows_layout, 2 * j);
    *out = {p3::kBodyInsetX, y, p3::row_width(s.width.get()), at(s.rows_layout, 2 * j + 1)};
    return out;
  }
  if (const std::optional<RowItem> r = row_item(local)) {
    const Row14 row = row_of(s, r->row);
    if (r->item == 0) {
      const f32 x = at(row.cache, 0);
      *out = {x, 0, kLabelWidth, at(s.rows_layout, 2 * r->row - 1)};
    } else if (r->item == 1) {
      const f32 x = at(row.cache, 2);
      *out = {x, 0, at(row.cache, 3), kRowHeight};
    } else {
      Embedded04::item_rect(out, row.entry, r->item - 1);
    }
    return out;
  }
  return tree::rect_zero(out);  // the root, the conditional's node, anything past the section
}

// A label answers its row's text as kind 12. A field's root answers its enabled and read-only
// flags, its text and its placeholder (the field's own answers for its item 0, which are those),
// and the field's items whatever the field answers for them.
bool E14::item_string_property(E14& s, u32 local, u32 kind, CountedText* out) {
  const std::optional<RowItem> r = row_item(local);
  if (!r) return false;
  const Row14 row = row_of(s, r->row);
  if (r->item == 0) {
    if (kind != kTextProperty) return false;
    *out = row.text.get();
    return true;
  }
  return Embedded04::string_property_02(row.entry, r->item - 1, kind, out);
}

// A field's root takes a text on action 5 through its own text-setting callback (take, call, put
// back); other actions on the root, and actions on the field's items, go to the field.
void E14::item_action(E14& s, u32 local, const ItemAction* action) {
  const std::optional<RowItem> r = row_item(local);
  if (!r || r->item == 0) return;
  Embedded04::item_action(row_of(s, r->row).entry, r->item - 1, action);
}

// --- Embedded15 ---------------------------------------------------------------------------------

namespace {
using E15 = Embedded15;
static_assert(tree::part_root<&E15::row_cursor>() == 7 && tree::part_first_child<&E15::row_cursor>() == 8 &&
              tree::local_node<&E15::if_part51>() == 2);
constexpr u32 kCursorRoot = 7, kCursorItems = 7;
// The section's two nodes by the lowest bit of the index: odd the cursor's, even its own.
u32 node_of(u32 local) { return local & 1; }
}  // namespace

WalkResult E15::walk_dynamic(E15& s, u32 local, u8 order, TreeVisitor v) {
  return kit::walk_part(s, node_of(local), order, v);
}
DynamicSpan E15::dynamic_span(E15& s, u32 local) { return kit::span_of_part(s, node_of(local)); }
void E15::dynamic_instance(E15& s, u32 local, u64 row, InstanceWeak* out) {
  kit::instance_of_part(s, node_of(local), row, out);
}

ItemRect* E15::item_rect(ItemRect* out, E15& s, u32 local) {
  if (frame_rect(s, local, out)) return out;
  switch (local) {
    case 5: *out = {p3::kBodyInsetX, at(s.rows_layout, 0), p3::row_width(s.width.get()), kRowHeight}; return out;
    case 6: *out = {at(s.row_layout, 0), 0, kLabelWidth, kRowHeight}; return out;
    case 7: {
      const f32 x = at(s.row_layout, 2);
      *out = {x, 0, at(s.row_layout, 3), kRowHeight};
      return out;
    }
    default: break;
  }
  if (local > kCursorRoot && local <= kCursorRoot + kCursorItems) {
    return ModelCursor::item_rect(out, s.row_cursor, local - kCursorRoot);
  }
  return tree::rect_zero(out);
}

// The label answers its row's text as kind 12; the cursor's root answers its enabled and open
// flags and its current text (the cursor's own answers for its item 0, which are those), and the
// cursor's items whatever the cursor answers for them.
bool E15::item_string_property(E15& s, u32 local, u32 kind, CountedText* out) {
  if (local == 6) {
    if (kind != kTextProperty) return false;
    *out = s.row_text.get();
    return true;
  }
  if (local >= kCursorRoot && local <= kCursorRoot + kCursorItems) {
    return ModelCursor::item_string_property(s.row_cursor, local - kCursorRoot, kind, out);
  }
  return false;
}

}  // namespace ui
