/*
 * Each operation asks text_input_of for the item's function table and returns without effect when
 * there is none. The rest goes through that table and the WindowState behind the port, whose
 * clipboard carries text from one call to the next.
 */
#include "platform/window/text_item_ops.h"

#include "platform/window/item_kind.h"
#include "platform/window/window_internals.h"

namespace ui::items {

namespace {
// The text input table of the locator's item when it is `text_item`; null otherwise.
const TextInputItemOps* text_input_of(void* text_item, const ItemLocator& at) {
  if (!at.component) return nullptr;
  const ItemPointer p = at.item_at();
  // The addresses must match before the table is used, since its functions take the record as a
  // bare void pointer.
  if (p.item != text_item || p.kind == nullptr) return nullptr;
  return p.kind->text_input;
}
WindowState& state_of(const WindowPort& window) { return window.internals()->state; }
}  // namespace

void text_item_op_1(void* text_item, const WindowPort& window, const ItemLocator& at) {
  const TextInputItemOps* ops = text_input_of(text_item, at);
  if (ops == nullptr) return;
  CountedText text = ops->text(text_item);
  if (text.empty()) return;
  state_of(window).clipboard = std::move(text);
  ops->set_text(text_item, CountedText());
}

void text_item_op_2(void* text_item, const WindowPort& window, const ItemLocator& at) {
  const TextInputItemOps* ops = text_input_of(text_item, at);
  if (ops == nullptr) return;
  CountedText text = ops->text(text_item);
  if (!text.empty()) state_of(window).clipboard = std::move(text);
}

void text_item_op_3(void* text_item, const WindowPort& window, const ItemLocator& at) {
  const TextInputItemOps* ops = text_input_of(text_item, at);
  if (ops == nullptr) return;
  // Passes a copy, so the clipboard can be pasted again; an empty clipboard empties the item.
  ops->set_text(text_item, state_of(window).clipboard);
}

void text_item_op_4(void* text_item, const WindowPort& window, const ItemLocator& at) {
  if (text_input_of(text_item, at) == nullptr) return;
  // Held weakly, so a selection does not keep the component alive.
  state_of(window).text_selection = ItemWeak{at.component.downgrade(), at.index};
}

}  // namespace ui::items
