/*
 * Supplies what the two tab marks need from the complete Embedded11, which their header only
 * declares: the tab's size and the slot that holds each mark.
 */
#include "ui/panels/embedded16/tab_marks.h"

#include "ui/panels/embedded16/embedded11.h"

namespace ui {

static_assert(tree::matches_row<IfPart34>("IfPart34"));
static_assert(tree::matches_row<IfPart35>("IfPart35"));
// The tab's nodes that hold them: its first child plus 3 and plus 4.
static_assert(tree::local_node<&Embedded11::separator_slot>() == 4 &&
              tree::local_node<&Embedded11::bottom_line_slot>() == 5);

TabExtent tab_extent(const ParentedSelfRefBlock& block) {
  // With the tab gone the zero extent goes through rect() unchecked, so IfPart34 lands at x -1, y
  // -8.
  return kit::from_owner<Embedded11>(block, TabExtent{}, [](Embedded11& tab) {
    const f32 width = tab.width.get();
    return TabExtent{width, tab.height.get()};
  });
}

u32 IfPart34Member::holding_index(void* tab) { return kit::holding_index<&Embedded11::separator_slot>(tab); }
u32 IfPart35Member::holding_index(void* tab) { return kit::holding_index<&Embedded11::bottom_line_slot>(tab); }

}  // namespace ui
