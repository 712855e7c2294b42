// The main window's two timers and stored callbacks: update_timers against the timer list, the
// ticks reaching the application's callbacks, the watches that follow the running cells, and the
// two public invokers.
#include "platform/text/strings.h"
#include "tests/main_window/fixture.h"

namespace ui::main_window_test {
namespace {

// Each test gets a fresh window from SetUp, moves the clock by hand and lets the timer list run
// what has come due. Plain functions stored in callback_14 and callback_02 count the ticks of the
// first and second timer. A write to an interval or running cell does not touch a timer by itself:
// either update_timers or a run of the pending watches carries it over, and the tests choose
// which. The last tests leave the timers and call the invokers directly, checking what the
// callback field holds afterwards.
thread_local u32 g_ticks_1 = 0;
thread_local u32 g_ticks_2 = 0;
void count_tick_1() { ++g_ticks_1; }
void count_tick_2() { ++g_ticks_2; }

class TimersTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    g_ticks_1 = g_ticks_2 = 0;
    make();
  }
  // One call stands for one turn of the loop: the whole time passes first, then due timers run
  // once. Ten calls of 1000 are therefore not the same as one of 10000.
  void tick(u64 ms) {
    platform::clock::advance_ms(ms);
    timers::fire_due();
  }
};

TEST_F(TimersTest, NewStartsBothTimersFromTheirCells) {
  EXPECT_TRUE(timers::is_running(w().timer_1.word));
  EXPECT_TRUE(timers::is_running(w().timer_2.word));
  // An interval is whole seconds, then nanoseconds: 1 s and 10 s here. The tick counts expected
  // further down depend on these two values.
  EXPECT_EQ(timers::interval(w().timer_1.word), (TimerInterval{1, 0}));
  EXPECT_EQ(timers::interval(w().timer_2.word), (TimerInterval{10, 0}));
}

struct IntervalCase {
  const char* name;
  u64 ms;
  TimerInterval want;
};
class TimerIntervals : public TimersTest, public ::testing::WithParamInterface<IntervalCase> {};
TEST_P(TimerIntervals, MillisecondsSplitIntoSecondsAndNanoseconds) {
  const u64 id = w().timer_1.word;
  w().timer_1_interval.set(GetParam().ms);
  RootWindow::update_timers(w());
  EXPECT_EQ(timers::interval(w().timer_1.word), GetParam().want);
  EXPECT_TRUE(timers::is_running(w().timer_1.word));
  EXPECT_EQ(w().timer_1.word, id) << "restarted under its previous id";
}
// The quotient by 1000 is the seconds, the remainder times 1,000,000 the nanoseconds: 1500 gives 1
// and 500 * 1,000,000. The all-ones value ends in 615, hence 615,000,000, and its quotient needs
// 64-bit seconds. Zero is a valid interval and leaves the timer running.
INSTANTIATE_TEST_SUITE_P(Root, TimerIntervals,
                         ::testing::Values(IntervalCase{"one_and_a_half", 1500, {1, 500'000'000}},
                                           IntervalCase{"below_a_second", 999, {0, 999'000'000}},
                                           IntervalCase{"zero", 0, {0, 0}},
                                           IntervalCase{"two_seconds", 2000, {2, 0}},
                                           IntervalCase{"all_ones", ~u64{0}, {~u64{0} / 1000, 615'000'000}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimersTest, AnUnchangedIntervalLeavesTheRunningTimerAlone) {
  callbacks::set_plain_handler(w().callback_14, &count_tick_1);
  tick(600);
  RootWindow::update_timers(w());  // a restart here would move the next tick to 1600
  // 600 + 400 is exactly the interval of 1000, so a timer is due on reaching its time, not only
  // once past it.
  tick(400);
  EXPECT_EQ(g_ticks_1, 1u);
}

TEST_F(TimersTest, TicksReachTheApplicationsCallbacks) {
  callbacks::set_plain_handler(w().callback_14, &count_tick_1);
  callbacks::set_plain_handler(w().callback_02, &count_tick_2);
  // The first timer is due at each step, the second only at the last, when 10 * 1000 ms have
  // passed.
  for (int i = 0; i < 10; ++i) tick(1000);
  EXPECT_EQ(g_ticks_1, 10u);
  EXPECT_EQ(g_ticks_2, 1u);
  EXPECT_FALSE(w().callback_14.empty()) << "the handler is put back after each tick";
  EXPECT_FALSE(w().callback_12.empty());
}

TEST_F(TimersTest, ATickWithoutAnApplicationHandlerDoesNothing) {
  tick(1000);
  EXPECT_TRUE(w().callback_14.empty());
  // The test never fills callback_12; it holds a handler once the window is made, and a tick must
  // leave it there.
  EXPECT_FALSE(w().callback_12.empty());
}

// A late loop gets one tick, not the ones it missed.
TEST_F(TimersTest, ALateTickIsOneTick) {
  callbacks::set_plain_handler(w().callback_14, &count_tick_1);
  // Three whole intervals fit into 3500 ms, yet the count rises by one.
  tick(3500);
  EXPECT_EQ(g_ticks_1, 1u);
  tick(1000);
  EXPECT_EQ(g_ticks_1, 2u);
}

TEST_F(TimersTest, AFalseRunningCellStopsTheTimer) {
  callbacks::set_plain_handler(w().callback_14, &count_tick_1);
  w().timer_1_running.set(false);
  RootWindow::update_timers(w());
  EXPECT_FALSE(timers::is_running(w().timer_1.word));
  EXPECT_TRUE(timers::is_running(w().timer_2.word));
  // Five intervals pass without a count, so the stopped timer is not merely late.
  tick(5000);
  EXPECT_EQ(g_ticks_1, 0u);
}

// The running cells stay writable after the init; the watches installed by new follow them at the
// next step of the loop, without a call of update_timers.
TEST_F(TimersTest, TheWatchesFollowARunningCellChange) {
  callbacks::set_plain_handler(w().callback_14, &count_tick_1);
  self_handlers::run_pending();  // the watches' first run: nothing to change
  EXPECT_TRUE(timers::is_running(w().timer_1.word));
  w().timer_1_running.set(false);
  EXPECT_TRUE(timers::is_running(w().timer_1.word)) << "nothing acts inside the write";
  self_handlers::run_pending();
  EXPECT_FALSE(timers::is_running(w().timer_1.word));
  tick(2000);
  EXPECT_EQ(g_ticks_1, 0u);
  w().timer_1_running.set(true);
  self_handlers::run_pending();
  EXPECT_TRUE(timers::is_running(w().timer_1.word));
  // The 2000 ms spent stopped left the count at 0, and one interval after the restart brings it to
  // 1.
  tick(1000);
  EXPECT_EQ(g_ticks_1, 1u);
}

TEST_F(TimersTest, DroppingTheWindowEndsItsTimers) {
  // The count covers the whole timer list, so 2 also shows that no other timer is running in it.
  EXPECT_EQ(timers::running_count(), 2u);
  root.reset();
  EXPECT_EQ(timers::running_count(), 0u);
}

// --- The two public invokers -------------------------------------------------------------------

thread_local u64 g_text_bytes = 0;
void take_text(const CountedText& t) { g_text_bytes += t.size(); }

RootWindow* g_window = nullptr;
// A plain handler carries no state, so it finds the window through g_window, which a test must set
// before invoking.
void refill_own_field(const CountedText&) { callbacks::set_plain_handler(g_window->callback_21, &take_text); }

TEST_F(TimersTest, InvokersRunTheStoredHandlerWithTheText) {
  g_text_bytes = 0;
  callbacks::set_plain_handler(w().callback_22, &take_text);
  RootWindow::invoke_callback_22(root, strings::from_slice("abcd"));
  EXPECT_EQ(g_text_bytes, 4u);
  EXPECT_FALSE(w().callback_22.empty());
}

TEST_F(TimersTest, AnInvokerWithoutHandlerOnlyReleasesTheText) {
  w().callback_21.take();  // the init's handler out: the field is empty
  // Opened after take(), so the handler's removal is not counted. The text is made inside the
  // scope and handed over; a net count of 0 means it was released.
  const memory::CounterScope texts;
  RootWindow::invoke_callback_21(root, strings::from_slice("a counted text"));
  EXPECT_EQ(texts.delta_allocations(), 0);
  EXPECT_TRUE(w().callback_21.empty());
}

TEST_F(TimersTest, AHandlerThatRefillsItsOwnFieldStops) {
  g_window = &w();
  callbacks::set_plain_handler(w().callback_21, &refill_own_field);
  // The running handler is out of its field, so the refill succeeds. The stop comes when the
  // invoker goes to put the old handler back and finds the field occupied.
  EXPECT_EQ(stop_kind_of([&] { RootWindow::invoke_callback_21(root, strings::from_slice("x")); }),
            StopKind::with_formatted_message);
  EXPECT_TRUE(w().callback_21.empty()) << "the new handler is dropped, the old one not put back";
}

}  // namespace
}  // namespace ui::main_window_test
