#include "text_and_globals/composer/flagged_text.h"

#include <array>
#include <cstring>

#include "platform/core/memory.h"

namespace ui::strings {
namespace {

constexpr std::array<std::string_view, 4> kModifiers{"Ctrl+", "Alt+", "Shift+", "Meta+"};
constexpr usize kLocalForm = 128;  // forms up to this length are built on the stack

// Writes the form into `out` (room for `form_length` bytes).
void write_form(const StringWithTwoScalars& value, char* out) {
  const u8 flags[4] = {value.color.red, value.color.green, value.color.blue, value.color.alpha};
  usize at = 0;
  for (usize i = 0; i < kModifiers.size(); ++i) {
    if (flags[i] == 0) continue;
    std::memcpy(out + at, kModifiers[i].data(), kModifiers[i].size());
    at += kModifiers[i].size();
  }
  std::memcpy(out + at, value.text.bytes(), static_cast<usize>(value.text.size()));
}

usize form_length(const StringWithTwoScalars& value) {
  if (value.text.empty()) return 0;
  const u8 flags[4] = {value.color.red, value.color.green, value.color.blue, value.color.alpha};
  usize n = static_cast<usize>(value.text.size());
  for (usize i = 0; i < kModifiers.size(); ++i)
    if (flags[i] != 0) n += kModifiers[i].size();
  return n;
}

// Calls f with a view of the form; long forms take a block of their own for the call.
template <class F>
CountedText with_form(const StringWithTwoScalars& value, F&& f) {
  const usize n = form_length(value);
  if (n == 0) return f(std::string_view{});
  if (n <= kLocalForm) {
    char local[kLocalForm];
    write_form(value, local);
    return f(std::string_view(local, n));
  }
  struct Block {
    char* bytes;
    usize size;
    ~Block() { memory::free_record(bytes, size, 1); }
  } block{static_cast<char*>(memory::alloc(n, 1)), n};
  write_form(value, block.bytes);
  return f(std::string_view(block.bytes, n));
}

}  // namespace

CountedText text_form(const StringWithTwoScalars& value) {
  if (form_length(value) == value.text.size()) return value.text;  // no flag set: the text itself
  return with_form(value, [](std::string_view form) { return from_slice(form); });
}

CountedText format(std::string_view piece, const StringWithTwoScalars& argument) {
  return with_form(argument, [&](std::string_view form) { return format(piece, {form}); });
}

}  // namespace ui::strings
