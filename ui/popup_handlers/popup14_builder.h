// Panel two's opener of Popup14 (its handler of on_052): the popup built over the panel, its
// registrations, shown at its own position with policy 2 over the panel's item, the previous
// one closed by the id the panel keeps, the new id kept, the key item focused.
//
//   in.handler(panel.on_052, &Popup14::build_and_show);   // panel two's init
#pragma once

#include "ui/components/list_rows/popup14.h"
#include "ui/components/list_rows/repeated_row12.h"
#include "ui/panels/embedded10/embedded10.h"

namespace ui {

inline void Popup14::build_and_show(InstanceHandle panel) {
  kit::build_and_show<Popup14, &Embedded10::popup_id_p2_80>(std::move(panel), &Popup14::create);
}

}  // namespace ui
