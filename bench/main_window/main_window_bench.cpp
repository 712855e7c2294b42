// The main window's start-up and drop, and a walk of its whole item tree in both orders.
//
// BM_NewAndDrop: RootWindow::new and the drop of the root, per start; counters give the
// allocations of one start by what makes them: the record's allocation, the global records, the
// init (binding holders, handlers, texts and images of the pages and parts), the window, the
// post-initialisation (the watches of the fields, cursors and timers) and the timers' callbacks;
// "left" is what a drop leaves behind (0).
// BM_WalkTree: every item of the window, each visited item's children after it (the items that
// have some, as the static tree tells), forward then in reverse; items/s per item visited,
// comparable with bench/tree's walk of a static tree.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/support/started_window.h"
#include "platform/timers/timers.h"
#include "platform/window/prepare.h"
#include "ui/main_window/root_window.h"

namespace ui {
namespace {

void BM_NewAndDrop(benchmark::State& state) {
  timers::reset_timer_list();
  const memory::CounterScope all;
  for (auto _ : state) {
    Result<InstanceHandle> root = RootWindow::new_window();
    if (!root) state.SkipWithError("RootWindow::new failed");
    benchmark::DoNotOptimize(root);
  }
  timers::reset_timer_list();
  state.counters["allocations/start"] =
      static_cast<double>(all.allocations_made()) / static_cast<double>(state.iterations());
  state.counters["left"] = static_cast<double>(all.delta_allocations());

  // One start, step by step, counting what each step allocates.
  const auto made_by = [](auto&& step) {
    const memory::CounterScope scope;
    step();
    return static_cast<double>(scope.allocations_made());
  };
  if (!runtime::prepare()) return;
  RootWindow built = RootWindow::construct_record();
  InstanceHandle root;
  ContextRef context;
  state.counters["record"] = made_by([&] { root = make_counted(std::move(built), &kit::ops_of<RootWindow>); });
  state.counters["globals"] = made_by([&] { context = RootWindowGlobals::init_globals(root.downgrade()); });
  state.counters["init"] = made_by([&] {
    window::link_component(root, context.window_slot().get());
    RootWindow::init(root.clone(), std::move(context));
  });
  RootWindow& r = root.as<RootWindow>();
  const ContextRef& ctx = r.self_ref.context;
  state.counters["window"] = made_by([&] { (void)window::get_adapter(ctx.window_slot(), ctx.core()); });
  state.counters["watches"] = made_by([&] {
    for (SelfHandlerField* f : {&r.self_handler_1, &r.self_handler_2, &r.self_handler_3, &r.self_handler_4})
      RootWindow::set_self_handler_1(f, root.downgrade(), 0);
  });
  state.counters["timers"] = made_by([&] { RootWindow::update_timers(r); });
  root.reset();
  timers::reset_timer_list();
}
BENCHMARK(BM_NewAndDrop)->Unit(benchmark::kMillisecond);

// A walk over a fixed stack: every visited item is pushed and its children walked after it.
struct WalkStack {
  struct Entry {
    InstanceHandle component;
    u32 index;
  };
  std::array<Entry, 2048> entries;
  usize size = 0;
  u64 items = 0;
  // An item with children is walked in its turn; the static tree tells which have some.
  static WalkResult visit(const TreeVisitor* v, const InstanceHandle* component, u32 index, ItemPointer) {
    WalkStack& s = *static_cast<WalkStack*>(v->data);
    ++s.items;
    const auto [nodes, count] = component->operations()->static_tree(component->ref());
    if (index < count && static_cast<const TreeNode*>(nodes)[index].count != 0)
      s.entries[s.size++] = {component->clone(), index};
    return kWalkContinue;
  }
  static constexpr TreeVisitorOps kOps{&visit};
  void run(const InstanceHandle& root, u8 order) {
    const TreeVisitor visitor{this, &kOps};
    root.operations()->walk_children(root.ref(), kRootOnly, order, visitor);
    while (size > 0) {
      Entry e = std::move(entries[--size]);
      e.component.operations()->walk_children(e.component.ref(), e.index, order, visitor);
    }
  }
};

void BM_WalkTree(benchmark::State& state) {
  bench_support::StartedWindow s;
  if (!s) return state.SkipWithError("RootWindow::new failed");
  const InstanceHandle& root = s.root;
  auto stack = std::make_unique<WalkStack>();
  stack->run(root, 0);  // the conditions' first evaluations
  stack->items = 0;
  const memory::CounterScope walk;
  for (auto _ : state) {
    stack->run(root, 0);
    stack->run(root, 1);
    benchmark::DoNotOptimize(stack->items);
  }
  if (walk.allocations_made() != 0) state.SkipWithError("the walk allocated");
  state.counters["allocations"] = static_cast<double>(walk.allocations_made());
  state.counters["items/walk"] = static_cast<double>(stack->items) / static_cast<double>(2 * state.iterations());
  state.SetItemsProcessed(static_cast<i64>(stack->items));
}
BENCHMARK(BM_WalkTree);

}  // namespace
}  // namespace ui
