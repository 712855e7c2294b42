// Keyboard focus: which item of the window takes key input.
//
//   window::set_focus_item(in, ItemLocator{popup.clone(), 1}, true, 0);   // item 1 has the focus
//   std::optional<ItemLocator> f = window::focus_item(in);               // {popup, 1}, strong +1
//   popup = {};                                                          // the component goes
//   window::focus_item(in);                                              // none: focus is gone
//
// The window keeps the focus item as a weak reference, so focus never keeps a component alive;
// an item whose component has gone has no focus. set_focus_item with `set` true moves the focus
// to the item; with `set` false it takes the focus away from that item (and leaves it alone when
// another item has it). `reason` is kept as given (the system passes 0). A locator without a
// component, or with an index that names no item of the component's tree (past its nodes, or a
// dynamic node), changes nothing.
#pragma once

#include <optional>

#include "platform/handles/item_locator.h"
#include "platform/window/window_internals.h"

namespace ui::window {

// True when the focus changed.
bool set_focus_item(WindowInternals* internals, const ItemLocator& item, bool set, u32 reason);
std::optional<ItemLocator> focus_item(WindowInternals* internals);
void clear_focus(WindowInternals* internals) noexcept;

}  // namespace ui::window
