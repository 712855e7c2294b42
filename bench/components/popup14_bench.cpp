// Popup14 over 1,000 rows on a started main window: one wheel step on the vertical bar (the
// handler, then the thumb's position read again), and one opening with every row built.
//
// Counters: allocations_per_step (must be 0: a step writes one offset and re-evaluates the
// thumb), allocations_per_row of an opening (the popup's record, binding holders and handler
// blocks, shared out over its rows, plus each row's own record, holders, handlers and label).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/models/vec_row_source.h"
#include "bench/support/started_window.h"
#include "ui/popup_handlers/popup14_builder.h"

namespace ui {
namespace {

constexpr u64 kRows = 1000;

struct Bench : bench_support::StartedWindow {
  std::vector<CountedText> texts;

  Bench() {
    for (u64 i = 0; i < kRows; ++i) texts.push_back(strings::from_slice("row " + std::to_string(i)));
    Global05& g = *globals_of(w().self_ref).global05;
    kit::set(g.cell<4>(), VecRowSource<CountedText>::make(std::span<const CountedText>(texts)));
    std::vector<i32> states(kRows, 0);
    kit::set(g.cell<10>(), VecRowSource<i32>::make(std::span<const i32>(states)));
  }
  RootWindow& w() { return window(); }
  void open() { Popup14::build_and_show(kit::part_handle(root, &w().embedded10)); }
  InstanceHandle popup() { return StartedWindow::popup(w().embedded10.popup_id_p2_80); }
  // Every row built, as the window's walk of the list does.
  u64 build_rows(const InstanceHandle& p) {
    benchmark::DoNotOptimize(p.as<Popup14>().list_layout_cache.get());
    return p.as<Popup14>().rows.inner.entries.size();
  }
};

void Popup14WheelStep(benchmark::State& state) {
  Bench b;
  b.open();
  const InstanceHandle p = b.popup();
  Popup14& r = p.as<Popup14>();
  b.build_rows(p);
  kit::set(r.root_item.height, 400.0f);
  benchmark::DoNotOptimize(r.vbar_thumb_pos.get());
  f32 delta = -10;
  const memory::CounterScope counters;
  for (auto _ : state) {
    benchmark::DoNotOptimize(callbacks::invoke(r.vbar.thumb_input.scroll_event, ScrollEvent{0, delta}));
    benchmark::DoNotOptimize(r.vbar_thumb_pos.get());
    delta = -delta;
  }
  state.counters["allocations_per_step"] =
      benchmark::Counter(static_cast<f64>(counters.allocations_made()), benchmark::Counter::kAvgIterations);
  state.counters["range"] = r.v_scroll_range.get();
}
BENCHMARK(Popup14WheelStep);

void Popup14Open(benchmark::State& state) {
  Bench b;
  u64 rows = 0;
  u64 allocations = 0;
  for (auto _ : state) {
    const memory::CounterScope counters;
    b.open();
    rows = b.build_rows(b.popup());
    allocations += counters.allocations_made();
  }
  const f64 per = static_cast<f64>(state.iterations()) * static_cast<f64>(rows == 0 ? 1 : rows);
  state.counters["allocations_per_row"] = static_cast<f64>(allocations) / per;
  state.counters["rows"] = static_cast<f64>(rows);
}
BENCHMARK(Popup14Open)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ui
