// The layout records, placement and colours of the two character list forms. Each is a column of
// a heading, a form grid and a row of two buttons over a shade, centred over panel one; its
// second grid column holds selectors (ModelCursor) and a row of two number fields (Embedded04,
// each in a frame). The two forms size their selectors, entry fields and number fields alike and
// space their rows of selectors alike (SizedForm, kRowSpacing, defined here once for both):
//
//   using CursorsRow = CharListForm::RowLayout<CharListForm::CursorsRow<19, &P::cursor5, &P::cursor6,
//                                                                       &P::cursor7>, CharListForm::kRowSpacing>;
//   in.bind(r.first_field_constraints_h, &CharListForm::SizedForm::bind_field_slot<&P::first_number_field, true>);
//   in.bind(r.first_number_field.x, &CharListForm::bind_field_x<&P::first_number_field, 1>);
//   in.bind(r.panel.background, &CharListForm::panel_fill<P>);
//
// Every binding reads its cells in the order its comment gives; the record type R is the popup's
// (its members `self_ref`, `fields_row_layout` and the ones named). A NaN operand of a "larger
// of" loses to the other one.
#pragma once

#include <array>
#include <utility>

#include "platform/layout/grid.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/kit/kit.h"
#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded04.h"

namespace ui::CharListForm {

// --- Constants ---------------------------------------------------------------------------------

inline constexpr f32 kCellHeight = 30;  // H: the heading, the selectors, the fields, the buttons
inline constexpr LayoutConstraints kConstraintsBase = LayoutConstraints::DEFAULT;  // values 3 and 4 are 0
inline constexpr f32 kFieldSecondValue = kConstraintsBase.max_percent;  // value 2 of a field's slot: 100
inline constexpr f64 kPlacementFactor = SharedBinding::kOwnerFactor;    // centres a length in a free one
inline constexpr f64 kPopupSizeFactor = SharedBinding::kOwnFactor;

// Colours, as ARGB words; the dark set first.
inline constexpr u32 kPanelDark = 0xFF252525, kPanelLight = 0xFFF0ECD9;
inline constexpr u32 kTextDark = 0xFFE8E8E8, kTextLight = 0xFF000000;
inline constexpr u32 kRefused = 0xFFFF5722, kClear = 0x00000000;  // a refused field's frame, or none

// The sizes both forms share. The rows of selectors are kRowSpacing apart; a selector (or an entry
// field) is never narrower along its row than kSelectorFloor, the selector's own least width; a
// number field's slot and width are never below kFieldMinWidth along the row, nor its slot below
// kFieldMinHeight across it.
inline constexpr f32 kRowSpacing = 8;
inline constexpr f32 kSelectorFloor = ModelCursor::kOuterMinimumAlong;
inline constexpr f32 kFieldMinWidth = 64, kFieldMinHeight = 30;

// The larger of a lower bound and a floor; a NaN bound gives the floor.
constexpr f32 at_least(f32 bound, f32 floor) noexcept { return bound > floor ? bound : floor; }

// --- Records the layouts combine ---------------------------------------------------------------

// A record fixed to kCellHeight (max and min), its stretch kept.
constexpr LayoutConstraints cell_high(LayoutConstraints c) noexcept {
  c.max = kCellHeight;
  c.min = kCellHeight;
  return c;
}
// A control's record across its row: kCellHeight high, without stretch.
constexpr LayoutConstraints across_row(LayoutConstraints c) noexcept {
  c = cell_high(c);
  c.stretch = 0;
  return c;
}
// A control's record along its row that shares extra width (stretch 1): at least as wide as its
// content's lower bound (read after the outer record) and never below `floor`.
inline LayoutConstraints stretching(LayoutConstraints outer, PropertyCell<LayoutConstraints>& content, f32 floor) {
  outer.min = kit::max_ignoring_nan(content.get().min, floor);
  outer.stretch = 1;
  return outer;
}

// A selector across its row (its outer record across); a button along its row (its own record,
// its width hint as its least width, no stretch) and across it.
inline LayoutConstraints cursor_v(ModelCursor& c) { return across_row(c.outer_info_across.get()); }
inline LayoutConstraints button_h(ConditionalTrio& b) {
  LayoutConstraints h = b.layout_h.get();
  h.min = b.min_width.get();
  h.stretch = 0;
  return h;
}
inline LayoutConstraints button_v(ConditionalTrio& b) { return across_row(b.layout_v.get()); }

// A text item of the popup measured through the window at its node (first_child + offset): the
// window, then the item's locator (each missing: a stop), then the item's text and font size.
template <class R>
LayoutConstraints measured(R& r, Cells10StringRecord& text, u32 offset, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + offset);
  return kit::measure_text(text, orientation);
}

// --- What the sizes decide -------------------------------------------------------------------------

struct SizedForm {
  // A selector or an entry field along its row: its outer record, then its content's.
  static LayoutConstraints cursor_h(ModelCursor& c) { return stretching(c.outer_info_along.get(), c.row_info_along, kSelectorFloor); }
  static LayoutConstraints entry_h(Embedded04& f) { return stretching(f.horizontal_constraints.get(), f.row_info_h, kSelectorFloor); }

  // The slot of a number field along (horizontal) or across its row: the field's own upper
  // bound, kFieldSecondValue, its content's lower bound raised to the floor of the axis, no lower
  // percentage, its own preferred size, and along the row the base's stretch (across none);
  // merged under kConstraintsBase.
  static LayoutConstraints field_slot(const LayoutConstraints& outer, const LayoutConstraints& content, bool horizontal) {
    const f32 min = at_least(content.min, horizontal ? kFieldMinWidth : kFieldMinHeight);
    const LayoutConstraints slot{outer.max, kFieldSecondValue, min, 0, outer.preferred,
                                 horizontal ? kConstraintsBase.stretch : 0.0f};
    return layout::merge_constraints(kConstraintsBase, slot);
  }
  // The binding: the field's outer record (its upper bound), its content's, the outer record again
  // (its preferred size).
  template <auto Field, bool Horizontal>
  static LayoutConstraints bind_field_slot(InstanceHandle self) {
    Embedded04& f = self.as<tree::MemberClass<Field>>().*Field;
    PropertyCell<LayoutConstraints>& outer = Horizontal ? f.horizontal_constraints : f.vertical_constraints;
    const f32 largest = outer.get().max;
    const LayoutConstraints content = (Horizontal ? f.row_info_h : f.row_info_v).get();
    LayoutConstraints again = outer.get();
    again.max = largest;
    return field_slot(again, content, Horizontal);
  }

  // A number field's width: its preferred size, at least its content's lower bound raised to
  // kFieldMinWidth.
  static f32 field_width(const LayoutConstraints& content_h, const LayoutConstraints& outer_h) noexcept {
    const f32 m = at_least(content_h.min, kFieldMinWidth);
    return outer_h.preferred > m ? outer_h.preferred : m;
  }
  // The binding: the field's content record along the row, then its own.
  template <auto Field>
  static f32 bind_field_width(InstanceHandle self) {
    Embedded04& f = self.as<tree::MemberClass<Field>>().*Field;
    const LayoutConstraints content = f.row_info_h.get();
    return field_width(content, f.horizontal_constraints.get());
  }
};

// --- Number fields -------------------------------------------------------------------------------

// A number field's x in its slot of the fields row: centred, in f64, narrowed once.
inline f32 field_x(f32 slot, f32 width) noexcept {
  return static_cast<f32>((static_cast<f64>(slot) - static_cast<f64>(width)) * kPlacementFactor);
}
// The binding: element Slot of the fields row's cache (the slot's width), then the field's width.
template <auto Field, u64 Slot>
f32 bind_field_x(InstanceHandle self) {
  auto& r = self.as<tree::MemberClass<Field>>();
  const f32 slot = kit::cache_at(r.fields_row_layout, Slot);
  return field_x(slot, (r.*Field).width.get());
}

// --- Placement and the popup's own constraints ------------------------------------------------

// The popup's position on one axis: the owner's extent times kPlacementFactor (`owner_term`, 0
// while the owner is gone) plus the popup's own extent times kPopupSizeFactor, in f64, narrowed
// once.
inline f32 popup_at(f64 owner_term, f32 own) noexcept {
  return static_cast<f32>(owner_term + static_cast<f64>(own) * kPopupSizeFactor);
}
// Over the owner's Extent (not read while the owner is gone), then the popup's own extent.
template <auto Extent, class R>
f32 placed(R& r, PropertyCell<f32>& own) {
  using Owner = tree::MemberClass<Extent>;
  const f64 owner = kit::from_owner<Owner>(r.self_ref, 0.0, [](Owner& o) {
    return static_cast<f64>((o.*Extent).get()) * kPlacementFactor;
  });
  return popup_at(owner, own.get());
}

// The popup's own constraints from its column's: the base without its preferred size and
// stretch, merged over (the base merged with the column's).
inline LayoutConstraints root_constraints(const LayoutConstraints& column) {
  LayoutConstraints outer = kConstraintsBase;
  outer.preferred = 0;
  outer.stretch = 0;
  return layout::merge_constraints(outer, layout::merge_constraints(kConstraintsBase, column));
}
// The binding over one of the column's constraint cells.
template <auto Column>
LayoutConstraints bind_root_constraints(InstanceHandle self) {
  return root_constraints((self.as<tree::MemberClass<Column>>().*Column).get());
}

// --- Colours ---------------------------------------------------------------------------------------

// The panel's fill and the texts' colour by the colour set; a number field's frame while the
// commit refuses it (Flag, the field's refusal flag).
template <class R>
Paint panel_fill(InstanceHandle self) {
  return kit::pick(kit::scheme_flag(self.as<R>().self_ref).flag.get(), kPanelDark, kPanelLight);
}
template <class R>
Paint text_paint(InstanceHandle self) {
  return kit::pick(kit::scheme_flag(self.as<R>().self_ref).flag.get(), kTextDark, kTextLight);
}
template <auto Flag>
Paint refusal_paint(InstanceHandle self) {
  return kit::pick((self.as<tree::MemberClass<Flag>>().*Flag).get(), kRefused, kClear);
}

// --- The layouts -----------------------------------------------------------------------------------

// Each layout's bindings read their inputs in the order the layout gives them: the column or a row
// its children (in child order), then its size; the grid its arrangement, its size, then its
// children. Root is the popup's window item, whose width and height are the popup's.

// The column of heading, form grid and buttons row, Inset from the popup's edges, Spacing apart;
// the heading kCellHeight high along it.
template <auto Root, f32 Inset, f32 Spacing>
struct Column {
  using R = tree::MemberClass<Root>;
  static std::array<LayoutConstraints, 3> children(R& r, u32 orientation) {
    if (orientation == 0) {
      return {r.heading.horizontal_constraints.get(), r.form_constraints_h.get(), r.buttons_row_constraints_h.get()};
    }
    return {cell_high(r.heading.vertical_constraints.get()), r.form_constraints_v.get(),
            r.buttons_row_constraints_v.get()};
  }
  static CountedArray<f32> bind_layout(InstanceHandle self) {
    R& r = self.as<R>();
    const auto c = children(r, 1);
    const f32 height = (r.*Root).height.get();
    return layout::solve_box(layout::BoxLayoutInput{height, Spacing, Inset, Inset, 0, c.data(), c.size()}, nullptr, 0);
  }
  static LayoutConstraints bind_constraints_h(InstanceHandle self) {
    const auto c = children(self.as<R>(), 0);
    return layout::box_info_across(c.data(), c.size(), {Inset, Inset});
  }
  static LayoutConstraints bind_constraints_v(InstanceHandle self) {
    const auto c = children(self.as<R>(), 1);
    return layout::box_info_along(c.data(), c.size(), Spacing, {Inset, Inset}, 0);
  }
};

// The form grid: a label and a control a row (child k starts a row when k is even), Spacing apart,
// as wide as the popup less both insets and as high as the column's second child. Children(r,
// axis) gives the children's records in child order.
template <auto Root, f32 Spacing, auto Children>
struct FormGrid {
  using R = tree::MemberClass<Root>;
  static CountedArray<u16> bind_arrangement(InstanceHandle) {
    constexpr usize n = std::tuple_size_v<decltype(Children(std::declval<R&>(), 0))>;
    std::array<layout::GridCellDescriptor, n> cells{};
    for (u32 k = 0; k < n; ++k) cells[k] = {static_cast<u8>(k % 2 == 0 ? 1 : 0), layout::kAutoPlacement};
    return layout::solve_grid(cells.data(), cells.size(), {}, {});
  }
  template <u32 Axis>
  static CountedArray<f32> bind_layout(InstanceHandle self) {
    R& r = self.as<R>();
    const CountedArray<u16> arrangement = r.form_arrangement.get();
    const f32 size = Axis == 0 ? kit::width_less_28((r.*Root).width.get()) : kit::cache_at(r.column_layout, 3);
    const auto c = Children(r, Axis);
    return layout::solve_grid_axis(layout::GridAxisInput{size, Spacing, 0, 0, &arrangement}, c.data(), c.size(), Axis,
                                   {}, {});
  }
  template <u32 Axis>
  static LayoutConstraints bind_info(InstanceHandle self) {
    R& r = self.as<R>();
    const CountedArray<u16> arrangement = r.form_arrangement.get();
    const auto c = Children(r, Axis);
    return layout::grid_info(arrangement, c.data(), c.size(), {}, {}, Spacing, {0, 0}, Axis);
  }
};

// A row of controls without padding, Spacing apart: Row gives its record type (Record), its
// children's records along and across (along(r), across(r)) and its width (width(r)).
template <class Row, f32 Spacing>
struct RowLayout {
  using R = typename Row::Record;
  static CountedArray<f32> bind_layout(InstanceHandle self) {
    R& r = self.as<R>();
    const auto c = Row::along(r);
    const f32 width = Row::width(r);
    return layout::solve_box(layout::BoxLayoutInput{width, Spacing, 0, 0, 0, c.data(), c.size()}, nullptr, 0);
  }
  static LayoutConstraints bind_along(InstanceHandle self) {
    const auto c = Row::along(self.as<R>());
    return layout::box_info_along(c.data(), c.size(), Spacing, {0, 0}, 0);
  }
  static LayoutConstraints bind_across(InstanceHandle self) {
    const auto c = Row::across(self.as<R>());
    return layout::box_info_across(c.data(), c.size(), {0, 0});
  }
};

// The rows' children. Three selectors (at least kSelectorFloor wide); the two number fields' slots
// around the separator (measured at its node, first_child + SeparatorOffset); the commit and
// cancel buttons. The selectors and fields lie in the grid's column at element WidthElement of
// the grid's horizontal cache; the buttons row is as wide as the popup less both insets.
template <u64 WidthElement, auto First, auto Second, auto Third>
struct CursorsRow {
  using Record = tree::MemberClass<First>;
  static std::array<LayoutConstraints, 3> along(Record& r) {
    return {SizedForm::cursor_h(r.*First), SizedForm::cursor_h(r.*Second), SizedForm::cursor_h(r.*Third)};
  }
  static std::array<LayoutConstraints, 3> across(Record& r) {
    return {cursor_v(r.*First), cursor_v(r.*Second), cursor_v(r.*Third)};
  }
  static f32 width(Record& r) { return kit::cache_at(r.form_layout_h, WidthElement); }
};
template <class R, u32 SeparatorOffset, u64 WidthElement>
struct FieldsRow {
  using Record = R;
  static std::array<LayoutConstraints, 3> along(R& r) {
    return {r.first_field_constraints_h.get(), measured(r, r.separator_label, SeparatorOffset, 0),
            r.second_field_constraints_h.get()};
  }
  static std::array<LayoutConstraints, 3> across(R& r) {
    return {r.first_field_constraints_v.get(), measured(r, r.separator_label, SeparatorOffset, 1),
            r.second_field_constraints_v.get()};
  }
  static f32 width(R& r) { return kit::cache_at(r.form_layout_h, WidthElement); }
};
template <auto Root>
struct ButtonsRow {
  using Record = tree::MemberClass<Root>;
  static std::array<LayoutConstraints, 2> along(Record& r) { return {button_h(r.commit_button), button_h(r.cancel_button)}; }
  static std::array<LayoutConstraints, 2> across(Record& r) { return {button_v(r.commit_button), button_v(r.cancel_button)}; }
  static f32 width(Record& r) { return kit::width_less_28((r.*Root).width.get()); }
};

}  // namespace ui::CharListForm
