// ComponentType10: creation, the registrations in their order, the post-creation step and close.
#include "ui/components/entry_forms/component_type10.h"

#include "ui/components/entry_forms/form_registrations.h"
#include "ui/main_window/root_sections.h"

namespace ui {
namespace {

using T = ComponentType10;

// The field's text shows its global text and every edit of it lands there: a two-way link, so
// that neither the field's own edits nor a write of the global text can cut the two apart.
void link_field_text(Embedded04& field, PropertyCell<CountedText>& global_text) {
  kit::link_two_way(field.input_line.text_input.text, global_text);
}

// Reaches the globals through self_ref, which must therefore be usable before init runs, since
// init calls this first.
Global02& global02(T& r) { return *kit::globals_of(r.self_ref).global02; }

}  // namespace

// The three bodies are identical, but dynamic_nodes takes them in the order 1, 3, 2. If one ever
// differs, that order decides which operation gets it.
void T::refresh_if_1(ConditionalSlot* s, void* p) { conditional::Site<T, Popup10>::refresh(s, p); }
void T::refresh_if_2(ConditionalSlot* s, void* p) { conditional::Site<T, Popup10>::refresh(s, p); }
void T::refresh_if_3(ConditionalSlot* s, void* p) { conditional::Site<T, Popup10>::refresh(s, p); }

// Runs init on the new record and returns a handle or a failure. It does not run post_init, so the
// caller has to do that on success, before the cursor's callbacks and the fields are live.
Result<InstanceHandle> T::create(InstanceWeak parent) {
  return kit::create<T, RootSectionC>(std::move(parent), [](const kit::Install& in, T& r) { init(in, r); });
}

// Works in four stages: the message box's condition, the embedded parts, the bindings with their
// fixed values and handlers, and last the marking of constant cells. Most geometry flows one way,
// from a layout's cache cell through element closures into the width, height and position cells of
// the items.
void T::init(const kit::Install& in, T& r) {
  Global02& g = global02(r);
  // The message box's condition: the form's own flag, through the outlined body.
  in.bind_table(r.popup10.condition,
                &ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_07<T, &T::popup10_requested>>);
  // The parts, in declaration order.
  kit::init_embedded<&T::embedded05>(in.self(), r);
  kit::init_embedded<&T::embedded09_1>(in.self(), r);
  kit::init_embedded<&T::embedded09_2>(in.self(), r);
  kit::init_embedded<&T::trio_1>(in.self(), r);
  kit::init_embedded<&T::embedded09_3>(in.self(), r);
  kit::init_embedded<&T::trio_2>(in.self(), r);
  kit::init_embedded<&T::trio_3>(in.self(), r);
  kit::init_embedded<&T::embedded09_4>(in.self(), r);
  kit::init_embedded<&T::cursor>(in.self(), r);
  kit::init_embedded<&T::embedded04_1>(in.self(), r);
  kit::init_embedded<&T::embedded04_2>(in.self(), r);
  kit::init_embedded<&T::embedded04_3>(in.self(), r);
  kit::init_embedded<&T::trio_4>(in.self(), r);
  kit::init_embedded<&T::trio_5>(in.self(), r);

  // The registrations.
  kit::set(r.popup10_requested, false);
  // Each layout registers its cache and then its two constraint cells. A cache is a flat array
  // with two entries per child: child i has its position at 2i and its size at 2i + 1.
  in.bind(r.layout_a.cache, &closure_001);
  in.bind(r.layout_a.horizontal, &closure_002);
  in.bind(r.layout_a.vertical, &closure_003);
  in.bind(r.layout_b.cache, &closure_004);
  in.bind(r.layout_b.horizontal, &closure_005);
  in.bind(r.layout_b.vertical, &closure_006);
  // The same shared body feeds this width and those of the other rows, the headings, the status
  // line and the small print, so changing it moves them all together.
  in.bind(r.layout_c_width, &SharedBinding::bind_01<T>);
  in.bind(r.layout_c.cache, &closure_008);
  in.bind(r.layout_c.horizontal, &closure_009);
  in.bind(r.layout_c.vertical, &closure_010);
  in.bind(r.layout_d.cache, &closure_011);
  in.bind(r.layout_d.horizontal, &closure_012);
  in.bind(r.layout_d.vertical, &closure_013);
  in.bind(r.layout_e_width, &SharedBinding::bind_01<T>);
  in.bind(r.layout_e.cache, &closure_014);
  in.bind(r.layout_e.horizontal, &closure_015);
  in.bind(r.layout_e.vertical, &closure_016);
  in.bind(r.layout_f.cache, &closure_017);
  in.bind(r.layout_f.horizontal, &closure_018);
  in.bind(r.layout_f.vertical, &closure_019);
  // K's width is registered ahead of G because the record declares it there; K's own layout cells
  // follow after J.
  in.bind(r.layout_k_width, &SharedBinding::bind_01<T>);
  in.bind(r.layout_g.cache, &closure_020);
  in.bind(r.layout_g.horizontal, &closure_021);
  in.bind(r.layout_g.vertical, &closure_022);
  in.bind(r.layout_h.cache, &closure_023);
  in.bind(r.layout_h.horizontal, &closure_024);
  in.bind(r.layout_h.vertical, &closure_025);
  in.bind(r.layout_i.cache, &closure_026);
  in.bind(r.layout_i.horizontal, &closure_027);
  in.bind(r.layout_i.vertical, &closure_028);
  in.bind(r.layout_j.cache, &closure_029);
  in.bind(r.layout_j.horizontal, &closure_030);
  in.bind(r.layout_j.vertical, &closure_031);
  in.bind(r.layout_k.cache, &closure_032);
  in.bind(r.layout_k.horizontal, &closure_033);
  in.bind(r.layout_k.vertical, &closure_034);
  in.bind(r.layout_l.cache, &closure_035);
  in.bind(r.layout_l.horizontal, &closure_036);
  in.bind(r.layout_l.vertical, &closure_037);
  kit::set(r.root_item.height, kHeight);
  in.bind(r.root_horizontal, &closure_038);
  in.bind(r.root_vertical, &closure_039);
  // Each row's text cell reads the same global text as the caption in that row, here 180 as in
  // closure_084. Change the index in both places, or the row's text cell and its visible caption
  // will differ.
  in.bind(r.layout_g_text, closure_040);
  in.bind(r.layout_g_width, &SharedBinding::bind_01<T>);
  in.bind(r.layout_h_text, closure_041);
  in.bind(r.layout_h_width, &SharedBinding::bind_01<T>);
  in.bind(r.layout_i_text, closure_042);
  in.bind(r.layout_i_width, &SharedBinding::bind_01<T>);
  in.bind(r.layout_j_text, closure_043);
  in.bind(r.layout_j_width, &SharedBinding::bind_01<T>);
  namespace R = form_registrations;
  // The closures for popup_x and popup_y go in here; position() later reads those two cells when
  // the popup is shown.
  R::panel<T>(in, r, r.shade, r.box_1, r.embedded05, r.popup_x, r.popup_y,
              {kWidth, &closure_044, &closure_045, closure_046, closure_047, closure_048});
  // This heading is the second child of column A, so i is 1: its position is cache entry 2 and its
  // height entry 3.
  in.bind(r.embedded09_1.item.height, closure_049);
  in.bind(r.embedded09_1.text, closure_050);
  in.bind(r.embedded09_1.item.width, &SharedBinding::bind_01<T>);
  // Only this heading gets an explicit size_value; the three column headings keep the value they
  // start with.
  kit::set(r.embedded09_1.size_value, 14.0f);
  in.bind(r.embedded09_1.position_value, closure_051);
  in.bind(r.label_1.color, &closure_052);
  kit::set(r.label_1.font_weight, 600);
  // Entry 5 is the size of A's third child, 2 * 2 + 1.
  in.bind(r.label_1.height, closure_053);
  in.bind(r.label_1.text, &closure_054);
  in.bind(r.label_1.width, &SharedBinding::bind_01<T>);
  in.bind(r.onecell_1.value, &closure_055);
  in.bind(r.embedded09_2.item.height, closure_056);
  in.bind(r.embedded09_2.text, closure_057);
  in.bind(r.embedded09_2.item.width, &SharedBinding::bind_01<T>);
  in.bind(r.embedded09_2.position_value, closure_058);
  in.handler(r.trio_1.activated, &closure_059);
  // Enabled while the status lies within 0.01 of 0, so 0.005 counts as 0 and 0.02 does not.
  in.bind(r.trio_1.key_item.enabled, closure_060);
  kit::set(r.trio_1.height, kControlHeight);
  in.bind(r.trio_1.text, closure_061);
  in.bind(r.trio_1.width, closure_062);
  in.bind(r.trio_1.pos_a, closure_063);
  in.bind(r.onecell_2.value, &closure_064);
  in.bind(r.embedded09_3.item.height, closure_065);
  in.bind(r.embedded09_3.text, closure_066);
  in.bind(r.embedded09_3.item.width, &SharedBinding::bind_01<T>);
  in.bind(r.embedded09_3.position_value, closure_067);
  in.handler(r.trio_2.activated, &closure_068);
  // This button and trio_3 accept status 0 or 1. At status 1 they stay enabled while trio_1 is
  // disabled.
  in.bind(r.trio_2.key_item.enabled, closure_069);
  kit::set(r.trio_2.height, kControlHeight);
  in.bind(r.trio_2.text, closure_070);
  in.bind(r.trio_2.width, closure_071);
  in.bind(r.trio_2.pos_a, closure_072);
  in.handler(r.trio_3.activated, &closure_073);
  in.bind(r.trio_3.key_item.enabled, closure_074);
  kit::set(r.trio_3.height, kControlHeight);
  in.bind(r.trio_3.text, closure_075);
  // Second button of row E, so it takes entries 2 and 3 where trio_2 takes 0 and 1.
  in.bind(r.trio_3.width, closure_076);
  in.bind(r.trio_3.pos_a, closure_077);
  in.bind(r.onecell_3.value, &closure_078);
  in.bind(r.embedded09_4.item.height, closure_079);
  in.bind(r.embedded09_4.text, closure_080);
  in.bind(r.embedded09_4.item.width, &SharedBinding::bind_01<T>);
  in.bind(r.embedded09_4.position_value, closure_081);
  // The four input rows, each a frame, its caption and its input.
  R::clear_frame(r.box_2);
  // The caption's height is its row's entry in F's cache less 4, two for each edge: a row 34 high
  // gives a caption of 30, the height of the controls.
  R::caption(in, r.label_2, closure_082, closure_083, closure_084, closure_085);
  // The selector, the three text fields and the submit button share one condition, status 3 or 4,
  // so they are enabled and disabled together.
  in.bind(r.cursor.core.key_item.enabled, closure_086);
  kit::set(r.cursor.height, kControlHeight);
  in.bind(r.cursor.core.model, &closure_087);
  // A choice goes into text 13, the same cell the first text field is linked to below, so picking
  // an entry also fills that field.
  in.handler(r.cursor.core.current_changed, &closure_088);
  in.bind(r.cursor.width, closure_089);
  in.bind(r.cursor.x, closure_090);
  kit::set(r.cursor.y, 2.0f);
  R::clear_frame(r.box_3);
  R::caption(in, r.label_3, closure_091, closure_092, closure_093, closure_094);
  Embedded04& f1 = r.embedded04_1;
  in.handler(f1.input_line.on_edited, &closure_095);
  in.bind(f1.input_line.text_input.enabled, closure_096);
  kit::set(f1.height, kControlHeight);
  // The key filter is installed on the first field alone; the other two set input_type instead.
  in.handler(f1.input_line.on_key_pressed, &closure_097);
  in.bind(f1.input_line.placeholder_text, closure_098);
  // Down the form the fields take texts 13, 12 and 11, which are cells 22, 21 and 20 of Global02.
  // Keep each field's on_edited handler on the same text as its link.
  link_field_text(f1, g.cell<FormGlobals::kText13>());
  in.bind(f1.width, closure_100);
  in.bind(f1.x, closure_101);
  kit::set(f1.y, 2.0f);
  R::clear_frame(r.box_4);
  R::caption(in, r.label_4, closure_102, closure_103, closure_104, closure_105);
  Embedded04& f2 = r.embedded04_2;
  in.handler(f2.input_line.on_edited, &closure_106);
  in.bind(f2.input_line.text_input.enabled, closure_107);
  kit::set(f2.height, kControlHeight);
  kit::set(f2.input_line.input_type, 1);
  in.bind(f2.input_line.placeholder_text, closure_108);
  link_field_text(f2, g.cell<FormGlobals::kText12>());
  in.bind(f2.width, closure_110);
  in.bind(f2.x, closure_111);
  kit::set(f2.y, 2.0f);
  R::clear_frame(r.box_5);
  R::caption(in, r.label_5, closure_112, closure_113, closure_114, closure_115);
  Embedded04& f3 = r.embedded04_3;
  in.handler(f3.input_line.on_edited, &closure_116);
  in.bind(f3.input_line.text_input.enabled, closure_117);
  kit::set(f3.height, kControlHeight);
  kit::set(f3.input_line.input_type, 1);
  in.bind(f3.input_line.placeholder_text, closure_118);
  link_field_text(f3, g.cell<FormGlobals::kText11>());
  in.bind(f3.width, closure_120);
  in.bind(f3.x, closure_121);
  kit::set(f3.y, 2.0f);
  in.bind(r.field.color, closure_122);
  kit::set(r.field.font_size, 11.0f);
  // The small print is F's sixth child, after the heading and four rows, hence entry 2 * 5 + 1 =
  // 11.
  in.bind(r.field.height, closure_123);
  in.bind(r.field.text, closure_124);
  in.bind(r.field.width, &SharedBinding::bind_01<T>);
  kit::set(r.field.cell_11, 1);
  in.handler(r.trio_4.activated, &closure_125);
  in.bind(r.trio_4.key_item.enabled, closure_126);
  kit::set(r.trio_4.height, kControlHeight);
  in.bind(r.trio_4.text, closure_127);
  in.bind(r.trio_4.width, closure_128);
  in.bind(r.trio_4.pos_a, closure_129);
  // No enabling condition is passed for the close button, so unlike the other four it is not tied
  // to the status here.
  R::button(in, r.trio_5, &closure_130, closure_131, closure_132, closure_133);

  // The marking.
  R::mark_panel(r.root_item, r.shade, r.box_1, r.embedded05);
  // The marking lists hold cells that init sets to a fixed value or leaves alone. A cell that gets
  // a binding stays out, because its value can still change; move it out of the list if you bind
  // it.
  auto mark_heading = [](Embedded09& h) {
    kit::mark_constant(h.item.font_size, h.item.font_weight, h.item.text_option_1, h.item.text_option_2, h.size_value);
  };
  // The width, x, enabled state and placeholder are bound and the text is linked, so none of them
  // appears here.
  auto mark_field = [](Embedded04& f) { kit::mark_constant(f.height, f.preset_value, f.y); };
  mark_heading(r.embedded09_1);
  R::mark_caption(r.label_1);
  mark_heading(r.embedded09_2);
  R::mark_button(r.trio_1);
  mark_heading(r.embedded09_3);
  R::mark_button(r.trio_2);
  R::mark_button(r.trio_3);
  mark_heading(r.embedded09_4);
  R::mark_row(r.box_2, true, r.label_2);
  kit::mark_constant(r.cursor.height, r.cursor.aux_value, r.cursor.y);
  R::mark_row(r.box_3, true, r.label_3);
  mark_field(r.embedded04_1);
  R::mark_row(r.box_4, true, r.label_4);
  mark_field(r.embedded04_2);
  R::mark_row(r.box_5, true, r.label_5);
  mark_field(r.embedded04_3);
  Cells16StringsRecord& fl = r.field;
  // Colour, height, text and width are missing from this list because they are the four bound
  // cells of the small print.
  kit::mark_constant(fl.text_b, fl.cell_10, fl.font_size, fl.font_weight, fl.cell_7, fl.cell_13, fl.cell_12, fl.paint_b,
                     fl.cell_16, fl.cell_15, fl.cell_8, fl.cell_11);
  R::mark_button(r.trio_4);
  R::mark_button(r.trio_5);
}

// Visits the parts in the order init set them up. The handle must refer to a ComponentType10 whose
// init has finished, since the steps work on the embedded parts in place.
void T::post_init(const InstanceHandle& self) {
  T& r = self.as<T>();
  auto each = [&](auto& part, auto&& step) {
    // The part's handle is held in a local so that it lasts until the step returns.
    const InstanceHandle held = kit::part_handle(self, &part);
    step(held);
  };
  // Parts with this step need no work after creation; their handle is taken and dropped again.
  auto nothing = [](const InstanceHandle&) {};
  each(r.embedded05, nothing);
  each(r.embedded09_1, nothing);
  each(r.embedded09_2, nothing);
  each(r.trio_1, nothing);
  each(r.embedded09_3, nothing);
  each(r.trio_2, nothing);
  each(r.trio_3, nothing);
  each(r.embedded09_4, nothing);
  // The cursor is connected with the form's own handle plus the part, whereas each text field
  // below is activated through a handle to itself.
  each(r.cursor, [&](const InstanceHandle&) { ModelCursor::connect_callbacks(self, r.cursor); });
  each(r.embedded04_1, [](const InstanceHandle& h) { Embedded04::activate(h); });
  each(r.embedded04_2, [](const InstanceHandle& h) { Embedded04::activate(h); });
  each(r.embedded04_3, [](const InstanceHandle& h) { Embedded04::activate(h); });
  each(r.trio_4, nothing);
  each(r.trio_5, nothing);
}

}  // namespace ui
