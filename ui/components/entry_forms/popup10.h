// Popup10: the message box that ComponentType10 shows inside itself while its submit check has
// failed. A dim layer and a pointer area over the whole form, a centred panel (with its shadow)
// holding a header, a message and a row of two buttons. The first button only hides the box; the
// second hides it, hands the form's four texts to Global02's eighth callback and closes the popup
// that shows the form.
//
//   form.popup10_requested.set(true);                 // the form's slot condition follows it
//   ops.dynamic_span(form, 0);                        // creates the Popup10 instance: (0, 1)
//
// Items: 0 the dim layer, 1 the pointer area, 2 the shadow, 3 the panel; 4 the header's root (its
// items 9, 10), 5 the message, 6 the button row, 7 and 8 spacers; 11 and 12 the buttons' roots
// (13 to 19, 20 to 26). Dynamic indices 0 to 2: button_1's slots, 3 to 5: button_2's.
#pragma once

#include "runtime/tree/cell_members.h"
#include "ui/kit/kit.h"
#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded05.h"

namespace ui {

struct ComponentType10;

struct Popup10 {
  Cells1PaintRecord dim_item;            // item 0: solid black, alpha 0x99
  Cells8CallbacksRecord pointer_area;    // item 1: enabled; no callback filled
  Cells5Record effect;                   // item 2: the panel's shadow
  Cells4ArraysRecord background;         // item 3: the panel
  Cells16StringsRecord message;          // item 5
  Embedded05 header;                     // item 4
  ConditionalTrio button_1;              // item 11: hides the box
  ConditionalTrio button_2;              // item 12: submits and closes
  PropertyCell<CountedArray<f32>> layout_cache;          // the column: (y, height) per child
  PropertyCell<LayoutConstraints> layout_horizontal;
  PropertyCell<LayoutConstraints> layout_vertical;
  PropertyCell<CountedArray<f32>> row_cache;             // the buttons: (x, width) per button
  PropertyCell<LayoutConstraints> row_layout_horizontal;
  PropertyCell<LayoutConstraints> row_layout_vertical;
  PropertyCell<f32> popup_x;             // x of item 0 inside the form
  PropertyCell<f32> popup_y;
  ParentedSelfRefBlock self_ref;         // parent: the ComponentType10 instance

  // --- Constants of the box ---
  static constexpr u32 kDim = 0x99000000;
  static constexpr u32 kPanelDark = 0xFF252525, kPanelLight = 0xFFF0ECD9;
  static constexpr u32 kTextLight = 0xFFE8E8E8, kTextDark = 0xFF000000;
  static constexpr usize kHeaderText = 234, kMessageText = 251, kButton1Text = 11, kButton2Text = 52;
  static constexpr f32 kWidth = 332, kRowHeight = 30, kHeaderSize = 14;
  static constexpr f32 kPanelWidth = 360, kPanelHeight = 220;
  static constexpr f64 kPanelOffsetX = -360, kPanelOffsetY = -220;  // the panel's own size, less
  static constexpr f64 kCentringFactor = 0.5;                         // halved: centred
  static constexpr f32 kColumnX = 14, kColumnWidth = 332;
  static constexpr f32 kColumnSpacing = 6;
  static constexpr f32 kRowSpacing = 8;  // between the two buttons: as laid out and as the row's size counts it
  static constexpr layout::BoxPadding kColumnPadding{14, 14};
  static constexpr f32 kRowCross[2] = {0, 30};
  static constexpr f32 kMessageMeasure = kit::kMeasureHint;
  static constexpr LayoutConstraints kSpacer = kit::kBaseConstraints;
  static constexpr std::string_view kFlagTrue = "true", kFlagFalse = "false";
  static constexpr u32 kStringKind = 12;

  using P = Popup10;
  using fields = kit::Fields<&P::dim_item, &P::pointer_area, &P::effect, &P::background, &P::message, &P::header,
                             &P::button_1, &P::button_2, &P::layout_cache, &P::layout_horizontal,
                             &P::layout_vertical, &P::row_cache, &P::row_layout_horizontal, &P::row_layout_vertical,
                             &P::popup_x, &P::popup_y, &P::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&P::button_1>, kit::part_range<&P::button_2>>;
  static constexpr auto item_tree() {
    return kit::item<&P::dim_item>(
        kPaintOnlyKind, kit::item<&P::pointer_area>(kTouchAreaKind), kit::item<&P::effect>(kShadowKind),
        kit::item<&P::background>(kRectangleKind, kit::part<&P::header>(), kit::item<&P::message>(kLabelKind),
                                  kit::bare_item(kEmptyItemKind, kit::part<&P::button_1>(), kit::part<&P::button_2>()),
                                  kit::bare_item(kEmptyItemKind), kit::bare_item(kEmptyItemKind)));
  }

  Popup10() = default;
  Popup10(Popup10&&) = default;
  ~Popup10() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record);

  // --- Item operations ---
  static u32 holding_index(void* form) noexcept;  // the form's first child + 10
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static u32 item_role(InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = &SharedItemRole::mapped<"items 11, 12: 1">;

  // --- Acting on the form behind the box (its own handlers call these too) ---
  static void close_popup(ComponentType10& form);
  static void invoke_global_callback_with_texts(ComponentType10& form);

  // --- Closures ---
  static CountedArray<f32> closure_01(InstanceHandle self);
  static LayoutConstraints closure_02(InstanceHandle self);
  static LayoutConstraints closure_03(InstanceHandle self);
  static CountedArray<f32> closure_04(InstanceHandle self);
  static LayoutConstraints closure_05(InstanceHandle self);
  static LayoutConstraints closure_06(InstanceHandle self);
  static f32 closure_07(InstanceHandle self);
  static f32 closure_08(InstanceHandle self);
  static Paint closure_09(InstanceHandle self);
  static CountedText closure_10(InstanceHandle self);
  static f32 closure_11(InstanceHandle self);
  static Paint closure_12(InstanceHandle self);
  static f32 closure_13(InstanceHandle self);
  static CountedText closure_14(InstanceHandle self);
  static void closure_15(InstanceHandle self);
  static CountedText closure_16(InstanceHandle self);
  static f32 closure_17(InstanceHandle self);
  static f32 closure_18(InstanceHandle self);
  static void closure_19(InstanceHandle self);
  static CountedText closure_20(InstanceHandle self);
  static f32 closure_21(InstanceHandle self);
  static f32 closure_22(InstanceHandle self);
};
static_assert(tree::matches_row<Popup10>("Popup10"));

}  // namespace ui
