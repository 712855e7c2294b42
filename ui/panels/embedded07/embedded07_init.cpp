// Panel one's init: self reference, context and indices, the three conditions, the twelve part
// inits, the row choice's state, then the registrations in their order and the 87 cells marked
// constant. The family members it installs are named here, each by its family and cells
// (panel_families.h).
#include "ui/panels/embedded07/embedded07.h"
#include "ui/panels/panel_families.h"

namespace ui {

namespace {

using P = Embedded07;
using C = panels::PanelConstants;

// The cache cell and element number are template arguments, so the closure needs nothing but the
// instance handle when it runs. Equal arguments give the same function: closure_045, closure_050
// and closure_056 are one pointer bound to three cells.
template <auto Cache, u64 K>
constexpr kit::Closure<f32> at = &panels::cache_element<P, Cache, K>;
// For the six text items the same numbers stand in item_string_property, for instance 113 in
// closure_063 and under item 72, so the two places must change together or the reported string
// differs from the bound one.
template <usize N>
constexpr kit::Closure<CountedText> text = &panels::global_text<P, N>;
constexpr kit::Closure<Paint> box_paint = &panels::scheme_paint<P, C::kBoxLight, C::kBoxDark>;
constexpr kit::Closure<Paint> text_paint = &panels::scheme_paint<P, C::kTextLight, C::kTextDark>;

// closure_049 and selected() read the same cell 24 for the model, with cell 31 for the row, so the
// list and the texts of the selected row draw on one model.
RowSourceRc global03_model_24(InstanceHandle self) { return globals_of(self.as<P>().self_ref).global03->cell<24>().get(); }
RowSourceRc global03_model_21(InstanceHandle self) { return globals_of(self.as<P>().self_ref).global03->cell<21>().get(); }
RowSourceRc texts_model_2(InstanceHandle self) { return globals_of(self.as<P>().self_ref).global_texts->model(2).get(); }
// closure_106 writes cell 22 when the first cursor changes, and this reads it back. closure_114
// tests the same cell, so the first cursor's row also decides the second cursor's wheel_active.
i32 global03_row_22(InstanceHandle self) { return globals_of(self.as<P>().self_ref).global03->cell<22>().get(); }
CountedText global03_text_32(InstanceHandle self) { return globals_of(self.as<P>().self_ref).global03->cell<32>().get(); }

// The members of the value families, by closure number.
constexpr auto closure_037 = at<&P::layout_cache_032, 1>, closure_041 = at<&P::layout_cache_032, 0>;
// These constants are already function pointers and are passed as they stand, while the closures
// defined as members of P are passed with &. init looks names up in the class first, so a member
// of P with the same name would hide the constant.
constexpr auto closure_038 = &global03_model_24, closure_105 = &texts_model_2, closure_116 = &global03_model_21;
constexpr auto closure_103 = &global03_row_22;
constexpr auto closure_113 = &global03_text_32;
constexpr auto closure_042 = box_paint, closure_060 = box_paint, closure_098 = box_paint;
constexpr auto closure_061 = text_paint, closure_070 = text_paint, closure_079 = text_paint, closure_099 = text_paint,
               closure_109 = text_paint, closure_120 = text_paint;
// Element 1 of the inner box's cache is the height of row one, which its three parts take over.
constexpr auto closure_045 = at<&P::layout_cache_004, 1>, closure_050 = at<&P::layout_cache_004, 1>,
               closure_056 = at<&P::layout_cache_004, 1>;
// A row's cache holds a pair for each slot, position at 2j and width at 2j + 1. part_p1_96 is slot
// 2, so closure_059 reads element 4 and closure_058 element 5.
constexpr auto closure_047 = at<&P::layout_cache_007, 1>, closure_048 = at<&P::layout_cache_007, 0>,
               closure_052 = at<&P::layout_cache_007, 3>, closure_053 = at<&P::layout_cache_007, 2>,
               closure_058 = at<&P::layout_cache_007, 5>, closure_059 = at<&P::layout_cache_007, 4>;
constexpr auto closure_046 = text<3>, closure_057 = text<22>, closure_063 = text<113>, closure_072 = text<171>,
               closure_081 = text<85>, closure_085 = text<81>, closure_090 = text<145>, closure_095 = text<95>,
               closure_101 = text<161>, closure_111 = text<184>, closure_122 = text<100>;
constexpr auto closure_062 = at<&P::layout_cache_013, 1>, closure_066 = at<&P::layout_cache_013, 1>,
               closure_071 = at<&P::layout_cache_013, 1>, closure_075 = at<&P::layout_cache_013, 1>,
               closure_080 = at<&P::layout_cache_013, 1>, closure_084 = at<&P::layout_cache_013, 1>,
               closure_089 = at<&P::layout_cache_013, 1>, closure_094 = at<&P::layout_cache_013, 1>;
// Row two has nine slots; part_p1_99 stands in slot 6 and so uses 12 and 13. Elements 8 and 9
// belong to the fixed item in slot 4 and have no closure here, and the text items bind their width
// but no position, which leaves out 0, 4 and 10.
constexpr auto closure_064 = at<&P::layout_cache_016, 1>, closure_068 = at<&P::layout_cache_016, 3>,
               closure_069 = at<&P::layout_cache_016, 2>, closure_073 = at<&P::layout_cache_016, 5>,
               closure_077 = at<&P::layout_cache_016, 7>, closure_078 = at<&P::layout_cache_016, 6>,
               closure_082 = at<&P::layout_cache_016, 11>, closure_086 = at<&P::layout_cache_016, 13>,
               closure_087 = at<&P::layout_cache_016, 12>, closure_091 = at<&P::layout_cache_016, 15>,
               closure_092 = at<&P::layout_cache_016, 14>, closure_096 = at<&P::layout_cache_016, 17>,
               closure_097 = at<&P::layout_cache_016, 16>;
constexpr auto closure_100 = at<&P::layout_cache_026, 1>, closure_104 = at<&P::layout_cache_026, 1>,
               closure_110 = at<&P::layout_cache_026, 1>, closure_115 = at<&P::layout_cache_026, 1>,
               closure_121 = at<&P::layout_cache_026, 1>, closure_125 = at<&P::layout_cache_026, 1>;
// Text items and cursors alternate in row three, so the text items take 1, 5 and 9 and the cursors
// the pairs 2 and 3, 6 and 7, 10 and 11.
constexpr auto closure_102 = at<&P::layout_cache_029, 1>, closure_107 = at<&P::layout_cache_029, 3>,
               closure_108 = at<&P::layout_cache_029, 2>, closure_112 = at<&P::layout_cache_029, 5>,
               closure_118 = at<&P::layout_cache_029, 7>, closure_119 = at<&P::layout_cache_029, 6>,
               closure_123 = at<&P::layout_cache_029, 9>, closure_128 = at<&P::layout_cache_029, 11>,
               closure_129 = at<&P::layout_cache_029, 10>;

// The registration groups both panels share.
using panels::cursor;
using panels::section;
using panels::text_item;
using panels::trio;

}  // namespace

// Both arguments are moved into init_part, so the body takes its handle from in.self() and must
// not touch panel or context.
void P::init(InstanceHandle panel, ContextRef context) {
  kit::init_part<P>(std::move(panel), std::move(context), kTreeIndex, kFirstChild, [](const kit::Install& in, P& p) {
    // The three conditional texts show the empty text: their conditions are constantly false.
    in.bind_table(p.conditional_p1_71.condition, &ClosureBindingBox::kConstantFalseOps<71>);
    in.bind_table(p.conditional_p1_72.condition, &ClosureBindingBox::kConstantFalseOps<72>);
    in.bind_table(p.conditional_p1_73.condition, &ClosureBindingBox::kConstantFalseOps<73>);

    const InstanceHandle self = in.self();
    // The parts are initialised before the registrations below bind their cells, in the order of
    // their places in the item tree, from root 1 for the list to root 126 for the last cursor.
    kit::init_embedded<&P::part_p1_93>(self, p);
    kit::init_embedded<&P::part_p1_94>(self, p);
    kit::init_embedded<&P::part_p1_95>(self, p);
    kit::init_embedded<&P::part_p1_96>(self, p);
    kit::init_embedded<&P::part_p1_97>(self, p);
    kit::init_embedded<&P::part_p1_98>(self, p);
    kit::init_embedded<&P::part_p1_99>(self, p);
    kit::init_embedded<&P::part_p1_100>(self, p);
    kit::init_embedded<&P::part_p1_101>(self, p);
    kit::init_embedded<&P::part_p1_102>(self, p);
    kit::init_embedded<&P::part_p1_103>(self, p);
    kit::init_embedded<&P::part_p1_104>(self, p);

    // closure_039 tests both cells. Starting from -1, a first call with row 0 finds no match and
    // reports (0, true), although the flag is already set; a second call with 0 matches and
    // reports (0, false), and a third reports (0, true) again.
    kit::set(p.flag_p1_51, true);
    kit::set(p.index_p1_52, -1);

    // The order of this block is not the order of dependence: closure_001 names layout_cache_032
    // as its surrounding cache, and that cell is bound near the end.
    in.bind(p.layout_cache_001, &closure_001);
    in.bind(p.info_across_002, &closure_002);
    in.bind(p.info_along_003, &closure_003);
    in.bind(p.layout_cache_004, &closure_004);
    in.bind(p.info_across_005, &closure_005);
    in.bind(p.info_along_006, &closure_006);
    in.bind(p.layout_cache_007, &closure_007);
    in.bind(p.info_along_008, &closure_008);
    in.bind(p.info_across_009, &closure_009);
    in.bind(p.layout_cache_010, &closure_010);
    in.bind(p.info_across_011, &closure_011);
    in.bind(p.info_along_012, &closure_012);
    in.bind(p.layout_cache_013, &closure_013);
    in.bind(p.info_across_014, &closure_014);
    in.bind(p.info_along_015, &closure_015);
    in.bind(p.layout_cache_016, &closure_016);
    in.bind(p.info_along_017, &closure_017);
    in.bind(p.info_across_018, &closure_018);
    in.bind(p.layout_cache_019, &closure_019);
    in.bind(p.info_across_020, &closure_020);
    in.bind(p.info_along_021, &closure_021);
    in.bind(p.value_022, &closure_022);
    in.bind(p.layout_cache_023, &closure_023);
    in.bind(p.info_across_024, &closure_024);
    in.bind(p.info_along_025, &closure_025);
    in.bind(p.layout_cache_026, &closure_026);
    in.bind(p.info_across_027, &closure_027);
    in.bind(p.info_along_028, &closure_028);
    in.bind(p.layout_cache_029, &closure_029);
    in.bind(p.info_along_030, &closure_030);
    in.bind(p.info_across_031, &closure_031);
    in.bind(p.layout_cache_032, &closure_032);
    in.bind(p.info_across_033, &closure_033);
    in.bind(p.info_along_034, &closure_034);

    Embedded03& list = p.part_p1_93;
    in.bind(list.columns, &closure_035);
    in.handler(list.current_row_changed, &closure_036);
    in.bind(list.height, closure_037);
    in.bind(list.rows, closure_038);
    in.handler(list.header_action_1, &closure_039);
    in.handler(list.header_action_2, &closure_040);
    in.bind(list.width, &closure_022);
    // Elements 0 and 1 of the top box's cache are the list's slot, bound here as its position and
    // above as its height.
    in.bind(list.anchor_dy, closure_041);

    section(in, p.item_p1_81, p.item_p1_82, closure_042);
    trio(in, p.part_p1_94, &closure_044, closure_045, closure_046, closure_047, closure_048);
    trio(in, p.part_p1_95, &closure_049, closure_050, &closure_051, closure_052, closure_053);
    // Wired by hand because highlighted is bound as well, and the five closures that trio takes
    // leave no place for it.
    in.handler(p.part_p1_96.activated, &closure_054);
    in.bind(p.part_p1_96.highlighted, &closure_055);
    in.bind(p.part_p1_96.height, closure_056);
    in.bind(p.part_p1_96.text, closure_057);
    in.bind(p.part_p1_96.width, closure_058);
    in.bind(p.part_p1_96.pos_a, closure_059);

    section(in, p.item_p1_83, p.item_p1_84, closure_060);
    text_item(in, p.text_item_p1_85, closure_061, closure_062, closure_063, closure_064);
    trio(in, p.part_p1_97, &closure_065, closure_066, &closure_067, closure_068, closure_069);
    text_item(in, p.text_item_p1_86, closure_070, closure_071, closure_072, closure_073);
    trio(in, p.part_p1_98, &closure_074, closure_075, &closure_076, closure_077, closure_078);
    text_item(in, p.text_item_p1_87, closure_079, closure_080, closure_081, closure_082);
    trio(in, p.part_p1_99, &closure_083, closure_084, closure_085, closure_086, closure_087);
    trio(in, p.part_p1_100, &closure_088, closure_089, closure_090, closure_091, closure_092);
    trio(in, p.part_p1_101, &closure_093, closure_094, closure_095, closure_096, closure_097);

    section(in, p.item_p1_88, p.item_p1_89, closure_098);
    text_item(in, p.text_item_p1_90, closure_099, closure_100, closure_101, closure_102);
    cursor(in, p.part_p1_102, closure_103, closure_104, closure_105, &closure_106, closure_107, closure_108);
    text_item(in, p.text_item_p1_91, closure_109, closure_110, closure_111, closure_112);
    // Bound by hand: this cursor gets its current text from cell 32 where the other two get a row,
    // and it binds wheel_active too.
    ModelCursor& second = p.part_p1_103;
    in.bind(second.core.current_text, closure_113);
    in.bind(second.core.wheel_active, &closure_114);
    in.bind(second.height, closure_115);
    in.bind(second.core.model, closure_116);
    in.handler(second.core.current_changed, &closure_117);
    in.bind(second.width, closure_118);
    in.bind(second.x, closure_119);
    text_item(in, p.text_item_p1_92, closure_120, closure_121, closure_122, closure_123);
    // closure_127 turns the chosen text into a code in cell 16, and closure_124 turns that cell
    // back into a row. A code that matches neither of closure_124's keys gives row 0.
    cursor(in, p.part_p1_104, &closure_124, closure_125, &closure_126, &closure_127, closure_128, closure_129);

    // Nothing above binds or sets header_extra, so it is fixed at the value left by the list's own
    // init. The marks come after the last registration.
    kit::mark_constant(list.header_extra);
    panels::mark_box_frame(p.item_p1_81, p.item_p1_82);
    panels::mark_trio(p.part_p1_94);
    panels::mark_trio(p.part_p1_95);
    panels::mark_trio(p.part_p1_96);
    panels::mark_box_frame(p.item_p1_83, p.item_p1_84);
    panels::mark_text_item(p.text_item_p1_85);
    panels::mark_trio(p.part_p1_97);
    panels::mark_text_item(p.text_item_p1_86);
    panels::mark_trio(p.part_p1_98);
    panels::mark_text_item(p.text_item_p1_87);
    panels::mark_trio(p.part_p1_99);
    panels::mark_trio(p.part_p1_100);
    panels::mark_trio(p.part_p1_101);
    panels::mark_box_frame(p.item_p1_88, p.item_p1_89);
    panels::mark_text_item(p.text_item_p1_90);
    panels::mark_cursor(p.part_p1_102);
    panels::mark_text_item(p.text_item_p1_91);
    panels::mark_cursor(p.part_p1_103);
    panels::mark_text_item(p.text_item_p1_92);
    panels::mark_cursor(p.part_p1_104);
  });
}

}  // namespace ui
