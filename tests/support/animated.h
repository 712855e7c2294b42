// The parameter closure that an animated cell's holder keeps, for tests that check which
// closure a type installed on the cell.
#pragma once

#include "runtime/properties/animated_binding.h"

namespace ui::testing_support {

template <class T>
ClosureBindingBox::Closure<AnimationParams> params_closure_of(const PropertyCell<T>& cell) {
  return reinterpret_cast<const AnimatedBindingBox<T>*>(cell.binding())->params.closure;
}

}  // namespace ui::testing_support
