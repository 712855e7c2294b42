/*
 * Times three costs with Google Benchmark: running the event loop with N live timers, polling N
 * self handlers that are not due, and showing and closing one popup while N others stay open. Each
 * benchmark builds its N objects before the timed loop, so only the repeated operation is
 * measured, and hands N to the library, which fits the timings to a linear cost.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/handles/component_ops.h"
#include "platform/timers/clock.h"
#include "platform/timers/timers.h"
#include "platform/window/event_loop.h"
#include "platform/window/headless_window.h"
#include "platform/window/popup_service.h"
#include "platform/window/self_handler.h"

namespace ui {
namespace {

struct Tick {
  u64* count;
};
void run(Tick& t) { ++*t.count; }
void run_once(Tick&& t) { ++*t.count; }
using TickCallback = timers::TimerCallbackOf<Tick, &run, &run_once>;

// One loop run of 100 ms on the manual clock with N timers of 1 ms: 100 steps, N firings each.
void BM_EventLoopWithTimers(benchmark::State& state) {
  platform::clock::ManualClockScope clock(0);
  WindowPort port = platform::make_headless_window();
  (void)window::show(port);
  u64 count = 0;
  {
    TimerList* list = timers::init_timer_list(timers::timer_list_slot(), 0);
    timers::ExclusiveBorrow borrow(*list);
    // The interval is in nanoseconds: 1'000'000 is the 1 ms that gives each timer 100 firings per
    // run.
    for (i64 i = 0; i < state.range(0); ++i) timers::start(list, false, 0, 1, 0, 1'000'000, TickCallback::make({&count}));
  }
  for (auto _ : state) {
    EventLoop loop = window::event_loop_of(port);
    // The clock is not set back between iterations, so the deadline is taken from the current
    // time: a run that starts at 0 ends at 100, the next at 200.
    loop.deadline_ms = platform::clock::now_ms() + 100;
    benchmark::DoNotOptimize(platform::run_event_loop(loop));
  }
  benchmark::DoNotOptimize(count);
  // Each callback points at the local count, so the timers go before it leaves scope.
  timers::reset_timer_list();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EventLoopWithTimers)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

// The cost every loop step pays for N idle self handlers (none due).
void BM_SelfHandlersIdle(benchmark::State& state) {
  // Sized once, because set receives the address of each element and a reallocation would move
  // them.
  std::vector<SelfHandlerField> fields(static_cast<usize>(state.range(0)));
  for (SelfHandlerField& f : fields) self_handlers::set(&f, [](InstanceHandle) {}, InstanceWeak(), 0);
  // This untimed call deals with the handlers just set, so the timed calls find none due.
  self_handlers::run_pending();
  for (auto _ : state) benchmark::DoNotOptimize(self_handlers::run_pending());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SelfHandlersIdle)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

struct Plain {
  u64 word = 0;
};
ItemPointer no_item(InstanceRef, u32 i) { panic::index_out_of_bounds(i, 0); }
std::pair<const void*, u64> no_tree(InstanceRef) { return {nullptr, 0}; }
// Entries are positional and must follow the member order of ComponentOps. The u32{0} and u64{0}
// fix the lambdas' return types; a plain 0 would deduce int and not convert to the function
// pointer.
constexpr ComponentOps kPlainOps{
    [](InstanceRef, u64, u8, TreeVisitor) -> WalkResult { return kWalkContinue; }, &no_item,
    [](InstanceRef, u32) { return DynamicSpan{0, 0}; }, [](InstanceRef, u32, u64, InstanceWeak*) {}, &no_tree,
    [](InstanceRef, ItemWeak*) {}, [](InstanceRef) { return false; }, [](InstanceRef) { return kNotARow; },
    [](LayoutConstraints* o, InstanceRef, u32) { return o; }, [](ItemRect* o, InstanceRef, u32) { return o; },
    [](InstanceRef, u32) { return u32{0}; }, [](InstanceRef, u32, u32, CountedText*) { return false; },
    [](InstanceRef, u32, const ItemAction*) {}, [](InstanceRef, u32) { return u32{0}; },
    [](InstanceRef) { return u64{0}; }, [](InstanceRef, bool, OptionalWindowPort* o) { o->reset(); },
    &destroy_record_of<Plain>, &free_record_default};

// Showing a popup and closing it again, with N other popups open.
void BM_PopupShowClose(benchmark::State& state) {
  WindowPort port = platform::make_headless_window();
  WindowInternals* in = port.internals();
  InstanceHandle owner = make_counted(Plain{}, &kPlainOps);
  InstanceHandle popup = make_counted(Plain{}, &kPlainOps);
  for (i64 i = 0; i < state.range(0); ++i) popup::show(in, popup, 0, 0, 2, {owner.clone(), 0}, false);
  for (auto _ : state) {
    const PopupId id = popup::show(in, popup, 1, 2, 2, {owner.clone(), 0}, false);
    popup::close(in, id);
    // Emptied each round so that neither list grows with the iteration count.
    in->state.shown_popups.clear();
    in->closed_popups.clear();
  }
  popup::close_all(in);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PopupShowClose)->Arg(1)->Arg(10)->Arg(100)->Complexity(benchmark::oN);

}  // namespace
}  // namespace ui
