// RepeatedRow12: one check row of Popup14's list, over one text of the popup's rows model. The
// row shows its text as a label beside an 18-square mark; whether it is on lives outside the row,
// in Global05's integer model (cell 10) at the row's index: the value kOnValue marks it on.
// Clicking the row, or one of two keys while it has the focus, toggles it and writes the new
// value back into that model.
//
//   InstanceHandle row = unwrap(RepeatedRow12::create(popup.self_ref.self));
//   RepeatedRow12::update_row(row.data(), 3, text);      // row_index 3, then row_data
//   callbacks::invoke(row.as<RepeatedRow12>().root.activate);   // toggled; model row 3 written
//
// The record: the check-box element Embedded18 first (its tree is the row's tree, its slots the
// row's dynamic nodes), then the row's data and index cells and the row's tail, whose parent link
// names the Popup14. The row's bindings that read the popup live with the row.
#pragma once

#include "runtime/tree/cell_members.h"
#include "ui/components/list_rows/embedded18.h"
#include "ui/kit/shared_constants.h"

namespace ui {

struct Popup14;

struct RepeatedRow12 {
  using RowValue = CountedText;

  Embedded18 root;
  PropertyCell<CountedText> row_data;  // written by update_row
  PropertyCell<i32> row_index;         // written by update_row
  ParentedSelfRefBlock self_ref;       // parent: the Popup14

  // --- Constants of the description ---
  // The codes of state_code, by priority; 0 is the normal state.
  static constexpr f64 kDisabled = 1, kPressed = 2, kHovered = 3, kChecked = 4;
  static constexpr f64 kTolerance = shared_constants::kEqualityTolerance;  // the state and on-value tests
  static constexpr f64 kOnValue = 1;       // a model entry equal to it shows the mark
  static constexpr f64 kWrittenOn = kOnValue;  // what a toggle writes for a row turned on
  static constexpr std::string_view kKeyTexts[2] = {" ", "\n"};  // the second also confirms the popup
  static constexpr f32 kMarkSize = 18;     // the mark's extent, both ways
  static constexpr f32 kRowSpacing = shared_constants::kRowSpacing;  // between the mark and the label
  static constexpr f32 kMinHeight = 24;    // the row's least height
  static constexpr f64 kWidthInset = -2;   // added twice to the popup's list width
  static constexpr f32 kRowX = 2;
  static constexpr f32 kImageWidth = 12;
  static constexpr f64 kImageHeightFactor = kImageWidth;  // natural height / natural width x this
  static constexpr f32 kCacheFallback = kit::kCacheFallback;
  static constexpr f32 kGoneWidth = static_cast<f32>(0.0 + kWidthInset + kWidthInset);  // -4
  // The mark's box within the row box, the image within the mark: centred.
  static constexpr f64 kCentre = 0.5;
  static constexpr f32 kImageX = (kMarkSize - kImageWidth) / 2;
  static constexpr f32 kBoxRadius = 2;
  // Brush factors of the indicator's fill while pressed and hovered.
  static constexpr f32 kPressedFactor = -0.1f, kHoveredFactor = 0.1f;
  static constexpr LayoutConstraints kFixed = kit::kBaseConstraints;

  using R = RepeatedRow12;
  using fields = kit::Fields<&R::root, &R::row_data, &R::row_index, &R::self_ref>;
  using dynamic_nodes = Embedded18::dynamic_nodes;
  static constexpr auto item_tree() { return Embedded18::item_tree(); }
  static u32 holding_index(void* popup);

  RepeatedRow12() = default;
  RepeatedRow12(RepeatedRow12&&) = default;
  ~RepeatedRow12() { kit::release_fields(*this); }

  // --- Creation and rows ---
  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record) { kit::init_instance<R>(record); }
  static void update_row(void* record, i32 row, CountedText&& value);

  // The mark image's height for its natural size: height / width x kImageHeightFactor in f64; an
  // image without width (one that did not decode) gives 0.
  static f32 image_height_of(ImageSize natural) noexcept;

  // --- ComponentOps members ---
  static constexpr auto walk_dynamic_node = &kit::OwnDynamicNodes<RepeatedRow12>::walk_dynamic_node;
  static constexpr auto row_index_op = &SharedRowIndex::cell<&R::row_index>;
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = SharedItemRole::mapped<"item 0: 2">;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = SharedItemRole::first_item;

  // --- Closures (the element's receive the element: {row header, the element}) ---
  static void closure_01(InstanceHandle self);                // activate and clicked: toggle
  static LayoutConstraints closure_03(InstanceHandle self);   // image_layout_v
  static bool closure_04(InstanceHandle self);                // focused
  static f32 closure_05(InstanceHandle self);                 // image_width_hint
  static CountedArray<f32> closure_06(InstanceHandle self);   // layout_cache
  static LayoutConstraints closure_07(InstanceHandle self);   // layout_h
  static LayoutConstraints closure_08(InstanceHandle self);   // layout_v_inner
  static LayoutConstraints closure_09(InstanceHandle self);   // layout_v
  static i32 closure_10(InstanceHandle self);                 // state_code
  static Color closure_11(InstanceHandle self);               // state_color (target)
  static Paint closure_13(InstanceHandle self);               // box1 fill (target)
  static Paint closure_15(InstanceHandle self);               // box2 edge
  static f32 closure_16(InstanceHandle self);                 // box2 border width
  static bool closure_17(InstanceHandle self);                // the clip's flag: not on
  static Paint closure_18(InstanceHandle self);               // the image's tint (target)
  static u32 closure_21(InstanceHandle self, const KeyEvent& event);  // keys
  // The row's (receive the row):
  static bool closure_22(InstanceHandle self);                // is_on from the model
  static f32 closure_23(InstanceHandle self);                 // row_height
  static CountedText closure_24(InstanceHandle self);         // label
  static void closure_25(InstanceHandle self);                // toggled: the model write
  static f32 closure_26(InstanceHandle self);                 // row_width
  static f32 closure_27(InstanceHandle self);                 // row_y
};
static_assert(offsetof(RepeatedRow12, root) == 0, "the element begins the row: its tree and slots are the row's");

}  // namespace ui

#include "ui/components/list_rows/check_row_label.h"
#include "ui/components/list_rows/focus_frame.h"
