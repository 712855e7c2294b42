// DateTriple: three 32-bit integers of a date value; the global records start theirs at 1, 1, 2024.
#pragma once

#include "platform/core/types.h"

namespace ui {

struct DateTriple {
  i32 first = 0;
  i32 second = 0;
  i32 third = 0;

  // Compares the three fields in order.
  friend constexpr bool operator==(const DateTriple&, const DateTriple&) = default;
};
static_assert(sizeof(DateTriple) == 12);

}  // namespace ui
