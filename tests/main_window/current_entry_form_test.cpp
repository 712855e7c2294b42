// Section A's current-entry form (Popup03) on a started main window: shown by the page's third trio,
// its three values over short and missing rows, its confirm and cancel, its item queries.
#include "tests/main_window/forms_fixture.h"
#include "ui/components/entry_forms/popup03.h"
#include "ui/components/entry_forms/popup_a.h"

namespace ui::main_window_test {
namespace {

// Shared steps for these tests. The form is shown through the page's own callback, and everything
// else reaches it through the id that the section stores, so show() has to come before form().
class CurrentEntryForm : public FormsTest {
 protected:
  void show() { callbacks::invoke(a().trio_3.activated); }
  // Looks the form up by the section's current id. That id goes back to 0 once confirm or cancel
  // closes the form, so take the handle first and keep it for presses that come later.
  InstanceHandle form() { return shown<Popup03>(a().popup03_id); }
  // Reads the three value cells as they are now and copies them into strings, so a result taken
  // earlier can be compared after the row changes.
  static Texts values(Popup03& p) {
    return {std::string(p.row_1_value.text.get().view()), std::string(p.row_2_value.text.get().view()),
            std::string(p.row_3_value.text.get().view())};
  }
};

TEST_F(CurrentEntryForm, ShowsOverThePageOnceAtATime) {
  RootSectionA& s = a();
  show();
  const PopupId first = s.popup03_id;
  const PopupRecord* r = open(first);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->placement_policy, 2u);
  EXPECT_EQ(r->owner.index, s.self_ref.own_index);
  // The form is centred on the page: half the page height less half the form's 280. A page 600
  // high gives 300 - 140 = 160. The sum is done in f64 and narrowed once, because the comparison
  // is exact.
  EXPECT_EQ(r->position.y, static_cast<f32>(f64{s.float_002.get()} * 0.5 - 280 * 0.5));
  ItemWeak link;
  const InstanceHandle h = r->component;
  h.operations()->parent_link(h.ref(), &link);
  EXPECT_EQ(link.index, s.self_ref.own_index);
  // The entry forms' ids are left alone, and an entry form shown later leaves this one open.
  EXPECT_EQ(s.popup_a1_id, 0u);
  show_a1();
  EXPECT_NE(open(first), nullptr);
  // A second show replaces the form of the same kind: the first id no longer names an open popup
  // and the section holds a new one.
  show();
  EXPECT_EQ(open(first), nullptr);
  EXPECT_NE(s.popup03_id, first);
  EXPECT_NE(open(s.popup_a1_id), nullptr);
}

// With with_rows false the section gets an empty model handle, not a model with zero rows, and
// rows is ignored. The texts in shown are expected twice: in the value cells and in the submitted
// call.
struct ValuesCase {
  const char* name;
  std::vector<Texts> rows;
  bool with_rows;
  i32 current;
  Texts shown;
};
class CurrentValues : public CurrentEntryForm, public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(CurrentValues, ShowAndSubmitEntriesZeroToTwoOfTheCurrentRow) {
  const ValuesCase& c = GetParam();
  callbacks::set_plain_handler(g11().submit_current(), &Submitted::three);
  g11().rows().set(c.with_rows ? rows_of(c.rows) : RowSourceRc());
  g11().current_row().set(c.current);
  show();
  // Copied now because confirm sets the section's field to 0, and the check that the popup closed
  // still needs the old id.
  const PopupId id = a().popup03_id;
  // This handle keeps the form alive past its close, so p stays valid after the press.
  const InstanceHandle h = form();
  Popup03& p = h.as<Popup03>();
  EXPECT_EQ(values(p), c.shown);
  press(h, p.confirm_button);
  EXPECT_EQ(Submitted::calls, std::vector<Texts>{c.shown});
  EXPECT_EQ(open(id), nullptr);
  EXPECT_EQ(a().popup03_id, 0u);
}
// Entries past the third are dropped and missing ones become empty texts: row 1 of full_row gives
// a, b, c without d, and two_entries gives a, b and "". A current row outside the model gives
// three empty texts.
INSTANTIATE_TEST_SUITE_P(
    Popup03, CurrentValues,
    ::testing::Values(ValuesCase{"full_row", {{"x", "y"}, {"a", "b", "c", "d"}}, true, 1, {"a", "b", "c"}},
                      ValuesCase{"two_entries", {{"a", "b"}}, true, 0, {"a", "b", ""}},
                      ValuesCase{"row_without_entries", {{}}, true, 0, {"", "", ""}},
                      ValuesCase{"no_rows", {}, false, 0, {"", "", ""}},
                      ValuesCase{"row_past_the_end", {{"a", "b", "c"}}, true, 5, {"", "", ""}},
                      ValuesCase{"negative_row", {{"a", "b", "c"}}, true, -1, {"", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrentEntryForm, ValuesFollowTheCurrentRow) {
  g11().rows().set(rows_of({{"a", "b", "c"}, {"d", "e", "f"}}));
  g11().current_row().set(0);
  show();
  Popup03& p = form().as<Popup03>();
  EXPECT_EQ(values(p), (Texts{"a", "b", "c"}));
  // No second show happens here: the open form's values are worked out from the current row when
  // read. The changed-entry form differs, as it keeps the row it opened on.
  g11().current_row().set(1);
  EXPECT_EQ(values(p), (Texts{"d", "e", "f"}));
}

TEST_F(CurrentEntryForm, ANegativeRowIsNotHandedToTheModel) {
  // This model answers any row number with a, b, c, so empty values can only mean that the
  // negative number was stopped before the model was asked. An ordinary bounds-checked model could
  // not show that.
  g11().rows().set(RowSourceRc::make(UncheckedRows{model::row_data<RowSourceRc>(rows_of({{"a", "b", "c"}}), 0)}));
  g11().current_row().set(-3);
  show();
  EXPECT_EQ(values(form().as<Popup03>()), (Texts{"", "", ""}));
}

// Cancel submits nothing; a confirm on the form that cancel closed still submits, and its close,
// finding the section's id 0, closes nothing.
TEST_F(CurrentEntryForm, CancelSubmitsNothingAConfirmAfterItSubmitsAndClosesNothing) {
  callbacks::set_plain_handler(g11().submit_current(), &Submitted::three);
  show();
  InstanceHandle h = form();
  Popup03& p = h.as<Popup03>();
  press(h, p.cancel_button);
  EXPECT_EQ(a().popup03_id, 0u);
  EXPECT_TRUE(Submitted::calls.empty());
  // Counted after the first cancel has closed the form, so a further close request from either
  // press below would change it.
  const u64 closes = internals()->closed_popups.size();
  press(h, p.confirm_button);
  press(h, p.cancel_button);
  // No rows were set, so the one submitted call carries three empty texts. The cancel pressed
  // after the confirm adds no call.
  EXPECT_EQ(Submitted::calls, (std::vector<Texts>{{"", "", ""}}));
  EXPECT_EQ(a().popup03_id, 0u);
  EXPECT_EQ(internals()->closed_popups.size(), closes);
  // Without a handler the confirm only closes.
  show();
  // Taking the handler out leaves the callback slot empty for the next confirm.
  const BoxedObject dropped = g11().submit_current().take();
  const PopupId id = a().popup03_id;
  const InstanceHandle second = form();
  press(second, second.as<Popup03>().confirm_button);
  EXPECT_EQ(open(id), nullptr);
}

TEST_F(CurrentEntryForm, TextsColoursAndGeometry) {
  show();
  const InstanceHandle h = form();
  Popup03& p = h.as<Popup03>();
  EXPECT_EQ(p.header.title.get().size(), 21u);
  EXPECT_EQ(p.row_1_label.text.get().view(), GlobalTexts::static_text(67));
  EXPECT_EQ(p.row_1_caption.get().view(), GlobalTexts::static_text(67));
  EXPECT_EQ(p.confirm_button.text.get().view(), GlobalTexts::static_text(17));
  // The colours below belong to scheme 1, so it is set first; the open form picks it up without
  // being shown again.
  window::set_scheme_value(internals(), 1);
  EXPECT_EQ(p.panel.background.get(), Paint::solid(Color{37, 37, 37, 255}));
  EXPECT_EQ(p.row_2_value.color.get(), Paint::solid(Color{232, 232, 232, 255}));
  EXPECT_EQ(p.row_3_frame.border_color.get(), Paint::solid(Color{0, 0, 0, 0}));
  // Returns x, y, width and height in that order, so index 1 below is a y and index 3 a height.
  // The rectangle starts zeroed.
  auto rect = [&](u32 item) {
    ItemRect r{};
    h.operations()->item_rect(&r, h.ref(), item);
    return std::array<f32, 4>{r.x, r.y, r.width, r.height};
  };
  const CountedArray<f32> column = p.column_cache.get();
  ASSERT_EQ(column.size(), 10u);
  // 280 is also the height used to centre the form in the first test, so the two must change
  // together.
  EXPECT_EQ(rect(0), (std::array<f32, 4>{0, 0, 340, 280}));
  // A row's two texts share their height and y.
  EXPECT_EQ(rect(10)[3], rect(11)[3]);
  EXPECT_EQ(rect(10)[1], rect(11)[1]);
  EXPECT_EQ(rect(11)[3], p.row_1_value.height.get());
  EXPECT_EQ(rect(11)[2], p.row_1_value.width.get());
  EXPECT_EQ(rect(17)[0], p.cancel_button.pos_a.get());
  EXPECT_EQ(rect(32), (std::array<f32, 4>{0, 0, 0, 0}));
}

// Items are addressed by fixed numbers: 11 is row 1's value, 13 row 2's value and 17 the cancel
// button's root. Adding or reordering items in the form shifts these numbers.
TEST_F(CurrentEntryForm, ItemQueriesOfEachKind) {
  g11().rows().set(rows_of({{"a", "b", "c"}}));
  g11().current_row().set(0);
  show();
  const InstanceHandle h = form();
  const ComponentOps& ops = *h.operations();
  EXPECT_EQ(ops.item_role(h.ref(), 8), 12u);
  EXPECT_EQ(ops.item_role(h.ref(), 16), 1u);
  EXPECT_EQ(ops.item_role(h.ref(), 20), 0u);
  // Filled beforehand to show that a query answering false leaves the caller's text untouched.
  CountedText out = strings::from_slice("keep");
  EXPECT_FALSE(ops.item_string_property(h.ref(), 9, 12, &out));
  EXPECT_FALSE(ops.item_string_property(h.ref(), 8, 3, &out));
  EXPECT_FALSE(ops.item_string_property(h.ref(), 20, 12, &out));
  EXPECT_EQ(out.view(), "keep");
  ASSERT_TRUE(ops.item_string_property(h.ref(), 13, 12, &out));
  EXPECT_EQ(out.view(), "b");
  EXPECT_EQ(ops.item_actions(h.ref(), 17), 1u);
  EXPECT_EQ(ops.item_actions(h.ref(), 15), 0u);
  // Dynamic nodes are numbered 0 to 5; asking for number 6 stops with a message instead of
  // returning an empty span.
  for (u32 d = 0; d < 6; ++d) EXPECT_EQ(ops.dynamic_span(h.ref(), d).start, 0u);
  EXPECT_STOP(StopKind::with_formatted_message, ops.dynamic_span(h.ref(), 6));
  // Kind 0 on cancel's root closes the form through the button's action slot.
  const PopupId id = a().popup03_id;
  const ItemAction press_kind{0, CountedText()};
  ops.item_action(h.ref(), 17, &press_kind);
  EXPECT_EQ(open(id), nullptr);
}

TEST_F(CurrentEntryForm, ShowAndCancelLeaveNothingBehind) {
  // The handle is local to the cycle, so the form can be freed before the counts are read.
  auto cycle = [&] {
    show();
    const InstanceHandle h = form();
    press(h, h.as<Popup03>().cancel_button);
  };
  // One cycle runs unmeasured so that lists the window allocates on first use are not counted.
  cycle();
  const u64 open_before = internals()->popups.size();
  const memory::CounterScope scope;
  // Repeating makes a leak add up: one allocation left behind per cycle would give a delta of 3.
  for (int k = 0; k < 3; ++k) cycle();
  EXPECT_EQ(scope.delta_allocations(), 0);
  EXPECT_EQ(internals()->popups.size(), open_before);
}

}  // namespace
}  // namespace ui::main_window_test
