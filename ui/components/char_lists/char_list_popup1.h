// CharListPopup1: the first character list popup of panel one, 420 x 470. A column of the heading
// (Embedded05), a form grid of six rows (a label and a control each: four selectors, a row of
// three selectors, a row of two number fields in frames with a separator) and a row of two
// buttons (commit, cancel). Its values follow Global03's first-popup members until the user picks
// or types; the commit checks the two numbers, composes one text from five numbers and hands four
// texts to the application through Global03, then closes the popup.
//
//   panel.part_p1_94.activated -> Embedded07::closure_044 -> CharListPopup1::build_and_show
//                                 (ui/popup_handlers/char_list_popup1_builder.h)
//
// Where its pieces live: the grid's children (char_list_popup1_layout.cpp), the values and the
// selectors' bindings and handlers (char_list_popup1_values.cpp), the commit and the cancel
// (char_list_popup1_fields.cpp), the item queries and the self handlers (char_list_popup1.cpp),
// the registrations in their order (the builder); the layouts, records, placement, colours and
// the bodies of the picks and edits it shares with CharListPopup2 (char_list_form.h,
// char_list_shape.h).
//
// Nodes (111, 94 items; the tree below lays them out): 0 root; 1 shade, 2 panel; 3 heading, 4 the
// form grid, 5 the buttons row; 6, 7 the heading's; 8-19 the grid's twelve children (labels at 8,
// 10, 12, 14, 16, 18; cursors 1-4 at 9, 11, 13, 15; 17 the cursors row; 19 the fields row); 20-47
// cursors 1-4's; 48-50 cursors 5-7 and 51-71 theirs; 72-74 the fields row's (frame, separator,
// frame); 75 and 85 the number fields, 76-84 and 86-94 theirs; 95, 96 the buttons, 97-110 theirs.
// Dynamic indices: 0-6 the cursors' outlines, 7, 8 the first field's clear and reveal buttons, 9,
// 10 the second's, 11-13 and 14-16 the buttons' three each.
#pragma once

#include "platform/properties/current_binding.h"
#include "runtime/properties/scoped_read.h"
#include "runtime/tree/cell_members.h"
#include "platform/window/self_handler.h"
#include "text_and_globals/global_texts/global_texts.h"
#include "ui/components/char_lists/char_list_form.h"
#include "ui/components/char_lists/char_list_shape.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded04.h"
#include "ui/parts/embedded05.h"

namespace ui {

// The form's rules that the popup keeps to itself: where its Global03 members lie, the commit's
// limits, and the floors its number fields and selectors are sized to.
namespace CharListPopup1Form {

// Cell and slot numbers of Global03 (text_and_globals/globals/singletons.h counts from 1) of the
// members the popup follows. Cells 2 and 3 start at 1, cells 5 and 6 at the same two-byte text,
// cells 21 and 35 hold new empty lists; the commit takes slot 1 (four texts) and the first pick
// slot 4 (one text), two slots no other handler of the window invokes; the opener tells slot 5.
struct Global03Places {
  usize linked_number, linked_text, second_choice_text, choice_mode, third_part_value;
  usize first_number_text, second_number_text, first_choice_text, first_part_value;
  usize option_index, second_part_index, first_choice_made, first_choice_rows, second_choice_rows;
  usize committed, first_choice_chosen, opened;
};
inline constexpr Global03Places kA{.linked_number = 4, .linked_text = 1, .second_choice_text = 8,
                                   .choice_mode = 2, .third_part_value = 3, .first_number_text = 5,
                                   .second_number_text = 6, .first_choice_text = 10, .first_part_value = 14,
                                   .option_index = 13, .second_part_index = 12, .first_choice_made = 11,
                                   .first_choice_rows = 21, .second_choice_rows = 35, .committed = 1,
                                   .first_choice_chosen = 4, .opened = 5};

// The year a row of the year list reads, for the composed text (whose first number is written as
// given): the row plus the list's first year, saturated.
using CharListShape::year_of_row;

// A number field's floors (the selectors' is the selector's own least width along): the two
// forms' (char_list_form.h).
using CharListForm::kFieldMinHeight;
using CharListForm::kFieldMinWidth;
using CharListForm::SizedForm;

// The number fields' slots, widths and places (char_list_form.h).
using CharListForm::kConstraintsBase;
inline constexpr auto field_slot = &SizedForm::field_slot;
inline constexpr auto field_width = &SizedForm::field_width;
using CharListForm::field_x;

}  // namespace CharListPopup1Form

struct Embedded07;

struct CharListPopup1 : kit::OwnDynamicNodes<CharListPopup1> {
  Cells15ImageRecord root;                 // width 420 and height 470, set and left writable
  Cells5Record shade;                      // constants only
  Cells4ArraysRecord panel;                // its fill follows the colour set
  u8 plain1[16] = {};
  Cells10StringRecord label1;
  Cells10StringRecord label2;
  Cells10StringRecord label3;
  Cells10StringRecord label4;
  Cells10StringRecord label5;
  u8 plain2[16] = {};
  Cells10StringRecord number_label;
  Cells4ArraysRecord first_field_frame;    // its outline: the first field refused
  Cells10StringRecord separator_label;
  Cells4ArraysRecord second_field_frame;   // its outline: the second field refused
  u8 plain3[16] = {};
  Embedded05 heading;
  ModelCursor cursor1;                     // the first choice (Global03's first list)
  ModelCursor cursor2;                     // the second choice
  ModelCursor cursor3;                     // the choice mode (two rows)
  ModelCursor cursor4;                     // the option (rows by the choice mode)
  ModelCursor cursor5;                     // the day (31 rows)
  ModelCursor cursor6;                     // the month (GlobalTexts' fifth list)
  ModelCursor cursor7;                     // the year (16 rows)
  Embedded04 first_number_field;           // an hour
  Embedded04 second_number_field;          // a minute
  ConditionalTrio commit_button;
  ConditionalTrio cancel_button;
  PropertyCell<i32> linked_number;
  PropertyCell<CountedText> linked_text;
  PropertyCell<CountedText> second_choice_text;
  PropertyCell<i32> third_part_value;      // the day
  PropertyCell<i32> choice_mode;
  PropertyCell<CountedArray<f32>> column_layout;      // (y, height) of heading, grid, buttons row
  PropertyCell<LayoutConstraints> column_constraints_h;
  PropertyCell<LayoutConstraints> column_constraints_v;
  PropertyCell<CountedArray<f32>> form_layout_h;      // (x, width) of the grid's children
  PropertyCell<CountedArray<f32>> form_layout;        // (y, height) of the grid's children
  PropertyCell<CountedArray<u16>> form_arrangement;   // 6 rows of 2
  PropertyCell<LayoutConstraints> form_constraints_h;
  PropertyCell<LayoutConstraints> form_constraints_v;
  PropertyCell<CountedArray<f32>> cursors_row_layout;  // (x, width) of cursors 5-7
  PropertyCell<LayoutConstraints> cursors_row_constraints_h;
  PropertyCell<LayoutConstraints> cursors_row_constraints_v;
  PropertyCell<CountedArray<f32>> fields_row_layout;   // (x, width) of frame, separator, frame
  PropertyCell<LayoutConstraints> fields_row_constraints_h;
  PropertyCell<LayoutConstraints> fields_row_constraints_v;
  PropertyCell<CountedArray<f32>> buttons_row_layout;  // (x, width) of commit, cancel
  PropertyCell<LayoutConstraints> buttons_row_constraints_h;
  PropertyCell<LayoutConstraints> buttons_row_constraints_v;
  PropertyCell<RowSourceRc> fourth_cursor_texts;  // what the commit reports for cursor4's row
  PropertyCell<RowSourceRc> fourth_cursor_rows;   // what cursor4 shows
  PropertyCell<CountedText> first_number_text;
  PropertyCell<bool> first_number_empty;   // the first text was empty at the last commit; no binding
  PropertyCell<LayoutConstraints> root_constraints_h;
  PropertyCell<LayoutConstraints> root_constraints_v;
  PropertyCell<CountedText> second_number_text;
  PropertyCell<bool> second_number_empty;  // the second text was empty at the last commit; no binding
  PropertyCell<CountedText> first_choice_text;
  PropertyCell<LayoutConstraints> first_field_constraints_h;
  PropertyCell<LayoutConstraints> first_field_constraints_v;
  PropertyCell<LayoutConstraints> second_field_constraints_h;
  PropertyCell<LayoutConstraints> second_field_constraints_v;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  PropertyCell<i32> first_part_value;      // the year's row
  SelfHandlerField popup_handler_a;        // gives the first selector the focus once shown
  SelfHandlerField popup_handler_b;        // moves the focus to a field the commit refused
  ParentedSelfRefBlock self_ref;           // parent: panel one (the root's handle, the panel's record)

  // --- Constants of the description --------------------------------------------------------------
  static constexpr f32 kWidth = 420, kHeight = 470;
  static constexpr f32 kCellHeight = CharListForm::kCellHeight;  // H: heading, selectors, fields, buttons
  static constexpr f32 kInset = 14;               // the column's insets and its children's x
  static constexpr f32 kSpacing = 10;             // column, grid and buttons row
  static constexpr f32 kRowSpacing = CharListForm::kRowSpacing;  // S2: the cursors row and the fields row
  static constexpr f32 kLabelMin = 100;           // a label's smallest width in the grid
  static constexpr f32 kSelectorFloor = CharListForm::kSelectorFloor;
  static constexpr f32 kCornerRadius = 8, kFrameRadius = 4, kFrameWidth = 1;
  static constexpr f32 kSeparatorTextSize = 21.333334f;  // the f32 nearest 64/3
  static constexpr i32 kLabelMode = 1;
  static constexpr u32 kStringKind = 12;          // the string property of a text
  // Item offsets from first_child of the measured texts.
  static constexpr u32 kLabelOffsets[6] = {7, 9, 11, 13, 15, 17};
  static constexpr u32 kSeparatorOffset = 72;
  // The GlobalTexts texts (numbered from 1 among the texts): heading, labels 1-5, number label,
  // the option list's single row, the two buttons.
  static constexpr usize kHeadingText = 208, kNumberLabelText = 123, kSingleOptionText = 71;
  static constexpr usize kLabelTexts[5] = {182, 172, 100, 111, 96};
  static constexpr usize kCommitText = 4, kCancelText = 11;
  // Static texts: the separator, the fields' placeholders, cursor3's two rows, the option texts
  // reported for cursor4 (four, or one).
  static constexpr std::string_view kSeparatorText = ":";
  static constexpr std::string_view kFirstPlaceholder = "hh", kSecondPlaceholder = "mm";
  static constexpr std::string_view kModeTexts[2] = {"auto", "hand"};
  static constexpr std::string_view kOptionTexts[4] = {"daily", "once", "never", "weekly"};
  static constexpr std::string_view kSingleOption = "no";

  using P = CharListPopup1;
  using fields = kit::Fields<
      &P::root, &P::shade, &P::panel, &P::plain1, &P::label1, &P::label2, &P::label3, &P::label4, &P::label5,
      &P::plain2, &P::number_label, &P::first_field_frame, &P::separator_label, &P::second_field_frame, &P::plain3,
      &P::heading, &P::cursor1, &P::cursor2, &P::cursor3, &P::cursor4, &P::cursor5, &P::cursor6, &P::cursor7,
      &P::first_number_field, &P::second_number_field, &P::commit_button, &P::cancel_button, &P::linked_number,
      &P::linked_text, &P::second_choice_text, &P::third_part_value, &P::choice_mode, &P::column_layout,
      &P::column_constraints_h, &P::column_constraints_v, &P::form_layout_h, &P::form_layout, &P::form_arrangement,
      &P::form_constraints_h, &P::form_constraints_v, &P::cursors_row_layout, &P::cursors_row_constraints_h,
      &P::cursors_row_constraints_v, &P::fields_row_layout, &P::fields_row_constraints_h,
      &P::fields_row_constraints_v, &P::buttons_row_layout, &P::buttons_row_constraints_h,
      &P::buttons_row_constraints_v, &P::fourth_cursor_texts, &P::fourth_cursor_rows, &P::first_number_text,
      &P::first_number_empty, &P::root_constraints_h, &P::root_constraints_v, &P::second_number_text,
      &P::second_number_empty, &P::first_choice_text, &P::first_field_constraints_h, &P::first_field_constraints_v,
      &P::second_field_constraints_h, &P::second_field_constraints_v, &P::popup_x, &P::popup_y,
      &P::first_part_value, &P::popup_handler_a, &P::popup_handler_b, &P::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<
      kit::part_range<&P::cursor1>, kit::part_range<&P::cursor2>, kit::part_range<&P::cursor3>,
      kit::part_range<&P::cursor4>, kit::part_range<&P::cursor5>, kit::part_range<&P::cursor6>,
      kit::part_range<&P::cursor7>, kit::part_range<&P::first_number_field>, kit::part_range<&P::second_number_field>,
      kit::part_range<&P::commit_button>, kit::part_range<&P::cancel_button>>;
  static constexpr auto item_tree() {
    return kit::item<&P::root>(
        kWindowItemKind, kit::item<&P::shade>(kShadowKind),
        kit::item<&P::panel>(
            kRectangleKind, kit::part<&P::heading>(),
            kit::bare_item(kEmptyItemKind, kit::item<&P::label1>(kTextKind), kit::part<&P::cursor1>(),
                           kit::item<&P::label2>(kTextKind), kit::part<&P::cursor2>(), kit::item<&P::label3>(kTextKind),
                           kit::part<&P::cursor3>(), kit::item<&P::label4>(kTextKind), kit::part<&P::cursor4>(),
                           kit::item<&P::label5>(kTextKind),
                           kit::bare_item(kEmptyItemKind, kit::part<&P::cursor5>(), kit::part<&P::cursor6>(),
                                          kit::part<&P::cursor7>()),
                           kit::item<&P::number_label>(kTextKind),
                           kit::bare_item(kEmptyItemKind,
                                          kit::item<&P::first_field_frame>(kRectangleKind, kit::part<&P::first_number_field>()),
                                          kit::item<&P::separator_label>(kTextKind),
                                          kit::item<&P::second_field_frame>(kRectangleKind, kit::part<&P::second_number_field>()))),
            kit::bare_item(kEmptyItemKind, kit::part<&P::commit_button>(), kit::part<&P::cancel_button>())));
  }

  CharListPopup1() = default;
  CharListPopup1(CharListPopup1&&) = default;
  ~CharListPopup1() { kit::release_fields(*this); }

  // --- Showing and closing -------------------------------------------------------------------------
  static void build_and_show(InstanceHandle panel);          // panel one's opener
  static void create(const kit::Install& in, P& r);         // parts, registrations, marks
  static PopupPosition position(P& r) { return {r.popup_x.get(), r.popup_y.get()}; }  // x, then y
  static void after_show(const InstanceHandle& popup);      // the parts' steps, the self handlers
  static void close_popup(P& r);

  // --- Item operations -----------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }   // its parent item: the owner's item 0
  static constexpr auto layout_constraints = &SharedLayout::cells<&P::root_constraints_h, &P::root_constraints_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static u32 item_role(InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static u32 item_actions(InstanceRef self, u32 item);

  // Scoped reads of the runtime's tables over two of the popup's cells: the first field's text,
  // which the key filter reads, and the day, which the fifth selector's index follows.
  static constexpr auto read_cell_04 = &CurrentBindingScope::read_cell<&P::first_number_text>;
  static constexpr auto read_cell_08 = &CurrentBindingScope::read_cell<&P::third_part_value>;

  // --- Layouts (char_list_form.h; the grid's children in char_list_popup1_layout.cpp) ------------
  // The root column, the 2 x 6 form grid, the rows of cursors 5 to 7 (grid child 9), of the
  // fields (grid child 11) and of the buttons.
  using Column = CharListForm::Column<&P::root, kInset, kSpacing>;
  static std::array<LayoutConstraints, 12> grid_children(P& r, u32 axis);  // in child order
  using Grid = CharListForm::FormGrid<&P::root, kSpacing, &P::grid_children>;
  using CursorsRow = CharListForm::RowLayout<
      CharListForm::CursorsRow<19, &P::cursor5, &P::cursor6, &P::cursor7>, kRowSpacing>;
  using FieldsRow = CharListForm::RowLayout<CharListForm::FieldsRow<P, kSeparatorOffset, 23>, kRowSpacing>;
  using ButtonsRow = CharListForm::RowLayout<CharListForm::ButtonsRow<&P::root>, kSpacing>;
  // A selector along its row: at least as wide as its content, and never below kSelectorFloor.
  static constexpr auto cursor_h = &CharListPopup1Form::SizedForm::cursor_h;

  // --- Values, selectors and their handlers (char_list_popup1_values.cpp) -----------------------
  template <usize Cell>
  static auto global03(InstanceHandle self) {
    return kit::globals_of(self.as<P>().self_ref).global03->cell<Cell>().get();
  }
  template <usize N>
  static CountedText global_text(InstanceHandle self) {
    return kit::globals_of(self.as<P>().self_ref).global_texts->text(N).get();
  }
  template <auto Cell>
  static auto own(InstanceHandle self) {
    return (self.as<P>().*Cell).get();
  }
  template <auto Cache, u64 K>
  static f32 element(InstanceHandle self) {
    return kit::cache_at(self.as<P>().*Cache, K);
  }
  static RowSourceRc bind_fourth_cursor_texts(InstanceHandle self);
  static RowSourceRc bind_fourth_cursor_rows(InstanceHandle self);
  static f32 bind_popup_x(InstanceHandle self);
  static f32 bind_popup_y(InstanceHandle self);
  static RowSourceRc bind_mode_list(InstanceHandle self);
  static constexpr auto bind_day_index = &CharListShape::bind_day_row<&CharListPopup1::third_part_value>;
  static RowSourceRc bind_month_list(InstanceHandle self);
  // The popup's width less the column's two insets (the heading's width).
  static f32 bind_inner_width(InstanceHandle self) { return kit::width_less_28(self.as<P>().root.width.get()); }
  static constexpr auto bind_panel_fill = &CharListForm::panel_fill<CharListPopup1>;
  static constexpr auto bind_text_color = &CharListForm::text_paint<CharListPopup1>;
  static void on_first_choice_chosen(InstanceHandle self, const CountedText& text);
  static constexpr auto on_second_choice_chosen = &CharListShape::store_text<&CharListPopup1::second_choice_text>;
  static void on_choice_mode_chosen(InstanceHandle self, const CountedText& text);
  static constexpr auto on_third_part_chosen = &CharListShape::store_chosen_day<&CharListPopup1::third_part_value>;
  static constexpr auto on_first_part_chosen = &CharListShape::store_chosen_year_row<&CharListPopup1::first_part_value>;

  // --- Number fields, commit and buttons (char_list_popup1_fields.cpp) ---------------------------
  static constexpr auto on_first_number_edited = &CharListShape::store_text<&CharListPopup1::first_number_text>;
  static constexpr auto on_second_number_edited = &CharListShape::store_text<&CharListPopup1::second_number_text>;
  static void on_commit_clicked(InstanceHandle self);
  static void on_cancel_clicked(InstanceHandle self);

  // --- The two self handlers (char_list_popup1.cpp) -----------------------------------------------
  static void watch_first_focus(InstanceHandle self);
  static void watch_refusals(InstanceHandle self);
};
static_assert(tree::matches_row<CharListPopup1>("CharListPopup1"));

}  // namespace ui
