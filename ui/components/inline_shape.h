// The inline message popups' one shape: a panel over a column of five rows (a header part, a
// spacer, a message, a spacer, a row of buttons), each button a face holding a touch area and a
// centred label. InlinePopup02, 04, 06, 09 and 13 are the shape with one button
// (InlineMessagePopup, ui/components/inline_popups/inline_message_popup.h); InlinePopup11 has two buttons and
// InlinePopup12 a longer column, and both reuse the closures below.
//
//   in.bind(r.layout_cache, &InlineShape::Column<&R::fields_4, &R::row_layout_h, &R::row_layout_v>::solve);
//   in.bind(r.text_layout_h, &InlineShape::label_info<&R::fields_7, 0>);   // E2 merged with the label
//   in.animate(r.fields_5.background, &InlineShape::face_brush<&R::fields_6>, &SharedBinding::closure_01);
//
// Every closure is one body over the member pointers of the record it reads (the record type
// comes from the pointers), so each type that installs it gets its own copy by instantiation.
// Records read here name their window item `root_item`, their header part `part_embedded05`, the
// column's layout cache `layout_cache` and their self-reference block `self_ref`. Reads are
// tracked; a missing context or window, a dead self reference, a locked cell and a cache shorter
// than the element read stop.
#pragma once

#include <array>

#include "runtime/tree/cell_members.h"
#include "ui/kit/kit.h"
#include "ui/parts/embedded05.h"

namespace ui {

struct InlineShape {
  // --- Constants of the shape (one value wherever a member uses them) ---------------------------
  static constexpr f64 kCentre = SharedBinding::kOwnerFactor;  // centres a length in a free length
  static constexpr f32 kInsetX = 14;              // x of the column's rows and the header's x cell
  static constexpr f32 kHeaderHeight = 30;        // the header row's fixed height
  static constexpr f32 kColumnSpacing = 6;        // also between the buttons of a two-button row
  static constexpr f32 kColumnPaddingStart = 14;  // before the first row, both directions
  static constexpr f32 kColumnPaddingEnd = 14;    // after the last row, both directions
  static constexpr f32 kButtonMinWidth = 160;     // a button is never narrower
  static constexpr f32 kButtonHeight = 36;        // face and touch area; the label is centred in it
  static constexpr f32 kPressFactor = -0.2f;      // the face paint of a pressed button
  static constexpr f32 kHoverFactor = 0.1f;       // of a hovered one
  static constexpr LayoutConstraints kE1 = LayoutConstraints::INITIAL;  // outer merge of a popup's own
  static constexpr LayoutConstraints kE2 = LayoutConstraints::DEFAULT;  // a spacer; the inner merge
  static constexpr u32 kStringKind = 12;          // the one string property the popups answer
  static constexpr usize kButtonText = 36;        // the label of every one-button member

  // Colours, as ARGB words: the first of a pair while the colour-set flag is set.
  static constexpr u32 kPanelDark = 0xFF252525, kPanelLight = 0xFFF0ECD9;
  static constexpr u32 kTextDark = 0xFFE8E8E8, kTextLight = 0xFF000000;
  static constexpr u32 kEdgeDark = 0xFF9E9E9E, kEdgeLight = 0xFF000000;
  static constexpr u32 kShadow = 0x55000000;
  static constexpr u32 kOrange = 0xFFFF5722;  // a warning message
  static constexpr u32 kGreen = 0xFF4CAF50;   // an accepted message

  template <auto M>
  using RecordOf = tree::MemberClass<M>;

  // --- Values ---------------------------------------------------------------------------------

  // Colour A while the colour-set flag is set, B otherwise.
  template <class R, u32 A, u32 B>
  static Paint scheme_paint(InstanceHandle self) {
    return kit::pick(kit::scheme_flag(self.as<R>().self_ref).flag.get(), A, B);
  }
  template <class R>
  static constexpr auto panel_paint = &scheme_paint<R, kPanelDark, kPanelLight>;
  template <class R>
  static constexpr auto text_paint = &scheme_paint<R, kTextDark, kTextLight>;
  template <class R>
  static constexpr auto edge_paint = &scheme_paint<R, kEdgeDark, kEdgeLight>;

  // Text number N of the global text table (counted from 1), through the record's context.
  template <usize N>
  static CountedText text_of(GlobalContext& g) {
    return g.global_texts->text(N).get();
  }
  template <class R, usize N>
  static CountedText global_text(InstanceHandle self) {
    return text_of<N>(kit::globals_of(self.as<R>().self_ref));
  }

  // Element K of a layout cache cell of the record.
  template <auto Cache, u64 K>
  static f32 cache_element(InstanceHandle self) {
    return kit::cache_at(self.as<RecordOf<Cache>>().*Cache, K);
  }

  // The node of item member Item in the popup's tree, as the window numbers it.
  template <auto Item, class R>
  static u32 item_index(const R& r) noexcept {
    return tree::owner_node(tree::local_node<Item>(), r.self_ref.own_index, r.self_ref.first_child);
  }

  // --- A button's label ----------------------------------------------------------------------

  // The label's own layout information: the window and the label's locator first (each missing:
  // a stop), then the measurement of its cells.
  template <auto Label>
  static LayoutConstraints measure(RecordOf<Label>& r, u32 orientation) {
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, item_index<Label>(r));
    return kit::measure_text(r.*Label, orientation);
  }
  // E2 merged with the measurement (the label's constraints).
  template <auto Label, u32 Orientation>
  static LayoutConstraints label_info(InstanceHandle self) {
    return layout::merge_constraints(kE2, measure<Label>(self.as<RecordOf<Label>>(), Orientation));
  }
  // Its smallest (third value) and asked-for (fifth value) length.
  template <auto Label, u32 Orientation>
  static f32 label_min(InstanceHandle self) {
    return measure<Label>(self.as<RecordOf<Label>>(), Orientation).min;
  }
  template <auto Label, u32 Orientation>
  static f32 label_preferred(InstanceHandle self) {
    return measure<Label>(self.as<RecordOf<Label>>(), Orientation).preferred;
  }
  // Centred in its button: (element K of the row cache - the label's width) x kCentre, in f64.
  template <auto RowCache, u64 K, auto Label>
  static f32 label_x(InstanceHandle self) {
    auto& r = self.as<RecordOf<Label>>();
    const f32 room = kit::cache_at(r.*RowCache, K);
    const f32 width = (r.*Label).width.get();
    return static_cast<f32>((static_cast<f64>(room) - static_cast<f64>(width)) * kCentre);
  }

  // --- A button's face -----------------------------------------------------------------------

  // The face paint: the scheme's button paint, derived by kPressFactor while the touch area is
  // pressed, else by kHoverFactor while it is hovered (its hover cell read only then), else as
  // it is.
  template <auto Touch>
  static Paint face_brush(InstanceHandle self) {
    auto& r = self.as<RecordOf<Touch>>();
    Cells8CallbacksRecord& touch = r.*Touch;
    if (touch.pressed.get()) return brushes::make_gradient(kit::scheme_brushes(r.self_ref).paint_004.get(), kPressFactor);
    if (touch.hovered.get()) return brushes::make_gradient(kit::scheme_brushes(r.self_ref).paint_004.get(), kHoverFactor);
    return kit::scheme_brushes(r.self_ref).paint_004.get();
  }

  // --- Boxes ---------------------------------------------------------------------------------

  // The popup's own constraints over one of its column's: the window and the popup's own locator
  // are checked, then E1 merged with (E2 merged with the column's).
  template <auto Child>
  static LayoutConstraints element_constraints(InstanceHandle self) {
    auto& r = self.as<RecordOf<Child>>();
    const WindowPort port = kit::window_of(r.self_ref);
    const ItemLocator at = kit::locator(r.self_ref, r.self_ref.own_index);
    const LayoutConstraints child = (r.*Child).get();
    return layout::merge_constraints(kE1, layout::merge_constraints(kE2, child));
  }

  // A row record fixed to `length` along the axis (its largest and smallest value).
  static constexpr LayoutConstraints fixed(LayoutConstraints c, f32 length) noexcept {
    c.max = length;
    c.min = length;
    return c;
  }
  // A button along its row: at least kButtonMinWidth, and it does not grow.
  static constexpr LayoutConstraints button_along(LayoutConstraints c) noexcept {
    c.min = kButtonMinWidth;
    c.stretch = 0;
    return c;
  }

  // The column of the five rows, over the header part, the message item Message and the button
  // row's constraints RowH (along the row) and RowV (across it). Vertically the header is fixed to
  // kHeaderHeight; the spacers are E2; the message is measured.
  template <auto Message, auto RowH, auto RowV>
  struct Column {
    using R = RecordOf<Message>;

    static std::array<LayoutConstraints, 5> rows(R& r, u32 orientation) {
      const WindowPort port = kit::window_of(r.self_ref);
      const u32 first = r.self_ref.first_child;
      const LayoutConstraints header = orientation == 0
                                           ? r.part_embedded05.horizontal_constraints.get()
                                           : fixed(r.part_embedded05.vertical_constraints.get(), kHeaderHeight);
      { const ItemLocator spacer = kit::locator(r.self_ref, first + 3); }
      LayoutConstraints message;
      {
        const ItemLocator at = kit::locator(r.self_ref, first + 4);
        message = kit::measure_label(r.*Message, orientation);
      }
      { const ItemLocator spacer = kit::locator(r.self_ref, first + 5); }
      const LayoutConstraints row = orientation == 0 ? (r.*RowH).get() : (r.*RowV).get();
      return {header, kE2, message, kE2, row};
    }
    // Over the popup's height: ten elements, each row's position and size.
    static CountedArray<f32> solve(InstanceHandle self) {
      R& r = self.as<R>();
      const auto c = rows(r, 1);
      return column_solve(c, r.root_item.height.get());
    }
    static LayoutConstraints along(InstanceHandle self) { return column_along(rows(self.as<R>(), 1)); }
    static LayoutConstraints across(InstanceHandle self) { return column_across(rows(self.as<R>(), 0)); }
  };

  // The button row over the inner width (the popup's width less 28), one button per label
  // constraints cell, `Spacing` apart; alignment 1.
  template <f32 Spacing, auto FirstH, auto... MoreH>
  struct ButtonRow {
    using R = RecordOf<FirstH>;
    static CountedArray<f32> solve(InstanceHandle self) {
      R& r = self.as<R>();
      const std::array<LayoutConstraints, 1 + sizeof...(MoreH)> c{button_along((r.*FirstH).get()),
                                                                 button_along((r.*MoreH).get())...};
      const f32 width = kit::width_less_28(r.root_item.width.get());
      return layout::solve_box(layout::BoxLayoutInput{width, Spacing, 0, 0, 1, c.data(), c.size()}, nullptr, 0);
    }
    static LayoutConstraints along(InstanceHandle self) {
      R& r = self.as<R>();
      const std::array<LayoutConstraints, 1 + sizeof...(MoreH)> c{button_along((r.*FirstH).get()),
                                                                 button_along((r.*MoreH).get())...};
      return layout::box_info_along(c.data(), c.size(), Spacing, {0, 0}, 1);
    }
  };
  // Across the row: each label's vertical constraints fixed to kButtonHeight.
  template <auto FirstV, auto... MoreV>
  static LayoutConstraints button_row_across(InstanceHandle self) {
    auto& r = self.as<RecordOf<FirstV>>();
    const std::array<LayoutConstraints, 1 + sizeof...(MoreV)> c{fixed((r.*FirstV).get(), kButtonHeight),
                                                               fixed((r.*MoreV).get(), kButtonHeight)...};
    return layout::box_info_across(c.data(), c.size(), {0, 0});
  }

  // --- Boxes over a member's own list of children -------------------------------------------
  // The column (kColumnSpacing apart, kColumnPaddingStart and kColumnPaddingEnd at both ends) and
  // a row inside it (kColumnSpacing apart, no padding), over children a member gathers itself: a
  // kit::BoxItems (whose conditional children's ranges go into the solve) or a std::array. The
  // size a solve takes is read by the caller after the children, in that order.
  template <class Items>
  static LayoutConstraints column_across(const Items& c) {
    return layout::box_info_across(c.data(), c.size(), {kColumnPaddingStart, kColumnPaddingEnd});
  }
  template <class Items>
  static LayoutConstraints column_along(const Items& c) {
    return layout::box_info_along(c.data(), c.size(), kColumnSpacing, {kColumnPaddingStart, kColumnPaddingEnd}, 0);
  }
  template <class Items>
  static CountedArray<f32> column_solve(const Items& c, f32 height) {
    return solve(c, layout::BoxLayoutInput{height, kColumnSpacing, kColumnPaddingStart, kColumnPaddingEnd, 0, c.data(),
                                           c.size()});
  }
  template <class Items>
  static LayoutConstraints row_across(const Items& c) {
    return layout::box_info_across(c.data(), c.size(), {0, 0});
  }
  template <class Items>
  static LayoutConstraints row_along(const Items& c) {
    return layout::box_info_along(c.data(), c.size(), kColumnSpacing, {0, 0}, 0);
  }
  template <class Items>
  static CountedArray<f32> row_solve(const Items& c, f32 width) {
    return solve(c, layout::BoxLayoutInput{width, kColumnSpacing, 0, 0, 0, c.data(), c.size()});
  }
  template <class Items>
  static CountedArray<f32> solve(const Items& c, const layout::BoxLayoutInput& input) {
    if constexpr (requires { c.ranges(); }) return layout::solve_box(input, c.ranges());
    else return layout::solve_box(input, nullptr, 0);
  }

  // --- Constants and their marking, shared by every member ------------------------------------

  // The shadow's five cells, in the order they are set: cells 5, 1, 4, 2, 3.
  static void set_shadow(Cells5Record& shadow) {
    kit::set(shadow.blur, 16.0f);
    kit::set(shadow.radius, 8.0f);
    kit::set(shadow.color, Color::from_argb(kShadow));
    kit::set(shadow.offset_x, 0.0f);
    kit::set(shadow.offset_y, 4.0f);
  }
  // The window item's cells 10, 6, 13, 14, 15, 12, 8, 9, 7 (cells 1 to 5 and 11 stay writable),
  // the shadow's 5, 1, 4, 2, 3 and the panel's 4, 3, 2.
  static void mark_frame(Cells15ImageRecord& root, Cells5Record& shadow, Cells4ArraysRecord& panel) {
    kit::mark_constant(root.cell_10, root.background, root.text_b, root.cell_14, root.cell_15, root.image, root.cell_8,
                       root.cell_9, root.title);
    kit::mark_constant(shadow.blur, shadow.radius, shadow.color, shadow.offset_x, shadow.offset_y);
    kit::mark_constant(panel.border_color, panel.border_radius, panel.border_width);
  }
  // The message item's cells 9, 10, 4, 5, 7, 13, 12, 14, 16, 15, 8, 11, after its colour (cell 6)
  // when that is a constant.
  static void mark_message(Cells16StringsRecord& m, bool constant_colour) {
    if (constant_colour) kit::mark_constant(m.color);
    kit::mark_constant(m.text_b, m.cell_10, m.font_size, m.font_weight, m.cell_7, m.cell_13, m.cell_12, m.paint_b,
                       m.cell_16, m.cell_15, m.cell_8, m.cell_11);
  }
  // A button: the face's cells 3 and 2, the touch area's 1 and 8, the label's 4, 5, 7 and 8.
  static void mark_button(Cells4ArraysRecord& face, Cells8CallbacksRecord& touch, Cells10StringRecord& label) {
    kit::mark_constant(face.border_radius, face.border_width, touch.enabled, touch.cell_8, label.font_size,
                       label.font_weight, label.text_option_1, label.text_option_2);
  }

  // --- Item geometry ---------------------------------------------------------------------------

  static ItemRect* full(ItemRect* out, Cells15ImageRecord& root) {
    const f32 w = root.width.get();
    const f32 h = root.height.get();
    *out = {0, 0, w, h};
    return out;
  }
  // Column row k: inset by kInsetX, as wide as the popup less 28; the header row (k 0) is
  // kHeaderHeight high, the others as the column cache says.
  template <class R>
  static ItemRect* column_row(ItemRect* out, R& r, u32 k) {
    const f32 width = kit::width_less_28(r.root_item.width.get());
    const f32 y = kit::cache_at(r.layout_cache, 2 * u64{k});
    const f32 height = k == 0 ? kHeaderHeight : kit::cache_at(r.layout_cache, 2 * u64{k} + 1);
    *out = {kInsetX, y, width, height};
    return out;
  }
  // Button b's face (at its place in the row) and touch area (filling the face).
  static ItemRect* face(ItemRect* out, PropertyCell<CountedArray<f32>>& row, u32 b) {
    const f32 x = kit::cache_at(row, 2 * u64{b});
    *out = {x, 0, kit::cache_at(row, 2 * u64{b} + 1), kButtonHeight};
    return out;
  }
  static ItemRect* touch(ItemRect* out, PropertyCell<CountedArray<f32>>& row, u32 b) {
    *out = {0, 0, kit::cache_at(row, 2 * u64{b} + 1), kButtonHeight};
    return out;
  }
  // A label centred vertically in its button; x from its own cell.
  static ItemRect* label(ItemRect* out, Cells10StringRecord& label, PropertyCell<f32>& x_cell) {
    const f32 x = x_cell.get();
    const f32 h = label.height.get();
    const f32 y = static_cast<f32>((static_cast<f64>(kButtonHeight) - static_cast<f64>(h)) * kCentre);
    *out = {x, y, label.width.get(), h};
    return out;
  }
  // The header part's own items (8 and 9 of the popup are its items 1 and 2).
  template <class R>
  static ItemRect* header_item(ItemRect* out, R& r, u32 item) {
    return Embedded05::read_layout_arrays(out, r.part_embedded05,
                                          kit::part_local_index(item, r.part_embedded05.self_ref.first_child));
  }

  // The one-button shape's tree: items 4, 6 and 7 (two spacers and the button row) have no record.
  template <class R>
  static constexpr auto one_button_tree() {
    return kit::item<&R::root_item>(
        kWindowItemKind, kit::item<&R::fields_2>(kShadowKind), kit::item<&R::fields_3>(kRectangleKind),
        kit::part<&R::part_embedded05>(), kit::bare_item(kEmptyItemKind), kit::item<&R::fields_4>(kLabelKind),
        kit::bare_item(kEmptyItemKind),
        kit::bare_item(kEmptyItemKind,
                       kit::item<&R::fields_5>(kRectangleKind, kit::item<&R::fields_6>(kTouchAreaKind),
                                               kit::item<&R::fields_7>(kTextKind))));
  }
  // Where a popup is shown: its x cell read, then its y cell.
  template <class R>
  static PopupPosition position(R& r) {
    const f32 x = r.popup_x.get();
    return {x, r.popup_y.get()};
  }

  // The one-button shape's geometry (InlineMessagePopup and InlinePopup13).
  template <class R>
  static ItemRect* one_button_rect(ItemRect* out, R& r, u32 item) {
    switch (item) {
      case 0:
      case 1:
      case 2: return full(out, r.root_item);
      case 3:
      case 4:
      case 5:
      case 6:
      case 7: return column_row(out, r, item - 3);
      case 8:
      case 9: return header_item(out, r, item);
      case 10: return face(out, r.row_cache, 0);
      case 11: return touch(out, r.row_cache, 0);
      case 12: return label(out, r.fields_7, r.text_x);
      default: return tree::rect_zero(out);
    }
  }
  // Kind 12 of the message (the member's answer, R::Data::item5_text), the header's text and the
  // label's; anything else false, the out text untouched.
  template <class R>
  static bool one_button_text(R& r, u32 item, u32 kind, CountedText* out) {
    if (kind != kStringKind) return false;
    switch (item) {
      case 5: *out = R::Data::item5_text(r); return true;
      case 8: *out = r.part_embedded05.title.get(); return true;
      case 12: *out = r.label_text.get(); return true;
      default: return false;
    }
  }
};

}  // namespace ui
