// Panel one's date pickers through the panel's handlers, the popups' cells, handlers and item
// queries on a started main window.
#include "tests/components/date_pickers/list_popup_fixture.h"

#include <climits>
#include <cmath>
#include <functional>

#include "platform/models/vec_row_source.h"
#include "tests/support/instance_queries.h"

namespace ui::list_popup_test {
namespace {

using L1 = ListPopup1;
using L2 = ListPopup2;

// --- The month grid ---------------------------------------------------------------------------

struct GridCase {
  // Becomes the suffix of the gtest case name, so it has to be unique in the suite and made of
  // letters, digits and underscores.
  const char* name;
  DateTriple date;
  // Weekday of the month's first day, Monday 0 to Sunday 6. It equals the number of empty cells
  // before day 1.
  i32 first_weekday;
  i32 days;
};

class ListPopupGrid : public ListPopupTest, public ::testing::WithParamInterface<GridCase> {};

// Checks the whole 6 by 7 grid for one month: the two derived cells first, then day, enabled flag
// and label of the 42 cells. The expected day is worked out here from the table's weekday and
// length, so an error in the picker's own arithmetic can't cancel itself out.
TEST_P(ListPopupGrid, CellsShowTheMonthFromItsFirstWeekday) {
  const GridCase& c = GetParam();
  // The date goes in before the popup opens, so the picker starts on the month under test without
  // any paging.
  set_date<L1>(c.date);
  L1& p = open<L1>();
  EXPECT_EQ(p.first_weekday.get(), c.first_weekday);
  EXPECT_EQ(p.days_in_month.get(), c.days);
  const std::vector<i32> days = grid<L1>();
  for (u32 k = 0; k < 42; ++k) {
    // Day 1 falls in cell first_weekday. For September 2024 (6, 30 days) cell 5 gives 0 and is
    // empty, cell 6 gives 1, cell 35 gives 30 and cell 36 gives 31, which is past the month. That
    // month needs the sixth week row.
    const i32 g = static_cast<i32>(k) - c.first_weekday + 1;
    const i32 want = g >= 1 && g <= c.days ? g : 0;
    EXPECT_EQ(days[k], want) << "cell " << k;
    EXPECT_EQ(cell<L1>(k).pointer_area.enabled.get(), want > 0) << "cell " << k;
    // An empty cell holds day 0 but must show no text, not "0".
    EXPECT_EQ(cell<L1>(k).label.text.get().view(), want > 0 ? std::to_string(want) : std::string()) << "cell " << k;
  }
}

// The February rows cover the leap year rules: 1900 is divisible by 100 but not by 400 and has 28
// days, 2000 is divisible by 400 and has 29, 2024 is an ordinary leap year and 2023 a common one.
INSTANTIATE_TEST_SUITE_P(
    Months, ListPopupGrid,
    ::testing::Values(GridCase{"march_2004_monday", {1, 3, 2004}, 0, 31}, GridCase{"january_2024_monday", {1, 1, 2024}, 0, 31},
                      GridCase{"september_2024_sunday", {1, 9, 2024}, 6, 30},
                      GridCase{"february_1900", {1, 2, 1900}, 3, 28}, GridCase{"february_2000", {1, 2, 2000}, 1, 29},
                      GridCase{"february_2023", {1, 2, 2023}, 2, 28}, GridCase{"february_2024", {1, 2, 2024}, 3, 29},
                      // Years at and below 0 (proleptic): 1 January of year 0 was a Saturday.
                      GridCase{"january_year_0", {1, 1, 0}, 5, 31}, GridCase{"march_year_minus_1", {1, 3, -1}, 0, 31},
                      // An impossible stored date still shows its month.
                      GridCase{"day_31_of_february_2023", {31, 2, 2023}, 2, 28}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the range 0 to 6 and not the weekday itself. The grid uses this value as an offset, so a
// value outside the range would push days off the cells.
TEST_F(ListPopupTest, WeekdaysStayInRangeForEveryYearAndTheIntegerBounds) {
  L1& p = open<L1>();
  // A remainder of a negative number is negative or zero in C++, so years below 0 could yield a
  // negative weekday. INT_MIN and INT_MAX put the year at the edges of i32, where moving to the
  // neighbouring year would overflow.
  for (i32 year : {INT_MIN, INT_MIN + 1, -401, -100, -4, -1, 0, 1, 399, INT_MAX - 1, INT_MAX}) {
    for (i32 month = 1; month <= 12; ++month) {
      kit::set(p.shown_month, month);
      kit::set(p.shown_year, year);
      const i32 w = p.first_weekday.get();
      EXPECT_GE(w, 0) << month << "/" << year;
      EXPECT_LE(w, 6) << month << "/" << year;
    }
  }
}

// --- Paging ---------------------------------------------------------------------------------------

struct StepCase {
  const char* name;
  DateTriple from;
  // A pointer to member, because the table is built before any popup exists; press() applies it to
  // the popup that is shown at that time.
  ConditionalTrio L1::*button;
  // The shown month and year expected after a single press.
  i32 month, year;
};

class ListPopupStep : public ListPopupTest, public ::testing::WithParamInterface<StepCase> {};

// Opens on the stored date, presses one button once and reads the page. The stored date's month is
// the starting page, so values such as 13 or INT_MAX reach the handler unchanged.
TEST_P(ListPopupStep, MonthButtonsWrapAtTheYearsEdges) {
  const StepCase& c = GetParam();
  set_date<L1>(c.from);
  L1& p = open<L1>();
  press<L1>(c.button);
  EXPECT_EQ(p.shown_month.get(), c.month);
  EXPECT_EQ(p.shown_year.get(), c.year);
}

// At the year bounds the month still wraps while the year stays: back from January of INT_MIN
// gives December of INT_MIN. Month steps stop at the bounds too, so INT_MAX forward stays INT_MAX
// instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Steps, ListPopupStep,
    ::testing::Values(StepCase{"back_from_january", {1, 1, 2024}, &L1::previous_button, 12, 2023},
                      StepCase{"forward_from_december", {1, 12, 2024}, &L1::next_button, 1, 2025},
                      StepCase{"back_inside_the_year", {1, 6, 2024}, &L1::previous_button, 5, 2024},
                      StepCase{"back_at_the_smallest_year", {1, 1, INT_MIN}, &L1::previous_button, 12, INT_MIN},
                      StepCase{"forward_at_the_largest_year", {1, 12, INT_MAX}, &L1::next_button, 1, INT_MAX},
                      // Only 12 forward and 1 back wrap: a stored month outside 1..12 counts
                      // on as it is, the year untouched, up to the i32 bounds.
                      StepCase{"forward_from_month_13", {1, 13, 2024}, &L1::next_button, 14, 2024},
                      StepCase{"back_from_month_13", {1, 13, 2024}, &L1::previous_button, 12, 2024},
                      StepCase{"back_from_month_0", {1, 0, 2024}, &L1::previous_button, -1, 2024},
                      StepCase{"forward_from_month_0", {1, 0, 2024}, &L1::next_button, 1, 2024},
                      StepCase{"forward_at_the_largest_month", {1, INT_MAX, 2024}, &L1::next_button, INT_MAX, 2024},
                      StepCase{"back_at_the_smallest_month", {1, INT_MIN, 2024}, &L1::previous_button, INT_MIN, 2024}),
    [](const auto& info) { return std::string(info.param.name); });

// A shown month outside 1..12 is used as it is: 31 days, and December's weekday offset, counted
// in the year before for the values below 3 (1 December 2023 was a Friday, 1 December 2024 a
// Sunday).
TEST_F(ListPopupTest, AMonthOutsideTheYearHas31DaysAndStartsOnDecembersWeekday) {
  struct Case {
    i32 month;
    i32 first_weekday;
  };
  // With the shown year 2024, values below 3 land on December 2023's Friday (4) and values above
  // 12 on December 2024's Sunday (6). The i32 bounds show that the rule holds however far the
  // month is out.
  const Case cases[] = {{0, 4}, {-1, 4}, {INT_MIN, 4}, {13, 6}, {14, 6}, {INT_MAX, 6}};
  L1& p = open<L1>();
  kit::set(p.shown_year, 2024);
  for (const Case& c : cases) {
    kit::set(p.shown_month, c.month);
    EXPECT_EQ(p.shown_month.get(), c.month) << "nothing bounds the shown month";
    EXPECT_EQ(p.days_in_month.get(), 31) << c.month;
    EXPECT_EQ(p.first_weekday.get(), c.first_weekday) << c.month;
    EXPECT_EQ(cell<L1>(static_cast<u32>(c.first_weekday)).day.get(), 1) << c.month;
    // Day 31 sits 30 cells after day 1. Starting on a Sunday that is cell 36, still inside the 42
    // cells.
    EXPECT_EQ(cell<L1>(static_cast<u32>(c.first_weekday + 30)).day.get(), 31) << c.month;
  }
}

// A day picked on a page outside 1..12 commits the shown month as it is.
TEST_F(ListPopupTest, APickOnAMonthOutsideTheYearCommitsThatMonth) {
  struct Case {
    DateTriple from;
    // Null means the pick is made on the page the picker opened with.
    ConditionalTrio L1::*button;
    // Day, month and year expected in the global after the accept; `second` is the month.
    DateTriple committed;
  };
  // Cell 10: day 5 of a month starting on a Sunday (12, 13, 14), day 7 of one starting on a
  // Friday (-1).
  const Case cases[] = {{{1, 13, 2024}, nullptr, {5, 13, 2024}},
                        {{1, 12, 2024}, nullptr, {5, 12, 2024}},
                        {{1, 0, 2024}, &L1::previous_button, {7, -1, 2024}},
                        {{1, 13, 2024}, &L1::next_button, {5, 14, 2024}}};
  for (const Case& c : cases) {
    set_date<L1>(c.from);
    // The previous pass ended with an accept, which closed its popup, so this one starts from
    // c.from and carries no paging over.
    L1& p = open<L1>();
    if (c.button != nullptr) press<L1>(c.button);
    click<L1>(10);
    EXPECT_EQ(p.selected_month.get(), c.committed.second);
    // The cell compares against the shown month as it stands, so a pick made on month 14 or -1 is
    // still marked on its own page.
    EXPECT_TRUE(cell<L1>(10).is_selected.get());
    press<L1>(&L1::accept_button);
    EXPECT_EQ(date<L1>(), c.committed);
  }
}

// The shown page and the selection separate once a page button has been used: a later change of
// the global's date moves the selected day, month and year, while the page stays at 1/2025.
// December is the starting month because stepping forward from it changes the year as well.
TEST_F(ListPopupTest, AfterAStepADateChangeMovesTheSelectionNotTheMonth) {
  set_date<L1>({10, 12, 2024});
  L1& p = open<L1>();
  press<L1>(&L1::next_button);  // both month and year written
  set_date<L1>({3, 1, 2020});
  EXPECT_EQ(p.shown_month.get(), 1);
  EXPECT_EQ(p.shown_year.get(), 2025);
  EXPECT_EQ(p.selected_day.get(), 3);
  EXPECT_EQ(p.selected_month.get(), 1);
  EXPECT_EQ(p.selected_year.get(), 2020);
}

// --- Texts, picking and colours ----------------------------------------------------------------------

TEST_F(ListPopupTest, TextsOfThePickedDateAndTheShownMonth) {
  constexpr i64 kNoRow = -1;
  struct Case {
    DateTriple date;
    const char* date_text;
    // Zero-based, so March (3) is row 2.
    i64 month_row;  // the name shown: this row of the month list, or none
    const char* year;
  };
  const Case cases[] = {{{5, 3, 2024}, "05.03.2024", 2, "2024"},
                        {{5, 11, 2024}, "05.11.2024", 10, "2024"},
                        {{5, 12, 2024}, "05.12.2024", 11, "2024"},
                        {{0, 0, 0}, "00.00.0", kNoRow, "0"},      // the list has no row for 0
                        {{1, 13, -7}, "01.13.-7", kNoRow, "-7"}};  // nor for 13
  for (const Case& c : cases) {
    set_date<L1>(c.date);
    // Opening again replaces the popup of the previous pass, so p has to be taken afresh here.
    L1& p = open<L1>();
    // Day and month are padded to two digits and the year is written as it is: 5, 3, 2024 gives
    // "05.03.2024", and year -7 gives "-7".
    EXPECT_EQ(p.date_text.text.get().view(), c.date_text);
    // List 5 of the global texts holds the month names. Without a matching row the name is empty,
    // but the title keeps its separating space, so date 0, 0, 0 shows " 0".
    const std::string name = c.month_row == kNoRow ? "" : std::string(GlobalTexts::list_row_text(5, static_cast<usize>(c.month_row)));
    EXPECT_EQ(p.title.text.get().view(), name + " " + c.year);
  }
}

TEST_F(ListPopupTest, AShortMonthListGivesNoNameButStillTheYear) {
  const CountedText two[] = {strings::from_slice("A"), strings::from_slice("B")};
  // Replaces the month names with a two-row model before the popup opens. February reads row 1,
  // "B"; March asks for row 2, which is past the end, and gets an empty name rather than a stop.
  kit::set(globals().global_texts->model(5), VecRowSource<CountedText>::make(std::span<const CountedText>(two)));
  set_date<L1>({1, 2, 2024});
  L1& p = open<L1>();
  EXPECT_EQ(p.title.text.get().view(), "B 2024");
  press<L1>(&L1::next_button);
  EXPECT_EQ(p.title.text.get().view(), " 2024");
}

// Follows one pick through its life: refused on an empty cell, taken from the shown month, kept
// while paging, and still not written to the global.
TEST_F(ListPopupTest, AClickPicksADayOfTheShownMonthAndAnEmptyCellDoesNothing) {
  set_date<L1>({1, 2, 2024});
  L1& p = open<L1>();
  press<L1>(&L1::next_button);  // March 2024 starts on a Friday: cells 0 to 3 are empty
  ASSERT_EQ(p.first_weekday.get(), 4);
  // click() invokes the callback itself and does not look at the pointer area's enabled flag, so
  // the handler has to ignore an empty cell on its own. The selection stays at 1 February, the
  // stored date.
  click<L1>(2);
  EXPECT_EQ(p.selected_day.get(), 1);
  EXPECT_EQ(p.selected_month.get(), 2);
  click<L1>(18);  // day 15
  EXPECT_EQ(p.selected_day.get(), 15);
  EXPECT_EQ(p.selected_month.get(), 3);
  EXPECT_EQ(p.selected_year.get(), 2024);
  EXPECT_EQ(p.date_text.text.get().view(), "15.03.2024");
  EXPECT_TRUE(cell<L1>(18).is_selected.get());
  // Paging away keeps the pick and selects nothing; paging back selects it again.
  press<L1>(&L1::next_button);
  EXPECT_EQ(p.selected_day.get(), 15);
  // April 2024 starts on a Monday, so its day 15 is cell 14. That cell has the same day number as
  // the pick and must stay unselected, which shows that the month is compared too.
  for (u32 k = 0; k < 42; ++k) EXPECT_FALSE(cell<L1>(k).is_selected.get()) << k;
  press<L1>(&L1::previous_button);
  EXPECT_TRUE(cell<L1>(18).is_selected.get());
  EXPECT_EQ(date<L1>(), (DateTriple{1, 2, 2024})) << "nothing is stored before an accept";
}

// Reads fill and text colour as ARGB for a selected, hovered, plain and empty cell. The empty cell
// stays transparent even when hovered, since it can't be picked.
TEST_F(ListPopupTest, CellColoursFollowSelectionHoverAndScheme) {
  struct Case {
    bool dark, selected, hovered, empty;
    u32 fill, text;
  };
  const Case cases[] = {
      {false, true, false, false, 0xFF1565C0, 0xFFFFFFFF},  {true, true, false, false, 0xFF4FC3F7, 0xFF000000},
      {false, false, true, false, 0xFF7C7B71, 0xFF000000},  {true, false, true, false, 0xFF292828, 0xFFE8E8E8},
      {false, false, true, true, 0x00000000, 0xFF000000},   {true, false, false, false, 0x00000000, 0xFFE8E8E8},
  };
  set_date<L1>({15, 3, 2024});  // March 2024: cell 18 is day 15, cell 0 is empty
  open<L1>();
  for (const Case& c : cases) {
    set_dark(c.dark);
    // Cell 19 is day 16, a day that is not selected; it serves the hovered and the plain cases.
    const u32 k = c.empty ? 0 : (c.selected ? 18 : 19);
    auto& cl = cell<L1>(k);
    kit::set(cl.pointer_area.hovered, c.hovered);
    EXPECT_EQ(argb_of(cl.background.background.get()), c.fill) << "cell " << k << " dark " << c.dark;
    EXPECT_EQ(argb_of(cl.label.color.get()), c.text) << "cell " << k << " dark " << c.dark;
    kit::set(cl.pointer_area.hovered, false);
  }
}

// --- Accepting and closing ---------------------------------------------------------------------------

int g_chosen = 0;
void count_chosen() { ++g_chosen; }

// The second picker accepts while the first one's date is set to something else, so a store into
// the wrong cell of the shared global would show.
TEST_F(ListPopupTest, AcceptStoresTheDateClosesThePopupAndTellsTheApplicationOnce) {
  g_chosen = 0;
  callbacks::set_plain_handler(g03().callback<11>(), &count_chosen);
  set_date<L2>({1, 2, 2024});
  set_date<L1>({9, 9, 1999});
  L2& p = open<L2>();
  click<L2>(10);  // February 2024 starts on a Thursday: cell 10 is day 8
  // Accepting closes the popup, and press() keeps it alive just for the event. From here on p must
  // not be read; the checks go to the global, the panel's id and the window instead.
  press<L2>(&L2::accept_button);
  EXPECT_EQ(date<L2>(), (DateTriple{8, 2, 2024}));
  EXPECT_EQ(date<L1>(), (DateTriple{9, 9, 1999})) << "the other date is left alone";
  // The panel's id goes back to 0 when its picker closes.
  EXPECT_EQ(id<L2>(), 0u);
  EXPECT_TRUE(window().internals.popups.size() == 0);
  EXPECT_EQ(g_chosen, 1);
  (void)p;
}

// The click changes the picker's own selection to another day; closing must drop that and leave
// the global at the date it had.
TEST_F(ListPopupTest, CloseButtonClosesWithoutStoring) {
  set_date<L1>({1, 2, 2024});
  open<L1>();
  click<L1>(10);
  press<L1>(&L1::close_button);
  EXPECT_EQ(id<L1>(), 0u);
  EXPECT_EQ(date<L1>(), (DateTriple{1, 2, 2024}));
}

// The popup is kept alive by a handle of its own while the window's root goes away. The accept
// handler then has no panel to close a popup for, yet must still store the date and tell the
// application.
TEST_F(ListPopupTest, AcceptWithThePanelGoneStoresTheDateAndClosesNothing) {
  g_chosen = 0;
  callbacks::set_plain_handler(g03().callback<11>(), &count_chosen);
  set_date<L1>({1, 2, 2024});
  open<L1>();
  InstanceHandle popup = handle<L1>();
  const ContextRef context = tree::context_of(popup.as<L1>().self_ref);
  // Taken while the root is still there, since globals() reads through w().self_ref.
  Global03& g = *globals().global03;
  root.reset();  // the panel lives in the root's record
  // Invokes the callback with a date of its own, bypassing the selection and the accept button, so
  // the stored value can come from nowhere but the argument.
  callbacks::invoke(popup.as<L1>().accepted, DateTriple{7, 7, 2007});
  EXPECT_EQ(g.cell<34>().get(), (DateTriple{7, 7, 2007}));
  EXPECT_EQ(g_chosen, 1);
  // Released by hand because locals are destroyed in reverse order: at the end of the scope the
  // context reference would go before the popup, which was declared earlier.
  popup.reset();
}

// The two pickers keep separate ids in the panel, so both can be open together, and opening one
// again closes the popup behind its own id and leaves the other.
TEST_F(ListPopupTest, ReopeningClosesOnlyItsOwnEarlierPopup) {
  open<L1>();
  const PopupId first = id<L1>();
  open<L2>();
  const PopupId other = id<L2>();
  open<L1>();
  EXPECT_NE(id<L1>(), first);
  EXPECT_EQ(window().internals.popups.find(first), nullptr);
  EXPECT_NE(window().internals.popups.find(other), nullptr);
  EXPECT_EQ(window().internals.popups.size(), 2u);
}

TEST_F(ListPopupTest, ShownCentredOverThePanelAndMovedWithThePanelsWidth) {
  L1& p = open<L1>();
  const PopupRecord* r = record<L1>();
  const f32 panel_width = panel().length_p1_41.get();
  // The picker measures 308 by 438, and half of the space left over in the panel goes on either
  // side.
  EXPECT_FLOAT_EQ(r->position.x, static_cast<f32>((panel_width - 308.0) * 0.5));
  EXPECT_FLOAT_EQ(r->position.y, static_cast<f32>((panel().length_p1_61.get() - 438.0) * 0.5));
  EXPECT_EQ(r->placement_policy, 2u);
  const f32 before = p.popup_x.get();
  kit::set(panel().length_p1_41, panel_width + 200);
  // Widening the panel by 200 adds 100 on either side, so popup_x moves by 100 without the popup
  // being reopened.
  EXPECT_FLOAT_EQ(p.popup_x.get(), before + 100);
}

// --- Reopening, row layouts, the root's cells and the day cells ------------------------------------

TEST_F(ListPopupTest, OpeningAndClosingLeavesThePanelsWeakCountAsItWas) {
  // A window without logs: its records of shown and closed popups would hold the panel too.
  root.reset();
  platform::HeadlessOptions& options = platform::adapter_options();
  // The options object is reached by reference and outlives this test, so the old value is kept
  // and put back as soon as the new window is made.
  const bool kept = std::exchange(options.keep_logs, false);
  make();
  options.keep_logs = kept;
  // A first opening makes what the main window builds on demand (its lazily created rows).
  open<L1>();
  press<L1>(&L1::close_button);
  // The baselines are taken after the first open and close, otherwise the rows built on demand
  // would count as a leak.
  const u32 weak = root.header()->weak;
  const memory::CounterScope scope;
  // Several rounds, so that a weak reference or an allocation left behind by one opening adds up
  // and shows.
  for (int i = 0; i < 3; ++i) {
    open<L1>();
    press<L1>(&L1::close_button);
  }
  EXPECT_EQ(root.header()->weak, weak);
  EXPECT_EQ(scope.delta_allocations(), 0);
}

TEST_F(ListPopupTest, TheFirstReadOfARowLayoutCountsTheRowsTheRefreshMade) {
  // The caches have to be read before names() or weeks() is called. Those helpers bring the
  // instances up to date themselves and would hide a layout that counted its rows before creating
  // them.
  L1& p = open<L1>();
  // Seven names and six weeks were created by the reads themselves: one pair each after the slot.
  EXPECT_EQ(p.day_names_cache.get().size(), 2u + 2 * 7);
  EXPECT_EQ(p.weeks_cache.get().size(), 2u + 2 * 6);
  const std::vector<InstanceHandle> w = weeks<L1>();
  ASSERT_EQ(w.size(), 6u);
  // A week's row_data is its index, and its own layout follows the same size rule: 2 values, then
  // 2 for a day, 16 in total.
  for (u64 i = 0; i < w.size(); ++i) {
    EXPECT_EQ(w[i].as<L1::WeekRow>().row_data.get(), static_cast<i32>(i));
    EXPECT_EQ(w[i].as<L1::WeekRow>().days_cache.get().size(), 2u + 2 * 7) << "week " << i;
  }
}

// A repeater whose list starts at another model row still gives every entry to the row layouts:
// the records are taken from the instance list, not looked up by row number.
TEST_F(ListPopupTest, RowLayoutsTakeEveryEntryWhateverRowTheListStartsAt) {
  L1& p = open<L1>();
  const InstanceHandle h = handle<L1>();
  const std::vector<InstanceHandle> w = weeks<L1>();
  ASSERT_EQ(w.size(), 6u);
  L1::WeekRow& week = w[0].as<L1::WeekRow>();
  ASSERT_EQ(names<L1>().size(), 7u);
  ASSERT_EQ(instances<L1::WeekRow>(w[0], 0).size(), 7u);
  struct Case {
    const char* what;
    // A reference into the live popup, so the loop below changes the real repeater even though the
    // case itself is const.
    RowRepeater& rows;
    // Runs the solver directly. The loop assigns first_row as a plain field, which tells no
    // reader, so the cached cell could still answer with its earlier result.
    std::function<CountedArray<f32>()> solve;
  };
  const Case cases[] = {
      {"names", p.day_names, [&] { return L1::closure_10(h); }},
      {"weeks", p.weeks, [&] { return L1::closure_13(h); }},
      {"days of week 0", week.days, [&] { return L1::WeekRow::closure_02(w[0]); }},
  };
  for (const Case& c : cases) {
    const u64 entries = c.rows.inner.entries.size();
    c.rows.inner.first_row = 2;
    const u64 solved = c.solve().size();
    // Put back before the check, so the next case and the popup's own queries see a list that
    // starts at row 0 again.
    c.rows.inner.first_row = 0;
    EXPECT_EQ(solved, 2 + 2 * entries) << c.what;
  }
}

// Orientation 0 answers from the horizontal root cell and 1 from the vertical one.
TEST_F(ListPopupTest, LayoutConstraintsOfThePopupAreItsRootCells) {
  L1& p = open<L1>();
  const InstanceHandle h = handle<L1>();
  for (u32 o : {0u, 1u}) {
    LayoutConstraints out{};
    kit::ops_of<L1>.layout_constraints(&out, h.ref(), o);
    const LayoutConstraints want = o == 0 ? p.root_layout_h.get() : p.root_layout_v.get();
    EXPECT_EQ(out, want) << o;
  }
}

// Width and height have to stay unmarked, because content_width, heading and popup_y must follow
// when they are set. A width of 400 gives a content width of 372, which is 28 less.
TEST_F(ListPopupTest, TheSecondPickersSizeStaysWritable) {
  L2& p = open<L2>();
  EXPECT_FALSE(runtime::is_marked_constant(&p.root_item.width.handle_word));
  EXPECT_FALSE(runtime::is_marked_constant(&p.root_item.height.handle_word));
  EXPECT_TRUE(runtime::is_marked_constant(&p.root_item.background.handle_word)) << "its other cells are";
  EXPECT_FLOAT_EQ(p.content_width.get(), 280);
  kit::set(p.root_item.width, 400.0f);
  kit::set(p.root_item.height, 500.0f);
  EXPECT_FLOAT_EQ(p.content_width.get(), 372);
  EXPECT_FLOAT_EQ(p.heading.width.get(), 372);
  EXPECT_FLOAT_EQ(p.popup_y.get(), static_cast<f32>((panel().length_p1_61.get() - 500.0) * 0.5));
}

TEST_F(ListPopupTest, DayCellsAreOneHeightInTheirWeekAndTheirRectangles) {
  open<L1>();
  // Cell 10 is column 3 of week 1 (10 / 7 = 1, 10 % 7 = 3), hence weeks()[1] in the last check.
  const InstanceHandle c = cell_handle<L1>(10);
  LayoutConstraints v{};
  kit::ops_of<L1::WeekRow::Cell>.layout_constraints(&v, c.ref(), 1);
  ItemRect r{};
  kit::ops_of<L1::WeekRow::Cell>.item_rect(&r, c.ref(), 0);
  EXPECT_EQ(v.max, r.height);
  EXPECT_EQ(v.min, r.height);
  const LayoutConstraints week = weeks<L1>()[1].as<L1::WeekRow>().layout_v.get();
  EXPECT_EQ(week.min, r.height);
}

// --- Dispatch and queries ------------------------------------------------------------------------------

TEST_F(ListPopupTest, DynamicIndicesReachRowsAndButtonsAndStopPastTheEnd) {
  open<L1>();
  const InstanceHandle h = handle<L1>();
  const ComponentOps& ops = kit::ops_of<L1>;
  const DynamicSpan names = ops.dynamic_span(h.ref(), 0);
  EXPECT_EQ(names.end - names.start, 7u);
  const DynamicSpan weeks_span = ops.dynamic_span(h.ref(), 1);
  EXPECT_EQ(weeks_span.end - weeks_span.start, 6u);
  // A row past the list leaves the out reference as it was; a row inside it replaces it.
  InstanceWeak out = h.downgrade();
  // `out` starts as the popup itself, so an unchanged header proves that the query wrote nothing.
  ops.dynamic_instance(h.ref(), 0, 7, &out);
  EXPECT_EQ(out.header(), h.header());
  ops.dynamic_instance(h.ref(), 0, names.start + 6, &out);
  const InstanceHandle last_name = out.upgrade();
  ASSERT_TRUE(last_name);
  EXPECT_EQ(last_name.operations()->row_index(last_name.ref()), names.start + 6) << "the row asked for";
  EXPECT_GE(test_support::sweep_instance_queries(h, 14, root), 2u) << "the names and the weeks";
  EXPECT_EQ(test_support::stop_kind_of([&] { ops.dynamic_span(h.ref(), 14); }), StopKind::with_formatted_message);
  const InstanceHandle week = weeks<L1>()[0];
  // A week row has a single dynamic node, its days at index 0, so index 1 stops in the same way.
  EXPECT_EQ(test_support::stop_kind_of([&] { kit::ops_of<L1::WeekRow>.dynamic_span(week.ref(), 1); }), StopKind::with_formatted_message);
}

TEST_F(ListPopupTest, ItemQueriesOfThePopup) {
  L1& p = open<L1>();
  const InstanceHandle h = handle<L1>();
  const ComponentOps& ops = kit::ops_of<L1>;
  ItemRect r{};
  ops.item_rect(&r, h.ref(), 10);  // the title: header pair 1, the column's row 2 height
  // Caches hold pairs of position and size: pair 1 takes elements 2 and 3, so its width is at 3,
  // and row 2 of the column takes 4 and 5, so its height is at 5.
  EXPECT_EQ(r.width, kit::cache_at(p.header_cache, 3));
  EXPECT_EQ(r.height, kit::cache_at(p.layout_cache_v, 5));
  ops.item_rect(&r, h.ref(), 0);
  EXPECT_EQ(r.width, 308);
  EXPECT_EQ(r.height, 438);
  // An index past the popup's items answers an empty rectangle.
  ops.item_rect(&r, h.ref(), 44);
  EXPECT_EQ(r.x + r.y + r.width + r.height, 0);
  CountedText t;
  // Property 12 answers an item's text and 9 its enabled state as a word. The root item has no
  // text, so the query returns false.
  EXPECT_FALSE(ops.item_string_property(h.ref(), 0, 12, &t));
  ASSERT_TRUE(ops.item_string_property(h.ref(), 4, 12, &t));
  EXPECT_EQ(t.view(), p.date_text.text.get().view());
  ASSERT_TRUE(ops.item_string_property(h.ref(), 28, 12, &t));
  EXPECT_EQ(t.view(), p.close_button.text.get().view());
  ASSERT_TRUE(ops.item_string_property(h.ref(), 29, 9, &t));
  EXPECT_EQ(t.view(), p.accept_button.key_item.enabled.get() ? "true" : "false");
  // The window's action 0 on the accept button's root accepts.
  const ItemAction action{0, {}};
  // Accepting closes the popup, so this comes last: p is not to be read afterwards.
  ops.item_action(h.ref(), 29, &action);
  EXPECT_EQ(id<L1>(), 0u);
}

TEST_F(ListPopupTest, RowQueriesAnswerTheirTextsAndZerosPastTheirItems) {
  set_date<L1>({1, 3, 2004});
  open<L1>();
  const InstanceHandle name = names<L1>()[1];
  const InstanceHandle week = weeks<L1>()[0];
  const InstanceHandle c = cell_handle<L1>(4);  // day 5
  CountedText t;
  ASSERT_TRUE(kit::ops_of<L1::NameRow>.item_string_property(name.ref(), 0, 12, &t));
  EXPECT_EQ(t.view(), GlobalTexts::list_row_text(1, 1));
  EXPECT_FALSE(kit::ops_of<L1::NameRow>.item_string_property(name.ref(), 0, 3, &t));
  ASSERT_TRUE(kit::ops_of<L1::WeekRow::Cell>.item_string_property(c.ref(), 2, 12, &t));
  EXPECT_EQ(t.view(), "5");
  EXPECT_FALSE(kit::ops_of<L1::WeekRow::Cell>.item_string_property(c.ref(), 0, 12, &t));
  // The index counts within the week, not across the grid; in week 0 the two agree.
  EXPECT_EQ(kit::ops_of<L1::WeekRow::Cell>.row_index(c.ref()), 4u);
  // Starts from a rectangle of ones, so a query that leaves its output untouched fails the check
  // as well.
  const auto zero = [](const ComponentOps& ops, const InstanceHandle& h, u32 item) {
    ItemRect r{1, 1, 1, 1};
    ops.item_rect(&r, h.ref(), item);
    return r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0;
  };
  EXPECT_TRUE(zero(kit::ops_of<L1::NameRow>, name, 1));
  EXPECT_TRUE(zero(kit::ops_of<L1::WeekRow>, week, 1));
  EXPECT_TRUE(zero(kit::ops_of<L1::WeekRow::Cell>, c, 3));
  // The cell's rectangles: the cell in its week, the number centred in it.
  auto& cl = c.as<L1::WeekRow::Cell>();
  ItemRect r{};
  kit::ops_of<L1::WeekRow::Cell>.item_rect(&r, c.ref(), 2);
  EXPECT_FLOAT_EQ(r.x, (cl.cell_width.get() - cl.label.width.get()) * 0.5f);
  EXPECT_FLOAT_EQ(r.width, cl.label.width.get());
}

TEST_F(ListPopupTest, ANamesListOfAnotherLengthGivesAsManyNameRows) {
  const CountedText three[] = {strings::from_slice("x"), strings::from_slice("y"), strings::from_slice("z")};
  // List 1 of the global texts holds the day names. The number of name rows follows the model and
  // is not fixed at seven, and the layout follows with it: 2 + 2 * 3 = 8 values.
  kit::set(globals().global_texts->model(1), VecRowSource<CountedText>::make(std::span<const CountedText>(three)));
  L1& p = open<L1>();
  EXPECT_EQ(names<L1>().size(), 3u);
  EXPECT_EQ(p.day_names_cache.get().size(), 2u + 2 * 3);
  EXPECT_EQ(names<L1>()[2].as<L1::NameRow>().label.text.get().view(), "z");
}

// --- Rows' jump reads ----------------------------------------------------------------------------------

TEST_F(ListPopupTest, NameRowsReadTheirPairOrTheFallback) {
  struct Case {
    const char* name;
    std::vector<f32> cache;
    u64 row;
    f32 x, width;
  };
  // A base that is NaN or negative counts as 0. Position and size then both read element 0 + 2 for
  // row 1, which is why x and width are both 7.
  const f32 nan = std::nanf("");
  const Case cases[] = {
      {"row_0", {2, 3, 10, 40, 50, 40}, 0, 10, 40},
      {"row_1", {2, 3, 10, 40, 50, 44}, 1, 50, 44},
      {"nan_base_is_0", {nan, nan, 7, 9}, 1, 7, 7},
      {"negative_base_is_0", {-5, -1, 7, 9}, 1, 7, 7},
      {"past_the_end", {2, 3, 10, 40}, 1, kit::kCacheFallback, kit::kCacheFallback},
  };
  L1& p = open<L1>();
  // The rows are fetched once, before a cache is replaced; set_cache() then tells them to read
  // again for every case.
  const std::vector<InstanceHandle> rows = names<L1>();
  for (const Case& c : cases) {
    set_cache(p.day_names_cache, c.cache);
    auto& row = rows.at(c.row).as<L1::NameRow>();
    EXPECT_EQ(row.x.get(), c.x) << c.name;
    EXPECT_EQ(row.label.width.get(), c.width) << c.name;
  }
}

// The handles keep the name row and the day cell alive after their popup has closed. Their reads
// must then fall back to zero and false instead of reaching into the popup that is gone.
TEST_F(ListPopupTest, RowsOfAGonePopupReadZero) {
  open<L1>();
  const InstanceHandle name = names<L1>()[2];
  const InstanceHandle c = cell_handle<L1>(9);
  press<L1>(&L1::close_button);
  ASSERT_TRUE(window().internals.popups.size() == 0);
  auto& row = name.as<L1::NameRow>();
  auto& cl = c.as<L1::WeekRow::Cell>();
  kit::set(row.row_index, 3);  // dirties the reads of the gone popup
  EXPECT_EQ(row.x.get(), 0);
  EXPECT_EQ(row.label.height.get(), 0);
  kit::set(cl.row_data, 4);
  EXPECT_EQ(cl.day.get(), 0);
  EXPECT_FALSE(cl.is_selected.get());
}

}  // namespace
}  // namespace ui::list_popup_test
