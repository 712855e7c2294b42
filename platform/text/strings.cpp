#include "platform/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace ui::strings {

CountedText from_slice(std::string_view bytes) {
  if (bytes.empty()) return CountedText();
  CountedHeader* h = counted::allocate(bytes.size(), 1);
  std::memcpy(counted::elements<char>(h), bytes.data(), bytes.size());
  h->length = bytes.size();
  return CountedText::adopt(h);
}

CountedText concat(CountedText&& left, std::string_view bytes) {
  CountedText owned(std::move(left));
  if (bytes.empty()) return owned;
  CountedHeader* h = owned.header();
  const u64 need = h->length + bytes.size();
  if (h->count == 1 && need <= h->capacity) {
    std::memcpy(counted::elements<char>(h) + h->length, bytes.data(), bytes.size());
    h->length = need;
    return owned;
  }
  // Grow geometrically so that a loop of appends to one text stays linear.
  u64 capacity = h->capacity * 2 > need ? h->capacity * 2 : need;
  CountedHeader* grown = counted::allocate(capacity, 1);
  std::memcpy(counted::elements<char>(grown), counted::elements<char>(h), h->length);
  std::memcpy(counted::elements<char>(grown) + h->length, bytes.data(), bytes.size());
  grown->length = need;
  return CountedText::adopt(grown);
}

CountedText from_number(f64 value) {
  char buffer[64];
  if (std::isnan(value)) return from_slice("NaN");
  if (std::isinf(value)) return from_slice(value > 0 ? "inf" : "-inf");
  if (value == 0) return from_slice("0");  // also -0.0
  std::to_chars_result r{};
  if (std::trunc(value) == value && std::fabs(value) < 1e21) {
    r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
  } else {
    r = std::to_chars(buffer, buffer + sizeof buffer, value);
  }
  return from_slice(std::string_view(buffer, static_cast<usize>(r.ptr - buffer)));
}

namespace {

// For a decimal number text that lies outside the range of a double (digits, an optional point
// and fraction, an optional exponent; no sign): whether it lies above it rather than below. The
// power of ten of the first non-zero digit decides, since an overflow is at least 1e308 and an
// underflow below 1e-323. The exponent saturates, so any number of its digits is read safely.
bool beyond_the_largest(std::string_view number) noexcept {
  constexpr i64 kSaturated = i64{1} << 50;  // far past any text's length; ten times it still fits
  i64 lead = 0;  // power of ten of the first non-zero digit, without the exponent
  bool seen_point = false;
  bool seen_digit = false;
  usize i = 0;
  for (; i < number.size(); ++i) {
    const char c = number[i];
    if (c == '.') {
      seen_point = true;
    } else if (c >= '0' && c <= '9') {
      if (!seen_digit && c == '0') {
        if (seen_point) --lead;  // a zero between the point and the first digit
        continue;
      }
      if (!seen_digit) {
        seen_digit = true;
        if (seen_point) --lead;  // the first digit right after the point is 10^-1
        continue;
      }
      if (!seen_point) ++lead;  // a further integer digit
    } else {
      break;  // the exponent marker
    }
  }
  i64 exponent = 0;
  bool negative_exponent = false;
  if (i < number.size()) {
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative_exponent = number[i++] == '-';
    for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), kSaturated);
  }
  return lead + (negative_exponent ? -exponent : exponent) > 0;
}

}  // namespace

ParsedNumber parse_number(std::string_view bytes) noexcept {
  constexpr ParsedNumber kFailed{1, 0.0};
  auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!bytes.empty() && is_space(bytes.front())) bytes.remove_prefix(1);
  while (!bytes.empty() && is_space(bytes.back())) bytes.remove_suffix(1);
  // One sign at most; the rest is the magnitude.
  bool negative = false;
  if (!bytes.empty() && (bytes.front() == '+' || bytes.front() == '-')) {
    negative = bytes.front() == '-';
    bytes.remove_prefix(1);
  }
  if (bytes.empty() || bytes.front() == '+' || bytes.front() == '-') return kFailed;
  f64 magnitude = 0;
  const char* end = bytes.data() + bytes.size();
  const auto r = std::from_chars(bytes.data(), end, magnitude);
  // Whatever the outcome, the whole text must be the number.
  if (r.ptr != end) return kFailed;
  if (r.ec == std::errc::result_out_of_range) {
    magnitude = beyond_the_largest(bytes) ? std::numeric_limits<f64>::infinity() : 0.0;
  } else if (r.ec != std::errc()) {
    return kFailed;
  }
  return {0, negative ? -magnitude : magnitude};
}

i32 to_i32_saturating(ParsedNumber parsed) noexcept {
  if (parsed.failed != 0 || std::isnan(parsed.value)) return 0;
  const f64 t = std::trunc(parsed.value);
  if (t >= 2147483647.0) return std::numeric_limits<i32>::max();
  if (t <= -2147483648.0) return std::numeric_limits<i32>::min();
  return static_cast<i32>(t);
}

OwnedText transform_text(std::string_view bytes) {
  if (bytes.empty()) return OwnedText();
  CountedHeader* h = counted::allocate(bytes.size(), 1);
  char* out = counted::elements<char>(h);
  for (usize i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    out[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  h->length = bytes.size();
  return OwnedText(CountedText::adopt(h));
}

CountedText from_owned(OwnedText&& owned) noexcept { return std::move(owned.text_); }

CountedText format(std::string_view piece, std::span<const std::string_view> arguments) {
  // Measure first, so that the text is built in one block of its exact length.
  auto each_part = [&](auto&& emit) {
    usize next = 0;
    for (usize i = 0; i < piece.size(); ++i) {
      const char c = piece[i];
      const bool doubled = i + 1 < piece.size() && piece[i + 1] == c;
      if ((c == '{' || c == '}') && doubled) {
        emit(piece.substr(i, 1));
        ++i;
      } else if (c == '{' && i + 1 < piece.size() && piece[i + 1] == '}') {
        if (next < arguments.size()) emit(arguments[next]);
        ++next;
        ++i;
      } else {
        emit(piece.substr(i, 1));
      }
    }
  };
  u64 length = 0;
  each_part([&](std::string_view part) { length += part.size(); });
  if (length == 0) return CountedText();
  CountedHeader* h = counted::allocate(length, 1);
  char* out = counted::elements<char>(h);
  each_part([&](std::string_view part) {
    if (part.empty()) return;
    std::memcpy(out + h->length, part.data(), part.size());
    h->length += part.size();
  });
  return CountedText::adopt(h);
}

int compare(const CountedText& a, const CountedText& b) noexcept {
  const u64 n = a.size() < b.size() ? a.size() : b.size();
  const int c = n == 0 ? 0 : std::memcmp(a.bytes(), b.bytes(), n);
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace ui::strings
