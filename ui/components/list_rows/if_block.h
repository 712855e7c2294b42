// IfBlock1, IfBlock2 and IfBlock3: the optional action parts of a list row's action row, one
// shape over three sets of data. Each is a ConditionalTrio (its root element) that the row places
// in its action row: its height is the row's column element 15, its x and width the action row's
// entries of its slot; its label is one GlobalTexts text; a click writes the row's entry into
// Global02 and counts the click there.
//
//   member    row slot (first child +)  enabled           label  x, width   click
//   IfBlock1  if_block1 (10)            the trio's own    44     4, 5       cell 10 := second text;
//                                        (always true)                        cell 9 counted
//   IfBlock2  if_block2 (11)            the entry's code  18     6, 7       cell 12 := second text;
//                                        is kEnabledCode                      cell 15 := third text;
//                                                                             cell 11 counted
//   IfBlock3  if_block3 (13)            the row is        49     10, 11     cell 25 := second text;
//                                        current                              slot 7 (second text);
//                                                                             slot 9; cell 24 counted
// A count adds kStep in double precision and saturates to the i32 range. With the row gone the
// entry reads as three empty texts, 0 and false, and the geometry as zeros.
//
// Closures of the description: the handler is each type's closure_01, then enabled (IfBlock2,
// IfBlock3), height, label, width and x in that order (IfBlock1 from closure_02 on height).
#pragma once

#include "ui/components/list_rows/repeated_row11.h"

namespace ui {

// The steps the three clicks share: the row's entry (defaults with the row gone), and a count.
struct IfBlockSteps {
  static constexpr f64 kStep = 1;  // added by every count
  static ThreeStringRecord entry(const ParentedSelfRefBlock& b);
  static Global02& global02(const ParentedSelfRefBlock& b) { return *globals_of(b).global02; }
  static void count(PropertyCell<i32>& counter);
};

template <class Member>
struct IfBlock {
  using Trio = ConditionalTrio;

  ConditionalTrio trio;           // the root element: items 0-4, dynamic indices 0-2
  ParentedSelfRefBlock self_ref;  // parent: the row's content

  using Bk = IfBlock;
  using fields = kit::Fields<&Bk::trio, &Bk::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&Bk::trio>>;
  static constexpr auto item_tree() { return kit::part<&Bk::trio>(); }
  static u32 holding_index(void* row) { return kit::holding_index<Member::kSlot>(row); }

  IfBlock() = default;
  IfBlock(IfBlock&&) = default;
  ~IfBlock() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    return kit::create<Bk, RepeatedRow11Content>(std::move(parent), [](const kit::Install& in, Bk& r) {
      kit::init_embedded<&Bk::trio>(in.self(), r);
      in.handler(r.trio.activated, &closure_clicked);
      if constexpr (requires(const ParentedSelfRefBlock& b) { Member::enabled(b); }) {
        in.bind(r.trio.key_item.enabled, &closure_enabled);  // replaces the trio's constant true
      }
      in.bind(r.trio.height, &closure_height);
      in.bind(r.trio.text, &closure_label);
      in.bind(r.trio.width, &closure_width);
      in.bind(r.trio.pos_a, &closure_x);
      kit::mark_constant(r.trio.aux_length, r.trio.icon, r.trio.flat, r.trio.pos_b);
    });
  }
  static void init_instance(void* record) { kit::init_instance<Bk>(record); }

  // Horizontal: the trio's layout_h with its min_width as third value; vertical: its layout_v
  // with the larger of its content's third value and the trio's smallest extent; no stretch.
  static constexpr auto layout_constraints =
      SharedLayout::computed_b<&Trio::layout_v, &Trio::row_info_v, &Trio::layout_h, &Trio::min_width, Trio::kMinExtent>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    Bk& r = self.as<Bk>();
    if (item == 0) {
      const f32 height = RepeatedRow11Content::column_element(r.self_ref, 15);
      const f32 width = RepeatedRow11Content::action_entry(r.self_ref, Member::kWidthEntry);
      const f32 x = RepeatedRow11Content::action_entry(r.self_ref, Member::kXEntry);
      *out = {x, 0, width, height};
      return out;
    }
    if (item < 8) return ConditionalTrio::dispatch_kind5(out, r.trio, item);
    return tree::rect_zero(out);
  }
  static constexpr auto item_role = SharedItemRole::first_item;
  // Item 0: the trio's own string properties of its root; nothing else.
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    if (item != 0 || kind > 12) return false;
    return ConditionalTrio::string_property_01(self.as<Bk>().trio, 0, kind, out);
  }
  // Action 0 on item 0 activates the trio (the trio's own action of its root).
  static void item_action(InstanceRef self, u32 item, const ItemAction* action) {
    if (item == 0) ConditionalTrio::item_action(self.as<Bk>().trio, 0, action);
  }
  static constexpr auto item_actions = SharedItemRole::first_item;

  // --- Closures ---
  static void closure_clicked(InstanceHandle self) { Member::click(self.as<Bk>().self_ref); }
  static bool closure_enabled(InstanceHandle self) { return Member::enabled(self.as<Bk>().self_ref); }
  static f32 closure_height(InstanceHandle self) {
    return RepeatedRow11Content::column_element(self.as<Bk>().self_ref, 15);
  }
  static CountedText closure_label(InstanceHandle self) {
    return globals_of(self.as<Bk>().self_ref).global_texts->text(Member::kCaption).get();
  }
  static f32 closure_width(InstanceHandle self) {
    return RepeatedRow11Content::action_entry(self.as<Bk>().self_ref, Member::kWidthEntry);
  }
  static f32 closure_x(InstanceHandle self) {
    return RepeatedRow11Content::action_entry(self.as<Bk>().self_ref, Member::kXEntry);
  }
};

struct IfBlock1Member {
  static constexpr auto kSlot = &RepeatedRow11Content::if_block1;
  static constexpr usize kCaption = 44;
  static constexpr u64 kXEntry = 4, kWidthEntry = 5;
  static void click(const ParentedSelfRefBlock& b);
};

struct IfBlock2Member {
  static constexpr auto kSlot = &RepeatedRow11Content::if_block2;
  static constexpr usize kCaption = 18;
  static constexpr u64 kXEntry = 6, kWidthEntry = 7;
  // Enabled while the entry's code is kEnabledCode: |code + kCodeOffset| < kCodeTolerance.
  static constexpr f64 kEnabledCode = 1, kCodeOffset = -kEnabledCode, kCodeTolerance = outlined::kNumberTolerance;
  static bool enabled(const ParentedSelfRefBlock& b);
  static void click(const ParentedSelfRefBlock& b);
};

struct IfBlock3Member {
  static constexpr auto kSlot = &RepeatedRow11Content::if_block3;
  static constexpr usize kCaption = 49;
  static constexpr u64 kXEntry = 10, kWidthEntry = 11;
  static bool enabled(const ParentedSelfRefBlock& b);  // the row's is_current; false with it gone
  static void click(const ParentedSelfRefBlock& b);
};

static_assert(tree::matches_row<IfBlock1>("IfBlock1"));
static_assert(tree::matches_row<IfBlock2>("IfBlock2"));
static_assert(tree::matches_row<IfBlock3>("IfBlock3"));

}  // namespace ui
