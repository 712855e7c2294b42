// IfPart56, IfPart57 and IfPart58: the optional action parts of InlinePopup07's and InlinePopup05's
// button rows, one shape over three sets of data. Each is a ConditionalTrio (its root element):
// its height is the owner's column cache element kHeightElement, its x and width the owner's row
// cache read through elements kXElement and kWidthElement (each holds the index of the slot's
// pair); its y stays 0; its label is one global text; activating it tells the application
// through Global09's callbacks. With the owner gone the geometry is 0.
//
//   member    owner, slot                    height  x, width  label  activation
//   IfPart56  InlinePopup07, button_slot_1   13      0, 1      20     callback 4
//   IfPart57  InlinePopup07, button_slot_2   13      2, 3      37     callback 1
//   IfPart58  InlinePopup05, button_slot     9       0, 1      34     flag_b set: callback 1; else
//                                                                     flag_c := true, callback 4
//
// Global09's cells: flag_c is its first bool (cell 1), flag_b its second (cell 3); callbacks 1
// and 4 its first and fourth callback fields.
#pragma once

#include "runtime/tree/cell_members.h"
#include "ui/kit/kit.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

struct InlinePopup05;
struct InlinePopup07;

template <class Member>
struct IfPart56_58 {
  using Owner = typename Member::Owner;
  using Trio = ConditionalTrio;

  ConditionalTrio trio;           // the root element: items 0-4, dynamic indices 0-2
  ParentedSelfRefBlock self_ref;  // parent: the owner popup

  using P = IfPart56_58;
  using fields = kit::Fields<&P::trio, &P::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&P::trio>>;
  static constexpr auto item_tree() { return kit::part<&P::trio>(); }
  static u32 holding_index(void* owner);

  IfPart56_58() = default;
  IfPart56_58(IfPart56_58&&) = default;
  ~IfPart56_58() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record) { kit::init_instance<P>(record); }

  // Horizontal: the trio's layout_h with its min_width as third value; vertical: its layout_v
  // with the larger of its content's third value and the trio's smallest extent; no stretch.
  static constexpr auto layout_constraints =
      SharedLayout::computed_b<&Trio::layout_v, &Trio::row_info_v, &Trio::layout_h, &Trio::min_width, Trio::kMinExtent>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = SharedItemRole::first_item;
  // Item 0: the trio's own string properties of its root; nothing else.
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    if (item != 0) return false;
    return ConditionalTrio::string_property_01(self.as<P>().trio, 0, kind, out);
  }
  // Action 0 on item 0 activates the trio.
  static void item_action(InstanceRef self, u32 item, const ItemAction* action) {
    if (item == 0) ConditionalTrio::item_action(self.as<P>().trio, 0, action);
  }
  static constexpr auto item_actions = SharedItemRole::first_item;

  // --- Closures: the handler, then height, label, width and x ---
  static void closure_activated(InstanceHandle self);
  static f32 closure_height(InstanceHandle self);
  static CountedText closure_label(InstanceHandle self);
  static f32 closure_width(InstanceHandle self);
  static f32 closure_x(InstanceHandle self);
};

struct IfPart56Member {
  using Owner = InlinePopup07;
  static constexpr u64 kHeightElement = 13, kXElement = 0, kWidthElement = 1;
  static constexpr usize kLabel = 21;  // the label of 31 bytes
  static void activate(Global09& g);
};
struct IfPart57Member {
  using Owner = InlinePopup07;
  static constexpr u64 kHeightElement = 13, kXElement = 2, kWidthElement = 3;
  static constexpr usize kLabel = 38;  // the label of 10 bytes
  static void activate(Global09& g);
};
struct IfPart58Member {
  using Owner = InlinePopup05;
  static constexpr u64 kHeightElement = 9, kXElement = 0, kWidthElement = 1;
  static constexpr usize kLabel = 35;  // the label of 7 bytes
  static void activate(Global09& g);
};
using IfPart56 = IfPart56_58<IfPart56Member>;
using IfPart57 = IfPart56_58<IfPart57Member>;
using IfPart58 = IfPart56_58<IfPart58Member>;

extern template struct IfPart56_58<IfPart56Member>;
extern template struct IfPart56_58<IfPart57Member>;
extern template struct IfPart56_58<IfPart58Member>;

}  // namespace ui
