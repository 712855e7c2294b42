// CharListPopup1 on a started main window: a key in a number field (one count of the field's
// text, nothing allocated but the key's text), and one show, draw and close cycle, through panel
// one's opener, closed by a commit or by cancel. Reported: the time, the allocations of one
// cycle (or one key) and the live allocations left behind (0: the counters end where they
// started).
#include <benchmark/benchmark.h>

#include "platform/timers/timers.h"
#include "ui/main_window/root_window.h"
#include "ui/popup_handlers/char_list_popup1_builder.h"

namespace ui {
namespace {

using P = CharListPopup1;

struct Started {
  InstanceHandle root;
  RootWindow& w() { return root.as<RootWindow>(); }
  WindowInternals* internals() { return w().self_ref.context.window_slot().get()->internals(); }
  InstanceHandle open() {
    Embedded07::closure_044(kit::part_handle(root, &w().embedded07));
    return internals()->popups.find(w().embedded07.popup_id_p1_1)->component;
  }
};

bool start(benchmark::State& state, Started& s) {
  timers::reset_timer_list();
  Result<InstanceHandle> made = RootWindow::new_window();
  if (!made) {
    state.SkipWithError("RootWindow::new failed");
    return false;
  }
  s.root = std::move(*made);
  return true;
}

void press(const InstanceHandle& popup, CallbackField<void()>& field) {
  const InstanceHandle held = popup;
  callbacks::invoke(field);
}

// Arg: the field's text (0 empty, 1 one cluster, 2 two clusters, 3 a combining mark, 4 three).
void BM_NumberFieldKey(benchmark::State& state) {
  static constexpr std::string_view kTexts[] = {"", "1", "12", "1" "4\xCC\x81", "123"};
  Started s;
  if (!start(state, s)) return;
  const InstanceHandle popup = s.open();
  P& p = popup.as<P>();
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
BENCHMARK(BM_NumberFieldKey)->DenseRange(0, 4)->Unit(benchmark::kNanosecond);

// Arg: 0 closes by cancel, 1 by a commit that reports and closes.
void BM_ShowAndClose(benchmark::State& state) {
  Started s;
  if (!start(state, s)) return;
  const auto cycle = [&] {
    const InstanceHandle popup = s.open();
    P& p = popup.as<P>();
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
BENCHMARK(BM_ShowAndClose)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
