/*
 * Gives each thread its own switches, created at its first call.
 */
#include "platform/window/faults.h"

namespace ui::platform {

HeadlessFaults& faults() noexcept {
  thread_local HeadlessFaults switches;
  return switches;
}

}  // namespace ui::platform
