// RecordingWindow: a headless window for tests that reads back what it was asked to do: popups
// shown and closed, focus changes, items released, native menus offered, texts handed to it.
//
//   platform::testing::RecordingWindow w;
//   OptionalWindowPort slot(w.port());              // the context's window slot
//   ... run the code under test ...
//   w.shown_popups().size();  w.last_popup().placement_policy;
//   w.closed_popups();        w.open_popup_count();
//   w.focus();                // the focused item, when its component is alive
//   w.accept_native_menus();  // the window now shows native menus itself
//
// It holds one count of the port; the window goes when the last count does.
#pragma once

#include <optional>
#include <span>

#include "platform/window/focus.h"
#include "platform/window/headless_window.h"
#include "platform/window/popup_service.h"

namespace ui::platform::testing {

class RecordingWindow {
 public:
  explicit RecordingWindow(HeadlessOptions options = {}) : port_(make_headless_window(options)) {}

  const WindowPort& port() const noexcept { return port_; }
  WindowInternals* internals() const { return port_.internals(); }
  WindowState& state() const { return internals()->state; }
  HeadlessWindow& headless() const { return headless_of(port_); }

  std::span<const ShownPopup> shown_popups() const { return state().shown_popups; }
  const ShownPopup& last_popup() const {
    if (state().shown_popups.empty()) panic::unwrap_none("no popup was shown");
    return state().shown_popups.back();
  }
  std::span<const PopupId> closed_popups() const { return internals()->closed_popups; }
  u64 open_popup_count() const { return internals()->popups.size(); }
  bool is_open(PopupId id) const { return popup::is_open(internals(), id); }
  const PopupRecord* open_popup(PopupId id) const { return internals()->popups.find(id); }

  std::span<const FocusCall> focus_calls() const { return state().focus_calls; }
  std::optional<ItemLocator> focus() const { return window::focus_item(internals()); }

  std::span<const ItemPointer> released_items() const { return internals()->released_items; }
  std::span<const NativeMenuOffer> native_menu_offers() const { return state().native_menu_offers; }
  std::span<const CountedText> text_actions() const { return state().text_actions; }

  void accept_native_menus(bool accept = true) const { state().accept_native_menus = accept; }

 private:
  WindowPort port_;
};

}  // namespace ui::platform::testing
