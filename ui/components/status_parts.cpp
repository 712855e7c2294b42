#include "ui/components/status_parts.h"

namespace ui {

static_assert(tree::matches_row<IfPart39>("IfPart39"));

namespace {
// The row's entry that element 2 of its cache names (the x of its second child); the literal read
// of element 2 first (a shorter cache stops with 2).
f32 row_entry_2(Embedded12& e) { return kit::cache_jump(e.section_2_info_row_layout_cache, 2); }
}  // namespace

Result<InstanceHandle> IfPart39::create(InstanceWeak parent) {
  return kit::create<I, Embedded12>(std::move(parent), [](const kit::Install& in, I& r) {
    kit::init_embedded<&I::indicator_part>(in.self(), r);
    Embedded08& p = r.indicator_part;
    kit::set(p.height, kSide);
    kit::set(p.indicator.indeterminate, true);  // the number blank
    kit::set(p.width, kSide);
    in.bind(p.host_offset, &closure_01);
    kit::mark_constant(p.height, p.width);
  });
}

// Item 0: {the row's entry 2, afresh (0 with the owner gone); kRootY; kRootWidth; kSide}; items 1
// and 2 the part's own; any other item zeros.
ItemRect* IfPart39::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  I& r = self.as<I>();
  if (item == 0) {
    *out = {kit::from_owner<Embedded12>(r.self_ref, 0.0f, row_entry_2), kRootY, kRootWidth, kSide};
    return out;
  }
  if (item == 1 || item == 2) return Embedded08::item_rect(out, r.indicator_part, item);
  return tree::rect_zero(out);
}

f32 IfPart39::closure_01(InstanceHandle self) {
  return kit::from_owner<Embedded12>(self.as<I>().self_ref, 0.0f, row_entry_2);
}

}  // namespace ui
