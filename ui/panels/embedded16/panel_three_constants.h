// The constants of panel three's bindings and handlers, one definition each. Several of them are
// one value seen from two sides and are defined as each other:
//
//   kStateA (an active bar, a pressed button) = kGroup2Index = kIndexStep
//   kStateB (a hovered button)                = kGroup3Index
//   the group indices 0, kGroup2Index, kGroup3Index, kGroup4Index = the tab indices 0, 1, 2, 3
//   kShownOpacity = SharedBinding::kConstF32 (the value the buttons' animated wrappers hold)
//
// so that choosing a tab shows its own group, and a wheel step or a key moves the index by one
// tab and never past the last (kLabelIndexMax is the last tab's index).
#pragma once

#include <limits>
#include <string_view>

#include "platform/values/layout_constraints.h"
#include "ui/kit/shared_bindings.h"

namespace ui::panel_three {

// --- States, indices and the equality test ---------------------------------------------------

inline constexpr f64 kStateA = 1;                 // a bar under the pointer, a pressed button
inline constexpr f64 kStateB = 2;                 // a hovered button
inline constexpr f64 kEqualityTolerance = 0.01;   // |a - b| below it: equal
inline constexpr f64 kIndexStep = kStateA;        // a wheel step or an arrow key
inline constexpr f64 kGroup2Index = kStateA;
inline constexpr f64 kGroup3Index = kStateB;
inline constexpr f64 kGroup4Index = 3;
inline constexpr f32 kLabelIndexMax = 3;          // the last tab
inline constexpr f32 kWheelThreshold = 0;         // a delta below: one tab on, above: one back
inline constexpr i32 kTabCount = 4;

static_assert(kGroup2Index == 1 && kGroup3Index == 2 && kGroup4Index == 3,
              "each group index is the index of the tab that shows it");
static_assert(kLabelIndexMax == kGroup4Index && kEqualityTolerance > 0 && kEqualityTolerance <= 1,
              "the handlers' indices stay on the tabs, and whole numbers compare exactly");

// The key texts of the header's key input (byte for byte).
inline constexpr std::string_view kKeyChoose = " ";
inline constexpr std::string_view kKeyPrevious = "\xEF\x9C\x82";  // left arrow
inline constexpr std::string_view kKeyNext = "\xEF\x9C\x83";      // right arrow
inline constexpr std::string_view kKeyChooseOnRelease = "\r";
static_assert(kKeyChoose.size() == 1 && kKeyPrevious.size() == 3 && kKeyNext.size() == 3 &&
              kKeyChooseOnRelease.size() == 1);

// --- Scroll bars -------------------------------------------------------------------------------

inline constexpr f32 kBarWidth = 14;              // across the bar
inline constexpr f32 kThinThumb = 2, kThickThumb = 6;
inline constexpr f32 kBarLengthAdjust = -14;      // room left for the other bar while it shows
inline constexpr f64 kBarGap = -14;               // the bars lie inside the viewport's far edges
inline constexpr f32 kThumbEdge = 12;             // the thumbs' far edge across the bar
inline constexpr f32 kThumbMinLength = 16;
inline constexpr f64 kDragLengthAdjust = -24;     // the track between the two buttons
inline constexpr f64 kThumbOffsetBase = 12;       // the thumb's place at rest
inline constexpr f32 kThumbRadiusFactor = 0.5f;
inline constexpr f32 kShownOpacity = SharedBinding::kConstF32;
inline constexpr f32 kStepTowardsStart = 20, kStepTowardsEnd = -20;
inline constexpr f64 kEndButtonOffset1 = -6, kEndButtonOffset2 = -3;
inline constexpr f32 kVbarButtonX = 3, kHbarButtonY = 3;
inline constexpr f32 kVbarStartButtonPos[2] = {3, 3}, kHbarStartButtonPos[2] = {3, 3};
inline constexpr f64 kVbarIconBox[2] = {8, 6}, kHbarIconBox[2] = {6, 8};
inline constexpr f64 kIconCentreFactors[2] = {0.5, 0.5};
// The icons' target widths: at rest, and while their button is pressed (two narrower).
inline constexpr f32 kVbarIconWidth = 8, kVbarIconPressedWidth = 6;
inline constexpr f32 kHbarIconWidth = 6, kHbarIconPressedWidth = 4;
inline constexpr u32 kButtonLong = 8, kButtonShort = 6;  // a vertical bar's buttons are 8 x 6

static_assert(kStepTowardsStart > 0 && kStepTowardsEnd < 0, "content positions run from 0 down");

// Colours (ARGB): scheme flag set / clear.
inline constexpr u32 kFrameDark = 0xFF2C2C2C, kFrameLight = 0xFFF0F0F0;
inline constexpr u32 kMarkDark = 0x14FFFFFF, kMarkLight = 0x73000000;        // thumb, icon at rest
inline constexpr u32 kHoveredDark = 0xC9FFFFFF, kHoveredLight = 0x99000000;  // icon, button hovered

// --- Layout ------------------------------------------------------------------------------------

inline constexpr f32 kImplicitStretch = 1;
inline constexpr f32 kLargest = std::numeric_limits<f32>::max();  // bits 0x7F7FFFFF, not infinity
// D: merged under the groups' and the header's own records (its first two values the default's).
inline constexpr LayoutConstraints kD{LayoutConstraints::DEFAULT.max, LayoutConstraints::DEFAULT.max_percent, 0, 0, 0, 1};
// B: the groups' record {B0, B1, B2, B3, D4, D5}.
inline constexpr LayoutConstraints kB{kLargest, 100, 0, 0, kD.preferred, kD.stretch};
inline constexpr f32 kF2 = 20;          // the least a tab or a cursor is given
inline constexpr f32 kColumnHeight = 700, kColumnMinWidth = 780;
inline constexpr u32 kOuterAlignment = 2;

}  // namespace ui::panel_three
