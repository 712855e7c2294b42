/*
 * Checks what happens when the last strong handle to a component goes. If the context has a
 * window, the drop step holds a clone of the window port while it hands the component's items to
 * the paint engine; the tree observer and the closing of the component's popups come after that.
 * The fields go last, so child rows are dropped after their owner. Rows exist only once a walk has
 * refreshed the repeater, so tests that need rows walk first. Whatever a test builds must be gone
 * at its end, because TearDown compares the allocation counters with zero.
 */
#include <map>

#include "tests/tree/fixtures.h"
#include "tests/support/stops.h"

namespace ui::tree_test {
namespace {

using Drop = TreeTest;

// A popup type without a parent (like the popups that the window shows on their own).
struct PopupBox {
  RectItem frame;
  TextItem text;
  SelfRefBlock self_ref;
  static constexpr std::array<TreeNode, 2> tree{TreeNode::item(1, 1, 0), TreeNode::item(0, 0, 1)};
  // An entry pairs an item kind with the field's byte offset, not an address, so one table serves
  // every instance of the type.
  static constexpr std::array<ItemTableEntry, 2> item_entries() {
    return {{{&kRectKind, offsetof(PopupBox, frame)}, {&kTextKind, offsetof(PopupBox, text)}}};
  }
  // Borrowing DetailRow's function works here because it never reads the instance; it only writes
  // the default constraints.
  static constexpr auto layout_constraints = &DetailRow::layout_constraints;
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
};

InstanceHandle make_popup(const ContextRef& ctx) {
  return tree::create_without_parent(PopupBox{}, &tree::ops_of<PopupBox>, ctx, [](const InstanceHandle&) {});
}

// Shows `popup` as a popup of the owner's item.
PopupId show(const ContextRef& ctx, InstanceHandle popup, const InstanceHandle& owner, u32 owner_item) {
  // The context must hold a window, since the popup list lives in the window's internals. The list
  // takes over the popup's handle.
  PopupRecord record;
  record.placement_policy = 1;
  record.component = std::move(popup);
  // The owner is held weakly. A strong handle here would keep the owner alive, and resetting the
  // test's handle would no longer drop it.
  record.owner = ItemWeak{owner.downgrade(), owner_item};
  return ctx.window_slot().value().internals()->popups.insert(std::move(record));
}


TEST_F(Drop, WithoutAWindowNothingIsReleasedToAWindowAndTheFieldsStillGo) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 2, true);
  RecordingVisitor v;
  walk(host, 0, 0, v);  // creates the rows and the detail
  // A weak handle can tell whether the row is gone without keeping it alive.
  InstanceWeak row = host.as<ListHost>().rows.rows[0].downgrade();
  EXPECT_EQ(ctx.core()->strong, 5);  // ours, the host's, two rows', the detail's
  host.reset();
  EXPECT_FALSE(row.is_alive());
  EXPECT_EQ(ctx.core()->strong, 1);
  EXPECT_FALSE(ctx.window_slot().has_value());
}

TEST_F(Drop, ItemsLeaveTheWindowOnceEachTheOwnerBeforeItsRows) {
  ContextRef ctx = make_context(true, {.tree_observer = true});
  InstanceHandle host = make_list_host(ctx, 2, false);
  RecordingVisitor v;
  walk(host, 0, 0, v);
  const ListHost& rec = host.as<ListHost>();
  // The addresses are taken while the host is alive; after the reset they are only compared, never
  // followed.
  void* host_items[2] = {const_cast<RectItem*>(&rec.frame), const_cast<TextItem*>(&rec.title)};
  void* row_data[2] = {rec.rows.rows[0].data(), rec.rows.rows[1].data()};
  const i64 window_count = ctx.window_slot().value().strong_count();
  platform::HeadlessWindow& w = headless(ctx);
  host.reset();

  // The host has two items, as its repeater and conditional nodes are not items; each of the two
  // rows has four.
  ASSERT_EQ(w.internals.released_items.size(), 2u + 4u + 4u);
  EXPECT_EQ(w.internals.released_items[0].item, host_items[0]);  // table order, owner first
  EXPECT_EQ(w.internals.released_items[1].item, host_items[1]);
  std::map<void*, int> times;
  for (const ItemPointer& p : w.internals.released_items) ++times[p.item];
  EXPECT_EQ(times.size(), 10u);
  for (const auto& [item, n] : times) EXPECT_EQ(n, 1);

  ASSERT_EQ(w.paint_engine.calls.size(), 3u);
  ASSERT_EQ(w.observer.calls.size(), 3u);
  // The frame is ListHost's first field, so its address is also the address of the record.
  EXPECT_EQ(w.paint_engine.calls[0].component, host_items[0]);  // the host's record
  for (int i = 0; i < 3; ++i) {
    const u64 n = i == 0 ? 2 : 4;
    EXPECT_EQ(w.paint_engine.calls[i].remaining_at_start, n);
    EXPECT_EQ(w.paint_engine.calls[i].yielded, n);
    // the observer gets a fresh iterator, however far the engine went with its own
    EXPECT_EQ(w.observer.calls[i].remaining_at_start, n);
    EXPECT_EQ(w.observer.calls[i].component, w.paint_engine.calls[i].component);
  }
  // Either row may be dropped first; only the host's place before both is fixed.
  EXPECT_TRUE((w.paint_engine.calls[1].component == row_data[0] && w.paint_engine.calls[2].component == row_data[1]) ||
              (w.paint_engine.calls[1].component == row_data[1] && w.paint_engine.calls[2].component == row_data[0]));
  EXPECT_EQ(ctx.window_slot().value().strong_count(), window_count);
}

TEST_F(Drop, AWindowWithoutObserverStillClosesTheComponentsPopups) {
  ContextRef ctx = make_context(true);
  InstanceHandle host = make_list_host(ctx, 0, false);
  const PopupId id = show(ctx, make_popup(ctx), host, 1);
  platform::HeadlessWindow& w = headless(ctx);
  host.reset();
  EXPECT_TRUE(w.observer.calls.empty());
  EXPECT_EQ(w.internals.closed_popups.size(), 1u);
  EXPECT_EQ(w.internals.closed_popups[0], id);
  EXPECT_EQ(w.internals.popups.size(), 0u);
}

// Dropping one row closes the popups that row showed, and no other.
TEST_F(Drop, DroppingARowLeavesAnUnrelatedPopupOpen) {
  ContextRef ctx = make_context(true);
  InstanceHandle host = make_list_host(ctx, 2, false);
  RecordingVisitor v;
  walk(host, 0, 0, v);
  ListHost& rec = host.as<ListHost>();
  const PopupId of_row = show(ctx, make_popup(ctx), rec.rows.rows[1], 0);
  const PopupId of_other_row = show(ctx, make_popup(ctx), rec.rows.rows[0], 2);
  const PopupId of_host = show(ctx, make_popup(ctx), host, 1);
  platform::HeadlessWindow& w = headless(ctx);

  rec.rows.model_rows = 1;  // the model lost its last row: the next refresh drops row 1
  // This walk refreshes the repeater: two rows held against one wanted, so the last is popped. The
  // popup's owner link is weak and the visitor keeps plain pointers, so that pop drops the row.
  walk(host, 0, 0, v);
  EXPECT_EQ(w.internals.closed_popups.size(), 1u);
  EXPECT_EQ(w.internals.closed_popups[0], of_row);
  EXPECT_EQ(w.internals.popups.find(of_row), nullptr);
  EXPECT_NE(w.internals.popups.find(of_other_row), nullptr);
  EXPECT_NE(w.internals.popups.find(of_host), nullptr);

  host.reset();  // the host's popup goes with the host, the other row's with that row
  EXPECT_EQ(w.internals.popups.size(), 0u);
  // One popup closed by the refresh plus two by the host's reset.
  EXPECT_EQ(w.internals.closed_popups.size(), 3u);
}

TEST_F(Drop, ClosingAPopupThatClosesFurtherPopupsMeetsNoBorrow) {
  ContextRef ctx = make_context(true);
  InstanceHandle host = make_list_host(ctx, 0, false);
  InstanceHandle first = make_popup(ctx);
  InstanceHandle second = make_popup(ctx);
  // The inner popup has to be shown while `first` still holds its handle, because the next line
  // moves it away. After both moves the popup list owns the two components alone.
  const PopupId inner = show(ctx, std::move(second), first, 0);  // shown by the first popup
  const PopupId outer = show(ctx, std::move(first), host, 0);
  platform::HeadlessWindow& w = headless(ctx);
  host.reset();
  // Closing the outer popup releases its component, whose own drop step closes the inner one. That
  // nested close needs the popup list too, so the list must not be borrowed while a component is
  // released.
  ASSERT_EQ(w.internals.closed_popups.size(), 2u);
  EXPECT_EQ(w.internals.closed_popups[0], outer);
  EXPECT_EQ(w.internals.closed_popups[1], inner);
  EXPECT_EQ(w.internals.popups.borrow, 0u);
  popup::close(&w.internals, inner);  // already closed: nothing happens
  popup::close(&w.internals, 999);    // never shown: nothing happens
  EXPECT_EQ(w.internals.closed_popups.size(), 2u);
}

TEST_F(Drop, AFailingPaintEngineStopsBeforeTheObserverAndThePopups) {
  // The observer is switched on so that its empty call list shows the drop stopped early, not that
  // there was no observer.
  ContextRef ctx = make_context(true, {.tree_observer = true});
  InstanceHandle host = make_list_host(ctx, 0, false);
  const PopupId id = show(ctx, make_popup(ctx), host, 0);
  platform::HeadlessWindow& w = headless(ctx);
  w.paint_engine.fail = true;
  const i64 window_count = ctx.window_slot().value().strong_count();
  EXPECT_STOP_TEXT(StopKind::unwrap_failed, tree::kReleaseItemsFailed, host.reset());
  EXPECT_TRUE(w.observer.calls.empty());
  EXPECT_NE(w.internals.popups.find(id), nullptr);
  EXPECT_EQ(ctx.window_slot().value().strong_count(), window_count);  // the drop step's clone went back
  // The engine must work again before the close, because dropping the popup's component releases
  // items through it too.
  w.paint_engine.fail = false;
  // The interrupted drop left this popup open. Its component holds the context, which holds the
  // window, which holds the popup; closing it breaks that ring so that everything is freed.
  popup::close(&w.internals, id);
}

TEST_F(Drop, TheLastStrongWithAWeakLeftKeepsTheLayoutUntilThatWeakGoes) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 1, false);
  RecordingVisitor v;
  walk(host, 0, 0, v);
  InstanceWeak kept = host.as<ListHost>().rows.rows[0].downgrade();
  InstanceHeader* header = kept.header();
  // Opened while host and row are still allocated, so the readings below are net of what the reset
  // frees; only their difference matters.
  memory::CounterScope scope;
  host.reset();
  const RecordLayout expected = handles::allocation_layout({sizeof(TextRow), alignof(TextRow)});
  EXPECT_FALSE(kept.upgrade());
  // The record's fields are gone by now, and the first two words of their storage hold the size
  // and alignment of the whole block. The last weak handle needs them to free it.
  const auto* words = static_cast<const u64*>(handles::data_of(header));
  EXPECT_EQ(words[0], expected.size);
  EXPECT_EQ(words[1], expected.alignment);
  EXPECT_EQ(header->weak, 1u);
  const i64 before = scope.delta_bytes();
  kept.reset();
  EXPECT_EQ(before - scope.delta_bytes(), static_cast<i64>(expected.size));
}

// A type that no test asks an item of before dropping it.
struct DroppedFirst {
  RectItem frame;
  SelfRefBlock self_ref;
  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 0, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kRectKind, offsetof(DroppedFirst, frame)}}}; }
  static constexpr auto layout_constraints = &DetailRow::layout_constraints;
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
};

TEST_F(Drop, TheFirstDropBuildsTheItemTableThatItemAtThenFinds) {
  ContextRef ctx = make_context(true);
  // The slot belongs to the type, not to an instance, so it is still empty only because nothing
  // else uses DroppedFirst.
  ASSERT_EQ(tree::item_table_slot<DroppedFirst>, nullptr);
  InstanceHandle a = tree::create_without_parent(DroppedFirst{}, &tree::ops_of<DroppedFirst>, ctx, [](const InstanceHandle&) {});
  a.reset();
  const ItemTableEntry* built = tree::item_table_slot<DroppedFirst>;
  ASSERT_NE(built, nullptr);
  InstanceHandle b = tree::create_without_parent(DroppedFirst{}, &tree::ops_of<DroppedFirst>, ctx, [](const InstanceHandle&) {});
  EXPECT_EQ(b.operations()->item_at(b.ref(), 0).item, &b.as<DroppedFirst>().frame);
  // The same pointer again: the second instance uses the table built by the first drop.
  EXPECT_EQ(tree::item_table_slot<DroppedFirst>, built);
}

// A window whose observer reads the port's count during the release, and may empty the
// context's window slot while it runs.
struct SpyWindow {
  WindowInternals internals;
  // A plain pointer, so that watching the count does not raise it.
  WindowPortBox* box = nullptr;
  i64 strong_seen = 0;
  ContextCore* empty_slot_of = nullptr;
  // Points outside the window, so the flag can still be read once the window is destroyed.
  bool* dropped = nullptr;
};
Status spy_release_items(void*, InstanceRef, ItemTableIterator*) { return {}; }
void spy_items_released(void* object, InstanceRef, ItemTableIterator*) {
  auto& w = *static_cast<SpyWindow*>(object);
  // Read before the slot is emptied, which would lower the count by one.
  w.strong_seen = w.box->strong;
  if (w.empty_slot_of != nullptr) w.empty_slot_of->window.reset();
}
// Engine and observer are handed out over the window object itself, so they have nothing of their
// own to destroy.
void spy_nothing(void*) {}
constexpr PaintEngineOps kSpyEngine{&spy_nothing, 0, 8, {}, &spy_release_items};
constexpr TreeObserverOps kSpyObserver{&spy_nothing, 0, 8, {}, &spy_items_released};
constexpr WindowPortOps kSpyOps{
    [](void* o) {
      // Sets the flag through the record before the destructor ends it. The moved-from local in
      // the test is destroyed without passing here, so it cannot set the flag.
      auto* w = static_cast<SpyWindow*>(o);
      *w->dropped = true;
      w->~SpyWindow();
    },
    sizeof(SpyWindow), alignof(SpyWindow), [](void* o) { return &static_cast<SpyWindow*>(o)->internals; }, nullptr, nullptr, {},
    [](void* o) { return PaintEngine{o, &kSpyEngine}; }, nullptr, [](void* o) { return TreeObserver{o, &kSpyObserver}; }};

TEST_F(Drop, TheWindowCountIsOneHigherDuringTheReleaseAndMayBeTheLast) {
  for (bool empty_the_slot : {false, true}) {
    SCOPED_TRACE(empty_the_slot);
    bool dropped = false;
    ContextRef ctx = make_context(false);
    SpyWindow spy;
    spy.dropped = &dropped;
    ctx.window_slot().set(WindowPort::make(std::move(spy), &kSpyOps));
    SpyWindow& w = *static_cast<SpyWindow*>(ctx.window_slot().value().object());
    // The box exists only after make, so this field is filled in through the moved object and not
    // in the local one.
    w.box = ctx.window_slot().value().box();
    if (empty_the_slot) w.empty_slot_of = ctx.core();
    InstanceHandle host = make_list_host(ctx, 0, false);
    EXPECT_EQ(w.box->strong, 1);
    host.reset();
    // Slot kept: the count goes 1, 2, 1. Slot emptied by the observer: 1, 2, 1, then 0 when the
    // drop step lets go, and the window dies. `w` dangles in that case, so only the outside flag
    // is read.
    EXPECT_EQ(dropped, empty_the_slot);  // emptied: the drop step's clone was the last count
    if (!empty_the_slot) {
      EXPECT_EQ(w.strong_seen, 2);  // the slot's and the drop step's clone
      EXPECT_EQ(w.box->strong, 1);
    }
  }
}

TEST_F(Drop, FreeRecordRejectsAnInvalidLayoutAndFreesNothing) {
  void* block = memory::alloc(32, 8);
  // An alignment of 3 is not a power of two. The block stays allocated, as the count of 1 shows,
  // and the call with alignment 8 then frees it.
  EXPECT_THROW(free_record_default(nullptr, static_cast<InstanceHeader*>(block), 32, 3), Stop);
  EXPECT_EQ(scope_.delta_allocations(), 1);
  free_record_default(nullptr, static_cast<InstanceHeader*>(block), 32, 8);
}

}  // namespace
}  // namespace ui::tree_test
