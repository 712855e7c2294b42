// Panel three's item queries, with local indices (root index less 512): the own items and the
// parts' roots answer here, every other index in a part's range goes to that part's own query,
// rebased so that the part's first child is 1. Part ranges are tested before the panel's own
// table, so that the ranges of Embedded12 to Embedded15 reach their parts. A part whose query has
// not been written yet answers nothing (a zero rectangle, no role, text or action).
//
// Geometry: every rectangle is relative to its parent item and read from the cells the panel's
// bindings keep (tracked reads); the layout caches are read by index (past the end: the stop).
#include <cmath>

#include "ui/panels/embedded16/embedded16.h"
#include "ui/panels/embedded16/panel_three_values.h"
#include "ui/panels/embedded16/scroll_bars.h"

namespace ui {

namespace {

using namespace panel_three;
using P = Embedded16;

template <auto F>
constexpr u32 at = tree::local_node<F>();

// The fixed ranges of the parts' children and roots.
struct Range {
  u32 first, last;
  constexpr bool holds(u32 d) const noexcept { return d >= first && d <= last; }
};
constexpr Range kTabs[4] = {{15, 21}, {22, 28}, {29, 35}, {36, 42}};
constexpr Range kPart12{49, 171}, kPart13{202, 281}, kPart14{312, 363}, kPart15{394, 407};
constexpr u32 kRoot12 = 48, kRoot13 = 201, kRoot14 = 311, kRoot15 = 393;
static_assert(tree::part_root<&P::embedded11_1>() == 11 && tree::part_root<&P::embedded11_4>() == 14 &&
              tree::part_first_child<&P::embedded11_1>() == kTabs[0].first &&
              tree::part_first_child<&P::embedded11_4>() == kTabs[3].first);
static_assert(tree::part_root<&P::embedded12>() == kRoot12 && tree::part_first_child<&P::embedded12>() == kPart12.first &&
              tree::part_root<&P::embedded13>() == kRoot13 && tree::part_first_child<&P::embedded13>() == kPart13.first &&
              tree::part_root<&P::embedded14>() == kRoot14 && tree::part_first_child<&P::embedded14>() == kPart14.first &&
              tree::part_root<&P::embedded15>() == kRoot15 && tree::part_first_child<&P::embedded15>() == kPart15.first);
// Each range holds exactly its part's children, so no own item falls into one and the panel's
// tree ends at 431.
template <class T>
constexpr u32 children_of = static_cast<u32>(tree::BuiltTree<T>::fragment.size) - 1;
static_assert(children_of<Embedded11> == kTabs[0].last - kTabs[0].first + 1 &&
              children_of<Embedded12> == kPart12.last - kPart12.first + 1 &&
              children_of<Embedded13> == kPart13.last - kPart13.first + 1 &&
              children_of<Embedded14> == kPart14.last - kPart14.first + 1 &&
              children_of<Embedded15> == kPart15.last - kPart15.first + 1 && children_of<P> == 431);

// The group items whose text is their tab's label (kind 12), and the panel's numeric item.
constexpr u32 kGroupLabels[4] = {at<&P::group_1_title_item_2>, at<&P::group_2_title_item_2>,
                                 at<&P::group_3_title_item_2>, at<&P::group_4_title_item_2>};
static_assert(kGroupLabels[0] == 43 && kGroupLabels[1] == 196 && kGroupLabels[2] == 306 && kGroupLabels[3] == 388);
constexpr u32 kNumericItem = at<&P::header_item_2>;  // the key input: the focused-or-current index
constexpr u32 kTextKindValue = 2, kTextKindFixed = 8, kTextKindLabel = 12;
static_assert(kNumericItem >= 3 && kNumericItem <= 10);

// Role codes of the runtime.
constexpr u32 kRoleTabList = 9, kRoleTab = 10, kRoleTabPanel = 11, kRoleText = 12, kRoleCursor = 3, kRoleField = 16;
constexpr u32 kActionsTab = 1, kActionsCursor = 8, kActionsField = 0x20;

Embedded11& tab(P& p, u32 k) {
  Embedded11* tabs[4] = {&p.embedded11_1, &p.embedded11_2, &p.embedded11_3, &p.embedded11_4};
  return *tabs[k];
}

// --- Geometry ----------------------------------------------------------------------------------

f32 sum(f32 a, f64 b) noexcept { return static_cast<f32>(static_cast<f64>(a) + b); }
f32 sum(f32 a, f64 b, f64 c) noexcept { return static_cast<f32>(static_cast<f64>(a) + b + c); }
f32 centred(f64 box, f32 size, f64 factor) noexcept { return static_cast<f32>((box - static_cast<f64>(size)) * factor); }

// The nodes of a bar's thirteen items, in record order (item k at index k - 1).
template <const Bar& B>
constexpr u32 kBarNodes[13] = {at<B.clip>,          at<B.frame>,        at<B.thumb_clip>,    at<B.thumb>,
                               at<B.track>,         at<B.start_opacity>, at<B.start_button>, at<B.start_wrapper>,
                               at<B.start_icon>,    at<B.end_opacity>,   at<B.end_button>,   at<B.end_wrapper>,
                               at<B.end_icon>};
// The bar's item (1 to 13) at node d; 0 when d is none of them.
template <const Bar& B>
constexpr u32 bar_item_at(u32 d) noexcept {
  for (u32 k = 0; k < 13; ++k) {
    if (kBarNodes<B>[k] == d) return k + 1;
  }
  return 0;
}

// The tree that the rules below assume: a button holds its opacity item, the opacity the icon's
// wrapper, the wrapper the icon (so the icon is placed in its button's box, and fades with it).
template <auto Parent, auto Child>
constexpr bool only_child = tree::BuiltTree<P>::nodes[at<Parent>].count == 1 &&
                            tree::BuiltTree<P>::nodes[at<Parent>].first_child == at<Child>;
template <const Bar& B>
constexpr bool buttons_hold_their_icons =
    only_child<B.start_button, B.start_opacity> && only_child<B.start_opacity, B.start_wrapper> &&
    only_child<B.start_wrapper, B.start_icon> && only_child<B.end_button, B.end_opacity> &&
    only_child<B.end_opacity, B.end_wrapper> && only_child<B.end_wrapper, B.end_icon>;
static_assert(buttons_hold_their_icons<kGroup1V> && buttons_hold_their_icons<kGroup1H> &&
              buttons_hold_their_icons<kGroup2V> && buttons_hold_their_icons<kGroup2H> &&
              buttons_hold_their_icons<kGroup3V> && buttons_hold_their_icons<kGroup3H> &&
              buttons_hold_their_icons<kGroup4V> && buttons_hold_their_icons<kGroup4H>);

// The rectangle of item k (1 to 13) of one bar; `across` is the group's visible size across the
// bar (its width for the vertical bar), which places the bar beside the view. A button's opacity
// item takes its icon's place, centred in the button's box; the icon's wrapper and the icon lie
// at the opacity's origin.
template <const Bar& B>
ItemRect bar_item(P& p, u32 k, PropertyCell<f32>& across) {
  const f32 w = kBarWidth;
  auto oriented = [](f32 along_pos, f32 across_pos, f32 along, f32 across_size) {
    return B.vertical ? ItemRect{across_pos, along_pos, across_size, along} : ItemRect{along_pos, across_pos, along, across_size};
  };
  const f64* box = B.vertical ? kVbarIconBox : kHbarIconBox;
  auto centred_icon = [&](Cells6ImageRecord& i) {
    const f32 iw = i.width.get();
    const f32 ih = i.height.get();
    return ItemRect{centred(box[0], iw, kIconCentreFactors[0]), centred(box[1], ih, kIconCentreFactors[1]), iw, ih};
  };
  auto icon_at_origin = [](Cells6ImageRecord& i) {
    const f32 iw = i.width.get();
    return ItemRect{0, 0, iw, i.height.get()};
  };
  const f32 long_side = static_cast<f32>(kButtonLong), short_side = static_cast<f32>(kButtonShort);
  switch (k) {
    case 1: return oriented(0, sum(across.get(), 0.0 + kBarGap), (p.*B.length).get(), w);
    case 2: case 3: case 5: return oriented(0, 0, (p.*B.length).get(), w);
    case 4: {
      const f32 thickness = (p.*B.thumb_thickness).get();
      const f32 offset = (p.*B.thumb_offset).get();
      return oriented(offset, kThumbEdge - thickness, (p.*B.thumb_length).get(), thickness);
    }
    case 6: return centred_icon(p.*B.start_icon);
    case 7: {
      const f32* pos = B.vertical ? kVbarStartButtonPos : kHbarStartButtonPos;
      return B.vertical ? ItemRect{pos[0], pos[1], long_side, short_side} : ItemRect{pos[0], pos[1], short_side, long_side};
    }
    case 8: case 9: return icon_at_origin(p.*B.start_icon);
    case 10: return centred_icon(p.*B.end_icon);
    case 11: {
      const f32 end = sum((p.*B.length).get(), kEndButtonOffset1, kEndButtonOffset2);
      return B.vertical ? ItemRect{kVbarButtonX, end, long_side, short_side} : ItemRect{end, kHbarButtonY, short_side, long_side};
    }
    case 12: case 13: return icon_at_origin(p.*B.end_icon);
    default: return {0, 0, 0, 0};
  }
}

// The items of one group: its clip (the stack's place), viewport, content, filler, the part's
// root, and its two bars.
template <auto Clip, CellsBoxedRecord P::*Viewport, auto Content, auto Filler, u32 PartRoot, const Bar& V, const Bar& H>
bool group_rect(P& p, u32 d, ItemRect* out) {
  CellsBoxedRecord& view = p.*Viewport;
  PropertyCell<f32>& visible_width = p.*H.visible_size;
  PropertyCell<f32>& visible_height = p.*V.visible_size;
  if (d == at<Clip>) {
    const f32 y = p.header_preferred_height.get();
    *out = {0, y, p.stack_width.get(), p.stack_height.get()};
  } else if (d == at<Viewport>) {
    const f32 w = visible_width.get();
    *out = {0, 0, w, visible_height.get()};
  } else if (d == at<Content>) {
    const f32 x = view.viewport_x.get();
    const f32 y = view.viewport_y.get();
    const f32 w = view.viewport_width.get();
    *out = {x, y, w, view.viewport_height.get()};
  } else if (d == at<Filler> || d == PartRoot) {
    const f32 w = view.viewport_width.get();
    *out = {0, 0, w, view.viewport_height.get()};
  } else if (const u32 v = bar_item_at<V>(d)) {
    *out = bar_item<V>(p, v, visible_width);
  } else if (const u32 h = bar_item_at<H>(d)) {
    *out = bar_item<H>(p, h, visible_height);
  } else {
    return false;
  }
  return true;
}
static_assert(at<kGroup1V.frame> + 11 == at<kGroup1V.end_icon> && at<kGroup4H.frame> + 11 == at<kGroup4H.end_icon>,
              "a bar's items 2 to 13 are the twelve nodes that follow its clip's first child");

bool header_rect(P& p, u32 d, ItemRect* out) {
  if (d == at<&P::leading_word_2>) {  // the column
    const f32 x = kit::cache_at(p.outer_layout_cache, 0);
    *out = {x, 0, kit::cache_at(p.outer_layout_cache, 1), kColumnHeight};
  } else if (d == at<&P::leading_word_3> || d == at<&P::header_item_1> || d == at<&P::header_item_2> ||
             d == at<&P::header_item_3>) {  // the header strip, its wheel area, key input and viewport
    const f32 w = p.stack_width.get();
    *out = {0, 0, w, p.header_preferred_height.get()};
  } else if (d == at<&P::header_item_3_word>) {  // the header viewport's content
    CellsBoxedRecord& view = p.header_item_3;
    const f32 x = view.viewport_x.get();
    const f32 y = view.viewport_y.get();
    const f32 w = view.viewport_width.get();
    *out = {x, y, w, view.viewport_height.get()};
  } else if (d >= 11 && d <= 14) {  // the tabs, side by side in the row's cache
    const u64 j = d - 11;
    const f32 x = kit::cache_at(p.parts_row_layout, 2 * j);
    const f32 w = kit::cache_at(p.parts_row_layout, 2 * j + 1);
    *out = {x, 0, w, p.header_item_3.viewport_height.get()};
  } else {
    return false;
  }
  return true;
}

// A part's query when the part has one; none otherwise.
template <class T>
ItemRect* rect_of(ItemRect* out, T& part, u32 i) {
  if constexpr (requires { T::item_rect(out, part, i); }) return T::item_rect(out, part, i);
  else return tree::rect_zero(out);
}
template <class T>
u32 role_of(u32 i) {
  if constexpr (requires { T::item_role(i); }) return T::item_role(i);
  else return 0;
}
template <class T>
u32 actions_of(u32 i) {
  if constexpr (requires { T::item_actions(i); }) return T::item_actions(i);
  else return 0;
}
template <class T>
bool string_of(T& part, u32 i, u32 kind, CountedText* out) {
  if constexpr (requires { T::item_string_property(part, i, kind, out); }) return T::item_string_property(part, i, kind, out);
  else return false;
}
template <class T>
void action_of(T& part, u32 i, const ItemAction* action) {
  if constexpr (requires { T::item_action(part, i, action); }) T::item_action(part, i, action);
  else if constexpr (requires { T::item_action(part, i, action->kind); }) T::item_action(part, i, action->kind);
}

ItemRect* part_rect(ItemRect* out, P& p, u32 d) {
  for (u32 k = 0; k < 4; ++k) {
    if (kTabs[k].holds(d)) return rect_of(out, tab(p, k), d - kTabs[k].first + 1);
  }
  if (kPart12.holds(d)) return rect_of(out, p.embedded12, d - kRoot12);
  if (kPart13.holds(d)) return rect_of(out, p.embedded13, d - kRoot13);
  if (kPart14.holds(d)) return rect_of(out, p.embedded14, d - kRoot14);
  if (kPart15.holds(d)) return rect_of(out, p.embedded15, d - kRoot15);
  return tree::rect_zero(out);
}

}  // namespace

ItemRect* P::item_rect(ItemRect* out, P& p, u32 d) {
  if (d >= 1 && d <= 431) {
    if (header_rect(p, d, out) ||
        group_rect<&P::group_1_title_item_1, &P::group_1_title_item_2, &P::group_1_title_item_2_word,
                   &P::group_1_title_item_1_word, kRoot12, kGroup1V, kGroup1H>(p, d, out) ||
        group_rect<&P::group_2_title_item_1, &P::group_2_title_item_2, &P::group_2_title_item_2_word,
                   &P::group_2_title_item_1_word, kRoot13, kGroup2V, kGroup2H>(p, d, out) ||
        group_rect<&P::group_3_title_item_1, &P::group_3_title_item_2, &P::group_3_title_item_2_word,
                   &P::group_3_title_item_1_word, kRoot14, kGroup3V, kGroup3H>(p, d, out) ||
        group_rect<&P::group_4_title_item_1, &P::group_4_title_item_2, &P::group_4_title_item_2_word,
                   &P::group_4_title_item_1_word, kRoot15, kGroup4V, kGroup4H>(p, d, out)) {
      return out;
    }
  }
  return part_rect(out, p, d);
}

u32 P::item_role(u32 d) {
  if (d >= 15 && d <= 42) return 0;
  if (kPart12.holds(d)) return role_of<Embedded12>(d - kRoot12);
  for (u32 label : kGroupLabels) {
    if (d == label) return kRoleTabPanel;
  }
  if (d == kNumericItem) return kRoleTabList;
  if (d >= 11 && d <= 14) return kRoleTab;
  if (kPart13.holds(d)) {
    switch (d - kRoot13) {
      case 9: case 18: case 30: case 45: case 57: case 69: return kRoleText;
      case 20: case 47: case 59: case 71: return kRoleField;
      case 10: case 31: return kRoleCursor;
      default: return 0;
    }
  }
  if (kPart14.holds(d)) {
    switch (d - kRoot14) {
      case 9: case 20: case 31: case 42: return kRoleText;
      case 10: case 21: case 32: case 43: return kRoleField;
      default: return 0;
    }
  }
  if (kPart15.holds(d)) {
    switch (d - kRoot15) {
      case 6: return kRoleText;
      case 7: return kRoleCursor;
      default: return 0;
    }
  }
  return 0;
}

u32 P::item_actions(u32 d) {
  if (d >= 11 && d <= 14) return kActionsTab;
  if (kPart12.holds(d)) return actions_of<Embedded12>(d - kRoot12);
  switch (item_role(d)) {
    case kRoleField: return kActionsField;
    case kRoleCursor: return kActionsCursor;
    default: return 0;
  }
}

bool P::item_string_property(P& p, u32 d, u32 kind, CountedText* out) {
  if (d >= 11 && d <= 14) return string_of(tab(p, d - 11), 0, kind, out);
  for (u32 k = 0; k < 4; ++k) {
    if (kTabs[k].holds(d)) {
      return string_of(tab(p, k), d - kTabs[k].first + 1, kind, out);
    }
    if (d == kGroupLabels[k]) {
      if (kind != kTextKindLabel) return false;
      *out = tab(p, k).label.text.get();
      return true;
    }
  }
  if (d == kNumericItem) {
    if (kind == kTextKindValue) {
      *out = strings::from_number(static_cast<f64>(p.focus_or_current_index.get()));
      return true;
    }
    if (kind == kTextKindFixed) {
      *out = strings::from_number(static_cast<f64>(kLabelIndexMax));
      return true;
    }
    return false;
  }
  if (kPart12.holds(d)) return string_of(p.embedded12, d - kRoot12, kind, out);
  if (kPart13.holds(d)) return string_of(p.embedded13, d - kRoot13, kind, out);
  if (kPart14.holds(d)) return string_of(p.embedded14, d - kRoot14, kind, out);
  if (kPart15.holds(d)) return string_of(p.embedded15, d - kRoot15, kind, out);
  return false;
}

void P::item_action(P& p, u32 d, const ItemAction* action) {
  if (d >= 11 && d <= 14) {
    // The tab's own activation: what its root item's handler runs.
    if (action->kind == 0) callbacks::invoke(tab(p, d - 11).activate);
    return;
  }
  if (kPart12.holds(d)) return action_of(p.embedded12, d - kRoot12, action);
  if (kPart13.holds(d)) return action_of(p.embedded13, d - kRoot13, action);
  if (kPart14.holds(d)) return action_of(p.embedded14, d - kRoot14, action);
  if (d == kRoot15 + 7 && action->kind == 3) panels::root_action(p.embedded15.row_cursor, action);
}

}  // namespace ui
