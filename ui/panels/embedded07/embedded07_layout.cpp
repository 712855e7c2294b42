// Panel one's layout closures: eleven boxes, each with its cache and its information along and
// across its axis. The top box (the list, then three sections); per section a box with its
// conditional text over an inner box around a row (section three inside one more box).
#include "ui/panels/embedded07/embedded07.h"
#include "ui/panels/panel_families.h"

namespace ui {

namespace {

using P = Embedded07;
using C = panels::PanelConstants;
using panels::BoxSpec;

constexpr BoxSpec kStack{0, C::kNoPadding, 0};  // the top box
constexpr BoxSpec kInner{C::kBoxSpacing, C::kInnerPadding, 0};
constexpr BoxSpec kConditional{C::kBoxSpacing, C::kConditionalPadding, 0};
constexpr BoxSpec kRow{C::kBoxSpacing, C::kNoPadding, 2};
constexpr BoxSpec kOuter{0, C::kEdgePadding, 0};  // outer box three

// Offsets of the row items from the panel's first child.
constexpr u32 kItem213 = 71, kItem215 = 73, kItem217 = 75, kItem218 = 76, kItem262 = 120, kItem264 = 122,
              kItem266 = 124;

kit::BoxItems<1, 1> one(PropertyCell<LayoutConstraints>& cell) {
  kit::BoxItems<1, 1> items;
  items.add(cell.get());
  return items;
}

kit::BoxItems<3, 1> row_one(P& p, u32 o) {
  kit::BoxItems<3, 1> items;
  items.add(panels::trio_record(p.part_p1_94, o));
  items.add(panels::trio_record(p.part_p1_95, o));
  items.add(panels::trio_record(p.part_p1_96, o));
  return items;
}

kit::BoxItems<9, 1> row_two(P& p, u32 o) {
  kit::BoxItems<9, 1> items;
  items.add(panels::measure_item(p, p.text_item_p1_85, kItem213, o));
  items.add(panels::trio_record(p.part_p1_97, o));
  items.add(panels::measure_item(p, p.text_item_p1_86, kItem215, o));
  items.add(panels::trio_record(p.part_p1_98, o));
  items.add(panels::fixed_item(p, kItem217, o));
  items.add(panels::measure_item(p, p.text_item_p1_87, kItem218, o));
  items.add(panels::trio_record(p.part_p1_99, o));
  items.add(panels::trio_record(p.part_p1_100, o));
  items.add(panels::trio_record(p.part_p1_101, o));
  return items;
}

kit::BoxItems<6, 1> row_three(P& p, u32 o) {
  kit::BoxItems<6, 1> items;
  items.add(panels::measure_item(p, p.text_item_p1_90, kItem262, o));
  items.add(panels::cursor_record(p.part_p1_102, o));
  items.add(panels::measure_item(p, p.text_item_p1_91, kItem264, o));
  items.add(panels::cursor_record(p.part_p1_103, o));
  items.add(panels::measure_item(p, p.text_item_p1_92, kItem266, o));
  items.add(panels::cursor_record(p.part_p1_104, o));
  return items;
}

// The top box: the list with its third value and stretch fixed, then the three sections.
kit::BoxItems<4, 1> top(P& p, bool vertical) {
  kit::BoxItems<4, 1> items;
  if (vertical) {
    items.add(panels::with_min_stretch(layout::merge_constraints(C::kExplicitAlong, p.part_p1_93.list_constraints_v.get()),
                                       C::kListAlongMin, C::kListStretch));
    items.add(p.info_along_003.get());
    items.add(p.info_along_012.get());
    items.add(p.info_along_021.get());
  } else {
    items.add(panels::with_min_stretch(layout::merge_constraints(C::kExplicitAcross, p.part_p1_93.list_constraints_h.get()),
                                       C::kListAcrossMin, C::kListStretch));
    items.add(p.info_across_002.get());
    items.add(p.info_across_011.get());
    items.add(p.info_across_020.get());
  }
  return items;
}

}  // namespace

// --- Conditional box one (IfText3) and inner box one ---------------------------------------------
CountedArray<f32> P::closure_001(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = panels::conditional_box<IfText3>(p, p.conditional_p1_71, refresh_if_7, p.info_along_006, 1);
  return panels::solve(items, kit::cache_at(p.layout_cache_032, 3), kConditional);
}
LayoutConstraints P::closure_002(InstanceHandle self) {
  P& p = self.as<P>();
  return panels::across(panels::conditional_box<IfText3>(p, p.conditional_p1_71, refresh_if_8, p.info_across_005, 0),
                        C::kEdgePadding);
}
LayoutConstraints P::closure_003(InstanceHandle self) {
  P& p = self.as<P>();
  return panels::along(panels::conditional_box<IfText3>(p, p.conditional_p1_71, refresh_if_17, p.info_along_006, 1),
                       kConditional);
}
CountedArray<f32> P::closure_004(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = one(p.info_across_009);
  return panels::solve(items, kit::cache_at(p.layout_cache_001, 3), kInner);
}
LayoutConstraints P::closure_005(InstanceHandle self) { return panels::across(one(self.as<P>().info_along_008), C::kInnerPadding); }
LayoutConstraints P::closure_006(InstanceHandle self) { return panels::along(one(self.as<P>().info_across_009), kInner); }

// --- Row one -----------------------------------------------------------------------------------
CountedArray<f32> P::closure_007(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = row_one(p, 0);
  return panels::solve(items, panels::row_size(p.length_p1_41.get()), kRow);
}
LayoutConstraints P::closure_008(InstanceHandle self) { return panels::along(row_one(self.as<P>(), 0), kRow); }
LayoutConstraints P::closure_009(InstanceHandle self) { return panels::across(row_one(self.as<P>(), 1), C::kNoPadding); }

// --- Conditional box two (IfText4) and inner box two ---------------------------------------------
CountedArray<f32> P::closure_010(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = panels::conditional_box<IfText4>(p, p.conditional_p1_72, refresh_if_5, p.info_along_015, 1);
  return panels::solve(items, kit::cache_at(p.layout_cache_032, 5), kConditional);
}
LayoutConstraints P::closure_011(InstanceHandle self) {
  P& p = self.as<P>();
  return panels::across(panels::conditional_box<IfText4>(p, p.conditional_p1_72, refresh_if_13, p.info_across_014, 0),
                        C::kEdgePadding);
}
LayoutConstraints P::closure_012(InstanceHandle self) {
  P& p = self.as<P>();
  return panels::along(panels::conditional_box<IfText4>(p, p.conditional_p1_72, refresh_if_10, p.info_along_015, 1),
                       kConditional);
}
CountedArray<f32> P::closure_013(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = one(p.info_across_018);
  return panels::solve(items, kit::cache_at(p.layout_cache_010, 3), kInner);
}
LayoutConstraints P::closure_014(InstanceHandle self) { return panels::across(one(self.as<P>().info_along_017), C::kInnerPadding); }
LayoutConstraints P::closure_015(InstanceHandle self) { return panels::along(one(self.as<P>().info_across_018), kInner); }

// --- Row two -----------------------------------------------------------------------------------
CountedArray<f32> P::closure_016(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = row_two(p, 0);
  return panels::solve(items, panels::row_size(p.length_p1_41.get()), kRow);
}
LayoutConstraints P::closure_017(InstanceHandle self) { return panels::along(row_two(self.as<P>(), 0), kRow); }
LayoutConstraints P::closure_018(InstanceHandle self) { return panels::across(row_two(self.as<P>(), 1), C::kNoPadding); }

// --- Outer box three, conditional box three (IfText5), inner box three --------------------------
CountedArray<f32> P::closure_019(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = one(p.info_along_025);
  return panels::solve(items, kit::cache_at(p.layout_cache_032, 7), kOuter);
}
LayoutConstraints P::closure_020(InstanceHandle self) { return panels::across(one(self.as<P>().info_across_024), C::kNoPadding); }
LayoutConstraints P::closure_021(InstanceHandle self) { return panels::along(one(self.as<P>().info_along_025), kOuter); }
CountedArray<f32> P::closure_023(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = panels::conditional_box<IfText5>(p, p.conditional_p1_73, refresh_if_6, p.info_along_028, 1);
  return panels::solve(items, kit::cache_at(p.layout_cache_019, 1), kConditional);
}
LayoutConstraints P::closure_024(InstanceHandle self) {
  P& p = self.as<P>();
  return panels::across(panels::conditional_box<IfText5>(p, p.conditional_p1_73, refresh_if_3, p.info_across_027, 0),
                        C::kEdgePadding);
}
LayoutConstraints P::closure_025(InstanceHandle self) {
  P& p = self.as<P>();
  return panels::along(panels::conditional_box<IfText5>(p, p.conditional_p1_73, refresh_if_4, p.info_along_028, 1),
                       kConditional);
}
CountedArray<f32> P::closure_026(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = one(p.info_across_031);
  return panels::solve(items, kit::cache_at(p.layout_cache_023, 3), kInner);
}
LayoutConstraints P::closure_027(InstanceHandle self) { return panels::across(one(self.as<P>().info_along_030), C::kInnerPadding); }
LayoutConstraints P::closure_028(InstanceHandle self) { return panels::along(one(self.as<P>().info_across_031), kInner); }

// --- Row three ---------------------------------------------------------------------------------
CountedArray<f32> P::closure_029(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = row_three(p, 0);
  return panels::solve(items, panels::row_size(p.length_p1_41.get()), kRow);
}
LayoutConstraints P::closure_030(InstanceHandle self) { return panels::along(row_three(self.as<P>(), 0), kRow); }
LayoutConstraints P::closure_031(InstanceHandle self) { return panels::across(row_three(self.as<P>(), 1), C::kNoPadding); }

// --- The top box -------------------------------------------------------------------------------
CountedArray<f32> P::closure_032(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = top(p, true);
  return panels::solve(items, p.length_p1_61.get(), kStack);
}
LayoutConstraints P::closure_033(InstanceHandle self) { return panels::across(top(self.as<P>(), false), C::kEdgePadding); }
LayoutConstraints P::closure_034(InstanceHandle self) { return panels::along(top(self.as<P>(), true), kStack); }

}  // namespace ui
