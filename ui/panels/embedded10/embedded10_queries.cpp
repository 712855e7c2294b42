// Panel two's item queries, with local indices (root index less 382): the part ranges go to the
// parts' own queries, rebased so that a part's first child is 1; the own items answer from the
// layout caches, the panel's width and the global texts.
#include "ui/panels/embedded10/embedded10.h"
#include "ui/panels/item_queries.h"

namespace ui {

namespace {

using P = Embedded10;
using C = panels::PanelConstants;

// Pins some of the literal indices that the switches below rely on. If the item tree shifts one of
// these four positions, the build stops here instead of letting rectangles, roles and actions
// answer for the wrong item.
static_assert(tree::part_root<&P::embedded03>() == 6 && tree::part_root<&P::trio_1>() == 47 &&
              tree::part_root<&P::cursor_2>() == 115 && tree::part_first_child<&P::trio_6>() == 100);

f32 at(PropertyCell<CountedArray<f32>>& cache, u64 k) { return kit::cache_at(cache, k); }

// A child of a row: x and width from the row's cache (slot j), the height of the row.
ItemRect child(PropertyCell<CountedArray<f32>>& row, u64 j, PropertyCell<CountedArray<f32>>& around) {
  return panels::row_child(row, j, around, 0);
}

// The lambdas put off reading the panel's width until a case needs it, so row children, the spacer
// and the default never read it.
ItemRect own_rect(P& p, u32 d) {
  auto wide = [&] { return p.width.get() + C::kExtentOffset; };
  auto frame = [&] { return panels::frame_width(p.width.get()); };
  auto row = [&] { return panels::row_size(p.width.get()); };
  switch (d) {
    // Each child of the top box owns a pair of entries, position then height. Item 3 gives j = 2
    // and so reads entries 4 and 5; entry 5 is also the one layout 5 is solved from.
    case 1: case 2: case 3: case 4: {
      const u64 j = d - 1;
      const f32 y = at(p.layout12_cache, 2 * j);
      return {0, y, wide(), at(p.layout12_cache, 2 * j + 1)};
    }
    case 5: return {0, 0, wide(), at(p.layout1_cache, 1)};
    case 6: { const f32 y = at(p.layout1_cache, 0); return {0, y, wide(), at(p.layout1_cache, 1)}; }
    // The height is entry 3, the same one layout 3 is solved from, so the drawn box and its
    // content agree. Items 60 and 109 follow the same pattern with layouts 5 and 9.
    case 43: { const f32 y = at(p.layout2_cache, 2); return {0, y, frame(), at(p.layout2_cache, 3)}; }
    case 44: return {0, 0, frame(), at(p.layout2_cache, 3)};
    case 45: { const f32 y = at(p.layout3_cache, 0); return {C::kRowOffset, y, row(), at(p.layout3_cache, 1)}; }
    case 46: case 47: return child(p.layout4_cache, d - 46, p.layout3_cache);
    case 60: { const f32 y = at(p.layout5_cache, 2); return {0, y, frame(), at(p.layout5_cache, 3)}; }
    case 61: return {0, 0, frame(), at(p.layout5_cache, 3)};
    case 62: { const f32 y = at(p.layout6_cache, 0); return {C::kRowOffset, y, row(), at(p.layout6_cache, 1)}; }
    // The spacer is slot 4 of row two (67 - 63), hence entry 8 for its x. Its width is the
    // constant spacing, not a cache entry.
    case 67: { const f32 x = at(p.layout7_cache, 8); return {x, 0, C::kBoxSpacing, at(p.layout6_cache, 1)}; }
    // Item 67 is missing from these labels but still takes up a slot, so 68 maps to slot 5,
    // matching the order in which row_two adds its children.
    case 63: case 64: case 65: case 66: case 68: case 69: case 70: case 71:
      return child(p.layout7_cache, d - 63, p.layout6_cache);
    case 107: { const f32 y = at(p.layout8_cache, 0); return {0, y, wide(), at(p.layout8_cache, 1)}; }
    case 109: { const f32 y = at(p.layout9_cache, 2); return {0, y, frame(), at(p.layout9_cache, 3)}; }
    case 110: return {0, 0, frame(), at(p.layout9_cache, 3)};
    case 111: { const f32 y = at(p.layout10_cache, 0); return {C::kRowOffset, y, row(), at(p.layout10_cache, 1)}; }
    case 112: case 113: case 114: case 115: return child(p.layout11_cache, d - 112, p.layout10_cache);
    default: return {0, 0, 0, 0};  // the panel's element and the seven dynamic nodes
  }
}

// The nine parts, and among them the trios and the cursors whose roots answer here.
using Parts = panels::PartList<&P::embedded03, &P::trio_1, &P::trio_2, &P::trio_3, &P::trio_4, &P::trio_5,
                               &P::trio_6, &P::cursor_1, &P::cursor_2>;
using Trios = panels::PartList<&P::trio_1, &P::trio_2, &P::trio_3, &P::trio_4, &P::trio_5, &P::trio_6>;
using Cursors = panels::PartList<&P::cursor_1, &P::cursor_2>;

}  // namespace

ItemRect* P::item_rect(ItemRect* out, P& p, u32 d) {
  // Items inside a part are answered by that part; the roots of the parts, such as 6 and 47, fall
  // through to own_rect because the panel's caches place them.
  if (Parts::rect(p, d, out)) return out;
  *out = own_rect(p, d);
  return out;
}

u32 P::item_role(u32 d) {
  using namespace panels;
  // The list part's root is 6 and its first child 7, so 8 is its second child, the one item in
  // this range with a role.
  if (d >= 7 && d <= 41) return d == 8 ? kRoleListSecond : 0;
  switch (d) {
    case 43: case 60: case 109: return kRoleBox;
    case 46: case 63: case 65: case 68: case 112: case 114: return kRoleText;
    case 47: case 64: case 66: case 69: case 70: case 71: return kRoleTrio;
    case 113: case 115: return kRoleCursor;
    default: return 0;
  }
}

bool P::item_string_property(P& p, u32 d, u32 kind, CountedText* out) {
  auto label = [&](usize n) {
    // Any other kind returns false and leaves the output untouched.
    if (kind != panels::kTextKind) return false;
    *out = globals_of(p.self_ref).global_texts->text(n).get();
    return true;
  };
  switch (d) {
    case 46: return label(156);
    case 63: return label(113);
    case 65: return label(171);
    case 68: return label(85);
    case 112: return label(100);
    case 114: return label(149);
    default: break;
  }
  // The root lookups give null for an index that is no root, so the query moves on from trios to
  // cursors and finally to the parts' inner items.
  if (ConditionalTrio* t = Trios::at_root(p, d)) return panels::root_string(*t, kind, out);
  if (ModelCursor* c = Cursors::at_root(p, d)) return panels::root_string(*c, kind, out);
  return Parts::string(p, d, kind, out);
}

// Only the trio and cursor roots react; an action on any other index is ignored. These are the
// same eight indices for which item_actions returns a non-zero set, and the two must stay in step.
void P::item_action(P& p, u32 d, const ItemAction* action) {
  if (ConditionalTrio* t = Trios::at_root(p, d)) return panels::root_action(*t, action);
  if (ModelCursor* c = Cursors::at_root(p, d)) return panels::root_action(*c, action);
}

u32 P::item_actions(u32 d) {
  switch (d) {
    case 47: case 64: case 66: case 69: case 70: case 71: return panels::kTrioActions;
    case 113: case 115: return panels::kCursorActions;
    default: return 0;
  }
}

}  // namespace ui
