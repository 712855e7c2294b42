#include "platform/window/popup_service.h"

#include <cmath>

namespace ui {

namespace {
f32 finite_or_zero(f32 v) noexcept { return std::isfinite(v) ? v : 0.0f; }
}  // namespace

namespace popup {

PopupId show(WindowInternals* internals, const InstanceHandle& component, f32 x, f32 y, u32 placement_policy,
             const ItemLocator& owner, bool flag) {
  if (!component) panic::unwrap_none("no popup to show");
  PopupRecord record;
  record.placement_policy = placement_policy;
  record.component = component.clone();
  record.position = {finite_or_zero(x), finite_or_zero(y)};
  record.owner = ItemWeak{owner.component.downgrade(), owner.index};
  record.flag = flag;
  const PopupPosition position = record.position;
  const PopupId id = internals->popups.insert(std::move(record));
  if (internals->state.keep_logs)
    internals->state.shown_popups.push_back(
        {id, component.header(), position, placement_policy, owner.component.header(), owner.index, flag});
  return id;
}

bool show_native_menu(WindowInternals* internals, MenuAdapterHandle adapter, f32 x, f32 y, const ItemLocator& owner) {
  WindowState& s = internals->state;
  const bool accepted = s.accept_native_menus && static_cast<bool>(adapter);
  if (s.keep_logs)
    s.native_menu_offers.push_back({adapter.menu().header(), {finite_or_zero(x), finite_or_zero(y)},
                                  owner.component.header(), owner.index, accepted});
  if (!accepted) return false;  // the adapter count is released on the way out
  MenuAdapterHandle previous = std::exchange(s.native_menu, std::move(adapter));
  previous.reset();  // a new native menu replaces the one shown before
  return true;
}

void close_native_menu(WindowInternals* internals) noexcept {
  MenuAdapterHandle taken = std::move(internals->state.native_menu);
}

bool is_open(const WindowInternals* internals, PopupId id) noexcept {
  return id != 0 && internals->popups.find(id) != nullptr;
}

void close_all(WindowInternals* internals) {
  // Each close may close further popups (a popup's drop closes the ones it owns), so take the
  // oldest open id afresh every time.
  while (internals->popups.size() != 0) popup::close(internals, internals->popups.records.front().id);
}

}  // namespace popup

namespace menu_item {

void close_sub_popup(PopupId* sub_popup_id, const WindowPort& window, const ItemLocator& /*item*/) {
  const PopupId id = std::exchange(*sub_popup_id, 0);
  if (id != 0) popup::close(window.internals(), id);
}

bool sub_popup_shown(const PopupId* sub_popup_id, const WindowPort& window, const ItemLocator& /*item*/) {
  return popup::is_open(window.internals(), *sub_popup_id);
}

}  // namespace menu_item
}  // namespace ui
