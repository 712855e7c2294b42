// IfPart43: the level row of Embedded12's second section, present while Global09 cell 8 holds.
// One horizontal row as high as its slot in the section's body: a label (GlobalTexts text 104,
// Global09 cell 4 as a number, a one-byte suffix; light grey or black by the colour-set flag), a
// spacer, a level bar (Embedded17, 200 wide, showing cell 4 over kLevelScale) and an action
// (ConditionalTrio, 160 wide, captioned with text 11) whose activation calls Global09 slot 2.
//
//   InstanceHandle r = unwrap(IfPart43::create(part.self_ref.self));
//   r.as<IfPart43>().row_layout_cache.get();   // solved for the owner's width less 44
//
// Items: 0 the row, 1 the label, 2 the spacer, 3 the bar's root, 4 the action's root, 5-7 the
// bar's, 8-14 the action's; dynamic indices 0-2 are the action's.
#pragma once

#include "runtime/tree/cell_members.h"
#include "ui/components/small_parts/embedded17.h"
#include "ui/parts/conditional_trio.h"
#include "ui/panels/embedded16/embedded12.h"

namespace ui {

struct IfPart43 {
  EmptyItemRecord root;            // item 0
  Cells10StringRecord label;       // item 1
  EmptyItemRecord spacer;          // item 2
  Embedded17 level_bar;            // item 3, its items 5-7
  ConditionalTrio action;          // item 4, its items 8-14
  PropertyCell<CountedArray<f32>> row_layout_cache;
  PropertyCell<LayoutConstraints> row_layout_h;
  PropertyCell<LayoutConstraints> row_layout_v;
  ParentedSelfRefBlock self_ref;   // parent: Embedded12

  static constexpr i32 kSetting2 = 1;
  static constexpr usize kLabelText = 104, kActionText = 11;
  static constexpr std::string_view kLabelSuffix = "%";
  static_assert(kLabelSuffix.size() == 1);
  static constexpr u32 kLight = 0xFFE8E8E8, kDark = 0xFF000000;
  static constexpr f64 kLevelScale = 100, kLevelMaximum = 1;
  static constexpr f32 kBarWidth = 200, kActionWidth = 160, kActionY = 0;
  static constexpr f32 kGoneExtent = -44;
  static constexpr f32 kRootX = 7;
  static constexpr f32 kRowSpacing = 8;
  // The row's cells along it: the label without stretch, the spacer's constant record, the bar's
  // and the action's first values fixed, the bar keeping no stretch.
  static constexpr f32 kLabelStretch = 0;
  static constexpr LayoutConstraints kSpacer{LayoutConstraints::DEFAULT.max, LayoutConstraints::DEFAULT.max_percent,
                                             0, 0, 0, 1};
  static constexpr f32 kBarMax = kBarWidth, kBarStretch = 0, kActionMax = kActionWidth;
  // Across it: the bar's constant record (its first four values; then 0, 0), the bar's minimum 3,
  // the action's floor.
  static constexpr LayoutConstraints kBarAcross{LayoutConstraints::DEFAULT.max, LayoutConstraints::DEFAULT.max_percent,
                                                0, 0, 0, 0};
  static constexpr f32 kBarMinAcross = 3, kActionMinAcross = ConditionalTrio::kMinExtent;
  // Role codes of items 1 to 4.
  static constexpr u32 kRoles[4] = {12, 0, 15, 1};

  using R = IfPart43;
  using fields = kit::Fields<&R::root, &R::label, &R::spacer, &R::level_bar, &R::action, &R::row_layout_cache,
                             &R::row_layout_h, &R::row_layout_v, &R::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&R::action>>;
  static constexpr auto item_tree() {
    return kit::item<&R::root>(kEmptyItemKind, kit::item<&R::label>(kTextKind), kit::item<&R::spacer>(kEmptyItemKind),
                               kit::part<&R::level_bar>(), kit::part<&R::action>());
  }
  static u32 holding_index(void* owner) { return kit::holding_index<&Embedded12::if_part_43_slot>(owner); }

  IfPart43() = default;
  IfPart43(IfPart43&&) = default;
  ~IfPart43() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record);

  static constexpr auto layout_constraints = SharedLayout::cells<&R::row_layout_h, &R::row_layout_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static u32 item_role(InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = SharedItemRole::mapped<"item 4: 1">;

  static CountedArray<f32> closure_01(InstanceHandle self);  // row_layout_cache
  static LayoutConstraints closure_02(InstanceHandle self);  // row_layout_h
  static LayoutConstraints closure_03(InstanceHandle self);  // row_layout_v
  static Paint closure_04(InstanceHandle self);              // label colour
  static f32 closure_05(InstanceHandle self);                // label height: the slot's
  static CountedText closure_06(InstanceHandle self);        // label text
  static f32 closure_07(InstanceHandle self);                // label width
  static f32 closure_08(InstanceHandle self);                // bar height
  static f32 closure_09(InstanceHandle self);                // bar value
  static f32 closure_10(InstanceHandle self);                // bar x
  static void closure_11(InstanceHandle self);               // the action: Global09 slot 2
  static f32 closure_12(InstanceHandle self);                // action height
  static CountedText closure_13(InstanceHandle self);        // action caption
  static f32 closure_14(InstanceHandle self);                // action x
};
static_assert(tree::offset_of<&IfPart43::root>() == 0);

}  // namespace ui
