// The popup service: showing a component as a popup of the window, and offering native menus.
//
//   PopupId id = popup::show(in, popup_handle, 10, 20, /*policy=*/2, owner_locator, false);
//   // the window holds one strong count of the popup and a weak reference to the owner item;
//   // the caller keeps and releases its own handle and locator
//   popup::is_open(in, id);                  // true until it is closed
//   popup::close(in, id);                    // closed; a second close does nothing
//   bool native = popup::show_native_menu(in, adapter, 10, 20, owner_locator);
//   // false in the headless window: the caller shows a menu popup of its own
//
// Ids start at 1 and only grow: an id is never given to a second popup, so an owner that keeps
// a stale id (its popup was closed by the window) can never close someone else's popup with it.
// The position is read as the placement policy says (the headless window keeps it as given:
// relative to the owner item for the policies the system uses); a coordinate that is NaN or
// infinite is kept as 0, so no popup is placed at a position that cannot be drawn.
#pragma once

#include "platform/handles/item_locator.h"
#include "platform/window/menu.h"
#include "platform/window/window_internals.h"
#include "platform/window/window_port.h"

namespace ui::popup {

// Shows `component` as a popup; answers its new id. An empty handle stops through
// panic::unwrap_none; a borrowed popup list through panic::already_borrowed.
PopupId show(WindowInternals* internals, const InstanceHandle& component, f32 x, f32 y, u32 placement_policy,
             const ItemLocator& owner, bool flag);

// Offers the window to show the adapter's menu natively; true when it did (then it keeps the
// adapter until the menu is dismissed), false when the caller must show a menu of its own (the
// adapter is released). The headless window declines unless a test set accept_native_menus.
bool show_native_menu(WindowInternals* internals, MenuAdapterHandle adapter, f32 x, f32 y, const ItemLocator& owner);
// Dismisses the native menu the window shows, if any.
void close_native_menu(WindowInternals* internals) noexcept;

bool is_open(const WindowInternals* internals, PopupId id) noexcept;

// Closes every open popup, oldest first (the window is hidden or goes away). Popups that the
// closing ones show in turn close with them.
void close_all(WindowInternals* internals);

}  // namespace ui::popup

namespace ui::menu_item {

// The submenu a menu item shows, by the id the item keeps: closes it (when the id is not 0) and
// sets the id to 0. `window` and `item` name the menu item; the headless window needs only the id.
void close_sub_popup(PopupId* sub_popup_id, const WindowPort& window, const ItemLocator& item);
// Whether the submenu the item opened last is still shown.
bool sub_popup_shown(const PopupId* sub_popup_id, const WindowPort& window, const ItemLocator& item);

}  // namespace ui::menu_item
