// Showing, hiding and the event loop: what ends a loop, what it runs, and its failures.
#include <gtest/gtest.h>

#include "platform/timers/clock.h"
#include "platform/timers/timers.h"
#include "platform/window/event_loop.h"
#include "platform/window/faults.h"
#include "platform/window/prepare.h"
#include "platform/window/testing/recording_window.h"
#include "window_fixture.h"

namespace ui::window_test {
namespace {

using platform::testing::RecordingWindow;

// A timer callback that counts its firings and may act on the window at a given firing.
struct Ticker {
  // Points at a counter in the test body, which must outlive the timer's last firing.
  u32* fired;
  u32 act_at;                 // firing (from 1) at which `action` runs; 0: never
  void (*action)(const WindowPort&);
  // Read only when the action runs, so it may be null when act_at is 0 or the action is null.
  const WindowPort* window;
};
// Counts before comparing, so with act_at 3 the action runs during the third firing and already
// sees a count of 3.
void tick(Ticker& t) {
  ++*t.fired;
  if (t.act_at != 0 && *t.fired == t.act_at && t.action) t.action(*t.window);
}
// The named parameter is an lvalue, so it can be handed on to tick, and both callback forms count
// alike.
void tick_once(Ticker&& t) { tick(t); }
using TickerCallback = timers::TimerCallbackOf<Ticker, &tick, &tick_once>;

// Starts a timer in the list that the loop runs. Mode 1 repeats and mode 0 fires once. The result
// is one more than timers::start returns, and it is this raised value that timers::stop is given.
u64 start_timer(u64 interval_ms, Ticker ticker, u32 mode = 1) {
  TimerList* list = timers::init_timer_list(timers::timer_list_slot(), 0);
  // Held until the function returns, so the list is free again before a loop runs the timers.
  timers::ExclusiveBorrow borrow(*list);
  const TimerInterval i = timers::from_milliseconds(interval_ms);
  return timers::start(list, false, 0, mode, i.seconds, i.nanoseconds, TickerCallback::make(ticker)) + 1;
}

// Gives each test an empty timer list and a manual clock that starts at 1000, so the expected
// times below are 1000 plus whole intervals and do not depend on real time.
class EventLoopTest : public LeakCheck {
 protected:
  void SetUp() override { timers::reset_timer_list(); }
  void TearDown() override {
    // The list is emptied before the leak check, because a repeating timer is still in it when a
    // test ends. The base TearDown has to be called by hand, since this override replaces it.
    timers::reset_timer_list();
    LeakCheck::TearDown();
  }
  platform::clock::ManualClockScope clock_{1000};
};

TEST_F(EventLoopTest, ShowAndHideGoThroughTheWindowTable) {
  RecordingWindow w;
  EXPECT_FALSE(w.state().shown);
  ASSERT_TRUE(window::show(w.port()));
  // Showing a window that is already shown succeeds and is counted again, hence two calls below.
  ASSERT_TRUE(window::show(w.port()));
  EXPECT_TRUE(w.state().shown);
  EXPECT_EQ(w.state().show_calls, 2u);
  ASSERT_TRUE(window::hide(w.port()));
  EXPECT_FALSE(w.state().shown);
  EXPECT_FALSE(window::show(WindowPort()));
  EXPECT_EQ(window::hide(WindowPort()).error().kind(), UiError::Kind::window_unavailable);
}

TEST_F(EventLoopTest, RunsTimersOnTheClockUntilTheDeadline) {
  RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  u32 fired = 0;
  start_timer(100, {&fired, 0, nullptr, nullptr});
  EventLoop loop = window::event_loop_of(w.port());
  // The deadline of 2050 lies between the tenth firing at 2000 and the eleventh at 2100. The clock
  // must end at the deadline and not at the last firing.
  loop.deadline_ms = 1000 + 1050;
  ASSERT_TRUE(platform::run_event_loop(loop));
  EXPECT_EQ(fired, 10u);  // at 1100, 1200, ..., 2000; the deadline comes before 2100
  EXPECT_EQ(platform::clock::now_ms(), 2050u);
  EXPECT_EQ(w.state().loop.timer_callbacks, 10u);
  EXPECT_FALSE(w.state().loop.running);
}

TEST_F(EventLoopTest, ATimerDueAtTheDeadlineStillFires) {
  RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  u32 fired = 0;
  start_timer(100, {&fired, 0, nullptr, nullptr});
  EventLoop loop = window::event_loop_of(w.port());
  // Exactly the third due time, 1000 + 3 * 100, so the count tells whether the deadline itself is
  // included.
  loop.deadline_ms = 1300;
  ASSERT_TRUE(platform::run_event_loop(loop));
  EXPECT_EQ(fired, 3u);
}

TEST_F(EventLoopTest, CallbacksRunOnlyInsideTheLoop) {
  RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  u32 fired = 0;
  start_timer(10, {&fired, 0, nullptr, nullptr});
  platform::clock::advance_ms(1000);
  EXPECT_EQ(fired, 0u);  // the clock moved, but nothing ran the timers
  EventLoop loop = window::event_loop_of(w.port());
  // With the deadline already reached, the loop gets one pass. A hundred intervals of 10 ms have
  // gone by, yet the timer fires once.
  loop.deadline_ms = platform::clock::now_ms();
  ASSERT_TRUE(platform::run_event_loop(loop));
  EXPECT_EQ(fired, 1u);  // missed ticks are not replayed
}

// What a callback does to end the loop, and that the loop then returns success at once.
struct EndCase {
  const char* name;
  void (*action)(const WindowPort&);
  bool shown_after;
};
class LoopEnd : public EventLoopTest, public ::testing::WithParamInterface<EndCase> {};
TEST_P(LoopEnd, ACallbackEndsTheLoop) {
  RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  u32 fired = 0;
  // The third firing is due at 1000 + 3 * 50 = 1150, where the clock must stop. The timer keeps
  // the address of the port, so the window has to outlive the loop.
  start_timer(50, {&fired, 3, GetParam().action, &w.port()});
  EventLoop loop = window::event_loop_of(w.port());  // no deadline
  ASSERT_TRUE(platform::run_event_loop(loop));
  EXPECT_EQ(fired, 3u);
  EXPECT_EQ(platform::clock::now_ms(), 1150u);
  EXPECT_EQ(w.state().shown, GetParam().shown_after);
  EXPECT_FALSE(platform::quit_event_loop());  // no loop runs any more
}
// Quitting leaves the window shown, while hiding ends the loop by taking the window down. The
// lambdas capture nothing, which lets them convert to the plain function pointer in EndCase.
INSTANTIATE_TEST_SUITE_P(
    Window, LoopEnd,
    ::testing::Values(EndCase{"quit", [](const WindowPort&) { EXPECT_TRUE(platform::quit_event_loop()); }, true},
                      EndCase{"hide", [](const WindowPort& p) { EXPECT_TRUE(window::hide(p)); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventLoopTest, WithNothingThatCouldWakeItTheLoopEndsAtOnce) {
  RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  // There is neither a timer nor a deadline to wait for, so the run succeeds and the clock stays
  // at 1000.
  EventLoop loop = window::event_loop_of(w.port());
  ASSERT_TRUE(platform::run_event_loop(loop));
  EXPECT_EQ(platform::clock::now_ms(), 1000u);
  // A single-shot timer keeps it alive until it has fired.
  u32 fired = 0;
  start_timer(70, {&fired, 0, nullptr, nullptr}, /*mode=*/0);
  // A new loop object is needed, because one that has finished answers event_loop_terminated when
  // run again.
  EventLoop second = window::event_loop_of(w.port());
  ASSERT_TRUE(platform::run_event_loop(second));
  EXPECT_EQ(fired, 1u);
  EXPECT_EQ(platform::clock::now_ms(), 1070u);
}

TEST_F(EventLoopTest, AnIdleLoopAllocatesNothing) {
  RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  u32 fired = 0;
  start_timer(16, {&fired, 0, nullptr, nullptr});
  EventLoop loop = window::event_loop_of(w.port());
  loop.deadline_ms = 1000 + 16 * 100;
  // Opened after the timer and the loop are set up, so only allocations made while the loop runs
  // are counted. The deadline of 2600 gives 100 firings, the last one exactly on it.
  memory::CounterScope during;
  ASSERT_TRUE(platform::run_event_loop(loop));
  EXPECT_EQ(fired, 100u);
  EXPECT_EQ(during.allocations_made(), 0u);
}

// Loops that must not run, and what each answers.
TEST_F(EventLoopTest, BadLoopsAnswerErrors) {
  RecordingWindow w;
  EventLoop no_window;
  EXPECT_EQ(platform::run_event_loop(no_window).error().kind(), UiError::Kind::window_unavailable);

  // A loop can be made for a window that is not shown; it is running it that fails.
  EventLoop hidden = window::event_loop_of(w.port());
  EXPECT_EQ(platform::run_event_loop(hidden).error().kind(), UiError::Kind::window_unavailable);

  ASSERT_TRUE(window::show(w.port()));
  EventLoop once = window::event_loop_of(w.port());
  // With no timers and no deadline this run ends at once with success, which uses the loop up for
  // the next line.
  ASSERT_TRUE(platform::run_event_loop(once));
  EXPECT_EQ(platform::run_event_loop(once).error().kind(), UiError::Kind::event_loop_terminated);

  platform::FaultScope faults;
  faults->run_event_loop = true;
  EventLoop failing = window::event_loop_of(w.port());
  EXPECT_FALSE(platform::run_event_loop(failing));
  // Cleared before the next flag is set, so that each failure comes from its own fault.
  faults->run_event_loop = false;
  faults->show = true;
  EXPECT_FALSE(window::show(w.port()));
}

TEST_F(EventLoopTest, ALoopStartedFromACallbackIsRefusedAndTheOuterLoopGoesOn) {
  RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  // Static because the callback must be a plain function pointer and so cannot capture a local. It
  // is reset first, so that a result from an earlier run cannot satisfy the check, and again at
  // the end, because it outlives the leak check with whatever its error holds.
  static Status nested_result;
  nested_result = {};
  u32 fired = 0;
  start_timer(10, {&fired, 1,
                   [](const WindowPort& p) {
                     EventLoop inner = window::event_loop_of(p);
                     nested_result = platform::run_event_loop(inner);
                   },
                   &w.port()});
  EventLoop loop = window::event_loop_of(w.port());
  loop.deadline_ms = 1050;
  ASSERT_TRUE(platform::run_event_loop(loop));
  EXPECT_FALSE(nested_result);
  // Firings at 1010, 1020, 1030, 1040 and 1050; the refused inner loop came in the first of them
  // and cost the outer loop nothing.
  EXPECT_EQ(fired, 5u);
  nested_result = {};
}

TEST_F(EventLoopTest, AStopInACallbackPassesThroughAndTheWindowCanRunAgain) {
  RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  u32 fired = 0;
  // The second firing raises Stop from inside the callback.
  const u64 field = start_timer(10, {&fired, 2, [](const WindowPort&) { panic::unwrap_none("gone"); }, &w.port()});
  EventLoop loop = window::event_loop_of(w.port());
  EXPECT_THROW(platform::run_event_loop(loop), Stop);
  // The exception left through the loop, so these two checks show that the running mark was
  // cleared on that path too.
  EXPECT_FALSE(w.state().loop.running);
  EXPECT_FALSE(platform::quit_event_loop());
  // With the timer gone, the next loop has just its deadline, 5 ms ahead, to wait for.
  timers::stop(field);
  EventLoop again = window::event_loop_of(w.port());
  again.deadline_ms = platform::clock::now_ms() + 5;
  EXPECT_TRUE(platform::run_event_loop(again));
}

TEST_F(EventLoopTest, PrepareReadiesTheThreadOrReportsThePlatformUnavailable) {
  EXPECT_TRUE(runtime::prepare());
  EXPECT_EQ(timers::timer_list_slot()->state, 1);
  // Preparing a thread that is already prepared succeeds again.
  EXPECT_TRUE(runtime::prepare());
  platform::FaultScope faults;
  faults->prepare = true;
  EXPECT_EQ(runtime::prepare().error().kind(), UiError::Kind::platform_unavailable);
}

}  // namespace
}  // namespace ui::window_test
