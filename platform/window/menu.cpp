#include "platform/window/menu.h"

#include "platform/handles/tree_node.h"

namespace ui {

namespace {
const InstanceHandle kNoMenu;

struct EntryItem {
  ItemPointer pointer;
  const MenuEntryItemOps* ops;
};

// The entry item at `index` of the menu instance, or {.ops = null}.
EntryItem entry_item(const InstanceHandle& menu, u32 index) {
  ItemPointer p = menu.operations()->item_at(menu.ref(), index);
  if (p.kind == nullptr || p.kind->menu_entry == nullptr) return {p, nullptr};
  return {p, p.kind->menu_entry};
}

// The node range of the root item's children; empty when the tree has no item root.
std::pair<u32, u32> root_children(const InstanceHandle& menu) {
  const auto [array, count] = menu.operations()->static_tree(menu.ref());
  const auto* nodes = static_cast<const TreeNode*>(array);
  if (count == 0 || !nodes[0].is_item()) return {0, 0};
  const u64 first = nodes[0].first_child;
  const u64 end = first + nodes[0].count;
  if (first >= count) return {0, 0};
  return {static_cast<u32>(first), static_cast<u32>(end < count ? end : count)};
}
}  // namespace

void MenuAdapterHandle::reset() noexcept {
  MenuAdapterBox* box = std::exchange(box_, nullptr);
  if (box == nullptr || --box->strong != 0) return;
  box->~MenuAdapterBox();
  memory::free_record(box, sizeof(MenuAdapterBox), alignof(MenuAdapterBox));
}

const InstanceHandle& MenuAdapterHandle::menu() const noexcept { return box_ == nullptr ? kNoMenu : box_->adapter.menu; }

namespace menu {

void new_adapter(MenuAdapter* out, InstanceHandle menu) { out->menu = std::move(menu); }

MenuAdapterHandle make_counted_adapter(MenuAdapter* adapter) {
  void* block = memory::alloc(sizeof(MenuAdapterBox), alignof(MenuAdapterBox));
  auto* box = new (block) MenuAdapterBox{1, MenuAdapter{std::move(adapter->menu)}};
  return MenuAdapterHandle::adopt(box);
}

void release_adapter(MenuAdapterHandle* adapter) noexcept { adapter->reset(); }

void collect_entries(const MenuAdapterHandle& adapter, u32 level, memory::Vector<MenuEntry>& out) {
  const InstanceHandle& menu = adapter.menu();
  if (!menu || level != 0) return;
  const auto [first, end] = root_children(menu);
  const auto [array, count] = menu.operations()->static_tree(menu.ref());
  const auto* nodes = static_cast<const TreeNode*>(array);
  (void)count;
  for (u32 i = first; i < end; ++i) {
    if (!nodes[i].is_item()) continue;
    const EntryItem item = entry_item(menu, i);
    if (item.ops == nullptr) continue;
    out.push_back(MenuEntry{item.ops->label(item.pointer.item), item.ops->enabled(item.pointer.item), false, false, i});
  }
}

bool activate_entry(const MenuAdapterHandle& adapter, u32 item_index) {
  const InstanceHandle& menu = adapter.menu();
  if (!menu) return false;
  const auto [first, end] = root_children(menu);
  if (item_index < first || item_index >= end) return false;
  const auto [array, count] = menu.operations()->static_tree(menu.ref());
  (void)count;
  if (!static_cast<const TreeNode*>(array)[item_index].is_item()) return false;
  // The adapter keeps the instance alive; a handler that releases the adapter's other counts
  // must not free it under the call, so hold one more strong count for the call.
  InstanceHandle keep = menu.clone();
  const EntryItem item = entry_item(keep, item_index);
  if (item.ops == nullptr || !item.ops->enabled(item.pointer.item)) return false;
  item.ops->activate(item.pointer.item);
  return true;
}

}  // namespace menu
}  // namespace ui
