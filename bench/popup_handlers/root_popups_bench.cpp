// Showing and closing each of the main window's popups with entries and live parts, on a started
// main window: one cycle is the builder's run through the root's callback field, a first read of
// the popup's layout and texts as the window would draw it, and its close (its close entry, or
// for Popup17, which never closes itself, the window's close of its id). Reported per cycle: the
// time, the allocations of one show, the live allocations a cycle leaves behind and the change of
// the root's strong and weak counts (0: everything ends where it started).
#include <atomic>

#include <benchmark/benchmark.h>

#include "bench/support/started_window.h"
#include "ui/popup_handlers/root_inline_popups.h"

namespace ui {
namespace {

WindowInternals* internals_of(RootWindow& r) { return r.self_ref.context.window_slot().get()->internals(); }
template <class P>
P& shown(RootWindow& r, PopupId id) {
  return internals_of(r)->popups.find(id)->component.as<P>();
}
void press(const InstanceHandle& popup, CallbackField<void()>& field) {
  const InstanceHandle held = popup;
  callbacks::invoke(field);
}

template <class P>
struct Cycle;
template <>
struct Cycle<Popup17> {
  static void run(RootWindow& r) {
    callbacks::invoke(r.callback_19);
    Popup17& p = shown<Popup17>(r, r.popup17_id);
    benchmark::DoNotOptimize(p.text1_fields.text.get());
    benchmark::DoNotOptimize(p.inner_cache.get());
    popup::close(internals_of(r), std::exchange(r.popup17_id, 0));
  }
};
template <>
struct Cycle<InlinePopup14> {
  static void run(RootWindow& r) {
    callbacks::invoke(r.callback_22, strings::from_slice("item"));
    const InstanceHandle h = internals_of(r)->popups.find(r.inline_popup14_id)->component;
    InlinePopup14& p = h.as<InlinePopup14>();
    benchmark::DoNotOptimize(p.item4_fields.text.get());
    benchmark::DoNotOptimize(p.entry_3.pos_b.get());
    press(h, p.entry_3.activated);
  }
};
template <>
struct Cycle<InlinePopup15> {
  static void run(RootWindow& r) {
    callbacks::invoke(r.callback_17);
    const InstanceHandle h = internals_of(r)->popups.find(r.inline_popup15_id)->component;
    InlinePopup15& p = h.as<InlinePopup15>();
    benchmark::DoNotOptimize(p.row1_value.text.get());
    benchmark::DoNotOptimize(p.part_modelcursor.x.get());
    benchmark::DoNotOptimize(p.entry_2.pos_a.get());
    press(h, p.entry_2.activated);
  }
};
template <>
struct Cycle<InlinePopup05> {
  static void run(RootWindow& r) {
    callbacks::invoke(r.callback_18);
    const InstanceHandle h = internals_of(r)->popups.find(r.inline_popup05_id)->component;
    InlinePopup05& p = h.as<InlinePopup05>();
    benchmark::DoNotOptimize(p.layout_cache.get());  // refreshes the progress part's slot
    benchmark::DoNotOptimize(p.row_cache.get());     // and the action part's
    benchmark::DoNotOptimize(p.detail_item.text.get());
    press(h, p.button.activated);
  }
};
template <>
struct Cycle<InlinePopup07> {
  static void run(RootWindow& r) {
    callbacks::invoke(r.callback_20);
    const InstanceHandle h = internals_of(r)->popups.find(r.inline_popup07_id)->component;
    InlinePopup07& p = h.as<InlinePopup07>();
    benchmark::DoNotOptimize(p.layout_cache.get());
    benchmark::DoNotOptimize(p.row_cache.get());
    benchmark::DoNotOptimize(p.text_2.text.get());
    press(h, p.button.activated);
  }
};

u32 strong_of(const InstanceHandle& h) { return std::atomic_ref<u32>(h.header()->strong).load(); }
u32 weak_of(const InstanceHandle& h) { return std::atomic_ref<u32>(h.header()->weak).load(); }

// Arg: Global09's flag_7 and flag_2 as bits 0 and 1 (which live parts the popups hold).
template <class P>
void BM_ShowAndClose(benchmark::State& state) {
  bench_support::StartedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  RootWindow& r = s.window();
  Global09& g = *GlobalContext::of(r.self_ref.context).global09;
  g.cell<8>().set((state.range(0) & 1) != 0);
  g.cell<3>().set((state.range(0) & 2) != 0);
  Cycle<P>::run(r);  // the window's own lists exist from here on
  const u32 strong = strong_of(s.root), weak = weak_of(s.root);
  u64 per_show = 0;
  const memory::CounterScope scope;
  for (auto _ : state) {
    const memory::CounterScope show;
    Cycle<P>::run(r);
    per_show = show.allocations_made();
  }
  state.counters["allocations_per_cycle"] = static_cast<double>(per_show);
  state.counters["live_allocations_left"] = static_cast<double>(scope.delta_allocations());
  state.counters["root_strong_delta"] = static_cast<double>(strong_of(s.root)) - strong;
  state.counters["root_weak_delta"] = static_cast<double>(weak_of(s.root)) - weak;
  state.SetItemsProcessed(static_cast<i64>(state.iterations()));
}
BENCHMARK_TEMPLATE(BM_ShowAndClose, Popup17)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup14)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup15)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup05)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup07)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
