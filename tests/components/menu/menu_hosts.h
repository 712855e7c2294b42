// The owner and the entries of the menu popup's tests and benchmarks.
//
//   InstanceHandle owner = MenuOwner::make(context);   // keeps the id of the popup it shows
//   RowSourceRc rows = model_of({entry("Cut"), separator(), entry("More", kSub)});
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "ui/components/menu/popup16.h"

namespace ui::kit_test {

// Entry flags for the fixture's rows.
enum EntryFlag : u32 { kDisabled = 1, kSub = 2, kSeparator = 4, kChecked = 8 };

inline StringImageRecord entry(std::string_view label, u32 flags = 0) {
  StringImageRecord e;
  e.text = strings::from_slice(label);
  menu_entry::set_enabled(e, (flags & kDisabled) == 0);
  menu_entry::set_has_sub_entries(e, (flags & kSub) != 0);
  menu_entry::set_is_separator(e, (flags & kSeparator) != 0);
  menu_entry::set_flag_b2(e, (flags & kChecked) != 0);
  return e;
}
inline StringImageRecord separator() { return entry("", kSeparator); }

inline RowSourceRc model_of(std::initializer_list<StringImageRecord> rows) {
  return RowSourceRc::make(VecRowSource<StringImageRecord>(std::span<const StringImageRecord>(rows.begin(), rows.size())));
}

// The owner that shows the popup: it keeps the popup's id; its item 0 is the owner item.
struct MenuOwner {
  EmptyItemRecord root;
  PopupId menu_id = 0;
  SelfRefBlock self_ref;

  using fields = kit::Fields<&MenuOwner::root, &MenuOwner::menu_id, &MenuOwner::self_ref>;
  static constexpr auto item_tree() { return kit::item<&MenuOwner::root>(kEmptyItemKind); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  MenuOwner() = default;
  MenuOwner(MenuOwner&&) = default;
  ~MenuOwner() { kit::release_fields(*this); }

  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(MenuOwner{}, &tree::ops_of<MenuOwner>, context, [](InstanceHandle&) {});
  }
};

}  // namespace ui::kit_test
