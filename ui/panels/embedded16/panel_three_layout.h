// The layout constants that the parts of panel three share (Embedded12 to Embedded15): the insets
// from the part's width to its sections, clips and rows, the x of a section and of a body's
// rows, the spacing and paddings of the boxes (the top box of the sections or groups, the
// section or group boxes, the bodies), and the constant record merged into the constraints of
// plain items. Each is one value wherever the parts use it.
//
//   f32 w4 = panel_three::row_width(part.width.get());   // width - 10 - 10 - 10 - 7 - 7, rounded once
#pragma once

#include "ui/panels/panel_families.h"

namespace ui::panel_three {

inline constexpr f64 kInsetA = -10, kInsetB = -7;   // added term by term in double precision
inline constexpr f32 kBoxSpacing = 10;              // spacing of every box but the top one
inline constexpr f32 kColumnSpacing = 10;           // spacing of the top box
inline constexpr f32 kColumnPaddingStart = 10, kColumnPaddingEnd = 10;    // the top box, both axes
inline constexpr f32 kSectionPaddingStart = 5, kSectionPaddingEnd = 5;    // along a section (group) box
inline constexpr layout::BoxPadding kSectionPaddingH{0, 10};              // across it
inline constexpr f32 kBodyPaddingStart = 7, kBodyPaddingEnd = 7;          // the bodies, both axes
inline constexpr f32 kSectionInsetX = kBoxSpacing;  // x of a section (a group) in its part
inline constexpr f32 kBodyInsetX = kBodyPaddingStart;  // x of a body's rows in their clip
inline constexpr LayoutConstraints kPlainItem = panels::PanelConstants::kDefaultConstraints;

// The boxes built from them: the top box, a section (group) box along its axis, a body on both
// axes, a row (no padding, alignment 0).
inline constexpr layout::BoxPadding kColumnPadding{kColumnPaddingStart, kColumnPaddingEnd};
inline constexpr layout::BoxPadding kSectionPaddingV{kSectionPaddingStart, kSectionPaddingEnd};
inline constexpr layout::BoxPadding kBodyPadding{kBodyPaddingStart, kBodyPaddingEnd};
inline constexpr layout::BoxPadding kNoPadding{0, 0};
inline constexpr panels::BoxSpec kTopBox{kColumnSpacing, kColumnPadding, 0};
inline constexpr panels::BoxSpec kSectionBox{kBoxSpacing, kSectionPaddingV, 0};
inline constexpr panels::BoxSpec kBodyBox{kBoxSpacing, kBodyPadding, 0};
inline constexpr panels::BoxSpec kRowBox{kBoxSpacing, kNoPadding, 0};

// The section: width + a + a; the clip inside it: width + a + a + a; a row of the body: the
// clip's sum + b + b. Each sum is formed in double precision in this order and rounded once, so a
// binding and an item query that repeat it agree bit for bit.
inline f32 section_width(f32 width) noexcept { return static_cast<f32>(f64{width} + kInsetA + kInsetA); }
inline f32 clip_width(f32 width) noexcept { return static_cast<f32>(f64{width} + kInsetA + kInsetA + kInsetA); }
inline f32 row_width(f32 width) noexcept {
  return static_cast<f32>(f64{width} + kInsetA + kInsetA + kInsetA + kInsetB + kInsetB);
}

}  // namespace ui::panel_three
