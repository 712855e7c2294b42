/*
 * Builds the label item of a check row and answers questions about it. create binds colour, font
 * size, height, text and width to the closures below. Apart from the font size, these read the
 * owning Embedded18 through self_ref at each evaluation and fall back to an empty or zero value
 * once it is gone. item_rect and closure_05 share slot_width, so the reported and the bound width
 * agree.
 */
#include "ui/components/list_rows/check_row_label.h"

#include "platform/window/metrics.h"

namespace ui {

static_assert(tree::matches_row<IfPart25>("IfPart25"));

namespace {
using E = Embedded18;

// The label's slot of the row box: the element its length pair (element 3) holds. The literal
// read of element 3 comes first (a cache of 3 or fewer elements stops with index 3).
f32 slot_width(E& e) { return kit::cache_jump(e.layout_cache, 3); }
// The layout cache holds a position and a length per child, so child 1 has its position in element
// 2 and its length in element 3.
f32 slot_x(E& e) { return kit::cache_jump(e.layout_cache, 2); }
}  // namespace

Result<InstanceHandle> IfPart25::create(InstanceWeak parent) {
  return kit::create<IfPart25, E>(std::move(parent), [](const kit::Install& in, IfPart25& r) {
    in.bind(r.text_item.color, &closure_01);
    in.bind(r.text_item.font_size, &closure_02);
    kit::set(r.text_item.font_weight, kWeight);
    in.bind(r.text_item.height, &closure_03);
    kit::set(r.text_item.text_option_1, kSetting1);
    in.bind(r.text_item.text, &closure_04);
    kit::set(r.text_item.text_option_2, kSetting2);
    in.bind(r.text_item.width, &closure_05);
    // Only the cells given plain values above are marked; the bound ones must stay out, as their
    // closures supply them.
    kit::mark_constant(r.text_item.font_weight, r.text_item.text_option_1, r.text_item.text_option_2);
  });
}

LayoutConstraints* IfPart25::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  IfPart25& r = self.as<IfPart25>();
  *out = kit::measured(r, orientation, [&](u32 o) { return kit::measure_text(r.text_item, o); });
  return out;
}

// Item 0: {x, 0, width, height}, read height, width, x; each 0 with the row gone.
ItemRect* IfPart25::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  if (item != 0) return tree::rect_zero(out);
  *out = kit::from_owner<E>(self.as<IfPart25>().self_ref, ItemRect{0, 0, 0, 0}, [](E& e) {
    const f32 h = e.row_height.get();
    const f32 w = slot_width(e);
    const f32 x = slot_x(e);
    return ItemRect{x, 0, w, h};
  });
  return out;
}

bool IfPart25::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  // A refusal leaves out untouched. Once accepted, the answer is true even with the row gone, and
  // the text is then empty.
  if (item != 0 || kind != 12) return false;
  *out = kit::from_owner<E>(self.as<IfPart25>().self_ref, CountedText(), [](E& e) { return e.label.get(); });
  return true;
}

Paint IfPart25::closure_01(InstanceHandle self) {
  return kit::from_owner<E>(self.as<IfPart25>().self_ref, Paint(), [](E& e) { return Paint::solid(e.state_color.get()); });
}
f32 IfPart25::closure_02(InstanceHandle self) {
  const InstanceHandle me = tree::upgrade_self(self.as<IfPart25>().self_ref);
  // The metric is widened to double, multiplied and narrowed again; with a factor of 1.0 the font
  // size equals the metric.
  return static_cast<f32>(f64{window::component_metric(me)} * kMetricFactor);
}
f32 IfPart25::closure_03(InstanceHandle self) {
  return kit::from_owner<E>(self.as<IfPart25>().self_ref, 0.0f, [](E& e) { return e.row_height.get(); });
}
CountedText IfPart25::closure_04(InstanceHandle self) {
  return kit::from_owner<E>(self.as<IfPart25>().self_ref, CountedText(), [](E& e) { return e.label.get(); });
}
f32 IfPart25::closure_05(InstanceHandle self) {
  return kit::from_owner<E>(self.as<IfPart25>().self_ref, 0.0f, [](E& e) { return slot_width(e); });
}

}  // namespace ui
