// The handlers of panel one that open popups, each in the activated field of its trio.
#include "ui/panels/embedded07/embedded07.h"
#include "ui/popup_handlers/list_popup_builders.h"

namespace ui {

// Opens CharListPopup1 once that popup lands.
void Embedded07::closure_044(InstanceHandle) {}
// Opens CharListPopup2 once that popup lands.
void Embedded07::closure_054(InstanceHandle) {}
// Opens ListPopup1 over the panel (its id in popup_id_p1_3).
void Embedded07::closure_065(InstanceHandle self) { list_popups::build_and_show<ListPopup1>(std::move(self)); }
// Opens ListPopup2 over the panel (its id in popup_id_p1_4).
void Embedded07::closure_074(InstanceHandle self) { list_popups::build_and_show<ListPopup2>(std::move(self)); }

}  // namespace ui
