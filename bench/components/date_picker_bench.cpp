// The date pickers on a started main window, panel one's first (ListPopup1) and panel two's first
// (TwinHostA), one body over two traits: one opening with every row built (seven names, six
// weeks, 42 day cells), and one month step with the whole grid read again.
//
// Counters of the opening: allocations_per_open (the popup's record, its binding holders and
// handler blocks, its buttons' conditional parts, its caches and texts, and the 55 rows with
// theirs), allocations_popup_only (an opening whose rows are never asked for), rows (55).
// Counters of the step: allocations_per_step (the re-solved caches and the texts of the cells
// whose day changed; no row is made or dropped), rows_made_per_step (steps after which any row is
// another instance than before: must be 0).
#include <benchmark/benchmark.h>

#include "bench/support/started_window.h"
#include "ui/popup_handlers/list_popup_builders.h"
#include "ui/popup_handlers/twin_host_builders.h"

namespace ui {
namespace {

// Where each picker lives: its panel, the panel's handler that opens it, its id field.
struct PanelOnePicker {
  using Picker = ListPopup1;
  static Embedded07& panel(RootWindow& w) { return w.embedded07; }
  static void open(InstanceHandle panel) { Embedded07::closure_065(std::move(panel)); }
  static constexpr PopupId Embedded07::*kId = &Embedded07::popup_id_p1_3;
};
struct PanelTwoPicker {
  using Picker = TwinHostA;
  static Embedded10& panel(RootWindow& w) { return w.embedded10; }
  static void open(InstanceHandle panel) { Embedded10::closure_062(std::move(panel)); }
  static constexpr PopupId Embedded10::*kId = &Embedded10::popup_id_p2_81;
};

template <class Where>
struct Bench : bench_support::StartedWindow {
  using Picker = typename Where::Picker;
  using Week = typename Picker::WeekRow;
  using Cell = typename Week::Cell;

  RootWindow& w() { return window(); }
  void open() { Where::open(kit::part_handle(root, &Where::panel(w()))); }
  InstanceHandle popup() { return StartedWindow::popup(Where::panel(w()).*Where::kId); }

  // The instances of the rows, in walk order (names, then each week and its cells).
  struct Rows {
    InstanceHeader* at[64] = {};
    u64 count = 0;
    void add(InstanceHeader* h) {
      if (count < 64) at[count] = h;
      ++count;
    }
    bool operator==(const Rows& o) const {
      if (count != o.count) return false;
      for (u64 i = 0; i < count && i < 64; ++i)
        if (at[i] != o.at[i]) return false;
      return true;
    }
  };

  // Every row built and the grid read, as the window's walk and paint would: the names, the
  // weeks, each cell's day, text and fill.
  static Rows read_grid(const InstanceHandle& p) {
    Picker& r = p.as<Picker>();
    benchmark::DoNotOptimize(r.day_names_cache.get());
    benchmark::DoNotOptimize(r.weeks_cache.get());
    Rows rows;
    for (u64 i = 0; i < r.day_names.inner.entries.size(); ++i) rows.add(r.day_names.inner.entries[i].instance);
    for (u64 i = 0; i < r.weeks.inner.entries.size(); ++i) {
      InstanceHeader* w = r.weeks.inner.entries[i].instance;
      rows.add(w);
      Week& week = *static_cast<Week*>(handles::data_of(w));
      benchmark::DoNotOptimize(week.days_cache.get());
      for (u64 k = 0; k < week.days.inner.entries.size(); ++k) {
        InstanceHeader* c = week.days.inner.entries[k].instance;
        rows.add(c);
        Cell& cell = *static_cast<Cell*>(handles::data_of(c));
        benchmark::DoNotOptimize(cell.day.get());
        benchmark::DoNotOptimize(cell.label.text.get());
        benchmark::DoNotOptimize(cell.background.background.get());
      }
    }
    return rows;
  }
};

template <class Where>
void open_bench(benchmark::State& state) {
  Bench<Where> b;
  b.open();  // what the main window builds on demand, made once
  u64 rows = 0;
  u64 allocations = 0;
  for (auto _ : state) {
    const memory::CounterScope counters;
    b.open();
    rows = Bench<Where>::read_grid(b.popup()).count;
    allocations += counters.allocations_made();
  }
  u64 popup_only = 0;
  {
    const memory::CounterScope counters;
    b.open();
    popup_only = counters.allocations_made();
  }
  state.counters["allocations_per_open"] =
      static_cast<f64>(allocations) / static_cast<f64>(state.iterations() == 0 ? 1 : state.iterations());
  state.counters["allocations_popup_only"] = static_cast<f64>(popup_only);
  state.counters["rows"] = static_cast<f64>(rows);
}

template <class Where>
void month_step_bench(benchmark::State& state) {
  using B = Bench<Where>;
  B b;
  b.open();
  const InstanceHandle p = b.popup();
  typename B::Picker& r = p.as<typename B::Picker>();
  const typename B::Rows rows = B::read_grid(p);
  bool forward = true;
  u64 made = 0;
  const memory::CounterScope counters;
  for (auto _ : state) {
    ConditionalTrio& button = forward ? r.next_button : r.previous_button;
    callbacks::invoke(button.press_item.clicked);
    if (!(B::read_grid(p) == rows)) ++made;  // another instance anywhere: a row made
    forward = !forward;
  }
  state.counters["allocations_per_step"] =
      benchmark::Counter(static_cast<f64>(counters.allocations_made()), benchmark::Counter::kAvgIterations);
  state.counters["rows_made_per_step"] = benchmark::Counter(static_cast<f64>(made), benchmark::Counter::kAvgIterations);
  state.counters["rows"] = static_cast<f64>(rows.count);
}

void ListPopupOpen(benchmark::State& state) { open_bench<PanelOnePicker>(state); }
void ListPopupMonthStep(benchmark::State& state) { month_step_bench<PanelOnePicker>(state); }
void TwinHostOpen(benchmark::State& state) { open_bench<PanelTwoPicker>(state); }
void TwinHostMonthStep(benchmark::State& state) { month_step_bench<PanelTwoPicker>(state); }
BENCHMARK(ListPopupOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListPopupMonthStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwinHostOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwinHostMonthStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
