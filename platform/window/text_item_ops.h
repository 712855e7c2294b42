// The window's operations on a text input item, offered by the item's context menu: the text
// goes to and comes from the window's clipboard.
//
//   items::text_item_op_2(&section.text_item, port, ItemLocator{host, first_child + 3});
//   // the item's text is now the window's clipboard (state.clipboard)
//
// The item is named twice, as its callers do: by its record and by its locator. The locator's
// item (its kind's TextInputItemOps) says how to read and write the text; an item whose kind has
// no such table, or a locator whose item is not the given record, is left alone. The headless
// window has no partial selection, so the operations act on the item's whole text:
//   op 1  the text goes to the clipboard and the item is emptied (an empty text changes nothing);
//   op 2  the text goes to the clipboard (an empty text leaves the clipboard as it was);
//   op 3  the clipboard replaces the item's text;
//   op 4  the whole text is selected: the window records the item as its text selection.
#pragma once

#include "platform/handles/item_locator.h"
#include "platform/text/counted.h"
#include "platform/window/window_port.h"

namespace ui {

struct TextInputItemOps {
  CountedText (*text)(void* item);                  // the item's text (a tracked read)
  void (*set_text)(void* item, CountedText text);   // writes the item's text cell
};

namespace items {

void text_item_op_1(void* text_item, const WindowPort& window, const ItemLocator& at);
void text_item_op_2(void* text_item, const WindowPort& window, const ItemLocator& at);
void text_item_op_3(void* text_item, const WindowPort& window, const ItemLocator& at);
void text_item_op_4(void* text_item, const WindowPort& window, const ItemLocator& at);

}  // namespace items
}  // namespace ui
