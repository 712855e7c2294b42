// Window metrics and queries: tracked scale factor and text size, item positions in window
// coordinates (through parents and popups), paint colours, and texts handed to the window.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/text/strings.h"
#include "platform/window/metrics.h"
#include "platform/window/faults.h"
#include "platform/window/popup_service.h"
#include "platform/window/testing/recording_window.h"
#include "runtime/properties/closure_binding.h"
#include "window_fixture.h"

namespace ui::window_test {
namespace {

using platform::testing::RecordingWindow;

// Bindings and popups are taken down inside each test, so the leak check also covers what they
// registered with the window.
class MetricsTest : public LeakCheck {};

// Counts how often a binding function really runs, which tells a recomputed value from a cached
// one.
int g_evaluations = 0;
// Reads the scale factor through the component's window, which must be set before the cell is
// first read, because value() needs a window to return.
f32 scaled_length(InstanceHandle self) {
  ++g_evaluations;
  return window::query_metric(fake(self).window.value().internals()) * 10.0f;
}
f32 font_size(InstanceHandle self) {
  ++g_evaluations;
  return window::component_metric(self) * 1.5f;
}

TEST_F(MetricsTest, BindingsThatReadTheScaleFactorFollowItsChanges) {
  RecordingWindow w;
  InstanceHandle c = make_flat(1);
  fake(c).window.set(w.port());
  // Kept on the heap so that the test can end the binding at a chosen point, before the component
  // loses its window.
  auto cell = std::make_unique<PropertyCell<f32>>();
  install_closure_binding<f32>(cell.get(), c.downgrade(), &scaled_length);
  g_evaluations = 0;
  EXPECT_EQ(cell->get(), 10.0f);
  // The first read registered the cell as a reader of the scale factor; that link is what makes
  // the change below reach it.
  EXPECT_EQ(w.state().metrics.scale_factor.reader_count(), 1u);
  EXPECT_TRUE(window::set_scale_factor(w.internals(), 2.0f));
  EXPECT_EQ(cell->get(), 20.0f);
  EXPECT_FALSE(window::set_scale_factor(w.internals(), 2.0f));  // equal: nothing notified
  EXPECT_EQ(cell->get(), 20.0f);
  // One evaluation for the first read and one after the change to 2.0. Setting the same value
  // again caused none.
  EXPECT_EQ(g_evaluations, 2);
  cell.reset();
  fake(c).window.reset();
}

TEST_F(MetricsTest, ComponentMetricIsTheTextSizeOfTheComponentsWindowTracked) {
  RecordingWindow w;
  InstanceHandle c = make_flat(1);
  EXPECT_EQ(window::component_metric(c), text_metrics::kDefaultFontSize);  // no window yet
  fake(c).window.set(w.port());
  auto cell = std::make_unique<PropertyCell<f32>>();
  install_closure_binding<f32>(cell.get(), c.downgrade(), &font_size);
  EXPECT_EQ(cell->get(), text_metrics::kDefaultFontSize * 1.5f);
  EXPECT_TRUE(window::set_text_size(w.internals(), 20.0f));
  EXPECT_EQ(cell->get(), 30.0f);
  // An empty handle raises Stop, unlike a component without a window, which answers the default
  // size.
  EXPECT_THROW(window::component_metric(InstanceHandle()), Stop);
  cell.reset();
  fake(c).window.reset();
}

TEST_F(MetricsTest, MetricSettersRefuseValuesThatCannotBeAMetric) {
  RecordingWindow w;
  // NaN needs its own case because every ordering comparison with it is false, so a test for
  // values at or below zero would let it through.
  for (f32 bad : {0.0f, -1.0f, std::numeric_limits<f32>::quiet_NaN(), std::numeric_limits<f32>::infinity()}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(window::set_scale_factor(w.internals(), bad));
    EXPECT_FALSE(window::set_text_size(w.internals(), bad));
  }
  EXPECT_EQ(w.state().metrics.scale_factor.peek(), 1.0f);
  EXPECT_EQ(w.state().metrics.text_size.peek(), text_metrics::kDefaultFontSize);
}

// A root R with item 3 inside item 1; a row P held by R's item 3; a popup Q shown over R's
// item 1 (its own parent link names R's item 2, which the popup record overrides).
struct Scene {
  // Declared first and so destroyed last, after the instances that refer to it.
  RecordingWindow w;
  // Item 1 has one child, starting at node 3. Its origin is 1 + 10 = 11 and 1 + 20 = 21, and that
  // of item 3 is 11 + 3 = 14 and 21 + 4 = 25.
  InstanceHandle root = make_fake(
      {TreeNode::item(2, 1, 0), TreeNode::item(1, 3, 1), TreeNode::item(0, 0, 2), TreeNode::item(0, 0, 3)});
  InstanceHandle row = make_flat(1);
  InstanceHandle popup = make_flat(1);
  PopupId popup_id = 0;

  Scene() {
    fake(root).rects[0] = {1, 1, 500, 500};
    fake(root).rects[1] = {10, 20, 100, 100};
    fake(root).rects[2] = {50, 50, 10, 10};
    fake(root).rects[3] = {3, 4, 10, 10};
    fake(row).rects[0] = {100, 200, 10, 10};
    fake(row).rects[1] = {5, 5, 1, 1};
    fake(row).parent = {root.downgrade(), 3};
    fake(popup).rects[1] = {2, 2, 1, 1};
    fake(popup).parent = {root.downgrade(), 2};
    fake(popup).window.set(w.port());
    // Shows the popup at offset (7, 8) from item 1 of the root, so its window position is (18,
    // 29).
    popup_id = popup::show(w.internals(), popup, 7, 8, 2, {root.clone(), 1}, false);
  }
  // Closes the popup while its component still has a window. The members are destroyed after this
  // body.
  ~Scene() {
    popup::close(w.internals(), popup_id);
    fake(popup).window.reset();
  }
};

TEST_F(MetricsTest, ItemMetricAddsTheOriginsUpToTheWindow) {
  Scene s;
  // The point inside the item is added to the item's origin: 0.5 + 14 and 0.5 + 25.
  EXPECT_EQ(window::item_metric({s.root.clone(), 3}, 0.5f, 0.5f), (window::ItemPoint{14.5f, 25.5f}));
  EXPECT_EQ(window::item_metric({s.root.clone(), 0}, 0, 0), (window::ItemPoint{1, 1}));
  // The climb goes on through the parent link: item 1 of the row, the row's root, then root item 3
  // at (14, 25), which gives (119, 230).
  EXPECT_EQ(window::item_metric({s.row.clone(), 1}, 0, 0), (window::ItemPoint{5 + 100 + 14, 5 + 200 + 25}));
  // Following the parent link to item 2 would add 51 for x; the popup record adds 7 + 11.
  EXPECT_EQ(window::item_metric({s.popup.clone(), 1}, 0, 0), (window::ItemPoint{2 + 7 + 11, 2 + 8 + 21}));
  EXPECT_EQ(window::popup_window_position(s.w.internals(), s.popup_id), (window::ItemPoint{7 + 11, 8 + 21}));
  EXPECT_FALSE(window::popup_window_position(s.w.internals(), s.popup_id + 1));
  // A row whose parent has gone ends at its own root.
  s.row.as<Fake>().parent = {};
  EXPECT_EQ(window::item_metric({s.row.clone(), 1}, 0, 0), (window::ItemPoint{105, 205}));
}

TEST_F(MetricsTest, ARowHeldByADynamicNodeIsPlacedFromTheNodesParentItem) {
  InstanceHandle host = make_fake({TreeNode::item(2, 1, 0), TreeNode::item(0, 0, 1), TreeNode::dynamic(0)});
  fake(host).rects[0] = {1, 2, 100, 100};
  // Values that would stand out in the result if this rectangle were added by mistake.
  fake(host).rects[2] = {99, 99, 0, 0};  // a dynamic node has no rectangle of its own
  InstanceHandle row = make_flat(1);
  fake(row).rects[0] = {0, 30, 100, 10};
  fake(row).rects[1] = {4, 0, 10, 10};
  fake(row).parent = {host.downgrade(), 2};
  // Row item (4, 0), row root (0, 30) and host root (1, 2) add up to (5, 32).
  EXPECT_EQ(window::item_metric({row.clone(), 1}, 0, 0), (window::ItemPoint{5, 32}));
}

// Moves its handle into the locator, so the position is computed without another reference.
f32 anchor_x(InstanceHandle self) {
  ++g_evaluations;
  return window::item_metric({std::move(self), 1}, 0, 0).x;
}

TEST_F(MetricsTest, ABindingThatReadsAnItemPositionFollowsTheGeometry) {
  Scene s;
  auto cell = std::make_unique<PropertyCell<f32>>();
  install_closure_binding<f32>(cell.get(), s.row.downgrade(), &anchor_x);
  EXPECT_EQ(cell->get(), 119.0f);
  // The fixture adds tracked_x to item 1's x with a tracked read, so the write marks the binding
  // for a new evaluation: 119 + 30 = 149.
  fake(s.row).tracked_x.write(30);
  EXPECT_EQ(cell->get(), 149.0f);
  cell.reset();
}

struct PaintCase {
  const char* name;
  Paint paint;
  u32 want;
};
TEST_F(MetricsTest, QueryU32GivesThePaintsColourAsArgb) {
  // The two stops differ in colour, so the result tells which one was taken. A gradient without
  // stops answers 0, the same as the default paint.
  const PaintCase cases[] = {
      {"solid", Paint::solid(Color::from_argb(0x80102030)), 0x80102030},
      {"transparent", Paint(), 0},
      {"gradient_first_stop",
       Paint::gradient(PaintKind::linear, CountedArray<GradientStop>::from_values(
                                              {GradientStop{Color::from_argb(0xFF00FF00), 0}, GradientStop{Color::from_argb(0xFFFF0000), 1}})),
       0xFF00FF00},
      {"gradient_without_stops", Paint::gradient(PaintKind::radial, CountedArray<GradientStop>()), 0},
  };
  for (const PaintCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(window::query_u32(&c.paint), c.want);
  }
}

TEST_F(MetricsTest, TextActionKeepsTheTextOrReportsWhyNot) {
  RecordingWindow w;
  const std::string_view text = "hello";
  ASSERT_TRUE(window::text_action(text.data(), text.size(), w.internals()));
  // A null pointer with length 0 is an empty text and is accepted; with length 3 it is refused.
  ASSERT_TRUE(window::text_action(nullptr, 0, w.internals()));
  EXPECT_FALSE(window::text_action(nullptr, 3, w.internals()));
  {
    // The inner block ends the fault before the recorded texts are checked.
    platform::FaultScope faults;
    faults->text_action = true;
    EXPECT_FALSE(window::text_action(text.data(), text.size(), w.internals()));
  }
  // Of the four calls, the refused one and the faulted one leave no record.
  ASSERT_EQ(w.text_actions().size(), 2u);
  EXPECT_EQ(strings::as_text(w.text_actions()[0]), "hello");
  EXPECT_TRUE(w.text_actions()[1].empty());
}

}  // namespace
}  // namespace ui::window_test
