#include "platform/window/headless_window.h"

#include "platform/window/event_loop.h"
#include "platform/window/popup_service.h"

namespace ui::platform {
namespace {

HeadlessWindow& window_of(void* object) { return *static_cast<HeadlessWindow*>(object); }

ReleaseCall consume(InstanceRef component, ItemTableIterator* items) {
  ReleaseCall call{component.data, items->remaining().lower, 0, nullptr};
  while (auto item = items->next()) {
    if (call.yielded == 0) call.first_item = item->item;
    ++call.yielded;
  }
  return call;
}

Status engine_release_items(void* engine, InstanceRef component, ItemTableIterator* items) {
  auto& e = *static_cast<RecordingPaintEngine*>(engine);
  if (e.fail) return std::unexpected(UiError::with_message("the paint engine could not release the items"));
  e.calls.push_back(consume(component, items));
  return {};
}

void observer_items_released(void* observer, InstanceRef component, ItemTableIterator* items) {
  static_cast<RecordingTreeObserver*>(observer)->calls.push_back(consume(component, items));
}

void release_nothing(void*) {}

constexpr PaintEngineOps kEngineOps{&release_nothing, 0, alignof(RecordingPaintEngine), {}, &engine_release_items};
constexpr TreeObserverOps kObserverOps{&release_nothing, 0, alignof(RecordingTreeObserver), {}, &observer_items_released};

// The popups and the native menu go first, while the window is still whole: their drops may
// reach back into it (a closing popup's drop closes the popups it owns).
void release_window(void* object) {
  HeadlessWindow& w = window_of(object);
  try {
    popup::close_all(&w.internals);
  } catch (...) {
    // A popup whose drop step stops cannot stop the window's release; what it still held is
    // released by the window's own drop below.
  }
  w.internals.state.native_menu.reset();
  w.~HeadlessWindow();
}
WindowInternals* internals(void* object) { return &window_of(object).internals; }
Status headless_show(void* object) { return show_headless(window_of(object).internals); }
Status headless_hide(void* object) { return hide_headless(window_of(object).internals); }
PaintEngine paint_engine(void* object) { return {&window_of(object).paint_engine, &kEngineOps}; }
TreeObserver tree_observer(void* object) {
  HeadlessWindow& w = window_of(object);
  return {w.has_tree_observer ? &w.observer : nullptr, &kObserverOps};
}

constexpr WindowPortOps kHeadlessOps{
    &release_window, sizeof(HeadlessWindow), alignof(HeadlessWindow), &internals, &headless_show, &headless_hide, {},
    &paint_engine, nullptr, &tree_observer};

}  // namespace

WindowPort make_headless_window(HeadlessOptions options) {
  HeadlessWindow window;
  window.has_tree_observer = options.tree_observer;
  window.internals.state.keep_logs = options.keep_logs;
  return WindowPort::make(std::move(window), &kHeadlessOps);
}

HeadlessOptions& adapter_options() noexcept {
  thread_local HeadlessOptions options;
  return options;
}

HeadlessWindow& headless_of(const WindowPort& port) {
  if (!port || port.operations() != &kHeadlessOps) panic::unwrap_none("not a headless window");
  return window_of(port.object());
}

}  // namespace ui::platform
