// The panels' inits, item queries and a width change, on a started main window.
//
// BM_PanelInit<N>: the panel's init run again on the started window's record (it keeps the first
// self reference and context and installs every binding and handler again), per init; counters
// give its allocations, which are its binding holders, handlers and the part inits' own.
// BM_TabSwitch: panel three's shown group changed and its four clip flags read, per switch.
// BM_PanelQueries<N>: every item query of every local index of the panel, per sweep; "allocations"
// counts what a sweep allocates (0).
// BM_WidthChange: panel two's width written, then every layout and geometry cell of the panel
// read; "evaluations" counts the bindings re-evaluated by one change, against "bound" cells read.
// BM_StatusToggle<Cell>: a Global09 flag toggled, then the layout of panel three's status part
// (the information row, the second body, the top box) read; per toggle. Cell 7 creates and drops
// IfPart39 (its allocations are the instance's record and holders), cell 1 is read by no
// condition (nothing allocated).
#include <benchmark/benchmark.h>

#include "bench/support/started_window.h"

namespace ui {
namespace {

template <class Panel>
Panel& panel_of(RootWindow& w) {
  if constexpr (std::is_same_v<Panel, Embedded07>) {
    return w.embedded07;
  } else if constexpr (std::is_same_v<Panel, Embedded10>) {
    return w.embedded10;
  } else {
    return w.embedded16;
  }
}

template <class Panel>
void BM_PanelInit(benchmark::State& state) {
  bench_support::StartedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  Panel& p = panel_of<Panel>(s.window());
  const memory::CounterScope all;
  for (auto _ : state) {
    InstanceHandle handle = kit::part_handle(s.root, &p);
    Panel::init(std::move(handle), tree::context_of(p.self_ref));
  }
  state.counters["allocations/init"] = static_cast<double>(all.allocations_made()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PanelInit<Embedded07>)->Iterations(200);
BENCHMARK(BM_PanelInit<Embedded10>)->Iterations(200);
BENCHMARK(BM_PanelInit<Embedded16>)->Iterations(50);

template <class Panel, u32 Last>
void BM_PanelQueries(benchmark::State& state) {
  bench_support::StartedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  Panel& p = panel_of<Panel>(s.window());
  auto sweep = [&] {
    for (u32 d = 0; d <= Last; ++d) {
      ItemRect r{};
      Panel::item_rect(&r, p, d);
      benchmark::DoNotOptimize(r);
      benchmark::DoNotOptimize(Panel::item_role(d));
      benchmark::DoNotOptimize(Panel::item_actions(d));
      CountedText t;
      benchmark::DoNotOptimize(Panel::item_string_property(p, d, 12, &t));
    }
  };
  sweep();  // the first sweep evaluates the caches
  const memory::CounterScope scope;
  for (auto _ : state) sweep();
  state.counters["allocations"] = static_cast<double>(scope.allocations_made());
  state.SetItemsProcessed(static_cast<i64>(state.iterations()) * (Last + 1));
}
BENCHMARK(BM_PanelQueries<Embedded07, 147>);
BENCHMARK(BM_PanelQueries<Embedded10, 129>);
BENCHMARK(BM_PanelQueries<Embedded16, 430>);

// Panel three's tab switched through the four groups, and the four clip flags and the shown
// group's content size read after each switch: nothing is allocated (the counter stays 0).
void BM_TabSwitch(benchmark::State& state) {
  bench_support::StartedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  Embedded16& p = s.window().embedded16;
  auto read = [&] {
    benchmark::DoNotOptimize(p.group_1_title_item_1.flag.get());
    benchmark::DoNotOptimize(p.group_2_title_item_1.flag.get());
    benchmark::DoNotOptimize(p.group_3_title_item_1.flag.get());
    benchmark::DoNotOptimize(p.group_4_title_item_1.flag.get());
    benchmark::DoNotOptimize(p.group_2_title_item_2.viewport_height.get());
  };
  read();
  i32 index = 0;
  const memory::CounterScope scope;
  for (auto _ : state) {
    index = (index + 1) % 4;
    kit::set(p.embedded11_1.current_index, index);
    read();
  }
  state.counters["allocations"] = static_cast<double>(scope.allocations_made());
}
BENCHMARK(BM_TabSwitch);

// Panel two's width written, then every cache of the panel and the geometry cells read: only the
// width's readers are evaluated again. A cache solved again is one new array, so the allocations
// per change count the caches re-solved (the rows and what reads them), of the twelve.
void BM_WidthChange(benchmark::State& state) {
  bench_support::StartedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  Embedded10& p = s.window().embedded10;
  PropertyCell<CountedArray<f32>>* caches[] = {&p.layout1_cache, &p.layout2_cache,  &p.layout3_cache,
                                               &p.layout4_cache, &p.layout5_cache,  &p.layout6_cache,
                                               &p.layout7_cache, &p.layout8_cache,  &p.layout9_cache,
                                               &p.layout10_cache, &p.layout11_cache, &p.layout12_cache};
  auto read_all = [&] {
    for (auto* c : caches) benchmark::DoNotOptimize(c->get());
    benchmark::DoNotOptimize(p.trio_4.pos_a.get());
    benchmark::DoNotOptimize(p.cursor_2.width.get());
    benchmark::DoNotOptimize(p.section2_label2.width.get());
  };
  read_all();
  f32 width = 800;
  const memory::CounterScope scope;
  for (auto _ : state) {
    width = width == 800 ? 801 : 800;
    kit::set(p.width, width);
    read_all();
  }
  state.counters["caches re-solved/change"] =
      static_cast<double>(scope.allocations_made()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WidthChange);

template <usize Cell>
void BM_StatusToggle(benchmark::State& state) {
  bench_support::StartedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  RootWindow& w = s.window();
  Embedded12& p = w.embedded16.embedded12;
  kit::set(p.width, 700.0f);
  kit::set(p.height, 900.0f);
  auto& flag = globals_of(p.self_ref).global09->cell<Cell>();
  auto read_layout = [&] {
    benchmark::DoNotOptimize(p.section_2_info_row_layout_cache.get());
    benchmark::DoNotOptimize(p.section_2_body_layout_cache.get());
    benchmark::DoNotOptimize(p.sections_layout_cache.get());
  };
  read_layout();
  bool on = false;
  const memory::CounterScope scope;
  for (auto _ : state) {
    on = !on;
    kit::set(flag, on);
    read_layout();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["allocations/toggle"] = static_cast<double>(scope.allocations_made()) / n;
}
BENCHMARK(BM_StatusToggle<7>)->Iterations(1000);
BENCHMARK(BM_StatusToggle<1>)->Iterations(1000);

}  // namespace
}  // namespace ui
