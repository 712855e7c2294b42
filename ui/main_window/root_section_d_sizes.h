// The fixed sizes of the last page (RootSectionD), one definition each, for the two sides that
// must agree on them: its layout (root_section_d_layout.cpp), which gives the spacer rows and the
// box's children these sizes, and its rectangles (root_section_d_items.cpp), which state them
// for the items whose rectangle reads no cache. A size changed here moves an item and its slot
// together.
//
//   column rows 1 and 8    kRowP high (the first spacer record fixes them)
//   column rows 4 and 13   kRowQ high (the second spacer record), panel three's thumb edge
//   the box                kBoxWidth x kBoxHeight; the image is as wide
//   inside the box         the first box text and the text column kInnerHeight high, kRowP
//                          below the box's top; the column's plain cell kSecondGridRowHeight high
#pragma once

#include "platform/core/types.h"
#include "ui/panels/embedded16/panel_three_constants.h"

namespace ui::section_d {

inline constexpr f32 kBoxWidth = 300;   // the box and the image along their rows
inline constexpr f32 kBoxHeight = 36;

// The box content row's padding, the same at both ends and on both axes.
inline constexpr f32 kInnerPadding = 6;
// What the padding leaves inside the box: the text column's size, the first box text's height.
inline constexpr f32 kInnerHeight = kBoxHeight - kInnerPadding - kInnerPadding;

// P: the height of column rows 1 and 8, and the y of the box's two children (the padding above
// them), so one value places both.
inline constexpr f32 kRowP = kInnerPadding;
// Q: the height of column rows 4 and 13; by definition as high as panel three's scroll-bar
// thumbs reach across their bars.
inline constexpr f32 kRowQ = panel_three::kThumbEdge;

// The text column: spacing between its two children, and the fixed height of the plain cell
// under the second box text (one 13-high line of text, 15.6, plus the spacing leaves 6.4).
inline constexpr f32 kTextColumnSpacing = 2;
inline constexpr f32 kSecondGridRowHeight = 6;

static_assert(kInnerHeight == 24, "the box leaves 24 inside for the first box text's fixed height");
static_assert(kRowP + kInnerHeight <= kBoxHeight, "the box's children lie inside the box");

}  // namespace ui::section_d
