// The item queries of the two list pages, RootSectionA (local items 1 to 82) and RootSectionB
// (1 to 90): one shape with three or four trios, so one body over each page's numbering.
//
// A page answers its own items from its caches and its width, the roots of its parts from the
// parts' cells, and passes its parts' children to the parts' queries, rebased. Its numbering
// (its item_tree): 1 the list's root, 2 and 3 the two columns, 4-38 the list's items, then the
// first column's conditional node, frame, clip and row, the trios' roots and their children, then
// the second column's box, its conditional node, frame, clip and row, the text item, the field's
// root and the field's children.
#include "ui/main_window/root_window.h"

namespace ui {
namespace {

// The constants of the pages' rectangles: K9 and K10 are added in double precision one at a
// time, K11 and K12 in single precision.
constexpr f64 kInsetA = 10;   // K9
constexpr f64 kInsetB = 8;    // K10
constexpr f32 kListInset = 0;  // K11
constexpr f32 kRowX = 10;     // K12
constexpr u32 kTextProperty = 12;
constexpr usize kPageText = 118;  // the page's text item shows the 118th text of GlobalTexts

// The numbering of one page, from its trio count.
template <class Section>
struct PageItems {
  static constexpr u32 trios = std::is_same_v<Section, RootSectionA> ? 3 : 4;
  static constexpr u32 list_root = 1, list_first = 4, list_last = 38;
  static constexpr u32 frame = 40, clip = 41, row = 42;
  static constexpr u32 trio_root = 43;                       // the trios' roots
  static constexpr u32 trio_first = trio_root + trios;       // the first trio's children
  static constexpr u32 box = trio_first + 7 * trios;         // second column's box
  static constexpr u32 frame_2 = box + 2, clip_2 = box + 3, row_2 = box + 4;
  static constexpr u32 text = box + 5, field_root = box + 6, field_first = box + 7, field_last = box + 15;
};
static_assert(PageItems<RootSectionA>::text == 72 && PageItems<RootSectionA>::field_last == 82);
static_assert(PageItems<RootSectionB>::text == 80 && PageItems<RootSectionB>::field_root == 81);

template <class Section>
ConditionalTrio& trio_of(Section& s, u32 k) {
  ConditionalTrio* trios[4] = {&s.trio_1, &s.trio_2, &s.trio_3, nullptr};
  if constexpr (requires { s.trio_4; }) trios[3] = &s.trio_4;
  return *trios[k];
}

// Page width plus the constants, in double precision from the width.
template <class Section>
f32 inner_width(Section& s) { return static_cast<f32>(f64{s.float_003.get()} + kInsetA + kInsetA); }
template <class Section>
f32 row_width(Section& s) {
  return static_cast<f32>(f64{s.float_003.get()} + kInsetA + kInsetA + kInsetB + kInsetB);
}

template <class Section>
ItemRect page_rect(Section& s, u32 i) {
  using N = PageItems<Section>;
  const auto at = [](PropertyCell<CountedArray<f32>>& c, u64 k) { return kit::cache_at(c, k); };
  if (i >= 1 && i <= 3) {
    const u64 k = i - 1;
    const f32 y = at(s.layout_cache_008, 2 * k);
    return {0, y, s.float_003.get() + kListInset, at(s.layout_cache_008, 2 * k + 1)};
  }
  if (i == N::frame) {
    const f32 y = at(s.layout_cache_001, 2);
    return {0, y, inner_width(s), at(s.layout_cache_001, 3)};
  }
  if (i == N::clip) return {0, 0, inner_width(s), at(s.layout_cache_001, 3)};
  if (i == N::row) {
    const f32 y = at(s.layout_cache_002, 0);
    return {kRowX, y, row_width(s), at(s.layout_cache_002, 1)};
  }
  if (i >= N::trio_root && i < N::trio_first) {
    const u64 k = i - N::trio_root;
    const f32 x = at(s.layout_cache_003, 2 * k);
    const f32 w = at(s.layout_cache_003, 2 * k + 1);
    return {x, 0, w, at(s.layout_cache_002, 1)};
  }
  if (i == N::box) {
    const f32 y = at(s.layout_cache_004, 0);
    return {0, y, s.float_003.get() + kListInset, at(s.layout_cache_004, 1)};
  }
  if (i == N::frame_2) {
    const f32 y = at(s.layout_cache_005, 2);
    return {0, y, inner_width(s), at(s.layout_cache_005, 3)};
  }
  if (i == N::clip_2) return {0, 0, inner_width(s), at(s.layout_cache_005, 3)};
  if (i == N::row_2) {
    const f32 y = at(s.layout_cache_006, 0);
    return {kRowX, y, row_width(s), at(s.layout_cache_006, 1)};
  }
  if (i == N::text || i == N::field_root) {
    const u64 k = i - N::text;
    const f32 x = at(s.layout_cache_007, 2 * k);
    const f32 w = at(s.layout_cache_007, 2 * k + 1);
    return {x, 0, w, at(s.layout_cache_006, 1)};
  }
  return {0, 0, 0, 0};
}

template <class Section>
ItemRect* item_rect_of(ItemRect* out, Section& s, u32 i) {
  using N = PageItems<Section>;
  if (i >= N::list_first && i <= N::list_last) return Embedded03::item_rect(out, s.embedded03, i - (N::list_first - 1));
  if (i >= N::trio_first && i < N::box) {
    const u32 k = (i - N::trio_first) / 7;
    return ConditionalTrio::dispatch_kind5(out, trio_of(s, k), i - (N::trio_first + 7 * k) + 1);
  }
  if (i >= N::field_first && i <= N::field_last) return Embedded04::item_rect(out, s.embedded04, i - N::field_root);
  *out = page_rect(s, i);
  return out;
}

template <class Section>
u32 item_role_of(u32 i) noexcept {
  using N = PageItems<Section>;
  if (i == N::list_root) return 13;
  if (i == N::list_first + 1) return 6;  // the list's own second item
  if (i >= N::trio_root && i < N::trio_first) return 1;
  if (i == N::text) return 12;
  if (i == N::field_root) return 16;
  return 0;
}

template <class Section>
bool string_of(Section& s, u32 i, u32 kind, CountedText* out) {
  using N = PageItems<Section>;
  if (i >= N::trio_root && i < N::trio_first) return ConditionalTrio::string_property_01(trio_of(s, i - N::trio_root), 0, kind, out);
  if (i >= N::trio_first && i < N::box) {
    const u32 k = (i - N::trio_first) / 7;
    return ConditionalTrio::string_property_01(trio_of(s, k), i - (N::trio_first + 7 * k) + 1, kind, out);
  }
  if (i >= N::field_root && i <= N::field_last) {
    return Embedded04::string_property_02(s.embedded04, i - N::field_root, kind, out);
  }
  if (i == N::text && kind == kTextProperty) {
    *out = kit::globals_of(s.self_ref).global_texts->text(kPageText).get();
    return true;
  }
  return false;
}

// Kind 0 on a trio's root activates it; on the field's root (and its children) the field's own
// action answers (kind 5 delivers a text); nothing else acts.
template <class Section>
void action_of(Section& s, u32 i, const ItemAction* action) {
  using N = PageItems<Section>;
  if (i >= N::trio_root && i < N::trio_first) return ConditionalTrio::item_action(trio_of(s, i - N::trio_root), 0, action);
  if (i >= N::field_root && i <= N::field_last) Embedded04::item_action(s.embedded04, i - N::field_root, action);
}

template <class Section>
u32 actions_of(u32 i) noexcept {
  using N = PageItems<Section>;
  if (i >= N::trio_root && i < N::trio_first) return 1;
  return i == N::field_root ? 0x20 : 0;
}

}  // namespace

ItemRect* RootSectionA::item_rect(ItemRect* out, RootSectionA& s, u32 i) { return item_rect_of(out, s, i); }
u32 RootSectionA::item_role(u32 i) { return item_role_of<RootSectionA>(i); }
bool RootSectionA::item_string_property(RootSectionA& s, u32 i, u32 kind, CountedText* out) {
  return string_of(s, i, kind, out);
}
void RootSectionA::item_action(RootSectionA& s, u32 i, const ItemAction* action) { action_of(s, i, action); }
u32 RootSectionA::item_actions(u32 i) { return actions_of<RootSectionA>(i); }

ItemRect* RootSectionB::item_rect(ItemRect* out, RootSectionB& s, u32 i) { return item_rect_of(out, s, i); }
u32 RootSectionB::item_role(u32 i) { return item_role_of<RootSectionB>(i); }
bool RootSectionB::item_string_property(RootSectionB& s, u32 i, u32 kind, CountedText* out) {
  return string_of(s, i, kind, out);
}
void RootSectionB::item_action(RootSectionB& s, u32 i, const ItemAction* action) { action_of(s, i, action); }

}  // namespace ui
