// The text form of a flagged text (a StringWithTwoScalars: a text, four flag bytes and two byte
// fields), and strings::format with one such value as its argument.
//
//   StringWithTwoScalars k{strings::from_slice("K"), Color::from_rgba(1, 0, 1, 0), 0, 0};
//   strings::text_form(k)                  // "Ctrl+Shift+K"
//   strings::format("({})", k)             // "(Ctrl+Shift+K)": one block, nothing else allocated
//
// The form: for each set flag byte, in order, its modifier name and "+" ("Ctrl+", "Alt+",
// "Shift+", "Meta+"), then the text. An empty text has the empty form whatever its flags (there
// is no key to name). The two trailing byte fields take part in comparisons only and are not
// written. The four flags are the value's colour field read as bytes, red first.
#pragma once

#include <string_view>

#include "platform/text/strings.h"
#include "runtime/properties/value_types.h"

namespace ui::strings {

CountedText text_form(const StringWithTwoScalars& value);
CountedText format(std::string_view piece, const StringWithTwoScalars& argument);

}  // namespace ui::strings
