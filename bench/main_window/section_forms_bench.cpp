// Section A's three forms on a started main window.
//
// BM_CreateNewEntryForm: PopupA1::create under the page and the drop, per form; the counter gives
// the blocks one form takes (its record, one per binding holder and handler of its own and of its
// parts); "left" is what the drops leave behind (0).
// BM_ShowAndCancel/<form>: the page's trio shows the form (made, positioned, shown, its inputs
// handed to the window) and its cancel button closes it, per cycle; 1,000 cycles per run. After
// the run "left" counts the live blocks and "open" the window's open popups against their count
// before it (both 0).
#include <benchmark/benchmark.h>

#include "bench/support/started_window.h"
#include "ui/components/entry_forms/popup03.h"
#include "ui/components/entry_forms/popup_a.h"

namespace ui {
namespace {

void BM_CreateNewEntryForm(benchmark::State& state) {
  bench_support::StartedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  RootSectionA& page = s.window().section_a;
  PopupA1::create(page.self_ref.self)->reset();  // the window's lists grow once
  const memory::CounterScope all;
  for (auto _ : state) {
    Result<InstanceHandle> form = PopupA1::create(page.self_ref.self);
    benchmark::DoNotOptimize(form);
  }
  state.counters["allocations/create"] =
      static_cast<double>(all.allocations_made()) / static_cast<double>(state.iterations());
  state.counters["left"] = static_cast<double>(all.delta_allocations());
}
BENCHMARK(BM_CreateNewEntryForm);

// The trio that shows form k, and the cancel button of the form shown under id.
ConditionalTrio& trio_of(RootSectionA& s, int k) { return k == 0 ? s.trio_1 : k == 1 ? s.trio_2 : s.trio_3; }
ConditionalTrio& cancel_of(const InstanceHandle& form, int k) {
  return k == 0 ? form.as<PopupA1>().cancel_button : k == 1 ? form.as<PopupA2>().cancel_button
                                                             : form.as<Popup03>().cancel_button;
}
PopupId id_of(RootSectionA& s, int k) { return k == 0 ? s.popup_a1_id : k == 1 ? s.popup_a2_id : s.popup03_id; }

void BM_ShowAndCancel(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  bench_support::StartedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  RootWindow& w = s.window();
  RootSectionA& page = w.section_a;
  WindowInternals* internals = w.self_ref.context.window_slot().get()->internals();
  auto cycle = [&] {
    callbacks::invoke(trio_of(page, k).activated);
    const InstanceHandle form = internals->popups.find(id_of(page, k))->component;
    callbacks::invoke(cancel_of(form, k).activated);
  };
  cycle();  // the window's lists grow once
  const u64 open_before = internals->popups.size();
  const memory::CounterScope all;
  for (auto _ : state) {
    for (int n = 0; n < 1000; ++n) cycle();
  }
  state.counters["cycles"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["left"] = static_cast<double>(all.delta_allocations());
  state.counters["open"] = static_cast<double>(internals->popups.size()) - static_cast<double>(open_before);
}
BENCHMARK(BM_ShowAndCancel)->Arg(0)->Arg(1)->Arg(2)->ArgName("form")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ui
