#include "platform/window/event_loop.h"

#include <chrono>
#include <thread>

#include "platform/timers/clock.h"
#include "platform/timers/timers.h"
#include "platform/window/faults.h"
#include "platform/window/popup_service.h"
#include "platform/window/self_handler.h"
#include "platform/window/window_internals.h"

namespace ui {

namespace {
thread_local WindowInternals* t_running = nullptr;  // the window whose loop runs on this thread

// Marks the loop running for its scope, and finished and idle again on every way out.
class RunningScope {
 public:
  RunningScope(EventLoop& loop, WindowInternals& internals) noexcept : loop_(loop), internals_(internals) {
    internals_.state.loop.running = true;
    internals_.state.loop.quit_requested = false;
    ++internals_.state.loop.runs;
    t_running = &internals_;
  }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;
  ~RunningScope() {
    internals_.state.loop.running = false;
    internals_.state.loop.quit_requested = false;
    t_running = nullptr;
    loop_.finished = true;
  }

 private:
  EventLoop& loop_;
  WindowInternals& internals_;
};

bool should_end(const WindowState& s) noexcept { return s.loop.quit_requested || !s.shown; }

void wait_until_ns(u64 wake_ns) {
  const u64 now = platform::clock::now_ns();
  if (wake_ns <= now) return;
  if (platform::clock::is_manual()) {
    platform::clock::advance_ns(wake_ns - now);
  } else {
    std::this_thread::sleep_for(std::chrono::nanoseconds(wake_ns - now));
  }
}

// A watch whose body keeps dirtying watches gets this many steps in a row before the loop waits
// for its next timer or deadline anyway, so such a body cannot keep the loop from advancing.
constexpr u32 kImmediateStepLimit = 64;

u64 ms_to_ns(u64 ms) noexcept { return ms > ~u64{0} / 1'000'000 ? ~u64{0} : ms * 1'000'000; }
}  // namespace

namespace platform {

Status show_headless(WindowInternals& internals) {
  if (faults().show) return std::unexpected(UiError::with_message("the window could not be shown"));
  ++internals.state.show_calls;
  internals.state.shown = true;
  return {};
}

Status hide_headless(WindowInternals& internals) {
  if (faults().hide) return std::unexpected(UiError::with_message("the window could not be hidden"));
  ++internals.state.hide_calls;
  internals.state.shown = false;
  popup::close_all(&internals);
  internals.state.native_menu.reset();
  return {};
}

Status run_event_loop(EventLoop& loop) {
  if (!loop.window) return std::unexpected(UiError::window_unavailable());
  if (loop.finished) return std::unexpected(UiError::event_loop_terminated());
  if (t_running != nullptr) return std::unexpected(UiError::with_message("an event loop already runs on this thread"));
  if (faults().run_event_loop) return std::unexpected(UiError::with_message("the event loop could not start"));
  WindowInternals& internals = *loop.window.internals();
  if (!internals.state.shown) return std::unexpected(UiError::window_unavailable());

  const std::optional<u64> deadline_ns =
      loop.deadline_ms ? std::optional<u64>(ms_to_ns(*loop.deadline_ms)) : std::nullopt;
  // The loop's count of the port keeps the window alive while callbacks run, whatever they drop.
  const WindowPort keep = loop.window;
  RunningScope running(loop, internals);
  WindowState& state = internals.state;
  u32 immediate_steps = 0;  // steps in a row that found watches due and did not wait
  for (;;) {
    if (should_end(state)) return {};
    self_handlers::run_pending();
    if (should_end(state)) return {};
    state.loop.timer_callbacks += timers::fire_due();
    self_handlers::run_pending();
    if (should_end(state)) return {};
    const u64 now = clock::now_ns();
    if (deadline_ns && now >= *deadline_ns) return {};
    if (self_handlers::pending_count() != 0 && ++immediate_steps < kImmediateStepLimit) continue;
    immediate_steps = 0;
    std::optional<u64> wake = timers::next_deadline_ns();
    if (deadline_ns && (!wake || *deadline_ns < *wake)) wake = deadline_ns;
    if (!wake) return {};
    wait_until_ns(*wake);
  }
}

bool quit_event_loop() noexcept {
  if (t_running == nullptr) return false;
  t_running->state.loop.quit_requested = true;
  return true;
}

}  // namespace platform

namespace window {

Status show(const WindowPort& port) {
  if (!port) return std::unexpected(UiError::window_unavailable());
  if (port.operations()->show == nullptr) return std::unexpected(UiError::not_supported());
  return port.show();
}

Status hide(const WindowPort& port) {
  if (!port) return std::unexpected(UiError::window_unavailable());
  if (port.operations()->hide == nullptr) return std::unexpected(UiError::not_supported());
  return port.hide();
}

EventLoop event_loop_of(const WindowPort& port) { return EventLoop{port, std::nullopt, false}; }

}  // namespace window
}  // namespace ui
