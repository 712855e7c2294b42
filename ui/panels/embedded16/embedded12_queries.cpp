// Embedded12's item queries and geometry, with the local index (the panel's index less 560): the
// ten parts' children go to the parts' own queries, rebased so that a part's first child is 1;
// the own items answer from the layout caches, the width and the constants.
#include "ui/panels/embedded16/embedded12.h"
#include "ui/panels/item_queries.h"

namespace ui {

namespace {

using P = Embedded12;
namespace p3 = panel_three;

static_assert(tree::part_root<&P::selector_1>() == 11 && tree::part_first_child<&P::selector_1>() == 12 &&
              tree::part_root<&P::selector_2>() == 33 && tree::part_root<&P::button_1>() == 49 &&
              tree::part_first_child<&P::button_1>() == 52 && tree::part_first_child<&P::button_3>() == 66 &&
              tree::part_root<&P::button_4>() == 77 && tree::part_first_child<&P::button_6>() == 94 &&
              tree::part_root<&P::selector_3>() == 107 && tree::part_root<&P::selector_4>() == 116 &&
              tree::part_first_child<&P::selector_4>() == 117);
static_assert(tree::local_node<&P::if_part_39_slot>() == 27 && tree::local_node<&P::if_part_43_slot>() == 23 &&
              tree::local_node<&P::if_part_44_slot>() == 24 && tree::local_node<&P::if_part_40_slot>() == 28 &&
              tree::local_node<&P::if_part_41_slot>() == 30 && tree::local_node<&P::if_part_42_slot>() == 31);

using Cache = PropertyCell<CountedArray<f32>>;
f32 at(Cache& cache, u64 k) { return kit::cache_at(cache, k); }

// A section child placed by its section's cache at slot 1 (the clip) or a body child placed by
// its body's cache at slot j: x, y from the cache, the width given, the height from the cache.
ItemRect placed(f32 x, Cache& cache, u64 j, f32 width) {
  const f32 y = at(cache, 2 * j);
  return {x, y, width, at(cache, 2 * j + 1)};
}
// A child of a row: x (and width, unless fixed) from the row's cache at slot j, y 0, the height
// of the row's slot in its body.
using panels::row_child;
ItemRect fixed_child(Cache& row, u64 j, f32 width, Cache& body, u64 body_slot) {
  const f32 x = at(row, 2 * j);
  return {x, 0, width, at(body, 2 * body_slot + 1)};
}

struct Section {
  Cache P::*layout;
  Cache P::*body;
};
constexpr Section kSections[5] = {{&P::section_1_layout_cache, &P::section_1_body_layout_cache},
                                  {&P::section_2_layout_cache, &P::section_2_body_layout_cache},
                                  {&P::section_3_layout_cache, &P::section_3_body_layout_cache},
                                  {&P::section_4_layout_cache, &P::section_4_body_layout_cache},
                                  {&P::section_5_layout_cache, &P::section_5_body_layout_cache}};
// The local indices of the five clips and bodies.
constexpr u32 kClips[5] = {7, 20, 42, 74, 102};

ItemRect own_rect(P& p, u32 d) {
  const f32 w = p.width.get();
  for (u32 k = 0; k < 5; ++k) {
    if (d == k + 1) return placed(p3::kSectionInsetX, p.sections_layout_cache, k, p3::section_width(w));
    if (d == kClips[k]) return placed(0, p.*kSections[k].layout, 1, p3::clip_width(w));
    if (d == kClips[k] + 1) return {0, 0, p3::clip_width(w), at(p.*kSections[k].layout, 3)};
  }
  switch (d) {
    case 9: return placed(p3::kBodyInsetX, p.section_1_body_layout_cache, 0, p3::row_width(w));
    case 22: return placed(p3::kBodyInsetX, p.section_2_body_layout_cache, 0, p3::row_width(w));
    case 25: return placed(p3::kBodyInsetX, p.section_2_body_layout_cache, 3, p3::row_width(w));
    case 44: case 45: case 46: case 47: case 48:
      return placed(p3::kBodyInsetX, p.section_3_body_layout_cache, d - 44, p3::row_width(w));
    case 76: return placed(p3::kBodyInsetX, p.section_4_body_layout_cache, 0, p3::row_width(w));
    case 104: case 105: return placed(p3::kBodyInsetX, p.section_5_body_layout_cache, d - 104, p3::row_width(w));
    case 10: return fixed_child(p.section_1_row_layout_cache, 0, P::kLabelWidth, p.section_1_body_layout_cache, 0);
    case 11: return row_child(p.section_1_row_layout_cache, 1, p.section_1_body_layout_cache, 0);
    case 26: return row_child(p.section_2_info_row_layout_cache, 0, p.section_2_body_layout_cache, 0);
    case 29: return row_child(p.section_2_info_row_layout_cache, 3, p.section_2_body_layout_cache, 0);
    case 32: return fixed_child(p.section_2_row_layout_cache, 0, P::kLabelWidth, p.section_2_body_layout_cache, 3);
    case 33: return row_child(p.section_2_row_layout_cache, 1, p.section_2_body_layout_cache, 3);
    case 49: case 50: case 51:
      return fixed_child(p.section_3_button_row_layout_cache, d - 49, P::kButtonWidths[d - 49],
                         p.section_3_body_layout_cache, 4);
    case 77: case 78: case 79:
      return fixed_child(p.section_4_button_row_layout_cache, d - 77, P::kButtonWidths[d - 77 + 3],
                         p.section_4_body_layout_cache, 0);
    case 106: return fixed_child(p.section_5_row_1_layout_cache, 0, P::kLabelWidth, p.section_5_body_layout_cache, 0);
    case 107: return row_child(p.section_5_row_1_layout_cache, 1, p.section_5_body_layout_cache, 0);
    case 115: return fixed_child(p.section_5_row_2_layout_cache, 0, P::kLabelWidth, p.section_5_body_layout_cache, 1);
    case 116: return row_child(p.section_5_row_2_layout_cache, 1, p.section_5_body_layout_cache, 1);
    // The eleven dynamic nodes, and every index past the last part's children (a query for 124
    // or more would otherwise reach the fourth cursor with an index past its seven children).
    default: return {0, 0, 0, 0};
  }
}

// The ten parts, and among them the buttons and the selectors whose roots answer here.
using Parts = panels::PartList<&P::selector_1, &P::selector_2, &P::button_1, &P::button_2, &P::button_3,
                               &P::button_4, &P::button_5, &P::button_6, &P::selector_3, &P::selector_4>;
using Buttons = panels::PartList<&P::button_1, &P::button_2, &P::button_3, &P::button_4, &P::button_5, &P::button_6>;
using Selectors = panels::PartList<&P::selector_1, &P::selector_2, &P::selector_3, &P::selector_4>;

// The text cell that item d answers for kind 12: the labels their row's text, the simple text
// items their own text.
PropertyCell<CountedText>* text_of(P& p, u32 d) {
  switch (d) {
    case 10: return &p.section_1_row_text;
    case 32: return &p.section_2_row_text;
    case 106: return &p.section_5_row_1_text;
    case 115: return &p.section_5_row_2_text;
    case 26: return &p.section_2_info.text;
    case 44: return &p.section_3_line_1.text;
    case 45: return &p.section_3_line_2.text;
    case 46: return &p.section_3_line_3.text;
    case 47: return &p.section_3_line_4.text;
    default: return nullptr;
  }
}

// Role codes of the items 10 to 116 that carry accessibility data; every other item 0.
constexpr u32 kRoleText = 12, kRoleCursor = 1, kRoleTrio = 3;

}  // namespace

ItemRect* P::item_rect(ItemRect* out, P& p, u32 d) {
  if (Parts::rect(p, d, out)) return out;
  *out = own_rect(p, d);
  return out;
}

u32 P::item_role(u32 d) {
  switch (d) {
    case 10: case 26: case 32: case 44: case 45: case 46: case 47: case 106: case 115: return kRoleText;
    case 11: case 33: case 107: case 116: return kRoleCursor;
    case 49: case 50: case 51: case 77: case 78: case 79: return kRoleTrio;
    default: return 0;
  }
}

bool P::item_string_property(P& p, u32 d, u32 kind, CountedText* out) {
  if (PropertyCell<CountedText>* text = text_of(p, d)) {
    if (kind != kTextProperty) return false;
    *out = text->get();
    return true;
  }
  // A part's root: its own answers for its node 0, whatever the kind.
  if (ConditionalTrio* t = Buttons::at_root(p, d)) return ConditionalTrio::string_property_01(*t, 0, kind, out);
  if (ModelCursor* c = Selectors::at_root(p, d)) return ModelCursor::item_string_property(*c, 0, kind, out);
  return Parts::string(p, d, kind, out);
}

void P::item_action(P& p, u32 d, const ItemAction* action) {
  if (ConditionalTrio* t = Buttons::at_root(p, d)) return panels::root_action(*t, action);
  if (ModelCursor* c = Selectors::at_root(p, d)) return panels::root_action(*c, action);
}

u32 P::item_actions(u32 d) {
  switch (d) {
    case 49: case 50: case 51: case 77: case 78: case 79: return kTrioActions;
    case 11: case 33: case 107: case 116: return kCursorActions;
    default: return 0;
  }
}

}  // namespace ui
