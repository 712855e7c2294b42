// RepeatedRow11: one row of the list page, over one entry {first text, second text, third text,
// code, flag} of its model. From top to bottom: a headline, three optional blocks (IfPart18,
// IfPart19, IfPart20), a detail line, a state line, a fourth optional block (IfPart21) and an
// action row of five action parts (ConditionalTrio) with three optional action blocks (IfBlock1,
// IfBlock2, IfBlock3) among them. A row is current when its second text equals the current key
// of Global02; that flag picks the state line and enables the action parts.
//
//   InstanceHandle row = unwrap(RepeatedRow11Of<Section>::create(section.self_ref.self));
//   RepeatedRow11Of<Section>::update_row(row.data(), 3, entry);   // row_index 3, then row_data
//   row.as<...>().content.header_line.text.get();                  // the composed headline
//
// The record has two sections. The content comes first and is laid out like an inline part
// (RepeatedRow11Content): its items, the five action parts, its own cells, the seven conditional
// slots and a tail of its own, whose self reference names the row instance with the row's
// address (the content begins the record). The conditional blocks take the content as their
// owner. The row section follows: the row's data and index cells, then the row's own tail, whose
// parent link names the list page (the section the row belongs to).
//
// The content's bindings are the description's closures 01 to 48 and live with the content; the
// row section's three (49 to 51) live with the row, the only code that reads the section. The row
// is a template over that section (Section: its owner type, its row_width and row_layout_cache
// cells and the node that holds the rows), so that the row can be driven by a fixture section;
// the list page instantiates it over its own cells as RepeatedRow11.
//
// The action parts: 1 calls Global04's run action (its second callback slot); 2 copies the
// entry's second and first texts into Global02 cells 14 and 13 and counts cell 2; 3 and 5 call
// Global02 slots 11 and 2 with the second text; 4 writes it into cell 8, then calls slot 3.
//
// The seven conditions, slot by slot (dynamic index = record order):
//   0 IfPart18  bind_28          the row is current
//   1 IfPart19  bind_22          current, then Global04 cell 7
//   2 IfPart20  bind_38          current, then Global04 cell 8
//   3 IfPart21  text_equals_10   current, then Global04 cell 4 not empty
//   4 IfBlock1  record_01        the entry's code is 0
//   5 IfBlock2  bind_19          Global02 cell 23
//   6 IfBlock3  bind_40          Global02 cell 23, then current, then Global02 cell 4
// (each conditional type's own description names the condition its host keeps for it.)
#pragma once

#include "runtime/tree/cell_members.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/kit/kit.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

struct IfPart18;
struct IfPart19;
struct IfPart20;
template <class Member>
struct ColouredText;  // ui/components/list_rows/coloured_text.h
struct IfPart21Member;
using IfPart21 = ColouredText<IfPart21Member>;
template <class Member>
struct IfBlock;  // ui/components/list_rows/if_block.h
struct IfBlock1Member;
struct IfBlock2Member;
struct IfBlock3Member;
using IfBlock1 = IfBlock<IfBlock1Member>;
using IfBlock2 = IfBlock<IfBlock2Member>;
using IfBlock3 = IfBlock<IfBlock3Member>;

struct RepeatedRow11Content {
  Cells4ArraysRecord root_item;         // background: closure_02; border_radius 8
  Cells10StringRecord header_line;      // font 16, weight 700
  Cells10StringRecord detail_line;      // font size and weight left at their defaults
  Cells10StringRecord state_line;       // font 16, weight 700
  EmptyItemRecord action_row;           // the action row's container: window state only
  ConditionalTrio action_part_1;        // tree (9, 17)
  ConditionalTrio action_part_2;        // (10, 24); always enabled
  ConditionalTrio action_part_3;        // (13, 31)
  ConditionalTrio action_part_4;        // (15, 38)
  ConditionalTrio action_part_5;        // (16, 45); min_width 80
  PropertyCell<CountedText> text0_suffix;         // " (first text)" or empty
  PropertyCell<ThreeStringRecord> entry;          // = row_data (bound by the row section)
  PropertyCell<CountedArray<f32>> action_row_cache;
  PropertyCell<LayoutConstraints> action_row_h;   // along the action row
  PropertyCell<LayoutConstraints> action_row_v;   // across it
  PropertyCell<bool> is_current;                  // second text == Global02 cell 6
  PropertyCell<CountedText> code_text;
  PropertyCell<CountedArray<f32>> column_cache;
  PropertyCell<LayoutConstraints> layout_h;       // across the column
  PropertyCell<LayoutConstraints> layout_v;       // along the column
  PropertyCell<f32> available_width;              // the section's row width (row section)
  PropertyCell<f32> row_y;                        // the row's place in the section (row section)
  ConditionalSlot if_part18;
  ConditionalSlot if_part19;
  ConditionalSlot if_part20;
  ConditionalSlot if_part21;
  ConditionalSlot if_block1;
  ConditionalSlot if_block2;
  ConditionalSlot if_block3;
  SelfRefBlock self_ref;  // the content tail: {row header, row record}, context, 0, 1

  using C = RepeatedRow11Content;
  using fields = kit::Fields<&C::root_item, &C::header_line, &C::detail_line, &C::state_line, &C::action_row,
                             &C::action_part_1, &C::action_part_2, &C::action_part_3, &C::action_part_4,
                             &C::action_part_5, &C::text0_suffix, &C::entry, &C::action_row_cache, &C::action_row_h,
                             &C::action_row_v, &C::is_current, &C::code_text, &C::column_cache, &C::layout_h,
                             &C::layout_v, &C::available_width, &C::row_y, &C::if_part18, &C::if_part19,
                             &C::if_part20, &C::if_part21, &C::if_block1, &C::if_block2, &C::if_block3, &C::self_ref>;

  // --- Constants of the description ------------------------------------------------------------
  static constexpr f32 kRowHeightExtra = 10;     // added to the column's preferred height
  static constexpr f32 kColumnX = 12;            // x of the column's items
  static constexpr f64 kSideInset = -12;         // added twice to the available width
  static constexpr f32 kColumnSpacing = 6;
  static constexpr f32 kColumnPaddingBegin = 12;
  static constexpr f32 kColumnPaddingEnd = 12;
  static constexpr layout::BoxPadding kColumnInfoPadding{kColumnPaddingBegin, kColumnPaddingEnd};
  static constexpr f32 kActionSpacing = 8;
  static constexpr u32 kColumnAlignment = 0;
  static constexpr u32 kActionAlignment = 3;
  // The lower bound of an action part's vertical third value: the trio's own smallest extent,
  // the bound the action blocks' constraints apply to the trio at their root.
  static constexpr f32 kActionMinHeight = ConditionalTrio::kMinExtent;
  static constexpr f32 kLastActionMinWidth = 80;
  static constexpr f64 kChoiceStep = 1;           // added to Global02 cell 2 by action part 2
  static constexpr f32 kRowYFallback = 0;         // row_y when its pair lies past the cache
  static constexpr LayoutConstraints kRootFixed = kit::kBaseConstraints;  // merged by the row's constraints
  static constexpr f32 kRootRadius = 8;
  static constexpr f32 kLineFontSize = 16;
  static constexpr i32 kLineFontWeight = 700;
  static constexpr u64 kLongHeadline = 8;         // more clusters than this: the long headline
  static constexpr f64 kCodeTolerance = outlined::kNumberTolerance;
  // The four codes and their texts, tested in this order (|code - k| < tolerance).
  struct CodeText {
    f64 code;
    std::string_view text;
  };
  static constexpr CodeText kCodeTexts[4] = {{1, "Standard"}, {2, "Extended"}, {3, "Basic"}, {4, "Trial"}};
  static constexpr std::string_view kSuffixOpen = " (";
  static constexpr std::string_view kSuffixClose = ")";
  static constexpr std::string_view kHeadlineLong = " key (";
  static constexpr std::string_view kHeadlineShort = " key ";
  // GlobalTexts texts the row shows.
  static constexpr usize kHeadlineText = 99, kHeadlineKeyText = 142, kUnknownCodeText = 174;
  static constexpr usize kDetailText = 80, kDetailEmptyText = 79;
  static constexpr usize kStateOtherText = 143, kStateOnText = 92, kStateOffText = 91;
  static constexpr usize kCaptions[5] = {47, 12, 45, 26, 15};
  // Colours (ARGB).
  static constexpr u32 kRootDark = 0xFF292828, kRootLight = 0xFF7C7B71;
  static constexpr u32 kHeaderDark = 0xFFE8E8E8, kHeaderLight = 0xFF000000;
  static constexpr u32 kDetailDark = 0xFFE8E8E8, kDetailDarkEmpty = 0xFF9E9E9E, kDetailLight = 0xFF000000;
  static constexpr u32 kStateCurrent = 0xFF4CAF50, kStateOther = 0xFFFF5722;

  static_assert(kSuffixOpen.size() == 2 && kSuffixClose.size() == 1 && kHeadlineLong.size() == 6 &&
                kHeadlineShort.size() == 5);
  static_assert(kCodeTexts[0].text.size() == 8 && kCodeTexts[1].text.size() == 8 && kCodeTexts[2].text.size() == 5 &&
                kCodeTexts[3].text.size() == 5);

  // --- Refresh copies, one per call site ----------------------------------------------------------
  // Walk, span, instance:      IfPart18 20 17 18, IfPart19 28 30 14, IfPart20 10 4 41,
  //                            IfPart21 33 19 15, IfBlock1 6 25 35, IfBlock2 21 24 12, IfBlock3 40 29 23.
  // Column cache, along, across (closures 08, 10, 09): IfPart18 13 42 31, IfPart19 27 37 7,
  //                            IfPart20 36 34 2, IfPart21 5 8 11.
  // Action row cache, along, across (closures 03, 04, 05): IfBlock1 3 39 38, IfBlock2 32 1 16,
  //                            IfBlock3 26 22 9.
  using Refresh = void (*)(ConditionalSlot*, void*);
  static void refresh_if_1(ConditionalSlot*, void*), refresh_if_2(ConditionalSlot*, void*),
      refresh_if_3(ConditionalSlot*, void*), refresh_if_4(ConditionalSlot*, void*),
      refresh_if_5(ConditionalSlot*, void*), refresh_if_6(ConditionalSlot*, void*),
      refresh_if_7(ConditionalSlot*, void*), refresh_if_8(ConditionalSlot*, void*),
      refresh_if_9(ConditionalSlot*, void*), refresh_if_10(ConditionalSlot*, void*),
      refresh_if_11(ConditionalSlot*, void*), refresh_if_12(ConditionalSlot*, void*),
      refresh_if_13(ConditionalSlot*, void*), refresh_if_14(ConditionalSlot*, void*),
      refresh_if_15(ConditionalSlot*, void*), refresh_if_16(ConditionalSlot*, void*),
      refresh_if_17(ConditionalSlot*, void*), refresh_if_18(ConditionalSlot*, void*),
      refresh_if_19(ConditionalSlot*, void*), refresh_if_20(ConditionalSlot*, void*),
      refresh_if_21(ConditionalSlot*, void*), refresh_if_22(ConditionalSlot*, void*),
      refresh_if_23(ConditionalSlot*, void*), refresh_if_24(ConditionalSlot*, void*),
      refresh_if_25(ConditionalSlot*, void*), refresh_if_26(ConditionalSlot*, void*),
      refresh_if_27(ConditionalSlot*, void*), refresh_if_28(ConditionalSlot*, void*),
      refresh_if_29(ConditionalSlot*, void*), refresh_if_30(ConditionalSlot*, void*),
      refresh_if_31(ConditionalSlot*, void*), refresh_if_32(ConditionalSlot*, void*),
      refresh_if_33(ConditionalSlot*, void*), refresh_if_34(ConditionalSlot*, void*),
      refresh_if_35(ConditionalSlot*, void*), refresh_if_36(ConditionalSlot*, void*),
      refresh_if_37(ConditionalSlot*, void*), refresh_if_38(ConditionalSlot*, void*),
      refresh_if_39(ConditionalSlot*, void*), refresh_if_40(ConditionalSlot*, void*),
      refresh_if_41(ConditionalSlot*, void*), refresh_if_42(ConditionalSlot*, void*);

  // Dynamic indices 0-6 the seven slots, 7-21 the action parts' three each, in record order.
  using dynamic_nodes = kit::DynamicNodes<
      kit::slot<&C::if_part18, IfPart18, &refresh_if_20, &refresh_if_17, &refresh_if_18>,
      kit::slot<&C::if_part19, IfPart19, &refresh_if_28, &refresh_if_30, &refresh_if_14>,
      kit::slot<&C::if_part20, IfPart20, &refresh_if_10, &refresh_if_4, &refresh_if_41>,
      kit::slot<&C::if_part21, IfPart21, &refresh_if_33, &refresh_if_19, &refresh_if_15>,
      kit::slot<&C::if_block1, IfBlock1, &refresh_if_6, &refresh_if_25, &refresh_if_35>,
      kit::slot<&C::if_block2, IfBlock2, &refresh_if_21, &refresh_if_24, &refresh_if_12>,
      kit::slot<&C::if_block3, IfBlock3, &refresh_if_40, &refresh_if_29, &refresh_if_23>,
      kit::part_range<&C::action_part_1>, kit::part_range<&C::action_part_2>, kit::part_range<&C::action_part_3>,
      kit::part_range<&C::action_part_4>, kit::part_range<&C::action_part_5>>;

  // Node 0 the root with the column's eight children (1-8); node 8, the action row, with its eight
  // (9-16); then the seven children of each action part (17-23, ..., 45-51).
  static constexpr auto item_tree() {
    return kit::item<&C::root_item>(
        kRectangleKind, kit::item<&C::header_line>(kTextKind), kit::node<&C::if_part18>(), kit::node<&C::if_part19>(),
        kit::node<&C::if_part20>(), kit::item<&C::detail_line>(kTextKind), kit::item<&C::state_line>(kTextKind),
        kit::node<&C::if_part21>(),
        kit::item<&C::action_row>(kEmptyItemKind, kit::part<&C::action_part_1>(), kit::part<&C::action_part_2>(),
                                  kit::node<&C::if_block1>(), kit::node<&C::if_block2>(),
                                  kit::part<&C::action_part_3>(), kit::node<&C::if_block3>(),
                                  kit::part<&C::action_part_4>(), kit::part<&C::action_part_5>()));
  }

  RepeatedRow11Content() = default;
  RepeatedRow11Content(RepeatedRow11Content&&) = default;
  ~RepeatedRow11Content() { reset(); }
  void reset() { kit::release_fields(*this); }

  // The content's part of the row's create: the content tail (the row handle with the content's address,
  // moved in; one count of the row's context), the seven condition holders, the five action
  // parts, the content's bindings, handlers and constants, and its constant marking.
  static void init(InstanceHandle content, ContextRef context);

  // The content's dynamic functions (an index of 22 or above stops with the index).
  static WalkResult walk_dynamic(C& c, u32 local, u8 order, TreeVisitor visitor);
  static DynamicSpan dynamic_span(C& c, u32 local);
  static void dynamic_instance(C& c, u32 local, u64 row, InstanceWeak* out);

  // Item queries of the row over the content (item 0's rectangle is the row's: it reads the
  // section).
  static LayoutConstraints constraints(C& c, u32 orientation);
  static f32 row_height(C& c);  // the column's preferred height plus kRowHeightExtra
  static ItemRect* item_rect(ItemRect* out, C& c, u32 item);
  static u32 item_role(InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static u32 item_actions(InstanceRef self, u32 item);

  // The widths of the three lines and of the action row: the available width plus kSideInset
  // twice, in double precision.
  static f32 inset_width(C& c);

  // What the row's blocks read of the row through their parent link (the content). Each reads its
  // cells with tracking; with the row gone it answers the value given.
  //   block_width: the inset width; -24 (a width of 0 inset twice) with the row gone.
  //   column_entry / action_entry: entry k of the column cache / action row cache through the
  //     index it holds (k itself read literally: past the end stops; an index past the end gives
  //     the shared fallback); 0 with the row gone.
  //   column_element: element k of the column cache, read literally; 0 with the row gone.
  static constexpr f32 kGoneBlockWidth = static_cast<f32>(0.0 + kSideInset + kSideInset);
  static f32 block_width(const ParentedSelfRefBlock& block);
  static f32 column_entry(const ParentedSelfRefBlock& block, u64 k);
  static f32 action_entry(const ParentedSelfRefBlock& block, u64 k);
  static f32 column_element(const ParentedSelfRefBlock& block, u64 k);

  // --- Closures (each takes the row handle; its data is the row record, which begins here) --------
  static CountedText closure_01(InstanceHandle self);         // text0_suffix
  static Paint closure_02(InstanceHandle self);               // root_item.background
  static CountedArray<f32> closure_03(InstanceHandle self);   // action_row_cache
  static LayoutConstraints closure_04(InstanceHandle self);   // action_row_h
  static LayoutConstraints closure_05(InstanceHandle self);   // action_row_v
  static bool closure_06(InstanceHandle self);                // is_current
  static CountedText closure_07(InstanceHandle self);         // code_text
  static CountedArray<f32> closure_08(InstanceHandle self);   // column_cache
  static LayoutConstraints closure_09(InstanceHandle self);   // layout_h
  static LayoutConstraints closure_10(InstanceHandle self);   // layout_v
  static Paint closure_11(InstanceHandle self);               // header_line.color
  static f32 closure_12(InstanceHandle self);                 // header_line.height
  static CountedText closure_13(InstanceHandle self);         // header_line.text
  static f32 closure_14(InstanceHandle self);                 // width of the three lines
  static Paint closure_15(InstanceHandle self);               // detail_line.color
  static f32 closure_16(InstanceHandle self);                 // detail_line.height
  static CountedText closure_17(InstanceHandle self);         // detail_line.text
  static Paint closure_18(InstanceHandle self);               // state_line.color
  static f32 closure_19(InstanceHandle self);                 // state_line.height
  static CountedText closure_20(InstanceHandle self);         // state_line.text
  static void closure_21(InstanceHandle self);                // action_part_1 activated
  static bool closure_22(InstanceHandle self);                // action_part_1 enabled
  static void closure_27(InstanceHandle self);                // action_part_2 activated
  static void closure_32(InstanceHandle self);                // action_part_3 activated
  static bool closure_33(InstanceHandle self);                // action_part_3 and 4 enabled
  static void closure_38(InstanceHandle self);                // action_part_4 activated
  static void closure_43(InstanceHandle self);                // action_part_5 activated
  static bool closure_44(InstanceHandle self);                // action_part_5 enabled
  // The cache-slot family: heights (closures 23, 28, 34, 39, 45: column element 15), widths and
  // x of the action parts (25/26, 30/31, 36/37, 41/42, 47/48: action row elements 1/0, 3/2, 9/8,
  // 13/12, 15/14); one body over the cache and the literal element.
  template <PropertyCell<CountedArray<f32>> RepeatedRow11Content::*Cache, u64 K>
  static f32 cache_slot(InstanceHandle self) {
    return kit::cache_at(self.as<C>().*Cache, K);
  }
  static constexpr auto closure_23 = &cache_slot<&C::column_cache, 15>;
  static constexpr auto closure_25 = &cache_slot<&C::action_row_cache, 1>;
  static constexpr auto closure_26 = &cache_slot<&C::action_row_cache, 0>;
  static constexpr auto closure_28 = &cache_slot<&C::column_cache, 15>;
  static constexpr auto closure_30 = &cache_slot<&C::action_row_cache, 3>;
  static constexpr auto closure_31 = &cache_slot<&C::action_row_cache, 2>;
  static constexpr auto closure_34 = &cache_slot<&C::column_cache, 15>;
  static constexpr auto closure_36 = &cache_slot<&C::action_row_cache, 9>;
  static constexpr auto closure_37 = &cache_slot<&C::action_row_cache, 8>;
  static constexpr auto closure_39 = &cache_slot<&C::column_cache, 15>;
  static constexpr auto closure_41 = &cache_slot<&C::action_row_cache, 13>;
  static constexpr auto closure_42 = &cache_slot<&C::action_row_cache, 12>;
  static constexpr auto closure_45 = &cache_slot<&C::column_cache, 15>;
  static constexpr auto closure_47 = &cache_slot<&C::action_row_cache, 15>;
  static constexpr auto closure_48 = &cache_slot<&C::action_row_cache, 14>;
  // The captions (closures 24, 29, 35, 40, 46): one GlobalTexts text each.
  template <usize Part>
  static CountedText caption(InstanceHandle self) {
    return globals_of(self.as<C>().self_ref).global_texts->text(kCaptions[Part]).get();
  }
  static constexpr auto closure_24 = &caption<0>;
  static constexpr auto closure_29 = &caption<1>;
  static constexpr auto closure_35 = &caption<2>;
  static constexpr auto closure_40 = &caption<3>;
  static constexpr auto closure_46 = &caption<4>;
};

// The row: its content, its data and index cells, and its tail. Section supplies
//   using Owner = ...;                                  // the section record (the row's parent)
//   static PropertyCell<f32>& row_width(Owner&);
//   static PropertyCell<CountedArray<f32>>& row_layout_cache(Owner&);
//   static u32 holding_index(void* owner);              // the section's node that holds the rows
template <class Section>
struct RepeatedRow11Of {
  using RowValue = ThreeStringRecord;
  using Content = RepeatedRow11Content;

  Content content;
  PropertyCell<ThreeStringRecord> row_data;  // written by update_row
  PropertyCell<i32> row_index;               // written by update_row
  ParentedSelfRefBlock self_ref;             // parent: the section

  using R = RepeatedRow11Of;
  using fields = kit::Fields<&R::content, &R::row_data, &R::row_index, &R::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&R::content>>;
  static constexpr auto item_tree() { return kit::part<&R::content>(); }

  RepeatedRow11Of() = default;
  RepeatedRow11Of(RepeatedRow11Of&&) = default;
  ~RepeatedRow11Of() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    return kit::create<R, typename Section::Owner>(std::move(parent), [](const kit::Install& in, R& r) {
      kit::init_embedded<&R::content>(in.self(), r);
      in.bind(r.content.entry, &closure_49);
      in.bind(r.content.available_width, &closure_50);
      in.bind(r.content.row_y, &closure_51);
      kit::mark_constant(r.content.root_item.border_color, r.content.root_item.border_radius,
                         r.content.root_item.border_width);
    });
  }
  // The post-creation step: the row's self reference set and alive; the action parts have none.
  static void init_instance(void* record) { kit::init_instance<R>(record); }
  static void update_row(void* record, i32 row, RowValue&& value) {
    R& r = *static_cast<R*>(record);
    const InstanceHandle self = tree::upgrade_self(r.self_ref);
    PropertyCell<i32>::set_i32(&r.row_index, row);
    PropertyCell<ThreeStringRecord>::set_three_string_record(&r.row_data, std::move(value));
  }

  static u32 holding_index(void* owner) { return Section::holding_index(owner); }
  static constexpr auto row_index_op = &SharedRowIndex::cell<&R::row_index>;

  static WalkResult walk_dynamic_node(void* record, u8 order, TreeVisitor visitor, u32 d) {
    return Content::walk_dynamic(static_cast<R*>(record)->content, d, order, visitor);
  }
  static DynamicSpan dynamic_span(InstanceRef self, u32 d) { return Content::dynamic_span(self.as<R>().content, d); }
  static void dynamic_instance(InstanceRef self, u32 d, u64 row, InstanceWeak* out) {
    Content::dynamic_instance(self.as<R>().content, d, row, out);
  }

  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    *out = Content::constraints(self.as<R>().content, orientation);
    return out;
  }
  // Item 0: {0, row_y, the section's row width (0 with the section gone), the row height}, read
  // height, width, y; the others from the content.
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    R& r = self.as<R>();
    if (item != 0) return Content::item_rect(out, r.content, item);
    const f32 height = Content::row_height(r.content);
    const f32 width = section_width(r);
    const f32 y = r.content.row_y.get();
    *out = {0, y, width, height};
    return out;
  }
  static constexpr auto item_role = &Content::item_role;
  static constexpr auto item_string_property = &Content::item_string_property;
  static constexpr auto item_action = &Content::item_action;
  static constexpr auto item_actions = &Content::item_actions;

  // --- The row section's bindings ---
  static ThreeStringRecord closure_49(InstanceHandle self) { return self.as<R>().row_data.get(); }  // entry
  static f32 closure_50(InstanceHandle self) { return section_width(self.as<R>()); }               // available_width
  // row_y: the section's cache at (element 0 as an index) + 2 x row_index; past the end the
  // fallback; an empty cache stops with (0, 0); 0 with the section gone.
  static f32 closure_51(InstanceHandle self) {
    R& r = self.as<R>();
    return kit::from_owner<typename Section::Owner>(r.self_ref, 0.0f, [&r](typename Section::Owner& s) {
      const CountedArray<f32> cache = Section::row_layout_cache(s).get();
      const i32 index = r.row_index.get();
      const u64 offset = index < 0 ? ~u64{0} : 2 * static_cast<u64>(index);
      return layout::cache_jump(cache, 0, offset, Content::kRowYFallback);
    });
  }

 private:
  static f32 section_width(R& r) {
    return kit::from_owner<typename Section::Owner>(r.self_ref, 0.0f,
                                                    [](typename Section::Owner& s) { return Section::row_width(s).get(); });
  }
};


// The list page's rows: the page names its cells in SectionCRows (ui/main_window/root_sections.h).
struct SectionCRows;
using RepeatedRow11 = RepeatedRow11Of<SectionCRows>;

}  // namespace ui

// The row's blocks complete its dynamic nodes: whoever walks or measures a row needs their types.
#include "ui/components/list_rows/if_block.h"
#include "ui/components/list_rows/row_block.h"
#include "ui/components/list_rows/row_level_blocks.h"
#include "ui/components/list_rows/row_note.h"
