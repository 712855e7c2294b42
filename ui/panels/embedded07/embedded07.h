// Embedded07: panel one, the first large page of the main window, inline in the root record
// (item 141, its items 142-288 served through the root's operations with the index less 141).
// Its own element and the items without properties keep only window-side state; three boxes each
// hold a conditional text (IfText3 to IfText5), a frame and a row of texts and parts.
//
// The record, in declared (drop) order; what binds or sets each cell is the panel's init.
//
// Where its pieces live: the init (embedded07_init.cpp: every registration in order), the layout
// closures (embedded07_layout.cpp), the values and texts (embedded07_values.cpp), the handlers
// (embedded07_handlers.cpp), the popup openers (openers.cpp), the item queries
// (embedded07_queries.cpp). The families the closures instantiate are ui/panels/panel_families.h.
//
// Global03 cells by position: 16 the code of the third cursor (302), 18 and 34 the two dates,
// 21 the second cursor's rows, 22 the first cursor's row, 24 the list's rows (a model of row
// models), 31 the list's current row, 32 the second cursor's text; slot 2 takes four texts,
// slot 10 (i32, bool), slots 7, 8, 9 and 11 nothing.
#pragma once

#include "ui/components/small_parts/if_text.h"
#include "ui/kit/kit.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/parts/embedded03.h"
#include "ui/parts/embedded04.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

struct Embedded07 : kit::PartDynamicNodes<Embedded07> {
  EmptyItemRecord plain_141;  // the panel's own element
  EmptyItemRecord plain_143;  // section one
  Cells4ArraysRecord item_p1_81;  // item 182
  Cells6Record item_p1_82;        // item 183
  EmptyItemRecord plain_184;  // row one
  EmptyItemRecord plain_144;  // section two
  Cells4ArraysRecord item_p1_83;  // item 210
  Cells6Record item_p1_84;        // item 211
  EmptyItemRecord plain_212;  // row two
  Cells10StringRecord text_item_p1_85;  // item 213
  Cells10StringRecord text_item_p1_86;  // item 215
  EmptyItemRecord plain_217;  // the fixed-size item of row two
  Cells10StringRecord text_item_p1_87;  // item 218
  EmptyItemRecord plain_145;  // section three
  EmptyItemRecord plain_257;  // inner section three
  Cells4ArraysRecord item_p1_88;  // item 259
  Cells6Record item_p1_89;        // item 260
  EmptyItemRecord plain_261;  // row three
  Cells10StringRecord text_item_p1_90;  // item 262
  Cells10StringRecord text_item_p1_91;  // item 264
  Cells10StringRecord text_item_p1_92;  // item 266
  Embedded03 part_p1_93 = Embedded03::construct_record();  // the second list record; 142 / 146
  ConditionalTrio part_p1_94;   // 185 / 188
  ConditionalTrio part_p1_95;   // 186 / 195
  ConditionalTrio part_p1_96;   // 187 / 202
  ConditionalTrio part_p1_97;   // 214 / 222
  ConditionalTrio part_p1_98;   // 216 / 229
  ConditionalTrio part_p1_99;   // 219 / 236
  ConditionalTrio part_p1_100;  // 220 / 243
  ConditionalTrio part_p1_101;  // 221 / 250
  ModelCursor part_p1_102;      // 263 / 268
  ModelCursor part_p1_103;      // 265 / 275
  ModelCursor part_p1_104;      // 267 / 282
  PopupId popup_id_p1_1 = 0;    // CharListPopup1
  PopupId popup_id_p1_2 = 0;    // CharListPopup2
  PopupId popup_id_p1_3 = 0;    // ListPopup1
  PopupId popup_id_p1_4 = 0;    // ListPopup2
  PropertyCell<bool> flag_p1_51;
  PropertyCell<i32> index_p1_52;
  PropertyCell<CountedArray<f32>> layout_cache_001;  // conditional box one
  PropertyCell<LayoutConstraints> info_across_002;
  PropertyCell<LayoutConstraints> info_along_003;
  PropertyCell<CountedArray<f32>> layout_cache_004;  // inner box one
  PropertyCell<LayoutConstraints> info_across_005;
  PropertyCell<LayoutConstraints> info_along_006;
  PropertyCell<CountedArray<f32>> layout_cache_007;  // row one
  PropertyCell<LayoutConstraints> info_along_008;
  PropertyCell<LayoutConstraints> info_across_009;
  PropertyCell<CountedArray<f32>> layout_cache_010;  // conditional box two
  PropertyCell<LayoutConstraints> info_across_011;
  PropertyCell<LayoutConstraints> info_along_012;
  PropertyCell<CountedArray<f32>> layout_cache_013;  // inner box two
  PropertyCell<LayoutConstraints> info_across_014;
  PropertyCell<LayoutConstraints> info_along_015;
  PropertyCell<CountedArray<f32>> layout_cache_016;  // row two
  PropertyCell<LayoutConstraints> info_along_017;
  PropertyCell<LayoutConstraints> info_across_018;
  PropertyCell<CountedArray<f32>> layout_cache_019;  // outer box three
  PropertyCell<LayoutConstraints> info_across_020;
  PropertyCell<LayoutConstraints> info_along_021;
  PropertyCell<f32> value_022;
  PropertyCell<CountedArray<f32>> layout_cache_023;  // conditional box three
  PropertyCell<LayoutConstraints> info_across_024;
  PropertyCell<LayoutConstraints> info_along_025;
  PropertyCell<CountedArray<f32>> layout_cache_026;  // inner box three
  PropertyCell<LayoutConstraints> info_across_027;
  PropertyCell<LayoutConstraints> info_along_028;
  PropertyCell<CountedArray<f32>> layout_cache_029;  // row three
  PropertyCell<LayoutConstraints> info_along_030;
  PropertyCell<LayoutConstraints> info_across_031;
  PropertyCell<f32> length_p1_61;  // vertical extent; bound by the root
  PropertyCell<CountedArray<f32>> layout_cache_032;  // the top box
  PropertyCell<LayoutConstraints> info_across_033;
  PropertyCell<LayoutConstraints> info_along_034;
  PropertyCell<f32> length_p1_41;  // horizontal extent; bound by the root
  ConditionalSlot conditional_p1_71;  // IfText3
  ConditionalSlot conditional_p1_72;  // IfText4
  ConditionalSlot conditional_p1_73;  // IfText5
  SelfRefBlock self_ref;

  static constexpr u32 kTreeIndex = 141, kFirstChild = 142;

  // The refresh copies of the three conditional texts; the root's walk, span and instance use
  // IfText3's sites 2, 9, 12, IfText4's 11, 16, 18 and IfText5's 1, 14, 15, the panel's layout
  // closures the others.
  static constexpr auto refresh_if_2 = &conditional::Site<Embedded07, IfText3>::refresh;
  static constexpr auto refresh_if_7 = refresh_if_2, refresh_if_8 = refresh_if_2, refresh_if_9 = refresh_if_2,
                        refresh_if_12 = refresh_if_2, refresh_if_17 = refresh_if_2;
  static constexpr auto refresh_if_5 = &conditional::Site<Embedded07, IfText4>::refresh;
  static constexpr auto refresh_if_10 = refresh_if_5, refresh_if_11 = refresh_if_5, refresh_if_13 = refresh_if_5,
                        refresh_if_16 = refresh_if_5, refresh_if_18 = refresh_if_5;
  static constexpr auto refresh_if_1 = &conditional::Site<Embedded07, IfText5>::refresh;
  static constexpr auto refresh_if_3 = refresh_if_1, refresh_if_4 = refresh_if_1, refresh_if_6 = refresh_if_1,
                        refresh_if_14 = refresh_if_1, refresh_if_15 = refresh_if_1;

  using P = Embedded07;
  using dynamic_nodes = kit::DynamicNodes<
      kit::slot<&P::conditional_p1_71, IfText3, refresh_if_2, refresh_if_9, refresh_if_12>,
      kit::slot<&P::conditional_p1_72, IfText4, refresh_if_11, refresh_if_16, refresh_if_18>,
      kit::slot<&P::conditional_p1_73, IfText5, refresh_if_1, refresh_if_14, refresh_if_15>,
      kit::part_range<&P::part_p1_93>, kit::part_range<&P::part_p1_94>, kit::part_range<&P::part_p1_95>,
      kit::part_range<&P::part_p1_96>, kit::part_range<&P::part_p1_97>, kit::part_range<&P::part_p1_98>,
      kit::part_range<&P::part_p1_99>, kit::part_range<&P::part_p1_100>, kit::part_range<&P::part_p1_101>,
      kit::part_range<&P::part_p1_102>, kit::part_range<&P::part_p1_103>, kit::part_range<&P::part_p1_104>>;

  // The panel's element holds the list and the three sections; each section holds its
  // conditional text and a frame, whose clip holds the section's row.
  static constexpr auto item_tree() {
    return kit::item<&P::plain_141>(
        kEmptyItemKind, kit::part<&P::part_p1_93>(),
        kit::item<&P::plain_143>(
            kEmptyItemKind, kit::node<&P::conditional_p1_71>(),
            kit::item<&P::item_p1_81>(
                kRectangleKind,
                kit::item<&P::item_p1_82>(
                    kClipKind, kit::item<&P::plain_184>(kEmptyItemKind, kit::part<&P::part_p1_94>(),
                                                        kit::part<&P::part_p1_95>(), kit::part<&P::part_p1_96>())))),
        kit::item<&P::plain_144>(
            kEmptyItemKind, kit::node<&P::conditional_p1_72>(),
            kit::item<&P::item_p1_83>(
                kRectangleKind,
                kit::item<&P::item_p1_84>(
                    kClipKind,
                    kit::item<&P::plain_212>(
                        kEmptyItemKind, kit::item<&P::text_item_p1_85>(kTextKind), kit::part<&P::part_p1_97>(),
                        kit::item<&P::text_item_p1_86>(kTextKind), kit::part<&P::part_p1_98>(),
                        kit::item<&P::plain_217>(kEmptyItemKind), kit::item<&P::text_item_p1_87>(kTextKind),
                        kit::part<&P::part_p1_99>(), kit::part<&P::part_p1_100>(), kit::part<&P::part_p1_101>())))),
        kit::item<&P::plain_145>(
            kEmptyItemKind,
            kit::item<&P::plain_257>(
                kEmptyItemKind, kit::node<&P::conditional_p1_73>(),
                kit::item<&P::item_p1_88>(
                    kRectangleKind,
                    kit::item<&P::item_p1_89>(
                        kClipKind,
                        kit::item<&P::plain_261>(kEmptyItemKind, kit::item<&P::text_item_p1_90>(kTextKind),
                                                 kit::part<&P::part_p1_102>(), kit::item<&P::text_item_p1_91>(kTextKind),
                                                 kit::part<&P::part_p1_103>(), kit::item<&P::text_item_p1_92>(kTextKind),
                                                 kit::part<&P::part_p1_104>()))))));
  }

  using fields = kit::Fields<
      &P::plain_141, &P::plain_143, &P::item_p1_81, &P::item_p1_82, &P::plain_184, &P::plain_144, &P::item_p1_83,
      &P::item_p1_84, &P::plain_212, &P::text_item_p1_85, &P::text_item_p1_86, &P::plain_217, &P::text_item_p1_87,
      &P::plain_145, &P::plain_257, &P::item_p1_88, &P::item_p1_89, &P::plain_261, &P::text_item_p1_90,
      &P::text_item_p1_91, &P::text_item_p1_92, &P::part_p1_93, &P::part_p1_94, &P::part_p1_95, &P::part_p1_96,
      &P::part_p1_97, &P::part_p1_98, &P::part_p1_99, &P::part_p1_100, &P::part_p1_101, &P::part_p1_102,
      &P::part_p1_103, &P::part_p1_104, &P::popup_id_p1_1, &P::popup_id_p1_2, &P::popup_id_p1_3, &P::popup_id_p1_4,
      &P::flag_p1_51, &P::index_p1_52, &P::layout_cache_001, &P::info_across_002, &P::info_along_003,
      &P::layout_cache_004, &P::info_across_005, &P::info_along_006, &P::layout_cache_007, &P::info_along_008,
      &P::info_across_009, &P::layout_cache_010, &P::info_across_011, &P::info_along_012, &P::layout_cache_013,
      &P::info_across_014, &P::info_along_015, &P::layout_cache_016, &P::info_along_017, &P::info_across_018,
      &P::layout_cache_019, &P::info_across_020, &P::info_along_021, &P::value_022, &P::layout_cache_023,
      &P::info_across_024, &P::info_along_025, &P::layout_cache_026, &P::info_across_027, &P::info_along_028,
      &P::layout_cache_029, &P::info_along_030, &P::info_across_031, &P::length_p1_61, &P::layout_cache_032,
      &P::info_across_033, &P::info_along_034, &P::length_p1_41, &P::conditional_p1_71, &P::conditional_p1_72,
      &P::conditional_p1_73, &P::self_ref>;

  Embedded07() = default;
  Embedded07(Embedded07&&) = default;
  ~Embedded07() { reset(); }
  void reset() { kit::release_fields(*this); }

  // The panel's item queries, with its local indices (1 to 147; 0 the panel's element).
  static ItemRect* item_rect(ItemRect* out, Embedded07& p, u32 local);
  static u32 item_role(u32 local);
  static bool item_string_property(Embedded07& p, u32 local, u32 kind, CountedText* out);
  static void item_action(Embedded07& p, u32 local, const ItemAction* action);
  static u32 item_actions(u32 local);

  // Self reference and context (the first kept), indices 141 / 142, the three conditions, the
  // twelve part inits, the two state cells, then the registrations in their order and the
  // constant marking.
  static void init(InstanceHandle panel, ContextRef context);

  // --- Layout closures (eleven boxes: cache, along, across) ---
  static CountedArray<f32> closure_001(InstanceHandle self), closure_004(InstanceHandle self),
      closure_007(InstanceHandle self), closure_010(InstanceHandle self), closure_013(InstanceHandle self),
      closure_016(InstanceHandle self), closure_019(InstanceHandle self), closure_023(InstanceHandle self),
      closure_026(InstanceHandle self), closure_029(InstanceHandle self), closure_032(InstanceHandle self);
  static LayoutConstraints closure_002(InstanceHandle self), closure_003(InstanceHandle self),
      closure_005(InstanceHandle self), closure_006(InstanceHandle self), closure_008(InstanceHandle self),
      closure_009(InstanceHandle self), closure_011(InstanceHandle self), closure_012(InstanceHandle self),
      closure_014(InstanceHandle self), closure_015(InstanceHandle self), closure_017(InstanceHandle self),
      closure_018(InstanceHandle self), closure_020(InstanceHandle self), closure_021(InstanceHandle self),
      closure_024(InstanceHandle self), closure_025(InstanceHandle self), closure_027(InstanceHandle self),
      closure_028(InstanceHandle self), closure_030(InstanceHandle self), closure_031(InstanceHandle self),
      closure_033(InstanceHandle self), closure_034(InstanceHandle self);

  // --- Values and texts whose bodies are their own (the family members are in the init) ---
  static f32 closure_022(InstanceHandle self);          // the horizontal extent + offset, on two cells
  static RowSourceRc closure_035(InstanceHandle self);  // the list's columns over the width
  static CountedText closure_051(InstanceHandle self);  // text 38 or 15 by column 7 of the row
  static bool closure_055(InstanceHandle self);         // column 6 among list 3's entries
  static CountedText closure_067(InstanceHandle self);  // the date of cell 34
  static CountedText closure_076(InstanceHandle self);  // the date of cell 18
  static bool closure_114(InstanceHandle self);         // cell 22 is not kFlagKey
  static i32 closure_124(InstanceHandle self);          // the row of cell 16's code
  static RowSourceRc closure_126(InstanceHandle self);  // three fixed texts

  // --- Handlers ---
  static void closure_036(InstanceHandle self, const i32& row);
  static void closure_039(InstanceHandle self, const i32& row);
  static void closure_040(InstanceHandle self, const i32& row);
  static void closure_049(InstanceHandle self);
  static void closure_083(InstanceHandle self);
  static void closure_088(InstanceHandle self);
  static void closure_093(InstanceHandle self);
  static void closure_106(InstanceHandle self, const CountedText& text);
  static void closure_117(InstanceHandle self, const CountedText& text);
  static void closure_127(InstanceHandle self, const CountedText& text);
  // The four openers (openers.cpp): CharListPopup1, CharListPopup2, ListPopup1, ListPopup2.
  static void closure_044(InstanceHandle self);
  static void closure_054(InstanceHandle self);
  static void closure_065(InstanceHandle self);
  static void closure_074(InstanceHandle self);

  // Constants of the panel's own values.
  static constexpr f64 kFlagKey = 2;                      // the first cursor's row that turns flag_114 off
  static constexpr f64 kChoiceKey1 = 302, kChoiceKey2 = 303, kChoiceValue1 = 1, kChoiceValue2 = 2;
  static constexpr f64 kColumnAdjust = -20, kColumnDivisor = 10;  // the list's column unit over the width
  static constexpr f64 kColumnWide = 2, kColumnNarrow = 1, kColumnLast = 3;
  static constexpr std::string_view kRowMarker = "heading";
  static_assert(kRowMarker.size() == 7);
};

// The panel's three conditional texts.
template <>
struct IfTextSite<IfText3Tag>
    : IfTextSiteOf<&Embedded07::length_p1_41, &Embedded07::layout_cache_001,
                   &Embedded07::conditional_p1_71, 39, "IfText3"> {};
template <>
struct IfTextSite<IfText4Tag>
    : IfTextSiteOf<&Embedded07::length_p1_41, &Embedded07::layout_cache_010,
                   &Embedded07::conditional_p1_72, 67, "IfText4"> {};
template <>
struct IfTextSite<IfText5Tag>
    : IfTextSiteOf<&Embedded07::length_p1_41, &Embedded07::layout_cache_023,
                   &Embedded07::conditional_p1_73, 116, "IfText5"> {};

}  // namespace ui
