// Layout information of the built-in item kinds: the LayoutConstraints an item reports along one
// orientation, from the values of its cells. The record-level forms (item record, orientation,
// measurement argument, window port, item locator) read the item's cells with dependency
// tracking and then call these; the values are measured with platform/layout/text_metrics.h.
//
//   TextItemValues label{strings::as_text(text), /*font_size=*/12, /*wrap=*/false};
//   LayoutConstraints w = layout::item_layout_info(label, /*orientation=*/0, /*hint=*/0);
//   // w.min == w.preferred == the text's width, w.max unbounded, w.stretch 0
//
// The measurement argument (`hint`, one constant at every call site) is the width at which a
// wrapping text breaks its lines; items that do not wrap ignore it.
//
// Rules per kind (orientation 0 = horizontal, any other code = vertical):
//   text (item_layout_info, item_layout_info_b for the second text kind): horizontal: preferred =
//     the widest line; min = preferred, or one advance when the text wraps. vertical: min =
//     preferred = the height of its lines (wrapped at the hint when it wraps). max unbounded,
//     stretch 0, percentages {100, 0}.
//   text input (item_layout_info_e): horizontal: preferred = the text's width plus one advance
//     for the caret, min = one advance, stretch 1. vertical: min = preferred = the height of its
//     lines, stretch 0. max unbounded.
//   image (item_layout_info_c, item_layout_info_d): preferred = the natural width or height,
//     min 0, max unbounded, stretch 0.
//   rectangle and other items without content: LayoutConstraints::DEFAULT (grows by stretch 1).
#pragma once

#include <string_view>

#include "platform/values/layout_constraints.h"

namespace ui::layout {

struct TextItemValues {
  std::string_view text;  // valid for the call
  f32 font_size = 0;      // not above 0: the metric's default size
  bool wrap = false;
};

struct TextInputValues {
  std::string_view text;
  f32 font_size = 0;
};

struct ImageItemValues {
  u32 natural_width = 0;   // the image's natural size (images::natural_size); 0 for no image
  u32 natural_height = 0;
};

LayoutConstraints item_layout_info(const TextItemValues& item, u32 orientation, f32 hint) noexcept;
inline LayoutConstraints item_layout_info_b(const TextItemValues& item, u32 orientation, f32 hint) noexcept {
  return item_layout_info(item, orientation, hint);
}
LayoutConstraints item_layout_info_c(const ImageItemValues& item, u32 orientation) noexcept;
inline LayoutConstraints item_layout_info_d(const ImageItemValues& item, u32 orientation) noexcept {
  return item_layout_info_c(item, orientation);
}
LayoutConstraints item_layout_info_e(const TextInputValues& item, u32 orientation, f32 hint) noexcept;
LayoutConstraints empty_item_layout_info() noexcept;

}  // namespace ui::layout
