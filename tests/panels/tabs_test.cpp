// Panel three's tabs (Embedded11) and their two marks (IfPart34, IfPart35), hosted four in a row
// as the panel connects them: selection by click and activation, hover, press and focus across
// the four, the marks' conditions, paints and places, the item queries, and the drop.
#include <gtest/gtest.h>

#include <string>

#include "tests/panels/tab_row_host.h"
#include "tests/support/stops.h"

namespace ui::panels_test {
namespace {

using kit_test::argb_of;

// Fixture that gives every test a fresh row of four connected tabs, so a test may write to cells
// without undoing it. Tests change a cell or invoke a callback, then read derived values straight
// from the tab, or ask through shown() and marks() which conditional marks exist. The queries run
// at the time of the call, so an assertion placed after a change sees its effect.
class Tabs : public kit_test::KitTest {
 protected:
  // The base is set up first, since make() needs its context; TearDown runs the opposite way, so
  // the host's instances are released before the base finishes.
  void SetUp() override {
    KitTest::SetUp();
    host = TabRowHost::make(context);
  }
  void TearDown() override {
    host.reset();
    KitTest::TearDown();
  }
  TabRowHost& row() { return host.as<TabRowHost>(); }
  // k counts from 0 and must stay below 4: the lookup indexes an array of four pointers without a
  // check. The comments in the tests count tabs from 1, so "tab 3" there is tab(2) in code.
  Embedded11& tab(u32 k) { return row().tab(k); }
  // Whether tab k's conditional element j holds an instance, after the panel's span query.
  bool shown(u32 k, u32 j) {
    // A conditional element has at most one instance, so its span is one long when the condition
    // holds and empty when it does not.
    const DynamicSpan s = Embedded11::dynamic_span(tab(k), j);
    return s.end - s.start == 1;
  }
  // The string reads from tab(0) on the left to tab(3) on the right: "0110" means that only the
  // second and third tabs show mark j.
  std::string marks(u32 j) {  // one character per tab: 1 shown, 0 not
    std::string out;
    for (u32 k = 0; k < 4; ++k) out += shown(k, j) ? '1' : '0';
    return out;
  }
  // Invokes the handler directly, with no pointer event, so hovered and pressed keep their values
  // and the marks change through the selection alone.
  void click(u32 k) { callbacks::invoke(tab(k).touch_area.clicked); }

  // Owns the whole row. After host.reset() neither row() nor tab() may be used, though a handle
  // taken to a mark stays valid.
  InstanceHandle host;
};

// Indices of the tab's conditional elements, as dynamic_span, walk_dynamic and dynamic_instance
// take them. Valid values end at 2.
constexpr u32 kSeparator = 0, kBottomLine = 1, kFocusFrame = 2;

TEST_F(Tabs, BeforeAnyClickTheFirstTabIsSelectedAndShowsNoMarks) {
  // Nothing was written yet: the host binds the current index to constant 0, which equals the
  // first tab's index.
  EXPECT_TRUE(tab(0).selected.get());
  EXPECT_EQ(tab(0).label.font_weight.get(), 600);
  EXPECT_EQ(tab(0).highlight.border_width.get(), 1.0f);
  for (u32 k = 1; k < 4; ++k) {
    EXPECT_FALSE(tab(k).selected.get()) << k;
    EXPECT_EQ(tab(k).label.font_weight.get(), 400) << k;
    EXPECT_EQ(tab(k).highlight.border_width.get(), 0.0f) << k;
  }
  // Tab 1: selected; tab 4: the last. Tabs 2 and 3 show a separator.
  EXPECT_EQ(marks(kSeparator), "0110");
  // Being last does not remove the bottom line as it does the separator, so only the selected
  // first tab goes without.
  EXPECT_EQ(marks(kBottomLine), "0111");
  EXPECT_EQ(marks(kFocusFrame), "0000");
}

TEST_F(Tabs, ClickingTheThirdTabMovesTheSelectionInAllFour) {
  click(2);
  // The click writes 2 through the two-way links, which replaces the constant binding on the first
  // tab's cell; that is why all four read the new value.
  for (u32 k = 0; k < 4; ++k) EXPECT_EQ(tab(k).current_index.get(), 2) << k;
  EXPECT_TRUE(tab(2).selected.get());
  EXPECT_FALSE(tab(0).selected.get());
  // Tab 2 stands before the selection, tab 3 is it, tab 4 is the last: only tab 1 separates.
  EXPECT_EQ(marks(kSeparator), "1000");
  // Only the selected tab(2) lacks the line. The tab before it and the last tab, both without a
  // separator, still have one.
  EXPECT_EQ(marks(kBottomLine), "1101");
  // The marks follow the next change: back to the first tab.
  click(0);
  EXPECT_EQ(marks(kSeparator), "0110");
  EXPECT_EQ(marks(kBottomLine), "0111");
}

TEST_F(Tabs, ActivatingATabSelectsItAsAClickDoes) {
  callbacks::invoke(tab(3).activate);
  for (u32 k = 0; k < 4; ++k) EXPECT_EQ(tab(k).selected.get(), k == 3) << k;
  // With current index 3, tab(2) stands just before the selection (2 == 3 - 1) and tab(3) is
  // selected, which leaves separators on the first two.
  EXPECT_EQ(marks(kSeparator), "1100");
}

TEST_F(Tabs, ActivatingATabWithoutAClickHandlerDoesNothing) {
  (void)tab(3).touch_area.clicked.take();
  // Activation goes through the clicked callback. With that handler taken out there is nothing to
  // run, so the current index stays at its bound 0.
  callbacks::invoke(tab(3).activate);
  EXPECT_TRUE(tab(0).selected.get());
  EXPECT_EQ(tab(3).current_index.get(), 0);
}

TEST_F(Tabs, TheFocusFrameFollowsTheSharedFocusedIndex) {
  EXPECT_EQ(marks(kFocusFrame), "0000");
  kit::set(tab(0).focused_index, 1);
  EXPECT_EQ(marks(kFocusFrame), "0100");
  kit::set(tab(3).focused_index, 3);  // written through another tab: the cell is shared
  EXPECT_EQ(marks(kFocusFrame), "0001");
  // -1 equals no index in the row, so it stands for "no tab focused".
  kit::set(tab(0).focused_index, -1);
  EXPECT_EQ(marks(kFocusFrame), "0000");
}

TEST_F(Tabs, HoverAndPressRemoveTheMarksOfTheirTab) {
  kit::set(tab(1).touch_area.hovered, true);
  // Only the hovered tab loses its marks; its neighbour tab(2) keeps its separator.
  EXPECT_EQ(marks(kSeparator), "0010");
  EXPECT_EQ(marks(kBottomLine), "0011");
  // Hover is cleared first so that the next two strings show the effect of the press alone: tab(1)
  // has its marks back and tab(2) loses them.
  kit::set(tab(1).touch_area.hovered, false);
  kit::set(tab(2).touch_area.pressed, true);
  EXPECT_EQ(marks(kSeparator), "0100");
  EXPECT_EQ(marks(kBottomLine), "0101");
}

// One combination of inputs on a fresh host, where tab 0 is selected and the others are not; the
// choice of tab therefore sets the selection. The name becomes part of the test's name, so it must
// be unique in the suite and hold only letters, digits and underscores.
struct HighlightCase {
  const char* name;
  u32 tab;
  bool pressed, hovered, dark;
  u32 background;  // ARGB
};
class TabHighlight : public Tabs, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(TabHighlight, FillFollowsPressSelectionAndHoverInThatOrder) {
  const HighlightCase& c = GetParam();
  set_dark(c.dark);
  kit::set(tab(c.tab).touch_area.pressed, c.pressed);
  kit::set(tab(c.tab).touch_area.hovered, c.hovered);
  EXPECT_EQ(argb_of(tab(c.tab).highlight.background.get()), c.background);
  // The border colour depends on the scheme only, so it is compared in all cases, whatever the
  // press, hover or selection.
  EXPECT_EQ(argb_of(tab(c.tab).highlight.border_color.get()), c.dark ? 0x1A000000u : 0x0F000000u);
}
// Two cases set competing inputs: selected_and_hovered_stays_selected keeps the selected fill
// despite the hover, and pressed_not_selected_dark has both flags set yet gives 0x733A3A3A, not
// the hover fill 0x0FFFFFFF. A resting tab has alpha 0, so nothing is painted.
INSTANTIATE_TEST_SUITE_P(
    Panels, TabHighlight,
    ::testing::Values(HighlightCase{"selected_light", 0, false, false, false, 0xB3FFFFFF},
                      HighlightCase{"selected_dark", 0, false, false, true, 0x733A3A3A},
                      HighlightCase{"selected_and_hovered_stays_selected", 0, false, true, false, 0xB3FFFFFF},
                      HighlightCase{"pressed_not_selected_light", 1, true, false, false, 0xB3FFFFFF},
                      HighlightCase{"pressed_not_selected_dark", 1, true, true, true, 0x733A3A3A},
                      HighlightCase{"hovered_light", 2, false, true, false, 0x0A000000},
                      HighlightCase{"hovered_dark", 2, false, true, true, 0x0FFFFFFF},
                      HighlightCase{"resting_light", 3, false, false, false, 0x00000000},
                      HighlightCase{"resting_dark", 3, false, false, true, 0x00000000}),
    [](const auto& info) { return std::string(info.param.name); });

struct LabelColourCase {
  const char* name;
  u32 tab;
  bool dark;
  u32 colour;
};
class TabLabelColour : public Tabs, public ::testing::WithParamInterface<LabelColourCase> {};
TEST_P(TabLabelColour, BySelectionAndScheme) {
  const LabelColourCase& c = GetParam();
  set_dark(c.dark);
  EXPECT_EQ(argb_of(tab(c.tab).label.color.get()), c.colour);
}
// The top byte is alpha. In the light scheme both labels are black and differ in opacity only:
// 0xE6 is 230/255, about 0.90, and 0x99 is 153/255, or 0.60.
INSTANTIATE_TEST_SUITE_P(Panels, TabLabelColour,
                         ::testing::Values(LabelColourCase{"selected_light", 0, false, 0xE6000000},
                                           LabelColourCase{"selected_dark", 0, true, 0xFFFFFFFF},
                                           LabelColourCase{"other_light", 1, false, 0x99000000},
                                           LabelColourCase{"other_dark", 1, true, 0xC9FFFFFF}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tests of the tab's values: selected, last_or_before_current and has_focus from index, count,
// the current and the focused index, integers at their bounds and indices outside the row.
struct IndexCase {
  const char* name;
  i32 index, count, current, focused;
  bool selected, last_or_before, has_focus;
};
class TabIndices : public Tabs, public ::testing::WithParamInterface<IndexCase> {};
// One tab takes all the cases. Index and count are its own cells, while the current and focused
// index are linked, so those two writes reach the other three tabs as well.
TEST_P(TabIndices, ValuesCompareAsNumbers) {
  const IndexCase& c = GetParam();
  Embedded11& t = tab(1);
  kit::set(t.index, c.index);
  kit::set(t.count, c.count);
  kit::set(t.current_index, c.current);
  kit::set(t.focused_index, c.focused);
  EXPECT_EQ(t.selected.get(), c.selected);
  EXPECT_EQ(t.last_or_before_current.get(), c.last_or_before);
  EXPECT_EQ(t.has_focus.get(), c.has_focus);
  // The separator shows exactly when the tab is neither selected nor last nor before the selection.
  EXPECT_EQ(shown(1, kSeparator), !c.selected && !c.last_or_before);
}
// The minimum is written as a subtraction because 2147483648 does not fit a 32-bit int, and a
// minus sign applies only after the literal has been read.
constexpr i32 kMax = 2147483647, kMin = -2147483647 - 1;
// last_or_before holds when index is count - 1 or current - 1. For just_before_the_selection, 1 ==
// 2 - 1. For negative_index, -1 == 0 - 1, although no such tab exists. In
// largest_index_does_not_wrap, kMin - 1 in 32 bits would wrap to kMax and match the index, so the
// expected false requires a comparison that cannot overflow.
INSTANTIATE_TEST_SUITE_P(
    Panels, TabIndices,
    ::testing::Values(IndexCase{"inside_the_row", 1, 4, 3, -1, false, false, false},
                      IndexCase{"just_before_the_selection", 1, 4, 2, 1, false, true, true},
                      IndexCase{"the_last", 3, 4, 0, -1, false, true, false},
                      IndexCase{"negative_index", -1, 4, 0, -1, false, true, true},
                      IndexCase{"index_past_the_row", 4, 4, 0, 4, false, false, true},
                      IndexCase{"no_tab_selected", 1, 4, -1, -1, false, false, false},
                      IndexCase{"largest_index_does_not_wrap", kMax, 4, kMin, kMax, false, false, true},
                      IndexCase{"largest_count_is_the_last", kMax - 1, kMax, kMax - 1, 0, true, true, false},
                      IndexCase{"smallest_index", kMin, 4, kMin, kMin, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tabs, TheRowLayoutPlacesTheLabelAndTheFloorBoundsTheTab) {
  Embedded11& t = tab(0);
  const CountedArray<f32> cache = t.label_row_layout_cache.get();
  // The cache holds a position followed by a size for the label. The assertion ends the test
  // before the reads of elements 0 and 1 if the solve gave fewer.
  ASSERT_GE(cache.size(), 2u);
  EXPECT_EQ(cache[0], Embedded11::kLabelRowPaddingStart);
  EXPECT_EQ(t.label.width.get(), cache[1]);
  EXPECT_EQ(t.label.height.get(), TabRowHost::kTabHeight);
  // An empty label measures 0: the row's min is its paddings, the tab's the floor.
  kit::set(t.label.text, strings::from_slice(""));
  EXPECT_EQ(t.label_min_width.get(), 0.0f);
  EXPECT_EQ(t.label_row_layout_h.get().min, Embedded11::kLabelRowPaddingStart + Embedded11::kLabelRowPaddingEnd);
  EXPECT_EQ(t.layout_h.get().min, Embedded11::kMinSizeFloor);
  // A long label passes through: the row's min, larger than the floor.
  kit::set(t.label.text, strings::from_slice("A label much longer than the floor"));
  const f32 row_min = t.label_row_layout_h.get().min;
  // Guards the next comparison: it says something only if this text is wider than the floor,
  // because the tab's minimum is the larger of the two.
  ASSERT_GT(row_min, Embedded11::kMinSizeFloor);
  EXPECT_EQ(t.layout_h.get().min, row_min);
  EXPECT_EQ(t.layout_v.get().min, std::max(Embedded11::kMinSizeFloor, t.label_row_layout_v.get().min));
}

TEST_F(Tabs, RectanglesOfTheSevenDescendants) {
  Embedded11& t = tab(1);
  ItemRect r;
  EXPECT_EQ(*Embedded11::item_rect(&r, t, 1), (ItemRect{0, 0, 200, 40}));
  // The highlight area is inset by 1 at top and bottom: y is 1 and the height 40 - 2 = 38, with
  // the full width kept.
  EXPECT_EQ(*Embedded11::item_rect(&r, t, 2), (ItemRect{0, 1, 200, 38}));
  const CountedArray<f32> cache = t.label_row_layout_cache.get();
  EXPECT_EQ(*Embedded11::item_rect(&r, t, 3), (ItemRect{cache[0], 0, cache[1], 40}));
  EXPECT_EQ(*Embedded11::item_rect(&r, t, 7), (ItemRect{0, 0, 200, 40}));
  // Locals 4 to 6 are the nodes that hold the conditional marks, whose rectangles come from the
  // mark instances instead. The root and indices past 7 also give an empty rectangle, with no
  // stop.
  for (u32 local : {0u, 4u, 5u, 6u, 8u, 4000000000u}) {
    EXPECT_EQ(*Embedded11::item_rect(&r, t, local), (ItemRect{0, 0, 0, 0})) << local;
  }
}

TEST_F(Tabs, StringPropertiesOfTheRootOnly) {
  CountedText out;
  ASSERT_TRUE(Embedded11::item_string_property(tab(2), 0, Embedded11::kIndexProperty, &out));
  EXPECT_EQ(out.view(), "2");
  ASSERT_TRUE(Embedded11::item_string_property(tab(2), 0, Embedded11::kTextProperty, &out));
  EXPECT_EQ(out.view(), "Sound");
  ASSERT_TRUE(Embedded11::item_string_property(tab(2), 0, Embedded11::kSelectedProperty, &out));
  EXPECT_EQ(out.view(), "false");
  ASSERT_TRUE(Embedded11::item_string_property(tab(0), 0, Embedded11::kSelectedProperty, &out));
  EXPECT_EQ(out.view(), "true");
  ASSERT_TRUE(Embedded11::item_string_property(tab(0), 0, Embedded11::kEnabledProperty, &out));
  EXPECT_EQ(out.view(), "true");
  // The text is set beforehand so that the refused queries can be seen to leave the caller's value
  // alone: one asks a descendant, the other an unsupported property of the root.
  out = strings::from_slice("kept");
  EXPECT_FALSE(Embedded11::item_string_property(tab(2), 1, Embedded11::kTextProperty, &out));
  EXPECT_FALSE(Embedded11::item_string_property(tab(2), 0, 4, &out));
  EXPECT_EQ(out.view(), "kept");
}

TEST_F(Tabs, TheWalkVisitsTheMarkThatIsShownAndNothingForAnEmptySlot) {
  kit_test::RecordingVisitor v;
  // The first tab is selected and has no separator. The walk still returns kWalkContinue, so an
  // empty slot does not end a wider walk.
  EXPECT_EQ(Embedded11::walk_dynamic(tab(0), kSeparator, 0, v.visitor()), kWalkContinue);
  EXPECT_TRUE(v.visits.empty());
  EXPECT_EQ(Embedded11::walk_dynamic(tab(1), kSeparator, 0, v.visitor()), kWalkContinue);
  ASSERT_EQ(v.visits.size(), 1u);
  EXPECT_EQ(v.visits[0].kind, &kPaintOnlyKind);
}

// An instance query of an empty slot, or of any row but 0, leaves the caller's reference as it was.
TEST_F(Tabs, AnInstanceQueryThatFindsNothingKeepsTheOutReference) {
  InstanceWeak out;
  // No span query comes before this one, so the instance query has to bring the slot up to date
  // itself before it can find the separator.
  Embedded11::dynamic_instance(tab(1), kSeparator, 0, &out);
  ASSERT_TRUE(out.upgrade());
  InstanceHeader* const separator = out.header();
  Embedded11::dynamic_instance(tab(1), kSeparator, 1, &out);
  EXPECT_EQ(out.header(), separator) << "row 1 of a conditional element finds nothing";
  Embedded11::dynamic_instance(tab(0), kSeparator, 0, &out);  // tab 0 shows no separator
  EXPECT_EQ(out.header(), separator);
  EXPECT_TRUE(out.upgrade()) << "the reference it keeps still names tab 1's separator";
}

TEST_F(Tabs, ADynamicIndexPastTheThreeStops) {
  // One past the last valid index. Unlike item_rect, which answers an unknown index with zeros,
  // the span query stops.
  EXPECT_STOP(StopKind::with_formatted_message, Embedded11::dynamic_span(tab(0), 3));
}

// --- The two marks ------------------------------------------------------------------------------

class TabMarks : public Tabs {
 protected:
  // Returns an owning handle to the mark, or an empty one when the mark is not shown. Any j other
  // than kSeparator selects the bottom line's slot, so kFocusFrame must not be passed.
  InstanceHandle mark(u32 k, u32 j) {
    ConditionalSlot& slot = j == kSeparator ? tab(k).separator_slot : tab(k).bottom_line_slot;
    (void)Embedded11::dynamic_span(tab(k), j);
    // get_instance only reads what the slot holds. Without the span query before it, the slot
    // could still be empty or reflect an earlier condition.
    return conditional::get_instance(&slot, 0);
  }
};

TEST_F(TabMarks, FillIsWhiteOrBlackByTheSchemeWithAlpha20) {
  const InstanceHandle separator = mark(1, kSeparator);
  const InstanceHandle line = mark(1, kBottomLine);
  ASSERT_TRUE(separator && line);
  EXPECT_EQ(argb_of(separator.as<IfPart34>().fill.paint.get()), 0x14000000u);
  EXPECT_EQ(argb_of(line.as<IfPart35>().fill.paint.get()), 0x14000000u);
  // The handles are kept across the change, so this checks that the same instances evaluate their
  // paint anew, not that new ones are made. 0x14 is 20, in both schemes.
  set_dark(true);
  EXPECT_EQ(argb_of(separator.as<IfPart34>().fill.paint.get()), 0x14FFFFFFu);
  EXPECT_EQ(argb_of(line.as<IfPart35>().fill.paint.get()), 0x14FFFFFFu);
}

TEST_F(TabMarks, EachMarkIsPlacedByItsOwnTab) {
  // Only the third tab's width changes, so a mark that read a neighbour's cells would give the
  // wrong x below: 200 is expected for tab(1) and 150 for tab(2).
  kit::set(tab(2).width, 150.0f);
  kit::set(row().tab_height, 30.0f);  // every tab's height
  ItemRect r;
  const InstanceHandle s1 = mark(1, kSeparator), s2 = mark(2, kSeparator);
  // x is the tab's width plus kMarkerDx, and y is half of the height plus kMarkerDy. The factor
  // 0.5 is a double, hence the cast back to f32.
  EXPECT_EQ(*IfPart34::item_rect(&r, s1.ref(), 0),
            (ItemRect{200 + IfPart34Member::kMarkerDx, static_cast<f32>((30 + IfPart34Member::kMarkerDy) * 0.5), 1, 16}));
  EXPECT_EQ(*IfPart34::item_rect(&r, s2.ref(), 0),
            (ItemRect{150 + IfPart34Member::kMarkerDx, static_cast<f32>((30 + IfPart34Member::kMarkerDy) * 0.5), 1, 16}));
  const InstanceHandle l3 = mark(3, kBottomLine);
  EXPECT_EQ(*IfPart35::item_rect(&r, l3.ref(), 0), (ItemRect{0, 30 + IfPart35Member::kMeasureHint, 200, 1}));
  EXPECT_EQ(*IfPart34::item_rect(&r, s1.ref(), 1), (ItemRect{0, 0, 0, 0}));
  EXPECT_EQ(*IfPart35::item_rect(&r, l3.ref(), 1), (ItemRect{0, 0, 0, 0}));
}

TEST_F(TabMarks, ConstraintsAreTheBaseRecordInBothOrientations) {
  const InstanceHandle s = mark(1, kSeparator);
  LayoutConstraints c;
  for (u32 o : {0u, 1u}) {
    IfPart34::layout_constraints(&c, s.ref(), o);
    EXPECT_EQ(c, kit::kBaseConstraints) << o;
  }
}

TEST_F(TabMarks, TheParentItemIsTheTabsNodeThatHoldsTheMark) {
  // Tab 2 of the host: root 2, first child 1 + 4 + 7 = 12.
  EXPECT_EQ(tab(1).self_ref.first_child, 12u);
  const InstanceHandle s = mark(1, kSeparator), l = mark(1, kBottomLine);
  // first_child is the node with local index 1, so adding 3 gives local 4, and the next two marks
  // follow at 5 and 6.
  EXPECT_EQ(IfPart34Member::holding_index(&tab(1)), 12u + 3);
  EXPECT_EQ(IfPart35Member::holding_index(&tab(1)), 12u + 4);
  EXPECT_EQ(IfPart36Member::holding_index(&tab(1)), 12u + 5);
}

TEST_F(TabMarks, WithTheTabGoneTheMarksKeepTheirConstantsOnly) {
  InstanceHandle s = mark(1, kSeparator), l = mark(1, kBottomLine);
  // The two handles keep the marks alive while their tab goes. From here on the tab's width and
  // height count as 0, so x is kMarkerDx alone and the bottom line has width 0 but still height 1.
  host.reset();
  ItemRect r;
  EXPECT_EQ(*IfPart34::item_rect(&r, s.ref(), 0),
            (ItemRect{IfPart34Member::kMarkerDx, static_cast<f32>(IfPart34Member::kMarkerDy * 0.5), 1, 16}));
  EXPECT_EQ(*IfPart35::item_rect(&r, l.ref(), 0), (ItemRect{0, IfPart35Member::kMeasureHint, 0, 1}));
  s.reset();
  l.reset();
}

TEST_F(Tabs, ATabInitialisedAgainKeepsItsFirstSelfReferenceAndContext) {
  Embedded11& t = tab(0);
  InstanceHeader* const self = t.self_ref.self.header();
  GlobalContext* const g = &globals_of(t.self_ref);
  ContextRef other = RootWindowGlobals::init_globals(InstanceWeak{});
  // The second init passes a different context and new indices. Self reference and globals must
  // stay as first set, while first_child is overwritten: it was 5, after the root and four tabs,
  // and becomes 8.
  Embedded11::init(kit::part_handle(host, &t), std::move(other), 7, 8);
  EXPECT_EQ(t.self_ref.self.header(), self);
  EXPECT_EQ(&globals_of(t.self_ref), g);
  EXPECT_EQ(t.self_ref.first_child, 8u);
}

}  // namespace
}  // namespace ui::panels_test
