// Keyboard focus: moving it, taking it away, a focus item whose component has gone, and
// locators that name no item.
#include <gtest/gtest.h>

#include "platform/window/focus.h"
#include "platform/window/testing/recording_window.h"
#include "window_fixture.h"

namespace ui::window_test {
namespace {

using platform::testing::RecordingWindow;

// The test body's locals are destroyed before the inherited TearDown compares the allocation
// counters, so a reference that outlives its window or component fails the test.
class FocusTest : public LeakCheck {};

TEST_F(FocusTest, TheFocusMovesToTheItemAndNeverKeepsItsComponentAlive) {
  RecordingWindow w;
  InstanceHandle a = make_flat(2);
  InstanceHandle b = make_flat(2);
  EXPECT_FALSE(w.focus());
  EXPECT_TRUE(window::set_focus_item(w.internals(), {a.clone(), 1}, true, 0));
  // The clone inside the locator argument ended with the call, so a count of 1 shows that the
  // focus holds no strong reference.
  EXPECT_EQ(a.header()->strong, 1u);
  auto f = w.focus();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->component, a);
  EXPECT_EQ(f->index, 1u);
  f.reset();
  EXPECT_FALSE(window::set_focus_item(w.internals(), {a.clone(), 1}, true, 0));  // already there
  EXPECT_TRUE(window::set_focus_item(w.internals(), {b.clone(), 2}, true, 7));
  EXPECT_EQ(w.focus()->component, b);
  EXPECT_EQ(w.state().focus.reason, 7u);
  // The repeated request for item 1 returned false but was still recorded, so there are three
  // calls, the middle one not moved.
  ASSERT_EQ(w.focus_calls().size(), 3u);
  EXPECT_EQ(w.focus_calls()[1].moved, false);
  EXPECT_EQ(w.focus_calls()[2].component, b.header());
}

TEST_F(FocusTest, AFocusItemWhoseComponentWentHasNoFocus) {
  RecordingWindow w;
  InstanceHandle a = make_flat(1);
  window::set_focus_item(w.internals(), {a.clone(), 1}, true, 0);
  // This drops the last strong handle and leaves the focus record with a weak link alone.
  a = {};
  EXPECT_FALSE(w.focus());
  EXPECT_TRUE(w.state().focus.item.component.is_null());  // the weak count is given back
}

TEST_F(FocusTest, TakingTheFocusAwayActsOnlyOnTheItemThatHasIt) {
  RecordingWindow w;
  InstanceHandle a = make_flat(2);
  window::set_focus_item(w.internals(), {a.clone(), 1}, true, 0);
  // Passing false asks to take the focus away. Item 2 does not have it, so the call is refused and
  // item 1 keeps the focus.
  EXPECT_FALSE(window::set_focus_item(w.internals(), {a.clone(), 2}, false, 0));
  EXPECT_EQ(w.focus()->index, 1u);
  EXPECT_TRUE(window::set_focus_item(w.internals(), {a.clone(), 1}, false, 0));
  EXPECT_FALSE(w.focus());
}

struct BadLocator {
  // Becomes the suffix of the test name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  u32 index;
  bool empty_component;
};
class FocusBadLocator : public FocusTest, public ::testing::WithParamInterface<BadLocator> {};
TEST_P(FocusBadLocator, ChangesNothing) {
  RecordingWindow w;
  // Root, one item, one dynamic node.
  InstanceHandle c = make_fake({TreeNode::item(2, 1, 0), TreeNode::item(0, 0, 1), TreeNode::dynamic(0)});
  InstanceHandle other = make_flat(1);
  // Another component gets the focus first, so a bad locator that was accepted, or that cleared
  // the focus, would show below.
  window::set_focus_item(w.internals(), {other.clone(), 1}, true, 0);
  const BadLocator& p = GetParam();
  EXPECT_FALSE(window::set_focus_item(w.internals(), {p.empty_component ? InstanceHandle() : c.clone(), p.index}, true, 0));
  EXPECT_EQ(w.focus()->component, other);
  EXPECT_FALSE(w.focus_calls().back().moved);
}
// The tree has nodes 0 to 2, so index 3 is the first past its end. Index 2 is in range but names a
// dynamic node, and index 0 would be valid if the handle were not empty.
INSTANTIATE_TEST_SUITE_P(Window, FocusBadLocator,
                         ::testing::Values(BadLocator{"past_the_tree", 3, false},
                                           BadLocator{"far_past_the_tree", ~u32{0}, false},
                                           BadLocator{"dynamic_node", 2, false},
                                           BadLocator{"no_component", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::window_test
