#include "runtime/tree/drop.h"

#include <string>

namespace ui::tree {
namespace {

// Ends the shared borrow of the popup records on every way out.
struct EndBorrow {
  u64* counter;
  ~EndBorrow() {
    if (counter != nullptr) *counter -= 1;
  }
};

PopupIdArray popups_of(WindowInternals* internals, const InstanceHeader* owner) {
  const BorrowedPopupRecords records = static_tree::borrow_item_records(internals);
  EndBorrow end_borrow{records.borrow_counter};
  return static_tree::collect_ids(records.first, records.first + records.count, owner);
}

}  // namespace

void free_item_resources(void* data, InstanceRef self, const ItemTableEntry* table, u64 count, const WindowPort* port,
                         const InstanceHeader* owner) {
  const ItemTableEntry* end = table + count;
  // The window releases each item, in table order.
  for (const ItemTableEntry* e = table; e != end; ++e) {
    const ItemPointer item = item_of(*e, data);
    WindowPort::release_item(&item, port);
  }
  void* const data_word = data;
  // The paint engine frees the graphics resources; a failure stops here.
  const PaintEngine engine = port->paint_engine();
  ItemTableIterator for_engine{table, end, &data_word};
  Status released = engine.release_items(self, &for_engine);
  if (!released) panic::unwrap_failed(std::string(kReleaseItemsFailed) + ": " + released.error().describe());
  // The observer, when there is one, with a fresh iterator.
  if (const TreeObserver observer = port->tree_observer()) {
    ItemTableIterator for_observer{table, end, &data_word};
    observer.items_released(self, &for_observer);
  }
  // The ids of this component's popups, copied out under a shared borrow.
  WindowInternals* internals = port->internals();
  const PopupIdArray ids = popups_of(internals, owner);
  // Closing may change the records: the borrow has ended, and the array goes with `ids`.
  for (PopupId id : ids) popup::close(internals, id);
}

}  // namespace ui::tree
