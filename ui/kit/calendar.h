// The calendar arithmetic of the date pickers: days of a month, the weekday a month starts on,
// the day a grid cell stands for, stepping the shown month with wrap, and the two texts.
//
//   calendar::days_in_month(2, 2024) == 29;  calendar::days_in_month(13, 2024) == 31
//   calendar::first_weekday(3, 2004) == 0    // Monday; Sunday is 6
//   calendar::grid_day(9, 2, 31) == 8        // cell 9 of a month starting on a Wednesday
//   calendar::step_month(shown_month, shown_year, calendar::kForward);  // 12/2024 -> 1/2025
//   calendar::step_month(shown_month, shown_year, calendar::kForward);  // 13/2024 -> 14/2024
//   calendar::date_text({5, 3, 2024})        // "05.03.2024"
//
// The sums are made in double precision and compared with a tolerance, as the rest of the
// generated expressions are; quotients and remainders are floored, so years at or below 0 keep
// weekdays in 0..6. Results go back to i32 with saturation (kit::saturate_i32).
#pragma once

#include <string_view>

#include "platform/models/row_source.h"
#include "platform/text/counted.h"
#include "platform/values/date_triple.h"
#include "runtime/properties/property_cell.h"

namespace ui::kit::calendar {

inline constexpr i32 kFirstMonth = 1, kLastMonth = 12;
inline constexpr i32 kDaysPerWeek = 7, kWeeksShown = 6;
// Equality of the calendar's whole numbers: |a - b| below this (in (0, 1], so exact on integers).
inline constexpr f64 kTolerance = 0.5;
// Direction of a month step.
inline constexpr i32 kBack = -1, kForward = 1;

// The texts: pad before a day or month below 10 (0 and negatives included, one rule with the
// panels' date texts), the separator between the fields, and the one between month name and year.
inline constexpr std::string_view kPad = "0", kDateSeparator = ".", kNameSeparator = " ";

// Days of `month` in `year` by the Gregorian rules; any month other than 2, 4, 6, 9, 11 has 31
// (0 and 13 included).
i32 days_in_month(i32 month, i32 year) noexcept;

// Weekday of the first day of `month` in `year`, 0 (Monday) to 6 (Sunday). Months outside 1..12
// take December's offset (and the year before when below 3).
i32 first_weekday(i32 month, i32 year) noexcept;

// The day of the month that grid cell `cell` (0..41, row-major over seven columns) stands for,
// or 0 for a cell before the first or past the last day.
i32 grid_day(i32 cell, i32 first_weekday, i32 days) noexcept;

// One month back (kBack) or forward (kForward) over the shown month and year: a month equal to
// the year's edge in that direction (1 back, 12 forward) is set to the other edge and the year is
// stepped; any other month is stepped, whatever its value: a month outside 1..12 (an application
// may store any DateTriple) counts on from where it is, and nothing brings it back into the
// year. Both go through the cells' setters, so a first step removes bindings that made the cells
// follow a date. The stepped value saturates at the i32 bounds.
void step_month(PropertyCell<i32>& month, PropertyCell<i32>& year, i32 direction);

// pad(d) d sep pad(m) m sep y; the year is never padded.
CountedText date_text(const DateTriple& d);

// The name of `month` from a model of twelve texts (row month - 1, tracked), the empty text when
// the model or the row is missing.
CountedText month_name(const RowSourceRc& names, i32 month);

// name + name separator + year.
CountedText title_text(CountedText&& name, i32 year);

}  // namespace ui::kit::calendar
