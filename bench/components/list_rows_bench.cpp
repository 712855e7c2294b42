// The list rows (RepeatedRow11) over 1,000 model rows in the fixture section: a reset that builds
// every row, a change of one row, and a toggle of one Global04 flag.
//
// Counters: allocations_per_row (what one row's create and update cost: its record, binding
// holders and handler blocks, and a conditional instance when a condition holds), ns_per_allocation
// (the reset's time over its allocations), and for the changes the bindings left dirty in other
// rows and the allocations the change itself made.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/components/list_rows/list_rows_section.h"
#include "text_and_globals/globals/root_window_globals.h"

namespace ui::kit_test {
namespace {

constexpr u64 kRows = 1000;

struct Bench {
  ContextRef context = RootWindowGlobals::init_globals(InstanceWeak{});
  InstanceHandle section = RowsSection::make(context);
  std::vector<ThreeStringRecord> rows;

  Bench() {
    RowsSection& s = section.as<RowsSection>();
    kit::set(s.row_width, 400.0f);
    for (u64 i = 0; i < kRows; ++i) rows.push_back(entry("first", "key " + std::to_string(i), static_cast<i32>(i % 5)));
    kit::set(s.rows.model, VecRowSource<ThreeStringRecord>::make(std::span<const ThreeStringRecord>(rows)));
  }
  RowsSection& s() { return section.as<RowsSection>(); }
  VecRowSource<ThreeStringRecord>& model() { return s().rows.model.value.as<VecRowSource<ThreeStringRecord>>(); }
  void refresh() {
    void* const word = &s();
    RowsSection::refresh_rows(&s().rows, &word);
  }
  Row& row(u64 k) { return *static_cast<Row*>(handles::data_of(s().rows.inner.entries.at(k).instance)); }
  // Walks every row's column, which refreshes the blocks of the column.
  void walk_rows() {
    for (u64 k = 0; k < s().rows.inner.entries.size(); ++k) {
      const InstanceRef ref{&tree::ops_of<Row>, &row(k)};
      for (u32 d = 0; d < 7; ++d) benchmark::DoNotOptimize(tree::ops_of<Row>.dynamic_span(ref, d));
    }
  }
  // The bindings of rows other than `skip` whose values a change marked stale.
  u64 stale_elsewhere(u64 skip) {
    u64 n = 0;
    for (u64 k = 0; k < kRows; ++k) {
      if (k == skip) continue;
      RepeatedRow11Content& c = row(k).content;
      for (const BindingBox* b : {c.entry.binding(), c.is_current.binding(), c.header_line.text.binding(),
                                  c.if_part19.condition.binding(), c.action_part_1.key_item.enabled.binding()})
        n += (b != nullptr && b->dirty == 1) ? 1 : 0;
    }
    return n;
  }
  // Evaluates what a change can reach in every row (texts, flags, conditions).
  void read_rows() {
    for (u64 k = 0; k < kRows; ++k) {
      RepeatedRow11Content& c = row(k).content;
      benchmark::DoNotOptimize(c.header_line.text.get());
      benchmark::DoNotOptimize(c.is_current.get());
      benchmark::DoNotOptimize(c.if_part19.condition.get());
      benchmark::DoNotOptimize(c.action_part_1.key_item.enabled.get());
    }
  }
};

// A reset of the model: every row dropped and made again by the next refresh.
void BM_ListRowsReset(benchmark::State& state) {
  Bench b;
  b.refresh();
  u64 allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    b.model().assign(std::span<const ThreeStringRecord>(b.rows));  // drops the rows on the refresh
    state.ResumeTiming();
    const memory::CounterScope scope;
    b.refresh();
    allocations = scope.allocations_made();
  }
  state.counters["allocations_per_row"] = static_cast<double>(allocations) / kRows;
  state.counters["ns_per_allocation"] = benchmark::Counter(
      static_cast<double>(allocations) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(static_cast<i64>(state.iterations() * kRows));
}
BENCHMARK(BM_ListRowsReset)->Unit(benchmark::kMillisecond);

// The same with every row current and every block's condition true: the rows and their seven
// blocks (made by the walk of their dynamic nodes).
void BM_ListRowsResetWithBlocks(benchmark::State& state) {
  Bench b;
  GlobalContext& g = GlobalContext::of(b.context);
  for (ThreeStringRecord& r : b.rows) {
    r.second = strings::from_slice("key");
    r.number = 0;
  }
  kit::set(g.global02->cell<6>(), strings::from_slice("key"));
  kit::set(g.global02->cell<23>(), true);
  kit::set(g.global02->cell<4>(), true);
  kit::set(g.global04->cell<7>(), true);
  kit::set(g.global04->cell<8>(), true);
  kit::set(g.global04->cell<4>(), strings::from_slice("note"));
  b.refresh();
  u64 allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    b.model().assign(std::span<const ThreeStringRecord>(b.rows));
    state.ResumeTiming();
    const memory::CounterScope scope;
    b.refresh();
    b.walk_rows();
    allocations = scope.allocations_made();
  }
  state.counters["allocations_per_row"] = static_cast<double>(allocations) / kRows;
  state.counters["ns_per_allocation"] = benchmark::Counter(
      static_cast<double>(allocations) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListRowsResetWithBlocks)->Unit(benchmark::kMillisecond);

// One model row changed (its code flips between two values that show no block): the row's cells
// are written at once; nothing is evaluated until read.
void BM_ListRowsChangeOneRow(benchmark::State& state) {
  Bench b;
  b.refresh();
  b.read_rows();
  u64 allocations = 0;
  u64 stale = 0;
  const ThreeStringRecord values[2] = {entry("first", "key 500", 1), entry("first", "key 500", 2)};
  u64 next = 0;
  for (auto _ : state) {
    next ^= 1;
    const memory::CounterScope scope;
    b.model().set_row(500, values[next]);
    allocations = scope.allocations_made();
    state.PauseTiming();
    stale = b.stale_elsewhere(500);
    b.read_rows();
    state.ResumeTiming();
  }
  state.counters["allocations_of_the_change"] = static_cast<double>(allocations);
  state.counters["stale_bindings_elsewhere"] = static_cast<double>(stale);
}
BENCHMARK(BM_ListRowsChangeOneRow)->Unit(benchmark::kMicrosecond);

// Global04 cell 7 toggled: only the conditions that read it go stale (IfPart19's, in current rows,
// and action part 1's flag where the row is current and cell 12 holds).
void BM_ListRowsToggleGlobalFlag(benchmark::State& state) {
  Bench b;
  GlobalContext& g = GlobalContext::of(b.context);
  kit::set(g.global02->cell<6>(), strings::from_slice("key 7"));
  b.refresh();
  b.read_rows();
  bool flag = false;
  u64 stale = 0;
  for (auto _ : state) {
    flag = !flag;
    kit::set(g.global04->cell<7>(), flag);
    state.PauseTiming();
    stale = b.stale_elsewhere(kRows);
    b.read_rows();
    state.ResumeTiming();
  }
  state.counters["stale_bindings"] = static_cast<double>(stale);
}
BENCHMARK(BM_ListRowsToggleGlobalFlag)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui::kit_test
