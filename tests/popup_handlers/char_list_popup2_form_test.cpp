// What CharListPopup2's form shows and takes in: its start from Global03, the entry fields' rows,
// the selectors' lists and choices, the texts of its labels and buttons, the number fields' key
// filters.
#include <bit>

#include "tests/popup_handlers/char_list_popup2_fixture.h"

namespace ui::char_list_popup2_test {
namespace {

namespace Shape = CharListShape;
// Opens a popup for each test, then drives it from both ends: by writing Global03's cells and by
// acting as the user on fields and selectors. What the form shows is read back through its
// properties. Global03 is written after the popup is up, so a passing check proves a live binding
// and not a copy taken at opening. The tests on choices and edits then show the other half: a
// user's value replaces the binding, and later writes to Global03 no longer arrive.
constexpr u32 kPasses = Shape::kKeyPasses, kConsumed = Shape::kKeyConsumed;

// Base of every suite here, the parameterized ones included, so each case gets a freshly opened
// popup with its bindings to Global03 intact.
class CharList2Form : public CharListPopup2Test {
 protected:
  // The base set-up must come first: it starts the window whose panel open() activates, and
  // connects the handler that is told of the opening.
  void SetUp() override {
    CharListPopup2Test::SetUp();
    open();
  }
  // Looks the popup up through the held handle on each call, so after a second open() it answers
  // with the new popup. A reference kept from before would still name the old one.
  CharListPopup2& p() { return shown(); }
};

// --- Start values from Global03 ------------------------------------------------------------------

TEST_F(CharList2Form, SelectorsStartFromGlobal03AndFollowItUntilChosen) {
  // These three indices pass through unchanged. The day selector is left out because its index is
  // the day less one, which has its own cases below.
  kit::set(g03().cell<Rows::kOptionIndex>(), 3);
  kit::set(g03().cell<Rows::kSecondPart>(), 6);
  kit::set(g03().cell<Rows::kFirstPart>(), 4);
  EXPECT_EQ(p().cursor1.core.current_index.get(), 3);
  EXPECT_EQ(p().cursor3.core.current_index.get(), 6);
  EXPECT_EQ(p().cursor4.core.current_index.get(), 4);
  // A second write to the same cell tells a binding from a value read once at the first get.
  kit::set(g03().cell<Rows::kFirstPart>(), 5);
  EXPECT_EQ(p().cursor4.core.current_index.get(), 5) << "followed while nothing was chosen";
  // The number fields carry text, not a number, so the leading zero of "08" has to survive.
  kit::set(g03().cell<Rows::kFirstNumber>(), strings::from_slice("08"));
  EXPECT_EQ(text(Embedded04::text_of(p().first_number_field).get()), "08");
  kit::set(g03().cell<Rows::kSecondNumber>(), strings::from_slice("15"));
  EXPECT_EQ(text(Embedded04::text_of(p().second_number_field).get()), "15");
}

// The day selector shows the row of the day: row i of its list reads i + 1. The smallest day
// keeps the smallest index rather than wrap.
struct DayCase {
  // The value written to Global03, counted from 1; it need not be a day that the list holds.
  i32 day;
  // Expected index, day - 1, held at the smallest i32. It may lie outside the list: day 0 gives
  // -1.
  i32 row;
};
class CharList2DaySelector : public CharList2Form, public ::testing::WithParamInterface<DayCase> {};
TEST_P(CharList2DaySelector, ShowsTheRowOfTheDay) {
  // The popup keeps the day itself in third_part_value; only the selector's index is shifted, so
  // both are checked.
  kit::set(g03().cell<Rows::kThirdPart>(), GetParam().day);
  EXPECT_EQ(p().third_part_value.get(), GetParam().day);
  EXPECT_EQ(p().cursor2.core.current_index.get(), GetParam().row);
}
// The last case is the smallest i32, where subtracting 1 would overflow; index and day are then
// equal. It is spelled -2147483647 - 1 because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(CharListPopup2, CharList2DaySelector,
                         ::testing::Values(DayCase{5, 4}, DayCase{1, 0}, DayCase{31, 30}, DayCase{0, -1},
                                           DayCase{-2147483647 - 1, -2147483647 - 1}));

// Ties the shift to the list's contents: day 5 gives index 4, and row 4 must read "5". Changing
// either the offset or the list's first number alone breaks this. The cast to u64 relies on the
// index not being negative, which holds for day 5.
TEST_F(CharList2Form, TheDayRowShownReadsAsTheDay) {
  kit::set(g03().cell<Rows::kThirdPart>(), 5);
  const RowSourceRc days = p().cursor2.core.model.get();
  CountedText shown_day;
  ASSERT_TRUE(days.read_row(static_cast<u64>(p().cursor2.core.current_index.get()), &shown_day));
  EXPECT_EQ(text(shown_day), "5");
}

// --- The lists -------------------------------------------------------------------------------------

TEST_F(CharList2Form, TheDayAndYearListsReadAsTheirNumbers) {
  const RowSourceRc days = p().cursor2.core.model.get();
  const RowSourceRc years = p().cursor4.core.model.get();
  ASSERT_EQ(days.count_rows(), 31u);
  ASSERT_EQ(years.count_rows(), 16u);
  // Row i reads i + 1 without padding, so rows 0 to 8 are one byte long and the rest two.
  for (u64 i = 0; i < 31; ++i) {
    CountedText t;
    ASSERT_TRUE(days.read_row(i, &t));
    EXPECT_EQ(text(t), std::to_string(i + 1));
    EXPECT_EQ(t.size(), i < 9 ? 1u : 2u);
  }
  // Sixteen rows from 2020 to 2035; the row index is therefore the year less 2020, the same offset
  // the year selector's choices use.
  for (u64 i = 0; i < 16; ++i) {
    CountedText t;
    ASSERT_TRUE(years.read_row(i, &t));
    EXPECT_EQ(text(t), std::to_string(2020 + i));
  }
  // The first nine days are the key texts K1 to K9.
  for (usize k = 1; k < Shape::kKeyTexts.size(); ++k) EXPECT_EQ(Shape::row_texts().days[k - 1], Shape::kKeyTexts[k]);
}

// Compares list objects, not contents, since both popups' lists read alike. The first list stays
// held in `first` while the second popup builds its own, so the two can be told apart by identity.
TEST_F(CharList2Form, EachPopupBuildsItsOwnListsOnce) {
  const RowSourceRc first = p().cursor2.core.model.get();
  EXPECT_EQ(p().cursor2.core.model.get().object(), first.object()) << "read twice: the same list";
  open();
  EXPECT_NE(shown().cursor2.core.model.get().object(), first.object());
}

// Identity again, here the other way round: these two selectors must show the global text lists
// themselves, not copies with equal rows.
TEST_F(CharList2Form, Cursor1OffersTextListFourAndCursor3TextListFive) {
  GlobalTexts& t = *globals().global_texts;
  EXPECT_EQ(p().cursor1.core.model.get().object(), t.model(4).get().object());
  EXPECT_EQ(p().cursor3.core.model.get().object(), t.model(5).get().object());
  EXPECT_EQ(p().cursor1.core.model.get().count_rows(), 5u);
  EXPECT_EQ(p().cursor3.core.model.get().count_rows(), 12u);
}

// --- The global texts ------------------------------------------------------------------------------

// Each text cell shows its global text (by number), of that text's byte length.
TEST_F(CharList2Form, LabelsHeadingAndButtonsShowTheirGlobalTexts) {
  // One text cell: `name` labels a failure, `number` picks the global text, and `bytes` is its
  // length written out by hand. The length guards the table too, as comparing with static_text
  // alone would follow any change made there.
  struct Row {
    const char* name;
    CountedText shown;
    usize number;
    usize bytes;
  };
  // Text 182 appears twice on purpose: label1 and the placeholder of the first entry field share
  // it.
  const Row rows[] = {{"heading", p().heading.title.get(), 219, 16},
                      {"label1", p().label1.text.get(), 182, 9},
                      {"label2", p().label2.text.get(), 172, 5},
                      {"label3", p().label3.text.get(), 111, 13},
                      {"label4", p().label4.text.get(), 96, 4},
                      {"number_label", p().number_label.text.get(), 123, 7},
                      {"first_entry_placeholder", p().first_entry_field.input_line.placeholder_text.get(), 182, 9},
                      {"commit", p().commit_button.text.get(), 42, 16},
                      {"cancel", p().cancel_button.text.get(), 11, 6}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.shown.view(), GlobalTexts::static_text(r.number));
    EXPECT_EQ(r.shown.size(), r.bytes);
  }
  // The separator is a literal, not a numbered global text, so it stands outside the table.
  EXPECT_EQ(text(p().separator_label.text.get()), ":");
  // The bits are those of the f32 nearest 64/3, about 21.333; giving them directly pins the exact
  // value without rounding a decimal.
  EXPECT_EQ(p().separator_label.font_size.get(), std::bit_cast<f32>(0x41AAAAABu));
}

// --- The entry fields ------------------------------------------------------------------------------

struct EntryCase {
  const char* name;
  // {{}} is one row whose list is empty, while {} is no rows at all; both must end in empty
  // fields.
  std::vector<std::vector<std::string_view>> rows;  // each row's texts; {"<none>"}: a row without list
  i32 index;
  std::string_view first, second;
};
class CharList2EntryFields : public CharList2Form, public ::testing::WithParamInterface<EntryCase> {};
TEST_P(CharList2EntryFields, ShowEntriesZeroAndOneOfTheNamedRow) {
  const EntryCase& c = GetParam();
  std::vector<RowSourceRc> rows;
  for (const auto& r : c.rows) rows.push_back(r.size() == 1 && r[0] == "<none>" ? RowSourceRc() : texts(r));
  set_entry_rows(std::move(rows), c.index);
  EXPECT_EQ(text(Embedded04::text_of(p().first_entry_field).get()), c.first);
  EXPECT_EQ(text(Embedded04::text_of(p().second_entry_field).get()), c.second);
}
// Whatever is missing (the entry, the list, the row or all rows) gives the empty text. Index -1
// must neither wrap to a large row number nor fall back to row 0.
INSTANTIATE_TEST_SUITE_P(
    CharListPopup2, CharList2EntryFields,
    ::testing::Values(EntryCase{"second_row", {{"a0", "a1"}, {"b0", "b1", "b2"}}, 1, "b0", "b1"},
                      EntryCase{"one_entry", {{"only"}}, 0, "only", ""},
                      EntryCase{"no_entries", {{}}, 0, "", ""},
                      EntryCase{"row_without_list", {{"<none>"}}, 0, "", ""},
                      EntryCase{"index_past_the_rows", {{"a0", "a1"}}, 1, "", ""},
                      EntryCase{"negative_index", {{"a0", "a1"}}, -1, "", ""},
                      EntryCase{"no_rows", {}, 0, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharList2Form, EntryFieldsFollowTheRowAndItsIndex) {
  set_entry_rows({texts({"a0", "a1"}), texts({"b0", "b1"})}, 0);
  EXPECT_EQ(text(Embedded04::text_of(p().first_entry_field).get()), "a0");
  // Only the index changes, so the field has to depend on it as well as on the rows.
  kit::set(g03().cell<Rows::kEntryRowIndex>(), 1);
  EXPECT_EQ(text(Embedded04::text_of(p().first_entry_field).get()), "b0");
  kit::set(g03().cell<Rows::kEntryRows>(), RowSourceRc());
  EXPECT_EQ(text(Embedded04::text_of(p().second_entry_field).get()), "") << "no model: the empty text";
}

// --- CharList2Choices ---------------------------------------------------------------------------------------

struct ChoiceCase {
  const char* name;
  std::string_view reported;
  i32 day;       // third_part_value after the day selector reports it
  i32 year_row;  // first_part_value after the year selector reports it
};
class CharList2Choices : public CharList2Form, public ::testing::WithParamInterface<ChoiceCase> {};
// One reported text goes to both selectors, as each converts it differently: the day is the number
// itself, the year's row is the number less 2020. Using report() rather than choose() allows texts
// that no list row holds.
TEST_P(CharList2Choices, BecomeTheDayAndTheYearsRow) {
  const ChoiceCase& c = GetParam();
  report(p().cursor2, c.reported);
  report(p().cursor4, c.reported);
  EXPECT_EQ(p().third_part_value.get(), c.day);
  EXPECT_EQ(p().first_part_value.get(), c.year_row);
}
// The year's 2020 comes off before the fraction is dropped: "2.9" gives -2017.1 and so -2017,
// where dropping first would give -2018. Fractions go toward zero, and values beyond i32 stop at
// its ends. Unparsable text counts as 0, hence row -2020, but "nan" stays not-a-number through the
// subtraction and gives 0 for both.
INSTANTIATE_TEST_SUITE_P(
    CharListPopup2, CharList2Choices,
    ::testing::Values(ChoiceCase{"year_2024", "2024", 2024, 4}, ChoiceCase{"year_2019", "2019", 2019, -1},
                      ChoiceCase{"day_7", "7", 7, 7 - 2020}, ChoiceCase{"unparsable", "x7", 0, -2020},
                      ChoiceCase{"empty", "", 0, -2020}, ChoiceCase{"fraction_dropped", "2.9", 2, -2017},
                      ChoiceCase{"negative_fraction", "-0.5", 0, -2020},
                      ChoiceCase{"infinite", "inf", 2147483647, 2147483647},
                      ChoiceCase{"past_i32", "-1e12", -2147483647 - 1, -2147483647 - 1},
                      ChoiceCase{"not_a_number", "nan", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharList2Form, APickedRowReplacesTheGlobalValueForThePopupsLife) {
  kit::set(g03().cell<Rows::kThirdPart>(), 3);
  // Setting index 9 makes the selector report "10", which becomes day 10; the index derived from
  // that day is 9 again, so the selector stays on the picked row.
  choose(p().cursor2, 9);  // "10"
  EXPECT_EQ(p().third_part_value.get(), 10);
  EXPECT_EQ(p().cursor2.core.current_index.get(), 9);
  kit::set(g03().cell<Rows::kThirdPart>(), 20);
  EXPECT_EQ(p().third_part_value.get(), 10) << "no longer follows Global03";
}

// A choice of the value already held writes it: the binding to Global03 goes, but nothing changes.
TEST_F(CharList2Form, ChoosingTheHeldValueStillEndsTheBinding) {
  kit::set(g03().cell<Rows::kFirstPart>(), 4);
  EXPECT_EQ(p().first_part_value.get(), 4);
  // "2024" gives row 4, the value already held. Were the write skipped as no change, the binding
  // would survive and the 9 written below would show.
  report(p().cursor4, "2024");
  EXPECT_EQ(p().first_part_value.get(), 4);
  kit::set(g03().cell<Rows::kFirstPart>(), 9);
  EXPECT_EQ(p().first_part_value.get(), 4);
}

// --- The number fields' key filters -------------------------------------------------------------------

struct KeyCase {
  const char* name;
  std::string_view held;  // the field's text before the key
  std::string_view key;
  // kConsumed holds the key back from the field; kPasses lets it through.
  u32 verdict;
};
class CharList2KeyFilter : public CharList2Form, public ::testing::WithParamInterface<KeyCase> {};
TEST_P(CharList2KeyFilter, HoldsBackTheDigitsWhileTheFieldHoldsTwoClusters) {
  const KeyCase& c = GetParam();
  // The edit sets the text directly, without passing the key filter, which is how a case can start
  // from three clusters.
  edit(p().first_number_field, c.held);
  edit(p().second_number_field, c.held);
  EXPECT_EQ(key(p().first_number_field, c.key), c.verdict) << "first field";
  EXPECT_EQ(key(p().second_number_field, c.key), c.verdict) << "second field";
  EXPECT_EQ(text(p().first_number_text.get()), c.held) << "the filter stores nothing";
}
// A key is consumed when the field holds exactly two clusters and the key is a single ASCII digit.
// Exactly, not at least: "123" lets "7" through. Letters, a non-ASCII digit, deletions and keys
// without text pass on a full field. Length is judged before the key, so "23" passes after "1".
// Each of the two invalid bytes counts as a cluster.
INSTANTIATE_TEST_SUITE_P(
    CharListPopup2, CharList2KeyFilter,
    ::testing::Values(
        KeyCase{"empty_digit", "", "7", kPasses}, KeyCase{"empty_two_digits", "", "12", kPasses},
        KeyCase{"empty_three_digits", "", "123", kPasses}, KeyCase{"empty_no_text", "", "", kPasses},
        KeyCase{"one_digit", "1", "7", kPasses}, KeyCase{"one_multibyte", "1", "\xD9\xA3", kPasses},
        KeyCase{"one_two_digits", "1", "23", kPasses}, KeyCase{"one_deletion", "1", "\x08", kPasses},
        KeyCase{"two_digit", "12", "7", kConsumed}, KeyCase{"two_zero", "12", "0", kConsumed},
        KeyCase{"two_letter", "12", "a", kPasses}, KeyCase{"two_multibyte", "12", "\xD9\xA3", kPasses},
        KeyCase{"two_emoji", "12", "\xF0\x9F\x98\x80", kPasses}, KeyCase{"two_deletion", "12", "\x08", kPasses},
        KeyCase{"two_delete", "12", "\x7F", kPasses}, KeyCase{"two_arrow", "12", "\xEF\x9C\x82", kPasses},
        KeyCase{"two_no_text", "12", "", kPasses},
        // A letter with a combining mark is one cluster: "1" + "é" holds two, in four bytes.
        KeyCase{"combining_two", "1e\xCC\x81", "7", kConsumed}, KeyCase{"combining_one", "e\xCC\x81", "7", kPasses},
        KeyCase{"three_digit", "123", "7", kPasses}, KeyCase{"three_deletion", "123", "\x08", kPasses},
        KeyCase{"invalid_utf8", "\xFF\xFE", "7", kConsumed}),
    [](const auto& info) { return std::string(info.param.name); });

// Both fields have the same kind of filter, so a filter wired to the other field's text would show
// only when the two texts differ, as here.
TEST_F(CharList2Form, EachFilterReadsItsOwnField) {
  edit(p().first_number_field, "12");
  EXPECT_EQ(key(p().first_number_field, "3"), kConsumed);
  EXPECT_EQ(key(p().second_number_field, "3"), kPasses);
}

// Before any edit the filter judges the text the field starts with (Global03's): two clusters
// hold the digits back, a longer text takes every key.
TEST_F(CharList2Form, TheFilterJudgesTheStartingTextFromGlobal03) {
  kit::set(g03().cell<Rows::kFirstNumber>(), strings::from_slice("12"));
  EXPECT_EQ(key(p().first_number_field, "6"), kConsumed);
  EXPECT_EQ(key(p().first_number_field, "\x08"), kPasses);
  kit::set(g03().cell<Rows::kFirstNumber>(), strings::from_slice("12345"));
  EXPECT_EQ(key(p().first_number_field, "6"), kPasses);
}

TEST_F(CharList2Form, AKeyOnAFullFieldAllocatesNothing) {
  edit(p().first_number_field, "12");
  // The event's text is made before counting starts, so that its own cost is not charged to the
  // filter.
  const KeyEvent k{strings::from_slice("7")};
  const InstanceHandle h = held;
  // The second field's text follows Global03: its first read links the binding, once.
  key(p().second_number_field, "7");
  const memory::CounterScope scope;
  // The callbacks are invoked directly with the prepared event. The first field consumes the key
  // and the second passes it, so both outcomes are covered by the count.
  EXPECT_EQ(callbacks::invoke(p().first_number_field.input_line.on_key_pressed, k), kConsumed);
  EXPECT_EQ(callbacks::invoke(p().second_number_field.input_line.on_key_pressed, k), kPasses);
  EXPECT_EQ(scope.delta_allocations(), 0);
}

TEST_F(CharList2Form, AnEditReplacesTheGlobalText) {
  kit::set(g03().cell<Rows::kFirstNumber>(), strings::from_slice("05"));
  edit(p().first_number_field, "9");
  EXPECT_EQ(text(p().first_number_text.get()), "9");
  // The edit has put "9" in place of the binding, so this write must reach neither the popup's
  // value nor the field, which are checked separately because each could go stale alone.
  kit::set(g03().cell<Rows::kFirstNumber>(), strings::from_slice("06"));
  EXPECT_EQ(text(p().first_number_text.get()), "9");
  EXPECT_EQ(text(Embedded04::text_of(p().first_number_field).get()), "9");
}

}  // namespace
}  // namespace ui::char_list_popup2_test
