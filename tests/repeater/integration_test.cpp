// A component type of the tree layer whose dynamic nodes are a real repeater and a real
// conditional element: each use site is a line of data, and the walk, the span and the instance
// queries reach the rows through them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "runtime/conditional/conditional_slot.h"
#include "runtime/repeater/visit.h"
#include "runtime/tree/make_ops.h"

namespace ui {
namespace {

// Shared by the item tables of HostRow, HostDetail and Host; each table pairs it with the offset
// of its own type's text member.
inline constexpr ItemKindOps kText{"text", 2};
struct TextItem {
  CountedText text;
};

// Declared ahead because HostDetail::create takes its address while Host, whose layout the
// definition needs, is still incomplete. The definition casts the record to Host without a check,
// so it must be handed a host's record, not a row's.
const ContextRef& block_context(void* record);

// A repeated row: one text item; its row cells.
struct HostRow {
  TextItem label;
  PropertyCell<i32> row_index;
  PropertyCell<CountedText> row_data;
  // Carries the link to the owner; the walk test compares its parent with the host's header.
  ParentedSelfRefBlock self_ref;

  using RowValue = CountedText;
  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 0, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kText, offsetof(HostRow, label)}}}; }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = LayoutConstraints::DEFAULT;
    return out;
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
  static u32 holding_index(void*) { return 2; }

  // The parent arrives as a weak handle, so a row does not keep its host alive. A strong one would
  // form a cycle, and the allocation check in TearDown would fail.
  static Result<InstanceHandle> create(InstanceWeak parent);
  // The record is untyped and must be a HostRow. The text is moved into its cell, so the argument
  // is spent after the call.
  static void update_row(void* record, i32 row, CountedText&& value) {
    auto& r = *static_cast<HostRow*>(record);
    PropertyCell<i32>::set_i32(&r.row_index, row);
    PropertyCell<CountedText>::set_string(&r.row_data, std::move(value));
  }
};

// The conditional element's type.
struct HostDetail {
  TextItem text;
  ParentedSelfRefBlock self_ref;
  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 0, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kText, offsetof(HostDetail, text)}}}; }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = LayoutConstraints::DEFAULT;
    return out;
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
  static u32 holding_index(void*) { return 3; }
  // Hands over a default record together with the weak parent. The last argument is an empty
  // callback, so nothing further is done to the new instance here.
  static Result<InstanceHandle> create(InstanceWeak parent) {
    return tree::create_with_parent(HostDetail{}, std::move(parent), &tree::ops_of<HostDetail>, &block_context,
                                    [](const InstanceHandle&) {});
  }
};

// The owner under test. Each dynamic node has a walk, a span and an instance function, and each of
// them refreshes its use site before it answers from the field. A query therefore sees the current
// model and condition although no test refreshes the host itself.
struct Host {
  TextItem title;              // item 0, the root
  RowRepeater rows;            // node 1, dynamic index 0
  ConditionalSlot detail;      // node 2, dynamic index 1
  SelfRefBlock self_ref;

  // The use sites: one line each.
  static constexpr auto refresh_repeater_1 = &repeater::UseSite<Host, HostRow>::refresh;
  static constexpr auto refresh_if_1 = &conditional::Site<Host, HostDetail>::refresh;

  static Host& of(void* record) { return *static_cast<Host*>(record); }
  // The use site takes the address of a word that holds the host pointer, not the host pointer
  // itself. That word is a local, so its address is good for this call alone.
  static void refresh_rows(Host& h) {
    void* word = &h;
    refresh_repeater_1(&h.rows, &word);
  }
  // The refresh has to come first: SetUp leaves the model set but no rows made, so a first walk
  // without it would find no entries.
  static WalkResult walk_rows(void* record, u32, u8 order, TreeVisitor v) {
    refresh_rows(of(record));
    return repeater::visit_repeater<HostRow>(&of(record).rows, order, v);
  }
  // With the model a, b, c the span is 3 long; after remove(0, 2) the next call refreshes and ends
  // at 1.
  static DynamicSpan span_rows(void* record, u32) {
    refresh_rows(of(record));
    return repeater::repeater_span(of(record).rows);
  }
  static void instance_rows(void* record, u32, u64 row, InstanceWeak* out) {
    refresh_rows(of(record));
    repeater::repeater_instance(of(record).rows, row, out);
  }
  static WalkResult walk_detail(void* record, u32, u8 order, TreeVisitor v) {
    refresh_if_1(&of(record).detail, record);
    return conditional::visit_conditional<HostDetail>(&of(record).detail, order, v);
  }
  // The span ends at 0 while the condition is false and at 1 once it is true, so the conditional
  // element counts like a list of at most one row.
  static DynamicSpan span_detail(void* record, u32) {
    refresh_if_1(&of(record).detail, record);
    return conditional::span(of(record).detail);
  }
  static void instance_detail(void* record, u32, u64 row, InstanceWeak* out) {
    refresh_if_1(&of(record).detail, record);
    conditional::write_instance(&of(record).detail, row, out);
  }

  // The root has two children starting at index 1, the repeater and then the conditional. An
  // ascending walk meets them in that order and a descending one in reverse, which the stop test
  // depends on.
  static constexpr std::array<TreeNode, 3> tree{TreeNode::item(2, 1, 0), TreeNode::dynamic(0), TreeNode::dynamic(1)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kText, offsetof(Host, title)}}}; }
  // The first number of each entry matches the index given to TreeNode::dynamic above: 0 for the
  // rows, 1 for the detail. Exchanging them would make queries for one node answer from the other.
  static constexpr std::array<tree::DynamicFiller, 2> dynamic_fillers{
      {{0, 1, &walk_rows, &span_rows, &instance_rows}, {1, 1, &walk_detail, &span_detail, &instance_detail}}};
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = LayoutConstraints::DEFAULT;
    return out;
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
};

const ContextRef& block_context(void* record) { return Host::of(record).self_ref.context; }

Result<InstanceHandle> HostRow::create(InstanceWeak parent) {
  return tree::create_with_parent(HostRow{}, std::move(parent), &tree::ops_of<HostRow>, &block_context,
                                  [](const InstanceHandle&) {});
}

// What the visitor collects, in visiting order. stop_at is a zero-based position in that order;
// its default is the largest u64, which no walk here reaches.
struct Seen {
  std::vector<InstanceHeader*> components;
  u64 stop_at = ~u64{0};
};
WalkResult record(const TreeVisitor* v, const InstanceHandle* c, u32, ItemPointer) {
  auto& seen = *static_cast<Seen*>(v->data);
  seen.components.push_back(c->header());
  // After the push, size minus one is the position of the component just seen: with stop_at 1 the
  // second push gives 2 - 1 == 1 and returns 99. The walk does not pass the 99 on; the tests
  // expect a stop_result of node and position.
  return seen.components.size() - 1 == seen.stop_at ? 99 : kWalkContinue;
}
constexpr TreeVisitorOps kSeenOps{&record};

class HostTree : public ::testing::Test {
 protected:
  void SetUp() override {
    host = tree::create_without_parent(Host{}, &tree::ops_of<Host>, ContextRef::make_core({}),
                                       [](const InstanceHandle&) {});
    model = VecRowSource<CountedText>::make(
        {strings::from_slice("a"), strings::from_slice("b"), strings::from_slice("c")});
    // No refresh follows, so the rows come into being inside the first query a test makes.
    PropertyCell<RowSourceRc>::set_model(&host.as<Host>().rows.model, model);
  }
  // Both handles have to go before the count is read: the host's rows cell also refers to the
  // model, and anything still alive would show up as a difference.
  void TearDown() override {
    host.reset();
    model.reset();
    EXPECT_EQ(scope.delta_allocations(), 0);
  }
  // Walks from the root item. Order 0 visits ascending and 1 descending.
  WalkResult walk(Seen& seen, u8 order = 0) {
    return host.operations()->walk_children(host.ref(), 0, order, TreeVisitor{&seen, &kSeenOps});
  }
  // Declared first, so it is counting before the host and the model are allocated.
  memory::CounterScope scope;
  InstanceHandle host;
  RowSourceRc model;
};

TEST_F(HostTree, WalkReachesRowsAndTheConditionalInstance) {
  PropertyCell<bool>::set_bool(&host.as<Host>().detail.condition, true);
  Seen seen;
  EXPECT_EQ(walk(seen), kWalkContinue);
  Host& h = host.as<Host>();
  ASSERT_EQ(seen.components.size(), 4u);
  for (u64 i = 0; i < 3; ++i) EXPECT_EQ(seen.components[i], h.rows.inner.entries[i].instance);
  EXPECT_EQ(seen.components[3], h.detail.instance);
  auto& row1 = *static_cast<HostRow*>(handles::data_of(h.rows.inner.entries[1].instance));
  EXPECT_EQ(row1.row_data.value, "b");
  EXPECT_EQ(row1.self_ref.parent.header(), host.header()) << "rows hold their owner weakly";
}

// The condition is never set here, so node 2 contributes no component and node 1 supplies each one
// that is seen.
TEST_F(HostTree, StopInsideARowNamesTheNodeAndThePosition) {
  Seen seen;
  seen.stop_at = 1;  // the second row
  EXPECT_EQ(walk(seen), static_tree::stop_result(1, 1));
  Seen reverse;
  reverse.stop_at = 0;  // descending: the conditional node (empty) first, then the last row
  // The position is the row's index, not the number of components visited: the descending walk
  // stops at its first component, yet that is row 2.
  EXPECT_EQ(walk(reverse, 1), static_tree::stop_result(1, 2));
}

TEST_F(HostTree, SpanAndInstanceQueriesRefreshFirst) {
  const ComponentOps& ops = *host.operations();
  const DynamicSpan rows = ops.dynamic_span(host.ref(), 0);
  EXPECT_EQ(rows.end - rows.start, 3u);
  InstanceWeak out;
  ops.dynamic_instance(host.ref(), 0, 2, &out);
  EXPECT_EQ(out.header(), host.as<Host>().rows.inner.entries[2].instance);
  EXPECT_EQ(ops.dynamic_span(host.ref(), 1).end, 0u);
  PropertyCell<bool>::set_bool(&host.as<Host>().detail.condition, true);
  EXPECT_EQ(ops.dynamic_span(host.ref(), 1).end, 1u);
  // Two of three rows go. Nothing refreshes between the removal and the query, so an end of 1
  // shows that the query did it.
  model.as<VecRowSource<CountedText>>().remove(0, 2);
  EXPECT_EQ(ops.dynamic_span(host.ref(), 0).end, 1u);
}

}  // namespace
}  // namespace ui
