// RootSectionA::init and RootSectionB::init: the two pages of one shape. Each: its self
// reference {root header, section} and indices, two conditions fixed false, its parts' inits,
// the list's current row linked both ways with a global cell, its registrations in the page's
// order, then its constant marking. The pages differ in their closures (the tables below), B's
// own two cells set first, B's fourth trio and the key cells of B's third and fourth trios.
#include "ui/main_window/root_window.h"
#include "ui/panels/panel_families.h"

#include "ui/components/entry_forms/popup08.h"
#include "ui/components/entry_forms/popup_b_pair.h"

namespace ui {
namespace {

using Handler = void (*)(InstanceHandle);
using IntHandler = void (*)(InstanceHandle, const i32&);
using TextHandler = void (*)(InstanceHandle, const CountedText&);

// One trio's closures, filled by position. Only key is tested for null in register_page; the other
// five go straight to bind or handler, so a trio the section really has needs all of them.
struct TrioClosures {
  Handler activated;
  kit::Closure<bool> key;  // cell 1 of the key item; none: left to the trio
  kit::Closure<f32> height;
  kit::Closure<CountedText> text;
  kit::Closure<f32> width;
  kit::Closure<f32> pos_a;
};

// A page's whole closure set, filled by position in kPageA and kPageB. Many neighbours share a
// type (frame_1 and frame_2, field_width and field_x), so two swapped entries still compile and
// simply drive the wrong cells.
struct PageClosures {
  kit::Closure<CountedArray<f32>> cache[8];
  // Two for each cache entry: cache[k] goes with constraints[2k] and constraints[2k + 1], so
  // cache[4] goes with constraints[8] and constraints[9].
  kit::Closure<LayoutConstraints> constraints[16];
  kit::Closure<f32> float_001;  // also the list's width
  kit::Closure<RowSourceRc> columns;
  kit::Closure<f32> list_height;
  kit::Closure<RowSourceRc> rows;
  IntHandler header_action_1, header_action_2;
  kit::Closure<f32> anchor_dy;
  kit::Closure<Paint> frame_1, frame_2;
  kit::Closure<Paint> text_color;
  kit::Closure<f32> text_height;
  kit::Closure<CountedText> text;
  kit::Closure<f32> text_width;
  TextHandler on_edited;
  kit::Closure<f32> field_height;
  kit::Closure<CountedText> placeholder;
  kit::Closure<CountedText> field_text;
  kit::Closure<f32> field_width, field_x;
  TrioClosures trios[4];
};

using W = RootWindow;
// The closure numbers rise in the order register_page uses them, not in table order, which gives a
// check on an entry. closure_013, for float_001, comes after 011 and 012 (constraints[6] and [7])
// and before 014 (cache[4]). The fourth trio is left empty because this section has no trio_4.
constexpr PageClosures kPageA{
    {W::closure_001, W::closure_004, W::closure_007, W::closure_010, W::closure_014, W::closure_017, W::closure_020,
     W::closure_023},
    {W::closure_002, W::closure_003, W::closure_005, W::closure_006, W::closure_008, W::closure_009, W::closure_011,
     W::closure_012, W::closure_015, W::closure_016, W::closure_018, W::closure_019, W::closure_021, W::closure_022,
     W::closure_024, W::closure_025},
    W::closure_013, W::closure_026, W::closure_027, W::closure_028, W::closure_029, W::closure_030, W::closure_031,
    W::closure_032, W::closure_049, W::closure_050, W::closure_051, W::closure_052, W::closure_053, W::closure_054,
    W::closure_055, W::closure_056, W::closure_057, W::closure_058, W::closure_059,
    {{W::closure_034, nullptr, W::closure_035, W::closure_036, W::closure_037, W::closure_038},
     {W::closure_039, nullptr, W::closure_040, W::closure_041, W::closure_042, W::closure_043},
     {W::closure_044, nullptr, W::closure_045, W::closure_046, W::closure_047, W::closure_048},
     {}}};
// The first three trios open their popups directly through build_and_show; the fourth runs
// closure_108. Keys are given only for the third and fourth trios, closure_103 and closure_109.
constexpr PageClosures kPageB{
    {W::closure_060, W::closure_063, W::closure_066, W::closure_069, W::closure_073, W::closure_076, W::closure_079,
     W::closure_082},
    {W::closure_061, W::closure_062, W::closure_064, W::closure_065, W::closure_067, W::closure_068, W::closure_070,
     W::closure_071, W::closure_074, W::closure_075, W::closure_077, W::closure_078, W::closure_080, W::closure_081,
     W::closure_083, W::closure_084},
    W::closure_072, W::closure_085, W::closure_086, W::closure_087, W::closure_088, W::closure_089, W::closure_090,
    W::closure_091, W::closure_114, W::closure_115, W::closure_116, W::closure_117, W::closure_118, W::closure_119,
    W::closure_120, W::closure_121, W::closure_122, W::closure_123, W::closure_124,
    {{&PopupB1::build_and_show, nullptr, W::closure_093, W::closure_094, W::closure_095, W::closure_096},
     {&Popup08::build_and_show, nullptr, W::closure_098, W::closure_099, W::closure_100, W::closure_101},
     {&PopupB2::build_and_show, W::closure_103, W::closure_104, W::closure_105, W::closure_106,
      W::closure_107},
     {W::closure_108, W::closure_109, W::closure_110, W::closure_111, W::closure_112, W::closure_113}}};

// The two-way partners of the lists' current rows: Global11's and Global07's int_001.
PropertyCell<i32>& current_row_partner(RootSectionA& s) { return kit::globals_of(s.self_ref).global11->cell<4>(); }
// Overloading on the section type lets init_page make the link without naming a global. The
// globals are reached through self_ref, which therefore has to be set before the link is made.
PropertyCell<i32>& current_row_partner(RootSectionB& s) { return kit::globals_of(s.self_ref).global07->cell<5>(); }

// Gives the trio at k, counted from 0, or null where the section has none. k must stay below 4, as
// the array is indexed without a check.
template <class Section>
ConditionalTrio* trio(Section& s, u32 k) {
  ConditionalTrio* trios[4] = {&s.trio_1, &s.trio_2, &s.trio_3, nullptr};
  // The member test depends on Section, so for a section without trio_4 it is false instead of a
  // compile error, and the slot stays null.
  if constexpr (requires { s.trio_4; }) trios[3] = &s.trio_4;
  return trios[k];
}

// Fills the cells of the section and of its embedded parts from one table. It reaches into
// embedded03, the trios and embedded04, so it runs after their inits.
template <class Section>
void register_page(const kit::Install& in, Section& s, const PageClosures& c) {
  const kit::Closure<CountedArray<f32>>* cache = c.cache;
  const kit::Closure<LayoutConstraints>* con = c.constraints;
  // B's own selection cells come first, after its parts and the two-way link.
  if constexpr (std::is_same_v<Section, RootSectionB>) {
    kit::set(s.bool_001, true);
    kit::set(s.int_001, -1);
  }
  // Eight groups of one cache and two constraints follow. Cell names count from 1 and the arrays
  // from 0: constraints_009 takes con[8].
  in.bind(s.layout_cache_001, cache[0]);
  in.bind(s.constraints_001, con[0]);
  in.bind(s.constraints_002, con[1]);
  in.bind(s.layout_cache_002, cache[1]);
  in.bind(s.constraints_003, con[2]);
  in.bind(s.constraints_004, con[3]);
  in.bind(s.layout_cache_003, cache[2]);
  in.bind(s.constraints_005, con[4]);
  in.bind(s.constraints_006, con[5]);
  in.bind(s.layout_cache_004, cache[3]);
  in.bind(s.constraints_007, con[6]);
  in.bind(s.constraints_008, con[7]);
  // Stands between the fourth and fifth groups, not after the eighth, to keep the page's
  // registration order.
  in.bind(s.float_001, c.float_001);
  in.bind(s.layout_cache_005, cache[4]);
  in.bind(s.constraints_009, con[8]);
  in.bind(s.constraints_010, con[9]);
  in.bind(s.layout_cache_006, cache[5]);
  in.bind(s.constraints_011, con[10]);
  in.bind(s.constraints_012, con[11]);
  in.bind(s.layout_cache_007, cache[6]);
  in.bind(s.constraints_013, con[12]);
  in.bind(s.constraints_014, con[13]);
  in.bind(s.layout_cache_008, cache[7]);
  in.bind(s.constraints_015, con[14]);
  in.bind(s.constraints_016, con[15]);
  Embedded03& list = s.embedded03;
  in.bind(list.columns, c.columns);
  in.bind(list.height, c.list_height);
  in.bind(list.rows, c.rows);
  in.handler(list.header_action_1, c.header_action_1);
  in.handler(list.header_action_2, c.header_action_2);
  // The same closure as s.float_001, bound a second time: the list's width evaluates it for itself
  // and does not read float_001.
  in.bind(list.width, c.float_001);
  in.bind(list.anchor_dy, c.anchor_dy);
  panels::section(in, s.cells4_arrays_1, s.cells6_1, c.frame_1);
  for (u32 k = 0; k < 4; ++k) {
    ConditionalTrio* t = trio(s, k);
    // Reached for RootSectionA at k = 3, before its empty table entry is read. Stopping is enough
    // because the only slot that can be null is the last.
    if (t == nullptr) break;
    const TrioClosures& tc = c.trios[k];
    in.handler(t->activated, tc.activated);
    // With no key closure the cell is not touched here and keeps what the trio's own init gave it.
    if (tc.key != nullptr) in.bind(t->key_item.enabled, tc.key);
    in.bind(t->height, tc.height);
    in.bind(t->text, tc.text);
    in.bind(t->width, tc.width);
    in.bind(t->pos_a, tc.pos_a);
  }
  panels::section(in, s.cells4_arrays_2, s.cells6_2, c.frame_2);
  Cells10StringRecord& text = s.cells10_string_1;
  in.bind(text.color, c.text_color);
  in.bind(text.height, c.text_height);
  in.bind(text.text, c.text);
  kit::set(text.text_option_2, 1);
  in.bind(text.width, c.text_width);
  Embedded04& field = s.embedded04;
  in.handler(field.input_line.on_edited, c.on_edited);
  in.bind(field.height, c.field_height);
  in.bind(field.input_line.placeholder_text, c.placeholder);
  in.bind(field.input_line.text_input.text, c.field_text);
  in.bind(field.width, c.field_width);
  in.bind(field.x, c.field_x);
}

// Marks only cells that register_page leaves without a binding. A trio's height, text, width and
// pos_a follow closures and so are absent; a cell that gains a binding there must leave this list.
template <class Section>
void mark_page(Section& s) {
  kit::mark_constant(s.embedded03.header_extra);
  panels::mark_box_frame(s.cells4_arrays_1, s.cells6_1);
  for (u32 k = 0; k < 4; ++k)
    if (ConditionalTrio* t = trio(s, k)) kit::mark_constant(t->aux_length, t->icon, t->flat, t->pos_b);
  panels::mark_box_frame(s.cells4_arrays_2, s.cells6_2);
  Cells10StringRecord& text = s.cells10_string_1;
  kit::mark_constant(text.font_size, text.font_weight, text.text_option_1, text.text_option_2);
  kit::mark_constant(s.embedded04.preset_value, s.embedded04.y);
}

// The sites of the four constant conditions, named in the stop of a condition whose root is gone.
template <class Section>
constexpr u32 kConditionSite = std::is_same_v<Section, RootSectionA> ? 1 : 3;

// The body both pages share. section and context are moved into init_part, so the lambda takes its
// handles from in.
template <class Section>
void init_page(InstanceHandle section, ContextRef context, u32 tree_index, u32 first_child,
               const PageClosures& closures) {
  kit::init_part<Section>(
      std::move(section), std::move(context), tree_index, first_child, [&](const kit::Install& in, Section& sec) {
        // Both conditions: fixed false, the root upgraded at each evaluation.
        install_table_binding<bool>(&sec.conditional_1.condition, in.weak(),
                                    &ClosureBindingBox::kConstantFalseOps<kConditionSite<Section>>);
        // Sites run on across the pages: 1 and 2 for RootSectionA, 3 and 4 for RootSectionB, so a
        // stop tells which condition it was. The handle is weak because a strong one, stored
        // inside the root, would keep the root alive.
        install_table_binding<bool>(&sec.conditional_2.condition, in.weak(),
                                    &ClosureBindingBox::kConstantFalseOps<kConditionSite<Section> + 1>);
        // The parts.
        const InstanceHandle self = in.self();
        // The parts come before the link and the registrations, which both work on cells inside
        // them.
        kit::init_embedded<&Section::embedded03>(self, sec);
        kit::init_embedded<&Section::trio_1>(self, sec);
        kit::init_embedded<&Section::trio_2>(self, sec);
        kit::init_embedded<&Section::trio_3>(self, sec);
        if constexpr (requires { &Section::trio_4; }) kit::init_embedded<&Section::trio_4>(self, sec);
        // Only initialised here; post_initialise in root_window.cpp activates this field later,
        // once the window exists.
        kit::init_embedded<&Section::embedded04>(self, sec);
        // The list's current row and the global value: one value, the global's.
        kit::link_two_way(sec.embedded03.current_row, current_row_partner(sec));
        // The page's registrations, then its cells that keep their value.
        register_page(in, sec, closures);
        // Last, because register_page still sets text_option_2, one of the cells marked here.
        mark_page(sec);
      });
}

}  // namespace

// root_tree.cpp asserts this page's place in the root's numbering: index 58, first child 59.
void RootSectionA::init(InstanceHandle section, ContextRef context, u32 tree_index, u32 first_child) {
  init_page<RootSectionA>(std::move(section), std::move(context), tree_index, first_child, kPageA);
}

// Differs from RootSectionA::init only in section type and table; the type alone brings in trio_4,
// the two cells set first and the other global partner.
void RootSectionB::init(InstanceHandle section, ContextRef context, u32 tree_index, u32 first_child) {
  init_page<RootSectionB>(std::move(section), std::move(context), tree_index, first_child, kPageB);
}

}  // namespace ui
