// ComponentType01: the description of the context menu of a text field: a root item and four
// entry items, each with a text, an activation slot, three flags, an image and a second text. The
// menu handler builds it inline (it has no create of its own), and the window lists and runs its
// entries through a menu adapter: an entry's label is its text, it is enabled while flag_a holds,
// and choosing it invokes its activation slot.
#pragma once

#include "ui/kit/kit.h"

namespace ui {

struct ComponentType01 {
  EmptyItemRecord root_item;     // item 0
  Cells6CallbackRecord entry_1;  // items 1 to 4
  Cells6CallbackRecord entry_2;
  Cells6CallbackRecord entry_3;
  Cells6CallbackRecord entry_4;
  ParentedSelfRefBlock self_ref;  // parent: the part that asked for the menu

  using C = ComponentType01;
  using fields = kit::Fields<&C::root_item, &C::entry_1, &C::entry_2, &C::entry_3, &C::entry_4, &C::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&C::root_item>(kEmptyItemKind, kit::item<&C::entry_1>(kMenuEntryItemKind),
                                    kit::item<&C::entry_2>(kMenuEntryItemKind), kit::item<&C::entry_3>(kMenuEntryItemKind),
                                    kit::item<&C::entry_4>(kMenuEntryItemKind));
  }
  // The parent's item that holds the menu: item 0 of the parent's component.
  static u32 holding_index(void*) noexcept { return 0; }

  ComponentType01() = default;
  ComponentType01(ComponentType01&&) = default;
  ~ComponentType01() { kit::release_fields(*this); }

  // The entries in record order.
  static constexpr Cells6CallbackRecord ComponentType01::*kEntries[4] = {
      &ComponentType01::entry_1, &ComponentType01::entry_2, &ComponentType01::entry_3, &ComponentType01::entry_4};

  // The builder's operations: the counted instance of a built record (strong 1), and the
  // installation of an entry's activation handler.
  static InstanceHandle make_counted(ComponentType01&& built);
  static void set_handler(CallbackField<void()>& activated, HandlerRecord<void()> handler);

  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static constexpr auto item_rect = SharedComponentOps::zero_rect;  // (0, 0, 0, 0) for every item
};

}  // namespace ui
