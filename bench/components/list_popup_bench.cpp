// Panel one's first date picker on a started main window: one opening with its 55 rows built (7
// names, 6 weeks, 42 day cells), and one month step with the grid read again.
//
// Counters: allocations_per_open (the popup's record, its binding holders and handler blocks,
// the four buttons' parts, and each row's record, holders and handlers, plus the caches the first
// layout reads make), rows_per_open (55), allocations_per_step and rows_replaced (0: a step makes
// and drops no row; what it allocates are the re-solved caches and the day texts).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/timers/timers.h"
#include "ui/components/list_popup.h"
#include "ui/main_window/root_window.h"

namespace ui {
namespace {

struct Bench {
  InstanceHandle root;

  Bench() {
    timers::reset_timer_list();
    root = std::move(*RootWindow::new_window());
  }
  ~Bench() {
    root.reset();
    timers::reset_timer_list();
  }
  RootWindow& w() { return root.as<RootWindow>(); }
  WindowInternals* internals() { return w().self_ref.context.window_slot().get()->internals(); }
  void open() { Embedded07::closure_065(kit::part_handle(root, &w().embedded07)); }
  InstanceHandle popup() { return internals()->popups.find(w().embedded07.popup_id_p1_3)->component; }

  // Every row built and the grid read, as a walk and a paint of the popup would.
  static u64 read_all(const InstanceHandle& p) {
    ListPopup1& r = p.as<ListPopup1>();
    benchmark::DoNotOptimize(r.day_names_cache.get());
    benchmark::DoNotOptimize(r.weeks_cache.get());
    u64 rows = r.day_names.inner.entries.size() + r.weeks.inner.entries.size();
    for (u64 i = 0; i < r.weeks.inner.entries.size(); ++i) {
      auto& week = *static_cast<ListPopup1GroupRow*>(handles::data_of(r.weeks.inner.entries[i].instance));
      benchmark::DoNotOptimize(week.days_cache.get());
      for (u64 k = 0; k < week.days.inner.entries.size(); ++k) {
        auto& cell = *static_cast<ListPopup1GroupItemRow*>(handles::data_of(week.days.inner.entries[k].instance));
        benchmark::DoNotOptimize(cell.label.text.get());
        benchmark::DoNotOptimize(cell.background.background.get());
        ++rows;
      }
    }
    return rows;
  }
};

void ListPopupOpen(benchmark::State& state) {
  Bench b;
  u64 rows = 0;
  u64 allocations = 0;
  for (auto _ : state) {
    const memory::CounterScope counters;
    b.open();
    rows = Bench::read_all(b.popup());
    allocations += counters.allocations_made();
  }
  state.counters["allocations_per_open"] =
      benchmark::Counter(static_cast<f64>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["rows_per_open"] = static_cast<f64>(rows);
}
BENCHMARK(ListPopupOpen);

// The instance of every row, in order: a step that made or dropped a row changes it.
std::vector<const void*> row_instances(ListPopup1& r) {
  std::vector<const void*> out;
  for (u64 i = 0; i < r.weeks.inner.entries.size(); ++i) {
    out.push_back(r.weeks.inner.entries[i].instance);
    auto& week = *static_cast<ListPopup1GroupRow*>(handles::data_of(r.weeks.inner.entries[i].instance));
    for (u64 k = 0; k < week.days.inner.entries.size(); ++k) out.push_back(week.days.inner.entries[k].instance);
  }
  for (u64 i = 0; i < r.day_names.inner.entries.size(); ++i) out.push_back(r.day_names.inner.entries[i].instance);
  return out;
}

void ListPopupMonthStep(benchmark::State& state) {
  Bench b;
  b.open();
  const InstanceHandle p = b.popup();
  ListPopup1& r = p.as<ListPopup1>();
  Bench::read_all(p);
  const std::vector<const void*> before = row_instances(r);
  bool forward = true;
  const memory::CounterScope counters;
  for (auto _ : state) {
    ConditionalTrio& button = forward ? r.next_button : r.previous_button;
    callbacks::invoke(button.press_item.clicked);
    benchmark::DoNotOptimize(Bench::read_all(p));
    forward = !forward;
  }
  state.counters["allocations_per_step"] =
      benchmark::Counter(static_cast<f64>(counters.allocations_made()), benchmark::Counter::kAvgIterations);
  state.counters["rows_replaced"] = row_instances(r) == before ? 0 : 1;
}
BENCHMARK(ListPopupMonthStep);

}  // namespace
}  // namespace ui
