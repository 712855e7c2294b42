// What the panels' inits leave: the state cells of panel one writable, the constants set and
// marked, the bound cells bound, and a second init keeping the first self reference and context.
#include "tests/panels/fixture.h"

namespace ui::panels_test {
namespace {

// Checks the state in which the panels' inits leave their cells: plain and writable, marked
// constant, or bound. The two helpers read this from the cell's handle word, without evaluating a
// binding. The last test runs both inits again on the live panels and compares self reference,
// context and tree indices with those of the first run. The fixture's TearDown adds a check of its
// own: a second init that left allocations, state handles or self handlers behind would fail
// there.
template <class T>
bool bound(const PropertyCell<T>& c) {
  return cell_word::attached_box(c.handle_word) != nullptr;
}
template <class T>
bool constant(const PropertyCell<T>& c) {
  return runtime::is_marked_constant(&c.handle_word);
}

class PanelInits : public PanelTest {};

TEST_F(PanelInits, PanelOnesStateCellsAreNeitherBoundNorConstant) {
  for (bool b : {bound(one().flag_p1_51), constant(one().flag_p1_51), bound(one().index_p1_52),
                 constant(one().index_p1_52)})
    EXPECT_FALSE(b);
  // Reading 9 back shows that the write lasts: no binding puts another value in its place.
  kit::set(one().index_p1_52, 9);
  EXPECT_EQ(one().index_p1_52.get(), 9);
}

TEST_F(PanelInits, ConstantsAreSetAndMarkedAndBoundCellsKeepTheirBindings) {
  EXPECT_EQ(one().item_p1_82.cell_1.get(), 8.0f);
  EXPECT_TRUE(constant(one().item_p1_82.cell_1));
  EXPECT_TRUE(constant(one().item_p1_82.cell_5));
  EXPECT_TRUE(bound(one().item_p1_82.flag)) << "the frame's flag is bound, not constant";
  EXPECT_FALSE(one().item_p1_82.flag.get());
  EXPECT_EQ(one().text_item_p1_90.text_option_2.get(), 1);
  EXPECT_TRUE(constant(one().text_item_p1_90.text_option_2));
  EXPECT_TRUE(constant(one().part_p1_94.pos_b));
  EXPECT_TRUE(constant(one().part_p1_103.y));
  EXPECT_TRUE(constant(one().part_p1_93.header_extra));
  EXPECT_TRUE(bound(one().value_022));
  EXPECT_TRUE(bound(one().part_p1_93.width));
  EXPECT_TRUE(constant(two().trio_1.min_width)) << "trio 1's third value along its row, 310";
  EXPECT_EQ(two().trio_1.min_width.get(), 310.0f);
  EXPECT_TRUE(bound(two().trio_2.min_width)) << "trios 2 to 6 keep their own binding";
  EXPECT_TRUE(bound(two().adjusted_width_1));
  EXPECT_TRUE(bound(two().adjusted_width_2));
  // Compared with the other cell and not with a number, so the check does not depend on the width
  // the window starts with.
  EXPECT_EQ(two().adjusted_width_2.get(), two().embedded03.width.get());
  EXPECT_TRUE(constant(two().section3_frame.cell_5));
  EXPECT_TRUE(constant(two().cursor_2.aux_value));
}

TEST_F(PanelInits, ASecondInitKeepsTheFirstSelfReferenceAndContext) {
  // Both are noted before the second init, as there would be nothing to compare with afterwards.
  const InstanceWeak first = two().self_ref.self;
  const GlobalContext* context = &globals();
  Embedded10::init(kit::part_handle(root, &two()), tree::context_of(two().self_ref));
  Embedded07::init(kit::part_handle(root, &one()), tree::context_of(one().self_ref));
  EXPECT_EQ(two().self_ref.self.data(), first.data());
  EXPECT_EQ(&globals(), context);
  EXPECT_EQ(two().self_ref.own_index, 382u);
  EXPECT_EQ(one().self_ref.first_child, 142u);
  // The parts inside the panels keep their places in the tree too, not just the panels themselves.
  EXPECT_EQ(one().part_p1_104.self_ref.own_index, 267u);
  EXPECT_EQ(two().cursor_2.self_ref.first_child, 505u);
}

}  // namespace
}  // namespace ui::panels_test
