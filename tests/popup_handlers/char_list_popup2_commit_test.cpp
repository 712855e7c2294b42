// CharListPopup2's commit: the two number texts checked, the composed text, the seven texts
// handed to Global03's slot 3, the popup closed; refused commits keep the popup open and flag
// the field they refuse.
#include "tests/popup_handlers/char_list_popup2_fixture.h"

namespace ui::char_list_popup2_test {
namespace {

constexpr u32 kOrange = 0xFFFF5722, kClear = 0x00000000;

class CharList2Commit : public CharListPopup2Test {
 protected:
  void SetUp() override {
    CharListPopup2Test::SetUp();
    set_entry_rows({texts({"e0", "e1", "e2", "e3", "e4", "e5"})}, 0);
    id = open();
  }
  CharListPopup2& p() { return shown(); }
  void commit() { press(p().commit_button); }
  // The form filled as a user would: a date picked in the three selectors, two numbers typed.
  void fill(std::string_view hour, std::string_view minute) {
    choose(p().cursor4, 4);  // "2024"
    choose(p().cursor3, 2);  // the third month
    choose(p().cursor2, 4);  // "5"
    edit(p().first_number_field, hour);
    edit(p().second_number_field, minute);
  }
  bool closed() { return panel().popup_id_p1_2 == 0 && !internals().closed_popups.empty(); }

  PopupId id = 0;
};

TEST_F(CharList2Commit, ReportsTheSevenTextsAndCloses) {
  kit::set(g03().cell<Rows::kOptionIndex>(), 1);
  fill("9", "30");
  commit();
  ASSERT_EQ(Calls::committed.size(), 1u);
  const std::vector<std::string>& c = Calls::committed[0];
  EXPECT_EQ(c[0], "e0");
  EXPECT_EQ(c[1], "e1");
  EXPECT_EQ(c[2], "e5") << "the third text is element 5 of the row";
  EXPECT_EQ(c[3], "e3");
  EXPECT_EQ(c[4], "e4");
  // The year itself (its row 4 is 2024), the month's row (the composer counts months from 1), the
  // day, the two numbers.
  EXPECT_EQ(c[5], "2024-03-05T09:30:00Z");
  EXPECT_EQ(c[6], GlobalTexts::list_row_text(3, 1)) << "row cursor1 of text list three";
  EXPECT_EQ(text(g03().cell<15>().get()), c[5]) << "the composed text stays in Global03";
  EXPECT_TRUE(closed());
  EXPECT_EQ(internals().closed_popups.back(), id);
  EXPECT_FALSE(p().first_number_empty.get());
  EXPECT_FALSE(p().second_number_empty.get());
}

TEST_F(CharList2Commit, ClosesAlsoWithNoHandlerInTheSlot) {
  { const BoxedObject taken = g03().callback<Rows::kCommittedSlot>().take(); }
  fill("9", "30");
  commit();
  EXPECT_TRUE(Calls::committed.empty());
  EXPECT_TRUE(closed());
}

// The entry fields as the user left them, not the row they started from.
TEST_F(CharList2Commit, ReportsTheEditedEntries) {
  edit(p().first_entry_field, "changed first");
  edit(p().second_entry_field, "");
  fill("1", "2");
  commit();
  ASSERT_EQ(Calls::committed.size(), 1u);
  EXPECT_EQ(Calls::committed[0][0], "changed first");
  EXPECT_EQ(Calls::committed[0][1], "");
  EXPECT_EQ(Calls::committed[0][2], "e5");
}

struct RowCase {
  const char* name;
  std::vector<std::string_view> row;
  i32 index;
  std::vector<std::string> reported;  // t0, t1, t5, t3, t4
};
class CharList2CommitRows : public CharList2Commit, public ::testing::WithParamInterface<RowCase> {};
TEST_P(CharList2CommitRows, ShortAndMissingRowsGiveEmptyTexts) {
  const RowCase& c = GetParam();
  set_entry_rows({texts(c.row)}, c.index);
  fill("1", "2");
  commit();
  ASSERT_EQ(Calls::committed.size(), 1u);
  const std::vector<std::string> got(Calls::committed[0].begin(), Calls::committed[0].begin() + 5);
  EXPECT_EQ(got, c.reported);
}
INSTANTIATE_TEST_SUITE_P(
    CharListPopup2, CharList2CommitRows,
    ::testing::Values(RowCase{"four_texts", {"a", "b", "c", "d"}, 0, {"a", "b", "", "d", ""}},
                      RowCase{"five_texts", {"a", "b", "c", "d", "e"}, 0, {"a", "b", "", "d", "e"}},
                      RowCase{"index_outside", {"a", "b", "c", "d", "e", "f"}, 3, {"", "", "", "", ""}},
                      RowCase{"negative_index", {"a", "b", "c", "d", "e", "f"}, -1, {"", "", "", "", ""}},
                      RowCase{"empty_row", {}, 0, {"", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharList2Commit, NoEntryRowsStillCommits) {
  kit::set(g03().cell<Rows::kEntryRows>(), RowSourceRc());
  fill("1", "2");
  commit();
  ASSERT_EQ(Calls::committed.size(), 1u);
  for (usize k = 0; k < 5; ++k) EXPECT_EQ(Calls::committed[0][k], "");
  EXPECT_TRUE(closed());
}

TEST_F(CharList2Commit, TheLastTextIsTheRowOfTextListThree) {
  fill("1", "2");
  kit::set(p().cursor1.core.current_index, 4);
  commit();
  ASSERT_EQ(Calls::committed.size(), 1u);
  EXPECT_EQ(Calls::committed[0][6], GlobalTexts::list_row_text(3, 4));
  EXPECT_FALSE(Calls::committed[0][6].empty());
}

TEST_F(CharList2Commit, ARowPastTextListThreeGivesTheEmptyText) {
  fill("1", "2");
  kit::set(p().cursor1.core.current_index, 5);
  commit();
  ASSERT_EQ(Calls::committed.size(), 1u);
  EXPECT_EQ(Calls::committed[0][6], "");
}

// --- Refused commits ----------------------------------------------------------------------------------

TEST_F(CharList2Commit, BothTextsEmptyFlagBothFieldsAndReportNothing) {
  edit(p().first_number_field, "");
  edit(p().second_number_field, "");
  commit();
  EXPECT_TRUE(p().first_number_empty.get());
  EXPECT_TRUE(p().second_number_empty.get());
  EXPECT_EQ(argb(p().first_field_frame.border_color.get()), kOrange);
  EXPECT_EQ(argb(p().second_field_frame.border_color.get()), kOrange);
  EXPECT_TRUE(Calls::committed.empty());
  EXPECT_TRUE(is_shown());
}

TEST_F(CharList2Commit, OneEmptyTextFlagsOnlyItsField) {
  edit(p().first_number_field, "");
  edit(p().second_number_field, "5");
  commit();
  EXPECT_TRUE(p().first_number_empty.get());
  EXPECT_FALSE(p().second_number_empty.get());
  EXPECT_EQ(argb(p().second_field_frame.border_color.get()), kClear);
  EXPECT_TRUE(Calls::committed.empty());
  EXPECT_TRUE(is_shown());
}

// A number past its limit, or a text that reads as not-a-number, stops the commit: nothing is
// reported, the popup stays open with the texts as they were, and the flags say only that
// neither text is empty.
struct StoppedCase {
  const char* name;
  std::string_view hour, minute;
};
class CharList2Stopped : public CharList2Commit, public ::testing::WithParamInterface<StoppedCase> {};
TEST_P(CharList2Stopped, ReportsNothingAndKeepsThePopupOpen) {
  const StoppedCase& c = GetParam();
  fill(c.hour, c.minute);
  commit();
  EXPECT_TRUE(Calls::committed.empty());
  EXPECT_TRUE(is_shown());
  EXPECT_FALSE(p().first_number_empty.get());
  EXPECT_FALSE(p().second_number_empty.get());
  EXPECT_EQ(argb(p().first_field_frame.border_color.get()), kClear);
  EXPECT_EQ(text(p().first_number_text.get()), c.hour);
}
INSTANTIATE_TEST_SUITE_P(
    CharListPopup2, CharList2Stopped,
    ::testing::Values(StoppedCase{"exponent_past_the_limit", "1e10", "30"},
                      StoppedCase{"not_a_number", "nan", "30"},
                      StoppedCase{"minute_not_a_number", "9", "nan"},
                      StoppedCase{"past_i32", "9", "99999999999"},
                      StoppedCase{"hour_past_23", "24", "30"},
                      StoppedCase{"minute_past_59", "9", "60"},
                      StoppedCase{"long_number", "12345678901234567890123456789012345678901234567890", "30"}),
    [](const auto& info) { return std::string(info.param.name); });

// A commit that goes on: a text that does not parse counts as 0, a negative number passes its
// limit, a fraction is dropped toward zero.
struct AcceptedCase {
  const char* name;
  std::string_view hour, minute;
  i64 d, e;  // the numbers the composed text ends with
};
class CharList2Accepted : public CharList2Commit, public ::testing::WithParamInterface<AcceptedCase> {};
TEST_P(CharList2Accepted, ComposesTheNumbersAndCloses) {
  const AcceptedCase& c = GetParam();
  fill(c.hour, c.minute);
  commit();
  ASSERT_EQ(Calls::committed.size(), 1u);
  const std::string& composed = Calls::committed[0][5];
  EXPECT_EQ(composed.substr(0, 11), "2024-03-05T");
  EXPECT_EQ(char_list_test::typed_numbers(composed), std::make_pair(c.d, c.e)) << composed;
  EXPECT_FALSE(p().first_number_empty.get());
  EXPECT_FALSE(p().second_number_empty.get());
  EXPECT_TRUE(closed());
}
INSTANTIATE_TEST_SUITE_P(CharListPopup2, CharList2Accepted,
                         ::testing::Values(AcceptedCase{"limits", "23", "59", 23, 59},
                                           AcceptedCase{"zeros", "0", "00", 0, 0},
                                           AcceptedCase{"fraction", "7.9", "2.5", 7, 2},
                                           AcceptedCase{"fraction_and_negative", "7.9", "-3", 7, -3},
                                           AcceptedCase{"spaces", " 7", "8 ", 7, 8},
                                           AcceptedCase{"letters", "ab", "30", 0, 30},
                                           AcceptedCase{"trailing_letter", "2024x", "30", 0, 30},
                                           AcceptedCase{"both_letters", "x", "y", 0, 0},
                                           AcceptedCase{"negative_minute", "9", "-1", 9, -1},
                                           AcceptedCase{"combining_mark", "1\xCC\x81", "30", 0, 30},
                                           AcceptedCase{"emoji", "9", "\xF0\x9F\x98\x80", 9, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts the application left in Global03: the starting text is judged like a typed one.
TEST_F(CharList2Commit, StartingTextsAreCheckedLikeTypedOnes) {
  kit::set(g03().cell<Rows::kFirstNumber>(), strings::from_slice("abc"));
  kit::set(g03().cell<Rows::kSecondNumber>(), strings::from_slice("120"));
  commit();
  EXPECT_FALSE(p().first_number_empty.get());
  EXPECT_FALSE(p().second_number_empty.get());
  EXPECT_TRUE(Calls::committed.empty()) << "120 is past the second limit";
  EXPECT_EQ(key(p().second_number_field, "1"), CharListShape::kKeyPasses) << "three clusters: every key passes";
  kit::set(g03().cell<Rows::kSecondNumber>(), strings::from_slice("45"));
  commit();
  ASSERT_EQ(Calls::committed.size(), 1u);
  EXPECT_EQ(Calls::committed[0][5].substr(10), "T00:45:00Z");
}

// A day, month or year Global03 starts the form with outside the selectors' lists: the selectors
// show their nearest row once the window's watches have run, and the commit reports that date.
struct OutsideCase {
  const char* name;
  i32 day, month_row, year_row;
  std::string_view date;
};
class CharList2Outside : public CharList2Commit, public ::testing::WithParamInterface<OutsideCase> {};
TEST_P(CharList2Outside, TheCommitReportsTheDateTheSelectorsShow) {
  const OutsideCase& c = GetParam();
  kit::set(g03().cell<Rows::kThirdPart>(), c.day);
  kit::set(g03().cell<Rows::kSecondPart>(), c.month_row);
  kit::set(g03().cell<Rows::kFirstPart>(), c.year_row);
  edit(p().first_number_field, "9");
  edit(p().second_number_field, "30");
  self_handlers::run_pending();
  const std::string shown_day = text(p().cursor2.core.current_text.get());
  const std::string shown_year = text(p().cursor4.core.current_text.get());
  commit();
  ASSERT_EQ(Calls::committed.size(), 1u);
  const std::string& composed = Calls::committed[0][5];
  EXPECT_EQ(composed, std::string(c.date) + "T09:30:00Z");
  EXPECT_EQ(composed.substr(0, 4), shown_year);
  EXPECT_EQ(std::stoi(composed.substr(8, 2)), std::stoi(shown_day));
}
INSTANTIATE_TEST_SUITE_P(
    CharListPopup2, CharList2Outside,
    ::testing::Values(OutsideCase{"initial_day_0", 0, 0, 4, "2024-01-01"},
                      OutsideCase{"past_the_lists", 40, 20, 40, "2035-12-31"},
                      OutsideCase{"below_the_lists", -5, -3, -1, "2020-01-01"},
                      OutsideCase{"inside", 31, 11, 15, "2035-12-31"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharList2Commit, ACorrectedSecondClickClearsTheFlagsAndCommits) {
  fill("", "30");
  commit();
  EXPECT_TRUE(p().first_number_empty.get());
  edit(p().first_number_field, "8");
  commit();
  EXPECT_FALSE(p().first_number_empty.get());
  EXPECT_EQ(argb(p().first_field_frame.border_color.get()), kClear);
  ASSERT_EQ(Calls::committed.size(), 1u);
  EXPECT_TRUE(closed());
}

// A click that reaches the popup once it is closed (still held) commits again: the application
// is told a second time and the close, finding the panel's id at 0, closes nothing.
TEST_F(CharList2Commit, ASecondCommitOfAClosedPopupClosesNothing) {
  fill("9", "30");
  commit();
  commit();
  EXPECT_EQ(Calls::committed.size(), 2u);
  EXPECT_EQ(internals().closed_popups.size(), 1u);
  EXPECT_EQ(panel().popup_id_p1_2, 0u);
}

// A replaced popup that is still held commits as its own: the application is told, and its close
// leaves the newer popup and the panel's id for it alone.
TEST_F(CharList2Commit, AReplacedPopupCommitsAndLeavesTheNewerOneOpen) {
  fill("9", "30");
  const InstanceHandle first = held;
  const PopupId newer = open();
  {
    const InstanceHandle h = first;
    callbacks::invoke(first.as<CharListPopup2>().commit_button.activated);
  }
  EXPECT_EQ(Calls::committed.size(), 1u);
  EXPECT_TRUE(is_shown()) << "the newer popup stays";
  EXPECT_EQ(panel().popup_id_p1_2, newer);
}

// With the window gone the commit, which reads nothing of the panel, still tells the
// application; neither button has a popup to close, and nothing stops.
TEST_F(CharList2Commit, WithTheWindowGoneTheButtonsCloseNothing) {
  fill("9", "30");
  root.reset();
  EXPECT_EQ(test_support::stop_kind_of([&] { commit(); }), std::nullopt);
  EXPECT_EQ(test_support::stop_kind_of([&] { press(p().cancel_button); }), std::nullopt);
  EXPECT_EQ(Calls::committed.size(), 1u);
}

}  // namespace
}  // namespace ui::char_list_popup2_test
