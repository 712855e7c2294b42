#include "runtime/conditional/conditional_slot.h"

#include <cstddef>
#include <type_traits>

namespace ui {

// Owners' span and instance queries read the counter and the instance word in place.
static_assert(std::is_standard_layout_v<ConditionalSlot>);
static_assert(offsetof(ConditionalSlot, condition) == 0 && offsetof(ConditionalSlot, borrow) == 16 &&
              offsetof(ConditionalSlot, instance) == 24);

}  // namespace ui
