/*
 * Asks live component instances, through their operations table, which item a node holds, what
 * rows a dynamic node spans, which instance a row shows and which row a component is. Instances
 * come from the fixture's builders, and the expected answers are read from the type's tree and
 * item tables or from the host's own record. Dynamic queries bring their element up to date before
 * they answer, so a test can set a condition or a first row in the record and query it without
 * walking first. Requests that cannot be answered end in a thrown Stop. The closing tests call the
 * span, row index and layout helpers directly.
 */
#include "tests/tree/fixtures.h"
#include "tests/support/stops.h"

namespace ui::tree_test {
namespace {

using ItemQuery = TreeTest;

struct ItemAtCase {
  const char* name;
  int type;  // 0 TextRow, 1 ListHost, 2 DetailRow
  u32 node;
  StopKind stop;  // with_formatted_message or index_out_of_bounds; unwrap_none: no stop
};

class ItemAt : public ItemQuery, public testing::WithParamInterface<ItemAtCase> {};

TEST_P(ItemAt, AnswersItemNodesAndStopsOnTheRest) {
  const ItemAtCase& c = GetParam();
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  InstanceHandle row = make_text_row(host.as<ListHost>().self_ref.self, 2, 0);
  // The detail hangs under the host's self reference, and the first lambda shows where a create
  // gets its context: from the parent's record, not from an argument.
  InstanceHandle detail = tree::create_with_parent(
      DetailRow{}, host.as<ListHost>().self_ref.self, &tree::ops_of<DetailRow>,
      [](void* p) -> const ContextRef& { return static_cast<ListHost*>(p)->self_ref.context; }, [](const InstanceHandle&) {});
  const InstanceHandle& h = c.type == 0 ? row : c.type == 1 ? host : detail;
  if (c.stop == StopKind::unwrap_none) {
    const ItemPointer p = h.operations()->item_at(h.ref(), c.node);
    // The cases that answer are of type 0 or 1, so every other type falls through to ListHost's
    // tables here. An answering DetailRow case would need a branch of its own.
    const ItemTableEntry* table = c.type == 0 ? tree::item_table_of<TextRow>() : tree::item_table_of<ListHost>();
    const u32 k = c.type == 0 ? tree::nodes_of<TextRow>()[c.node].item_index : tree::nodes_of<ListHost>()[c.node].item_index;
    EXPECT_EQ(p.kind, table[k].kind);
    // The item pointer leads into the instance's own record: its start plus the offset in the item
    // table.
    EXPECT_EQ(p.item, static_cast<char*>(h.data()) + table[k].offset);
    return;
  }
  const std::string n = std::to_string(c.node);
  // One number serves as both length and index, so an out-of-bounds case must name exactly the
  // type's node count: node 4 of the host gives "len is 4 but the index is 4".
  const std::string report = c.stop == StopKind::index_out_of_bounds ? "len is " + n + " but the index is " + n : "";
  EXPECT_STOP_TEXT(c.stop, report, h.operations()->item_at(h.ref(), c.node));
}

// The host's nodes 2 and 3 are in range but dynamic, so they stop with a formatted message, while
// node 4 is past the end and stops as an index error.
INSTANTIATE_TEST_SUITE_P(
    Tree, ItemAt,
    testing::Values(ItemAtCase{"row_root", 0, 0, StopKind::unwrap_none}, ItemAtCase{"row_last", 0, 3, StopKind::unwrap_none},
                    ItemAtCase{"row_node_count", 0, 4, StopKind::index_out_of_bounds},
                    ItemAtCase{"host_title", 1, 1, StopKind::unwrap_none},
                    ItemAtCase{"host_repeater_node", 1, 2, StopKind::with_formatted_message},
                    ItemAtCase{"host_conditional_node", 1, 3, StopKind::with_formatted_message},
                    ItemAtCase{"host_node_count", 1, 4, StopKind::index_out_of_bounds},
                    ItemAtCase{"one_node_type", 2, 1, StopKind::index_out_of_bounds}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemQuery, StaticTreeAnswersTheTypesArray) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  const auto [nodes, count] = host.operations()->static_tree(host.ref());
  // Comparing addresses, not contents, shows that the query hands out the type's static array
  // itself.
  EXPECT_EQ(nodes, tree::nodes_of<ListHost>().data());
  EXPECT_EQ(count, 4u);
  EXPECT_FALSE(host.operations()->query_06(host.ref()));
  EXPECT_EQ(host.operations()->query_14(host.ref()), 0u);
}

TEST_F(ItemQuery, DynamicSpanAndInstanceShareTheWalksMapping) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 3, false);
  ListHost& rec = host.as<ListHost>();
  // Moving the first row shifts the span without changing the number of rows: 5 + 3 rows gives an
  // end of 8, which is exclusive.
  rec.rows.first_row = 5;
  const ComponentOps& ops = *host.operations();
  const DynamicSpan rows = ops.dynamic_span(host.ref(), 0);  // refreshes first: the rows exist
  EXPECT_EQ(rows.start, 5u);
  EXPECT_EQ(rows.end, 8u);
  EXPECT_EQ(ops.dynamic_span(host.ref(), 1).end, 0u);

  // Each query starts with the out value holding a reference to another component. A row with an
  // instance replaces it (the old reference released); any other row leaves it as it was.
  struct Case {
    const char* name;
    bool detail_shown;
    u32 dynamic_index;
    u64 row;
    int found;  // the row's entry, 3 for the detail's instance; -1: none
  };
  const Case cases[] = {
      {"first_row", false, 0, 5, 0},        {"last_row", false, 0, 7, 2},
      {"before_the_first_row", false, 0, 4, -1}, {"past_the_last_entry", false, 0, 8, -1},
      {"far_before_the_first_row", false, 0, 0, -1}, {"no_conditional_instance", false, 1, 0, -1},
      {"conditional_instance", true, 1, 0, 3},  {"conditional_row_1", true, 1, 1, -1},
  };
  InstanceHandle keep = make_list_host(ctx, 0, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rec.detail.condition = c.detail_shown;
    InstanceWeak out = keep.downgrade();
    // Read after the downgrade, so it already counts the reference in `out`. Replacing that
    // reference therefore shows up as `held - 1`.
    const u32 held = keep.header()->weak;
    // Summing both counters proves that one query refreshes one element and leaves the other
    // alone, also when the row turns out to have no instance.
    const u32 refreshes = rec.rows.refreshes + rec.detail.refreshes;
    ops.dynamic_instance(host.ref(), c.dynamic_index, c.row, &out);
    EXPECT_EQ(rec.rows.refreshes + rec.detail.refreshes, refreshes + 1) << "the element is brought up to date first";
    if (c.found < 0) {
      EXPECT_EQ(out.header(), keep.header()) << "the out value keeps what it held";
      EXPECT_EQ(keep.header()->weak, held) << "and nothing it held is released";
    } else {
      // `found` is a place in the rows' storage, not a row number: row 7 with first row 5 is entry
      // 2.
      InstanceHeader* want = c.found == 3 ? rec.detail.instance.header() : rec.rows.rows[c.found].header();
      EXPECT_EQ(out.header(), want);
      EXPECT_EQ(keep.header()->weak, held - 1) << "the reference the out value held is released";
    }
  }
  // Each pass's `out` has gone by now, which leaves the strong share and the host's own self
  // reference.
  EXPECT_EQ(keep.header()->weak, 2u);
  for (u32 bad : {2u, 7u}) {
    EXPECT_STOP_TEXT(StopKind::with_formatted_message, std::to_string(bad), ops.dynamic_span(host.ref(), bad));
  }
  InstanceWeak out;
  EXPECT_THROW(ops.dynamic_instance(host.ref(), 2, 0, &out), Stop);
}

TEST_F(ItemQuery, AnEmbeddedPartAnswersItsOwnDynamicNode) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_part_host(ctx);
  Panel& panel = host.as<PartHost>().panel;
  EXPECT_EQ(host.operations()->dynamic_span(host.ref(), 0).end, 0u);
  panel.extra.condition = true;
  InstanceWeak out;
  // No walk has run since the condition was set, so the query itself has to create the instance
  // that the next line compares with.
  host.operations()->dynamic_instance(host.ref(), 0, 0, &out);
  EXPECT_EQ(out.header(), panel.extra.instance.header());
  EXPECT_THROW(host.operations()->dynamic_span(host.ref(), 1), Stop);
}

TEST_F(ItemQuery, ATypeWithoutDynamicNodesStopsWhenAskedForOne) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  InstanceHandle row = make_text_row(host.as<ListHost>().self_ref.self, 2, 0);
  EXPECT_THROW(row.operations()->dynamic_span(row.ref(), 0), Stop);
  InstanceWeak out;
  EXPECT_THROW(row.operations()->dynamic_instance(row.ref(), 0, 0, &out), Stop);
}

struct BorrowCase {
  i64 counter;
  bool stops;
};
TEST(InlineSpan, AnExclusiveBorrowStopsAndTheCounterIsLeftAlone) {
  // The values sit on both sides of the limit: the largest i64 but one still answers, while the
  // largest itself stops just as -1 does.
  for (const BorrowCase& c : {BorrowCase{0, false}, BorrowCase{3, false}, BorrowCase{0x7FFFFFFFFFFFFFFE, false},
                              BorrowCase{0x7FFFFFFFFFFFFFFF, true}, BorrowCase{-1, true}}) {
    SCOPED_TRACE(c.counter);
    if (c.stops) {
      EXPECT_THROW(tree::conditional_span(c.counter, true), Stop);
      // The arguments are valid for a span of one row, so the counter alone causes the stop.
      EXPECT_THROW(tree::repeater_span(c.counter, 0, 1), Stop);
    } else {
      EXPECT_EQ(tree::conditional_span(c.counter, true).end, 1u);
      EXPECT_EQ(tree::conditional_span(c.counter, false).end, 0u);
      EXPECT_EQ(tree::repeater_span(c.counter, 5, 3).end, 8u);
    }
  }
}

TEST_F(ItemQuery, RowIndexIsTheCellWithItsSignOrAllOnes) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  EXPECT_EQ(host.operations()->row_index(host.ref()), kNotARow);
  for (i32 value : {7, 0, -1}) {
    InstanceHandle row = make_text_row(host.as<ListHost>().self_ref.self, 2, value);
    // The cell is widened with its sign, so -1 becomes 0xFFFFFFFFFFFFFFFF and not
    // 0x00000000FFFFFFFF.
    EXPECT_EQ(row.operations()->row_index(row.ref()), static_cast<u64>(static_cast<i64>(value)));
  }
  EXPECT_EQ(tree::row_index_of(-1), ~u64{0});
}

TEST(LayoutMembers, CellsPickTheirOrientationAndCells20FixesThreeFields) {
  LayoutConstraints h{100, 90, 10, 5, 50, 1};
  LayoutConstraints v{200, 80, 20, 6, 60, 2};
  LayoutConstraints out;
  EXPECT_EQ(*tree::layout_cells(&out, h, v, 0), h);
  EXPECT_EQ(*tree::layout_cells(&out, h, v, 1), v);
  // Against `v`, the first field goes from 200 to 20 and the last from 2 to 0; the others come out
  // equal to the input.
  EXPECT_EQ(tree::cells_20(v), (LayoutConstraints{20, 80, 20, 6, 60, 0}));
  EXPECT_EQ(tree::larger_or_constant(3, 5), 5);
  EXPECT_EQ(tree::larger_or_constant(7, 5), 7);
  // Comparisons with a NaN are false, so the constant has to be the result of the failing branch;
  // with the operands the other way round the NaN could come through.
  EXPECT_EQ(tree::larger_or_constant(std::numeric_limits<f32>::quiet_NaN(), 5), 5);
  ItemRect r{1, 2, 3, 4};
  // The rectangle starts non-zero so that the write is visible. The empty reference and the index
  // 9 name nothing real, so the function must not depend on either.
  SharedComponentOps::zero_rect(&r, {}, 9);
  EXPECT_EQ(r.width, 0);
}

}  // namespace
}  // namespace ui::tree_test
