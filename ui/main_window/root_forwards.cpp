// The root's small handlers that connect one of its callback fields to another or to its first
// timer: a forward to the application's field (the invocation protocol of callbacks::invoke:
// take the handler out, call it, stop if it was refilled, put it back), and the resume of the
// first timer, which the action popup pauses.
#include "ui/main_window/root_names.h"

namespace ui {

void RootWindow::closure_198(InstanceHandle h) { callbacks::invoke(h.as<RootWindow>().callback_25); }
void RootWindow::closure_215(InstanceHandle h) { h.as<RootWindow>().timer_1_running.set(true); }

}  // namespace ui
