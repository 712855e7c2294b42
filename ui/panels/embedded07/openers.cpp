// The handlers of panel one that open popups, each in the activated field of its trio.
#include "ui/panels/embedded07/embedded07.h"
#include "ui/components/char_lists/char_list_popup2_rows.h"
#include "ui/popup_handlers/char_list_popup1_builder.h"
#include "ui/popup_handlers/char_list_popup2_builder.h"
#include "ui/popup_handlers/list_popup_builders.h"

namespace ui {

// Opens CharListPopup1 (its builder tells the application first, through Global03's slot 5).
void Embedded07::closure_044(InstanceHandle self) { CharListPopup1::build_and_show(std::move(self)); }
// Opens CharListPopup2: the application is told first (Global03's slot 6, taken out, called and
// put back; no context: a stop), then the popup is built and shown.
void Embedded07::closure_054(InstanceHandle self) {
  callbacks::invoke(kit::globals_of(self.as<Embedded07>().self_ref).global03->callback<CharListPopup2Rows::kOpenedSlot>());
  CharListPopup2::build_and_show(std::move(self));
}
// Opens ListPopup1 over the panel (its id in popup_id_p1_3).
void Embedded07::closure_065(InstanceHandle self) { list_popups::build_and_show<ListPopup1>(std::move(self)); }
// Opens ListPopup2 over the panel (its id in popup_id_p1_4).
void Embedded07::closure_074(InstanceHandle self) { list_popups::build_and_show<ListPopup2>(std::move(self)); }

}  // namespace ui
