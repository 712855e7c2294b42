// The second section's popups on a started main window.
//
// BM_PopupB1ShowAndClose: one cycle is the first trio's handler (PopupB1's build and show), a
// first read of the popup's column, rows, texts and colours as the window would draw it, and the
// cancel button's press. Counters: the allocations and bytes of one show, and what a cycle leaves
// behind (0: the counters end where they started).
// BM_CodeKey: PopupB1's key filter for one key, on an empty code (range 0) or a full one
// (range 1), with an allowed key; counters: allocations per key.
#include <benchmark/benchmark.h>

#include "bench/support/started_window.h"
#include "ui/components/entry_forms/popup_b_pair.h"

namespace ui {
namespace {

struct StartedRoot : bench_support::StartedWindow {
  RootSectionB& section() { return window().section_b; }
};

// One show, draw and cancel; the allocations and bytes the show made.
std::pair<u64, u64> cycle(StartedRoot& s) {
  const memory::CounterScope show;
  const u64 bytes_before = memory::live_bytes();
  callbacks::invoke(s.section().trio_1.activated);
  const std::pair<u64, u64> made{show.allocations_made(), memory::live_bytes() - bytes_before};
  const InstanceHandle popup = s.popup(s.section().popup_b1_id);
  PopupB1& p = popup.as<PopupB1>();
  benchmark::DoNotOptimize(p.layout_cache_v.get());
  benchmark::DoNotOptimize(p.choice_label.width.get());
  benchmark::DoNotOptimize(p.entry.width.get());
  benchmark::DoNotOptimize(p.title_bar.title.get());
  benchmark::DoNotOptimize(p.background.background.get());
  callbacks::invoke(p.cancel_button.activated);
  return made;
}

void BM_PopupB1ShowAndClose(benchmark::State& state) {
  StartedRoot s;
  if (!s.root) return state.SkipWithError("RootWindow::new failed");
  cycle(s);  // the window's own lists exist from here on
  std::pair<u64, u64> per_show{};
  const memory::CounterScope scope;
  for (auto _ : state) per_show = cycle(s);
  state.counters["allocations_per_show"] = static_cast<double>(per_show.first);
  state.counters["bytes_per_show"] = static_cast<double>(per_show.second);
  state.counters["live_allocations_left"] = static_cast<double>(scope.delta_allocations());
  state.SetItemsProcessed(static_cast<i64>(state.iterations()));
}
BENCHMARK(BM_PopupB1ShowAndClose)->Unit(benchmark::kMicrosecond);

void BM_CodeKey(benchmark::State& state) {
  StartedRoot s;
  if (!s.root) return state.SkipWithError("RootWindow::new failed");
  callbacks::invoke(s.section().trio_1.activated);
  const InstanceHandle popup = s.popup(s.section().popup_b1_id);
  PopupB1& p = popup.as<PopupB1>();
  if (state.range(0) != 0) callbacks::invoke(p.entry.input_line.on_edited, strings::from_slice("1234567890"));
  const KeyEvent key{strings::from_slice("7")};
  const memory::CounterScope scope;
  for (auto _ : state) benchmark::DoNotOptimize(callbacks::invoke(p.entry.input_line.on_key_pressed, key));
  state.counters["allocations_per_key"] =
      static_cast<double>(scope.allocations_made()) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(static_cast<i64>(state.iterations()));
}
BENCHMARK(BM_CodeKey)->Arg(0)->Arg(1);

}  // namespace
}  // namespace ui
