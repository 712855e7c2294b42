// WindowState: what the headless window keeps besides its popup records: whether it is shown,
// the focus item, its metrics, its event loop's state, the native menu it shows, and logs of
// what it was asked, so that tests (and diagnostics) can read them.
//
//   WindowState& s = port.internals()->state;
//   s.shown;                      // window::show / window::hide
//   s.metrics.scale_factor;       // window::query_metric reads it, tracked
//   s.shown_popups.back().id;     // one entry per popup::show, in call order
//   s.focus_calls.size();         // one entry per window::set_focus_item
//
// Identities in the logs are header addresses, for comparison with a live handle's header()
// only; they are never dereferenced.
#pragma once

#include "platform/core/memory_allocator.h"
#include "platform/handles/instance.h"
#include "platform/layout/text_metrics.h"
#include "platform/text/counted.h"
#include "platform/window/menu.h"
#include "platform/window/popup_records.h"
#include "platform/window/tracked_value.h"

namespace ui {

// The item that has the keyboard focus: weak, so the focus never keeps a component alive.
struct FocusRecord {
  ItemWeak item;     // component empty: nothing has the focus
  u32 reason = 0;    // the code the last set_focus_item passed
};

struct FocusCall {
  const InstanceHeader* component;
  u32 index;
  bool set;     // the call's flag: true gives the item the focus, false takes it away
  u32 reason;
  bool moved;   // whether the focus changed
};

struct ShownPopup {
  PopupId id;
  const InstanceHeader* component;
  PopupPosition position;
  u32 placement_policy;
  const InstanceHeader* owner;  // the owner locator's component (null: none)
  u32 owner_index;
  bool flag;
};

struct NativeMenuOffer {
  const InstanceHeader* menu;   // the adapter's menu instance
  PopupPosition position;
  const InstanceHeader* owner;
  u32 owner_index;
  bool accepted;
};

// Metrics the window reports; set from outside (the platform, the program, a test). Both are
// read as tracked values, so bindings that use them follow a change.
struct WindowMetrics {
  TrackedValue<f32> scale_factor{1.0f};                          // device pixels per logical unit
  TrackedValue<f32> text_size{text_metrics::kDefaultFontSize};   // the window's base text size
};

struct EventLoopState {
  bool running = false;         // a loop of this window runs now
  bool quit_requested = false;  // the running loop ends at its next step
  u64 runs = 0;                 // loops started
  u64 timer_callbacks = 0;      // timer callbacks the loops ran
};

struct WindowState {
  bool keep_logs = true;  // the logs below are kept only while this is set
  bool shown = false;
  u64 show_calls = 0;
  u64 hide_calls = 0;
  FocusRecord focus;
  WindowMetrics metrics;
  EventLoopState loop;

  bool accept_native_menus = false;  // headless default: no native menu, the caller shows its own
  MenuAdapterHandle native_menu;     // the native menu shown (only when accepted)

  CountedText clipboard;   // what the text items' operations cut or copied last
  ItemWeak text_selection;  // the text item whose whole text is selected (empty: none)

  memory::Vector<ShownPopup> shown_popups;
  memory::Vector<FocusCall> focus_calls;
  memory::Vector<NativeMenuOffer> native_menu_offers;
  memory::Vector<CountedText> text_actions;
};

}  // namespace ui
