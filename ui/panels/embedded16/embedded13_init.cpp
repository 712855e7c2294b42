// Panel three's settings page (Embedded13): its init. Self reference, context and indices, the
// two title conditions, the six part inits in record order, the first field's error flag, the 49
// layout and text bindings in record order, then item by item in tree order the values, constants
// and handlers, and the constant marking.
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/panels/embedded16/embedded13.h"
#include "ui/panels/panel_families.h"

namespace ui {

namespace {

using P = Embedded13;
using C = panels::PanelConstants;

template <usize N>
constexpr kit::Closure<CountedText> global_text = &panels::global_text<P, N>;
constexpr kit::Closure<Paint> frame_paint = &panels::scheme_paint<P, C::kBoxLight, C::kBoxDark>;
constexpr kit::Closure<Paint> label_paint = &panels::scheme_paint<P, C::kTextLight, C::kTextDark>;

template <bool (*Body)(const InstanceWeak*)>
constexpr const BindingOps* condition = &ClosureBindingBox::kBodyOps<bool, Body>;

// A group's frame and clip: the frame's paint and radius, the clip's four radii and its flag.
void group(const kit::Install& in, Cells4ArraysRecord& frame, Cells6Record& clip) {
  in.bind(frame.background, frame_paint);
  kit::set(frame.border_radius, P::kFrameRadius);
  kit::set(clip.cell_1, P::kClipRadius);
  kit::set(clip.cell_2, P::kClipRadius);
  kit::set(clip.cell_3, P::kClipRadius);
  kit::set(clip.cell_4, P::kClipRadius);
  in.bind(clip.flag, &SharedBinding::const_false);
}
// A label: its colour, size, text and the two settings.
void label(const kit::Install& in, Cells16StringsRecord& l, kit::Closure<CountedText> caption) {
  in.bind(l.color, label_paint);
  kit::set(l.height, P::kRowHeight);
  in.bind(l.text, caption);
  kit::set(l.width, P::kLabelWidth);
  kit::set(l.cell_8, P::kLabelSetting);
  kit::set(l.cell_11, P::kLabelSetting);
}
// A field's frame: its border and radius, its border colour from the field's own error flag (the
// third field, which has no range, a fixed transparent one).
void entry_frame(const kit::Install& in, Cells4ArraysRecord& f, kit::Closure<Paint> border) {
  kit::set(f.border_width, P::kEntryFrameBorder);
  kit::set(f.border_radius, P::kEntryFrameRadius);
  in.bind(f.border_color, border);
}
void entry_frame(Cells4ArraysRecord& f, Paint border) {
  kit::set(f.border_width, P::kEntryFrameBorder);
  kit::set(f.border_radius, P::kEntryFrameRadius);
  kit::set(f.border_color, border);
}
// A cursor: current index, height, y, model, handler, width, x.
void selector(const kit::Install& in, ModelCursor& c, kit::Closure<i32> index,
              void (*selected)(InstanceHandle, const CountedText&), kit::Closure<f32> x) {
  in.bind(c.core.current_index, index);
  kit::set(c.height, P::kRowHeight);
  kit::set(c.y, 0.0f);
  in.bind(c.core.model, &P::selector_model);
  in.handler(c.core.current_changed, selected);
  kit::set(c.width, P::kControlWidth);
  in.bind(c.x, x);
}
// A field: handler, height, input type, text, width.
void entry(const kit::Install& in, Embedded04& e, void (*accepted)(InstanceHandle, const CountedText&),
           kit::Closure<CountedText> shown) {
  in.handler(e.input_line.on_accepted, accepted);
  kit::set(e.height, P::kRowHeight);
  kit::set(Embedded04::input_type_of(e), P::kEntryInputType);
  in.bind(Embedded04::text_of(e), shown);
  kit::set(e.width, P::kControlWidth);
}

// The fourteen cells of a label other than its text and colour.
void mark_label(Cells16StringsRecord& l) {
  kit::mark_constant(l.width, l.height, l.font_size, l.font_weight, l.cell_7, l.cell_8, l.text_b, l.cell_10, l.cell_11,
                     l.cell_12, l.cell_13, l.paint_b, l.cell_15, l.cell_16);
}

}  // namespace

void P::init(InstanceHandle part, ContextRef context) {
  kit::init_part<P>(std::move(part), std::move(context), kTreeIndex, kFirstChild, [](const kit::Install& in, P& p) {
    // The titles' conditions: each title not empty.
    in.bind_table(p.group_1_title_slot.condition, condition<&OutlinedBinding::text_equals_04<P, &P::group_1_title>>);
    in.bind_table(p.group_2_title_slot.condition, condition<&OutlinedBinding::text_equals_09<P, &P::group_2_title>>);
    // The parts, in record order.
    const InstanceHandle self = in.self();
    kit::init_embedded<&P::selector_1>(self, p);
    kit::init_embedded<&P::entry_1>(self, p);
    kit::init_embedded<&P::selector_2>(self, p);
    kit::init_embedded<&P::entry_2>(self, p);
    kit::init_embedded<&P::entry_3>(self, p);
    kit::init_embedded<&P::entry_4>(self, p);
    // No input error at the start.
    kit::set(p.input_error, false);
    // The layout cells and the text forwards among them, in record order.
    in.bind(p.group_1_layout_cache, &group_cache<1>);
    in.bind(p.group_1_layout_h, &group_h<1>);
    in.bind(p.group_1_layout_v, &group_v<1>);
    in.bind(p.group_1_title, global_text<237>);
    in.bind(p.group_1_body_layout_cache, &body_cache<1>);
    in.bind(p.group_1_body_layout_h, &body_h<1>);
    in.bind(p.group_1_body_layout_v, &body_v<1>);
    in.bind(p.row_1_text, global_text<93>);
    in.bind(p.row_1_layout_cache, &row_cache<1>);
    in.bind(p.row_1_layout_h, &row_h<1>);
    in.bind(p.row_1_layout_v, &row_v<1>);
    in.bind(p.row_2_text, global_text<84>);
    in.bind(p.row_2_layout_cache, &row_cache<2>);
    in.bind(p.row_2_layout_h, &row_h<2>);
    in.bind(p.row_2_layout_v, &row_v<2>);
    in.bind(p.row_3_text, global_text<94>);
    in.bind(p.row_3_layout_cache, &row_cache<3>);
    in.bind(p.row_3_layout_h, &row_h<3>);
    in.bind(p.row_3_layout_v, &row_v<3>);
    in.bind(p.group_2_layout_cache, &group_cache<2>);
    in.bind(p.group_2_layout_h, &group_h<2>);
    in.bind(p.group_2_layout_v, &group_v<2>);
    in.bind(p.group_2_title, global_text<242>);
    in.bind(p.group_2_body_layout_cache, &body_cache<2>);
    in.bind(p.group_2_body_layout_h, &body_h<2>);
    in.bind(p.group_2_body_layout_v, &body_v<2>);
    in.bind(p.row_4_text, global_text<133>);
    in.bind(p.row_4_layout_cache, &row_cache<4>);
    in.bind(p.row_4_layout_h, &row_h<4>);
    in.bind(p.row_4_layout_v, &row_v<4>);
    in.bind(p.row_5_text, global_text<132>);
    in.bind(p.row_5_layout_cache, &row_cache<5>);
    in.bind(p.row_5_layout_h, &row_h<5>);
    in.bind(p.row_5_layout_v, &row_v<5>);
    in.bind(p.row_6_text, global_text<134>);
    in.bind(p.row_6_layout_cache, &row_cache<6>);
    in.bind(p.row_6_layout_h, &row_h<6>);
    in.bind(p.row_6_layout_v, &row_v<6>);
    in.bind(p.panel_layout_cache, &panel_cache);
    in.bind(p.panel_layout_h, &panel_h);
    in.bind(p.panel_layout_v, &panel_v);
    in.bind(p.entry_1_layout_h, &entry_h<1>);
    in.bind(p.entry_1_layout_v, &entry_v<1>);
    in.bind(p.entry_2_layout_h, &entry_h<2>);
    in.bind(p.entry_2_layout_v, &entry_v<2>);
    in.bind(p.entry_3_layout_h, &entry_h<3>);
    in.bind(p.entry_3_layout_v, &entry_v<3>);
    in.bind(p.entry_4_layout_h, &entry_h<4>);
    in.bind(p.entry_4_layout_v, &entry_v<4>);
    // Item by item in tree order.
    group(in, p.group_1_frame, p.group_1_clip);
    label(in, p.label_1, global_text<93>);
    selector(in, p.selector_1, &selector_1_index, &on_selector_1, &selector_x<1>);
    label(in, p.label_2, global_text<84>);
    entry_frame(in, p.entry_1_frame, &frame_border<&P::input_error>);
    in.handler(p.entry_1.input_line.on_accepted, &on_entry_1);
    in.bind(Embedded04::enabled_of(p.entry_1), &entry_1_enabled);
    kit::set(p.entry_1.height, kRowHeight);
    kit::set(Embedded04::input_type_of(p.entry_1), kEntryInputType);
    in.bind(Embedded04::text_of(p.entry_1), &entry_1_text);
    kit::set(p.entry_1.width, kControlWidth);
    label(in, p.label_3, global_text<94>);
    selector(in, p.selector_2, &selector_2_index, &on_selector_2, &selector_x<3>);
    group(in, p.group_2_frame, p.group_2_clip);
    label(in, p.label_4, global_text<133>);
    entry_frame(in, p.entry_2_frame, &frame_border<&P::entry_2_error>);
    entry(in, p.entry_2, &on_entry_2, &entry_2_text);
    label(in, p.label_5, global_text<132>);
    entry_frame(p.entry_3_frame, kit::solid(kTransparent));
    entry(in, p.entry_3, &on_entry_3, &entry_3_text);
    label(in, p.label_6, global_text<134>);
    entry_frame(in, p.entry_4_frame, &frame_border<&P::entry_4_error>);
    entry(in, p.entry_4, &on_entry_4, &entry_4_text);
    // The cells with a fixed value or no binding. The frame borders of the fields with a range
    // follow their error flags; the third field's is fixed.
    kit::mark_constant(p.group_1_frame.border_width, p.group_1_frame.border_radius, p.group_1_frame.border_color);
    kit::mark_constant(p.group_1_clip.cell_1, p.group_1_clip.cell_2, p.group_1_clip.cell_3, p.group_1_clip.cell_4,
                       p.group_1_clip.cell_5);
    mark_label(p.label_1);
    mark_label(p.label_2);
    kit::mark_constant(p.entry_1_frame.background, p.entry_1_frame.border_width, p.entry_1_frame.border_radius);
    mark_label(p.label_3);
    kit::mark_constant(p.group_2_frame.border_width, p.group_2_frame.border_radius, p.group_2_frame.border_color);
    kit::mark_constant(p.group_2_clip.cell_1, p.group_2_clip.cell_2, p.group_2_clip.cell_3, p.group_2_clip.cell_4,
                       p.group_2_clip.cell_5);
    mark_label(p.label_4);
    kit::mark_constant(p.entry_2_frame.background, p.entry_2_frame.border_width, p.entry_2_frame.border_radius);
    mark_label(p.label_5);
    kit::mark_constant(p.entry_3_frame.background, p.entry_3_frame.border_width, p.entry_3_frame.border_radius,
                       p.entry_3_frame.border_color);
    mark_label(p.label_6);
    kit::mark_constant(p.entry_4_frame.background, p.entry_4_frame.border_width, p.entry_4_frame.border_radius);
    for (ModelCursor* c : {&p.selector_1, &p.selector_2}) kit::mark_constant(c->height, c->y, c->width, c->aux_value);
    for (Embedded04* e : {&p.entry_1, &p.entry_2, &p.entry_3, &p.entry_4}) {
      kit::mark_constant(e->height, e->width, e->preset_value, e->x, e->y);
    }
  });
}

}  // namespace ui
