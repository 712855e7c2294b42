// The handlers of panel two that open popups, each in the activated field of its trio.
#include "ui/panels/embedded10/embedded10.h"
#include "ui/popup_handlers/popup14_builder.h"

namespace ui {

// Opens Popup14 over the panel.
void Embedded10::closure_052(InstanceHandle self) { Popup14::build_and_show(std::move(self)); }
// Opens TwinHostA once that popup lands.
void Embedded10::closure_062(InstanceHandle) {}
// Opens TwinHostB once that popup lands.
void Embedded10::closure_071(InstanceHandle) {}

}  // namespace ui
