// The framed-row forms as their show leaves them: every cell of the panel, the framed rows, their
// captions and the buttons that the form sets to a fixed value is marked constant, and a frame's
// border colour is either bound (a row that can refuse its entry) or marked; never neither.
#include <string>
#include <vector>

#include "tests/main_window/fixture.h"
#include "ui/components/entry_forms/component_type10.h"
#include "ui/components/entry_forms/popup03.h"
#include "ui/components/entry_forms/popup_a.h"
#include "ui/components/entry_forms/popup_b_pair.h"
#include "ui/components/entry_forms/popup_c1.h"
#include "ui/components/entry_forms/twin_popup.h"
#include "ui/popup_handlers/section_c_popups.h"

namespace ui::main_window_test {
namespace {

// Looks at the mark in the cell's handle word and does not read the value, so a cell holding the
// right number still fails when its mark is absent.
template <class T>
bool constant(const PropertyCell<T>& c) {
  return runtime::is_marked_constant(&c.handle_word);
}
// A null binding means the cell holds a plain value; together with constant() this tells a
// computed cell from a fixed one.
template <class T>
bool bound(const PropertyCell<T>& c) {
  return c.binding() != nullptr;
}

// The cells a form's shared blocks set and mark.
struct FramedRow {
  Cells4ArraysRecord* frame;
  Cells10StringRecord* caption;
};
// Borrowed pointers into one form's record, so every form can be checked by the same test body.
// They are valid only while that popup's instance lives.
struct FormCells {
  Cells5Record* shadow;
  Cells4ArraysRecord* panel;
  Embedded05* header;
  std::vector<FramedRow> rows;
  std::vector<ConditionalTrio*> buttons;
};

// The rows come from the form's own kRowCells, a table of member pointers to each frame and its
// label, so a row added to that table is checked here without further change.
template <class P>
FormCells rows_from_table(P& r) {
  FormCells c{&r.panel_shadow, &r.panel, &r.header, {}, {&r.confirm_button, &r.cancel_button}};
  for (const auto& row : P::kRowCells) {
    c.rows.push_back({&(r.*row.frame), &(r.*row.label)});
  }
  return c;
}
// These forms have no row table, so their two rows, choice and entry, are listed by hand; a
// further framed row must be added here to be checked.
template <class P>
FormCells dialog_cells(P& r) {
  return {&r.effect, &r.background, &r.title_bar, {{&r.choice_frame, &r.choice_label}, {&r.entry_frame, &r.entry_label}},
          {&r.confirm_button, &r.cancel_button}};
}
FormCells c1_cells(PopupC1& r) {
  return {&r.item_a, &r.item_b, &r.header, {{&r.item_c, &r.label}}, {&r.confirm_button, &r.cancel_button}};
}
template <class P>
FormCells twin_cells(P& r) {
  return {&r.shade_item, &r.box_1, &r.embedded05, {{&r.box_2, &r.label_1}}, {&r.trio_1, &r.trio_2}};
}
// box_1 is the panel, so the rows start at box_2, and each box pairs with the label of the same
// number. This form has five buttons where the others have two.
FormCells type10_cells(ComponentType10& r) {
  return {&r.shade,
          &r.box_1,
          &r.embedded05,
          {{&r.box_2, &r.label_2}, {&r.box_3, &r.label_3}, {&r.box_4, &r.label_4}, {&r.box_5, &r.label_5}},
          {&r.trio_1, &r.trio_2, &r.trio_3, &r.trio_4, &r.trio_5}};
}

// Wraps a typed collector in one common signature, so that a FormCase can hold it as a plain
// function pointer. P must be the type the popup was created with, because as<P>() is how the
// record is reached.
template <class P, FormCells (*Cells)(P&)>
FormCells cells_of(const InstanceHandle& popup) {
  return Cells(popup.as<P>());
}

RootWindow& record(const InstanceHandle& root) { return root.as<RootWindow>(); }
// Both parameters are member pointers, so each section and button pair gives its own plain
// function. Invoking activated runs the handler the window installed, and the form opens as it
// would from its button.
template <auto Section, auto Trio>
void click(const InstanceHandle& root) {
  callbacks::invoke(((record(root).*Section).*Trio).activated);
}
// Section C's forms are opened by calling their show function directly with a handle to the
// section made from the root, rather than through a button.
template <void (*Show)(InstanceHandle)>
void show_on_page(const InstanceHandle& root) {
  Show(section_c_handle(root));
}
// The id is read from the section when called, so it has to be called after open; the test takes 0
// to mean that no popup was shown.
template <auto Section, auto Field>
PopupId id_in(RootWindow& w) {
  return (w.*Section).*Field;
}

// open, id and cells must all name the same form: id finds the popup that open showed, and cells
// casts its component.
struct FormCase {
  const char* name;
  void (*open)(const InstanceHandle& root);
  PopupId (*id)(RootWindow&);
  FormCells (*cells)(const InstanceHandle& popup);
};

using R = RootWindow;
using A = RootSectionA;
using B = RootSectionB;
using C = RootSectionC;

class FormMarks : public MainWindowTest, public ::testing::WithParamInterface<FormCase> {
 protected:
  // The base runs first because it resets the timer list, which has to be fresh before the window
  // is built.
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }
};

TEST_P(FormMarks, FixedCellsAreMarkedAndEveryBorderIsBoundOrMarked) {
  const FormCase& c = GetParam();
  c.open(root);
  const PopupId id = c.id(w());
  ASSERT_NE(id, 0u);
  // The id is looked up in the window's list of open popups, which shows that the popup is really
  // open and gives the component whose cells are read.
  const PopupRecord* shown = w().self_ref.context.window_slot().get()->internals()->popups.find(id);
  ASSERT_NE(shown, nullptr);
  const FormCells f = c.cells(shown->component);

  const Cells5Record& s = *f.shadow;
  for (bool m : {constant(s.blur), constant(s.radius), constant(s.color), constant(s.offset_x), constant(s.offset_y)})
    EXPECT_TRUE(m) << "a shadow cell";
  // The background is the one panel cell expected to follow a binding; the radius, border colour
  // and border width are fixed.
  EXPECT_TRUE(bound(f.panel->background));
  EXPECT_TRUE(constant(f.panel->border_radius) && constant(f.panel->border_color) && constant(f.panel->border_width));
  EXPECT_TRUE(constant(f.header->x));
  EXPECT_TRUE(bound(f.header->title) && bound(f.header->y));

  // Without this an empty row list would skip the loop below and the test would pass having
  // checked no border.
  ASSERT_FALSE(f.rows.empty());
  for (usize k = 0; k < f.rows.size(); ++k) {
    SCOPED_TRACE("row " + std::to_string(k));
    Cells4ArraysRecord& frame = *f.rows[k].frame;
    // Comparing the two flags for inequality is an exclusive or: bound only or marked only passes,
    // while both or neither fails.
    EXPECT_NE(bound(frame.border_color), constant(frame.border_color)) << "the border is bound or fixed, and marked when fixed";
    EXPECT_TRUE(constant(frame.background) && constant(frame.border_radius) && constant(frame.border_width));
    // The mark says nothing about which value was fixed, so the value is checked as well.
    EXPECT_EQ(frame.border_radius.get(), 4.0f);
    const Cells10StringRecord& cap = *f.rows[k].caption;
    EXPECT_TRUE(constant(cap.font_size) && constant(cap.font_weight) && constant(cap.text_option_1) &&
                constant(cap.text_option_2));
    EXPECT_TRUE(bound(cap.text) && bound(cap.width) && bound(cap.height));
  }
  for (usize k = 0; k < f.buttons.size(); ++k) {
    SCOPED_TRACE("button " + std::to_string(k));
    ConditionalTrio& b = *f.buttons[k];
    EXPECT_TRUE(constant(b.height) && constant(b.aux_length) && constant(b.icon) && constant(b.flat) && constant(b.pos_b));
    EXPECT_TRUE(bound(b.text) && bound(b.width) && bound(b.pos_a));
    EXPECT_EQ(b.height.get(), 30.0f);
  }
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. PopupB2 opens from section B's trio_3, not from trio_2.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormMarks,
    ::testing::Values(
        FormCase{"PopupA1", &click<&R::section_a, &A::trio_1>, &id_in<&R::section_a, &A::popup_a1_id>,
                 &cells_of<PopupA1, &rows_from_table<PopupA1>>},
        FormCase{"PopupA2", &click<&R::section_a, &A::trio_2>, &id_in<&R::section_a, &A::popup_a2_id>,
                 &cells_of<PopupA2, &rows_from_table<PopupA2>>},
        FormCase{"Popup03", &click<&R::section_a, &A::trio_3>, &id_in<&R::section_a, &A::popup03_id>,
                 &cells_of<Popup03, &rows_from_table<Popup03>>},
        FormCase{"PopupB1", &click<&R::section_b, &B::trio_1>, &id_in<&R::section_b, &B::popup_b1_id>,
                 &cells_of<PopupB1, &dialog_cells<PopupB1>>},
        FormCase{"PopupB2", &click<&R::section_b, &B::trio_3>, &id_in<&R::section_b, &B::popup_b2_id>,
                 &cells_of<PopupB2, &dialog_cells<PopupB2>>},
        FormCase{"PopupC1", &show_on_page<&show_popup_c1>, &id_in<&R::section_c, &C::popup_id_c1>,
                 &cells_of<PopupC1, &c1_cells>},
        FormCase{"TwinPopupA", &show_on_page<&show_twin_popup_a>, &id_in<&R::section_c, &C::popup_id_twin_a>,
                 &cells_of<TwinPopupA, &twin_cells<TwinPopupA>>},
        FormCase{"TwinPopupB", &show_on_page<&show_twin_popup_b>, &id_in<&R::section_c, &C::popup_id_twin_b>,
                 &cells_of<TwinPopupB, &twin_cells<TwinPopupB>>},
        FormCase{"ComponentType10", &show_on_page<&show_component_type10>, &id_in<&R::section_c, &C::popup_id_type10>,
                 &cells_of<ComponentType10, &type10_cells>}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::main_window_test
