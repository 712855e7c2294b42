// TextComposer::compose_numeric_text: one text from five numbers, written step by step into
// cell 15 of Global03.
//
//   TextComposer::compose_numeric_text(&g03, 2024, 0, 5, 9, 30)   // "2024-01-05T09:30:00Z"
//   // cell 15 written six times (each change notifies its readers); the result is a further
//   // reference to the cell's final text
//
// Shape: a + K1, then b + K2, c, d and e each behind a separator, then the tail ":00Z". A number
// below 10 takes the two-byte form of its separator, which adds a leading zero; every negative
// number counts as below 10 and keeps its sign behind the zero (-5 gives "0-5"). 10 and above take
// the one-byte form. For b the test is on the value written, b + K2: a 9 written as "10" is not
// turned into "010".
#pragma once

#include <string_view>

#include "platform/text/counted.h"
#include "text_and_globals/globals/singletons.h"

namespace ui {

struct TextComposer {
  // The separators (one byte) and their padded forms (two bytes), and the final byte.
  static constexpr std::string_view kS1 = "-", kP1 = "-0";
  static constexpr std::string_view kS2 = "T", kP2 = "T0";
  static constexpr std::string_view kS3 = ":", kP3 = ":0";
  static constexpr std::string_view kTail = "Z";
  // K1 is added to the first number; K2, the numeric value of a set flag, to the second.
  static constexpr f64 kK1 = 0.0;
  static constexpr f64 kK2 = 1.0;

  static CountedText compose_numeric_text(Global03* target, i32 a, i32 b, i32 c, i32 d, i32 e);

  // Whether a written value takes the padded form of its separator: any value below 10,
  // negatives included.
  static constexpr bool needs_padding(f64 written) noexcept { return written < 10.0; }
};

}  // namespace ui
