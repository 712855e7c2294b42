/*
 * Lays out a horizontal row of a text label followed by two optional children, each present only
 * while its condition holds. Creation installs the two conditions and the bindings; after that
 * values are pulled on demand. The layout cache is solved from the row's width and the items
 * gathered by one shared helper, and the label's width and x are then read back out of that cache.
 * The two constraint bindings gather the same items again, each with its own pair of refresh
 * functions. Vertical position and height come from the enclosing row's column cache instead.
 */
#include "ui/components/list_rows/row_block.h"

namespace ui {
namespace {

using B = IfPart18;
using Refresh = void (*)(ConditionalSlot*, void*);

constexpr BindingOps kIndicatorCondition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_16<B>>;
constexpr BindingOps kTextCondition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_21<B>>;

// The block's items for one orientation: the label (measured with the window and the label's
// locator, each missing: a stop), then the indicator and the green text when their refreshed
// slots hold one. Room for all three, filled after each refresh.
kit::BoxItems<3, 2> row_items(B& b, Refresh refresh_indicator, Refresh refresh_text, u32 orientation) {
  kit::BoxItems<3, 2> items;
  {
    // Neither value is passed on by name; the inner scope ends both before the refreshes below
    // run.
    const WindowPort port = kit::window_of(b.self_ref);
    const ItemLocator at = kit::locator(b.self_ref, b.self_ref.first_child);
    items.add(kit::measure_text(b.label, orientation));
  }
  // Each slot is refreshed before it is added, so the item list follows the current condition. The
  // adding order also fixes the cache layout: the label comes first and so owns entries 0 and 1,
  // which item_rect and closure_07 read by number.
  refresh_indicator(&b.indicator_slot, &b);
  items.add_slot<IfPart16>(b.indicator_slot, orientation);
  refresh_text(&b.text_slot, &b);
  items.add_slot<IfPart17>(b.text_slot, orientation);
  return items;
}

}  // namespace

// The copies differ only in the part type they name. 1, 6, 8, 9, 10 and 11 belong to
// indicator_slot, the other six to text_slot; handing a slot a copy from the other group would
// treat its content as the wrong type.
void B::refresh_if_1(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart16>::refresh(s, o); }
void B::refresh_if_6(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart16>::refresh(s, o); }
void B::refresh_if_9(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart16>::refresh(s, o); }
void B::refresh_if_8(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart16>::refresh(s, o); }
void B::refresh_if_10(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart16>::refresh(s, o); }
void B::refresh_if_11(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart16>::refresh(s, o); }
void B::refresh_if_7(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart17>::refresh(s, o); }
void B::refresh_if_12(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart17>::refresh(s, o); }
void B::refresh_if_2(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart17>::refresh(s, o); }
void B::refresh_if_4(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart17>::refresh(s, o); }
void B::refresh_if_3(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart17>::refresh(s, o); }
void B::refresh_if_5(ConditionalSlot* s, void* o) { conditional::Site<B, IfPart17>::refresh(s, o); }

Result<InstanceHandle> B::create(InstanceWeak parent) {
  return kit::create<B, RepeatedRow11Content>(std::move(parent), [](const kit::Install& in, B& b) {
    in.bind_table(b.indicator_slot.condition, &kIndicatorCondition);
    in.bind_table(b.text_slot.condition, &kTextCondition);
    in.bind(b.layout_cache, &closure_01);
    in.bind(b.layout_horizontal, &closure_02);
    in.bind(b.layout_vertical, &closure_03);
    in.bind(b.label.color, &closure_04);
    in.bind(b.label.height, &closure_05);
    in.bind(b.label.text, &closure_06);
    kit::set(b.label.text_option_2, 1);
    in.bind(b.label.width, &closure_07);
    // Only text_option_2 is given a value here; the other three keep what the record starts with.
    kit::mark_constant(b.label.font_size, b.label.font_weight, b.label.text_option_1, b.label.text_option_2);
  });
}

// --- Item queries ------------------------------------------------------------------------------

// Item 0, the block: {kBlockX, row entry 2, the row width, row entry 3}; item 1, the label:
// {own element 0, 0, own element 1, row entry 3}. Read height, width, then x and y.
ItemRect* B::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  B& b = self.as<B>();
  if (item == 0) {
    const f32 height = RepeatedRow11Content::column_entry(b.self_ref, 3);
    const f32 width = RepeatedRow11Content::block_width(b.self_ref);
    const f32 y = RepeatedRow11Content::column_entry(b.self_ref, 2);
    *out = {kBlockX, y, width, height};
  } else if (item == 1) {
    // Same column entry as the block's own height, and y is 0, so the label spans the block from
    // top to bottom. Its x is relative to the block, not the row.
    const f32 height = RepeatedRow11Content::column_entry(b.self_ref, 3);
    const f32 width = kit::cache_at(b.layout_cache, 1);
    const f32 x = kit::cache_at(b.layout_cache, 0);
    *out = {x, 0, width, height};
  } else {
    // The children have their own records, so an index above 1 yields an empty rectangle here.
    tree::rect_zero(out);
  }
  return out;
}

bool B::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  // Only the label's property 12 is answered; otherwise out is left untouched.
  if (item != 1 || kind != 12) return false;
  *out = self.as<B>().label.text.get();
  return true;
}

// --- Bindings ----------------------------------------------------------------------------------

CountedArray<f32> B::closure_01(InstanceHandle self) {
  B& b = self.as<B>();
  const kit::BoxItems<3, 2> items = row_items(b, &refresh_if_8, &refresh_if_4, 0);
  // The width is the block's, never label.width: that binding reads this cache, so using it here
  // would make the cache depend on itself.
  const layout::BoxLayoutInput input{RepeatedRow11Content::block_width(b.self_ref), kSpacing, 0, 0, kAlignment,
                                     items.data(), items.size()};
  return layout::solve_box(input, items.ranges());
}

LayoutConstraints B::closure_02(InstanceHandle self) {
  const kit::BoxItems<3, 2> items = row_items(self.as<B>(), &refresh_if_10, &refresh_if_3, 0);
  return layout::box_info_along(items.data(), items.size(), kSpacing, {0, 0}, kAlignment);
}

LayoutConstraints B::closure_03(InstanceHandle self) {
  const kit::BoxItems<3, 2> items = row_items(self.as<B>(), &refresh_if_11, &refresh_if_5, 1);
  // Across the row the items lie side by side, so no spacing enters, unlike closure_02.
  return layout::box_info_across(items.data(), items.size(), {0, 0});
}

Paint B::closure_04(InstanceHandle self) { return kit::pick(kit::scheme_flag(self.as<B>().self_ref).flag.get(), kLight, kDark); }

f32 B::closure_05(InstanceHandle self) { return RepeatedRow11Content::column_entry(self.as<B>().self_ref, 3); }

CountedText B::closure_06(InstanceHandle self) {
  // With a value text "abc" the label is the caption then "abc"; with an empty one and the number
  // 7 it is the caption then "7".
  return label_and_value<kCaption, kValueText, kValueNumber>(self.as<B>().self_ref);
}

f32 B::closure_07(InstanceHandle self) { return kit::cache_at(self.as<B>().layout_cache, 1); }

}  // namespace ui
