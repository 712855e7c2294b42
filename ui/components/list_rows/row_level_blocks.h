// IfPart19 and IfPart20: the label-and-bar blocks of a list row, shown while the row is current
// and Global04 cell 7 (IfPart19) or cell 8 (IfPart20) holds. One horizontal row in a box of its
// own: a label (a GlobalTexts caption, a Global04 number and "%"), a 180 wide progress bar
// (Embedded17, its progress the number over kProgressScale) and, in IfPart20, a trailing text in
// deep orange. Width: the row's width less 24; y and height: the row's column entries 4 and 5
// (IfPart19) or 6 and 7 (IfPart20).
//
//   block.label.text.get();           // caption, decimal number, "%"
//   block.layout_cache.get();         // [label x, width, bar x, width(, trailing x, width)]
//
// The two share their constants, their cells' layout, their closures and the label's and the
// bar's registrations (BarRow below); each lists its own record, item table and, in IfPart20, the
// trailing text's registrations.
#pragma once

#include "ui/components/small_parts/embedded17.h"
#include "ui/components/list_rows/repeated_row11.h"

namespace ui {

struct BarRowShape {
  static constexpr f32 kRootX = 12;          // x of item 0
  static constexpr f32 kBarWidth = 180;      // the bar's width (a fixed value and item 2's width)
  static constexpr f32 kRowSpacing = 8;
  static constexpr u32 kAlignment = 2;
  static constexpr f32 kBarStretch = 1;
  static constexpr f32 kBarMinHeight = 3;
  static constexpr LayoutConstraints kLayoutDefault = kit::kBaseConstraints;
  // The bar's vertical base: at most 6 high, at least kBarMinHeight.
  static constexpr LayoutConstraints kBarVerticalBase{6, 100, kBarMinHeight, 0, 0, 0};
  static constexpr f64 kProgressScale = 100;
  static constexpr f64 kLimitNumber = 1;     // string kind 16 of the bar: its full progress
  static constexpr std::string_view kSuffix = "%";
  static_assert(kSuffix.size() == 1);

  // The bar's cell of the block's row (the same whatever the bar holds).
  static LayoutConstraints bar_cell(u32 orientation);
};

template <class T>
struct BarRow : BarRowShape {
  // H(k): the row's column entry k through the index it holds; 0 with the row gone.
  static f32 host(T& r, u64 k) { return RepeatedRow11Content::column_entry(r.self_ref, k); }
  // C(k): element k of the block's own cache (past the end: a stop).
  static f32 own(T& r, u64 k) { return kit::cache_at(r.layout_cache, k); }
  // W: the row's width less 24; -24 with the row gone.
  static f32 width(T& r) { return RepeatedRow11Content::block_width(r.self_ref); }

  // A text item of the block, measured (the window and the item's locator must exist).
  static LayoutConstraints text_cell(T& r, Cells10StringRecord& item, u32 offset, u32 orientation) {
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + offset);
    return kit::measure_text(item, orientation);
  }
  // The block's cells for one orientation: label, bar, and IfPart20's trailing text.
  static kit::BoxItems<3, 1> cells(T& r, u32 orientation) {
    kit::BoxItems<3, 1> items;
    items.add(text_cell(r, r.label, 0, orientation));
    items.add(bar_cell(orientation));
    if constexpr (T::kHasTrailingText) items.add(text_cell(r, r.trailing_text, 2, orientation));
    return items;
  }

  // The Global04 number the block shows, over kProgressScale.
  static f64 progress(T& r) {
    return static_cast<f64>(globals_of(r.self_ref).global04->template cell<T::kValueCell>().get()) / kProgressScale;
  }

  // --- Registrations both share ---
  // The bar part's init, then closures 1 to 10 and the label's and the bar's constants, in the
  // order both blocks list them (H(k) the block's kHostHeight: 5 in IfPart19, 7 in IfPart20).
  static void install_label_and_bar(const kit::Install& in, T& r) {
    kit::init_embedded<&T::bar>(in.self(), r);
    in.bind(r.layout_cache, &closure_layout_cache);            // closure_01
    in.bind(r.layout_horizontal, &closure_layout_horizontal);  // closure_02
    in.bind(r.layout_vertical, &closure_layout_vertical);      // closure_03
    in.bind(r.label.color, &closure_label_color);              // closure_04
    in.bind(r.label.height, &closure_height);                  // closure_05: H(k)
    in.bind(r.label.text, &closure_label_text);                // closure_06
    kit::set(r.label.text_option_2, 1);
    in.bind(r.label.width, &closure_label_width);              // closure_07: C(1)
    in.bind(r.bar.height, &closure_height);                    // closure_08: H(k)
    in.bind(r.bar.progress, &closure_bar_progress);            // closure_09
    kit::set(r.bar.width, kBarWidth);
    in.bind(r.bar.position_1, &closure_bar_position);          // closure_10: C(2)
  }
  // The label's and the bar's end-of-registration marks.
  static void mark_label_and_bar(T& r) {
    kit::mark_constant(r.label.font_size, r.label.font_weight, r.label.text_option_1, r.label.text_option_2,
                       r.bar.width, r.bar.position_2);
  }

  // --- Closures both share ---
  static CountedArray<f32> closure_layout_cache(InstanceHandle self) {
    T& r = self.as<T>();
    const kit::BoxItems<3, 1> items = cells(r, 0);
    const layout::BoxLayoutInput input{width(r), kRowSpacing, 0, 0, kAlignment, items.data(), items.size()};
    return layout::solve_box(input, items.ranges());
  }
  static LayoutConstraints closure_layout_horizontal(InstanceHandle self) {
    const kit::BoxItems<3, 1> items = cells(self.as<T>(), 0);
    return layout::box_info_along(items.data(), items.size(), kRowSpacing, {0, 0}, kAlignment);
  }
  static LayoutConstraints closure_layout_vertical(InstanceHandle self) {
    const kit::BoxItems<3, 1> items = cells(self.as<T>(), 1);
    return layout::box_info_across(items.data(), items.size(), {0, 0});
  }
  static Paint closure_label_color(InstanceHandle self) {
    return kit::pick(kit::scheme_flag(self.as<T>().self_ref).flag.get(), 0xFFE8E8E8, 0xFF000000);
  }
  static f32 closure_height(InstanceHandle self) { return host(self.as<T>(), T::kHostHeight); }
  // The caption (GlobalTexts cell kCaption), the number in decimal, then the suffix.
  static CountedText closure_label_text(InstanceHandle self) {
    static_assert(GlobalTexts::is_text_cell(T::kCaption));
    T& r = self.as<T>();
    GlobalContext& g = globals_of(r.self_ref);
    CountedText caption = g.global_texts->text_cell(T::kCaption)->get();
    const i32 number = g.global04->template cell<T::kValueCell>().get();
    const CountedText digits = strings::from_number(static_cast<f64>(number));
    return strings::concat(strings::concat(std::move(caption), digits.view()), kSuffix);
  }
  static f32 closure_label_width(InstanceHandle self) { return own(self.as<T>(), 1); }
  static f32 closure_bar_progress(InstanceHandle self) { return static_cast<f32>(progress(self.as<T>())); }
  static f32 closure_bar_position(InstanceHandle self) { return own(self.as<T>(), 2); }

  // --- Item queries both share ---
  // 0 the block, 1 the label, 2 the bar's root, then (IfPart20) 3 the trailing text; the bar's
  // own items after them. Read height, width, then x or y.
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    T& r = self.as<T>();
    const u32 bar_first = T::kBarFirstChild;
    if (item == 0) {
      const f32 h = host(r, T::kHostHeight);
      const f32 w = width(r);
      *out = {kRootX, host(r, T::kHostY), w, h};
    } else if (item == 1) {
      const f32 h = host(r, T::kHostHeight);
      const f32 w = own(r, 1);
      *out = {own(r, 0), 0, w, h};
    } else if (item == 2) {
      const f32 h = host(r, T::kHostHeight);
      *out = {own(r, 2), 0, kBarWidth, h};
    } else if (T::kHasTrailingText && item == 3) {
      if constexpr (T::kHasTrailingText) {
        const f32 h = host(r, T::kHostHeight);
        const f32 w = own(r, 5);
        *out = {own(r, 4), 0, w, h};
      }
    } else if (item >= bar_first && item < bar_first + 3) {
      Embedded17::item_rect(out, r.bar, kit::part_local_index(item, bar_first));
    } else {
      tree::rect_zero(out);
    }
    return out;
  }
  // Kind 12 of the label (and of the trailing text); kinds 15 to 17 of the bar.
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    T& r = self.as<T>();
    if (item == 1 && kind == 12) {
      *out = r.label.text.get();
    } else if (T::kHasTrailingText && item == 3 && kind == 12) {
      if constexpr (T::kHasTrailingText) *out = T::trailing(r);
    } else if (item == 2 && kind == 15) {
      *out = strings::from_number(progress(r));
    } else if (item == 2 && kind == 16) {
      *out = strings::from_number(kLimitNumber);
    } else if (item == 2 && kind == 17) {
      *out = strings::from_number(0.0);
    } else {
      return false;
    }
    return true;
  }
};

struct IfPart19 {
  EmptyItemRecord root_item_block;
  Cells10StringRecord label;
  Embedded17 bar;  // tree (2, 3)
  PropertyCell<CountedArray<f32>> layout_cache;
  PropertyCell<LayoutConstraints> layout_horizontal;
  PropertyCell<LayoutConstraints> layout_vertical;
  ParentedSelfRefBlock self_ref;  // parent: the row's content

  static constexpr bool kHasTrailingText = false;
  static constexpr u64 kHostY = 4, kHostHeight = 5;
  static constexpr usize kCaption = 108;   // GlobalTexts cell (the 104th text)
  static constexpr usize kValueCell = 3;   // Global04 cell
  static constexpr u32 kBarFirstChild = 3;

  using P = IfPart19;
  using Body = BarRow<P>;
  using fields = kit::Fields<&P::root_item_block, &P::label, &P::bar, &P::layout_cache, &P::layout_horizontal,
                             &P::layout_vertical, &P::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&P::root_item_block>(kEmptyItemKind, kit::item<&P::label>(kTextKind), kit::part<&P::bar>());
  }
  static u32 holding_index(void* row) { return kit::holding_index<&RepeatedRow11Content::if_part19>(row); }

  IfPart19() = default;
  IfPart19(IfPart19&&) = default;
  ~IfPart19() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record) { kit::init_instance<P>(record); }

  static constexpr auto layout_constraints = SharedLayout::cells<&P::layout_horizontal, &P::layout_vertical>;
  static constexpr auto item_rect = &Body::item_rect;
  static constexpr auto item_role = SharedItemRole::mapped<"item 1: 12; item 2: 15">;
  static constexpr auto item_string_property = &Body::item_string_property;
};

struct IfPart20 {
  EmptyItemRecord root_item_block;
  Cells10StringRecord label;
  Cells10StringRecord trailing_text;  // item 3: the tree numbers the bar's root before it
  Embedded17 bar;                     // tree (2, 4)
  PropertyCell<CountedArray<f32>> layout_cache;
  PropertyCell<LayoutConstraints> layout_horizontal;
  PropertyCell<LayoutConstraints> layout_vertical;
  ParentedSelfRefBlock self_ref;

  static constexpr bool kHasTrailingText = true;
  static constexpr u64 kHostY = 6, kHostHeight = 7;
  static constexpr usize kCaption = 179, kTrailingText = 105;  // GlobalTexts cells (texts 175, 101)
  static constexpr usize kValueCell = 14;                      // Global04 cell
  static constexpr u32 kBarFirstChild = 4;
  static constexpr u32 kTrailingColour = 0xFFFF5722;

  using P = IfPart20;
  using Body = BarRow<P>;
  using fields = kit::Fields<&P::root_item_block, &P::label, &P::trailing_text, &P::bar, &P::layout_cache,
                             &P::layout_horizontal, &P::layout_vertical, &P::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&P::root_item_block>(kEmptyItemKind, kit::item<&P::label>(kTextKind), kit::part<&P::bar>(),
                                          kit::item<&P::trailing_text>(kTextKind));
  }
  static u32 holding_index(void* row) { return kit::holding_index<&RepeatedRow11Content::if_part20>(row); }

  IfPart20() = default;
  IfPart20(IfPart20&&) = default;
  ~IfPart20() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record) { kit::init_instance<P>(record); }

  static constexpr auto layout_constraints = SharedLayout::cells<&P::layout_horizontal, &P::layout_vertical>;
  static constexpr auto item_rect = &Body::item_rect;
  // 12 the two texts, 15 the bar's root (the pattern of the block's string properties).
  static u32 item_role(InstanceRef self, u32 item) {
    return SharedItemRole::mapped_value<"items 1, 3: 12; item 2: 15">(self, item);
  }
  static constexpr auto item_string_property = &Body::item_string_property;

  // The trailing text: GlobalTexts cell 105, read from the global itself.
  static_assert(GlobalTexts::is_text_cell(kTrailingText));
  static CountedText trailing(P& r) { return globals_of(r.self_ref).global_texts->text_cell(kTrailingText)->get(); }
  static CountedText closure_12(InstanceHandle self) { return trailing(self.as<P>()); }  // trailing_text.text
  static f32 closure_13(InstanceHandle self) { return Body::own(self.as<P>(), 5); }       // trailing_text.width
};

static_assert(tree::matches_row<IfPart19>("IfPart19"));
static_assert(tree::matches_row<IfPart20>("IfPart20"));

}  // namespace ui
