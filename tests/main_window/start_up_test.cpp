// RootWindow::new and RootWindow::run: what a started window holds, and every failure path
// leaving nothing behind.
#include "platform/window/event_loop.h"
#include "tests/main_window/fixture.h"
#include "tests/support/stops.h"

namespace ui::main_window_test {
namespace {

// Every text field that the start-up activates and every cursor that it connects, wherever the
// pages hold them.
std::vector<Embedded04*> fields(RootWindow& w) {
  Embedded13& e13 = w.embedded16.embedded13;
  Embedded14& e14 = w.embedded16.embedded14;
  return {&w.section_a.embedded04, &w.section_b.embedded04, &e13.entry_1,      &e13.entry_2,      &e13.entry_3,
          &e13.entry_4,           &e14.row_entry_1,        &e14.row_entry_2, &e14.row_entry_3, &e14.row_entry_4};
}
std::vector<ModelCursor*> cursors(RootWindow& w) {
  Embedded12& e12 = w.embedded16.embedded12;
  Embedded13& e13 = w.embedded16.embedded13;
  return {&w.embedded07.part_p1_102, &w.embedded07.part_p1_103, &w.embedded07.part_p1_104, &w.embedded10.cursor_1,
          &w.embedded10.cursor_2,    &e12.selector_1,           &e12.selector_2,           &e12.selector_3,
          &e12.selector_4,           &e13.selector_1,           &e13.selector_2,           &w.embedded16.embedded15.row_cursor};
}

TEST_F(MainWindowTest, NewActivatesEveryFieldAndConnectsEveryCursor) {
  RootWindow& r = make();
  const std::vector<Embedded04*> f = fields(r);
  const std::vector<ModelCursor*> c = cursors(r);
  ASSERT_EQ(f.size(), 10u);
  ASSERT_EQ(c.size(), 12u);
  for (Embedded04* field : f) EXPECT_FALSE(field->input_line.runtime_slot.empty());
  for (ModelCursor* cursor : c) {
    EXPECT_FALSE(cursor->core.hook_a.empty());
    EXPECT_FALSE(cursor->core.hook_c.empty());
  }
  for (SelfHandlerField* h : {&r.self_handler_1, &r.self_handler_2, &r.self_handler_3, &r.self_handler_4,
                              &r.section_c.self_handler_1, &r.section_c.self_handler_2, &r.section_c.self_handler_3,
                              &r.section_c.self_handler_4})
    EXPECT_FALSE(h->empty());
  // 10 fields, 3 watches per cursor, 4 + 4 self handlers.
  EXPECT_EQ(self_handlers::live_count(), watches + 10 + 3 * 12 + 8);
}

TEST_F(MainWindowTest, NewLinksTheRootToItsWindowAndContext) {
  RootWindow& r = make();
  EXPECT_TRUE(tree::is_set(r.self_ref));
  EXPECT_EQ(r.self_ref.own_index, 0u);
  EXPECT_EQ(r.self_ref.first_child, 1u);
  EXPECT_EQ(r.self_ref.self.header(), root.header());
  ASSERT_NE(r.self_ref.context.window_slot().get(), nullptr) << "the window exists after new";
  // One context for the whole tree: sections, panels and parts hold counts of the root's.
  for (const ContextRef* c : {&r.section_a.self_ref.context, &r.embedded07.self_ref.context,
                              &r.section_c.self_ref.context, &r.embedded16.embedded13.entry_2.self_ref.context,
                              &r.section_d.self_ref.context})
    EXPECT_TRUE(*c == r.self_ref.context);
  EXPECT_EQ(r.embedded16.self_ref.own_index, 512u);
  EXPECT_EQ(r.section_b.trio_4.self_ref.first_child, 357u);
  EXPECT_EQ(root.header()->strong, 1u) << "the returned handle is the only strong one";
}

TEST_F(MainWindowTest, FailingPrepareBuildsNothing) {
  platform::FaultScope faults;
  faults->prepare = true;
  const memory::CounterScope during;
  Result<InstanceHandle> made = RootWindow::new_window();
  ASSERT_FALSE(made);
  EXPECT_EQ(made.error().kind(), UiError::Kind::platform_unavailable);
  EXPECT_EQ(during.allocations_made(), 0u);
  EXPECT_EQ(misc::live_subrecords(), subrecords);
}

// The root is linked to its context before the window exists; when get_adapter fails the root is
// dropped with an empty window slot, and its drop step leaves the window alone.
TEST_F(MainWindowTest, FailingWindowDropsTheHalfStartedRoot) {
  platform::FaultScope faults;
  faults->get_adapter = true;
  Result<InstanceHandle> made = RootWindow::new_window();
  ASSERT_FALSE(made);
  EXPECT_EQ(made.error().kind(), UiError::Kind::window_unavailable);
  EXPECT_EQ(counters.delta_allocations(), 0) << "the root and its globals are gone";
  EXPECT_EQ(timers::running_count(), 0u) << "no timer was started";
  EXPECT_EQ(self_handlers::live_count(), watches) << "no post-initialisation ran";
}

// Every runtime state handle the construction asks for may fail: the stop unwinds the records
// built so far, and nothing of them is left.
TEST_F(MainWindowTest, AStateHandleThatCannotBeMadeStopsCleanly) {
  for (u64 n = 1;; ++n) {
    SCOPED_TRACE(n);
    platform::FaultScope faults;
    faults->stop_init_subrecord_at = n;
    const std::optional<StopKind> stop = test_support::stop_kind_of([] {
      Result<InstanceHandle> made = RootWindow::new_window();
      EXPECT_TRUE(made);
    });
    if (stop) {
      EXPECT_EQ(*stop, StopKind::with_static_message);
    }
    const bool stopped = stop.has_value();
    timers::reset_timer_list();  // the list's own storage, which a started timer made
    EXPECT_EQ(counters.delta_allocations(), 0);
    EXPECT_EQ(misc::live_subrecords(), subrecords);
    if (!stopped) {
      EXPECT_EQ(n, 10u) << "the four list records and the third panel make nine handles";
      break;
    }
    ASSERT_LT(n, 10u);
  }
}

// A one-shot timer that notes whether the window is shown and ends the running loop.
struct QuitLoop {
  WindowPort port;
  bool* shown;
};
void quit_repeated(QuitLoop&) {}
void quit_once(QuitLoop&& q) {
  *q.shown = q.port.internals()->state.shown;
  platform::quit_event_loop();
}

TEST_F(MainWindowTest, RunShowsRunsAndHides) {
  RootWindow& r = make();
  const WindowPort port = *r.self_ref.context.window_slot().get();
  bool shown_in_loop = false;
  TimerListSlot* slot = timers::timer_list_slot();
  {
    timers::ExclusiveBorrow b(slot->list);
    timers::start(&slot->list, false, 0, 0, 2, 0,
                  timers::TimerCallbackOf<QuitLoop, &quit_repeated, &quit_once>::make(QuitLoop{port, &shown_in_loop}));
  }
  ASSERT_TRUE(RootWindow::run(root));
  EXPECT_TRUE(shown_in_loop);
  EXPECT_FALSE(port.internals()->state.shown) << "hidden after the loop";
}

TEST_F(MainWindowTest, RunReturnsTheWindowsErrors) {
  make();
  platform::FaultScope faults;
  faults->show = true;
  EXPECT_FALSE(RootWindow::run(root));
  faults->show = false;
  faults->run_event_loop = true;
  Status s = RootWindow::run(root);
  ASSERT_FALSE(s);
}

}  // namespace
}  // namespace ui::main_window_test
