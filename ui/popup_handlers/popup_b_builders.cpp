// The builders of the twin entry dialogs, handlers of RootSectionB's first and third trios: each
// builds its popup, initialises the parts, installs its registrations in the order below, marks
// its constants, and shows it over the section (placement policy 2, the section's own item, flag
// false), keeping the id in the section's field for its type; after the show the chooser's
// watches and the entry's activation run.
#include "ui/components/entry_forms/popup_b_pair.h"

namespace ui {

void PopupB1::build_and_show(InstanceHandle section) {
  kit::build_and_show<PopupB1, &RootSectionB::popup_b1_id>(std::move(section), [](const kit::Install& in, PopupB1& r) {
    namespace R = form_registrations;
    install_layouts(in, r);
    in.bind(r.chosen_text, bind_18);
    in.bind(r.choice_caption, bind_19);
    in.bind(r.choice_width, &SharedBinding::bind_01<B>);
    in.bind(r.entry_caption, bind_20);
    in.bind(r.entry_width, &SharedBinding::bind_01<B>);
    install_panel(in, r);
    R::clear_frame(r.choice_frame);
    R::caption(in, r.choice_label, brush_24, bind_25, bind_26, bind_27);
    install_chooser(in, r, bind_28, bind_29, bind_30, bind_31);
    R::bound_frame(in, r.entry_frame, brush_32);
    R::caption(in, r.entry_label, brush_33, bind_34, bind_35, bind_36);
    R::field(in, r.entry, &handler_37, &handler_38, bind_39, bind_40, bind_41, bind_42);
    R::button(in, r.confirm_button, &handler_43, bind_44, bind_45, bind_46);
    R::button(in, r.cancel_button, handler_47, bind_48, bind_49, bind_50);
    mark_constants(r);
  });
}

void PopupB2::build_and_show(InstanceHandle section) {
  kit::build_and_show<PopupB2, &RootSectionB::popup_b2_id>(std::move(section), [](const kit::Install& in, PopupB2& r) {
    namespace R = form_registrations;
    install_layouts(in, r);
    kit::set(r.chosen_text, CountedText());
    in.bind(r.choice_caption, bind_18);
    in.bind(r.choice_width, &SharedBinding::bind_01<B>);
    in.bind(r.entry_caption, bind_19);
    in.bind(r.entry_width, &SharedBinding::bind_01<B>);
    in.bind(r.entered_text, bind_20);
    install_panel(in, r);
    R::bound_frame(in, r.choice_frame, brush_24);
    R::caption(in, r.choice_label, brush_25, bind_26, bind_27, bind_28);
    install_chooser(in, r, bind_29, bind_30, bind_31, bind_32);
    R::clear_frame(r.entry_frame);
    R::caption(in, r.entry_label, brush_33, bind_34, bind_35, bind_36);
    R::field(in, r.entry, &handler_37, nullptr, bind_38, bind_39, bind_40, bind_41);
    R::button(in, r.confirm_button, &handler_42, bind_43, bind_44, bind_45);
    R::button(in, r.cancel_button, handler_46, bind_47, bind_48, bind_49);
    mark_constants(r);
  });
}

}  // namespace ui
