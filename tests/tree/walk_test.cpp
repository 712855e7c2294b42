/*
 * Walks component trees with a recording visitor and checks what is visited, in which order and
 * what a stop returns. A walk takes a node's direct children, or the root alone for kRootOnly; an
 * item is reported itself, while a dynamic child stands for the roots of the instances it shows.
 * The fixture's elements create those instances when a walk refreshes them, so several tests walk
 * once just to have rows to compare with. Handle counts are read after walks and stops to show
 * that the walk gave back its references. Small local types supply tree shapes of their own, such
 * as an empty tree or a dynamic root.
 */
#include <vector>

#include "tests/tree/fixtures.h"
#include "tests/support/stops.h"

namespace ui::tree_test {
namespace {

using Walk = TreeTest;

// The visits as {component, index} pairs, for comparing whole sequences.
std::vector<std::pair<InstanceHeader*, u32>> seen(const RecordingVisitor& v) {
  std::vector<std::pair<InstanceHeader*, u32>> out;
  for (const Visit& x : v.visits) out.emplace_back(x.component, x.index);
  return out;
}

TEST_F(Walk, RootAloneVisitsItemZeroOnceWithTheWalksOwnHandle) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  RecordingVisitor v;
  EXPECT_EQ(walk(host, kRootOnly, 0, v), kWalkContinue);
  ASSERT_EQ(v.visits.size(), 1u);
  EXPECT_EQ(v.visits[0].index, 0u);
  EXPECT_EQ(v.visits[0].kind, &kRectKind);
  // The visitor gets the address of the field inside the live record, not of a copy.
  EXPECT_EQ(v.visits[0].item, &host.as<ListHost>().frame);
  // the caller's, the upgraded self, the walk's lent clone and the item's locator
  EXPECT_EQ(v.visits[0].strong_during, 4u);
  EXPECT_EQ(host.header()->strong, 1u);
}

TEST_F(Walk, ChildrenAscendingForOrderZeroAndDescendingForAnyOther) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 2, true);
  InstanceHeader* h = host.header();
  RecordingVisitor first;
  walk(host, 0, 0, first);  // the refreshes create the rows and the detail
  const ListHost& rec = host.as<ListHost>();
  InstanceHeader* r0 = rec.rows.rows[0].header();
  InstanceHeader* r1 = rec.rows.rows[1].header();
  InstanceHeader* d = rec.detail.instance.header();
  using Seq = std::vector<std::pair<InstanceHeader*, u32>>;
  // The host's title is its node 1, while a row or detail is reported as node 0 of its own
  // component.
  EXPECT_EQ(seen(first), (Seq{{h, 1}, {r0, 0}, {r1, 0}, {d, 0}}));
  // Any non-zero order means descending, and it also reverses the rows within the repeater: r1
  // comes before r0.
  for (u8 order : {u8{1}, u8{255}}) {
    SCOPED_TRACE(order);
    RecordingVisitor v;
    EXPECT_EQ(walk(host, 0, order, v), kWalkContinue);
    EXPECT_EQ(seen(v), (Seq{{d, 0}, {r1, 0}, {r0, 0}, {h, 1}}));
  }
  // one level only: the row's own children come from asking the row
  RecordingVisitor inner;
  walk(rec.rows.rows[0], 0, 0, inner);
  EXPECT_EQ(seen(inner), (Seq{{r0, 1}, {r0, 2}}));
  RecordingVisitor leaf;
  EXPECT_EQ(walk(rec.rows.rows[0], 2, 0, leaf), kWalkContinue);  // an item without children
  EXPECT_TRUE(leaf.visits.empty());
}

TEST_F(Walk, AStopIsReturnedUnchangedAndTheRestIsNotVisited) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 1, false);
  RecordingVisitor probe;
  walk(host, 0, 0, probe);  // creates the row
  const InstanceHandle& r = host.as<ListHost>().rows.rows[0];
  RecordingVisitor v;
  v.stop_at = 0;
  // The value has bits in both halves, so a walk that repacked or shortened it would be noticed.
  // It comes back unchanged because the stop is at one of the row's own items; a stop inside a
  // dynamic node is repacked as node and position.
  v.stop_value = 0x1234'0000'0042;
  EXPECT_EQ(walk(r, 0, 0, v), 0x1234'0000'0042u);
  // The row's node 2 would have been next, so a single visit shows that the stop took effect at
  // once.
  EXPECT_EQ(v.visits.size(), 1u);
  EXPECT_EQ(r.header()->strong, 1u);
  EXPECT_EQ(host.header()->strong, 1u);
}

TEST_F(Walk, BadStartNodesStopBeforeAnyVisit) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  struct Case {
    u64 index;
    StopKind kind;
  };
  // Node 4 is one past the host's last. The second value is the largest u64 but one, which must be
  // treated as an ordinary index and not as a request for the root. Node 2 is in range, but it is
  // the repeater's dynamic node and has no children to walk, hence the different kind of stop.
  for (const Case& c : {Case{4, StopKind::index_out_of_bounds}, Case{~u64{0} - 1, StopKind::index_out_of_bounds},
                        Case{2, StopKind::with_static_message}}) {
    SCOPED_TRACE(c.index);
    RecordingVisitor v;
    EXPECT_STOP(c.kind, walk(host, c.index, 0, v));
    EXPECT_TRUE(v.visits.empty());
    EXPECT_EQ(host.header()->strong, 1u);
  }
}

// A type with an empty tree: even the root alone is out of range, (0, 0).
struct EmptyTree {
  SelfRefBlock self_ref;
  static constexpr std::array<TreeNode, 0> tree{};
  static constexpr std::array<ItemTableEntry, 0> item_entries() { return {}; }
  static constexpr auto layout_constraints = &TextRow::layout_constraints;
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
};

TEST_F(Walk, RootOfAnEmptyTreeIsOutOfRange) {
  ContextRef ctx = make_context(false);
  InstanceHandle h = tree::create_without_parent(EmptyTree{}, &tree::ops_of<EmptyTree>, ctx, [](const InstanceHandle&) {});
  RecordingVisitor v;
  EXPECT_STOP_TEXT(StopKind::index_out_of_bounds, "len is 0 but the index is 0", walk(h, kRootOnly, 0, v));
}

TEST_F(Walk, AnUnsetSelfReferenceStops) {
  ListHost built;  // never created: its block was not set
  InstanceHandle h = make_counted(std::move(built), &tree::ops_of<ListHost>);
  RecordingVisitor v;
  // The walk upgrades the record's own self reference before it visits anything, and here there is
  // none to upgrade.
  EXPECT_STOP(StopKind::unwrap_none, walk(h, kRootOnly, 0, v));
  // its drop has no context either and stops in turn; the allocation is still given back
  EXPECT_THROW(h.reset(), Stop);
}

TEST_F(Walk, AStopFromTheVisitorReleasesTheLocator) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  // The panic does not return, so the lambda needs no result, and it ignores its arguments, so the
  // visitor can carry a null pointer.
  static constexpr TreeVisitorOps kThrowing{[](const TreeVisitor*, const InstanceHandle*, u32, ItemPointer) -> WalkResult {
    panic::with_static_message("visitor gave up");
  }};
  EXPECT_THROW(host.operations()->walk_children(host.ref(), 0, 0, TreeVisitor{nullptr, &kThrowing}), Stop);
  // The stop unwinds through the walk while the upgraded self and the locator are still held; a
  // count of 1 shows that both were released on the way out.
  EXPECT_EQ(host.header()->strong, 1u);
}

TEST_F(Walk, TheWalkAllocatesNothing) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 3, true);
  RecordingVisitor v;
  // The recorder's own growth would be counted as well, so its room is set aside beforehand. The
  // measured walks record 10 visits, which fit in 16, and clear() keeps the capacity.
  v.visits.reserve(16);
  walk(host, 0, 0, v);  // creates the instances
  v.visits.clear();
  memory::CounterScope scope;
  walk(host, 0, 0, v);
  walk(host, 0, 1, v);
  EXPECT_EQ(scope.allocations_made(), 0u);
  // Two walks of five visits: the title, three rows and the detail.
  EXPECT_EQ(v.visits.size(), 10u);
}

// --- Dynamic nodes ---------------------------------------------------------------------------

TEST_F(Walk, AnEmptyRepeaterAndAFalseConditionVisitNothing) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  RecordingVisitor v;
  EXPECT_EQ(walk(host, 0, 0, v), kWalkContinue);
  ASSERT_EQ(v.visits.size(), 1u);  // the title only
  // An element with nothing to show is still refreshed, since that is how the walk finds out that
  // it is empty.
  EXPECT_EQ(host.as<ListHost>().rows.refreshes, 1u);
  EXPECT_EQ(host.as<ListHost>().detail.refreshes, 1u);
}

TEST_F(Walk, TheRefreshRunsBeforeEveryVisitOfItsNode) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  ListHost& rec = host.as<ListHost>();
  rec.detail.condition = true;
  RecordingVisitor on;
  walk(host, 0, 0, on);
  ASSERT_TRUE(rec.detail.instance);  // created before the visit, so visited in the same walk
  EXPECT_EQ(on.visits.back().component, rec.detail.instance.header());
  rec.detail.condition = false;
  RecordingVisitor off;
  walk(host, 0, 0, off);
  EXPECT_FALSE(rec.detail.instance);
  // The title is left. The refresh dropped the detail before the walk came to visit it, so no
  // stale instance is reported.
  EXPECT_EQ(off.visits.size(), 1u);
  EXPECT_EQ(rec.detail.refreshes, 2u);
}

TEST_F(Walk, AStopInsideADynamicNodeNamesTheNodeAndThePosition) {
  ContextRef ctx = make_context(false);
  struct Case {
    const char* name;
    u64 rows;
    bool detail;
    u64 stop_at;
    u32 node;
    u32 position;
  };
  // visits: title, then the rows' roots, then the detail's root
  for (const Case& c : {Case{"third_row", 3, false, 3, 2, 2}, Case{"first_row", 3, false, 1, 2, 0},
                        Case{"conditional", 1, true, 2, 3, 0}}) {
    SCOPED_TRACE(c.name);
    InstanceHandle host = make_list_host(ctx, c.rows, c.detail);
    RecordingVisitor v;
    v.stop_at = c.stop_at;
    const WalkResult r = walk(host, 0, 0, v);
    EXPECT_EQ(static_tree::stop_first(r), c.node);
    EXPECT_EQ(static_tree::stop_second(r), c.position);
    // `stop_at` counts from 0, so the visit that stops is itself included.
    EXPECT_EQ(v.visits.size(), c.stop_at + 1);
  }
}

TEST_F(Walk, ADelegatedDynamicNodeGoesThroughTheEmbeddedPart) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_part_host(ctx);
  Panel& panel = host.as<PartHost>().panel;
  panel.extra.condition = true;
  RecordingVisitor v;
  EXPECT_EQ(walk(host, 2, 0, v), kWalkContinue);  // the part's root: badge, then the dynamic node
  ASSERT_EQ(v.visits.size(), 2u);
  EXPECT_EQ(v.visits[0].index, 3u);
  EXPECT_EQ(v.visits[0].item, &panel.badge);
  EXPECT_EQ(v.visits[1].component, panel.extra.instance.header());
  RecordingVisitor stop;
  stop.stop_at = 1;
  const WalkResult r = walk(host, 2, 0, stop);
  // The node is numbered in the host's tree, not in the part: the badge is node 3 and the part's
  // dynamic node follows it as 4.
  EXPECT_EQ(static_tree::stop_first(r), 4u);
  EXPECT_EQ(static_tree::stop_second(r), 0u);
}

// A type whose tree holds a dynamic index that its mapping does not have.
struct UnmappedDynamic {
  RectItem frame;
  SelfRefBlock self_ref;
  // These fillers succeed quietly, so if index 3 were wrongly matched to the range, the walk would
  // return kWalkContinue and the expected stop would be missed.
  static WalkResult walk_nothing(void*, u32, u8, TreeVisitor) { return kWalkContinue; }
  static DynamicSpan span_nothing(void*, u32) { return {0, 0}; }
  static void instance_nothing(void*, u32, u64, InstanceWeak*) {}
  static constexpr std::array<TreeNode, 2> tree{TreeNode::item(1, 1, 0), TreeNode::dynamic(3)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kRectKind, offsetof(UnmappedDynamic, frame)}}}; }
  // The one range starts at 0 and covers indices 0 to 2, which makes the tree's dynamic index 3
  // the first one outside it.
  static constexpr std::array<tree::DynamicFiller, 1> dynamic_fillers{{{0, 3, &walk_nothing, &span_nothing, &instance_nothing}}};
  static constexpr auto layout_constraints = &TextRow::layout_constraints;
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
};

TEST_F(Walk, ADynamicIndexOutsideEveryRangeStopsNamingIt) {
  ContextRef ctx = make_context(false);
  InstanceHandle h =
      tree::create_without_parent(UnmappedDynamic{}, &tree::ops_of<UnmappedDynamic>, ctx, [](const InstanceHandle&) {});
  RecordingVisitor v;
  EXPECT_STOP_TEXT(StopKind::with_formatted_message, "3", walk(h, 0, 0, v));
  EXPECT_EQ(h.header()->strong, 1u);
}

// A type whose root node is itself dynamic: the root alone is dispatched like any dynamic child.
struct DynamicRoot {
  MiniConditional only;
  SelfRefBlock self_ref;
  static WalkResult walk_dynamic_node(void* record, u8 order, TreeVisitor visitor, u32 d) {
    // This type dispatches its dynamic nodes itself, so it also has to refuse unknown indices
    // itself; its tree uses just index 0.
    if (d != 0) tree::unknown_dynamic_index(d);
    auto& r = *static_cast<DynamicRoot*>(record);
    return visit(r, order, visitor);
  }
  // Does no refresh, unlike the fixture's elements: it shows whatever instance has been put in
  // `only` and never looks at the condition. The instance's root is visited, and a stop is
  // reported at position 0 because there can be just one instance.
  static WalkResult visit(DynamicRoot& r, u8 order, TreeVisitor visitor) {
    const InstanceHandle& i = r.only.instance;
    if (!i) return kWalkContinue;
    const WalkResult hit = i.operations()->walk_children(i.ref(), kRootOnly, order, visitor);
    return hit == kWalkContinue ? hit : static_tree::stop_result(0, 0);
  }
  // The test walks this type and asks neither query, so an empty span and an untouched out value
  // are enough.
  static DynamicSpan dynamic_span(InstanceRef, u32) { return {0, 0}; }
  static void dynamic_instance(InstanceRef, u32, u64, InstanceWeak*) {}
  static constexpr std::array<TreeNode, 1> tree{TreeNode::dynamic(0)};
  static constexpr std::array<ItemTableEntry, 0> item_entries() { return {}; }
  static constexpr auto layout_constraints = &TextRow::layout_constraints;
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
};

TEST_F(Walk, ADynamicRootNodeIsDispatchedWhenTheRootIsAskedFor) {
  ContextRef ctx = make_context(false);
  InstanceHandle h = tree::create_without_parent(DynamicRoot{}, &tree::ops_of<DynamicRoot>, ctx, [](const InstanceHandle&) {});
  InstanceHandle shown = make_list_host(ctx, 0, false);
  // Shares an existing host as the shown instance, so the visit below can be recognised by its
  // header.
  h.as<DynamicRoot>().only.instance = shown;
  RecordingVisitor v;
  v.stop_at = 0;
  const WalkResult r = walk(h, kRootOnly, 0, v);
  EXPECT_EQ(static_tree::stop_first(r), 0u);
  EXPECT_EQ(static_tree::stop_second(r), 0u);
  ASSERT_EQ(v.visits.size(), 1u);
  EXPECT_EQ(v.visits[0].component, shown.header());
  // The root alone can be dispatched, but node 0 is dynamic and has no child list, so asking for
  // its children stops.
  EXPECT_THROW(walk(h, 0, 0, v), Stop);  // asking for its children: a dynamic node
}

TEST(StopResult, KeepsTheFirstIndexInTheLowWordAndNeverSpellsContinue) {
  EXPECT_EQ(static_tree::stop_result(7, 2) & 0xFFFF'FFFF, 7u);
  EXPECT_EQ(static_tree::stop_second(static_tree::stop_result(7, 2)), 2u);
  // The largest pair is the one most likely to collide with a reserved value. Whatever keeps it
  // apart from kWalkContinue must leave the low word alone, since the first index still has to
  // read back as all ones.
  EXPECT_NE(static_tree::stop_result(~u32{0}, ~u32{0}), kWalkContinue);
  EXPECT_EQ(static_tree::stop_first(static_tree::stop_result(~u32{0}, ~u32{0})), ~u32{0});
}

}  // namespace
}  // namespace ui::tree_test
