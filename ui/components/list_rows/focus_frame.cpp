/*
 * Checks both focus frame types against their table rows and defines IfPart36's accessors here,
 * where Embedded11 is complete; the header only declares that type.
 */
#include "ui/components/list_rows/focus_frame.h"

#include "ui/panels/embedded16/embedded11.h"

namespace ui {

static_assert(tree::matches_row<IfPart26>("IfPart26"));
static_assert(tree::matches_row<IfPart36>("IfPart36"));

PropertyCell<f32>& IfPart36Member::width(Embedded11& e) noexcept { return e.width; }
PropertyCell<f32>& IfPart36Member::height(Embedded11& e) noexcept { return e.height; }
u32 IfPart36Member::holding_index(void* owner) { return kit::holding_index<&Embedded11::focus_frame_slot>(owner); }

}  // namespace ui
