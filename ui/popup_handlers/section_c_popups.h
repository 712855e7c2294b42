// The show operations of the list page's popups: each builds its popup under the page
// (RootSectionC), runs its post-creation step, closes the popup of the same type that the page
// still shows, shows the new one at its own position cells (placement policy 2, over the page's
// item) and keeps its id in the page's field for the type. The application calls them (the page
// has no control of its own that opens them); tests call them on a started main window.
//
//   show_component_type10(kit::part_handle(root, &root_record.section_c));
//   section.popup_id_type10;                  // the shown form's id; 0 once it closed itself
#pragma once

#include "platform/handles/instance.h"

namespace ui {

struct RootSectionC;
struct RootWindow;

// `section`: a strong handle whose data is the page's record (a part handle of the main window).
void show_popup_c1(InstanceHandle section);
void show_component_type10(InstanceHandle section);
void show_twin_popup_a(InstanceHandle section);
void show_twin_popup_b(InstanceHandle section);

// The same from the main window's own handle.
InstanceHandle section_c_handle(const InstanceHandle& root);

}  // namespace ui
