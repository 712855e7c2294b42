// PopupA1 and PopupA2: section A's two entry forms, twins on one body. A form 340 x 300: a shadow,
// a panel, and a column of the header, four framed rows (a label and an Embedded04 input each)
// and a row of a confirm and a cancel button. PopupA1 takes a new entry: its inputs start empty
// and confirm hands the four texts to Global11's submit_new. PopupA2 changes the current entry:
// its inputs start with columns 4, 5, 1 and 2 of the row that was current when it opened, and
// confirm hands those four old texts and the four new ones to Global11's submit_change. Confirm
// submits only while inputs 1 and 2 are both filled; an empty one turns its frame's border to the
// alert colour and the form stays open.
//
//   RootWindow::closure_034 (a trio's click):   kit::build_and_show<PopupA1, &RootSectionA::popup_a1_id>
//   Result<InstanceHandle> h = PopupA1::create(section_weak);   // shown by nobody yet
//
// What differs between the twins is their EntryKind (below): the id field the section keeps,
// the header's and the confirm button's texts, where the inputs' texts come from and what
// confirm submits. Everything else (record, tree, registrations, marks, item queries) is one.
//
// Items: 0 the window item, 1 the shadow, 2 the panel, 3 the header's root (its 9, 10), 4 to 7
// the frames, 8 the buttons row; each frame holds its label (11, 22, 33, 44) and its input's root
// (12, 23, 34, 45, with the input's nine nodes after it); the buttons row holds the confirm (55,
// its nodes 57-63) and cancel (56, 64-70) roots. Dynamic indices: 0-7 the inputs' two conditional
// elements each, 8-10 confirm's three, 11-13 cancel's three.
#pragma once

#include "ui/components/entry_forms/form_popup.h"

namespace ui {

template <class Kind>
struct EntryPopup;

// The new-entry form.
struct NewEntry {
  static constexpr PopupId RootSectionA::*id = &RootSectionA::popup_a1_id;
  static constexpr usize kHeaderText = 210, kConfirmText = 8;
  static constexpr bool kFilled = false;  // the inputs start empty
};
// The changed-entry form: the inputs start with these columns of the row it opened on.
struct ChangedEntry {
  static constexpr PopupId RootSectionA::*id = &RootSectionA::popup_a2_id;
  static constexpr usize kHeaderText = 220, kConfirmText = 41;
  static constexpr bool kFilled = true;
  static constexpr u64 kColumns[4] = {4, 5, 1, 2};
};

using PopupA1 = EntryPopup<NewEntry>;
using PopupA2 = EntryPopup<ChangedEntry>;

template <class Kind>
struct EntryPopup : kit::OwnDynamicNodes<EntryPopup<Kind>> {
  using CacheCell = PropertyCell<CountedArray<f32>>;
  using LayoutCell = PropertyCell<LayoutConstraints>;

  Cells15ImageRecord root_item;   // item 0; width 340 and height 300, set and left writable
  Cells5Record panel_shadow;      // item 1
  Cells4ArraysRecord panel;       // item 2
  Cells4ArraysRecord row_1_frame;  // item 4
  Cells10StringRecord row_1_label;  // item 11
  Cells4ArraysRecord row_2_frame;  // item 5
  Cells10StringRecord row_2_label;  // item 22
  Cells4ArraysRecord row_3_frame;  // item 6
  Cells10StringRecord row_3_label;  // item 33
  Cells4ArraysRecord row_4_frame;  // item 7
  Cells10StringRecord row_4_label;  // item 44
  Embedded05 header;               // item 3
  Embedded04 field_1_input;        // item 12
  Embedded04 field_2_input;        // item 23
  Embedded04 field_3_input;        // item 34
  Embedded04 field_4_input;        // item 45
  ConditionalTrio confirm_button;  // item 55
  ConditionalTrio cancel_button;   // item 56
  CacheCell column_cache;          // y and height of header, rows 1-4, buttons row (12 values)
  LayoutCell column_layout_h;
  LayoutCell column_layout_v;
  CacheCell row_1_cache;           // x and width of the label, then of the input
  LayoutCell row_1_layout_h;
  LayoutCell row_1_layout_v;
  CacheCell row_2_cache;
  LayoutCell row_2_layout_h;
  LayoutCell row_2_layout_v;
  CacheCell row_3_cache;
  LayoutCell row_3_layout_h;
  LayoutCell row_3_layout_v;
  CacheCell row_4_cache;
  LayoutCell row_4_layout_h;
  LayoutCell row_4_layout_v;
  CacheCell buttons_cache;         // x and width of confirm, then of cancel
  LayoutCell buttons_layout_h;
  LayoutCell buttons_layout_v;
  PropertyCell<bool> field_1_invalid;  // written by confirm only: input 1 was found empty
  PropertyCell<bool> field_2_invalid;
  LayoutCell root_layout_h;            // the form's own constraints
  LayoutCell root_layout_v;
  PropertyCell<CountedText> field_1_name;  // row 1's label text: the string property of item 11
  PropertyCell<f32> row_1_width;
  PropertyCell<CountedText> field_2_name;
  PropertyCell<f32> row_2_width;
  PropertyCell<CountedText> field_3_name;
  PropertyCell<f32> row_3_width;
  PropertyCell<CountedText> field_4_name;
  PropertyCell<f32> row_4_width;
  PropertyCell<f32> popup_x;  // read once, by the show
  PropertyCell<f32> popup_y;
  // The row of Global11 that was current when the form was made (-1: none, or a new entry). The
  // changed-entry form shows and hands over that row's texts, so a later change of the current
  // row cannot mix two rows in one submission.
  i32 opened_row = -1;
  ParentedSelfRefBlock self_ref;  // parent: section A

  using T = EntryPopup;
  static constexpr u32 kRows = 4;
  static constexpr f32 kHeight = 300;
  // Global text numbers of the four rows (label, input caption and name), and of cancel.
  static constexpr usize kRowTexts[4] = {122, 131, 69, 66};
  static constexpr usize kCancelText = 11;

  using fields = kit::Fields<
      &T::root_item, &T::panel_shadow, &T::panel, &T::row_1_frame, &T::row_1_label, &T::row_2_frame, &T::row_2_label,
      &T::row_3_frame, &T::row_3_label, &T::row_4_frame, &T::row_4_label, &T::header, &T::field_1_input,
      &T::field_2_input, &T::field_3_input, &T::field_4_input, &T::confirm_button, &T::cancel_button, &T::column_cache,
      &T::column_layout_h, &T::column_layout_v, &T::row_1_cache, &T::row_1_layout_h, &T::row_1_layout_v,
      &T::row_2_cache, &T::row_2_layout_h, &T::row_2_layout_v, &T::row_3_cache, &T::row_3_layout_h,
      &T::row_3_layout_v, &T::row_4_cache, &T::row_4_layout_h, &T::row_4_layout_v, &T::buttons_cache,
      &T::buttons_layout_h, &T::buttons_layout_v, &T::field_1_invalid, &T::field_2_invalid, &T::root_layout_h,
      &T::root_layout_v, &T::field_1_name, &T::row_1_width, &T::field_2_name, &T::row_2_width, &T::field_3_name,
      &T::row_3_width, &T::field_4_name, &T::row_4_width, &T::popup_x, &T::popup_y, &T::opened_row, &T::self_ref>;

  // Dynamic indices in record order: the four inputs' two each, then the buttons' three each.
  using dynamic_nodes =
      kit::DynamicNodes<kit::part_range<&T::field_1_input>, kit::part_range<&T::field_2_input>,
                        kit::part_range<&T::field_3_input>, kit::part_range<&T::field_4_input>,
                        kit::part_range<&T::confirm_button>, kit::part_range<&T::cancel_button>>;

  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kWindowItemKind, kit::item<&T::panel_shadow>(kShadowKind), kit::item<&T::panel>(kRectangleKind),
        kit::part<&T::header>(),
        kit::item<&T::row_1_frame>(kRectangleKind, kit::item<&T::row_1_label>(kTextKind), kit::part<&T::field_1_input>()),
        kit::item<&T::row_2_frame>(kRectangleKind, kit::item<&T::row_2_label>(kTextKind), kit::part<&T::field_2_input>()),
        kit::item<&T::row_3_frame>(kRectangleKind, kit::item<&T::row_3_label>(kTextKind), kit::part<&T::field_3_input>()),
        kit::item<&T::row_4_frame>(kRectangleKind, kit::item<&T::row_4_label>(kTextKind), kit::part<&T::field_4_input>()),
        kit::bare_item(kEmptyItemKind, kit::part<&T::confirm_button>(), kit::part<&T::cancel_button>()));
  }

  EntryPopup() = default;
  EntryPopup(EntryPopup&&) = default;
  ~EntryPopup() { kit::release_fields(*this); }

  // --- Creation and showing --------------------------------------------------------------------
  static Result<InstanceHandle> create(InstanceWeak section);
  // The registrations and the constant marking, in the form's order (create and the show).
  static void install(const kit::Install& in, T& r);
  // Row K's registrations: its frame, its label, its input.
  template <u32 K>
  static void install_row(const kit::Install& in, T& r);
  // Rows 1 and 2 must be filled for confirm to submit.
  static constexpr bool is_checked(u32 k) noexcept { return k < 2; }
  static PopupPosition position(T& r) {
    const f32 x = r.popup_x.get();
    return {x, r.popup_y.get()};
  }
  // After the show: each input is handed to the window, in record order.
  static void after_show(const InstanceHandle& popup);
  // The section's id field for this form read and, when it names this very form, zeroed and the
  // form closed; nothing while the section is gone or the field is 0.
  static void close_popup(T& r) { kit::close_popup<RootSectionA, Kind::id>(r); }

  // --- Item operations ----------------------------------------------------------------------------
  // The item that holds a form: the section's own item, where the show placed it.
  static u32 holding_index(void* section) noexcept { return static_cast<RootSectionA*>(section)->self_ref.own_index; }
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::root_layout_h, &T::root_layout_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static u32 item_role(InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = &SharedItemRole::mapped<"items 12, 23, 34, 45: 32; items 55, 56: 1">;

  // --- The rows as data ---------------------------------------------------------------------------
  struct Row {
    Cells4ArraysRecord T::*frame;
    Cells10StringRecord T::*label;
    Embedded04 T::*input;
    CacheCell T::*cache;
    LayoutCell T::*layout_h;
    LayoutCell T::*layout_v;
    PropertyCell<CountedText> T::*name;
    PropertyCell<f32> T::*width;
  };
  static constexpr Row kRowCells[4] = {
      {&T::row_1_frame, &T::row_1_label, &T::field_1_input, &T::row_1_cache, &T::row_1_layout_h, &T::row_1_layout_v,
       &T::field_1_name, &T::row_1_width},
      {&T::row_2_frame, &T::row_2_label, &T::field_2_input, &T::row_2_cache, &T::row_2_layout_h, &T::row_2_layout_v,
       &T::field_2_name, &T::row_2_width},
      {&T::row_3_frame, &T::row_3_label, &T::field_3_input, &T::row_3_cache, &T::row_3_layout_h, &T::row_3_layout_v,
       &T::field_3_name, &T::row_3_width},
      {&T::row_4_frame, &T::row_4_label, &T::field_4_input, &T::row_4_cache, &T::row_4_layout_h, &T::row_4_layout_v,
       &T::field_4_name, &T::row_4_width}};
  // The label of row k is item 11 + 11k, the input's root the item after it.
  static constexpr u32 label_item(u32 k) noexcept { return 11 + 11 * k; }
  // Row k's input beside its label: along the row its third value at least kInputFloor,
  // stretching; across it 30 high, without stretch.
  static LayoutConstraints row_second(T& r, u32 k, u32 orientation);

  // --- Closures (the rows' layouts and texts are FormPopup's) -----------------------------------
  // Row K's input: empty in the new-entry form; its column of the opened row in the other.
  template <u32 K>
  static CountedText input_text(InstanceHandle self);
  // Frames 1 and 2: the alert colour while their flag is set.
  template <PropertyCell<bool> T::*Flag>
  static Paint frame_border(InstanceHandle self) {
    return kit::pick((self.as<T>().*Flag).get(), FormPopup::kAlert, FormPopup::kNoBorder);
  }
  // Inputs 1 and 2 pass an edit through Global11's filter; 3 and 4 keep it as typed.
  template <Embedded04 T::*Input>
  static void filtered_edit(InstanceHandle self, const CountedText& text);
  template <Embedded04 T::*Input>
  static void plain_edit(InstanceHandle self, const CountedText& text) {
    kit::set(Embedded04::text_of(self.as<T>().*Input), text);
  }
  static void confirm(InstanceHandle self);
  static void cancel(InstanceHandle self) { close_popup(self.as<T>()); }
};

static_assert(tree::matches_row<PopupA1>("PopupA1"));
static_assert(tree::matches_row<PopupA2>("PopupA2"));

}  // namespace ui
