// ItemKindOps: the table of one native item kind (rectangle, text, image, touch area, ...).
//
//   inline constexpr ItemKindOps kTextKind{"text", 2};
//   ItemTableEntry e{&kTextKind, offsetof(Row, label)};   // an item of that kind in a record
//
// An item is reached as an ItemPointer {kind, address of the item's fields}; the window tells
// kinds apart by the table's address. What the window does per kind (measure, paint, take
// events) grows with the window; the item tree needs only the identity and a name for reports.
#pragma once

#include <string_view>

#include "platform/core/types.h"

namespace ui {

struct MenuEntryItemOps;  // how a menu reads and activates an entry item (menu.h)
struct TextInputItemOps;  // how the window reads and writes a text input item (text_item_ops.h)

struct ItemKindOps {
  std::string_view name;  // for reports and tests
  u32 code;               // a small number that tells kinds apart in logs
  const MenuEntryItemOps* menu_entry = nullptr;  // set for kinds whose items are menu entries
  const TextInputItemOps* text_input = nullptr;  // set for kinds whose items take text input
};

}  // namespace ui
