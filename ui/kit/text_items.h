// The native text items with many cells, and the popup area that sits beside a text input.
//
//   TextInputRecord input;                          // cell 1 the text, 3 the font size, 21 focus
//   ItemTableEntry e{&kTextInputKind, offsetof(Line, input)};  // the window cuts, copies and
//   items::text_item_op_2(&line.input, port, at);             // pastes through kTextInputItemOps
//   kit::measure_label(line.placeholder, 0)   ;   // record-level layout info (ui/kit/layout.h)
//
// Included by ui/kit/items.h; the release rules are that file's.
#pragma once

#include "platform/window/popup_records.h"
#include "platform/window/text_item_ops.h"
#include "ui/kit/items.h"

namespace ui {

// The second text kind: sixteen cells, two texts and two paints.
struct Cells16StringsRecord {
  PropertyCell<f32> width;          // 1
  PropertyCell<f32> height;         // 2
  PropertyCell<CountedText> text;   // 3
  PropertyCell<f32> font_size;      // 4
  PropertyCell<i32> font_weight;    // 5
  PropertyCell<Paint> color;        // 6
  PropertyCell<i32> cell_7;         // 7
  PropertyCell<i32> cell_8;         // 8
  PropertyCell<CountedText> text_b;  // 9
  PropertyCell<bool> cell_10;       // 10
  PropertyCell<i32> cell_11;        // 11
  PropertyCell<i32> cell_12;        // 12 (a setting: the row and header texts give it 1)
  PropertyCell<f32> cell_13;        // 13
  PropertyCell<Paint> paint_b;      // 14
  PropertyCell<f32> cell_15;        // 15
  PropertyCell<f32> cell_16;        // 16
  ItemRuntimeSlot window_state = {};
  using R = Cells16StringsRecord;
  using fields = kit::Fields<&R::width, &R::height, &R::text, &R::font_size, &R::font_weight, &R::color, &R::cell_7, &R::cell_8, &R::text_b, &R::cell_10, &R::cell_11, &R::cell_12, &R::cell_13, &R::paint_b, &R::cell_15, &R::cell_16, &R::window_state>;
  void reset() { kit::release_fields(*this); }
};
inline constexpr ItemKindOps kLabelKind{"label", 15};

// Popup area: three callback slots, the id of the popup it shows, and its enabled flag. Slot 3
// asks for the popup at a point of the area.
struct PopupAreaRecord {
  CallbackField<void()> slot_1;
  CallbackField<void()> slot_2;
  CallbackField<void(EventPoint)> popup_requested;  // slot 3
  PopupId popup_id = 0;                             // 0: none shown
  PropertyCell<bool> enabled;
  using R = PopupAreaRecord;
  using fields = kit::Fields<&R::slot_1, &R::slot_2, &R::popup_requested, &R::popup_id, &R::enabled>;
  void reset() { kit::release_fields(*this); }
};
inline constexpr ItemKindOps kPopupAreaKind{"popup area", 16};

// Text input: cells 1 to 22, five callback slots, cells 23 to 26, and an array the window keeps.
// Cells 16, 17, 20, 21, 25 and 26 are written by the window; 21 is the focus flag, 25 the text
// being composed (a non-empty one hides a placeholder).
struct TextInputRecord {
  PropertyCell<CountedText> text;       // 1
  PropertyCell<CountedText> cell_2;     // 2
  PropertyCell<f32> font_size;          // 3
  PropertyCell<i32> font_weight;        // 4
  PropertyCell<bool> cell_5;            // 5
  PropertyCell<Paint> color;            // 6
  PropertyCell<Color> selection_color;  // 7
  PropertyCell<Color> selection_text;   // 8
  PropertyCell<i32> cell_9;             // 9
  PropertyCell<i32> cell_10;            // 10
  PropertyCell<i32> cell_11;            // 11
  PropertyCell<i32> input_type;         // 12: 1 conceals the text
  PropertyCell<f32> cell_13;            // 13
  PropertyCell<f32> width;              // 14
  PropertyCell<f32> height;             // 15
  PropertyCell<i32> cursor_position;    // 16
  PropertyCell<i32> anchor_position;    // 17
  PropertyCell<f32> cursor_width;       // 18
  PropertyCell<i32> cell_19;            // 19
  PropertyCell<bool> cell_20;           // 20
  PropertyCell<bool> has_focus;         // 21
  PropertyCell<bool> enabled;           // 22
  CallbackField<void()> accepted;                 // slot 1
  CallbackField<void(EventPoint)> cursor_moved;   // slot 2: the cursor's point
  CallbackField<void()> edited;                   // slot 3
  CallbackField<u32(KeyEvent)> key_pressed;       // slot 4
  CallbackField<u32(KeyEvent)> key_released;      // slot 5
  PropertyCell<bool> single_line;       // 23
  PropertyCell<bool> read_only;         // 24
  PropertyCell<CountedText> preedit;    // 25
  PropertyCell<i32> cell_26;            // 26
  CountedArray<u32> window_data;        // the window's; released with the record
  using R = TextInputRecord;
  using fields = kit::Fields<&R::text, &R::cell_2, &R::font_size, &R::font_weight, &R::cell_5, &R::color, &R::selection_color, &R::selection_text, &R::cell_9, &R::cell_10, &R::cell_11, &R::input_type, &R::cell_13, &R::width, &R::height, &R::cursor_position, &R::anchor_position, &R::cursor_width, &R::cell_19, &R::cell_20, &R::has_focus, &R::enabled, &R::accepted, &R::cursor_moved, &R::edited, &R::key_pressed, &R::key_released, &R::single_line, &R::read_only, &R::preedit, &R::cell_26, &R::window_data>;
  void reset() { kit::release_fields(*this); }
};

// How the window reads and writes a text input's text: cell 1, a tracked read; a write goes
// through the cell's setter (a one-way binding on it is removed, dependents told on change).
inline constexpr TextInputItemOps kTextInputItemOps{
    [](void* item) { return static_cast<TextInputRecord*>(item)->text.get(); },
    [](void* item, CountedText text) { static_cast<TextInputRecord*>(item)->text.set(std::move(text)); },
};
inline constexpr ItemKindOps kTextInputKind{"text input", 17, nullptr, &kTextInputItemOps};

}  // namespace ui
