// PaintEngine and TreeObserver: the window's renderer and its optional tree observer, borrowed
// from the window as {object, operation table}.
//
//   PaintEngine engine = port.paint_engine();                  // borrowed, never released
//   Status s = engine.release_items(self, &iterator);          // frees the items' graphics
//   if (TreeObserver obs = port.tree_observer()) obs.items_released(self, &fresh_iterator);
//
// Both tables begin {release, size, alignment} like every counted interface of the window, then
// the numbered operations. The operations used by the item tree are PaintEngine operation 5 and
// TreeObserver operation 2; the positions before them belong to the full renderer.
#pragma once

#include <cstddef>

#include "platform/core/result.h"
#include "platform/handles/item_table.h"

namespace ui {

struct PaintEngineOps {
  void (*release)(void* object);
  u64 size;
  u64 alignment;
  const void* reserved_0_to_4[5];  // renderer operations that nothing in this layer calls
  Status (*release_items)(void* engine, InstanceRef component, ItemTableIterator* items);  // 5
};
static_assert(offsetof(PaintEngineOps, release_items) == (3 + 5) * sizeof(void*));

struct PaintEngine {
  void* object;
  const PaintEngineOps* operations;

  Status release_items(InstanceRef component, ItemTableIterator* items) const {
    return operations->release_items(object, component, items);
  }
};

struct TreeObserverOps {
  void (*release)(void* object);
  u64 size;
  u64 alignment;
  const void* reserved_0_to_1[2];  // observer operations that nothing in this layer calls
  void (*items_released)(void* observer, InstanceRef component, ItemTableIterator* items);  // 2
};
static_assert(offsetof(TreeObserverOps, items_released) == (3 + 2) * sizeof(void*));

// Object null means "the window has no observer".
struct TreeObserver {
  void* object;
  const TreeObserverOps* operations;

  explicit operator bool() const noexcept { return object != nullptr; }
  void items_released(InstanceRef component, ItemTableIterator* items) const {
    operations->items_released(object, component, items);
  }
};

}  // namespace ui
