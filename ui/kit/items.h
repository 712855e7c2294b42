// The native item records that component and part records hold, one per item of the static
// tree: runs of property cells (numbered from 1 in record order), callback slots and state that
// only the window uses. The window gives the cells their meaning; the names below say the role a
// cell has where the members use one, and its position otherwise.
//
//   Cells4ArraysRecord frame;                 // a rectangle: background, border width, radius,
//   kit::set(frame.border_radius, 4.0f);      // border colour
//   ItemTableEntry e{&kRectangleKind, offsetof(Owner, frame)};
//
// Every record releases its cells in record order (reset); the records are plain aggregates and
// move only while no cell is linked, like the cells themselves.
// NOTE: the window layer has no item records yet; they live here until it does.
#pragma once

#include "platform/images/image.h"
#include "platform/window/item_kind.h"
#include "ui/kit/release.h"

namespace ui {

inline constexpr ItemKindOps kEmptyItemKind{"empty", 0};
inline constexpr ItemKindOps kRectangleKind{"rectangle", 1};
inline constexpr ItemKindOps kTouchAreaKind{"touch area", 2};
inline constexpr ItemKindOps kKeyScopeKind{"key scope", 3};
inline constexpr ItemKindOps kTextKind{"text", 4};
inline constexpr ItemKindOps kImageKind{"image", 5};
inline constexpr ItemKindOps kPaintOnlyKind{"rule", 6};
inline constexpr ItemKindOps kPathKind{"path", 7};

// An item record without cells: only window-side state.
struct EmptyItemRecord {
  u64 window_state[2] = {};
  void reset() noexcept {}
};

// Rectangle.
struct Cells4ArraysRecord {
  PropertyCell<Paint> background;    // 1
  PropertyCell<f32> border_width;    // 2
  PropertyCell<f32> border_radius;   // 3
  PropertyCell<Paint> border_color;  // 4
  void reset() { kit::release(background, border_width, border_radius, border_color); }
};

// Pointer area: eight cells, then five callback slots.
struct Cells8CallbacksRecord {
  PropertyCell<bool> enabled;     // 1
  PropertyCell<bool> pressed;     // 2, written by the window
  PropertyCell<bool> hovered;     // 3, written by the window
  PropertyCell<f32> cell_4;       // 4
  PropertyCell<f32> cell_5;       // 5
  PropertyCell<f32> pointer_x;    // 6, written by the window
  PropertyCell<f32> pointer_y;    // 7, written by the window
  PropertyCell<i32> cell_8;       // 8: the pointer shape
  CallbackField<void()> clicked;  // slot 1
  CallbackField<void()> slot_2;
  CallbackField<void()> moved;          // slot 3
  CallbackField<void()> pointer_event;  // slot 4 (its event record is not used by these members)
  CallbackField<void()> scroll_event;   // slot 5
  void reset() {
    kit::release(enabled, pressed, hovered, cell_4, cell_5, pointer_x, pointer_y, cell_8, clicked, slot_2, moved,
                 pointer_event, scroll_event);
  }
};

// What a key scope's key callback receives.
struct KeyEvent {
  CountedText text;  // the key's text
  u32 modifiers = 0;
  u8 repeat = 0;
};

// Key scope: four cells and the key-event callback (1: accepted, 0: not).
struct CellsVecRecord {
  PropertyCell<bool> enabled;    // 1
  PropertyCell<bool> has_focus;  // 2, written by the window
  PropertyCell<bool> cell_3;     // 3
  PropertyCell<bool> cell_4;     // 4
  CallbackField<u32(KeyEvent)> key_event;
  u64 window_buffers[2] = {};
  void reset() { kit::release(enabled, has_focus, cell_3, cell_4, key_event); }
};

// Text.
struct Cells10StringRecord {
  PropertyCell<f32> width;          // 1
  PropertyCell<f32> height;         // 2
  PropertyCell<CountedText> text;   // 3
  PropertyCell<f32> font_size;      // 4
  PropertyCell<i32> font_weight;    // 5
  PropertyCell<Paint> color;        // 6
  PropertyCell<i32> text_option_1;  // 7
  PropertyCell<i32> text_option_2;  // 8
  u64 item_block[2] = {};           // never read or written by a component, not dropped
  void reset() {
    kit::release(width, height, text, font_size, font_weight, color, text_option_1, text_option_2);
  }
};

// One paint (a rule).
struct Cells1PaintRecord {
  PropertyCell<Paint> paint;  // 1
  void reset() { kit::release(paint); }
};

// Small image: source, width, height, two cells, colour.
struct Cells6ImageRecord {
  PropertyCell<Image> image;     // 1
  PropertyCell<f32> width;       // 2
  PropertyCell<f32> height;      // 3
  PropertyCell<i32> cell_4;      // 4
  PropertyCell<i32> cell_5;      // 5
  PropertyCell<Paint> colorize;  // 6
  u64 window_state[2] = {};
  void reset() { kit::release(image, width, height, cell_4, cell_5, colorize); }
};

// Image: source, four cells, colour, eight cells.
struct Cells14ImageRecord {
  PropertyCell<Image> image;          // 1
  PropertyCell<f32> width;            // 2
  PropertyCell<f32> height;           // 3
  PropertyCell<i32> cell_4;           // 4
  PropertyCell<i32> cell_5;           // 5
  PropertyCell<Paint> colorize;       // 6
  PropertyCell<f32> cell_7;           // 7
  PropertyCell<f32> cell_8;           // 8
  PropertyCell<i32> natural_width;    // 9
  PropertyCell<i32> natural_height;   // 10
  PropertyCell<i32> cell_11;          // 11
  PropertyCell<i32> cell_12;          // 12
  PropertyCell<f32> cell_13;          // 13
  PropertyCell<f32> cell_14;          // 14
  void reset() {
    kit::release(image, width, height, cell_4, cell_5, colorize, cell_7, cell_8, natural_width, natural_height, cell_11,
                 cell_12, cell_13, cell_14);
  }
};

// Path: an outline drawn with a fill and a stroke, and the path item's options (cells whose
// meaning is the window's; the members only give them fixed values).
struct Cells15PathRecord {
  PropertyCell<TaggedArrayValue> outline;  // 1: the outline's elements (kind 1: 28-byte records)
  PropertyCell<Paint> fill;                // 2
  PropertyCell<i32> option_1;              // 3
  PropertyCell<Paint> stroke;              // 4
  PropertyCell<f32> stroke_width;          // 5
  PropertyCell<f32> option_2;              // 6
  PropertyCell<f32> option_3;              // 7
  PropertyCell<f32> option_4;              // 8
  PropertyCell<f32> option_5;              // 9
  PropertyCell<f32> option_6;              // 10
  PropertyCell<f32> option_7;              // 11
  PropertyCell<f32> option_8;              // 12
  PropertyCell<i32> option_9;              // 13
  PropertyCell<i32> option_10;             // 14
  PropertyCell<bool> option_11;            // 15
  u64 item_block[2] = {};                  // never read or written by a component, not dropped
  void reset() {
    kit::release(outline, fill, option_1, stroke, stroke_width, option_2, option_3, option_4, option_5, option_6,
                 option_7, option_8, option_9, option_10, option_11);
  }
};

}  // namespace ui
