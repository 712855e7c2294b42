// Panel two's layout closures: twelve boxes, each with its cache and its horizontal and vertical
// information. Layouts 1, 12: the part box and the top box; 2, 5, 9: boxes with a conditional
// child; 3, 6, 10: the boxes around the rows; 4, 7, 11: the rows; 8: the box of section 3.
#include "ui/panels/embedded10/embedded10.h"
#include "ui/panels/panel_families.h"

namespace ui {

namespace {

using P = Embedded10;
using C = panels::PanelConstants;
using panels::kRowBox;
using panels::kStackBox;

// Local offsets of the text items from the panel's first child.
constexpr u32 kLabel1 = 45, kLabel21 = 62, kLabel22 = 64, kSpacer = 66, kLabel23 = 67, kLabel31 = 111, kLabel32 = 113;

// The list part's record, the only one of the part box.
kit::BoxItems<1, 1> list_part(P& p, u32 orientation) {
  kit::BoxItems<1, 1> items;
  items.add(panels::list_record(p.embedded03, orientation));
  return items;
}

// Row one: the label, trio 1 (third value 310 along the row), then the four conditional trio
// parts, each slot brought up to date through the binding's own copy.
using SlotRefresh = void (*)(ConditionalSlot*, void*);
kit::BoxItems<6, 4> row_one(P& p, u32 orientation, const SlotRefresh (&refresh)[4]) {
  ConditionalSlot* slots[4] = {&p.if_part28, &p.if_part29, &p.if_part30, &p.if_part31};
  for (ConditionalSlot* s : slots) borrow::check_shared(s->borrow);
  kit::BoxItems<6, 4> items;
  items.add(panels::measure_item(p, p.section1_label, kLabel1, orientation));
  items.add(orientation == 0 ? panels::trio_record_fixed(p.trio_1, P::kTrioOneMinimum)
                             : panels::trio_record(p.trio_1, 1));
  refresh[0](slots[0], &p);
  items.add_slot<IfPart28>(*slots[0], orientation);
  refresh[1](slots[1], &p);
  items.add_slot<IfPart29>(*slots[1], orientation);
  refresh[2](slots[2], &p);
  items.add_slot<IfPart30>(*slots[2], orientation);
  refresh[3](slots[3], &p);
  items.add_slot<IfPart31>(*slots[3], orientation);
  return items;
}

// Row two: three labels, the spacer and trios 2 to 6, in child order.
kit::BoxItems<9, 1> row_two(P& p, u32 o) {
  kit::BoxItems<9, 1> items;
  items.add(panels::measure_item(p, p.section2_label1, kLabel21, o));
  items.add(panels::trio_record(p.trio_2, o));
  items.add(panels::measure_item(p, p.section2_label2, kLabel22, o));
  items.add(panels::trio_record(p.trio_3, o));
  items.add(panels::fixed_item(p, kSpacer, o));
  items.add(panels::measure_item(p, p.section2_label3, kLabel23, o));
  items.add(panels::trio_record(p.trio_4, o));
  items.add(panels::trio_record(p.trio_5, o));
  items.add(panels::trio_record(p.trio_6, o));
  return items;
}

// Row three: two labels (third value 110 along the row) and the two cursors.
kit::BoxItems<4, 1> row_three(P& p, u32 o) {
  auto text = [&](Cells10StringRecord& item, u32 offset) {
    LayoutConstraints c = panels::measure_item(p, item, offset, o);
    if (o == 0) c.min = P::kRowThreeTextMin;
    return c;
  };
  kit::BoxItems<4, 1> items;
  items.add(text(p.section3_label1, kLabel31));
  items.add(panels::cursor_record(p.cursor_1, o));
  items.add(text(p.section3_label2, kLabel32));
  items.add(panels::cursor_record(p.cursor_2, o));
  return items;
}

// The top box's four children, along (vertical) or across.
kit::BoxItems<4, 1> top(P& p, bool vertical) {
  kit::BoxItems<4, 1> items;
  if (vertical) {
    items.add(p.layout1_vertical.get());
    items.add(p.layout2_vertical.get());
    items.add(p.layout5_vertical.get());
    items.add(p.layout8_vertical.get());
  } else {
    items.add(p.layout1_horizontal.get());
    items.add(p.layout2_horizontal.get());
    items.add(p.layout5_horizontal.get());
    items.add(p.layout8_horizontal.get());
  }
  return items;
}

// The boxes of the families, by the cells they read (layouts 1 and 4 are written out below).
using Conditional2 =
    panels::ConditionalChildBox<P, IfPart27, &P::if_part27, &P::layout3_vertical, &P::layout3_horizontal>;
using Inner3 = panels::InnerBox<P, &P::layout4_vertical, &P::layout4_horizontal>;
using Conditional5 =
    panels::ConditionalChildBox<P, IfPart32, &P::if_part32, &P::layout6_vertical, &P::layout6_horizontal>;
using Inner6 = panels::InnerBox<P, &P::layout7_vertical, &P::layout7_horizontal>;
using Row7 = panels::RowBox<P, &row_two, &P::width>;
using Outer8 = panels::OuterBox<P, &P::layout9_vertical, &P::layout9_horizontal>;
using Conditional9 =
    panels::ConditionalChildBox<P, IfPart33, &P::if_part33, &P::layout10_vertical, &P::layout10_horizontal>;
using Inner10 = panels::InnerBox<P, &P::layout11_vertical, &P::layout11_horizontal>;
using Row11 = panels::RowBox<P, &row_three, &P::width>;
using Top12 = panels::TopBox<P, &top, &P::height>;

}  // namespace

// --- Layout 1: the part box ------------------------------------------------------------------
CountedArray<f32> P::closure_001(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = list_part(p, 1);
  return panels::solve(items, kit::cache_at(p.layout12_cache, 1), kStackBox);
}
LayoutConstraints P::closure_002(InstanceHandle self) {
  return panels::across(list_part(self.as<P>(), 0), C::kNoPadding);
}
LayoutConstraints P::closure_003(InstanceHandle self) { return panels::along(list_part(self.as<P>(), 1), kStackBox); }

// --- Layout 2: IfPart27 over layout 3 ----------------------------------------------------------
CountedArray<f32> P::closure_005(InstanceHandle self) {
  return Conditional2::cache<refresh_if_42, &P::layout12_cache, 3>(self);
}
LayoutConstraints P::closure_006(InstanceHandle self) { return Conditional2::across_info<refresh_if_11>(self); }
LayoutConstraints P::closure_007(InstanceHandle self) { return Conditional2::along_info<refresh_if_26>(self); }

// --- Layout 3: the box around row one ----------------------------------------------------------
CountedArray<f32> P::closure_008(InstanceHandle self) { return Inner3::cache<&P::layout2_cache, 3>(self); }
LayoutConstraints P::closure_009(InstanceHandle self) { return Inner3::across_info(self); }
LayoutConstraints P::closure_010(InstanceHandle self) { return Inner3::along_info(self); }

// --- Layout 4: row one -------------------------------------------------------------------------
CountedArray<f32> P::closure_011(InstanceHandle self) {
  P& p = self.as<P>();
  const auto items = row_one(p, 0, {refresh_if_16, refresh_if_25, refresh_if_13, refresh_if_39});
  return panels::solve(items, panels::row_size(p.width.get()), kRowBox);
}
LayoutConstraints P::closure_012(InstanceHandle self) {
  return panels::along(row_one(self.as<P>(), 0, {refresh_if_21, refresh_if_18, refresh_if_5, refresh_if_9}), kRowBox);
}
LayoutConstraints P::closure_013(InstanceHandle self) {
  return panels::across(row_one(self.as<P>(), 1, {refresh_if_29, refresh_if_24, refresh_if_22, refresh_if_15}),
                        C::kNoPadding);
}

// --- Layout 5: IfPart32 over layout 6 ----------------------------------------------------------
CountedArray<f32> P::closure_014(InstanceHandle self) {
  return Conditional5::cache<refresh_if_2, &P::layout12_cache, 5>(self);
}
LayoutConstraints P::closure_015(InstanceHandle self) { return Conditional5::across_info<refresh_if_10>(self); }
LayoutConstraints P::closure_016(InstanceHandle self) { return Conditional5::along_info<refresh_if_41>(self); }

// --- Layout 6: the box around row two ----------------------------------------------------------
CountedArray<f32> P::closure_017(InstanceHandle self) { return Inner6::cache<&P::layout5_cache, 3>(self); }
LayoutConstraints P::closure_018(InstanceHandle self) { return Inner6::across_info(self); }
LayoutConstraints P::closure_019(InstanceHandle self) { return Inner6::along_info(self); }

// --- Layout 7: row two -------------------------------------------------------------------------
CountedArray<f32> P::closure_020(InstanceHandle self) { return Row7::cache(self); }
LayoutConstraints P::closure_021(InstanceHandle self) { return Row7::along_info(self); }
LayoutConstraints P::closure_022(InstanceHandle self) { return Row7::across_info(self); }

// --- Layout 8: the box of section 3 -----------------------------------------------------------
CountedArray<f32> P::closure_023(InstanceHandle self) { return Outer8::cache<&P::layout12_cache, 7>(self); }
LayoutConstraints P::closure_024(InstanceHandle self) { return Outer8::across_info(self); }
LayoutConstraints P::closure_025(InstanceHandle self) { return Outer8::along_info(self); }

// --- Layout 9: IfPart33 over layout 10 ---------------------------------------------------------
CountedArray<f32> P::closure_026(InstanceHandle self) {
  return Conditional9::cache<refresh_if_40, &P::layout8_cache, 1>(self);
}
LayoutConstraints P::closure_027(InstanceHandle self) { return Conditional9::across_info<refresh_if_4>(self); }
LayoutConstraints P::closure_028(InstanceHandle self) { return Conditional9::along_info<refresh_if_1>(self); }

// --- Layout 10: the box around row three -------------------------------------------------------
CountedArray<f32> P::closure_029(InstanceHandle self) { return Inner10::cache<&P::layout9_cache, 3>(self); }
LayoutConstraints P::closure_030(InstanceHandle self) { return Inner10::across_info(self); }
LayoutConstraints P::closure_031(InstanceHandle self) { return Inner10::along_info(self); }

// --- Layout 11: row three ----------------------------------------------------------------------
CountedArray<f32> P::closure_032(InstanceHandle self) { return Row11::cache(self); }
LayoutConstraints P::closure_033(InstanceHandle self) { return Row11::along_info(self); }
LayoutConstraints P::closure_034(InstanceHandle self) { return Row11::across_info(self); }

// --- Layout 12: the top box --------------------------------------------------------------------
CountedArray<f32> P::closure_035(InstanceHandle self) { return Top12::cache(self); }
LayoutConstraints P::closure_036(InstanceHandle self) { return Top12::across_info(self); }
LayoutConstraints P::closure_037(InstanceHandle self) { return Top12::along_info(self); }

}  // namespace ui
