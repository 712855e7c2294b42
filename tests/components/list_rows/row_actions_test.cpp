// The action blocks of a list row (IfBlock1 to IfBlock3): their conditions, enable rules, labels
// and geometry, their clicks, and what they answer with the row gone.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "tests/components/list_rows/list_rows_fixture.h"

namespace ui::kit_test {
namespace {

using C = RepeatedRow11Content;

// What the two callbacks of IfBlock3's click saw: Global02 cells 25 and 24 at the time of the call.
struct Seen {
  // One line for each call in the order they ran, so a single comparison covers the order, the
  // arguments and the cells as they stood.
  std::vector<std::string> calls;
};
// Global because the handlers are plain functions that receive nothing but the handle they were
// registered with.
inline Seen seen;
// The tests register this with the section's handle, so self is the section, and Global02 is
// reached through its context. The text is copied into the record, which therefore outlives the
// call.
void on_text(InstanceHandle self, const CountedText& text) {
  Global02& g = *GlobalContext::of(self.as<RowsSection>().self_ref.context).global02;
  seen.calls.push_back("text " + std::string(text.view()) + " cell25=" + std::string(g.cell<25>().value.view()) +
                       " cell24=" + std::to_string(g.cell<24>().value));
}
void on_plain(InstanceHandle self) {
  Global02& g = *GlobalContext::of(self.as<RowsSection>().self_ref.context).global02;
  seen.calls.push_back("plain cell24=" + std::to_string(g.cell<24>().value));
}

class RowActionsTest : public RowsTest {
 protected:
  void SetUp() override {
    RowsTest::SetUp();
    // The record is shared by all tests, so what an earlier one left has to go before the next
    // begins.
    seen.calls.clear();
  }
  // The defaults are the root's click, item 0 with action 0. Going through the handle's own
  // operations lets one helper serve all three block types.
  static void press(const InstanceHandle& h, u32 item = 0, u32 kind = 0) {
    const ItemAction action{kind, {}};
    h.operations()->item_action(h.ref(), item, &action);
  }
  static ItemRect rect(const InstanceHandle& h, u32 item) {
    ItemRect r{};
    h.operations()->item_rect(&r, h.ref(), item);
    return r;
  }
  // Refreshing after the removal makes the list let go of its row. A block stays alive after this
  // only if the test itself holds it.
  void drop_row() {
    model().remove(0, 1);
    refresh_rows();
  }
};

// --- Conditions and enable rules -------------------------------------------------------------------

TEST_F(RowActionsTest, EachBlockExistsWhileItsConditionHolds) {
  // Code 7 keeps IfBlock1 away, and cell 23 is still off, which is enough to keep out the other
  // two. The dynamic indices 4, 5 and 6 stand for IfBlock1 to IfBlock3.
  set_rows({entry("first", "key", 7, "third")});
  EXPECT_FALSE(block(0, 4));
  EXPECT_FALSE(block(0, 5));
  EXPECT_FALSE(block(0, 6));
  model().set_row(0, entry("first", "key", 0, "third"));
  EXPECT_TRUE(block(0, 4)) << "IfBlock1: the code is 0";
  kit::set(global02().cell<23>(), true);
  EXPECT_TRUE(block(0, 5)) << "IfBlock2: Global02 cell 23";
  EXPECT_FALSE(block(0, 6)) << "IfBlock3 also needs the row current and cell 4";
  // A row is current when its second text equals the current key. Cell 4 is still off, so IfBlock3
  // has to wait for it.
  set_current("key");
  EXPECT_FALSE(block(0, 6));
  kit::set(global02().cell<4>(), true);
  EXPECT_TRUE(block(0, 6));
}

TEST_F(RowActionsTest, IfBlock3ReadsItsOperandsInOrderUpToTheFirstFalse) {
  set_rows({entry("first", "key", 7)});
  (void)block(0, 6);
  PropertyCell<bool>& condition = content(0).if_block3.condition;
  EXPECT_FALSE(condition.get());
  // A binding is marked dirty only by cells it has read. Changing the two operands behind the
  // false one must therefore leave it clean.
  set_current("key");
  kit::set(global02().cell<4>(), true);
  EXPECT_EQ(condition.binding()->dirty, 0) << "cell 23 false: the row and cell 4 were not read";
}

struct EnableCase {
  const char* name;
  u32 dynamic_index;
  i32 code;
  bool current;
  // The expected value, checked on both the key item and the press item.
  bool enabled;
};
class BlockEnableTest : public RowActionsTest, public ::testing::WithParamInterface<EnableCase> {};
TEST_P(BlockEnableTest, EnableRules) {
  const EnableCase& e = GetParam();
  set_rows({entry("first", "key", e.code)});
  // Both cells are on, so whether IfBlock2 and IfBlock3 exist does not get in the way of the
  // enable rule under test.
  kit::set(global02().cell<23>(), true);
  kit::set(global02().cell<4>(), true);
  set_current(e.current ? "key" : "other");
  if (e.dynamic_index == 6 && !e.current) {
    // IfBlock3 exists only while the row is current: take it then, and leave the row.
    set_current("key");
    // Kept in the fixture's handle, because the row may drop the block once it is no longer
    // current.
    held = block(0, 6);
    set_current("other");
  } else {
    held = block(0, e.dynamic_index);
  }
  ASSERT_TRUE(held);
  // IfBlock1 stands in for all three types here, which requires the trio to lie at the same place
  // in each.
  EXPECT_EQ(held.as<IfBlock1>().trio.key_item.enabled.get(), e.enabled);
  EXPECT_EQ(held.as<IfBlock1>().trio.press_item.enabled.get(), e.enabled);
}
// IfBlock2 is enabled for code 1 only. Codes 0, 2 and INT_MIN surround that value, and being
// current does not help the last two.
INSTANTIATE_TEST_SUITE_P(
    Row, BlockEnableTest,
    ::testing::Values(EnableCase{"block1_always", 4, 0, false, true},
                      EnableCase{"block2_code_1", 5, 1, false, true}, EnableCase{"block2_code_0", 5, 0, false, false},
                      EnableCase{"block2_code_2", 5, 2, true, false},
                      EnableCase{"block2_code_min", 5, INT_MIN, true, false},
                      EnableCase{"block3_current", 6, 7, true, true},
                      EnableCase{"block3_left_current", 6, 7, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowActionsTest, IfBlock3FollowsTheKeyWithoutBeingRecreated) {
  set_rows({entry("first", "key", 7)});
  kit::set(global02().cell<23>(), true);
  kit::set(global02().cell<4>(), true);
  set_current("key");
  InstanceHandle b = block(0, 6);
  ASSERT_TRUE(b);
  PropertyCell<bool>& enabled = b.as<IfBlock3>().trio.key_item.enabled;
  EXPECT_TRUE(enabled.get());
  // The row is not asked for its block while another key is current, so the block stays in place
  // and only its enable rule reacts.
  set_current("other");
  EXPECT_FALSE(enabled.get());
  set_current("key");
  EXPECT_TRUE(enabled.get());
  // Equal headers mean the same allocation, so the block was neither dropped nor made again in
  // between.
  EXPECT_EQ(block(0, 6).header(), b.header()) << "the same instance";
}

// --- Labels, geometry and queries ---------------------------------------------------------------

struct BlockCase {
  const char* name;
  u32 dynamic_index;
  usize caption;
  // Elements of the action row's cache that hold the index of the value, not the value itself.
  u64 x_entry, width_entry;
  // Added to the row's first child index to get the item that the block names as its parent.
  u32 parent_offset;
};
class BlockShapeTest : public RowActionsTest, public ::testing::WithParamInterface<BlockCase> {
 protected:
  // Code 0, cells 23 and 4 on and a current row together satisfy the conditions of all three
  // blocks, so one setup serves every case.
  InstanceHandle make_block() {
    set_rows({entry("first", "key", 0)});
    kit::set(global02().cell<23>(), true);
    kit::set(global02().cell<4>(), true);
    set_current("key");
    return block(0, GetParam().dynamic_index);
  }
};
TEST_P(BlockShapeTest, LabelGeometryAndParentFromTheRow) {
  const BlockCase& bc = GetParam();
  InstanceHandle b = make_block();
  ASSERT_TRUE(b);
  ConditionalTrio& trio = b.as<IfBlock1>().trio;
  C& c = content(0);
  EXPECT_EQ(trio.text.get().view(), text_of(bc.caption));
  const CountedArray<f32> actions = c.action_row_cache.get();
  // Two steps: the entry gives an index and the index gives the position. If element 4 held 12,
  // IfBlock1's x would be element 12.
  const f32 x = actions[static_cast<u64>(actions[bc.x_entry])];
  const f32 width = actions[static_cast<u64>(actions[bc.width_entry])];
  EXPECT_EQ(trio.pos_a.get(), x);
  EXPECT_EQ(trio.width.get(), width);
  // The height comes from the column's cache and is read at element 15 directly, without an index
  // in between.
  EXPECT_EQ(trio.height.get(), c.column_cache.get()[15]);
  const ItemRect root = rect(b, 0);
  EXPECT_EQ(root.x, x);
  EXPECT_EQ(root.y, 0.0f);
  EXPECT_EQ(root.width, width);
  EXPECT_EQ(root.height, c.column_cache.get()[15]);
  EXPECT_EQ(rect(b, 1).width, trio.width.get()) << "the trio's own items";
  // Index 8 lies past the trio's items and gets an empty rectangle.
  EXPECT_EQ(rect(b, 8).height, 0.0f);
  ItemWeak link;
  b.operations()->parent_link(b.ref(), &link);
  EXPECT_EQ(link.index, c.self_ref.first_child + bc.parent_offset);
  for (const u64* word : {&trio.aux_length.handle_word, &trio.icon.handle_word, &trio.flat.handle_word,
                          &trio.pos_b.handle_word}) {
    EXPECT_TRUE(runtime::is_marked_constant(word));
  }
}
TEST_P(BlockShapeTest, WithTheRowGoneEverythingReadsZero) {
  // The extra handle keeps the block alive when its row goes; otherwise there would be nothing
  // left to query.
  held = make_block();
  drop_row();
  ConditionalTrio& trio = held.as<IfBlock1>().trio;
  EXPECT_EQ(trio.pos_a.get(), 0.0f);
  EXPECT_EQ(trio.width.get(), 0.0f);
  EXPECT_EQ(trio.height.get(), 0.0f);
  const ItemRect root = rect(held, 0);
  EXPECT_EQ(root.x + root.y + root.width + root.height, 0.0f);
  ItemWeak link;
  // A marker value: with no row to point to, the query must leave the link as it found it.
  link.index = 77;
  held.operations()->parent_link(held.ref(), &link);
  EXPECT_EQ(link.index, 77u);
}
TEST_P(BlockShapeTest, QueriesOfTheRoot) {
  InstanceHandle b = make_block();
  const ComponentOps& ops = *b.operations();
  CountedText out = kit::static_text<"untouched">();
  EXPECT_TRUE(ops.item_string_property(b.ref(), 0, 3, &out));
  EXPECT_EQ(out.view(), text_of(GetParam().caption));
  EXPECT_TRUE(ops.item_string_property(b.ref(), 0, 9, &out));
  // The answer depends on the block: the setup uses code 0, so IfBlock2 is disabled and says
  // "false", while the other two say "true".
  EXPECT_EQ(out.view(), b.as<IfBlock1>().trio.key_item.enabled.get() ? "true" : "false");
  out = kit::static_text<"untouched">();
  // Three refusals in a row: an unanswered property of the root, then the caption's property on an
  // item other than the root, then on an index past the items. None may touch the output.
  EXPECT_FALSE(ops.item_string_property(b.ref(), 0, 13, &out));
  EXPECT_FALSE(ops.item_string_property(b.ref(), 2, 3, &out));
  EXPECT_FALSE(ops.item_string_property(b.ref(), 8, 3, &out));
  EXPECT_EQ(out.view(), "untouched");
  EXPECT_EQ(ops.item_role(b.ref(), 0), 1u);
  EXPECT_EQ(ops.item_role(b.ref(), 1), 0u);
  EXPECT_EQ(ops.item_actions(b.ref(), 0), 1u);
  EXPECT_EQ(ops.dynamic_span(b.ref(), 0).end, 0u) << "the trio has no icon";
  // An index that the block does not have stops the program, unlike an unknown item, which gets an
  // empty answer.
  EXPECT_STOP(StopKind::with_formatted_message, ops.dynamic_span(b.ref(), 3));
  InstanceWeak w;
  EXPECT_STOP(StopKind::with_formatted_message, ops.dynamic_instance(b.ref(), 3, 0, &w));
  LayoutConstraints h{}, v{};
  ops.layout_constraints(&h, b.ref(), 0);
  ops.layout_constraints(&v, b.ref(), 1);
  ConditionalTrio& trio = b.as<IfBlock1>().trio;
  EXPECT_EQ(h.min, trio.min_width.get());
  EXPECT_EQ(h.preferred, trio.layout_h.get().preferred);
  EXPECT_EQ(h.stretch, 0.0f);
  // Vertically the content's minimum is raised to kMinExtent if it is smaller.
  EXPECT_EQ(v.min, std::fmax(trio.row_info_v.get().min, ConditionalTrio::kMinExtent));
  EXPECT_EQ(v.stretch, 0.0f);
}
// The blocks use the entry pairs 4 and 5, 6 and 7, and 10 and 11, with parent offsets 10, 11 and
// 13. Entries 8 and 9 and offset 12 are used by none of them.
INSTANTIATE_TEST_SUITE_P(Row, BlockShapeTest,
                         ::testing::Values(BlockCase{"block1", 4, IfBlock1Member::kCaption, 4, 5, 10},
                                           BlockCase{"block2", 5, IfBlock2Member::kCaption, 6, 7, 11},
                                           BlockCase{"block3", 6, IfBlock3Member::kCaption, 10, 11, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowActionsTest, CacheReadsThroughTheHeldIndex) {
  set_rows({entry("first", "key", 0)});
  InstanceHandle b = block(0, 4);
  ASSERT_TRUE(b);
  C& c = content(0);
  ConditionalTrio& trio = b.as<IfBlock1>().trio;
  // Six elements are the fewest that IfBlock1 can work with, since it needs entries 4 and 5. Here
  // element 5 serves twice, as the position and as the index of the width.
  replace_cache(c.action_row_cache, {3, 4, 5, 6, 5, 1});
  EXPECT_EQ(trio.pos_a.get(), 1.0f) << "element 4 names element 5";
  EXPECT_EQ(trio.width.get(), 4.0f) << "element 5 names element 1";
  replace_cache(c.action_row_cache, {3, 4, 5, 6, NAN, -2});
  EXPECT_EQ(trio.pos_a.get(), 3.0f) << "NaN names element 0";
  EXPECT_EQ(trio.width.get(), 3.0f) << "so does a negative index";
  // Index 6 is the first one past the six elements, and 1e30 is far beyond any valid index; both
  // give the fallback.
  replace_cache(c.action_row_cache, {3, 4, 5, 6, 6, 1e30f});
  EXPECT_EQ(trio.pos_a.get(), kit::kCacheFallback) << "past the end";
  EXPECT_EQ(trio.width.get(), kit::kCacheFallback);
  // With five elements the index of the width cannot even be read, which stops instead of giving
  // the fallback.
  replace_cache(c.action_row_cache, {3, 4, 5, 6, 0});
  EXPECT_STOP(StopKind::index_out_of_bounds, trio.width.get()) << "element 5 itself is missing";
  replace_cache(c.column_cache, {1, 2, 3});
  EXPECT_STOP(StopKind::index_out_of_bounds, trio.height.get()) << "element 15 is read literally";
}

// --- Clicks --------------------------------------------------------------------------------------

TEST_F(RowActionsTest, IfBlock1WritesTheSecondTextAndCounts) {
  set_rows({entry("first", "key", 0)});
  InstanceHandle b = block(0, 4);
  // Starting at 4 shows that the click adds one to the count and does not merely set it.
  kit::set(global02().cell<9>(), 4);
  press(b);
  EXPECT_EQ(global02().cell<10>().get().view(), "key");
  EXPECT_EQ(global02().cell<9>().get(), 5);
  // The right item with another action, then the right action on another item.
  press(b, 0, 1);
  press(b, 3, 0);
  EXPECT_EQ(global02().cell<9>().get(), 5) << "another action, or an inner item: nothing";
  // The count stays at INT_MAX instead of overflowing.
  kit::set(global02().cell<9>(), INT_MAX);
  press(b);
  EXPECT_EQ(global02().cell<9>().get(), INT_MAX);
}

TEST_F(RowActionsTest, IfBlock2WritesTheSecondAndThirdTextsAndCounts) {
  set_rows({entry("first", "key", 1, "third")});
  kit::set(global02().cell<23>(), true);
  InstanceHandle b = block(0, 5);
  press(b);
  press(b);
  EXPECT_EQ(global02().cell<12>().get().view(), "key");
  // The third text has its own cell here, which IfBlock1's click does not need.
  EXPECT_EQ(global02().cell<15>().get().view(), "third");
  EXPECT_EQ(global02().cell<11>().get(), 2) << "counted twice";
}

TEST_F(RowActionsTest, IfBlock3CallbacksSeeTheNewTextAndTheOldCount) {
  set_rows({entry("first", "key", 7)});
  kit::set(global02().cell<23>(), true);
  kit::set(global02().cell<4>(), true);
  set_current("key");
  InstanceHandle b = block(0, 6);
  // Both handlers get a weak handle, so registering them does not keep the section alive.
  callbacks::set_handler(global02().callback<7>(), HandlerRecord<void(CountedText)>{&on_text, section.downgrade()});
  callbacks::set_handler(global02().callback<9>(), HandlerRecord<void()>{&on_plain, section.downgrade()});
  kit::set(global02().cell<24>(), 10);
  // The order within the click is fixed: cell 25 is written, callback 7 gets the text, callback 9
  // follows, and only then does cell 24 go from 10 to 11.
  press(b);
  EXPECT_EQ(seen.calls, (std::vector<std::string>{"text key cell25=key cell24=10", "plain cell24=10"}));
  EXPECT_EQ(global02().cell<24>().get(), 11);
}

TEST_F(RowActionsTest, IfBlock3WithoutCallbacksStillWritesAndCounts) {
  set_rows({entry("first", "key", 7)});
  kit::set(global02().cell<23>(), true);
  kit::set(global02().cell<4>(), true);
  set_current("key");
  // With no handler set the calls do nothing, and the write before them and the count after them
  // still happen.
  press(block(0, 6));
  EXPECT_EQ(global02().cell<25>().get().view(), "key");
  EXPECT_EQ(global02().cell<24>().get(), 1);
}

TEST_F(RowActionsTest, IfBlock3ClickedWithItsRowGone) {
  set_rows({entry("first", "key", 7)});
  kit::set(global02().cell<23>(), true);
  kit::set(global02().cell<4>(), true);
  set_current("key");
  held = block(0, 6);
  callbacks::set_handler(global02().callback<7>(), HandlerRecord<void(CountedText)>{&on_text, section.downgrade()});
  // A text that differs from the empty one makes the write visible after the click.
  kit::set(global02().cell<25>(), strings::from_slice("before"));
  drop_row();
  press(held);
  EXPECT_EQ(global02().cell<25>().get().view(), "") << "the entry reads empty";
  // The two spaces after "text" enclose the empty argument. Only callback 7 has a handler here, so
  // there is no second line.
  EXPECT_EQ(seen.calls, (std::vector<std::string>{"text  cell25= cell24=0"}));
  EXPECT_EQ(global02().cell<24>().get(), 1) << "counted all the same";
}

TEST_F(RowActionsTest, ABlockDroppedDuringItsOwnClickIsReleasedAfterIt) {
  set_rows({entry("first", "key", 7)});
  kit::set(global02().cell<23>(), true);
  kit::set(global02().cell<4>(), true);
  set_current("key");
  // The callback turns cell 23 off and asks the row for its block again: the refresh drops the
  // block while its click is still running.
  callbacks::set_handler(global02().callback<9>(), HandlerRecord<void()>{+[](InstanceHandle self) {
                                                                           // Runs inside the click, after cell 25 has been
                                                                           // written and before the count.
                                                                           RowsSection& s = self.as<RowsSection>();
                                                                           kit::set(GlobalContext::of(s.self_ref.context).global02->cell<23>(), false);
                                                                           void* row = handles::data_of(s.rows.inner.entries.at(0).instance);
                                                                           // Asking for dynamic index 6 makes the row check the
                                                                           // condition again. Cell 23 is now off, so the slot
                                                                           // gives up the block.
                                                                           tree::ops_of<Row>.dynamic_span(InstanceRef{&tree::ops_of<Row>, row}, 6);
                                                                         },
                                                                         section.downgrade()});
  InstanceHandle b = block(0, 6);
  const InstanceWeak clicked = b.downgrade();
  // Borrowed, with no count of its own, and taken before the handle is reset. It is usable because
  // the slot still owns the block when the click starts.
  const InstanceRef ref = b.ref();
  b.reset();  // the slot holds the only strong count
  const ItemAction action{0, {}};
  // The click has to keep its block alive by itself: the slot lets go of it halfway, and the count
  // is still to be written.
  tree::ops_of<IfBlock3>.item_action(ref, 0, &action);
  EXPECT_FALSE(clicked.is_alive()) << "dropped once its click returned";
  EXPECT_EQ(global02().cell<24>().get(), 1) << "the click went to its end";
  // Cell 23 stays off, so asking again does not create a new block.
  EXPECT_FALSE(block(0, 6));
  // The fixture's end checks that nothing of the dropped block stays allocated.
}

}  // namespace
}  // namespace ui::kit_test
