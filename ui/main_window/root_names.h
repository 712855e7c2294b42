// The main window's cells by what they are: the one map from the names the window's bindings use
// (page, counter, main_row_layout_cache, page_width, ...) to the record's fields, which keep the
// names of the record's own declaration (current_page, int_001, layout_cache_002, float_003, ...).
// The binding closures reach every cell they read through here, so a field's meaning is written
// once.
//
//   PropertyCell<u8>& page = names::page(root);              // root.current_page
//   names::Box box = names::trio_row(section);                // cache and both constraint cells
//   f32 w = kit::cache_at(box.cache, 2 * k + 1);
//
// A box's cells: its layout cache and its horizontal and vertical constraints. Every box of the
// window keeps them as the record's layout_cache_N, constraints_(2N - 1) (horizontal) and
// constraints_2N (vertical).
#pragma once

#include "ui/main_window/root_window.h"

namespace ui::names {

struct Box {
  CacheCell& cache;
  LayoutCell& h;
  LayoutCell& v;
};
struct Constraints {
  LayoutCell& h;
  LayoutCell& v;
};

// --- The root's own cells ------------------------------------------------------------------

inline PropertyCell<f32>& width(RootWindow& r) { return r.cells15_image_1.width; }
inline PropertyCell<f32>& height(RootWindow& r) { return r.cells15_image_1.height; }
inline PropertyCell<Paint>& window_background(RootWindow& r) { return r.cells15_image_1.background; }
inline PropertyCell<Paint>& rect_background(RootWindow& r) { return r.paint_001; }
inline PropertyCell<u8>& page(RootWindow& r) { return r.current_page; }
inline PropertyCell<i32>& counter(RootWindow& r) { return r.int_001; }
inline PropertyCell<f32>& text_width_max(RootWindow& r) { return r.float_001; }

// The six title texts text_5 to text_10 (k = 0 to 5) and the foot text text_19.
inline Cells10StringRecord& title(RootWindow& r, u32 k) {
  Cells10StringRecord* titles[6] = {&r.cells10_string_1, &r.cells10_string_2, &r.cells10_string_3,
                                    &r.cells10_string_4, &r.cells10_string_5, &r.cells10_string_6};
  return *titles[k];
}
inline Cells10StringRecord& text_19(RootWindow& r) { return r.cells10_string_7; }

// The page boxes page_box_1 to page_box_7 (k = 0 to 6), in content-area order.
inline PropertyCell<bool>& page_box_flag(RootWindow& r, u32 k) {
  Cells6Record* boxes[7] = {&r.cells6_2, &r.cells6_3, &r.cells6_4, &r.cells6_5, &r.cells6_6, &r.cells6_7, &r.cells6_8};
  return boxes[k]->flag;
}

inline Box text_row(RootWindow& r) { return {r.layout_cache_001, r.constraints_001, r.constraints_002}; }
inline Box main_row(RootWindow& r) { return {r.layout_cache_002, r.constraints_003, r.constraints_004}; }
inline Box side_column(RootWindow& r) { return {r.layout_cache_003, r.constraints_005, r.constraints_006}; }
inline Box middle_column(RootWindow& r) { return {r.layout_cache_004, r.constraints_007, r.constraints_008}; }
inline Constraints window_layout(RootWindow& r) { return {r.constraints_009, r.constraints_010}; }
inline Constraints content_layout(RootWindow& r) { return {r.constraints_011, r.constraints_012}; }

// The side-column entries (k = 0 to 6) and the root's trio.
inline Embedded01& entry(RootWindow& r, u32 k) {
  Embedded01* entries[7] = {&r.embedded01_1, &r.embedded01_2, &r.embedded01_3, &r.embedded01_4,
                            &r.embedded01_5, &r.embedded01_6, &r.embedded01_7};
  return *entries[k];
}

// --- Parts ---------------------------------------------------------------------------------

// Embedded01: current, padding_left, label, clicked and its constraints.
inline PropertyCell<bool>& current(Embedded01& e) { return e.active; }
inline PropertyCell<f32>& padding_left(Embedded01& e) { return e.leading_padding; }
inline PropertyCell<CountedText>& label(Embedded01& e) { return e.text; }
inline CallbackField<void()>& clicked(Embedded01& e) { return e.activated; }
inline Constraints layout(Embedded01& e) { return {e.horizontal_constraints, e.vertical_constraints}; }

// ConditionalTrio: x and y, its enabled flag, its constraints and its inner row's.
inline PropertyCell<f32>& x(ConditionalTrio& t) { return t.pos_a; }
inline PropertyCell<f32>& y(ConditionalTrio& t) { return t.pos_b; }
inline PropertyCell<bool>& linked_flag(ConditionalTrio& t) { return t.key_item.enabled; }
inline Constraints layout(ConditionalTrio& t) { return {t.layout_h, t.layout_v}; }
inline LayoutCell& inner_layout_v(ConditionalTrio& t) { return t.row_info_v; }

// Embedded03 (the list): its constraints, model and vertical position.
inline Constraints layout(Embedded03& e) { return {e.body_constraints_across, e.body_constraints_along}; }
inline PropertyCell<RowSourceRc>& model(Embedded03& e) { return e.rows; }
inline PropertyCell<f32>& y(Embedded03& e) { return e.anchor_dy; }

// Embedded04 (the field): its constraints, its row's, and its two texts.
inline Constraints layout(Embedded04& e) { return {e.horizontal_constraints, e.vertical_constraints}; }
inline Constraints inner_layout(Embedded04& e) { return {e.row_info_h, e.row_info_v}; }
inline PropertyCell<CountedText>& text(Embedded04& e) { return e.input_line.text_input.text; }
inline PropertyCell<CountedText>& text_2(Embedded04& e) { return e.input_line.placeholder_text; }

// --- The twin sections A and B ---------------------------------------------------------------

template <class S>
concept TwinSection = std::same_as<S, RootSectionA> || std::same_as<S, RootSectionB>;

template <TwinSection S> PropertyCell<f32>& page_width(S& s) { return s.float_003; }
template <TwinSection S> PropertyCell<f32>& page_height(S& s) { return s.float_002; }
template <TwinSection S> PropertyCell<f32>& offset_width(S& s) { return s.float_001; }
template <TwinSection S> PropertyCell<Paint>& color_1(S& s) { return s.cells4_arrays_1.background; }
template <TwinSection S> PropertyCell<Paint>& color_2(S& s) { return s.cells4_arrays_2.background; }
template <TwinSection S> Cells10StringRecord& item_1(S& s) { return s.cells10_string_1; }
template <TwinSection S> ConditionalSlot& if_text_1(S& s) { return s.conditional_1; }
template <TwinSection S> ConditionalSlot& if_text_2(S& s) { return s.conditional_2; }

template <TwinSection S> Box upper_column(S& s) { return {s.layout_cache_001, s.constraints_001, s.constraints_002}; }
template <TwinSection S> Box upper_frame(S& s) { return {s.layout_cache_002, s.constraints_003, s.constraints_004}; }
template <TwinSection S> Box trio_row(S& s) { return {s.layout_cache_003, s.constraints_005, s.constraints_006}; }
template <TwinSection S> Box lower_holder(S& s) { return {s.layout_cache_004, s.constraints_007, s.constraints_008}; }
template <TwinSection S> Box lower_column(S& s) { return {s.layout_cache_005, s.constraints_009, s.constraints_010}; }
template <TwinSection S> Box lower_frame(S& s) { return {s.layout_cache_006, s.constraints_011, s.constraints_012}; }
template <TwinSection S> Box item_row(S& s) { return {s.layout_cache_007, s.constraints_013, s.constraints_014}; }
template <TwinSection S> Box page_box(S& s) { return {s.layout_cache_008, s.constraints_015, s.constraints_016}; }

// --- RootSectionC ----------------------------------------------------------------------------

inline PropertyCell<f32>& page_height(RootSectionC& s) { return s.float_001; }
inline PropertyCell<f32>& page_width(RootSectionC& s) { return s.float_002; }
inline Box list(RootSectionC& s) { return {s.layout_cache_001, s.constraints_001, s.constraints_002}; }

// --- RootSectionD ----------------------------------------------------------------------------

inline PropertyCell<f32>& page_height(RootSectionD& s) { return s.float_001; }
inline PropertyCell<f32>& page_width(RootSectionD& s) { return s.float_002; }
inline Box image_row(RootSectionD& s) { return {s.layout_cache_001, s.constraints_001, s.constraints_002}; }
inline Box box_row(RootSectionD& s) { return {s.layout_cache_002, s.constraints_003, s.constraints_004}; }
inline Box box_content(RootSectionD& s) { return {s.layout_cache_003, s.constraints_005, s.constraints_006}; }
inline Box box_text(RootSectionD& s) { return {s.layout_cache_004, s.constraints_007, s.constraints_008}; }
inline Box page_box(RootSectionD& s) { return {s.layout_cache_005, s.constraints_009, s.constraints_010}; }
// The nine texts of the page column (text_2, 3, 5, 6, 7, 9, 10, 11, 12; k = 0 to 8) and the two
// texts in the box.
inline Cells10StringRecord& page_text(RootSectionD& s, u32 k) {
  Cells10StringRecord* texts[9] = {&s.cells10_string_1, &s.cells10_string_2, &s.cells10_string_3,
                                   &s.cells10_string_4, &s.cells10_string_5, &s.cells10_string_6,
                                   &s.cells10_string_7, &s.cells10_string_8, &s.cells10_string_9};
  return *texts[k];
}
inline Cells10StringRecord& text_18(RootSectionD& s) { return s.cells10_string_10; }
inline Cells10StringRecord& text_20(RootSectionD& s) { return s.cells10_string_11; }
inline Cells6ImageRecord& image_15(RootSectionD& s) { return s.cells6_image_1; }
inline PropertyCell<Paint>& box_background(RootSectionD& s) { return s.cells4_arrays_1.background; }
inline PropertyCell<bool>& box_touch_cell_2(RootSectionD& s) { return s.cells8_callbacks_1.pressed; }
inline PropertyCell<bool>& box_touch_cell_3(RootSectionD& s) { return s.cells8_callbacks_1.hovered; }

// --- The panels: the constraints the content area merges -------------------------------------

inline Constraints page_layout(Embedded07& p) { return {p.info_across_033, p.info_along_034}; }
inline Constraints page_layout(Embedded10& p) { return {p.layout12_horizontal, p.layout12_vertical}; }
inline Constraints page_layout(Embedded16& p) { return {p.layout_info_h, p.layout_info_v}; }
inline Constraints page_layout(RootSectionC& s) { return {s.constraints_001, s.constraints_002}; }
template <class S>
  requires TwinSection<S> || std::same_as<S, RootSectionD>
Constraints page_layout(S& s) {
  const Box b = page_box(s);
  return {b.h, b.v};
}

// --- The global records' cells the window reads ------------------------------------------------

inline PropertyCell<bool>& scheme_flag(GlobalContext& g) { return g.scheme_flag->flag(); }
inline PropertyCell<Paint>& scheme_paint_4(GlobalContext& g) { return g.scheme_brushes->paint_004(); }
inline PropertyCell<Paint>& scheme_paint_6(GlobalContext& g) { return g.scheme_brushes->paint_006(); }
inline PropertyCell<CountedText>& global_text(GlobalContext& g, usize n) { return g.global_texts->text(n); }
// The static texts text_1 to text_6.
template <usize N>
PropertyCell<CountedText>& static_text(GlobalContext& g) {
  return g.global_static_texts->cell<N>();
}
inline PropertyCell<i32>& selector(GlobalContext& g) { return g.global06->cell<2>(); }  // Global06.selector
inline PropertyCell<RowSourceRc>& list_1(GlobalContext& g, const RootSectionA&) { return g.global11->cell<2>(); }
inline PropertyCell<RowSourceRc>& list_1(GlobalContext& g, const RootSectionB&) { return g.global07->cell<2>(); }
inline PropertyCell<CountedText>& section_text(GlobalContext& g, const RootSectionA&) { return g.global11->cell<1>(); }
inline PropertyCell<CountedText>& section_text(GlobalContext& g, const RootSectionB&) { return g.global07->cell<1>(); }
inline PropertyCell<i32>& selected_entry(GlobalContext& g) { return g.global07->cell<5>(); }  // Global07.int_1
inline PropertyCell<CountedText>& global09_text_1(GlobalContext& g) { return g.global09->cell<2>(); }
// Global02.int_1, int_2, int_3 and int_5.
inline PropertyCell<i32>& global02_int_1(GlobalContext& g) { return g.global02->cell<2>(); }
inline PropertyCell<i32>& global02_int_2(GlobalContext& g) { return g.global02->cell<9>(); }
inline PropertyCell<i32>& global02_int_3(GlobalContext& g) { return g.global02->cell<11>(); }
inline PropertyCell<i32>& global02_int_5(GlobalContext& g) { return g.global02->cell<24>(); }

}  // namespace ui::names
