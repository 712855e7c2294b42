// The registrations and constant marks that every framed-row form repeats, one body each: the
// section A forms (Popup03, PopupA1/A2), the entry dialogs (PopupB1/B2), the list page's popups
// (PopupC1, TwinPopupA/B) and ComponentType10. Such a form is a window item over a shadow and a
// panel, a header part (Embedded05), framed rows of a caption and an input, and ConditionalTrio
// buttons. Each type keeps its own order of registration and calls these blocks where its order
// has them; a block registers its cells in the order written here and nothing else.
//
//   form_registrations::panel<T>(in, r.panel_shadow, r.panel, r.header, r.popup_x, r.popup_y,
//                                {F::kWidth, &x, &y, &panel_paint, &title, &header_y});
//   form_registrations::clear_frame(r.row_1_frame);               // border clear, radius 4, width 1
//   form_registrations::caption(in, r.row_1_label, &paint, &height, &text, &width);
//   form_registrations::field(in, r.field_1_input, &edited, nullptr, &placeholder, &text, &width, &x);
//   form_registrations::button(in, r.confirm_button, &confirm, &text, &width, &pos);
//   ... every registration, then:
//   form_registrations::mark_panel(r.root_item, r.panel_shadow, r.panel, r.header);
//   form_registrations::mark_row(r.row_1_frame, true, r.row_1_label);
//   form_registrations::mark_button(r.confirm_button);
//
// The closures are plain function pointers: installing a block allocates what its bindings and
// handlers allocate, nothing more.
#pragma once

#include "ui/components/inline_shape.h"
#include "ui/kit/kit.h"
#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded04.h"
#include "ui/parts/embedded05.h"

namespace ui::form_registrations {

inline constexpr f32 kFrameRadius = 4, kFrameBorder = 1;  // a framed row's border
inline constexpr f32 kPanelRadius = 8;
inline constexpr f32 kHeaderX = 14;
inline constexpr f32 kButtonHeight = 30;
inline constexpr f32 kFieldHeight = 30, kFieldY = 2;  // an input in its framed row
inline constexpr i32 kCaptionOption1 = 2, kCaptionOption2 = 1;

// What the panel block sets and binds besides its cells: the window item's width, the position
// closures, the panel's paint, the header's title and its y.
struct PanelBindings {
  f32 width;
  kit::Closure<f32> x, y;
  kit::Closure<Paint> paint;
  kit::Closure<CountedText> title;
  kit::Closure<f32> header_y;
};

// The window item's width, the position (x, then y), the shadow's five constants, the panel's
// paint and radius, then the header: title, width (the record's width less 28), x and y.
template <class R>
void panel(const kit::Install& in, R& r, Cells5Record& shadow, Cells4ArraysRecord& box, Embedded05& header,
           PropertyCell<f32>& popup_x, PropertyCell<f32>& popup_y, const PanelBindings& with) {
  kit::set(r.root_item.width, with.width);
  in.bind(popup_x, with.x);
  in.bind(popup_y, with.y);
  InlineShape::set_shadow(shadow);
  in.bind(box.background, with.paint);
  kit::set(box.border_radius, kPanelRadius);
  in.bind(header.title, with.title);
  in.bind(header.width, &SharedBinding::bind_01<R>);
  kit::set(header.x, kHeaderX);
  in.bind(header.y, with.header_y);
}

// A framed row's border: its colour (clear, or bound to a closure), then its radius and width.
inline void clear_frame(Cells4ArraysRecord& frame) {
  kit::set(frame.border_color, kit::solid(0x00000000));
  kit::set(frame.border_radius, kFrameRadius);
  kit::set(frame.border_width, kFrameBorder);
}
inline void bound_frame(const kit::Install& in, Cells4ArraysRecord& frame, kit::Closure<Paint> border) {
  in.bind(frame.border_color, border);
  kit::set(frame.border_radius, kFrameRadius);
  kit::set(frame.border_width, kFrameBorder);
}

// A row's caption: colour, height, the first text option, the text, the second option, width.
inline void caption(const kit::Install& in, Cells10StringRecord& label, kit::Closure<Paint> colour,
                    kit::Closure<f32> height, kit::Closure<CountedText> text, kit::Closure<f32> width) {
  in.bind(label.color, colour);
  in.bind(label.height, height);
  kit::set(label.text_option_1, kCaptionOption1);
  in.bind(label.text, text);
  kit::set(label.text_option_2, kCaptionOption2);
  in.bind(label.width, width);
}

// A row's input field: its edit handler, its height, its key filter (none: nullptr), its
// placeholder, its text, its width and x in the row, its y.
inline void field(const kit::Install& in, Embedded04& f, void (*edited)(InstanceHandle, const CountedText&),
                  u32 (*key_filter)(InstanceHandle, const KeyEvent&), kit::Closure<CountedText> placeholder,
                  kit::Closure<CountedText> text, kit::Closure<f32> width, kit::Closure<f32> x) {
  in.handler(f.input_line.on_edited, edited);
  kit::set(f.height, kFieldHeight);
  if (key_filter != nullptr) in.handler(f.input_line.on_key_pressed, key_filter);
  in.bind(f.input_line.placeholder_text, placeholder);
  in.bind(Embedded04::text_of(f), text);
  in.bind(f.width, width);
  in.bind(f.x, x);
  kit::set(f.y, kFieldY);
}

// A button: its activation handler, its height, then its text, width and position along the row.
inline void button(const kit::Install& in, ConditionalTrio& b, void (*activated)(InstanceHandle),
                   kit::Closure<CountedText> text, kit::Closure<f32> width, kit::Closure<f32> pos) {
  in.handler(b.activated, activated);
  kit::set(b.height, kButtonHeight);
  in.bind(b.text, text);
  in.bind(b.width, width);
  in.bind(b.pos_a, pos);
}

// --- Marks, after every registration ------------------------------------------------------------

// The window item, shadow and panel (InlineShape::mark_frame), then the header's x.
inline void mark_panel(Cells15ImageRecord& root, Cells5Record& shadow, Cells4ArraysRecord& box, Embedded05& header) {
  InlineShape::mark_frame(root, shadow, box);
  kit::mark_constant(header.x);
}
// A caption's font size and weight and its two text options.
inline void mark_caption(Cells10StringRecord& c) {
  kit::mark_constant(c.font_size, c.font_weight, c.text_option_1, c.text_option_2);
}
// A framed row: the frame's background, its border colour when that is a constant, radius and
// width; then its caption.
inline void mark_row(Cells4ArraysRecord& frame, bool constant_border, Cells10StringRecord& label) {
  kit::mark_constant(frame.background);
  if (constant_border) kit::mark_constant(frame.border_color);
  kit::mark_constant(frame.border_radius, frame.border_width);
  mark_caption(label);
}
// A button's height and the four inputs that the forms leave at their defaults.
inline void mark_button(ConditionalTrio& b) { kit::mark_constant(b.height, b.aux_length, b.icon, b.flat, b.pos_b); }

}  // namespace ui::form_registrations
