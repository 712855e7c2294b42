// The walk of a static item tree against a plain loop over the same nodes, and the drop of a
// component with as many items.
#include <benchmark/benchmark.h>

#include <map>

#include "platform/window/headless_window.h"
#include "platform/window/item_kind.h"
#include "runtime/tree/make_ops.h"

namespace ui {
namespace {

constexpr ItemKindOps kCellKind{"cell", 1};
constexpr u32 kItems = 1000;

struct Cell {
  f32 value = 0;
};

// A component of 1,000 items: a root and 999 children.
struct WideTree {
  Cell cells[kItems];
  SelfRefBlock self_ref;

  static constexpr std::array<TreeNode, kItems> tree = [] {
    std::array<TreeNode, kItems> t{};
    t[0] = TreeNode::item(kItems - 1, 1, 0);
    for (u32 i = 1; i < kItems; ++i) t[i] = TreeNode::item(0, 0, i);
    return t;
  }();
  static constexpr std::array<ItemTableEntry, kItems> item_entries() {
    std::array<ItemTableEntry, kItems> e{};
    for (u32 i = 0; i < kItems; ++i) e[i] = {&kCellKind, offsetof(WideTree, cells) + i * sizeof(Cell)};
    return e;
  }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = LayoutConstraints::DEFAULT;
    return out;
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
};

struct Sum {
  u64 items = 0;
  uintptr_t addresses = 0;
};
WalkResult add_item(const TreeVisitor* v, const InstanceHandle*, u32, ItemPointer item) {
  auto& s = *static_cast<Sum*>(v->data);
  ++s.items;
  s.addresses += reinterpret_cast<uintptr_t>(item.item);
  return kWalkContinue;
}
constexpr TreeVisitorOps kSumOps{&add_item};

InstanceHandle make_wide(const ContextRef& ctx) {
  return tree::create_without_parent(WideTree{}, &tree::ops_of<WideTree>, ctx, [](const InstanceHandle&) {});
}

// The root's 999 children, then the root alone: every item once.
void BM_WalkStaticTree(benchmark::State& state) {
  ContextRef ctx = ContextRef::make_core({});
  InstanceHandle h = make_wide(ctx);
  Sum sum;
  const TreeVisitor visitor{&sum, &kSumOps};
  const memory::CounterScope scope;
  for (auto _ : state) {
    h.operations()->walk_children(h.ref(), kRootOnly, 0, visitor);
    h.operations()->walk_children(h.ref(), 0, 0, visitor);
    benchmark::DoNotOptimize(sum);
  }
  if (scope.allocations_made() != 0) state.SkipWithError("the walk allocated");
  state.counters["allocations"] = static_cast<double>(scope.allocations_made());
  state.SetItemsProcessed(static_cast<i64>(state.iterations()) * kItems);
}
BENCHMARK(BM_WalkStaticTree);

// The same visits from a plain loop over the node array: item table, item pointer, visitor.
void BM_PlainLoopOverNodes(benchmark::State& state) {
  ContextRef ctx = ContextRef::make_core({});
  InstanceHandle h = make_wide(ctx);
  Sum sum;
  const TreeVisitor visitor{&sum, &kSumOps};
  const ItemTableEntry* table = tree::item_table_of<WideTree>();
  for (auto _ : state) {
    for (const TreeNode& n : WideTree::tree) {
      if (!n.is_item()) continue;
      benchmark::DoNotOptimize(visitor.operations->visit_item(&visitor, &h, n.item_index, item_of(table[n.item_index], h.data())));
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<i64>(state.iterations()) * kItems);
}
BENCHMARK(BM_PlainLoopOverNodes);

// Creating and dropping a component of 1,000 items shown in a window; every item is released
// exactly once.
void BM_DropComponent(benchmark::State& state) {
  ContextRef ctx = ContextRef::make_core({});
  ctx.window_slot().set(platform::make_headless_window());
  platform::HeadlessWindow& w = platform::headless_of(ctx.window_slot().value());
  w.internals.released_items.reserve(kItems);
  w.paint_engine.calls.reserve(1);
  for (auto _ : state) {
    w.internals.released_items.clear();
    w.paint_engine.calls.clear();
    InstanceHandle h = make_wide(ctx);
    h.reset();
    benchmark::DoNotOptimize(w.internals.released_items.data());
  }
  std::map<void*, int> times;
  for (const ItemPointer& p : w.internals.released_items) ++times[p.item];
  bool once = times.size() == kItems && w.paint_engine.calls.size() == 1 && w.paint_engine.calls[0].yielded == kItems;
  for (const auto& [item, n] : times) once = once && n == 1;
  if (!once) state.SkipWithError("an item was not released exactly once");
  state.SetItemsProcessed(static_cast<i64>(state.iterations()) * kItems);
}
BENCHMARK(BM_DropComponent);

}  // namespace
}  // namespace ui
