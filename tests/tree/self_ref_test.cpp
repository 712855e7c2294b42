#include "tests/tree/fixtures.h"
#include "tests/support/stops.h"

namespace ui::tree_test {
namespace {

using SelfRef = TreeTest;

TEST_F(SelfRef, TheBlockIsSetOnceAndASecondAttemptGivesItsCountsBack) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  SelfRefBlock& block = host.as<ListHost>().self_ref;
  EXPECT_EQ(block.set, 1u);
  EXPECT_EQ(block.self.header(), host.header());
  EXPECT_EQ(block.self.data(), host.data());
  EXPECT_EQ(block.own_index, 0u);
  EXPECT_EQ(block.first_child, 1u);
  const u32 weak = host.header()->weak;
  const i64 ctx_count = ctx.core()->strong;
  InstanceHandle other = make_list_host(ctx, 0, false);
  tree::set_self_once(block, other.header(), other.data());
  tree::set_context_once(block, ContextRef::make_core({}));
  EXPECT_EQ(block.self.header(), host.header());
  EXPECT_EQ(host.header()->weak, weak);
  EXPECT_EQ(other.header()->weak, 2u);  // the strong share and its own self reference
  EXPECT_EQ(block.context, ctx);
  EXPECT_EQ(ctx.core()->strong, ctx_count + 1);  // `other` holds one more, nothing else changed
}

TEST_F(SelfRef, CreatesWithAParentFollowTheFixedSteps) {
  ContextRef ctx = make_context(true);
  InstanceHandle host = make_list_host(ctx, 0, false);
  const u64 links_before = headless(ctx).internals.linked_components;
  const u32 host_weak = host.header()->weak;
  InstanceHandle row = make_text_row(host.as<ListHost>().self_ref.self, 2, 4);
  const ParentedSelfRefBlock& b = row.as<TextRow>().self_ref;
  EXPECT_EQ(b.set, 1u);
  EXPECT_EQ(b.self.header(), row.header());
  EXPECT_EQ(b.parent.header(), host.header());
  EXPECT_EQ(b.context, ctx);
  EXPECT_EQ(row.header()->strong, 1u);
  EXPECT_EQ(row.header()->weak, 2u);
  EXPECT_EQ(host.header()->weak, host_weak + 1);  // the row's parent link
  EXPECT_EQ(headless(ctx).internals.linked_components, links_before + 1);
  EXPECT_EQ(host.header()->strong, 1u);  // the parent's upgrade was released
}

TEST_F(SelfRef, ACreateWithAMissingOrDeadParentStopsAndLeavesNothing) {
  ContextRef ctx = make_context(true);
  InstanceHandle host = make_list_host(ctx, 0, false);
  InstanceWeak dead = host.downgrade();
  InstanceHandle gone = make_list_host(ctx, 0, false);
  InstanceWeak dead_parent = gone.downgrade();
  gone.reset();
  for (InstanceWeak* parent : {&dead, &dead_parent}) {
    InstanceWeak p = parent == &dead ? InstanceWeak() : *parent;
    EXPECT_STOP(StopKind::unwrap_none, make_text_row(std::move(p), 2, 0));
  }
  EXPECT_EQ(host.header()->weak, 3u);  // strong share, self, `dead`: the stopped creates gave theirs back
}

TEST_F(SelfRef, ACreateUnderAParentWithoutContextStops) {
  ListHost built;  // a parent whose block holds no context
  InstanceHandle parent = make_counted(std::move(built), &tree::ops_of<ListHost>);
  tree::set_self_once(parent.as<ListHost>().self_ref, parent.header(), parent.data());
  EXPECT_THROW(make_text_row(parent.as<ListHost>().self_ref.self, 2, 0), Stop);
  tree::set_context_once(parent.as<ListHost>().self_ref, make_context(false));  // so it can go
}

TEST_F(SelfRef, ParentLinkNamesTheHoldingNodeOrLeavesTheOutValue) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 1, true);
  RecordingVisitor v;
  walk(host, 0, 0, v);
  ListHost& rec = host.as<ListHost>();
  InstanceHandle row = rec.rows.rows[0];
  InstanceHandle detail = rec.detail.instance;

  ItemWeak out{row.downgrade(), 77};  // what the out value held is released when replaced
  const u32 row_weak = row.header()->weak;
  row.operations()->parent_link(row.ref(), &out);
  EXPECT_EQ(out.component.header(), host.header());
  EXPECT_EQ(out.index, 2u);  // the repeater's node
  EXPECT_EQ(row.header()->weak, row_weak - 1);
  ItemWeak detail_out;
  detail.operations()->parent_link(detail.ref(), &detail_out);
  EXPECT_EQ(detail_out.index, 3u);  // the conditional's node
  EXPECT_EQ(host.header()->strong, 1u);

  host.reset();  // the parent goes; the row lives on through `row`
  ItemWeak kept{detail.downgrade(), 5};
  row.operations()->parent_link(row.ref(), &kept);
  EXPECT_EQ(kept.component.header(), detail.header());
  EXPECT_EQ(kept.index, 5u);
  // a type without a parent leaves it too
  InstanceHandle root = make_list_host(ctx, 0, false);
  root.operations()->parent_link(root.ref(), &kept);
  EXPECT_EQ(kept.index, 5u);
}

TEST_F(SelfRef, AnEmbeddedPartNamesItsOwnerAndItsPlaceInTheOwnersTree) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_part_host(ctx);
  Panel& panel = host.as<PartHost>().panel;
  EXPECT_EQ(panel.self_ref.set, 1u);
  EXPECT_EQ(panel.self_ref.self.header(), host.header());
  EXPECT_EQ(panel.self_ref.self.data(), &panel);
  EXPECT_EQ(panel.self_ref.own_index, 2u);
  EXPECT_EQ(panel.self_ref.first_child, 3u);
  EXPECT_EQ(panel.self_ref.context, ctx);
  EXPECT_EQ(host.header()->weak, 3u);  // strong share, own self, the part's self

  // a row inside the part's conditional names the host with the part's node for it
  panel.extra.condition = true;
  RecordingVisitor v;
  walk(host, 2, 0, v);
  const InstanceHandle& row = panel.extra.instance;
  EXPECT_EQ(row.as<PartRow>().self_ref.parent.data(), &panel);
  ItemWeak out;
  row.operations()->parent_link(row.ref(), &out);
  EXPECT_EQ(out.component.header(), host.header());
  EXPECT_EQ(out.index, 4u);
  // the part's item functions work relative to its indices
  EXPECT_EQ(host.operations()->item_role(host.ref(), 2), 12u);
  EXPECT_EQ(host.operations()->item_role(host.ref(), 3), 1u);
  EXPECT_EQ(host.operations()->item_role(host.ref(), 4), 0u);
}

TEST_F(SelfRef, WindowPortAnswersTheContextsWindowOrCreatesIt) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  OptionalWindowPort out;
  host.operations()->window_port(host.ref(), false, &out);
  EXPECT_FALSE(out.has_value());
  host.operations()->window_port(host.ref(), true, &out);
  ASSERT_TRUE(out.has_value());
  ASSERT_TRUE(ctx.window_slot().has_value());
  EXPECT_EQ(out.value(), ctx.window_slot().value());
  EXPECT_EQ(out.value().strong_count(), 2);
  OptionalWindowPort again;
  host.operations()->window_port(host.ref(), false, &again);
  EXPECT_EQ(again.value(), out.value());
  again.reset();
  out.reset();
  // a window that appeared after the host was made still gets its items
  host.reset();
  EXPECT_EQ(headless(ctx).internals.released_items.size(), 2u);
}

TEST(SelfRefDeath, ACountThatWouldWrapEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        ContextRef ctx = ContextRef::make_core({});
        ctx.core()->strong = -1;
        ContextRef clone = ctx;
      },
      "");
  EXPECT_DEATH(
      {
        WindowPort port = platform::make_headless_window();
        port.box()->strong = -1;
        WindowPort clone = port;
      },
      "");
}

}  // namespace
}  // namespace ui::tree_test
