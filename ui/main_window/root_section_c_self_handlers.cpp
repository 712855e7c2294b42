// The list page's four self handlers: installed as the start-up requires; they watch nothing.
#include "ui/kit/unwatched_self_handler.h"
#include "ui/main_window/root_sections.h"

namespace ui {

// Every setter here hands its caller's field, section handle and flags to self_handlers::set with
// the same function, so which handler gets installed depends on the field passed in, not on the
// setter's number.
void RootSectionC::set_self_handler_1(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &kit::watch_nothing, std::move(section), flags);
}
// The section handle is taken by value and moved on, so it must not be read after the call.
void RootSectionC::set_self_handler_2(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &kit::watch_nothing, std::move(section), flags);
}
void RootSectionC::set_self_handler_3(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &kit::watch_nothing, std::move(section), flags);
}
// The flags are passed through unchanged and unchecked.
void RootSectionC::set_self_handler_4(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &kit::watch_nothing, std::move(section), flags);
}

}  // namespace ui
