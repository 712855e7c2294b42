/*
 * Fills the notice's single text item at creation with fixed values for its colour and two other
 * cells, and binds its height, text and width to closures inherited from the column note base.
 */
#include "ui/components/inline_popups/popup_notice.h"

#include "ui/components/inline_popups/inline_popup12.h"

namespace ui {

u32 IfPart59::holding_index(void* popup) { return kit::holding_index<&InlinePopup12::notice_if>(popup); }

Result<InstanceHandle> IfPart59::create(InstanceWeak parent) {
  return kit::create<IfPart59, InlinePopup12>(std::move(parent), [](const kit::Install& in, IfPart59& n) {
    kit::set(n.item.color, kit::solid(kOrange));
    in.bind(n.item.height, &closure_height);
    kit::set(n.item.cell_7, 3);
    in.bind(n.item.text, &closure_text);
    in.bind(n.item.width, &closure_width);
    kit::set(n.item.cell_11, 1);
    // The three cells set above are marked only once they hold their values. Height, text and
    // width stay out of the list because they are bound.
    kit::mark_constant(n.item.color, n.item.text_b, n.item.cell_10, n.item.font_size, n.item.font_weight, n.item.cell_7,
                       n.item.cell_13, n.item.cell_12, n.item.paint_b, n.item.cell_16, n.item.cell_15, n.item.cell_8,
                       n.item.cell_11);
  });
}

// Global06's fourteenth cell, through the notice's own context.
CountedText IfPart59::text(IfPart59& n) { return kit::globals_of(n.self_ref).global06->cell<14>().get(); }

}  // namespace ui
