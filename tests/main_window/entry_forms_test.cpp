// Section A's entry forms on a started main window: shown by the first two trios, filled, checked,
// confirmed, filtered and closed; their item queries and dynamic nodes; bad rows and stale ids.
#include <array>
#include <string>
#include <vector>

#include "platform/models/row_data.h"
#include "platform/models/vec_row_source.h"
#include "tests/main_window/forms_fixture.h"
#include "ui/components/entry_forms/popup_a.h"

namespace ui::main_window_test {
namespace {

using EntryForms = FormsTest;

// ---- Showing -------------------------------------------------------------------------------------

struct ShowCase {
  const char* name;
  ConditionalTrio RootSectionA::*trio;
  PopupId RootSectionA::*id;
  PopupId RootSectionA::*other_id;
  f32 height;
};
class EachForm : public EntryForms, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(EachForm, ShowsOverThePageAndReplacesOnlyItsOwnKind) {
  const ShowCase& c = GetParam();
  RootSectionA& s = a();
  callbacks::invoke((s.*c.trio).activated);
  const PopupId first = s.*c.id;
  const PopupRecord* r = open(first);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->placement_policy, 2u);
  EXPECT_FALSE(r->flag);
  EXPECT_EQ(r->owner.component.header(), root.header());
  EXPECT_EQ(r->owner.index, s.self_ref.own_index);
  const f32 page_w = s.float_003.get(), page_h = s.float_002.get();
  EXPECT_EQ(r->position.x, static_cast<f32>(f64{page_w} * 0.5 - 340 * 0.5));
  EXPECT_EQ(r->position.y, static_cast<f32>(f64{page_h} * 0.5 - f64{c.height} * 0.5));
  // The item that holds the form is the one it was shown at, the page's own.
  const InstanceHandle popup = r->component;
  ItemWeak link;
  popup.operations()->parent_link(popup.ref(), &link);
  EXPECT_EQ(link.index, s.self_ref.own_index);
  EXPECT_EQ(link.component.header(), root.header());
  // The other kind's id is left alone; a second show closes the first and never reuses an id.
  EXPECT_EQ(s.*c.other_id, 0u);
  callbacks::invoke((s.*c.trio).activated);
  EXPECT_NE(s.*c.id, first);
  EXPECT_EQ(open(first), nullptr);
  EXPECT_NE(open(s.*c.id), nullptr);
  const PopupId second = s.*c.id;
  callbacks::invoke((s.*c.trio).activated);
  EXPECT_NE(s.*c.id, first);
  EXPECT_NE(s.*c.id, second);
}
INSTANTIATE_TEST_SUITE_P(
    PageA, EachForm,
    ::testing::Values(ShowCase{"new_entry", &RootSectionA::trio_1, &RootSectionA::popup_a1_id, &RootSectionA::popup_a2_id, 300},
                      ShowCase{"changed_entry", &RootSectionA::trio_2, &RootSectionA::popup_a2_id, &RootSectionA::popup_a1_id, 300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryForms, TheTwoFormsAreShownSideBySide) {
  show_a1();
  show_a2();
  EXPECT_NE(open(a().popup_a1_id), nullptr);
  EXPECT_NE(open(a().popup_a2_id), nullptr);
  // Cancel on the new-entry form closes it only.
  const InstanceHandle p1 = shown<PopupA1>(a().popup_a1_id);
  press(p1, p1.as<PopupA1>().cancel_button);
  EXPECT_EQ(a().popup_a1_id, 0u);
  EXPECT_NE(open(a().popup_a2_id), nullptr);
}

// After the show each input is handed to the window: its watch is installed.
TEST_F(EntryForms, InputsAreActivatedAfterTheShow) {
  show_a1();
  PopupA1& p = shown<PopupA1>(a().popup_a1_id).as<PopupA1>();
  for (Embedded04* field : {&p.field_1_input, &p.field_2_input, &p.field_3_input, &p.field_4_input})
    EXPECT_FALSE(field->input_line.runtime_slot.empty());
}

// ---- Texts, colours, layout ------------------------------------------------------------------------

TEST_F(EntryForms, NewFormStartsEmptyWithEachRowsTextThreeTimes) {
  show_a1();
  PopupA1& p = shown<PopupA1>(a().popup_a1_id).as<PopupA1>();
  const usize texts[4] = {122, 131, 69, 66};
  const u64 bytes[4] = {5, 8, 10, 6};
  Embedded04 PopupA1::*inputs[4] = {&PopupA1::field_1_input, &PopupA1::field_2_input, &PopupA1::field_3_input,
                                    &PopupA1::field_4_input};
  for (u32 k = 0; k < 4; ++k) {
    const PopupA1::Row& row = PopupA1::kRowCells[k];
    EXPECT_EQ((p.*row.label).text.get().view(), GlobalTexts::static_text(texts[k])) << "row " << k;
    EXPECT_EQ((p.*row.label).text.get().size(), bytes[k]);
    EXPECT_EQ((p.*row.name).get().view(), GlobalTexts::static_text(texts[k]));
    EXPECT_EQ((p.*inputs[k]).input_line.placeholder_text.get().view(), GlobalTexts::static_text(texts[k]));
    EXPECT_EQ(text_of(p, inputs[k]), "");
  }
  EXPECT_EQ(p.header.title.get().size(), 16u);
  EXPECT_EQ(p.confirm_button.text.get().view(), GlobalTexts::static_text(8));
  EXPECT_EQ(p.cancel_button.text.get().view(), GlobalTexts::static_text(11));
}

TEST_F(EntryForms, ColoursFollowTheColourSetAndTheAlertFlags) {
  show_a1();
  PopupA1& p = shown<PopupA1>(a().popup_a1_id).as<PopupA1>();
  window::set_scheme_value(internals(), 1);
  EXPECT_EQ(p.panel.background.get(), Paint::solid(Color{37, 37, 37, 255}));
  EXPECT_EQ(p.row_3_label.color.get(), Paint::solid(Color{232, 232, 232, 255}));
  window::set_scheme_value(internals(), 0);
  EXPECT_EQ(p.panel.background.get(), Paint::solid(Color{240, 236, 217, 255}));
  EXPECT_EQ(p.row_1_label.color.get(), Paint::solid(Color{0, 0, 0, 255}));
  EXPECT_EQ(p.panel_shadow.color.get(), (Color{0, 0, 0, 85}));
  EXPECT_EQ(p.row_1_frame.border_color.get(), Paint::solid(Color{0, 0, 0, 0}));
  p.field_1_invalid.set(true);
  EXPECT_EQ(p.row_1_frame.border_color.get(), Paint::solid(Color{255, 87, 34, 255}));
  EXPECT_EQ(p.row_2_frame.border_color.get(), Paint::solid(Color{0, 0, 0, 0}));
}

TEST_F(EntryForms, GeometryComesFromTheCaches) {
  show_a1();
  const InstanceHandle h = shown<PopupA1>(a().popup_a1_id);
  PopupA1& p = h.as<PopupA1>();
  auto rect = [&](u32 item) {
    ItemRect r{};
    h.operations()->item_rect(&r, h.ref(), item);
    return r;
  };
  auto box = [&](u32 item) {
    const ItemRect r = rect(item);
    return std::array<f32, 4>{r.x, r.y, r.width, r.height};
  };
  const CountedArray<f32> column = p.column_cache.get();
  ASSERT_EQ(column.size(), 12u);
  EXPECT_EQ(p.row_1_cache.get().size(), 4u);
  EXPECT_EQ(p.buttons_cache.get().size(), 4u);
  for (u32 item : {0u, 1u, 2u}) EXPECT_EQ(box(item), (std::array<f32, 4>{0, 0, 340, 300}));
  EXPECT_EQ(box(4), (std::array<f32, 4>{14, column[2], 312, column[3]}));
  EXPECT_EQ(rect(3).height, 30);
  // A label and its input share their y; the label follows its row's height, the input is 30.
  EXPECT_EQ(rect(11).y, rect(12).y);
  EXPECT_EQ(rect(11).height, static_cast<f32>(f64{column[3]} - 2 - 2));
  EXPECT_EQ(rect(12).height, 30);
  EXPECT_EQ(rect(12).x, p.field_1_input.x.get());
  EXPECT_EQ(rect(12).width, p.field_1_input.width.get());
  EXPECT_EQ(rect(11).width, p.row_1_label.width.get());
  EXPECT_EQ(p.row_1_label.height.get(), rect(11).height);
  EXPECT_EQ(rect(55).x, p.confirm_button.pos_a.get());
  EXPECT_EQ(p.header.y.get(), column[0]);
  EXPECT_EQ(p.row_2_width.get(), 312);
  EXPECT_EQ(p.header.width.get(), 312);
  EXPECT_EQ(box(71), (std::array<f32, 4>{0, 0, 0, 0}));
  // The form's own constraints are the root cells.
  LayoutConstraints c{};
  h.operations()->layout_constraints(&c, h.ref(), 1);
  EXPECT_EQ(c, p.root_layout_v.get());
}

TEST_F(EntryForms, ItemQueriesOfEachKind) {
  show_a1();
  const InstanceHandle h = shown<PopupA1>(a().popup_a1_id);
  const ComponentOps& ops = *h.operations();
  PopupA1& p = h.as<PopupA1>();
  // Roles.
  EXPECT_EQ(ops.item_role(h.ref(), 9), 12u);
  EXPECT_EQ(ops.item_role(h.ref(), 11), 12u);
  EXPECT_EQ(ops.item_role(h.ref(), 12), 16u);
  EXPECT_EQ(ops.item_role(h.ref(), 55), 1u);
  EXPECT_EQ(ops.item_role(h.ref(), 57), 0u);
  // Texts: the label and the header answer kind 12 only; the header's rule never.
  CountedText out = strings::from_slice("keep");
  EXPECT_FALSE(ops.item_string_property(h.ref(), 10, 12, &out));
  EXPECT_FALSE(ops.item_string_property(h.ref(), 11, 4, &out));
  EXPECT_EQ(out.view(), "keep");
  ASSERT_TRUE(ops.item_string_property(h.ref(), 11, 12, &out));
  EXPECT_EQ(out.view(), GlobalTexts::static_text(122));
  ASSERT_TRUE(ops.item_string_property(h.ref(), 9, 12, &out));
  EXPECT_EQ(out.view(), p.header.title.get().view());
  // Action sets, and a text handed to input 1 through its root.
  EXPECT_EQ(ops.item_actions(h.ref(), 12), 0x20u);
  EXPECT_EQ(ops.item_actions(h.ref(), 55), 1u);
  EXPECT_EQ(ops.item_actions(h.ref(), 13), 0u);
  const ItemAction set_text{5, strings::from_slice("typed")};
  ops.item_action(h.ref(), 12, &set_text);
  EXPECT_EQ(text_of(p, &PopupA1::field_1_input), "typed");
  const ItemAction press_kind{0, CountedText()};
  ops.item_action(h.ref(), 23, &press_kind);
  EXPECT_EQ(text_of(p, &PopupA1::field_2_input), "");
}

// ---- Dynamic nodes -------------------------------------------------------------------------------

// Counts the items a walk visits, and those of another component than the form's (an instance
// that a dynamic node holds).
struct Counter {
  const InstanceHeader* form = nullptr;
  u32 items = 0, of_instances = 0;
  static WalkResult record(const TreeVisitor* v, const InstanceHandle* c, u32, ItemPointer) {
    Counter& self = *static_cast<Counter*>(v->data);
    ++self.items;
    if (c->header() != self.form) ++self.of_instances;
    return kWalkContinue;
  }
  static constexpr TreeVisitorOps kOps{&record};
};

TEST_F(EntryForms, DynamicNodesReachTheInputsAndButtonsSlotsAndStopPastThem) {
  show_a1();
  const InstanceHandle h = shown<PopupA1>(a().popup_a1_id);
  PopupA1& p = h.as<PopupA1>();
  const ComponentOps& ops = *h.operations();
  // A filled input with the focus shows its clear button (the first element of input 1: index 0).
  type(p, &PopupA1::field_1_input, "x");
  p.field_1_input.input_line.text_input.has_focus.set(true);
  EXPECT_EQ(ops.dynamic_span(h.ref(), 0).end, 1u);
  InstanceWeak out;
  ops.dynamic_instance(h.ref(), 0, 0, &out);
  EXPECT_TRUE(out.is_alive());
  EXPECT_EQ(ops.dynamic_span(h.ref(), 2).end, 0u) << "input 2 is still empty";
  for (u32 d = 0; d < 14; ++d) (void)ops.dynamic_span(h.ref(), d);
  EXPECT_STOP(StopKind::with_formatted_message, ops.dynamic_span(h.ref(), 14));
  EXPECT_STOP(StopKind::with_formatted_message, ops.dynamic_instance(h.ref(), 14, 0, &out));
  // A walk of input 1's root reaches its children, the clear button's instance among them.
  Counter counted{h.header()};
  const TreeVisitor visitor{&counted, &Counter::kOps};
  ops.walk_children(h.ref(), 12, 0, visitor);
  EXPECT_EQ(counted.of_instances, 1u) << "the clear button's root";
  EXPECT_EQ(counted.items, 3u + 1u) << "the frame, the input line, the focus line and the button's root";
}

// ---- Confirm, cancel, edits ------------------------------------------------------------------------

struct ConfirmCase {
  const char* name;
  const char* in1;
  const char* in2;
  bool invalid1, invalid2, submitted;
};
class NewEntryConfirm : public EntryForms, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(NewEntryConfirm, SubmitsOnlyWithInputsOneAndTwoFilled) {
  const ConfirmCase& c = GetParam();
  callbacks::set_plain_handler(g11().submit_new(), &Submitted::four);
  show_a1();
  const PopupId id = a().popup_a1_id;
  const InstanceHandle h = shown<PopupA1>(id);
  PopupA1& p = h.as<PopupA1>();
  type(p, &PopupA1::field_1_input, c.in1);
  type(p, &PopupA1::field_2_input, c.in2);
  type(p, &PopupA1::field_4_input, "four");
  press(h, p.confirm_button);
  EXPECT_EQ(p.field_1_invalid.get(), c.invalid1);
  EXPECT_EQ(p.field_2_invalid.get(), c.invalid2);
  EXPECT_EQ(p.row_1_frame.border_color.get(), kit::solid(c.invalid1 ? 0xFFFF5722 : 0));
  if (c.submitted) {
    EXPECT_EQ(Submitted::calls, (std::vector<Texts>{{c.in1, c.in2, "", "four"}}));
    EXPECT_EQ(open(id), nullptr);
    EXPECT_EQ(a().popup_a1_id, 0u);
  } else {
    EXPECT_TRUE(Submitted::calls.empty());
    EXPECT_NE(open(id), nullptr);
  }
}
INSTANTIATE_TEST_SUITE_P(PopupA1, NewEntryConfirm,
                         ::testing::Values(ConfirmCase{"both_filled", "one", "two", false, false, true},
                                           ConfirmCase{"first_empty", "", "two", true, false, false},
                                           ConfirmCase{"second_empty", "one", "", false, true, false},
                                           ConfirmCase{"both_empty", "", "", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryForms, AFlagStaysUntilALaterConfirmFindsTheInputFilled) {
  callbacks::set_plain_handler(g11().submit_new(), &Submitted::four);
  show_a1();
  const InstanceHandle h = shown<PopupA1>(a().popup_a1_id);
  PopupA1& p = h.as<PopupA1>();
  press(h, p.confirm_button);
  EXPECT_TRUE(p.field_1_invalid.get());
  press(h, p.cancel_button);  // cancel keeps the flags
  EXPECT_TRUE(p.field_1_invalid.get());
  EXPECT_TRUE(Submitted::calls.empty());
}

TEST_F(EntryForms, ConfirmWithoutAHandlerStillCloses) {
  show_a1();
  const PopupId id = a().popup_a1_id;
  const InstanceHandle h = shown<PopupA1>(id);
  PopupA1& p = h.as<PopupA1>();
  type(p, &PopupA1::field_1_input, "a");
  type(p, &PopupA1::field_2_input, "b");
  press(h, p.confirm_button);
  EXPECT_EQ(open(id), nullptr);
}

// A second press on a form that the first press closed runs the confirm again: the entry is
// handed over a second time, and the close, finding the section's id 0, closes nothing.
TEST_F(EntryForms, ConfirmPressedTwiceSubmitsTwiceAndClosesOnce) {
  callbacks::set_plain_handler(g11().submit_new(), &Submitted::four);
  show_a1();
  const InstanceHandle h = shown<PopupA1>(a().popup_a1_id);
  PopupA1& p = h.as<PopupA1>();
  type(p, &PopupA1::field_1_input, "a");
  type(p, &PopupA1::field_2_input, "b");
  press(h, p.confirm_button);
  const u64 closes = internals()->closed_popups.size();
  press(h, p.confirm_button);
  EXPECT_EQ(Submitted::calls, (std::vector<Texts>{{"a", "b", "", ""}, {"a", "b", "", ""}}));
  EXPECT_EQ(a().popup_a1_id, 0u);
  EXPECT_EQ(internals()->closed_popups.size(), closes) << "the second close requested a close";
}

// A form the window closed itself: its confirm still submits, its close clears the section's id
// (which names no open popup) without a close, and the next show works as usual.
TEST_F(EntryForms, AFormTheWindowClosedStillSubmitsAndClosesNothing) {
  callbacks::set_plain_handler(g11().submit_new(), &Submitted::four);
  show_a1();
  const PopupId id = a().popup_a1_id;
  const InstanceHandle h = shown<PopupA1>(id);
  PopupA1& p = h.as<PopupA1>();
  type(p, &PopupA1::field_1_input, "a");
  type(p, &PopupA1::field_2_input, "b");
  popup::close(internals(), id);
  const u64 closes = internals()->closed_popups.size();
  press(h, p.confirm_button);
  EXPECT_EQ(Submitted::calls, (std::vector<Texts>{{"a", "b", "", ""}}));
  EXPECT_EQ(a().popup_a1_id, 0u);
  EXPECT_EQ(internals()->closed_popups.size(), closes);
  press(h, p.cancel_button);
  show_a1();
  EXPECT_NE(open(a().popup_a1_id), nullptr);
  EXPECT_NE(a().popup_a1_id, id);
}

// An older form replaced by a newer one leaves the newer one alone when its cancel is pressed.
TEST_F(EntryForms, AReplacedFormsCancelKeepsTheNewOne) {
  show_a1();
  const InstanceHandle old_form = shown<PopupA1>(a().popup_a1_id);
  show_a1();
  const PopupId newer = a().popup_a1_id;
  press(old_form, old_form.as<PopupA1>().cancel_button);
  EXPECT_EQ(a().popup_a1_id, newer);
  EXPECT_NE(open(newer), nullptr);
}

// With the section gone the confirm still hands the entry over through the form's own context;
// its close has no section to take an id from and closes nothing.
TEST_F(EntryForms, TheSectionGoneBeforeConfirm) {
  callbacks::set_plain_handler(g11().submit_new(), &Submitted::four);
  show_a1();
  InstanceHandle h = shown<PopupA1>(a().popup_a1_id);
  PopupA1& p = h.as<PopupA1>();
  type(p, &PopupA1::field_1_input, "a");
  type(p, &PopupA1::field_2_input, "b");
  root.reset();  // the window and the page go; the form lives on in our handle
  press(h, p.confirm_button);
  press(h, p.cancel_button);
  EXPECT_EQ(Submitted::calls, (std::vector<Texts>{{"a", "b", "", ""}}));
  EXPECT_EQ(p.popup_x.get(), static_cast<f32>(340 * -0.5)) << "the section's term is 0";
  h.reset();
}

struct FilterCase {
  const char* name;
  bool with_filter;
  const char* typed;
  const char* row1;  // what inputs 1 and 2 show
  const char* row3;  // what inputs 3 and 4 show
};
class EditFilter : public EntryForms, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(EditFilter, InputsOneAndTwoShowTheFiltersResult) {
  const FilterCase& c = GetParam();
  if (c.with_filter) callbacks::set_plain_handler(g11().filter_text(), &Submitted::shout);
  show_a1();
  PopupA1& p = shown<PopupA1>(a().popup_a1_id).as<PopupA1>();
  type(p, &PopupA1::field_1_input, c.typed);
  type(p, &PopupA1::field_2_input, c.typed);
  type(p, &PopupA1::field_3_input, c.typed);
  type(p, &PopupA1::field_4_input, c.typed);
  EXPECT_EQ(text_of(p, &PopupA1::field_1_input), c.row1);
  EXPECT_EQ(text_of(p, &PopupA1::field_2_input), c.row1);
  EXPECT_EQ(text_of(p, &PopupA1::field_3_input), c.row3);
  EXPECT_EQ(text_of(p, &PopupA1::field_4_input), c.row3);
}
INSTANTIATE_TEST_SUITE_P(
    PopupA1, EditFilter,
    ::testing::Values(FilterCase{"with_filter", true, "ab", "<ab>", "ab"},
                      // Without a filter the typed text stays (an empty answer would wipe it).
                      FilterCase{"without_filter", false, "ab", "ab", "ab"},
                      FilterCase{"invalid_utf8_kept_byte_for_byte", false, "a\xff\xfe", "a\xff\xfe", "a\xff\xfe"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryForms, ALongEditIsKeptWhole) {
  show_a1();
  PopupA1& p = shown<PopupA1>(a().popup_a1_id).as<PopupA1>();
  const std::string long_text(5000, 'x');
  type(p, &PopupA1::field_1_input, long_text);
  EXPECT_EQ(text_of(p, &PopupA1::field_1_input), long_text);
}

// ---- The changed-entry form ------------------------------------------------------------------------

struct FillCase {
  const char* name;
  std::vector<Texts> rows;
  bool with_rows;
  i32 current;
  Texts inputs;  // inputs 1 to 4: columns 4, 5, 1, 2
};
class ChangedEntryFill : public EntryForms, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ChangedEntryFill, InputsStartWithColumnsFourFiveOneTwo) {
  const FillCase& c = GetParam();
  g11().rows().set(c.with_rows ? rows_of(c.rows) : RowSourceRc());
  g11().current_row().set(c.current);
  show_a2();
  PopupA2& p = shown<PopupA2>(a().popup_a2_id).as<PopupA2>();
  EXPECT_EQ((Texts{text_of(p, &PopupA2::field_1_input), text_of(p, &PopupA2::field_2_input),
                   text_of(p, &PopupA2::field_3_input), text_of(p, &PopupA2::field_4_input)}),
            c.inputs);
  EXPECT_EQ(p.header.title.get().size(), 17u);
  EXPECT_EQ(p.confirm_button.text.get().size(), 13u);
}
INSTANTIATE_TEST_SUITE_P(
    PopupA2, ChangedEntryFill,
    ::testing::Values(
        FillCase{"full_row", {{"c0", "c1", "c2", "c3", "c4", "c5"}, {"d0", "d1", "d2", "d3", "d4", "d5"}}, true, 1,
                 {"d4", "d5", "d1", "d2"}},
        FillCase{"short_row", {{"c0", "c1", "c2"}}, true, 0, {"", "", "c1", "c2"}},
        FillCase{"row_without_columns", {{}}, true, 0, {"", "", "", ""}},
        FillCase{"no_rows", {}, false, 0, {"", "", "", ""}},
        FillCase{"row_past_the_end", {{"c0", "c1", "c2", "c3", "c4", "c5"}}, true, 3, {"", "", "", ""}},
        FillCase{"negative_row", {{"c0", "c1", "c2", "c3", "c4", "c5"}}, true, -1, {"", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// A negative current row is no row: not even a model that answers every row number is asked.
TEST_F(EntryForms, ANegativeRowIsNotHandedToTheModel) {
  g11().rows().set(RowSourceRc::make(UncheckedRows{model::row_data<RowSourceRc>(rows_of({{"c0", "c1", "c2", "c3", "c4", "c5"}}), 0)}));
  g11().current_row().set(-1);
  show_a2();
  PopupA2& p = shown<PopupA2>(a().popup_a2_id).as<PopupA2>();
  EXPECT_EQ(text_of(p, &PopupA2::field_1_input), "");
  EXPECT_EQ(text_of(p, &PopupA2::field_3_input), "");
}

TEST_F(EntryForms, ChangedEntrySubmitsTheOldColumnsThenTheNewTexts) {
  callbacks::set_plain_handler(g11().submit_change(), &Submitted::eight);
  g11().rows().set(rows_of({{"c0", "c1", "c2", "c3", "c4", "c5"}}));
  g11().current_row().set(0);
  show_a2();
  const PopupId id = a().popup_a2_id;
  const InstanceHandle h = shown<PopupA2>(id);
  PopupA2& p = h.as<PopupA2>();
  type(p, &PopupA2::field_1_input, "n1");
  type(p, &PopupA2::field_4_input, "");
  press(h, p.confirm_button);
  EXPECT_EQ(Submitted::calls, (std::vector<Texts>{{"c4", "c5", "c1", "c2", "n1", "c5", "c1", ""}}));
  EXPECT_EQ(open(id), nullptr);
}

// The current row changing while the form is shown: the form keeps the row it opened on, both in
// its untouched inputs and in the old texts it submits.
TEST_F(EntryForms, ChangedEntryKeepsTheRowItOpenedOn) {
  callbacks::set_plain_handler(g11().submit_change(), &Submitted::eight);
  g11().rows().set(rows_of({{"a0", "a1", "a2", "a3", "a4", "a5"}, {"b0", "b1", "b2", "b3", "b4", "b5"}}));
  g11().current_row().set(0);
  show_a2();
  const InstanceHandle h = shown<PopupA2>(a().popup_a2_id);
  PopupA2& p = h.as<PopupA2>();
  EXPECT_EQ(text_of(p, &PopupA2::field_2_input), "a5");
  g11().current_row().set(1);
  EXPECT_EQ(text_of(p, &PopupA2::field_2_input), "a5");
  type(p, &PopupA2::field_1_input, "new");
  press(h, p.confirm_button);
  EXPECT_EQ(Submitted::calls, (std::vector<Texts>{{"a4", "a5", "a1", "a2", "new", "a5", "a1", "a2"}}));
}

// An untouched input follows its row's data; an edited one keeps the user's text.
TEST_F(EntryForms, ChangedEntryInputsFollowTheirRowUntilEdited) {
  RowSourceRc rows = rows_of({{"a0", "a1", "a2", "a3", "a4", "a5"}});
  g11().rows().set(rows);
  g11().current_row().set(0);
  show_a2();
  PopupA2& p = shown<PopupA2>(a().popup_a2_id).as<PopupA2>();
  type(p, &PopupA2::field_3_input, "mine");
  RowSourceRc row0 = model::row_data<RowSourceRc>(rows, 0);
  row0.as<VecRowSource<CountedText>>().set_row(2, strings::from_slice("z2"));
  row0.as<VecRowSource<CountedText>>().set_row(1, strings::from_slice("z1"));
  EXPECT_EQ(text_of(p, &PopupA2::field_4_input), "z2");
  EXPECT_EQ(text_of(p, &PopupA2::field_3_input), "mine");
}

// ---- Counts ------------------------------------------------------------------------------------------

// Opening and closing each form leaves the live allocations and the window's open popups where they
// were, once the window's own lists exist.
struct CycleCase {
  const char* name;
  ConditionalTrio RootSectionA::*trio;
  PopupId RootSectionA::*id;
};
class Cycles : public EntryForms, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(Cycles, ShowAndCancelLeaveNothingBehind) {
  const CycleCase& c = GetParam();
  auto cycle = [&] {
    callbacks::invoke((a().*c.trio).activated);
    const PopupRecord* r = open(a().*c.id);
    ASSERT_NE(r, nullptr);
    const InstanceHandle h = r->component;
    // Cancel is the last trio of each form: its action slot closes the form.
    ConditionalTrio& cancel = c.id == &RootSectionA::popup_a1_id ? h.as<PopupA1>().cancel_button
                                                                  : h.as<PopupA2>().cancel_button;
    press(h, cancel);
  };
  cycle();
  const usize open_before = internals()->popups.size();
  const memory::CounterScope scope;
  for (int k = 0; k < 3; ++k) cycle();
  EXPECT_EQ(scope.delta_allocations(), 0);
  EXPECT_EQ(internals()->popups.size(), open_before);
}
INSTANTIATE_TEST_SUITE_P(PageA, Cycles,
                         ::testing::Values(CycleCase{"new_entry", &RootSectionA::trio_1, &RootSectionA::popup_a1_id},
                                           CycleCase{"changed_entry", &RootSectionA::trio_2, &RootSectionA::popup_a2_id}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::main_window_test
