/*
 * Turns a month and year into the numbers behind a seven-column day grid and into display text.
 * first_weekday and days_in_month supply what grid_day needs to map cells to days. Only step_month
 * writes, through the caller's cells.
 */
#include "ui/kit/calendar.h"

#include <cmath>

#include "platform/models/row_data.h"
#include "platform/text/strings.h"
#include "ui/kit/numbers.h"

namespace ui::kit::calendar {

namespace {

bool is(f64 value, f64 n) noexcept { return near(value, n, kTolerance); }

bool divisible(f64 year, f64 by) noexcept { return is(remainder_up(year, by), 0.0); }

// Month offsets of the weekday formula for months 1..12.
constexpr f64 kMonthOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

// A negative value is also below 10, so -3 gets the pad before its sign.
CountedText padded(CountedText&& text, i32 v) {
  if (v < 10) text = strings::concat(std::move(text), kPad);
  const CountedText number = strings::from_number(static_cast<f64>(v));
  return strings::concat(std::move(text), number.view());
}

}  // namespace

i32 days_in_month(i32 month, i32 year) noexcept {
  const f64 y = year, m = month;
  if (is(m, 2)) {
    // 1900 divides by 4 and by 100, so it falls through to the 400 test and gets 28; 2000 gets 29
    // there.
    if (divisible(y, 4) && !divisible(y, 100)) return 29;
    return divisible(y, 400) ? 29 : 28;
  }
  for (const f64 short_month : {4.0, 6.0, 9.0, 11.0})
    if (is(m, short_month)) return 30;
  return 31;
}

i32 first_weekday(i32 month, i32 year) noexcept {
  // In double precision: the year before INT32_MIN must not wrap.
  const f64 y = month < 3 ? static_cast<f64>(year) - 1.0 : static_cast<f64>(year);
  f64 t = kMonthOffset[11];
  for (i32 k = 1; k <= 11; ++k)
    if (is(month, k)) {
      t = kMonthOffset[k - 1];
      break;
    }
  // March 2004: 501 + 2004 - 20 + 5 + 2 + 1 = 2493, remainder 1, result 0. The remainder counts
  // Sunday as 0, hence its move to 6.
  const f64 v = std::floor(y / 4) + y - std::floor(y / 100) + std::floor(y / 400) + t + 1;
  const f64 r = remainder_up(v, kDaysPerWeek);
  return is(r, 0) ? 6 : saturate_i32(r - 1);
}

i32 grid_day(i32 cell, i32 first_weekday, i32 days) noexcept {
  const i32 g = saturate_i32(static_cast<f64>(cell) - static_cast<f64>(first_weekday) + 1.0);
  return g >= 1 && g <= days ? g : 0;
}

void step_month(PropertyCell<i32>& month, PropertyCell<i32>& year, i32 direction) {
  const f64 edge = direction < 0 ? kFirstMonth : kLastMonth;
  PropertyCell<i32>* target = &month;
  if (is(month.get(), edge)) {
    // Until the year is stepped below, a reader sees the new month with the old year.
    month.set(direction < 0 ? kLastMonth : kFirstMonth);
    target = &year;
  }
  // Adding in double lets a year at the i32 maximum stay there instead of overflowing.
  target->set(saturate_i32(static_cast<f64>(target->get()) + direction));
}

CountedText date_text(const DateTriple& d) {
  CountedText t = padded(strings::from_slice(""), d.first);
  t = strings::concat(std::move(t), kDateSeparator);
  t = padded(std::move(t), d.second);
  t = strings::concat(std::move(t), kDateSeparator);
  const CountedText year = strings::from_number(static_cast<f64>(d.third));
  return strings::concat(std::move(t), year.view());
}

CountedText month_name(const RowSourceRc& names, i32 month) {
  // Widened before subtracting, so the lowest i32 cannot overflow; month 0 gives row -1 and the
  // empty text.
  const i64 row = static_cast<i64>(month) - 1;
  if (row < 0 || !names) return strings::from_slice("");
  return model::row_data<CountedText>(names, static_cast<u64>(row));
}

CountedText title_text(CountedText&& name, i32 year) {
  CountedText t = strings::concat(std::move(name), kNameSeparator);
  const CountedText number = strings::from_number(static_cast<f64>(year));
  return strings::concat(std::move(t), number.view());
}

}  // namespace ui::kit::calendar
