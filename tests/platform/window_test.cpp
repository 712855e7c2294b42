/*
 * Checks the window port, its popup records and the calls that reach a window, all against a
 * headless window. A port is a counted handle to one window, and `internals()` leads from it to
 * the popup records and the closed ids. Popups go in through `insert`, which hands out the id, and
 * leave through `popup::close`; the borrow counter on the records must be 0 for either. Each test
 * ends with a count of blocks, so handles, records and windows have to be gone by then.
 */
#include <gtest/gtest.h>

#include "platform/handles/component_ops.h"
#include "platform/window/headless_window.h"
#include "platform/window/item_records.h"
#include "platform/window/window_services.h"

namespace ui {
namespace {

class Window : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0); }
  memory::CounterScope scope_;
};

struct Plain {
  u64 word = 0;
};
// Only the two entries needed to end an instance are set; the rest stay zero, so a Plain instance
// can be counted and dropped but not queried.
const ComponentOps kPlainOps = [] {
  ComponentOps ops{};
  ops.destroy_record = &destroy_record_of<Plain>;
  ops.free_record = &free_record_default;
  return ops;
}();

TEST_F(Window, APortIsCountedAndItsLastReleaseDropsTheWindow) {
  WindowPort port = platform::make_headless_window();
  EXPECT_EQ(port.strong_count(), 1);
  // Weak is 1 with no weak handle about: the strong owners share that one.
  EXPECT_EQ(port.box()->weak, 1u);
  {
    WindowPort again = port;
    EXPECT_EQ(port.strong_count(), 2);
    WindowPort moved = std::move(again);
    EXPECT_FALSE(again);
    EXPECT_EQ(port.strong_count(), 2);
  }
  EXPECT_EQ(port.strong_count(), 1);
  platform::headless_of(port).internals.released_items.push_back({nullptr, nullptr});  // owned by the window
  port.reset();  // drops the window and frees the box and what the window held
}

TEST_F(Window, GetAdapterFillsAnEmptySlotOnceAndAnswersClones) {
  OptionalWindowPort slot;
  WindowPort first = unwrap(window::get_adapter(slot, nullptr));
  ASSERT_TRUE(slot.has_value());
  EXPECT_EQ(first, slot.value());
  WindowPort second = unwrap(window::get_adapter(slot, nullptr));
  EXPECT_EQ(second, first);
  EXPECT_EQ(first.strong_count(), 3);  // the slot and two answers
  EXPECT_FALSE(platform::headless_of(first).has_tree_observer);
  EXPECT_FALSE(first.tree_observer());
}

TEST_F(Window, LinkingAndReleasingItemsAreRecorded) {
  WindowPort port = platform::make_headless_window({.tree_observer = true});
  InstanceHandle h = make_counted(Plain{}, &kPlainOps);
  window::link_component(h, &port);
  window::link_component(h, nullptr);  // no window yet: nothing to tell
  int item = 0;
  const ItemPointer p{nullptr, &item};
  WindowPort::release_item(&p, &port);
  const platform::HeadlessWindow& w = platform::headless_of(port);
  EXPECT_EQ(w.internals.linked_components, 1u);
  ASSERT_EQ(w.internals.released_items.size(), 1u);
  EXPECT_EQ(w.internals.released_items[0].item, &item);
  EXPECT_TRUE(port.tree_observer());
}

TEST_F(Window, PopupIdsAreNeverReusedAndClosingTwiceDoesNothing) {
  WindowPort port = platform::make_headless_window();
  WindowInternals& in = *port.internals();
  const PopupId a = in.popups.insert(PopupRecord{});
  const PopupId b = in.popups.insert(PopupRecord{});
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  popup::close(&in, a);
  popup::close(&in, a);
  // 0 and 77 name no record; like the second close of a, they add nothing to `closed_popups`.
  popup::close(&in, 0);
  popup::close(&in, 77);
  EXPECT_EQ(in.closed_popups.size(), 1u);
  // The next id is 3 although a's record is gone, so an old id cannot close a newer popup.
  EXPECT_EQ(in.popups.insert(PopupRecord{}), 3u);
  EXPECT_EQ(in.popups.size(), 2u);
}

TEST_F(Window, ThePopupInstanceGoesWithItsRecord) {
  WindowPort port = platform::make_headless_window();
  WindowInternals& in = *port.internals();
  InstanceHandle popup_instance = make_counted(Plain{}, &kPlainOps);
  InstanceWeak watch = popup_instance.downgrade();
  PopupRecord r;
  // After this move the record holds the only strong handle, and `watch` does not keep the
  // instance alive.
  r.component = std::move(popup_instance);
  const PopupId id = in.popups.insert(std::move(r));
  EXPECT_TRUE(watch.is_alive());
  popup::close(&in, id);
  EXPECT_FALSE(watch.is_alive());
}

TEST_F(Window, BorrowsOfThePopupRecordsExcludeChanges) {
  WindowPort port = platform::make_headless_window();
  WindowInternals& in = *port.internals();
  const PopupId id = in.popups.insert(PopupRecord{});
  // The borrow is given back by hand, by lowering its counter; until then both `insert` and
  // `close` stop.
  BorrowedPopupRecords b = static_tree::borrow_item_records(&in);
  EXPECT_EQ(b.count, 1u);
  EXPECT_EQ(in.popups.borrow, 1u);
  EXPECT_THROW(in.popups.insert(PopupRecord{}), Stop);
  EXPECT_THROW(popup::close(&in, id), Stop);
  *b.borrow_counter -= 1;
  // Stands for a change in progress, during which even a shared borrow is refused. With the
  // counter back at 0, the close goes through.
  in.popups.borrow = kBorrowExclusive;
  EXPECT_THROW(static_tree::borrow_item_records(&in), Stop);
  in.popups.borrow = 0;
  popup::close(&in, id);
  EXPECT_EQ(in.popups.size(), 0u);
}

TEST_F(Window, CollectIdsTakesOnlyThePopupsOfTheGivenOwner) {
  WindowPort port = platform::make_headless_window();
  WindowInternals& in = *port.internals();
  InstanceHandle a = make_counted(Plain{}, &kPlainOps);
  InstanceHandle b = make_counted(Plain{}, &kPlainOps);
  auto show = [&](const InstanceHandle& owner) {
    PopupRecord r;
    // The owner is held weakly, so the record does not keep a or b alive.
    r.owner = ItemWeak{owner.downgrade(), 0};
    return in.popups.insert(std::move(r));
  };
  const PopupId a1 = show(a);
  show(b);
  const PopupId a2 = show(a);
  // Taken after the last `show`, since `insert` stops during a borrow. The counter has to be
  // lowered again before the closing loop, or `close` would stop as well.
  const BorrowedPopupRecords records = static_tree::borrow_item_records(&in);
  const PopupIdArray of_a = static_tree::collect_ids(records.first, records.first + records.count, a.header());
  ASSERT_EQ(of_a.size(), 2u);
  EXPECT_EQ(of_a[0], a1);
  EXPECT_EQ(of_a[1], a2);
  InstanceHandle c = make_counted(Plain{}, &kPlainOps);
  const PopupIdArray of_c = static_tree::collect_ids(records.first, records.first + records.count, c.header());
  EXPECT_EQ(of_c.size(), 0u);
  EXPECT_EQ(of_c.capacity(), 0u);  // nothing was allocated
  *records.borrow_counter -= 1;
  while (in.popups.size() != 0) popup::close(&in, in.popups.records.front().id);
}

}  // namespace
}  // namespace ui
