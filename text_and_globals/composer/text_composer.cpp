#include "text_and_globals/composer/text_composer.h"

#include "platform/text/strings.h"

namespace ui {
namespace {

using globals::TextCell;

// One step: the cell's current text, the separator (padded or not, decided on the value as it
// is written) and the number's text, joined and written back.
void append_number(TextCell& cell, f64 written, std::string_view separator, std::string_view padded) {
  CountedText current = TextCell::get_shared(&cell);
  CountedText piece = strings::from_slice(TextComposer::needs_padding(written) ? padded : separator);
  CountedText number = strings::from_number(written);
  piece = strings::concat(std::move(piece), strings::as_text(number));
  current = strings::concat(std::move(current), strings::as_text(piece));
  TextCell::set_string(&cell, std::move(current));
}

}  // namespace

CountedText TextComposer::compose_numeric_text(Global03* target, i32 a, i32 b, i32 c, i32 d, i32 e) {
  TextCell& cell = target->cell<15>();
  TextCell::set_string(&cell, strings::from_number(static_cast<f64>(a) + kK1));
  append_number(cell, static_cast<f64>(b) + kK2, kS1, kP1);
  append_number(cell, static_cast<f64>(c), kS1, kP1);
  append_number(cell, static_cast<f64>(d), kS2, kP2);
  append_number(cell, static_cast<f64>(e), kS3, kP3);
  // The tail: ":0", the text of 0, and the final byte.
  CountedText current = TextCell::get_shared(&cell);
  CountedText zero = strings::from_number(0.0);
  CountedText tail = strings::concat(strings::from_slice(kP3), strings::as_text(zero));
  tail = strings::concat(std::move(tail), kTail);
  current = strings::concat(std::move(current), strings::as_text(tail));
  TextCell::set_string(&cell, std::move(current));
  return TextCell::get_shared(&cell);
}

}  // namespace ui
