/*
 * Lays out, measures and colours a title text stacked over a thin rule. The owner supplies the
 * title and the width; a solve along the column turns the text's measured height and the rule's
 * constant record into cached positions and sizes. The text's height binding and the rectangle
 * query both read that cache, so they agree. Separate measurements publish the part's size limits
 * to the owner.
 */
#include "ui/parts/embedded05.h"

namespace ui {
namespace {

// The column's two records for one orientation: the text measured, the rule constant.
struct ColumnItems {
  LayoutConstraints items[2];
};
// Orientation 0 is across the column (x), any other value along it (y). The text comes first, and
// that order fixes the cache indices used below.
ColumnItems column_items(Embedded05& p, u32 orientation) {
  const WindowPort port = kit::window_of(p.self_ref);
  const ItemLocator text = kit::locator(p.self_ref, kit::node_of<&Embedded05::text_item>(p.self_ref));
  return {{kit::measure_text(p.text_item, orientation),
           orientation == 0 ? Embedded05::kRuleInfoX : Embedded05::kRuleInfoY}};
}

}  // namespace

void Embedded05::init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<Embedded05>(std::move(part), std::move(context), tree_index, first_child,
                             [](const kit::Install& in, Embedded05& p) {
                               in.bind(p.column_layout, &closure_column_solve);
                               in.bind(p.horizontal_constraints, &closure_measure_x);
                               in.bind(p.vertical_constraints, &closure_measure_y);
                               kit::set(p.title, CountedText());
                               in.bind(p.text_item.color, &closure_text_color);
                               kit::set(p.text_item.font_size, 15.0f);
                               kit::set(p.text_item.font_weight, 600);
                               in.bind(p.text_item.height, &closure_text_height);
                               in.bind(p.text_item.text, &closure_text);
                               in.bind(p.text_item.width, &closure_text_width);
                               in.bind(p.rule_item.paint, &closure_rule_color);
                               // Marked only after the size and weight above have been written.
                               kit::mark_constant(p.text_item.font_size, p.text_item.font_weight,
                                                  p.text_item.text_option_1, p.text_item.text_option_2);
                             });
}

ItemRect* Embedded05::read_layout_arrays(ItemRect* out, Embedded05& p, u32 local) {
  // The rule's y comes from the cache, but its height is the constant: with a cached y of 29 it
  // covers 29 to 30.
  if (local == 2) {
    *out = {0, kit::cache_at(p.column_layout, 2), p.width.get(), kRuleHeight};
  } else {
    const f32 y = kit::cache_at(p.column_layout, 0);
    *out = {0, y, p.width.get(), kit::cache_at(p.column_layout, 1)};
  }
  return out;
}

CountedArray<f32> Embedded05::closure_column_solve(InstanceHandle self) {
  const ColumnItems c = column_items(self.as<Embedded05>(), 1);
  // Solves for the fixed height of 30, without spacing or padding, whatever height the owner
  // gives.
  return layout::solve_box(layout::BoxLayoutInput{kColumnHeight, 0, 0, 0, 0, c.items, 2}, nullptr, 0);
}

LayoutConstraints Embedded05::closure_measure_x(InstanceHandle self) {
  const ColumnItems c = column_items(self.as<Embedded05>(), 0);
  // Both items share the x axis, so their limits are combined rather than added.
  return layout::box_info_across(c.items, 2, {0, 0});
}

LayoutConstraints Embedded05::closure_measure_y(InstanceHandle self) {
  const ColumnItems c = column_items(self.as<Embedded05>(), 1);
  // Heights add up here: a text preferring 18 and the rule's 1 give 19, independent of the 30 used
  // by the solve.
  return layout::box_info_along(c.items, 2, 0, {0, 0}, 0);
}

Paint Embedded05::closure_text_color(InstanceHandle self) {
  return kit::pick(kit::scheme_flag(self.as<Embedded05>().self_ref).flag.get(), 0xFFE8E8E8, 0xFF000000);
}

f32 Embedded05::closure_text_height(InstanceHandle self) { return kit::cache_at(self.as<Embedded05>().column_layout, 1); }

CountedText Embedded05::closure_text(InstanceHandle self) { return self.as<Embedded05>().title.get(); }

f32 Embedded05::closure_text_width(InstanceHandle self) { return self.as<Embedded05>().width.get(); }

Paint Embedded05::closure_rule_color(InstanceHandle self) {
  // Tests the same flag as the text colour, so both switch together.
  return kit::pick(kit::scheme_flag(self.as<Embedded05>().self_ref).flag.get(), 0xFF292828, 0xFF7C7B71);
}

}  // namespace ui
