// Stand-ins of the list page (RootSectionC) until its own watches land: the four self handlers
// are installed as the start-up requires but act on nothing.
#include "ui/main_window/root_sections.h"

namespace ui {
namespace {
void nothing_watched(InstanceHandle) {}
}  // namespace

void RootSectionC::set_self_handler_1(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &nothing_watched, std::move(section), flags);
}
void RootSectionC::set_self_handler_2(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &nothing_watched, std::move(section), flags);
}
void RootSectionC::set_self_handler_3(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &nothing_watched, std::move(section), flags);
}
void RootSectionC::set_self_handler_4(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &nothing_watched, std::move(section), flags);
}

}  // namespace ui
