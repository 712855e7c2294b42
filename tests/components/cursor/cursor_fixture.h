// The fixtures of the cursor, popup and row tests: a window, a manual clock, a host of one cursor.
//
//   CursorTest::SetUp: window made, host made, connect_callbacks run (CursorHost::make).
//   set_rows({"a", "b"});              // the cursor's model
//   PopupTest: open() shows the cursor's popup; row(i) is its row i.
//   TearDown: handles released, popups closed, allocations back where they started.
#pragma once

#include "tests/components/cursor/cursor_host.h"
#include "tests/support/kit_fixture.h"

namespace ui::kit_test {

class CursorTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    internals = unwrap(window::get_adapter(context.window_slot(), context.core())).internals();
    host = CursorHost::make(context);
    ChangeLog::texts().clear();
  }
  void TearDown() override {
    if (internals != nullptr) popup::close_all(internals);
    host.reset();
    ChangeLog::texts().clear();
    KitTest::TearDown();
  }

  ModelCursor& cursor() { return host.as<CursorHost>().cursor; }
  CursorCore& core() { return cursor().core; }
  void set_rows(std::initializer_list<std::string_view> rows) { core().model.set(text_rows(rows)); }
  void log_changes() { callbacks::set_plain_handler(core().current_changed, &ChangeLog::record); }
  std::string text() { return std::string(core().current_text.get().view()); }
  // A key press as the window delivers it to the key item.
  u32 press(std::string_view key) {
    return callbacks::invoke(core().key_item.key_event, KeyEvent{strings::from_slice(key), 0, 0});
  }
  u32 wheel(f32 delta) { return callbacks::invoke(core().pointer_item.scroll_event, ScrollEvent{0, delta}); }
  // The popup the cursor shows, or none.
  InstanceHandle shown_popup() {
    const PopupRecord* r = internals->popups.find(cursor().popup_id);
    return r == nullptr ? InstanceHandle() : r->component;
  }

  platform::clock::ManualClockScope clock{0};
  WindowInternals* internals = nullptr;
  InstanceHandle host;
};

using Popup = AnimatedListPopup;
using Row = AnimatedListPopupRow;

// A cursor whose popup is open: rows of the popup by position, its item rectangles.
class PopupTest : public CursorTest {
 protected:
  void SetUp() override {
    CursorTest::SetUp();
    set_dark(false);
  }
  // Opens the popup through the cursor's open request and answers it.
  Popup& open() {
    callbacks::invoke(cursor().open_request);
    popup = shown_popup();
    EXPECT_TRUE(popup);
    return popup.as<Popup>();
  }
  void TearDown() override {
    held.reset();
    popup.reset();
    CursorTest::TearDown();
  }
  void set_many_rows(u32 n) {
    std::vector<CountedText> rows;
    for (u32 i = 0; i < n; ++i) rows.push_back(strings::from_number(i));
    core().model.set(VecRowSource<CountedText>::make(std::span<const CountedText>(rows.data(), rows.size())));
  }
  // The rows the popup's repeater holds after the walk brought it up to date.
  u64 row_count() {
    const DynamicSpan s = popup.operations()->dynamic_span(popup.ref(), 0);
    return s.end - s.start;
  }
  Row& row(u64 i) { return row(popup, i); }
  // Row i of a given popup (one still held after a newer popup replaced it, say).
  Row& row(const InstanceHandle& of, u64 i) {
    InstanceWeak w;
    of.operations()->dynamic_instance(of.ref(), 0, i, &w);
    held = w.upgrade();
    return held.as<Row>();
  }
  ItemRect rect(u32 node) {
    ItemRect r{};
    popup.operations()->item_rect(&r, popup.ref(), node);
    return r;
  }

  InstanceHandle popup;
  InstanceHandle held;
};

}  // namespace ui::kit_test
