#include "ui/components/row_activity_indicator.h"

namespace ui {
namespace {
// The block's entry 2 (the x of its second child); 0 with the block gone.
f32 block_entry_2(IfPart16& r) {
  return kit::from_owner<IfPart18>(r.self_ref, 0.0f, [](IfPart18& b) { return kit::cache_jump(b.layout_cache, 2); });
}
}  // namespace

Result<InstanceHandle> IfPart16::create(InstanceWeak parent) {
  return kit::create<I, IfPart18>(std::move(parent), [](const kit::Install& in, I& r) {
    kit::init_embedded<&I::indicator_part>(in.self(), r);
    Embedded08& p = r.indicator_part;
    kit::set(p.height, kSide);
    kit::set(p.indicator.indeterminate, true);
    kit::set(p.width, kSide);
    in.bind(p.host_offset, &closure_01);
    kit::mark_constant(p.height, p.width);
  });
}

// Item 0: {entry 2 of the block, afresh; kIndicatorY; kIndicatorWidth; kSide}; items 1 and 2 the
// part's own; any other item zeros.
ItemRect* IfPart16::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  I& r = self.as<I>();
  if (item == 0) {
    *out = {block_entry_2(r), kIndicatorY, kIndicatorWidth, kSide};
    return out;
  }
  if (item == 1 || item == 2) return Embedded08::item_rect(out, r.indicator_part, item);
  return tree::rect_zero(out);
}

f32 IfPart16::closure_01(InstanceHandle self) { return block_entry_2(self.as<I>()); }

}  // namespace ui
