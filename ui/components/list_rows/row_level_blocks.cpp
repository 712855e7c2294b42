#include "ui/components/list_rows/row_level_blocks.h"

namespace ui {

// Horizontal: a fixed 180 with stretch 1 over the default record; vertical: at least
// kBarMinHeight over the bar's base, no stretch.
LayoutConstraints BarRowShape::bar_cell(u32 orientation) {
  const LayoutConstraints m = layout::merge_constraints(kLayoutDefault, kLayoutDefault);
  if (orientation == 0) return {kBarWidth, m.max_percent, kBarWidth, m.min_percent, m.preferred, kBarStretch};
  const LayoutConstraints m2 = layout::merge_constraints(kBarVerticalBase, m);
  return {m2.max, m2.max_percent, kBarMinHeight, m2.min_percent, m2.preferred, 0};
}

Result<InstanceHandle> IfPart19::create(InstanceWeak parent) {
  return kit::create<P, RepeatedRow11Content>(std::move(parent), [](const kit::Install& in, P& r) {
    Body::install_label_and_bar(in, r);
    Body::mark_label_and_bar(r);
  });
}

// The label's and the bar's registrations, then the trailing text's (closures 11 to 13); the
// label's and the bar's marks, then the trailing text's.
Result<InstanceHandle> IfPart20::create(InstanceWeak parent) {
  return kit::create<P, RepeatedRow11Content>(std::move(parent), [](const kit::Install& in, P& r) {
    Body::install_label_and_bar(in, r);
    kit::set(r.trailing_text.color, kit::solid(kTrailingColour));
    in.bind(r.trailing_text.height, &Body::closure_height);          // closure_11: H(7)
    in.bind(r.trailing_text.text, &closure_12);
    kit::set(r.trailing_text.text_option_2, 1);
    in.bind(r.trailing_text.width, &closure_13);
    Body::mark_label_and_bar(r);
    kit::mark_constant(r.trailing_text.color, r.trailing_text.font_size, r.trailing_text.font_weight,
                       r.trailing_text.text_option_1, r.trailing_text.text_option_2);
  });
}

}  // namespace ui
