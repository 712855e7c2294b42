// Faults the headless platform can be told to report, so that callers' error paths can be
// exercised: each switch makes the named operation answer an error instead of succeeding.
//
//   { platform::FaultScope faults;                 // every switch off; restored at scope end
//     faults->prepare = true;                      // runtime::prepare answers platform_unavailable
//     faults->get_adapter = true;                  // window::get_adapter answers window_unavailable
//     faults->stop_init_subrecord_at = 3; }        // the third misc::init_subrecord from here stops
//
// The switches are per thread (all of the platform runs on the thread of the event handling)
// and all off unless a test sets them; the program never does.
#pragma once

#include "platform/core/types.h"

namespace ui::platform {

struct HeadlessFaults {
  bool prepare = false;         // runtime::prepare
  bool get_adapter = false;     // window::get_adapter
  bool show = false;            // window::show
  bool hide = false;            // window::hide
  bool run_event_loop = false;  // platform::run_event_loop
  bool text_action = false;     // window::text_action
  // misc::init_subrecord: n > 0 makes its n-th call counted from the scope's start stop (a
  // ui::Stop that unwinds) instead of answering; 0 never stops.
  u64 stop_init_subrecord_at = 0;
  u64 init_subrecord_calls = 0;  // calls counted so far; kept by init_subrecord
};

HeadlessFaults& faults() noexcept;

class FaultScope {
 public:
  FaultScope() noexcept : saved_(faults()) { faults() = {}; }
  FaultScope(const FaultScope&) = delete;
  FaultScope& operator=(const FaultScope&) = delete;
  ~FaultScope() { faults() = saved_; }
  HeadlessFaults* operator->() const noexcept { return &faults(); }

 private:
  HeadlessFaults saved_;
};

}  // namespace ui::platform
