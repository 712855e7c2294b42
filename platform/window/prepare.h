// runtime::prepare: readies the platform on the calling thread before a window is built.
//
//   Status s = runtime::prepare();   // success: the thread's timer list is live
//
// It fails with platform_unavailable when the thread can no longer run the platform (its timer
// list has already been torn down because the thread is ending), and when a test switched
// platform::faults().prepare on. Nothing is built or changed on failure. Calling it again is
// harmless.
#pragma once

#include "platform/core/result.h"

namespace ui::runtime {

Status prepare();

}  // namespace ui::runtime
