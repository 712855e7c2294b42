// IfPart39, IfPart41 and IfPart42: the conditional parts of the information row of Embedded12's
// second section (the row: the info text, IfPart39, IfPart40, a spacer, IfPart41, IfPart42).
//
//  - IfPart39, while Global09 cell 7 holds: an Embedded08 indicator of 20 x 20 whose number is
//    blank (the indicator runs indeterminate); its x is the row's entry that element 2 of the
//    row's cache names; it gives the row constraints pinned to 20 with no stretch. The body is
//    the spinning indicator part's (ui/components/small_parts/spinning_indicator_part.h).
//  - IfPart41 and IfPart42 (twins, one body): a ConditionalTrio 220 wide, captioned with a
//    GlobalTexts text, as high as the row (element 1 of the body's cache), its x the row's entry
//    its slot names; activating it calls a Global09 slot.
//
//     member    caption  x entry  activation
//     IfPart41  21       8        Global09 slot 4
//     IfPart42  37       10       Global09 slot 1
//
// With Embedded12 gone the owner-derived values are 0.
#pragma once

#include "runtime/tree/cell_members.h"
#include "ui/components/small_parts/spinning_indicator_part.h"
#include "ui/parts/conditional_trio.h"
#include "ui/panels/embedded16/embedded12.h"

namespace ui {

template <>
struct SpinningIndicatorSite<IfPart39Tag> {
  static constexpr auto slot = &Embedded12::if_part_39_slot;
  static constexpr auto cache = &Embedded12::section_2_info_row_layout_cache;
  static constexpr f32 side = 20;
};
static_assert(tree::offset_of<&IfPart39::indicator_part>() == 0, "the cells members read the part at the record's start");
static_assert(tree::matches_row<IfPart39>("IfPart39"));

// The site of one twin, specialised below: its slot, its caption, the element of the row's cache
// that names its x, the Global09 slot it calls, the type's name.
template <class Tag>
struct StatusActionSite;

template <class Tag>
struct StatusAction {
  using Site = StatusActionSite<Tag>;
  using Trio = ConditionalTrio;

  ConditionalTrio action;         // the root element: items 0-4, dynamic indices 0-2
  ParentedSelfRefBlock self_ref;  // parent: Embedded12

  static constexpr f32 kWidth = 220;       // the trio's width, and its fixed horizontal values
  static constexpr f32 kY = 0;             // the trio's y, and item 0's
  static constexpr f32 kMinHeight = Trio::kMinExtent;  // lower bound of the vertical minimum

  using A = StatusAction;
  using fields = kit::Fields<&A::action, &A::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&A::action>>;
  static constexpr auto item_tree() { return kit::part<&A::action>(); }
  static u32 holding_index(void* owner) { return kit::holding_index<Site::slot>(owner); }

  StatusAction() = default;
  StatusAction(StatusAction&&) = default;
  ~StatusAction() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    static_assert(tree::matches_row<StatusAction, Site::type_name>());
    return kit::create<A, Embedded12>(std::move(parent), [](const kit::Install& in, A& r) {
      kit::init_embedded<&A::action>(in.self(), r);
      in.handler(r.action.activated, &closure_01);
      in.bind(r.action.height, &closure_02);
      kit::set(r.action.pos_b, kY);
      in.bind(r.action.text, &closure_03);
      kit::set(r.action.width, kWidth);
      in.bind(r.action.pos_a, &closure_04);
      kit::mark_constant(r.action.pos_b, r.action.aux_length, r.action.icon, r.action.flat, r.action.width);
    });
  }
  static void init_instance(void* record) { kit::init_instance<A>(record); }

  // Orientation 1 from the trio's vertical cells (minimum at least kMinHeight); orientation 0
  // {220, f2, 220, f4, f5, 0} of its horizontal cell.
  static constexpr auto layout_constraints =
      SharedLayout::computed_a<&Trio::layout_v, &Trio::row_info_v, &Trio::layout_h, kMinHeight, kWidth, kWidth>;
  // Item 0: {x, kY, kWidth, height} with x and height from the owner (0 once it is gone); items
  // 1-7 the trio's; others zero.
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    A& r = self.as<A>();
    if (item == 0) {
      const f32 x = kit::from_owner<Embedded12>(r.self_ref, 0.0f, entry_x);
      const f32 height = kit::from_owner<Embedded12>(r.self_ref, 0.0f, row_height);
      *out = {x, kY, kWidth, height};
      return out;
    }
    if (item < 8) return ConditionalTrio::dispatch_kind5(out, r.action, item);
    return tree::rect_zero(out);
  }
  static constexpr auto item_role = SharedItemRole::first_item;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    if (item != 0 || kind > 12) return false;
    return ConditionalTrio::string_property_01(self.as<A>().action, 0, kind, out);
  }
  static void item_action(InstanceRef self, u32 item, const ItemAction* action) {
    if (item == 0) ConditionalTrio::item_action(self.as<A>().action, 0, action);
  }
  static constexpr auto item_actions = SharedItemRole::first_item;

  // --- Closures ---
  static void closure_01(InstanceHandle self) {
    callbacks::invoke(globals_of(self.as<A>().self_ref).global09->template callback<Site::activation>());
  }
  static f32 closure_02(InstanceHandle self) { return kit::from_owner<Embedded12>(self.as<A>().self_ref, 0.0f, row_height); }
  static CountedText closure_03(InstanceHandle self) {
    return globals_of(self.as<A>().self_ref).global_texts->text(Site::caption).get();
  }
  static f32 closure_04(InstanceHandle self) { return kit::from_owner<Embedded12>(self.as<A>().self_ref, 0.0f, entry_x); }

 private:
  // Element 1 of the body's cache, literal (a shorter cache stops with 1).
  static f32 row_height(Embedded12& e) { return kit::cache_at(e.section_2_body_layout_cache, 1); }
  // The row's entry that element x_entry of its cache names (the literal read first).
  static f32 entry_x(Embedded12& e) { return kit::cache_jump(e.section_2_info_row_layout_cache, Site::x_entry); }
};

struct IfPart41Tag;
struct IfPart42Tag;
template <>
struct StatusActionSite<IfPart41Tag> {
  static constexpr auto slot = &Embedded12::if_part_41_slot;
  static constexpr usize caption = 21;
  static constexpr u64 x_entry = 8;
  static constexpr usize activation = 4;
  static constexpr tree::FixedText type_name{"IfPart41"};
};
template <>
struct StatusActionSite<IfPart42Tag> {
  static constexpr auto slot = &Embedded12::if_part_42_slot;
  static constexpr usize caption = 37;
  static constexpr u64 x_entry = 10;
  static constexpr usize activation = 1;
  static constexpr tree::FixedText type_name{"IfPart42"};
};
using IfPart41 = StatusAction<IfPart41Tag>;
using IfPart42 = StatusAction<IfPart42Tag>;

}  // namespace ui
