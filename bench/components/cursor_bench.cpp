// The model cursor: making 1,000 cursors (init and connect_callbacks in their hosts) and dropping
// them; opening and closing its list popup over a model of 1,000 rows. Reported per cursor or per
// opening: the time, the allocations made, and the live allocations a cycle leaves behind.
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/components/cursor/cursor_host.h"
#include "text_and_globals/globals/root_window_globals.h"

namespace ui::kit_test {
namespace {

void BM_CursorInitConnectDrop(benchmark::State& state) {
  const u64 n = static_cast<u64>(state.range(0));
  ContextRef context = RootWindowGlobals::init_globals(InstanceWeak{});
  std::vector<InstanceHandle> hosts;
  hosts.reserve(n);
  u64 made = 0;
  i64 left = 0;
  for (auto _ : state) {
    const memory::CounterScope scope;
    for (u64 i = 0; i < n; ++i) hosts.push_back(CursorHost::make(context));
    made = scope.allocations_made();
    hosts.clear();
    left = scope.delta_allocations();
    benchmark::DoNotOptimize(hosts.data());
  }
  state.counters["allocations_per_cursor"] = static_cast<double>(made) / static_cast<double>(n);
  state.counters["live_after_drop"] = static_cast<double>(left);
  state.SetItemsProcessed(static_cast<i64>(state.iterations() * n));
}
BENCHMARK(BM_CursorInitConnectDrop)->Arg(1000)->Unit(benchmark::kMillisecond);

// One opening: the cursor's open handler (create, show, focus), the rows brought up to date as
// the window's first walk of the list does, then the close.
void BM_PopupOpenClose(benchmark::State& state) {
  const u64 rows = static_cast<u64>(state.range(0));
  platform::clock::ManualClockScope clock(0);
  ContextRef context = RootWindowGlobals::init_globals(InstanceWeak{});
  WindowInternals* in = window::get_adapter(context.window_slot(), context.core())->internals();
  InstanceHandle host = CursorHost::make(context);
  ModelCursor& cursor = host.as<CursorHost>().cursor;
  std::vector<CountedText> texts;
  for (u64 i = 0; i < rows; ++i) texts.push_back(strings::from_number(static_cast<f64>(i)));
  cursor.core.model.set(VecRowSource<CountedText>::make(std::span<const CountedText>(texts.data(), texts.size())));
  const auto cycle = [&] {
    callbacks::invoke(cursor.open_request);
    InstanceHandle popup = in->popups.find(cursor.popup_id)->component;
    benchmark::DoNotOptimize(popup.operations()->dynamic_span(popup.ref(), 0));
    benchmark::DoNotOptimize(popup.as<AnimatedListPopup>().row_positions.get());
    popup.reset();
    callbacks::invoke(cursor.core.close_popup);
  };
  cycle();  // what is made once: the types' item tables, the cursor's own links
  in->released_items.clear();
  u64 made = 0;
  i64 left = 0;
  for (auto _ : state) {
    in->released_items.clear();
    in->closed_popups.clear();
    in->state.shown_popups.clear();
    in->state.focus_calls.clear();
    const memory::CounterScope scope;
    cycle();
    made = scope.allocations_made();
    left = scope.delta_allocations();
  }
  state.counters["allocations_per_open"] = static_cast<double>(made);
  state.counters["allocations_per_row"] = static_cast<double>(made) / static_cast<double>(rows);
  state.counters["live_after_close"] = static_cast<double>(left);
  popup::close_all(in);
}
BENCHMARK(BM_PopupOpenClose)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ui::kit_test
