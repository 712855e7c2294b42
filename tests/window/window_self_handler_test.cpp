// Self handlers: a watch runs its body again when what it read changes, only from run_pending
// (and so from the event loop), never for a component that has gone, and ends with its field.
#include <gtest/gtest.h>

#include "platform/timers/clock.h"
#include "platform/timers/timers.h"
#include "platform/window/event_loop.h"
#include "platform/window/self_handler.h"
#include "platform/window/testing/recording_window.h"
#include "runtime/properties/property_cell.h"
#include "window_fixture.h"

namespace ui::window_test {
namespace {

struct Watched {
  PropertyCell<i32> level;
  PropertyCell<i32> other;
  SelfHandlerField watch;
  SelfHandlerField second;
  u32 runs = 0;
  i32 seen = -1;
  bool end_own_watch = false;   // the body empties `watch` (its own field)
  bool end_second = false;      // the body empties `second`
  bool ping_pong = false;       // follow_level raises `other`, follow_other raises `level`
};
InstanceHandle make_watched() { return make_counted(Watched{}, &kPlainOps<Watched>); }
Watched& rec(const InstanceHandle& h) { return h.as<Watched>(); }

void follow_level(InstanceHandle self) {
  Watched& w = rec(self);
  ++w.runs;
  w.seen = PropertyCell<i32>::get_i32(&w.level);
  if (w.end_second) w.second.reset();
  if (w.end_own_watch) w.watch.reset();
  if (w.ping_pong) PropertyCell<i32>::set_i32(&w.other, w.seen + 1);
}
void follow_other(InstanceHandle self) {
  Watched& w = rec(self);
  ++w.runs;
  PropertyCell<i32>::set_i32(&w.level, PropertyCell<i32>::get_i32(&w.other) + 1);
}
void count_only(InstanceHandle self) { ++rec(self).runs; }

// A timer callback that raises a component's level by one.
struct Raise {
  InstanceWeak target;
};
void raise_level(Raise& r) {
  if (InstanceHandle t = r.target.upgrade())
    PropertyCell<i32>::set_i32(&rec(t).level, PropertyCell<i32>::get_i32(&rec(t).level) + 1);
}
void raise_once(Raise&& r) { raise_level(r); }
using RaiseCallback = timers::TimerCallbackOf<Raise, &raise_level, &raise_once>;

class SelfHandlerTest : public LeakCheck {};

TEST_F(SelfHandlerTest, TheBodyRunsFirstAtRunPendingThenOnlyWhenItsReadsChange) {
  InstanceHandle h = make_watched();
  self_handlers::set(&rec(h).watch, &follow_level, h.downgrade(), 0);
  EXPECT_EQ(h.header()->weak, 2u) << "the watch holds one weak count";
  EXPECT_EQ(rec(h).runs, 0u) << "nothing runs at set";
  EXPECT_TRUE(self_handlers::is_due(rec(h).watch));
  EXPECT_EQ(self_handlers::run_pending(), 1u);
  EXPECT_EQ(rec(h).seen, 0);
  EXPECT_EQ(self_handlers::run_pending(), 0u);
  PropertyCell<i32>::set_i32(&rec(h).level, 0);  // equal: no change
  EXPECT_EQ(self_handlers::run_pending(), 0u);
  PropertyCell<i32>::set_i32(&rec(h).level, 5);
  EXPECT_EQ(rec(h).runs, 1u) << "a write never runs the body itself";
  EXPECT_EQ(self_handlers::pending_count(), 1u);
  EXPECT_EQ(self_handlers::run_pending(), 1u);
  EXPECT_EQ(rec(h).seen, 5);
  PropertyCell<i32>::set_i32(&rec(h).other, 9);  // not read by the body
  EXPECT_EQ(self_handlers::run_pending(), 0u);
  EXPECT_EQ(runtime::dependent_count(&rec(h).level.handle_word), 1u);
  rec(h).watch.reset();
  EXPECT_EQ(runtime::dependent_count(&rec(h).level.handle_word), 0u);
  EXPECT_EQ(h.header()->weak, 1u);
  EXPECT_EQ(self_handlers::live_count(), 0u);
}

TEST_F(SelfHandlerTest, ANewSetReplacesTheWatchTheFieldHeld) {
  InstanceHandle h = make_watched();
  self_handlers::set(&rec(h).watch, &follow_level, h.downgrade(), 0);
  self_handlers::set(&rec(h).watch, &count_only, h.downgrade(), 0);
  EXPECT_EQ(self_handlers::live_count(), 1u);
  EXPECT_EQ(self_handlers::run_pending(), 1u);
  EXPECT_EQ(rec(h).seen, -1);  // follow_level never ran
  EXPECT_EQ(rec(h).runs, 1u);
}

TEST_F(SelfHandlerTest, NothingRunsForAComponentThatHasGone) {
  InstanceHandle h = make_watched();
  SelfHandlerField outside;  // a field that outlives the component
  self_handlers::set(&outside, &count_only, h.downgrade(), 0);
  h = {};
  EXPECT_EQ(self_handlers::run_pending(), 1u);  // evaluated, but the body did not run
  outside.reset();
}

TEST_F(SelfHandlerTest, ABodyMayEndItsOwnWatchOrAnotherOne) {
  InstanceHandle h = make_watched();
  rec(h).end_second = true;
  self_handlers::set(&rec(h).watch, &follow_level, h.downgrade(), 0);
  self_handlers::set(&rec(h).second, &count_only, h.downgrade(), 0);
  EXPECT_EQ(self_handlers::run_pending(), 1u) << "the second watch ended before its turn";
  EXPECT_EQ(rec(h).runs, 1u);
  EXPECT_TRUE(rec(h).second.empty());
  rec(h).end_own_watch = true;
  PropertyCell<i32>::set_i32(&rec(h).level, 1);
  EXPECT_EQ(self_handlers::run_pending(), 1u);
  EXPECT_TRUE(rec(h).watch.empty());
  EXPECT_EQ(self_handlers::live_count(), 0u);
  EXPECT_EQ(runtime::dependent_count(&rec(h).level.handle_word), 0u);
}

TEST_F(SelfHandlerTest, TheEventLoopRunsWatchesAfterTimersChangeTheirCells) {
  timers::reset_timer_list();
  platform::clock::ManualClockScope clock(0);
  platform::testing::RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  InstanceHandle h = make_watched();
  self_handlers::set(&rec(h).watch, &follow_level, h.downgrade(), 0);
  // A timer raises the level every 10 ms; the watch sees every value.
  {
    TimerList* list = timers::init_timer_list(timers::timer_list_slot(), 0);
    timers::ExclusiveBorrow borrow(*list);
    timers::start(list, false, 0, 1, 0, 10'000'000, RaiseCallback::make(Raise{h.downgrade()}));
  }
  EventLoop loop = window::event_loop_of(w.port());
  loop.deadline_ms = 45;
  ASSERT_TRUE(platform::run_event_loop(loop));
  EXPECT_EQ(rec(h).seen, 4);
  EXPECT_EQ(rec(h).runs, 5u);  // once at the start, then after each of the four raises
  timers::reset_timer_list();
}

// Two watches that keep dirtying each other never settle; the loop still reaches its deadline.
TEST_F(SelfHandlerTest, WatchesThatNeverSettleCannotStallTheLoop) {
  timers::reset_timer_list();
  platform::clock::ManualClockScope clock(0);
  platform::testing::RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  InstanceHandle h = make_watched();
  rec(h).ping_pong = true;
  self_handlers::set(&rec(h).watch, &follow_level, h.downgrade(), 0);
  self_handlers::set(&rec(h).second, &follow_other, h.downgrade(), 0);
  EventLoop loop = window::event_loop_of(w.port());
  loop.deadline_ms = 5;
  ASSERT_TRUE(platform::run_event_loop(loop));
  EXPECT_GT(rec(h).runs, 64u);
  EXPECT_EQ(platform::clock::now_ms(), 5u);
  rec(h).watch.reset();
  rec(h).second.reset();
}

void stop_body(InstanceHandle) { panic::unwrap_none("gone"); }

TEST_F(SelfHandlerTest, AStopInABodyPassesThroughAndTheWatchStaysDue) {
  InstanceHandle h = make_watched();
  self_handlers::set(&rec(h).watch, &stop_body, h.downgrade(), 0);
  EXPECT_THROW(self_handlers::run_pending(), Stop);
  EXPECT_TRUE(self_handlers::is_due(rec(h).watch));
  rec(h).watch.reset();
  EXPECT_EQ(self_handlers::run_pending(), 0u);
}

}  // namespace
}  // namespace ui::window_test
