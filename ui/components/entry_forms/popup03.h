// Popup03: section A's current-entry form, 340 x 280: a shadow, a panel, and a column of the header,
// three framed rows (a caption and a value text each: entries 0, 1 and 2 of Global11's current
// row) and a row of a confirm and a cancel button. Confirm hands the three values to Global11's
// submit_current and closes the form; cancel closes it.
//
//   RootWindow::closure_044 (the third trio's click):   kit::build_and_show<Popup03, &RootSectionA::popup03_id>
//
// Items: 0 the window item, 1 the shadow, 2 the panel, 3 the header's root (its 8, 9), 4 to 6 the
// frames, 7 the buttons row; the frames hold their caption and value (10 and 11, 12 and 13, 14 and
// 15); the buttons row holds the confirm (16, its nodes 18-24) and cancel (17, 25-31) roots.
// Dynamic indices: 0-2 confirm's three conditional elements, 3-5 cancel's.
#pragma once

#include "ui/components/entry_forms/form_popup.h"

namespace ui {

struct Popup03 {
  using CacheCell = PropertyCell<CountedArray<f32>>;
  using LayoutCell = PropertyCell<LayoutConstraints>;

  Cells15ImageRecord root_item;     // item 0; width 340 and height 280, set and left writable
  Cells5Record panel_shadow;        // item 1
  Cells4ArraysRecord panel;         // item 2
  Cells4ArraysRecord row_1_frame;   // item 4
  Cells10StringRecord row_1_label;  // item 10
  Cells10StringRecord row_1_value;  // item 11
  Cells4ArraysRecord row_2_frame;   // item 5
  Cells10StringRecord row_2_label;  // item 12
  Cells10StringRecord row_2_value;  // item 13
  Cells4ArraysRecord row_3_frame;   // item 6
  Cells10StringRecord row_3_label;  // item 14
  Cells10StringRecord row_3_value;  // item 15
  EmptyItemRecord buttons_row;      // item 7
  Embedded05 header;                // item 3
  ConditionalTrio confirm_button;   // item 16
  ConditionalTrio cancel_button;    // item 17
  PropertyCell<CountedText> row_3_value_text;  // entry 2 of the current row
  CacheCell column_cache;           // y and height of header, rows 1-3, buttons row (10 values)
  LayoutCell column_layout_h;
  LayoutCell column_layout_v;
  CacheCell row_1_cache;            // x and width of the caption, then of the value
  LayoutCell row_1_layout_h;
  LayoutCell row_1_layout_v;
  CacheCell row_2_cache;
  LayoutCell row_2_layout_h;
  LayoutCell row_2_layout_v;
  CacheCell row_3_cache;
  LayoutCell row_3_layout_h;
  LayoutCell row_3_layout_v;
  CacheCell buttons_cache;          // x and width of confirm, then of cancel
  LayoutCell buttons_layout_h;
  LayoutCell buttons_layout_v;
  LayoutCell root_layout_h;         // the form's own constraints
  LayoutCell root_layout_v;
  PropertyCell<CountedText> row_1_value_text;  // entry 0 of the current row
  PropertyCell<CountedText> row_2_value_text;  // entry 1
  PropertyCell<CountedText> row_1_caption;     // row 1's caption text: the string property of item 10
  PropertyCell<f32> row_1_width;
  PropertyCell<CountedText> row_2_caption;
  PropertyCell<f32> row_2_width;
  PropertyCell<CountedText> row_3_caption;
  PropertyCell<f32> row_3_width;
  PropertyCell<f32> popup_x;  // read once, by the show
  PropertyCell<f32> popup_y;
  ParentedSelfRefBlock self_ref;  // parent: section A

  using T = Popup03;
  static constexpr u32 kRows = 3;
  static constexpr f32 kHeight = 280;
  // Global text numbers: the three rows' captions, the header, confirm and cancel.
  static constexpr usize kRowTexts[3] = {67, 69, 66};
  static constexpr usize kHeaderText = 217, kConfirmText = 17, kCancelText = 11;

  using fields = kit::Fields<
      &T::root_item, &T::panel_shadow, &T::panel, &T::row_1_frame, &T::row_1_label, &T::row_1_value, &T::row_2_frame,
      &T::row_2_label, &T::row_2_value, &T::row_3_frame, &T::row_3_label, &T::row_3_value, &T::buttons_row,
      &T::header, &T::confirm_button, &T::cancel_button, &T::row_3_value_text, &T::column_cache, &T::column_layout_h,
      &T::column_layout_v, &T::row_1_cache, &T::row_1_layout_h, &T::row_1_layout_v, &T::row_2_cache,
      &T::row_2_layout_h, &T::row_2_layout_v, &T::row_3_cache, &T::row_3_layout_h, &T::row_3_layout_v,
      &T::buttons_cache, &T::buttons_layout_h, &T::buttons_layout_v, &T::root_layout_h, &T::root_layout_v,
      &T::row_1_value_text, &T::row_2_value_text, &T::row_1_caption, &T::row_1_width, &T::row_2_caption,
      &T::row_2_width, &T::row_3_caption, &T::row_3_width, &T::popup_x, &T::popup_y, &T::self_ref>;

  // Dynamic indices: confirm's three conditional elements, then cancel's.
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&T::confirm_button>, kit::part_range<&T::cancel_button>>;

  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kWindowItemKind, kit::item<&T::panel_shadow>(kShadowKind), kit::item<&T::panel>(kRectangleKind),
        kit::part<&T::header>(),
        kit::item<&T::row_1_frame>(kRectangleKind, kit::item<&T::row_1_label>(kTextKind), kit::item<&T::row_1_value>(kTextKind)),
        kit::item<&T::row_2_frame>(kRectangleKind, kit::item<&T::row_2_label>(kTextKind), kit::item<&T::row_2_value>(kTextKind)),
        kit::item<&T::row_3_frame>(kRectangleKind, kit::item<&T::row_3_label>(kTextKind), kit::item<&T::row_3_value>(kTextKind)),
        kit::item<&T::buttons_row>(kEmptyItemKind, kit::part<&T::confirm_button>(), kit::part<&T::cancel_button>()));
  }

  Popup03() = default;
  Popup03(Popup03&&) = default;
  ~Popup03() { kit::release_fields(*this); }

  // --- Creation and showing --------------------------------------------------------------------
  static Result<InstanceHandle> create(InstanceWeak section);
  // The registrations and the constant marking, in the form's order (create and the show).
  static void install(const kit::Install& in, T& r);
  // Row K's registrations: its frame, its caption, its value.
  template <u32 K>
  static void install_row(const kit::Install& in, T& r);
  static PopupPosition position(T& r) {
    const f32 x = r.popup_x.get();
    return {x, r.popup_y.get()};
  }
  // The section's id field for this form read and, when it names this very form, zeroed and the
  // form closed; nothing while the section is gone or the field is 0.
  static void close_popup(T& r) { kit::close_popup<RootSectionA, &RootSectionA::popup03_id>(r); }

  // --- Item operations ----------------------------------------------------------------------------
  // The item that holds the form: the section's own item, where the show placed it.
  static u32 holding_index(void* section) noexcept { return static_cast<RootSectionA*>(section)->self_ref.own_index; }
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::root_layout_h, &T::root_layout_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static u32 item_role(InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = &SharedItemRole::mapped<"items 16, 17: 1">;

  // --- The rows as data ---------------------------------------------------------------------------
  struct Row {
    Cells4ArraysRecord T::*frame;
    Cells10StringRecord T::*label;  // the row's caption
    Cells10StringRecord T::*value;
    CacheCell T::*cache;
    LayoutCell T::*layout_h;
    LayoutCell T::*layout_v;
    PropertyCell<CountedText> T::*name;  // the caption's text
    PropertyCell<CountedText> T::*value_text;
    PropertyCell<f32> T::*width;
  };
  static constexpr Row kRowCells[3] = {
      {&T::row_1_frame, &T::row_1_label, &T::row_1_value, &T::row_1_cache, &T::row_1_layout_h, &T::row_1_layout_v,
       &T::row_1_caption, &T::row_1_value_text, &T::row_1_width},
      {&T::row_2_frame, &T::row_2_label, &T::row_2_value, &T::row_2_cache, &T::row_2_layout_h, &T::row_2_layout_v,
       &T::row_2_caption, &T::row_2_value_text, &T::row_2_width},
      {&T::row_3_frame, &T::row_3_label, &T::row_3_value, &T::row_3_cache, &T::row_3_layout_h, &T::row_3_layout_v,
       &T::row_3_caption, &T::row_3_value_text, &T::row_3_width}};
  // Row k's caption is item 10 + 2k, its value the item after it.
  static constexpr u32 label_item(u32 k) noexcept { return 10 + 2 * k; }
  // Row k's value beside its caption: measured as a text, like the caption.
  static LayoutConstraints row_second(T& r, u32 k, u32 orientation) {
    return FormPopup::measure_label(r, r.*kRowCells[k].value, r.self_ref.first_child + label_item(k), orientation);
  }

  // --- Closures (the rows' layouts and texts are FormPopup's) -----------------------------------
  // Entry K of Global11's current row (the empty text when it is missing).
  template <u32 K>
  static CountedText entry(InstanceHandle self);
  // A value item's text: its row's value text.
  template <u32 K>
  static CountedText value_text(InstanceHandle self) {
    return (self.as<T>().*kRowCells[K].value_text).get();
  }
  static void confirm(InstanceHandle self);
  static void cancel(InstanceHandle self) { close_popup(self.as<T>()); }
};

static_assert(tree::matches_row<Popup03>("Popup03"));

}  // namespace ui
