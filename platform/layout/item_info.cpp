/*
 * Builds constraints from a text measurement or an image's natural size, picking width or height
 * by orientation. Text widths are measured without wrapping; only the height of a wrapping text
 * depends on the hint.
 */
#include "platform/layout/item_info.h"

#include "platform/layout/sizing.h"
#include "platform/layout/text_metrics.h"

namespace ui::layout {
namespace {

LayoutConstraints content(f32 min, f32 preferred, f32 stretch) noexcept {
  return LayoutConstraints{kUnbounded, 100, min, 0, preferred, stretch};
}

}  // namespace

LayoutConstraints item_layout_info(const TextItemValues& item, u32 orientation, f32 hint) noexcept {
  if (orientation_from_code(orientation) == Orientation::horizontal) {
    const text_metrics::TextExtent e = text_metrics::measure(item.text, item.font_size, 0);
    // A wrapping text can shrink to one code point per line, so at font size 10 \"hello\" has min
    // 6 and preferred 30. An empty longest line needs no width at all.
    const f32 min = item.wrap ? (e.longest_line == 0 ? 0 : text_metrics::advance(item.font_size)) : e.width;
    return content(min, e.width, 0);
  }
  // With font size 10 and hint 20, three code points fit per line, so a wrapping \"hello\" takes
  // two lines and reports 24.
  const text_metrics::TextExtent e = text_metrics::measure(item.text, item.font_size, item.wrap ? hint : 0);
  return content(e.height, e.height, 0);
}

LayoutConstraints item_layout_info_c(const ImageItemValues& item, u32 orientation) noexcept {
  const bool horizontal = orientation_from_code(orientation) == Orientation::horizontal;
  return content(0, static_cast<f32>(horizontal ? item.natural_width : item.natural_height), 0);
}

LayoutConstraints item_layout_info_e(const TextInputValues& item, u32 orientation, f32 hint) noexcept {
  (void)hint;  // a text input does not wrap
  const text_metrics::TextExtent e = text_metrics::measure(item.text, item.font_size, 0);
  if (orientation_from_code(orientation) == Orientation::horizontal) {
    // The caret's advance is added even to an empty text, which keeps an empty input one advance
    // wide.
    const f32 caret = text_metrics::advance(item.font_size);
    return content(caret, e.width + caret, 1);
  }
  return content(e.height, e.height, 0);
}

LayoutConstraints empty_item_layout_info() noexcept { return LayoutConstraints::DEFAULT; }

}  // namespace ui::layout
