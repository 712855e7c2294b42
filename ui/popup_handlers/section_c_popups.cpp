/*
 * Each show function gives kit::build_and_show the page's handle, the page field for the popup's
 * id and a lambda that prepares the new record. The lambda registers first and then runs the
 * instance step, which gets only the popup's own handle. section_c_handle makes the page handle
 * these functions take from the main window's.
 */
#include "ui/popup_handlers/section_c_popups.h"

#include "ui/components/entry_forms/component_type10.h"
#include "ui/components/entry_forms/twin_popup.h"
#include "ui/main_window/root_window.h"

namespace ui {

void show_popup_c1(InstanceHandle section) {
  // The handle is moved into the call, so section must not be used after it.
  kit::build_and_show<PopupC1, &RootSectionC::popup_id_c1>(std::move(section), [](const kit::Install& in, PopupC1& r) {
    PopupC1::register_all(in, r);
    PopupC1::init_instance(in.self());
  });
}

void show_twin_popup_a(InstanceHandle section) {
  using Body = TwinPopup<TwinPopupA>;
  kit::build_and_show<TwinPopupA, &RootSectionC::popup_id_twin_a>(std::move(section),
                                                                   [](const kit::Install& in, TwinPopupA& r) {
                                                                     Body::register_all(in, r);
                                                                     Body::init_instance(in.self());
                                                                   });
}

void show_twin_popup_b(InstanceHandle section) {
  using Body = TwinPopup<TwinPopupB>;
  // Twin B has its own id field, so opening it leaves the id kept for twin A untouched.
  kit::build_and_show<TwinPopupB, &RootSectionC::popup_id_twin_b>(std::move(section),
                                                                   [](const kit::Install& in, TwinPopupB& r) {
                                                                     Body::register_all(in, r);
                                                                     Body::init_instance(in.self());
                                                                   });
}

void show_component_type10(InstanceHandle section) {
  kit::build_and_show<ComponentType10, &RootSectionC::popup_id_type10>(
      std::move(section), [](const kit::Install& in, ComponentType10& r) {
        ComponentType10::init(in, r);
        ComponentType10::post_init(in.self());
      });
}

InstanceHandle section_c_handle(const InstanceHandle& root) {
  // root must hold a RootWindow, because the address of section_c is taken inside that record.
  return kit::part_handle(root, &root.as<RootWindow>().section_c);
}

}  // namespace ui
