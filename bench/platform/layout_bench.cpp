/*
 * Times the box solver and the combining of children's constraints along an axis over 10, 100 and
 * 1000 synthetic children, and fits each timing to linear growth. Inputs are built before the
 * timed loop, so only the layout calls are measured.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/layout/box.h"

namespace ui {
namespace {

std::vector<LayoutConstraints> children(u64 n) {
  std::vector<LayoutConstraints> kids;
  // The last two values cycle with periods 7 and 3, so the mix repeats every 21 children: child 8
  // gets 11 and 2.
  for (u64 i = 0; i < n; ++i) kids.push_back({200, 100, 5, 0, static_cast<f32>(10 + i % 7), static_cast<f32>(i % 3)});
  return kids;
}

void BM_SolveBox(benchmark::State& state) {
  const std::vector<LayoutConstraints> kids = children(static_cast<u64>(state.range(0)));
  // The input holds a raw pointer into kids, which must outlive it unresized. The first value
  // grows by 20 per child, 200 for ten.
  const layout::BoxLayoutInput in{static_cast<f32>(kids.size()) * 20, 2, 4, 4, 0, kids.data(), kids.size()};
  for (auto _ : state) {
    CountedArray<f32> cache = layout::solve_box(in, nullptr, 0);
    benchmark::DoNotOptimize(cache.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SolveBox)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

void BM_SolveBoxWithRange(benchmark::State& state) {
  const std::vector<LayoutConstraints> kids = children(static_cast<u64>(state.range(0)));
  // For ten children this is {1, 8}. Fewer than two would wrap the unsigned subtraction.
  const u32 range[] = {1, static_cast<u32>(kids.size() - 2)};
  const layout::BoxLayoutInput in{static_cast<f32>(kids.size()) * 20, 2, 4, 4, 0, kids.data(), kids.size()};
  for (auto _ : state) {
    CountedArray<f32> cache = layout::solve_box(in, range);
    benchmark::DoNotOptimize(cache.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SolveBoxWithRange)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

void BM_BoxInfoAlong(benchmark::State& state) {
  const std::vector<LayoutConstraints> kids = children(static_cast<u64>(state.range(0)));
  for (auto _ : state) {
    LayoutConstraints info = layout::box_info_along(kids.data(), kids.size(), 2, {4, 4}, 0);
    benchmark::DoNotOptimize(info);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BoxInfoAlong)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace ui
