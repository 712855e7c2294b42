// The handlers of panel two that open popups, each in the activated field of its trio.
#include "ui/panels/embedded10/embedded10.h"
#include "ui/popup_handlers/popup14_builder.h"
#include "ui/popup_handlers/twin_host_builders.h"

namespace ui {

// Opens Popup14 over the panel.
void Embedded10::closure_052(InstanceHandle self) { Popup14::build_and_show(std::move(self)); }
// Opens the date picker of Global05's cell 13 (TwinHostA).
void Embedded10::closure_062(InstanceHandle self) { list_popups::build_and_show<TwinHostA>(std::move(self)); }
// Opens the date picker of Global05's cell 3 (TwinHostB).
void Embedded10::closure_071(InstanceHandle self) { list_popups::build_and_show<TwinHostB>(std::move(self)); }

}  // namespace ui
