// How the menu popup's handlers read its entries and move its highlight (popup16_show.cpp and
// popup16_keys.cpp). A read goes through the `entries` cell (tracked) and the model's change
// tracker, which is told first what is read (the row count, or one row); no model, or a row the
// model does not have, gives the default entry (empty texts, no image, every flag 0).
#pragma once

#include "ui/components/menu/popup16.h"

namespace ui::menu_rows {

// The number of rows; 0 without a model.
u64 count(Popup16& p);

// Row `row` of `entries` through the change tracker (track the row, then read it).
StringImageRecord tracked_entry(Popup16& p, i64 row);

// Row `row` through the model's generic row access, on a copy of `entries`.
StringImageRecord generic_entry(Popup16& p, i64 row);

// The window y of the anchor of the RepeatedRow19 row `index` (0 when the popup has no such row).
f32 row_y(Popup16& p, i32 index);

// Makes row `index` the highlighted one: highlighted_index := index and highlighted_y := the
// row_y of that row, so a submenu opened from the
// keys or the timer stands beside the row it belongs to.
void highlight(Popup16& p, i32 index);

}  // namespace ui::menu_rows
