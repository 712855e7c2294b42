// The layout constants that the parts of panel three share (Embedded12 to Embedded15): the insets
// from the part's width to its sections, clips and rows, the x of a section and of a body's
// rows, the boxes' spacing, and the constant record merged into the constraints of plain items.
//
//   f32 w4 = panel_three::row_width(part.width.get());   // width - 10 - 10 - 10 - 7 - 7, rounded once
#pragma once

#include "ui/panels/panel_families.h"

namespace ui::panel_three {

inline constexpr f64 kInsetA = -10, kInsetB = -7;   // added term by term in double precision
inline constexpr f32 kBoxSpacing = 10;              // spacing of the group, body and row boxes
inline constexpr f32 kSectionInsetX = kBoxSpacing;  // x of a section (a group) in its part
inline constexpr f32 kBodyInsetX = 7;               // x of a body's rows in their clip
inline constexpr LayoutConstraints kPlainItem = panels::PanelConstants::kDefaultConstraints;

// The section: width + a + a; the clip inside it: width + a + a + a; a row of the body: the
// clip's sum + b + b. Each sum is formed in double precision in this order and rounded once, so a
// binding and an item query that repeat it agree bit for bit.
inline f32 section_width(f32 width) noexcept { return static_cast<f32>(f64{width} + kInsetA + kInsetA); }
inline f32 clip_width(f32 width) noexcept { return static_cast<f32>(f64{width} + kInsetA + kInsetA + kInsetA); }
inline f32 row_width(f32 width) noexcept {
  return static_cast<f32>(f64{width} + kInsetA + kInsetA + kInsetA + kInsetB + kInsetB);
}

}  // namespace ui::panel_three
