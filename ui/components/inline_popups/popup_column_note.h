// The body of a note an inline popup shows as a row of its column: one text item (IfPart55 in
// InlinePopup07, IfPart59 in InlinePopup12). It sits N::kX from the popup's left, as wide as the
// popup less 28; its y and height are the entries of the popup's column cache (`layout_cache`)
// that elements N::kYElement and N::kHeightElement name (jump reads: the element read literally,
// past the end stops; an index past the end gives 0). It measures as its item's kind; kind
// N::kStringKind of item 0 is its text, N::text. With the popup gone: width -28, y and height 0.
//
//   struct IfPart55 : PopupColumnNote<IfPart55, InlinePopup07> { Cells10StringRecord item; ... };
//   in.bind(n.item.height, &closure_height);   // the member's create lists its registrations
//
// A member gives its record (`item`, `self_ref`), the constants above, `text` and its create;
// the body's closures and queries are instantiated where the popup is complete.
#pragma once

#include "ui/kit/kit.h"

namespace ui {

template <class N, class Popup>
struct PopupColumnNote {
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    N& n = self.as<N>();
    *out = kit::measured(n, orientation, [&](u32 o) { return measure(n.item, o); });
    return out;
  }
  // Item 0: {kX, y, width, height}, y, width and height read in that order; any other item zeros.
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    if (item != 0) return tree::rect_zero(out);
    N& n = self.as<N>();
    const f32 y = popup_jump(n, N::kYElement);
    const f32 width = SharedBinding::twin_width<N>(tree::upgrade_self(n.self_ref));
    const f32 height = popup_jump(n, N::kHeightElement);
    *out = {N::kX, y, width, height};
    return out;
  }
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    if (item != 0 || kind != N::kStringKind) return false;
    *out = N::text(self.as<N>());
    return true;
  }

  static f32 closure_height(InstanceHandle self) { return popup_jump(self.as<N>(), N::kHeightElement); }
  static CountedText closure_text(InstanceHandle self) { return N::text(self.as<N>()); }
  static f32 closure_width(InstanceHandle self) { return SharedBinding::twin_width<N>(std::move(self)); }

 private:
  // Element k of the popup's column cache read as the index of another element; 0 with it gone.
  static f32 popup_jump(N& n, u64 k) {
    return kit::from_owner<Popup>(n.self_ref, 0.0f, [k](Popup& p) { return kit::cache_jump(p.layout_cache, k); });
  }
  static LayoutConstraints measure(Cells10StringRecord& item, u32 o) { return kit::measure_text(item, o); }
  static LayoutConstraints measure(Cells16StringsRecord& item, u32 o) { return kit::measure_label(item, o); }
};

}  // namespace ui
