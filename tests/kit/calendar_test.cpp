// The date pickers' calendar arithmetic: month lengths, the weekday a month starts on (floored,
// so years at or below 0 stay in 0..6), grid cells, stepping (wrapping only at 12 and 1), and texts.
#include "ui/kit/calendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"

namespace ui::kit_test {
namespace {

namespace cal = kit::calendar;
constexpr i32 kMin = INT32_MIN, kMax = INT32_MAX;

TEST(Calendar, DaysInMonth) {
  struct Case { i32 month, year, days; };
  const Case cases[] = {
      {2, 1900, 28}, {2, 2000, 29}, {2, 2024, 29}, {2, 2023, 28},
      {2, 0, 29},    {2, -4, 29},   {2, -100, 28}, {2, -400, 29}, {2, -1, 28},
      {2, kMin, 29},  // -2^31 is a multiple of 4, not of 100
      {2, kMax, 28},
      {4, 2024, 30}, {6, 2024, 30}, {9, 2024, 30}, {11, 2024, 30},
      {1, 2024, 31}, {3, 2024, 31}, {12, 2024, 31},
      {0, 2024, 31}, {13, 2024, 31}, {-2, 2024, 31}, {kMin, kMin, 31},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cal::days_in_month(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(Calendar, FirstWeekdayOfKnownMonths) {
  struct Case { i32 month, year, weekday; };
  const Case cases[] = {
      {3, 2004, 0},  // Monday
      {1, 2024, 0},  // Monday, counted from December 2023's year
      {2, 2021, 0},
      {9, 2024, 6},  // Sunday
      {1, 2000, 5},  // Saturday
      {12, 2024, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cal::first_weekday(c.month, c.year), c.weekday) << c.month << "/" << c.year;
}

// Each month starts where the previous one ended: a truncating quotient or remainder breaks this
// around year 0 and gives -1 for some months of negative years.
TEST(Calendar, FirstWeekdaysChainAcrossYearZero) {
  i32 month = 1, year = -801;
  i32 expected = cal::first_weekday(month, year);
  for (int n = 0; n < 12 * 1602; ++n) {
    ASSERT_GE(expected, 0);
    ASSERT_LE(expected, 6);
    ASSERT_EQ(cal::first_weekday(month, year), expected) << month << "/" << year;
    expected = (expected + cal::days_in_month(month, year)) % 7;
    if (++month > 12) month = 1, ++year;
  }
}

TEST(Calendar, FirstWeekdayStaysInRangeForAnyInput) {
  const i32 values[] = {kMin, kMin + 1, -1, 0, 1, 2, 3, 12, 13, kMax - 1, kMax};
  for (i32 m : values)
    for (i32 y : values) {
      const i32 w = cal::first_weekday(m, y);
      EXPECT_GE(w, 0) << m << "/" << y;
      EXPECT_LE(w, 6) << m << "/" << y;
    }
  // An out-of-range month takes December's offset, with the year before when below 3.
  EXPECT_EQ(cal::first_weekday(13, 2024), cal::first_weekday(12, 2024));
  EXPECT_EQ(cal::first_weekday(0, 2024), cal::first_weekday(12, 2023));
}

TEST(Calendar, GridDays) {
  // A month starting on a Wednesday with 31 days, and edge inputs.
  struct Case { i32 cell, first, days, day; };
  const Case cases[] = {
      {0, 2, 31, 0},  {1, 2, 31, 0},  {2, 2, 31, 1},   {32, 2, 31, 31}, {33, 2, 31, 0},
      {41, 2, 31, 0}, {0, 0, 28, 1},  {27, 0, 28, 28}, {28, 0, 28, 0},  {36, 6, 31, 31}, {37, 6, 31, 0},
      {kMax, 0, 31, 0}, {kMin, 6, 31, 0}, {3, kMin, 31, 0}, {3, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cal::grid_day(c.cell, c.first, c.days), c.day) << c.cell << " " << c.first << " " << c.days;
}

TEST(Calendar, StepMonth) {
  struct Case { i32 month, year, direction, month_after, year_after; };
  const Case cases[] = {
      {1, 2024, cal::kBack, 12, 2023},     {12, 2024, cal::kForward, 1, 2025},
      {3, 2024, cal::kBack, 2, 2024},      {3, 2024, cal::kForward, 4, 2024},
      {1, 0, cal::kBack, 12, -1},          {12, -1, cal::kForward, 1, 0},
      {1, kMin, cal::kBack, 12, kMin},     {12, kMax, cal::kForward, 1, kMax},
      // Only 12 (forward) and 1 (back) wrap; any other month, in the year or not, counts on and
      // leaves the year alone, saturating at the i32 bounds.
      {13, 2024, cal::kForward, 14, 2024}, {13, 2024, cal::kBack, 12, 2024},
      {0, 2024, cal::kBack, -1, 2024},     {0, 2024, cal::kForward, 1, 2024},
      {-5, 2024, cal::kForward, -4, 2024}, {kMin, 2024, cal::kForward, kMin + 1, 2024},
      {kMin, 2024, cal::kBack, kMin, 2024}, {kMax, 2024, cal::kForward, kMax, 2024},
      {kMax, 2024, cal::kBack, kMax - 1, 2024},
  };
  for (const Case& c : cases) {
    PropertyCell<i32> month(c.month), year(c.year);
    cal::step_month(month, year, c.direction);
    EXPECT_EQ(month.get(), c.month_after) << c.month << "/" << c.year << " " << c.direction;
    EXPECT_EQ(year.get(), c.year_after) << c.month << "/" << c.year << " " << c.direction;
  }
}

TEST(Calendar, TwelveStepsReachTheSameMonthAYearAway) {
  for (const i32 direction : {cal::kBack, cal::kForward}) {
    PropertyCell<i32> month(5), year(2024);
    for (int n = 0; n < 12; ++n) {
      cal::step_month(month, year, direction);
      ASSERT_GE(month.get(), 1);
      ASSERT_LE(month.get(), 12);
    }
    EXPECT_EQ(month.get(), 5);
    EXPECT_EQ(year.get(), 2024 + direction);
  }
}

// A month outside the year is never brought back into it: stepping counts on from 13 and down
// from 0 for as long as the buttons are pressed.
TEST(Calendar, StepsFromAMonthOutsideTheYearNeverWrap) {
  struct Case { i32 month, direction, month_after; };
  const Case cases[] = {{13, cal::kForward, 25}, {0, cal::kBack, -12}, {-12, cal::kForward, 0}};
  for (const Case& c : cases) {
    PropertyCell<i32> month(c.month), year(2024);
    for (int n = 0; n < 12; ++n) cal::step_month(month, year, c.direction);
    EXPECT_EQ(month.get(), c.month_after) << c.month << " " << c.direction;
    EXPECT_EQ(year.get(), 2024) << c.month << " " << c.direction;
  }
}

std::string text(const CountedText& t) { return std::string(t.view()); }

TEST(Calendar, DateText) {
  struct Case { DateTriple date; const char* expected; };
  const Case cases[] = {
      {{5, 3, 2024}, "05.03.2024"},
      {{12, 11, 987}, "12.11.987"},
      {{10, 10, 5}, "10.10.5"},
      {{0, -3, 7}, "00.0-3.7"},  // every value below 10 is padded, the year never
      {{31, 2, 2023}, "31.02.2023"},
      {{kMax, kMin, kMin}, "2147483647.0-2147483648.-2147483648"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(cal::date_text(c.date)), c.expected);
}

TEST(Calendar, MonthNameAndTitle) {
  const std::vector<std::string> names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::vector<CountedText> rows;
  for (const std::string& n : names) rows.push_back(strings::from_slice(n));
  const RowSourceRc model = VecRowSource<CountedText>::make(std::move(rows));
  struct Case { i32 month; const char* name; };
  const Case cases[] = {{1, "Jan"}, {3, "Mar"}, {12, "Dec"}, {0, ""}, {13, ""}, {kMin, ""}, {kMax, ""}};
  for (const Case& c : cases) EXPECT_EQ(text(cal::month_name(model, c.month)), c.name) << c.month;
  EXPECT_EQ(text(cal::month_name(RowSourceRc{}, 3)), "");

  EXPECT_EQ(text(cal::title_text(cal::month_name(model, 3), 2024)), "Mar 2024");
  EXPECT_EQ(text(cal::title_text(cal::month_name(model, 0), -44)), " -44");
}

}  // namespace
}  // namespace ui::kit_test
