// The handlers of panel one that open popups, each in the activated field of its trio.
#include "ui/panels/embedded07/embedded07.h"

namespace ui {

// Opens CharListPopup1 once that popup lands.
void Embedded07::closure_044(InstanceHandle) {}
// Opens CharListPopup2 once that popup lands.
void Embedded07::closure_054(InstanceHandle) {}
// Opens ListPopup1 once that popup lands.
void Embedded07::closure_065(InstanceHandle) {}
// Opens ListPopup2 once that popup lands.
void Embedded07::closure_074(InstanceHandle) {}

}  // namespace ui
