// The main window's tests: a fresh timer list and a manual clock per test, the window built
// through RootWindow::new, and the counters (allocations, runtime state handles, self handlers)
// back where they started once the window has gone.
//
//   MainWindowTest::SetUp: counters noted; manual clock at 1000 ms.
//   RootWindow& w = make();        // RootWindow::new, which must succeed
//   ... exercise w through its cells, callbacks and ComponentOps ...
//   TearDown: the window dropped, then every counter back at its start.
#pragma once

#include <gtest/gtest.h>

#include "platform/callbacks/misc.h"
#include "platform/timers/clock.h"
#include "platform/timers/timers.h"
#include "platform/window/faults.h"
#include "platform/window/headless_window.h"
#include "ui/main_window/root_window.h"
#include "tests/support/stops.h"

namespace ui::main_window_test {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { timers::reset_timer_list(); }
  void TearDown() override {
    root.reset();
    timers::reset_timer_list();
    EXPECT_EQ(counters.delta_allocations(), 0) << "allocations left behind";
    EXPECT_EQ(misc::live_subrecords(), subrecords) << "runtime state handles left behind";
    EXPECT_EQ(self_handlers::live_count(), watches) << "self handlers left behind";
  }

  RootWindow& make() {
    Result<InstanceHandle> made = RootWindow::new_window();
    if (!made) ADD_FAILURE() << "RootWindow::new failed: " << made.error().describe();
    root = std::move(*made);
    return w();
  }
  RootWindow& w() { return root.as<RootWindow>(); }
  const ComponentOps& ops() { return *root.operations(); }
  platform::HeadlessWindow& window() { return platform::headless_of(*w().self_ref.context.window_slot().get()); }

  memory::CounterScope counters;  // first: noted before anything is made
  u64 subrecords = misc::live_subrecords();
  u64 watches = self_handlers::live_count();
  platform::clock::ManualClockScope clock{1000};
  InstanceHandle root;
};

// The kind of the stop an expression ends with, or none when it returns.
using test_support::stop_kind_of;

}  // namespace ui::main_window_test
