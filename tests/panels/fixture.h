// The panels' tests: a started main window (RootWindow::new on the headless window), its panels
// reached through the root record, Global03 and Global05 through the window's context, and the
// application's callbacks recorded in order. The counters (allocations, runtime state handles,
// self handlers) are back where they started once the window has gone.
//
//   Embedded10& p = two();                        // panel two of the started window
//   record<5>(g05(), "g5.5");                      // Global05 slot 5 appends "g5.5" when called
//   callbacks::invoke(p.trio_4.activated);         // the user activates trio 4
//   EXPECT_EQ(calls(), (Calls{"g5.7", "g5.1"}));
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/callbacks/misc.h"
#include "platform/timers/clock.h"
#include "platform/timers/timers.h"
#include "platform/window/headless_window.h"
#include "ui/main_window/root_window.h"
#include "tests/support/stops.h"

namespace ui::panels_test {

using Calls = std::vector<std::string>;

// What the application's handlers saw, in order.
inline Calls& calls() {
  static Calls c;
  return c;
}

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timers::reset_timer_list();
    calls().clear();
    Result<InstanceHandle> made = RootWindow::new_window();
    if (!made) FAIL() << "RootWindow::new failed: " << made.error().describe();
    root = std::move(*made);
  }
  void TearDown() override {
    root.reset();
    timers::reset_timer_list();
    calls().clear();
    EXPECT_EQ(counters.delta_allocations(), 0) << "allocations left behind";
    EXPECT_EQ(misc::live_subrecords(), subrecords) << "runtime state handles left behind";
    EXPECT_EQ(self_handlers::live_count(), watches) << "self handlers left behind";
  }

  RootWindow& w() { return root.as<RootWindow>(); }
  Embedded07& one() { return w().embedded07; }
  Embedded10& two() { return w().embedded10; }
  GlobalContext& globals() { return globals_of(two().self_ref); }
  Global03& g03() { return *globals().global03; }
  Global05& g05() { return *globals().global05; }
  GlobalTexts& texts() { return *globals().global_texts; }
  PropertyCell<bool>& scheme() { return globals().scheme_flag->flag(); }
  const ComponentOps& ops() { return *root.operations(); }

  memory::CounterScope counters;  // first: noted before anything is made
  u64 subrecords = misc::live_subrecords();
  u64 watches = self_handlers::live_count();
  platform::clock::ManualClockScope clock{1000};
  InstanceHandle root;
};

// Plain application handlers that append their name and arguments to calls().
template <const char* Name>
void note() {
  calls().push_back(Name);
}
template <const char* Name>
void note_int_bool(const i32& n, const bool& b) {
  calls().push_back(std::string(Name) + "(" + std::to_string(n) + "," + (b ? "true" : "false") + ")");
}

using test_support::stop_kind_of;

}  // namespace ui::panels_test
