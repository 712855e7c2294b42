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
// move only while no cell is linked, like the cells themselves. Window-side words (`window_state`)
// are zero when the record is built and are never released by a reset. The text kinds (16 cells,
// text input) and the popup area are in ui/kit/text_items.h, the event records the callback slots
// pass in ui/kit/item_events.h.
// NOTE: the window layer has no item records yet; they live here until it does.
#pragma once

#include "platform/callbacks/misc.h"
#include "platform/images/image.h"
#include "platform/models/row_source.h"
#include "platform/window/item_kind.h"
#include "platform/window/menu.h"
#include "platform/window/popup_records.h"
#include "ui/kit/item_events.h"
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
inline constexpr ItemKindOps kShadowKind{"shadow", 12};
inline constexpr ItemKindOps kClipKind{"clip", 8};
inline constexpr ItemKindOps kOpacityKind{"opacity", 9};
inline constexpr ItemKindOps kWindowItemKind{"window item", 10};
inline constexpr ItemKindOps kViewportKind{"viewport", 11};
inline constexpr ItemKindOps kDetailRowKind{"detail row", 13};
// kLabelKind (sixteen-cell text), kPopupAreaKind and kTextInputKind: text_items.h;
// kMenuEntryItemKind: below, after its record.

// The two words a window keeps in most item records: zero when built, never released.
using ItemRuntimeSlot = u64[2];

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
  using R = Cells4ArraysRecord;
  using fields = kit::Fields<&R::background, &R::border_width, &R::border_radius, &R::border_color>;
  void reset() { kit::release_fields(*this); }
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
  CallbackField<void()> clicked;                   // slot 1
  CallbackField<void()> slot_2;
  CallbackField<void()> moved;                     // slot 3
  CallbackField<void(PointerEvent)> pointer_event;  // slot 4: a press or release over the area
  CallbackField<u32(ScrollEvent)> scroll_event;     // slot 5: the wheel; 1 when used, 0 when not
  ItemRuntimeSlot window_state = {};
  u8 window_byte = 0;
  using R = Cells8CallbacksRecord;
  using fields = kit::Fields<&R::enabled, &R::pressed, &R::hovered, &R::cell_4, &R::cell_5, &R::pointer_x, &R::pointer_y, &R::cell_8, &R::clicked, &R::slot_2, &R::moved, &R::pointer_event, &R::scroll_event, &R::window_state, &R::window_byte>;
  void reset() { kit::release_fields(*this); }
};

// The window's own part of a key scope: three words, zero when built, handed back through
// drop::field_d when the record goes.
struct KeyScopeRuntimePart {
  u64 words[3] = {};
  void reset() noexcept { drop::field_d(words); }
};

// Key scope: four bool cells and seven callback slots. The key callbacks answer 1 when they used
// the key and 0 when not; the focus notification comes after the window moved the focus (cell 2
// then holds the new state). Slots 3, 4, 6 and 7 are the window's and stay empty here.
struct CellsVecRecord {
  PropertyCell<bool> enabled;    // 1
  PropertyCell<bool> has_focus;  // 2, written by the window
  PropertyCell<bool> cell_3;     // 3
  PropertyCell<bool> cell_4;     // 4
  CallbackField<u32(KeyEvent)> key_event;     // slot 1: a key pressed
  CallbackField<u32(KeyEvent)> key_released;  // slot 2
  CallbackField<void()> slot_3;
  CallbackField<void()> slot_4;
  CallbackField<void(FocusEvent)> focus_changed;  // slot 5
  CallbackField<void()> slot_6;
  CallbackField<void()> slot_7;
  KeyScopeRuntimePart runtime_part;
  using R = CellsVecRecord;
  using fields = kit::Fields<&R::enabled, &R::has_focus, &R::cell_3, &R::cell_4, &R::key_event, &R::key_released, &R::slot_3, &R::slot_4, &R::focus_changed, &R::slot_6, &R::slot_7, &R::runtime_part>;
  void reset() { kit::release_fields(*this); }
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
  using R = Cells10StringRecord;
  using fields = kit::Fields<&R::width, &R::height, &R::text, &R::font_size, &R::font_weight, &R::color, &R::text_option_1, &R::text_option_2, &R::item_block>;
  void reset() { kit::release_fields(*this); }
};

// One paint (a rule).
struct Cells1PaintRecord {
  PropertyCell<Paint> paint;  // 1
  using R = Cells1PaintRecord;
  using fields = kit::Fields<&R::paint>;
  void reset() { kit::release_fields(*this); }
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
  using R = Cells6ImageRecord;
  using fields = kit::Fields<&R::image, &R::width, &R::height, &R::cell_4, &R::cell_5, &R::colorize, &R::window_state>;
  void reset() { kit::release_fields(*this); }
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
  using R = Cells14ImageRecord;
  using fields = kit::Fields<&R::image, &R::width, &R::height, &R::cell_4, &R::cell_5, &R::colorize, &R::cell_7, &R::cell_8, &R::natural_width, &R::natural_height, &R::cell_11, &R::cell_12, &R::cell_13, &R::cell_14>;
  void reset() { kit::release_fields(*this); }
};

// Shadow: three lengths, a colour, a fourth length (the blur).
struct Cells5Record {
  PropertyCell<f32> radius;    // 1
  PropertyCell<f32> offset_x;  // 2
  PropertyCell<f32> offset_y;  // 3
  PropertyCell<Color> color;   // 4
  PropertyCell<f32> blur;      // 5
  ItemRuntimeSlot window_state = {};
  using R = Cells5Record;
  using fields = kit::Fields<&R::radius, &R::offset_x, &R::offset_y, &R::color, &R::blur, &R::window_state>;
  void reset() { kit::release_fields(*this); }
};

// Clip: five numeric cells, the window's words, then the clip flag (cell 6).
struct Cells6Record {
  PropertyCell<f32> cell_1;  // 1
  PropertyCell<f32> cell_2;  // 2
  PropertyCell<f32> cell_3;  // 3
  PropertyCell<f32> cell_4;  // 4
  PropertyCell<f32> cell_5;  // 5
  ItemRuntimeSlot window_state = {};
  PropertyCell<bool> flag;  // 6
  using R = Cells6Record;
  using fields = kit::Fields<&R::cell_1, &R::cell_2, &R::cell_3, &R::cell_4, &R::cell_5, &R::window_state, &R::flag>;
  void reset() { kit::release_fields(*this); }
};

// A wrapper item with one cell (an opacity or an animated value).
struct Cell1Record {
  PropertyCell<f32> value;  // 1
  ItemRuntimeSlot window_state = {};
  using R = Cell1Record;
  using fields = kit::Fields<&R::value, &R::window_state>;
  void reset() { kit::release_fields(*this); }
};

// The window's own item, the root of a window or popup: fifteen cells.
struct Cells15ImageRecord {
  PropertyCell<f32> width;             // 1
  PropertyCell<f32> height;            // 2
  PropertyCell<F32x4> cell_3;          // 3: a 16-byte value
  PropertyCell<u64> cell_4;            // 4
  PropertyCell<u64> cell_5;            // 5
  PropertyCell<Paint> background;      // 6
  PropertyCell<CountedText> title;     // 7
  PropertyCell<bool> cell_8;           // 8
  PropertyCell<i32> cell_9;            // 9
  PropertyCell<bool> cell_10;          // 10
  PropertyCell<u8> cell_11;            // 11
  PropertyCell<Image> image;           // 12
  PropertyCell<CountedText> text_b;    // 13
  PropertyCell<i32> cell_14;           // 14
  PropertyCell<i32> cell_15;           // 15
  ItemRuntimeSlot window_state = {};
  using R = Cells15ImageRecord;
  using fields = kit::Fields<&R::width, &R::height, &R::cell_3, &R::cell_4, &R::cell_5, &R::background, &R::title, &R::cell_8, &R::cell_9, &R::cell_10, &R::cell_11, &R::image, &R::text_b, &R::cell_14, &R::cell_15, &R::window_state>;
  void reset() { kit::release_fields(*this); }
};

// The window's state handle of a viewport: made by misc::init_subrecord when the record is built
// (which may stop: the members built before it are released as the stop unwinds), handed back
// through drop::field_c at the reset or destruction. A move takes the handle and leaves 0, so a
// record moved into its allocation hands its handle back once.
class ViewportStateHandle {
 public:
  ViewportStateHandle() : handle_(misc::init_subrecord()) {}
  ViewportStateHandle(const ViewportStateHandle&) = delete;
  ViewportStateHandle& operator=(const ViewportStateHandle&) = delete;
  ViewportStateHandle(ViewportStateHandle&& o) noexcept : handle_(std::exchange(o.handle_, 0)) {}
  ViewportStateHandle& operator=(ViewportStateHandle&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, 0);
    }
    return *this;
  }
  ~ViewportStateHandle() { reset(); }

  void reset() noexcept { drop::field_c(handle_); }
  u64 value() const noexcept { return handle_; }  // 0 once handed back

 private:
  u64 handle_;
};

// Viewport: content offset and size (the offsets are 0 or negative), a flag, the callback the
// owner invokes when it moved the content, and the window's state handle.
struct CellsBoxedRecord {
  PropertyCell<f32> viewport_x;       // 1
  PropertyCell<f32> viewport_y;       // 2
  PropertyCell<f32> viewport_width;   // 3
  PropertyCell<f32> viewport_height;  // 4
  PropertyCell<bool> cell_5;          // 5
  CallbackField<void()> viewport_moved;
  ViewportStateHandle state;
  ItemRuntimeSlot window_state = {};
  using R = CellsBoxedRecord;
  using fields = kit::Fields<&R::viewport_x, &R::viewport_y, &R::viewport_width, &R::viewport_height, &R::cell_5, &R::viewport_moved, &R::state, &R::window_state>;
  void reset() { kit::release_fields(*this); }
};

// A list row's own item: the detail text with its flags, an enabled byte, and the callback the
// window runs when the row is chosen.
struct Cells2CallbackRecord {
  PropertyCell<StringWithTwoScalars> detail;  // 1
  PropertyCell<bool> enabled;                 // 2
  CallbackField<void()> callback;
  using R = Cells2CallbackRecord;
  using fields = kit::Fields<&R::detail, &R::enabled, &R::callback>;
  void reset() { kit::release_fields(*this); }
};

// A menu entry: the window's words, the label, the activation callback, three flags (the first is
// whether the entry can be chosen), an icon and a second text.
struct Cells6CallbackRecord {
  ItemRuntimeSlot window_state = {};
  PropertyCell<CountedText> text;    // 1
  CallbackField<void()> activated;
  PropertyCell<bool> flag_a;         // 2: enabled
  PropertyCell<bool> flag_b;         // 3
  PropertyCell<bool> flag_c;         // 4
  PropertyCell<Image> image;         // 5
  PropertyCell<CountedText> text_b;  // 6
  ItemRuntimeSlot window_data = {};
  using R = Cells6CallbackRecord;
  using fields = kit::Fields<&R::window_state, &R::text, &R::activated, &R::flag_a, &R::flag_b, &R::flag_c, &R::image, &R::text_b, &R::window_data>;
  void reset() { kit::release_fields(*this); }
};

// How the window's menus read a Cells6CallbackRecord entry: its label, its first flag, and its
// activation callback.
inline constexpr MenuEntryItemOps kMenuEntryItemOps{
    [](void* item) { return static_cast<Cells6CallbackRecord*>(item)->text.get(); },
    [](void* item) { return static_cast<Cells6CallbackRecord*>(item)->flag_a.get(); },
    [](void* item) { callbacks::invoke(static_cast<Cells6CallbackRecord*>(item)->activated); },
};
inline constexpr ItemKindOps kMenuEntryItemKind{"menu entry", 14, &kMenuEntryItemOps};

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
  using R = Cells15PathRecord;
  using fields = kit::Fields<&R::outline, &R::fill, &R::option_1, &R::stroke, &R::stroke_width, &R::option_2, &R::option_3, &R::option_4, &R::option_5, &R::option_6, &R::option_7, &R::option_8, &R::option_9, &R::option_10, &R::option_11, &R::item_block>;
  void reset() { kit::release_fields(*this); }
};

// --- Menus ----------------------------------------------------------------------------------

// A menu popup's menu item: no geometry; it owns the submenu the popup shows (by its id) and
// forwards the submenu's requests through its three slots.
struct MenuItemRecord {
  CallbackField<RowSourceRc(StringImageRecord)> menu_sub_menu;  // slot 1: an entry's sub-entries
  CallbackField<void(StringImageRecord)> menu_activated;        // slot 2: an entry chosen
  CallbackField<void(f32, f32)> menu_open_sub_popup;            // slot 3: show a submenu at a point
  PopupId sub_popup_id = 0;                                     // the submenu shown last; 0: none
  PropertyCell<bool> menu_flag;                                 // 1
  void reset() { kit::release(menu_sub_menu, menu_activated, menu_open_sub_popup, menu_flag); }
};
inline constexpr ItemKindOps kMenuItemKind{"menu item", 18};

}  // namespace ui

#include "ui/kit/text_items.h"
