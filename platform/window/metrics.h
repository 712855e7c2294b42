// What the window reports about itself and its items, and the text it is handed.
//
//   window::set_scale_factor(in, 2.0f);          // bindings that read the metric become dirty
//   f32 s = window::query_metric(in);           // 2; tracked
//   f32 t = window::component_metric(handle);   // the text size of the component's window
//   ItemPoint p = window::item_metric(ItemLocator{row, 1}, 0, 0);   // item 1's origin in the window
//   u32 argb = window::query_u32(&paint);       // the colour a paint shows, as ARGB
//
// Metrics are tracked reads: a binding that uses one is linked to it and re-evaluates when the
// window's value changes. The setters accept only finite values above 0 and answer false
// (nothing changed) for any other.
//
// item_metric maps a point of an item into window coordinates: it adds the item's rectangle
// origin (ComponentOps::item_rect) and those of its ancestor items within the component, then
// continues from the item that holds the component: for a component shown as a popup, the
// popup's position, continued from its owner item; otherwise the component's parent_link. It
// ends at a component with neither. The rectangles are read with tracking, so a binding that
// reads an item position follows the geometry. Cost: O(depth x nodes of each tree on the way).
#pragma once

#include <optional>

#include "platform/core/result.h"
#include "platform/handles/item_locator.h"
#include "platform/values/paint.h"
#include "platform/window/window_internals.h"

namespace ui::window {

struct ItemPoint {
  f32 x = 0;
  f32 y = 0;
  friend bool operator==(const ItemPoint&, const ItemPoint&) = default;
};

// The window's scale factor (device pixels per logical unit); 1 until set.
f32 query_metric(WindowInternals* internals);
bool set_scale_factor(WindowInternals* internals, f32 factor);

// The base text size of the window that shows `component`, which the system scales into font
// sizes; the headless metric's default size when the component has no window yet. The window
// is reached through the component's window_port operation (create false).
f32 component_metric(const InstanceHandle& component);
bool set_text_size(WindowInternals* internals, f32 size);

ItemPoint item_metric(const ItemLocator& item, f32 x, f32 y);

// Where a shown popup's origin lies in the window: its position mapped from its owner item (as
// item_metric maps a point), or the position as given when the owner has gone; none for an id
// that is not open.
std::optional<ItemPoint> popup_window_position(WindowInternals* internals, PopupId id);

// The colour a paint shows as 32-bit ARGB: a solid paint's colour; a gradient's first stop
// (transparent when it has none).
u32 query_u32(const Paint* paint) noexcept;

// Hands a text to the window (the headless window keeps it in its log). Null bytes with a
// non-zero length answer an error.
Status text_action(const char* bytes, u64 length, WindowInternals* internals);

}  // namespace ui::window
