// The menu adapter: the counted object through which the window lists and activates the entries
// of a menu description instance (a component whose root item's children are its entries).
//
//   MenuAdapter value;
//   menu::new_adapter(&value, std::move(menu_instance));        // takes over the handle
//   MenuAdapterHandle a = menu::make_counted_adapter(&value);   // strong 1
//   MenuAdapterHandle b = a;                                    // strong 2 (plain count)
//   CountedArray<MenuEntry> entries;                            // the shared empty array
//   menu::list_entries(a, 0, &entries);                         // one entry per entry item
//   menu::activate_entry(a, entries[0].item_index);            // runs that entry's handler
//   menu::release_adapter(&b);                                  // strong 1, b empty
//   // a goes: strong 0, the menu instance is released, the box freed
//
// An entry item is an item whose kind carries MenuEntryItemOps: the kind says how to read the
// entry's label and enabled flag and how to activate it, so the adapter needs nothing of the
// record's layout. Items of other kinds are not entries. The counts are plain (UI thread only);
// a clone that would wrap stops at once.
//
// list_entries is a template over the entry value: a list whose rows are another type
// specialises MenuEntryTraits<Entry>::from (the menu popup's row value, for example).
#pragma once

#include <utility>

#include "platform/core/memory_allocator.h"
#include "platform/handles/component_ops.h"
#include "platform/text/counted.h"
#include "platform/window/item_kind.h"

namespace ui {

// How a menu reads and activates one entry item; `item` is the item's address (ItemPointer::item).
struct MenuEntryItemOps {
  CountedText (*label)(void* item);  // the entry's text (a tracked read)
  bool (*enabled)(void* item);       // whether the entry can be activated
  void (*activate)(void* item);      // runs the entry's handler
};

// One listed entry.
struct MenuEntry {
  CountedText label;
  bool enabled = false;
  bool has_sub_entries = false;  // entries of a description instance have no sub-entries
  bool is_separator = false;
  u32 item_index = 0;            // the entry item's index in the menu instance's tree

  friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

template <class Entry>
struct MenuEntryTraits;
template <>
struct MenuEntryTraits<MenuEntry> {
  static MenuEntry from(const MenuEntry& e) { return e; }
};

// The value that new_adapter builds and make_counted_adapter boxes.
struct MenuAdapter {
  InstanceHandle menu;  // the menu description instance
};

struct MenuAdapterBox {
  u64 strong;  // plain count
  MenuAdapter adapter;
};

class MenuAdapterHandle {
 public:
  MenuAdapterHandle() noexcept = default;  // empty: no adapter
  MenuAdapterHandle(const MenuAdapterHandle& o) noexcept : box_(o.box_) { retain(); }
  MenuAdapterHandle(MenuAdapterHandle&& o) noexcept : box_(std::exchange(o.box_, nullptr)) {}
  MenuAdapterHandle& operator=(const MenuAdapterHandle& o) noexcept {
    MenuAdapterHandle copy(o);
    std::swap(box_, copy.box_);
    return *this;
  }
  MenuAdapterHandle& operator=(MenuAdapterHandle&& o) noexcept {
    MenuAdapterHandle taken(std::move(o));
    std::swap(box_, taken.box_);
    return *this;
  }
  ~MenuAdapterHandle() { reset(); }

  static MenuAdapterHandle adopt(MenuAdapterBox* box) noexcept {
    MenuAdapterHandle h;
    h.box_ = box;
    return h;
  }
  void reset() noexcept;
  MenuAdapterHandle clone() const noexcept { return *this; }

  explicit operator bool() const noexcept { return box_ != nullptr; }
  u64 strong_count() const noexcept { return box_ == nullptr ? 0 : box_->strong; }
  // The menu description instance (empty handle when there is no adapter).
  const InstanceHandle& menu() const noexcept;

  friend bool operator==(const MenuAdapterHandle& a, const MenuAdapterHandle& b) noexcept { return a.box_ == b.box_; }

 private:
  void retain() const noexcept {
    if (box_ != nullptr && ++box_->strong == 0) panic::count_overflow();
  }
  MenuAdapterBox* box_ = nullptr;
};

namespace menu {

void new_adapter(MenuAdapter* out, InstanceHandle menu);
// Moves the adapter value into a counted box with strong 1; the value is left empty.
MenuAdapterHandle make_counted_adapter(MenuAdapter* adapter);
// Releases one count and leaves the handle empty; an empty handle is left alone.
void release_adapter(MenuAdapterHandle* adapter) noexcept;

// The entries at `level` (0: the root item's children, in tree order); no other level has
// entries here. Allocation-free for an adapter with no menu.
void collect_entries(const MenuAdapterHandle& adapter, u32 level, memory::Vector<MenuEntry>& out);

// Replaces *out with the entries of `level`, each made into an Entry.
template <class Entry>
void list_entries(const MenuAdapterHandle& adapter, u32 level, CountedArray<Entry>* out) {
  memory::Vector<MenuEntry> found;
  collect_entries(adapter, level, found);
  memory::Vector<Entry> values;
  values.reserve(found.size());
  for (const MenuEntry& e : found) values.push_back(MenuEntryTraits<Entry>::from(e));
  *out = CountedArray<Entry>::from_values(std::span<const Entry>(values.data(), values.size()));
}

// Runs the handler of the entry item at `item_index`; false (nothing run) when that item is no
// entry of the menu or the entry is not enabled.
bool activate_entry(const MenuAdapterHandle& adapter, u32 item_index);

}  // namespace menu
}  // namespace ui
