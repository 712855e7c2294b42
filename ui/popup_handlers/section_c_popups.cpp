#include "ui/popup_handlers/section_c_popups.h"

#include "ui/components/component_type10.h"
#include "ui/main_window/root_window.h"

namespace ui {

void show_component_type10(InstanceHandle section) {
  kit::build_and_show<ComponentType10, &RootSectionC::popup_id_type10>(
      std::move(section), [](const kit::Install& in, ComponentType10& r) {
        ComponentType10::init(in, r);
        ComponentType10::post_init(in.self());
      });
}

InstanceHandle section_c_handle(const InstanceHandle& root) {
  return kit::part_handle(root, &root.as<RootWindow>().section_c);
}

}  // namespace ui
