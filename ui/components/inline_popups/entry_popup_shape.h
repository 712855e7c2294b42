// What the root's popups with entries share besides the inline shape (inline_shape.h): the
// entries are ConditionalTrio parts whose own items are answered by the part, and the popups'
// actions reach the global records' callback fields.
//
//   case 10 ... 16: return EntryShape::rect(out, r.action_1, item);   // the part's own geometry
//   EntryShape::text(r.action_1, item, kind, out);                     // its root: kinds by the part
#pragma once

#include "ui/components/inline_shape.h"
#include "ui/kit/kit.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

struct EntryShape {
  // The part's item for the popup's item `item` (its root or one of its own items).
  static u32 local(const ConditionalTrio& entry, u32 item) noexcept {
    return item == entry.self_ref.own_index ? 0 : kit::part_local_index(item, entry.self_ref.first_child);
  }
  static ItemRect* rect(ItemRect* out, ConditionalTrio& entry, u32 item) {
    return ConditionalTrio::dispatch_kind5(out, entry, local(entry, item));
  }
  // The part's own answers, for its root item and its own items alike.
  static bool text(ConditionalTrio& entry, u32 item, u32 kind, CountedText* out) {
    return ConditionalTrio::string_property_01(entry, local(entry, item), kind, out);
  }
  // Action 0 on the part's root activates it; anything else does nothing.
  static void action(ConditionalTrio& entry, u32 item, const ItemAction* a) {
    if (item == entry.self_ref.own_index) ConditionalTrio::item_action(entry, 0, a);
  }
  // The item action of a popup whose one entry is its `button`: the entry's on its root.
  template <class R>
  static void button_action(InstanceRef self, u32 item, const ItemAction* a) {
    action(self.as<R>().button, item, a);
  }
  // Whether `item` is the part's root or one of its own items.
  static bool holds(const ConditionalTrio& entry, u32 item) noexcept {
    return item == entry.self_ref.own_index ||
           (item >= entry.self_ref.first_child && item < entry.self_ref.first_child + kOwnItems);
  }
  static constexpr u32 kOwnItems = 7;  // the part's nodes below its root

  // The part as a child of a row, in the form of the action parts' own constraints:
  // horizontally its layout_h with its smallest width as third value, vertically its layout_v
  // with the larger of its row's third value and kMinExtent (a NaN row value: kMinExtent); no
  // stretch either way.
  static LayoutConstraints row_form(ConditionalTrio& p, u32 orientation) {
    if (orientation == 0) {
      const LayoutConstraints h = p.layout_h.get();
      return {h.max, h.max_percent, p.min_width.get(), h.min_percent, h.preferred, 0};
    }
    const LayoutConstraints v = p.layout_v.get();
    const LayoutConstraints row = p.row_info_v.get();
    return {v.max, v.max_percent, tree::larger_or_constant(row.min, ConditionalTrio::kMinExtent), v.min_percent,
            v.preferred, 0};
  }
  // Where the items of a popup with live parts lie (InlinePopup05 and 07), its button the part
  // `button`: items 0 to 2 fill the popup; items 3 to `last_text` are the column's rows 0 on (the
  // header part's root, then the texts); `row` is the button row (column row `row` - 3); the
  // header part's own two items are `header` and the one after; the button's root sits in the
  // button row at the row cache's pair `button_pair` (x read, then width), as high as the button
  // row (the column cache, read last); the button's own items are the part's; any other item
  // (the slots' nodes among them) zeros.
  struct LiveItems {
    u32 last_text, row, header, button;
    u64 button_pair;
  };
  template <class R>
  static ItemRect* live_rect(ItemRect* out, R& r, u32 item, const LiveItems& at) {
    using S = InlineShape;
    if (item <= 2) return S::full(out, r.root_item);
    if (item <= at.last_text) return S::column_row(out, r, item - 3);
    if (item == at.row) return S::column_row(out, r, at.row - 3);
    if (item == at.header || item == at.header + 1) return S::header_item(out, r, item);
    if (item == at.button) {
      const f32 x = kit::cache_at(r.row_cache, 2 * at.button_pair);
      const f32 width = kit::cache_at(r.row_cache, 2 * at.button_pair + 1);
      *out = {x, 0, width, kit::cache_at(r.layout_cache, 2 * u64{at.row - 3} + 1)};
      return out;
    }
    if (item >= r.button.self_ref.first_child && holds(r.button, item)) return rect(out, r.button, item);
    return tree::rect_zero(out);
  }

  // A row of constraints fixed to `length` with the given stretch.
  static constexpr LayoutConstraints fixed(LayoutConstraints c, f32 max, f32 min, f32 stretch) noexcept {
    c.max = max;
    c.min = min;
    c.stretch = stretch;
    return c;
  }
};

}  // namespace ui
