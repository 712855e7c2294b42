// The dialog family that the second section (RootSectionB) opens: the entry dialogs PopupB1 and
// PopupB2 (ui/components/entry_forms/popup_b_pair.h) and the confirmation Popup08 (ui/components/entry_forms/popup08.h).
// Each is a 340-wide panel over a translucent shadow: a column with a title bar (Embedded05, 30
// high) at the top and a row of two ConditionalTrio buttons at the bottom, placed over the
// section by its page size and its own.
//
//   in.bind(r.popup_x, &PopupBPair::bind_04<PopupB1>);      // section width x P + width x Q
//   in.bind(r.buttons_cache, &PopupBPair::layout_09<Popup08>);  // the two buttons over width - 28
//   in.handler(r.chooser.core.current_changed, &PopupBPair::handler_05<PopupB2>);
//
// PopupBPair holds the closures that every member registers (the pair's names; Popup08 installs
// the placement and button-row ones under its own). Each is one body over the record it is
// installed on, which names its window item `root_item`, its buttons `confirm_button` and
// `cancel_button`, their row's cells `buttons_cache`, `buttons_layout_h`, `buttons_layout_v`, its
// position cells `popup_x`, `popup_y` and its block `self_ref` (parent: RootSectionB). Reads are
// tracked; a locked cell, a missing context and a cache shorter than the element read stop.
//
// The members read the global records through the popup's context: Global07's cells 2 (a list of
// lists of texts), 3 (a list of texts) and 5 (the selected index), and its first three callback
// slots; GlobalTexts by text number (counted from 1).
#pragma once

#include <array>

#include "ui/components/inline_shape.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/main_window/root_sections.h"
#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded04.h"
#include "ui/parts/embedded05.h"

namespace ui {

struct DialogFamily {
  // --- Constants of the family (one value wherever a member uses them) -----------------------
  static constexpr f32 kWidth = 340;
  static constexpr f32 kInset = InlineShape::kInsetX;  // content x; the column's paddings
  static constexpr f32 kPartHeight = 30;               // title bar, chooser, entry, buttons
  static constexpr f32 kBoxSpacing = 6;                // S: column, rows and button row
  static constexpr f32 kColumnPaddingBegin = 14, kColumnPaddingEnd = 14;
  static constexpr f32 kRowPaddingBegin = 2, kRowPaddingEnd = 2;  // the framed rows
  static constexpr f32 kLabelMin = 110;                // a row's caption is never narrower
  static constexpr f32 kInputMinWidth = 100;           // M: nor is a row's input
  static constexpr f32 kRowChildY = 2;                 // d: y of a framed row's children
  static constexpr f64 kLabelInset = -2;               // e: added twice to a row's height
  // The buttons' vertical form: the first button's stretch, the second's largest height.
  static constexpr f32 kActionRowPair[2] = {0, kPartHeight};
  static constexpr f64 kPlaceOwner = SharedBinding::kOwnerFactor;  // P
  static constexpr f64 kPlaceOwn = SharedBinding::kOwnFactor;      // Q
  static constexpr LayoutConstraints kMergeInner = InlineShape::kE2;  // D
  static constexpr u32 kStringKind = InlineShape::kStringKind;
  // A refused entry's frame colour, and the clear frame otherwise (ARGB).
  static constexpr u32 kInvalidFrame = 0xFFFF5722, kClearFrame = 0x00000000;

  // Global07's cells and callback slots, by their place in the record.
  static constexpr usize kNestedLists = 2, kChoiceList = 3, kSelectedIndex = 5;

  // A record's vertical constraints fixed to the parts' height (largest and smallest value).
  static constexpr LayoutConstraints fixed(LayoutConstraints c) noexcept { return InlineShape::fixed(c, kPartHeight); }

  // A text item of a record measured: the window and the item's locator first (each missing: a
  // stop), then the item's own cells.
  template <class R>
  static LayoutConstraints measured(R& r, Cells10StringRecord& item, u32 node, u32 orientation) {
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, node);
    return kit::measure_text(item, orientation);
  }
  // A framed row's input along the row: its outer constraints with the smallest width the larger
  // of its inner row's and M, and stretch 1; across it: its outer vertical constraints fixed to
  // the parts' height, without stretch.
  static LayoutConstraints input_along(const LayoutConstraints& outer, const LayoutConstraints& inner) noexcept {
    LayoutConstraints c = outer;
    c.min = kit::max_ignoring_nan(inner.min, kInputMinWidth);
    c.stretch = 1;
    return c;
  }
  static LayoutConstraints input_across(const LayoutConstraints& outer) noexcept {
    LayoutConstraints c = fixed(outer);
    c.stretch = 0;
    return c;
  }

  // Row 0's text of the list in row `index` of Global07's list of lists: every read tracked (the
  // two cells, both rows through their models' trackers). No list, a negative index, no such row,
  // a row without a list or an inner list without row 0: the empty text; no model is asked for
  // a row that a negative index would name.
  static CountedText nested_row_text(GlobalContext& g);
  // Row 0 of Global07's list of texts (tracked), or the empty text.
  static CountedText first_choice(GlobalContext& g);
};

// The closures the pair registers in common.
struct PopupBPair {
  using F = DialogFamily;

  // Placement: the section's page width (height) x P, 0 while the section is gone, plus the
  // popup's width (height) x Q, in f64 and narrowed once. The section's cell is read first.
  template <class R>
  static f32 bind_04(InstanceHandle self) {
    return placed<R, &RootSectionB::float_003, &Cells15ImageRecord::width>(self.as<R>());
  }
  template <class R>
  static f32 bind_01(InstanceHandle self) {
    return placed<R, &RootSectionB::float_002, &Cells15ImageRecord::height>(self.as<R>());
  }

  // The text the chooser reports becomes the chosen text (its binding, if any, goes).
  template <class R>
  static void handler_05(InstanceHandle self, const CountedText& text) {
    PropertyCell<CountedText>::set_string(&self.as<R>().chosen_text, text);
  }

  // The column of the pair: the title bar, the two framed rows (D merged with each row's
  // constraints) and the button row.
  template <class R>
  static std::array<LayoutConstraints, 4> column(R& r, u32 orientation) {
    if (orientation == 0) {
      return {r.title_bar.horizontal_constraints.get(), layout::merge_constraints(F::kMergeInner, r.choice_layout_h.get()),
              layout::merge_constraints(F::kMergeInner, r.entry_layout_h.get()), r.buttons_layout_h.get()};
    }
    return {F::fixed(r.title_bar.vertical_constraints.get()),
            layout::merge_constraints(F::kMergeInner, r.choice_layout_v.get()),
            layout::merge_constraints(F::kMergeInner, r.entry_layout_v.get()), r.buttons_layout_v.get()};
  }
  template <class R>
  static CountedArray<f32> layout_06(InstanceHandle self) {
    R& r = self.as<R>();
    const auto c = column(r, 1);
    const f32 height = r.root_item.height.get();
    return solve_column(height, c.data(), c.size());
  }
  template <class R>
  static LayoutConstraints layout_03(InstanceHandle self) {
    const auto c = column(self.as<R>(), 1);
    return layout::box_info_along(c.data(), c.size(), F::kBoxSpacing, {F::kColumnPaddingBegin, F::kColumnPaddingEnd}, 0);
  }
  template <class R>
  static LayoutConstraints layout_07(InstanceHandle self) {
    const auto c = column(self.as<R>(), 0);
    return layout::box_info_across(c.data(), c.size(), {F::kColumnPaddingBegin, F::kColumnPaddingEnd});
  }

  // The button row: along it each button's horizontal constraints with its smallest width from
  // the button's width hint and no stretch; across it both fixed to the parts' height.
  template <class R>
  static std::array<LayoutConstraints, 2> buttons_along(R& r) {
    return {button_along(r.confirm_button), button_along(r.cancel_button)};
  }
  template <class R>
  static CountedArray<f32> layout_09(InstanceHandle self) {
    R& r = self.as<R>();
    const auto c = buttons_along(r);
    const f32 width = kit::width_less_28(r.root_item.width.get());
    return layout::solve_box(layout::BoxLayoutInput{width, F::kBoxSpacing, 0, 0, 0, c.data(), c.size()}, nullptr, 0);
  }
  template <class R>
  static LayoutConstraints layout_08(InstanceHandle self) {
    const auto c = buttons_along(self.as<R>());
    return layout::box_info_along(c.data(), c.size(), F::kBoxSpacing, {0, 0}, 0);
  }
  template <class R>
  static LayoutConstraints layout_02(InstanceHandle self) {
    R& r = self.as<R>();
    LayoutConstraints first = F::fixed(r.confirm_button.layout_v.get());
    first.stretch = F::kActionRowPair[0];
    LayoutConstraints second = r.cancel_button.layout_v.get();
    second.max = F::kActionRowPair[1];
    second.min = F::kPartHeight;
    second.stretch = 0;
    const LayoutConstraints c[2] = {first, second};
    return layout::box_info_across(c, 2, {0, 0});
  }

  // A vertical solve of the family's columns over the popup's height.
  static CountedArray<f32> solve_column(f32 height, const LayoutConstraints* children, u64 count) {
    return layout::solve_box(layout::BoxLayoutInput{height, F::kBoxSpacing, F::kColumnPaddingBegin,
                                                    F::kColumnPaddingEnd, 0, children, count},
                             nullptr, 0);
  }

 private:
  static LayoutConstraints button_along(ConditionalTrio& button) {
    LayoutConstraints c = button.layout_h.get();
    c.min = button.min_width.get();
    c.stretch = 0;
    return c;
  }
  template <class R, PropertyCell<f32> RootSectionB::*Page, PropertyCell<f32> Cells15ImageRecord::*Own>
  static f32 placed(R& r) {
    f64 owner_term = 0.0;
    if (kit::OwnerRef<RootSectionB> section = kit::owner<RootSectionB>(r.self_ref)) {
      owner_term = static_cast<f64>(((*section).*Page).get()) * F::kPlaceOwner;
    }
    const f64 own_term = static_cast<f64>((r.root_item.*Own).get()) * F::kPlaceOwn;
    return static_cast<f32>(owner_term + own_term);
  }
};

}  // namespace ui
