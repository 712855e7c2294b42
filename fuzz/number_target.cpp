// Numbers from text: any bytes to strings::parse_number and to_i32_saturating, checked against
// a grammar of the accepted texts and the C library's correctly rounded strtod; and numbers to
// text: a double printed with from_number parses back to exactly itself, a whole number prints
// as its plain digits.
//
// The input: a first byte picks the mode; the rest is the text, or the bits of the number.
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/byte_reader.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "platform/text/strings.h"

namespace {

using namespace ui;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool equal_folded(std::string_view s, std::string_view word) {
  if (s.size() != word.size()) return false;
  for (usize i = 0; i < s.size(); ++i)
    if (lower(s[i]) != word[i]) return false;
  return true;
}

enum class Shape { none, decimal, infinity, nan };

// The texts parse_number accepts, once the surrounding spaces and one sign are gone: digits with
// an optional point (at least one digit), an optional exponent with digits; or, in any case,
// "inf", "infinity", "nan", "nan(" letters, digits and underscores ")".
Shape shape_of(std::string_view s) {
  if (equal_folded(s, "inf") || equal_folded(s, "infinity")) return Shape::infinity;
  if (equal_folded(s, "nan")) return Shape::nan;
  if (s.size() >= 5 && equal_folded(s.substr(0, 4), "nan(") && s.back() == ')') {
    for (const char c : s.substr(4, s.size() - 5))
      if (!(is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'z') || c == '_')) return Shape::none;
    return Shape::nan;
  }
  usize i = 0;
  usize digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return Shape::none;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    usize exponent_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return Shape::none;
  }
  return i == s.size() ? Shape::decimal : Shape::none;
}

bool same_double(f64 a, f64 b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

i32 reference_i32(f64 v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<i32>::max();
  if (v <= -2147483648.0) return std::numeric_limits<i32>::min();
  return static_cast<i32>(v);  // truncates towards zero
}

void check_text(std::string_view bytes) {
  const strings::ParsedNumber parsed = strings::parse_number(bytes);
  const i32 as_int = strings::to_i32_saturating(parsed);

  std::string_view s = bytes;
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  const Shape shape = shape_of(s);

  if (shape == Shape::none) {
    fuzz::expect(parsed.failed != 0, "a text outside the number grammar parsed");
    fuzz::expect(parsed.value == 0 && !std::signbit(parsed.value), "a failed parse left a value other than 0");
    fuzz::expect(as_int == 0, "a failed parse gave a whole number other than 0");
    return;
  }
  fuzz::expect(parsed.failed == 0, "a number of the grammar did not parse");
  fuzz::expect(as_int == reference_i32(parsed.value), "the whole number is not the value clamped and truncated");
  if (shape == Shape::nan) {
    fuzz::expect(std::isnan(parsed.value) && as_int == 0, "nan did not parse to NaN and 0");
    return;
  }
  if (shape == Shape::infinity) {
    fuzz::expect(std::isinf(parsed.value) && std::signbit(parsed.value) == negative, "an infinity lost its sign");
    return;
  }
  // A decimal: the correctly rounded value; beyond the range of a double an infinity, below it
  // a zero, each with the text's sign.
  const std::string digits(s);
  errno = 0;
  const f64 reference = std::strtod(digits.c_str(), nullptr);
  const f64 want = negative ? -reference : reference;
  if (!same_double(parsed.value, want))
    fuzz::fail("\"" + std::string(bytes) + "\" parsed to " + std::to_string(parsed.value) + ", strtod gives " +
               std::to_string(want));
}

void check_round_trip(f64 value) {
  const CountedText printed = strings::from_number(value);
  const std::string_view text = strings::as_text(printed);
  const strings::ParsedNumber back = strings::parse_number(text);
  fuzz::expect(back.failed == 0, "a printed number did not parse");
  // -0 prints as "0".
  const f64 want = value == 0 ? 0.0 : value;
  if (!same_double(back.value, want)) fuzz::fail("\"" + std::string(text) + "\" does not read back as the number printed");
  if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 1e15) {
    const std::string digits = std::to_string(static_cast<long long>(value));
    fuzz::expect(text == digits, "a whole number did not print as its plain digits");
  }
}

void run_mode(fuzz::ByteReader& in) {
  switch (in.below(4)) {
    case 0:
    case 1: {
      const std::span<const u8> rest = in.rest();
      check_text(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
      return;
    }
    case 2:
      while (!in.empty()) check_round_trip(in.take_raw_f64());
      return;
    case 3:
      // Whole numbers and their neighbours, where the two print forms meet.
      while (!in.empty()) {
        const f64 whole = static_cast<f64>(static_cast<i64>(in.take_u64()) >> in.below(64));
        check_round_trip(whole);
        check_round_trip(std::nextafter(whole, 0.0));
        const CountedText printed = strings::from_number(whole);
        check_text(strings::as_text(printed));
      }
      return;
  }
}

}  // namespace

void fuzz_number(std::span<const u8> bytes) {
  static const bool c_locale = std::setlocale(LC_NUMERIC, "C") != nullptr;  // strtod's decimal point
  (void)c_locale;
  fuzz::ByteReader in(bytes);
  try {
    run_mode(in);
  } catch (const Stop& s) {
    fuzz::fail(std::string("a number operation stopped: ") + s.what());
  }
}
