#include "platform/text/strings.h"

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

ParsedNumber parse_number(std::string_view bytes) noexcept {
  auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!bytes.empty() && is_space(bytes.front())) bytes.remove_prefix(1);
  while (!bytes.empty() && is_space(bytes.back())) bytes.remove_suffix(1);
  if (!bytes.empty() && bytes.front() == '+') bytes.remove_prefix(1);
  if (bytes.empty()) return {1, 0.0};
  f64 value = 0;
  const auto r = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // Magnitude too large or too small for a double: saturate like the conversion would.
    const bool negative = bytes.front() == '-';
    bool tiny = false;
    for (char c : bytes) {
      if (c == 'e' || c == 'E') {
        tiny = std::string_view(&c, static_cast<usize>(bytes.data() + bytes.size() - &c)).find('-') != std::string_view::npos;
        break;
      }
    }
    value = tiny ? 0.0 : std::numeric_limits<f64>::infinity();
    return {0, negative ? -value : value};
  }
  if (r.ec != std::errc() || r.ptr != bytes.data() + bytes.size()) return {1, 0.0};
  return {0, value};
}

i32 to_i32_saturating(ParsedNumber parsed) noexcept {
  if (parsed.failed != 0 || std::isnan(parsed.value)) return 0;
  const f64 t = std::trunc(parsed.value);
  if (t >= 2147483647.0) return std::numeric_limits<i32>::max();
  if (t <= -2147483648.0) return std::numeric_limits<i32>::min();
  return static_cast<i32>(t);
}

int compare(const CountedText& a, const CountedText& b) noexcept {
  const u64 n = a.size() < b.size() ? a.size() : b.size();
  const int c = n == 0 ? 0 : std::memcmp(a.bytes(), b.bytes(), n);
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace ui::strings
