// Showing the window and running its event loop.
//
//   Status s = window::show(port);                      // window operation 1: shown
//   EventLoop loop = window::event_loop_of(port);       // holds one more count of the port
//   loop.deadline_ms = platform::clock::now_ms() + 500; // optional: end at that time
//   Status r = platform::run_event_loop(loop);          // timers fire until quit, hide or deadline
//   window::hide(port);                                 // operation 2: hidden, popups closed
//
// The headless loop has no input source: what happens while it runs is what the thread's timers
// do. Each step, in order:
//   1. the loop ends (success) when quit was requested or the window is no longer shown;
//   2. the self handlers whose reads changed run (self_handlers::run_pending), then the timers
//      due on the platform clock fire (timers::fire_due), then the self handlers run again;
//      timer callbacks and self handlers run here and nowhere else;
//   3. the loop ends (success) when quit was requested, the window was hidden, or the deadline
//      has been reached; when self handlers are due again, the next step follows at once (up to
//      a limit of steps in a row);
//   4. the loop waits until the earlier of the next timer deadline and its own deadline: a
//      manual clock is moved to that time, the monotonic clock is slept on. With neither (no
//      running timer, no deadline) nothing could ever wake a headless loop, so it ends
//      (success).
// A step allocates nothing, so an idle loop allocates nothing.
//
// Failures: a loop object without a window answers window_unavailable, and so does a window
// that is not shown when the loop starts; a loop object that has run once answers
// event_loop_terminated; a second loop on a thread that already runs one (from a timer
// callback) answers an error and leaves the running loop alone. A stop raised by a callback is
// not caught: it passes through run_event_loop, which resets its state on the way.
#pragma once

#include <optional>

#include "platform/core/result.h"
#include "platform/window/window_port.h"

namespace ui {

struct EventLoop {
  WindowPort window;                 // empty: there is no window to run for
  std::optional<u64> deadline_ms;    // on the platform clock; none: run until quit or hide
  bool finished = false;             // set when run_event_loop returns
};

namespace window {

// Window operation 1; showing a shown window changes nothing. An empty port answers
// window_unavailable, a window without the operation not_supported.
Status show(const WindowPort& port);
// Window operation 2; hiding closes every popup the window shows.
Status hide(const WindowPort& port);
// The loop object for the port's window (one more count of the port; an empty port gives a loop
// without a window).
EventLoop event_loop_of(const WindowPort& port);

}  // namespace window

namespace platform {

Status run_event_loop(EventLoop& loop);
// Asks the loop running on this thread to end at its next step; false when none runs.
bool quit_event_loop() noexcept;

// The headless window's operations 1 and 2.
Status show_headless(WindowInternals& internals);
Status hide_headless(WindowInternals& internals);

}  // namespace platform
}  // namespace ui
