// Popup16: what create leaves, its item operations and colours, the show step, the hover timer,
// activation and submenus, on the recording window and the manual clock.
#include "tests/components/menu/menu_fixture.h"

namespace ui::kit_test {
namespace {

// Looks at the cell's handle word and does not read the value, so asking does not evaluate a
// binding. The auto parameter lets one helper serve cells of different value types.
bool marked(const auto& cell) { return runtime::is_marked_constant(&cell.handle_word); }

// A popup fresh from create has no highlight, no open submenu and no timer. The marked cells hold
// constants, while the seven in the loop must stay unmarked because the popup changes them later.
TEST_F(MenuTest, CreateLeavesTheStateCellsWritableAndRunsNoTimer) {
  menu = unwrap(Popup16::create(context));
  Popup16& p = popup();
  EXPECT_EQ(p.highlighted_index.get(), -1);
  EXPECT_EQ(p.open_sub_index.get(), -1);
  EXPECT_FALSE(p.timer_running.get());
  EXPECT_EQ(p.timer_interval_ms.get(), 500u);
  EXPECT_TRUE(marked(p.timer_interval_ms));
  EXPECT_TRUE(marked(p.menu_item.menu_flag));
  EXPECT_TRUE(marked(p.root.title));
  EXPECT_EQ(p.root.title.get().size(), 12u);
  for (const bool open : {marked(p.root.width), marked(p.root.height), marked(p.highlighted_index), marked(p.highlighted_y),
                          marked(p.open_sub_index), marked(p.timer_running), marked(p.sub_entries)})
    EXPECT_FALSE(open);
  // A timer word of 0 means that no timer was registered; the running count confirms this from the
  // timer list's side.
  EXPECT_EQ(p.timer.word, 0u);
  EXPECT_EQ(timers::running_count(), 0u);
}

// Covers the popup before a model is given: the row count, the second repeater's span, the layout
// and the cache must all agree on zero rows.
TEST_F(MenuTest, WithoutABuilderModelThePopupHasNoRowsAndAnEmptyLayout) {
  menu = unwrap(Popup16::create(context));
  Popup16& p = popup();
  EXPECT_EQ(row_count(), 0u);
  EXPECT_EQ(kit::ops_of<Popup16>.dynamic_span(menu.ref(), 1).end, 0u);
  const LayoutConstraints along = p.rows_info_along.get();
  EXPECT_EQ(along.min, 10.0f) << "the two paddings alone";
  const CountedArray<f32> cache = p.layout_cache.get();
  ASSERT_EQ(cache.size(), 2u);
  // The first cache element holds the index at which the rows' pairs begin. With no rows that
  // index is not inside the array, so code that reads a pair has to compare it with the size
  // first.
  EXPECT_GE(layout::held_index(cache[0]), cache.size()) << "the empty range points past the end";
}

// entries starts with a binding, and set_model has to take it away; a binding left in place could
// overwrite the model when next evaluated. Two repeaters read the same cell, so one change must
// reach both.
TEST_F(MenuTest, ReplacingEntriesRemovesItsBindingAndBothRepeatersFollow) {
  menu = unwrap(Popup16::create(context));
  Popup16& p = popup();
  EXPECT_NE(p.entries.binding(), nullptr);
  model = model_of({entry("A"), entry("B"), entry("C")});
  PropertyCell<RowSourceRc>::set_model(&p.entries, model);
  EXPECT_EQ(p.entries.binding(), nullptr);
  EXPECT_EQ(row_count(), 3u);
  EXPECT_EQ(kit::ops_of<Popup16>.dynamic_span(menu.ref(), 1).end, 3u);
}

// Each refresh copy fills its own repeater with its own row type, whatever its number.
TEST_F(MenuTest, EveryRefreshCopyMakesTheRowTypeOfItsRepeater) {
  // Ties a refresh function to the repeater it must fill and to the operations table its rows must
  // carry. The repeater is a pointer to member because each round looks at a new popup.
  struct Site {
    void (*refresh)(Popup16&);
    RowRepeater Popup16::*repeater;
    const ComponentOps* ops;
  };
  // Copies 1, 3 and 8 fill entry_rows_b with RepeatedRow20, and the other six fill entry_rows with
  // RepeatedRow19. The copy's number follows no pattern, so a new copy needs its own line here.
  const Site sites[] = {
      {&Popup16::refresh_repeater_1, &Popup16::entry_rows_b, &kit::ops_of<RepeatedRow20>},
      {&Popup16::refresh_repeater_2, &Popup16::entry_rows, &kit::ops_of<RepeatedRow19>},
      {&Popup16::refresh_repeater_3, &Popup16::entry_rows_b, &kit::ops_of<RepeatedRow20>},
      {&Popup16::refresh_repeater_4, &Popup16::entry_rows, &kit::ops_of<RepeatedRow19>},
      {&Popup16::refresh_repeater_5, &Popup16::entry_rows, &kit::ops_of<RepeatedRow19>},
      {&Popup16::refresh_repeater_6, &Popup16::entry_rows, &kit::ops_of<RepeatedRow19>},
      {&Popup16::refresh_repeater_7, &Popup16::entry_rows, &kit::ops_of<RepeatedRow19>},
      {&Popup16::refresh_repeater_8, &Popup16::entry_rows_b, &kit::ops_of<RepeatedRow20>},
      {&Popup16::refresh_repeater_9, &Popup16::entry_rows, &kit::ops_of<RepeatedRow19>},
  };
  for (usize i = 0; i < std::size(sites); ++i) {
    SCOPED_TRACE("copy " + std::to_string(i + 1));
    // A new popup for each copy, so that rows made by an earlier copy cannot satisfy the checks
    // for a later one.
    menu = unwrap(Popup16::create(context));
    PropertyCell<RowSourceRc>::set_model(&popup().entries, model_of({entry("A"), entry("B")}));
    sites[i].refresh(popup());
    const RowRepeater& r = popup().*sites[i].repeater;
    ASSERT_EQ(r.inner.entries.size(), 2u);
    // The address of the operations table identifies the row type, so comparing pointers is
    // enough.
    for (u64 k = 0; k < 2; ++k) EXPECT_EQ(r.inner.entries[k].instance->operations, sites[i].ops);
    menu.reset();
  }
}

// Items 0, 1, 3, 4 and 6 have the popup's full size; the others among the first ten report zero
// width and height. Inserting an item shifts these indices, and the list in covers must then
// change with them.
TEST_F(MenuTest, ItemRectCoversThePopupForItsLayerItemsOnly) {
  Popup16& p = open({entry("A")});
  const f32 w = p.root.width.get();
  const f32 h = p.root.height.get();
  for (u32 item = 0; item < 10; ++item) {
    SCOPED_TRACE(item);
    // Zeroed first, so an item for which nothing is written reads as an empty rectangle.
    ItemRect r{};
    kit::ops_of<Popup16>.item_rect(&r, menu.ref(), item);
    const bool covers = item == 0 || item == 1 || item == 3 || item == 4 || item == 6;
    EXPECT_EQ(r.width, covers ? w : 0.0f);
    EXPECT_EQ(r.height, covers ? h : 0.0f);
    EXPECT_EQ(r.x, 0.0f);
  }
}

// One popup serves both schemes, so the colours must be worked out again after set_dark and not
// kept from the first read. In paint_4 the top byte is alpha: 0x73000000 is black at 115, and
// 0x14FFFFFF is white at 20.
TEST_F(MenuTest, LayerColoursFollowTheSchemeByte) {
  struct Case {
    bool dark;
    u8 grey;
    u32 paint_4;
    u8 shadow_alpha;
  };
  menu = unwrap(Popup16::create(context));
  Popup16& p = popup();
  for (const Case c : {Case{false, 250, 0x73000000, 36}, Case{true, 28, 0x14FFFFFF, 66}}) {
    SCOPED_TRACE(c.dark);
    set_dark(c.dark);
    const Color grey = p.layer_b.background.get().color();
    EXPECT_EQ(grey, (Color{c.grey, c.grey, c.grey, 255}));
    EXPECT_EQ(argb_of(p.layer_b.border_color.get()), c.paint_4);
    EXPECT_EQ(p.layer_a.color.get(), (Color{0, 0, 0, c.shadow_alpha}));
  }
}

// Opening does two things checked here: it moves the focus from the window to the popup's key
// item, without which the keys would not reach the handler, and it copies the preferred layout
// sizes into the root's width and height.
TEST_F(MenuTest, ShowFocusesTheKeyItemAndSizesThePopupToItsRows) {
  Popup16& p = open({entry("Cut"), entry("Copy"), separator(), entry("Paste")});
  const auto focus = window->focus();
  ASSERT_TRUE(focus.has_value());
  EXPECT_EQ(focus->component.header(), menu.header());
  EXPECT_EQ(focus->index, 1u) << "the key item";
  const LayoutConstraints h = p.layout_info_horizontal.get();
  const LayoutConstraints v = p.layout_info_vertical.get();
  EXPECT_EQ(p.root.width.get(), h.preferred);
  EXPECT_EQ(p.root.height.get(), v.preferred);
  EXPECT_GE(p.root.width.get(), Popup16::kMinWidth);
  // The rows stack inside the height: each row's y and height from the popup's cache.
  f32 y = Popup16::kRowsPaddingBegin;
  // Adds up the heights as it goes, so a gap or an overlap between two rows shows at the first row
  // it displaces.
  for (u64 i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    RepeatedRow19& r = row(i);
    EXPECT_EQ(r.frame.y.get(), y);
    y += r.frame.height.get();
  }
  // The last 5 is the padding below the rows; with it the stack fills the popup's height exactly.
  EXPECT_EQ(y + 5.0f, p.root.height.get());
  EXPECT_EQ(row(2).frame.height.get(), RepeatedRow19::kSeparatorHeight);
  EXPECT_FALSE(p.watch_a.empty());
  EXPECT_FALSE(p.watch_b.empty());
  EXPECT_EQ(timers::running_count(), 0u) << "no row has asked for the hover delay";
}

// The size is written by a watch and is not bound directly to the layout, so settle must run
// between the insert and the checks. The popup is not shown again in between.
TEST_F(MenuTest, TheSecondWatchKeepsTheSizeInStepWithTheRows) {
  Popup16& p = open({entry("One")});
  const f32 one = p.root.height.get();
  model.as<VecRowSource<StringImageRecord>>().insert(1, {entry("Two")});
  settle();
  EXPECT_GT(p.root.height.get(), one);
  EXPECT_EQ(p.root.height.get(), p.layout_info_vertical.get().preferred);
}

// --- The hover timer ---------------------------------------------------------------------------

TEST_F(MenuTest, TheTimerRunsWhileTimerRunningIsSetWithTheSplitInterval) {
  // Setting the flag does not touch the timer at once; settle runs the watch that starts or stops
  // it. The interval is split into seconds and nanoseconds: 500 ms is 0 and 500,000,000, and 1500
  // ms is 1 and 500,000,000.
  Popup16& p = open({entry("A")});
  kit::set(p.timer_running, true);
  settle();
  EXPECT_TRUE(timers::is_running(p.timer.word));
  EXPECT_EQ(timers::interval(p.timer.word), (TimerInterval{0, 500'000'000}));
  kit::set(p.timer_running, false);
  settle();
  EXPECT_FALSE(timers::is_running(p.timer.word));
  EXPECT_EQ(timers::from_milliseconds(1500), (TimerInterval{1, 500'000'000}));
}

// The waits add up to 300 + 200 = 500 ms from the first start. Had update_timer begun the
// countdown anew at 300, the tick would come at 800 and the flag would still be set at the check.
TEST_F(MenuTest, StartingAgainWithTheSameIntervalKeepsTheCountdown) {
  Popup16& p = open({entry("A", kSub)});
  kit::set(p.highlighted_index, 0);
  kit::set(p.timer_running, true);
  settle();
  wait_ms(300);
  Popup16::update_timer(p);  // as a second hover would
  wait_ms(200);
  EXPECT_FALSE(p.timer_running.get()) << "fired 500 ms after the first start";
  EXPECT_NE(p.menu_item.sub_popup_id, 0u);
}

// The highlight is still -1 when the tick comes, so there is no entry to look up even though row 0
// has sub-entries. The one popup in the window's list is the menu itself.
TEST_F(MenuTest, TickWithoutHighlightOnlyClearsTheFlag) {
  Popup16& p = open({entry("A", kSub)});
  kit::set(p.timer_running, true);
  settle();
  wait_ms(500);
  EXPECT_FALSE(p.timer_running.get());
  EXPECT_EQ(p.menu_item.sub_popup_id, 0u);
  EXPECT_EQ(window->shown_popups().size(), 1u);
  EXPECT_TRUE(take_log().empty());
}

// A hover on a row with sub-entries opens its submenu beside that row once the delay is over;
// a hover on a plain row afterwards closes it again.
TEST_F(MenuTest, HoverOpensTheSubmenuAtTheRowAndAPlainRowClosesIt) {
  Popup16& p = open({entry("Plain"), entry("More", kSub)});
  RepeatedRow19& more = row(1);
  // Invoked directly, without a pointer event. It moves the highlight at once, while the submenu
  // has to wait for the timer.
  callbacks::invoke(more.frame.content.make_current);
  EXPECT_EQ(p.highlighted_index.get(), 1);
  settle();
  // 499 ms and then 1 ms pin the delay to exactly 500 ms: nothing may open before the last one.
  wait_ms(499);
  EXPECT_EQ(p.menu_item.sub_popup_id, 0u);
  wait_ms(1);
  const PopupId sub = p.menu_item.sub_popup_id;
  ASSERT_NE(sub, 0u);
  EXPECT_EQ(p.open_sub_index.get(), 1);
  const ShownPopup& shown = window->last_popup();
  EXPECT_EQ(shown.id, sub);
  EXPECT_EQ(shown.placement_policy, 1u);
  EXPECT_TRUE(shown.flag);
  EXPECT_EQ(shown.owner, menu.header());
  EXPECT_EQ(shown.owner_index, 2u) << "the menu item";
  // The submenu stands at the right edge of the menu, so x is the menu's whole width.
  EXPECT_EQ(shown.position.x, p.root.width.get());
  const f32 row_y = more.frame.content.anchor.get().second;
  EXPECT_EQ(shown.position.y, row_y - p.menu_item_origin.get().second);
  // Guards the check before it: if the row's y were 0, the expected position would equal the
  // menu's top and prove nothing about the row.
  EXPECT_NE(shown.position.y, -p.menu_item_origin.get().second) << "not at the top of the menu";
  EXPECT_EQ(take_log(), (std::vector<std::string>{"sub_menu More"}));

  // The submenu survives the move to a plain row until this second delay has run out. Only then is
  // it closed and are both the index and the id reset.
  callbacks::invoke(row(0).frame.content.make_current);
  settle();
  wait_ms(500);
  EXPECT_FALSE(window->is_open(sub));
  EXPECT_EQ(p.open_sub_index.get(), -1);
  EXPECT_EQ(p.menu_item.sub_popup_id, 0u);
}

// Once the hover delay is over the highlighted entry's sub-entries decide alone: its enabled flag
// plays no part in what the timer does.
struct HoverCase {
  const char* name;
  u32 flags;
  bool opens;
};
class HoverDelay : public MenuTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverDelay, OpensTheSubmenuOfAnEntryWithSubEntriesWhateverItsEnabledFlag) {
  const HoverCase& c = GetParam();
  Popup16& p = open({entry("More", c.flags)});
  // A stale value that no row here has, so the result shows that the tick wrote the cell: 0 when
  // the submenu opened, -1 when it did not.
  kit::set(p.open_sub_index, 5);
  callbacks::invoke(row(0).frame.content.make_current);
  settle();
  wait_ms(500);
  EXPECT_FALSE(p.timer_running.get()) << "the timer fired";
  EXPECT_EQ(p.menu_item.sub_popup_id != 0, c.opens);
  EXPECT_EQ(p.open_sub_index.get(), c.opens ? 0 : -1);
  // The window's list counts the menu as well, hence 2 with a submenu and 1 without.
  EXPECT_EQ(window->shown_popups().size(), c.opens ? 2u : 1u);
  EXPECT_EQ(take_log(), c.opens ? std::vector<std::string>{"sub_menu More"} : std::vector<std::string>{});
}
INSTANTIATE_TEST_SUITE_P(Popup16, HoverDelay,
                         ::testing::Values(HoverCase{"with_sub_entries", kSub, true},
                                           HoverCase{"disabled_with_sub_entries", kSub | kDisabled, true},
                                           HoverCase{"plain", 0, false},
                                           HoverCase{"disabled_plain", kDisabled, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The timer calls back into the popup, so it must not outlive it. The hover leaves the timer
// running when the popup is closed.
TEST_F(MenuTest, TicksAfterThePopupWentDoNothing) {
  Popup16& p = open({entry("More", kSub)});
  callbacks::invoke(row(0).frame.content.make_current);
  settle();
  ASSERT_EQ(timers::running_count(), 1u);
  popup::close(window->internals(), owner.as<MenuOwner>().menu_id);
  (void)p;
  // Closing makes the window let go of the popup, but the fixture still holds a handle. Dropping
  // this one ends the popup, and p must not be used from here on.
  menu.reset();
  EXPECT_EQ(timers::running_count(), 0u) << "the popup's drop takes its timer";
  wait_ms(500);
  // The list also keeps popups that have been closed, so 1 is the menu alone and shows that the
  // late tick opened nothing.
  EXPECT_EQ(window->shown_popups().size(), 1u);
}

// A tick of the timer allocates nothing once its reads are linked.
TEST_F(MenuTest, ATimerTickAllocatesNothing) {
  // The highlighted row is a plain one, so the tick goes through the entry lookup without opening
  // a popup, which would allocate.
  Popup16& p = open({entry("A"), entry("B")});
  kit::set(p.highlighted_index, 1);
  callbacks::invoke(p.timer_triggered);  // the first tick links what it reads
  const memory::CounterScope scope;
  callbacks::invoke(p.timer_triggered);
  EXPECT_EQ(scope.allocations_made(), 0u);
}

// --- Activation --------------------------------------------------------------------------------

TEST_F(MenuTest, APlainEntryIsReportedThenThePopupAsksToClose) {
  // Both cells get values that activation must change. open_sub_seen holds what open_sub_index was
  // at the moment of the report, so the -1 proves the order: a handler that looks at the menu
  // already finds no open submenu.
  Popup16& p = open({entry("Cut")});
  kit::set(p.open_sub_index, 4);
  kit::set(p.timer_running, true);
  Popup16::clear_flag_and_dispatch(p, entry("Cut"), 0, 0);
  EXPECT_EQ(take_log(), (std::vector<std::string>{"activated Cut", "close"}));
  EXPECT_EQ(log.open_sub_seen, (std::vector<i32>{-1})) << "cleared before the report";
  EXPECT_FALSE(p.timer_running.get());
}

// A popup that was created but not opened has no callbacks connected, so activation must pass over
// them quietly, both through the dispatch and when the menu item's callback is invoked directly.
TEST_F(MenuTest, ActivationWithEmptyCallbacksCallsNothing) {
  menu = unwrap(Popup16::create(context));
  Popup16::clear_flag_and_dispatch(popup(), entry("Cut"), 0, 0);
  callbacks::invoke(popup().menu_item.menu_activated, entry("Cut"));
  EXPECT_TRUE(take_log().empty());
}

// A second activation of the row whose submenu is open must not close and reopen it, so the id
// stays the same and no sub_menu report is made.
TEST_F(MenuTest, ActivatingTheOpenSubmenusEntryAgainChangesOnlyTheTimerFlag) {
  Popup16& p = open({entry("More", kSub)});
  Popup16::clear_flag_and_dispatch(p, entry("More", kSub), 30, 0);
  const PopupId first = p.menu_item.sub_popup_id;
  ASSERT_NE(first, 0u);
  // Drops the report of the first opening, so the later check covers the second call only.
  take_log();
  kit::set(p.timer_running, true);
  Popup16::clear_flag_and_dispatch(p, entry("More", kSub), 30, 0);
  EXPECT_EQ(p.menu_item.sub_popup_id, first);
  EXPECT_FALSE(p.timer_running.get());
  EXPECT_TRUE(take_log().empty());
  // Closed by the window meanwhile: opened again.
  popup::close(window->internals(), first);
  // The open index alone would suggest that the submenu is still there. The call has to ask
  // whether the popup is really open, and then shows a new one under a new id.
  Popup16::clear_flag_and_dispatch(p, entry("More", kSub), 30, 0);
  EXPECT_NE(p.menu_item.sub_popup_id, first);
  EXPECT_TRUE(window->is_open(p.menu_item.sub_popup_id));
}

// The last argument is the row number, which ends up in open_sub_index. One menu has at most one
// submenu open here, so the id field needs to hold just one popup.
TEST_F(MenuTest, ASecondSubmenuClosesTheFirstBeforeItIsShown) {
  Popup16& p = open({entry("One", kSub), entry("Two", kSub)});
  Popup16::clear_flag_and_dispatch(p, entry("One", kSub), 10, 0);
  const PopupId first = p.menu_item.sub_popup_id;
  Popup16::clear_flag_and_dispatch(p, entry("Two", kSub), 40, 1);
  EXPECT_FALSE(window->is_open(first));
  ASSERT_FALSE(window->closed_popups().empty());
  EXPECT_EQ(window->closed_popups().back(), first);
  EXPECT_EQ(window->last_popup().id, p.menu_item.sub_popup_id);
  EXPECT_EQ(p.open_sub_index.get(), 1);
}

// A submenu is another Popup16 whose entries are the parent's sub_entries. Activating "Inner 2" in
// the child therefore ends in the same log as an entry of the top menu, first the report and then
// the request to close.
TEST_F(MenuTest, ASubmenuListsTheSubEntriesAndReportsThroughItsParent) {
  Popup16& p = open({entry("More", kSub)});
  Popup16::clear_flag_and_dispatch(p, entry("More", kSub), 10, 0);
  const PopupRecord* shown = window->open_popup(p.menu_item.sub_popup_id);
  ASSERT_NE(shown, nullptr);
  // A handle of its own, so that the reference c stays valid after the activation has asked for
  // the popups to close.
  InstanceHandle child = shown->component;
  Popup16& c = child.as<Popup16>();
  EXPECT_EQ(c.entries.get(), p.sub_entries.get());
  take_log();
  Popup16::clear_flag_and_dispatch(c, entry("Inner 2"), 0, 1);
  EXPECT_EQ(take_log(), (std::vector<std::string>{"activated Inner 2", "close"}));
  const auto focus = window->focus();
  ASSERT_TRUE(focus.has_value());
  EXPECT_EQ(focus->component.header(), child.header()) << "the submenu took the focus";
}

}  // namespace
}  // namespace ui::kit_test
