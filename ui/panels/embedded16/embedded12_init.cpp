// Embedded12's init: self reference, context and indices (560 / 561), the eleven conditions in
// slot order, the ten part inits in record order, the layout bindings in the order of their
// cells, then element by element (the description's order) its value bindings, its constants
// and a part's handler; last the 150 constant marks.
#include "ui/panels/embedded16/embedded12.h"

#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/panels/panel_families.h"

namespace ui {

namespace {

using P = Embedded12;
using B = OutlinedBinding;

// Each closure is built from a plain function address, so the cell and the element number have to
// be template arguments. A layout cache holds two elements per item, position then size: item i
// sits at 2i and 2i + 1. In a row of a label and a selector, the selector is item 1, so its x is
// element 2 and its width element 3.
template <auto Cache, u64 K>
constexpr kit::Closure<f32> at = &panels::cache_element<P, Cache, K>;
// N is the text's number among the global texts. The layout closures ask for the same numbers
// through text_of: section_1_label's caption and the cell section_1_row_text both use 129.
// Renumbering a caption here leaves that cell on the old text unless its closure is changed as
// well.
template <usize N>
constexpr kit::Closure<CountedText> global_text = &panels::global_text<P, N>;
constexpr kit::Closure<Paint> section_paint = &panels::scheme_paint<P, P::kSectionDark, P::kSectionLight>;
constexpr kit::Closure<Paint> text_paint = &panels::scheme_paint<P, P::kTextDark, P::kTextLight>;

template <bool (*Body)(const InstanceWeak*)>
void condition(const kit::Install& in, ConditionalSlot& slot) {
  // The predicate is a template argument and takes a pointer to a weak instance, so the binding is
  // given in.weak() and not the strong handle that init passes to the embedded parts.
  B::install<bool, Body>(&slot.condition, in.weak());
}

// A section: its rounded background (paint bound, radius 8) and its clip (radii 8, not clipping).
void section(const kit::Install& in, Cells4ArraysRecord& box, Cells6Record& clip) {
  in.bind(box.background, section_paint);
  kit::set(box.border_radius, P::kRadius);
  // The flag is bound to a constant closure where the radii are set as values. That is why
  // mark_section lists the four radii but not the flag.
  in.bind(clip.flag, &SharedBinding::const_false);
  kit::set(clip.cell_1, P::kRadius);
  kit::set(clip.cell_2, P::kRadius);
  kit::set(clip.cell_3, P::kRadius);
  kit::set(clip.cell_4, P::kRadius);
}
// A label: height, text and colour bound; width 240, settings 8 and 11 set to 1.
void label(const kit::Install& in, Cells16StringsRecord& l, kit::Closure<f32> height, kit::Closure<CountedText> caption) {
  in.bind(l.height, height);
  in.bind(l.text, caption);
  in.bind(l.color, text_paint);
  // The layout pins the label to this same constant along its row (minimum and maximum both
  // kLabelWidth), so the width is set once and the row cache's element 1 is not read for it. A
  // different width here would no longer match the x solved for the selector beside it.
  kit::set(l.width, P::kLabelWidth);
  kit::set(l.cell_8, 1);
  kit::set(l.cell_11, 1);
}
// A simple text item: width, height, text and colour bound.
void simple_text(const kit::Install& in, Cells10StringRecord& t, kit::Closure<f32> width, kit::Closure<f32> height,
                 kit::Closure<CountedText> caption) {
  // Width comes in as a closure because the callers differ: the information text takes its width
  // from its row's cache, the four lines of the third section share line_width.
  in.bind(t.width, width);
  in.bind(t.height, height);
  in.bind(t.text, caption);
  in.bind(t.color, text_paint);
}
// Whether the init sets a selector's enabled flag (true, over the part's own binding) or leaves
// the part's binding in place.
enum class Enabled { kPartsOwn, kSetTrue };
// A selector's geometry (height, width, x bound), then its constants (the enabled flag where
// asked, y 0), then its handler.
void selector_place(const kit::Install& in, ModelCursor& c, kit::Closure<f32> height, kit::Closure<f32> width,
                    kit::Closure<f32> x, Enabled enabled, void (*selected)(InstanceHandle, const CountedText&)) {
  in.bind(c.height, height);
  in.bind(c.width, width);
  in.bind(c.x, x);
  // This has to run after init_embedded, because the part's own init installs the binding that the
  // value replaces. With kPartsOwn nothing is written and that binding goes on deciding the flag.
  if (enabled == Enabled::kSetTrue) kit::set(c.core.key_item.enabled, true);
  kit::set(c.y, 0.0f);
  in.handler(c.core.current_changed, selected);
}
// A button: height, caption and x bound; y 0 and its width; its handler.
void button(const kit::Install& in, ConditionalTrio& t, kit::Closure<f32> height, kit::Closure<CountedText> caption,
            kit::Closure<f32> x, f32 width, void (*clicked)(InstanceHandle)) {
  in.bind(t.height, height);
  in.bind(t.text, caption);
  // The row cache supplies x and nothing else for a button: the calls below read its elements 0, 2
  // and 4. The width is a constant from kButtonWidths, so the solved sizes at 1, 3 and 5 are not
  // used here.
  in.bind(t.pos_a, x);
  kit::set(t.pos_b, 0.0f);
  kit::set(t.width, width);
  in.handler(t.activated, clicked);
}

// The constant marks of one element: a section's background and clip, a label, a simple text,
// a selector, a button (the cells set and the cells left at their defaults, in record order).
void mark_section(Cells4ArraysRecord& box, Cells6Record& clip) {
  // Eight cells. The five radii and corner cells with a value come from section(); border_width,
  // border_color and cell_5 are not written in this init and are marked at their defaults. The
  // bound cells, background and flag, are left out because their values come from closures.
  kit::mark_constant(box.border_width, box.border_radius, box.border_color, clip.cell_1, clip.cell_2, clip.cell_3,
                     clip.cell_4, clip.cell_5);
}
void mark_label(Cells16StringsRecord& l) {
  // Thirteen cells, of which label() sets three (width, cell_8, cell_11); the other ten keep their
  // defaults. Height, text and colour are bound, so they must stay off this list.
  kit::mark_constant(l.width, l.font_size, l.font_weight, l.cell_7, l.cell_8, l.text_b, l.cell_10, l.cell_11,
                     l.cell_12, l.cell_13, l.paint_b, l.cell_15, l.cell_16);
}
void mark_simple_text(Cells10StringRecord& t) {
  kit::mark_constant(t.font_size, t.font_weight, t.text_option_1, t.text_option_2);
}
// Height, width and x are missing because they follow the layout caches; y was set to 0 by
// selector_place.
void mark_selector(ModelCursor& c) { kit::mark_constant(c.y, c.aux_value); }
void mark_button(ConditionalTrio& t) { kit::mark_constant(t.pos_b, t.aux_length, t.icon, t.flat, t.width); }

}  // namespace

// The order of the steps matters. The embedded parts are initialised before the element code,
// since that code replaces bindings and values inside them, and the marks come after every set so
// that a cell has its final value when it is declared constant. The handles are moved into
// init_part; the body works through the Install and the reference it is given.
void P::init(InstanceHandle part, ContextRef context) {
  kit::init_part<P>(std::move(part), std::move(context), kTreeIndex, kFirstChild, [](const kit::Install& in, P& p) {
    // The eleven conditions, in slot order.
    condition<&B::text_equals_03<P, &P::section_1_body_text>>(in, p.if_part_37_slot);
    // Slots 37, 38, 45, 46 and 47 hold the titles of sections 1 to 5, slots 39 to 42 belong to the
    // information row, and 43 and 44 to the second body. This predicate reads section_2_body_text,
    // which gets its closure further down, so its answer is meaningful only once that binding is
    // in place.
    condition<&B::text_equals_13<P, &P::section_2_body_text>>(in, p.if_part_38_slot);
    condition<&B::bind_15<P>>(in, p.if_part_39_slot);
    condition<&B::bind_29<P>>(in, p.if_part_40_slot);
    condition<&B::bind_14<P>>(in, p.if_part_41_slot);
    condition<&B::bind_08<P>>(in, p.if_part_42_slot);
    condition<&B::bind_24<P>>(in, p.if_part_43_slot);
    condition<&B::text_equals_14<P>>(in, p.if_part_44_slot);
    condition<&B::text_equals_12<P, &P::section_3_body_text>>(in, p.if_part_45_slot);
    condition<&B::text_equals_01<P, &P::section_4_body_text>>(in, p.if_part_46_slot);
    condition<&B::text_equals_11<P, &P::section_5_body_text>>(in, p.if_part_47_slot);

    // The ten parts, in record order, at the indices the tree gives them.
    const InstanceHandle self = in.self();
    // The member pointer tells init_embedded which part to set up. Record order is not screen
    // order: selectors 3 and 4 come after all six buttons although the element code reaches them
    // in section 5.
    kit::init_embedded<&P::selector_1>(self, p);
    kit::init_embedded<&P::selector_2>(self, p);
    kit::init_embedded<&P::button_1>(self, p);
    kit::init_embedded<&P::button_2>(self, p);
    kit::init_embedded<&P::button_3>(self, p);
    kit::init_embedded<&P::button_4>(self, p);
    kit::init_embedded<&P::button_5>(self, p);
    kit::init_embedded<&P::button_6>(self, p);
    kit::init_embedded<&P::selector_3>(self, p);
    kit::init_embedded<&P::selector_4>(self, p);

    // The layout bindings, in the order of their cells.
    in.bind(p.section_1_layout_cache, &closure_001);
    // Each box has three cells: the cache with its items' solved positions and sizes, and the
    // constraints it reports horizontally (h) and vertically (v). The closure numbers follow the
    // cells, so a cell added in the middle shifts the pairing of those after it.
    in.bind(p.section_1_layout_h, &closure_002);
    in.bind(p.section_1_layout_v, &closure_003);
    // The predicate of slot 37 compares this text, so the closure also decides whether the first
    // section's title exists.
    in.bind(p.section_1_body_text, &closure_004);
    in.bind(p.section_1_body_layout_cache, &closure_005);
    in.bind(p.section_1_body_layout_h, &closure_006);
    in.bind(p.section_1_body_layout_v, &closure_007);
    in.bind(p.section_1_row_text, &closure_008);
    in.bind(p.section_1_row_layout_cache, &closure_009);
    in.bind(p.section_1_row_layout_h, &closure_010);
    in.bind(p.section_1_row_layout_v, &closure_011);
    in.bind(p.section_2_layout_cache, &closure_012);
    in.bind(p.section_2_layout_h, &closure_013);
    in.bind(p.section_2_layout_v, &closure_014);
    in.bind(p.section_2_body_text, &closure_015);
    in.bind(p.section_2_body_layout_cache, &closure_016);
    in.bind(p.section_2_body_layout_h, &closure_017);
    in.bind(p.section_2_body_layout_v, &closure_018);
    in.bind(p.section_2_info_row_layout_cache, &closure_019);
    in.bind(p.section_2_info_row_layout_h, &closure_020);
    in.bind(p.section_2_info_row_layout_v, &closure_021);
    in.bind(p.section_2_row_text, &closure_022);
    in.bind(p.section_2_row_layout_cache, &closure_023);
    in.bind(p.section_2_row_layout_h, &closure_024);
    in.bind(p.section_2_row_layout_v, &closure_025);
    in.bind(p.section_3_layout_cache, &closure_026);
    in.bind(p.section_3_layout_h, &closure_027);
    in.bind(p.section_3_layout_v, &closure_028);
    in.bind(p.section_3_body_text, &closure_029);
    in.bind(p.section_3_body_layout_cache, &closure_030);
    in.bind(p.section_3_body_layout_h, &closure_031);
    in.bind(p.section_3_body_layout_v, &closure_032);
    in.bind(p.section_3_button_row_layout_cache, &closure_033);
    in.bind(p.section_3_button_row_layout_h, &closure_034);
    in.bind(p.section_3_button_row_layout_v, &closure_035);
    in.bind(p.section_4_layout_cache, &closure_036);
    in.bind(p.section_4_layout_h, &closure_037);
    in.bind(p.section_4_layout_v, &closure_038);
    in.bind(p.section_4_body_text, &closure_039);
    in.bind(p.section_4_body_layout_cache, &closure_040);
    in.bind(p.section_4_body_layout_h, &closure_041);
    in.bind(p.section_4_body_layout_v, &closure_042);
    in.bind(p.section_4_button_row_layout_cache, &closure_043);
    in.bind(p.section_4_button_row_layout_h, &closure_044);
    in.bind(p.section_4_button_row_layout_v, &closure_045);
    in.bind(p.section_5_layout_cache, &closure_046);
    in.bind(p.section_5_layout_h, &closure_047);
    in.bind(p.section_5_layout_v, &closure_048);
    in.bind(p.section_5_body_text, &closure_049);
    in.bind(p.section_5_body_layout_cache, &closure_050);
    in.bind(p.section_5_body_layout_h, &closure_051);
    in.bind(p.section_5_body_layout_v, &closure_052);
    in.bind(p.section_5_row_1_text, &closure_053);
    in.bind(p.section_5_row_1_layout_cache, &closure_054);
    in.bind(p.section_5_row_1_layout_h, &closure_055);
    in.bind(p.section_5_row_1_layout_v, &closure_056);
    in.bind(p.section_5_row_2_text, &closure_057);
    in.bind(p.section_5_row_2_layout_cache, &closure_058);
    in.bind(p.section_5_row_2_layout_h, &closure_059);
    in.bind(p.section_5_row_2_layout_v, &closure_060);
    // The outermost box is bound last, yet the section caches bound above read their heights from
    // it. Binding order follows the cells and not the direction in which sizes flow.
    in.bind(p.sections_layout_cache, &closure_061);
    in.bind(p.sections_layout_h, &closure_062);
    in.bind(p.sections_layout_v, &closure_063);

    // Element by element.
    section(in, p.section_1, p.section_1_clip);
    label(in, p.section_1_label, at<&P::section_1_body_layout_cache, 1>, global_text<129>);
    // The index and the text are bound on the selector's core, over whatever the part's init left
    // there. This is the one selector here whose current_text is bound as well.
    in.bind(p.selector_1.core.current_index, &selector_1_index);
    in.bind(p.selector_1.core.current_text, global_text<73>);
    in.bind(p.selector_1.core.model, &selector_1_model);
    selector_place(in, p.selector_1, at<&P::section_1_body_layout_cache, 1>, at<&P::section_1_row_layout_cache, 3>,
                   at<&P::section_1_row_layout_cache, 2>, Enabled::kSetTrue, &on_selector_1);

    section(in, p.section_2, p.section_2_clip);
    // The width is element 1 of the information row (item 0, size); the height is element 1 of the
    // body, where that row is item 0.
    simple_text(in, p.section_2_info, at<&P::section_2_info_row_layout_cache, 1>,
                at<&P::section_2_body_layout_cache, 1>, &info_text);
    // Text option 2 differs from its default in this one text, so it is set outside simple_text.
    // mark_simple_text covers the cell later, which is why the value has to be in place before the
    // marks.
    kit::set(p.section_2_info.text_option_2, 1);
    // Element 7 is the size of item 3 (2 * 3 + 1): the label row comes after the information row
    // and the two conditional slots. Each slot keeps its place in the count, so the number does
    // not depend on which instances exist.
    label(in, p.section_2_label, at<&P::section_2_body_layout_cache, 7>, global_text<83>);
    in.bind(p.selector_2.core.current_index, &selector_2_index);
    in.bind(p.selector_2.core.model, &two_texts<186, 141>);
    selector_place(in, p.selector_2, at<&P::section_2_body_layout_cache, 7>, at<&P::section_2_row_layout_cache, 3>,
                   at<&P::section_2_row_layout_cache, 2>, Enabled::kPartsOwn, &on_selector_2);

    section(in, p.section_3, p.section_3_clip);
    // Heights are the odd elements 1, 3, 5 and 7 of the body cache, one per line; the button row
    // is item 4, which gives the buttons their height at element 9.
    simple_text(in, p.section_3_line_1, &line_width, at<&P::section_3_body_layout_cache, 1>, &line_1_text);
    simple_text(in, p.section_3_line_2, &line_width, at<&P::section_3_body_layout_cache, 3>, &line_2_text);
    simple_text(in, p.section_3_line_3, &line_width, at<&P::section_3_body_layout_cache, 5>, &line_3_text);
    simple_text(in, p.section_3_line_4, &line_width, at<&P::section_3_body_layout_cache, 7>, &line_4_text);
    button(in, p.button_1, at<&P::section_3_body_layout_cache, 9>, global_text<32>, at<&P::section_3_button_row_layout_cache, 0>,
           kButtonWidths[0], &on_button_1);
    button(in, p.button_2, at<&P::section_3_body_layout_cache, 9>, global_text<24>, at<&P::section_3_button_row_layout_cache, 2>,
           kButtonWidths[1], &on_button_2);
    button(in, p.button_3, at<&P::section_3_body_layout_cache, 9>, global_text<25>, at<&P::section_3_button_row_layout_cache, 4>,
           kButtonWidths[2], &on_button_3);

    section(in, p.section_4, p.section_4_clip);
    // The button row is the sole item of this body, so its height is element 1, where the third
    // section needed 9.
    button(in, p.button_4, at<&P::section_4_body_layout_cache, 1>, global_text<23>, at<&P::section_4_button_row_layout_cache, 0>,
           kButtonWidths[3], &on_button_4);
    button(in, p.button_5, at<&P::section_4_body_layout_cache, 1>, global_text<31>, at<&P::section_4_button_row_layout_cache, 2>,
           kButtonWidths[4], &on_button_5);
    button(in, p.button_6, at<&P::section_4_body_layout_cache, 1>, global_text<33>, at<&P::section_4_button_row_layout_cache, 4>,
           kButtonWidths[5], &on_button_6);

    section(in, p.section_5, p.section_5_clip);
    label(in, p.section_5_label_1, at<&P::section_5_body_layout_cache, 1>, global_text<168>);
    // Neither current_index nor current_text is bound for this selector, so both stay as the
    // part's own init left them; its neighbour selector_4 does get an index closure.
    in.bind(p.selector_3.core.model, &two_texts<165, 167>);
    selector_place(in, p.selector_3, at<&P::section_5_body_layout_cache, 1>, at<&P::section_5_row_1_layout_cache, 3>,
                   at<&P::section_5_row_1_layout_cache, 2>, Enabled::kPartsOwn, &on_selector_3);
    label(in, p.section_5_label_2, at<&P::section_5_body_layout_cache, 3>, global_text<170>);
    in.bind(p.selector_4.core.current_index, &selector_4_index);
    in.bind(p.selector_4.core.model, &two_texts<166, 169>);
    selector_place(in, p.selector_4, at<&P::section_5_body_layout_cache, 3>, at<&P::section_5_row_2_layout_cache, 3>,
                   at<&P::section_5_row_2_layout_cache, 2>, Enabled::kPartsOwn, &on_selector_4);

    // The 150 constant marks (the first selector's enabled flag keeps its value unmarked).
    mark_section(p.section_1, p.section_1_clip);
    // The total can be checked by kind: 5 sections of 8, 4 labels of 13, 5 simple texts of 4, 4
    // selectors of 2 and 6 buttons of 5 give 40 + 52 + 20 + 8 + 30 = 150. An element added above
    // needs its mark here too.
    mark_label(p.section_1_label);
    mark_selector(p.selector_1);
    mark_section(p.section_2, p.section_2_clip);
    mark_simple_text(p.section_2_info);
    mark_label(p.section_2_label);
    mark_selector(p.selector_2);
    mark_section(p.section_3, p.section_3_clip);
    mark_simple_text(p.section_3_line_1);
    mark_simple_text(p.section_3_line_2);
    mark_simple_text(p.section_3_line_3);
    mark_simple_text(p.section_3_line_4);
    mark_button(p.button_1);
    mark_button(p.button_2);
    mark_button(p.button_3);
    mark_section(p.section_4, p.section_4_clip);
    mark_button(p.button_4);
    mark_button(p.button_5);
    mark_button(p.button_6);
    mark_section(p.section_5, p.section_5_clip);
    mark_label(p.section_5_label_1);
    mark_selector(p.selector_3);
    mark_label(p.section_5_label_2);
    mark_selector(p.selector_4);
  });
}

}  // namespace ui
