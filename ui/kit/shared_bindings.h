// The constant closures whose code every registration shares. Each ignores the component it is
// given except to release its handle (its by-value parameter).
//
//   in.bind(key.enabled, &SharedBinding::const_true);
//   in.animate(fill.background, &closure_fill, &SharedBinding::const_record_02);
#pragma once

#include "runtime/properties/animated_binding.h"

namespace ui {

struct SharedBinding {
  // The 16-byte timing constant both animation records carry, and the easing curve of the first.
  static constexpr AnimationHead kParamsA{150, 0, {0, 0}};
  static constexpr EasingPayload kParamsB{0.25f, 0.1f, 0.25f, 1.0f};
  static constexpr f32 kConstF32 = 1.0f;

  static bool const_true(InstanceHandle) { return true; }
  static bool const_false(InstanceHandle) { return false; }
  static f32 const_f32(InstanceHandle) { return kConstF32; }
  // Animation-parameter records: selector 1 with the second constant, selector 0 with zeros.
  static AnimationParams const_record_01(InstanceHandle) {
    return AnimationParams{kParamsA, EasingVariant::cubic_bezier, kParamsB, 0};
  }
  static AnimationParams const_record_02(InstanceHandle) {
    return AnimationParams{kParamsA, EasingVariant::linear, EasingPayload{}, 0};
  }
};

}  // namespace ui
