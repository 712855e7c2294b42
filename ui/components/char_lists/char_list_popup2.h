// CharListPopup2: the second character list popup of panel one, a 420 x 420 form over Global03.
// A column holds the heading (Embedded05), a form grid of five rows and two columns and a row of
// two buttons (ConditionalTrio). The grid's first column holds label1 to label4 and number_label;
// its second the entry fields first_entry_field and second_entry_field (Embedded04), the selector
// cursor1, a row of the selectors cursor2 (day), cursor3 (month) and cursor4 (year) (ModelCursor),
// and a row of the two number fields (Embedded04, each in a frame) around a one-character
// separator. Behind them a translucent shade and the panel, coloured by the colour set.
//
//   panel one's part_p1_96.activated -> Embedded07::closure_054 (ui/panels/embedded07/openers.cpp)
//     -> CharListPopup2::build_and_show (ui/popup_handlers/char_list_popup2_builder.h)
//
// The form starts from Global03's cells 23 to 31 (each popup cell follows its global cell until a
// handler writes it); the commit checks the two typed numbers and hands seven texts to Global03's
// slot 3, then closes the popup. Closures are numbered in installation order (closure_001 to
// closure_104, the handlers among them under their own names).
//
// Node numbering (106 nodes, 88 items): 0 root; 1 shade, 2 panel; 3 heading, 4 the form grid,
// 5 the buttons row; 6, 7 the heading's; 8 to 17 the grid's children (label1, first_entry_field,
// label2, second_entry_field, label3, cursor1, label4, the cursors row, number_label, the fields
// row); 18-26 and 27-35 the entry fields'; 36-42 cursor1's; 43-45 cursor2 to cursor4, 46-66
// theirs; 67 first_field_frame, 68 separator_label, 69 second_field_frame; 70 first_number_field
// and 71-79 its; 80 second_number_field and 81-89 its; 90, 91 the buttons, 92-98 and 99-105 theirs.
// Dynamic indices: 0, 1 and 2, 3 the entry fields' (even: the clear button, odd: the reveal
// button), 4 to 7 the cursors', 8, 9 and 10, 11 the number fields', 12-14 and 15-17 the buttons'.
#pragma once

#include <array>

#include "runtime/properties/scoped_read.h"
#include "ui/components/char_lists/char_list_form.h"
#include "ui/components/char_lists/char_list_shape.h"
#include "ui/components/inline_shape.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded04.h"
#include "ui/parts/embedded05.h"

namespace ui {

struct Embedded07;

struct CharListPopup2 : kit::OwnDynamicNodes<CharListPopup2> {
  Cells15ImageRecord root_item;          // item 0: width and height 420, writable
  Cells5Record shade;                    // item 1
  Cells4ArraysRecord panel;              // item 2: its fill follows the colour set
  Cells10StringRecord label1;            // item 8
  Cells10StringRecord label2;            // item 10
  Cells10StringRecord label3;            // item 12
  Cells10StringRecord label4;            // item 14
  Cells10StringRecord number_label;      // item 16
  Cells4ArraysRecord first_field_frame;  // item 67: orange while first_number_empty
  Cells10StringRecord separator_label;   // item 68
  Cells4ArraysRecord second_field_frame; // item 69: orange while second_number_empty
  Embedded05 heading;                    // 3; 6, 7
  Embedded04 first_entry_field;          // 9; 18-26
  Embedded04 second_entry_field;         // 11; 27-35
  ModelCursor cursor1;                   // 13; 36-42: over text list 4
  ModelCursor cursor2;                   // 43; 46-52: the day, over "1" .. "31"
  ModelCursor cursor3;                   // 44; 53-59: the month, over text list 5
  ModelCursor cursor4;                   // 45; 60-66: the year, over "2020" .. "2035"
  Embedded04 first_number_field;         // 70; 71-79
  Embedded04 second_number_field;        // 80; 81-89
  ConditionalTrio commit_button;         // 90; 92-98
  ConditionalTrio cancel_button;         // 91; 99-105
  PropertyCell<i32> linked_number;                       // Global03 cell 23; nothing reads it
  PropertyCell<i32> third_part_value;                    // the day: Global03 cell 25, then the choice
  PropertyCell<CountedArray<f32>> column_layout;         // (y, height) of heading, grid, buttons row
  PropertyCell<LayoutConstraints> column_constraints_h;
  PropertyCell<LayoutConstraints> column_constraints_v;
  PropertyCell<CountedArray<f32>> form_layout_h;         // (x, width) of grid child k at 2k, 2k + 1
  PropertyCell<CountedArray<f32>> form_layout;           // (y, height)
  PropertyCell<CountedArray<u16>> form_arrangement;      // 5 rows of 2
  PropertyCell<LayoutConstraints> form_constraints_h;
  PropertyCell<LayoutConstraints> form_constraints_v;
  PropertyCell<CountedArray<f32>> cursors_row_layout;    // (x, width) of cursor2, cursor3, cursor4
  PropertyCell<LayoutConstraints> cursors_row_constraints_h;
  PropertyCell<LayoutConstraints> cursors_row_constraints_v;
  PropertyCell<CountedArray<f32>> fields_row_layout;     // (x, width) of the frames and the separator
  PropertyCell<LayoutConstraints> fields_row_constraints_h;
  PropertyCell<LayoutConstraints> fields_row_constraints_v;
  PropertyCell<CountedArray<f32>> buttons_row_layout;    // (x, width) of commit, cancel
  PropertyCell<LayoutConstraints> buttons_row_constraints_h;
  PropertyCell<LayoutConstraints> buttons_row_constraints_v;
  PropertyCell<CountedText> first_number_text;           // Global03 cell 26, then the edits
  PropertyCell<bool> first_number_empty;                 // unbound, never marked: the commit's flag
  PropertyCell<LayoutConstraints> root_constraints_h;    // the popup's own, orientation 0
  PropertyCell<LayoutConstraints> root_constraints_v;    // orientation 1
  PropertyCell<CountedText> second_number_text;          // Global03 cell 27, then the edits
  PropertyCell<bool> second_number_empty;                // unbound, never marked
  PropertyCell<LayoutConstraints> first_field_constraints_h;
  PropertyCell<LayoutConstraints> first_field_constraints_v;
  PropertyCell<LayoutConstraints> second_field_constraints_h;
  PropertyCell<LayoutConstraints> second_field_constraints_v;
  PropertyCell<f32> popup_x;                             // centred over panel one
  PropertyCell<f32> popup_y;
  PropertyCell<i32> first_part_value;                    // the year's row: Global03 cell 30, then the choice
  SelfHandlerField self_handler;                         // the window's watch, set after the show
  ParentedSelfRefBlock self_ref;                         // parent: Embedded07; indices 0 and 1

  using C = CharListPopup2;
  using fields = kit::Fields<
      &C::root_item, &C::shade, &C::panel, &C::label1, &C::label2, &C::label3, &C::label4, &C::number_label,
      &C::first_field_frame, &C::separator_label, &C::second_field_frame, &C::heading, &C::first_entry_field,
      &C::second_entry_field, &C::cursor1, &C::cursor2, &C::cursor3, &C::cursor4, &C::first_number_field,
      &C::second_number_field, &C::commit_button, &C::cancel_button, &C::linked_number, &C::third_part_value,
      &C::column_layout, &C::column_constraints_h, &C::column_constraints_v, &C::form_layout_h, &C::form_layout,
      &C::form_arrangement, &C::form_constraints_h, &C::form_constraints_v, &C::cursors_row_layout,
      &C::cursors_row_constraints_h, &C::cursors_row_constraints_v, &C::fields_row_layout,
      &C::fields_row_constraints_h, &C::fields_row_constraints_v, &C::buttons_row_layout,
      &C::buttons_row_constraints_h, &C::buttons_row_constraints_v, &C::first_number_text, &C::first_number_empty,
      &C::root_constraints_h, &C::root_constraints_v, &C::second_number_text, &C::second_number_empty,
      &C::first_field_constraints_h, &C::first_field_constraints_v, &C::second_field_constraints_h,
      &C::second_field_constraints_v, &C::popup_x, &C::popup_y, &C::first_part_value, &C::self_handler,
      &C::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<
      kit::part_range<&C::first_entry_field>, kit::part_range<&C::second_entry_field>, kit::part_range<&C::cursor1>,
      kit::part_range<&C::cursor2>, kit::part_range<&C::cursor3>, kit::part_range<&C::cursor4>,
      kit::part_range<&C::first_number_field>, kit::part_range<&C::second_number_field>,
      kit::part_range<&C::commit_button>, kit::part_range<&C::cancel_button>>;
  static constexpr auto item_tree() {
    return kit::item<&C::root_item>(
        kWindowItemKind, kit::item<&C::shade>(kShadowKind),
        kit::item<&C::panel>(
            kRectangleKind, kit::part<&C::heading>(),
            kit::bare_item(  // the form grid
                kEmptyItemKind, kit::item<&C::label1>(kTextKind), kit::part<&C::first_entry_field>(),
                kit::item<&C::label2>(kTextKind), kit::part<&C::second_entry_field>(), kit::item<&C::label3>(kTextKind),
                kit::part<&C::cursor1>(), kit::item<&C::label4>(kTextKind),
                kit::bare_item(kEmptyItemKind, kit::part<&C::cursor2>(), kit::part<&C::cursor3>(),
                               kit::part<&C::cursor4>()),
                kit::item<&C::number_label>(kTextKind),
                kit::bare_item(kEmptyItemKind,
                               kit::item<&C::first_field_frame>(kRectangleKind, kit::part<&C::first_number_field>()),
                               kit::item<&C::separator_label>(kTextKind),
                               kit::item<&C::second_field_frame>(kRectangleKind, kit::part<&C::second_number_field>()))),
            kit::bare_item(kEmptyItemKind, kit::part<&C::commit_button>(), kit::part<&C::cancel_button>())));
  }

  CharListPopup2() = default;
  CharListPopup2(CharListPopup2&&) = default;
  ~CharListPopup2() { kit::release_fields(*this); }

  // --- Constants of the form ---------------------------------------------------------------------
  static constexpr f32 kSize = 420;                     // width and height
  static constexpr f32 kInset = 14;                     // the column's paddings; the children's x
  static constexpr f32 kColumnSpacing = 10;             // column and grid
  static constexpr f32 kButtonSpacing = 10;
  // The cursors row is spaced as the first form's (CharListForm::kRowSpacing); the fields row has
  // a spacing of its own.
  static constexpr f32 kFieldSpacing = 4;
  static constexpr f32 kCellHeight = CharListForm::kCellHeight;  // heading, entries, cursors, fields, buttons
  static constexpr f32 kLabelMin = 100;                 // a label is never narrower in the grid
  // The field slots, widths and the selectors and entry fields along their rows: sized as the
  // first form's.
  using SizedForm = CharListForm::SizedForm;
  static constexpr f64 kRowHeightAddend = -kCellHeight; // the fields centred in their grid cell
  static constexpr f32 kSeparatorFontSize = 21.333334f;  // bits 0x41AAAAAB
  static constexpr std::string_view kSeparatorText = ":";
  static constexpr std::string_view kSecondEntryPlaceholder = "optional";  // 8 bytes
  static constexpr std::string_view kFirstNumberPlaceholder = "hh", kSecondNumberPlaceholder = "mm";
  static constexpr u32 kStringKind = 12;                // a text item's label text
  // The text items' nodes, counted from the popup's first child: the five labels, the separator.
  static constexpr u32 kLabelOffsets[5] = {7, 9, 11, 13, 15};
  static constexpr u32 kSeparatorOffset = 67;
  // The global texts, by number (counted from 1 among the texts).
  static constexpr usize kHeadingText = 219, kLabel1Text = 182, kLabel2Text = 172, kLabel3Text = 111,
                         kLabel4Text = 96, kNumberLabelText = 123, kCommitText = 42, kCancelText = 11;
  // The global lists: the commit's texts (3), cursor1's (4), the months (5).
  static constexpr usize kCommitList = 3, kOptionList = 4, kMonthList = 5;
  // The entry row's texts that the commit reports after the composed one, in this order; element
  // 2 is never read.
  static constexpr std::array<u64, 3> kEntryTail = {5, 3, 4};

  // --- The builder, closing and the show's steps ---------------------------------------------
  static void build_and_show(InstanceHandle panel);  // ui/popup_handlers/char_list_popup2_builder.h
  static void close_popup(C& r);
  static PopupPosition position(C& r) { return InlineShape::position(r); }  // x read, then y
  // After the show: the entry fields activated, the four cursors connected, the number fields
  // activated, then the popup's own watch.
  static void after_show(const InstanceHandle& popup);
  // The watch the window keeps over the popup; it has nothing of its own to keep in step.
  static void watch(InstanceHandle) {}
  // The scoped read of the year row, for the window's reads under a watch's binding.
  static constexpr auto read_cell_12 = &CurrentBindingScope::read_cell<&C::first_part_value>;

  // --- Item operations -----------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }  // the owner item: the main window's 0
  static constexpr auto layout_constraints = &SharedLayout::cells<&C::root_constraints_h, &C::root_constraints_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static u32 item_role(InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static u32 item_actions(InstanceRef self, u32 item);

  // --- Bindings (char_list_popup2_bindings.cpp), in installation order ---------------------------
  static i32 closure_001(InstanceHandle self);                    // linked_number
  static i32 closure_002(InstanceHandle self);                    // third_part_value
  // The layouts (char_list_form.h): the column, the 2 x 5 form grid (its children in
  // char_list_popup2_bindings.cpp), the rows of cursor2 to cursor4 (grid child 7), of the number
  // fields (grid child 9) and of the buttons.
  using Column = CharListForm::Column<&C::root_item, kInset, kColumnSpacing>;
  static std::array<LayoutConstraints, 10> grid_children(C& r, u32 axis);  // in child order
  using Grid = CharListForm::FormGrid<&C::root_item, kColumnSpacing, &C::grid_children>;
  using CursorsRow =
      CharListForm::RowLayout<CharListForm::CursorsRow<15, &C::cursor2, &C::cursor3, &C::cursor4>, CharListForm::kRowSpacing>;
  using FieldsRow = CharListForm::RowLayout<CharListForm::FieldsRow<C, kSeparatorOffset, 19>, kFieldSpacing>;
  using ButtonsRow = CharListForm::RowLayout<CharListForm::ButtonsRow<&C::root_item>, kButtonSpacing>;
  static constexpr auto closure_003 = &Column::bind_layout;         // column_layout
  static constexpr auto closure_004 = &Column::bind_constraints_h;  // column_constraints_h
  static constexpr auto closure_005 = &Column::bind_constraints_v;  // column_constraints_v
  static constexpr auto closure_006 = &Grid::bind_layout<0>;        // form_layout_h
  static constexpr auto closure_007 = &Grid::bind_layout<1>;        // form_layout
  static constexpr auto closure_008 = &Grid::bind_arrangement;      // form_arrangement
  static constexpr auto closure_009 = &Grid::bind_info<0>;          // form_constraints_h
  static constexpr auto closure_010 = &Grid::bind_info<1>;          // form_constraints_v
  static constexpr auto closure_011 = &CursorsRow::bind_layout;     // cursors_row_layout
  static constexpr auto closure_012 = &CursorsRow::bind_along;      // cursors_row_constraints_h
  static constexpr auto closure_013 = &CursorsRow::bind_across;     // cursors_row_constraints_v
  static constexpr auto closure_014 = &FieldsRow::bind_layout;      // fields_row_layout
  static constexpr auto closure_015 = &FieldsRow::bind_along;       // fields_row_constraints_h
  static constexpr auto closure_016 = &FieldsRow::bind_across;      // fields_row_constraints_v
  static constexpr auto closure_017 = &ButtonsRow::bind_layout;     // buttons_row_layout
  static constexpr auto closure_018 = &ButtonsRow::bind_along;      // buttons_row_constraints_h
  static constexpr auto closure_019 = &ButtonsRow::bind_across;     // buttons_row_constraints_v
  static CountedText closure_020(InstanceHandle self);            // first_number_text
  static constexpr auto closure_021 = &CharListForm::bind_root_constraints<&C::column_constraints_h>;
  static constexpr auto closure_022 = &CharListForm::bind_root_constraints<&C::column_constraints_v>;
  static CountedText closure_023(InstanceHandle self);            // second_number_text
  static constexpr auto closure_024 = &SizedForm::bind_field_slot<&C::first_number_field, true>;
  static constexpr auto closure_025 = &SizedForm::bind_field_slot<&C::first_number_field, false>;
  static constexpr auto closure_026 = &SizedForm::bind_field_slot<&C::second_number_field, true>;
  static constexpr auto closure_027 = &SizedForm::bind_field_slot<&C::second_number_field, false>;
  static f32 closure_028(InstanceHandle self);                    // popup_x
  static f32 closure_029(InstanceHandle self);                    // popup_y
  static i32 closure_030(InstanceHandle self);                    // first_part_value
  static constexpr auto closure_031 = &CharListForm::panel_fill<CharListPopup2>;  // panel.fill
  static CountedText closure_032(InstanceHandle self);            // heading.title
  static f32 closure_033(InstanceHandle self);                    // heading.y
  static constexpr auto text_paint = &CharListForm::text_paint<CharListPopup2>;  // 034, 043, 051, 060, 076, 087
  template <u64 K>
  static f32 form_x(InstanceHandle self) { return kit::cache_at(self.as<C>().form_layout_h, K); }
  template <u64 K>
  static f32 form_y(InstanceHandle self) { return kit::cache_at(self.as<C>().form_layout, K); }
  template <usize N>
  static CountedText global_text(InstanceHandle self) { return kit::globals_of(self.as<C>().self_ref).global_texts->text(N).get(); }
  template <u64 Entry>
  static CountedText entry_text(InstanceHandle self);             // 039, 047: the entry rule
  static i32 closure_055(InstanceHandle self);                    // cursor1 index
  static RowSourceRc closure_056(InstanceHandle self);            // cursor1 model
  static constexpr auto closure_064 = &CharListShape::bind_day_row<&C::third_part_value>;  // cursor2 index
  template <u64 K>
  static f32 cursors_x(InstanceHandle self) { return kit::cache_at(self.as<C>().cursors_row_layout, K); }
  static i32 closure_068(InstanceHandle self);                    // cursor3 index
  static RowSourceRc closure_069(InstanceHandle self);            // cursor3 model
  static i32 closure_072(InstanceHandle self);                    // cursor4 index
  template <auto Text>
  static CountedText text_cell(InstanceHandle self) { return (self.as<C>().*Text).get(); }  // 083, 093
  static f32 field_y(InstanceHandle self);                        // 086, 096
  template <u64 K>
  static f32 fields_x(InstanceHandle self) { return kit::cache_at(self.as<C>().fields_row_layout, K); }
  template <u64 K>
  static f32 buttons_x(InstanceHandle self) { return kit::cache_at(self.as<C>().buttons_row_layout, K); }

  static constexpr auto closure_034 = text_paint, closure_043 = text_paint, closure_051 = text_paint,
                        closure_060 = text_paint, closure_076 = text_paint, closure_087 = text_paint;
  static constexpr auto closure_035 = &form_y<1>, closure_044 = &form_y<5>, closure_052 = &form_y<9>,
                        closure_061 = &form_y<13>, closure_077 = &form_y<17>;
  static constexpr auto closure_037 = &form_x<1>, closure_046 = &form_x<5>, closure_054 = &form_x<9>,
                        closure_063 = &form_x<13>, closure_079 = &form_x<17>;
  static constexpr auto closure_036 = &global_text<kLabel1Text>, closure_045 = &global_text<kLabel2Text>,
                        closure_053 = &global_text<kLabel3Text>, closure_062 = &global_text<kLabel4Text>,
                        closure_078 = &global_text<kNumberLabelText>;
  static constexpr auto closure_038 = &global_text<kLabel1Text>;  // first_entry_field's placeholder
  static constexpr auto closure_039 = &entry_text<0>, closure_047 = &entry_text<1>;
  static constexpr auto closure_040 = &form_x<3>, closure_041 = &form_x<2>, closure_042 = &form_y<2>;
  static constexpr auto closure_048 = &form_x<7>, closure_049 = &form_x<6>, closure_050 = &form_y<6>;
  static constexpr auto closure_057 = &form_x<11>, closure_058 = &form_x<10>, closure_059 = &form_y<10>;
  static constexpr auto closure_066 = &cursors_x<1>, closure_067 = &cursors_x<0>;
  static constexpr auto closure_070 = &cursors_x<3>, closure_071 = &cursors_x<2>;
  static constexpr auto closure_074 = &cursors_x<5>, closure_075 = &cursors_x<4>;
  static constexpr auto closure_080 = &CharListForm::refusal_paint<&C::first_number_empty>;
  static constexpr auto closure_083 = &text_cell<&C::first_number_text>;
  static constexpr auto closure_084 = &SizedForm::bind_field_width<&C::first_number_field>;
  static constexpr auto closure_085 = &CharListForm::bind_field_x<&C::first_number_field, 1>;
  static constexpr auto closure_086 = &field_y;
  static constexpr auto closure_088 = &form_y<19>;
  static constexpr auto closure_089 = &fields_x<3>;
  static constexpr auto closure_090 = &CharListForm::refusal_paint<&C::second_number_empty>;
  static constexpr auto closure_093 = &text_cell<&C::second_number_text>;
  static constexpr auto closure_094 = &SizedForm::bind_field_width<&C::second_number_field>;
  static constexpr auto closure_095 = &CharListForm::bind_field_x<&C::second_number_field, 5>;
  static constexpr auto closure_096 = &field_y;  // a closure of its own in form, the same body
  static constexpr auto closure_098 = &global_text<kCommitText>;
  static constexpr auto closure_099 = &buttons_x<1>, closure_100 = &buttons_x<0>;
  static constexpr auto closure_102 = &global_text<kCancelText>;
  static constexpr auto closure_103 = &buttons_x<3>, closure_104 = &buttons_x<2>;

  // --- Handlers (the commit in char_list_popup2.cpp; the picks and edits char_list_shape.h) --------
  static constexpr auto on_third_part_chosen = &CharListShape::store_chosen_day<&C::third_part_value>;      // 065
  static constexpr auto on_first_part_chosen = &CharListShape::store_chosen_year_row<&C::first_part_value>;  // 073
  static constexpr auto on_first_number_edited = &CharListShape::store_text<&C::first_number_text>;          // 081
  static constexpr auto filter_first_number_key = &CharListShape::filter<&C::first_number_text>;    // 082
  static constexpr auto on_second_number_edited = &CharListShape::store_text<&C::second_number_text>;  // 091
  static constexpr auto filter_second_number_key = &CharListShape::filter<&C::second_number_text>;  // 092
  static void on_commit_clicked(InstanceHandle self);                                 // 097
  static void on_cancel_clicked(InstanceHandle self) { close_popup(self.as<C>()); }   // 101

  // After every registration of the builder: the 78 cells that nothing binds or writes.
  static void mark_constants(C& r);
};
static_assert(tree::matches_row<CharListPopup2>("CharListPopup2"));

}  // namespace ui
