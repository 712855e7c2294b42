#include <pthread.h>

#include <memory>
#include <vector>

#include "fixture.h"

namespace ui {
namespace {

using testing_support::LeakChecked;
using testing_support::make_component;

// Runs `job` to its end on a new thread whose stack has `bytes`.
template <class Job>
void run_on_stack_of(size_t bytes, Job job) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
  pthread_t thread;
  auto run = [](void* arg) -> void* {
    (*static_cast<Job*>(arg))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, run, &job), 0);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
  pthread_attr_destroy(&attr);
}

// A graph of i32 cells: cell k is bound to the sum of the cells its inputs name (or unbound).
struct Graph {
  std::unique_ptr<PropertyCell<i32>[]> cells;
  std::vector<std::vector<u32>> inputs;
  std::vector<u32> evaluations;
};

struct GraphRecord {
  Graph* graph = nullptr;
};

// One closure for every node: the node index travels in the component's data address offset.
// Each node's binding gets a weak handle whose data address is &cells[k], so the closure can
// find which node it computes.
i32 sum_inputs(InstanceHandle self) {
  Graph& g = *static_cast<GraphRecord*>(static_cast<void*>(self.header() + 1))->graph;
  const auto k = static_cast<u32>(static_cast<PropertyCell<i32>*>(self.data()) - g.cells.get());
  ++g.evaluations[k];
  i32 total = 0;
  for (u32 input : g.inputs[k]) total += PropertyCell<i32>::get_i32(&g.cells[input]);
  return total;
}

class Bindings : public LeakChecked {
 protected:
  // Nodes with no inputs stay unbound sources.
  void build(std::vector<std::vector<u32>> inputs) {
    const u64 n = inputs.size();
    graph_.cells = std::make_unique<PropertyCell<i32>[]>(n);
    graph_.inputs = std::move(inputs);
    graph_.evaluations.assign(n, 0);
    owner_ = make_component<GraphRecord>();
    owner_.as<GraphRecord>().graph = &graph_;
    for (u64 k = 0; k < n; ++k) {
      if (graph_.inputs[k].empty()) continue;
      install_closure_binding<i32>(&graph_.cells[k], InstanceWeak::make(owner_.header(), &graph_.cells[k]), &sum_inputs);
    }
  }
  void TearDown() override {
    graph_.cells.reset();
    owner_.reset();
    LeakChecked::TearDown();
  }
  i32 read(u32 k) { return PropertyCell<i32>::get_i32(&graph_.cells[k]); }
  void write(u32 k, i32 v) { PropertyCell<i32>::set_i32(&graph_.cells[k], v); }
  u64 total_evaluations() const {
    u64 t = 0;
    for (u32 e : graph_.evaluations) t += e;
    return t;
  }
  void reset_counts() { graph_.evaluations.assign(graph_.evaluations.size(), 0); }

  Graph graph_;
  InstanceHandle owner_;
};

TEST_F(Bindings, DiamondEvaluatesEachBindingOncePerReadAfterAWrite) {
  // 0 -> 1, 0 -> 2, (1, 2) -> 3
  build({{}, {0}, {0}, {1, 2}});
  write(0, 1);
  EXPECT_EQ(read(3), 2);
  EXPECT_EQ(graph_.evaluations, (std::vector<u32>{0, 1, 1, 1}));
  for (i32 v = 2; v < 5; ++v) {
    reset_counts();
    write(0, v);
    EXPECT_EQ(read(3), 2 * v);
    EXPECT_EQ(graph_.evaluations, (std::vector<u32>{0, 1, 1, 1}));
  }
  reset_counts();
  write(0, 4);  // equal: nothing is dirty
  EXPECT_EQ(read(3), 8);
  EXPECT_EQ(total_evaluations(), 0u);
}

TEST_F(Bindings, ChainEvaluatesEachLinkOnceAndDirtinessReachesTheEnd) {
  std::vector<std::vector<u32>> inputs(50);
  for (u32 k = 1; k < 50; ++k) inputs[k] = {k - 1};
  build(inputs);
  write(0, 1);
  EXPECT_EQ(read(49), 1);
  reset_counts();
  write(0, 2);
  // Eager marking: every binding of the chain is dirty before any read.
  for (u32 k = 1; k < 50; ++k) EXPECT_EQ(graph_.cells[k].binding()->dirty, 1) << k;
  EXPECT_EQ(read(49), 2);
  EXPECT_EQ(total_evaluations(), 49u);
  for (u32 k = 1; k < 50; ++k) EXPECT_EQ(graph_.evaluations[k], 1u);
}

TEST_F(Bindings, LinksPerCellStayTheSameAfterReevaluation) {
  build({{}, {0}, {0}, {1, 2}, {0, 0, 0}});
  for (int round = 0; round < 3; ++round) {
    write(0, round + 10);
    (void)read(3);
    (void)read(4);
    SCOPED_TRACE(round);
    EXPECT_EQ(runtime::dependent_count(&graph_.cells[0].handle_word), 3u) << "1, 2 and 4 (repeat reads link once)";
    EXPECT_EQ(runtime::dependent_count(&graph_.cells[1].handle_word), 1u);
    EXPECT_EQ(runtime::dependency_count(graph_.cells[3].binding()), 2u);
    EXPECT_EQ(runtime::dependency_count(graph_.cells[4].binding()), 1u);
  }
}

TEST_F(Bindings, ReadingACleanChainEvaluatesNothing) {
  build({{}, {0}, {1}});
  (void)read(2);
  reset_counts();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(read(2), 0);
  EXPECT_EQ(total_evaluations(), 0u);
}

TEST_F(Bindings, DroppedCellLeavesNoLinkBehindAndItsReadersDirty) {
  build({{}, {0}, {0}});
  (void)read(1);
  (void)read(2);
  ASSERT_EQ(runtime::dependent_count(&graph_.cells[0].handle_word), 2u);
  runtime::drop_cell(&graph_.cells[0].handle_word);
  EXPECT_EQ(graph_.cells[0].handle_word, 0u);
  EXPECT_EQ(graph_.cells[1].binding()->dirty, 1);
  EXPECT_EQ(graph_.cells[2].binding()->dirty, 1);
  // The readers' chains still hold their nodes, unhooked; releasing them touches no freed list.
  EXPECT_EQ(runtime::dependency_count(graph_.cells[1].binding()), 1u);
  runtime::drop_cell(&graph_.cells[1].handle_word);
}

TEST_F(Bindings, BoundCellDropReleasesBindingAndLinksInBothDirections) {
  build({{}, {0}, {1}});
  (void)read(2);
  runtime::drop_cell(&graph_.cells[1].handle_word);
  EXPECT_EQ(runtime::dependent_count(&graph_.cells[0].handle_word), 0u);
  EXPECT_EQ(graph_.cells[2].binding()->dirty, 1);
}

TEST_F(Bindings, NewBindingOnAReadCellMarksItsReaders) {
  build({{}, {0}, {}});
  (void)read(1);
  // Cell 0 gets a binding of its own: the reader of 0 must see the new value.
  graph_.inputs[0] = {2};
  install_closure_binding<i32>(&graph_.cells[0], InstanceWeak::make(owner_.header(), &graph_.cells[0]), &sum_inputs);
  EXPECT_EQ(graph_.cells[1].binding()->dirty, 1);
  write(2, 6);
  EXPECT_EQ(read(1), 6);
}

TEST_F(Bindings, RemovedBindingKeepsItsReadersLinkedToTheCell) {
  build({{}, {0}, {1}});
  write(0, 3);
  EXPECT_EQ(read(2), 3);
  write(1, 8);  // removes 1's binding, stores 8, notifies 2
  EXPECT_EQ(graph_.cells[1].binding(), nullptr);
  EXPECT_EQ(read(2), 8);
  write(1, 9);
  EXPECT_EQ(read(2), 9);
}

TEST_F(Bindings, ChainOfOneHundredThousandBindingsEvaluatesInBoundedStack) {
  constexpr u32 kN = 100'000;
  std::vector<std::vector<u32>> inputs(kN);
  for (u32 k = 1; k < kN; ++k) inputs[k] = {k - 1};
  build(inputs);
  write(0, 1);
  EXPECT_EQ(read(kN - 1), 1);
  for (u32 k = 1; k < kN; ++k) ASSERT_EQ(graph_.cells[k].binding()->dirty, 0) << k;
  reset_counts();
  write(0, 2);
  EXPECT_EQ(read(kN - 1), 2);
  // Deep evaluations that unwind re-run some closures; the work stays linear.
  EXPECT_LE(total_evaluations(), 3u * kN);
}

// A thread with a small stack gets a proportionally small evaluation budget.
TEST_F(Bindings, DeepChainEvaluatesOnAThreadWithASmallStack) {
  constexpr u32 kN = 20'000;
  std::vector<std::vector<u32>> inputs(kN);
  for (u32 k = 1; k < kN; ++k) inputs[k] = {k - 1};
  build(inputs);
  write(0, 3);
  i32 result = 0;
  run_on_stack_of(512 * 1024, [&] { result = read(kN - 1); });
  EXPECT_EQ(result, 3);
}

// Uses about `frames` times 4 KB of stack, then reads the cell at the bottom.
[[gnu::noinline]] i32 read_below_frames(PropertyCell<i32>* cell, int frames) {
  volatile char pad[4096];
  pad[0] = static_cast<char>(frames);
  if (frames == 0) return PropertyCell<i32>::get_i32(cell);
  const i32 value = read_below_frames(cell, frames - 1);
  return pad[0] == static_cast<char>(frames) ? value : -1;  // keeps this frame's pad in use
}

// The budget of nested evaluations follows the stack that is left where each outermost read
// starts, not where the thread's first one started.
TEST_F(Bindings, DeepChainReadLowOnTheStackAfterAShallowReadStaysInBounds) {
  constexpr u32 kN = 20'000;
  std::vector<std::vector<u32>> inputs(kN);
  for (u32 k = 1; k < kN; ++k) inputs[k] = {k - 1};
  build(inputs);
  write(0, 4);
  i32 shallow = 0;
  i32 deep = 0;
  run_on_stack_of(1024 * 1024, [&] {
    shallow = read(1);                                 // the thread's first outermost read, near the top
    deep = read_below_frames(&graph_.cells[kN - 1], 160);  // about 640 KB down
  });
  EXPECT_EQ(shallow, 4);
  EXPECT_EQ(deep, 4);
}

// The chain is released on a thread whose stack is far smaller than a release that recursed
// once per node would need, whatever the build.
TEST_F(Bindings, BindingWithOneHundredThousandDependenciesReleasesInBoundedStack) {
  constexpr u32 kN = 100'000;
  std::vector<std::vector<u32>> inputs(kN + 1);
  for (u32 k = 0; k < kN; ++k) inputs[kN].push_back(k);
  build(inputs);
  for (u32 k = 0; k < kN; k += 1000) write(k, 1);
  EXPECT_EQ(read(kN), 100);
  EXPECT_EQ(runtime::dependency_count(graph_.cells[kN].binding()), kN);
  run_on_stack_of(256 * 1024, [&] {
    write(5, 1);
    EXPECT_EQ(read(kN), 101);  // the old chain of 100,000 nodes is released first
    EXPECT_EQ(runtime::dependency_count(graph_.cells[kN].binding()), kN);
    runtime::drop_cell(&graph_.cells[kN].handle_word);  // and the new one with the binding
  });
  EXPECT_EQ(runtime::dependent_count(&graph_.cells[0].handle_word), 0u);
}

TEST_F(Bindings, OneSourceWithManyDependentsMarksThemAll) {
  constexpr u32 kN = 5000;
  std::vector<std::vector<u32>> inputs(kN + 1);
  for (u32 k = 1; k <= kN; ++k) inputs[k] = {0};
  build(inputs);
  for (u32 k = 1; k <= kN; ++k) (void)read(k);
  write(0, 4);
  for (u32 k = 1; k <= kN; ++k) ASSERT_EQ(graph_.cells[k].binding()->dirty, 1);
  EXPECT_EQ(read(kN), 4);
}

// ---- Writes during an evaluation ----

struct Writer {
  PropertyCell<i32> source;
  PropertyCell<i32> other;
  PropertyCell<i32> reads_then_writes;  // reads source, then writes source + 1 into other
  PropertyCell<i32> nested;             // reads other... see the closures
  PropertyCell<i32> outer;              // reads source, then nested (whose evaluation writes source)
  int outer_evaluations = 0;
};

i32 write_back(InstanceHandle self) {
  auto& w = self.as<Writer>();
  const i32 v = PropertyCell<i32>::get_i32(&w.source);
  PropertyCell<i32>::set_i32(&w.source, v);  // writes what it read: settles
  return v;
}
i32 bump_source(InstanceHandle self) {
  auto& w = self.as<Writer>();
  PropertyCell<i32>::set_i32(&w.source, PropertyCell<i32>::get_i32(&w.other) + 100);
  return 0;
}
i32 read_source_then_nested(InstanceHandle self) {
  auto& w = self.as<Writer>();
  ++w.outer_evaluations;
  const i32 s = PropertyCell<i32>::get_i32(&w.source);
  (void)PropertyCell<i32>::get_i32(&w.nested);
  return s;
}

TEST_F(Bindings, BindingThatWritesBackWhatItReadSettlesAfterOneEvaluation) {
  InstanceHandle h = make_component<Writer>();
  auto& w = h.as<Writer>();
  install_closure_binding<i32>(&w.reads_then_writes, h.downgrade(), &write_back);
  PropertyCell<i32>::set_i32(&w.source, 3);
  EXPECT_EQ(PropertyCell<i32>::get_i32(&w.reads_then_writes), 3);
  EXPECT_EQ(w.reads_then_writes.binding()->dirty, 0);
}

TEST_F(Bindings, ChangeOfAReadCellDuringTheEvaluationIsNotLost) {
  InstanceHandle h = make_component<Writer>();
  auto& w = h.as<Writer>();
  install_closure_binding<i32>(&w.nested, h.downgrade(), &bump_source);
  install_closure_binding<i32>(&w.outer, h.downgrade(), &read_source_then_nested);
  // outer reads source (0), then nested, whose evaluation writes source = 100.
  EXPECT_EQ(PropertyCell<i32>::get_i32(&w.outer), 0);
  EXPECT_EQ(w.outer.binding()->dirty, 1) << "outer read a value that changed while it ran";
  EXPECT_EQ(PropertyCell<i32>::get_i32(&w.outer), 100);
  EXPECT_EQ(w.outer.binding()->dirty, 0);
  EXPECT_EQ(w.outer_evaluations, 2);
}

// ---- The current binding scope ----

TEST_F(Bindings, EvaluationRestoresTheScopeItFound) {
  build({{}, {0}, {1}});
  BindingBox outer_box{};
  CurrentBindingScope::Guard g = CurrentBindingScope::enter(CurrentBindingScope::kKey, &outer_box);
  EXPECT_EQ(read(2), 0);  // nested evaluations of 2 and 1, each current in turn
  EXPECT_EQ(current_binding(), &outer_box);
  runtime::restore_current_binding(&g);
  EXPECT_EQ(current_binding(), nullptr);
  // The read was tracked for the box that was current.
  EXPECT_EQ(runtime::dependency_count(&outer_box), 1u);
  DependencyLink::release_list(&outer_box.dependencies);
}

TEST_F(Bindings, ReleaseListFreesEveryNodeAndUnlinksIt) {
  PropertyCell<i32> cells[3];
  BindingBox box{};
  {
    ScopedCurrentBinding scope(&box);
    for (auto& c : cells) runtime::track_read(&c.handle_word);
  }
  EXPECT_EQ(runtime::dependency_count(&box), 3u);
  for (auto& c : cells) EXPECT_EQ(runtime::dependent_count(&c.handle_word), 1u);
  DependencyLink::release_list(&box.dependencies);
  EXPECT_EQ(box.dependencies, nullptr);
  for (auto& c : cells) EXPECT_EQ(c.handle_word, 0u) << "list heads emptied, owner bits kept";
}

TEST_F(Bindings, MarkConstantRecordsOnUnboundCellsOnly) {
  build({{}, {0}});
  runtime::mark_constant(&graph_.cells[0].handle_word);
  runtime::mark_constant(&graph_.cells[1].handle_word);
  EXPECT_TRUE(runtime::is_marked_constant(&graph_.cells[0].handle_word));
  EXPECT_FALSE(runtime::is_marked_constant(&graph_.cells[1].handle_word));
  EXPECT_NE(graph_.cells[1].binding(), nullptr);
  // The marking does not disturb reads, writes or the dependents list in the same word.
  write(0, 5);
  EXPECT_EQ(read(1), 5);
  EXPECT_TRUE(runtime::is_marked_constant(&graph_.cells[0].handle_word));
  write(0, 6);
  EXPECT_EQ(read(1), 6);
}

}  // namespace
}  // namespace ui
