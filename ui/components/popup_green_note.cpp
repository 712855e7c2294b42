/*
 * Builds a green text element that lives inside InlinePopup07 and takes its place from it. Its
 * vertical position and height are looked up through the popup's layout cache, its width comes
 * from a shared binding, and its wording from the global texts. The item queries recompute these
 * values from the same sources as the bound cells, so the two must be changed together.
 */
#include "ui/components/popup_green_note.h"

#include "ui/components/inline_popup07.h"

namespace ui {
namespace {

// Element k of the popup's column cache read as the index of another element; 0 with it gone.
f32 popup_jump(IfPart55& n, u64 k) {
  return kit::from_owner<InlinePopup07>(n.self_ref, 0.0f,
                                        [k](InlinePopup07& p) { return kit::cache_jump(p.layout_cache, k); });
}

}  // namespace

u32 IfPart55::holding_index(void* popup) { return kit::holding_index<&InlinePopup07::text_slot>(popup); }

Result<InstanceHandle> IfPart55::create(InstanceWeak parent) {
  return kit::create<IfPart55, InlinePopup07>(std::move(parent), [](const kit::Install& in, IfPart55& n) {
    kit::set(n.item.color, kit::solid(kGreen));
    in.bind(n.item.height, &closure_height);
    in.bind(n.item.text, &closure_text);
    in.bind(n.item.width, &closure_width);
    kit::mark_constant(n.item.color, n.item.font_size, n.item.font_weight, n.item.text_option_1, n.item.text_option_2);
  });
}

LayoutConstraints* IfPart55::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  // The text is measured only for the orientation that kit::measured passes to the lambda.
  IfPart55& n = self.as<IfPart55>();
  *out = kit::measured(n, orientation, [&](u32 o) { return kit::measure_text(n.item, o); });
  return out;
}

ItemRect* IfPart55::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  // The element has a single item, 0; other numbers get a zero rectangle.
  if (item != 0) return tree::rect_zero(out);
  IfPart55& n = self.as<IfPart55>();
  const f32 y = popup_jump(n, kYElement);
  // This is the same helper closure_width uses, which keeps the reported width equal to the bound
  // one.
  const f32 width = SharedBinding::twin_width<IfPart55>(tree::upgrade_self(n.self_ref));
  const f32 height = popup_jump(n, kHeightElement);
  *out = {kX, y, width, height};
  return out;
}

bool IfPart55::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  // On a false return out is not written.
  if (item != 0 || kind != kStringKind) return false;
  *out = kit::globals_of(self.as<IfPart55>().self_ref).global_texts->text(kText).get();
  return true;
}

f32 IfPart55::closure_height(InstanceHandle self) { return popup_jump(self.as<IfPart55>(), kHeightElement); }
CountedText IfPart55::closure_text(InstanceHandle self) {
  return kit::globals_of(self.as<IfPart55>().self_ref).global_texts->text(kText).get();
}
f32 IfPart55::closure_width(InstanceHandle self) { return SharedBinding::twin_width<IfPart55>(std::move(self)); }

static_assert(tree::matches_row<IfPart55>("IfPart55"));

}  // namespace ui
