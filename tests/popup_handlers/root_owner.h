// RootOwner: the owner the inline popups' tests and benchmarks show them over, a root-like
// component with a window item (800 x 600) and the cells and PopupId fields the builders use.
//
//   InstanceHandle owner = RootOwner::make(context);
//   InlinePopup04::build_and_show<RootOwner>(owner);   // owner.inline_popup04_id is the new id
#pragma once

#include "ui/components/inline_popups/inline_popup_owner.h"

namespace ui::inline_test {

// Stands in for the main window's root where only an owner for inline popups is needed. make()
// creates it without a parent and gives its one item a size; a builder instantiated for RootOwner
// then reaches its cells and popup ids through the InlinePopupOwner specialisation below, not by
// member name. A field that a builder needs must therefore be added in three places: as a member,
// in the fields list and in that specialisation.
struct RootOwner {
  Cells15ImageRecord root_item;
  PropertyCell<bool> timer1_running;
  PropertyCell<i32> message_number;
  PropertyCell<CountedText> popup_text;
  // 0 means that no popup is shown; a builder leaves the id of the popup it opened here.
  PopupId popup17_id = 0;
  PopupId inline_popup02_id = 0, inline_popup04_id = 0, inline_popup06_id = 0, inline_popup09_id = 0;
  PopupId inline_popup11_id = 0, inline_popup12_id = 0, inline_popup13_id = 0;
  SelfRefBlock self_ref;

  using fields = kit::Fields<&RootOwner::root_item, &RootOwner::timer1_running, &RootOwner::message_number,
                             &RootOwner::popup_text, &RootOwner::popup17_id, &RootOwner::inline_popup02_id,
                             &RootOwner::inline_popup04_id, &RootOwner::inline_popup06_id, &RootOwner::inline_popup09_id,
                             &RootOwner::inline_popup11_id, &RootOwner::inline_popup12_id,
                             &RootOwner::inline_popup13_id, &RootOwner::self_ref>;
  static constexpr auto item_tree() { return kit::item<&RootOwner::root_item>(kWindowItemKind); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  RootOwner() = default;
  // Declared because the destructor below suppresses the implicit move, and make() passes the
  // owner in by value. It also leaves the type without a copy.
  RootOwner(RootOwner&&) = default;
  ~RootOwner() { kit::release_fields(*this); }

  static constexpr f32 kWidth = 800, kHeight = 600;
  // The size is set in the initialiser, on the component in its final place, so the owner already
  // measures 800 x 600 when the handle is returned.
  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(RootOwner{}, &tree::ops_of<RootOwner>, context, [](InstanceHandle& h) {
      RootOwner& r = h.as<RootOwner>();
      kit::set(r.root_item.width, kWidth);
      kit::set(r.root_item.height, kHeight);
    });
  }
};

}  // namespace ui::inline_test

namespace ui {
// Must be seen before the first builder is instantiated for RootOwner. Each entry is a pointer to
// member, so one specialisation serves every instance.
template <>
struct InlinePopupOwner<inline_test::RootOwner> {
  using R = inline_test::RootOwner;
  static constexpr auto inline_popup02_id = &R::inline_popup02_id;
  static constexpr auto inline_popup04_id = &R::inline_popup04_id;
  static constexpr auto inline_popup06_id = &R::inline_popup06_id;
  static constexpr auto inline_popup09_id = &R::inline_popup09_id;
  static constexpr auto inline_popup11_id = &R::inline_popup11_id;
  static constexpr auto inline_popup12_id = &R::inline_popup12_id;
  static constexpr auto inline_popup13_id = &R::inline_popup13_id;
  static constexpr auto popup17_id = &R::popup17_id;
  static constexpr auto timer1_running = &R::timer1_running;
  static constexpr auto message_number = &R::message_number;
  static constexpr auto popup_text = &R::popup_text;
};
}  // namespace ui
