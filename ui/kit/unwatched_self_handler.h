// The self handler of the list page (its four) and of TwinPopupB: installed where the window
// expects one, it watches nothing, since neither type has a watch of its own.
#pragma once

#include "platform/handles/instance.h"

namespace ui::kit {

inline void watch_nothing(InstanceHandle) {}

}  // namespace ui::kit
