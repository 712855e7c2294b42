// The label-and-bar blocks of a list row (IfPart19, IfPart20): their conditions, texts, bar,
// caches, geometry and string properties, with the row gone and with odd caches.
#include <climits>
#include <cmath>

#include "tests/components/list_rows/list_rows_fixture.h"

namespace ui::kit_test {
namespace {

using C = RepeatedRow11Content;

// Each test starts with one row whose key is the current one, so a bar block needs only its own
// global cell switched on to appear.
class BarRowsTest : public RowsTest {
 protected:
  void SetUp() override {
    RowsTest::SetUp();
    set_rows({entry("first", "key", 7)});
    set_current("key");
  }
  static ItemRect rect(const InstanceHandle& h, u32 item) {
    ItemRect r{};
    h.operations()->item_rect(&r, h.ref(), item);
    return r;
  }
  // The slot starts as "untouched", so a query that gives no answer can be told from one that
  // answers with an empty text.
  static CountedText text_property(const InstanceHandle& h, u32 item, u32 kind, bool* answered) {
    CountedText out = kit::static_text<"untouched">();
    *answered = h.operations()->item_string_property(h.ref(), item, kind, &out);
    return out;
  }
  // Switches cell 7 on and leaves it on, so a later call to bar20 in the same test has both blocks
  // showing.
  InstanceHandle bar19() {
    kit::set(global04().cell<7>(), true);
    return block(0, 1);
  }
  InstanceHandle bar20() {
    kit::set(global04().cell<8>(), true);
    return block(0, 2);
  }
  // A test that goes on using a block must already hold its handle, as the row that showed it is
  // gone after the refresh.
  void drop_row() {
    model().remove(0, 1);
    refresh_rows();
  }
};

TEST_F(BarRowsTest, EachBarRowHasItsOwnCondition) {
  EXPECT_FALSE(block(0, 1));
  EXPECT_FALSE(block(0, 2));
  kit::set(global04().cell<7>(), true);
  EXPECT_TRUE(block(0, 1));
  EXPECT_FALSE(block(0, 2));
  kit::set(global04().cell<8>(), true);
  EXPECT_TRUE(block(0, 2)) << "independent of IfPart19";
  // Both cells are still on here, so it is the change of current key alone that hides the blocks.
  set_current("other");
  EXPECT_FALSE(block(0, 1));
  EXPECT_FALSE(block(0, 2));
}

TEST_F(BarRowsTest, TheGlobalIsReadOnlyForACurrentRow) {
  set_current("other");
  (void)block(0, 1);
  PropertyCell<bool>& condition = content(0).if_part19.condition;
  // This read evaluates the condition and clears its dirty flag. As the row is not current, cell 7
  // is not read and so not recorded as a dependency, and changing it below leaves the flag at 0.
  EXPECT_FALSE(condition.get());
  kit::set(global04().cell<7>(), true);
  EXPECT_EQ(condition.binding()->dirty, 0) << "cell 7 is not a dependency of a row that is not current";
}

// The label shows the number as it stands, while the fill is held between nothing and the full
// width: 37 fills 180 * 0.37, 250 fills 180, and INT_MIN fills 0 although the label still prints
// it.
TEST_F(BarRowsTest, LabelBarAndProgressFollowTheNumber) {
  InstanceHandle h = bar19();
  ASSERT_TRUE(h);
  IfPart19& r = h.as<IfPart19>();
  kit::set(global04().cell<3>(), 37);
  EXPECT_EQ(r.label.text.get().view(), cell_text_of(108) + "37%");
  EXPECT_EQ(r.bar.progress.get(), 0.37f);
  EXPECT_EQ(r.bar.width.get(), 180.0f);
  EXPECT_TRUE(runtime::is_marked_constant(&r.bar.width.handle_word));
  EXPECT_TRUE(runtime::is_marked_constant(&r.bar.position_2.handle_word));
  EXPECT_EQ(r.bar.fill_width.get(), 180.0f * 0.37f) << "the bar fills its share";
  kit::set(global04().cell<3>(), 250);
  EXPECT_EQ(r.bar.fill_width.get(), 180.0f) << "a share above the whole fills the bar";
  kit::set(global04().cell<3>(), INT_MIN);
  EXPECT_EQ(r.label.text.get().view(), cell_text_of(108) + "-2147483648%");
  EXPECT_EQ(r.bar.fill_width.get(), 0.0f);
  bool answered = false;
  // Back to 37 first, because the string properties follow the current number.
  kit::set(global04().cell<3>(), 37);
  EXPECT_EQ(text_property(h, 2, 15, &answered).view(), "0.37");
  EXPECT_EQ(text_property(h, 2, 16, &answered).view(), "1");
  EXPECT_EQ(text_property(h, 2, 17, &answered).view(), "0");
  EXPECT_EQ(text_property(h, 1, 12, &answered).view(), r.label.text.get().view());
  EXPECT_EQ(text_property(h, 1, 15, &answered).view(), "untouched");
  EXPECT_FALSE(answered);
  set_dark(true);
  EXPECT_EQ(colour_of(r.label.color.get()), 0xFFE8E8E8u);
}

// Two caches meet here. The row's own cache holds a position and a size for each part, label then
// bar, and gives the horizontal layout. The column's cache gives the vertical one: its element 4
// holds the index of this block's pair, y first and height after it.
TEST_F(BarRowsTest, TheRowIsLaidOutFromItsOwnCache) {
  InstanceHandle h = bar19();
  IfPart19& r = h.as<IfPart19>();
  const CountedArray<f32> own = r.layout_cache.get();
  ASSERT_EQ(own.size(), 4u) << "label and bar";
  EXPECT_EQ(own[3], 180.0f) << "the bar keeps its width";
  EXPECT_EQ(r.label.width.get(), own[1]);
  EXPECT_EQ(r.bar.position_1.get(), own[2]);
  const CountedArray<f32> column = content(0).column_cache.get();
  const u64 at = static_cast<u64>(column[4]);
  ASSERT_GE(at, 16u) << "its pair follows the slots";
  EXPECT_EQ(r.label.height.get(), column[at + 1]);
  EXPECT_EQ(r.bar.height.get(), column[at + 1]);
  const ItemRect root = rect(h, 0);
  EXPECT_EQ(root.x, BarRowShape::kRootX);
  EXPECT_EQ(root.y, column[at]);
  EXPECT_EQ(root.width, 376.0f);
  const ItemRect bar = rect(h, 2);
  EXPECT_EQ(bar.x, own[2]);
  EXPECT_EQ(bar.width, BarRowShape::kBarWidth);
  EXPECT_EQ(rect(h, 4).width, r.bar.width.get()) << "the bar's second item spans the bar";
  EXPECT_EQ(rect(h, 6).width + rect(h, 6).height, 0.0f);
  // The root is 24 narrower than the row: 200 gives 176, as 400 gives the 376 above.
  kit::set(rows_section().row_width, 200.0f);
  EXPECT_EQ(rect(h, 0).width, 176.0f);
  EXPECT_EQ(h.operations()->item_role(h.ref(), 0), 0u);
  EXPECT_EQ(h.operations()->item_role(h.ref(), 1), 12u);
  EXPECT_EQ(h.operations()->item_role(h.ref(), 2), 15u);
}

// The height goes through element 5 of the column cache, which holds an index: -3 and NaN lead to
// element 0, here 5, and 1e30 lies past the end. A cache without element 5 stops instead of
// falling back.
TEST_F(BarRowsTest, OddRowCachesPickElementZeroOrTheFallback) {
  InstanceHandle h = bar19();
  IfPart19& r = h.as<IfPart19>();
  C& c = content(0);
  replace_cache(c.column_cache, {5, 6, 0, 0, 3, -3});
  EXPECT_EQ(r.label.height.get(), 5.0f) << "-3 names element 0";
  replace_cache(c.column_cache, {5, 6, 0, 0, 3, NAN});
  EXPECT_EQ(r.label.height.get(), 5.0f) << "so does NaN";
  replace_cache(c.column_cache, {5, 6, 0, 0, 3, 1e30f});
  EXPECT_EQ(r.label.height.get(), kit::kCacheFallback);
  replace_cache(c.column_cache, {5, 6, 0, 0, 3});
  EXPECT_STOP(StopKind::index_out_of_bounds, r.label.height.get()) << "five elements: no element 5";
  replace_cache(r.layout_cache, {1, 2});
  EXPECT_STOP(StopKind::index_out_of_bounds, r.bar.position_1.get()) << "no own element 2";
}

TEST_F(BarRowsTest, WithTheRowGoneHeightsAreZeroAndTheWidthMinus24) {
  // Kept in the fixture's handle before the row is dropped, so the block outlives its row. The row
  // width then counts as 0, which makes the root 0 - 24 wide.
  held = bar19();
  drop_row();
  IfPart19& r = held.as<IfPart19>();
  EXPECT_EQ(r.label.height.get(), 0.0f);
  EXPECT_EQ(r.bar.height.get(), 0.0f);
  const ItemRect root = rect(held, 0);
  EXPECT_EQ(root.y, 0.0f);
  EXPECT_EQ(root.width, -24.0f);
  const CountedArray<f32> own = r.layout_cache.get();
  ASSERT_EQ(own.size(), 4u) << "solved at -24 all the same";
  for (u64 k = 0; k < 4; ++k) EXPECT_TRUE(std::isfinite(own[k])) << k;
}

// The trailing text has one colour in both schemes, while the label beside it changes.
TEST_F(BarRowsTest, TheTrailingTextKeepsItsColourAndItsPlace) {
  InstanceHandle h = bar20();
  ASSERT_TRUE(h);
  IfPart20& r = h.as<IfPart20>();
  bool answered = false;
  // Asked before anything has read the text cell, so the query itself must bring the text up to
  // date.
  EXPECT_EQ(text_property(h, 3, 12, &answered).view(), cell_text_of(105)) << "before its text ran";
  EXPECT_EQ(r.trailing_text.text.get().view(), cell_text_of(105));
  for (bool dark : {false, true}) {
    set_dark(dark);
    EXPECT_EQ(colour_of(r.trailing_text.color.get()), 0xFFFF5722u);
    EXPECT_EQ(colour_of(r.label.color.get()), dark ? 0xFFE8E8E8u : 0xFF000000u);
  }
  kit::set(global04().cell<14>(), 5);
  EXPECT_EQ(r.label.text.get().view(), cell_text_of(179) + "5%");
  EXPECT_EQ(text_property(h, 2, 15, &answered).view(), "0.05");
  const CountedArray<f32> own = r.layout_cache.get();
  // Three pairs now: label, bar, and the trailing text in elements 4 and 5.
  ASSERT_EQ(own.size(), 6u);
  EXPECT_EQ(r.trailing_text.width.get(), own[5]);
  const ItemRect trailing = rect(h, 3);
  EXPECT_EQ(trailing.x, own[4]);
  EXPECT_EQ(trailing.width, own[5]);
  EXPECT_GT(own[4], own[2]) << "after the bar";
  // The trailing text is item 3 here, so the bar's inner items start at 4, one later than in
  // IfPart19.
  EXPECT_EQ(rect(h, 4).height, r.bar.height.get()) << "the bar's first item";
  EXPECT_EQ(rect(h, 7).width + rect(h, 7).height, 0.0f);
  EXPECT_EQ(h.operations()->item_role(h.ref(), 3), 12u);
  EXPECT_EQ(h.operations()->item_role(h.ref(), 2), 15u);
  ItemWeak link;
  h.operations()->parent_link(h.ref(), &link);
  EXPECT_EQ(link.index, 4u) << "the row's first child + 3";
}

// IfPart19 finds its height through element 5, which holds 6 and so leads to the last element, 7.
// IfPart20 looks one pair further on, at element 7, which a cache of seven does not have.
TEST_F(BarRowsTest, ASevenElementCacheServesIfPart19ButNotIfPart20) {
  InstanceHandle a = bar19();
  InstanceHandle b = bar20();
  replace_cache(content(0).column_cache, {1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(a.as<IfPart19>().label.height.get(), 7.0f);
  EXPECT_STOP(StopKind::index_out_of_bounds, b.as<IfPart20>().label.height.get());
}

TEST_F(BarRowsTest, BothBarRowsTakeTheirPairsInColumnOrder) {
  InstanceHandle a = bar19();
  InstanceHandle b = bar20();
  const CountedArray<f32> column = content(0).column_cache.get();
  // 16 slot elements and then a pair for each of three blocks: 16 + 3 * 2 = 22. Elements 2, 4 and
  // 6 hold where those pairs start, while element 8 is compared directly as the detail line's y.
  ASSERT_EQ(column.size(), 22u) << "the current row also shows its first block";
  EXPECT_EQ(column[2], 16.0f);
  EXPECT_EQ(column[4], 18.0f);
  EXPECT_EQ(column[6], 20.0f);
  EXPECT_LT(column[16], column[18]) << "the first block above IfPart19";
  EXPECT_LT(column[18], column[20]) << "IfPart19 above IfPart20";
  EXPECT_LT(column[20], column[8]) << "all above the detail line";
}

}  // namespace
}  // namespace ui::kit_test
