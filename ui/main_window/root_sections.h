// The four inline sections of the main window: pages that live in the root record, each a scope
// of its own (a self-reference block {root header, section address}, the window's context and
// item-tree indices) without item-tree operations of their own: the root's serve their ranges.
//
//   A  items 58 (root), 59-140: a list part, three trios, a text field, two conditional texts
//   B  items 289, 290-379: the same with four trios, a selection flag and index
//   C  items 380, 381: a repeater of rows over the model of the second global record
//   D  items 944, 945-966: fixed items (an image, eleven texts, a fill, a touch item), in the
//      order of the page's column
//
// Fields in declared order (the drop order); the item records, popup ids and the indices that
// the drop does not release sit where the records put them. A section's init is a step of
// RootWindow::init and takes the root handle; its bindings and handlers take the section record
// as their scope.
#pragma once

#include "runtime/repeater/row_repeater.h"
#include "runtime/tree/cell_members.h"
#include "ui/kit/kit.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/parts/embedded03.h"
#include "ui/parts/embedded04.h"
#include "ui/components/small_parts/if_text.h"
#include "ui/components/list_rows/repeated_row11.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

using LayoutCell = PropertyCell<LayoutConstraints>;
using CacheCell = PropertyCell<CountedArray<f32>>;

// The item tree of a list page (RootSectionA, RootSectionB), over the members both name alike:
// local 1 the list, 2 and 3 the two columns; column 2: the first conditional text, the frame
// (holding the row of `Trios`) and the clip; column 3: the box holding the second conditional
// text, the frame (holding the row of the text and the field) and the clip.
template <class S, auto... Trios>
constexpr auto list_page_tree() {
  return kit::item<&S::plain_item_001>(
      kEmptyItemKind, kit::part<&S::embedded03>(),
      kit::item<&S::plain_item_002>(
          kEmptyItemKind, kit::node<&S::conditional_1>(),
          kit::item<&S::cells4_arrays_1>(kRectangleKind,
                                         kit::item<&S::plain_item_004>(kEmptyItemKind, kit::part<Trios>()...)),
          kit::item<&S::cells6_1>(kClipKind)),
      kit::item<&S::plain_item_003>(
          kEmptyItemKind,
          kit::item<&S::plain_item_005>(
              kEmptyItemKind, kit::node<&S::conditional_2>(),
              kit::item<&S::cells4_arrays_2>(
                  kRectangleKind, kit::item<&S::plain_item_006>(kEmptyItemKind, kit::item<&S::cells10_string_1>(kTextKind),
                                                                kit::part<&S::embedded04>())),
              kit::item<&S::cells6_2>(kClipKind))));
}

// The dynamic nodes of a list page: its own two conditional elements first (their nodes given
// whole), then its parts' nodes in record order, the trios of its first row between the list and
// the text field.
template <class S, class FirstText, class SecondText, auto... Trios>
using list_page_nodes = kit::DynamicNodes<FirstText, SecondText, kit::part_range<&S::embedded03>,
                                          kit::part_range<Trios>..., kit::part_range<&S::embedded04>>;

// The page shape that A and B share: a header of two frame/clip pairs and a text, a list part,
// trios, a text field, the eight box layouts and two conditional elements.
struct RootSectionA : kit::PartDynamicNodes<RootSectionA> {
  Cells4ArraysRecord cells4_arrays_1;
  Cells6Record cells6_1;
  Cells4ArraysRecord cells4_arrays_2;
  Cells6Record cells6_2;
  Cells10StringRecord cells10_string_1;  // the text item (local 72), GlobalTexts' 118th text
  Embedded03 embedded03 = Embedded03::construct_record();  // the first of the four list records
  ConditionalTrio trio_1;
  ConditionalTrio trio_2;
  ConditionalTrio trio_3;
  Embedded04 embedded04;
  CacheCell layout_cache_001;  // L1: column of the first conditional text's box
  LayoutCell constraints_001;
  LayoutCell constraints_002;
  CacheCell layout_cache_002;
  LayoutCell constraints_003;
  LayoutCell constraints_004;
  CacheCell layout_cache_003;
  LayoutCell constraints_005;
  LayoutCell constraints_006;
  CacheCell layout_cache_004;
  LayoutCell constraints_007;
  LayoutCell constraints_008;
  PropertyCell<f32> float_001;
  CacheCell layout_cache_005;  // L5: column of the second conditional text's box
  LayoutCell constraints_009;
  LayoutCell constraints_010;
  CacheCell layout_cache_006;
  LayoutCell constraints_011;
  LayoutCell constraints_012;
  CacheCell layout_cache_007;
  LayoutCell constraints_013;
  LayoutCell constraints_014;
  PropertyCell<f32> float_002;  // page height
  CacheCell layout_cache_008;
  LayoutCell constraints_015;
  LayoutCell constraints_016;
  PropertyCell<f32> float_003;  // page width W
  ConditionalSlot conditional_1;  // IfText1
  ConditionalSlot conditional_2;  // IfText2
  // Not released: the items without cells and the ids of the popups the trios' handlers show.
  EmptyItemRecord plain_item_001, plain_item_002, plain_item_003, plain_item_004, plain_item_005, plain_item_006;
  PopupId popup_a1_id = 0, popup_a2_id = 0, popup03_id = 0;  // the shown popups of these types
  SelfRefBlock self_ref;  // own index 58, first child 59

  // The refresh copies of the two conditional elements, one per call site: IfText1 at 1 (walk),
  // 10 (span), 11 (instance), 8, 9 and 5 (the solve, across and along closures of its column);
  // IfText2 at 2, 7, 3, then 12, 4 and 6.
  static constexpr auto refresh_if_1 = &conditional::Site<RootSectionA, IfText1>::refresh;
  static constexpr auto refresh_if_5 = refresh_if_1, refresh_if_8 = refresh_if_1, refresh_if_9 = refresh_if_1,
                        refresh_if_10 = refresh_if_1, refresh_if_11 = refresh_if_1;
  static constexpr auto refresh_if_2 = &conditional::Site<RootSectionA, IfText2>::refresh;
  static constexpr auto refresh_if_3 = refresh_if_2, refresh_if_4 = refresh_if_2, refresh_if_6 = refresh_if_2,
                        refresh_if_7 = refresh_if_2, refresh_if_12 = refresh_if_2;

  using dynamic_nodes = list_page_nodes<
      RootSectionA, kit::slot<&RootSectionA::conditional_1, IfText1, refresh_if_1, refresh_if_10, refresh_if_11>,
      kit::slot<&RootSectionA::conditional_2, IfText2, refresh_if_2, refresh_if_7, refresh_if_3>,
      &RootSectionA::trio_1, &RootSectionA::trio_2, &RootSectionA::trio_3>;

  static constexpr auto item_tree() {
    using S = RootSectionA;
    return list_page_tree<S, &S::trio_1, &S::trio_2, &S::trio_3>();
  }

  using S = RootSectionA;
  using fields = kit::Fields<
      &S::cells4_arrays_1, &S::cells6_1, &S::cells4_arrays_2, &S::cells6_2, &S::cells10_string_1, &S::embedded03,
      &S::trio_1, &S::trio_2, &S::trio_3, &S::embedded04, &S::layout_cache_001, &S::constraints_001,
      &S::constraints_002, &S::layout_cache_002, &S::constraints_003, &S::constraints_004, &S::layout_cache_003,
      &S::constraints_005, &S::constraints_006, &S::layout_cache_004, &S::constraints_007, &S::constraints_008,
      &S::float_001, &S::layout_cache_005, &S::constraints_009, &S::constraints_010, &S::layout_cache_006,
      &S::constraints_011, &S::constraints_012, &S::layout_cache_007, &S::constraints_013, &S::constraints_014,
      &S::float_002, &S::layout_cache_008, &S::constraints_015, &S::constraints_016, &S::float_003, &S::conditional_1,
      &S::conditional_2, &S::plain_item_001, &S::plain_item_002, &S::plain_item_003, &S::plain_item_004,
      &S::plain_item_005, &S::plain_item_006, &S::popup_a1_id, &S::popup_a2_id, &S::popup03_id, &S::self_ref>;

  RootSectionA() = default;
  RootSectionA(RootSectionA&&) = default;
  ~RootSectionA() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle section, ContextRef context, u32 tree_index, u32 first_child);
  // The page's item queries, with local indices (the root's index less 58).
  static ItemRect* item_rect(ItemRect* out, RootSectionA& s, u32 local);
  static u32 item_role(u32 local);
  static bool item_string_property(RootSectionA& s, u32 local, u32 kind, CountedText* out);
  static void item_action(RootSectionA& s, u32 local, const ItemAction* action);
  static u32 item_actions(u32 local);
};

struct RootSectionB : kit::PartDynamicNodes<RootSectionB> {
  Cells4ArraysRecord cells4_arrays_1;
  Cells6Record cells6_1;
  Cells4ArraysRecord cells4_arrays_2;
  Cells6Record cells6_2;
  Cells10StringRecord cells10_string_1;  // the text item (local 80)
  Embedded03 embedded03 = Embedded03::construct_record();  // the third list record
  ConditionalTrio trio_1;
  ConditionalTrio trio_2;
  ConditionalTrio trio_3;
  ConditionalTrio trio_4;
  Embedded04 embedded04;
  PropertyCell<bool> bool_001;  // has a selection; true after the init, writable
  PropertyCell<i32> int_001;    // selected index; -1 after the init, writable
  CacheCell layout_cache_001;   // M1
  LayoutCell constraints_001;
  LayoutCell constraints_002;
  CacheCell layout_cache_002;   // M2
  LayoutCell constraints_003;
  LayoutCell constraints_004;
  CacheCell layout_cache_003;   // M3
  LayoutCell constraints_005;
  LayoutCell constraints_006;
  CacheCell layout_cache_004;   // M4
  LayoutCell constraints_007;
  LayoutCell constraints_008;
  PropertyCell<f32> float_001;
  CacheCell layout_cache_005;   // M5
  LayoutCell constraints_009;
  LayoutCell constraints_010;
  CacheCell layout_cache_006;   // M6
  LayoutCell constraints_011;
  LayoutCell constraints_012;
  CacheCell layout_cache_007;   // M7
  LayoutCell constraints_013;
  LayoutCell constraints_014;
  PropertyCell<f32> float_002;  // page height
  CacheCell layout_cache_008;   // M8
  LayoutCell constraints_015;
  LayoutCell constraints_016;
  PropertyCell<f32> float_003;  // page width Wb
  ConditionalSlot conditional_1;  // IfText6
  ConditionalSlot conditional_2;  // IfText7
  // Not released: the items without cells and the ids of the popups the trios' handlers show.
  EmptyItemRecord plain_item_001, plain_item_002, plain_item_003, plain_item_004, plain_item_005, plain_item_006;
  PopupId popup_b1_id = 0, popup_b2_id = 0, popup08_id = 0;  // the shown popups of these types
  SelfRefBlock self_ref;  // own index 289, first child 290

  // The refresh copies: IfText6 at 1 (walk), 3 (span), 7 (instance), 9, 11 and 10 (its column's
  // solve, across and along); IfText7 at 5, 8, 6, then 2, 4 and 12.
  static constexpr auto refresh_if_1 = &conditional::Site<RootSectionB, IfText6>::refresh;
  static constexpr auto refresh_if_3 = refresh_if_1, refresh_if_7 = refresh_if_1, refresh_if_9 = refresh_if_1,
                        refresh_if_10 = refresh_if_1, refresh_if_11 = refresh_if_1;
  static constexpr auto refresh_if_2 = &conditional::Site<RootSectionB, IfText7>::refresh;
  static constexpr auto refresh_if_4 = refresh_if_2, refresh_if_5 = refresh_if_2, refresh_if_6 = refresh_if_2,
                        refresh_if_8 = refresh_if_2, refresh_if_12 = refresh_if_2;

  using dynamic_nodes = list_page_nodes<
      RootSectionB, kit::slot<&RootSectionB::conditional_1, IfText6, refresh_if_1, refresh_if_3, refresh_if_7>,
      kit::slot<&RootSectionB::conditional_2, IfText7, refresh_if_5, refresh_if_8, refresh_if_6>,
      &RootSectionB::trio_1, &RootSectionB::trio_2, &RootSectionB::trio_3, &RootSectionB::trio_4>;

  // The shape of RootSectionA's tree with four trios in the first row.
  static constexpr auto item_tree() {
    using S = RootSectionB;
    return list_page_tree<S, &S::trio_1, &S::trio_2, &S::trio_3, &S::trio_4>();
  }

  using S = RootSectionB;
  using fields = kit::Fields<
      &S::cells4_arrays_1, &S::cells6_1, &S::cells4_arrays_2, &S::cells6_2, &S::cells10_string_1, &S::embedded03,
      &S::trio_1, &S::trio_2, &S::trio_3, &S::trio_4, &S::embedded04, &S::bool_001, &S::int_001,
      &S::layout_cache_001, &S::constraints_001, &S::constraints_002, &S::layout_cache_002, &S::constraints_003,
      &S::constraints_004, &S::layout_cache_003, &S::constraints_005, &S::constraints_006, &S::layout_cache_004,
      &S::constraints_007, &S::constraints_008, &S::float_001, &S::layout_cache_005, &S::constraints_009,
      &S::constraints_010, &S::layout_cache_006, &S::constraints_011, &S::constraints_012, &S::layout_cache_007,
      &S::constraints_013, &S::constraints_014, &S::float_002, &S::layout_cache_008, &S::constraints_015,
      &S::constraints_016, &S::float_003, &S::conditional_1, &S::conditional_2, &S::plain_item_001,
      &S::plain_item_002, &S::plain_item_003, &S::plain_item_004, &S::plain_item_005, &S::plain_item_006,
      &S::popup_b1_id, &S::popup_b2_id, &S::popup08_id, &S::self_ref>;

  RootSectionB() = default;
  RootSectionB(RootSectionB&&) = default;
  ~RootSectionB() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle section, ContextRef context, u32 tree_index, u32 first_child);
  // The page's item queries, with local indices (the root's index less 289).
  static ItemRect* item_rect(ItemRect* out, RootSectionB& s, u32 local);
  static u32 item_role(u32 local);
  static bool item_string_property(RootSectionB& s, u32 local, u32 kind, CountedText* out);
  static void item_action(RootSectionB& s, u32 local, const ItemAction* action);
  // (Its action sets are answered by the root.)
};

struct RootSectionC : kit::PartDynamicNodes<RootSectionC> {
  PropertyCell<i32> int_001;
  PropertyCell<f32> float_001;  // page height
  CacheCell layout_cache_001;
  LayoutCell constraints_001;
  LayoutCell constraints_002;
  PropertyCell<i32> int_002;
  PropertyCell<i32> int_003;
  PropertyCell<f32> float_002;  // page width
  PropertyCell<i32> int_004;
  RowRepeater repeater_1;       // rows of the second global record's model_001
  SelfHandlerField self_handler_1;
  SelfHandlerField self_handler_2;
  SelfHandlerField self_handler_3;
  SelfHandlerField self_handler_4;
  // The popups the page shows (ui/popup_handlers/section_c_popups.h): the id of each while it is
  // shown, 0 when none; each popup's close takes its id from here and writes 0.
  PopupId popup_id_c1 = 0;
  PopupId popup_id_type10 = 0;
  PopupId popup_id_twin_a = 0;
  PopupId popup_id_twin_b = 0;
  EmptyItemRecord plain_item_001;  // the page's element (not released)
  SelfRefBlock self_ref;           // own index 380, first child 381

  // The repeater's refresh copies: 3 for the walk, 2 for the span and 4 for the instance; 1, 5
  // and 6 for the list's cache, across and along closures.
  static constexpr auto refresh_repeater_1 = &repeater::UseSite<RootSectionC, RepeatedRow11>::refresh;
  static constexpr auto refresh_repeater_2 = refresh_repeater_1, refresh_repeater_3 = refresh_repeater_1,
                        refresh_repeater_4 = refresh_repeater_1, refresh_repeater_5 = refresh_repeater_1,
                        refresh_repeater_6 = refresh_repeater_1;
  using dynamic_nodes = kit::DynamicNodes<kit::rows<&RootSectionC::repeater_1, RepeatedRow11,
                                                    refresh_repeater_3, refresh_repeater_2, refresh_repeater_4>>;
  static constexpr auto item_tree() {
    return kit::item<&RootSectionC::plain_item_001>(kEmptyItemKind, kit::node<&RootSectionC::repeater_1>());
  }

  using S = RootSectionC;
  using fields = kit::Fields<&S::int_001, &S::float_001, &S::layout_cache_001, &S::constraints_001,
                             &S::constraints_002, &S::int_002, &S::int_003, &S::float_002, &S::int_004,
                             &S::repeater_1, &S::self_handler_1, &S::self_handler_2, &S::self_handler_3,
                             &S::self_handler_4, &S::popup_id_c1, &S::popup_id_type10, &S::popup_id_twin_a,
                             &S::popup_id_twin_b, &S::plain_item_001, &S::self_ref>;

  RootSectionC() = default;
  RootSectionC(RootSectionC&&) = default;
  ~RootSectionC() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle section, ContextRef context, u32 tree_index, u32 first_child);
  // The section's four self handlers, installed by RootWindow::new once the window exists; they
  // watch nothing (root_section_c_self_handlers.cpp).
  static void set_self_handler_1(SelfHandlerField* field, InstanceWeak section, u32 flags);
  static void set_self_handler_2(SelfHandlerField* field, InstanceWeak section, u32 flags);
  static void set_self_handler_3(SelfHandlerField* field, InstanceWeak section, u32 flags);
  static void set_self_handler_4(SelfHandlerField* field, InstanceWeak section, u32 flags);
};

// Where the list page's rows find the page: its row width (cell float_002), its row layout cache
// (layout_cache_001) and the node of its rows.
struct SectionCRows {
  using Owner = RootSectionC;
  static PropertyCell<f32>& row_width(Owner& s) { return s.float_002; }
  static PropertyCell<CountedArray<f32>>& row_layout_cache(Owner& s) { return s.layout_cache_001; }
  static u32 holding_index(void* s) { return kit::holding_index<&RootSectionC::repeater_1>(s); }
};
static_assert(tree::matches_row<RepeatedRow11>("RepeatedRow11"));

struct RootSectionD {
  Cells6ImageRecord cells6_image_1;
  Cells10StringRecord cells10_string_1;
  Cells10StringRecord cells10_string_2;
  Cells10StringRecord cells10_string_3;
  Cells10StringRecord cells10_string_4;
  Cells10StringRecord cells10_string_5;
  Cells10StringRecord cells10_string_6;
  Cells10StringRecord cells10_string_7;
  Cells10StringRecord cells10_string_8;
  Cells10StringRecord cells10_string_9;
  Cells4ArraysRecord cells4_arrays_1;        // the box; its background animated
  Cells8CallbacksRecord cells8_callbacks_1;  // the touch item over the box
  Cells10StringRecord cells10_string_10;
  Cells10StringRecord cells10_string_11;
  PropertyCell<Paint> paint_001;
  CacheCell layout_cache_001;  // the image row
  LayoutCell constraints_001;
  LayoutCell constraints_002;
  CacheCell layout_cache_002;  // the box row
  LayoutCell constraints_003;
  LayoutCell constraints_004;
  CacheCell layout_cache_003;  // the box's content row (the grid's columns)
  LayoutCell constraints_005;
  LayoutCell constraints_006;
  CacheCell layout_cache_004;  // the box's text column (the grid's rows)
  LayoutCell constraints_007;
  LayoutCell constraints_008;
  PropertyCell<f32> float_001;  // page height
  CacheCell layout_cache_005;   // the column of fifteen rows
  LayoutCell constraints_009;
  LayoutCell constraints_010;
  PropertyCell<f32> float_002;  // page width: the column's width
  // Not released: the items without cells (the page's element, the plain rows, two grid cells).
  EmptyItemRecord plain_item_001, plain_item_002, plain_item_003, plain_item_004, plain_item_005, plain_item_006,
      plain_item_007, plain_item_008, plain_item_009;
  SelfRefBlock self_ref;  // own index 944, first child 945

  // The fixed texts of the text items 1, 3, 6 and 10.
  static constexpr std::string_view kText1 = "Fixed items of the last page";
  static constexpr std::string_view kText3 = "An image, a box and eleven text rows";
  static constexpr std::string_view kText6 = "Details";
  static constexpr std::string_view kText10 = "Press the box to act";
  static_assert(kText1.size() == 28 && kText3.size() == 36 && kText6.size() == 7 && kText10.size() == 20);

  // The page's element holds the column's fifteen rows in the column's order (the image row, a
  // spacer, two texts, a spacer, three texts, a spacer, four texts, a spacer, the box row), so
  // that the column's row r is local item r + 1. The image row holds the image; the box row the
  // box and the touch item over it; the box, in its content row's order, the first box text and
  // the text column, which holds the second box text and a plain cell.
  static constexpr auto item_tree() {
    using S = RootSectionD;
    return kit::item<&S::plain_item_001>(
        kEmptyItemKind, kit::item<&S::plain_item_002>(kEmptyItemKind, kit::item<&S::cells6_image_1>(kImageKind)),
        kit::item<&S::plain_item_003>(kEmptyItemKind), kit::item<&S::cells10_string_1>(kTextKind),
        kit::item<&S::cells10_string_2>(kTextKind), kit::item<&S::plain_item_004>(kEmptyItemKind),
        kit::item<&S::cells10_string_3>(kTextKind), kit::item<&S::cells10_string_4>(kTextKind),
        kit::item<&S::cells10_string_5>(kTextKind), kit::item<&S::plain_item_005>(kEmptyItemKind),
        kit::item<&S::cells10_string_6>(kTextKind), kit::item<&S::cells10_string_7>(kTextKind),
        kit::item<&S::cells10_string_8>(kTextKind), kit::item<&S::cells10_string_9>(kTextKind),
        kit::item<&S::plain_item_006>(kEmptyItemKind),
        kit::item<&S::plain_item_007>(
            kEmptyItemKind,
            kit::item<&S::cells4_arrays_1>(
                kRectangleKind, kit::item<&S::cells10_string_10>(kTextKind),
                kit::item<&S::plain_item_008>(kEmptyItemKind, kit::item<&S::cells10_string_11>(kTextKind),
                                              kit::item<&S::plain_item_009>(kEmptyItemKind))),
            kit::item<&S::cells8_callbacks_1>(kTouchAreaKind)));
  }

  using S = RootSectionD;
  using fields = kit::Fields<
      &S::cells6_image_1, &S::cells10_string_1, &S::cells10_string_2, &S::cells10_string_3, &S::cells10_string_4,
      &S::cells10_string_5, &S::cells10_string_6, &S::cells10_string_7, &S::cells10_string_8, &S::cells10_string_9,
      &S::cells4_arrays_1, &S::cells8_callbacks_1, &S::cells10_string_10, &S::cells10_string_11, &S::paint_001,
      &S::layout_cache_001, &S::constraints_001, &S::constraints_002, &S::layout_cache_002, &S::constraints_003,
      &S::constraints_004, &S::layout_cache_003, &S::constraints_005, &S::constraints_006, &S::layout_cache_004,
      &S::constraints_007, &S::constraints_008, &S::float_001, &S::layout_cache_005, &S::constraints_009,
      &S::constraints_010, &S::float_002, &S::plain_item_001, &S::plain_item_002, &S::plain_item_003,
      &S::plain_item_004, &S::plain_item_005, &S::plain_item_006, &S::plain_item_007, &S::plain_item_008,
      &S::plain_item_009, &S::self_ref>;

  RootSectionD() = default;
  RootSectionD(RootSectionD&&) = default;
  ~RootSectionD() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle section, ContextRef context, u32 tree_index, u32 first_child);
  // The section's rectangles, roles and texts, for the root's queries: local index 1 to 22.
  static ItemRect* item_rect(ItemRect* out, RootSectionD& s, u32 local);
  static u32 item_role(u32 local);
  static bool item_string_property(RootSectionD& s, u32 local, u32 kind, CountedText* out);
};

// The conditional texts of the two list pages.
template <>
struct IfTextSite<IfText1Tag>
    : IfTextSiteOf<&RootSectionA::float_003, &RootSectionA::layout_cache_001,
                   &RootSectionA::conditional_1, 38, "IfText1"> {};
template <>
struct IfTextSite<IfText2Tag>
    : IfTextSiteOf<&RootSectionA::float_003, &RootSectionA::layout_cache_005,
                   &RootSectionA::conditional_2, 67, "IfText2"> {};
template <>
struct IfTextSite<IfText6Tag>
    : IfTextSiteOf<&RootSectionB::float_003, &RootSectionB::layout_cache_001,
                   &RootSectionB::conditional_1, 38, "IfText6"> {};
template <>
struct IfTextSite<IfText7Tag>
    : IfTextSiteOf<&RootSectionB::float_003, &RootSectionB::layout_cache_005,
                   &RootSectionB::conditional_2, 75, "IfText7"> {};

}  // namespace ui
