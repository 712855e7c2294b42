// The first and fourth blocks of a list row: IfPart18 with its indicator (IfPart16) and green text
// (IfPart17), and IfPart21; created by the row's conditions, their texts, caches, geometry and
// string properties, with the row or the block gone.
#include <climits>
#include <cmath>

#include "tests/components/list_rows/list_rows_fixture.h"

namespace ui::kit_test {
namespace {

using C = RepeatedRow11Content;

// The tests put one current row in the list, fetch a block or its child by asking the owner for a
// dynamic instance, and compare its cells with what its item operations answer. The global cells
// decide which blocks and children exist, and a change shows once the owner is asked for the
// instance again. Positions and sizes come from two caches: the row's column cache for the
// vertical values, the block's own layout cache for the horizontal ones. Tests of a missing parent
// take a strong handle first, then drop the row or move the current key, and read the fallback
// values through that handle.
class RowBlocksTest : public RowsTest {
 protected:
  // The entry's key equals the current key, so the row is current from the start and a test only
  // has to set the cells for the part it is about.
  void SetUp() override {
    RowsTest::SetUp();
    set_rows({entry("first", "key", 7)});
    set_current("key");
  }
  // The instance behind dynamic index d of a component, after its refresh; none when empty.
  static InstanceHandle child(const InstanceHandle& owner, u32 d) {
    // An absent instance leaves the weak reference empty, so the upgrade gives an empty handle and
    // callers can test it as a bool.
    InstanceWeak out;
    owner.operations()->dynamic_instance(owner.ref(), d, 0, &out);
    return out.upgrade();
  }
  InstanceHandle row_block() { return block(0, 0); }
  // Drops the row from the model; the handles a test keeps outlive it.
  void drop_row() {
    // Removing from the model is not enough: the rows have to be refreshed before the old row is
    // really gone.
    model().remove(0, 1);
    refresh_rows();
  }
  static ItemRect rect(const InstanceHandle& h, u32 item) {
    ItemRect r{};
    h.operations()->item_rect(&r, h.ref(), item);
    return r;
  }
  static CountedText text_property(const InstanceHandle& h, u32 item, u32 kind, bool* answered) {
    // The marker text tells an operation that declined, leaving the output alone, from one that
    // answered with an empty text.
    CountedText out = kit::static_text<"untouched">();
    *answered = h.operations()->item_string_property(h.ref(), item, kind, &out);
    return out;
  }
};

// --- IfPart18 ------------------------------------------------------------------------------------

TEST_F(RowBlocksTest, TheBlockExistsWhileTheRowIsCurrent) {
  InstanceHandle b = row_block();
  ASSERT_TRUE(b);
  EXPECT_EQ(b.as<IfPart18>().self_ref.parent.data(), &content(0)) << "its parent is the row's content";
  ItemWeak link;
  b.operations()->parent_link(b.ref(), &link);
  EXPECT_EQ(link.index, content(0).self_ref.first_child + 1);
  set_current("other");
  EXPECT_FALSE(row_block()) << "the refresh drops it";
  EXPECT_TRUE(b) << "the test's handle keeps the old one";
}

// The label is a caption followed by a value. A non-empty text in cell 2 wins over the number in
// cell 1, and an empty one brings the number back.
TEST_F(RowBlocksTest, LabelShowsTheValueTextOrElseTheNumber) {
  IfPart18& b = row_block().as<IfPart18>();
  kit::set(global04().cell<1>(), 42);
  EXPECT_EQ(b.label.text.get().view(), cell_text_of(125) + "42");
  kit::set(global04().cell<2>(), strings::from_slice("ready"));
  EXPECT_EQ(b.label.text.get().view(), cell_text_of(125) + "ready");
  kit::set(global04().cell<1>(), 43);
  // A binding is marked dirty only by cells its last run read. The read above ran with "ready"
  // set, so the number was not among them.
  EXPECT_EQ(b.label.text.binding()->dirty, 0) << "the number is not read while the text is set";
  kit::set(global04().cell<2>(), strings::from_slice(""));
  for (const auto& [number, shown] : {std::pair{INT_MAX, "2147483647"}, std::pair{INT_MIN, "-2147483648"}, std::pair{0, "0"}}) {
    kit::set(global04().cell<1>(), number);
    EXPECT_EQ(b.label.text.get().view(), cell_text_of(125) + shown);
  }
  set_dark(true);
  EXPECT_EQ(colour_of(b.label.color.get()), 0xFFE8E8E8u);
  set_dark(false);
  EXPECT_EQ(colour_of(b.label.color.get()), 0xFF000000u);
}

// The cache begins with one pair of elements per slot: 0 and 1 are the label's offset and width, 2
// and 3 belong to the indicator, 4 and 5 to the text. A child's pair does not hold its geometry
// but the indices where it is found, and with no child those indices lie at or past the end.
TEST_F(RowBlocksTest, WithBothChildrenAbsentTheirPairsNameNoElement) {
  InstanceHandle h = row_block();
  IfPart18& b = h.as<IfPart18>();
  const CountedArray<f32> cache = b.layout_cache.get();
  ASSERT_EQ(cache.size(), 6u) << "the label's pair and the two children's";
  EXPECT_GE(cache[2], 6.0f);
  EXPECT_GE(cache[4], 6.0f);
  EXPECT_EQ(b.label.width.get(), cache[1]);
  for (u32 d : {0u, 1u}) {
    const DynamicSpan span = h.operations()->dynamic_span(h.ref(), d);
    EXPECT_EQ(span.end - span.start, 0u) << d;
  }
  RecordingVisitor v;
  h.operations()->walk_children(h.ref(), 0, 0, v.visitor());
  ASSERT_EQ(v.visits.size(), 1u) << "the label only";
  EXPECT_EQ(v.visits[0].index, 1u);
}

// With one child the cache grows from 6 to 8 elements. Element 4 then holds 6, so the text's
// offset is element 6 and its width element 7, while the absent indicator's index stays at 8 or
// more.
TEST_F(RowBlocksTest, OnlyTheTextChildFollowsTheLabelDirectly) {
  kit::set(global04().cell<12>(), true);
  InstanceHandle h = row_block();
  IfPart18& b = h.as<IfPart18>();
  const CountedArray<f32> cache = b.layout_cache.get();
  ASSERT_EQ(cache.size(), 8u) << "one instance pair after the slots";
  EXPECT_GE(cache[2], 8.0f) << "no indicator";
  EXPECT_EQ(cache[4], 6.0f) << "the text's instance pair";
  EXPECT_EQ(h.operations()->dynamic_span(h.ref(), 1).end, 1u);
  InstanceHandle t = child(h, 1);
  ASSERT_TRUE(t);
  const ItemRect at = rect(t, 0);
  EXPECT_EQ(at.x, cache[6]);
  EXPECT_EQ(at.width, cache[7]);
  EXPECT_GT(at.x, cache[0] + cache[1]) << "after the label";
  // The height is not in the block's cache: element 3 of the row's column cache names the element
  // that holds it.
  EXPECT_EQ(at.height, content(0).column_cache.get()[static_cast<u64>(content(0).column_cache.get()[3])]);
  kit::set(global04().cell<13>(), true);
  EXPECT_FALSE(child(h, 1)) << "cell 13 turns the text off";
}

TEST_F(RowBlocksTest, TheTextConditionDoesNotReadCell13WhileCell12IsFalse) {
  InstanceHandle h = row_block();
  IfPart18& b = h.as<IfPart18>();
  // This read matters: it runs the condition, so that the binding knows its inputs before cell 13
  // changes. It stops at the false cell 12, so cell 13 is not one of them.
  EXPECT_FALSE(b.text_slot.condition.get());
  kit::set(global04().cell<13>(), true);
  EXPECT_EQ(b.text_slot.condition.binding()->dirty, 0);
}

// Hand-written caches make the indirection visible. The block looks up its y through element 2 and
// its height through element 3, and a bad index there gives a value, whereas the label reads its
// width directly and stops when the element is missing.
TEST_F(RowBlocksTest, GeometryFromTheRowAndTheBlockCaches) {
  InstanceHandle h = row_block();
  C& c = content(0);
  replace_cache(c.column_cache, {5, 6, 4, 5, 40, 50});
  const ItemRect block = rect(h, 0);
  EXPECT_EQ(block.x, IfPart18::kBlockX);
  EXPECT_EQ(block.y, 40.0f) << "element 2 names element 4";
  EXPECT_EQ(block.height, 50.0f) << "element 3 names element 5";
  // The same width is -24 once the row is gone, so it is the row's width less 24: 400 - 24 = 376.
  EXPECT_EQ(block.width, 376.0f);
  replace_cache(c.column_cache, {5, 6, NAN, -1});
  EXPECT_EQ(rect(h, 0).y, 5.0f) << "a NaN index names element 0";
  EXPECT_EQ(rect(h, 0).height, 5.0f) << "so does a negative one";
  // There are four elements, so 9 is past the end, and 1e30 is far beyond any index; both take the
  // fallback instead of stopping.
  replace_cache(c.column_cache, {5, 6, 9, 1e30f});
  EXPECT_EQ(rect(h, 0).y, kit::kCacheFallback) << "past the end";
  EXPECT_EQ(rect(h, 0).height, kit::kCacheFallback);
  replace_cache(h.as<IfPart18>().layout_cache, {4});
  EXPECT_STOP(StopKind::index_out_of_bounds, rect(h, 1)) << "the label's width at element 1";
  EXPECT_STOP(StopKind::index_out_of_bounds, h.as<IfPart18>().label.width.get());
  // Item 4 answers zero without reading the one-element cache, or this would stop too.
  EXPECT_EQ(rect(h, 4).width, 0.0f);
}

// A lost row counts as size 0 and nothing is clamped, which is why the width becomes 0 - 24 = -24.
// The layout still runs at that width and must give finite numbers.
TEST_F(RowBlocksTest, WithTheRowGoneTheBlockFallsBack) {
  held = row_block();
  drop_row();
  const ItemRect block = rect(held, 0);
  EXPECT_EQ(block.x, IfPart18::kBlockX);
  EXPECT_EQ(block.y, 0.0f);
  EXPECT_EQ(block.width, -24.0f);
  EXPECT_EQ(block.height, 0.0f);
  IfPart18& b = held.as<IfPart18>();
  EXPECT_EQ(b.label.height.get(), 0.0f);
  const CountedArray<f32> cache = b.layout_cache.get();
  ASSERT_EQ(cache.size(), 6u) << "the row is solved at -24 all the same";
  EXPECT_TRUE(std::isfinite(cache[0]) && std::isfinite(cache[1]));
  ItemWeak link;
  // 77 is a value the operation would not write by chance, so finding it afterwards shows that the
  // output was not touched.
  link.index = 77;
  held.operations()->parent_link(held.ref(), &link);
  EXPECT_EQ(link.index, 77u) << "the out value is left";
}

TEST_F(RowBlocksTest, StringPropertyOfTheLabelOnly) {
  InstanceHandle h = row_block();
  bool answered = false;
  EXPECT_EQ(text_property(h, 1, 12, &answered).view(), h.as<IfPart18>().label.text.get().view());
  EXPECT_TRUE(answered);
  EXPECT_EQ(text_property(h, 0, 12, &answered).view(), "untouched");
  EXPECT_FALSE(answered);
  EXPECT_EQ(text_property(h, 1, 11, &answered).view(), "untouched");
  EXPECT_FALSE(answered);
  EXPECT_EQ(h.operations()->item_role(h.ref(), 1), 12u);
  EXPECT_EQ(h.operations()->item_role(h.ref(), 0), 0u);
  // The block has two dynamic children, 0 for the indicator and 1 for the text; an index beyond
  // them is a stop, not an empty span.
  EXPECT_STOP(StopKind::with_formatted_message, h.operations()->dynamic_span(h.ref(), 2));
}

// --- IfPart16 ------------------------------------------------------------------------------------

TEST_F(RowBlocksTest, TheIndicatorSpinsAtEighteenSquare) {
  kit::set(global04().cell<6>(), true);
  InstanceHandle h = row_block();
  InstanceHandle i = child(h, 0);
  ASSERT_TRUE(i);
  IfPart16& r = i.as<IfPart16>();
  EXPECT_EQ(r.indicator_part.height.get(), 18.0f);
  // The two sizes are marked constant, but the spinning flag is not, although it reads true: the
  // string tests below rely on being able to change it.
  EXPECT_TRUE(runtime::is_marked_constant(&r.indicator_part.height.handle_word));
  EXPECT_TRUE(runtime::is_marked_constant(&r.indicator_part.width.handle_word));
  EXPECT_TRUE(r.indicator_part.indicator.indeterminate.get());
  EXPECT_FALSE(runtime::is_marked_constant(&r.indicator_part.indicator.indeterminate.handle_word));
  EXPECT_NE(r.indicator_part.host_offset.binding(), nullptr);
  for (u32 o : {0u, 1u}) {
    // Equal minimum and maximum with no stretch fix the size at 18 in both orientations, so the
    // block's layout can neither grow nor shrink it.
    LayoutConstraints c{};
    i.operations()->layout_constraints(&c, i.ref(), o);
    EXPECT_EQ(c.max, 18.0f);
    EXPECT_EQ(c.min, 18.0f);
    EXPECT_EQ(c.stretch, 0.0f);
  }
  const CountedArray<f32> cache = h.as<IfPart18>().layout_cache.get();
  ASSERT_EQ(cache.size(), 8u);
  // Element 2 holds the index of the indicator's pair, and the first element of that pair is the
  // offset.
  EXPECT_EQ(r.indicator_part.host_offset.get(), cache[static_cast<u64>(cache[2])]);
  // Item 0 has its own fixed height of 18, while item 1 reads the part's cell; changing the cell
  // to 30 separates the two.
  kit::set(r.indicator_part.height, 30.0f);
  const ItemRect at = rect(i, 0);
  EXPECT_EQ(at.x, r.indicator_part.host_offset.get());
  EXPECT_EQ(at.height, 18.0f) << "whatever the part's height holds";
  EXPECT_EQ(rect(i, 1).height, 30.0f) << "the indicator's root follows the part";
  EXPECT_EQ(at.width, IfPart16::kIndicatorWidth);
  EXPECT_EQ(i.operations()->item_role(i.ref(), 0), 15u);
  ItemWeak link;
  i.operations()->parent_link(i.ref(), &link);
  EXPECT_EQ(link.component.header(), h.header());
  EXPECT_EQ(link.index, h.as<IfPart18>().self_ref.first_child + 1);
}

// One question to the indicator's root item: the state to set, the string kind to ask for and the
// text expected back.
struct NumberTextCase {
  const char* name;
  bool indeterminate;
  f32 value;
  u32 kind;
  const char* text;
};
class IndicatorTextTest : public RowBlocksTest, public ::testing::WithParamInterface<NumberTextCase> {};
// The kind 15 text depends on the spinning flag: while it is set the answer is an empty text, yet
// still an answer, so a value of 0.5 is not shown. Otherwise the value is printed, including the
// non-finite ones.
TEST_P(IndicatorTextTest, StringKindsOfTheRootItem) {
  const NumberTextCase& t = GetParam();
  kit::set(global04().cell<6>(), true);
  InstanceHandle i = child(row_block(), 0);
  ASSERT_TRUE(i);
  kit::set(i.as<IfPart16>().indicator_part.indicator.indeterminate, t.indeterminate);
  kit::set(i.as<IfPart16>().indicator_part.indicator.value, t.value);
  bool answered = false;
  EXPECT_EQ(text_property(i, 0, t.kind, &answered).view(), t.text);
  EXPECT_TRUE(answered);
}
INSTANTIATE_TEST_SUITE_P(
    Row, IndicatorTextTest,
    ::testing::Values(NumberTextCase{"spinning_value_is_empty", true, 0.5f, 15, ""},
                      NumberTextCase{"value", false, 0.25f, 15, "0.25"},
                      NumberTextCase{"nan_value", false, NAN, 15, "NaN"},
                      NumberTextCase{"infinite_value", false, INFINITY, 15, "inf"},
                      NumberTextCase{"negative_infinite_value", false, -INFINITY, 15, "-inf"},
                      NumberTextCase{"limit", true, 0, 16, "1"}, NumberTextCase{"zero", true, 0, 17, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Kind 15 is answered by item 0 only, and kind 12, which the text labels answer, is refused here.
TEST_F(RowBlocksTest, TheIndicatorAnswersNothingElse) {
  kit::set(global04().cell<6>(), true);
  InstanceHandle i = child(row_block(), 0);
  bool answered = true;
  EXPECT_EQ(text_property(i, 1, 15, &answered).view(), "untouched");
  EXPECT_FALSE(answered);
  EXPECT_EQ(text_property(i, 0, 12, &answered).view(), "untouched");
  EXPECT_FALSE(answered);
  const ItemRect path = rect(i, 2);
  EXPECT_EQ(path.width, i.as<IfPart16>().indicator_part.indicator.width.get());
  EXPECT_EQ(rect(i, 3).height, 0.0f);
}

TEST_F(RowBlocksTest, TheIndicatorWithItsBlockGone) {
  kit::set(global04().cell<6>(), true);
  held = child(row_block(), 0);
  // Changing the key alone leaves the block in place until the row is asked for it again, so the
  // request below has to come before the checks.
  set_current("other");
  (void)row_block();  // the refresh drops the block
  EXPECT_EQ(held.as<IfPart16>().indicator_part.host_offset.get(), 0.0f);
  EXPECT_EQ(rect(held, 0).x, 0.0f);
}

// --- IfPart17 ------------------------------------------------------------------------------------

TEST_F(RowBlocksTest, TheGreenTextShowsItsValueInItsColour) {
  kit::set(global04().cell<12>(), true);
  InstanceHandle t = child(row_block(), 1);
  ASSERT_TRUE(t);
  IfPart17& r = t.as<IfPart17>();
  EXPECT_EQ(colour_of(r.label.color.get()), 0xFF4CAF50u);
  // The colour is a constant, unlike the label colour of IfPart18, which follows the dark setting.
  EXPECT_TRUE(runtime::is_marked_constant(&r.label.color.handle_word));
  EXPECT_EQ(r.label.text_option_2.get(), 1);
  kit::set(global04().cell<9>(), 7);
  EXPECT_EQ(r.label.text.get().view(), cell_text_of(123) + "7");
  kit::set(global04().cell<10>(), strings::from_slice("set"));
  EXPECT_EQ(r.label.text.get().view(), cell_text_of(123) + "set");
  ItemWeak link;
  t.operations()->parent_link(t.ref(), &link);
  // The block's first child is item 1, so the text stands at 1 + 2 = 3; the indicator takes the
  // index before it.
  EXPECT_EQ(link.index, 3u) << "the block's first child + 2";
  bool answered = false;
  EXPECT_EQ(text_property(t, 0, 12, &answered).view(), r.label.text.get().view());
  EXPECT_EQ(text_property(t, 1, 12, &answered).view(), "untouched");
  EXPECT_FALSE(answered);
}

// The text depends on two owners at once: its height comes from the row, its offset and width from
// the block. Dropping only the row shows that each falls back by itself.
TEST_F(RowBlocksTest, TheGreenTextWithItsRowGoneButItsBlockAlive) {
  kit::set(global04().cell<12>(), true);
  held = row_block();
  InstanceHandle t = child(held, 1);
  ASSERT_TRUE(t);
  drop_row();
  IfPart17& r = t.as<IfPart17>();
  EXPECT_EQ(r.label.height.get(), 0.0f) << "the row is gone";
  const CountedArray<f32> cache = held.as<IfPart18>().layout_cache.get();
  // Element 5 names the element with the text's width, just as element 4 names the one with its
  // offset.
  EXPECT_EQ(r.label.width.get(), cache[static_cast<u64>(cache[5])]) << "the block is not";
  const ItemRect at = rect(t, 0);
  EXPECT_EQ(at.x, cache[static_cast<u64>(cache[4])]);
  EXPECT_EQ(at.height, 0.0f);
}

// --- IfPart21 ------------------------------------------------------------------------------------

TEST_F(RowBlocksTest, TheNoteNeedsACurrentRowAndAText) {
  // The row is current here, so it is the empty cell 4 alone that keeps the note away.
  EXPECT_FALSE(block(0, 3));
  kit::set(global04().cell<4>(), strings::from_slice("note"));
  InstanceHandle n = block(0, 3);
  ASSERT_TRUE(n);
  IfPart21& r = n.as<IfPart21>();
  bool answered = false;
  // This has to come before the label's text is read, since reading it first would fill the cell
  // and hide where the answer came from.
  EXPECT_EQ(text_property(n, 0, 12, &answered).view(), "note") << "read from the global, before the text ran";
  EXPECT_EQ(r.label.text.get().view(), "note");
  EXPECT_EQ(colour_of(r.label.color.get()), 0xFFFF5722u);
  EXPECT_EQ(r.label.text_option_2.get(), 0);
  EXPECT_EQ(r.label.width.get(), 376.0f);
  ItemWeak link;
  n.operations()->parent_link(n.ref(), &link);
  EXPECT_EQ(link.index, 7u) << "the row's first child + 6";
  set_current("other");
  EXPECT_FALSE(block(0, 3));
}

// The row's column cache starts with 16 slot elements, and the note's slot at element 12 holds the
// index of its pair: first its y, then its height.
TEST_F(RowBlocksTest, TheNoteTakesItsPlaceInTheColumn) {
  kit::set(global04().cell<4>(), strings::from_slice("note"));
  InstanceHandle n = block(0, 3);
  C& c = content(0);
  const CountedArray<f32> column = c.column_cache.get();
  ASSERT_GT(column.size(), 16u);
  const u64 at = static_cast<u64>(column[12]);
  EXPECT_GE(at, 16u) << "its pair follows the slots";
  const ItemRect r = rect(n, 0);
  // The note is inset by 12 on each side: 12 + 376 + 12 = 400, the row's width.
  EXPECT_EQ(r.x, 12.0f);
  EXPECT_EQ(r.y, column[at]);
  EXPECT_EQ(r.height, column[at + 1]);
  EXPECT_EQ(n.as<IfPart21>().label.height.get(), column[at + 1]);
  EXPECT_GT(column[at], column[10]) << "below the state line";
  EXPECT_LT(column[at], column[14]) << "above the action row";
}

TEST_F(RowBlocksTest, TheNoteWithItsRowGone) {
  kit::set(global04().cell<4>(), strings::from_slice("note"));
  held = block(0, 3);
  drop_row();
  IfPart21& r = held.as<IfPart21>();
  // With the row's width counted as 0, the inset alone remains: 0 - 24.
  EXPECT_EQ(r.label.width.get(), -24.0f);
  const ItemRect at = rect(held, 0);
  EXPECT_EQ(at.x, 12.0f);
  EXPECT_EQ(at.width, -24.0f);
  EXPECT_EQ(at.y, 0.0f);
  EXPECT_EQ(at.height, 0.0f);
  LayoutConstraints m{};
  held.operations()->layout_constraints(&m, held.ref(), 0);
  // Measuring the text needs nothing from the row, so the constraints still answer after it is
  // gone.
  EXPECT_EQ(m.min, m.preferred) << "the text's own measurement";
}

}  // namespace
}  // namespace ui::kit_test
