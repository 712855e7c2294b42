/*
 * Moves, reads and drops the window's single focus record, which holds its component weakly.
 * Setting checks the item against the component's tree first, while reading upgrades the weak
 * handle and clears a record whose component has gone. Taking the focus away and finding it lapsed
 * both empty the record through clear_focus.
 */
#include "platform/window/focus.h"

#include "platform/handles/tree_node.h"

namespace ui::window {

namespace {
bool names_an_item(const ItemLocator& item) {
  if (!item.component) return false;
  const auto [array, count] = item.component.operations()->static_tree(item.component.ref());
  return item.index < count && static_cast<const TreeNode*>(array)[item.index].is_item();
}

// A record whose component has gone matches nothing, so setting the focus over it counts as a
// move.
bool holds_focus(const FocusRecord& focus, const ItemLocator& item) noexcept {
  return focus.item.component.is_alive() && focus.item.component.header() == item.component.header() &&
         focus.item.component.data() == item.component.data() && focus.item.index == item.index;
}
}  // namespace

bool set_focus_item(WindowInternals* internals, const ItemLocator& item, bool set, u32 reason) {
  WindowState& s = internals->state;
  bool moved = false;
  if (names_an_item(item)) {
    if (set) {
      // Compared before the record is overwritten: setting the item that already has the focus
      // still stores the new reason but returns false.
      moved = !holds_focus(s.focus, item);
      s.focus.item = ItemWeak{item.component.downgrade(), item.index};
      s.focus.reason = reason;
    } else if (holds_focus(s.focus, item)) {
      clear_focus(internals);
      moved = true;
    }
  }
  if (s.keep_logs) s.focus_calls.push_back({item.component ? item.component.header() : nullptr, item.index, set, reason, moved});
  return moved;
}

std::optional<ItemLocator> focus_item(WindowInternals* internals) {
  FocusRecord& focus = internals->state.focus;
  InstanceHandle strong = focus.item.component.upgrade();
  if (!strong) {
    clear_focus(internals);  // the focused component has gone: nothing has the focus
    return std::nullopt;
  }
  return ItemLocator{std::move(strong), focus.item.index};
}

void clear_focus(WindowInternals* internals) noexcept {
  internals->state.focus.item = ItemWeak{};
  internals->state.focus.reason = 0;
}

}  // namespace ui::window
