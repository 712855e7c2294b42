// Panel one's layout closures: eleven boxes, each with its cache and its information along and
// across its axis. The top box (the list, then three sections); per section a box with its
// conditional text over an inner box around a row (section three inside one more box).
#include "ui/panels/embedded07/embedded07.h"
#include "ui/panels/panel_families.h"

namespace ui {

namespace {

using P = Embedded07;

// Offsets of the row items from the panel's first child.
constexpr u32 kItem213 = 71, kItem215 = 73, kItem217 = 75, kItem218 = 76, kItem262 = 120, kItem264 = 122,
              kItem266 = 124;

// The order of the adds fixes the slots, and the closures bound in init and the item queries count
// on it: part_p1_95 in slot 1 is at elements 2 and 3 of layout_cache_007, and item 45 finds it as
// 45 - 44.
kit::BoxItems<3, 1> row_one(P& p, u32 o) {
  kit::BoxItems<3, 1> items;
  items.add(panels::trio_record(p.part_p1_94, o));
  items.add(panels::trio_record(p.part_p1_95, o));
  items.add(panels::trio_record(p.part_p1_96, o));
  return items;
}

// The item offsets count from the first child and are one less than the index d in the queries:
// text_item_p1_85 is 71 here and 72 there.
kit::BoxItems<9, 1> row_two(P& p, u32 o) {
  kit::BoxItems<9, 1> items;
  items.add(panels::measure_item(p, p.text_item_p1_85, kItem213, o));
  items.add(panels::trio_record(p.part_p1_97, o));
  items.add(panels::measure_item(p, p.text_item_p1_86, kItem215, o));
  items.add(panels::trio_record(p.part_p1_98, o));
  // This item takes a slot although no closure is bound to it. Without it text_item_p1_87 would
  // move from elements 10 and 11 to 8 and 9, and the later closures on layout_cache_016 and the
  // item queries would read the wrong pairs.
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
  // The box stacks downwards, so the flag picks the sections' information along that axis, and
  // otherwise their information across it. Both branches must list the same items in the same
  // order, since the slots of layout_cache_032 stand for them.
  if (vertical) {
    items.add(panels::list_record(p.part_p1_93, 1));
    items.add(p.info_along_003.get());
    items.add(p.info_along_012.get());
    // Section three enters through its outer box, cells 020 and 021, not through its conditional
    // box as the first two do.
    items.add(p.info_along_021.get());
  } else {
    items.add(panels::list_record(p.part_p1_93, 0));
    items.add(p.info_across_002.get());
    items.add(p.info_across_011.get());
    items.add(p.info_across_020.get());
  }
  return items;
}

// The eleven boxes, by the cells they read.
using ConditionalOne =
    panels::ConditionalChildBox<P, IfText3, &P::conditional_p1_71, &P::info_along_006, &P::info_across_005>;
using InnerOne = panels::InnerBox<P, &P::info_across_009, &P::info_along_008>;
using RowOne = panels::RowBox<P, &row_one, &P::length_p1_41>;
using ConditionalTwo =
    panels::ConditionalChildBox<P, IfText4, &P::conditional_p1_72, &P::info_along_015, &P::info_across_014>;
using InnerTwo = panels::InnerBox<P, &P::info_across_018, &P::info_along_017>;
using RowTwo = panels::RowBox<P, &row_two, &P::length_p1_41>;
using OuterThree = panels::OuterBox<P, &P::info_along_025, &P::info_across_024>;
using ConditionalThree =
    panels::ConditionalChildBox<P, IfText5, &P::conditional_p1_73, &P::info_along_028, &P::info_across_027>;
using InnerThree = panels::InnerBox<P, &P::info_across_031, &P::info_along_030>;
using RowThree = panels::RowBox<P, &row_three, &P::length_p1_41>;
using Top = panels::TopBox<P, &top, &P::length_p1_61>;

}  // namespace

// --- Conditional box one (IfText3) and inner box one ---------------------------------------------
CountedArray<f32> P::closure_001(InstanceHandle self) {
  // The surrounding size is element 3 of the top box's cache, the height of slot 1 (2 * 1 + 1);
  // section two takes element 5 and section three element 7.
  return ConditionalOne::cache<refresh_if_7, &P::layout_cache_032, 3>(self);
}
// Each closure names its own refresh function, 7, 8 and 17 for this box, and the numbers follow no
// sequence, so the argument cannot be copied from one conditional box to another.
LayoutConstraints P::closure_002(InstanceHandle self) { return ConditionalOne::across_info<refresh_if_8>(self); }
LayoutConstraints P::closure_003(InstanceHandle self) { return ConditionalOne::along_info<refresh_if_17>(self); }
CountedArray<f32> P::closure_004(InstanceHandle self) { return InnerOne::cache<&P::layout_cache_001, 3>(self); }
// Heights pass inward through the caches, from layout_cache_001 element 3 to layout_cache_004,
// while the constraints pass outward: cells 008 and 009 of the row feed 005 and 006, these feed
// 002 and 003, and top reads those.
LayoutConstraints P::closure_005(InstanceHandle self) { return InnerOne::across_info(self); }
LayoutConstraints P::closure_006(InstanceHandle self) { return InnerOne::along_info(self); }

// --- Row one -----------------------------------------------------------------------------------
CountedArray<f32> P::closure_007(InstanceHandle self) { return RowOne::cache(self); }
// The row runs horizontally and the inner box around it vertically, so the row's information
// across is what the inner box needs along its own axis. That is why InnerOne names
// info_across_009 before info_along_008.
LayoutConstraints P::closure_008(InstanceHandle self) { return RowOne::along_info(self); }
LayoutConstraints P::closure_009(InstanceHandle self) { return RowOne::across_info(self); }

// --- Conditional box two (IfText4) and inner box two ---------------------------------------------
CountedArray<f32> P::closure_010(InstanceHandle self) {
  return ConditionalTwo::cache<refresh_if_5, &P::layout_cache_032, 5>(self);
}
LayoutConstraints P::closure_011(InstanceHandle self) { return ConditionalTwo::across_info<refresh_if_13>(self); }
LayoutConstraints P::closure_012(InstanceHandle self) { return ConditionalTwo::along_info<refresh_if_10>(self); }
CountedArray<f32> P::closure_013(InstanceHandle self) { return InnerTwo::cache<&P::layout_cache_010, 3>(self); }
LayoutConstraints P::closure_014(InstanceHandle self) { return InnerTwo::across_info(self); }
LayoutConstraints P::closure_015(InstanceHandle self) { return InnerTwo::along_info(self); }

// --- Row two -----------------------------------------------------------------------------------
CountedArray<f32> P::closure_016(InstanceHandle self) { return RowTwo::cache(self); }
// Like the other rows, this one names length_p1_41 for its extent and no surrounding cache; its
// height is settled separately in layout_cache_013.
LayoutConstraints P::closure_017(InstanceHandle self) { return RowTwo::along_info(self); }
LayoutConstraints P::closure_018(InstanceHandle self) { return RowTwo::across_info(self); }

// --- Outer box three, conditional box three (IfText5), inner box three --------------------------
CountedArray<f32> P::closure_019(InstanceHandle self) { return OuterThree::cache<&P::layout_cache_032, 7>(self); }
LayoutConstraints P::closure_020(InstanceHandle self) { return OuterThree::across_info(self); }
LayoutConstraints P::closure_021(InstanceHandle self) { return OuterThree::along_info(self); }
CountedArray<f32> P::closure_023(InstanceHandle self) {
  // Outer box three holds a single child, so the size is element 1 here, where the other
  // conditional boxes look up 3 and 5 in the top box's cache.
  return ConditionalThree::cache<refresh_if_6, &P::layout_cache_019, 1>(self);
}
LayoutConstraints P::closure_024(InstanceHandle self) { return ConditionalThree::across_info<refresh_if_3>(self); }
LayoutConstraints P::closure_025(InstanceHandle self) { return ConditionalThree::along_info<refresh_if_4>(self); }
// Element 3 is the size of the second slot; the first slot belongs to the conditional text.
CountedArray<f32> P::closure_026(InstanceHandle self) { return InnerThree::cache<&P::layout_cache_023, 3>(self); }
LayoutConstraints P::closure_027(InstanceHandle self) { return InnerThree::across_info(self); }
LayoutConstraints P::closure_028(InstanceHandle self) { return InnerThree::along_info(self); }

// --- Row three ---------------------------------------------------------------------------------
CountedArray<f32> P::closure_029(InstanceHandle self) { return RowThree::cache(self); }
LayoutConstraints P::closure_030(InstanceHandle self) { return RowThree::along_info(self); }
LayoutConstraints P::closure_031(InstanceHandle self) { return RowThree::across_info(self); }

// --- The top box -------------------------------------------------------------------------------
CountedArray<f32> P::closure_032(InstanceHandle self) { return Top::cache(self); }
// The constraints end here: no box above names cells 033 or 034 as its input.
LayoutConstraints P::closure_033(InstanceHandle self) { return Top::across_info(self); }
LayoutConstraints P::closure_034(InstanceHandle self) { return Top::along_info(self); }

}  // namespace ui
