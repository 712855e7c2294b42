/*
 * Supplies the single text label of a notice shown inside a popup. The create call fixes the
 * label's colour and binds its height, width and text; y and height are looked up through the
 * popup's layout cache, the text comes from a global cell. The rectangle and string queries do not
 * read the label's own cells but recompute through the same helpers as the bindings, so a new
 * source has to reach both paths.
 */
#include "ui/components/popup_notice.h"

#include "ui/components/inline_popup12.h"

namespace ui {
namespace {

// Global06's fourteenth cell, through the notice's own context.
CountedText notice_text(IfPart59& n) { return kit::globals_of(n.self_ref).global06->cell<14>().get(); }

// Element k of the popup's column cache read as the index of another element.
f32 popup_jump(IfPart59& n, u64 k) {
  // The lookup takes two steps: if element k holds 5, the result is entry 5 and not element k
  // itself. With the popup gone the result is 0.
  return kit::from_owner<InlinePopup12>(n.self_ref, 0.0f,
                                        [k](InlinePopup12& p) { return kit::cache_jump(p.layout_cache, k); });
}

}  // namespace

u32 IfPart59::holding_index(void* popup) { return kit::holding_index<&InlinePopup12::notice_if>(popup); }

Result<InstanceHandle> IfPart59::create(InstanceWeak parent) {
  return kit::create<IfPart59, InlinePopup12>(std::move(parent), [](const kit::Install& in, IfPart59& n) {
    kit::set(n.item.color, kit::solid(kOrange));
    in.bind(n.item.height, &closure_height);
    kit::set(n.item.cell_7, 3);
    in.bind(n.item.text, &closure_text);
    in.bind(n.item.width, &closure_width);
    kit::set(n.item.cell_11, 1);
    // Height, text and width are bound, so their values can change after the create and they are
    // absent from this list.
    kit::mark_constant(n.item.color, n.item.text_b, n.item.cell_10, n.item.font_size, n.item.font_weight, n.item.cell_7,
                       n.item.cell_13, n.item.cell_12, n.item.paint_b, n.item.cell_16, n.item.cell_15, n.item.cell_8,
                       n.item.cell_11);
  });
}

LayoutConstraints* IfPart59::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  IfPart59& n = self.as<IfPart59>();
  *out = kit::measured(n, orientation, [&](u32 o) { return kit::measure_label(n.item, o); });
  return out;
}

ItemRect* IfPart59::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  if (item != 0) return tree::rect_zero(out);
  IfPart59& n = self.as<IfPart59>();
  const f32 y = popup_jump(n, kYElement);
  // The width helper expects the handle that a binding receives, so one is made here from the self
  // reference.
  const f32 width = SharedBinding::twin_width<IfPart59>(tree::upgrade_self(n.self_ref));
  const f32 height = popup_jump(n, kHeightElement);
  *out = {kX, y, width, height};
  return out;
}

bool IfPart59::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  if (item != 0 || kind != kStringKind) return false;
  *out = notice_text(self.as<IfPart59>());
  return true;
}

f32 IfPart59::closure_width(InstanceHandle self) { return SharedBinding::twin_width<IfPart59>(std::move(self)); }
f32 IfPart59::closure_height(InstanceHandle self) { return popup_jump(self.as<IfPart59>(), kHeightElement); }
CountedText IfPart59::closure_text(InstanceHandle self) { return notice_text(self.as<IfPart59>()); }

}  // namespace ui
