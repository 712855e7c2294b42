// Creating and dropping hosts of the text field and of the table part, 10,000 at a time: time
// and allocations per instance.
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/kit/hosts.h"
#include "text_and_globals/globals/root_window_globals.h"
#include "ui/components/field_clear_icon.h"
#include "ui/components/field_reveal_icon.h"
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

}  // namespace
}  // namespace ui::kit_test
