// The menu popup: opening and closing a menu of 100 entries, a hover step from one row to the
// next, and a tick of the hover timer.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/timers/clock.h"
#include "platform/window/headless_window.h"
#include "platform/window/popup_service.h"
#include "platform/window/self_handler.h"
#include "tests/components/menu/menu_hosts.h"
#include "text_and_globals/globals/root_window_globals.h"

namespace ui::kit_test {
namespace {

// A window context without logs (a long run would grow them), an owner, and the entries.
struct Bench {
  Bench() {
    platform::adapter_options().keep_logs = false;
    context = RootWindowGlobals::init_globals(InstanceWeak{});
    internals = window::window_of(context).internals();
    owner = MenuOwner::make(context);
    std::vector<StringImageRecord> rows;
    for (u32 i = 0; i < kEntries; ++i) rows.push_back(entry("Entry " + std::to_string(i), i % 10 == 9 ? u32{kSub} : 0u));
    model = RowSourceRc::make(VecRowSource<StringImageRecord>(std::span<const StringImageRecord>(rows)));
  }
  ~Bench() {
    popup::close_all(internals);
    owner.reset();
    model.reset();
    timers::reset_timer_list();
    context.reset();
  }
  // Create, entries, show, the show step: the rows are made by the popup's first layout.
  PopupId open() {
    InstanceHandle menu = unwrap(Popup16::create(context));
    PropertyCell<RowSourceRc>::set_model(&menu.as<Popup16>().entries, model);
    const PopupId id = popup::show(internals, menu, 10, 20, 1, ItemLocator{owner.clone(), 0}, true);
    Popup16::show_popup(std::move(menu));
    return id;
  }
  Popup16& shown(PopupId id) { return internals->popups.find(id)->component.as<Popup16>(); }

  static constexpr u32 kEntries = 100;
  platform::clock::ManualClockScope clock{1000};
  ContextRef context;
  WindowInternals* internals = nullptr;
  InstanceHandle owner;
  RowSourceRc model;
};

void BM_MenuOpenClose(benchmark::State& state) {
  Bench b;
  popup::close(b.internals, b.open());  // the window's lists at their size
  u64 per_open = 0;
  i64 left = 0;
  for (auto _ : state) {
    const memory::CounterScope scope;
    const PopupId id = b.open();
    per_open = scope.allocations_made();
    popup::close(b.internals, id);
    self_handlers::run_pending();
    left = scope.delta_allocations();
  }
  state.counters["allocations_per_open"] = static_cast<double>(per_open);
  state.counters["allocations_left_after_close"] = static_cast<double>(left);
}
BENCHMARK(BM_MenuOpenClose)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The pointer moves from row 3 to row 4 and back: each step makes the new row current.
void BM_MenuHoverStep(benchmark::State& state) {
  Bench b;
  Popup16& p = b.shown(b.open());
  InstanceWeak rows[2];
  for (u64 i = 0; i < 2; ++i) kit::ops_of<Popup16>.dynamic_instance(InstanceRef{&kit::ops_of<Popup16>, &p}, 0, 3 + i, &rows[i]);
  u64 step = 0;
  u64 allocations = 0;
  for (auto _ : state) {
    const InstanceHandle row = rows[step++ % 2].upgrade();
    const memory::CounterScope scope;
    callbacks::invoke(row.as<RepeatedRow19>().frame.content.make_current);
    benchmark::DoNotOptimize(row.as<RepeatedRow19>().frame.content.is_current.get());
    allocations = scope.allocations_made();
  }
  state.counters["allocations_per_step"] = static_cast<double>(allocations);
}
BENCHMARK(BM_MenuHoverStep);

// A tick of the hover timer over a row without sub-entries.
void BM_MenuTimerTick(benchmark::State& state) {
  Bench b;
  Popup16& p = b.shown(b.open());
  kit::set(p.highlighted_index, 2);
  u64 allocations = 0;
  for (auto _ : state) {
    const memory::CounterScope scope;
    callbacks::invoke(p.timer_triggered);
    allocations = scope.allocations_made();
  }
  state.counters["allocations_per_tick"] = static_cast<double>(allocations);
}
BENCHMARK(BM_MenuTimerTick);

}  // namespace
}  // namespace ui::kit_test
