// Panel three's settings page (Embedded13): its item queries, with part-local indices (tree index
// less 713). The own items answer from the layout caches and the panel's width; the items of the
// six parts go to the parts' own queries with their own indices; the parts' roots answer here.
#include "ui/panels/embedded16/embedded13.h"
#include "ui/panels/item_queries.h"

namespace ui {

namespace {

using P = Embedded13;
namespace p3 = panel_three;

// The tree of Embedded13 as its queries number it.
static_assert(tree::part_root<&P::selector_1>() == 10 && tree::part_first_child<&P::selector_1>() == 11 &&
              tree::part_root<&P::entry_1>() == 20 && tree::part_first_child<&P::entry_1>() == 21 &&
              tree::part_root<&P::selector_2>() == 31 && tree::part_first_child<&P::selector_2>() == 32 &&
              tree::part_root<&P::entry_2>() == 47 && tree::part_first_child<&P::entry_2>() == 48 &&
              tree::part_root<&P::entry_3>() == 59 && tree::part_first_child<&P::entry_3>() == 60 &&
              tree::part_root<&P::entry_4>() == 71 && tree::part_first_child<&P::entry_4>() == 72);
static_assert(tree::local_node<&P::group_1_title_slot>() == 3 && tree::local_node<&P::group_2_title_slot>() == 39);

f32 at(PropertyCell<CountedArray<f32>>& cache, u64 k) { return kit::cache_at(cache, k); }

// The six parts, and among them the selectors and the fields whose roots answer here.
using Parts = panels::PartList<&P::selector_1, &P::entry_1, &P::selector_2, &P::entry_2, &P::entry_3, &P::entry_4>;
using Selectors = panels::PartList<&P::selector_1, &P::selector_2>;
using Entries = panels::PartList<&P::entry_1, &P::entry_2, &P::entry_3, &P::entry_4>;

// Row k's cache (1 to 6), and the local index of its label.
PropertyCell<CountedArray<f32>>& row_cache(P& p, u32 k) {
  PropertyCell<CountedArray<f32>>* caches[] = {&p.row_1_layout_cache, &p.row_2_layout_cache, &p.row_3_layout_cache,
                                               &p.row_4_layout_cache, &p.row_5_layout_cache, &p.row_6_layout_cache};
  return *caches[k - 1];
}
constexpr u32 kLabels[6] = {9, 18, 30, 45, 57, 69};
// The control of row k: the cursor roots and the fields' frames.
constexpr u32 kControls[6] = {10, 19, 31, 46, 58, 70};

ItemRect own_rect(P& p, u32 d) {
  const auto w = [&] { return p.panel_width.get(); };
  switch (d) {
    case 1: case 2: {
      const u64 j = d - 1;
      const f32 y = at(p.panel_layout_cache, 2 * j);
      return {p3::kSectionInsetX, y, p3::section_width(w()), at(p.panel_layout_cache, 2 * j + 1)};
    }
    case 4: { const f32 y = at(p.group_1_layout_cache, 2); return {0, y, p3::clip_width(w()), at(p.group_1_layout_cache, 3)}; }
    case 40: { const f32 y = at(p.group_2_layout_cache, 2); return {0, y, p3::clip_width(w()), at(p.group_2_layout_cache, 3)}; }
    case 5: return {0, 0, p3::clip_width(w()), at(p.group_1_layout_cache, 3)};
    case 41: return {0, 0, p3::clip_width(w()), at(p.group_2_layout_cache, 3)};
    case 6: case 7: case 8: {
      const f32 y = at(p.group_1_body_layout_cache, 2 * (d - 6));
      return {p3::kBodyInsetX, y, p3::row_width(w()), P::kRowHeight};
    }
    case 42: case 43: case 44: {
      const f32 y = at(p.group_2_body_layout_cache, 2 * (d - 42));
      return {p3::kBodyInsetX, y, p3::row_width(w()), P::kRowHeight};
    }
    case 20: case 47: case 59: case 71: return {0, 0, P::kControlWidth, P::kRowHeight};
    default: break;
  }
  for (u32 k = 1; k <= 6; ++k) {
    if (d == kLabels[k - 1]) return {at(row_cache(p, k), 0), 0, P::kLabelWidth, P::kRowHeight};
    if (d == kControls[k - 1]) return {at(row_cache(p, k), 2), 0, P::kControlWidth, P::kRowHeight};
  }
  return {0, 0, 0, 0};  // the root, the title nodes, anything past the page
}

PropertyCell<CountedText>* label_text(P& p, u32 d) {
  PropertyCell<CountedText>* texts[] = {&p.row_1_text, &p.row_2_text, &p.row_3_text,
                                        &p.row_4_text, &p.row_5_text, &p.row_6_text};
  for (u32 k = 0; k < 6; ++k)
    if (d == kLabels[k]) return texts[k];
  return nullptr;
}

struct ActionOf {
  const ItemAction* action;
  void operator()(ModelCursor&, u32) const {}
  void operator()(Embedded04& e, u32 i) const { Embedded04::item_action(e, i, action); }
};

}  // namespace

ItemRect* P::item_rect(ItemRect* out, P& p, u32 d) {
  if (Parts::rect(p, d, out)) return out;
  *out = own_rect(p, d);
  return out;
}

// A label answers its row's text (the shared text) as kind 12. A cursor's root answers its
// enabled and open flags and its current text, a field's root its enabled and read-only flags,
// its text and its placeholder: the parts' own answers for their item 0, which are those.
bool P::item_string_property(P& p, u32 d, u32 kind, CountedText* out) {
  if (PropertyCell<CountedText>* text = label_text(p, d)) {
    if (kind != 12) return false;
    *out = text->get();
    return true;
  }
  if (ModelCursor* c = Selectors::at_root(p, d)) return ModelCursor::item_string_property(*c, 0, kind, out);
  if (Embedded04* e = Entries::at_root(p, d)) return Embedded04::string_property_02(*e, 0, kind, out);
  return Parts::string(p, d, kind, out);
}

// A cursor's root opens its list on action 3; a field's root takes a text on action 5 (its own
// text-setting callback, invoked by take, call, put back); the fields' items go to the field.
void P::item_action(P& p, u32 d, const ItemAction* action) {
  if (ModelCursor* c = Selectors::at_root(p, d)) return panels::root_action(*c, action);
  if (Embedded04* e = Entries::at_root(p, d)) return Embedded04::item_action(*e, 0, action);
  Parts::with_part(p, d, ActionOf{action});
}

}  // namespace ui
