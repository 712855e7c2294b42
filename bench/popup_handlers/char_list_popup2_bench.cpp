// The second character list popup of panel one on a started main window.
//
// BM_CharListPopup2ShowAndClose: one cycle is panel one's trio (the opener: Global03's slot 6,
// then the build and show), a first read of the popup's layout and texts as the window would draw
// them, and the cancel button's press. Counters: allocations and bytes of one show, and what a
// cycle leaves behind (0: the counters end where they started).
// BM_CharListPopup2Commit: one cycle is an opening, two typed numbers and the commit (the seven
// texts handed to Global03's slot 3, the popup closed). Counters: allocations of one commit, and
// what a cycle leaves behind.
// BM_CharListPopup2NumberKey: a number field's key filter for one digit key, on a field of 0, 1,
// 2 (a combining mark included) and 3 clusters (range 0 to 3); counters: allocations per key.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "platform/timers/timers.h"
#include "ui/components/char_list_popup2.h"
#include "ui/main_window/root_window.h"

namespace ui {
namespace {

struct StartedRoot {
  StartedRoot() {
    timers::reset_timer_list();
    Result<InstanceHandle> made = RootWindow::new_window();
    if (made) root = std::move(*made);
  }
  ~StartedRoot() {
    root.reset();
    timers::reset_timer_list();
  }
  Embedded07& panel() { return root.as<RootWindow>().embedded07; }
  InstanceHandle open() {
    callbacks::invoke(panel().part_p1_96.activated);
    return root.as<RootWindow>().self_ref.context.window_slot().get()->internals()->popups.find(panel().popup_id_p1_2)->component;
  }
  InstanceHandle root;
};

void committed(const CountedText&, const CountedText&, const CountedText&, const CountedText&, const CountedText&,
               const CountedText&, const CountedText& s7) {
  benchmark::DoNotOptimize(s7.size());
}

void draw(CharListPopup2& p) {
  benchmark::DoNotOptimize(p.column_layout.get());
  benchmark::DoNotOptimize(p.label1.width.get());
  benchmark::DoNotOptimize(p.cursor3.width.get());
  benchmark::DoNotOptimize(p.first_number_field.x.get());
  benchmark::DoNotOptimize(p.cancel_button.pos_a.get());
  benchmark::DoNotOptimize(p.heading.title.get());
  benchmark::DoNotOptimize(p.panel.background.get());
}

std::pair<u64, u64> show_and_cancel(StartedRoot& s) {
  const memory::CounterScope show;
  const u64 bytes_before = memory::live_bytes();
  const InstanceHandle popup = s.open();
  const std::pair<u64, u64> made{show.allocations_made(), memory::live_bytes() - bytes_before};
  CharListPopup2& p = popup.as<CharListPopup2>();
  draw(p);
  callbacks::invoke(p.cancel_button.activated);
  return made;
}

void BM_CharListPopup2ShowAndClose(benchmark::State& state) {
  StartedRoot s;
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

u64 open_and_commit(StartedRoot& s) {
  const InstanceHandle popup = s.open();
  CharListPopup2& p = popup.as<CharListPopup2>();
  callbacks::invoke(p.first_number_field.set_text, strings::from_slice("9"));
  callbacks::invoke(p.second_number_field.set_text, strings::from_slice("30"));
  draw(p);
  const memory::CounterScope commit;
  callbacks::invoke(p.commit_button.activated);
  return commit.allocations_made();
}

void BM_CharListPopup2Commit(benchmark::State& state) {
  StartedRoot s;
  if (!s.root) return state.SkipWithError("RootWindow::new failed");
  GlobalContext& g = GlobalContext::of(s.root.as<RootWindow>().self_ref.context);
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
  StartedRoot s;
  if (!s.root) return state.SkipWithError("RootWindow::new failed");
  const InstanceHandle popup = s.open();
  CharListPopup2& p = popup.as<CharListPopup2>();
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
