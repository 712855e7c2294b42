// Self handlers: a window-level field through which the runtime watches a component for it.
//
//   SelfHandlerField watch;                                   // empty: one null word
//   self_handlers::set(&watch, &Popup::update_timer, popup.downgrade(), 0);
//   self_handlers::run_pending();   // the body runs: update_timer(strong popup handle); every
//                                   // cell it reads is now a dependency of the watch
//   PropertyCell<bool>::set_bool(&popup_rec.timer_running, true);   // the watch is dirty
//   self_handlers::run_pending();   // the body runs again; nothing changed: it does not
//   watch = {};                     // the watch ends (its weak count and links released)
//
// A self handler is a binding without a cell: its body acts (starts a timer, closes a popup)
// instead of producing a value, and it runs again whenever a cell it read last time changes,
// for as long as the field holds it. Bodies run only from run_pending, which the event loop
// calls at each step (before and after the timers fire), never from inside a write: a change
// makes the watch dirty and the next step acts on it. A body runs with a strong handle upgraded
// from the field's InstanceWeak (whose data address names the record the body works on); when
// the component has gone, nothing runs. The reads, the release of the old links and the
// re-entry rules are the property core's, as for any binding.
//
// The flag word of set is kept for the window and has no effect in headless mode. One set
// replaces what the field held. Costs: run_pending is O(watches) and allocates nothing unless a
// body does (or its reads link new cells).
#pragma once

#include <utility>

#include "platform/handles/instance.h"
#include "platform/properties/property_core.h"

namespace ui {

struct SelfHandler;  // the watch record (self_handler.cpp)

class SelfHandlerField {
 public:
  SelfHandlerField() noexcept = default;
  SelfHandlerField(const SelfHandlerField&) = delete;
  SelfHandlerField& operator=(const SelfHandlerField&) = delete;
  SelfHandlerField(SelfHandlerField&& o) noexcept : handler_(std::exchange(o.handler_, nullptr)) {}
  SelfHandlerField& operator=(SelfHandlerField&& o) noexcept {
    SelfHandlerField taken(std::move(o));
    std::swap(handler_, taken.handler_);
    return *this;
  }
  ~SelfHandlerField() { reset(); }

  bool empty() const noexcept { return handler_ == nullptr; }
  // Ends the watch; an empty field is left alone.
  void reset() noexcept;
  SelfHandler* get() const noexcept { return handler_; }
  void adopt(SelfHandler* handler) noexcept {
    reset();
    handler_ = handler;
  }

 private:
  SelfHandler* handler_ = nullptr;  // null: empty
};
static_assert(sizeof(SelfHandlerField) == sizeof(void*), "a self-handler field is one word");

namespace self_handlers {

using Body = void (*)(InstanceHandle self);

// Fills the field with a watch running `body` over `self` (one weak count, moved in). The body
// first runs at the next run_pending.
void set(SelfHandlerField* field, Body body, InstanceWeak self, u32 flags);

// Runs the body of every watch whose reads changed since it last ran (each at most once per
// call, in the order the watches were set); answers how many ran. A stop raised by a body
// passes through; that watch stays due.
u64 run_pending();
// Watches that would run at the next run_pending.
u64 pending_count() noexcept;
// Live watches of the thread.
u64 live_count() noexcept;
// Whether a field's watch would run at the next run_pending.
bool is_due(const SelfHandlerField& field) noexcept;

}  // namespace self_handlers
}  // namespace ui
