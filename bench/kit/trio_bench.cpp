// Creating and dropping component instances built on the kit: a host whose root element is a
// ConditionalTrio, 10,000 at a time.
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/support/kit_hosts.h"
#include "text_and_globals/globals/root_window_globals.h"

namespace ui::kit_test {
namespace {

void BM_TrioCreateDrop(benchmark::State& state) {
  const u64 n = static_cast<u64>(state.range(0));
  ContextRef context = RootWindowGlobals::init_globals(InstanceWeak{});
  std::vector<InstanceHandle> hosts;
  hosts.reserve(n);
  u64 allocations = 0;
  for (auto _ : state) {
    const memory::CounterScope scope;
    for (u64 i = 0; i < n; ++i) hosts.push_back(TrioHost::make(context));
    allocations = scope.allocations_made();
    hosts.clear();
    benchmark::DoNotOptimize(hosts.data());
  }
  state.counters["allocations_per_instance"] = static_cast<double>(allocations) / static_cast<double>(n);
  state.SetItemsProcessed(static_cast<i64>(state.iterations() * n));
}
BENCHMARK(BM_TrioCreateDrop)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ui::kit_test
