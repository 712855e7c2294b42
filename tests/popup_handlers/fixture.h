// The owner the inline popups' tests show them over: a root-like component with a window item,
// the cells and PopupId fields the builders use, on a context whose window is a recording one.
//
//   InlinePopupTest::SetUp: counters noted; context with the global records; recording window
//   in the context's slot; RootOwner made (800 x 600).
//   InlinePopup04::build_and_show<RootOwner>(owner);   // owner.inline_popup04_id is the new id
//   TearDown: every handle released, then the allocation counter is back where it started.
#pragma once

#include <optional>

#include "platform/window/testing/recording_window.h"
#include "tests/kit/fixture.h"
#include "ui/popup_handlers/inline_popup_owner.h"

namespace ui::inline_test {

struct RootOwner {
  Cells15ImageRecord root_item;
  PropertyCell<bool> timer1_running;
  PropertyCell<i32> message_number;
  PropertyCell<CountedText> popup_text;
  PopupId popup17_id = 0;
  PopupId inline_popup02_id = 0, inline_popup04_id = 0, inline_popup06_id = 0, inline_popup09_id = 0;
  PopupId inline_popup11_id = 0, inline_popup12_id = 0, inline_popup13_id = 0;
  SelfRefBlock self_ref;

  using fields = kit::Fields<&RootOwner::root_item, &RootOwner::timer1_running, &RootOwner::message_number,
                             &RootOwner::popup_text, &RootOwner::popup17_id, &RootOwner::inline_popup02_id,
                             &RootOwner::inline_popup04_id, &RootOwner::inline_popup06_id, &RootOwner::inline_popup09_id,
                             &RootOwner::inline_popup11_id, &RootOwner::inline_popup12_id,
                             &RootOwner::inline_popup13_id, &RootOwner::self_ref>;
  static constexpr auto item_tree() { return kit::item<&RootOwner::root_item>(kWindowItemKind); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  RootOwner() = default;
  RootOwner(RootOwner&&) = default;
  ~RootOwner() { kit::release_fields(*this); }

  static constexpr f32 kWidth = 800, kHeight = 600;
  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(RootOwner{}, &tree::ops_of<RootOwner>, context, [](InstanceHandle& h) {
      RootOwner& r = h.as<RootOwner>();
      kit::set(r.root_item.width, kWidth);
      kit::set(r.root_item.height, kHeight);
    });
  }
};

}  // namespace ui::inline_test

namespace ui {
template <>
struct InlinePopupOwner<inline_test::RootOwner> {
  using R = inline_test::RootOwner;
  static constexpr auto inline_popup02_id = &R::inline_popup02_id;
  static constexpr auto inline_popup04_id = &R::inline_popup04_id;
  static constexpr auto inline_popup06_id = &R::inline_popup06_id;
  static constexpr auto inline_popup09_id = &R::inline_popup09_id;
  static constexpr auto inline_popup11_id = &R::inline_popup11_id;
  static constexpr auto inline_popup12_id = &R::inline_popup12_id;
  static constexpr auto inline_popup13_id = &R::inline_popup13_id;
  static constexpr auto popup17_id = &R::popup17_id;
  static constexpr auto timer1_running = &R::timer1_running;
  static constexpr auto message_number = &R::message_number;
  static constexpr auto popup_text = &R::popup_text;
};
}  // namespace ui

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
  // The kind of the stop that `f` ends with, or none when it returns.
  template <class F>
  static std::optional<StopKind> stop_of(F&& f) {
    try {
      f();
    } catch (const Stop& s) {
      return s.kind();
    }
    return std::nullopt;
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
