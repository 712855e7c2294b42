// The item queries that the panels share: which of the parts in a panel's record serves one of
// the panel's local items, that part's own answer, and the part whose root a local item is (a
// panel names its parts by their fields; where each lies comes from the panel's tree); and the
// rectangle of a child of a row box.
//
//   using Buttons = panels::PartList<&P::button_1, &P::button_2, &P::button_3>;
//   if (Buttons::rect(p, d, out)) return out;   // a button's children: the trio's own geometry,
//                                               // d rebased so that its first child is 1
//   ConditionalTrio* t = Buttons::at_root(p, d);  // the trio whose root is item d, or nullptr
//
// Nothing here allocates; the parts are tested in the order given, the first that holds d answers.
#pragma once

#include <type_traits>

#include "ui/panels/panel_families.h"
#include "ui/parts/embedded04.h"

namespace ui::panels {

// A child of a row box: x and width from the row's cache (slot j), y 0, the height of the row's
// slot in the box around it (`around` slot `row_slot`).
inline ItemRect row_child(PropertyCell<CountedArray<f32>>& row, u64 j, PropertyCell<CountedArray<f32>>& around,
                          u64 row_slot) {
  const f32 x = kit::cache_at(row, 2 * j);
  const f32 w = kit::cache_at(row, 2 * j + 1);
  return {x, 0, w, kit::cache_at(around, 2 * row_slot + 1)};
}

// A part's own rectangle of its item i.
struct PartRect {
  ItemRect* out;
  void operator()(Embedded03& e, u32 i) const { Embedded03::item_rect(out, e, i); }
  void operator()(Embedded04& e, u32 i) const { Embedded04::item_rect(out, e, i); }
  void operator()(ConditionalTrio& t, u32 i) const { ConditionalTrio::dispatch_kind5(out, t, i); }
  void operator()(ModelCursor& c, u32 i) const { ModelCursor::item_rect(out, c, i); }
};
// A part's own string property `kind` of its item i, and whether it gave one (the list part
// gives none).
struct PartString {
  u32 kind;
  CountedText* out;
  bool* answered;
  void operator()(Embedded03&, u32) const {}
  void operator()(Embedded04& e, u32 i) const { *answered = Embedded04::string_property_02(e, i, kind, out); }
  void operator()(ConditionalTrio& t, u32 i) const { *answered = ConditionalTrio::string_property_01(t, i, kind, out); }
  void operator()(ModelCursor& c, u32 i) const { *answered = ModelCursor::item_string_property(c, i, kind, out); }
};

// Parts of one panel, by their fields.
template <auto... Parts>
struct PartList {
  // The part whose children hold the panel's local item d: f(part, d made local to it), then
  // true; false when none does (f not called).
  template <class Panel, class F>
  static bool with_part(Panel& p, u32 d, F&& f) {
    return (in_part<Parts>(d, [&](u32 i) { f(p.*Parts, i); }) || ...);
  }
  // The rectangle of local item d from the part that holds it: true when one did.
  template <class Panel>
  static bool rect(Panel& p, u32 d, ItemRect* out) {
    return with_part(p, d, PartRect{out});
  }
  // The string property of local item d from the part that holds it: true when one held it and
  // gave an answer.
  template <class Panel>
  static bool string(Panel& p, u32 d, u32 kind, CountedText* out) {
    bool answered = false;
    with_part(p, d, PartString{kind, out, &answered});
    return answered;
  }
  // The part whose root is the panel's local item d, or nullptr (the parts of one type).
  template <class Panel>
  static auto* at_root(Panel& p, u32 d) {
    std::common_type_t<tree::MemberType<Parts>...>* found = nullptr;
    (void)((d == tree::part_root<Parts>() && (found = &(p.*Parts), true)) || ...);
    return found;
  }
};

}  // namespace ui::panels
