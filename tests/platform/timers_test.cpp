/*
 * Drives the thread's timer list from start to callback under a manual clock, so in the fixture's
 * tests time moves only when a test advances it. `start` puts a Probe into a callback and stores
 * id + 1 in the caller's field, with 0 for no timer; `fire_due` then runs what is due, and the
 * Probe reports each run and its own destruction to a Counters. The list outlives a single test,
 * so the fixture resets it before and after each one. The last test checks the clock by itself,
 * including its return to real time.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/timers/clock.h"
#include "platform/timers/timers.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

struct Counters {
  int runs = 0;
  int once = 0;
  int destroyed = 0;
};

// A callback record that counts what happens to it; `action` runs inside each firing.
struct Probe {
  // Not owned: the counters must outlive the timer, because the destructor writes to them.
  Counters* counters;
  void (*action)(Probe&) = nullptr;
  u64* field = nullptr;  // the timer field the action works on
  // Cleared in a moved-from probe, so a move into the callback record does not count as a
  // destruction.
  bool live = true;

  Probe(Counters* c, void (*a)(Probe&) = nullptr, u64* f = nullptr) : counters(c), action(a), field(f) {}
  Probe(Probe&& o) noexcept : counters(o.counters), action(o.action), field(o.field), live(std::exchange(o.live, false)) {}
  Probe& operator=(Probe&&) = delete;
  ~Probe() {
    if (live) ++counters->destroyed;
  }
};

void run(Probe& p) {
  ++p.counters->runs;
  if (p.action != nullptr) p.action(p);
}
// Takes an rvalue reference but moves nothing out, so the record stays live and is still counted
// once when it is destroyed.
void run_once(Probe&& p) {
  ++p.counters->once;
  if (p.action != nullptr) p.action(p);
}
using ProbeCallback = timers::TimerCallbackOf<Probe, &run, &run_once>;

class Timers : public testing::Test {
 protected:
  void SetUp() override { timers::reset_timer_list(); }
  // The reset comes before the check: it drops the remaining timers, whose callbacks hold blocks
  // and still write to the counters below.
  void TearDown() override {
    timers::reset_timer_list();
    EXPECT_EQ(scope_.delta_allocations(), 0) << "leaked blocks";
  }

  TimerList* list() { return timers::init_timer_list(timers::timer_list_slot(), 0); }

  // The callers' protocol: exclusive borrow around start, field = id + 1.
  void start(u64& field, u32 mode, u64 seconds, u32 nanoseconds, Probe probe) {
    // With field 0, field - 1 wraps to the largest u64, which the false flag before it marks as no
    // id. With field 5 the timer of id 4 is restarted. The borrow ends on return, before a test
    // calls `fire_due`.
    TimerList* l = list();
    timers::ExclusiveBorrow borrow(*l);
    field = timers::start(l, field != 0, field - 1, mode, seconds, nanoseconds, ProbeCallback::make(std::move(probe))) + 1;
  }

  memory::CounterScope scope_;
  platform::clock::ManualClockScope clock_{1000};
  Counters c_;
  Counters c2_;  // for a second callback; outlives the timers (the teardown drops them)
  Counters c3_;
};

TEST_F(Timers, FieldZeroAndGoneTimersAreAccepted) {
  u64 never = 0;
  timers::stop(never);  // before any list exists
  EXPECT_FALSE(timers::is_running(never));
  EXPECT_EQ(timers::interval(never), TimerInterval{});
  timers::drop_timer(never);
  EXPECT_EQ(never, 0u);
  u64 stale = 12345;  // names no timer
  timers::stop(stale);
  EXPECT_FALSE(timers::is_running(stale));
  EXPECT_EQ(timers::fire_due(), 0u);
}

TEST_F(Timers, RepeatingTimerFiresOncePerIntervalOnlyInFireDue) {
  u64 field = 0;
  start(field, 1, 1, 0, Probe(&c_));
  EXPECT_NE(field, 0u);
  EXPECT_TRUE(timers::is_running(field));
  EXPECT_EQ(timers::interval(field), (TimerInterval{1, 0}));
  platform::clock::advance_ms(999);
  EXPECT_EQ(timers::fire_due(), 0u);
  platform::clock::advance_ms(1);
  EXPECT_EQ(c_.runs, 0) << "a due timer waits for fire_due";
  EXPECT_EQ(timers::fire_due(), 1u);
  EXPECT_EQ(timers::fire_due(), 0u);
  platform::clock::advance_ms(1000);
  EXPECT_EQ(timers::fire_due(), 1u);
  EXPECT_EQ(c_.runs, 2);
  EXPECT_EQ(c_.destroyed, 0) << "a repeating timer keeps its callback";
  EXPECT_TRUE(timers::is_running(field));
}

// Started at 1000 ms, the ticks would fall at 1100, 1200 and 1300. At 1350 they give one firing,
// and the next is due at 1450, a full interval from now, not at 1400.
TEST_F(Timers, MissedTicksAreNotReplayed) {
  u64 field = 0;
  start(field, 1, 0, 100'000'000, Probe(&c_));  // 100 ms
  platform::clock::advance_ms(350);
  EXPECT_EQ(timers::fire_due(), 1u);
  EXPECT_EQ(*timers::next_deadline_ns(), platform::clock::now_ns() + 100'000'000);
}

TEST_F(Timers, SingleShotFiresOnceThroughTheConsumingCall) {
  u64 field = 0;
  start(field, 0, 0, 500'000'000, Probe(&c_));
  platform::clock::advance_ms(500);
  EXPECT_EQ(timers::fire_due(), 1u);
  EXPECT_EQ(c_.once, 1);
  EXPECT_EQ(c_.runs, 0);
  EXPECT_EQ(c_.destroyed, 1);
  EXPECT_FALSE(timers::is_running(field));
  // The fired timer keeps its entry: it no longer runs, yet its interval can still be read.
  EXPECT_EQ(timers::interval(field), (TimerInterval{0, 500'000'000}));
  platform::clock::advance_ms(5000);
  EXPECT_EQ(timers::fire_due(), 0u);
}

TEST_F(Timers, RestartWithPreviousIdKeepsTheIdAndDropsTheOldCallback) {
  u64 field = 0;
  start(field, 1, 1, 0, Probe(&c_));
  const u64 first = field;
  platform::clock::advance_ms(600);
  Counters& second = c2_;
  start(field, 1, 2, 0, Probe(&second));
  EXPECT_EQ(field, first);
  EXPECT_EQ(c_.destroyed, 1);
  EXPECT_EQ(timers::interval(field), (TimerInterval{2, 0}));
  // Restarted at 1600 ms with 2 s, it is due at 3600; the first deadline of 2000 passes without a
  // run.
  platform::clock::advance_ms(1999);  // the countdown restarted at the restart
  EXPECT_EQ(timers::fire_due(), 0u);
  platform::clock::advance_ms(1);
  EXPECT_EQ(timers::fire_due(), 1u);
  EXPECT_EQ(second.runs, 1);
  EXPECT_EQ(c_.runs, 0);
}

TEST_F(Timers, StopDropsTheCallbackAndIdsAreNeverReused) {
  u64 a = 0, b = 0;
  start(a, 1, 1, 0, Probe(&c_));
  const u64 first = a;
  timers::stop(a);
  EXPECT_EQ(c_.destroyed, 1) << "a stopped timer holds no callback";
  EXPECT_FALSE(timers::is_running(a));
  platform::clock::advance_ms(5000);
  EXPECT_EQ(timers::fire_due(), 0u);
  timers::drop_timer(a);
  EXPECT_EQ(a, 0u);
  start(b, 1, 1, 0, Probe(&c2_));
  EXPECT_EQ(b, first + 1) << "ids only grow";
  u64 stale = first;  // the dropped timer's field value
  EXPECT_FALSE(timers::is_running(stale));
  timers::stop(stale);
  EXPECT_TRUE(timers::is_running(b));
  // Restarting with an id that is gone starts a new timer.
  u64 gone = first;
  start(gone, 1, 1, 0, Probe(&c3_));
  EXPECT_EQ(gone, first + 2);
  // A fresh list (as after the thread's list was reset) keeps counting.
  timers::reset_timer_list();
  u64 later = 0;
  start(later, 1, 1, 0, Probe(&c_));
  // first + 2 went to `gone`, and the count goes on across the reset, so a field kept from the old
  // list names nothing in the new one.
  EXPECT_EQ(later, first + 3);
}

TEST_F(Timers, ZeroIntervalIsScheduledAsOneMillisecond) {
  u64 field = 0;
  start(field, 1, 0, 0, Probe(&c_));
  EXPECT_EQ(timers::interval(field), TimerInterval{}) << "reported as given";
  EXPECT_EQ(timers::fire_due(), 0u) << "not due at once";
  // Ten steps of 0.1 ms make up the 1 ms the timer waits, so only the last step fires it.
  for (int i = 0; i < 10; ++i) {
    platform::clock::advance_ns(100'000);  // 0.1 ms
    timers::fire_due();
  }
  EXPECT_EQ(c_.runs, 1);
}

TEST(TimerInterval, MillisecondsSplitIntoSecondsAndNanoseconds) {
  EXPECT_EQ(timers::from_milliseconds(1500), (TimerInterval{1, 500'000'000}));
  EXPECT_EQ(timers::from_milliseconds(999), (TimerInterval{0, 999'000'000}));
  EXPECT_EQ(timers::from_milliseconds(0), (TimerInterval{0, 0}));
  EXPECT_EQ(timers::from_milliseconds(10000), (TimerInterval{10, 0}));
  // The largest u64 ends in 615, so 615 ms remain after the whole seconds. Multiplying to
  // nanoseconds before splitting would overflow.
  EXPECT_EQ(timers::from_milliseconds(~u64{0}).nanoseconds, 615'000'000u);
}

TEST_F(Timers, NanosecondsCarryIntoSeconds) {
  u64 field = 0;
  // 2.5 s still fits in u32 nanoseconds; two whole seconds carry over, giving 1 + 2 = 3 s and
  // 500,000,000 ns.
  start(field, 1, 1, 2'500'000'000u, Probe(&c_));
  EXPECT_EQ(timers::interval(field), (TimerInterval{3, 500'000'000}));
}

// A callback may stop, drop or restart its own timer, or start another one.
void stop_own(Probe& p) { timers::stop(*p.field); }
void drop_own(Probe& p) { timers::drop_timer(*p.field); }
// Takes the exclusive borrow itself, so `fire_due` must have given its own back before it calls a
// callback. The restart replaces the callback that is running, and p.field is read again after
// that call, so the running record has to last until this function returns.
void restart_own(Probe& p) {
  TimerList* l = timers::init_timer_list(timers::timer_list_slot(), 0);
  timers::ExclusiveBorrow borrow(*l);
  // Static, because the new probe is destroyed only after this call has returned; its counts stay
  // out of the test's c_.
  static Counters replacement;
  *p.field = timers::start(l, true, *p.field - 1, 1, 5, 0, ProbeCallback::make(Probe(&replacement))) + 1;
}
u64 g_other = 0;
void start_other(Probe& p) {
  TimerList* l = timers::init_timer_list(timers::timer_list_slot(), 0);
  timers::ExclusiveBorrow borrow(*l);
  g_other = timers::start(l, false, 0, 1, 0, 0, ProbeCallback::make(Probe(p.counters))) + 1;
}
// The outer `fire_due` is still at work, so the inner call must run nothing.
void nested_fire(Probe&) { EXPECT_EQ(timers::fire_due(), 0u); }
void reset_list(Probe&) { timers::reset_timer_list(); }

struct SelfCase {
  const char* name;
  void (*action)(Probe&);
  bool running_after;
  int destroyed_after;
};

class TimersSelf : public Timers, public testing::WithParamInterface<SelfCase> {};

TEST_P(TimersSelf, CallbackChangesItsOwnTimerSafely) {
  const SelfCase& sc = GetParam();
  u64 field = 0;
  g_other = 0;
  start(field, 1, 1, 0, Probe(&c_, sc.action, &field));
  platform::clock::advance_ms(1000);
  EXPECT_EQ(timers::fire_due(), 1u);
  EXPECT_EQ(c_.runs, 1);
  EXPECT_EQ(timers::is_running(field), sc.running_after);
  EXPECT_EQ(c_.destroyed, sc.destroyed_after);
  // Only start_other sets this. After 1 ms its timer alone is due, as the first one's next tick is
  // 1000 ms after its last.
  if (g_other != 0) {
    EXPECT_EQ(c_.runs, 1) << "a timer started by a callback runs in a later call";
    platform::clock::advance_ms(1);     // interval 0 runs as 1 ms
    EXPECT_EQ(timers::fire_due(), 1u);
    timers::drop_timer(g_other);
  }
}

INSTANTIATE_TEST_SUITE_P(Timers, TimersSelf,
                         testing::Values(SelfCase{"stop", &stop_own, false, 1}, SelfCase{"drop", &drop_own, false, 1},
                                         SelfCase{"restart", &restart_own, true, 1},
                                         SelfCase{"start_other", &start_other, true, 0},
                                         SelfCase{"nested_fire_runs_nothing", &nested_fire, true, 0},
                                         SelfCase{"reset_the_whole_list", &reset_list, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Timers, BorrowedListStops) {
  TimerList* l = list();
  timers::ExclusiveBorrow borrow(*l);
  EXPECT_STOP(StopKind::already_borrowed, timers::ExclusiveBorrow again(*l));
  EXPECT_EQ(l->borrow, -1);
}

TEST_F(Timers, EndingThreadDropsCallbacksAndRefusesNewLists) {
  u64 field = 0;
  start(field, 1, 1, 0, Probe(&c_));
  // Once the thread is ending, the slot goes to state 2, `init_timer_list` answers null and
  // `start` stops on that null list.
  timers::reset_timer_list(/*thread_ending=*/true);
  EXPECT_EQ(c_.destroyed, 1);
  EXPECT_EQ(timers::timer_list_slot()->state, 2);
  EXPECT_EQ(timers::init_timer_list(timers::timer_list_slot(), 0), nullptr);
  EXPECT_FALSE(timers::is_running(field));
  timers::drop_timer(field);  // a record dropped after the list is gone
  EXPECT_THROW(timers::start(nullptr, false, 0, 1, 1, 0, {}), Stop);
}

TEST_F(Timers, IdleAndRepeatingFramesAllocateNothing) {
  u64 field = 0;
  start(field, 1, 0, 16'000'000, Probe(&c_));
  // Opened after the start, whose callback takes a block, so only the frames count. A firing falls
  // on every sixteenth step.
  memory::CounterScope frame;
  for (int i = 0; i < 100; ++i) {
    platform::clock::advance_ms(1);
    timers::fire_due();
    (void)timers::next_deadline_ns();
    (void)timers::is_running(field);
  }
  EXPECT_GT(c_.runs, 0);
  EXPECT_EQ(frame.allocations_made(), 0u);
}

TEST(PlatformClock, ManualScopeAndAnimationTickShareOneClock) {
  {
    platform::clock::ManualClockScope manual(1000);
    EXPECT_TRUE(platform::clock::is_manual());
    EXPECT_EQ(runtime::animation_tick(), 1000u);
    platform::clock::advance_ms(250);
    EXPECT_EQ(platform::clock::now_ms(), 1250u);
    EXPECT_EQ(runtime::animation_clock(), 1250u);
    {
      // Scopes nest: the end of the inner one brings back the outer time of 1250 ms.
      platform::clock::ManualClockScope inner(5);
      EXPECT_EQ(runtime::animation_tick(), 5u);
    }
    EXPECT_EQ(runtime::animation_tick(), 1250u);
    platform::clock::advance_ms(~u64{0});
    EXPECT_EQ(platform::clock::now_ns(), ~u64{0}) << "advancing saturates";
  }
  EXPECT_FALSE(platform::clock::is_manual());
  const u64 a = platform::clock::now_ns();
  platform::clock::advance_ms(100'000);  // no effect on the monotonic clock
  EXPECT_GE(platform::clock::now_ns(), a);
  // The ignored advance would have been 100 s, so the bound of 60 s tells it apart from real time
  // passing.
  EXPECT_LT(platform::clock::now_ns() - a, u64{60'000'000'000});
}

}  // namespace
}  // namespace ui
