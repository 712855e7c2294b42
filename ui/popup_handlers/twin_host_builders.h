// Panel two's openers of its date pickers (its handlers closure_062 and closure_071, in the
// activated fields of its second and third trios): the picker built over the panel, its
// registrations, shown at its own position with policy 2 over the panel's item, the earlier one
// of the same picker closed by the id the panel keeps for it, the new id kept, then the self
// handler. The other picker and Popup14 are left as they are.
//
//   Embedded10::closure_062(panel)   // TwinHostA, kept in popup_id_p2_81
//   Embedded10::closure_071(panel)   // TwinHostB, kept in popup_id_p2_82
#pragma once

#include "ui/components/date_pickers/twin_host.h"
#include "ui/popup_handlers/list_popup_builders.h"
