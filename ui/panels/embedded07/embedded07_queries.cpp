// Panel one's item queries, with the rebased index d (root index less 141): the part ranges go to
// the parts' own queries, rebased so that a part's first child is 1; the own items answer from
// the layout caches, the horizontal extent and the global texts.
#include "ui/panels/embedded07/embedded07.h"
#include "ui/panels/item_queries.h"

namespace ui {

namespace {

using P = Embedded07;
using C = panels::PanelConstants;

// The switches below use plain numbers for the items. These checks tie them to the tree, so that
// moving one of the checked parts stops the build instead of letting an index answer for another
// item.
static_assert(tree::part_root<&P::part_p1_93>() == 1 && tree::part_first_child<&P::part_p1_93>() == 5 &&
              tree::part_root<&P::part_p1_94>() == 44 && tree::part_first_child<&P::part_p1_101>() == 109 &&
              tree::part_root<&P::part_p1_104>() == 126 && tree::part_first_child<&P::part_p1_104>() == 141);

f32 at(PropertyCell<CountedArray<f32>>& cache, u64 k) { return kit::cache_at(cache, k); }

// A child of a row: x and width from the row's cache (slot j), the height of the row.
ItemRect child(PropertyCell<CountedArray<f32>>& row, u64 j, PropertyCell<CountedArray<f32>>& around) {
  return panels::row_child(row, j, around, 0);
}

// The three widths are lambdas, so length_p1_41 is read only in the cases that call one; the
// children of a row, for example, go without it.
ItemRect own_rect(P& p, u32 d) {
  auto wide = [&] { return p.length_p1_41.get() + C::kExtentOffset; };
  auto frame = [&] { return panels::frame_width(p.length_p1_41.get()); };
  auto row = [&] { return panels::row_size(p.length_p1_41.get()); };
  switch (d) {
    case 1: case 2: case 3: case 4: {
      // Item 3 is slot 2, so its y is element 4 and its height element 5.
      const u64 j = d - 1;
      const f32 y = at(p.layout_cache_032, 2 * j);
      return {0, y, wide(), at(p.layout_cache_032, 2 * j + 1)};
    }
    // Slot 1 of the conditional box's cache, as slot 0 belongs to the conditional text.
    case 41: { const f32 y = at(p.layout_cache_001, 2); return {0, y, frame(), at(p.layout_cache_001, 3)}; }
    case 69: { const f32 y = at(p.layout_cache_010, 2); return {0, y, frame(), at(p.layout_cache_010, 3)}; }
    case 118: { const f32 y = at(p.layout_cache_023, 2); return {0, y, frame(), at(p.layout_cache_023, 3)}; }
    // The size of item 41 again but at 0, 0: item 41 already carries the y, and repeating it here
    // would shift the content twice.
    case 42: return {0, 0, frame(), at(p.layout_cache_001, 3)};
    case 70: return {0, 0, frame(), at(p.layout_cache_010, 3)};
    case 119: return {0, 0, frame(), at(p.layout_cache_023, 3)};
    case 43: { const f32 y = at(p.layout_cache_004, 0); return {C::kRowOffset, y, row(), at(p.layout_cache_004, 1)}; }
    case 71: { const f32 y = at(p.layout_cache_013, 0); return {C::kRowOffset, y, row(), at(p.layout_cache_013, 1)}; }
    case 120: { const f32 y = at(p.layout_cache_026, 0); return {C::kRowOffset, y, row(), at(p.layout_cache_026, 1)}; }
    case 44: case 45: case 46: return child(p.layout_cache_007, d - 44, p.layout_cache_004);
    // Slot 4 of the row: x comes from element 8, but the width is the constant and not element 9.
    case 76: { const f32 x = at(p.layout_cache_016, 8); return {x, 0, C::kBoxSpacing, at(p.layout_cache_013, 1)}; }
    case 72: case 73: case 74: case 75: case 77: case 78: case 79: case 80:
      // The list of cases skips 76, but the slots do not: item 77 is slot 5, elements 10 and 11.
      return child(p.layout_cache_016, d - 72, p.layout_cache_013);
    case 116: { const f32 y = at(p.layout_cache_019, 0); return {0, y, wide(), at(p.layout_cache_019, 1)}; }
    case 121: case 122: case 123: case 124: case 125: case 126: return child(p.layout_cache_029, d - 121, p.layout_cache_026);
    default: return {0, 0, 0, 0};  // the panel's element and the three dynamic nodes
  }
}

// The twelve parts, and among them the trios and the cursors whose roots answer here.
using Parts = panels::PartList<&P::part_p1_93, &P::part_p1_94, &P::part_p1_95, &P::part_p1_96, &P::part_p1_97,
                               &P::part_p1_98, &P::part_p1_99, &P::part_p1_100, &P::part_p1_101, &P::part_p1_102,
                               &P::part_p1_103, &P::part_p1_104>;
using Trios = panels::PartList<&P::part_p1_94, &P::part_p1_95, &P::part_p1_96, &P::part_p1_97, &P::part_p1_98,
                               &P::part_p1_99, &P::part_p1_100, &P::part_p1_101>;
using Cursors = panels::PartList<&P::part_p1_102, &P::part_p1_103, &P::part_p1_104>;

}  // namespace

ItemRect* P::item_rect(ItemRect* out, P& p, u32 d) {
  // The parts are asked first, and what none of them claims falls to own_rect, so a part's root
  // such as 44 gets its place from this panel's layout.
  if (Parts::rect(p, d, out)) return out;
  *out = own_rect(p, d);
  return out;
}

u32 P::item_role(u32 d) {
  using namespace panels;
  if (d >= 5 && d <= 39) return d == 6 ? kRoleListSecond : 0;
  switch (d) {
    case 41: case 69: case 118: return kRoleBox;
    case 72: case 74: case 77: case 121: case 123: case 125: return kRoleText;
    case 44: case 45: case 46: case 73: case 75: case 78: case 79: case 80: return kRoleTrio;
    case 122: case 124: case 126: return kRoleCursor;
    default: return 0;
  }
}

bool P::item_string_property(P& p, u32 d, u32 kind, CountedText* out) {
  auto label = [&](usize n) {
    // Another kind returns false with out untouched, and the switch passes that on at once, so
    // these items do not reach the part lookups below.
    if (kind != panels::kTextKind) return false;
    *out = globals_of(p.self_ref).global_texts->text(n).get();
    return true;
  };
  switch (d) {
    case 72: return label(113);
    case 74: return label(171);
    case 77: return label(85);
    case 121: return label(161);
    case 123: return label(184);
    case 125: return label(100);
    default: break;
  }
  // A part's root lies outside the range that starts at its first child, so it is looked up here
  // before Parts::string.
  if (ConditionalTrio* t = Trios::at_root(p, d)) return panels::root_string(*t, kind, out);
  if (ModelCursor* c = Cursors::at_root(p, d)) return panels::root_string(*c, kind, out);
  return Parts::string(p, d, kind, out);
}

// An index that is neither a trio's nor a cursor's root does nothing.
void P::item_action(P& p, u32 d, const ItemAction* action) {
  if (ConditionalTrio* t = Trios::at_root(p, d)) return panels::root_action(*t, action);
  if (ModelCursor* c = Cursors::at_root(p, d)) return panels::root_action(*c, action);
}

u32 P::item_actions(u32 d) {
  // 44 and 126 are the first and last roots with actions, so this test is a shortcut; the default
  // would give 0 for the rest as well. The indices in the switch must stay the roots of Trios and
  // Cursors, or an item would offer actions that item_action drops.
  if (d < 44 || d > 126) return 0;
  switch (d) {
    case 44: case 45: case 46: case 73: case 75: case 78: case 79: case 80: return panels::kTrioActions;
    case 122: case 124: case 126: return panels::kCursorActions;
    default: return 0;
  }
}

}  // namespace ui
