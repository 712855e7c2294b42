// CharListPopup1 on a started main window, opened through panel one's handler: the opening
// sequence, what the popup follows of Global03, its selectors' handlers, the number fields' key
// filters, the commit and the cancel, its layout and its item queries.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/popup_handlers/char_list_popup_fixture.h"
#include "tests/support/instance_queries.h"
#include "ui/popup_handlers/char_list_popup1_builder.h"

namespace ui::char_list_popup1_test {
namespace {

namespace S = CharListShape;
namespace F = CharListPopup1Form;
using P = CharListPopup1;

using char_list_test::argb;
using char_list_test::text;

// The application's handlers of Global03's slots 1 (commit), 4 (first pick) and 5 (the opener's
// notice), one line each.
struct Calls {
  static std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
  }
  static inline const Embedded07* panel = nullptr;
  static void committed(const CountedText& a, const CountedText& b, const CountedText& c, const CountedText& d) {
    log().push_back("commit " + text(a) + "|" + text(b) + "|" + text(c) + "|" + text(d));
  }
  static void picked(const CountedText& t) { log().push_back("pick " + text(t)); }
  // The notice sees the panel before any popup of this kind exists (or with the previous one).
  static void opening() { log().push_back("opening " + std::to_string(panel->popup_id_p1_1)); }
  static inline GlobalRef<Global03>* target = nullptr;
  static void reinstalls() { callbacks::set_plain_handler((*target)->callback<5>(), &reinstalls); }
};

class CharListPopup1Test : public char_list_test::CharListPopupTest<P, &Embedded07::popup_id_p1_1> {
 protected:
  void SetUp() override {
    Calls::log().clear();
    CharListPopupTest::SetUp();
    Calls::panel = &panel();
    callbacks::set_plain_handler(g03().callback<1>(), &Calls::committed);
    callbacks::set_plain_handler(g03().callback<4>(), &Calls::picked);
  }

  // Panel one's handler of on_044, as its trio runs it; events then go to the popup shown.
  P& open() {
    Embedded07::closure_044(kit::part_handle(root, &panel()));
    return shown();
  }
  P& shown() {
    const PopupRecord* r = record();
    if (r == nullptr) panic::unwrap_none("no CharListPopup1 shown");
    return r->component.as<P>();
  }
  InstanceHandle popup() { return record()->component; }

  // An edit of a number field as the window's value action gives it (the field stores the text,
  // then tells the popup).
  void type_into(Embedded04& field, std::string_view text) {
    const InstanceHandle held = popup();
    const ItemAction set{5, strings::from_slice(text)};
    const u32 node = field.self_ref.own_index;
    held.operations()->item_action(held.ref(), node, &set);
  }
  void pick(ModelCursor& cursor, std::string_view text) {
    const InstanceHandle held = popup();
    callbacks::invoke(cursor.core.current_changed, strings::from_slice(text));
  }

  u64 span(u32 dynamic_index) {
    const InstanceHandle h = popup();
    const DynamicSpan s = h.operations()->dynamic_span(h.ref(), dynamic_index);
    return s.end - s.start;
  }
};

// --- Opening ---------------------------------------------------------------------------------------

TEST_F(CharListPopup1Test, OpeningTellsTheApplicationFirstThenShowsOverThePanel) {
  callbacks::set_plain_handler(g03().callback<5>(), &Calls::opening);
  P& p = open();
  ASSERT_EQ(Calls::log(), std::vector<std::string>{"opening 0"}) << "told once, before the popup existed";
  EXPECT_FALSE(g03().callback<5>().empty()) << "the handler is back in its field";
  const ShownPopup& s = window().internals.state.shown_popups.back();
  EXPECT_EQ(s.id, panel().popup_id_p1_1);
  EXPECT_EQ(s.placement_policy, 2u);
  EXPECT_EQ(s.owner, root.header());
  EXPECT_EQ(s.owner_index, Embedded07::kTreeIndex);
  EXPECT_FALSE(s.flag);
  EXPECT_EQ(s.position.x, p.popup_x.get());
  EXPECT_EQ(s.position.y, p.popup_y.get());
  // Centred over the panel: its extent times one half, less half the popup's own.
  EXPECT_EQ(p.popup_x.get(), static_cast<f32>(panel().length_p1_41.get() * 0.5 - 210.0));
  EXPECT_EQ(p.popup_y.get(), static_cast<f32>(panel().length_p1_61.get() * 0.5 - 235.0));
}

TEST_F(CharListPopup1Test, ASecondOpeningClosesTheFirstOnlyAndKeepsTheOtherKindsIds) {
  open();
  const PopupId first = panel().popup_id_p1_1;
  callbacks::set_plain_handler(g03().callback<5>(), &Calls::opening);
  open();
  const PopupId second = panel().popup_id_p1_1;
  EXPECT_NE(second, first);
  EXPECT_EQ(Calls::log(), std::vector<std::string>{"opening " + std::to_string(first)})
      << "the notice comes while the first is still shown";
  ASSERT_EQ(window().internals.closed_popups.size(), 1u);
  EXPECT_EQ(window().internals.closed_popups[0], first);
  EXPECT_EQ(internals().popups.size(), 1u);
  EXPECT_EQ(panel().popup_id_p1_2, 0u);
  EXPECT_EQ(panel().popup_id_p1_3, 0u);
}

TEST_F(CharListPopup1Test, PanelOnesTrioRunsTheOpener) {
  const ItemAction press_action{0, {}};
  ConditionalTrio::item_action(panel().part_p1_94, 0, &press_action);
  EXPECT_TRUE(is_shown());
}

TEST_F(CharListPopup1Test, ANoticeThatInstallsAHandlerMeanwhileStops) {
  Calls::target = &globals().global03;
  callbacks::set_plain_handler(g03().callback<5>(), &Calls::reinstalls);
  EXPECT_STOP(StopKind::with_formatted_message, open());
  EXPECT_EQ(panel().popup_id_p1_1, 0u) << "nothing was built";
}

TEST_F(CharListPopup1Test, AfterTheShowThePartsAndThePopupHaveTheirWatches) {
  P& p = open();
  for (ModelCursor* c : {&p.cursor1, &p.cursor2, &p.cursor3, &p.cursor4, &p.cursor5, &p.cursor6, &p.cursor7}) {
    EXPECT_FALSE(c->core.hook_a.empty());
    EXPECT_FALSE(c->core.hook_c.empty());
  }
  EXPECT_FALSE(p.first_number_field.input_line.runtime_slot.empty());
  EXPECT_FALSE(p.second_number_field.input_line.runtime_slot.empty());
  EXPECT_FALSE(p.popup_handler_a.empty());
  EXPECT_FALSE(p.popup_handler_b.empty());
  EXPECT_TRUE(p.cursor4.core.current_changed.empty());
  EXPECT_TRUE(p.cursor6.core.current_changed.empty());
  // The first watch gives the first selector's key item the focus.
  self_handlers::run_pending();
  const FocusCall& f = window().internals.state.focus_calls.back();
  EXPECT_EQ(f.component, popup().header());
  EXPECT_EQ(f.index, 23u);
  EXPECT_TRUE(f.set);
}

TEST_F(CharListPopup1Test, OpeningAndClosingLeaveThePanelsCountsAsTheyWere) {
  open();
  P::close_popup(shown());
  self_handlers::run_pending();
  const u32 weak = root.header()->weak;
  const i64 live = counters.delta_allocations();
  open();
  P::close_popup(shown());
  self_handlers::run_pending();
  EXPECT_EQ(root.header()->weak, weak);
  EXPECT_EQ(counters.delta_allocations(), live);
  EXPECT_EQ(panel().popup_id_p1_1, 0u);
}

// --- Values followed from Global03 ------------------------------------------------------------

TEST_F(CharListPopup1Test, ValuesFollowGlobal03UntilThePopupWritesThem) {
  P& p = open();
  EXPECT_EQ(p.third_part_value.get(), 1);
  EXPECT_EQ(p.cursor5.core.current_index.get(), 0) << "the day less one";
  EXPECT_EQ(p.choice_mode.get(), 1);
  EXPECT_EQ(text(p.first_number_text.get()), "00");
  kit::set(g03().cell<F::kA.first_number_text>(), strings::from_slice("12"));
  EXPECT_EQ(text(Embedded04::text_of(p.first_number_field).get()), "12") << "an unedited field follows";
  kit::set(g03().cell<F::kA.third_part_value>(), 31);
  EXPECT_EQ(p.cursor5.core.current_index.get(), 30);
  kit::set(g03().cell<F::kA.third_part_value>(), -2147483647 - 1);
  EXPECT_EQ(p.cursor5.core.current_index.get(), -2147483647 - 1) << "saturates instead of wrapping";
  kit::set(g03().cell<F::kA.first_part_value>(), 4);
  EXPECT_EQ(p.cursor7.core.current_index.get(), 4);
}

TEST_F(CharListPopup1Test, TheChoiceModeChoosesBothOptionLists) {
  P& p = open();
  EXPECT_EQ(p.fourth_cursor_rows.get().count_rows(), 4u);
  EXPECT_EQ(p.fourth_cursor_texts.get().count_rows(), 4u);
  for (i32 mode : {0, 2, -1}) {
    kit::set(g03().cell<F::kA.choice_mode>(), mode);
    EXPECT_EQ(p.fourth_cursor_rows.get().count_rows(), 1u) << mode;
    EXPECT_EQ(p.fourth_cursor_texts.get().count_rows(), 1u) << mode;
    CountedText only;
    ASSERT_TRUE(p.fourth_cursor_rows.get().read_row(0, &only));
    EXPECT_EQ(only.size(), 22u) << "the single option text";
  }
  kit::set(g03().cell<F::kA.choice_mode>(), 1);
  const RowSourceRc rows = p.fourth_cursor_rows.get();
  ASSERT_EQ(rows.count_rows(), 4u);
  const RowSourceRc list = globals().global_texts->model(4).get();
  for (u64 i = 0; i < 4; ++i) {
    CountedText a, b;
    rows.read_row(i, &a);
    list.read_row(i, &b);
    EXPECT_EQ(text(a), text(b));
  }
}

// --- Selectors ---------------------------------------------------------------------------------------

TEST_F(CharListPopup1Test, AFirstPickIsKeptNotedAndReported) {
  P& p = open();
  pick(p.cursor1, "alpha");
  EXPECT_EQ(text(p.first_choice_text.get()), "alpha");
  EXPECT_TRUE(g03().cell<F::kA.first_choice_made>().get());
  EXPECT_EQ(Calls::log(), std::vector<std::string>{"pick alpha"});
  kit::set(g03().cell<F::kA.first_choice_text>(), strings::from_slice("later"));
  EXPECT_EQ(text(p.first_choice_text.get()), "alpha") << "the pick ended the following";
}

TEST_F(CharListPopup1Test, AModePickSetsTheModeAndTheOptionsFirstRow) {
  P& p = open();
  kit::set(g03().cell<F::kA.option_index>(), 3);
  EXPECT_EQ(p.cursor4.core.current_index.get(), 3);
  kit::set(p.cursor3.core.current_index, 0);
  pick(p.cursor3, "auto");
  EXPECT_EQ(p.choice_mode.get(), 0);
  EXPECT_EQ(p.cursor4.core.current_index.get(), 0);
  kit::set(g03().cell<F::kA.option_index>(), 2);
  EXPECT_EQ(p.cursor4.core.current_index.get(), 0) << "its binding to Global03 is gone";
  EXPECT_EQ(p.fourth_cursor_rows.get().count_rows(), 1u);
}

struct PartCase {
  const char* name;
  const char* text;
  bool day;  // the day selector, else the year selector
  i32 want;
};
class CharListPopup1Parts : public CharListPopup1Test, public ::testing::WithParamInterface<PartCase> {};
TEST_P(CharListPopup1Parts, ADayOrYearPickBecomesItsNumber) {
  const PartCase& c = GetParam();
  P& p = open();
  pick(c.day ? p.cursor5 : p.cursor7, c.text);
  EXPECT_EQ((c.day ? p.third_part_value : p.first_part_value).get(), c.want);
}
INSTANTIATE_TEST_SUITE_P(CharListPopup1, CharListPopup1Parts,
                         ::testing::Values(PartCase{"year_2024", "2024", false, 4}, PartCase{"year_2019", "2019", false, -1},
                                           PartCase{"year_unparsable", "x", false, -2020},
                                           PartCase{"day_7", "7", true, 7}, PartCase{"day_unparsable", "x", true, 0},
                                           PartCase{"day_fraction", "2.9", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pick of the value the popup already holds still ends its following of Global03 (the write
// takes the binding off before it compares) and tells nobody.
TEST_F(CharListPopup1Test, PickingTheHeldDayEndsTheFollowing) {
  P& p = open();
  ASSERT_EQ(p.third_part_value.get(), 1);
  pick(p.cursor5, "1");
  kit::set(g03().cell<F::kA.third_part_value>(), 5);
  EXPECT_EQ(p.third_part_value.get(), 1);
}

// An empty selector's forward key moves it to the row before the first, which shows no text, and
// that step is reported like any other: the first choice counts as made, with the empty text.
TEST_F(CharListPopup1Test, AnEmptySelectorsForwardKeyReportsTheEmptyText) {
  P& p = open();
  const InstanceHandle held = popup();
  ModelCursor::advance_clamped(p.cursor1.core);
  EXPECT_EQ(p.cursor1.core.current_index.get(), -1);
  EXPECT_TRUE(g03().cell<F::kA.first_choice_made>().get());
  EXPECT_EQ(Calls::log(), std::vector<std::string>{"pick "});
}

TEST_F(CharListPopup1Test, TheDaySelectorsRowsReadAsTheirDays) {
  P& p = open();
  const RowSourceRc days = p.cursor5.core.model.get();
  ASSERT_EQ(days.count_rows(), 31u);
  for (u64 i = 0; i < 31; ++i) {
    CountedText t;
    ASSERT_TRUE(days.read_row(i, &t));
    EXPECT_EQ(t.size(), i < 9 ? 1u : 2u) << i;
    EXPECT_EQ(S::chosen_day(t), static_cast<i32>(i + 1));
  }
  EXPECT_TRUE(p.cursor5.core.model.get() == days) << "read twice, the same list";
}

// With the panel gone (the window dropped while the test still holds the popup), the position
// counts the panel's extent as 0 and closing has nothing to act on; the commit, which reads
// nothing of the panel, still tells the application.
TEST_F(CharListPopup1Test, WithThePanelGoneThePopupKeepsToItself) {
  open();
  const InstanceHandle held = popup();
  root.reset();
  EXPECT_EQ(P::bind_popup_x(held), -210.0f);
  EXPECT_EQ(P::bind_popup_y(held), -235.0f);
  P::close_popup(held.as<P>());
  EXPECT_TRUE(Calls::log().empty());
  P::on_commit_clicked(held);
  EXPECT_EQ(Calls::log().size(), 1u);
}

// The runtime's scoped reads of the popup's cells: each read becomes a dependency of the binding
// it is given.
TEST_F(CharListPopup1Test, TheScopedReadsReadTheFieldTextAndTheDay) {
  open();
  struct {
    InstanceWeak component;
  } captured{popup().downgrade()};
  BindingBox watch{};
  EXPECT_EQ(text(P::read_cell_04(&CurrentBindingScope::kKey, &watch, &captured)), "00");
  EXPECT_EQ(P::read_cell_08(&CurrentBindingScope::kKey, &watch, &captured), 1);
  EXPECT_EQ(runtime::dependency_count(&watch), 2u);
  DependencyLink::release_list(&watch.dependencies);
}

// --- Number fields -----------------------------------------------------------------------------------

TEST_F(CharListPopup1Test, EachKeyFilterReadsItsOwnField) {
  P& p = open();
  type_into(p.first_number_field, "12");
  type_into(p.second_number_field, "1");
  EXPECT_EQ(text(p.first_number_text.get()), "12");
  EXPECT_EQ(key(p.first_number_field, "5"), S::kKeyConsumed);
  EXPECT_EQ(key(p.second_number_field, "5"), S::kKeyPasses);
  EXPECT_EQ(key(p.first_number_field, "\x08"), S::kKeyPasses);
  type_into(p.second_number_field, "12");
  EXPECT_EQ(key(p.second_number_field, "4"), S::kKeyConsumed);
  EXPECT_EQ(key(p.first_number_field, "a"), S::kKeyPasses) << "only the ten digit texts are held back";
  type_into(p.second_number_field, "123");
  EXPECT_EQ(key(p.second_number_field, "4"), S::kKeyPasses) << "the test is equality with two clusters";
}

TEST_F(CharListPopup1Test, TheClearButtonIsTheFieldsFirstDynamicNode) {
  P& p = open();
  kit::set(p.first_number_field.input_line.has_focus, true);
  EXPECT_EQ(span(7), 1u) << "the clear button of a focused field with text";
  EXPECT_EQ(span(8), 0u) << "the reveal button needs a concealed input";
  EXPECT_EQ(span(9), 0u);
  EXPECT_GT(test_support::sweep_instance_queries(popup(), 17, root), 0u) << "the clear button at least";
}

// --- Commit ----------------------------------------------------------------------------------------------

// A commit that stops: each flag says only whether its text is empty (a number past its limit
// flags nothing), nothing is reported and the popup stays open with the texts as typed.
struct CommitCase {
  const char* name;
  const char* first;
  const char* second;
  bool first_empty;
  bool second_empty;
};
class CharListPopup1Commit : public CharListPopup1Test, public ::testing::WithParamInterface<CommitCase> {};
TEST_P(CharListPopup1Commit, AStoppedCommitReportsNothingAndStaysOpen) {
  const CommitCase& c = GetParam();
  P& p = open();
  type_into(p.first_number_field, c.first);
  type_into(p.second_number_field, c.second);
  press(p.commit_button);
  EXPECT_EQ(p.first_number_empty.get(), c.first_empty);
  EXPECT_EQ(p.second_number_empty.get(), c.second_empty);
  EXPECT_EQ(argb(p.first_field_frame.border_color.get()), c.first_empty ? 0xFFFF5722u : 0u);
  EXPECT_EQ(argb(p.second_field_frame.border_color.get()), c.second_empty ? 0xFFFF5722u : 0u);
  EXPECT_TRUE(Calls::log().empty());
  EXPECT_TRUE(is_shown()) << "the popup stays open";
  EXPECT_EQ(text(p.first_number_text.get()), c.first);
}
INSTANTIATE_TEST_SUITE_P(
    CharListPopup1, CharListPopup1Commit,
    ::testing::Values(CommitCase{"both_empty", "", "", true, true}, CommitCase{"first_empty", "", "30", true, false},
                      CommitCase{"second_empty_first_past_limit", "99", "", false, true},
                      CommitCase{"first_past_limit", "24", "5", false, false},
                      CommitCase{"second_past_limit", "5", "60", false, false},
                      CommitCase{"exponent_past_limit", "1e10", "5", false, false},
                      CommitCase{"first_not_a_number", "nan", "5", false, false},
                      CommitCase{"second_not_a_number", "5", "nan", false, false},
                      CommitCase{"past_i32", "3000000000", "1", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A commit that goes on: a text that does not parse passes its check and counts as 0, a negative
// number passes, a fraction is dropped toward zero and a number past 32 bits saturates.
struct NumbersCase {
  const char* name;
  const char* first;
  const char* second;
  i64 d, e;  // the numbers the composed text ends with
};
class CharListPopup1Numbers : public CharListPopup1Test, public ::testing::WithParamInterface<NumbersCase> {};
TEST_P(CharListPopup1Numbers, TheCommitComposesTheTypedNumbersAndCloses) {
  const NumbersCase& c = GetParam();
  P& p = open();
  const InstanceHandle held = popup();  // read after the window has let go of it
  type_into(p.first_number_field, c.first);
  type_into(p.second_number_field, c.second);
  press(p.commit_button);
  ASSERT_EQ(Calls::log().size(), 1u);
  const std::string composed = text(g03().cell<15>().get());
  EXPECT_EQ(char_list_test::typed_numbers(composed), std::make_pair(c.d, c.e)) << composed;
  EXPECT_EQ(Calls::log()[0].substr(Calls::log()[0].rfind('|') + 1), composed);
  EXPECT_FALSE(p.first_number_empty.get());
  EXPECT_FALSE(p.second_number_empty.get());
  EXPECT_FALSE(is_shown());
  EXPECT_EQ(panel().popup_id_p1_1, 0u);
}
INSTANTIATE_TEST_SUITE_P(
    CharListPopup1, CharListPopup1Numbers,
    ::testing::Values(NumbersCase{"letters_count_as_zero", "ab", "5", 0, 5},
                      NumbersCase{"trailing_letter_counts_as_zero", "2024x", "30", 0, 30},
                      NumbersCase{"fraction_and_negative", "7.9", "-3", 7, -3},
                      NumbersCase{"negative_first", "-3", "30", -3, 30},
                      NumbersCase{"at_the_limits", "23", "59", 23, 59},
                      NumbersCase{"negative_past_i32_saturates", "-3000000000", "0", -2147483648LL, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharListPopup1Test, AGoodCommitReportsOnceAndCloses) {
  P& p = open();
  const InstanceHandle held = popup();  // read after the window has let go of it
  pick(p.cursor7, "2024");
  pick(p.cursor5, "9");
  pick(p.cursor2, "two");
  kit::set(p.cursor6.core.current_index, 2);
  type_into(p.first_number_field, "7.9");
  type_into(p.second_number_field, "30");
  press(p.commit_button);
  ASSERT_EQ(Calls::log().size(), 1u);
  // The year is written whole, the month row counts from 0 (written from 1), the day as picked.
  EXPECT_EQ(Calls::log()[0], "commit |two|daily|2024-03-09T07:30:00Z");
  EXPECT_EQ(text(g03().cell<15>().get()), "2024-03-09T07:30:00Z");
  EXPECT_FALSE(is_shown());
  EXPECT_EQ(panel().popup_id_p1_1, 0u);
  EXPECT_FALSE(p.first_number_empty.get());
}

TEST_F(CharListPopup1Test, ACorrectedSecondCommitClearsTheFlagsAndCommits) {
  P& p = open();
  const InstanceHandle held = popup();  // read after the window has let go of it
  type_into(p.first_number_field, "");
  press(p.commit_button);
  EXPECT_TRUE(p.first_number_empty.get());
  // The refusal moves the keyboard to the refused field's text input.
  self_handlers::run_pending();
  EXPECT_EQ(window().internals.state.focus_calls.back().index, 84u);
  type_into(p.first_number_field, "5");
  press(p.commit_button);
  EXPECT_FALSE(p.first_number_empty.get());
  EXPECT_EQ(Calls::log().size(), 1u);
}

// A click that reaches the popup after its close (the popup still held) commits again: the
// application is told once more, and the close finds the panel's id at 0 and closes nothing.
TEST_F(CharListPopup1Test, WithoutAHandlerTheCommitStillClosesAndASecondClickClosesNothing) {
  callbacks::set_plain_handler(g03().callback<1>(), &Calls::committed);
  P& p = open();
  const InstanceHandle held = popup();  // the window lets go of the popup when it closes
  press(p.commit_button);
  EXPECT_EQ(Calls::log().size(), 1u);
  EXPECT_FALSE(is_shown());
  const u64 closes = window().internals.closed_popups.size();
  callbacks::invoke(p.commit_button.activated);
  EXPECT_EQ(Calls::log().size(), 2u) << "the held popup's commit still tells the application";
  EXPECT_EQ(window().internals.closed_popups.size(), closes);
  EXPECT_EQ(panel().popup_id_p1_1, 0u);
  BoxedObject taken = g03().callback<1>().take();
  open();
  press(shown().commit_button);
  EXPECT_FALSE(is_shown());
}

TEST_F(CharListPopup1Test, AnOptionRowOutsideTheListReportsAnEmptyText) {
  P& p = open();
  kit::set(p.cursor4.core.current_index, -1);
  type_into(p.first_number_field, "1");
  type_into(p.second_number_field, "2");
  press(p.commit_button);
  ASSERT_EQ(Calls::log().size(), 1u);
  EXPECT_EQ(Calls::log()[0].substr(0, 10), "commit |||");
}

TEST_F(CharListPopup1Test, CancelClosesAndChangesNothing) {
  P& p = open();
  const InstanceHandle held = popup();
  press(p.cancel_button);
  EXPECT_FALSE(is_shown());
  EXPECT_FALSE(p.first_number_empty.get());
  EXPECT_FALSE(p.second_number_empty.get());
  EXPECT_TRUE(Calls::log().empty());
  P::close_popup(p);  // a second close finds the id at 0
  EXPECT_EQ(window().internals.closed_popups.size(), 1u);
}

// --- Colours, texts, layout --------------------------------------------------------------------------

TEST_F(CharListPopup1Test, ColoursFollowTheColourSet) {
  P& p = open();
  for (bool dark : {true, false}) {
    set_dark(dark);
    EXPECT_EQ(argb(p.panel.background.get()), dark ? 0xFF252525u : 0xFFF0ECD9u);
    for (Cells10StringRecord* t : {&p.label1, &p.label5, &p.number_label, &p.separator_label}) {
      EXPECT_EQ(argb(t->color.get()), dark ? 0xFFE8E8E8u : 0xFF000000u);
    }
  }
}

// Each text the popup shows from GlobalTexts has the length of the text it names.
TEST_F(CharListPopup1Test, TheGlobalTextsAreTheNamedOnes) {
  P& p = open();
  const std::pair<PropertyCell<CountedText>*, u64> texts[] = {
      {&p.heading.title, 15},      {&p.label1.text, 9},        {&p.label2.text, 5},       {&p.label3.text, 16},
      {&p.label4.text, 13},        {&p.label5.text, 4},        {&p.number_label.text, 7}, {&p.commit_button.text, 15},
      {&p.cancel_button.text, 6}};
  for (const auto& [cell, length] : texts) EXPECT_EQ(cell->get().size(), length);
  EXPECT_EQ(text(p.separator_label.text.get()), ":");
}

TEST_F(CharListPopup1Test, TheLayoutFitsTheColumnAndTheFixedHeights) {
  P& p = open();
  const ItemRect heading = rect(3);
  EXPECT_EQ(heading.x, 14.0f);
  EXPECT_EQ(heading.width, 392.0f);
  EXPECT_EQ(heading.height, 30.0f);
  EXPECT_EQ(p.heading.x.get(), heading.x) << "the heading's x cell is the column's inset";
  EXPECT_EQ(rect(9).height, 30.0f);
  EXPECT_EQ(rect(48).height, 30.0f);
  EXPECT_EQ(rect(95).height, 30.0f);
  EXPECT_EQ(kit::cache_at(p.column_layout, 1), 30.0f);
  // The grid is as wide as the column's inside; a label at least 100 wide.
  const ItemRect label = rect(8);
  const ItemRect cursor = rect(9);
  EXPECT_GE(label.width, 100.0f);
  EXPECT_EQ(cursor.x + cursor.width, 392.0f);
  EXPECT_EQ(rect(5).width, 392.0f);
  const ItemRect cancel = rect(96);
  EXPECT_LE(cancel.x + cancel.width, 392.0f);
  EXPECT_EQ(kit::cache_at(p.buttons_row_layout, 2), cancel.x);
  EXPECT_EQ(p.cancel_button.pos_a.get(), cancel.x);
  EXPECT_EQ(p.cursor2.y.get(), rect(11).y);
}

// Each row keeps its own spacing between its first two children: the cursors and fields rows
// kRowSpacing, the buttons row kSpacing.
TEST_F(CharListPopup1Test, EachRowKeepsItsOwnSpacing) {
  P& p = open();
  struct Row {
    const char* name;
    PropertyCell<CountedArray<f32>>* cache;
    f32 spacing;
  };
  const Row rows[] = {{"cursors", &p.cursors_row_layout, P::kRowSpacing},
                      {"fields", &p.fields_row_layout, P::kRowSpacing},
                      {"buttons", &p.buttons_row_layout, P::kSpacing}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_FLOAT_EQ(kit::cache_at(*r.cache, 2), kit::cache_at(*r.cache, 0) + kit::cache_at(*r.cache, 1) + r.spacing);
  }
}

// A selector is laid out at least as wide as its own row of text and icon along the row.
TEST_F(CharListPopup1Test, ASelectorsLowerBoundIsItsContentAlongTheRow) {
  P& p = open();
  kit::set(g03().cell<F::kA.first_choice_text>(), strings::from_slice("a rather long first choice of text"));
  const f32 content = p.cursor1.row_info_along.get().min;
  ASSERT_GT(content, P::kSelectorFloor);
  EXPECT_EQ(P::cursor_h(p.cursor1).min, content);
  EXPECT_GE(rect(9).width, content);
}

TEST_F(CharListPopup1Test, ANumberFieldSitsInItsSlotAtLeastItsFloorWide) {
  P& p = open();
  const f32 width = p.first_number_field.width.get();
  EXPECT_GE(width, F::kFieldMinWidth);
  const f32 slot = kit::cache_at(p.fields_row_layout, 1);
  EXPECT_EQ(p.first_number_field.x.get(), static_cast<f32>((static_cast<f64>(slot) - width) * 0.5));
  EXPECT_EQ(rect(75).width, width);
}

// --- Item queries --------------------------------------------------------------------------------------

struct NodeCase {
  const char* name;
  u32 item;
  u32 role;
  u32 actions;
};
class CharListPopup1Nodes : public CharListPopup1Test, public ::testing::WithParamInterface<NodeCase> {};
TEST_P(CharListPopup1Nodes, RolesAndActionsByNode) {
  const NodeCase& c = GetParam();
  open();
  const InstanceHandle h = popup();
  EXPECT_EQ(h.operations()->item_role(h.ref(), c.item), c.role);
  EXPECT_EQ(h.operations()->item_actions(h.ref(), c.item), c.actions);
}
INSTANTIATE_TEST_SUITE_P(CharListPopup1, CharListPopup1Nodes,
                         ::testing::Values(NodeCase{"root", 0, 0, 0}, NodeCase{"heading_text", 6, 12, 0},
                                           NodeCase{"heading_rule", 7, 0, 0}, NodeCase{"label1", 8, 12, 0},
                                           NodeCase{"cursor1", 9, 3, 8}, NodeCase{"cursor7", 50, 3, 8},
                                           NodeCase{"cursor1_child", 20, 0, 0}, NodeCase{"separator", 73, 12, 0},
                                           NodeCase{"first_field", 75, 16, 32}, NodeCase{"second_field", 85, 16, 32},
                                           NodeCase{"commit", 95, 1, 1}, NodeCase{"cancel", 96, 1, 1},
                                           NodeCase{"past_the_tree", 200, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharListPopup1Test, StringPropertiesByNode) {
  P& p = open();
  const InstanceHandle h = popup();
  const auto property = [&](u32 item, u32 kind) -> std::optional<std::string> {
    CountedText out;
    if (!h.operations()->item_string_property(h.ref(), item, kind, &out)) return std::nullopt;
    return text(out);
  };
  for (u32 kind = 0; kind < 16; ++kind) {
    EXPECT_FALSE(property(7, kind)) << kind;
    EXPECT_EQ(property(6, kind).has_value(), kind == 12) << kind;
  }
  EXPECT_EQ(property(6, 12), text(p.heading.title.get()));
  // Node 8 is the first label, not part of the heading.
  EXPECT_EQ(property(8, 12), text(p.label1.text.get()));
  EXPECT_EQ(property(73, 12), ":");
  EXPECT_EQ(property(75, 12), text(p.first_number_text.get()));
  EXPECT_EQ(property(9, 12), text(p.cursor1.core.current_text.get()));
  EXPECT_FALSE(property(9, 3));
  EXPECT_EQ(property(95, 3), text(p.commit_button.text.get()));
  EXPECT_FALSE(property(95, 13)) << "a button answers kinds 0 to 12 only";
  EXPECT_FALSE(property(1, 12));
}

TEST_F(CharListPopup1Test, RectanglesOfPartsAndPastTheTree) {
  P& p = open();
  const ItemRect root_rect = rect(0);
  EXPECT_EQ(root_rect.width, 420.0f);
  EXPECT_EQ(root_rect.height, 470.0f);
  ItemRect want{};
  ConditionalTrio::dispatch_kind5(&want, p.cancel_button, 7);
  const ItemRect last = rect(110);
  EXPECT_EQ(last.x, want.x);
  EXPECT_EQ(last.width, want.width);
  const ItemRect past = rect(111);
  EXPECT_EQ(past.width, 0.0f);
  EXPECT_EQ(past.height, 0.0f);
}

TEST_F(CharListPopup1Test, TheCancelButtonsPressActionClosesThePopup) {
  open();
  const InstanceHandle h = popup();
  const ItemAction press_action{0, {}};
  h.operations()->item_action(h.ref(), 96, &press_action);
  EXPECT_FALSE(is_shown());
}

// --- The form's geometry rules -----------------------------------------------------------------------

TEST(CharListPopup1Form, FieldSlotRaisesTheLowerBoundAndKeepsThePreferredSize) {
  const LayoutConstraints outer{200, 50, 5, 5, 80, 3};
  const LayoutConstraints narrow{1000, 100, 10, 0, 0, 0};
  const LayoutConstraints unknown{1000, 100, std::numeric_limits<f32>::quiet_NaN(), 0, 0, 0};
  const LayoutConstraints wide{1000, 100, 120, 0, 0, 0};
  const LayoutConstraints h = F::field_slot(outer, narrow, true);
  EXPECT_EQ(h.min, F::kFieldMinWidth);
  EXPECT_EQ(h.min_percent, 0.0f);
  EXPECT_EQ(h.stretch, F::kConstraintsBase.stretch);
  EXPECT_EQ(F::field_slot(outer, unknown, true).min, F::kFieldMinWidth);
  EXPECT_EQ(F::field_slot(outer, wide, true).min, 120.0f);
  const LayoutConstraints v = F::field_slot(outer, narrow, false);
  EXPECT_EQ(v.min, F::kFieldMinHeight);
  EXPECT_EQ(v.stretch, 0.0f);
}

TEST(CharListPopup1Form, FieldWidthIsThePreferredSizeAtLeastTheFloor) {
  const LayoutConstraints content{0, 0, 10, 0, 0, 0};
  EXPECT_EQ(F::field_width(content, LayoutConstraints{0, 0, 0, 0, 20, 0}), F::kFieldMinWidth);
  EXPECT_EQ(F::field_width(content, LayoutConstraints{0, 0, 0, 0, 90, 0}), 90.0f);
  EXPECT_EQ(F::field_width(LayoutConstraints{0, 0, 100, 0, 0, 0}, LayoutConstraints{0, 0, 0, 0, 90, 0}), 100.0f);
  EXPECT_EQ(F::field_width(content, LayoutConstraints{0, 0, 0, 0, std::numeric_limits<f32>::quiet_NaN(), 0}),
            F::kFieldMinWidth);
  EXPECT_LT(F::field_x(50, 64), 0.0f) << "a slot narrower than the field places it left of the slot";
}

TEST(CharListPopup1Form, TheComposedYearIsTheRowsYear) {
  EXPECT_EQ(F::year_of_row(4), 2024);
  EXPECT_EQ(F::year_of_row(0), 2020);
  EXPECT_EQ(F::year_of_row(2147483647), 2147483647) << "saturates";
}

}  // namespace
}  // namespace ui::char_list_popup1_test
