// Embedded12's layout closures: the top box of five sections, each section a box of its title
// (a conditional element) over its body, each body a box of rows and texts, and the seven rows.
// Every closure brings the conditional slots it lays out up to date with its own refresh copy
// before it reads them, so a cache or constraint read after a condition change describes the
// instances that exist then. Box item lists live in fixed storage (nothing is allocated).
#include "ui/panels/embedded16/embedded12.h"

#include "ui/panels/panel_families.h"

namespace ui {

namespace {

using P = Embedded12;
namespace p3 = panel_three;
using panels::BoxSpec;
using Refresh = void (*)(ConditionalSlot*, void*);

using p3::kBodyBox;
using p3::kBodyPadding;
using p3::kNoPadding;
using p3::kSectionBox;
// This box stacks the five sections; its size is the part's own height, and closures 061 to 063
// use it.
constexpr BoxSpec kSectionsBox = p3::kTopBox;
constexpr BoxSpec kLabelRow = p3::kRowBox;
// The information row is solved with this box as well, so a change to the spacing or the alignment
// moves its items along with the buttons.
constexpr BoxSpec kButtonRow{p3::kBoxSpacing, p3::kNoPadding, 2};  // the buttons' rows: alignment 2

// The cell of the orientation (0: the horizontal one), read through its getter.
LayoutConstraints axis(PropertyCell<LayoutConstraints>& h, PropertyCell<LayoutConstraints>& v, u32 orientation) {
  // Just the requested cell is read. A horizontal closure therefore does not evaluate vertical
  // cells through this helper, and any orientation other than 0 means vertical.
  return orientation == 0 ? h.get() : v.get();
}

// A slot brought up to date by the binding's own copy, then its instance's record added.
template <class Cond, u32 N, u32 R>
void add_refreshed(kit::BoxItems<N, R>& items, P& p, ConditionalSlot& slot, Refresh refresh, u32 orientation) {
  // The order is fixed: check the borrow, then refresh, then read. The refresh gets a mutable
  // pointer to the slot and may change the instance it holds, so a record added before it could
  // describe an instance that is about to go. Cond must be the type that this slot holds, as the
  // slot itself is untyped.
  borrow::check_shared(slot.borrow);
  refresh(&slot, &p);
  items.template add_slot<Cond>(slot, orientation);
}

// A native item measured through the window at its node (first child + local index - 1): the
// context, the window port and the part's self reference must be there.
template <class Item, class Measure>
LayoutConstraints measure(P& p, Item& item, u32 local, u32 orientation, Measure&& m) {
  // Neither port nor at is handed to the measuring call. The two lines are kept for the lookups
  // they make, so removing them as unused would drop the requirement stated above. Local indices
  // start at 1 for the first child: local 10 is node first_child + 9.
  const WindowPort port = kit::window_of(p.self_ref);
  const ItemLocator at = kit::locator(p.self_ref, p.self_ref.first_child + local - 1);
  return m(item, orientation);
}
// The wrapper fixes the item type and so the measuring function; labels and simple texts are
// different records and are measured by different kit calls.
LayoutConstraints measure_label(P& p, Cells16StringsRecord& item, u32 local, u32 orientation) {
  return measure(p, item, local, orientation, [](Cells16StringsRecord& i, u32 o) { return kit::measure_label(i, o); });
}
LayoutConstraints measure_text(P& p, Cells10StringRecord& item, u32 local, u32 orientation) {
  return measure(p, item, local, orientation, [](Cells10StringRecord& i, u32 o) { return kit::measure_text(i, o); });
}

// The larger of a minimum and a floor, a NaN minimum giving the floor.
f32 floor_of(f32 min, f32 floor) { return tree::larger_or_constant(min, floor); }

// A part's record across a row: its vertical cell with the minimum floored, no stretch.
LayoutConstraints part_across(const LayoutConstraints& v, const LayoutConstraints& inner) {
  // The fields run maximum, maximum percent, minimum, minimum percent, preferred, stretch. The
  // minimum is taken from the inner record and not from v: an inner minimum below kPartMinHeight
  // gives kPartMinHeight, a larger one passes through.
  return {v.max, v.max_percent, floor_of(inner.min, P::kPartMinHeight), v.min_percent, v.preferred, 0};
}

// --- Sections -------------------------------------------------------------------------------------

template <class Site>
kit::BoxItems<2, 1> section_records(P& p, Refresh refresh, u32 orientation) {
  // The title's slot is item 0 and the body item 1, which is why the bodies look for their height
  // at element 3 of the section's cache. The body's constraints are merged with the plain item's
  // before they are added.
  kit::BoxItems<2, 1> items;
  add_refreshed<typename Site::Title>(items, p, p.*Site::slot, refresh, orientation);
  items.add(layout::merge_constraints(p3::kPlainItem, axis(p.*Site::body_h, p.*Site::body_v, orientation)));
  return items;
}
template <class Site>
CountedArray<f32> section_cache(InstanceHandle self) {
  // The handle is taken by value and lives until the function returns, so the reference to the
  // part stays valid while the items are collected and solved.
  P& p = self.as<P>();
  const kit::BoxItems<2, 1> items = section_records<Site>(p, Site::cache_refresh, 1);
  // The section's height is its size element in the top box's cache: section 3 has index 2 and
  // reads element 2 * 2 + 1 = 5. An index that disagrees with the order in sections_records would
  // give this section another one's height.
  return panels::solve(items, kit::cache_at(p.sections_layout_cache, Site::index * 2 + 1), kSectionBox);
}
template <class Site>
LayoutConstraints section_h(InstanceHandle self) {
  // Sections stack vertically, so the horizontal constraints are taken across the items and need
  // just the padding. The vertical ones, below, are taken along the stack and need the whole box,
  // spacing included.
  return panels::across(section_records<Site>(self.as<P>(), Site::h_refresh, 0), p3::kSectionPaddingH);
}
template <class Site>
LayoutConstraints section_v(InstanceHandle self) {
  return panels::along(section_records<Site>(self.as<P>(), Site::v_refresh, 1), kSectionBox);
}

// --- Bodies ---------------------------------------------------------------------------------------

// A body of one child box: its cell of the orientation; its size the section's element 3.
template <auto Layout, auto ChildH, auto ChildV>
CountedArray<f32> single_body_cache(InstanceHandle self) {
  // Element 3 is the size of item 1 of the section, its body. The box is solved vertically, so the
  // child's vertical cell is the one read.
  P& p = self.as<P>();
  kit::BoxItems<1, 1> items;
  items.add((p.*ChildV).get());
  return panels::solve(items, kit::cache_at(p.*Layout, 3), kBodyBox);
}
template <auto ChildH>
LayoutConstraints single_body_h(InstanceHandle self) {
  // Horizontal counterpart of the cache closure above, with the same single item: the child's
  // limits plus the body's padding, and no size needed.
  kit::BoxItems<1, 1> items;
  items.add((self.as<P>().*ChildH).get());
  return panels::across(items, kBodyPadding);
}
template <auto ChildV>
LayoutConstraints single_body_v(InstanceHandle self) {
  kit::BoxItems<1, 1> items;
  items.add((self.as<P>().*ChildV).get());
  return panels::along(items, kBodyBox);
}

// The second body: the information row, IfPart43, IfPart44, the second label row.
kit::BoxItems<4, 2> body_2_records(P& p, Refresh r43, Refresh r44, u32 orientation) {
  // This order fixes the element numbers that init binds: the information row's height is element
  // 1 and the label row's element 7. Moving an item means changing those numbers too. Each slot
  // comes with its own refresh, r43 for slot 43 and r44 for slot 44.
  kit::BoxItems<4, 2> items;
  items.add(axis(p.section_2_info_row_layout_h, p.section_2_info_row_layout_v, orientation));
  add_refreshed<IfPart43>(items, p, p.if_part_43_slot, r43, orientation);
  add_refreshed<IfPart44>(items, p, p.if_part_44_slot, r44, orientation);
  items.add(axis(p.section_2_row_layout_h, p.section_2_row_layout_v, orientation));
  return items;
}
// The third body: the four lines (measured, unchanged both ways), then the button row.
kit::BoxItems<5, 1> body_3_records(P& p, u32 orientation) {
  // The numbers 44 to 47 are the lines' local tree indices, used for the lookups in measure; they
  // have to follow the tree if elements are added before these lines. The button row comes last,
  // as item 4.
  kit::BoxItems<5, 1> items;
  items.add(measure_text(p, p.section_3_line_1, 44, orientation));
  items.add(measure_text(p, p.section_3_line_2, 45, orientation));
  items.add(measure_text(p, p.section_3_line_3, 46, orientation));
  items.add(measure_text(p, p.section_3_line_4, 47, orientation));
  items.add(axis(p.section_3_button_row_layout_h, p.section_3_button_row_layout_v, orientation));
  return items;
}
// Two label rows and nothing conditional, so no refresh is passed in; the rows' heights end up at
// elements 1 and 3.
kit::BoxItems<2, 1> body_5_records(P& p, u32 orientation) {
  kit::BoxItems<2, 1> items;
  items.add(axis(p.section_5_row_1_layout_h, p.section_5_row_1_layout_v, orientation));
  items.add(axis(p.section_5_row_2_layout_h, p.section_5_row_2_layout_v, orientation));
  return items;
}

// --- Rows -----------------------------------------------------------------------------------------

// A label and a selector. The label pinned to 240 along the row, measured across it.
template <class Row>
kit::BoxItems<2, 1> label_row_records(P& p, u32 orientation) {
  kit::BoxItems<2, 1> items;
  ModelCursor& c = p.*Row::selector;
  // Measured in both orientations. Along the row its minimum and maximum are then replaced by 240,
  // and just the percentages and the preferred size survive.
  const LayoutConstraints m = measure_label(p, p.*Row::label, Row::label_local, orientation);
  if (orientation == 0) {
    // Equal minimum and maximum leave the solver no room to vary the label, which keeps the solved
    // x of the selector in step with the constant width that init sets. The stretch of 0 keeps
    // spare width from going to it.
    items.add({P::kLabelWidth, m.max_percent, P::kLabelWidth, m.min_percent, m.preferred, 0});
    const LayoutConstraints h = c.outer_info_along.get();
    const LayoutConstraints inner = c.row_info_across.get();
    items.add({h.max, h.max_percent, floor_of(inner.min, P::kSelectorMinWidth), h.min_percent,
               P::kSelectorPreferredWidth, 0});
  } else {
    // Across the row the label's own measured height counts, unchanged, and the row's constraints
    // combine it with the selector's.
    items.add(m);
    const LayoutConstraints v = c.outer_info_across.get();
    items.add(part_across(v, c.row_info_across.get()));
  }
  return items;
}
template <class Row>
CountedArray<f32> label_row_cache(InstanceHandle self) {
  // The available length is derived from the part's width through row_width and not from another
  // layout cache, so solving a row horizontally does not wait for any section or body to be
  // solved.
  P& p = self.as<P>();
  const kit::BoxItems<2, 1> items = label_row_records<Row>(p, 0);
  return panels::solve(items, p3::row_width(p.width.get()), kLabelRow);
}
template <class Row>
LayoutConstraints label_row_h(InstanceHandle self) {
  // Orientation 0 is the direction in which the row runs, hence along here and across for the
  // vertical cell below: the reverse of the sections and bodies, which stack vertically.
  return panels::along(label_row_records<Row>(self.as<P>(), 0), kLabelRow);
}
template <class Row>
LayoutConstraints label_row_v(InstanceHandle self) {
  return panels::across(label_row_records<Row>(self.as<P>(), 1), kNoPadding);
}

// Three buttons: fixed minima 160, 160, 220 along the row; the vertical cells floored across it.
template <class Row>
kit::BoxItems<3, 1> button_row_records(P& p, u32 orientation) {
  // The records are added in the order first, second, third, which must match the x elements 0, 2
  // and 4 that init binds to those buttons.
  kit::BoxItems<3, 1> items;
  ConditionalTrio& a = p.*Row::first;
  ConditionalTrio& b = p.*Row::second;
  ConditionalTrio& c = p.*Row::third;
  if (orientation == 0) {
    const LayoutConstraints la = a.layout_h.get();
    // The first button is held at exactly 160, as minimum and maximum are equal. The second may
    // range from 160 to kButtonMax2 and the third from 220 to kButtonMax3, so the three minima
    // need 160 + 160 + 220 = 540 before spacing.
    items.add({160, la.max_percent, 160, la.min_percent, la.preferred, P::kButtonStretch1});
    const LayoutConstraints lb = b.layout_h.get();
    items.add({P::kButtonMax2, lb.max_percent, 160, lb.min_percent, lb.preferred, P::kButtonStretch2});
    const LayoutConstraints lc = c.layout_h.get();
    items.add({P::kButtonMax3, lc.max_percent, 220, lc.min_percent, lc.preferred, 0});
  } else {
    // The list holds pointers, so the loop works on the part's own buttons and copies none of the
    // records.
    for (ConditionalTrio* t : {&a, &b, &c}) {
      const LayoutConstraints v = t->layout_v.get();
      items.add(part_across(v, t->row_info_v.get()));
    }
  }
  return items;
}
template <class Row>
CountedArray<f32> button_row_cache(InstanceHandle self) {
  P& p = self.as<P>();
  // The items are collected with orientation 0 and solved against the part's width, as for the
  // label rows; what differs is the box, kButtonRow, with its own alignment.
  const kit::BoxItems<3, 1> items = button_row_records<Row>(p, 0);
  return panels::solve(items, p3::row_width(p.width.get()), kButtonRow);
}
template <class Row>
LayoutConstraints button_row_h(InstanceHandle self) {
  return panels::along(button_row_records<Row>(self.as<P>(), 0), kButtonRow);
}
template <class Row>
LayoutConstraints button_row_v(InstanceHandle self) {
  return panels::across(button_row_records<Row>(self.as<P>(), 1), kNoPadding);
}

// The information row: the info text, IfPart39, IfPart40, the spacer, IfPart41, IfPart42.
kit::BoxItems<6, 4> info_row_records(P& p, const Refresh (&refresh)[4], u32 orientation) {
  kit::BoxItems<6, 4> items;
  LayoutConstraints info = measure_text(p, p.section_2_info, 26, orientation);
  // Along the row the text must not claim spare width, so its measured stretch is cleared. Across
  // the row the measured value is kept.
  if (orientation == 0) info.stretch = 0;
  items.add(info);
  // The array's position picks the refresh: 0 to 3 serve slots 39 to 42. The parameter is a
  // reference to an array of exactly four, so a shorter list does not compile, but a wrong order
  // would.
  add_refreshed<IfPart39>(items, p, p.if_part_39_slot, refresh[0], orientation);
  add_refreshed<IfPart40>(items, p, p.if_part_40_slot, refresh[1], orientation);
  {
    // The spacer has no cells: the window and the self reference are checked as for a measured
    // item, then its record is the constant.
    const WindowPort port = kit::window_of(p.self_ref);
    // The spacer is the row's fourth item, local index 29, thus node first_child + 28. As in
    // measure, neither result is used afterwards.
    const ItemLocator at = kit::locator(p.self_ref, p.self_ref.first_child + 29 - 1);
    items.add(p3::kPlainItem);
  }
  add_refreshed<IfPart41>(items, p, p.if_part_41_slot, refresh[2], orientation);
  add_refreshed<IfPart42>(items, p, p.if_part_42_slot, refresh[3], orientation);
  return items;
}

// --- The closures, by cell ------------------------------------------------------------------------

// The five sections: their title's slot and type, their body's cells, their place in the top box
// and the refresh copies of their cache, across and along bindings.
template <class T, auto Slot, auto BodyH, auto BodyV, u64 Index, Refresh Cache, Refresh H, Refresh V>
struct SectionSite {
  using Title = T;
  // The members are compile-time constants, so a site has no state and is passed purely as a type;
  // section_records applies them to the part with p.*Site::slot.
  static constexpr auto slot = Slot;
  static constexpr auto body_h = BodyH;
  static constexpr auto body_v = BodyV;
  static constexpr u64 index = Index;
  // All three refreshes have the same type, so exchanging two of them in an alias below still
  // compiles. The order is cache, h, v: for Section1 that is 60, 46, 52.
  static constexpr Refresh cache_refresh = Cache, h_refresh = H, v_refresh = V;
};
using Section1 = SectionSite<IfPart37, &P::if_part_37_slot, &P::section_1_body_layout_h, &P::section_1_body_layout_v,
                             0, P::refresh_if_60, P::refresh_if_46, P::refresh_if_52>;
using Section2 = SectionSite<IfPart38, &P::if_part_38_slot, &P::section_2_body_layout_h, &P::section_2_body_layout_v,
                             1, P::refresh_if_22, P::refresh_if_42, P::refresh_if_9>;
using Section3 = SectionSite<IfPart45, &P::if_part_45_slot, &P::section_3_body_layout_h, &P::section_3_body_layout_v,
                             2, P::refresh_if_14, P::refresh_if_41, P::refresh_if_56>;
using Section4 = SectionSite<IfPart46, &P::if_part_46_slot, &P::section_4_body_layout_h, &P::section_4_body_layout_v,
                             3, P::refresh_if_18, P::refresh_if_39, P::refresh_if_63>;
using Section5 = SectionSite<IfPart47, &P::if_part_47_slot, &P::section_5_body_layout_h, &P::section_5_body_layout_v,
                             4, P::refresh_if_29, P::refresh_if_45, P::refresh_if_64>;

// The four label rows and the two button rows.
template <auto Label, u32 LabelLocal, auto Selector>
struct LabelRow {
  static constexpr auto label = Label;
  // The label's index in the part's tree, counted from 1, which measure turns into a node. It is
  // written by hand in the aliases below and must be updated when the tree changes.
  static constexpr u32 label_local = LabelLocal;
  static constexpr auto selector = Selector;
};
using Row1 = LabelRow<&P::section_1_label, 10, &P::selector_1>;
using Row2 = LabelRow<&P::section_2_label, 32, &P::selector_2>;
using Row51 = LabelRow<&P::section_5_label_1, 106, &P::selector_3>;
using Row52 = LabelRow<&P::section_5_label_2, 115, &P::selector_4>;
template <auto A, auto B, auto C>
struct ButtonRow {
  // The order of the arguments is the order on the row, and with it decides which button gets the
  // fixed 160 and which the minimum of 220.
  static constexpr auto first = A, second = B, third = C;
};
using Buttons3 = ButtonRow<&P::button_1, &P::button_2, &P::button_3>;
using Buttons4 = ButtonRow<&P::button_4, &P::button_5, &P::button_6>;

// The refresh copies of the information row's bindings (IfPart39 to IfPart42, in that order).
constexpr Refresh kInfoCache[4] = {P::refresh_if_44, P::refresh_if_38, P::refresh_if_31, P::refresh_if_28};
// One list for each binding of the row: kInfoCache serves closure_019, this one closure_020 and
// kInfoAcross closure_021. The entries are not interchangeable between lists, since each binding
// refreshes its slots with its own functions.
constexpr Refresh kInfoAlong[4] = {P::refresh_if_48, P::refresh_if_66, P::refresh_if_26, P::refresh_if_53};
constexpr Refresh kInfoAcross[4] = {P::refresh_if_49, P::refresh_if_6, P::refresh_if_4, P::refresh_if_27};

// A GlobalTexts text, the same text object.
template <usize N>
CountedText text_of(InstanceHandle self) {
  // The globals are reached through the part's self reference, so the part has to be initialised
  // before the closure runs.
  return globals_of(self.as<P>().self_ref).global_texts->text(N).get();
}

}  // namespace

CountedArray<f32> P::closure_001(InstanceHandle s) { return section_cache<Section1>(std::move(s)); }
// This and the next closure collect the same two items as the cache closure, with their own
// refresh functions and, here, the other orientation.
LayoutConstraints P::closure_002(InstanceHandle s) { return section_h<Section1>(std::move(s)); }
LayoutConstraints P::closure_003(InstanceHandle s) { return section_v<Section1>(std::move(s)); }
CountedText P::closure_004(InstanceHandle s) { return text_of<241>(std::move(s)); }
// In section 1 the constraints travel up and the sizes down. The row's vertical cell (011) feeds
// the body's (007), that feeds the section's (003), and closure_061 solves the top box from it.
// Closure_001 then takes element 1 as the section's height, this closure takes element 3 of that
// result as the body's, and the label and selector read the row's height from element 1 of this
// one.
CountedArray<f32> P::closure_005(InstanceHandle s) {
  return single_body_cache<&P::section_1_layout_cache, &P::section_1_row_layout_h, &P::section_1_row_layout_v>(std::move(s));
}
LayoutConstraints P::closure_006(InstanceHandle s) { return single_body_h<&P::section_1_row_layout_h>(std::move(s)); }
LayoutConstraints P::closure_007(InstanceHandle s) { return single_body_v<&P::section_1_row_layout_v>(std::move(s)); }
CountedText P::closure_008(InstanceHandle s) { return text_of<129>(std::move(s)); }
CountedArray<f32> P::closure_009(InstanceHandle s) { return label_row_cache<Row1>(std::move(s)); }
LayoutConstraints P::closure_010(InstanceHandle s) { return label_row_h<Row1>(std::move(s)); }
LayoutConstraints P::closure_011(InstanceHandle s) { return label_row_v<Row1>(std::move(s)); }

CountedArray<f32> P::closure_012(InstanceHandle s) { return section_cache<Section2>(std::move(s)); }
LayoutConstraints P::closure_013(InstanceHandle s) { return section_h<Section2>(std::move(s)); }
LayoutConstraints P::closure_014(InstanceHandle s) { return section_v<Section2>(std::move(s)); }
// The predicate of slot 38 tests this text, so it governs the title of the second section.
CountedText P::closure_015(InstanceHandle s) { return text_of<243>(std::move(s)); }
CountedArray<f32> P::closure_016(InstanceHandle s) {
  P& p = s.as<P>();
  // Refreshes 30 and 19 belong to this cache binding; the horizontal closure uses 2 and 37, the
  // vertical one 50 and 11. In each pair the first is for slot 43 and the second for slot 44.
  const kit::BoxItems<4, 2> items = body_2_records(p, refresh_if_30, refresh_if_19, 1);
  return panels::solve(items, kit::cache_at(p.section_2_layout_cache, 3), kBodyBox);
}
LayoutConstraints P::closure_017(InstanceHandle s) {
  return panels::across(body_2_records(s.as<P>(), refresh_if_2, refresh_if_37, 0), kBodyPadding);
}
LayoutConstraints P::closure_018(InstanceHandle s) {
  return panels::along(body_2_records(s.as<P>(), refresh_if_50, refresh_if_11, 1), kBodyBox);
}
CountedArray<f32> P::closure_019(InstanceHandle s) {
  P& p = s.as<P>();
  const kit::BoxItems<6, 4> items = info_row_records(p, kInfoCache, 0);
  // Six items are solved here, with the spacer between slots 40 and 41. The information text is
  // item 0, so init finds its width at element 1.
  return panels::solve(items, p3::row_width(p.width.get()), kButtonRow);
}
LayoutConstraints P::closure_020(InstanceHandle s) {
  return panels::along(info_row_records(s.as<P>(), kInfoAlong, 0), kButtonRow);
}
LayoutConstraints P::closure_021(InstanceHandle s) {
  return panels::across(info_row_records(s.as<P>(), kInfoAcross, 1), kNoPadding);
}
// The same text number as the caption of section_2_label, so the cell and the visible label agree.
CountedText P::closure_022(InstanceHandle s) { return text_of<83>(std::move(s)); }
CountedArray<f32> P::closure_023(InstanceHandle s) { return label_row_cache<Row2>(std::move(s)); }
LayoutConstraints P::closure_024(InstanceHandle s) { return label_row_h<Row2>(std::move(s)); }
LayoutConstraints P::closure_025(InstanceHandle s) { return label_row_v<Row2>(std::move(s)); }

CountedArray<f32> P::closure_026(InstanceHandle s) { return section_cache<Section3>(std::move(s)); }
LayoutConstraints P::closure_027(InstanceHandle s) { return section_h<Section3>(std::move(s)); }
LayoutConstraints P::closure_028(InstanceHandle s) { return section_v<Section3>(std::move(s)); }
CountedText P::closure_029(InstanceHandle s) { return text_of<239>(std::move(s)); }
// There is nothing conditional in this body, so its three closures pass no refresh. The height it
// divides is still the body's share of its section, element 3.
CountedArray<f32> P::closure_030(InstanceHandle s) {
  P& p = s.as<P>();
  const kit::BoxItems<5, 1> items = body_3_records(p, 1);
  return panels::solve(items, kit::cache_at(p.section_3_layout_cache, 3), kBodyBox);
}
LayoutConstraints P::closure_031(InstanceHandle s) { return panels::across(body_3_records(s.as<P>(), 0), kBodyPadding); }
LayoutConstraints P::closure_032(InstanceHandle s) { return panels::along(body_3_records(s.as<P>(), 1), kBodyBox); }
// Buttons3 and Buttons4 go through the same templates, so a change to the limits in
// button_row_records affects both rows.
CountedArray<f32> P::closure_033(InstanceHandle s) { return button_row_cache<Buttons3>(std::move(s)); }
LayoutConstraints P::closure_034(InstanceHandle s) { return button_row_h<Buttons3>(std::move(s)); }
LayoutConstraints P::closure_035(InstanceHandle s) { return button_row_v<Buttons3>(std::move(s)); }

CountedArray<f32> P::closure_036(InstanceHandle s) { return section_cache<Section4>(std::move(s)); }
LayoutConstraints P::closure_037(InstanceHandle s) { return section_h<Section4>(std::move(s)); }
LayoutConstraints P::closure_038(InstanceHandle s) { return section_v<Section4>(std::move(s)); }
CountedText P::closure_039(InstanceHandle s) { return text_of<240>(std::move(s)); }
// This body holds just the button row, so it uses the single-child template, as section 1 does for
// its label row.
CountedArray<f32> P::closure_040(InstanceHandle s) {
  return single_body_cache<&P::section_4_layout_cache, &P::section_4_button_row_layout_h,
                           &P::section_4_button_row_layout_v>(std::move(s));
}
LayoutConstraints P::closure_041(InstanceHandle s) { return single_body_h<&P::section_4_button_row_layout_h>(std::move(s)); }
LayoutConstraints P::closure_042(InstanceHandle s) { return single_body_v<&P::section_4_button_row_layout_v>(std::move(s)); }
CountedArray<f32> P::closure_043(InstanceHandle s) { return button_row_cache<Buttons4>(std::move(s)); }
LayoutConstraints P::closure_044(InstanceHandle s) { return button_row_h<Buttons4>(std::move(s)); }
LayoutConstraints P::closure_045(InstanceHandle s) { return button_row_v<Buttons4>(std::move(s)); }

CountedArray<f32> P::closure_046(InstanceHandle s) { return section_cache<Section5>(std::move(s)); }
LayoutConstraints P::closure_047(InstanceHandle s) { return section_h<Section5>(std::move(s)); }
LayoutConstraints P::closure_048(InstanceHandle s) { return section_v<Section5>(std::move(s)); }
CountedText P::closure_049(InstanceHandle s) { return text_of<244>(std::move(s)); }
// The two rows share the body's height; their solved sizes become the heights of selector_3 and
// selector_4 and of the labels beside them.
CountedArray<f32> P::closure_050(InstanceHandle s) {
  P& p = s.as<P>();
  const kit::BoxItems<2, 1> items = body_5_records(p, 1);
  return panels::solve(items, kit::cache_at(p.section_5_layout_cache, 3), kBodyBox);
}
LayoutConstraints P::closure_051(InstanceHandle s) { return panels::across(body_5_records(s.as<P>(), 0), kBodyPadding); }
LayoutConstraints P::closure_052(InstanceHandle s) { return panels::along(body_5_records(s.as<P>(), 1), kBodyBox); }
// 168 here and 170 for the second row repeat the caption numbers that init gives the two labels of
// this section.
CountedText P::closure_053(InstanceHandle s) { return text_of<168>(std::move(s)); }
CountedArray<f32> P::closure_054(InstanceHandle s) { return label_row_cache<Row51>(std::move(s)); }
LayoutConstraints P::closure_055(InstanceHandle s) { return label_row_h<Row51>(std::move(s)); }
LayoutConstraints P::closure_056(InstanceHandle s) { return label_row_v<Row51>(std::move(s)); }
CountedText P::closure_057(InstanceHandle s) { return text_of<170>(std::move(s)); }
CountedArray<f32> P::closure_058(InstanceHandle s) { return label_row_cache<Row52>(std::move(s)); }
LayoutConstraints P::closure_059(InstanceHandle s) { return label_row_h<Row52>(std::move(s)); }
LayoutConstraints P::closure_060(InstanceHandle s) { return label_row_v<Row52>(std::move(s)); }

// The top box over the five sections' vertical cells; its size the part's height.
namespace {
// The order must be that of the Index arguments of Section1 to Section5, because section_cache
// picks its height by that index and not by name.
kit::BoxItems<5, 1> sections_records(P& p, u32 orientation) {
  kit::BoxItems<5, 1> items;
  items.add(axis(p.section_1_layout_h, p.section_1_layout_v, orientation));
  items.add(axis(p.section_2_layout_h, p.section_2_layout_v, orientation));
  items.add(axis(p.section_3_layout_h, p.section_3_layout_v, orientation));
  items.add(axis(p.section_4_layout_h, p.section_4_layout_v, orientation));
  items.add(axis(p.section_5_layout_h, p.section_5_layout_v, orientation));
  return items;
}
}  // namespace
CountedArray<f32> P::closure_061(InstanceHandle s) {
  P& p = s.as<P>();
  const kit::BoxItems<5, 1> items = sections_records(p, 1);
  // The part's own height is the one size given from outside on this axis; the section, body and
  // row heights derive from this result. Its ten elements are a position and a size for each of
  // the five sections.
  return panels::solve(items, p.height.get(), kSectionsBox);
}
LayoutConstraints P::closure_062(InstanceHandle s) { return panels::across(sections_records(s.as<P>(), 0), kSectionsBox.padding); }
// Along the stack, so spacing and padding count towards the height that the part reports. It uses
// the vertical constraints and not the solved cache, and so does not read p.height itself.
LayoutConstraints P::closure_063(InstanceHandle s) { return panels::along(sections_records(s.as<P>(), 1), kSectionsBox); }

}  // namespace ui
