// What the two character list popups share: the ten key texts of their number fields, the day
// and year lists of their selectors, the number fields' key filter, the numbers a chosen row or a
// typed field stands for, the commit's test of a typed number, and the handlers that keep a pick
// or an edit in the popup's own cell.
//
//   in.bind(r.cursor2.core.model, &CharListShape::day_rows);       // "1" .. "31", a new list each
//   in.handler(r.first_number_field.input_line.on_key_pressed, &filter<&R::first_number_text>);
//   CharListShape::filter_key(r.first_number_text, key);           // kKeyPasses or kKeyConsumed
//   if (!CharListShape::numbers_pass(r)) return;                   // the commit's checks
//   CharListShape::typed_number(text)                              // "7.9" -> 7, "ab" -> 0
//   in.handler(r.cursor5.core.current_changed, &store_chosen_day<&R::third_part_value>);
//
// The number fields hold a short count (an hour, a minute): once a field holds kFieldLimit
// clusters, the digits K0 to K9 can no longer lengthen it. The day list's row i reads as i + 1
// (one byte for rows 0 to 8, the very key texts K1 to K9, two bytes after), the year list's row i
// as kYearBase + i, so that a selector's start index and the number the popup keeps agree.
#pragma once

#include <array>
#include <string_view>

#include "ui/kit/item_events.h"
#include "ui/kit/kit.h"

namespace ui::CharListShape {

// --- Constants ---------------------------------------------------------------------------------

// K0 to K9, compared in this order; K1 to K9 are rows 0 to 8 of the day list.
inline constexpr std::array<std::string_view, 10> kKeyTexts = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline constexpr u64 kFieldLimit = 2;  // clusters at which a number field takes no further digit
// The commit's limits on the two typed numbers, an hour and a minute; both popups use them.
inline constexpr f64 kFirstNumberLimit = 23, kSecondNumberLimit = 59;
// The key filter's answers: the key goes on to the field, or it is used up here.
inline constexpr u32 kKeyPasses = 0, kKeyConsumed = 1;
// The year list starts at this year; a chosen year keeps its row (year - kYearBase).
inline constexpr f64 kYearBase = 2020;
inline constexpr usize kDayRows = 31, kYearRows = 16;

// The rows' texts, built once at compile time: "1" .. "31" and "2020" .. "2035".
struct RowTexts {
  std::array<char, 2 * kDayRows + 4 * kYearRows> bytes{};
  std::array<std::string_view, kDayRows> days{};
  std::array<std::string_view, kYearRows> years{};
};
const RowTexts& row_texts() noexcept;

// --- Lists ---------------------------------------------------------------------------------------

// The selectors' lists: a new model of static texts at every call (each popup its own). They read
// no cell, so a binding to them is evaluated once.
RowSourceRc day_rows(InstanceHandle);
RowSourceRc year_rows(InstanceHandle);

// --- Numbers -------------------------------------------------------------------------------------

// A chosen day row's text as the day it stands for: its number without fraction, saturated; a
// text that does not parse gives 0.
i32 chosen_day(const CountedText& text) noexcept;
// A chosen year row's text as its row: the number less kYearBase, without fraction, saturated; a
// text that does not parse gives -kYearBase.
i32 chosen_year_row(const CountedText& text) noexcept;

// A typed number as the composed text takes it: the number without its fraction, saturated to
// 32 bits; a text that does not parse, and NaN, give 0.
i32 typed_number(const CountedText& text) noexcept;
// The commit's check of a typed text against its limit: a text that does not parse passes (it
// counts as 0), a number passes when it is at most the limit (a negative one included), NaN fails.
bool within_limit(const CountedText& text, f64 limit) noexcept;

// The day selector's row of a day: the day less one, in f64, toward zero with saturation.
inline i32 row_of_day(i32 day) noexcept { return kit::saturate_i32(static_cast<f64>(day) - 1.0); }
// The year a row of the year list reads: the row plus kYearBase, saturated.
inline i32 year_of_row(i32 row) noexcept { return kit::saturate_i32(static_cast<f64>(row) + kYearBase); }

// --- Handlers and bindings over a cell of the popup's record ----------------------------------

// The day selector's index: the row of the popup's Day.
template <auto Day>
i32 bind_day_row(InstanceHandle self) {
  return row_of_day((self.as<tree::MemberClass<Day>>().*Day).get());
}
// A pick in the day selector stores the day it reads, one in the year selector the year's row;
// store_text keeps a text as given (a number field's edit, a pick of a text).
template <auto Day>
void store_chosen_day(InstanceHandle self, const CountedText& text) {
  kit::set(self.as<tree::MemberClass<Day>>().*Day, chosen_day(text));
}
template <auto YearRow>
void store_chosen_year_row(InstanceHandle self, const CountedText& text) {
  kit::set(self.as<tree::MemberClass<YearRow>>().*YearRow, chosen_year_row(text));
}
template <auto Text>
void store_text(InstanceHandle self, const CountedText& text) {
  PropertyCell<CountedText>::set_string(&(self.as<tree::MemberClass<Text>>().*Text), text);
}

// The first steps both commits share. Each field's flag says whether its text is empty (written on
// every click, before any test, so a click with two filled texts clears an earlier click's flags);
// either flag, read back, stops the commit; then each text must pass its limit check. A commit that
// stops writes nothing else and leaves the popup open. True: the commit goes on.
template <class R>
bool numbers_pass(R& r) {
  {
    const CountedText first = r.first_number_text.get();
    kit::set(r.first_number_empty, first.empty());
  }
  {
    const CountedText second = r.second_number_text.get();
    kit::set(r.second_number_empty, second.empty());
  }
  if (r.first_number_empty.get()) return false;
  if (r.second_number_empty.get()) return false;
  if (!within_limit(r.first_number_text.get(), kFirstNumberLimit)) return false;
  return within_limit(r.second_number_text.get(), kSecondNumberLimit);
}

// --- The number fields' key filter ------------------------------------------------------------

// Asked before a key reaches the field, over the field's text as the popup keeps it (counted in
// full at each key: nothing is kept between keys). While the field holds exactly kFieldLimit
// clusters a key whose text is one of K0 to K9 is used up; every other key passes: a letter, a
// deletion or an arrow, a key text of several bytes, and any key while the field holds fewer or
// more clusters (the test is equality, so a longer text that came in by other roads takes keys).
u32 filter_key(PropertyCell<CountedText>& field_text, const KeyEvent& key);

// The filter as a handler over one text cell of the popup's record.
template <auto FieldText>
u32 filter(InstanceHandle self, const KeyEvent& key) {
  return filter_key(self.as<tree::MemberClass<FieldText>>().*FieldText, key);
}

}  // namespace ui::CharListShape
