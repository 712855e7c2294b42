// The popup service: what a shown popup's record holds, who keeps it alive, ids, closing, the
// native menu offer, and submenus kept by a menu item.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/strings.h"
#include "platform/window/event_loop.h"
#include "platform/window/item_records.h"
#include "platform/window/window_services.h"
#include "platform/window/popup_service.h"
#include "platform/window/testing/recording_window.h"
#include "window_fixture.h"
#include "tests/support/stops.h"

namespace ui::window_test {
namespace {

using platform::testing::RecordingWindow;

class PopupTest : public LeakCheck {};

TEST_F(PopupTest, ShowRecordsThePopupAndKeepsItAliveUntilClosed) {
  RecordingWindow w;
  InstanceHandle owner = make_flat(3);
  InstanceHandle popup = make_flat(1);
  // The locator is handed its own clone of the owner. Once the window has turned it into a weak
  // reference, that clone is gone and the owner's strong count is back to 1.
  const PopupId id = popup::show(w.internals(), popup, 12.5f, -4, 2, ItemLocator{owner.clone(), 3}, false);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(popup.header()->strong, 2u);  // the window's count beside the caller's
  EXPECT_EQ(owner.header()->strong, 1u);  // the owner is held weakly
  const ShownPopup& s = w.last_popup();
  EXPECT_EQ(s.id, id);
  EXPECT_EQ(s.component, popup.header());
  EXPECT_EQ(s.position.x, 12.5f);
  EXPECT_EQ(s.position.y, -4.0f);
  EXPECT_EQ(s.placement_policy, 2u);
  EXPECT_EQ(s.owner, owner.header());
  EXPECT_EQ(s.owner_index, 3u);
  EXPECT_FALSE(s.flag);
  const PopupRecord* r = w.open_popup(id);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->owner.component.is_alive());

  // Taken before the caller's handle is emptied, since the record can't be reached through it
  // afterwards. The pointer is good only while the window's count lasts, so nothing reads it after
  // the close.
  const InstanceHeader* header = popup.header();
  popup = {};  // the caller lets go: the window's count keeps it
  EXPECT_EQ(header->strong, 1u);
  popup::close(w.internals(), id);
  EXPECT_FALSE(w.is_open(id));
  EXPECT_EQ(w.closed_popups().size(), 1u);
}

TEST_F(PopupTest, IdsAreNeverGivenTwiceAndStaleOrUnknownIdsCloseNothing) {
  RecordingWindow w;
  InstanceHandle owner = make_flat(1);
  InstanceHandle a = make_flat(1);
  InstanceHandle b = make_flat(1);
  const PopupId first = popup::show(w.internals(), a, 0, 0, 2, {owner.clone(), 0}, false);
  popup::close(w.internals(), first);
  const PopupId second = popup::show(w.internals(), b, 0, 0, 2, {owner.clone(), 0}, false);
  // Asks for greater, not merely different: ids that rise can't come round to one a stale holder
  // still has.
  EXPECT_GT(second, first);
  // The owner still holds the first id: closing by it again leaves the second popup alone.
  popup::close(w.internals(), first);
  // Neither 0 nor an id that was never handed out may reach the log, so the closed count below is
  // still 1, from the first popup.
  popup::close(w.internals(), 0);
  popup::close(w.internals(), 9999);
  EXPECT_TRUE(w.is_open(second));
  EXPECT_EQ(w.closed_popups().size(), 1u);
  popup::close(w.internals(), second);
  // The repeated close adds no entry: one for the first popup and one for the second make 2.
  popup::close(w.internals(), second);
  EXPECT_EQ(w.closed_popups().size(), 2u);
  EXPECT_EQ(w.open_popup_count(), 0u);
}

TEST_F(PopupTest, TheSameComponentShownTwiceIsTwoPopups) {
  RecordingWindow w;
  InstanceHandle p = make_flat(1);
  const PopupId a = popup::show(w.internals(), p, 0, 0, 1, {}, true);
  const PopupId b = popup::show(w.internals(), p, 0, 0, 1, {}, true);
  EXPECT_NE(a, b);
  // One count for the caller and one for each open popup: 1 + 2 = 3. Closing a gives back just its
  // own, which leaves 2 and keeps b open.
  EXPECT_EQ(p.header()->strong, 3u);
  popup::close(w.internals(), a);
  EXPECT_TRUE(w.is_open(b));
  EXPECT_EQ(p.header()->strong, 2u);
  popup::close(w.internals(), b);
}

TEST_F(PopupTest, BadPositionsArePlacedAtZeroAndAnEmptyPopupStops) {
  RecordingWindow w;
  InstanceHandle p = make_flat(1);
  const f32 nan = std::numeric_limits<f32>::quiet_NaN();
  const f32 inf = std::numeric_limits<f32>::infinity();
  // One coordinate is NaN and the other infinite, so both kinds of non-finite value are tried in a
  // single call, each on its own axis.
  const PopupId id = popup::show(w.internals(), p, nan, -inf, 2, {}, false);
  EXPECT_EQ(w.open_popup(id)->position.x, 0.0f);
  EXPECT_EQ(w.open_popup(id)->position.y, 0.0f);
  EXPECT_THROW(popup::show(w.internals(), InstanceHandle(), 0, 0, 2, {}, false), Stop);
  // The stopped call must leave no record behind, so the one popup still open is the one shown
  // before it.
  EXPECT_EQ(w.open_popup_count(), 1u);
  popup::close(w.internals(), id);
}

TEST_F(PopupTest, ShowingWhileTheListIsBorrowedStops) {
  RecordingWindow w;
  InstanceHandle p = make_flat(1);
  // Keeps the popup list borrowed during the show call. The borrow is ended by hand, by lowering
  // the counter, once the stop has been seen.
  BorrowedPopupRecords b = static_tree::borrow_item_records(w.internals());
  EXPECT_STOP(StopKind::already_borrowed, popup::show(w.internals(), p, 0, 0, 2, {}, false));
  *b.borrow_counter -= 1;
  EXPECT_EQ(w.open_popup_count(), 0u);
}

TEST_F(PopupTest, HidingTheWindowClosesEveryPopup) {
  RecordingWindow w;
  ASSERT_TRUE(window::show(w.port()));
  InstanceHandle a = make_flat(1);
  InstanceHandle b = make_flat(1);
  const PopupId ia = popup::show(w.internals(), a, 0, 0, 2, {}, false);
  const PopupId ib = popup::show(w.internals(), b, 0, 0, 1, {}, true);
  ASSERT_TRUE(window::hide(w.port()));
  EXPECT_EQ(w.open_popup_count(), 0u);
  ASSERT_EQ(w.closed_popups().size(), 2u);
  // The popups are closed in the order they were shown, which the log keeps.
  EXPECT_EQ(w.closed_popups()[0], ia);
  EXPECT_EQ(w.closed_popups()[1], ib);
  EXPECT_EQ(a.header()->strong, 1u);
}

// The popup is deliberately left open. Its component is declared outside the inner scope, so its
// count can be read before and after the window is destroyed: 2 with the window's share, then 1.
TEST_F(PopupTest, AWindowThatGoesReleasesThePopupsItShows) {
  InstanceHandle p = make_flat(1);
  {
    RecordingWindow w;
    popup::show(w.internals(), p, 0, 0, 2, {}, false);
    EXPECT_EQ(p.header()->strong, 2u);
  }
  EXPECT_EQ(p.header()->strong, 1u);
}

// A popup whose record is its window's context (as a popup component holds its window through
// its context): hiding breaks that cycle, and everything is released afterwards.
TEST_F(PopupTest, APopupHoldingItsWindowIsReleasedOnHide) {
  WindowPort port = platform::make_headless_window();
  ASSERT_TRUE(window::show(port));
  {
    InstanceHandle p = make_flat(1);
    // Closes the cycle: the component holds the window, and the popup record made next holds the
    // component. When p leaves the scope, that record alone keeps the component alive.
    fake(p).window.set(port);
    popup::show(port.internals(), p, 0, 0, 2, {}, false);
  }
  // One count is the local port and the other the component's. Hiding drops the popup record,
  // which frees the component and with it the second count.
  EXPECT_EQ(port.strong_count(), 2);
  ASSERT_TRUE(window::hide(port));
  EXPECT_EQ(port.strong_count(), 1);
}

// Builds a menu with one item for each label. Items are filled from index 1, so "Cut" and "Copy"
// go to entries 1 and 2, and entry 0 is left as make_flat made it.
InstanceHandle make_menu(std::initializer_list<const char*> labels) {
  InstanceHandle m = make_flat(static_cast<u32>(labels.size()));
  u32 i = 1;
  for (const char* l : labels) {
    fake(m).is_entry[i] = true;
    fake(m).entries[i].label = strings::from_slice(l);
    ++i;
  }
  return m;
}

// Takes the menu by value and moves it into the adapter, so a caller that still needs its handle
// passes a clone. The adapter is first filled in on the stack, then turned into a counted one.
MenuAdapterHandle adapter_for(InstanceHandle menu) {
  MenuAdapter value;
  menu::new_adapter(&value, std::move(menu));
  return menu::make_counted_adapter(&value);
}

TEST_F(PopupTest, TheHeadlessWindowDeclinesNativeMenusAndReleasesTheAdapter) {
  RecordingWindow w;
  InstanceHandle owner = make_flat(4);
  InstanceHandle m = make_menu({"Cut", "Copy"});
  MenuAdapterHandle a = adapter_for(m.clone());
  EXPECT_FALSE(popup::show_native_menu(w.internals(), a.clone(), 3, 4, {owner.clone(), 3}));
  // The clone passed in was released when the offer was declined, so only the test's own handle is
  // left.
  EXPECT_EQ(a.strong_count(), 1u);
  ASSERT_EQ(w.native_menu_offers().size(), 1u);
  const NativeMenuOffer& o = w.native_menu_offers()[0];
  EXPECT_EQ(o.menu, m.header());
  EXPECT_EQ(o.owner, owner.header());
  EXPECT_EQ(o.owner_index, 3u);
  EXPECT_FALSE(o.accepted);
  // Declining opens no ordinary popup in its place; the false result leaves that choice to the
  // caller.
  EXPECT_EQ(w.open_popup_count(), 0u);
}

TEST_F(PopupTest, AWindowThatAcceptsNativeMenusKeepsTheAdapterUntilDismissed) {
  RecordingWindow w;
  w.accept_native_menus();
  InstanceHandle m = make_menu({"Cut"});
  MenuAdapterHandle a = adapter_for(m.clone());
  EXPECT_TRUE(popup::show_native_menu(w.internals(), a.clone(), 0, 0, {}));
  // Accepting keeps the clone: one count is the test's and one the window's. Showing the second
  // menu takes a back to 1 and b up to 2, so the window holds one adapter at a time.
  EXPECT_EQ(a.strong_count(), 2u);
  // A second menu replaces the first.
  MenuAdapterHandle b = adapter_for(make_menu({"Paste"}));
  EXPECT_TRUE(popup::show_native_menu(w.internals(), b.clone(), 0, 0, {}));
  EXPECT_EQ(a.strong_count(), 1u);
  EXPECT_EQ(b.strong_count(), 2u);
  popup::close_native_menu(w.internals());
  EXPECT_EQ(b.strong_count(), 1u);
  // No adapter at all is never shown.
  EXPECT_FALSE(popup::show_native_menu(w.internals(), MenuAdapterHandle(), 0, 0, {}));
}

TEST_F(PopupTest, AMenuItemClosesTheSubmenuItKeepsAndClearsItsId) {
  RecordingWindow w;
  InstanceHandle parent = make_flat(2);
  InstanceHandle sub = make_flat(1);
  // Kept in a variable that can be changed because the menu item functions take its address: they
  // look the popup up by it and write 0 once it is closed.
  PopupId sub_id = popup::show(w.internals(), sub, 0, 0, 1, {parent.clone(), 2}, true);
  const ItemLocator item{parent.clone(), 2};
  EXPECT_TRUE(menu_item::sub_popup_shown(&sub_id, w.port(), item));
  // Does two things, both checked below: it closes the popup in the window and resets the id. With
  // the id at 0, the later calls find no submenu, and the closed log stays at one entry.
  menu_item::close_sub_popup(&sub_id, w.port(), item);
  EXPECT_EQ(sub_id, 0u);
  EXPECT_EQ(w.open_popup_count(), 0u);
  EXPECT_FALSE(menu_item::sub_popup_shown(&sub_id, w.port(), item));
  menu_item::close_sub_popup(&sub_id, w.port(), item);  // nothing left to close
  EXPECT_EQ(w.closed_popups().size(), 1u);
}

}  // namespace
}  // namespace ui::window_test

namespace ui::window_test {
namespace {
// A window without logs (the program's) records nothing but still does its work.
TEST_F(PopupTest, AWindowWithoutLogsKeepsNoRecordOfWhatItDid) {
  platform::testing::RecordingWindow w(platform::HeadlessOptions{.tree_observer = false, .keep_logs = false});
  InstanceHandle p = make_flat(1);
  const PopupId id = popup::show(w.internals(), p, 0, 0, 2, {}, false);
  // Open popups and focus are the window's working state, kept apart from the logs, so these
  // answers are right even though the logs checked at the end stay empty.
  EXPECT_TRUE(w.is_open(id));
  window::set_focus_item(w.internals(), {p.clone(), 1}, true, 0);
  EXPECT_TRUE(w.focus());
  popup::close(w.internals(), id);
  EXPECT_FALSE(w.is_open(id));
  EXPECT_TRUE(w.shown_popups().empty());
  EXPECT_TRUE(w.closed_popups().empty());
  EXPECT_TRUE(w.focus_calls().empty());
}

TEST_F(PopupTest, WindowsThatTheAdapterCreatesTakeTheThreadsOptions) {
  // A copy, not a reference, since the next line changes the options in place.
  const platform::HeadlessOptions saved = platform::adapter_options();
  platform::adapter_options().keep_logs = false;
  OptionalWindowPort slot;
  Result<WindowPort> port = window::get_adapter(slot, nullptr);
  // Restored before the ASSERT, which leaves the test at once on failure and would otherwise pass
  // the changed options on to later tests.
  platform::adapter_options() = saved;
  ASSERT_TRUE(port);
  // The options are already restored here, so this reads what the window took when it was created.
  EXPECT_FALSE(port->internals()->state.keep_logs);
}
}  // namespace
}  // namespace ui::window_test
