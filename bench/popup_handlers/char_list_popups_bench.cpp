// The two character list popups of panel one on a started main window, each opened the way the
// panel opens it: CharListPopup1 through the panel's handler of on_044, CharListPopup2 through the
// panel's trio. Reported: the time, the allocations of one step, and the live allocations a run
// leaves behind (0: the counters end where they started).
//
// BM_CharListPopup1NumberKey: a key in the first number field (one count of the field's text,
// nothing allocated but the key's text), on a field of 0, 1, 2, a combining mark and 3 clusters.
// BM_CharListPopup1ShowAndClose: one show, draw and close cycle, closed by cancel (0) or by a
// commit that reports and closes (1).
// BM_CharListPopup2ShowAndClose: one opening (Global03's slot 6, then the build and show), a
// first read of the popup's layout and texts as the window would draw them, and the cancel
// button's press; the allocations and bytes of one show.
// BM_CharListPopup2Commit: an opening, two typed numbers and the commit (the seven texts handed
// to Global03's slot 3, the popup closed); the allocations of one commit.
// BM_CharListPopup2NumberKey: the key filter for one digit key, on a field of 0, 1, 2 (a
// combining mark included) and 3 clusters; the allocations per key.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "bench/support/started_window.h"
#include "ui/components/char_lists/char_list_popup2.h"
#include "ui/popup_handlers/char_list_popup1_builder.h"

namespace ui {
namespace {

// How the panel opens each popup, and the id it keeps for it.
template <class Popup>
struct Opener;
template <>
struct Opener<CharListPopup1> {
  static constexpr PopupId Embedded07::*kId = &Embedded07::popup_id_p1_1;
  static void open(const InstanceHandle& root, Embedded07& panel) { Embedded07::closure_044(kit::part_handle(root, &panel)); }
};
template <>
struct Opener<CharListPopup2> {
  static constexpr PopupId Embedded07::*kId = &Embedded07::popup_id_p1_2;
  static void open(const InstanceHandle&, Embedded07& panel) { callbacks::invoke(panel.part_p1_96.activated); }
};

// A started main window (none when it could not be made: the benchmark reports the error).
template <class Popup>
struct StartedRoot : bench_support::StartedWindow {
  Embedded07& panel() { return window().embedded07; }
  // The popup opened, as the window shows it.
  InstanceHandle open() {
    Opener<Popup>::open(root, panel());
    return popup(panel().*Opener<Popup>::kId);
  }
};

// A click as the window delivers it: the popup held while the handler runs.
void press(const InstanceHandle& popup, CallbackField<void()>& field) {
  const InstanceHandle held = popup;
  callbacks::invoke(field);
}

// --- CharListPopup1 -------------------------------------------------------------------------------

using P1 = CharListPopup1;

// Arg: the field's text (0 empty, 1 one cluster, 2 two clusters, 3 a combining mark, 4 three).
void BM_CharListPopup1NumberKey(benchmark::State& state) {
  static constexpr std::string_view kTexts[] = {"", "1", "12", "1" "4\xCC\x81", "123"};
  StartedRoot<P1> s;
  if (!s.root) return state.SkipWithError("RootWindow::new failed");
  const InstanceHandle popup = s.open();
  P1& p = popup.as<P1>();
  PropertyCell<CountedText>::set_string(&p.first_number_text, strings::from_slice(kTexts[state.range(0)]));
  u64 per_key = 0;
  const memory::CounterScope scope;
  for (auto _ : state) {
    const memory::CounterScope key;
    KeyEvent event{strings::from_slice("5"), 0, 0};
    benchmark::DoNotOptimize(callbacks::invoke(p.first_number_field.input_line.on_key_pressed, std::move(event)));
    per_key = key.allocations_made();
  }
  state.counters["allocations_per_key"] = static_cast<double>(per_key);
  state.counters["live_allocations_left"] = static_cast<double>(scope.delta_allocations());
}
BENCHMARK(BM_CharListPopup1NumberKey)->DenseRange(0, 4)->Unit(benchmark::kNanosecond);

// Arg: 0 closes by cancel, 1 by a commit that reports and closes.
void BM_CharListPopup1ShowAndClose(benchmark::State& state) {
  StartedRoot<P1> s;
  if (!s.root) return state.SkipWithError("RootWindow::new failed");
  const auto cycle = [&] {
    const InstanceHandle popup = s.open();
    P1& p = popup.as<P1>();
    benchmark::DoNotOptimize(p.label1.width.get());   // the grid solved
    benchmark::DoNotOptimize(p.cancel_button.pos_a.get());
    if (state.range(0) == 0) {
      press(popup, p.cancel_button.activated);
    } else {
      PropertyCell<CountedText>::set_string(&p.first_number_text, strings::from_slice("7"));
      PropertyCell<CountedText>::set_string(&p.second_number_text, strings::from_slice("30"));
      press(popup, p.commit_button.activated);
    }
  };
  cycle();  // what the panel builds on demand exists from here on
  u64 per_cycle = 0;
  const memory::CounterScope scope;
  for (auto _ : state) {
    const memory::CounterScope one;
    cycle();
    per_cycle = one.allocations_made();
  }
  state.counters["allocations_per_cycle"] = static_cast<double>(per_cycle);
  state.counters["live_allocations_left"] = static_cast<double>(scope.delta_allocations());
}
BENCHMARK(BM_CharListPopup1ShowAndClose)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// --- CharListPopup2 -------------------------------------------------------------------------------

using P2 = CharListPopup2;

void committed(const CountedText&, const CountedText&, const CountedText&, const CountedText&, const CountedText&,
               const CountedText&, const CountedText& s7) {
  benchmark::DoNotOptimize(s7.size());
}

void draw(P2& p) {
  benchmark::DoNotOptimize(p.column_layout.get());
  benchmark::DoNotOptimize(p.label1.width.get());
  benchmark::DoNotOptimize(p.cursor3.width.get());
  benchmark::DoNotOptimize(p.first_number_field.x.get());
  benchmark::DoNotOptimize(p.cancel_button.pos_a.get());
  benchmark::DoNotOptimize(p.heading.title.get());
  benchmark::DoNotOptimize(p.panel.background.get());
}

std::pair<u64, u64> show_and_cancel(StartedRoot<P2>& s) {
  const memory::CounterScope show;
  const u64 bytes_before = memory::live_bytes();
  const InstanceHandle popup = s.open();
  const std::pair<u64, u64> made{show.allocations_made(), memory::live_bytes() - bytes_before};
  P2& p = popup.as<P2>();
  draw(p);
  callbacks::invoke(p.cancel_button.activated);
  return made;
}

void BM_CharListPopup2ShowAndClose(benchmark::State& state) {
  StartedRoot<P2> s;
  if (!s.root) return state.SkipWithError("RootWindow::new failed");
  show_and_cancel(s);  // what the panel and the globals build on demand exists from here on
  std::pair<u64, u64> per_show{};
  const memory::CounterScope scope;
  for (auto _ : state) per_show = show_and_cancel(s);
  state.counters["allocations_per_show"] = static_cast<double>(per_show.first);
  state.counters["bytes_per_show"] = static_cast<double>(per_show.second);
  state.counters["live_allocations_left"] = static_cast<double>(scope.delta_allocations());
  state.SetItemsProcessed(static_cast<i64>(state.iterations()));
}
BENCHMARK(BM_CharListPopup2ShowAndClose)->Unit(benchmark::kMicrosecond);

u64 open_and_commit(StartedRoot<P2>& s) {
  const InstanceHandle popup = s.open();
  P2& p = popup.as<P2>();
  callbacks::invoke(p.first_number_field.set_text, strings::from_slice("9"));
  callbacks::invoke(p.second_number_field.set_text, strings::from_slice("30"));
  draw(p);
  const memory::CounterScope commit;
  callbacks::invoke(p.commit_button.activated);
  return commit.allocations_made();
}

void BM_CharListPopup2Commit(benchmark::State& state) {
  StartedRoot<P2> s;
  if (!s.root) return state.SkipWithError("RootWindow::new failed");
  GlobalContext& g = GlobalContext::of(s.window().self_ref.context);
  callbacks::set_plain_handler(g.global03->callback<3>(), &committed);
  open_and_commit(s);
  u64 per_commit = 0;
  const memory::CounterScope scope;
  for (auto _ : state) per_commit = open_and_commit(s);
  state.counters["allocations_per_commit"] = static_cast<double>(per_commit);
  state.counters["live_allocations_left"] = static_cast<double>(scope.delta_allocations());
  state.SetItemsProcessed(static_cast<i64>(state.iterations()));
}
BENCHMARK(BM_CharListPopup2Commit)->Unit(benchmark::kMicrosecond);

void BM_CharListPopup2NumberKey(benchmark::State& state) {
  static constexpr std::array<std::string_view, 4> kHeld = {"", "1", "1e\xCC\x81", "123"};
  StartedRoot<P2> s;
  if (!s.root) return state.SkipWithError("RootWindow::new failed");
  const InstanceHandle popup = s.open();
  P2& p = popup.as<P2>();
  callbacks::invoke(p.first_number_field.set_text, strings::from_slice(kHeld[static_cast<usize>(state.range(0))]));
  const KeyEvent key{strings::from_slice("7")};
  benchmark::DoNotOptimize(callbacks::invoke(p.first_number_field.input_line.on_key_pressed, key));
  const memory::CounterScope scope;
  for (auto _ : state) benchmark::DoNotOptimize(callbacks::invoke(p.first_number_field.input_line.on_key_pressed, key));
  state.counters["allocations_per_key"] =
      static_cast<double>(scope.allocations_made()) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(static_cast<i64>(state.iterations()));
}
BENCHMARK(BM_CharListPopup2NumberKey)->DenseRange(0, 3);

}  // namespace
}  // namespace ui
