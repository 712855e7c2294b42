// The kit's worked example as a running type: its tree and dynamic indices as the builder and the
// list of dynamic nodes give them, its rows, its detail and its button through the walk, the span
// and instance queries and the parent links, its two handlers, and its release.
#include "tests/support/kit_example.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/stops.h"

namespace ui::kit_test {
namespace {

class WorkedExample : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    panel = ExamplePanel::make(context, VecRowSource<CountedText>::make({strings::from_slice("one"), strings::from_slice("two")}));
  }
  void TearDown() override {
    panel.reset();
    KitTest::TearDown();
  }
  ExamplePanel& p() { return panel.as<ExamplePanel>(); }
  // The components and item indices the walk of the root's children visits.
  memory::Vector<Visit> children() {
    RecordingVisitor v;
    EXPECT_EQ(panel.operations()->walk_children(panel.ref(), 0, 0, v.visitor()), kWalkContinue);
    return std::move(v.visits);
  }
  u32 parent_node(const InstanceHandle& child) {
    ItemWeak link;
    child.operations()->parent_link(child.ref(), &link);
    EXPECT_EQ(link.component.header(), panel.header());
    return link.index;
  }

  InstanceHandle panel;
};

TEST_F(WorkedExample, TreeAndDynamicIndicesComeFromTheFields) {
  const auto& nodes = tree::nodes_of<ExamplePanel>();
  ASSERT_EQ(nodes.size(), 12u) << "root, touch, two dynamic nodes, the button's root and its seven children";
  EXPECT_EQ(nodes[0].count, 4u);
  EXPECT_EQ(nodes[2].dynamic_index(), 0u) << "the rows";
  EXPECT_EQ(nodes[3].dynamic_index(), 1u) << "the detail";
  EXPECT_EQ(p().button.self_ref.own_index, 4u);
  EXPECT_EQ(p().button.self_ref.first_child, 5u);
  EXPECT_EQ(tree::item_count_of<ExamplePanel>, 3u + 4u);
  // The button's three dynamic nodes follow the panel's own two.
  EXPECT_EQ(nodes[5 + 3].dynamic_index(), 2u + 2u) << "the focus ring, the button's local 2";
  EXPECT_EQ(nodes[5 + 5].dynamic_index(), 2u + 0u) << "the icon, local 0";
  ItemPointer touch = panel.operations()->item_at(panel.ref(), 1);
  EXPECT_EQ(touch.item, &p().touch);
  ItemPointer key = panel.operations()->item_at(panel.ref(), 9);
  EXPECT_EQ(key.item, &p().button.key_item);
}

TEST_F(WorkedExample, WalkShowsTheRowsTheDetailWhileExpandedAndTheButton) {
  memory::Vector<Visit> seen = children();
  ASSERT_EQ(seen.size(), 4u) << "touch, the two rows, the button's root";
  EXPECT_EQ(seen[0].component, panel.header());
  EXPECT_EQ(seen[0].index, 1u);
  EXPECT_EQ(seen[1].component, p().rows.inner.entries[0].instance);
  EXPECT_EQ(seen[2].component, p().rows.inner.entries[1].instance);
  EXPECT_EQ(seen[3].index, 4u);
  InstanceWeak row_out;
  panel.operations()->dynamic_instance(panel.ref(), 0, 0, &row_out);
  const InstanceHandle first_row = row_out.upgrade();
  ASSERT_TRUE(first_row);
  EXPECT_EQ(first_row.header(), seen[1].component);
  EXPECT_EQ(first_row.as<ExampleRow>().label.text.get().view(), "one");
  EXPECT_EQ(parent_node(first_row), 2u);

  kit::set(p().detail_text, strings::from_slice("details"));
  callbacks::invoke(p().button.activate);  // the first handler: expanded
  seen = children();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[3].component, p().detail_slot.instance);
  InstanceWeak out;
  panel.operations()->dynamic_instance(panel.ref(), 1, 0, &out);
  const InstanceHandle detail = out.upgrade();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail.as<ExampleDetail>().text.text.get().view(), "details");
  EXPECT_EQ(parent_node(detail), 3u);

  callbacks::invoke(p().touch.clicked);  // the second handler: folded
  EXPECT_EQ(children().size(), 4u);
  EXPECT_EQ(panel.operations()->dynamic_span(panel.ref(), 1).end, 0u);
}

TEST_F(WorkedExample, SpansReachEachFillerAndTheButtonsRange) {
  const ComponentOps& ops = *panel.operations();
  EXPECT_EQ(ops.dynamic_span(panel.ref(), 0).end, 2u) << "two model rows";
  EXPECT_EQ(ops.dynamic_span(panel.ref(), 1).end, 0u) << "folded";
  EXPECT_EQ(ops.dynamic_span(panel.ref(), 3).end, 1u) << "the button's label: its text is set";
  InstanceWeak out;
  ops.dynamic_instance(panel.ref(), 3, 0, &out);
  const InstanceHandle label = out.upgrade();
  ASSERT_TRUE(label);
  EXPECT_EQ(parent_node(label), 5u + 6u) << "the button's first child + the label slot's place";
  EXPECT_STOP_TEXT(StopKind::with_formatted_message, "5", ops.dynamic_span(panel.ref(), 5));
}

}  // namespace
}  // namespace ui::kit_test
