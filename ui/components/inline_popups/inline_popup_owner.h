// What the builders and close handlers of the inline message popups use of the component that
// shows them (the main window). An owner type names its fields by specialising the template:
//
//   template <> struct InlinePopupOwner<RootWindow> {         // ui/popup_handlers/root_inline_popups.h
//     static constexpr auto inline_popup02_id = &RootWindow::inline_popup02_id;  // one PopupId per type
//     ...                                        // _04, _06, _09, _11, _12, _13
//     static constexpr auto popup17_id = &RootWindow::popup17_id;          // the timer popup's id
//     static constexpr auto timer1_running = &RootWindow::timer_1_running; // PropertyCell<bool>
//     static constexpr auto message_number = &RootWindow::int_003;         // PropertyCell<i32>
//     static constexpr auto popup_text = &RootWindow::text_001;            // PropertyCell<CountedText>
//   };
//
// The owner also leads with its window item (the placements read its width and height) and has
// a set self reference `self_ref` with its context.
#pragma once

#include <utility>

#include "ui/kit/kit.h"

namespace ui {

template <class Owner>
struct InlinePopupOwner;

namespace inline_popups {

// The two steps before the builders of InlinePopup02 and InlinePopup11 build anything: the
// owner's timer-popup id is taken and zeroed and a non-zero one closed in the owner's window
// (missing context or window: a stop); then the running cell of the owner's first timer is set
// to true (its dependents are told only when it was false).
template <class Owner>
void close_popup17_and_run_timer(Owner& owner) {
  using F = InlinePopupOwner<Owner>;
  if (const PopupId id = std::exchange(owner.*F::popup17_id, 0); id != 0) {
    const WindowPort port = kit::window_of(owner.self_ref);
    popup::close(port.internals(), id);
  }
  kit::set(owner.*F::timer1_running, true);
}

}  // namespace inline_popups
}  // namespace ui
