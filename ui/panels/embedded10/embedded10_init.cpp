// Panel two's init: self reference, context and indices, the seven conditions, the nine part
// inits, then the registrations in their order and the 78 cells marked constant. The family
// members it installs are named here, each by its family and cells (panel_families.h).
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/panels/embedded10/embedded10.h"
#include "ui/panels/panel_families.h"

namespace ui {

namespace {

using P = Embedded10;
using C = panels::PanelConstants;

// K picks one entry of a layout cache at compile time, so every cache and entry pair is a distinct
// plain function with no captured state. Entries come in pairs, 2k the position and 2k+1 the
// length of child k, as x_entry and width_entry of the trio sites also have it.
template <auto Cache, u64 K>
constexpr kit::Closure<f32> at = &panels::cache_element<P, Cache, K>;
template <usize N>
constexpr kit::Closure<CountedText> text = &panels::global_text<P, N>;
constexpr kit::Closure<Paint> box_paint = &panels::scheme_paint<P, C::kBoxLight, C::kBoxDark>;
constexpr kit::Closure<Paint> text_paint = &panels::scheme_paint<P, C::kTextLight, C::kTextDark>;

// The members of the value families, by closure number.
constexpr auto closure_041 = at<&P::layout1_cache, 1>, closure_045 = at<&P::layout1_cache, 0>;
// One paint closure serves all three section boxes, so a change of the light or dark colour
// reaches them together.
constexpr auto closure_046 = box_paint, closure_057 = box_paint, closure_095 = box_paint;
constexpr auto closure_048 = text_paint, closure_058 = text_paint, closure_067 = text_paint, closure_076 = text_paint,
               closure_096 = text_paint, closure_106 = text_paint;
// Label and trio 1 take the same entry because layout 3 has a single child, the row itself: entry
// 1 is the row's height, shared by what stands in it.
constexpr auto closure_049 = at<&P::layout3_cache, 1>, closure_053 = at<&P::layout3_cache, 1>;
constexpr auto closure_050 = text<156>, closure_060 = text<113>, closure_069 = text<171>, closure_078 = text<85>,
               closure_082 = text<81>, closure_087 = text<145>, closure_092 = text<95>, closure_098 = text<100>,
               closure_108 = text<149>;
// Row one is label (0, 1), trio 1 (2, 3), then IfPart28 to IfPart31 from entries 4, 6, 8 and 10,
// which their sites read themselves. A new child in front shifts both these numbers and those of
// the sites.
constexpr auto closure_051 = at<&P::layout4_cache, 1>, closure_055 = at<&P::layout4_cache, 3>,
               closure_056 = at<&P::layout4_cache, 2>;
constexpr auto closure_059 = at<&P::layout6_cache, 1>, closure_063 = at<&P::layout6_cache, 1>,
               closure_068 = at<&P::layout6_cache, 1>, closure_072 = at<&P::layout6_cache, 1>,
               closure_077 = at<&P::layout6_cache, 1>, closure_081 = at<&P::layout6_cache, 1>,
               closure_086 = at<&P::layout6_cache, 1>, closure_091 = at<&P::layout6_cache, 1>;
// Row two has nine children, hence entries 0 to 17. The spacer between trio 3 (6, 7) and the third
// label (10, 11) takes 8 and 9, which is why no closure here reads them. Labels bind only their
// width, the odd entry.
constexpr auto closure_061 = at<&P::layout7_cache, 1>, closure_065 = at<&P::layout7_cache, 3>,
               closure_066 = at<&P::layout7_cache, 2>, closure_070 = at<&P::layout7_cache, 5>,
               closure_074 = at<&P::layout7_cache, 7>, closure_075 = at<&P::layout7_cache, 6>,
               closure_079 = at<&P::layout7_cache, 11>, closure_083 = at<&P::layout7_cache, 13>,
               closure_084 = at<&P::layout7_cache, 12>, closure_088 = at<&P::layout7_cache, 15>,
               closure_089 = at<&P::layout7_cache, 14>, closure_093 = at<&P::layout7_cache, 17>,
               closure_094 = at<&P::layout7_cache, 16>;
constexpr auto closure_097 = at<&P::layout10_cache, 1>, closure_101 = at<&P::layout10_cache, 1>,
               closure_107 = at<&P::layout10_cache, 1>, closure_111 = at<&P::layout10_cache, 1>;
// The same pairing for row three: label (0, 1), cursor 1 (2, 3), label (4, 5), cursor 2 (6, 7).
constexpr auto closure_099 = at<&P::layout11_cache, 1>, closure_104 = at<&P::layout11_cache, 3>,
               closure_105 = at<&P::layout11_cache, 2>, closure_109 = at<&P::layout11_cache, 5>,
               closure_114 = at<&P::layout11_cache, 7>, closure_115 = at<&P::layout11_cache, 6>;

// Wraps a bool body that takes the weak panel reference into the operations table bind_table
// expects, so the four live conditions and the constant false ones are installed by the same call.
template <bool (*Body)(const InstanceWeak*)>
constexpr const BindingOps* condition = &ClosureBindingBox::kBodyOps<bool, Body>;

// The registration groups both panels share.
using panels::cursor;
using panels::section;
using panels::text_item;
using panels::trio;

}  // namespace

// The lambda captures nothing: panel and context are moved into init_part, and the body reaches
// the record only through in and p.
void P::init(InstanceHandle panel, ContextRef context) {
  kit::init_part<P>(std::move(panel), std::move(context), kTreeIndex, kFirstChild, [](const kit::Install& in, P& p) {
    in.bind_table(p.if_part27.condition, &ClosureBindingBox::kConstantFalseOps<27>);
    // The four parts at the end of row one are the only ones here with a computed condition; the
    // other three slots get a table that is constantly false.
    in.bind_table(p.if_part28.condition, condition<&OutlinedBinding::bind_13<P>>);
    in.bind_table(p.if_part29.condition, condition<&OutlinedBinding::bind_37<P>>);
    in.bind_table(p.if_part30.condition, condition<&OutlinedBinding::bind_23<P>>);
    in.bind_table(p.if_part31.condition, condition<&OutlinedBinding::bind_12<P>>);
    in.bind_table(p.if_part32.condition, &ClosureBindingBox::kConstantFalseOps<32>);
    in.bind_table(p.if_part33.condition, &ClosureBindingBox::kConstantFalseOps<33>);

    // The part inits need the panel's own handle, taken from in because the panel argument has
    // already been moved away.
    const InstanceHandle self = in.self();
    // The parts are initialised before the panel binds their properties further down, so the
    // panel's bindings are applied last.
    kit::init_embedded<&P::embedded03>(self, p);
    kit::init_embedded<&P::trio_1>(self, p);
    kit::init_embedded<&P::trio_2>(self, p);
    kit::init_embedded<&P::trio_3>(self, p);
    kit::init_embedded<&P::trio_4>(self, p);
    kit::init_embedded<&P::trio_5>(self, p);
    kit::init_embedded<&P::trio_6>(self, p);
    kit::init_embedded<&P::cursor_1>(self, p);
    kit::init_embedded<&P::cursor_2>(self, p);

    // Layouts 1 to 12 (cache, horizontal, vertical), the adjusted width after layouts 1 and 8.
    in.bind(p.layout1_cache, &closure_001);
    in.bind(p.layout1_horizontal, &closure_002);
    in.bind(p.layout1_vertical, &closure_003);
    // closure_004 is installed on three cells, this one, adjusted_width_2 and the list's width;
    // changing its body moves all three.
    in.bind(p.adjusted_width_1, &closure_004);
    in.bind(p.layout2_cache, &closure_005);
    in.bind(p.layout2_horizontal, &closure_006);
    in.bind(p.layout2_vertical, &closure_007);
    in.bind(p.layout3_cache, &closure_008);
    in.bind(p.layout3_horizontal, &closure_009);
    in.bind(p.layout3_vertical, &closure_010);
    in.bind(p.layout4_cache, &closure_011);
    in.bind(p.layout4_horizontal, &closure_012);
    in.bind(p.layout4_vertical, &closure_013);
    in.bind(p.layout5_cache, &closure_014);
    in.bind(p.layout5_horizontal, &closure_015);
    in.bind(p.layout5_vertical, &closure_016);
    in.bind(p.layout6_cache, &closure_017);
    in.bind(p.layout6_horizontal, &closure_018);
    in.bind(p.layout6_vertical, &closure_019);
    in.bind(p.layout7_cache, &closure_020);
    in.bind(p.layout7_horizontal, &closure_021);
    in.bind(p.layout7_vertical, &closure_022);
    in.bind(p.layout8_cache, &closure_023);
    in.bind(p.layout8_horizontal, &closure_024);
    in.bind(p.layout8_vertical, &closure_025);
    in.bind(p.adjusted_width_2, &closure_004);
    in.bind(p.layout9_cache, &closure_026);
    in.bind(p.layout9_horizontal, &closure_027);
    in.bind(p.layout9_vertical, &closure_028);
    in.bind(p.layout10_cache, &closure_029);
    in.bind(p.layout10_horizontal, &closure_030);
    in.bind(p.layout10_vertical, &closure_031);
    in.bind(p.layout11_cache, &closure_032);
    in.bind(p.layout11_horizontal, &closure_033);
    in.bind(p.layout11_vertical, &closure_034);
    in.bind(p.layout12_cache, &closure_035);
    in.bind(p.layout12_horizontal, &closure_036);
    in.bind(p.layout12_vertical, &closure_037);
    in.bind(p.head_f32, &SharedBinding::const_f32);

    Embedded03& list = p.embedded03;
    in.bind(list.columns, &closure_039);
    // The list reports its current row here and the handler stores it in cell 7 of Global05.
    in.handler(list.current_row_changed, &closure_040);
    in.bind(list.height, closure_041);
    in.bind(list.rows, &closure_042);
    // Both header actions end in slot 10 of Global05 with the reported number; only the flag
    // differs, true for the first and false for the second.
    in.handler(list.header_action_1, &closure_043);
    in.handler(list.header_action_2, &closure_044);
    in.bind(list.width, &closure_004);
    // Entry 0 of layout 1 gives the list's offset, entry 1 its height, so both must come from the
    // same cache.
    in.bind(list.anchor_dy, closure_045);

    section(in, p.section1_box, p.section1_frame, closure_046);
    // The arguments are paint, height, text and width, in that order. Height and width are
    // closures of one type, so swapping them would still compile.
    text_item(in, p.section1_label, closure_048, closure_049, closure_050, closure_051);
    in.handler(p.trio_1.activated, &closure_052);
    in.bind(p.trio_1.height, closure_053);
    // Trio 1 is registered cell by cell because it also gets this minimum, a plain value and not a
    // binding. The value is written before the cell is marked constant below.
    kit::set(p.trio_1.min_width, kTrioOneMinimum);
    in.bind(p.trio_1.text, &closure_054);
    in.bind(p.trio_1.width, closure_055);
    in.bind(p.trio_1.pos_a, closure_056);

    section(in, p.section2_box, p.section2_frame, closure_057);
    text_item(in, p.section2_label1, closure_058, closure_059, closure_060, closure_061);
    // The arguments run handler, height, text, width, position. Trios 2 and 3 open popups and show
    // a caption computed by a closure of its own; trios 4 to 6 show fixed global texts.
    trio(in, p.trio_2, &closure_062, closure_063, &closure_064, closure_065, closure_066);
    text_item(in, p.section2_label2, closure_067, closure_068, closure_069, closure_070);
    trio(in, p.trio_3, &closure_071, closure_072, &closure_073, closure_074, closure_075);
    text_item(in, p.section2_label3, closure_076, closure_077, closure_078, closure_079);
    trio(in, p.trio_4, &closure_080, closure_081, closure_082, closure_083, closure_084);
    // Slot order does not follow trio order: trio 4 invokes slot 7, trio 5 slot 9 and trio 6 slot
    // 8, each followed by slot 1.
    trio(in, p.trio_5, &closure_085, closure_086, closure_087, closure_088, closure_089);
    trio(in, p.trio_6, &closure_090, closure_091, closure_092, closure_093, closure_094);

    section(in, p.section3_box, p.section3_frame, closure_095);
    text_item(in, p.section3_label1, closure_096, closure_097, closure_098, closure_099);
    // The arguments run current row, height, rows, handler, width, position. The handler writes
    // cell 1 of Global05, the cell the current row is derived from, so a choice comes back to the
    // cursor through the global.
    cursor(in, p.cursor_1, &closure_100, closure_101, &closure_102, &closure_103, closure_104, closure_105);
    text_item(in, p.section3_label2, closure_106, closure_107, closure_108, closure_109);
    // Cell 5 carries the choice: reporting text 151 stores 1, any other text 0. Text 151 is the
    // second row, index 1, so the order of rows in closure_112 and the comparison in closure_113
    // must stay in step.
    cursor(in, p.cursor_2, &closure_110, closure_111, &closure_112, &closure_113, closure_114, closure_115);

    // The marks come after every bind and set. A cell that gains a binding above must leave this
    // list.
    kit::mark_constant(list.header_extra);
    panels::mark_box_frame(p.section1_box, p.section1_frame);
    panels::mark_text_item(p.section1_label);
    // Only cells of trio 1 without a binding are named: height, text, width and pos_a stay out
    // because closures feed them.
    kit::mark_constant(p.trio_1.aux_length, p.trio_1.icon, p.trio_1.min_width, p.trio_1.flat, p.trio_1.pos_b);
    panels::mark_box_frame(p.section2_box, p.section2_frame);
    panels::mark_text_item(p.section2_label1);
    panels::mark_trio(p.trio_2);
    panels::mark_text_item(p.section2_label2);
    panels::mark_trio(p.trio_3);
    panels::mark_text_item(p.section2_label3);
    panels::mark_trio(p.trio_4);
    panels::mark_trio(p.trio_5);
    panels::mark_trio(p.trio_6);
    panels::mark_box_frame(p.section3_box, p.section3_frame);
    panels::mark_text_item(p.section3_label1);
    panels::mark_cursor(p.cursor_1);
    panels::mark_text_item(p.section3_label2);
    panels::mark_cursor(p.cursor_2);
  });
}

}  // namespace ui
