// The layout of the twin pages RootSectionA and RootSectionB: eight boxes per page, each with a
// solve (its cache), its information along its axis and across it. One body serves both pages;
// they differ in their conditional text types, their refresh copies, the number of trios and the
// item their text row measures.
//
//   page (column)        the list part; upper column; lower holder
//   upper column         conditional text (slot 0, kept in place); upper frame
//   upper frame          trio row
//   trio row (row)       three or four trios
//   lower holder         lower column
//   lower column         conditional text; lower frame
//   lower frame          item row
//   item row (row)       the page's text item; the field (Embedded04)
#include "ui/main_window/root_layout_kit.h"

namespace ui {
namespace {

using root_layout::BoxShape;
using root_layout::fixed;
using root_layout::larger;
using root_layout::merged;
using root_layout::with_min;
using root_layout::with_stretch;

constexpr f32 kSpacing = 6;      // S: every box of the page with a spacing
constexpr f32 kBlockTop = 4;     // T: top padding of both block columns
constexpr f32 kTrioFloor = 32;   // K: lowest minimum height of a trio and of the field
constexpr f32 kFieldFloor = 120; // K1: lowest minimum width of the field

constexpr BoxShape kPage{0, {0, 0}, {0, 10}, 0};
constexpr BoxShape kBlockColumn{kSpacing, {kBlockTop, 5}, {0, 10}, 0};
constexpr BoxShape kFrame{kSpacing, {7, 7}, {7, 7}, 0};
constexpr BoxShape kTrioRow{kSpacing, {0, 0}, {0, 0}, 2};
constexpr BoxShape kLowerHolder{0, {0, 10}, {0, 0}, 0};
constexpr BoxShape kItemRow{kSpacing, {0, 0}, {0, 0}, 0};

// The list part's explicit constraints; its minimum and stretch are replaced anyway.
constexpr LayoutConstraints kListExplicitH{std::numeric_limits<f32>::max(), 100, 0, 0, 300, 1};
constexpr LayoutConstraints kListExplicitV{std::numeric_limits<f32>::max(), 100, 0, 0, 200, 1};

// Per page: the conditional texts and their refresh copies (solve, across, along), the trios and
// the text item of the item row.
template <class S>
struct Twin;
template <>
struct Twin<RootSectionA> {
  using UpperText = IfText1;
  using LowerText = IfText2;
  static constexpr auto upper_refresh = std::array{RootSectionA::refresh_if_8, RootSectionA::refresh_if_9,
                                                   RootSectionA::refresh_if_5};
  static constexpr auto lower_refresh = std::array{RootSectionA::refresh_if_12, RootSectionA::refresh_if_4,
                                                   RootSectionA::refresh_if_6};
  static constexpr u32 trios = 3;
  static constexpr u32 item_offset = root_layout::item_offset<&RootSectionA::cells10_string_1>();
  static_assert(item_offset == 71, "the text item is item 130 of the window");
};
template <>
struct Twin<RootSectionB> {
  using UpperText = IfText6;
  using LowerText = IfText7;
  static constexpr auto upper_refresh = std::array{RootSectionB::refresh_if_9, RootSectionB::refresh_if_11,
                                                   RootSectionB::refresh_if_10};
  static constexpr auto lower_refresh = std::array{RootSectionB::refresh_if_2, RootSectionB::refresh_if_4,
                                                   RootSectionB::refresh_if_12};
  static constexpr u32 trios = 4;
  // B's text item lies eight items further than A's (four trios of seven items before it, where A
  // has three): item 369. First child + 71 would measure item 361, a child of the fourth trio.
  static constexpr u32 item_offset = root_layout::item_offset<&RootSectionB::cells10_string_1>();
  static_assert(item_offset == 79, "the text item is item 369 of the window");
};

// Which closure of a box: its cache, its horizontal or its vertical information.
enum class Kind : u8 { solve, across, along };

template <class S>
ConditionalTrio& trio(S& s, u32 k) {
  ConditionalTrio* trios[4] = {&s.trio_1, &s.trio_2, &s.trio_3, nullptr};
  if constexpr (requires { s.trio_4; }) trios[3] = &s.trio_4;
  return *trios[k];
}

// Width given to the solves of both rows: the page width less the end paddings of the page and
// of the block column and both paddings of the frame, in double precision.
template <class S>
f32 row_width(S& s) {
  return root_layout::reduced(names::page_width(s).get(), {-10, -10, -7, -7});
}

// A box's closure over its children in the orientation `kind` asks for.
inline CountedArray<f32> solve_or(const BoxShape& box, f32 size, std::span<const LayoutConstraints> kids) {
  return root_layout::solve(box, size, kids);
}
template <Kind K>
LayoutConstraints info(const BoxShape& box, std::span<const LayoutConstraints> kids) {
  return K == Kind::along ? root_layout::along(box, kids) : root_layout::across(box, kids);
}

// --- The children of each box, in one orientation (0 horizontal, 1 vertical) ---------------------

template <class S>
std::array<LayoutConstraints, 3> page_children(S& s, u32 o) {
  Embedded03& list = s.embedded03;
  const names::Constraints own = names::layout(list);
  const LayoutConstraints first =
      o == 0 ? with_stretch(with_min(layout::merge_constraints(kListExplicitH, own.h.get()), 400), 1)
             : with_stretch(with_min(layout::merge_constraints(kListExplicitV, own.v.get()), 200), 1);
  const names::Box upper = names::upper_column(s), lower = names::lower_holder(s);
  const LayoutConstraints second = o == 0 ? upper.h.get() : upper.v.get();
  const LayoutConstraints third = o == 0 ? lower.h.get() : lower.v.get();
  return {first, second, third};
}

template <class S>
std::array<LayoutConstraints, 4> trio_children(S& s, u32 o, u32& count) {
  std::array<LayoutConstraints, 4> kids{};
  count = Twin<S>::trios;
  for (u32 k = 0; k < count; ++k) {
    ConditionalTrio& t = trio(s, k);
    const names::Constraints own = names::layout(t);
    if (o == 0) {
      kids[k] = with_stretch(with_min(own.h.get(), t.min_width.get()), 0);
    } else {
      const LayoutConstraints v = own.v.get();
      kids[k] = with_stretch(with_min(v, larger(names::inner_layout_v(t).get().min, kTrioFloor)), 0);
    }
  }
  return kids;
}

template <class S>
std::array<LayoutConstraints, 2> item_row_children(S& s, u32 o) {
  // The text item first: window, self reference, measurement, all released before the field.
  const LayoutConstraints text = root_layout::measure_item<Cells10StringRecord>(s.self_ref, Twin<S>::item_offset, o);
  Embedded04& field = s.embedded04;
  const names::Constraints own = names::layout(field);
  const names::Constraints inner = names::inner_layout(field);
  LayoutConstraints f;
  if (o == 0) {
    const LayoutConstraints h = own.h.get();
    f = with_stretch(with_min(h, larger(inner.h.get().min, kFieldFloor)), 1);
  } else {
    const LayoutConstraints v = own.v.get();
    f = with_stretch(with_min(v, larger(inner.v.get().min, kTrioFloor)), 0);
  }
  return {text, f};
}

// A block column: the conditional text's slot (kept at position 0 whether or not it holds an
// instance), then the frame's merged record. The slot is brought up to date first; a slot
// borrowed exclusively stops before anything.
template <class Cond, auto Refresh, class S>
kit::BoxItems<2, 1> block_children(S& s, ConditionalSlot& slot, const names::Box& frame, u32 o) {
  borrow::check_shared(slot.borrow);
  kit::BoxItems<2, 1> kids;
  Refresh(&slot, &s);
  kids.add_slot<Cond>(slot, o);
  kids.add(merged(o == 0 ? frame.h : frame.v));
  return kids;
}

// --- The closures, one body per box and kind ---------------------------------------------------

template <class S, Kind K>
auto page_closure(InstanceHandle self) {
  S& s = self.as<S>();
  if constexpr (K == Kind::solve) {
    const auto kids = page_children(s, 1);
    return root_layout::solve(kPage, names::page_height(s).get(), kids);
  } else {
    return info<K>(kPage, page_children(s, K == Kind::along ? 1 : 0));
  }
}

template <class S, bool Upper, Kind K>
auto block_column_closure(InstanceHandle self) {
  S& s = self.as<S>();
  using Cond = std::conditional_t<Upper, typename Twin<S>::UpperText, typename Twin<S>::LowerText>;
  constexpr auto refresh = (Upper ? Twin<S>::upper_refresh : Twin<S>::lower_refresh)[static_cast<u8>(K)];
  ConditionalSlot& slot = Upper ? names::if_text_1(s) : names::if_text_2(s);
  const names::Box frame = Upper ? names::upper_frame(s) : names::lower_frame(s);
  const u32 o = K == Kind::across ? 0 : 1;
  const kit::BoxItems<2, 1> kids = block_children<Cond, refresh>(s, slot, frame, o);
  const std::span<const LayoutConstraints> run{kids.data(), kids.size()};
  if constexpr (K == Kind::solve) {
    // The upper column's size is the page's third pair, the lower one the holder's first.
    const f32 size = Upper ? kit::cache_at(names::page_box(s).cache, 3) : kit::cache_at(names::lower_holder(s).cache, 1);
    return root_layout::solve(kBlockColumn, size, run, kids.ranges());
  } else {
    return info<K>(kBlockColumn, run);
  }
}

// The frames and the lower holder: one child, a box's own cells.
template <class S, Kind K>
auto single_closure(InstanceHandle self, const BoxShape& box, names::Box (*child)(S&), names::Box (*size_from)(S&),
                    u64 size_element) {
  S& s = self.as<S>();
  const names::Box c = child(s);
  const u32 o = K == Kind::across ? 0 : 1;
  const LayoutConstraints kids[1] = {o == 0 ? c.h.get() : c.v.get()};
  if constexpr (K == Kind::solve) {
    return root_layout::solve(box, kit::cache_at(size_from(s).cache, size_element), kids);
  } else {
    return info<K>(box, kids);
  }
}

// The two rows: along is horizontal, across vertical; both solve over the row width.
template <class S, Kind K>
auto trio_row_closure(InstanceHandle self) {
  S& s = self.as<S>();
  const u32 o = K == Kind::across ? 1 : 0;
  u32 count = 0;
  const auto kids = trio_children(s, o, count);
  const std::span<const LayoutConstraints> run{kids.data(), count};
  if constexpr (K == Kind::solve) {
    return root_layout::solve(kTrioRow, row_width(s), run);
  } else {
    return info<K>(kTrioRow, run);
  }
}

template <class S, Kind K>
auto item_row_closure(InstanceHandle self) {
  S& s = self.as<S>();
  const u32 o = K == Kind::across ? 1 : 0;
  const auto kids = item_row_children(s, o);
  if constexpr (K == Kind::solve) {
    return root_layout::solve(kItemRow, row_width(s), kids);
  } else {
    return info<K>(kItemRow, kids);
  }
}

// One page's 24 closures, named by box.
template <class S>
struct TwinLayout {
  static CountedArray<f32> upper_column_cache(InstanceHandle h) { return block_column_closure<S, true, Kind::solve>(std::move(h)); }
  static LayoutConstraints upper_column_h(InstanceHandle h) { return block_column_closure<S, true, Kind::across>(std::move(h)); }
  static LayoutConstraints upper_column_v(InstanceHandle h) { return block_column_closure<S, true, Kind::along>(std::move(h)); }
  static CountedArray<f32> upper_frame_cache(InstanceHandle h) {
    return single_closure<S, Kind::solve>(std::move(h), kFrame, &names::trio_row<S>, &names::upper_column<S>, 3);
  }
  static LayoutConstraints upper_frame_h(InstanceHandle h) {
    return single_closure<S, Kind::across>(std::move(h), kFrame, &names::trio_row<S>, &names::upper_column<S>, 3);
  }
  static LayoutConstraints upper_frame_v(InstanceHandle h) {
    return single_closure<S, Kind::along>(std::move(h), kFrame, &names::trio_row<S>, &names::upper_column<S>, 3);
  }
  static CountedArray<f32> trio_row_cache(InstanceHandle h) { return trio_row_closure<S, Kind::solve>(std::move(h)); }
  static LayoutConstraints trio_row_h(InstanceHandle h) { return trio_row_closure<S, Kind::along>(std::move(h)); }
  static LayoutConstraints trio_row_v(InstanceHandle h) { return trio_row_closure<S, Kind::across>(std::move(h)); }
  static CountedArray<f32> lower_holder_cache(InstanceHandle h) {
    return single_closure<S, Kind::solve>(std::move(h), kLowerHolder, &names::lower_column<S>, &names::page_box<S>, 5);
  }
  static LayoutConstraints lower_holder_h(InstanceHandle h) {
    return single_closure<S, Kind::across>(std::move(h), kLowerHolder, &names::lower_column<S>, &names::page_box<S>, 5);
  }
  static LayoutConstraints lower_holder_v(InstanceHandle h) {
    return single_closure<S, Kind::along>(std::move(h), kLowerHolder, &names::lower_column<S>, &names::page_box<S>, 5);
  }
  static CountedArray<f32> lower_column_cache(InstanceHandle h) { return block_column_closure<S, false, Kind::solve>(std::move(h)); }
  static LayoutConstraints lower_column_h(InstanceHandle h) { return block_column_closure<S, false, Kind::across>(std::move(h)); }
  static LayoutConstraints lower_column_v(InstanceHandle h) { return block_column_closure<S, false, Kind::along>(std::move(h)); }
  static CountedArray<f32> lower_frame_cache(InstanceHandle h) {
    return single_closure<S, Kind::solve>(std::move(h), kFrame, &names::item_row<S>, &names::lower_column<S>, 3);
  }
  static LayoutConstraints lower_frame_h(InstanceHandle h) {
    return single_closure<S, Kind::across>(std::move(h), kFrame, &names::item_row<S>, &names::lower_column<S>, 3);
  }
  static LayoutConstraints lower_frame_v(InstanceHandle h) {
    return single_closure<S, Kind::along>(std::move(h), kFrame, &names::item_row<S>, &names::lower_column<S>, 3);
  }
  static CountedArray<f32> item_row_cache(InstanceHandle h) { return item_row_closure<S, Kind::solve>(std::move(h)); }
  static LayoutConstraints item_row_h(InstanceHandle h) { return item_row_closure<S, Kind::along>(std::move(h)); }
  static LayoutConstraints item_row_v(InstanceHandle h) { return item_row_closure<S, Kind::across>(std::move(h)); }
  static CountedArray<f32> page_cache(InstanceHandle h) { return page_closure<S, Kind::solve>(std::move(h)); }
  static LayoutConstraints page_h(InstanceHandle h) { return page_closure<S, Kind::across>(std::move(h)); }
  static LayoutConstraints page_v(InstanceHandle h) { return page_closure<S, Kind::along>(std::move(h)); }
};

using A = TwinLayout<RootSectionA>;
using B = TwinLayout<RootSectionB>;

}  // namespace

// RootSectionA (the section record is the owner of each).
CountedArray<f32> RootWindow::closure_001(InstanceHandle h) { return A::upper_column_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_002(InstanceHandle h) { return A::upper_column_h(std::move(h)); }
LayoutConstraints RootWindow::closure_003(InstanceHandle h) { return A::upper_column_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_004(InstanceHandle h) { return A::upper_frame_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_005(InstanceHandle h) { return A::upper_frame_h(std::move(h)); }
LayoutConstraints RootWindow::closure_006(InstanceHandle h) { return A::upper_frame_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_007(InstanceHandle h) { return A::trio_row_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_008(InstanceHandle h) { return A::trio_row_h(std::move(h)); }
LayoutConstraints RootWindow::closure_009(InstanceHandle h) { return A::trio_row_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_010(InstanceHandle h) { return A::lower_holder_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_011(InstanceHandle h) { return A::lower_holder_h(std::move(h)); }
LayoutConstraints RootWindow::closure_012(InstanceHandle h) { return A::lower_holder_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_014(InstanceHandle h) { return A::lower_column_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_015(InstanceHandle h) { return A::lower_column_h(std::move(h)); }
LayoutConstraints RootWindow::closure_016(InstanceHandle h) { return A::lower_column_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_017(InstanceHandle h) { return A::lower_frame_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_018(InstanceHandle h) { return A::lower_frame_h(std::move(h)); }
LayoutConstraints RootWindow::closure_019(InstanceHandle h) { return A::lower_frame_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_020(InstanceHandle h) { return A::item_row_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_021(InstanceHandle h) { return A::item_row_h(std::move(h)); }
LayoutConstraints RootWindow::closure_022(InstanceHandle h) { return A::item_row_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_023(InstanceHandle h) { return A::page_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_024(InstanceHandle h) { return A::page_h(std::move(h)); }
LayoutConstraints RootWindow::closure_025(InstanceHandle h) { return A::page_v(std::move(h)); }

// RootSectionB.
CountedArray<f32> RootWindow::closure_060(InstanceHandle h) { return B::upper_column_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_061(InstanceHandle h) { return B::upper_column_h(std::move(h)); }
LayoutConstraints RootWindow::closure_062(InstanceHandle h) { return B::upper_column_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_063(InstanceHandle h) { return B::upper_frame_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_064(InstanceHandle h) { return B::upper_frame_h(std::move(h)); }
LayoutConstraints RootWindow::closure_065(InstanceHandle h) { return B::upper_frame_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_066(InstanceHandle h) { return B::trio_row_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_067(InstanceHandle h) { return B::trio_row_h(std::move(h)); }
LayoutConstraints RootWindow::closure_068(InstanceHandle h) { return B::trio_row_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_069(InstanceHandle h) { return B::lower_holder_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_070(InstanceHandle h) { return B::lower_holder_h(std::move(h)); }
LayoutConstraints RootWindow::closure_071(InstanceHandle h) { return B::lower_holder_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_073(InstanceHandle h) { return B::lower_column_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_074(InstanceHandle h) { return B::lower_column_h(std::move(h)); }
LayoutConstraints RootWindow::closure_075(InstanceHandle h) { return B::lower_column_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_076(InstanceHandle h) { return B::lower_frame_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_077(InstanceHandle h) { return B::lower_frame_h(std::move(h)); }
LayoutConstraints RootWindow::closure_078(InstanceHandle h) { return B::lower_frame_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_079(InstanceHandle h) { return B::item_row_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_080(InstanceHandle h) { return B::item_row_h(std::move(h)); }
LayoutConstraints RootWindow::closure_081(InstanceHandle h) { return B::item_row_v(std::move(h)); }
CountedArray<f32> RootWindow::closure_082(InstanceHandle h) { return B::page_cache(std::move(h)); }
LayoutConstraints RootWindow::closure_083(InstanceHandle h) { return B::page_h(std::move(h)); }
LayoutConstraints RootWindow::closure_084(InstanceHandle h) { return B::page_v(std::move(h)); }

}  // namespace ui
