/*
 * Ensures the calling thread has a timer list, keeping one already in state 1 and initialising it
 * otherwise; a null result becomes an error status.
 */
#include "platform/window/prepare.h"

#include "platform/timers/timers.h"
#include "platform/window/faults.h"

namespace ui::runtime {

Status prepare() {
  if (platform::faults().prepare) return std::unexpected(UiError::platform_unavailable());
  TimerListSlot* slot = timers::timer_list_slot();
  if (slot->state == 1) return {};
  if (timers::init_timer_list(slot, 0) == nullptr) return std::unexpected(UiError::platform_unavailable());
  return {};
}

}  // namespace ui::runtime
