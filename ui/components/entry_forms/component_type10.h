// ComponentType10: the large form of the list page (RootSectionC), 460 x 560, shown as a popup.
// A title, four headings, a status line, a selector over Global02's second model, three text
// fields with captions, a line of small print and five buttons. Every field writes its text into
// Global02; the submit button checks two pairs of those texts and either hands four of them to
// Global02's eighth callback and closes the form, or brings up the message box Popup10.
//
//   Result<InstanceHandle> made = ComponentType10::create(section_weak);  // init inside
//   ComponentType10::post_init(*made);         // the cursor's callbacks, the fields activated
//   show_component_type10(section_handle);     // the same, shown (ui/popup_handlers)
//
// The twelve box layouts A to L (A the outer column; B, D and F columns inside it; C, E, K and L
// button rows; G to J the input rows of F) each keep a cache and their two constraint cells.
//
// Tree: 0 the window item; 1 the shade; 2 the panel, holding A's eight children 3 to 10 and the
// message box's dynamic node 11. 3 the title's root (12, 13), 4 the first heading, 5 the status
// line, 6 7 8 the holders of B, D and F with their boxes 14, 25 and 44; B: 15 heading, 16 row C
// (17 the first button, 18-24); D: 26 heading, 27 row E (28, 29: 30-36, 37-43); F: 45 heading,
// 46-49 rows G to J (labels 52, 61, 72, 83; the cursor 53 with 54-60, the fields 62, 73, 84 with
// 63-71, 74-82, 85-93), 50 the small print, 51 row K (94: 95-101); 9 a spacer; 10 row L (102:
// 103-109). Dynamic indices: 0 the message box, then the parts' in record order.
#pragma once

#include <cmath>

#include "runtime/tree/cell_members.h"
#include "ui/components/entry_forms/embedded09.h"
#include "ui/components/cursor/model_cursor.h"
#include "ui/components/entry_forms/popup10.h"
#include "ui/parts/embedded04.h"

namespace ui {

struct RootSectionC;

// One box layout's cells: its cache and its constraints across x and y.
struct BoxLayoutCells {
  PropertyCell<CountedArray<f32>> cache;
  PropertyCell<LayoutConstraints> horizontal;
  PropertyCell<LayoutConstraints> vertical;
  using fields = kit::Fields<&BoxLayoutCells::cache, &BoxLayoutCells::horizontal, &BoxLayoutCells::vertical>;
  void reset() { kit::release_fields(*this); }
};

struct ComponentType10 : kit::OwnDynamicNodes<ComponentType10> {
  Cells15ImageRecord root_item;      // 460 x 560, both writable
  Cells5Record shade;                // item 1
  Cells4ArraysRecord box_1;          // item 2: the panel
  Cells10StringRecord label_1;       // item 5: the status line
  Cell1Record onecell_1;             // item 14: column B's box
  Cell1Record onecell_2;             // item 25: column D's box
  Cell1Record onecell_3;             // item 44: column F's box
  Cells4ArraysRecord box_2;          // item 46: row G's frame
  Cells10StringRecord label_2;       // item 52
  Cells4ArraysRecord box_3;          // item 47
  Cells10StringRecord label_3;       // item 61
  Cells4ArraysRecord box_4;          // item 48
  Cells10StringRecord label_4;       // item 72
  Cells4ArraysRecord box_5;          // item 49
  Cells10StringRecord label_5;       // item 83
  Cells16StringsRecord field;        // item 50: the small print
  Embedded05 embedded05;             // 3
  Embedded09 embedded09_1;           // 4
  Embedded09 embedded09_2;           // 15
  ConditionalTrio trio_1;            // 17
  Embedded09 embedded09_3;           // 26
  ConditionalTrio trio_2;            // 28
  ConditionalTrio trio_3;            // 29
  Embedded09 embedded09_4;           // 45
  ModelCursor cursor;                // 53
  Embedded04 embedded04_1;           // 62
  Embedded04 embedded04_2;           // 73
  Embedded04 embedded04_3;           // 84
  ConditionalTrio trio_4;            // 94: submit
  ConditionalTrio trio_5;            // 102: close
  PropertyCell<bool> popup10_requested;  // set by a failed submit check, cleared by the box
  BoxLayoutCells layout_a;
  BoxLayoutCells layout_b;
  PropertyCell<f32> layout_c_width;
  BoxLayoutCells layout_c;
  BoxLayoutCells layout_d;
  PropertyCell<f32> layout_e_width;
  BoxLayoutCells layout_e;
  BoxLayoutCells layout_f;
  PropertyCell<f32> layout_k_width;  // declared before G, the width of K
  BoxLayoutCells layout_g;
  BoxLayoutCells layout_h;
  BoxLayoutCells layout_i;
  BoxLayoutCells layout_j;
  BoxLayoutCells layout_k;
  BoxLayoutCells layout_l;
  PropertyCell<LayoutConstraints> root_horizontal;
  PropertyCell<LayoutConstraints> root_vertical;
  PropertyCell<CountedText> layout_g_text;
  PropertyCell<f32> layout_g_width;
  PropertyCell<CountedText> layout_h_text;
  PropertyCell<f32> layout_h_width;
  PropertyCell<CountedText> layout_i_text;
  PropertyCell<f32> layout_i_width;
  PropertyCell<CountedText> layout_j_text;
  PropertyCell<f32> layout_j_width;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  ConditionalSlot popup10;           // the message box while popup10_requested holds
  ParentedSelfRefBlock self_ref;     // parent: the list page

  // --- Constants of the form ---
  static constexpr f32 kWidth = 460, kHeight = 560;
  static constexpr f32 kControlHeight = 30;       // c3: the buttons', fields' and title's height
  static constexpr f32 kColumnX = 14;             // c1
  static constexpr f32 kRowItemY = 0;             // c2
  static constexpr f64 kInset = -14;              // d1: the inset width is the width less 28
  static constexpr f64 kStatusTolerance = 0.01;   // of the status tests
  static constexpr f64 kS1 = 1, kS2 = 2, kS3 = 3, kS4 = 4;
  static constexpr f64 kLabelInset = -kS2;        // d2: the row labels' geometry, as their cells
  static constexpr f32 kG0 = 0, kG1 = 1, kH1 = 1, kH2 = 0;
  static constexpr f64 kOwnerFactor = 0.5, kOwnFactor = -0.5;  // M1, M2: centred over the page
  static constexpr f32 kSpacing = 8;              // SP
  static constexpr f32 kSpacingBD = 6;            // SP2
  static constexpr f32 kSpacingF = 10;            // SP3
  static constexpr f32 kPaddingA = 14;            // PA; the end padding is 14
  static constexpr f32 kPaddingRow = 10;          // PR; the end padding is 2
  static constexpr f32 kMinFieldWidth = 64;       // MW
  static constexpr f32 kLabelMinWidth = 110;
  static constexpr f32 kQ1 = 0, kQ2 = 30;
  static constexpr LayoutConstraints kEX{LayoutConstraints::DEFAULT.max, LayoutConstraints::DEFAULT.max_percent, 0, 0,
                                         0, 1};
  static constexpr LayoutConstraints kDF = LayoutConstraints::DEFAULT;
  static constexpr u32 kStringKind = 12;
  static constexpr u32 kKeyLimit = 32;            // clusters the first field holds at most

  using T = ComponentType10;
  using fields = kit::Fields<
      &T::root_item, &T::shade, &T::box_1, &T::label_1, &T::onecell_1, &T::onecell_2, &T::onecell_3, &T::box_2,
      &T::label_2, &T::box_3, &T::label_3, &T::box_4, &T::label_4, &T::box_5, &T::label_5, &T::field, &T::embedded05,
      &T::embedded09_1, &T::embedded09_2, &T::trio_1, &T::embedded09_3, &T::trio_2, &T::trio_3, &T::embedded09_4,
      &T::cursor, &T::embedded04_1, &T::embedded04_2, &T::embedded04_3, &T::trio_4, &T::trio_5, &T::popup10_requested,
      &T::layout_a, &T::layout_b, &T::layout_c_width, &T::layout_c, &T::layout_d, &T::layout_e_width, &T::layout_e,
      &T::layout_f, &T::layout_k_width, &T::layout_g, &T::layout_h, &T::layout_i, &T::layout_j, &T::layout_k,
      &T::layout_l, &T::root_horizontal, &T::root_vertical, &T::layout_g_text, &T::layout_g_width, &T::layout_h_text,
      &T::layout_h_width, &T::layout_i_text, &T::layout_i_width, &T::layout_j_text, &T::layout_j_width, &T::popup_x,
      &T::popup_y, &T::popup10, &T::self_ref>;

  // The message box's refresh, one copy per operation: walk 1, span 3, instance 2.
  static void refresh_if_1(ConditionalSlot*, void*), refresh_if_2(ConditionalSlot*, void*),
      refresh_if_3(ConditionalSlot*, void*);
  using dynamic_nodes = kit::DynamicNodes<
      kit::slot<&T::popup10, Popup10, &refresh_if_1, &refresh_if_3, &refresh_if_2>, kit::part_range<&T::trio_1>,
      kit::part_range<&T::trio_2>, kit::part_range<&T::trio_3>, kit::part_range<&T::cursor>,
      kit::part_range<&T::embedded04_1>, kit::part_range<&T::embedded04_2>, kit::part_range<&T::embedded04_3>,
      kit::part_range<&T::trio_4>, kit::part_range<&T::trio_5>>;

  template <auto Box, auto Label, auto Input>
  static constexpr auto input_row() {
    return kit::item<Box>(kRectangleKind, kit::item<Label>(kTextKind), kit::part<Input>());
  }
  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kWindowItemKind, kit::item<&T::shade>(kShadowKind),
        kit::item<&T::box_1>(
            kRectangleKind, kit::part<&T::embedded05>(), kit::part<&T::embedded09_1>(),
            kit::item<&T::label_1>(kTextKind),
            kit::bare_item(kEmptyItemKind,
                           kit::item<&T::onecell_1>(kOpacityKind, kit::part<&T::embedded09_2>(),
                                                    kit::bare_item(kEmptyItemKind, kit::part<&T::trio_1>()))),
            kit::bare_item(kEmptyItemKind,
                           kit::item<&T::onecell_2>(
                               kOpacityKind, kit::part<&T::embedded09_3>(),
                               kit::bare_item(kEmptyItemKind, kit::part<&T::trio_2>(), kit::part<&T::trio_3>()))),
            kit::bare_item(kEmptyItemKind,
                           kit::item<&T::onecell_3>(
                               kOpacityKind, kit::part<&T::embedded09_4>(),
                               input_row<&T::box_2, &T::label_2, &T::cursor>(),
                               input_row<&T::box_3, &T::label_3, &T::embedded04_1>(),
                               input_row<&T::box_4, &T::label_4, &T::embedded04_2>(),
                               input_row<&T::box_5, &T::label_5, &T::embedded04_3>(), kit::item<&T::field>(kLabelKind),
                               kit::bare_item(kEmptyItemKind, kit::part<&T::trio_4>()))),
            kit::bare_item(kEmptyItemKind), kit::bare_item(kEmptyItemKind, kit::part<&T::trio_5>()),
            kit::node<&T::popup10>()));
  }

  ComponentType10() = default;
  ComponentType10(ComponentType10&&) = default;
  ~ComponentType10() { kit::release_fields(*this); }

  // --- Creation ---
  static Result<InstanceHandle> create(InstanceWeak parent);
  // The parts, the 196 registrations and the marking, on a record in its allocation.
  static void init(const kit::Install& in, T& r);
  static void post_init(const InstanceHandle& self);
  // The popup position the show reads.
  static PopupPosition position(T& r) { return {r.popup_x.get(), r.popup_y.get()}; }

  // --- Item operations ---
  static u32 holding_index(void*) noexcept { return 0; }  // a popup: item 0 of its parent
  static constexpr auto layout_constraints = &SharedLayout::cells<&T::root_horizontal, &T::root_vertical>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static u32 item_role(InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static u32 item_actions(InstanceRef self, u32 item);

  // --- Layout closures (component_type10_layout.cpp) ---
  static CountedArray<f32> closure_001(InstanceHandle), closure_004(InstanceHandle), closure_008(InstanceHandle),
      closure_011(InstanceHandle), closure_014(InstanceHandle), closure_017(InstanceHandle),
      closure_020(InstanceHandle), closure_023(InstanceHandle), closure_026(InstanceHandle),
      closure_029(InstanceHandle), closure_032(InstanceHandle), closure_035(InstanceHandle);
  static LayoutConstraints closure_002(InstanceHandle), closure_003(InstanceHandle), closure_005(InstanceHandle),
      closure_006(InstanceHandle), closure_009(InstanceHandle), closure_010(InstanceHandle),
      closure_012(InstanceHandle), closure_013(InstanceHandle), closure_015(InstanceHandle),
      closure_016(InstanceHandle), closure_018(InstanceHandle), closure_019(InstanceHandle),
      closure_021(InstanceHandle), closure_022(InstanceHandle), closure_024(InstanceHandle),
      closure_025(InstanceHandle), closure_027(InstanceHandle), closure_028(InstanceHandle),
      closure_030(InstanceHandle), closure_031(InstanceHandle), closure_033(InstanceHandle),
      closure_034(InstanceHandle), closure_036(InstanceHandle), closure_037(InstanceHandle),
      closure_038(InstanceHandle), closure_039(InstanceHandle);
  static f32 closure_044(InstanceHandle), closure_045(InstanceHandle);

  // --- The binding families (component_type10_bindings.cpp) ---
  template <usize N>
  static CountedText global_text(InstanceHandle self);
  template <auto Group, u64 K>
  static f32 element(InstanceHandle self);
  template <auto Group, u64 K>
  static f32 inset_element(InstanceHandle self);
  template <u32 WhenSet, u32 WhenClear>
  static Paint scheme_colour(InstanceHandle self);
  template <f64... Values>
  static bool status_is(InstanceHandle self);
  static f64 status(T& r);

  // Labels, status display and headings.
  static constexpr auto closure_046 = &scheme_colour<0xFF252525, 0xFFF0ECD9>;
  static constexpr auto closure_047 = &global_text<236>;
  static constexpr auto closure_048 = &element<&T::layout_a, 0>;
  static constexpr auto closure_049 = &element<&T::layout_a, 3>;
  static constexpr auto closure_050 = &global_text<267>;
  static constexpr auto closure_051 = &element<&T::layout_a, 2>;
  static Paint closure_052(InstanceHandle self);
  static constexpr auto closure_053 = &element<&T::layout_a, 5>;
  static CountedText closure_054(InstanceHandle self);
  static f32 closure_055(InstanceHandle self);
  static constexpr auto closure_056 = &element<&T::layout_b, 1>;
  static constexpr auto closure_057 = &global_text<268>;
  static constexpr auto closure_058 = &element<&T::layout_b, 0>;
  static f32 closure_064(InstanceHandle self);
  static constexpr auto closure_065 = &element<&T::layout_d, 1>;
  static constexpr auto closure_066 = &global_text<266>;
  static constexpr auto closure_067 = &element<&T::layout_d, 0>;
  static f32 closure_078(InstanceHandle self);
  static constexpr auto closure_079 = &element<&T::layout_f, 1>;
  static constexpr auto closure_080 = &global_text<265>;
  static constexpr auto closure_081 = &element<&T::layout_f, 0>;
  static constexpr auto closure_082 = &scheme_colour<0xFFE8E8E8, 0xFF000000>;
  static constexpr auto closure_083 = &inset_element<&T::layout_f, 3>;
  static constexpr auto closure_084 = &global_text<180>;
  static constexpr auto closure_085 = &element<&T::layout_g, 1>;
  static constexpr auto closure_091 = closure_082;
  static constexpr auto closure_092 = &inset_element<&T::layout_f, 5>;
  static constexpr auto closure_093 = &global_text<178>;
  static constexpr auto closure_094 = &element<&T::layout_h, 1>;
  static constexpr auto closure_102 = closure_082;
  static constexpr auto closure_103 = &inset_element<&T::layout_f, 7>;
  static constexpr auto closure_104 = &global_text<179>;
  static constexpr auto closure_105 = &element<&T::layout_i, 1>;
  static constexpr auto closure_112 = closure_082;
  static constexpr auto closure_113 = &inset_element<&T::layout_f, 9>;
  static constexpr auto closure_114 = &global_text<176>;
  static constexpr auto closure_115 = &element<&T::layout_j, 1>;
  static constexpr auto closure_122 = &scheme_colour<0xFF9E9E9E, 0xFF000000>;
  static constexpr auto closure_123 = &element<&T::layout_f, 11>;
  static constexpr auto closure_124 = &global_text<72>;
  // The row texts.
  static constexpr auto closure_040 = &global_text<180>;
  static constexpr auto closure_041 = &global_text<178>;
  static constexpr auto closure_042 = &global_text<179>;
  static constexpr auto closure_043 = &global_text<176>;

  // Buttons.
  static void closure_059(InstanceHandle self);  // Global02's first callback with text 14
  static constexpr auto closure_060 = &status_is<0.0>;
  static constexpr auto closure_061 = &global_text<48>;
  static constexpr auto closure_062 = &element<&T::layout_c, 1>;
  static constexpr auto closure_063 = &element<&T::layout_c, 0>;
  static void closure_068(InstanceHandle self);  // the sixth callback
  static constexpr auto closure_069 = &status_is<0.0, kS1>;
  static constexpr auto closure_070 = &global_text<51>;
  static constexpr auto closure_071 = &element<&T::layout_e, 1>;
  static constexpr auto closure_072 = &element<&T::layout_e, 0>;
  static void closure_073(InstanceHandle self);  // the fourth callback
  static constexpr auto closure_074 = closure_069;
  static constexpr auto closure_075 = &global_text<50>;
  static constexpr auto closure_076 = &element<&T::layout_e, 3>;
  static constexpr auto closure_077 = &element<&T::layout_e, 2>;
  static void closure_125(InstanceHandle self);  // submit
  static constexpr auto closure_126 = &status_is<kS3, kS4>;
  static constexpr auto closure_127 = &global_text<52>;
  static constexpr auto closure_128 = &element<&T::layout_k, 1>;
  static constexpr auto closure_129 = &element<&T::layout_k, 0>;
  static void closure_130(InstanceHandle self);  // close
  static constexpr auto closure_131 = &global_text<11>;
  static constexpr auto closure_132 = &element<&T::layout_l, 1>;
  static constexpr auto closure_133 = &element<&T::layout_l, 0>;

  // Input fields.
  static constexpr auto closure_086 = closure_126;
  static RowSourceRc closure_087(InstanceHandle self);
  static void closure_088(InstanceHandle self, const CountedText& text);  // into Global02's text 13
  static constexpr auto closure_089 = &element<&T::layout_g, 3>;
  static constexpr auto closure_090 = &element<&T::layout_g, 2>;
  static void closure_095(InstanceHandle self, const CountedText& text);  // into text 13
  static constexpr auto closure_096 = closure_126;
  static u32 closure_097(InstanceHandle self, const KeyEvent& event);    // the key filter
  static constexpr auto closure_098 = &global_text<207>;
  static constexpr auto closure_100 = &element<&T::layout_h, 3>;
  static constexpr auto closure_101 = &element<&T::layout_h, 2>;
  static void closure_106(InstanceHandle self, const CountedText& text);  // into text 12
  static constexpr auto closure_107 = closure_126;
  static constexpr auto closure_108 = &global_text<206>;
  static constexpr auto closure_110 = &element<&T::layout_i, 3>;
  static constexpr auto closure_111 = &element<&T::layout_i, 2>;
  static void closure_116(InstanceHandle self, const CountedText& text);  // into text 11
  static constexpr auto closure_117 = closure_126;
  static constexpr auto closure_118 = &global_text<204>;
  static constexpr auto closure_120 = &element<&T::layout_j, 3>;
  static constexpr auto closure_121 = &element<&T::layout_j, 2>;
};

static_assert(tree::matches_row<ComponentType10>("ComponentType10"));

// The cells of Global02 the form reads and writes, by their place in the record.
struct FormGlobals {
  static constexpr usize kModel2 = 3, kInt4 = 16, kInt6 = 26, kInt7 = 27;
  static constexpr usize kText09 = 18, kText10 = 19, kText11 = 20, kText12 = 21, kText13 = 22, kText14 = 25;
};

template <usize N>
CountedText ComponentType10::global_text(InstanceHandle self) {
  return kit::globals_of(self.as<T>().self_ref).global_texts->text(N).get();
}
template <auto Group, u64 K>
f32 ComponentType10::element(InstanceHandle self) {
  return kit::cache_at((self.as<T>().*Group).cache, K);
}
template <auto Group, u64 K>
f32 ComponentType10::inset_element(InstanceHandle self) {
  f64 v = static_cast<f64>(kit::cache_at((self.as<T>().*Group).cache, K));
  v -= kS2;
  v -= kS2;
  return static_cast<f32>(v);
}
template <u32 WhenSet, u32 WhenClear>
Paint ComponentType10::scheme_colour(InstanceHandle self) {
  return kit::pick(kit::scheme_flag(self.as<T>().self_ref).flag.get(), WhenSet, WhenClear);
}
template <f64... Values>
bool ComponentType10::status_is(InstanceHandle self) {
  const f64 s = status(self.as<T>());
  return ((std::abs(s - Values) < kStatusTolerance) || ...);
}

}  // namespace ui
