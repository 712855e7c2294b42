// The handlers of panel two that open popups, each in the activated field of its trio.
#include "ui/panels/embedded10/embedded10.h"

namespace ui {

// Opens Popup14 once that popup lands.
void Embedded10::closure_052(InstanceHandle) {}
// Opens TwinHostA once that popup lands.
void Embedded10::closure_062(InstanceHandle) {}
// Opens TwinHostB once that popup lands.
void Embedded10::closure_071(InstanceHandle) {}

}  // namespace ui
