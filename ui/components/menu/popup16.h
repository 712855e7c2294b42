// Popup16: the menu popup. It lists the entries of its `entries` model as RepeatedRow19 rows (and
// RepeatedRow20 action rows over the same model), moves a highlight over them by keys and by the
// pointer, opens the submenu of an entry with sub-entries (a second Popup16, at once or after the
// highlight rested on the entry for `timer_interval_ms`), and reports a chosen entry through
// `activated`, then asks to be closed through `close_requested`.
//
//   InstanceHandle menu = unwrap(Popup16::create(context));     // bindings, handlers, constants
//   PropertyCell<RowSourceRc>::set_model(&menu.as<Popup16>().entries, model);  // the builder's rows
//   ...install activated / sub_menu / close_requested, popup::show(..., policy 1, ..., true)...
//   Popup16::show_popup(std::move(menu));   // focus to the key item, size, watches, timer
//
// Tree (node = item index where it is an item): 0 root {1 key item, 2 menu item, 3 shadow layer,
// 4 panel layer, 5 RepeatedRow20 rows (dynamic 1), 6 frame layer {7 RepeatedRow19 rows
// (dynamic 0)}}. Items 0, 1, 3, 4 and 6 cover the popup; the menu item has no geometry. Indices
// are node indices throughout.
//
// Beyond its fields and their bindings, the popup sizes itself. show_popup writes
// `width` and `height` from its layout information, and the second watch keeps them in step as
// the rows change; the first watch runs update_timer again whenever `timer_running` (or, while it
// runs, `timer_interval_ms`) changes, so the hover delay starts when a row sets the flag.
#pragma once

#include "platform/timers/timers.h"
#include "platform/window/self_handler.h"
#include "runtime/properties/menu_entry.h"
#include "runtime/properties/scoped_read.h"
#include "runtime/repeater/row_repeater.h"
#include "runtime/tree/cell_members.h"
#include "ui/kit/kit.h"

namespace ui {

struct RepeatedRow19;
struct RepeatedRow20;

struct Popup16 : kit::OwnDynamicNodes<Popup16> {
  Cells15ImageRecord root;          // item 0: width (1), height (2), root_paint (6), root_text (7)
  CellsVecRecord key_item;          // item 1: focus flags 1, 3, 4; key_event = key_pressed
  Cells5Record layer_a;             // shadow: radius 7, offset_y 8, blur 16, colour bound
  Cells4ArraysRecord layer_b;       // panel: paint, 1, 7, paint_4
  Cells6Record layer_c;             // frame: four 7s, 1, always-true flag
  MenuItemRecord menu_item;         // item 2: owns the submenu (sub_popup_id)
  PropertyCell<F32Pair> origin;     // the popup's origin in the window
  PropertyCell<i32> highlighted_index;  // -1: none
  PropertyCell<f32> highlighted_y;      // window y of the highlighted row (written by the row)
  PropertyCell<i32> open_sub_index;     // row whose submenu was opened last; -1: none
  PropertyCell<RowSourceRc> entries;    // StringImageRecord rows
  PropertyCell<LayoutConstraints> column_info_padded;
  PropertyCell<CountedArray<f32>> layout_cache;  // [index of row 0's y, index of row 0's height, ...]
  PropertyCell<LayoutConstraints> rows_info_across;
  PropertyCell<LayoutConstraints> rows_info_along;
  PropertyCell<LayoutConstraints> layout_info_horizontal;
  PropertyCell<LayoutConstraints> layout_info_vertical;
  PropertyCell<u64> timer_interval_ms;
  PropertyCell<bool> timer_running;
  PropertyCell<F32Pair> menu_item_origin;
  PropertyCell<RowSourceRc> sub_entries;  // the model of the submenu opened last
  CallbackField<void(StringImageRecord)> activated;
  CallbackField<void()> close_requested;
  CallbackField<void()> timer_triggered;
  CallbackField<RowSourceRc(StringImageRecord)> sub_menu;
  RowRepeater entry_rows;    // RepeatedRow19 rows, dynamic index 0 (node 7)
  RowRepeater entry_rows_b;  // RepeatedRow20 rows, dynamic index 1 (node 5)
  SelfHandlerField watch_a;  // re-runs update_timer
  SelfHandlerField watch_b;  // keeps width and height at the layout's size
  TimerField timer;          // 0: never started; else the timer's id + 1
  SelfRefBlock self_ref;     // no parent: the context is the window's

  // --- Constants of the description ---
  static constexpr u64 kTimerIntervalMs = 500;
  static constexpr f32 kMinWidth = 120;                           // K: the column's smallest width
  static constexpr f32 kGrowth[2] = {0, 0};                       // Q: preferred and stretch merged in
  static constexpr layout::BoxPadding kRowsPadding{5, 5};         // R
  static constexpr f32 kRowsSpacing = 0, kRowsPaddingBegin = 5;   // S (the end padding is 5)
  static constexpr f64 kIndexTolerance = 0.5;                     // row numbers are whole
  // Key texts of the window: previous, next, activate, open the submenu, close.
  static constexpr std::string_view kKeyPrevious = "\xEE\x80\x90", kKeyNext = "\xEE\x80\x91", kKeyActivate = "\n",
                                    kKeySubmenu = "\xEE\x80\x93", kKeyClose = "\xEE\x80\x9B";

  using fields = kit::Fields<
      &Popup16::root, &Popup16::key_item, &Popup16::layer_a, &Popup16::layer_b, &Popup16::layer_c, &Popup16::menu_item,
      &Popup16::origin, &Popup16::highlighted_index, &Popup16::highlighted_y, &Popup16::open_sub_index,
      &Popup16::entries, &Popup16::column_info_padded, &Popup16::layout_cache, &Popup16::rows_info_across,
      &Popup16::rows_info_along, &Popup16::layout_info_horizontal, &Popup16::layout_info_vertical,
      &Popup16::timer_interval_ms, &Popup16::timer_running, &Popup16::menu_item_origin, &Popup16::sub_entries,
      &Popup16::activated, &Popup16::close_requested, &Popup16::timer_triggered, &Popup16::sub_menu,
      &Popup16::entry_rows, &Popup16::entry_rows_b, &Popup16::watch_a, &Popup16::watch_b, &Popup16::timer,
      &Popup16::self_ref>;

  Popup16() = default;
  Popup16(Popup16&&) = default;
  ~Popup16() { kit::release_fields(*this); }

  // --- Repeaters: one refresh per call site, one factory per repeater ---
  static void refresh_repeater_1(Popup16& rec), refresh_repeater_2(Popup16& rec), refresh_repeater_3(Popup16& rec),
      refresh_repeater_4(Popup16& rec), refresh_repeater_5(Popup16& rec), refresh_repeater_6(Popup16& rec),
      refresh_repeater_7(Popup16& rec), refresh_repeater_8(Popup16& rec), refresh_repeater_9(Popup16& rec);

  // --- Item tree: dynamic 0 the entry rows (walk, span, instance copies), 1 the action rows ---
  using dynamic_nodes = kit::DynamicNodes<
      kit::rows<&Popup16::entry_rows, RepeatedRow19, &refresh_repeater_2, &refresh_repeater_7, &refresh_repeater_9>,
      kit::rows<&Popup16::entry_rows_b, RepeatedRow20, &refresh_repeater_1, &refresh_repeater_3, &refresh_repeater_8>>;
  static constexpr auto item_tree() {
    return kit::item<&Popup16::root>(
        kWindowItemKind, kit::item<&Popup16::key_item>(kKeyScopeKind), kit::item<&Popup16::menu_item>(kMenuItemKind),
        kit::item<&Popup16::layer_a>(kShadowKind), kit::item<&Popup16::layer_b>(kRectangleKind),
        kit::node<&Popup16::entry_rows_b>(),
        kit::item<&Popup16::layer_c>(kClipKind, kit::node<&Popup16::entry_rows>()));
  }

  // --- Creation and showing ---
  static Result<InstanceHandle> create(ContextRef context);
  static void show_popup(InstanceHandle self);
  static void update_timer(Popup16& rec);
  // The scoped reads of the timer's two cells, made with a given binding current (the watch that
  // runs update_timer), so that the watch comes to depend on them. Captured: the popup's own
  // InstanceWeak.
  static constexpr auto read_cell_13 = &CurrentBindingScope::read_cell<&Popup16::timer_running>;
  static constexpr auto read_cell_23 = &CurrentBindingScope::read_cell<&Popup16::timer_interval_ms>;
  static void timer_tick(InstanceWeak& popup);
  static void clear_flag_and_dispatch(Popup16& rec, const StringImageRecord& entry, f32 y, i32 index);

  // The entries a menu adapter lists at `level` (0: the menu's own), as a model of this popup's rows.
  static RowSourceRc entries_of(const MenuAdapterHandle& adapter, u32 level);

  // The context menu's handlers, bound to its menu adapter (one count each) or to the owner that
  // keeps the popup's id.
  static void set_menu_callback_1(CallbackField<void(StringImageRecord)>& field, MenuAdapterHandle adapter);
  static void set_menu_callback_3(CallbackField<RowSourceRc(StringImageRecord)>& field, MenuAdapterHandle adapter);
  template <class Owner, auto IdOf>  // IdOf(Owner&) -> the owner's PopupId& of this popup
  static void set_menu_callback_2(CallbackField<void()>& field, InstanceWeak owner);

  // --- Handlers ---
  static void on_timer(InstanceHandle self);
  static void forward_activated(InstanceHandle self, const StringImageRecord& entry);
  static RowSourceRc forward_sub_menu(InstanceHandle self, const StringImageRecord& entry);
  static void open_sub_popup(InstanceHandle self, const f32& x, const f32& y);
  static u32 key_pressed(InstanceHandle self, const KeyEvent& event);
  // A submenu's requests, bound to its parent popup.
  static RowSourceRc child_sub_menu(InstanceHandle parent, const StringImageRecord& entry);
  static void child_activated(InstanceHandle parent, const StringImageRecord& entry);
  static void child_close_requested(InstanceHandle parent);
  // The bodies of the two watches.
  static void watch_timer(InstanceHandle self);
  static void watch_size(InstanceHandle self);

  // --- Bindings ---
  static F32Pair bind_origin(InstanceHandle self);
  static F32Pair bind_menu_item_origin(InstanceHandle self);
  static RowSourceRc bind_entries(InstanceHandle self);
  static LayoutConstraints bind_column_info_padded(InstanceHandle self);
  static CountedArray<f32> bind_layout_cache(InstanceHandle self);
  static LayoutConstraints bind_rows_info_across(InstanceHandle self);
  static LayoutConstraints bind_rows_info_along(InstanceHandle self);
  static LayoutConstraints bind_layout_info_horizontal(InstanceHandle self);
  static LayoutConstraints bind_layout_info_vertical(InstanceHandle self);
  static Color bind_layer_a_color(InstanceHandle self);
  static Paint bind_layer_b_paint(InstanceHandle self);
  static Paint bind_layer_b_paint_4(InstanceHandle self);

  // --- ComponentOps members ---
  static void parent_link(InstanceRef, ItemWeak*) {}  // a popup has no parent item
  static constexpr auto layout_constraints =
      &SharedLayout::cells<&Popup16::layout_info_horizontal, &Popup16::layout_info_vertical>;
  // (0, 0, width, height) for the items that cover the popup, height read first; zero otherwise.
  static ItemRect* rect_of_items(ItemRect* out, InstanceRef self, u32 item);
  static constexpr tree::TableMember<tree::RectMember::cells, &rect_of_items> item_rect{};
};

// The entries of a menu adapter as this popup's rows.
template <>
struct MenuEntryTraits<StringImageRecord> {
  static StringImageRecord from(const MenuEntry& e);
};

template <class Owner, auto IdOf>
void Popup16::set_menu_callback_2(CallbackField<void()>& field, InstanceWeak owner) {
  // The close request: through the owner's id field, read and zeroed; a non-zero id is closed.
  // An owner that is gone (or none) closes nothing.
  struct Close {
    static void run(InstanceHandle o) {
      Owner& rec = o.as<Owner>();
      const PopupId id = std::exchange(IdOf(rec), 0);
      if (id == 0) return;
      const WindowPort port = kit::window_of(rec.self_ref);
      popup::close(port.internals(), id);
    }
  };
  callbacks::set_handler(field, HandlerRecord<void()>{&Close::run, std::move(owner)});
}

}  // namespace ui

// The row types the popup's nodes hold (their tables are instantiated with them).
#include "ui/components/menu/repeated_row19.h"
#include "ui/components/menu/repeated_row20.h"
