// Embedded18: the check-box element at the start of every RepeatedRow12 row. It has no operations
// of its own: the row's create initialises it (its tail, its two conditions, its two-way link and
// its registrations) before the row's own, and the row's item tree is this element's tree. The
// label (IfPart25, conditional slot 1) and the focus frame (IfPart26, slot 2) take this element as
// their owner: their parent link is {row header, this element}, which begins the row record.
//
//   0 key (the row's root: focus, keys, role and action)
//     1 touch (clicks; the whole row)
//       2 row box (the mark and the label, side by side)   3 focus frame (IfPart26, dynamic 1)
//         4 indicator (box1)   5 label (IfPart25, dynamic 0)
//           6 frame (box2)   7 mark clip
//                              8 mark image
#pragma once

#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/kit/kit.h"

namespace ui {

struct IfPart25;
template <class Member>
struct FocusFrame;  // ui/components/list_rows/focus_frame.h
struct IfPart26Member;
using IfPart26 = FocusFrame<IfPart26Member>;
struct RepeatedRow12;

struct Embedded18 {
  Cells4ArraysRecord box1;       // the indicator square: its fill follows the state (animated)
  Cells4ArraysRecord box2;       // its frame: border width 0 while on, 1 while off
  Cells6Record item3;            // clips the mark; its flag: not on
  Cells6ImageRecord image;       // the mark, 12 wide, tinted by the state (animated)
  Cells8CallbacksRecord input;   // enabled: linked two ways with key.enabled; clicked toggles
  CellsVecRecord key;            // enabled (always true); has_focus written by the window
  PropertyCell<bool> is_on;      // the row's entry of Global05's integer model equals kOnValue
  PropertyCell<LayoutConstraints> image_layout_v;
  PropertyCell<bool> focused;    // = key.has_focus
  PropertyCell<f32> row_height;  // the row's length slot in the popup's list
  PropertyCell<f32> image_width_hint;
  PropertyCell<CountedArray<f32>> layout_cache;  // the row box: mark, then the label
  PropertyCell<LayoutConstraints> layout_h;      // along the row box
  PropertyCell<LayoutConstraints> layout_v_inner;  // across it
  PropertyCell<LayoutConstraints> layout_v;      // the row's vertical information
  PropertyCell<i32> state_code;  // 0, or kDisabled, kPressed, kHovered, kChecked
  PropertyCell<CountedText> label;
  PropertyCell<Color> state_color;  // the label's colour (animated)
  PropertyCell<f32> row_width;   // the popup's list width less 4
  PropertyCell<f32> row_x;       // 2
  PropertyCell<f32> row_y;       // the row's position slot in the popup's list
  CallbackField<void()> activate;  // toggles, as a click does
  CallbackField<void()> toggled;   // the row's write-back into the model
  ConditionalSlot label_slot;      // slot 1: IfPart25 while the label is not empty
  ConditionalSlot focus_slot;      // slot 2: IfPart26 while focused and enabled
  SelfRefBlock self_ref;           // {row header, this element}, context, 0, 1

  using E = Embedded18;
  using fields = kit::Fields<&E::box1, &E::box2, &E::item3, &E::image, &E::input, &E::key, &E::is_on,
                             &E::image_layout_v, &E::focused, &E::row_height, &E::image_width_hint, &E::layout_cache,
                             &E::layout_h, &E::layout_v_inner, &E::layout_v, &E::state_code, &E::label,
                             &E::state_color, &E::row_width, &E::row_x, &E::row_y, &E::activate, &E::toggled,
                             &E::label_slot, &E::focus_slot, &E::self_ref>;

  // The key scope's enabled flag, for the focus condition (a cell inside an item record).
  static PropertyCell<bool>& key_enabled(E& e) noexcept { return e.key.enabled; }

  // The conditions: the label not empty; focused, then enabled.
  static bool label_condition(const InstanceWeak* owner) {
    return OutlinedBinding::text_equals_02<E, &E::label>(owner);
  }
  static bool focus_condition(const InstanceWeak* owner) {
    return OutlinedBinding::bind_20<E, &E::focused, &E::key_enabled>(owner);
  }

  // The refresh copies, one per call site. Label: walk 8, span 9, instance 4, the row box's
  // cache 1, along 6, across 5. Focus frame: walk 7, span 2, instance 3.
  static void refresh_if_1(ConditionalSlot*, void*), refresh_if_2(ConditionalSlot*, void*),
      refresh_if_3(ConditionalSlot*, void*), refresh_if_4(ConditionalSlot*, void*),
      refresh_if_5(ConditionalSlot*, void*), refresh_if_6(ConditionalSlot*, void*),
      refresh_if_7(ConditionalSlot*, void*), refresh_if_8(ConditionalSlot*, void*),
      refresh_if_9(ConditionalSlot*, void*);

  using dynamic_nodes = kit::DynamicNodes<kit::slot<&E::label_slot, IfPart25, &refresh_if_8, &refresh_if_9, &refresh_if_4>,
                                          kit::slot<&E::focus_slot, IfPart26, &refresh_if_7, &refresh_if_2, &refresh_if_3>>;
  static constexpr auto item_tree() {
    return kit::item<&E::key>(
        kKeyScopeKind,
        kit::item<&E::input>(
            kTouchAreaKind,
            kit::bare_item(kEmptyItemKind,
                           kit::item<&E::box1>(kRectangleKind, kit::item<&E::box2>(kRectangleKind),
                                               kit::item<&E::item3>(kClipKind, kit::item<&E::image>(kImageKind))),
                           kit::node<&E::label_slot>()),
            kit::node<&E::focus_slot>()));
  }

  Embedded18() = default;
  Embedded18(Embedded18&&) = default;
  ~Embedded18() { reset(); }
  void reset() { kit::release_fields(*this); }
};

}  // namespace ui
