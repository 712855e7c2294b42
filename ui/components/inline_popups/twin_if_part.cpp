/*
 * Lays out and feeds a title, a progress bar and a label stacked in a column, for two owner popups
 * that differ only in their member data. create binds the cells; layout_01 solves the three rows
 * over the height read from the owner's cache and fills layout_cache. The height closures, the
 * bar's position and item_rect read that cache by element, so the order in rows_of, the element
 * numbers and the item numbers must change together.
 */
#include "ui/components/inline_popups/twin_if_part.h"

#include <array>

#include "ui/components/inline_popups/inline_popup05.h"
#include "ui/components/inline_popups/inline_popup07.h"

namespace ui {
namespace {

constexpr u32 kTextDark = 0xFFE8E8E8, kTextLight = 0xFF000000;

}  // namespace

template <class M>
u32 TwinIfPart<M>::holding_index(void* owner) {
  // Both owners must name their slot twin_slot, and their full definitions are needed here, hence
  // the two popup includes.
  return kit::holding_index<&Owner::twin_slot>(owner);
}

template <class M>
i32 TwinIfPart<M>::progress(T& r) {
  return kit::globals_of(r.self_ref).global09->template cell<6>().get();
}

template <class M>
f32 TwinIfPart<M>::owner_jump(T& r, u64 k) {
  return kit::from_owner<Owner>(r.self_ref, 0.0f, [k](Owner& o) { return kit::cache_jump(o.layout_cache, k); });
}

namespace {

// The three rows in `orientation`: the title and the label measured (window and locator first),
// the bar from the two fixed records.
template <class T>
std::array<LayoutConstraints, 3> rows_of(T& r, u32 orientation) {
  const u32 first = r.self_ref.first_child;
  auto measured = [&](Cells10StringRecord& text, u32 offset) {
    const WindowPort port = kit::window_of(r.self_ref);
    // Offsets count the column's direct children: title 0, bar root 1, label 2.
    const ItemLocator at = kit::locator(r.self_ref, first + offset);
    return kit::measure_text(text, orientation);
  };
  const LayoutConstraints title = measured(r.title_fields, 0);
  LayoutConstraints bar = layout::merge_constraints(T::kQ, T::kQ);
  // Orientation 1 runs along the column: min and stretch are assigned after the merge so that it
  // cannot alter them, and the bar takes no spare height. Across the column it stretches instead.
  if (orientation == 1) {
    bar = layout::merge_constraints(T::kP, bar);
    bar.min = T::kBarMin;
    bar.stretch = 0;
  } else {
    bar.stretch = 1;
  }
  return {title, bar, measured(r.label_fields, 2)};
}

}  // namespace

template <class M>
Result<InstanceHandle> TwinIfPart<M>::create(InstanceWeak parent) {
  return kit::create<T, Owner>(std::move(parent), [](const kit::Install& in, T& r) {
    kit::init_embedded<&T::bar_part>(in.self(), r);
    in.bind(r.layout_cache, &layout_01);
    in.bind(r.layout_h, &layout_02);
    in.bind(r.layout_v, &layout_03);
    in.bind(r.title_fields.color, &bind_01);
    in.bind(r.title_fields.height, &bind_02);
    in.bind(r.title_fields.text, &bind_03);
    in.bind(r.title_fields.width, &SharedBinding::twin_width<T>);
    in.bind(r.bar_part.height, &bind_04);
    in.bind(r.bar_part.progress, &bind_05);
    in.bind(r.bar_part.width, &SharedBinding::twin_width<T>);
    in.bind(r.bar_part.position_2, &bind_06);
    in.bind(r.label_fields.color, &bind_07);
    in.bind(r.label_fields.height, &bind_08);
    kit::set(r.label_fields.text_option_1, kLabelOption);
    in.bind(r.label_fields.text, &string_01);
    in.bind(r.label_fields.width, &SharedBinding::twin_width<T>);
    Cells10StringRecord& title = r.title_fields;
    kit::mark_constant(title.font_size, title.font_weight, title.text_option_1, title.text_option_2);
    kit::mark_constant(r.bar_part.position_1);
    Cells10StringRecord& label = r.label_fields;
    kit::mark_constant(label.font_size, label.font_weight, label.text_option_1, label.text_option_2);
  });
}

template <class M>
CountedArray<f32> TwinIfPart<M>::layout_01(InstanceHandle self) {
  T& r = self.as<T>();
  const auto rows = rows_of(r, 1);
  const f32 height = owner_jump(r, M::kHeightElement);
  return layout::solve_box(layout::BoxLayoutInput{height, kSpacing, 0, 0, 0, rows.data(), rows.size()}, nullptr, 0);
}
template <class M>
LayoutConstraints TwinIfPart<M>::layout_02(InstanceHandle self) {
  const auto rows = rows_of(self.as<T>(), 0);
  return layout::box_info_across(rows.data(), rows.size(), {0, 0});
}
template <class M>
LayoutConstraints TwinIfPart<M>::layout_03(InstanceHandle self) {
  const auto rows = rows_of(self.as<T>(), 1);
  return layout::box_info_along(rows.data(), rows.size(), kSpacing, {0, 0}, 0);
}

template <class M>
Paint TwinIfPart<M>::bind_01(InstanceHandle self) {
  return kit::pick(kit::scheme_flag(self.as<T>().self_ref).flag.get(), kTextDark, kTextLight);
}
template <class M>
f32 TwinIfPart<M>::bind_02(InstanceHandle self) {
  return kit::cache_at(self.as<T>().layout_cache, 1);
}
template <class M>
CountedText TwinIfPart<M>::bind_03(InstanceHandle self) {
  return kit::globals_of(self.as<T>().self_ref).global_texts->text(kTitleText).get();
}
template <class M>
f32 TwinIfPart<M>::bind_04(InstanceHandle self) {
  // The bar is row 1, so its height is element 2 * 1 + 1 = 3 and its position element 2.
  return kit::cache_at(self.as<T>().layout_cache, 3);
}
template <class M>
f32 TwinIfPart<M>::bind_05(InstanceHandle self) {
  // Not clamped here: 45 gives 0.45 and 120 gives 1.2.
  return static_cast<f32>(static_cast<f64>(progress(self.as<T>())) / kDivisor);
}
template <class M>
f32 TwinIfPart<M>::bind_06(InstanceHandle self) {
  return kit::cache_at(self.as<T>().layout_cache, 2);
}
template <class M>
f32 TwinIfPart<M>::bind_08(InstanceHandle self) {
  return kit::cache_at(self.as<T>().layout_cache, 5);
}
template <class M>
CountedText TwinIfPart<M>::string_01(InstanceHandle self) {
  CountedText number = strings::from_number(static_cast<f64>(progress(self.as<T>())));
  // suffix owns the bytes that concat sees through view(), so it must stay alive during the call.
  // Progress 45 becomes 45%.
  const CountedText suffix = strings::from_slice(kSuffix);
  return strings::concat(std::move(number), suffix.view());
}

// Item 0 in its owner: height and y through the owner's cache, the owner's width less 28; rows
// 1 to 3 from the part's own cache (height first).
template <class M>
ItemRect* TwinIfPart<M>::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& r = self.as<T>();
  if (item == 0) {
    const f32 height = owner_jump(r, M::kHeightElement);
    // The closure bound to the row widths is called directly; it takes an InstanceHandle, so one
    // is first obtained from self_ref.
    const f32 width = SharedBinding::twin_width<T>(tree::upgrade_self(r.self_ref));
    const f32 y = owner_jump(r, M::kYElement);
    *out = {kX, y, width, height};
    return out;
  }
  if (item <= 3) {
    // The label, item 3, is row 2, with y in element 4 and height in element 5. x is 0 because the
    // column itself already carries kX.
    const u64 row = item - 1;
    const f32 height = kit::cache_at(r.layout_cache, 2 * row + 1);
    const f32 width = SharedBinding::twin_width<T>(tree::upgrade_self(r.self_ref));
    *out = {0, kit::cache_at(r.layout_cache, 2 * row), width, height};
    return out;
  }
  // The bar's inner items are renumbered for Embedded17: 4, 5 and 6 become its 1, 2 and 3. Higher
  // numbers get the zero rectangle.
  if (item <= 6) return Embedded17::item_rect(out, r.bar_part, item - 3);
  return tree::rect_zero(out);
}

template <class M>
bool TwinIfPart<M>::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  if (item == 1 && kind == kTextProperty) {
    *out = kit::globals_of(r.self_ref).global_texts->text(kTitleText).get();
    return true;
  }
  if (item == 3 && kind == kTextProperty) {
    *out = r.label_fields.text.get();
    return true;
  }
  // Items 1 and 3 asked for another kind also end here, with out untouched.
  if (item != 2) return false;
  switch (kind) {
    // The quotient stays in f64 here, while bind_05 narrows it to f32, so the text is not built
    // from the rounded float.
    case kValueKind: *out = strings::from_number(static_cast<f64>(progress(r)) / kDivisor); return true;
    case kTopKind: *out = strings::from_number(kBarTop); return true;
    case kZeroKind: *out = strings::from_number(0); return true;
    default: return false;
  }
}

// The member bodies are defined in this file and the header declares both instantiations extern,
// so a third member type needs its own line here.
template struct TwinIfPart<TwinAMember>;
template struct TwinIfPart<TwinBMember>;

static_assert(tree::matches_row<TwinIfPartA>("TwinIfPartA"));
static_assert(tree::matches_row<TwinIfPartB>("TwinIfPartB"));

}  // namespace ui
