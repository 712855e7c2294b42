// Creating and dropping hosts of the text field and of the table part, 10,000 at a time (time
// and allocations per instance), and the table's scroll and row-key steps over 1,000 and
// 1,000,000 rows (time and allocations per step).
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/support/kit_hosts.h"
#include "tests/parts/table_host.h"
#include "text_and_globals/globals/root_window_globals.h"
#include "ui/parts/field_clear_icon.h"
#include "ui/parts/field_reveal_icon.h"
#include "ui/parts/embedded04.h"

namespace ui::kit_test {
namespace {

template <class Host>
void create_drop(benchmark::State& state) {
  const u64 n = static_cast<u64>(state.range(0));
  ContextRef context = RootWindowGlobals::init_globals(InstanceWeak{});
  std::vector<InstanceHandle> hosts;
  hosts.reserve(n);
  u64 allocations = 0;
  for (auto _ : state) {
    const memory::CounterScope scope;
    for (u64 i = 0; i < n; ++i) hosts.push_back(Host::make(context));
    allocations = scope.allocations_made();
    hosts.clear();
    benchmark::DoNotOptimize(hosts.data());
  }
  state.counters["allocations_per_instance"] = static_cast<double>(allocations) / static_cast<double>(n);
  state.SetItemsProcessed(static_cast<i64>(state.iterations() * n));
}

// The trio host, measured beside them in the same run as the reference for the time per allocation.
void BM_TrioReferenceCreateDrop(benchmark::State& state) { create_drop<TrioHost>(state); }
BENCHMARK(BM_TrioReferenceCreateDrop)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FieldCreateDrop(benchmark::State& state) { create_drop<PartHost<Embedded04>>(state); }
BENCHMARK(BM_FieldCreateDrop)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TableCreateDrop(benchmark::State& state) { create_drop<PartHost<Embedded03>>(state); }
BENCHMARK(BM_TableCreateDrop)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// A table of `rows` rows (each of 3 cells) on a context without a window of its own yet, its list
// view built once.
struct ShownTable {
  ContextRef context = RootWindowGlobals::init_globals(InstanceWeak{});
  InstanceHandle host = TableHost::make(context);
  Embedded03& table() { return host.as<TableHost>().table; }
  explicit ShownTable(u64 rows) {
    kit::set(table().rows, SharedRows::make(rows, 3));
    refresh();
  }
  ~ShownTable() {
    host.reset();
    context.reset();
  }
  void refresh() { benchmark::DoNotOptimize(host.operations()->dynamic_span(host.ref(), 1)); }
};

// One wheel step of a row's height down the body (back to the top at the end), and the list
// view's update: time and allocations per step.
void BM_TableScrollStep(benchmark::State& state) {
  ShownTable t(static_cast<u64>(state.range(0)));
  const f32 step = -t.table().row_height.get();
  u64 steps = 0;
  const memory::CounterScope scope;
  for (auto _ : state) {
    Embedded03& e = t.table();
    if (e.viewport.viewport_y.get() <= -e.vscroll_range.get()) kit::set(e.viewport.viewport_y, 0.0f);
    callbacks::invoke(e.vbar_touch.scroll_event, ScrollEvent{0, step});
    t.refresh();
    ++steps;
  }
  state.counters["allocations_per_step"] = static_cast<double>(scope.allocations_made()) / static_cast<double>(steps);
}
BENCHMARK(BM_TableScrollStep)->Arg(1000)->Arg(1000000);

// One row key down (back to row 0 at the end), the current row scrolled into view, and the list
// view's update.
void BM_TableRowKeyStep(benchmark::State& state) {
  const u64 rows = static_cast<u64>(state.range(0));
  ShownTable t(rows);
  Embedded03::apply_cells(t.table(), 0);
  const KeyEvent down{strings::from_slice(Embedded03::kKeyDown), 0, 0};
  u64 steps = 0;
  const memory::CounterScope scope;
  for (auto _ : state) {
    Embedded03& e = t.table();
    if (static_cast<u64>(e.current_row.get()) + 1 >= rows) Embedded03::apply_cells(e, 0);
    benchmark::DoNotOptimize(callbacks::invoke(e.key_scope.key_event, down));
    t.refresh();
    ++steps;
  }
  state.counters["allocations_per_step"] = static_cast<double>(scope.allocations_made()) / static_cast<double>(steps);
}
BENCHMARK(BM_TableRowKeyStep)->Arg(1000)->Arg(1000000);

}  // namespace
}  // namespace ui::kit_test
