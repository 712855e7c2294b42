/*
 * Times starting and stopping timers, firing them when due, and polling when none is due. A manual
 * clock starting at 0 makes due times independent of real time, and each benchmark resets the
 * timer list before returning.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/timers/clock.h"
#include "platform/timers/timers.h"

namespace ui {
namespace {

struct Tick {
  // Borrowed: the counter must outlive every timer holding this callback, hence the list reset
  // before the benchmark's locals go.
  u64* count;
};
void run(Tick& t) { ++*t.count; }
void run_once(Tick&& t) { ++*t.count; }
using TickCallback = timers::TimerCallbackOf<Tick, &run, &run_once>;

TimerList* list() { return timers::init_timer_list(timers::timer_list_slot(), 0); }

void start_all(std::vector<u64>& fields, u64* count) {
  TimerList* l = list();
  timers::ExclusiveBorrow borrow(*l);
  // A field stores the returned id plus one, so 0 means no timer yet. For 0, f - 1 wraps, but the
  // false flag accompanies it.
  for (u64& f : fields) f = timers::start(l, f != 0, f - 1, 1, 0, 16'000'000, TickCallback::make({count})) + 1;
}

void BM_TimersStartStop(benchmark::State& state) {
  platform::clock::ManualClockScope clock(0);
  std::vector<u64> fields(static_cast<usize>(state.range(0)));
  u64 count = 0;
  for (auto _ : state) {
    start_all(fields, &count);
    // Fields keep their values after the stop, so later rounds pass the earlier ids back to start.
    for (u64 f : fields) timers::stop(f);
  }
  timers::reset_timer_list();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TimersStartStop)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

void BM_TimersFire(benchmark::State& state) {
  platform::clock::ManualClockScope clock(0);
  std::vector<u64> fields(static_cast<usize>(state.range(0)));
  u64 count = 0;
  start_all(fields, &count);
  for (auto _ : state) {
    // 16 ms equals the 16,000,000 ns interval, so each step reaches the next due time.
    platform::clock::advance_ms(16);
    benchmark::DoNotOptimize(timers::fire_due());
  }
  benchmark::DoNotOptimize(count);
  timers::reset_timer_list();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TimersFire)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

void BM_TimersIdleFrame(benchmark::State& state) {
  platform::clock::ManualClockScope clock(0);
  std::vector<u64> fields(static_cast<usize>(state.range(0)));
  u64 count = 0;
  start_all(fields, &count);
  for (auto _ : state) benchmark::DoNotOptimize(timers::fire_due());  // nothing due
  timers::reset_timer_list();
}
BENCHMARK(BM_TimersIdleFrame)->Arg(10000);

}  // namespace
}  // namespace ui
