// The root's dynamic-node operations over its one list of dynamic nodes: the trio's three, then
// the pages' ranges in record order (3-17 RootSectionA, 18-49 Embedded07, 50-67 RootSectionB, 68
// RootSectionC's rows, 69-97 Embedded10, 98-165 Embedded16). An index past the list stops with a
// message carrying it.
#include "ui/main_window/root_window.h"

namespace ui {

static_assert(tree::matches_row<RootWindow>("RootWindow"));
static_assert(RootWindow::dynamic_nodes::count == 166);
// The pages lie where the root's numbering puts them (their own index, their first child).
static_assert(tree::part_root<&RootWindow::section_a>() == 58 && tree::part_first_child<&RootWindow::section_a>() == 59);
static_assert(tree::part_root<&RootWindow::section_b>() == 289 && tree::part_root<&RootWindow::section_c>() == 380);
static_assert(tree::part_root<&RootWindow::section_d>() == 944 && tree::part_first_child<&RootWindow::section_d>() == 945);
static_assert(tree::part_root<&RootWindow::trio_1>() == 21 && tree::part_first_child<&RootWindow::trio_1>() == 43);
static_assert(tree::part_root<&RootWindow::embedded01_7>() == 18 &&
              tree::part_first_child<&RootWindow::embedded01_7>() == 40);
// The conditional texts' links are the distances their hosts' trees give their nodes.
static_assert(link_matches_tree<IfText1Tag>() && link_matches_tree<IfText2Tag>() && link_matches_tree<IfText3Tag>() &&
              link_matches_tree<IfText4Tag>() && link_matches_tree<IfText5Tag>() && link_matches_tree<IfText6Tag>() &&
              link_matches_tree<IfText7Tag>());
static_assert(tree::matches_row<IfText1>("IfText1") && tree::matches_row<IfText4>("IfText4") &&
              tree::matches_row<IfText7>("IfText7"));

}  // namespace ui
