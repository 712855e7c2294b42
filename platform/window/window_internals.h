// WindowInternals: the window-side state that window operation 0 hands out, on which popup::close
// and the item-tree services act.
//
//   WindowInternals* in = port.internals();
//   in->popups.insert(...);                       // popup records
//   WindowPort::release_item(&item, &port);       // in->released_items gets the item
//
// The headless window keeps logs of what it was asked to do, so that tests can read them.
#pragma once

#include "platform/core/memory_allocator.h"
#include "platform/handles/component_ops.h"
#include "platform/window/popup_records.h"
#include "platform/window/scheme.h"
#include "platform/window/window_state.h"

namespace ui {

struct WindowInternals {
  PopupRecords popups;
  memory::Vector<ItemPointer> released_items;  // every item given back, in call order
  memory::Vector<PopupId> closed_popups;       // every popup closed, in call order
  u64 linked_components = 0;                   // number of window::link_component calls
  WindowSchemeState scheme;                    // colour-scheme value and theme colour, tracked
  WindowState state;                           // shown, focus, metrics, loop, native menu, logs

  void release_item(const ItemPointer& item) {
    if (state.keep_logs) released_items.push_back(item);
  }
};

}  // namespace ui
