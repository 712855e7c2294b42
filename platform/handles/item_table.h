// Item tables: where each item of a component type lives inside its record.
//
//   const ItemTableEntry* table = ...;                 // one entry per item node, in item order
//   ItemPointer p = item_of(table[k], record);         // {entry's kind, record + entry's offset}
//   ItemTableIterator it{table, table + n, &record};   // remaining() == {n, n}
//   while (auto item = it.next()) use(*item);          // n items, then none
//
// A type's table is built once, on first use, and then kept for the life of the program; the
// iterator walks it in place and copies nothing.
#pragma once

#include <optional>

#include "platform/handles/component_ops.h"

namespace ui {

struct ItemTableEntry {
  const ItemKindOps* kind;  // the item's native kind
  u64 offset;               // byte offset of the item's fields inside the component record
};
static_assert(sizeof(ItemTableEntry) == 16);

inline ItemPointer item_of(const ItemTableEntry& entry, void* record) noexcept {
  return {entry.kind, static_cast<char*>(record) + entry.offset};
}

// Exact bounds of what an iterator still yields.
struct RemainingItems {
  u64 lower;
  u64 upper;
};

// Walks an item table from its first entry; the component's data address is read through a word
// so that one iterator form serves every type.
struct ItemTableIterator {
  const ItemTableEntry* next_entry;
  const ItemTableEntry* end;
  void* const* data_word;  // address of a word holding the component's data address

  std::optional<ItemPointer> next() noexcept {
    if (next_entry == end) return std::nullopt;
    return item_of(*next_entry++, *data_word);
  }
  RemainingItems remaining() const noexcept {
    const u64 n = static_cast<u64>(end - next_entry);
    return {n, n};
  }
};

}  // namespace ui
