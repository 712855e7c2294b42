/*
 * Checks that two embedded parts of one type can share their owner's range of dynamic indices.
 * Trio answers local indices 0 to 2 from its slots, and TwoTrioHost's mapping rebases its own
 * indices 0 to 5 onto two of them. Walks, spans and instance queries all go through Trio::refresh
 * first, which creates or drops the slot's TrioRow. The parts' self reference blocks must be
 * filled while the host is being created, because a row takes its parent and context from the
 * block and later works out its node in the host's tree from it.
 */
#include "tests/tree/fixtures.h"

namespace ui::tree_test {
namespace {

using Parts = TreeTest;

// A part holding three conditional elements, each showing one PartRow-like instance whose
// parent is the part; its dynamic indices are 0 to 2.
struct TrioRow;
struct Trio {
  MiniConditional slots[3];
  SelfRefBlock self_ref;

  // The part writes its three dynamic functions itself; its owners need only how many indices it
  // takes.
  struct dynamic_nodes {
    static constexpr u32 count = 3;
  };
  static void refresh(Trio& part, u32 local);
  static WalkResult walk_dynamic(Trio& part, u32 local, u8 order, TreeVisitor visitor) {
    refresh(part, local);
    const InstanceHandle& i = part.slots[local].instance;
    if (!i) return kWalkContinue;
    // Visits just the root of the slot's instance. The part does not know which node its owner
    // gave it, so a stop is reported as (0, 0); the host's walk then names the node, as the test
    // below sees with 5.
    const WalkResult r = i.operations()->walk_children(i.ref(), kRootOnly, order, visitor);
    return r == kWalkContinue ? r : static_tree::stop_result(0, 0);
  }
  static DynamicSpan dynamic_span(Trio& part, u32 local) {
    refresh(part, local);
    // The borrow taken inside refresh has ended by now. conditional_span stops on an exclusive
    // borrow, so it could not be called while that scope was still open.
    return tree::conditional_span(part.slots[local].borrow, static_cast<bool>(part.slots[local].instance));
  }
  static void dynamic_instance(Trio& part, u32 local, u64 row, InstanceWeak* out) {
    refresh(part, local);
    // A conditional has one row, 0. For another row or an empty slot `out` keeps what it held.
    if (row == 0 && part.slots[local].instance) *out = part.slots[local].instance.downgrade();
  }
};

struct TrioRow {
  TextItem text;
  u32 slot = 0;
  ParentedSelfRefBlock self_ref;
  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 0, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kTextKind, offsetof(TrioRow, text)}}}; }
  static constexpr auto layout_constraints = &DetailRow::layout_constraints;
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
  static void parent_link(InstanceRef self, ItemWeak* out) {
    const TrioRow& r = self.as<TrioRow>();
    // The parent reference's data is the part inside the host, not the host's record, which is why
    // the cast is to Trio. For cancel's slot 1 the sum is 4 + 1 = 5.
    tree::follow_parent(r.self_ref, [&](void* part) { return static_cast<Trio*>(part)->self_ref.first_child + r.slot; }, out);
  }
};

void Trio::refresh(Trio& part, u32 local) {
  // Must come before the slot is touched, since `local` indexes a three-element array.
  if (local >= 3) tree::unknown_dynamic_index(local);
  MiniConditional& c = part.slots[local];
  ++c.refreshes;
  BorrowScope borrow = exclusive(c.borrow);
  if (!c.condition) {
    c.instance.reset();
  } else if (!c.instance) {
    TrioRow built;
    // Has to be set before the record is moved into the instance, because parent_link adds it to
    // the part's first child.
    built.slot = local;
    c.instance = tree::create_with_parent(
        std::move(built), part.self_ref.self, &tree::ops_of<TrioRow>,
        [](void* p) -> const ContextRef& { return static_cast<Trio*>(p)->self_ref.context; }, [](const InstanceHandle&) {});
  }
}

// A popup with two trio parts: dynamic indices 0 to 2 go to `confirm`, 3 to 5 to `cancel`.
struct TwoTrioHost {
  RectItem frame;
  Trio confirm;
  Trio cancel;
  SelfRefBlock self_ref;
  // The root has six children starting at node 1, so dynamic index d sits at node d + 1.
  static constexpr std::array<TreeNode, 7> tree{TreeNode::item(6, 1, 0), TreeNode::dynamic(0), TreeNode::dynamic(1),
                                                TreeNode::dynamic(2), TreeNode::dynamic(3), TreeNode::dynamic(4),
                                                TreeNode::dynamic(5)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kRectKind, offsetof(TwoTrioHost, frame)}}}; }
  using dynamic_nodes = tree::DynamicNodes<tree::PartNode<&TwoTrioHost::confirm>, tree::PartNode<&TwoTrioHost::cancel>>;
  static constexpr auto layout_constraints = &DetailRow::layout_constraints;
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
};

InstanceHandle make_two_trio_host(const ContextRef& ctx) {
  return tree::create_without_parent(TwoTrioHost{}, &tree::ops_of<TwoTrioHost>, ctx, [&](const InstanceHandle& h) {
    TwoTrioHost& r = h.as<TwoTrioHost>();
    // The last argument is the node of the part's first slot, 1 here and 4 for cancel, and must
    // agree with the order of the tree array. The blocks store the parts' addresses, so they are
    // filled from the live record and not from the temporary passed in.
    tree::init_embedded_part(r.confirm.self_ref, h.header(), &r.confirm, ctx, 0, 1);
    tree::init_embedded_part(r.cancel.self_ref, h.header(), &r.cancel, ctx, 0, 4);
  });
}

TEST_F(Parts, TheSecondPartTakesIndicesThreeToFiveRebased) {
  ContextRef ctx = make_context(true);
  InstanceHandle host = make_two_trio_host(ctx);
  TwoTrioHost& r = host.as<TwoTrioHost>();
  r.cancel.slots[1].condition = true;
  const ComponentOps& ops = *host.operations();
  // Index 4 is past confirm's three, so it becomes 4 - 3 = 1 in cancel; index 1 stays with
  // confirm. The refresh counts below would expose a query sent to the wrong part.
  EXPECT_EQ(ops.dynamic_span(host.ref(), 4).end, 1u);
  EXPECT_EQ(ops.dynamic_span(host.ref(), 1).end, 0u);
  EXPECT_EQ(r.cancel.slots[1].refreshes, 1u);
  EXPECT_EQ(r.confirm.slots[1].refreshes, 1u);
  InstanceWeak out;
  ops.dynamic_instance(host.ref(), 4, 0, &out);
  EXPECT_EQ(out.header(), r.cancel.slots[1].instance.header());

  // the walk uses the same mapping: node 5 holds dynamic index 4
  RecordingVisitor v;
  // Cancel's slot 1 is the one slot with an instance, so its row is the walk's very first visit.
  v.stop_at = 0;
  const WalkResult hit = walk(host, 0, 0, v);
  EXPECT_EQ(static_tree::stop_first(hit), 5u);
  ItemWeak parent;
  const InstanceHandle& row = r.cancel.slots[1].instance;
  row.operations()->parent_link(row.ref(), &parent);
  EXPECT_EQ(parent.component.header(), host.header());
  EXPECT_EQ(parent.index, 5u);  // the part's first child 4 + the slot's place 1
  EXPECT_THROW(ops.dynamic_span(host.ref(), 6), Stop);
  host.reset();
  EXPECT_EQ(headless(ctx).internals.released_items.size(), 2u);  // the host's frame, then the row's item
}

}  // namespace
}  // namespace ui::tree_test
