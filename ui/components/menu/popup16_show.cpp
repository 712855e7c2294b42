// Popup16: the show step, the hover timer, the activation of an entry and the submenu.
#include <cmath>

#include "platform/window/focus.h"
#include "platform/window/popup_service.h"
#include "ui/components/menu/popup16.h"
#include "ui/components/menu/popup16_entries.h"

namespace ui {
namespace {

using P16 = Popup16;

// The window internals of the popup's context; a missing context or window stops.
struct PopupWindow {
  WindowPort port;
  WindowInternals* internals() const { return port.internals(); }
};
PopupWindow window_of(Popup16& p) { return {kit::window_of(p.self_ref)}; }

// The menu item's locator: {popup, first child + 1}; an unset or dead self reference stops.
ItemLocator menu_item_locator(Popup16& p) { return kit::locator(p.self_ref, p.self_ref.first_child + 1); }

void timer_run(InstanceWeak& popup) { Popup16::timer_tick(popup); }
void timer_run_once(InstanceWeak&& popup) {
  InstanceWeak held(std::move(popup));
  Popup16::timer_tick(held);
}
using TimerCallback = timers::TimerCallbackOf<InstanceWeak, &timer_run, &timer_run_once>;
static_assert(sizeof(InstanceWeak) == 16 && alignof(InstanceWeak) == 8, "the timer's callback object: 16 bytes");

// width and height from the layout information: the preferred extent, within min and max.
void size_to_layout(Popup16& p) {
  const LayoutConstraints h = p.layout_info_horizontal.get();
  const LayoutConstraints v = p.layout_info_vertical.get();
  kit::set(p.root.width, std::fmin(std::fmax(h.preferred, h.min), h.max));
  kit::set(p.root.height, std::fmin(std::fmax(v.preferred, v.min), v.max));
}

}  // namespace

// --- Showing -----------------------------------------------------------------------------------

void Popup16::show_popup(InstanceHandle self) {
  Popup16& p = self.as<P16>();
  // The focus goes to the key item (first child).
  {
    const PopupWindow w = window_of(p);
    const ItemLocator key = kit::locator(p.self_ref, p.self_ref.first_child);
    window::set_focus_item(w.internals(), key, true, 0);
  }
  // The two watches, each with its own weak reference.
  self_handlers::set(&p.watch_a, &watch_timer, p.self_ref.self, 0);
  self_handlers::set(&p.watch_b, &watch_size, p.self_ref.self, 0);
  // The size the layout asks for, kept in step by the second watch from now on.
  size_to_layout(p);
  // The hover timer, started at once when a row already set the flag.
  update_timer(p);
}

void Popup16::watch_timer(InstanceHandle self) { update_timer(self.as<P16>()); }
void Popup16::watch_size(InstanceHandle self) { size_to_layout(self.as<P16>()); }

// --- The hover timer ---------------------------------------------------------------------------

void Popup16::update_timer(Popup16& p) {
  // The reads go to whoever runs this: the watch's evaluation, or nobody (the show step).
  BindingBox* const reader = current_binding();
  // Stopped while not running, started or not.
  if (!read_cell_13(&CurrentBindingScope::kKey, reader, &p.self_ref.self)) {
    timers::stop(p.timer.word);
    return;
  }
  // A timer running with this interval keeps its countdown.
  const TimerInterval interval =
      timers::from_milliseconds(read_cell_23(&CurrentBindingScope::kKey, reader, &p.self_ref.self));
  if (timers::is_running(p.timer.word) && timers::interval(p.timer.word) == interval) return;
  if (!tree::is_set(p.self_ref)) panic::unwrap_none("menu popup self reference not set");
  InstanceWeak weak = p.self_ref.self;
  // No list while the thread ends: no timer.
  TimerListSlot* slot = timers::timer_list_slot();
  TimerList* list = slot->state == 1 ? &slot->list : timers::init_timer_list(slot, 0);
  if (list == nullptr) return;
  // The timer replaces the previous one, whose id the field holds plus one (0: none).
  const timers::ExclusiveBorrow taken(*list);
  BoxedObject callback = TimerCallback::make(std::move(weak));
  const bool has_previous = p.timer.word != 0;
  const u64 previous = has_previous ? p.timer.word - 1 : 0;
  const u64 id = timers::start(list, has_previous, previous, 1, interval.seconds, interval.nanoseconds, std::move(callback));
  p.timer.word = id + 1;
}

void Popup16::timer_tick(InstanceWeak& popup) {
  const InstanceHandle self = popup.upgrade();
  if (!self) return;
  callbacks::invoke(self.as<P16>().timer_triggered);
}

void Popup16::on_timer(InstanceHandle self) {
  Popup16& p = self.as<P16>();
  // The delay is over; with nothing highlighted nothing opens.
  kit::set(p.timer_running, false);
  const i32 index = p.highlighted_index.get();
  if (index < 0) return;
  // An entry without sub-entries closes the submenu that is open; only the sub-entries decide
  // here, not whether the entry is enabled.
  const StringImageRecord entry = menu_rows::tracked_entry(p, index);
  if (!menu_entry::has_sub_entries(entry)) {
    kit::set(p.open_sub_index, -1);
    const PopupWindow w = window_of(p);
    const ItemLocator at = menu_item_locator(p);
    menu_item::close_sub_popup(&p.menu_item.sub_popup_id, w.port, at);
    return;
  }
  // An entry with sub-entries opens its submenu, read again as it is now.
  const StringImageRecord again = menu_rows::tracked_entry(p, index);
  const f32 y = p.highlighted_y.get();
  clear_flag_and_dispatch(p, again, y, p.highlighted_index.get());
}

// --- Activation --------------------------------------------------------------------------------

void Popup16::clear_flag_and_dispatch(Popup16& p, const StringImageRecord& entry, f32 y, i32 index) {
  // A pending hover delay ends here.
  kit::set(p.timer_running, false);
  const StringImageRecord copy = entry;
  if (!menu_entry::has_sub_entries(copy)) {
    // A plain entry: reported, then the popup asks to close.
    kit::set(p.open_sub_index, -1);
    callbacks::invoke(p.activated, copy);
    callbacks::invoke(p.close_requested);
    return;
  }
  // The submenu of this entry still shown: nothing more.
  if (std::fabs(static_cast<f64>(p.open_sub_index.get()) - static_cast<f64>(index)) < kIndexTolerance) {
    const PopupWindow w = window_of(p);
    const ItemLocator at = menu_item_locator(p);
    if (menu_item::sub_popup_shown(&p.menu_item.sub_popup_id, w.port, at)) return;
  }
  // This entry's submenu: its index, and the entries the owner gives for it.
  kit::set(p.open_sub_index, index);
  PropertyCell<RowSourceRc>::set_model(&p.sub_entries, callbacks::invoke_with_result(p.sub_menu, copy));
  // Beside the popup, at the entry's height.
  const f32 width = p.root.width.get();
  const F32Pair origin = p.menu_item_origin.get();
  callbacks::invoke(p.menu_item.menu_open_sub_popup, width, static_cast<f32>(f64{y} - f64{origin.second}));
}

void Popup16::forward_activated(InstanceHandle self, const StringImageRecord& entry) {
  Popup16& p = self.as<P16>();
  kit::set(p.open_sub_index, -1);
  callbacks::invoke(p.activated, entry);
  callbacks::invoke(p.close_requested);
}

RowSourceRc Popup16::forward_sub_menu(InstanceHandle self, const StringImageRecord& entry) {
  return callbacks::invoke_with_result(self.as<P16>().sub_menu, entry);
}

// --- The submenu -------------------------------------------------------------------------------

void Popup16::open_sub_popup(InstanceHandle self, const f32& x, const f32& y) {
  Popup16& parent = self.as<P16>();
  // The child, on the parent's context.
  InstanceHandle child = unwrap(create(tree::context_of(parent.self_ref)));
  Popup16& c = child.as<P16>();
  if (!tree::is_set(parent.self_ref)) panic::unwrap_none("menu popup self reference not set");
  const PopupWindow w = window_of(parent);
  // The child lists the submenu's entries (its own model binding goes).
  PropertyCell<RowSourceRc>::set_model(&c.entries, parent.sub_entries.get());
  // The child's requests go to the parent.
  callbacks::set_handler(c.sub_menu, HandlerRecord<RowSourceRc(StringImageRecord)>{&child_sub_menu, parent.self_ref.self});
  callbacks::set_handler(c.activated, HandlerRecord<void(StringImageRecord)>{&child_activated, parent.self_ref.self});
  callbacks::set_handler(c.close_requested, HandlerRecord<void()>{&child_close_requested, parent.self_ref.self});
  // The submenu shown before goes first.
  if (const PopupId previous = std::exchange(parent.menu_item.sub_popup_id, 0); previous != 0)
    popup::close(w.internals(), previous);
  // Owned by the parent's menu item.
  {
    const ItemLocator owner = menu_item_locator(parent);
    parent.menu_item.sub_popup_id = popup::show(w.internals(), child, x, y, 1, owner, true);
  }
  // Focus, watches and timer, as for the top menu.
  show_popup(std::move(child));
}

RowSourceRc Popup16::child_sub_menu(InstanceHandle parent, const StringImageRecord& entry) {
  return callbacks::invoke_with_result(parent.as<P16>().sub_menu, entry);
}
void Popup16::child_activated(InstanceHandle parent, const StringImageRecord& entry) {
  callbacks::invoke(parent.as<P16>().activated, entry);
}
void Popup16::child_close_requested(InstanceHandle parent) { callbacks::invoke(parent.as<P16>().close_requested); }

}  // namespace ui
