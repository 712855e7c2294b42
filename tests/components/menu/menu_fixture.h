// The fixture of the menu popup and its rows: a recording window behind the context, the manual
// clock, a list model of entries, an owner that shows the popup, and a log of the callbacks the
// popup reports through.
//
//   MenuTest::SetUp: the kit's context, now with a recording window; the timer list empty.
//   Popup16& p = open({entry("Cut"), separator(), entry("More", kSub)});  // shown, show_popup run
//   settle();                      // the window's step: watches, then due timers, then watches
//   log == {"activated Cut", "close"};
//   TearDown: popups closed, handles and timers gone, the window released; counters at start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/models/vec_row_source.h"
#include "platform/timers/clock.h"
#include "platform/window/popup_service.h"
#include "platform/window/self_handler.h"
#include "platform/window/testing/recording_window.h"
#include "tests/components/menu/menu_hosts.h"
#include "tests/kit/fixture.h"
#include "ui/components/menu/popup16.h"
#include "ui/components/menu/repeated_row19.h"
#include "ui/components/menu/repeated_row20.h"

namespace ui::kit_test {

// What the popup reported, in order, with the popup's open_sub_index seen at each call.
struct MenuLog {
  std::vector<std::string> calls;
  std::vector<i32> open_sub_seen;
  Popup16* watched = nullptr;
};
inline MenuLog* g_menu_log = nullptr;

class MenuTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    timers::reset_timer_list();
    window.emplace();
    context.window_slot().set(window->port());
    owner = MenuOwner::make(context);
    g_menu_log = &log;
  }
  void TearDown() override {
    g_menu_log = nullptr;
    popup::close_all(window->internals());
    popup::close_native_menu(window->internals());
    menu.reset();
    owner.reset();
    model.reset();
    timers::reset_timer_list();
    context.window_slot().reset();
    window.reset();
    KitTest::TearDown();
  }

  static void on_activated(InstanceHandle, const StringImageRecord& e) {
    g_menu_log->calls.push_back("activated " + std::string(e.text.view()));
    if (g_menu_log->watched != nullptr) g_menu_log->open_sub_seen.push_back(g_menu_log->watched->open_sub_index.value);
  }
  static void on_close(InstanceHandle) { g_menu_log->calls.push_back("close"); }
  static RowSourceRc on_sub_menu(InstanceHandle, const StringImageRecord& e) {
    g_menu_log->calls.push_back("sub_menu " + std::string(e.text.view()));
    return model_of({entry("Inner 1"), entry("Inner 2")});
  }

  // A popup over `rows`, its three callbacks reporting to the log, shown by the owner at (10, 20)
  // as the context menu is, then its show step.
  Popup16& open(std::initializer_list<StringImageRecord> rows) {
    model = model_of(rows);
    menu = unwrap(Popup16::create(context));
    Popup16& p = menu.as<Popup16>();
    PropertyCell<RowSourceRc>::set_model(&p.entries, model);
    const InstanceWeak owner_weak = owner.downgrade();
    callbacks::set_handler(p.activated, HandlerRecord<void(StringImageRecord)>{&on_activated, owner_weak});
    callbacks::set_handler(p.close_requested, HandlerRecord<void()>{&on_close, owner_weak});
    callbacks::set_handler(p.sub_menu, HandlerRecord<RowSourceRc(StringImageRecord)>{&on_sub_menu, owner_weak});
    log.watched = &p;
    owner.as<MenuOwner>().menu_id = popup::show(window->internals(), menu, 10, 20, 1, ItemLocator{owner.clone(), 0}, true);
    Popup16::show_popup(menu.clone());
    return p;
  }
  Popup16& popup() { return menu.as<Popup16>(); }

  // The window's step: watches, due timers, watches again.
  void settle() {
    self_handlers::run_pending();
    timers::fire_due();
    self_handlers::run_pending();
  }
  void wait_ms(u64 ms) {
    platform::clock::advance_ms(ms);
    settle();
  }

  // Row `i` of the popup's RepeatedRow19 rows (the repeater brought up to date first).
  RepeatedRow19& row(u64 i) {
    InstanceWeak w;
    kit::ops_of<Popup16>.dynamic_instance(menu.ref(), 0, i, &w);
    InstanceHandle h = w.upgrade();
    if (!h) panic::unwrap_none("no such row");
    return h.as<RepeatedRow19>();  // the repeater keeps the row
  }
  u64 row_count() {
    const DynamicSpan s = kit::ops_of<Popup16>.dynamic_span(menu.ref(), 0);
    return s.end - s.start;
  }
  // The key handler as the window calls it.
  u32 press(std::string_view key) {
    KeyEvent e;
    e.text = strings::from_slice(key);
    return callbacks::invoke(popup().key_item.key_event, e);
  }
  std::vector<std::string> take_log() { return std::exchange(log.calls, {}); }

  platform::clock::ManualClockScope clock{1000};
  std::optional<platform::testing::RecordingWindow> window;
  InstanceHandle owner;
  InstanceHandle menu;
  RowSourceRc model;
  MenuLog log;
};

}  // namespace ui::kit_test
