/*
 * Reads and writes the window's tracked scale and text size, maps item points to window
 * coordinates, and takes paints and texts for the window. The mapping climbs tree by tree:
 * add_origins_within sums origins up to a component's root, then item_metric hops to the item
 * holding that component. popup_window_position joins the same climb at the popup's owner.
 */
#include "platform/window/metrics.h"

#include <cmath>
#include <optional>

#include "platform/handles/tree_node.h"
#include "platform/text/strings.h"
#include "platform/window/faults.h"
#include "platform/window/window_port.h"

namespace ui::window {

namespace {
bool valid_metric(f32 v) noexcept { return std::isfinite(v) && v > 0; }

// The item node whose children include `index`; none for the root or an index no node holds.
std::optional<u32> parent_node(const TreeNode* nodes, u64 count, u32 index) noexcept {
  for (u64 p = 0; p < count; ++p) {
    const TreeNode& n = nodes[p];
    // A parent is found by its child range: first_child 3 with count 2 holds indexes 3 and 4. The
    // sum is widened to 64 bits so it cannot wrap.
    if (n.is_item() && index >= n.first_child && u64{index} < u64{n.first_child} + n.count) return static_cast<u32>(p);
  }
  return std::nullopt;
}

// Adds the origins of the item at `index` and of its ancestor items within the component.
void add_origins_within(const InstanceHandle& component, u32 index, ItemPoint& at) {
  const ComponentOps& ops = *component.operations();
  const auto [array, count] = ops.static_tree(component.ref());
  const auto* nodes = static_cast<const TreeNode*>(array);
  std::optional<u32> i = index;
  // The step limit ends the climb even if malformed child ranges form a loop.
  for (u64 steps = 0; i && steps <= count; ++steps) {
    // A node that is not an item has no rectangle to add, but the climb still passes through it.
    if (*i < count && nodes[*i].is_item()) {
      ItemRect r{};
      ops.item_rect(&r, component.ref(), *i);
      at.x += r.x;
      at.y += r.y;
    }
    if (*i == 0) break;
    i = parent_node(nodes, count, *i);
  }
}

// The popup record that shows `component` in its window, if it is shown as a popup.
const PopupRecord* shown_as_popup(const InstanceHandle& component) {
  // The result points into the popup list, so it holds only until that list changes.
  OptionalWindowPort port;
  component.operations()->window_port(component.ref(), false, &port);
  if (!port) return nullptr;
  for (const PopupRecord& r : port.value().internals()->popups.records)
    if (r.component.header() == component.header()) return &r;
  return nullptr;
}

// More levels than any real tree nests: a guard against an owner chain that loops.
constexpr u32 kMaxLevels = 1u << 12;
}  // namespace

f32 query_metric(WindowInternals* internals) { return internals->state.metrics.scale_factor.read(); }

bool set_scale_factor(WindowInternals* internals, f32 factor) {
  // An invalid factor stops at the first test and never reaches the tracked value.
  return valid_metric(factor) && internals->state.metrics.scale_factor.write(factor);
}

f32 component_metric(const InstanceHandle& component) {
  if (!component) panic::unwrap_none("no component to measure");
  OptionalWindowPort port;
  component.operations()->window_port(component.ref(), false, &port);
  if (!port) return text_metrics::kDefaultFontSize;
  return port.value().internals()->state.metrics.text_size.read();
}

bool set_text_size(WindowInternals* internals, f32 size) {
  return valid_metric(size) && internals->state.metrics.text_size.write(size);
}

ItemPoint item_metric(const ItemLocator& item, f32 x, f32 y) {
  ItemPoint at{x, y};
  InstanceHandle component = item.component.clone();
  u32 index = item.index;
  for (u32 level = 0; component && level < kMaxLevels; ++level) {
    add_origins_within(component, index, at);
    ItemWeak up;
    // A popup record takes precedence; the parent link is asked only when the component is not
    // shown as a popup.
    if (const PopupRecord* shown = shown_as_popup(component)) {
      at.x += shown->position.x;
      at.y += shown->position.y;
      up = ItemWeak{shown->owner.component.clone(), shown->owner.index};
    } else {
      component.operations()->parent_link(component.ref(), &up);
    }
    // When the holder is gone the upgrade gives an empty handle, and the sum reached so far is the
    // answer.
    component = up.component.upgrade();
    index = up.index;
  }
  return at;
}

std::optional<ItemPoint> popup_window_position(WindowInternals* internals, PopupId id) {
  const PopupRecord* r = internals->popups.find(id);
  if (r == nullptr) return std::nullopt;
  const PopupPosition at = r->position;
  InstanceHandle owner = r->owner.component.upgrade();
  if (!owner) return ItemPoint{at.x, at.y};
  // With position (10, 20) and an owner whose origins sum to (5, 7), the result is (15, 27).
  return item_metric(ItemLocator{std::move(owner), r->owner.index}, at.x, at.y);
}

// The paint is dereferenced unchecked, so it must not be null.
u32 query_u32(const Paint* paint) noexcept {
  if (paint->is_solid()) return paint->color().to_argb();
  const auto& stops = paint->stops();
  return stops.empty() ? 0 : stops[0].color.to_argb();
}

Status text_action(const char* bytes, u64 length, WindowInternals* internals) {
  if (bytes == nullptr && length != 0) return std::unexpected(UiError::with_message("no text for the window"));
  if (platform::faults().text_action) return std::unexpected(UiError::with_message("the window refused the text"));
  // Null bytes with length 0 are logged as an empty text; without logs the text is dropped and the
  // call still succeeds.
  if (internals->state.keep_logs)
    internals->state.text_actions.push_back(length == 0 ? CountedText() : strings::from_slice(bytes, length));
  return {};
}

}  // namespace ui::window
