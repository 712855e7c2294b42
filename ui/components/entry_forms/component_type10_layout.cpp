// ComponentType10: the layout bindings of the twelve boxes A to L, the form's own constraints
// and the popup position. Each box has three bindings over one list of child items: its cache
// (solved along the box's axis), its constraints along the axis and across it. The items are
// built in child order, each child's cells read as its item is built; a cache reads its available
// length last.
#include <array>

#include "ui/components/entry_forms/component_type10.h"
#include "ui/main_window/root_sections.h"

namespace ui {
namespace {

using T = ComponentType10;
constexpr u32 kAlong = 0, kAcross = 1;  // which list of a box: along its axis or across it

// A native text item of the form, measured at its node first_child + n (window, self reference
// and locator each checked first: a missing one stops).
LayoutConstraints measure_own(T& r, Cells10StringRecord& item, u32 n, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + n);
  return kit::measure_text(item, orientation);
}
// The small print, measured as the second text kind.
LayoutConstraints measure_field(T& r, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + 49);
  return kit::measure_label(r.field, orientation);
}
// A heading's text item: the part's own node, through the part's self reference.
LayoutConstraints measure_heading(T& r, Embedded09& h, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(h.self_ref, h.self_ref.own_index);
  return kit::measure_text(h.item, orientation);
}
// The checks of a measurement of the root item, with nothing measured.
void check_root(T& r) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.own_index);
}
// The checks of a measurement at node first_child + n, with nothing measured.
void check_node(T& r, u32 n) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + n);
}

LayoutConstraints fixed_height(LayoutConstraints c) {
  c.max = T::kControlHeight;
  c.min = T::kControlHeight;
  return c;
}
LayoutConstraints ex(const LayoutConstraints& c) { return layout::merge_constraints(T::kEX, c); }

// A button of a row: along, its width hint as the minimum and no stretch; across, the control
// height fixed and no stretch.
LayoutConstraints button_along(ConditionalTrio& t) {
  LayoutConstraints c = t.layout_h.get();
  c.min = t.min_width.get();
  c.stretch = 0;
  return c;
}
LayoutConstraints button_across(ConditionalTrio& t) {
  LayoutConstraints c = fixed_height(t.layout_v.get());
  c.stretch = 0;
  return c;
}

// An input of a row: along, at least MW wide (MW when its content gives no number) and
// stretching; across, the control height fixed.
LayoutConstraints input_along(LayoutConstraints own, const LayoutConstraints& content) {
  own.min = kit::max_ignoring_nan(content.min, T::kMinFieldWidth);
  own.stretch = 1;
  return own;
}
LayoutConstraints input_across(const LayoutConstraints& own) {
  LayoutConstraints c = fixed_height(own);
  c.stretch = 0;
  return c;
}

template <usize N>
using Items = std::array<LayoutConstraints, N>;

// --- Column A: vertical; along = vertical items --------------------------------------------------
Items<8> items_a(T& r, u32 list) {
  const u32 o = list == kAlong ? 1 : 0;
  Items<8> it;
  it[0] = list == kAlong ? fixed_height(r.embedded05.vertical_constraints.get()) : r.embedded05.horizontal_constraints.get();
  it[1] = measure_heading(r, r.embedded09_1, o);
  it[2] = measure_own(r, r.label_1, 4, o);
  it[3] = ex(list == kAlong ? r.layout_b.vertical.get() : r.layout_b.horizontal.get());
  it[4] = ex(list == kAlong ? r.layout_d.vertical.get() : r.layout_d.horizontal.get());
  it[5] = ex(list == kAlong ? r.layout_f.vertical.get() : r.layout_f.horizontal.get());
  check_node(r, 8);
  it[6] = T::kEX;
  it[7] = list == kAlong ? r.layout_l.vertical.get() : r.layout_l.horizontal.get();
  return it;
}
constexpr layout::BoxPadding kPadA{T::kPaddingA, 14};

// --- Columns B and D: a heading over a button row ------------------------------------------------
Items<2> items_heading_row(T& r, Embedded09& heading, BoxLayoutCells& row, u32 list) {
  Items<2> it;
  it[0] = measure_heading(r, heading, list == kAlong ? 1 : 0);
  it[1] = list == kAlong ? row.vertical.get() : row.horizontal.get();
  return it;
}

// --- Column F --------------------------------------------------------------------------------
Items<7> items_f(T& r, u32 list) {
  const u32 o = list == kAlong ? 1 : 0;
  auto row = [&](BoxLayoutCells& b) { return ex(list == kAlong ? b.vertical.get() : b.horizontal.get()); };
  Items<7> it;
  it[0] = measure_heading(r, r.embedded09_4, o);
  it[1] = row(r.layout_g);
  it[2] = row(r.layout_h);
  it[3] = row(r.layout_i);
  it[4] = row(r.layout_j);
  it[5] = measure_field(r, o);
  it[6] = list == kAlong ? r.layout_k.vertical.get() : r.layout_k.horizontal.get();
  return it;
}

// --- Rows G to J: a caption and an input ---------------------------------------------------------
struct InputInfo {
  PropertyCell<LayoutConstraints>* along;    // the part's horizontal information
  PropertyCell<LayoutConstraints>* content;  // its content's horizontal information
  PropertyCell<LayoutConstraints>* across;   // its vertical information
};
InputInfo info_of(ModelCursor& c) { return {&c.outer_info_along, &c.row_info_along, &c.outer_info_across}; }
InputInfo info_of(Embedded04& f) { return {&f.horizontal_constraints, &f.row_info_h, &f.vertical_constraints}; }

template <class Input>
Items<2> items_input_row(T& r, Cells10StringRecord& label, u32 n, Input& input, u32 list) {
  Items<2> it;
  const InputInfo info = info_of(input);
  if (list == kAlong) {
    it[0] = measure_own(r, label, n, 0);
    it[0].min = T::kLabelMinWidth;
    const LayoutConstraints own = info.along->get();
    it[1] = input_along(own, info.content->get());
  } else {
    it[0] = measure_own(r, label, n, 1);
    it[1] = input_across(info.across->get());
  }
  return it;
}
constexpr layout::BoxPadding kPadRow{T::kPaddingRow, 2};

template <usize N>
CountedArray<f32> solve(const Items<N>& it, f32 length, f32 spacing, layout::BoxPadding pad, u32 alignment) {
  return layout::solve_box(layout::BoxLayoutInput{length, spacing, pad.begin, pad.end, alignment, it.data(), N}, nullptr, 0);
}
template <usize N>
LayoutConstraints along(const Items<N>& it, f32 spacing, layout::BoxPadding pad, u32 alignment) {
  return layout::box_info_along(it.data(), N, spacing, pad, alignment);
}
template <usize N>
LayoutConstraints across(const Items<N>& it, layout::BoxPadding pad) {
  return layout::box_info_across(it.data(), N, pad);
}

// The rows of one to two buttons (C, E, K, L): along their axis and across it.
template <usize N>
Items<N> button_items(std::array<ConditionalTrio*, N> buttons, u32 list) {
  Items<N> it;
  for (usize k = 0; k < N; ++k) it[k] = list == kAlong ? button_along(*buttons[k]) : button_across(*buttons[k]);
  return it;
}
Items<2> row_e(T& r, u32 list) {
  Items<2> it = button_items<2>({&r.trio_2, &r.trio_3}, list);
  if (list == kAcross) {
    it[0].stretch = T::kQ1;
    it[1].max = T::kQ2;
  }
  return it;
}

constexpr layout::BoxPadding kNoPad{0, 0};

// The position of the form over its page: the page's size x M1 (0 while the page is gone) plus
// the form's own x M2, in f64 and narrowed once.
template <PropertyCell<f32> RootSectionC::*PageSize, PropertyCell<f32> Cells15ImageRecord::*OwnSize>
f32 placed(T& r) {
  f64 page_term = 0.0;
  if (InstanceHandle page = r.self_ref.parent.upgrade()) {
    page_term = static_cast<f64>((page.as<RootSectionC>().*PageSize).get()) * T::kOwnerFactor;
  }
  const f64 own_term = static_cast<f64>((r.root_item.*OwnSize).get()) * T::kOwnFactor;
  return static_cast<f32>(page_term + own_term);
}

}  // namespace

// A
CountedArray<f32> T::closure_001(InstanceHandle self) {
  T& r = self.as<T>();
  const Items<8> it = items_a(r, kAlong);
  return solve(it, r.root_item.height.get(), kSpacing, kPadA, 0);
}
LayoutConstraints T::closure_002(InstanceHandle self) { return across(items_a(self.as<T>(), kAcross), kPadA); }
LayoutConstraints T::closure_003(InstanceHandle self) { return along(items_a(self.as<T>(), kAlong), kSpacing, kPadA, 0); }
// B
CountedArray<f32> T::closure_004(InstanceHandle self) {
  T& r = self.as<T>();
  const Items<2> it = items_heading_row(r, r.embedded09_2, r.layout_c, kAlong);
  return solve(it, kit::cache_at(r.layout_a.cache, 7), kSpacingBD, kNoPad, 0);
}
LayoutConstraints T::closure_005(InstanceHandle self) {
  T& r = self.as<T>();
  return across(items_heading_row(r, r.embedded09_2, r.layout_c, kAcross), kNoPad);
}
LayoutConstraints T::closure_006(InstanceHandle self) {
  T& r = self.as<T>();
  return along(items_heading_row(r, r.embedded09_2, r.layout_c, kAlong), kSpacingBD, kNoPad, 0);
}
// C
CountedArray<f32> T::closure_008(InstanceHandle self) {
  T& r = self.as<T>();
  const Items<1> it = button_items<1>({&r.trio_1}, kAlong);
  return solve(it, r.layout_c_width.get(), 0, kNoPad, 2);
}
LayoutConstraints T::closure_009(InstanceHandle self) {
  return along(button_items<1>({&self.as<T>().trio_1}, kAlong), 0, kNoPad, 2);
}
LayoutConstraints T::closure_010(InstanceHandle self) {
  return across(button_items<1>({&self.as<T>().trio_1}, kAcross), kNoPad);
}
// D
CountedArray<f32> T::closure_011(InstanceHandle self) {
  T& r = self.as<T>();
  const Items<2> it = items_heading_row(r, r.embedded09_3, r.layout_e, kAlong);
  return solve(it, kit::cache_at(r.layout_a.cache, 9), kSpacingBD, kNoPad, 0);
}
LayoutConstraints T::closure_012(InstanceHandle self) {
  T& r = self.as<T>();
  return across(items_heading_row(r, r.embedded09_3, r.layout_e, kAcross), kNoPad);
}
LayoutConstraints T::closure_013(InstanceHandle self) {
  T& r = self.as<T>();
  return along(items_heading_row(r, r.embedded09_3, r.layout_e, kAlong), kSpacingBD, kNoPad, 0);
}
// E
CountedArray<f32> T::closure_014(InstanceHandle self) {
  T& r = self.as<T>();
  const Items<2> it = row_e(r, kAlong);
  return solve(it, r.layout_e_width.get(), kSpacing, kNoPad, 2);
}
LayoutConstraints T::closure_015(InstanceHandle self) { return along(row_e(self.as<T>(), kAlong), kSpacing, kNoPad, 2); }
LayoutConstraints T::closure_016(InstanceHandle self) { return across(row_e(self.as<T>(), kAcross), kNoPad); }
// F
CountedArray<f32> T::closure_017(InstanceHandle self) {
  T& r = self.as<T>();
  const Items<7> it = items_f(r, kAlong);
  return solve(it, kit::cache_at(r.layout_a.cache, 11), kSpacingF, kNoPad, 0);
}
LayoutConstraints T::closure_018(InstanceHandle self) { return across(items_f(self.as<T>(), kAcross), kNoPad); }
LayoutConstraints T::closure_019(InstanceHandle self) { return along(items_f(self.as<T>(), kAlong), kSpacingF, kNoPad, 0); }

// G to J: one body over the row's caption, input and width cell.
#define CT10_INPUT_ROW(solve_fn, along_fn, across_fn, label, n, input, width)                        \
  CountedArray<f32> T::solve_fn(InstanceHandle self) {                                                \
    T& r = self.as<T>();                                                                              \
    const Items<2> it = items_input_row(r, r.label, n, r.input, kAlong);                              \
    return solve(it, r.width.get(), kSpacing, kPadRow, 0);                                            \
  }                                                                                                   \
  LayoutConstraints T::along_fn(InstanceHandle self) {                                                \
    T& r = self.as<T>();                                                                              \
    return along(items_input_row(r, r.label, n, r.input, kAlong), kSpacing, kPadRow, 0);              \
  }                                                                                                   \
  LayoutConstraints T::across_fn(InstanceHandle self) {                                               \
    T& r = self.as<T>();                                                                              \
    return across(items_input_row(r, r.label, n, r.input, kAcross), kPadRow);                         \
  }
CT10_INPUT_ROW(closure_020, closure_021, closure_022, label_2, 51, cursor, layout_g_width)
CT10_INPUT_ROW(closure_023, closure_024, closure_025, label_3, 60, embedded04_1, layout_h_width)
CT10_INPUT_ROW(closure_026, closure_027, closure_028, label_4, 71, embedded04_2, layout_i_width)
CT10_INPUT_ROW(closure_029, closure_030, closure_031, label_5, 82, embedded04_3, layout_j_width)
#undef CT10_INPUT_ROW

// K
CountedArray<f32> T::closure_032(InstanceHandle self) {
  T& r = self.as<T>();
  const Items<1> it = button_items<1>({&r.trio_4}, kAlong);
  return solve(it, r.layout_k_width.get(), 0, kNoPad, 2);
}
LayoutConstraints T::closure_033(InstanceHandle self) {
  return along(button_items<1>({&self.as<T>().trio_4}, kAlong), 0, kNoPad, 2);
}
LayoutConstraints T::closure_034(InstanceHandle self) {
  return across(button_items<1>({&self.as<T>().trio_4}, kAcross), kNoPad);
}
// L: its length is the inset width computed here, without a cell of its own.
CountedArray<f32> T::closure_035(InstanceHandle self) {
  T& r = self.as<T>();
  const Items<1> it = button_items<1>({&r.trio_5}, kAlong);
  return solve(it, kit::width_less_28(r.root_item.width.get()), 0, kNoPad, 3);
}
LayoutConstraints T::closure_036(InstanceHandle self) {
  return along(button_items<1>({&self.as<T>().trio_5}, kAlong), 0, kNoPad, 3);
}
LayoutConstraints T::closure_037(InstanceHandle self) {
  return across(button_items<1>({&self.as<T>().trio_5}, kAcross), kNoPad);
}

// The form's own constraints: the window and the root's locator checked, then A's merged twice.
LayoutConstraints T::closure_038(InstanceHandle self) {
  T& r = self.as<T>();
  check_root(r);
  return layout::merge_constraints(kDF, ex(r.layout_a.horizontal.get()));
}
LayoutConstraints T::closure_039(InstanceHandle self) {
  T& r = self.as<T>();
  check_root(r);
  return layout::merge_constraints(kDF, ex(r.layout_a.vertical.get()));
}

f32 T::closure_044(InstanceHandle self) {
  return placed<&RootSectionC::float_002, &Cells15ImageRecord::width>(self.as<T>());
}
f32 T::closure_045(InstanceHandle self) {
  return placed<&RootSectionC::float_001, &Cells15ImageRecord::height>(self.as<T>());
}

}  // namespace ui
