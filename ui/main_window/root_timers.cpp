// The main window's two timers and its stored callbacks.
//
// Each timer follows two cells: running (writable) and interval (milliseconds, constant after the
// init). update_timers brings both in line: a timer whose running cell is false is stopped (also
// one that never ran); a running timer whose interval is unchanged is left alone; any other is
// started, or restarted with its previous id. A tick runs the handler stored in the timer's
// callback field (callback_12, callback_13), whose installed forwarders run the application's
// callback_14 and callback_02. The timer's callback keeps only a weak reference to the root, so a
// running timer does not keep the window alive, and a tick after the window has gone does nothing.
#include "ui/main_window/root_window.h"

namespace ui {
namespace {

// What a timer holds: a copy of the root's self reference with a weak count of its own.
struct RootWindowTimerCallback {
  InstanceWeak root;
};

// RootWindow::on_timer_1 / on_timer_2: the callback field's handler through the invocation
// protocol (taken out, called, put back; refilled while it ran: a stop).
template <CallbackField<void()> RootWindow::*Field>
void on_timer(RootWindowTimerCallback& cb) {
  if (cb.root.is_null() || !cb.root.is_alive()) return;
  const InstanceHandle root = cb.root.upgrade();
  if (!root) return;
  callbacks::invoke(root.as<RootWindow>().*Field);
}
// The consuming forms: the same run; the record's weak count goes with it afterwards.
template <CallbackField<void()> RootWindow::*Field>
void on_timer_once(RootWindowTimerCallback&& cb) {
  RootWindowTimerCallback consumed = std::move(cb);
  on_timer<Field>(consumed);
}

template <CallbackField<void()> RootWindow::*Field>
using TimerCallback = timers::TimerCallbackOf<RootWindowTimerCallback, &on_timer<Field>, &on_timer_once<Field>>;

template <PropertyCell<bool> RootWindow::*Running, PropertyCell<u64> RootWindow::*Interval,
          TimerField RootWindow::*Timer, CallbackField<void()> RootWindow::*Fired>
void update_timer(RootWindow& r) {
  TimerField& field = r.*Timer;
  // A tracked read; a locked cell stops.
  if (!(r.*Running).get()) {
    timers::stop(field.word);
    return;
  }
  const TimerInterval wanted = timers::from_milliseconds((r.*Interval).get());
  // A timer running with this interval keeps its countdown.
  if (timers::is_running(field.word) && timers::interval(field.word) == wanted) return;
  if (!tree::is_set(r.self_ref)) panic::unwrap_none("main window self reference not set");
  InstanceWeak weak = r.self_ref.self;
  // A thread that is ending starts nothing (the weak copy goes with `weak`).
  TimerListSlot* slot = timers::timer_list_slot();
  TimerList* list = slot->state == 1 ? &slot->list : timers::init_timer_list(slot, 0);
  if (list == nullptr) return;
  // The timer replaces the previous one, whose id the field holds plus one (0: none).
  timers::ExclusiveBorrow borrowed(*list);
  BoxedObject callback = TimerCallback<Fired>::make(RootWindowTimerCallback{std::move(weak)});
  const u64 id = timers::start(list, field.word != 0, field.word - 1, 1, wanted.seconds, wanted.nanoseconds,
                               std::move(callback));
  field.word = id + 1;
}

}  // namespace

void RootWindow::update_timers(RootWindow& root) {
  update_timer<&RootWindow::timer_1_running, &RootWindow::timer_1_interval, &RootWindow::timer_1,
               &RootWindow::callback_12>(root);
  update_timer<&RootWindow::timer_2_running, &RootWindow::timer_2_interval, &RootWindow::timer_2,
               &RootWindow::callback_13>(root);
}

void RootWindow::invoke_callback_21(const InstanceHandle& root, CountedText text) {
  callbacks::invoke(root.as<RootWindow>().callback_21, std::move(text));
}

void RootWindow::invoke_callback_22(const InstanceHandle& root, CountedText text) {
  callbacks::invoke(root.as<RootWindow>().callback_22, std::move(text));
}

void RootWindow::closure_205(InstanceHandle self) { callbacks::invoke(self.as<RootWindow>().callback_14); }

void RootWindow::closure_206(InstanceHandle self) { callbacks::invoke(self.as<RootWindow>().callback_02); }

}  // namespace ui
