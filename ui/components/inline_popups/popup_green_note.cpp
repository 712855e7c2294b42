/*
 * Creates the green note and binds its height, text and width to closures inherited from the
 * column note; the popup's full type is included because those closures read its layout_cache.
 */
#include "ui/components/inline_popups/popup_green_note.h"

#include "ui/components/inline_popups/inline_popup07.h"

namespace ui {

u32 IfPart55::holding_index(void* popup) { return kit::holding_index<&InlinePopup07::text_slot>(popup); }

Result<InstanceHandle> IfPart55::create(InstanceWeak parent) {
  return kit::create<IfPart55, InlinePopup07>(std::move(parent), [](const kit::Install& in, IfPart55& n) {
    kit::set(n.item.color, kit::solid(kGreen));
    in.bind(n.item.height, &closure_height);
    in.bind(n.item.text, &closure_text);
    in.bind(n.item.width, &closure_width);
    kit::mark_constant(n.item.color, n.item.font_size, n.item.font_weight, n.item.text_option_1, n.item.text_option_2);
  });
}

// Serves both the bound text cell and the string query, so the two agree.
CountedText IfPart55::text(IfPart55& n) { return kit::globals_of(n.self_ref).global_texts->text(kText).get(); }

static_assert(tree::matches_row<IfPart55>("IfPart55"));

}  // namespace ui
