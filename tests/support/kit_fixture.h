// Test fixtures of the kit and its first members: a window context with the scheme records, a
// host component whose root element is a ConditionalTrio, and a visitor that records the walk.
//
//   KitTest::SetUp: counters noted; context made (no window until first asked).
//   InstanceHandle host = TrioHost::make(ctx);   // trio initialised at tree index 0, first child 1
//   host.as<TrioHost>().trio.text.set(...);      // an owner's input, as an owner would set it
//   TearDown: every handle released, then the allocation counter is back where it started.
#pragma once

#include <gtest/gtest.h>

#include "platform/timers/clock.h"
#include "platform/text/strings.h"
#include "platform/window/headless_window.h"
#include "tests/support/kit_hosts.h"
#include "text_and_globals/globals/root_window_globals.h"

namespace ui::kit_test {

// --- Recording visitor ----------------------------------------------------------------------

struct Visit {
  InstanceHeader* component;
  u32 index;
  const ItemKindOps* kind;
};

struct RecordingVisitor {
  memory::Vector<Visit> visits;
  TreeVisitor visitor() { return {this, &kOps}; }
  static WalkResult record(const TreeVisitor* v, const InstanceHandle* c, u32 index, ItemPointer item) {
    static_cast<RecordingVisitor*>(v->data)->visits.push_back({c->header(), index, item.kind});
    return kWalkContinue;
  }
  static constexpr TreeVisitorOps kOps{&record};
};

// --- The fixture ----------------------------------------------------------------------------

class KitTest : public ::testing::Test {
 protected:
  // The window's context with its 13 global records; the scheme cells get fixture values (a set
  // replaces the record's own binding, which would ask the window).
  void SetUp() override {
    context = RootWindowGlobals::init_globals(InstanceWeak{});
    set_dark(false);
    scheme().brushes.paint_003.set(kit::solid(0xFFFFFFFF));
    scheme().brushes.paint_004.set(kit::solid(0xB3FFFFFF));
  }
  void TearDown() override {
    context.reset();
    EXPECT_EQ(counters.delta_allocations(), 0) << "allocations left behind";
  }

  struct Scheme {
    kit::SchemeBrushes brushes;
    kit::SchemeFlag flag;
  };
  Scheme scheme() {
    GlobalContext& g = GlobalContext::of(context);
    return {kit::scheme_brushes(g), kit::scheme_flag(g)};
  }
  void set_dark(bool dark) {
    scheme().brushes.scheme_flag.set(dark);
    scheme().flag.flag.set(dark);
  }

  memory::CounterScope counters;  // first: noted before anything is made
  ContextRef context;
};

inline u32 argb_of(const Paint& p) {
  return p.color().to_argb();
}

}  // namespace ui::kit_test
