// platform::HeadlessWindow: the window of the headless platform, behind a WindowPort.
//
//   WindowPort port = platform::make_headless_window({.tree_observer = true});
//   platform::HeadlessWindow& w = platform::headless_of(port);
//   w.paint_engine.fail = true;              // the next release_items answers an error
//   w.paint_engine.calls.size();             // one entry per release_items call
//   w.observer.calls.size();                 // one entry per items_released call
//
// It draws nothing: its paint engine and tree observer record what they are asked, so that tests
// (and the program's diagnostics) can read them.
#pragma once

#include "platform/core/memory_allocator.h"
#include "platform/window/window_internals.h"
#include "platform/window/window_port.h"

namespace ui::platform {

// One release_items or items_released call: the component and what its iterator yielded.
struct ReleaseCall {
  void* component;          // the InstanceRef's data address
  u64 remaining_at_start;   // what the fresh iterator reported before the first step
  u64 yielded;              // items the consumer took from it
  void* first_item;         // address of the first item yielded, null when none
};

struct RecordingPaintEngine {
  memory::Vector<ReleaseCall> calls;
  bool fail = false;  // answer release_items with an error
};

struct RecordingTreeObserver {
  memory::Vector<ReleaseCall> calls;
};

struct HeadlessOptions {
  bool tree_observer = false;  // whether the window has a tree observer
  // Whether the window keeps its logs (popups shown and closed, focus calls, items released,
  // menus offered, texts). Tests read them; a long-running program turns them off so that they
  // do not grow without end.
  bool keep_logs = true;
};

// The options of the windows that window::get_adapter creates on this thread.
HeadlessOptions& adapter_options() noexcept;

struct HeadlessWindow {
  WindowInternals internals;
  RecordingPaintEngine paint_engine;
  RecordingTreeObserver observer;
  bool has_tree_observer = false;
};

// A new headless window behind a WindowPort with strong 1.
WindowPort make_headless_window(HeadlessOptions options = {});

// The headless window behind a port; a port of another window kind stops through
// panic::unwrap_none.
HeadlessWindow& headless_of(const WindowPort& port);

}  // namespace ui::platform
