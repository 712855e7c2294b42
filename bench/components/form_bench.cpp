// The list page's large form (ComponentType10) on a started main window: its create with
// post_init, 1,000 at a time, and a walk of its 110 nodes' rectangles once every cache is up to date.
//
// Counters: allocations_per_form (its record, one per binding holder and handler, and what its
// parts' own inits allocate), ns_per_allocation (the create's time over its allocations), and for
// the walk the allocations it made (0 expected).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/started_window.h"
#include "ui/components/entry_forms/component_type10.h"
#include "ui/popup_handlers/section_c_popups.h"

namespace ui {
namespace {

void BM_FormCreatePostInit(benchmark::State& state) {
  const u64 n = static_cast<u64>(state.range(0));
  bench_support::StartedWindow s;
  const InstanceWeak page = section_c_handle(s.root).downgrade();
  std::vector<InstanceHandle> forms;
  forms.reserve(n);
  u64 allocations = 0;
  f64 seconds = 0;
  for (auto _ : state) {
    const memory::CounterScope scope;
    const auto start = std::chrono::steady_clock::now();
    for (u64 i = 0; i < n; ++i) {
      forms.push_back(std::move(*ComponentType10::create(page)));
      ComponentType10::post_init(forms.back());
    }
    seconds += std::chrono::duration<f64>(std::chrono::steady_clock::now() - start).count();
    allocations = scope.allocations_made();
    state.PauseTiming();
    forms.clear();
    state.ResumeTiming();
  }
  const f64 per_form = static_cast<f64>(allocations) / static_cast<f64>(n);
  state.counters["allocations_per_form"] = per_form;
  state.counters["ns_per_allocation"] =
      seconds * 1e9 / (static_cast<f64>(state.iterations()) * static_cast<f64>(n) * per_form);
  state.SetItemsProcessed(static_cast<i64>(state.iterations() * n));
}
BENCHMARK(BM_FormCreatePostInit)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FormWalk(benchmark::State& state) {
  bench_support::StartedWindow s;
  InstanceHandle form = std::move(*ComponentType10::create(section_c_handle(s.root).downgrade()));
  ComponentType10::post_init(form);
  const ComponentOps& ops = *form.operations();
  ItemRect at{};
  for (u32 i = 0; i < 110; ++i) ops.item_rect(&at, form.ref(), i);
  u64 allocations = 0;
  for (auto _ : state) {
    const memory::CounterScope scope;
    for (u32 i = 0; i < 110; ++i) {
      ops.item_rect(&at, form.ref(), i);
      benchmark::DoNotOptimize(at);
    }
    allocations += scope.allocations_made();
  }
  state.counters["allocations_in_walk"] = static_cast<double>(allocations);
}
BENCHMARK(BM_FormWalk);

}  // namespace
}  // namespace ui
