// The conditional part that is nothing but a square Embedded08 spinning (indeterminate) inside a
// row of its owner: IfPart16 in a list row's first block, IfPart39 in panel three's information
// row. One body; each member gives its site:
//
//     member    owner       slot             side  owner cache read for x
//     IfPart16  IfPart18    indicator_slot   18    layout_cache
//     IfPart39  Embedded12  if_part_39_slot  20    section_2_info_row_layout_cache
//
//   indicator.indicator_part.indicator.indeterminate.get();   // true from the create on
//   IfPart16::layout_constraints(&c, ref, 0);                  // {side, f2, side, f4, f5, 0}
//
// Items: 0 the part's root, 1 the indicator's root, 2 its path (the part's own geometry). Item 0
// sits at {x, 0, side, side}, x being the owner's row entry that element 2 of its cache names
// (the x of the row's second child); with the owner gone x is 0.
#pragma once

#include "runtime/tree/cell_members.h"
#include "ui/components/small_parts/embedded08.h"

namespace ui {

// The site of one member, specialised beside the member's owner: `slot` (the owner's slot that
// holds it; its class is the owner), `cache` (the owner's row cache the x comes from) and `side`.
template <class Tag>
struct SpinningIndicatorSite;

template <class Tag>
struct SpinningIndicator {
  using Site = SpinningIndicatorSite<Tag>;

  Embedded08 indicator_part;
  ParentedSelfRefBlock self_ref;  // parent: the owner (the class of Site::slot)

  static constexpr f32 kSide = Site::side;       // width, height and the pinned constraints
  static constexpr f32 kIndicatorY = 0;          // y of item 0
  static constexpr f32 kIndicatorWidth = kSide;  // width of item 0 along the owner's row
  static constexpr f64 kLimitNumber = 1;         // the number of string kind 16

  using I = SpinningIndicator;
  using fields = kit::Fields<&I::indicator_part, &I::self_ref>;
  static constexpr auto item_tree() { return kit::part<&I::indicator_part>(); }
  static u32 holding_index(void* owner) { return kit::holding_index<Site::slot>(owner); }

  SpinningIndicator() = default;
  SpinningIndicator(SpinningIndicator&&) = default;
  ~SpinningIndicator() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    return kit::create<I, Owner>(std::move(parent), [](const kit::Install& in, I& r) {
      kit::init_embedded<&I::indicator_part>(in.self(), r);
      Embedded08& p = r.indicator_part;
      kit::set(p.height, kSide);
      kit::set(p.indicator.indeterminate, true);  // the number blank
      kit::set(p.width, kSide);
      in.bind(p.host_offset, &closure_01);
      kit::mark_constant(p.height, p.width);
    });
  }
  static void init_instance(void* record) { kit::init_instance<I>(record); }

  // The part's layout cells with the first and third values pinned to kSide and no stretch.
  static constexpr auto layout_constraints =
      SharedLayout::cells_20<&Embedded08::layout_horizontal, &Embedded08::layout_vertical, kSide>;
  // Item 0: {the owner's entry, afresh; kIndicatorY; kIndicatorWidth; kSide}; items 1 and 2 the
  // part's own; any other item zeros.
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    I& r = self.as<I>();
    if (item == 0) {
      *out = {owner_entry_2(r), kIndicatorY, kIndicatorWidth, kSide};
      return out;
    }
    if (item == 1 || item == 2) return Embedded08::item_rect(out, r.indicator_part, item);
    return tree::rect_zero(out);
  }
  static constexpr auto item_role = SharedItemRole::root_15;
  static constexpr auto item_string_property =
      &SharedItemText::member<tree::TextSource<0, 15, &tree::text_of_cell<&Embedded08::value_text>>,
                              tree::TextSource<0, 16, &tree::number_text<kLimitNumber>>,
                              tree::TextSource<0, 17, &tree::number_text<0.0>>>;

  static f32 closure_01(InstanceHandle self) { return owner_entry_2(self.as<I>()); }  // indicator_part.host_offset

 private:
  using Owner = tree::MemberClass<Site::slot>;
  // The owner's row entry that element 2 of its cache names; the literal read of element 2 first
  // (a shorter cache stops with 2). 0 with the owner gone.
  static f32 owner_entry_2(I& r) {
    return kit::from_owner<Owner>(r.self_ref, 0.0f, [](Owner& o) { return kit::cache_jump(o.*Site::cache, 2); });
  }
};

}  // namespace ui
