// The fixture of the inline popups' tests: the root-like owner (root_owner.h) on a context whose
// window is a recording one.
//
//   InlinePopupTest::SetUp: counters noted; context with the global records; recording window
//   in the context's slot; RootOwner made (800 x 600).
//   InlinePopup04::build_and_show<RootOwner>(owner);   // owner.inline_popup04_id is the new id
//   TearDown: every handle released, then the allocation counter is back where it started.
#pragma once

#include <optional>

#include "platform/window/testing/recording_window.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/stops.h"
#include "tests/popup_handlers/root_owner.h"

namespace ui::inline_test {

class InlinePopupTest : public kit_test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    recording.emplace();
    context.window_slot().set(recording->port());
    owner = RootOwner::make(context);
  }
  void TearDown() override {
    owner.reset();
    recording.reset();
    KitTest::TearDown();
  }
  RootOwner& root() { return owner.as<RootOwner>(); }
  // The popup shown under `id` (the test fails when it is not open).
  template <class Popup>
  Popup& shown(PopupId id) {
    const PopupRecord* r = window().open_popup(id);
    EXPECT_NE(r, nullptr) << "popup " << id << " is not open";
    return r->component.as<Popup>();
  }
  InstanceHandle handle_of(PopupId id) { return window().open_popup(id)->component; }
  platform::testing::RecordingWindow& window() { return *recording; }
  // A press of a button's touch area as the window delivers it: the popup is held while its
  // handler runs (a popup that closes itself goes only after its handler returned).
  static void press(const InstanceHandle& popup, CallbackField<void()>& clicked) {
    const InstanceHandle held = popup;
    callbacks::invoke(clicked);
  }
  // Shows and closes a popup a few times: once the window's own lists exist, every cycle leaves
  // the live allocations where they were. `show` answers the new popup's id, `close` presses the
  // button that closes it.
  template <class Show, class Close>
  void expect_cycles_leave_nothing(Show&& show, Close&& close) {
    close(show());
    const memory::CounterScope scope;
    for (int cycle = 0; cycle < 3; ++cycle) {
      const PopupId id = show();
      EXPECT_TRUE(window().is_open(id));
      close(id);
      EXPECT_FALSE(window().is_open(id));
      EXPECT_EQ(scope.delta_allocations(), 0) << "cycle " << cycle;
    }
  }
  // A cache cell given values as a new solve would give them (its binding removed, readers told).
  static void set_cache(PropertyCell<CountedArray<f32>>& cell, std::span<const f32> values) {
    runtime::remove_binding(&cell.handle_word);
    cell.value = CountedArray<f32>::from_values(values);
    runtime::notify_dependents(&cell.handle_word);
  }
  static void set_cache(PropertyCell<CountedArray<f32>>& cell, std::initializer_list<f32> values) {
    set_cache(cell, std::span<const f32>(values.begin(), values.size()));
  }
  static ItemRect rect_of(const InstanceHandle& h, u32 item) {
    ItemRect r{};
    h.operations()->item_rect(&r, h.ref(), item);
    return r;
  }
  CountedText text(std::string_view s) { return strings::from_slice(s); }
  std::string_view global_text(usize n) { return GlobalTexts::static_text(n); }

  std::optional<platform::testing::RecordingWindow> recording;  // made after the counters are noted
  InstanceHandle owner;
};

}  // namespace ui::inline_test
