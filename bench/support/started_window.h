// The main window as the benchmarks start it: a fresh timer list, `RootWindow::new_window` on the
// headless platform, and on the way out the window dropped before the timer list is cleared, so a
// run's counters end where they started.
//
//   bench_support::StartedWindow s;                       // timers reset, the window made
//   if (!s) return state.SkipWithError("RootWindow::new failed");
//   s.window().section_b ...;                              // the root's record
//   InstanceHandle p = s.popup(s.window().section_b.popup_b1_id);   // a popup as the window holds it
//   // ~StartedWindow: the handle released, then the timer list cleared
#pragma once

#include <utility>

#include "platform/timers/timers.h"
#include "platform/window/window_internals.h"
#include "ui/main_window/root_window.h"

namespace ui::bench_support {

struct StartedWindow {
  StartedWindow() {
    timers::reset_timer_list();
    if (Result<InstanceHandle> made = RootWindow::new_window()) root = std::move(*made);
  }
  ~StartedWindow() {
    root.reset();
    timers::reset_timer_list();
  }
  StartedWindow(const StartedWindow&) = delete;
  StartedWindow& operator=(const StartedWindow&) = delete;

  // False when the window could not be made.
  explicit operator bool() const { return static_cast<bool>(root); }
  RootWindow& window() { return root.as<RootWindow>(); }
  WindowInternals* internals() { return window().self_ref.context.window_slot().get()->internals(); }
  // The component of the open popup `id`, as the window's popup records hold it.
  InstanceHandle popup(PopupId id) { return internals()->popups.find(id)->component; }

  InstanceHandle root;
};

}  // namespace ui::bench_support
