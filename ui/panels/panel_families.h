// The binding families that panels one and two (Embedded07, Embedded10) share: each panel's
// closure is one instantiation of a family below with its cells and constants, so a panel's
// closure list reads as its table of members.
//
//   static constexpr auto closure_097 = &panels::cache_element<Embedded07, &Embedded07::layout_cache_016, 16>;
//   static constexpr auto closure_095 = &panels::global_text<Embedded07, 95>;     // GlobalTexts text 95
//   static constexpr auto closure_079 = &panels::scheme_paint<Embedded07, kTextLight, kTextDark>;
//
// Layout: a box is solved, or its information along or across its axis combined, from records in
// fixed storage (kit::BoxItems: nothing allocated); parts contribute the records built from their
// layout cells (trio_record, cursor_record), native text items are measured through the window
// (measure_item: the context, the window port and the panel's self reference must be there), and
// a conditional child contributes its instance's record, after its slot was brought up to date
// by the calling binding's own refresh copy.
//
// Every closure receives the strong handle of the panel (the root's header with the panel's
// record as data) and releases it on return; every read is tracked.
#pragma once

#include <cmath>

#include "platform/models/row_data.h"
#include "platform/models/vec_row_source.h"
#include "platform/values/date_triple.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/kit/calendar.h"
#include "ui/kit/kit.h"
#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded03.h"

namespace ui::panels {

// --- Constants of both panels ------------------------------------------------------------------

struct PanelConstants {
  static constexpr f32 kBoxSpacing = 8;                         // spacing of boxes and rows; the fixed item's width
  static constexpr f32 kPaddingStartA = 7, kPaddingEndA = 7;    // inner boxes, both directions
  static constexpr f32 kPaddingStartB = 5, kPaddingEndB = 5;    // along the conditional boxes
  static constexpr layout::BoxPadding kInnerPadding{kPaddingStartA, kPaddingEndA};
  static constexpr layout::BoxPadding kConditionalPadding{kPaddingStartB, kPaddingEndB};
  static constexpr layout::BoxPadding kEdgePadding{0, 10};
  static constexpr layout::BoxPadding kNoPadding{0, 0};
  static constexpr f32 kTrioMinimum = 30;    // lower bound of a part's third value across a row
  static constexpr f32 kCursorMinimum = 60;  // lower bound of a cursor's third value along a row
  static constexpr f64 kRowInsetA = -10, kRowInsetB = -10;  // added twice each to the width of a row
  static constexpr f32 kRowOffset = 10;                     // x of the rows inside their frames
  static constexpr f32 kExtentOffset = -20;                 // width of the page items from the extent
  // Merged with the inner box of each conditional box (third and fourth values 0).
  static constexpr LayoutConstraints kDefaultConstraints{LayoutConstraints::DEFAULT.max,
                                                         LayoutConstraints::DEFAULT.max_percent, 0, 0, 0, 1};
  // Explicit constraints of the list part, along (orientation 1) and across (orientation 0) the top box.
  static constexpr LayoutConstraints kExplicitAlong{LayoutConstraints::DEFAULT.max, 100, 0, 0,
                                                    kDefaultConstraints.preferred, kDefaultConstraints.stretch};
  static constexpr LayoutConstraints kExplicitAcross = kExplicitAlong;
  static constexpr f32 kListAlongMin = 200, kListAcrossMin = 400, kListStretch = 1;
  // The fixed item of a row (panel one's item 217, panel two's spacer): its first three values per
  // orientation, then 0, 0 and a stretch of 1.
  static constexpr LayoutConstraints kFixedAlong{LayoutConstraints::DEFAULT.max, 100, 0, 0, 0, 1};
  static constexpr LayoutConstraints kFixedAcross{LayoutConstraints::DEFAULT.max, 100, 0, 0, 0, 1};
  // Colours: the text items and the section boxes, scheme flag set / clear.
  static constexpr u32 kTextLight = 0xFFE8E8E8, kTextDark = 0xFF000000;
  static constexpr u32 kBoxLight = 0xFF292828, kBoxDark = 0xFF7C7B71;
};

// --- Box items ---------------------------------------------------------------------------------

struct BoxSpec {
  f32 spacing = 0;
  layout::BoxPadding padding{};
  u32 alignment = 0;
};

template <u32 N, u32 R>
CountedArray<f32> solve(const kit::BoxItems<N, R>& items, f32 size, BoxSpec s) {
  const layout::BoxLayoutInput in{size, s.spacing, s.padding.begin, s.padding.end, s.alignment, items.data(),
                                  items.size()};
  return layout::solve_box(in, items.ranges());
}
template <u32 N, u32 R>
LayoutConstraints along(const kit::BoxItems<N, R>& items, BoxSpec s) {
  return layout::box_info_along(items.data(), items.size(), s.spacing, s.padding, s.alignment);
}
template <u32 N, u32 R>
LayoutConstraints across(const kit::BoxItems<N, R>& items, layout::BoxPadding padding) {
  return layout::box_info_across(items.data(), items.size(), padding);
}

// A record with its third value (the minimum) and sixth (the stretch) replaced.
constexpr LayoutConstraints with_min_stretch(LayoutConstraints c, f32 min, f32 stretch) noexcept {
  c.min = min;
  c.stretch = stretch;
  return c;
}

// A ConditionalTrio in a row: orientation 0 the merged horizontal cell with `min` (its own
// min_width, or a fixed value) as third value; orientation 1 the merged vertical cell with the
// larger of its row's third value and kTrioMinimum; no stretch. The merged cell is read first.
LayoutConstraints trio_record(ConditionalTrio& t, u32 orientation);
LayoutConstraints trio_record_fixed(ConditionalTrio& t, f32 min);  // orientation 0, third value `min`
// A ModelCursor in a row: orientation 0 stretch 1 and the lower bound kCursorMinimum,
// orientation 1 stretch 0 and the bound kTrioMinimum.
LayoutConstraints cursor_record(ModelCursor& c, u32 orientation);

// The row width: the extent plus the two insets twice each, in double precision, rounded once.
inline f32 row_size(f32 extent) noexcept {
  using C = PanelConstants;
  return static_cast<f32>(static_cast<f64>(extent) + C::kRowInsetA + C::kRowInsetA + C::kRowInsetB + C::kRowInsetB);
}
// The width of the frames and boxes around a row: the extent plus the first inset twice, one rounding.
inline f32 frame_width(f32 extent) noexcept {
  using C = PanelConstants;
  return static_cast<f32>(static_cast<f64>(extent) + C::kRowInsetA + C::kRowInsetA);
}

// A native text item of the panel measured through the window: the port (context and window must
// be there), the locator {the panel's strong self, first child + offset} (the self reference must
// be set and alive), then the item's measurement; the port and locator go before the return.
template <class Panel>
LayoutConstraints measure_item(Panel& p, Cells10StringRecord& item, u32 offset, u32 orientation) {
  const WindowPort port = kit::window_of(p.self_ref);
  const ItemLocator at = kit::locator(p.self_ref, p.self_ref.first_child + offset);
  return kit::measure_text(item, orientation);
}
// The fixed item of a row: the same port and locator, nothing measured.
template <class Panel>
LayoutConstraints fixed_item(Panel& p, u32 offset, u32 orientation) {
  const WindowPort port = kit::window_of(p.self_ref);
  const ItemLocator at = kit::locator(p.self_ref, p.self_ref.first_child + offset);
  return orientation == 0 ? PanelConstants::kFixedAlong : PanelConstants::kFixedAcross;
}

// The box child of a conditional box: kDefaultConstraints merged with the inner box's cell.
inline LayoutConstraints merged_default(PropertyCell<LayoutConstraints>& inner) {
  return layout::merge_constraints(PanelConstants::kDefaultConstraints, inner.get());
}

// The list part's record in its box: its information in `orientation` (1 vertical) merged with
// the explicit constraints of that orientation, its third value and stretch fixed.
inline LayoutConstraints list_record(Embedded03& list, u32 orientation) {
  using C = PanelConstants;
  if (orientation == 1) {
    return with_min_stretch(layout::merge_constraints(C::kExplicitAlong, list.list_constraints_v.get()),
                            C::kListAlongMin, C::kListStretch);
  }
  return with_min_stretch(layout::merge_constraints(C::kExplicitAcross, list.list_constraints_h.get()),
                          C::kListAcrossMin, C::kListStretch);
}

// A conditional box's records: the slot brought up to date through `refresh` (the binding's own
// copy), its instance's record in `orientation` when it holds one (one span), then the inner box
// merged with kDefaultConstraints.
template <class Cond, class Panel>
kit::BoxItems<2, 1> conditional_box(Panel& p, ConditionalSlot& slot, void (*refresh)(ConditionalSlot*, void*),
                                    PropertyCell<LayoutConstraints>& inner, u32 orientation) {
  kit::BoxItems<2, 1> items;
  borrow::check_shared(slot.borrow);
  refresh(&slot, &p);
  items.template add_slot<Cond>(slot, orientation);
  items.add(merged_default(inner));
  return items;
}

// --- Box families -------------------------------------------------------------------------------

// The box forms of both panels: spacing, padding along the axis, alignment.
inline constexpr BoxSpec kStackBox{0, PanelConstants::kNoPadding, 0};  // the top box, panel two's part box
inline constexpr BoxSpec kInnerBox{PanelConstants::kBoxSpacing, PanelConstants::kInnerPadding, 0};  // around a row
inline constexpr BoxSpec kConditionalBox{PanelConstants::kBoxSpacing, PanelConstants::kConditionalPadding, 0};
inline constexpr BoxSpec kRowBox{PanelConstants::kBoxSpacing, PanelConstants::kNoPadding, 2};
inline constexpr BoxSpec kOuterBox{0, PanelConstants::kEdgePadding, 0};  // the box around section three's box

// One cell read as the only record of a box.
inline kit::BoxItems<1, 1> one(PropertyCell<LayoutConstraints>& cell) {
  kit::BoxItems<1, 1> items;
  items.add(cell.get());
  return items;
}

// In each family below a box has three closures: `cache` (its solved layout), `across_info` and
// `along_info` (its information across and along its axis). Each reads its records first, then
// the size it solves them in.

// A box with a conditional child over an inner box: `Cond` in `Slot`, then the inner box's cells
// merged with kDefaultConstraints (conditional_box). Its axis is vertical: the cache solves the
// records of orientation 1 (with `InnerAlong`) in entry K of the cache `Outer` with kConditionalBox;
// across, the records of orientation 0 (with `InnerAcross`) and the edge padding; along, those of
// orientation 1 with kConditionalBox. Each closure brings the slot up to date through its own
// refresh copy `Refresh`.
template <class P, class Cond, auto Slot, auto InnerAlong, auto InnerAcross>
struct ConditionalChildBox {
  template <auto Refresh, auto Outer, u64 K>
  static CountedArray<f32> cache(InstanceHandle self) {
    P& p = self.as<P>();
    const auto items = conditional_box<Cond>(p, p.*Slot, Refresh, p.*InnerAlong, 1);
    return solve(items, kit::cache_at(p.*Outer, K), kConditionalBox);
  }
  template <auto Refresh>
  static LayoutConstraints across_info(InstanceHandle self) {
    P& p = self.as<P>();
    return across(conditional_box<Cond>(p, p.*Slot, Refresh, p.*InnerAcross, 0), PanelConstants::kEdgePadding);
  }
  template <auto Refresh>
  static LayoutConstraints along_info(InstanceHandle self) {
    P& p = self.as<P>();
    return along(conditional_box<Cond>(p, p.*Slot, Refresh, p.*InnerAlong, 1), kConditionalBox);
  }
};

// A box whose only record is a cell of its child: the cache solves the child's cell along the
// box's axis (`Along`) in entry K of the cache `Outer` with `Form`; across, the child's other cell
// (`Across`) with `AcrossPadding`; along, the cell along with `Form`.
template <class P, auto Along, auto Across, BoxSpec Form, layout::BoxPadding AcrossPadding>
struct OneChildBox {
  template <auto Outer, u64 K>
  static CountedArray<f32> cache(InstanceHandle self) {
    P& p = self.as<P>();
    const auto items = one(p.*Along);
    return solve(items, kit::cache_at(p.*Outer, K), Form);
  }
  static LayoutConstraints across_info(InstanceHandle self) { return across(one(self.as<P>().*Across), AcrossPadding); }
  static LayoutConstraints along_info(InstanceHandle self) { return along(one(self.as<P>().*Along), Form); }
};
// The box around a row, and the box around section three's box.
template <class P, auto Along, auto Across>
using InnerBox = OneChildBox<P, Along, Across, kInnerBox, PanelConstants::kInnerPadding>;
template <class P, auto Along, auto Across>
using OuterBox = OneChildBox<P, Along, Across, kOuterBox, PanelConstants::kNoPadding>;

// A row: its records `Records(p, orientation)`, solved along (orientation 0) in the row width of
// the extent `Extent` (row_size) with kRowBox; along, orientation 0 with kRowBox; across,
// orientation 1 without padding.
template <class P, auto Records, auto Extent>
struct RowBox {
  static CountedArray<f32> cache(InstanceHandle self) {
    P& p = self.as<P>();
    const auto items = Records(p, 0);
    return solve(items, row_size((p.*Extent).get()), kRowBox);
  }
  static LayoutConstraints along_info(InstanceHandle self) { return along(Records(self.as<P>(), 0), kRowBox); }
  static LayoutConstraints across_info(InstanceHandle self) {
    return across(Records(self.as<P>(), 1), PanelConstants::kNoPadding);
  }
};

// The top box: its records `Records(p, vertical)`, solved vertically in the extent `Extent` with
// kStackBox; across, the horizontal records and the edge padding; along, the vertical ones with
// kStackBox.
template <class P, auto Records, auto Extent>
struct TopBox {
  static CountedArray<f32> cache(InstanceHandle self) {
    P& p = self.as<P>();
    const auto items = Records(p, true);
    return solve(items, (p.*Extent).get(), kStackBox);
  }
  static LayoutConstraints across_info(InstanceHandle self) {
    return across(Records(self.as<P>(), false), PanelConstants::kEdgePadding);
  }
  static LayoutConstraints along_info(InstanceHandle self) { return along(Records(self.as<P>(), true), kStackBox); }
};

// --- Registrations ------------------------------------------------------------------------------

// The registration groups both panels' inits repeat, each in its order:
// a section's box and frame: the box's paint, the five 8.0 values, the frame's flag;
void section(const kit::Install& in, Cells4ArraysRecord& box, Cells6Record& frame, kit::Closure<Paint> paint);
// a text item of a row: paint, height, text, 1 into its last cell, width;
void text_item(const kit::Install& in, Cells10StringRecord& l, kit::Closure<Paint> paint, kit::Closure<f32> height,
               kit::Closure<CountedText> caption, kit::Closure<f32> width);
// a trio of a row: handler, height, caption, width, x;
void trio(const kit::Install& in, ConditionalTrio& t, void (*activated)(InstanceHandle), kit::Closure<f32> height,
          kit::Closure<CountedText> caption, kit::Closure<f32> width, kit::Closure<f32> x);
// a cursor of a row: current row, height, model, handler, width, x.
void cursor(const kit::Install& in, ModelCursor& c, kit::Closure<i32> row, kit::Closure<f32> height,
            kit::Closure<RowSourceRc> model, void (*action)(InstanceHandle, const CountedText&),
            kit::Closure<f32> width, kit::Closure<f32> x);

// The cells each of these shapes marks constant at the end of an init, in their order.
void mark_box_frame(Cells4ArraysRecord& b, Cells6Record& f) noexcept;
void mark_text_item(Cells10StringRecord& l) noexcept;
void mark_trio(ConditionalTrio& t) noexcept;
void mark_cursor(ModelCursor& c) noexcept;

// --- Value families ----------------------------------------------------------------------------

// Family 1: one element of a layout cache, bit for bit (past the end: the stop).
template <class P, auto Cache, u64 K>
f32 cache_element(InstanceHandle self) {
  return kit::cache_at(self.as<P>().*Cache, K);
}
// Family 2: a GlobalTexts text (numbered from 1), the same text object.
template <class P, usize N>
CountedText global_text(InstanceHandle self) {
  return globals_of(self.as<P>().self_ref).global_texts->text(N).get();
}
// Family 5: a solid paint by the colour-set flag.
template <class P, u32 WhenSet, u32 WhenClear>
Paint scheme_paint(InstanceHandle self) {
  return kit::pick(kit::scheme_flag(self.as<P>().self_ref).flag.get(), WhenSet, WhenClear);
}
// Family 6: an extent plus kExtentOffset, in f32.
template <class P, auto Extent>
f32 extent_plus_offset(InstanceHandle self) {
  return (self.as<P>().*Extent).get() + PanelConstants::kExtentOffset;
}

// --- Texts -------------------------------------------------------------------------------------

// The date text: pad(d1) d1 sep pad(d2) d2 sep d3, the pad before any value below 10 (negatives
// and 0 included), never before the third; the date pickers show the same text.
using kit::calendar::date_text;

// Texts A and B, which the cursors' rows show and the code handlers map to 302 and 303.
inline constexpr std::string_view kTextA = "RGB", kTextB = "HSV";
inline constexpr i32 kCodeA = 302, kCodeB = 303;
bool text_equals(const CountedText& t, std::string_view bytes) noexcept;

// A row of a model whose rows are models of texts: row `r` of the outer model (sign-extended, so
// a negative row names none), then row `k` of that row's model, each tracked before it is read;
// the empty text for any step that gives nothing.
CountedText column_text(const RowSourceRc& outer, i32 r, u64 k);

}  // namespace ui::panels

namespace ui::panels {

// --- Item queries ------------------------------------------------------------------------------

// The children a part brings into its owner's tree: every node of the part's own tree but its
// root (the list 35, a trio or a cursor 7, a number field 9).
template <class Part>
inline constexpr u32 kPartChildren = static_cast<u32>(tree::nodes_of<Part>().size()) - 1;

// Whether owner node d is a child of the part at `Part`; its index within the part (its first
// child 1) then goes to `f`. The part's first child is the owner's local node, so the rebase
// subtracts the local first child.
template <auto Part, class F>
bool in_part(u32 d, F&& f) {
  constexpr u32 first = tree::part_first_child<Part>();
  constexpr u32 count = kPartChildren<tree::MemberType<Part>>;
  if (d < first || d >= first + count) return false;
  f(kit::part_local_index(d, first));
  return true;
}

// The answers of a part's root node in its owner: the part's own string properties of its item
// 0, its root action (a trio: kind 0 through its activation; a cursor: kind 3 through its open
// request) and the action sets 1 and 8.
inline constexpr u32 kTrioActions = 1, kCursorActions = 8;
inline bool root_string(ConditionalTrio& t, u32 kind, CountedText* out) {
  return kind <= 12 && ConditionalTrio::string_property_01(t, 0, kind, out);
}
inline bool root_string(ModelCursor& c, u32 kind, CountedText* out) {
  return kind >= 4 && kind <= 15 && ModelCursor::item_string_property(c, 0, kind, out);
}
inline void root_action(ConditionalTrio& t, const ItemAction* action) {
  if (action->kind == 0) ConditionalTrio::item_action(t, 0, action);
}
void root_action(ModelCursor& c, const ItemAction* action);

// Roles of the panels' own items.
inline constexpr u32 kTextKind = 12;  // the string property of a text item: its text
inline constexpr u32 kRoleBox = 1, kRoleTrio = 3, kRoleText = 12, kRoleCursor = 13, kRoleListSecond = 6;

}  // namespace ui::panels
