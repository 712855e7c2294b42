/*
 * Assembles two forms of a list row's content: a label with a progress bar, and the same with a
 * trailing text. Both create calls embed the bar, bind the row's layout cache and its two
 * constraint records, wire label and bar to bindings taken from Body, and last mark the cells that
 * stay fixed. Within a row one height binding serves the label, the bar and any trailing text, so
 * their heights change together. The bar's own constraints are worked out from constants alone.
 */
#include "ui/components/row_level_blocks.h"

namespace ui {

// Horizontal: a fixed 180 with stretch 1 over the default record; vertical: at least
// kBarMinHeight over the bar's base, no stretch.
LayoutConstraints BarRowShape::bar_cell(u32 orientation) {
  // Merging the default record with itself supplies the percent and preferred values used for the
  // horizontal case and the input of the vertical merge.
  const LayoutConstraints m = layout::merge_constraints(kLayoutDefault, kLayoutDefault);
  // The same width goes in as maximum and as minimum, which is what makes it fixed; the stretch is
  // written directly and not taken from the merge.
  if (orientation == 0) return {kBarWidth, m.max_percent, kBarWidth, m.min_percent, m.preferred, kBarStretch};
  const LayoutConstraints m2 = layout::merge_constraints(kBarVerticalBase, m);
  // The maximum, both percents and the preferred value come from the merge; its minimum and
  // stretch are replaced by kBarMinHeight and 0.
  return {m2.max, m2.max_percent, kBarMinHeight, m2.min_percent, m2.preferred, 0};
}

Result<InstanceHandle> IfPart19::create(InstanceWeak parent) {
  return kit::create<P, RepeatedRow11Content>(std::move(parent), [](const kit::Install& in, P& r) {
    kit::init_embedded<&P::bar>(in.self(), r);
    in.bind(r.layout_cache, &Body::closure_layout_cache);            // closure_01
    in.bind(r.layout_horizontal, &Body::closure_layout_horizontal);  // closure_02
    in.bind(r.layout_vertical, &Body::closure_layout_vertical);      // closure_03
    in.bind(r.label.color, &Body::closure_label_color);              // closure_04
    in.bind(r.label.height, &Body::closure_height);                  // closure_05: H(5)
    in.bind(r.label.text, &Body::closure_label_text);                // closure_06
    kit::set(r.label.text_option_2, 1);
    in.bind(r.label.width, &Body::closure_label_width);              // closure_07: C(1)
    in.bind(r.bar.height, &Body::closure_height);                    // closure_08: H(5)
    in.bind(r.bar.progress, &Body::closure_bar_progress);            // closure_09
    kit::set(r.bar.width, Body::kBarWidth);
    in.bind(r.bar.position_1, &Body::closure_bar_position);          // closure_10: C(2)
    // The bar's position_1 is bound and therefore not listed, while position_2 gets no value from
    // the row and counts as fixed.
    kit::mark_constant(r.label.font_size, r.label.font_weight, r.label.text_option_1, r.label.text_option_2,
                       r.bar.width, r.bar.position_2);
  });
}

Result<InstanceHandle> IfPart20::create(InstanceWeak parent) {
  return kit::create<P, RepeatedRow11Content>(std::move(parent), [](const kit::Install& in, P& r) {
    kit::init_embedded<&P::bar>(in.self(), r);
    in.bind(r.layout_cache, &Body::closure_layout_cache);            // closure_01
    in.bind(r.layout_horizontal, &Body::closure_layout_horizontal);  // closure_02
    in.bind(r.layout_vertical, &Body::closure_layout_vertical);      // closure_03
    in.bind(r.label.color, &Body::closure_label_color);              // closure_04
    in.bind(r.label.height, &Body::closure_height);                  // closure_05: H(7)
    in.bind(r.label.text, &Body::closure_label_text);                // closure_06
    kit::set(r.label.text_option_2, 1);
    in.bind(r.label.width, &Body::closure_label_width);              // closure_07: C(1)
    in.bind(r.bar.height, &Body::closure_height);                    // closure_08: H(7)
    in.bind(r.bar.progress, &Body::closure_bar_progress);            // closure_09
    kit::set(r.bar.width, Body::kBarWidth);
    in.bind(r.bar.position_1, &Body::closure_bar_position);          // closure_10: C(2)
    kit::set(r.trailing_text.color, kit::solid(kTrailingColour));
    in.bind(r.trailing_text.height, &Body::closure_height);          // closure_11: H(7)
    // The trailing text's content and width have bindings of their own, unlike its height, which
    // reuses the one for label and bar.
    in.bind(r.trailing_text.text, &closure_12);
    kit::set(r.trailing_text.text_option_2, 1);
    in.bind(r.trailing_text.width, &closure_13);
    kit::mark_constant(r.label.font_size, r.label.font_weight, r.label.text_option_1, r.label.text_option_2,
                       r.bar.width, r.bar.position_2, r.trailing_text.color, r.trailing_text.font_size,
                       r.trailing_text.font_weight, r.trailing_text.text_option_1, r.trailing_text.text_option_2);
  });
}

}  // namespace ui
