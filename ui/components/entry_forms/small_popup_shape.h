// The shape PopupC1, TwinPopupA and TwinPopupB share: a popup 340 x 210 whose column holds a
// header part, a row of a label and a middle part (a text field or a cursor), and a row of two
// buttons. One body per binding and query, over the record's own names for the shape's members:
//
//   struct Shape {                                   // in the record
//     static constexpr auto header = &R::header, middle = &R::input, first = &R::confirm_button, ...
//     static constexpr auto column_across = &R::column_layout_h, own_across = &R::layout_h, ...
//   };
//   in.bind(r.column_cache, &SmallPopupShape<R>::column_solve);
//
// Layout: the column (vertical) solved over the root's height, spacing kSpacing, padding
// {kColumnPadStart, 14}; the row over the inner width (root width less 28), padding {kRowPadStart,
// 2}; the button row over the same width, no padding. The column's children: the header fixed at
// 30 high, the row's constraints merged with EX, the button row's.
#pragma once

#include <array>

#include "runtime/tree/cell_members.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/components/entry_forms/part_root_strings.h"
#include "ui/kit/kit.h"
#include "ui/main_window/root_sections.h"
#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded04.h"
#include "ui/parts/embedded05.h"

namespace ui {

struct SmallPopupConstants {
  static constexpr f32 kWidth = 340, kHeight = 210;     // the window item, set and writable
  static constexpr f32 kSpacing = 8;                    // S
  static constexpr f32 kColumnPadStart = 14;           // P1
  static constexpr f32 kRowPadStart = 10;              // P2
  static constexpr f32 kControlHeight = 30;
  static constexpr f32 kLabelMinWidth = 110;
  static constexpr f32 kMinMiddleWidth = 64;           // M
  static constexpr f32 kQ1 = 0, kQ2 = 30;               // the button items' across values
  static constexpr f64 kLabelMargin = -2;              // H (and D2): the label's height offset
  static constexpr f64 kOwnerFactor = 0.5, kOwnFactor = -0.5;  // k1, k2: centred over the page
  static constexpr f32 kInsetX = 14;                   // K1
  static constexpr f32 kRowItemY = 0;                  // K2
  static constexpr LayoutConstraints kEX{LayoutConstraints::DEFAULT.max, LayoutConstraints::DEFAULT.max_percent, 0, 0,
                                         0, 1};
  static constexpr LayoutConstraints kDF = LayoutConstraints::DEFAULT;
  static constexpr u32 kStringKind = 12;
  static constexpr layout::BoxPadding kColumnPad{kColumnPadStart, 14}, kRowPad{kRowPadStart, 2}, kNoPad{0, 0};
};

// The horizontal information of a middle part: its own, its content's and its vertical.
inline LayoutConstraints middle_along(Embedded04& f) {
  LayoutConstraints c = f.horizontal_constraints.get();
  c.min = kit::max_ignoring_nan(f.row_info_h.get().min, SmallPopupConstants::kMinMiddleWidth);
  c.stretch = 1;
  return c;
}
inline LayoutConstraints middle_along(ModelCursor& m) {
  LayoutConstraints c = m.outer_info_along.get();
  c.min = kit::max_ignoring_nan(m.row_info_along.get().min, SmallPopupConstants::kMinMiddleWidth);
  c.stretch = 1;
  return c;
}
inline LayoutConstraints middle_vertical(Embedded04& f) { return f.vertical_constraints.get(); }
inline LayoutConstraints middle_vertical(ModelCursor& m) { return m.outer_info_across.get(); }

template <class R>
struct SmallPopupShape : SmallPopupConstants {
  using S = typename R::Shape;
  static R& rec(InstanceHandle& self) { return self.as<R>(); }

  static LayoutConstraints fixed_height(LayoutConstraints c) {
    c.max = kControlHeight;
    c.min = kControlHeight;
    return c;
  }
  static LayoutConstraints ex(const LayoutConstraints& c) { return layout::merge_constraints(kEX, c); }

  // --- The column ---
  static std::array<LayoutConstraints, 3> column_items(R& r, bool along) {
    Embedded05& h = r.*S::header;
    const LayoutConstraints header = along ? fixed_height(h.vertical_constraints.get()) : h.horizontal_constraints.get();
    const LayoutConstraints row = ex(along ? (r.*S::row_across).get() : (r.*S::row_along).get());
    const LayoutConstraints buttons = along ? (r.*S::buttons_across).get() : (r.*S::buttons_along).get();
    return {header, row, buttons};
  }
  static CountedArray<f32> column_solve(InstanceHandle self) {
    R& r = rec(self);
    const auto it = column_items(r, true);
    const f32 height = r.root_item.height.get();
    return layout::solve_box(
        layout::BoxLayoutInput{height, kSpacing, kColumnPad.begin, kColumnPad.end, 0, it.data(), it.size()}, nullptr, 0);
  }
  static LayoutConstraints column_across(InstanceHandle self) {
    const auto it = column_items(rec(self), false);
    return layout::box_info_across(it.data(), it.size(), kColumnPad);
  }
  static LayoutConstraints column_along(InstanceHandle self) {
    const auto it = column_items(rec(self), true);
    return layout::box_info_along(it.data(), it.size(), kSpacing, kColumnPad, 0);
  }

  // --- The label and the middle part ---
  static LayoutConstraints measure_label(R& r, u32 orientation) {
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + 7);
    return kit::measure_text(r.*S::label, orientation);
  }
  static std::array<LayoutConstraints, 2> row_items(R& r, bool along) {
    if (along) {
      LayoutConstraints label = measure_label(r, 0);
      label.min = kLabelMinWidth;
      return {label, middle_along(r.*S::middle)};
    }
    const LayoutConstraints label = measure_label(r, 1);
    LayoutConstraints middle = fixed_height(middle_vertical(r.*S::middle));
    middle.stretch = 0;
    return {label, middle};
  }
  static CountedArray<f32> row_solve(InstanceHandle self) {
    R& r = rec(self);
    const auto it = row_items(r, true);
    const f32 width = (r.*S::inner_width).get();
    return layout::solve_box(layout::BoxLayoutInput{width, kSpacing, kRowPad.begin, kRowPad.end, 0, it.data(), it.size()},
                             nullptr, 0);
  }
  static LayoutConstraints row_along(InstanceHandle self) {
    const auto it = row_items(rec(self), true);
    return layout::box_info_along(it.data(), it.size(), kSpacing, kRowPad, 0);
  }
  static LayoutConstraints row_across(InstanceHandle self) {
    const auto it = row_items(rec(self), false);
    return layout::box_info_across(it.data(), it.size(), kRowPad);
  }

  // --- The buttons ---
  static LayoutConstraints button_along(ConditionalTrio& t) {
    LayoutConstraints c = t.layout_h.get();
    c.min = t.min_width.get();
    c.stretch = 0;
    return c;
  }
  static std::array<LayoutConstraints, 2> button_items(R& r, bool along) {
    ConditionalTrio& a = r.*S::first;
    ConditionalTrio& b = r.*S::second;
    if (along) {
      const LayoutConstraints first = button_along(a);
      return {first, button_along(b)};
    }
    LayoutConstraints first = fixed_height(a.layout_v.get());
    first.stretch = kQ1;
    LayoutConstraints second = b.layout_v.get();
    second.max = kQ2;
    second.min = kControlHeight;
    second.stretch = 0;
    return {first, second};
  }
  static CountedArray<f32> buttons_solve(InstanceHandle self) {
    R& r = rec(self);
    const auto it = button_items(r, true);
    const f32 width = kit::width_less_28(r.root_item.width.get());
    return layout::solve_box(layout::BoxLayoutInput{width, kSpacing, 0, 0, 0, it.data(), it.size()}, nullptr, 0);
  }
  static LayoutConstraints buttons_along(InstanceHandle self) {
    const auto it = button_items(rec(self), true);
    return layout::box_info_along(it.data(), it.size(), kSpacing, kNoPad, 0);
  }
  static LayoutConstraints buttons_across(InstanceHandle self) {
    const auto it = button_items(rec(self), false);
    return layout::box_info_across(it.data(), it.size(), kNoPad);
  }

  // --- The popup's own constraints: the window and self reference checked, then merged twice ---
  template <auto Cell>
  static LayoutConstraints own(InstanceHandle self) {
    R& r = rec(self);
    {
      const WindowPort port = kit::window_of(r.self_ref);
      const ItemLocator at = kit::locator(r.self_ref, r.self_ref.own_index);
    }
    return layout::merge_constraints(kDF, ex((r.*Cell).get()));
  }

  // --- Cache elements ---
  template <auto Cache, u64 K>
  static f32 element(InstanceHandle self) {
    return kit::cache_at(rec(self).*Cache, K);
  }
  // The label's height: the row's length plus H twice, in f64.
  static f32 label_height(InstanceHandle self) {
    f64 h = static_cast<f64>(kit::cache_at(rec(self).*S::column_cache, 3));
    h += kLabelMargin;
    h += kLabelMargin;
    return static_cast<f32>(h);
  }

  // --- Placement over the page: the page's size x k1 (0 while it is gone) + the own size x k2 ---
  template <PropertyCell<f32> RootSectionC::*PageSize, PropertyCell<f32> Cells15ImageRecord::*OwnSize>
  static f32 placed(InstanceHandle self) {
    R& r = rec(self);
    f64 page_term = 0.0;
    if (InstanceHandle page = r.self_ref.parent.upgrade()) {
      page_term = static_cast<f64>((page.as<RootSectionC>().*PageSize).get()) * kOwnerFactor;
    }
    const f64 own_term = static_cast<f64>((r.root_item.*OwnSize).get()) * kOwnFactor;
    return static_cast<f32>(page_term + own_term);
  }
  static f32 placed_x(InstanceHandle self) {
    return placed<&RootSectionC::float_002, &Cells15ImageRecord::width>(std::move(self));
  }
  static f32 placed_y(InstanceHandle self) {
    return placed<&RootSectionC::float_001, &Cells15ImageRecord::height>(std::move(self));
  }

  // --- Colours and texts ---
  template <u32 WhenSet, u32 WhenClear>
  static Paint scheme(InstanceHandle self) {
    return kit::pick(kit::scheme_flag(rec(self).self_ref).flag.get(), WhenSet, WhenClear);
  }
  // Text number N of the global texts (1 to 272).
  template <usize N>
  static CountedText text(InstanceHandle self) {
    return kit::globals_of(rec(self).self_ref).global_texts->text(N).get();
  }
  // Property N of the global texts (1 to 277, the five lists counted).
  template <usize N>
  static CountedText property(InstanceHandle self) {
    return kit::globals_of(rec(self).self_ref).global_texts->text_cell(N)->get();
  }

  // --- Item geometry of the shape's own items and parts' roots ---
  static ItemRect* shape_rect(ItemRect* out, R& r, u32 item, bool* answered) {
    *answered = true;
    const f32 w = kit::width_less_28(r.root_item.width.get());
    auto cache = [&](auto member, u64 k) { return kit::cache_at(r.*member, k); };
    switch (item) {
      case 0: case 1: case 2: {
        const f32 width = r.root_item.width.get();
        *out = {0, 0, width, r.root_item.height.get()};
        return out;
      }
      case 3: *out = {kInsetX, cache(S::column_cache, 0), w, kControlHeight}; return out;
      case 4: {
        const f32 y = cache(S::column_cache, 2);
        *out = {kInsetX, y, w, cache(S::column_cache, 3)};
        return out;
      }
      case 5: {
        const f32 y = cache(S::column_cache, 4);
        *out = {kInsetX, y, w, cache(S::column_cache, 5)};
        return out;
      }
      case 8: {
        const f32 x = cache(S::row_cache, 0);
        const f32 width = cache(S::row_cache, 1);
        f64 h = static_cast<f64>(cache(S::column_cache, 3));
        h += kLabelMargin;
        h += kLabelMargin;
        *out = {x, kRowItemY, width, static_cast<f32>(h)};
        return out;
      }
      case 9: {
        const f32 x = cache(S::row_cache, 2);
        *out = {x, kRowItemY, cache(S::row_cache, 3), kControlHeight};
        return out;
      }
      default: break;
    }
    if (item == S::first_root || item == S::first_root + 1) {
      const u64 k = item - S::first_root;
      const f32 x = cache(S::buttons_cache, 2 * k);
      *out = {x, 0, cache(S::buttons_cache, 2 * k + 1), kControlHeight};
      return out;
    }
    *answered = false;
    return out;
  }
  // The nodes inside the parts, rebased.
  static ItemRect* part_rect(ItemRect* out, R& r, u32 item) {
    constexpr u32 middle_last = 9 + S::middle_children;
    const u32 first_children = S::first_root + 2;
    if (item == 6 || item == 7) return Embedded05::read_layout_arrays(out, r.*S::header, item - 5);
    if (item >= 10 && item <= middle_last) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(r.*S::middle)>, Embedded04>) {
        return Embedded04::item_rect(out, r.*S::middle, item - 9);
      } else {
        return ModelCursor::item_rect(out, r.*S::middle, item - 9);
      }
    }
    if (item >= first_children && item < first_children + 7)
      return ConditionalTrio::dispatch_kind5(out, r.*S::first, item - first_children + 1);
    if (item >= first_children + 7 && item < first_children + 14)
      return ConditionalTrio::dispatch_kind5(out, r.*S::second, item - first_children - 6);
    return tree::rect_zero(out);
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    R& r = self.as<R>();
    bool answered = false;
    shape_rect(out, r, item, &answered);
    return answered ? out : part_rect(out, r, item);
  }

  // --- Strings and actions of the shape ---
  static CountedText flag_text(bool v) { return part_root_strings::flag_text(v); }
  static bool give(CountedText* out, CountedText t) { return part_root_strings::give(out, std::move(t)); }
  static bool middle_root_text(Embedded04& f, u32 kind, CountedText* out) {
    if (kind < 4 || kind > 15) return Embedded04::string_property_02(f, 0, kind, out);
    switch (kind) {
      case 4: return give(out, f.input_line.placeholder_text.get());
      case 5: return give(out, f.input_line.text_input.text.get());
      case 6: return give(out, flag_text(f.input_line.text_input.enabled.get()));
      case 7: return give(out, flag_text(f.input_line.has_focus.get()));
      default: return false;
    }
  }
  static bool middle_root_text(ModelCursor& m, u32 kind, CountedText* out) {
    return part_root_strings::cursor_root(m, kind, out);
  }
  static bool middle_child_text(Embedded04& f, u32 local, u32 kind, CountedText* out) {
    return Embedded04::string_property_02(f, local, kind, out);
  }
  static bool middle_child_text(ModelCursor& m, u32 local, u32 kind, CountedText* out) {
    return ModelCursor::item_string_property(m, local, kind, out);
  }
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    R& r = self.as<R>();
    constexpr u32 middle_last = 9 + S::middle_children;
    const u32 first_children = S::first_root + 2;
    if (item == 6) return kind == kStringKind && give(out, (r.*S::header).title.get());
    if (item == 9) return middle_root_text(r.*S::middle, kind, out);
    if (item >= 10 && item <= middle_last) return middle_child_text(r.*S::middle, item - 9, kind, out);
    if (item == S::first_root) return part_root_strings::button_root(r.*S::first, kind, out);
    if (item == S::first_root + 1) return part_root_strings::button_root(r.*S::second, kind, out);
    if (item >= first_children && item < first_children + 7)
      return ConditionalTrio::string_property_01(r.*S::first, item - first_children + 1, kind, out);
    if (item >= first_children + 7 && item < first_children + 14)
      return ConditionalTrio::string_property_01(r.*S::second, item - first_children - 6, kind, out);
    if (item == 8) return kind == kStringKind && give(out, (r.*S::caption).get());
    return false;
  }

  // Buttons: action 0 invokes the part's activation. The field: action 5 hands the text to the
  // part's value action. The cursor: action 3 opens it.
  static void item_action(InstanceRef self, u32 item, const ItemAction* action) {
    R& r = self.as<R>();
    if (item == S::first_root || item == S::first_root + 1) {
      if (action->kind == 0) callbacks::invoke((item == S::first_root ? r.*S::first : r.*S::second).activate);
      return;
    }
    auto& middle = r.*S::middle;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(middle)>, Embedded04>) {
      if (item == 9) {
        if (action->kind == 5) {
          const CountedText value = action->value;
          callbacks::invoke(middle.set_text, value);
        } else {
          Embedded04::item_action(middle, 0, action);
        }
      } else if (item >= 10 && item <= 18) {
        Embedded04::item_action(middle, item - 9, action);
      }
    } else {
      if (item == 9 && action->kind == 3) callbacks::invoke(middle.open_request);
    }
  }

  // Roles: the header's text 12, the label 12, the middle part 16 (a field) or 3 (a cursor),
  // the buttons 1.
  static u32 item_role(InstanceRef, u32 item) {
    if (item == 6 || item == 8) return 12;
    if (item == 9) return std::is_same_v<std::remove_cvref_t<decltype(std::declval<R&>().*S::middle)>, Embedded04> ? 16 : 3;
    if (item == S::first_root || item == S::first_root + 1) return 1;
    return 0;
  }

  // The popup's parent item: item 0 of the page's component.
  static u32 holding_index(void*) noexcept { return 0; }

  // The parts initialised where the tree lays them: the header, the middle part, the buttons.
  static void init_parts(const kit::Install& in, R& r) {
    kit::init_embedded<S::header>(in.self(), r);
    kit::init_embedded<S::middle>(in.self(), r);
    kit::init_embedded<S::first>(in.self(), r);
    kit::init_embedded<S::second>(in.self(), r);
  }

  // The post-creation step: a strong handle per part taken and released, the field activated.
  static void init_instance(const InstanceHandle& self) {
    R& r = self.as<R>();
    { const InstanceHandle h = kit::part_handle(self, &(r.*S::header)); }
    {
      const InstanceHandle h = kit::part_handle(self, &(r.*S::middle));
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(r.*S::middle)>, Embedded04>) {
        Embedded04::activate(h);
      } else {
        ModelCursor::connect_callbacks(self, r.*S::middle);
      }
    }
    { const InstanceHandle h = kit::part_handle(self, &(r.*S::first)); }
    { const InstanceHandle h = kit::part_handle(self, &(r.*S::second)); }
  }
};

// The base of a record of the shape: its own dynamic nodes, and the item queries, each the
// shape's body over the record (R names its members in R::Shape).
template <class R>
struct SmallPopupRecord : kit::OwnDynamicNodes<R> {
  static u32 holding_index(void* page) noexcept { return SmallPopupShape<R>::holding_index(page); }
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    return SmallPopupShape<R>::item_rect(out, self, item);
  }
  static u32 item_role(InstanceRef self, u32 item) { return SmallPopupShape<R>::item_role(self, item); }
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    return SmallPopupShape<R>::item_string_property(self, item, kind, out);
  }
  static void item_action(InstanceRef self, u32 item, const ItemAction* action) {
    SmallPopupShape<R>::item_action(self, item, action);
  }
};

}  // namespace ui
