// The window's layout holders (every box's cache and constraint cells of the window and of its
// four inline pages) on a started window.
//
// BM_FirstLayoutRead: a fresh window per iteration (not timed), then one read of every holder:
//   each is evaluated once ("evaluated" counts the holders whose binding went from dirty to clean).
// BM_SettledLayoutRead: the same read with nothing changed: nothing evaluated, nothing allocated.
// BM_WidthChange: a new window width, then the read; "dirtied" is the number of holders the write
//   made dirty (the ones downstream of the width).
#include <benchmark/benchmark.h>

#include "platform/timers/timers.h"
#include "tests/main_window/layout_holders.h"

namespace ui {
namespace {

using main_window_test::dirty_count;
using main_window_test::layout_holders;
using main_window_test::LayoutHolder;
using main_window_test::read_all;

InstanceHandle started(benchmark::State& state) {
  Result<InstanceHandle> made = RootWindow::new_window();
  if (!made) {
    state.SkipWithError("RootWindow::new failed");
    return {};
  }
  RootWindow& r = made->as<RootWindow>();
  names::width(r).set(1280.0f);
  names::height(r).set(800.0f);
  return std::move(*made);
}

void BM_FirstLayoutRead(benchmark::State& state) {
  timers::reset_timer_list();
  u64 evaluated = 0, holders = 0;
  for (auto _ : state) {
    state.PauseTiming();
    InstanceHandle root = started(state);
    if (!root) return;
    const std::vector<LayoutHolder> all = layout_holders(root.as<RootWindow>());
    const u64 before = dirty_count(all);
    state.ResumeTiming();
    read_all(all);
    state.PauseTiming();
    evaluated += before - dirty_count(all);
    holders = all.size();
    root.reset();
    timers::reset_timer_list();
    state.ResumeTiming();
  }
  state.counters["holders"] = static_cast<double>(holders);
  state.counters["evaluated"] = static_cast<double>(evaluated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstLayoutRead)->Unit(benchmark::kMicrosecond);

void BM_SettledLayoutRead(benchmark::State& state) {
  timers::reset_timer_list();
  InstanceHandle root = started(state);
  if (!root) return;
  const std::vector<LayoutHolder> all = layout_holders(root.as<RootWindow>());
  read_all(all);
  const memory::CounterScope reads;
  for (auto _ : state) read_all(all);
  if (reads.allocations_made() != 0) state.SkipWithError("a clean read allocated");
  state.counters["allocations"] = static_cast<double>(reads.allocations_made());
  state.counters["dirty"] = static_cast<double>(dirty_count(all));
  state.SetItemsProcessed(static_cast<i64>(state.iterations() * all.size()));
  root.reset();
  timers::reset_timer_list();
}
BENCHMARK(BM_SettledLayoutRead);

void BM_WidthChange(benchmark::State& state) {
  timers::reset_timer_list();
  InstanceHandle root = started(state);
  if (!root) return;
  RootWindow& r = root.as<RootWindow>();
  const std::vector<LayoutHolder> all = layout_holders(r);
  read_all(all);
  u64 dirtied = 0;
  f32 width = 1280;
  for (auto _ : state) {
    width = width == 1280 ? 1300 : 1280;
    names::width(r).set(width);
    dirtied = dirty_count(all);
    read_all(all);
  }
  state.counters["dirtied"] = static_cast<double>(dirtied);
  state.counters["holders"] = static_cast<double>(all.size());
  root.reset();
  timers::reset_timer_list();
}
BENCHMARK(BM_WidthChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
