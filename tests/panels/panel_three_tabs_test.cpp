// Panel three's tabs and groups on a started window: the shared indices after the init, the
// wheel and the keys over the header, which group shows for each index and how its content is
// sized, the queries of the panel's own items and the dispatch of its dynamic nodes.
#include <cmath>
#include <limits>

#include "tests/panels/panel_three_fixture.h"
#include "ui/panels/embedded16/panel_three_values.h"

namespace ui::panels_test {
namespace {

using namespace panel_three;
// Comparisons with NaN are false for both directions, so the wheel has to treat it as no movement.
constexpr f32 kNaN = std::numeric_limits<f32>::quiet_NaN();

class PanelThreeTabs : public PanelThreeTest {
 protected:
  // Rebuilds the table of pointers at each call. The index is not checked, so k has to stay within
  // 0 to 3.
  Embedded11& tab(u32 k) {
    Embedded11* tabs[4] = {&three().embedded11_1, &three().embedded11_2, &three().embedded11_3, &three().embedded11_4};
    return *tabs[k];
  }
  // The first tab's cell can stand for the four of them, because they share one current index; the
  // first test below proves that.
  PropertyCell<i32>& current() { return three().embedded11_1.current_index; }
  // Calls the header's scroll handler directly with a vertical delta and returns its answer: 1
  // when it used the event and 0 when it did not.
  u32 wheel(f32 dy) { return callbacks::invoke(three().header_item_1.scroll_event, ScrollEvent{0, dy}); }
  u32 key_down(std::string_view text) {
    return callbacks::invoke(three().header_item_2.key_event, KeyEvent{strings::from_slice(text), 0, 0});
  }
  // Release goes to a callback of its own, not to the one for presses, and one of the two choosing
  // keys acts here.
  u32 key_up(std::string_view text) {
    return callbacks::invoke(three().header_item_2.key_released, KeyEvent{strings::from_slice(text), 0, 0});
  }
  void focus(bool on) { three().header_item_2.has_focus.set(on); }
  // True means hidden, so the shown group is the one false entry: {true, true, false, true} is the
  // panel on its third group.
  std::array<bool, 4> hidden() {
    Embedded16& p = three();
    return {p.group_1_title_item_1.flag.get(), p.group_2_title_item_1.flag.get(), p.group_3_title_item_1.flag.get(),
            p.group_4_title_item_1.flag.get()};
  }
};

TEST_F(PanelThreeTabs, FourTabsShareOneCurrentAndOneFocusedIndex) {
  for (u32 k = 0; k < 4; ++k) {
    EXPECT_EQ(tab(k).index.get(), static_cast<i32>(k));
    EXPECT_EQ(tab(k).count.get(), 4);
    EXPECT_EQ(tab(k).current_index.get(), 0);
    EXPECT_EQ(tab(k).focused_index.get(), -1) << "no focus: no tab under the cursor";
  }
  // Written through the third tab on purpose: the value has to reach the other three, which a
  // one-way binding from the first tab would not do.
  tab(2).current_index.set(3);
  for (u32 k = 0; k < 4; ++k) EXPECT_EQ(tab(k).current_index.get(), 3);
  // Choosing a tab does not move the keyboard's cursor, which still stands at 0 while the current
  // index is 3.
  EXPECT_EQ(three().keyboard_index.get(), 0);
  three().keyboard_index.set(2);  // variable: written by the keys
  // The focused index is the keyboard's index while the header has the focus and -1 otherwise, so
  // it goes to 2 here and back to -1 below.
  focus(true);
  for (u32 k = 0; k < 4; ++k) EXPECT_EQ(tab(k).focused_index.get(), 2);
  focus(false);
  EXPECT_EQ(tab(3).focused_index.get(), -1);
}

struct WheelCase {
  const char* name;
  i32 before;
  f32 delta;
  u32 result;
  i32 after;
};
class PanelThreeTabWheel : public PanelThreeTabs, public ::testing::WithParamInterface<WheelCase> {};
TEST_P(PanelThreeTabWheel, StepsOneTabWithinTheRow) {
  const WheelCase& c = GetParam();
  current().set(c.before);
  EXPECT_EQ(wheel(c.delta), c.result);
  EXPECT_EQ(current().get(), c.after);
}
// Only the sign of the delta counts: a negative one moves on, a positive one moves back, and -3e38
// is still one step from 1 to 2. The result stays within 0 to 3, so 40 goes to 3 and -7 to 0. At
// either end the event is used although nothing moves, while 0 and NaN are not used.
INSTANTIATE_TEST_SUITE_P(Panels, PanelThreeTabWheel,
                         ::testing::Values(WheelCase{"on", 1, -1, 1, 2}, WheelCase{"back", 2, 1, 1, 1},
                                           WheelCase{"on_at_the_last", 3, -5, 1, 3}, WheelCase{"back_at_the_first", 0, 5, 1, 0},
                                           WheelCase{"on_from_far_out", 40, -1, 1, 3}, WheelCase{"back_from_below", -7, 1, 1, 0},
                                           WheelCase{"huge", 1, -3e38f, 1, 2}, WheelCase{"at_the_threshold", 1, 0, 0, 1},
                                           WheelCase{"not_a_number", 1, kNaN, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelThreeTabs, ArrowKeysMoveTheCursorAndChooseSelectsUnderIt) {
  focus(true);
  EXPECT_EQ(key_down(kKeyPrevious), kEventUsed);
  EXPECT_EQ(three().keyboard_index.get(), 0);
  // Three presses take the cursor from 0 to 3 and two more leave it there. It does not wrap round,
  // and a press without effect still counts as used.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(key_down(kKeyNext), kEventUsed);
  EXPECT_EQ(three().keyboard_index.get(), 3);
  EXPECT_EQ(key_down(kKeyPrevious), kEventUsed);
  // The cursor went back from 3 to 2 before this, so choosing selects the third tab. The release
  // key below does the same after one more step back, from cursor 1.
  EXPECT_EQ(key_down(kKeyChoose), kEventUsed);
  EXPECT_EQ(current().get(), 2);
  EXPECT_EQ(hidden(), (std::array<bool, 4>{true, true, false, true}));
  EXPECT_EQ(key_down(kKeyPrevious), kEventUsed);
  EXPECT_EQ(key_up(kKeyChooseOnRelease), kEventUsed);
  EXPECT_EQ(current().get(), 1);
}

TEST_F(PanelThreeTabs, ChoosingWithoutFocusKeepsTheShownGroup) {
  current().set(2);
  focus(false);
  // Without the focus the focused index is -1. Storing that as the current index would hide the
  // four groups, so the key has to be ignored.
  EXPECT_EQ(key_down(kKeyChoose), kEventIgnored);
  EXPECT_EQ(key_up(kKeyChooseOnRelease), kEventIgnored);
  EXPECT_EQ(current().get(), 2);
  EXPECT_EQ(hidden(), (std::array<bool, 4>{true, true, false, true}));
}

TEST_F(PanelThreeTabs, OtherKeyTextsAreNotUsed) {
  focus(true);
  // Key texts must match as a whole. The list has an empty text, a character cut off after two
  // bytes, a full one with a stray byte behind it and a byte that is not valid UTF-8.
  for (std::string_view text : {std::string_view{}, std::string_view{"  "}, std::string_view{"\xEF\x9C"},
                                std::string_view{"\xEF\x9C\x83\x83"}, std::string_view{"a"}, std::string_view{"\xFF"}}) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_EQ(key_down(text), kEventIgnored);
    EXPECT_EQ(key_up(text), kEventIgnored);
  }
  EXPECT_EQ(three().keyboard_index.get(), 0);
  EXPECT_EQ(current().get(), 0);
}

TEST_F(PanelThreeTabs, EachIndexShowsItsOwnGroupAndOthersShowNone) {
  const std::array<bool, 4> expected[] = {{false, true, true, true}, {true, false, true, true},
                                           {true, true, false, true}, {true, true, true, false}};
  for (i32 i = 0; i < 4; ++i) {
    current().set(i);
    EXPECT_EQ(hidden(), expected[i]) << "index " << i;
  }
  // An index without a group hides the four of them and is not moved to the nearest tab, unlike
  // the wheel, which brings such values back into the row.
  for (i32 none : {-1, 4, 1000}) {
    current().set(none);
    EXPECT_EQ(hidden(), (std::array<bool, 4>{true, true, true, true})) << "index " << none;
  }
}

TEST_F(PanelThreeTabs, EachGroupsContentAndPartTakeTheViewsSize) {
  Embedded16& p = three();
  // Rules out that the equalities below hold just because the sizes are still 0.
  EXPECT_GT(p.group_1_visible_width.get(), 0.0f);
  EXPECT_EQ(p.group_1_title_item_2.viewport_width.get(), p.group_1_visible_width.get());
  EXPECT_EQ(p.embedded12.width.get(), p.group_1_visible_width.get());
  EXPECT_EQ(p.embedded13.panel_height.get(), p.group_2_visible_height.get());
  EXPECT_EQ(p.embedded14.height.get(), p.group_3_visible_height.get());
  EXPECT_EQ(p.embedded15.width.get(), p.group_4_visible_width.get());
  EXPECT_EQ(p.group_3_visible_height.get(), p.stack_height.get());
  EXPECT_EQ(p.group_4_visible_width.get(), p.stack_width.get());
}

TEST_F(PanelThreeTabs, ASwitchOfTabAllocatesNothing) {
  // Visits another tab and returns before the count begins, so that what the first switch may set
  // up once is not charged to the switches measured.
  for (i32 i : {1, 0}) {
    current().set(i);
    (void)hidden();
  }
  const memory::CounterScope switch_counters;
  // Shows each group once and ends on the first, where the count began, so the start and the end
  // compare the same state.
  for (i32 i : {1, 2, 3, 0}) {
    current().set(i);
    (void)hidden();
  }
  EXPECT_EQ(switch_counters.delta_allocations(), 0);
}

TEST_F(PanelThreeTabs, ThePanelIsSevenHundredHighAndAtLeastSevenHundredEightyWide) {
  const LayoutConstraints v = three().layout_info_v.get();
  // Equal maximum and minimum fix the height. The width has just a lower bound, since the content
  // may ask for more.
  EXPECT_EQ(v.max, kColumnHeight);
  EXPECT_EQ(v.min, kColumnHeight);
  EXPECT_GE(three().layout_info_h.get().min, kColumnMinWidth);
  EXPECT_EQ(three().group_2_implicit_max_width.get(), kLargest);
  EXPECT_EQ(three().group_2_implicit_horizontal_stretch.get(), kImplicitStretch);
}

// --- Queries ----------------------------------------------------------------------------------

TEST_F(PanelThreeTabs, GroupItemsAnswerTheirTabsLabelAndNothingElse) {
  CountedText out;
  ASSERT_TRUE(Embedded16::item_string_property(three(), 196, 12, &out));
  EXPECT_EQ(out.view(), tab(1).label.text.get().view());
  EXPECT_FALSE(Embedded16::item_string_property(three(), 196, 11, &out));
  EXPECT_FALSE(Embedded16::item_string_property(three(), 196, 13, &out));
  // Changes the label after the first query: the item has to answer with the tab's present text
  // and not with one stored earlier.
  tab(1).label.text.set(strings::from_slice("moved"));
  ASSERT_TRUE(Embedded16::item_string_property(three(), 196, 12, &out));
  EXPECT_EQ(out.view(), "moved");
  for (u32 root : {201u, 311u, 393u}) {
    EXPECT_EQ(Embedded16::item_role(root), 0u);
    EXPECT_EQ(Embedded16::item_actions(root), 0u);
    EXPECT_FALSE(Embedded16::item_string_property(three(), root, 12, &out));
  }
}

TEST_F(PanelThreeTabs, TheNumericItemShowsTheFocusedOrCurrentIndex) {
  CountedText out;
  ASSERT_TRUE(Embedded16::item_string_property(three(), 8, 2, &out));
  EXPECT_EQ(out.view(), "0");
  current().set(2);
  ASSERT_TRUE(Embedded16::item_string_property(three(), 8, 2, &out));
  EXPECT_EQ(out.view(), "2");
  // While the header has the focus, the keyboard's index takes precedence: the item shows 1
  // although the current index is still 2.
  focus(true);
  three().keyboard_index.set(1);
  ASSERT_TRUE(Embedded16::item_string_property(three(), 8, 2, &out));
  EXPECT_EQ(out.view(), "1") << "the focused tab first";
}

struct RoleCase {
  u32 item, role, actions;
};
TEST_F(PanelThreeTabs, RolesAndActionsOfTheSectionsAndTabs) {
  const RoleCase cases[] = {{400, 3, 8},   {399, 12, 0}, {321, 16, 0x20}, {354, 16, 0x20}, {320, 12, 0},
                            {211, 3, 8},   {272, 16, 0x20}, {270, 12, 0}, {11, 10, 1},    {14, 10, 1},
                            {15, 0, 0},    {42, 0, 0},     {48, 0, 0},    {43, 11, 0},    {388, 11, 0},
                            {432, 0, 0}};
  for (const RoleCase& c : cases) {
    EXPECT_EQ(Embedded16::item_role(c.item), c.role) << c.item;
    EXPECT_EQ(Embedded16::item_actions(c.item), c.actions) << c.item;
  }
}

// Items 49 to 171 are Embedded12's children: they answer what the part answers for the index less
// 48, even though their numbers lie below the panel's own items further on.
TEST_F(PanelThreeTabs, Embedded12sItemsAnswerThroughThePart) {
  Embedded12& part = three().embedded12;
  u32 with_role = 0, with_text = 0;
  // The range maps to the part's indices 1 to 123, since 49 - 48 = 1 and 171 - 48 = 123.
  for (u32 d = 49; d <= 171; ++d) {
    const u32 role = Embedded12::item_role(d - 48);
    EXPECT_EQ(Embedded16::item_role(d), role) << d;
    EXPECT_EQ(Embedded16::item_actions(d), Embedded12::item_actions(d - 48)) << d;
    with_role += role != 0;
    CountedText mine, its;
    const bool answered = Embedded12::item_string_property(part, d - 48, 12, &its);
    ASSERT_EQ(Embedded16::item_string_property(three(), d, 12, &mine), answered) << d;
    if (answered) {
      EXPECT_EQ(mine.view(), its.view()) << d;
      ++with_text;
    }
  }
  // The comparisons above would also pass if both sides answered nothing throughout, so some items
  // must have a role and some a text.
  EXPECT_GT(with_role, 0u) << "the part has items with a role";
  EXPECT_GT(with_text, 0u) << "the part has items with a text";
}

TEST_F(PanelThreeTabs, TabRootsArePlacedByTheRowsCache) {
  const CountedArray<f32> row = three().parts_row_layout.get();
  ASSERT_GE(row.size(), 8u);
  // Tab j is item 11 + j and has elements 2j and 2j + 1 of the row's cache, so the last tab is
  // item 14 with elements 6 and 7. The height comes from the header and not from the cache.
  for (u32 j = 0; j < 4; ++j) {
    const ItemRect r = rect(11 + j);
    EXPECT_EQ(r.x, row[2 * j]);
    EXPECT_EQ(r.width, row[2 * j + 1]);
    EXPECT_EQ(r.height, three().header_item_3.viewport_height.get());
    EXPECT_EQ(tab(j).x.get(), row[2 * j]);
    EXPECT_EQ(tab(j).width.get(), row[2 * j + 1]);
  }
  for (u32 outside : {0u, 432u, 5000u}) {
    const ItemRect r = rect(outside);
    EXPECT_EQ(r.x + r.y + r.width + r.height, 0.0f) << outside;
  }
}

// The two settings sections on the started window: their items placed from their own caches,
// each number finite; their titles shown at the head of their bodies.
TEST_F(PanelThreeTabs, TheSettingsSectionsItemsArePlacedOnAStartedWindow) {
  struct Range {
    u32 first, last;
  };
  for (const Range range : {Range{311, 363}, Range{393, 407}}) {
    for (u32 d = range.first; d <= range.last; ++d) {
      const ItemRect r = rect(d);
      // Catches NaN as well as infinity, either of which could come out of a layout that was read
      // before its inputs were ready.
      EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height)) << d;
    }
  }
  EXPECT_GT(rect(312).height, 0.0f) << "the first section's frame";
  EXPECT_GT(rect(394).height, 0.0f) << "the second section's frame";
  for (u32 d : {57u, 66u}) {
    const DynamicSpan span = Embedded16::dynamic_span(three(), d);
    EXPECT_EQ(span.end - span.start, 1u) << "the title of the section at dynamic index " << d;
  }
}

TEST_F(PanelThreeTabs, TheVerticalBarLiesBesideTheView) {
  Embedded16& p = three();
  const u32 bar = tree::local_node<kGroup1V.clip>();
  const ItemRect before = rect(bar);
  // The sum is formed in f64 and rounded to f32 once. The comparison is exact, so adding in f32
  // could differ in the last place.
  EXPECT_EQ(before.x, static_cast<f32>(f64{p.group_1_visible_width.get()} + kBarGap));
  EXPECT_EQ(before.width, kBarWidth);
  // Widening the view by 10 must move the bar by the same 10 and leave its own width as it was.
  p.group_1_visible_width.set(p.group_1_visible_width.get() + 10);
  EXPECT_EQ(rect(bar).x, before.x + 10);
  EXPECT_EQ(rect(bar).width, kBarWidth);
}

// --- Dynamic nodes ----------------------------------------------------------------------------

TEST_F(PanelThreeTabs, EveryDynamicNodeAnswersAndOnePastTheLastStops) {
  // The dynamic nodes are numbered 0 to 67. A span may be empty, but it must not end before it
  // starts.
  for (u32 d = 0; d < 68; ++d) {
    const DynamicSpan span = Embedded16::dynamic_span(three(), d);
    EXPECT_LE(span.start, span.end) << d;
  }
  // 68 is the first number past the last node. Both queries have to stop the program there,
  // because an empty answer would hide a wrong index from the caller.
  EXPECT_STOP(StopKind::with_formatted_message, (void)Embedded16::dynamic_span(three(), 68));
  InstanceWeak out;
  EXPECT_STOP(StopKind::with_formatted_message, Embedded16::dynamic_instance(three(), 68, 0, &out));
}

}  // namespace
}  // namespace ui::panels_test
