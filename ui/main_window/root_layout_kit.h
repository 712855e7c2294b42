// What the main window's layout closures share: a box's shape (spacing, paddings, alignment) and
// its three closures over one list of children (solve into a cache, information along its axis,
// information across it), the overrides the boxes apply to a child's record, and the measurement
// of a native item through its locator.
//
//   constexpr root_layout::BoxShape kRow{/*spacing=*/0, /*along=*/{10, 0}, /*across=*/{0, 0}, /*alignment=*/0};
//   const LayoutConstraints kids[2] = {root_layout::fixed(a, 200), b};
//   CountedArray<f32> cache = root_layout::solve(kRow, width, kids);   // 4 elements
//   LayoutConstraints h = root_layout::along(kRow, kids);
//
// Children live in fixed local arrays: nothing here allocates but the cache a solve returns.
#pragma once

#include <span>

#include "ui/main_window/root_names.h"

namespace ui::root_layout {

using layout::BoxPadding;

// A child fixed at v: max and min both v, the other four fields as they were.
constexpr LayoutConstraints fixed(LayoutConstraints c, f32 v) noexcept {
  c.max = v;
  c.min = v;
  return c;
}
constexpr LayoutConstraints with_stretch(LayoutConstraints c, f32 s) noexcept {
  c.stretch = s;
  return c;
}
constexpr LayoutConstraints with_min(LayoutConstraints c, f32 m) noexcept {
  c.min = m;
  return c;
}
// An element's own constraints merged under DEFAULT, the usual first operand.
inline LayoutConstraints merged(LayoutCell& own) { return layout::merge_constraints(LayoutConstraints::DEFAULT, own.get()); }

// The larger of two values, a NaN operand ignored (both NaN: NaN).
inline f32 larger(f32 a, f32 b) noexcept { return std::fmax(a, b); }

// One box: spacing between children, padding along its axis and across it, alignment code.
struct BoxShape {
  f32 spacing = 0;
  BoxPadding along{};
  BoxPadding across{};
  u32 alignment = 0;
};

inline CountedArray<f32> solve(const BoxShape& box, f32 size, std::span<const LayoutConstraints> children,
                               std::span<const u32> ranges = {}) {
  const layout::BoxLayoutInput input{size,           box.spacing,     box.along.begin, box.along.end,
                                     box.alignment,  children.data(), children.size()};
  return layout::solve_box(input, ranges);
}
inline LayoutConstraints along(const BoxShape& box, std::span<const LayoutConstraints> children) {
  return layout::box_info_along(children.data(), children.size(), box.spacing, box.along, box.alignment);
}
inline LayoutConstraints across(const BoxShape& box, std::span<const LayoutConstraints> children) {
  return layout::box_info_across(children.data(), children.size(), box.across);
}

// A size from a page dimension: widened to double, the constants added one at a time, narrowed.
inline f32 reduced(f32 value, std::initializer_list<f64> steps) noexcept {
  f64 v = value;
  for (f64 s : steps) v += s;
  return static_cast<f32>(v);
}

// The item `offset` places after the block's first child (its locator {whole component, first
// child + offset}), measured in `orientation`: the window first (a failure stops), then the
// block's own reference (unset or dead: a stop), then the item the locator names. An item of the
// expected kind (a text, or an image for Cells6ImageRecord) reports its own constraints; any
// other item those of an item without content.
template <class Item, SelfBlock B>
LayoutConstraints measure_item(const B& block, u32 offset, u32 orientation) {
  const WindowPort port = kit::window_of(block);
  const ItemLocator at = kit::window_locator(block, block.first_child + offset);
  const ItemPointer item = at.item_at();
  if constexpr (std::is_same_v<Item, Cells10StringRecord>) {
    if (item.kind == &kTextKind) return kit::measure_text(*static_cast<Item*>(item.item), orientation);
  } else {
    static_assert(std::is_same_v<Item, Cells6ImageRecord>);
    if (item.kind == &kImageKind) return kit::measure_image(*static_cast<Item*>(item.item), orientation);
  }
  return layout::empty_item_layout_info();
}

// The offset of member M's item from its record's first child, from the record's tree.
template <auto M>
consteval u32 item_offset() {
  return tree::local_node<M>() - 1;
}

}  // namespace ui::root_layout
