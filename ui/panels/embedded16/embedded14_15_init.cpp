// The two settings sections of panel three: Embedded14 (four rows, each a label and an Embedded04
// field editing a text of Global06) and Embedded15 (one row, a label and a ModelCursor choosing
// one of two texts into Global06). Their inits run as a stretch of the panel's: the self
// reference, context and indices; the title's condition (the title text not empty); the parts'
// inits; the layout block in record order; the frame and clip; the rows; the constant marking.
// Every closure receives the section as its record (the root's header, the section's address).
//
// Layout: a vertical section box holds the body column; the body column holds the title (a
// conditional element: a repeated range of zero or one records) above the rows column; each row
// is a horizontal box of a label 240 wide and a control.
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/panels/embedded16/embedded16.h"
#include "ui/panels/embedded16/panel_three_constants.h"
#include "ui/panels/embedded16/panel_three_layout.h"
#include "ui/panels/panel_families.h"

namespace ui {

namespace sections {
namespace {

using C = panels::PanelConstants;

// --- Constants of both sections ----------------------------------------------------------------------

struct Sections {
  static constexpr f32 kLabelWidth = 240;    // a label's maximum and minimum along its row
  static constexpr f32 kControlHeight = 30;  // a field, across its row; the cursor's and a field's height
  static constexpr f32 kRowHeight = 30;      // Embedded15's row in its column; its label's height
  static constexpr f32 kFieldMinimum = 64;   // the least width a field is given
  static constexpr f32 kFieldPreferred = 200, kCursorPreferred = 200;
  static constexpr f32 kCursorMinimum = panel_three::kF2;  // the least height the cursor is given
  static constexpr i32 kLabelSetting = 1;
  static constexpr f32 kEntryValue = 0;      // the fields' and the cursor's second f32 input
  static constexpr panels::BoxSpec kSectionBox{0, {10, 10}, 0};
  static constexpr panels::BoxSpec kBodyBox{panel_three::kBoxSpacing, {5, 5}, 0};
  static constexpr layout::BoxPadding kBodyCrossPadding{0, 10};
  static constexpr panels::BoxSpec kRowsBox{panel_three::kBoxSpacing, {7, 7}, 0};
  static constexpr panels::BoxSpec kRowBox{panel_three::kBoxSpacing, {0, 0}, 0};
};
using S = Sections;

// A GlobalTexts text by its place counted from 0 (the record's numbers start at 1).
template <class Section, usize N>
CountedText text(InstanceHandle self) {
  return panels::global_text<Section, N + 1>(std::move(self));
}
template <class Section, auto Cache, u64 K>
constexpr kit::Closure<f32> element = &panels::cache_element<Section, Cache, K>;
template <class Section>
constexpr kit::Closure<Paint> background = &panels::scheme_paint<Section, C::kBoxLight, C::kBoxDark>;
template <class Section>
constexpr kit::Closure<Paint> label_colour = &panels::scheme_paint<Section, C::kTextLight, C::kTextDark>;

// --- The section box and the body column ---------------------------------------------------------

// The body column's records: the title (its slot brought up to date by the calling binding's own
// refresh copy) as a range of zero or one, then the rows column merged under the plain record.
template <class Section>
struct TitleOf;
template <>
struct TitleOf<Embedded14> {
  using type = IfPart50;
};
template <>
struct TitleOf<Embedded15> {
  using type = IfPart51;
};
template <class Section, auto Slot, void (*Refresh)(ConditionalSlot*, void*)>
kit::BoxItems<2, 1> body_items(Section& s, u32 orientation) {
  using Title = typename TitleOf<Section>::type;
  return panels::conditional_box<Title>(s, s.*Slot, Refresh, orientation == 0 ? s.rows_layout_h : s.rows_layout_v,
                                        orientation);
}
// The body column's cache: its size is element 1 of the section box's cache (a shorter cache
// stops); element 3 is the rows column's size with and without the title.
template <class Section, auto Slot, void (*Refresh)(ConditionalSlot*, void*)>
CountedArray<f32> body_layout(InstanceHandle self) {
  Section& s = self.as<Section>();
  const kit::BoxItems<2, 1> items = body_items<Section, Slot, Refresh>(s, 1);
  return panels::solve(items, kit::cache_at(s.section_layout, 1), S::kBodyBox);
}
template <class Section, auto Slot, void (*Refresh)(ConditionalSlot*, void*)>
LayoutConstraints body_layout_h(InstanceHandle self) {
  return panels::across(body_items<Section, Slot, Refresh>(self.as<Section>(), 0), S::kBodyCrossPadding);
}
template <class Section, auto Slot, void (*Refresh)(ConditionalSlot*, void*)>
LayoutConstraints body_layout_v(InstanceHandle self) {
  return panels::along(body_items<Section, Slot, Refresh>(self.as<Section>(), 1), S::kBodyBox);
}

template <u32 N>
kit::BoxItems<N, 1> cells(std::initializer_list<LayoutConstraints> records) {
  kit::BoxItems<N, 1> items;
  for (const LayoutConstraints& c : records) items.add(c);
  return items;
}
// The section box: the body column, sized by the height the panel gives the section.
template <class Section>
CountedArray<f32> section_layout(InstanceHandle self) {
  Section& s = self.as<Section>();
  const kit::BoxItems<1, 1> items = cells<1>({s.body_layout_v.get()});
  return panels::solve(items, s.height.get(), S::kSectionBox);
}
template <class Section>
LayoutConstraints section_layout_h(InstanceHandle self) {
  return panels::across(cells<1>({self.as<Section>().body_layout_h.get()}), S::kSectionBox.padding);
}
template <class Section>
LayoutConstraints section_layout_v(InstanceHandle self) {
  return panels::along(cells<1>({self.as<Section>().body_layout_v.get()}), S::kSectionBox);
}

// --- The rows column -------------------------------------------------------------------------------

using E14 = Embedded14;
using E15 = Embedded15;

// Embedded14: the four rows in row order; its size is element 3 of the body column's cache.
kit::BoxItems<4, 1> rows_14(E14& s, u32 orientation) {
  if (orientation == 0) {
    return cells<4>({s.row_layout_h_1.get(), s.row_layout_h_2.get(), s.row_layout_h_3.get(), s.row_layout_h_4.get()});
  }
  return cells<4>({s.row_layout_v_1.get(), s.row_layout_v_2.get(), s.row_layout_v_3.get(), s.row_layout_v_4.get()});
}
CountedArray<f32> rows_layout_14(InstanceHandle self) {
  E14& s = self.as<E14>();
  const kit::BoxItems<4, 1> items = rows_14(s, 1);
  return panels::solve(items, kit::cache_at(s.body_layout, 3), S::kRowsBox);
}
LayoutConstraints rows_layout_h_14(InstanceHandle self) {
  return panels::across(rows_14(self.as<E14>(), 0), S::kRowsBox.padding);
}
LayoutConstraints rows_layout_v_14(InstanceHandle self) { return panels::along(rows_14(self.as<E14>(), 1), S::kRowsBox); }

// Embedded15: its one row, given a fixed height of 30 along the column.
kit::BoxItems<1, 1> row_15_along(E15& s) {
  const LayoutConstraints v = s.row_layout_v.get();
  return cells<1>({{S::kRowHeight, v.max_percent, S::kRowHeight, v.min_percent, v.preferred, v.stretch}});
}
CountedArray<f32> rows_layout_15(InstanceHandle self) {
  E15& s = self.as<E15>();
  const kit::BoxItems<1, 1> items = row_15_along(s);
  return panels::solve(items, kit::cache_at(s.body_layout, 3), S::kRowsBox);
}
LayoutConstraints rows_layout_h_15(InstanceHandle self) {
  return panels::across(cells<1>({self.as<E15>().row_layout_h.get()}), S::kRowsBox.padding);
}
LayoutConstraints rows_layout_v_15(InstanceHandle self) { return panels::along(row_15_along(self.as<E15>()), S::kRowsBox); }

// --- Rows: a label 240 wide and a control -----------------------------------------------------------

// The label measured through the window: the context's port and the label's locator {the
// section's component, first child + offset} (context, window and self reference must be there).
template <class Section>
LayoutConstraints measure_label(Section& s, Cells16StringsRecord& label, u32 offset, u32 orientation) {
  const WindowPort port = kit::window_of(s.self_ref);
  const ItemLocator at = kit::locator(s.self_ref, s.self_ref.first_child + offset);
  return kit::measure_label(label, orientation);
}
// Along the row: the label's maximum and minimum 240, its measured preferred width, no stretch.
constexpr LayoutConstraints label_along(const LayoutConstraints& m) noexcept {
  return {S::kLabelWidth, m.max_percent, S::kLabelWidth, m.min_percent, m.preferred, 0};
}
// Along the row: the control's outer record with its minimum at least `floor` (from its inner
// box) and a preferred width of its own, no stretch.
LayoutConstraints control_along(const LayoutConstraints& o, const LayoutConstraints& inner, f32 floor,
                                f32 preferred) noexcept {
  return {o.max, o.max_percent, kit::max_ignoring_nan(inner.min, floor), o.min_percent, preferred, 0};
}

// The rows of Embedded14: the label at `Offset` after the first child and the field `Entry`.
template <auto Label, u32 Offset, auto Entry>
kit::BoxItems<2, 1> row_14_along(E14& s) {
  const LayoutConstraints label = label_along(measure_label(s, s.*Label, Offset, 0));
  Embedded04& e = s.*Entry;
  const LayoutConstraints o = e.horizontal_constraints.get();
  return cells<2>({label, control_along(o, e.row_info_h.get(), S::kFieldMinimum, S::kFieldPreferred)});
}
template <auto Label, u32 Offset, auto Entry>
CountedArray<f32> row_layout_14(InstanceHandle self) {
  E14& s = self.as<E14>();
  const kit::BoxItems<2, 1> items = row_14_along<Label, Offset, Entry>(s);
  return panels::solve(items, panel_three::row_width(s.width.get()), S::kRowBox);
}
template <auto Label, u32 Offset, auto Entry>
LayoutConstraints row_layout_h_14(InstanceHandle self) {
  return panels::along(row_14_along<Label, Offset, Entry>(self.as<E14>()), S::kRowBox);
}
// Across the row: the label's measurement and the field 30 high whatever its own record says.
template <auto Label, u32 Offset, auto Entry>
LayoutConstraints row_layout_v_14(InstanceHandle self) {
  E14& s = self.as<E14>();
  const LayoutConstraints m = measure_label(s, s.*Label, Offset, 1);
  const LayoutConstraints ov = (s.*Entry).vertical_constraints.get();
  const LayoutConstraints field{S::kControlHeight, ov.max_percent, S::kControlHeight, ov.min_percent, ov.preferred, 0};
  return panels::across(cells<2>({m, field}), S::kRowBox.padding);
}

// The row of Embedded15: its label is item 5 after the first child, its control the cursor.
constexpr u32 kLabelOffset15 = 5;
kit::BoxItems<2, 1> row_15(E15& s) {
  const LayoutConstraints label = label_along(measure_label(s, s.row_label, kLabelOffset15, 0));
  ModelCursor& c = s.row_cursor;
  const LayoutConstraints o = c.outer_info_along.get();
  return cells<2>({label, control_along(o, c.row_info_across.get(), S::kFieldMinimum, S::kCursorPreferred)});
}
CountedArray<f32> row_layout_15(InstanceHandle self) {
  E15& s = self.as<E15>();
  const kit::BoxItems<2, 1> items = row_15(s);
  return panels::solve(items, panel_three::row_width(s.width.get()), S::kRowBox);
}
LayoutConstraints row_layout_h_15(InstanceHandle self) { return panels::along(row_15(self.as<E15>()), S::kRowBox); }
// Across the row: the label's measurement and the cursor's own record, its minimum at least
// kCursorMinimum.
LayoutConstraints row_layout_v_15(InstanceHandle self) {
  E15& s = self.as<E15>();
  const LayoutConstraints m = measure_label(s, s.row_label, kLabelOffset15, 1);
  ModelCursor& c = s.row_cursor;
  const LayoutConstraints ov = c.outer_info_across.get();
  const f32 inner = c.row_info_across.get().min;
  const LayoutConstraints cursor{ov.max, ov.max_percent, kit::max_ignoring_nan(inner, S::kCursorMinimum),
                                 ov.min_percent, ov.preferred, 0};
  return panels::across(cells<2>({m, cursor}), S::kRowBox.padding);
}

// --- Values and handlers ----------------------------------------------------------------------------

template <class Section>
Global06& global06(InstanceHandle& self) {
  return *globals_of(self.as<Section>().self_ref).global06;
}
template <PropertyCell<CountedText>& (Global06::*Text)() noexcept>
CountedText setting(InstanceHandle self) {
  return (global06<E14>(self).*Text)().get();
}
// A field's edit: the row's text takes it (stored and told to its readers only when it differs),
// then the application is told, whether or not it changed.
template <PropertyCell<CountedText>& (Global06::*Text)() noexcept>
void setting_edited(InstanceHandle self, const CountedText& edited) {
  Global06& g = global06<E14>(self);
  (g.*Text)().set(edited);
  callbacks::invoke(g.value_written());
}

i32 choice_index(InstanceHandle self) { return global06<E15>(self).choice_index().get(); }
// The cursor's rows: the two texts, read afresh; a new model at every evaluation.
RowSourceRc choices(InstanceHandle self) {
  GlobalTexts& t = *globals_of(self.as<E15>().self_ref).global_texts;
  CountedText first = t.text(137).get();
  CountedText second = t.text(138).get();
  return VecRowSource<CountedText>::make({std::move(first), std::move(second)});
}
// The cursor's step: its current row goes to Global06 (the step's text is not used), then the
// application is told.
void choice_made(InstanceHandle self, const CountedText&) {
  E15& s = self.as<E15>();
  Global06& g = global06<E15>(self);
  g.choice_index().set(s.row_cursor.core.current_index.get());
  callbacks::invoke(g.value_written());
}

template <bool (*Body)(const InstanceWeak*)>
constexpr const BindingOps* condition = &ClosureBindingBox::kBodyOps<bool, Body>;

// The frame's cells other than its paint, the clip's five values.
template <class Section>
void mark_frame_and_clip(Section& s) {
  kit::mark_constant(s.frame_item.border_width, s.frame_item.border_radius, s.frame_item.border_color,
                     s.clip_item.cell_1, s.clip_item.cell_2, s.clip_item.cell_3, s.clip_item.cell_4,
                     s.clip_item.cell_5);
}

// One row of Embedded14: its label's colour, height and text, its field's handler, size, second
// value, placeholder, text, width and x.
struct Row14 {
  Cells16StringsRecord E14::*label;
  Embedded04 E14::*entry;
  kit::Closure<f32> label_height;
  kit::Closure<CountedText> label_text;
  void (*edited)(InstanceHandle, const CountedText&);
  kit::Closure<CountedText> placeholder;
  kit::Closure<CountedText> entry_text;
  kit::Closure<f32> width;
  kit::Closure<f32> x;
};
void row(const kit::Install& in, E14& s, const Row14& r) {
  Cells16StringsRecord& label = s.*r.label;
  Embedded04& e = s.*r.entry;
  in.bind(label.color, label_colour<E14>);
  in.bind(label.height, r.label_height);
  in.bind(label.text, r.label_text);
  kit::set(label.cell_8, S::kLabelSetting);
  kit::set(label.width, S::kLabelWidth);
  kit::set(label.cell_11, S::kLabelSetting);
  in.handler(e.input_line.on_edited, r.edited);
  kit::set(e.height, S::kControlHeight);
  kit::set(e.preset_value, S::kEntryValue);
  in.bind(e.input_line.placeholder_text, r.placeholder);
  in.bind(Embedded04::text_of(e), r.entry_text);
  in.bind(e.width, r.width);
  in.bind(e.x, r.x);
}
// A label's cells other than its height, text and colour.
void mark_label(Cells16StringsRecord& l) {
  kit::mark_constant(l.width, l.font_size, l.font_weight, l.cell_7, l.cell_8, l.text_b, l.cell_10, l.cell_11,
                     l.cell_12, l.cell_13, l.paint_b, l.cell_15, l.cell_16);
}

}  // namespace
}  // namespace sections

namespace sc = sections;

void Embedded14::init(InstanceHandle section, ContextRef context) {
  using T = Embedded14;
  kit::init_part<T>(std::move(section), std::move(context), kTreeIndex, kFirstChild, [](const kit::Install& in, T& s) {
    in.bind_table(s.if_part50.condition, sc::condition<&OutlinedBinding::text_equals_08<T, &T::rows_text>>);
    const InstanceHandle self = in.self();
    kit::init_embedded<&T::row_entry_1>(self, s);
    kit::init_embedded<&T::row_entry_2>(self, s);
    kit::init_embedded<&T::row_entry_3>(self, s);
    kit::init_embedded<&T::row_entry_4>(self, s);

    // The layout block, in record order (the height and width come from the panel).
    in.bind(s.body_layout, &sc::body_layout<T, &T::if_part50, refresh_if_1>);
    in.bind(s.body_layout_h, &sc::body_layout_h<T, &T::if_part50, refresh_if_5>);
    in.bind(s.body_layout_v, &sc::body_layout_v<T, &T::if_part50, refresh_if_4>);
    in.bind(s.rows_text, &sc::text<T, 237>);
    in.bind(s.rows_layout, &sc::rows_layout_14);
    in.bind(s.rows_layout_h, &sc::rows_layout_h_14);
    in.bind(s.rows_layout_v, &sc::rows_layout_v_14);
    in.bind(s.row_text_1, &sc::text<T, 88>);
    in.bind(s.row_layout_1, &sc::row_layout_14<&T::row_label_1, 8, &T::row_entry_1>);
    in.bind(s.row_layout_h_1, &sc::row_layout_h_14<&T::row_label_1, 8, &T::row_entry_1>);
    in.bind(s.row_layout_v_1, &sc::row_layout_v_14<&T::row_label_1, 8, &T::row_entry_1>);
    in.bind(s.row_text_2, &sc::text<T, 86>);
    in.bind(s.row_layout_2, &sc::row_layout_14<&T::row_label_2, 19, &T::row_entry_2>);
    in.bind(s.row_layout_h_2, &sc::row_layout_h_14<&T::row_label_2, 19, &T::row_entry_2>);
    in.bind(s.row_layout_v_2, &sc::row_layout_v_14<&T::row_label_2, 19, &T::row_entry_2>);
    in.bind(s.row_text_3, &sc::text<T, 87>);
    in.bind(s.row_layout_3, &sc::row_layout_14<&T::row_label_3, 30, &T::row_entry_3>);
    in.bind(s.row_layout_h_3, &sc::row_layout_h_14<&T::row_label_3, 30, &T::row_entry_3>);
    in.bind(s.row_layout_v_3, &sc::row_layout_v_14<&T::row_label_3, 30, &T::row_entry_3>);
    in.bind(s.row_text_4, &sc::text<T, 89>);
    in.bind(s.row_layout_4, &sc::row_layout_14<&T::row_label_4, 41, &T::row_entry_4>);
    in.bind(s.row_layout_h_4, &sc::row_layout_h_14<&T::row_label_4, 41, &T::row_entry_4>);
    in.bind(s.row_layout_v_4, &sc::row_layout_v_14<&T::row_label_4, 41, &T::row_entry_4>);
    in.bind(s.section_layout, &sc::section_layout<T>);
    in.bind(s.section_layout_h, &sc::section_layout_h<T>);
    in.bind(s.section_layout_v, &sc::section_layout_v<T>);

    panels::section(in, s.frame_item, s.clip_item, sc::background<T>);
    sc::row(in, s, {&T::row_label_1, &T::row_entry_1, sc::element<T, &T::rows_layout, 1>, &sc::text<T, 88>,
                    &sc::setting_edited<&Global06::text_c>, &sc::text<T, 198>, &sc::setting<&Global06::text_c>,
                    sc::element<T, &T::row_layout_1, 3>, sc::element<T, &T::row_layout_1, 2>});
    sc::row(in, s, {&T::row_label_2, &T::row_entry_2, sc::element<T, &T::rows_layout, 3>, &sc::text<T, 86>,
                    &sc::setting_edited<&Global06::text_a>, &sc::text<T, 197>, &sc::setting<&Global06::text_a>,
                    sc::element<T, &T::row_layout_2, 3>, sc::element<T, &T::row_layout_2, 2>});
    sc::row(in, s, {&T::row_label_3, &T::row_entry_3, sc::element<T, &T::rows_layout, 5>, &sc::text<T, 87>,
                    &sc::setting_edited<&Global06::text_b>, &sc::text<T, 197>, &sc::setting<&Global06::text_b>,
                    sc::element<T, &T::row_layout_3, 3>, sc::element<T, &T::row_layout_3, 2>});
    sc::row(in, s, {&T::row_label_4, &T::row_entry_4, sc::element<T, &T::rows_layout, 7>, &sc::text<T, 89>,
                    &sc::setting_edited<&Global06::text_d>, &sc::text<T, 201>, &sc::setting<&Global06::text_d>,
                    sc::element<T, &T::row_layout_4, 3>, sc::element<T, &T::row_layout_4, 2>});

    // 72 cells.
    sc::mark_frame_and_clip(s);
    for (Cells16StringsRecord* l : {&s.row_label_1, &s.row_label_2, &s.row_label_3, &s.row_label_4}) sc::mark_label(*l);
    for (Embedded04* e : {&s.row_entry_1, &s.row_entry_2, &s.row_entry_3, &s.row_entry_4}) {
      kit::mark_constant(e->height, e->preset_value, e->y);
    }
  });
}

void Embedded15::init(InstanceHandle section, ContextRef context) {
  using T = Embedded15;
  kit::init_part<T>(std::move(section), std::move(context), kTreeIndex, kFirstChild, [](const kit::Install& in, T& s) {
    in.bind_table(s.if_part51.condition, sc::condition<&OutlinedBinding::text_equals_07<T, &T::rows_text>>);
    kit::init_embedded<&T::row_cursor>(in.self(), s);

    // The layout block, in record order (the height and width come from the panel).
    in.bind(s.body_layout, &sc::body_layout<T, &T::if_part51, refresh_if_5>);
    in.bind(s.body_layout_h, &sc::body_layout_h<T, &T::if_part51, refresh_if_2>);
    in.bind(s.body_layout_v, &sc::body_layout_v<T, &T::if_part51, refresh_if_6>);
    in.bind(s.rows_text, &sc::text<T, 244>);
    in.bind(s.rows_layout, &sc::rows_layout_15);
    in.bind(s.rows_layout_h, &sc::rows_layout_h_15);
    in.bind(s.rows_layout_v, &sc::rows_layout_v_15);
    in.bind(s.row_text, &sc::text<T, 135>);
    in.bind(s.row_layout, &sc::row_layout_15);
    in.bind(s.row_layout_h, &sc::row_layout_h_15);
    in.bind(s.row_layout_v, &sc::row_layout_v_15);
    in.bind(s.section_layout, &sc::section_layout<T>);
    in.bind(s.section_layout_h, &sc::section_layout_h<T>);
    in.bind(s.section_layout_v, &sc::section_layout_v<T>);

    panels::section(in, s.frame_item, s.clip_item, sc::background<T>);
    Cells16StringsRecord& label = s.row_label;
    in.bind(label.color, sc::label_colour<T>);
    kit::set(label.height, sc::S::kRowHeight);
    in.bind(label.text, &sc::text<T, 135>);
    kit::set(label.cell_8, sc::S::kLabelSetting);
    kit::set(label.width, sc::S::kLabelWidth);
    kit::set(label.cell_11, sc::S::kLabelSetting);

    ModelCursor& c = s.row_cursor;
    in.bind(c.core.current_index, &sc::choice_index);
    kit::set(c.height, sc::S::kControlHeight);
    kit::set(c.aux_value, sc::S::kEntryValue);
    in.bind(c.core.model, &sc::choices);
    in.handler(c.core.current_changed, &sc::choice_made);
    in.bind(c.width, sc::element<T, &T::row_layout, 3>);
    in.bind(c.x, sc::element<T, &T::row_layout, 2>);

    // 25 cells.
    sc::mark_frame_and_clip(s);
    kit::mark_constant(label.width, label.height, label.font_size, label.font_weight, label.cell_7, label.cell_8,
                       label.text_b, label.cell_10, label.cell_11, label.cell_12, label.cell_13, label.paint_b,
                       label.cell_15, label.cell_16);
    kit::mark_constant(c.height, c.aux_value, c.y);
  });
}

}  // namespace ui
