// Panel one's openers of its date pickers (its handlers of the fields on_065 and on_074): the
// picker built over the panel, its registrations, shown at its own position with policy 2 over
// the panel's item, the previous one closed by the id the panel keeps, the new id kept, then the
// self handler.
//
//   Embedded07::closure_065(panel)   // ListPopup1::build_and_show, kept in popup_id_p1_3
#pragma once

#include "ui/components/date_pickers/list_popup.h"

namespace ui::list_popups {

template <class Picker>
void build_and_show(InstanceHandle panel) {
  using Traits = typename Picker::Traits;
  kit::build_and_show<Picker, Traits::kIdField>(std::move(panel), &Picker::create);
}

}  // namespace ui::list_popups
