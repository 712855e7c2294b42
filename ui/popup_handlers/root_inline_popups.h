// The main window as the owner of the inline message popups: the fields their builders and close
// handlers use, and the builders the window's init installs in its callback fields.
//
//   in.handler(root.callback_04, &InlinePopup02::build_and_show<RootWindow>);
#pragma once

#include "ui/main_window/root_window.h"
#include "ui/popup_handlers/inline_message_builders.h"
#include "ui/popup_handlers/inline_popup11_builder.h"
#include "ui/popup_handlers/inline_popup12_builder.h"
#include "ui/popup_handlers/inline_popup05_builder.h"
#include "ui/popup_handlers/inline_popup07_builder.h"
#include "ui/popup_handlers/inline_popup14_builder.h"
#include "ui/popup_handlers/inline_popup15_builder.h"
#include "ui/popup_handlers/popup17_builder.h"

namespace ui {

template <>
struct InlinePopupOwner<RootWindow> {
  static constexpr auto inline_popup02_id = &RootWindow::inline_popup02_id;
  static constexpr auto inline_popup04_id = &RootWindow::inline_popup04_id;
  static constexpr auto inline_popup06_id = &RootWindow::inline_popup06_id;
  static constexpr auto inline_popup09_id = &RootWindow::inline_popup09_id;
  static constexpr auto inline_popup11_id = &RootWindow::inline_popup11_id;
  static constexpr auto inline_popup12_id = &RootWindow::inline_popup12_id;
  static constexpr auto inline_popup13_id = &RootWindow::inline_popup13_id;
  static constexpr auto popup17_id = &RootWindow::popup17_id;
  static constexpr auto timer1_running = &RootWindow::timer_1_running;
  static constexpr auto message_number = &RootWindow::int_003;  // 0 after the init
  static constexpr auto popup_text = &RootWindow::text_001;     // the last message given
  // The timer popup and the popups with entries and live parts.
  static constexpr auto popup17_shown = &RootWindow::callback_15;  // told after Popup17's first builder
  static constexpr auto inline_popup05_id = &RootWindow::inline_popup05_id;
  static constexpr auto popup05_closed = &RootWindow::callback_01;  // after InlinePopup05's close
  static constexpr auto inline_popup07_id = &RootWindow::inline_popup07_id;
  static constexpr auto inline_popup14_id = &RootWindow::inline_popup14_id;
  static constexpr auto inline_popup15_id = &RootWindow::inline_popup15_id;  // the choice popup's
};

}  // namespace ui
