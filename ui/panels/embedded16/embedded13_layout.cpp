// Panel three's settings page (Embedded13): its layout closures. A vertical panel box of the two
// groups; a group a vertical box of its title (a conditional element, zero or one instance) and
// its body; a body a vertical box of three rows 30 high; a row a horizontal box of a label 360
// wide and a control at least 200 wide. Every read is tracked; nothing here allocates but the
// caches the solver returns.
#include <type_traits>

#include "ui/panels/embedded16/embedded13.h"

namespace ui {

namespace {

using P = Embedded13;
namespace p3 = panel_three;

using p3::kBodyBox;
using p3::kBodyPadding;
using p3::kColumnPadding;
using p3::kNoPadding;
using p3::kRowBox;
constexpr panels::BoxSpec kPanelBox = p3::kTopBox;
constexpr panels::BoxSpec kGroupBox = p3::kSectionBox;

// The cells of one row: its label (and the label's node, first child + offset), its control (a
// cursor, or a field with the field's placed constraints), its three layout cells.
struct RowRefs {
  Cells16StringsRecord& label;
  u32 offset;
  ModelCursor* selector;
  PropertyCell<LayoutConstraints>* entry_h;
  PropertyCell<LayoutConstraints>* entry_v;
  PropertyCell<CountedArray<f32>>& cache;
  PropertyCell<LayoutConstraints>& h;
  PropertyCell<LayoutConstraints>& v;
};
RowRefs row_refs(P& p, u32 k) {
  switch (k) {
    case 1: return {p.label_1, 8, &p.selector_1, nullptr, nullptr, p.row_1_layout_cache, p.row_1_layout_h, p.row_1_layout_v};
    case 2: return {p.label_2, 17, nullptr, &p.entry_1_layout_h, &p.entry_1_layout_v, p.row_2_layout_cache, p.row_2_layout_h, p.row_2_layout_v};
    case 3: return {p.label_3, 29, &p.selector_2, nullptr, nullptr, p.row_3_layout_cache, p.row_3_layout_h, p.row_3_layout_v};
    case 4: return {p.label_4, 44, nullptr, &p.entry_2_layout_h, &p.entry_2_layout_v, p.row_4_layout_cache, p.row_4_layout_h, p.row_4_layout_v};
    case 5: return {p.label_5, 56, nullptr, &p.entry_3_layout_h, &p.entry_3_layout_v, p.row_5_layout_cache, p.row_5_layout_h, p.row_5_layout_v};
    default: return {p.label_6, 68, nullptr, &p.entry_4_layout_h, &p.entry_4_layout_v, p.row_6_layout_cache, p.row_6_layout_h, p.row_6_layout_v};
  }
}

// A group: its title slot with the refresh copy of each of its three bindings, its body's cells,
// the panel cache element of its size, its rows.
struct GroupRefs {
  ConditionalSlot& title;
  void (*refresh_cache)(ConditionalSlot*, void*);
  void (*refresh_along)(ConditionalSlot*, void*);
  void (*refresh_across)(ConditionalSlot*, void*);
  PropertyCell<CountedArray<f32>>& cache;
  PropertyCell<CountedArray<f32>>& body_cache;
  PropertyCell<LayoutConstraints>& body_h;
  PropertyCell<LayoutConstraints>& body_v;
  u64 size_element;
  u32 first_row;
};
GroupRefs group_refs(P& p, u32 g) {
  if (g == 1) {
    return {p.group_1_title_slot, P::refresh_if_4, P::refresh_if_10, P::refresh_if_3, p.group_1_layout_cache,
            p.group_1_body_layout_cache, p.group_1_body_layout_h, p.group_1_body_layout_v, 1, 1};
  }
  return {p.group_2_title_slot, P::refresh_if_9, P::refresh_if_1, P::refresh_if_6, p.group_2_layout_cache,
          p.group_2_body_layout_cache, p.group_2_body_layout_h, p.group_2_body_layout_v, 3, 4};
}
template <u32 G>
using TitleOf = std::conditional_t<G == 1, P::Title1, P::Title2>;

// The label measured through the window: the port (context and window must be there), the
// locator {the component, first child + offset} (the self reference set and alive), then the
// label's measurement; 360 as its max and min along the row.
LayoutConstraints label_cell(P& p, const RowRefs& r, u32 orientation) {
  const WindowPort port = kit::window_of(p.self_ref);
  const ItemLocator at = kit::locator(p.self_ref, p.self_ref.first_child + r.offset);
  const LayoutConstraints m = kit::measure_label(r.label, orientation);
  if (orientation == 1) return m;
  return {P::kLabelWidth, m.max_percent, P::kLabelWidth, m.min_percent, m.preferred, P::kLabelStretch};
}
// The control: along the row its max kControlMax and its min 200; across, a cursor's min at least
// the floor (from its inner box), a field's placed constraints as they are.
LayoutConstraints control_cell(const RowRefs& r, u32 orientation) {
  if (orientation == 0) {
    const LayoutConstraints q = r.selector ? r.selector->outer_info_along.get() : r.entry_h->get();
    return {P::kControlMax, q.max_percent, P::kControlWidth, q.min_percent, q.preferred, 0};
  }
  if (!r.selector) return r.entry_v->get();
  const LayoutConstraints v = r.selector->outer_info_across.get();
  const f32 inner = r.selector->row_info_across.get().min;
  return {v.max, v.max_percent, kit::max_ignoring_nan(inner, P::kMinHeightFloor), v.min_percent, v.preferred, 0};
}
kit::BoxItems<2, 1> row_items(P& p, const RowRefs& r, u32 orientation) {
  kit::BoxItems<2, 1> items;
  items.add(label_cell(p, r, orientation));
  items.add(control_cell(r, orientation));
  return items;
}

// A body's rows: along the body (vertical) each row's constraints with max and min 30, across
// them unchanged.
kit::BoxItems<3, 1> body_items(P& p, u32 first_row, u32 orientation) {
  kit::BoxItems<3, 1> items;
  for (u32 k = first_row; k < first_row + 3; ++k) {
    const RowRefs r = row_refs(p, k);
    if (orientation == 0) {
      items.add(r.h.get());
    } else {
      LayoutConstraints c = r.v.get();
      c.max = P::kRowHeight;
      c.min = P::kRowHeight;
      items.add(c);
    }
  }
  return items;
}

// A group's cells: the title slot brought up to date by the binding's own copy, the title's
// constraints while it is shown, then the body's merged with the plain item's.
template <class Title>
kit::BoxItems<2, 1> group_items(P& p, const GroupRefs& g, void (*refresh)(ConditionalSlot*, void*), u32 orientation) {
  kit::BoxItems<2, 1> items;
  refresh(&g.title, &p);
  items.template add_slot<Title>(g.title, orientation);
  items.add(layout::merge_constraints(p3::kPlainItem, orientation == 0 ? g.body_h.get() : g.body_v.get()));
  return items;
}

Embedded04& entry_of(P& p, u32 k) {
  Embedded04* entries[] = {&p.entry_1, &p.entry_2, &p.entry_3, &p.entry_4};
  return *entries[k - 1];
}

}  // namespace

template <u32 G>
CountedArray<f32> P::group_cache(InstanceHandle self) {
  P& p = self.as<P>();
  const GroupRefs g = group_refs(p, G);
  const kit::BoxItems<2, 1> items = group_items<TitleOf<G>>(p, g, g.refresh_cache, 1);
  return panels::solve(items, kit::cache_at(p.panel_layout_cache, g.size_element), kGroupBox);
}
template <u32 G>
LayoutConstraints P::group_h(InstanceHandle self) {
  P& p = self.as<P>();
  const GroupRefs g = group_refs(p, G);
  return panels::across(group_items<TitleOf<G>>(p, g, g.refresh_across, 0), p3::kSectionPaddingH);
}
template <u32 G>
LayoutConstraints P::group_v(InstanceHandle self) {
  P& p = self.as<P>();
  const GroupRefs g = group_refs(p, G);
  return panels::along(group_items<TitleOf<G>>(p, g, g.refresh_along, 1), kGroupBox);
}

template <u32 G>
CountedArray<f32> P::body_cache(InstanceHandle self) {
  P& p = self.as<P>();
  const GroupRefs g = group_refs(p, G);
  const kit::BoxItems<3, 1> items = body_items(p, g.first_row, 1);
  return panels::solve(items, kit::cache_at(g.cache, 3), kBodyBox);
}
template <u32 G>
LayoutConstraints P::body_h(InstanceHandle self) {
  P& p = self.as<P>();
  return panels::across(body_items(p, group_refs(p, G).first_row, 0), kBodyPadding);
}
template <u32 G>
LayoutConstraints P::body_v(InstanceHandle self) {
  P& p = self.as<P>();
  return panels::along(body_items(p, group_refs(p, G).first_row, 1), kBodyBox);
}

template <u32 K>
CountedArray<f32> P::row_cache(InstanceHandle self) {
  P& p = self.as<P>();
  const f32 width = p3::row_width(p.panel_width.get());
  return panels::solve(row_items(p, row_refs(p, K), 0), width, kRowBox);
}
template <u32 K>
LayoutConstraints P::row_h(InstanceHandle self) {
  P& p = self.as<P>();
  return panels::along(row_items(p, row_refs(p, K), 0), kRowBox);
}
template <u32 K>
LayoutConstraints P::row_v(InstanceHandle self) {
  P& p = self.as<P>();
  return panels::across(row_items(p, row_refs(p, K), 1), kNoPadding);
}

CountedArray<f32> P::panel_cache(InstanceHandle self) {
  P& p = self.as<P>();
  const f32 height = p.panel_height.get();
  kit::BoxItems<2, 1> items;
  items.add(p.group_1_layout_v.get());
  items.add(p.group_2_layout_v.get());
  return panels::solve(items, height, kPanelBox);
}
LayoutConstraints P::panel_h(InstanceHandle self) {
  P& p = self.as<P>();
  kit::BoxItems<2, 1> items;
  items.add(p.group_1_layout_h.get());
  items.add(p.group_2_layout_h.get());
  return panels::across(items, kColumnPadding);
}
LayoutConstraints P::panel_v(InstanceHandle self) {
  P& p = self.as<P>();
  kit::BoxItems<2, 1> items;
  items.add(p.group_1_layout_v.get());
  items.add(p.group_2_layout_v.get());
  return panels::along(items, kPanelBox);
}

// A field as its row places it: the plain item's record merged with the field's own max and
// preferred, its inner box's min (at least the floor) and the fixed percent field.
template <u32 K>
LayoutConstraints P::entry_h(InstanceHandle self) {
  Embedded04& e = entry_of(self.as<P>(), K);
  const LayoutConstraints own = e.horizontal_constraints.get();
  const f32 inner = e.row_info_h.get().min;
  const LayoutConstraints x{own.max, kEntryPercentField, kit::max_ignoring_nan(inner, kEntryMinWidthFloor), 0,
                            own.preferred, p3::kPlainItem.stretch};
  return layout::merge_constraints(p3::kPlainItem, x);
}
template <u32 K>
LayoutConstraints P::entry_v(InstanceHandle self) {
  Embedded04& e = entry_of(self.as<P>(), K);
  const LayoutConstraints own = e.vertical_constraints.get();
  const f32 inner = e.row_info_v.get().min;
  const LayoutConstraints y{own.max, kEntryPercentField, kit::max_ignoring_nan(inner, kMinHeightFloor), 0,
                            own.preferred, 0};
  return layout::merge_constraints(p3::kPlainItem, y);
}

// The control slot's position in its row.
template <u32 K>
f32 P::selector_x(InstanceHandle self) {
  return kit::cache_at(row_refs(self.as<P>(), K).cache, 2);
}

template CountedArray<f32> P::group_cache<1>(InstanceHandle);
template CountedArray<f32> P::group_cache<2>(InstanceHandle);
template LayoutConstraints P::group_h<1>(InstanceHandle);
template LayoutConstraints P::group_h<2>(InstanceHandle);
template LayoutConstraints P::group_v<1>(InstanceHandle);
template LayoutConstraints P::group_v<2>(InstanceHandle);
template CountedArray<f32> P::body_cache<1>(InstanceHandle);
template CountedArray<f32> P::body_cache<2>(InstanceHandle);
template LayoutConstraints P::body_h<1>(InstanceHandle);
template LayoutConstraints P::body_h<2>(InstanceHandle);
template LayoutConstraints P::body_v<1>(InstanceHandle);
template LayoutConstraints P::body_v<2>(InstanceHandle);
template CountedArray<f32> P::row_cache<1>(InstanceHandle);
template CountedArray<f32> P::row_cache<2>(InstanceHandle);
template CountedArray<f32> P::row_cache<3>(InstanceHandle);
template CountedArray<f32> P::row_cache<4>(InstanceHandle);
template CountedArray<f32> P::row_cache<5>(InstanceHandle);
template CountedArray<f32> P::row_cache<6>(InstanceHandle);
template LayoutConstraints P::row_h<1>(InstanceHandle);
template LayoutConstraints P::row_h<2>(InstanceHandle);
template LayoutConstraints P::row_h<3>(InstanceHandle);
template LayoutConstraints P::row_h<4>(InstanceHandle);
template LayoutConstraints P::row_h<5>(InstanceHandle);
template LayoutConstraints P::row_h<6>(InstanceHandle);
template LayoutConstraints P::row_v<1>(InstanceHandle);
template LayoutConstraints P::row_v<2>(InstanceHandle);
template LayoutConstraints P::row_v<3>(InstanceHandle);
template LayoutConstraints P::row_v<4>(InstanceHandle);
template LayoutConstraints P::row_v<5>(InstanceHandle);
template LayoutConstraints P::row_v<6>(InstanceHandle);
template LayoutConstraints P::entry_h<1>(InstanceHandle);
template LayoutConstraints P::entry_h<2>(InstanceHandle);
template LayoutConstraints P::entry_h<3>(InstanceHandle);
template LayoutConstraints P::entry_h<4>(InstanceHandle);
template LayoutConstraints P::entry_v<1>(InstanceHandle);
template LayoutConstraints P::entry_v<2>(InstanceHandle);
template LayoutConstraints P::entry_v<3>(InstanceHandle);
template LayoutConstraints P::entry_v<4>(InstanceHandle);
template f32 P::selector_x<1>(InstanceHandle);
template f32 P::selector_x<3>(InstanceHandle);

}  // namespace ui
