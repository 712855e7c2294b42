// A window's global context built against a test root, with its window on hand.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/memory.h"
#include "platform/window/scheme.h"
#include "platform/window/window_services.h"
#include "text_and_globals/globals/root_window_globals.h"

namespace ui::testing {

// The root component is a bare counted header that the test holds (strong 1, weak 1), so the
// weak count that the context takes and gives back can be read.
struct TestRoot {
  InstanceHeader header{nullptr, 1, 1, 24};
  InstanceWeak weak() { return InstanceWeak::make(&header, nullptr); }
};

class GlobalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    counters_.emplace();
    context = RootWindowGlobals::init_globals(root.weak());
  }
  void TearDown() override {
    port = WindowPort();
    context = ContextRef();
    EXPECT_EQ(root.header.weak, 1u) << "the context gives the root's weak count back";
    EXPECT_EQ(counters_->delta_allocations(), 0) << "teardown frees everything";
    EXPECT_EQ(counters_->delta_bytes(), 0);
  }

  GlobalContext& g() { return GlobalContext::of(context); }
  // The window of the context, created (and stored in the slot) on first use.
  WindowInternals* window() {
    if (!port) port = unwrap(window::get_adapter(context.core()->window, context.core()));
    return port.internals();
  }

  TestRoot root;
  ContextRef context;
  WindowPort port;

 private:
  std::optional<memory::CounterScope> counters_;
};

}  // namespace ui::testing
