// The window's layout holders (every box's cache and constraint cells of the window and of its
// four inline pages) on a started window.
//
// BM_FirstLayoutRead: a fresh window per iteration (not timed), then one read of every holder:
//   each is evaluated once ("evaluated" counts the holders whose binding went from dirty to clean).
// BM_SettledLayoutRead: the same read with nothing changed: nothing evaluated, nothing allocated.
// BM_WidthChange: a new window width, then the read; "dirtied" is the number of holders the write
//   made dirty (the ones downstream of the width).
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/support/started_window.h"
#include "tests/main_window/layout_holders.h"

namespace ui {
namespace {

using main_window_test::dirty_count;
using main_window_test::layout_holders;
using main_window_test::LayoutHolder;
using main_window_test::read_all;

// A started window of 1280 x 800.
struct SizedWindow : bench_support::StartedWindow {
  SizedWindow() {
    if (!root) return;
    names::width(window()).set(1280.0f);
    names::height(window()).set(800.0f);
  }
};

void BM_FirstLayoutRead(benchmark::State& state) {
  u64 evaluated = 0, holders = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<SizedWindow> s(std::in_place);
    if (!*s) return state.SkipWithError("RootWindow::new failed");
    std::vector<LayoutHolder> all = layout_holders(s->window());
    const u64 before = dirty_count(all);
    state.ResumeTiming();
    read_all(all);
    state.PauseTiming();
    evaluated += before - dirty_count(all);
    holders = all.size();
    all.clear();
    s.reset();
    state.ResumeTiming();
  }
  state.counters["holders"] = static_cast<double>(holders);
  state.counters["evaluated"] = static_cast<double>(evaluated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstLayoutRead)->Unit(benchmark::kMicrosecond);

void BM_SettledLayoutRead(benchmark::State& state) {
  SizedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  const std::vector<LayoutHolder> all = layout_holders(s.window());
  read_all(all);
  const memory::CounterScope reads;
  for (auto _ : state) read_all(all);
  if (reads.allocations_made() != 0) state.SkipWithError("a clean read allocated");
  state.counters["allocations"] = static_cast<double>(reads.allocations_made());
  state.counters["dirty"] = static_cast<double>(dirty_count(all));
  state.SetItemsProcessed(static_cast<i64>(state.iterations() * all.size()));
}
BENCHMARK(BM_SettledLayoutRead);

void BM_WidthChange(benchmark::State& state) {
  SizedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  RootWindow& r = s.window();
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
}
BENCHMARK(BM_WidthChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
