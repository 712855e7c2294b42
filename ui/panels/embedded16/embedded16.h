// Embedded16: panel three, the largest page, inline in the root record (item 512, its items
// 513-943 with the index less 512; dynamic indices 98-165 of the root, less 98). A header row of
// four tabs (Embedded11) over four groups that lie in one place, each a clipped viewport with a
// vertical and a horizontal scroll bar around one large part (Embedded12, Embedded13, Embedded14,
// Embedded15).
//
// The record, in declared (drop) order: the 127 own item records (the header's, then four group
// blocks of 30), the eight parts, the 181 own cells, eight callback fields, the self-reference
// block. Built by its default construction: every cell and item at its kind's default, nothing
// bound, and the five viewport items each given a new runtime state handle in declaration order,
// before any part or cell is built; a failing handle unwinds what was built and reaches the
// caller as the stop. Its init (embedded16_init.cpp) initialises the parts, the two settings
// sections among them (embedded14_15_init.cpp), then makes the panel's own registrations.
//
// The panel's own item order (item_tree below; which own item takes which place is the panel's
// choice within the fixed ranges): the element (local 0) holds the column (1), which holds the
// header strip (2) and the four group clips (3-6); the strip holds the wheel area (7), the wheel
// area the key input (8), the key input the header's viewport (9), the viewport its content
// (10), and the content the four tabs (11-14). A group's clip holds its viewport and its two
// bars; the viewport holds its content, which holds the content filler and the group's part; a
// bar's clip holds its frame, thumb clip, thumb, track and two buttons, and each button its
// opacity item, icon wrapper and icon (bar_tree). So the parts' roots fall on 48, 201, 311 and 393,
// and a bar's twelve other items follow each other.
#pragma once

#include "ui/kit/kit.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/parts/embedded03.h"
#include "ui/parts/embedded04.h"
#include "ui/panels/embedded16/embedded11.h"
#include "ui/panels/embedded16/embedded12.h"
#include "ui/panels/embedded16/embedded13.h"
#include "ui/panels/embedded16/embedded14_15.h"

namespace ui {

// The record is plain data; its static functions take it by reference with an index, and
// item_tree, dynamic_nodes and fields describe it at compile time. A new member needs a
// declaration, a place in fields at the same position, a place in item_tree if it is an item or a
// part, and a range in dynamic_nodes if it is a part. A member left out of fields is not seen by
// reset and goes only with its own destructor, after the listed ones.
struct Embedded16 {
  // Local 0 in item_tree, so it stands for tree index 512 itself. The item records up to the first
  // tab are declared before the parts and cells, and are therefore built before them.
  EmptyItemRecord leading_word_1;       // the panel's element
  EmptyItemRecord leading_word_2;       // the column
  EmptyItemRecord leading_word_3;       // the header strip
  // Local 7, the strip's only child. It has the same record type as a bar's track and buttons, and
  // item_tree gives them the same kind, kTouchAreaKind.
  Cells8CallbacksRecord header_item_1;  // the header's wheel area
  // Local 8. It lies between the wheel area and the viewport, so the four tabs are all below it in
  // the tree.
  CellsVecRecord header_item_2;         // the header's key input
  // Local 9. It is the first of the five viewport records in declaration order, which is why it
  // takes the first handle; moving it below a group's viewport would change the order in which the
  // handles are made.
  CellsBoxedRecord header_item_3;       // the header's viewport; runtime state handle 1
  // Local 10, the direct parent of the four tab roots 11 to 14.
  EmptyItemRecord header_item_3_word;   // the header viewport's content
  // Group 1: its clip, its viewport (runtime state handle 2), their words, the two bars.
  Cells6Record group_1_title_item_1;  // clip; cell 6: hidden while another group is chosen
  // Despite its place and name, this is not a child of the clip: item_tree puts it under
  // group_1_title_item_2_word, ahead of the part, at local 47.
  EmptyItemRecord group_1_title_item_1_word;  // the viewport's content filler
  // Local 43, the first of the clip's three children; the vertical bar is 44 and the horizontal
  // bar 45.
  CellsBoxedRecord group_1_title_item_2;  // viewport
  // Local 46, with two children: the filler at 47 and the root of embedded12 at 48.
  EmptyItemRecord group_1_title_item_2_word;  // the viewport's content
  // The bar's root, local 44. Its twelve other items do not follow it directly: they come after
  // the part's items 49 to 171, at 172 to 183.
  Cells6Record group_1_row_a_item_1;  // vertical bar; cell 6 its hidden flag
  // The frame, local 172, the first of the bar clip's six direct children.
  Cells4ArraysRecord group_1_row_a_item_2;
  // The thumb's clip, local 173. It is a sibling of the thumb in item_tree and not its parent, so
  // the thumb's place is relative to the bar and not to this clip.
  Cells6Record group_1_row_a_item_3;
  // The thumb, local 174; it shares its record type and kRectangleKind with the frame.
  Cells4ArraysRecord group_1_row_a_item_4;
  // The track, local 175. It comes after the thumb and before the two buttons among the bar's
  // children.
  Cells8CallbacksRecord group_1_row_a_item_5;
  // The opacity item of the start button. The record has it before its button, but in the tree it
  // is the button's child, so it is local 178 while the button is 176.
  Cell1Record group_1_row_a_item_6;
  // The start button, local 176. The end button is its next sibling at 177, and only then come the
  // items that the two buttons hold.
  Cells8CallbacksRecord group_1_row_a_item_7;
  // The wrapper around the start icon, local 179, with the icon at 180. It has the same record
  // type as the opacity item, so the compiler cannot tell the two fields apart by type if they are
  // swapped.
  Cell1Record group_1_row_a_item_8;
  Cells6ImageRecord group_1_row_a_item_9;
  // The end button's opacity item, local 181; the wrapper follows at 182 and the icon at 183. As
  // with the start button, the record order is opacity, button, wrapper, icon.
  Cell1Record group_1_row_a_item_10;
  Cells8CallbacksRecord group_1_row_a_item_11;
  Cell1Record group_1_row_a_item_12;
  Cells6ImageRecord group_1_row_a_item_13;
  // The bar's root, local 45, with its twelve other items at 184 to 195, directly after those of
  // the vertical bar. The thirteen records have the same types in the same order as the vertical
  // bar's, which lets one macro build both trees.
  Cells6Record group_1_row_b_item_1;  // horizontal bar; cell 6 its hidden flag
  Cells4ArraysRecord group_1_row_b_item_2;
  Cells6Record group_1_row_b_item_3;
  Cells4ArraysRecord group_1_row_b_item_4;
  Cells8CallbacksRecord group_1_row_b_item_5;
  Cell1Record group_1_row_b_item_6;
  Cells8CallbacksRecord group_1_row_b_item_7;
  Cell1Record group_1_row_b_item_8;
  Cells6ImageRecord group_1_row_b_item_9;
  Cell1Record group_1_row_b_item_10;
  Cells8CallbacksRecord group_1_row_b_item_11;
  Cell1Record group_1_row_b_item_12;
  Cells6ImageRecord group_1_row_b_item_13;
  // Group 2: its clip, its viewport (runtime state handle 3), their words, the two bars.
  Cells6Record group_2_title_item_1;  // clip; cell 6: hidden while another group is chosen
  // Local 200, again the first child of the viewport's content and not of the clip.
  EmptyItemRecord group_2_title_item_1_word;  // the viewport's content filler
  // Local 196, the number right after the last item of group 1's horizontal bar: a clip's
  // descendants are numbered to the end before those of the next clip begin.
  CellsBoxedRecord group_2_title_item_2;  // viewport
  EmptyItemRecord group_2_title_item_2_word;  // the viewport's content
  // Root at local 197, its other items at 282 to 293, after the items 202 to 281 of embedded13.
  Cells6Record group_2_row_a_item_1;  // vertical bar; cell 6 its hidden flag
  Cells4ArraysRecord group_2_row_a_item_2;
  Cells6Record group_2_row_a_item_3;
  Cells4ArraysRecord group_2_row_a_item_4;
  Cells8CallbacksRecord group_2_row_a_item_5;
  Cell1Record group_2_row_a_item_6;
  Cells8CallbacksRecord group_2_row_a_item_7;
  Cell1Record group_2_row_a_item_8;
  Cells6ImageRecord group_2_row_a_item_9;
  Cell1Record group_2_row_a_item_10;
  Cells8CallbacksRecord group_2_row_a_item_11;
  Cell1Record group_2_row_a_item_12;
  Cells6ImageRecord group_2_row_a_item_13;
  // Root at local 198, its other items at 294 to 305.
  Cells6Record group_2_row_b_item_1;  // horizontal bar; cell 6 its hidden flag
  Cells4ArraysRecord group_2_row_b_item_2;
  Cells6Record group_2_row_b_item_3;
  Cells4ArraysRecord group_2_row_b_item_4;
  Cells8CallbacksRecord group_2_row_b_item_5;
  Cell1Record group_2_row_b_item_6;
  Cells8CallbacksRecord group_2_row_b_item_7;
  Cell1Record group_2_row_b_item_8;
  Cells6ImageRecord group_2_row_b_item_9;
  Cell1Record group_2_row_b_item_10;
  Cells8CallbacksRecord group_2_row_b_item_11;
  Cell1Record group_2_row_b_item_12;
  Cells6ImageRecord group_2_row_b_item_13;
  // Group 3: its clip, its viewport (runtime state handle 4), their words, the two bars.
  Cells6Record group_3_title_item_1;  // clip; cell 6: hidden while another group is chosen
  // Local 310, so that the root of embedded14 falls on 311.
  EmptyItemRecord group_3_title_item_1_word;  // the viewport's content filler
  CellsBoxedRecord group_3_title_item_2;  // viewport
  EmptyItemRecord group_3_title_item_2_word;  // the viewport's content
  // Root at local 307, its other items at 364 to 375. Embedded14 has 52 items of its own, 312 to
  // 363, the last nine being those of its fourth text field.
  Cells6Record group_3_row_a_item_1;  // vertical bar; cell 6 its hidden flag
  Cells4ArraysRecord group_3_row_a_item_2;
  Cells6Record group_3_row_a_item_3;
  Cells4ArraysRecord group_3_row_a_item_4;
  Cells8CallbacksRecord group_3_row_a_item_5;
  Cell1Record group_3_row_a_item_6;
  Cells8CallbacksRecord group_3_row_a_item_7;
  Cell1Record group_3_row_a_item_8;
  Cells6ImageRecord group_3_row_a_item_9;
  Cell1Record group_3_row_a_item_10;
  Cells8CallbacksRecord group_3_row_a_item_11;
  Cell1Record group_3_row_a_item_12;
  Cells6ImageRecord group_3_row_a_item_13;
  // Root at local 308, its other items at 376 to 387.
  Cells6Record group_3_row_b_item_1;  // horizontal bar; cell 6 its hidden flag
  Cells4ArraysRecord group_3_row_b_item_2;
  Cells6Record group_3_row_b_item_3;
  Cells4ArraysRecord group_3_row_b_item_4;
  Cells8CallbacksRecord group_3_row_b_item_5;
  Cell1Record group_3_row_b_item_6;
  Cells8CallbacksRecord group_3_row_b_item_7;
  Cell1Record group_3_row_b_item_8;
  Cells6ImageRecord group_3_row_b_item_9;
  Cell1Record group_3_row_b_item_10;
  Cells8CallbacksRecord group_3_row_b_item_11;
  Cell1Record group_3_row_b_item_12;
  Cells6ImageRecord group_3_row_b_item_13;
  // Group 4: its clip, its viewport (runtime state handle 5), their words, the two bars.
  Cells6Record group_4_title_item_1;  // clip; cell 6: hidden while another group is chosen
  // Local 392, so that the root of embedded15 falls on 393.
  EmptyItemRecord group_4_title_item_1_word;  // the viewport's content filler
  CellsBoxedRecord group_4_title_item_2;  // viewport
  EmptyItemRecord group_4_title_item_2_word;  // the viewport's content
  // Root at local 389, its other items at 408 to 419. The gap is short here, as embedded15 has
  // only fourteen items of its own: up to 7 for the cursor's root and seven more within the
  // cursor.
  Cells6Record group_4_row_a_item_1;  // vertical bar; cell 6 its hidden flag
  Cells4ArraysRecord group_4_row_a_item_2;
  Cells6Record group_4_row_a_item_3;
  Cells4ArraysRecord group_4_row_a_item_4;
  Cells8CallbacksRecord group_4_row_a_item_5;
  Cell1Record group_4_row_a_item_6;
  Cells8CallbacksRecord group_4_row_a_item_7;
  Cell1Record group_4_row_a_item_8;
  Cells6ImageRecord group_4_row_a_item_9;
  Cell1Record group_4_row_a_item_10;
  Cells8CallbacksRecord group_4_row_a_item_11;
  Cell1Record group_4_row_a_item_12;
  Cells6ImageRecord group_4_row_a_item_13;
  // Root at local 390, its other items at 420 to 431. The last of them is the end of the panel's
  // range, tree index 943.
  Cells6Record group_4_row_b_item_1;  // horizontal bar; cell 6 its hidden flag
  Cells4ArraysRecord group_4_row_b_item_2;
  Cells6Record group_4_row_b_item_3;
  Cells4ArraysRecord group_4_row_b_item_4;
  Cells8CallbacksRecord group_4_row_b_item_5;
  Cell1Record group_4_row_b_item_6;
  Cells8CallbacksRecord group_4_row_b_item_7;
  Cell1Record group_4_row_b_item_8;
  Cells6ImageRecord group_4_row_b_item_9;
  Cell1Record group_4_row_b_item_10;
  Cells8CallbacksRecord group_4_row_b_item_11;
  Cell1Record group_4_row_b_item_12;
  Cells6ImageRecord group_4_row_b_item_13;
  // The two numbers beside each part are the tree indices of its root and of its first item. Here
  // they are 523 and 527, which are 11 and 15 as local indices.
  Embedded11 embedded11_1;  // 523 / 527
  // The tabs' roots are siblings and so lie next to each other, while their items follow in blocks
  // of seven: 527, 534, 541, 548. The root's index alone therefore does not give a tab's item; the
  // first item's index is needed too. For tree index 536 it is 536 - 534, the third item of this
  // tab.
  Embedded11 embedded11_2;  // 524 / 534
  Embedded11 embedded11_3;  // 525 / 541
  Embedded11 embedded11_4;  // 526 / 548
  // From here on a part's root and first item are adjacent, because the part is the last child of
  // its viewport's content. Taking the root's index from an item's index then gives the part-local
  // index directly.
  Embedded12 embedded12;    // 560 / 561
  Embedded13 embedded13;    // 713 / 714
  // Its item functions take the tree index less 823. Tree index 833, for example, arrives as 10,
  // which is the root of the first row's text field.
  Embedded14 embedded14;    // 823 / 824
  // Its item functions take the tree index less 905, so tree index 912 arrives as 7, the cursor's
  // root.
  Embedded15 embedded15;    // 905 / 906
  PropertyCell<i32> focus_or_current_index;
  // Layout constraints come as one cell for each axis, h then v, here and for the column, the
  // parts row, the groups and the panel itself. Both have the same type, so only the name keeps
  // the axes apart.
  PropertyCell<LayoutConstraints> header_layout_info_h;
  PropertyCell<LayoutConstraints> header_layout_info_v;
  PropertyCell<f32> header_preferred_height;
  PropertyCell<f32> header_preferred_width;
  // One cell for each of the eight bars, in the group order 3, 4, 1, 2 with vertical before
  // horizontal. The start buttons' cells have the same order but stand much further down, so a
  // button pair is not adjacent in the record.
  PropertyCell<i32> group_3_vbar_end_button_state;
  PropertyCell<i32> group_3_hbar_end_button_state;
  PropertyCell<i32> group_4_vbar_end_button_state;
  PropertyCell<i32> group_4_hbar_end_button_state;
  PropertyCell<i32> group_1_vbar_end_button_state;
  PropertyCell<i32> group_1_hbar_end_button_state;
  PropertyCell<i32> group_2_vbar_end_button_state;
  PropertyCell<i32> group_2_hbar_end_button_state;
  // Group 4's cells come first, and those of groups 1 to 3 only after the column's and the parts
  // row's. Code that needs a group's cells has to name them; an offset from one group to the next
  // would not hold.
  PropertyCell<f32> group_4_width;
  PropertyCell<i32> group_4_hbar_mode;
  PropertyCell<LayoutConstraints> group_4_layout_info_h;
  PropertyCell<LayoutConstraints> group_4_layout_info_v;
  PropertyCell<i32> group_4_vbar_mode;
  PropertyCell<f32> group_4_visible_height;
  PropertyCell<f32> group_4_visible_width;
  // The sections keep their caches in this same cell type and read them as pairs, entry 2k a
  // position and entry 2k + 1 a size: Embedded14 takes its second row's top from entry 2 and its
  // height from entry 3.
  PropertyCell<CountedArray<f32>> column_layout_cache;
  PropertyCell<LayoutConstraints> column_layout_info_h;
  PropertyCell<LayoutConstraints> column_layout_info_v;
  PropertyCell<f32> column_width;
  PropertyCell<CountedArray<f32>> parts_row_layout;
  PropertyCell<LayoutConstraints> parts_row_layout_h;
  PropertyCell<LayoutConstraints> parts_row_layout_v;
  PropertyCell<f32> parts_row_max_height;
  PropertyCell<f32> parts_row_max_width;
  PropertyCell<f32> parts_row_preferred_height;
  PropertyCell<f32> parts_row_preferred_width;
  // The seven cells of a group's viewport, in the same order as group 4's above. The implicit
  // sizes and the bars' values of the same group are in separate runs below.
  PropertyCell<f32> group_1_width;
  PropertyCell<i32> group_1_hbar_mode;
  PropertyCell<LayoutConstraints> group_1_layout_info_h;
  PropertyCell<LayoutConstraints> group_1_layout_info_v;
  PropertyCell<i32> group_1_vbar_mode;
  PropertyCell<f32> group_1_visible_height;
  PropertyCell<f32> group_1_visible_width;
  PropertyCell<f32> group_2_width;
  PropertyCell<i32> group_2_hbar_mode;
  PropertyCell<LayoutConstraints> group_2_layout_info_h;
  PropertyCell<LayoutConstraints> group_2_layout_info_v;
  PropertyCell<i32> group_2_vbar_mode;
  PropertyCell<f32> group_2_visible_height;
  PropertyCell<f32> group_2_visible_width;
  PropertyCell<f32> group_3_width;
  PropertyCell<i32> group_3_hbar_mode;
  PropertyCell<LayoutConstraints> group_3_layout_info_h;
  PropertyCell<LayoutConstraints> group_3_layout_info_v;
  PropertyCell<i32> group_3_vbar_mode;
  PropertyCell<f32> group_3_visible_height;
  PropertyCell<f32> group_3_visible_width;
  // Eight cells for each group: the two stretches at the ends, and between them maximum, minimum
  // and preferred size, each height before width. Being f32 throughout, two of them exchanged
  // would still compile.
  PropertyCell<f32> group_4_implicit_horizontal_stretch;
  PropertyCell<f32> group_4_implicit_max_height;
  PropertyCell<f32> group_4_implicit_max_width;
  PropertyCell<f32> group_4_implicit_min_height;
  PropertyCell<f32> group_4_implicit_min_width;
  PropertyCell<f32> group_4_implicit_preferred_height;
  PropertyCell<f32> group_4_implicit_preferred_width;
  PropertyCell<f32> group_4_implicit_vertical_stretch;
  // The header has four of these only, with no maximum and no preferred size among them; its
  // preferred height and width are the cells near the top of the cell list.
  PropertyCell<f32> header_implicit_horizontal_stretch;
  PropertyCell<f32> header_implicit_min_height;
  PropertyCell<f32> header_implicit_min_width;
  PropertyCell<f32> header_implicit_vertical_stretch;
  PropertyCell<f32> group_1_implicit_horizontal_stretch;
  PropertyCell<f32> group_1_implicit_max_height;
  PropertyCell<f32> group_1_implicit_max_width;
  PropertyCell<f32> group_1_implicit_min_height;
  PropertyCell<f32> group_1_implicit_min_width;
  PropertyCell<f32> group_1_implicit_preferred_height;
  PropertyCell<f32> group_1_implicit_preferred_width;
  PropertyCell<f32> group_1_implicit_vertical_stretch;
  PropertyCell<f32> group_2_implicit_horizontal_stretch;
  PropertyCell<f32> group_2_implicit_max_height;
  PropertyCell<f32> group_2_implicit_max_width;
  PropertyCell<f32> group_2_implicit_min_height;
  PropertyCell<f32> group_2_implicit_min_width;
  PropertyCell<f32> group_2_implicit_preferred_height;
  PropertyCell<f32> group_2_implicit_preferred_width;
  PropertyCell<f32> group_2_implicit_vertical_stretch;
  PropertyCell<f32> group_3_implicit_horizontal_stretch;
  PropertyCell<f32> group_3_implicit_max_height;
  PropertyCell<f32> group_3_implicit_max_width;
  PropertyCell<f32> group_3_implicit_min_height;
  PropertyCell<f32> group_3_implicit_min_width;
  PropertyCell<f32> group_3_implicit_preferred_height;
  PropertyCell<f32> group_3_implicit_preferred_width;
  PropertyCell<f32> group_3_implicit_vertical_stretch;
  // The panel's height stands here and its width at the very end of the cells, so the two are
  // built and released far apart.
  PropertyCell<f32> panel_height;
  // The horizontal bars' runs of five: overflow, thickness, state, visible, length. The vertical
  // bars' runs below begin with the length instead, so the two cannot be read by the same
  // position.
  PropertyCell<f32> group_3_hbar_overflow;
  PropertyCell<f32> group_3_hbar_thickness;
  PropertyCell<i32> group_3_hbar_state;
  PropertyCell<bool> group_3_hbar_visible;
  PropertyCell<f32> group_3_hbar_length;
  PropertyCell<f32> group_4_hbar_overflow;
  PropertyCell<f32> group_4_hbar_thickness;
  PropertyCell<i32> group_4_hbar_state;
  PropertyCell<bool> group_4_hbar_visible;
  PropertyCell<f32> group_4_hbar_length;
  PropertyCell<f32> group_1_hbar_overflow;
  PropertyCell<f32> group_1_hbar_thickness;
  PropertyCell<i32> group_1_hbar_state;
  PropertyCell<bool> group_1_hbar_visible;
  PropertyCell<f32> group_1_hbar_length;
  PropertyCell<f32> group_2_hbar_overflow;
  PropertyCell<f32> group_2_hbar_thickness;
  PropertyCell<i32> group_2_hbar_state;
  PropertyCell<bool> group_2_hbar_visible;
  PropertyCell<f32> group_2_hbar_length;
  PropertyCell<i32> keyboard_index;
  // Another array cache, besides those of the column and the parts row. It is a counted array and
  // not a fixed one, so the number of entries is part of the value and not of the type.
  PropertyCell<CountedArray<f32>> outer_layout_cache;
  PropertyCell<LayoutConstraints> layout_info_h;
  PropertyCell<LayoutConstraints> layout_info_v;
  PropertyCell<f32> stack_height;
  PropertyCell<f32> groups_min_height;
  PropertyCell<f32> groups_min_width;
  PropertyCell<f32> content_min_height;
  PropertyCell<f32> content_min_width;
  PropertyCell<f32> content_preferred_height;
  PropertyCell<f32> stack_width;
  // A vertical bar's thumb has length, thickness, offset.
  PropertyCell<f32> group_3_vbar_thumb_length;
  PropertyCell<f32> group_3_vbar_thumb_thickness;
  PropertyCell<f32> group_3_vbar_thumb_offset;
  // A horizontal bar's thumb has the thickness first and the length second, the reverse of the
  // vertical one above. In both the extent along the y axis comes first; code written for one
  // direction must not be copied to the other by position.
  PropertyCell<f32> group_3_hbar_thumb_thickness;
  PropertyCell<f32> group_3_hbar_thumb_length;
  PropertyCell<f32> group_3_hbar_thumb_offset;
  PropertyCell<f32> group_4_vbar_thumb_length;
  PropertyCell<f32> group_4_vbar_thumb_thickness;
  PropertyCell<f32> group_4_vbar_thumb_offset;
  PropertyCell<f32> group_4_hbar_thumb_thickness;
  PropertyCell<f32> group_4_hbar_thumb_length;
  PropertyCell<f32> group_4_hbar_thumb_offset;
  PropertyCell<f32> group_1_vbar_thumb_length;
  PropertyCell<f32> group_1_vbar_thumb_thickness;
  PropertyCell<f32> group_1_vbar_thumb_offset;
  PropertyCell<f32> group_1_hbar_thumb_thickness;
  PropertyCell<f32> group_1_hbar_thumb_length;
  PropertyCell<f32> group_1_hbar_thumb_offset;
  PropertyCell<f32> group_2_vbar_thumb_length;
  PropertyCell<f32> group_2_vbar_thumb_thickness;
  PropertyCell<f32> group_2_vbar_thumb_offset;
  PropertyCell<f32> group_2_hbar_thumb_thickness;
  PropertyCell<f32> group_2_hbar_thumb_length;
  PropertyCell<f32> group_2_hbar_thumb_offset;
  // One value of four floats for each bar, in the group order 3, 4, 1, 2 with vertical before
  // horizontal. Each bar having its own cell, a drag on one does not overwrite the start kept for
  // another.
  PropertyCell<F32x4> group_3_vbar_drag_start;
  PropertyCell<F32x4> group_3_hbar_drag_start;
  PropertyCell<F32x4> group_4_vbar_drag_start;
  PropertyCell<F32x4> group_4_hbar_drag_start;
  PropertyCell<F32x4> group_1_vbar_drag_start;
  PropertyCell<F32x4> group_1_hbar_drag_start;
  PropertyCell<F32x4> group_2_vbar_drag_start;
  PropertyCell<F32x4> group_2_hbar_drag_start;
  // The counterparts of the end button cells near the top, in the same order of bars.
  PropertyCell<i32> group_3_vbar_start_button_state;
  PropertyCell<i32> group_3_hbar_start_button_state;
  PropertyCell<i32> group_4_vbar_start_button_state;
  PropertyCell<i32> group_4_hbar_start_button_state;
  PropertyCell<i32> group_1_vbar_start_button_state;
  PropertyCell<i32> group_1_hbar_start_button_state;
  PropertyCell<i32> group_2_vbar_start_button_state;
  PropertyCell<i32> group_2_hbar_start_button_state;
  // The vertical bars' runs of five: length, overflow, thickness, state, visible, for groups 3, 4,
  // 1, 2.
  PropertyCell<f32> group_3_vbar_length;
  PropertyCell<f32> group_3_vbar_overflow;
  PropertyCell<f32> group_3_vbar_thickness;
  PropertyCell<i32> group_3_vbar_state;
  PropertyCell<bool> group_3_vbar_visible;
  PropertyCell<f32> group_4_vbar_length;
  PropertyCell<f32> group_4_vbar_overflow;
  PropertyCell<f32> group_4_vbar_thickness;
  PropertyCell<i32> group_4_vbar_state;
  PropertyCell<bool> group_4_vbar_visible;
  PropertyCell<f32> group_1_vbar_length;
  PropertyCell<f32> group_1_vbar_overflow;
  PropertyCell<f32> group_1_vbar_thickness;
  PropertyCell<i32> group_1_vbar_state;
  PropertyCell<bool> group_1_vbar_visible;
  PropertyCell<f32> group_2_vbar_length;
  PropertyCell<f32> group_2_vbar_overflow;
  PropertyCell<f32> group_2_vbar_thickness;
  PropertyCell<i32> group_2_vbar_state;
  PropertyCell<bool> group_2_vbar_visible;
  PropertyCell<f32> panel_width;
  // The number in the name is not the group's. Groups 1 and 2 use callbacks 3 and 4, groups 3 and
  // 4 use 1 and 2, so binding by equal numbers would connect a bar to the wrong group.
  CallbackField<void()> callback_a_1, callback_a_2, callback_a_3, callback_a_4;  // horizontal bars: 3, 4, 1, 2
  // The same shift as for the horizontal bars: callback_b_3 belongs to group 1. The type is the
  // same for both directions, so the compiler does not catch an a field used for a b one.
  CallbackField<void()> callback_b_1, callback_b_2, callback_b_3, callback_b_4;  // vertical bars: 3, 4, 1, 2
  // Last in the record and in fields, so reset comes to it only after the items, parts, cells and
  // callbacks. It is likewise built last, once the rest of the record stands.
  SelfRefBlock self_ref;

  // Local 0 is kTreeIndex, and local 1 is kFirstChild. As the two are adjacent, one subtraction
  // serves for the whole range: 943 - 512 is 431. These are item indices; the dynamic indices have
  // their own base.
  static constexpr u32 kTreeIndex = 512, kFirstChild = 513;

  using P = Embedded16;
  // No element of its own: the parts' ranges, in record order.
  using dynamic_nodes =
      kit::DynamicNodes<kit::part_range<&P::embedded11_1>, kit::part_range<&P::embedded11_2>,
                        kit::part_range<&P::embedded11_3>, kit::part_range<&P::embedded11_4>,
                        kit::part_range<&P::embedded12>, kit::part_range<&P::embedded13>,
                        kit::part_range<&P::embedded14>, kit::part_range<&P::embedded15>>;

  // A button of a scroll bar holds its opacity item, the opacity the icon's animated wrapper, the
  // wrapper the icon: the icon is centred in its button's box and fades with the button.
  template <auto Button, auto Opacity, auto Wrapper, auto Icon>
  static consteval auto button_tree() {
    // Each item here has a single child, so below the button the numbers run on without a gap:
    // opacity, wrapper, icon. The opacity item and the wrapper have the same kind and are told
    // apart only by their place in the chain.
    return kit::item<Button>(kTouchAreaKind,
                             kit::item<Opacity>(kOpacityKind, kit::item<Wrapper>(kOpacityKind, kit::item<Icon>(kImageKind))));
  }
  // A scroll bar (its items 1 to 13 in record order): the clip holds the frame, the thumb's clip,
  // the thumb, the track and the two buttons (7 and 11) with what they hold.
  template <auto Clip, auto Frame, auto ThumbClip, auto Thumb, auto Track, auto StartOpacity, auto StartButton,
            auto StartWrapper, auto StartIcon, auto EndOpacity, auto EndButton, auto EndWrapper, auto EndIcon>
  static consteval auto bar_tree() {
    // The parameters come in record order, where an opacity item precedes its button, and are
    // handed to button_tree with the button first. The six direct children take the bar's first
    // six numbers, then come the start button's three items and the end button's three. As the
    // parameters are plain auto, the order of the arguments is what assigns each field its place.
    return kit::item<Clip>(kClipKind, kit::item<Frame>(kRectangleKind), kit::item<ThumbClip>(kClipKind),
                           kit::item<Thumb>(kRectangleKind), kit::item<Track>(kTouchAreaKind),
                           button_tree<StartButton, StartOpacity, StartWrapper, StartIcon>(),
                           button_tree<EndButton, EndOpacity, EndWrapper, EndIcon>());
  }
// Pastes the group's number and the row's letter into the thirteen field names: (1, a) gives
// group_1_row_a_item_1 and so on. The _row_ in the middle is one token with its underscores and is
// not replaced by the parameter row. The macro is needed only within item_tree and is undefined
// right after it, so that it does not reach the files that include this header.
#define UI_PANEL_THREE_BAR_TREE(g, row)                                                                            \
  bar_tree<&P::group_##g##_row_##row##_item_1, &P::group_##g##_row_##row##_item_2,                                 \
           &P::group_##g##_row_##row##_item_3, &P::group_##g##_row_##row##_item_4,                                 \
           &P::group_##g##_row_##row##_item_5, &P::group_##g##_row_##row##_item_6,                                 \
           &P::group_##g##_row_##row##_item_7, &P::group_##g##_row_##row##_item_8,                                 \
           &P::group_##g##_row_##row##_item_9, &P::group_##g##_row_##row##_item_10,                                \
           &P::group_##g##_row_##row##_item_11, &P::group_##g##_row_##row##_item_12,                               \
           &P::group_##g##_row_##row##_item_13>()

  // The body of a member function is compiled with the class complete, so it can take the address
  // of fields wherever they are declared. The return type is deduced and holds the whole tree,
  // which makes it a different type whenever an item is moved.
  static constexpr auto item_tree() {
    // Children of one item are numbered together, then the descendants of each child in turn. The
    // column's children take 2 to 6, the strip's descendants 7 to 42, and group 1's clip goes on
    // with 43. In a content item the filler must stay ahead of the part: with the two exchanged,
    // the part's root would be 47 and its first item still 49, and the part's indices could no
    // longer be had by subtracting its root.
    return kit::item<&P::leading_word_1>(
        kEmptyItemKind,
        kit::item<&P::leading_word_2>(
            kEmptyItemKind,
            kit::item<&P::leading_word_3>(
                kEmptyItemKind,
                kit::item<&P::header_item_1>(
                    kTouchAreaKind,
                    kit::item<&P::header_item_2>(
                        kKeyScopeKind,
                        kit::item<&P::header_item_3>(
                            kViewportKind,
                            kit::item<&P::header_item_3_word>(kEmptyItemKind, kit::part<&P::embedded11_1>(),
                                                              kit::part<&P::embedded11_2>(), kit::part<&P::embedded11_3>(),
                                                              kit::part<&P::embedded11_4>()))))),
            kit::item<&P::group_1_title_item_1>(
                kClipKind,
                kit::item<&P::group_1_title_item_2>(
                    kViewportKind,
                    kit::item<&P::group_1_title_item_2_word>(kEmptyItemKind, kit::item<&P::group_1_title_item_1_word>(kEmptyItemKind),
                                                               kit::part<&P::embedded12>())),
                UI_PANEL_THREE_BAR_TREE(1, a),
                UI_PANEL_THREE_BAR_TREE(1, b)),
            kit::item<&P::group_2_title_item_1>(
                kClipKind,
                kit::item<&P::group_2_title_item_2>(
                    kViewportKind,
                    kit::item<&P::group_2_title_item_2_word>(kEmptyItemKind, kit::item<&P::group_2_title_item_1_word>(kEmptyItemKind),
                                                               kit::part<&P::embedded13>())),
                UI_PANEL_THREE_BAR_TREE(2, a),
                UI_PANEL_THREE_BAR_TREE(2, b)),
            kit::item<&P::group_3_title_item_1>(
                kClipKind,
                kit::item<&P::group_3_title_item_2>(
                    kViewportKind,
                    kit::item<&P::group_3_title_item_2_word>(kEmptyItemKind, kit::item<&P::group_3_title_item_1_word>(kEmptyItemKind),
                                                               kit::part<&P::embedded14>())),
                UI_PANEL_THREE_BAR_TREE(3, a),
                UI_PANEL_THREE_BAR_TREE(3, b)),
            kit::item<&P::group_4_title_item_1>(
                kClipKind,
                kit::item<&P::group_4_title_item_2>(
                    kViewportKind,
                    kit::item<&P::group_4_title_item_2_word>(kEmptyItemKind, kit::item<&P::group_4_title_item_1_word>(kEmptyItemKind),
                                                               kit::part<&P::embedded15>())),
                UI_PANEL_THREE_BAR_TREE(4, a),
                UI_PANEL_THREE_BAR_TREE(4, b))));
  }
#undef UI_PANEL_THREE_BAR_TREE

  using fields = kit::Fields<
      &P::leading_word_1, &P::leading_word_2, &P::leading_word_3, &P::header_item_1, &P::header_item_2,
      &P::header_item_3, &P::header_item_3_word, &P::group_1_title_item_1, &P::group_1_title_item_1_word,
      &P::group_1_title_item_2, &P::group_1_title_item_2_word, &P::group_1_row_a_item_1,
      &P::group_1_row_a_item_2, &P::group_1_row_a_item_3, &P::group_1_row_a_item_4, &P::group_1_row_a_item_5,
      &P::group_1_row_a_item_6, &P::group_1_row_a_item_7, &P::group_1_row_a_item_8, &P::group_1_row_a_item_9,
      &P::group_1_row_a_item_10, &P::group_1_row_a_item_11, &P::group_1_row_a_item_12, &P::group_1_row_a_item_13,
      &P::group_1_row_b_item_1, &P::group_1_row_b_item_2, &P::group_1_row_b_item_3, &P::group_1_row_b_item_4,
      &P::group_1_row_b_item_5, &P::group_1_row_b_item_6, &P::group_1_row_b_item_7, &P::group_1_row_b_item_8,
      &P::group_1_row_b_item_9, &P::group_1_row_b_item_10, &P::group_1_row_b_item_11, &P::group_1_row_b_item_12,
      &P::group_1_row_b_item_13, &P::group_2_title_item_1, &P::group_2_title_item_1_word,
      &P::group_2_title_item_2, &P::group_2_title_item_2_word, &P::group_2_row_a_item_1,
      &P::group_2_row_a_item_2, &P::group_2_row_a_item_3, &P::group_2_row_a_item_4, &P::group_2_row_a_item_5,
      &P::group_2_row_a_item_6, &P::group_2_row_a_item_7, &P::group_2_row_a_item_8, &P::group_2_row_a_item_9,
      &P::group_2_row_a_item_10, &P::group_2_row_a_item_11, &P::group_2_row_a_item_12, &P::group_2_row_a_item_13,
      &P::group_2_row_b_item_1, &P::group_2_row_b_item_2, &P::group_2_row_b_item_3, &P::group_2_row_b_item_4,
      &P::group_2_row_b_item_5, &P::group_2_row_b_item_6, &P::group_2_row_b_item_7, &P::group_2_row_b_item_8,
      &P::group_2_row_b_item_9, &P::group_2_row_b_item_10, &P::group_2_row_b_item_11, &P::group_2_row_b_item_12,
      &P::group_2_row_b_item_13, &P::group_3_title_item_1, &P::group_3_title_item_1_word,
      &P::group_3_title_item_2, &P::group_3_title_item_2_word, &P::group_3_row_a_item_1,
      &P::group_3_row_a_item_2, &P::group_3_row_a_item_3, &P::group_3_row_a_item_4, &P::group_3_row_a_item_5,
      &P::group_3_row_a_item_6, &P::group_3_row_a_item_7, &P::group_3_row_a_item_8, &P::group_3_row_a_item_9,
      &P::group_3_row_a_item_10, &P::group_3_row_a_item_11, &P::group_3_row_a_item_12, &P::group_3_row_a_item_13,
      &P::group_3_row_b_item_1, &P::group_3_row_b_item_2, &P::group_3_row_b_item_3, &P::group_3_row_b_item_4,
      &P::group_3_row_b_item_5, &P::group_3_row_b_item_6, &P::group_3_row_b_item_7, &P::group_3_row_b_item_8,
      &P::group_3_row_b_item_9, &P::group_3_row_b_item_10, &P::group_3_row_b_item_11, &P::group_3_row_b_item_12,
      &P::group_3_row_b_item_13, &P::group_4_title_item_1, &P::group_4_title_item_1_word,
      &P::group_4_title_item_2, &P::group_4_title_item_2_word, &P::group_4_row_a_item_1,
      &P::group_4_row_a_item_2, &P::group_4_row_a_item_3, &P::group_4_row_a_item_4, &P::group_4_row_a_item_5,
      &P::group_4_row_a_item_6, &P::group_4_row_a_item_7, &P::group_4_row_a_item_8, &P::group_4_row_a_item_9,
      &P::group_4_row_a_item_10, &P::group_4_row_a_item_11, &P::group_4_row_a_item_12, &P::group_4_row_a_item_13,
      &P::group_4_row_b_item_1, &P::group_4_row_b_item_2, &P::group_4_row_b_item_3, &P::group_4_row_b_item_4,
      &P::group_4_row_b_item_5, &P::group_4_row_b_item_6, &P::group_4_row_b_item_7, &P::group_4_row_b_item_8,
      &P::group_4_row_b_item_9, &P::group_4_row_b_item_10, &P::group_4_row_b_item_11, &P::group_4_row_b_item_12,
      &P::group_4_row_b_item_13, &P::embedded11_1, &P::embedded11_2, &P::embedded11_3, &P::embedded11_4,
      &P::embedded12, &P::embedded13, &P::embedded14, &P::embedded15, &P::focus_or_current_index,
      &P::header_layout_info_h, &P::header_layout_info_v, &P::header_preferred_height,
      &P::header_preferred_width, &P::group_3_vbar_end_button_state, &P::group_3_hbar_end_button_state,
      &P::group_4_vbar_end_button_state, &P::group_4_hbar_end_button_state, &P::group_1_vbar_end_button_state,
      &P::group_1_hbar_end_button_state, &P::group_2_vbar_end_button_state, &P::group_2_hbar_end_button_state,
      &P::group_4_width, &P::group_4_hbar_mode, &P::group_4_layout_info_h, &P::group_4_layout_info_v,
      &P::group_4_vbar_mode, &P::group_4_visible_height, &P::group_4_visible_width, &P::column_layout_cache,
      &P::column_layout_info_h, &P::column_layout_info_v, &P::column_width, &P::parts_row_layout,
      &P::parts_row_layout_h, &P::parts_row_layout_v, &P::parts_row_max_height, &P::parts_row_max_width,
      &P::parts_row_preferred_height, &P::parts_row_preferred_width, &P::group_1_width, &P::group_1_hbar_mode,
      &P::group_1_layout_info_h, &P::group_1_layout_info_v, &P::group_1_vbar_mode, &P::group_1_visible_height,
      &P::group_1_visible_width, &P::group_2_width, &P::group_2_hbar_mode, &P::group_2_layout_info_h,
      &P::group_2_layout_info_v, &P::group_2_vbar_mode, &P::group_2_visible_height, &P::group_2_visible_width,
      &P::group_3_width, &P::group_3_hbar_mode, &P::group_3_layout_info_h, &P::group_3_layout_info_v,
      &P::group_3_vbar_mode, &P::group_3_visible_height, &P::group_3_visible_width,
      &P::group_4_implicit_horizontal_stretch, &P::group_4_implicit_max_height, &P::group_4_implicit_max_width,
      &P::group_4_implicit_min_height, &P::group_4_implicit_min_width, &P::group_4_implicit_preferred_height,
      &P::group_4_implicit_preferred_width, &P::group_4_implicit_vertical_stretch,
      &P::header_implicit_horizontal_stretch, &P::header_implicit_min_height, &P::header_implicit_min_width,
      &P::header_implicit_vertical_stretch, &P::group_1_implicit_horizontal_stretch,
      &P::group_1_implicit_max_height, &P::group_1_implicit_max_width, &P::group_1_implicit_min_height,
      &P::group_1_implicit_min_width, &P::group_1_implicit_preferred_height,
      &P::group_1_implicit_preferred_width, &P::group_1_implicit_vertical_stretch,
      &P::group_2_implicit_horizontal_stretch, &P::group_2_implicit_max_height, &P::group_2_implicit_max_width,
      &P::group_2_implicit_min_height, &P::group_2_implicit_min_width, &P::group_2_implicit_preferred_height,
      &P::group_2_implicit_preferred_width, &P::group_2_implicit_vertical_stretch,
      &P::group_3_implicit_horizontal_stretch, &P::group_3_implicit_max_height, &P::group_3_implicit_max_width,
      &P::group_3_implicit_min_height, &P::group_3_implicit_min_width, &P::group_3_implicit_preferred_height,
      &P::group_3_implicit_preferred_width, &P::group_3_implicit_vertical_stretch, &P::panel_height,
      &P::group_3_hbar_overflow, &P::group_3_hbar_thickness, &P::group_3_hbar_state, &P::group_3_hbar_visible,
      &P::group_3_hbar_length, &P::group_4_hbar_overflow, &P::group_4_hbar_thickness, &P::group_4_hbar_state,
      &P::group_4_hbar_visible, &P::group_4_hbar_length, &P::group_1_hbar_overflow, &P::group_1_hbar_thickness,
      &P::group_1_hbar_state, &P::group_1_hbar_visible, &P::group_1_hbar_length, &P::group_2_hbar_overflow,
      &P::group_2_hbar_thickness, &P::group_2_hbar_state, &P::group_2_hbar_visible, &P::group_2_hbar_length,
      &P::keyboard_index, &P::outer_layout_cache, &P::layout_info_h, &P::layout_info_v, &P::stack_height,
      &P::groups_min_height, &P::groups_min_width, &P::content_min_height, &P::content_min_width,
      &P::content_preferred_height, &P::stack_width, &P::group_3_vbar_thumb_length,
      &P::group_3_vbar_thumb_thickness, &P::group_3_vbar_thumb_offset, &P::group_3_hbar_thumb_thickness,
      &P::group_3_hbar_thumb_length, &P::group_3_hbar_thumb_offset, &P::group_4_vbar_thumb_length,
      &P::group_4_vbar_thumb_thickness, &P::group_4_vbar_thumb_offset, &P::group_4_hbar_thumb_thickness,
      &P::group_4_hbar_thumb_length, &P::group_4_hbar_thumb_offset, &P::group_1_vbar_thumb_length,
      &P::group_1_vbar_thumb_thickness, &P::group_1_vbar_thumb_offset, &P::group_1_hbar_thumb_thickness,
      &P::group_1_hbar_thumb_length, &P::group_1_hbar_thumb_offset, &P::group_2_vbar_thumb_length,
      &P::group_2_vbar_thumb_thickness, &P::group_2_vbar_thumb_offset, &P::group_2_hbar_thumb_thickness,
      &P::group_2_hbar_thumb_length, &P::group_2_hbar_thumb_offset, &P::group_3_vbar_drag_start,
      &P::group_3_hbar_drag_start, &P::group_4_vbar_drag_start, &P::group_4_hbar_drag_start,
      &P::group_1_vbar_drag_start, &P::group_1_hbar_drag_start, &P::group_2_vbar_drag_start,
      &P::group_2_hbar_drag_start, &P::group_3_vbar_start_button_state, &P::group_3_hbar_start_button_state,
      &P::group_4_vbar_start_button_state, &P::group_4_hbar_start_button_state,
      &P::group_1_vbar_start_button_state, &P::group_1_hbar_start_button_state,
      &P::group_2_vbar_start_button_state, &P::group_2_hbar_start_button_state, &P::group_3_vbar_length,
      &P::group_3_vbar_overflow, &P::group_3_vbar_thickness, &P::group_3_vbar_state, &P::group_3_vbar_visible,
      &P::group_4_vbar_length, &P::group_4_vbar_overflow, &P::group_4_vbar_thickness, &P::group_4_vbar_state,
      &P::group_4_vbar_visible, &P::group_1_vbar_length, &P::group_1_vbar_overflow, &P::group_1_vbar_thickness,
      &P::group_1_vbar_state, &P::group_1_vbar_visible, &P::group_2_vbar_length, &P::group_2_vbar_overflow,
      &P::group_2_vbar_thickness, &P::group_2_vbar_state, &P::group_2_vbar_visible, &P::panel_width,
      &P::callback_a_1, &P::callback_a_2, &P::callback_a_3, &P::callback_a_4, &P::callback_b_1, &P::callback_b_2,
      &P::callback_b_3, &P::callback_b_4, &P::self_ref>;

  // Runs the members' initialisers in declaration order. If one throws, the members already built
  // are destroyed in reverse order by the language; the destructor below does not run, as the
  // object was never complete, and so neither does reset.
  Embedded16() = default;
  // Declaring the move constructor removes the copies, and no move assignment is declared, so a
  // record can be moved into new storage but not assigned over an existing one. A moved-from
  // record is still destroyed in the usual way and passes through reset as well.
  Embedded16(Embedded16&&) = default;
  // C++ destroys members in reverse declaration order. Calling reset first releases them in the
  // order of fields, and the members' own destructors run afterwards on what it leaves.
  ~Embedded16() { reset(); }
  // Walks the fields list, so the order of release is the order written there and not one taken
  // from the declarations. The two have to be kept the same by hand.
  void reset() { kit::release_fields(*this); }

  // The panel's default record (its five runtime handles in declaration order).
  static Embedded16 construct_record() { return Embedded16{}; }
  // The panel's item queries, with its local indices (1 to 431; 0 and past 431: nothing).
  static ItemRect* item_rect(ItemRect* out, Embedded16& p, u32 local);
  // Takes no record: the role depends on the index alone and cannot change with the panel's state.
  static u32 item_role(u32 local);
  // The result tells whether out holds an answer. The sections' functions of the same form return
  // false without writing to out for an index that is none of their labels or controls, so a
  // caller must look at the result before it uses the text.
  static bool item_string_property(Embedded16& p, u32 local, u32 kind, CountedText* out);
  // Returns nothing, so a caller does not learn whether the action was taken. Embedded14's
  // function of the same form drops an action on a label or outside its rows silently.
  static void item_action(Embedded16& p, u32 local, const ItemAction* action);
  // Like the role, a function of the index alone; it does not reflect whether a control is enabled
  // at the moment.
  static u32 item_actions(u32 local);
  // The panel's init: its parts, links, bindings, handlers and constants.
  static void init(InstanceHandle panel, ContextRef context);
  // Here local is a dynamic index less 98, from 0 to 67, and not an item index: 0 is a part's
  // dynamic node and not the panel's element. The ranges in dynamic_nodes decide which part the
  // call goes to, and the part's result is returned unchanged.
  static WalkResult walk_dynamic(Embedded16& p, u32 local, u8 order, TreeVisitor v) {
    return kit::walk_part(p, local, order, v);
  }
  // Uses the same index and the same ranges as walk_dynamic, so a span belongs to the node that a
  // walk with the same index visits.
  static DynamicSpan dynamic_span(Embedded16& p, u32 local) { return kit::span_of_part(p, local); }
  // The index chooses the node as in the two functions above, and row the instance within it; the
  // result goes to out, as nothing is returned.
  static void dynamic_instance(Embedded16& p, u32 local, u64 row, InstanceWeak* out) {
    kit::instance_of_part(p, local, row, out);
  }
};

}  // namespace ui
