// Constants that several types name, each defined here once: the tolerance of the main window's
// number comparisons and the spacing of its list rows. The pages' bindings and handlers read
// them, and so do the check rows of the checklist popup, which compare their states with the same
// tolerance and space their mark and label as the list page spaces its rows.
#pragma once

#include "platform/core/types.h"

namespace ui::shared_constants {

// E: two numbers are equal when the absolute difference of their doubles is below it (the twin
// pages' selector test, page B's selection toggle, the check rows' state and on-value tests).
inline constexpr f64 kEqualityTolerance = 1e-6;
// S: the space between two rows of the list page, and between a check row's mark and its label.
inline constexpr f32 kRowSpacing = 4;

}  // namespace ui::shared_constants
