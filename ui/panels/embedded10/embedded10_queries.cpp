// Panel two's item queries, with local indices (root index less 382): the part ranges go to the
// parts' own queries, rebased so that a part's first child is 1; the own items answer from the
// layout caches, the panel's width and the global texts.
#include "ui/panels/embedded10/embedded10.h"
#include "ui/panels/panel_families.h"

namespace ui {

namespace {

using P = Embedded10;
using C = panels::PanelConstants;

static_assert(tree::part_root<&P::embedded03>() == 6 && tree::part_root<&P::trio_1>() == 47 &&
              tree::part_root<&P::cursor_2>() == 115 && tree::part_first_child<&P::trio_6>() == 100);

f32 at(PropertyCell<CountedArray<f32>>& cache, u64 k) { return kit::cache_at(cache, k); }

// A child of a row: x and width from the row's cache (slot j), its height the row's.
ItemRect child(PropertyCell<CountedArray<f32>>& row, u64 j, PropertyCell<CountedArray<f32>>& around) {
  const f32 x = at(row, 2 * j);
  const f32 w = at(row, 2 * j + 1);
  return {x, 0, w, at(around, 1)};
}

ItemRect own_rect(P& p, u32 d) {
  auto wide = [&] { return p.width.get() + C::kExtentOffset; };
  auto frame = [&] { return panels::frame_width(p.width.get()); };
  auto row = [&] { return panels::row_size(p.width.get()); };
  switch (d) {
    case 1: case 2: case 3: case 4: {
      const u64 j = d - 1;
      const f32 y = at(p.layout12_cache, 2 * j);
      return {0, y, wide(), at(p.layout12_cache, 2 * j + 1)};
    }
    case 5: return {0, 0, wide(), at(p.layout1_cache, 1)};
    case 6: { const f32 y = at(p.layout1_cache, 0); return {0, y, wide(), at(p.layout1_cache, 1)}; }
    case 43: { const f32 y = at(p.layout2_cache, 2); return {0, y, frame(), at(p.layout2_cache, 3)}; }
    case 44: return {0, 0, frame(), at(p.layout2_cache, 3)};
    case 45: { const f32 y = at(p.layout3_cache, 0); return {C::kRowOffset, y, row(), at(p.layout3_cache, 1)}; }
    case 46: case 47: return child(p.layout4_cache, d - 46, p.layout3_cache);
    case 60: { const f32 y = at(p.layout5_cache, 2); return {0, y, frame(), at(p.layout5_cache, 3)}; }
    case 61: return {0, 0, frame(), at(p.layout5_cache, 3)};
    case 62: { const f32 y = at(p.layout6_cache, 0); return {C::kRowOffset, y, row(), at(p.layout6_cache, 1)}; }
    case 67: { const f32 x = at(p.layout7_cache, 8); return {x, 0, C::kBoxSpacing, at(p.layout6_cache, 1)}; }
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

// A callable over the part that serves d, or false.
template <class F>
bool with_part(P& p, u32 d, F&& f) {
  return panels::in_part<&P::embedded03>(d, [&](u32 i) { f(p.embedded03, i); }) ||
         panels::in_part<&P::trio_1>(d, [&](u32 i) { f(p.trio_1, i); }) ||
         panels::in_part<&P::trio_2>(d, [&](u32 i) { f(p.trio_2, i); }) ||
         panels::in_part<&P::trio_3>(d, [&](u32 i) { f(p.trio_3, i); }) ||
         panels::in_part<&P::trio_4>(d, [&](u32 i) { f(p.trio_4, i); }) ||
         panels::in_part<&P::trio_5>(d, [&](u32 i) { f(p.trio_5, i); }) ||
         panels::in_part<&P::trio_6>(d, [&](u32 i) { f(p.trio_6, i); }) ||
         panels::in_part<&P::cursor_1>(d, [&](u32 i) { f(p.cursor_1, i); }) ||
         panels::in_part<&P::cursor_2>(d, [&](u32 i) { f(p.cursor_2, i); });
}

ConditionalTrio* trio_root(P& p, u32 d) {
  switch (d) {
    case 47: return &p.trio_1;
    case 64: return &p.trio_2;
    case 66: return &p.trio_3;
    case 69: return &p.trio_4;
    case 70: return &p.trio_5;
    case 71: return &p.trio_6;
    default: return nullptr;
  }
}
ModelCursor* cursor_root(P& p, u32 d) { return d == 113 ? &p.cursor_1 : d == 115 ? &p.cursor_2 : nullptr; }

struct RectOf {
  ItemRect* out;
  void operator()(Embedded03& e, u32 i) const { Embedded03::item_rect(out, e, i); }
  void operator()(ConditionalTrio& t, u32 i) const { ConditionalTrio::dispatch_kind5(out, t, i); }
  void operator()(ModelCursor& c, u32 i) const { ModelCursor::item_rect(out, c, i); }
};
struct StringOf {
  u32 kind;
  CountedText* out;
  bool* answered;
  void operator()(Embedded03&, u32) const {}
  void operator()(ConditionalTrio& t, u32 i) const { *answered = ConditionalTrio::string_property_01(t, i, kind, out); }
  void operator()(ModelCursor& c, u32 i) const { *answered = ModelCursor::item_string_property(c, i, kind, out); }
};

}  // namespace

ItemRect* P::item_rect(ItemRect* out, P& p, u32 d) {
  if (with_part(p, d, RectOf{out})) return out;
  *out = own_rect(p, d);
  return out;
}

u32 P::item_role(u32 d) {
  using namespace panels;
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
  if (ConditionalTrio* t = trio_root(p, d)) return panels::root_string(*t, kind, out);
  if (ModelCursor* c = cursor_root(p, d)) return panels::root_string(*c, kind, out);
  bool answered = false;
  with_part(p, d, StringOf{kind, out, &answered});
  return answered;
}

void P::item_action(P& p, u32 d, const ItemAction* action) {
  if (ConditionalTrio* t = trio_root(p, d)) return panels::root_action(*t, action);
  if (ModelCursor* c = cursor_root(p, d)) return panels::root_action(*c, action);
}

u32 P::item_actions(u32 d) {
  switch (d) {
    case 47: case 64: case 66: case 69: case 70: case 71: return panels::kTrioActions;
    case 113: case 115: return panels::kCursorActions;
    default: return 0;
  }
}

}  // namespace ui
