// Embedded05: a popup's title, a text above a thin rule in a column 30 high; colours follow the
// window's scheme. Three items: the root (local 0), the text (1) and the rule (2).
#pragma once

#include "ui/kit/kit.h"

namespace ui {

struct Embedded05 {
  EmptyItemRecord root_item;                        // local 0
  Cells10StringRecord text_item;                    // local 1
  Cells1PaintRecord rule_item;                      // local 2
  PropertyCell<CountedArray<f32>> column_layout;    // [0] text y, [1] text height, [2] rule y
  PropertyCell<LayoutConstraints> horizontal_constraints;
  PropertyCell<LayoutConstraints> vertical_constraints;
  PropertyCell<CountedText> title;                  // input
  PropertyCell<f32> width;                          // input: the part's and both children's width
  PropertyCell<f32> x;                              // input, not read by the part
  PropertyCell<f32> y;                              // input, not read by the part
  SelfRefBlock self_ref;

  static constexpr f32 kColumnHeight = 30.0f;
  static constexpr f32 kRuleHeight = 1.0f;  // the rule's height
  // The rule's own layout information across (x) and along (y) the column.
  static constexpr LayoutConstraints kRuleInfoX = LayoutConstraints::DEFAULT;
  static constexpr LayoutConstraints kRuleInfoY{kRuleHeight, 100, kRuleHeight, 0, kRuleHeight, 0};

  using fields = kit::Fields<&Embedded05::root_item, &Embedded05::text_item, &Embedded05::rule_item,
                             &Embedded05::column_layout, &Embedded05::horizontal_constraints,
                             &Embedded05::vertical_constraints, &Embedded05::title, &Embedded05::width, &Embedded05::x,
                             &Embedded05::y, &Embedded05::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&Embedded05::root_item>(kEmptyItemKind, kit::item<&Embedded05::text_item>(kTextKind),
                                             kit::item<&Embedded05::rule_item>(kPaintOnlyKind));
  }

  Embedded05() = default;
  Embedded05(Embedded05&&) = default;
  ~Embedded05() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);
  // The rectangle of child item `local` (1 text, 2 rule; any other index: the text).
  static ItemRect* read_layout_arrays(ItemRect* out, Embedded05& part, u32 local);

  static CountedArray<f32> closure_column_solve(InstanceHandle self);
  static LayoutConstraints closure_measure_x(InstanceHandle self);
  static LayoutConstraints closure_measure_y(InstanceHandle self);
  static Paint closure_text_color(InstanceHandle self);
  static f32 closure_text_height(InstanceHandle self);
  static CountedText closure_text(InstanceHandle self);
  static f32 closure_text_width(InstanceHandle self);
  static Paint closure_rule_color(InstanceHandle self);
};

}  // namespace ui
