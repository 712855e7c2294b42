// RepeatedRow11's two boxes and its item queries.
//
// The column (vertical) lists, in this order: the headline, the IfPart18, IfPart19 and IfPart20
// instances, the detail and state lines, the IfPart21 instance and the action row. The action
// row (horizontal) lists action parts 1 and 2, the IfBlock1 and IfBlock2 instances, part 3, the
// IfBlock3 instance, parts 4 and 5. A conditional child is refreshed by the copy of its call site
// right before it is listed, and listed only when its slot holds an instance; its pair in the
// cache then holds the place of its instance's pair. Static children keep their pairs:
//   column cache      0-1 headline, 8-9 detail, 10-11 state, 14-15 the action row
//   action row cache  0-1 part 1, 2-3 part 2, 8-9 part 3, 12-13 part 4, 14-15 part 5
#include "ui/components/list_rows/repeated_row11.h"

namespace ui {
namespace {

using C = RepeatedRow11Content;
using Refresh = C::Refresh;

// A text line measured for the column: the window and the line's locator (content first child +
// `offset`) must exist (each missing: a stop); then the line's own measurement.
LayoutConstraints line_item(C& c, Cells10StringRecord& line, u32 offset, u32 orientation) {
  const WindowPort port = kit::window_of(c.self_ref);
  const ItemLocator at = kit::locator(c.self_ref, c.self_ref.first_child + offset);
  return kit::measure_text(line, orientation);
}

// An action part for the action row: what an action block answers for the trio at its root.
LayoutConstraints part_item(ConditionalTrio& part, u32 orientation) {
  LayoutConstraints out;
  IfBlock1::layout_constraints(&out, InstanceRef{nullptr, &part}, orientation);
  return out;
}

struct ColumnSites {
  Refresh if_part18, if_part19, if_part20, if_part21;
};
constexpr ColumnSites kColumnCacheSites{&C::refresh_if_13, &C::refresh_if_27, &C::refresh_if_36, &C::refresh_if_5};
constexpr ColumnSites kColumnAlongSites{&C::refresh_if_42, &C::refresh_if_37, &C::refresh_if_34, &C::refresh_if_8};
constexpr ColumnSites kColumnAcrossSites{&C::refresh_if_31, &C::refresh_if_7, &C::refresh_if_2, &C::refresh_if_11};

struct ActionSites {
  Refresh if_block1, if_block2, if_block3;
};
constexpr ActionSites kActionCacheSites{&C::refresh_if_3, &C::refresh_if_32, &C::refresh_if_26};
constexpr ActionSites kActionAlongSites{&C::refresh_if_39, &C::refresh_if_1, &C::refresh_if_22};
constexpr ActionSites kActionAcrossSites{&C::refresh_if_38, &C::refresh_if_16, &C::refresh_if_9};

using ColumnItems = kit::BoxItems<8, 4>;
using ActionItems = kit::BoxItems<8, 3>;

template <class Cond>
void add_refreshed(auto& items, Refresh refresh, ConditionalSlot& slot, C& c, u32 orientation) {
  refresh(&slot, &c);
  items.template add_slot<Cond>(slot, orientation);
}

ColumnItems column_items(C& c, const ColumnSites& s, u32 orientation) {
  ColumnItems items;
  items.add(line_item(c, c.header_line, 0, orientation));
  add_refreshed<IfPart18>(items, s.if_part18, c.if_part18, c, orientation);
  add_refreshed<IfPart19>(items, s.if_part19, c.if_part19, c, orientation);
  add_refreshed<IfPart20>(items, s.if_part20, c.if_part20, c, orientation);
  items.add(line_item(c, c.detail_line, 4, orientation));
  items.add(line_item(c, c.state_line, 5, orientation));
  add_refreshed<IfPart21>(items, s.if_part21, c.if_part21, c, orientation);
  items.add(orientation == 0 ? c.action_row_h.get() : c.action_row_v.get());
  return items;
}

ActionItems action_items(C& c, const ActionSites& s, u32 orientation) {
  ActionItems items;
  items.add(part_item(c.action_part_1, orientation));
  items.add(part_item(c.action_part_2, orientation));
  add_refreshed<IfBlock1>(items, s.if_block1, c.if_block1, c, orientation);
  add_refreshed<IfBlock2>(items, s.if_block2, c.if_block2, c, orientation);
  items.add(part_item(c.action_part_3, orientation));
  add_refreshed<IfBlock3>(items, s.if_block3, c.if_block3, c, orientation);
  items.add(part_item(c.action_part_4, orientation));
  items.add(part_item(c.action_part_5, orientation));
  return items;
}

// The items whose rectangles come from one cache pair: {item, cache, element of the position}.
enum class Axis : u8 { column, action };
struct PlacedItem {
  u32 item;
  Axis axis;
  u64 position;
};
constexpr PlacedItem kPlacedItems[] = {
    {1, Axis::column, 0},  {5, Axis::column, 8},  {6, Axis::column, 10}, {8, Axis::column, 14},
    {9, Axis::action, 0},  {10, Axis::action, 2}, {13, Axis::action, 8}, {15, Axis::action, 12},
    {16, Axis::action, 14},
};

// The five action parts, their roots and the first of their children in the row's tree.
struct PartPlace {
  ConditionalTrio C::*part;
  u32 root;
  u32 first_child;
};
constexpr PartPlace kParts[] = {
    {&C::action_part_1, tree::part_root<&C::action_part_1>(), tree::part_first_child<&C::action_part_1>()},
    {&C::action_part_2, tree::part_root<&C::action_part_2>(), tree::part_first_child<&C::action_part_2>()},
    {&C::action_part_3, tree::part_root<&C::action_part_3>(), tree::part_first_child<&C::action_part_3>()},
    {&C::action_part_4, tree::part_root<&C::action_part_4>(), tree::part_first_child<&C::action_part_4>()},
    {&C::action_part_5, tree::part_root<&C::action_part_5>(), tree::part_first_child<&C::action_part_5>()},
};
constexpr u32 kPartChildren = 7;
static_assert(kParts[0].root == 9 && kParts[0].first_child == 17 && kParts[1].root == 10 &&
                  kParts[1].first_child == 24 && kParts[2].root == 13 && kParts[2].first_child == 31 &&
                  kParts[3].root == 15 && kParts[3].first_child == 38 && kParts[4].root == 16 &&
                  kParts[4].first_child == 45,
              "the action parts lie where the row's description places them");

// The part whose root is `item`, or null.
const PartPlace* part_rooted_at(u32 item) {
  for (const PartPlace& p : kParts)
    if (p.root == item) return &p;
  return nullptr;
}
// The part that has `item` among its children, or null.
const PartPlace* part_holding(u32 item) {
  for (const PartPlace& p : kParts)
    if (item >= p.first_child && item < p.first_child + kPartChildren) return &p;
  return nullptr;
}

// Roles: 12 the three lines, 1 the action parts' roots; 0 every other item.
constexpr auto kRoles = &SharedItemRole::mapped_value<"items 1, 5, 6: 12; items 9, 10, 13, 15, 16: 1">;
// Action sets: the action parts' roots take the press (kind 0).
constexpr auto kActionSets = &SharedItemRole::mapped_value<"items 9, 10, 13, 15, 16: 1">;

}  // namespace

// --- Layout bindings -------------------------------------------------------------------------------

CountedArray<f32> C::closure_03(InstanceHandle self) {
  C& c = self.as<C>();
  const ActionItems items = action_items(c, kActionCacheSites, 0);
  const layout::BoxLayoutInput input{inset_width(c), kActionSpacing, 0, 0, kActionAlignment, items.data(), items.size()};
  return layout::solve_box(input, items.ranges());
}

LayoutConstraints C::closure_04(InstanceHandle self) {
  const ActionItems items = action_items(self.as<C>(), kActionAlongSites, 0);
  return layout::box_info_along(items.data(), items.size(), kActionSpacing, {0, 0}, kActionAlignment);
}

LayoutConstraints C::closure_05(InstanceHandle self) {
  const ActionItems items = action_items(self.as<C>(), kActionAcrossSites, 1);
  return layout::box_info_across(items.data(), items.size(), {0, 0});
}

// The column, solved for the row's height: the preferred height of layout_v plus kRowHeightExtra.
CountedArray<f32> C::closure_08(InstanceHandle self) {
  C& c = self.as<C>();
  const f32 size = row_height(c);
  const ColumnItems items = column_items(c, kColumnCacheSites, 1);
  const layout::BoxLayoutInput input{size,         kColumnSpacing, kColumnPaddingBegin, kColumnPaddingEnd, kColumnAlignment,
                                     items.data(), items.size()};
  return layout::solve_box(input, items.ranges());
}

LayoutConstraints C::closure_09(InstanceHandle self) {
  const ColumnItems items = column_items(self.as<C>(), kColumnAcrossSites, 0);
  return layout::box_info_across(items.data(), items.size(), kColumnInfoPadding);
}

LayoutConstraints C::closure_10(InstanceHandle self) {
  const ColumnItems items = column_items(self.as<C>(), kColumnAlongSites, 1);
  return layout::box_info_along(items.data(), items.size(), kColumnSpacing, kColumnInfoPadding, kColumnAlignment);
}

f32 C::closure_12(InstanceHandle self) { return kit::cache_at(self.as<C>().column_cache, 1); }
f32 C::closure_16(InstanceHandle self) { return kit::cache_at(self.as<C>().column_cache, 9); }
f32 C::closure_19(InstanceHandle self) { return kit::cache_at(self.as<C>().column_cache, 11); }

f32 C::inset_width(C& c) { return static_cast<f32>(static_cast<f64>(c.available_width.get()) + kSideInset + kSideInset); }

f32 C::row_height(C& c) {
  return static_cast<f32>(static_cast<f64>(c.layout_v.get().preferred) + static_cast<f64>(kRowHeightExtra));
}

// --- What the blocks read of the row ----------------------------------------------------------------

f32 C::block_width(const ParentedSelfRefBlock& block) { return kit::from_owner<C>(block, kGoneBlockWidth, &inset_width); }
f32 C::column_entry(const ParentedSelfRefBlock& block, u64 k) {
  return kit::from_owner<C>(block, 0.0f, [k](C& c) { return kit::cache_jump(c.column_cache, k); });
}
f32 C::action_entry(const ParentedSelfRefBlock& block, u64 k) {
  return kit::from_owner<C>(block, 0.0f, [k](C& c) { return kit::cache_jump(c.action_row_cache, k); });
}
f32 C::column_element(const ParentedSelfRefBlock& block, u64 k) {
  return kit::from_owner<C>(block, 0.0f, [k](C& c) { return kit::cache_at(c.column_cache, k); });
}

// --- Item queries -------------------------------------------------------------------------------

// Horizontal: R1 over layout_h. Vertical: R1 over layout_v, its first and third values the row
// height.
LayoutConstraints C::constraints(C& c, u32 orientation) {
  if (orientation == 0) return layout::merge_constraints(kRootFixed, c.layout_h.get());
  const LayoutConstraints v = c.layout_v.get();
  const LayoutConstraints m = layout::merge_constraints(kRootFixed, v);
  const f32 p = static_cast<f32>(static_cast<f64>(v.preferred) + static_cast<f64>(kRowHeightExtra));
  return {p, m.max_percent, p, m.min_percent, m.preferred, m.stretch};
}

// Items 1 to 16 from the caches (read height, width, then y or x), 17 to 51 the action parts'
// own geometry, every other item zeros.
ItemRect* C::item_rect(ItemRect* out, C& c, u32 item) {
  for (const PlacedItem& p : kPlacedItems) {
    if (p.item != item) continue;
    if (p.axis == Axis::column) {
      const f32 height = kit::cache_at(c.column_cache, p.position + 1);
      const f32 width = inset_width(c);
      const f32 y = kit::cache_at(c.column_cache, p.position);
      *out = {kColumnX, y, width, height};
    } else {
      const f32 height = kit::cache_at(c.column_cache, 15);
      const f32 width = kit::cache_at(c.action_row_cache, p.position + 1);
      const f32 x = kit::cache_at(c.action_row_cache, p.position);
      *out = {x, 0, width, height};
    }
    return out;
  }
  if (const PartPlace* p = part_holding(item)) {
    return ConditionalTrio::dispatch_kind5(out, c.*(p->part), kit::part_local_index(item, p->first_child));
  }
  return tree::rect_zero(out);
}

u32 C::item_role(InstanceRef self, u32 item) { return kRoles(self, item); }
u32 C::item_actions(InstanceRef self, u32 item) { return kActionSets(self, item); }

// Kind 12 of the three lines: the line's text. The action parts' roots and children: the part's
// own string properties (its root's two flags as texts, its caption).
bool C::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  C& c = self.as<C>();
  Cells10StringRecord* line = item == 1 ? &c.header_line : item == 5 ? &c.detail_line : item == 6 ? &c.state_line : nullptr;
  if (line != nullptr) {
    if (kind != 12) return false;
    *out = line->text.get();
    return true;
  }
  if (const PartPlace* p = part_rooted_at(item)) return ConditionalTrio::string_property_01(c.*(p->part), 0, kind, out);
  if (const PartPlace* p = part_holding(item)) {
    return ConditionalTrio::string_property_01(c.*(p->part), kit::part_local_index(item, p->first_child), kind, out);
  }
  return false;
}

// Action 0 on an action part's root activates the part (its `activate` field, taken out, called
// and put back); anything else does nothing.
void C::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  if (const PartPlace* p = part_rooted_at(item)) ConditionalTrio::item_action(self.as<C>().*(p->part), 0, action);
}

}  // namespace ui
