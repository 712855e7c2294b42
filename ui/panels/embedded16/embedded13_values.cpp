// Panel three's settings page (Embedded13): its value closures and its six handlers over
// Global06. The fields accept numbers: a text is parsed, checked against the field's range and
// only then stored; a text that does not parse (or parses to no number) and a number outside the
// range leave the stored value as it was and set the field's own error flag, and the application
// (Global06's ninth slot) hears only of values that were stored.
#include <cmath>
#include <limits>
#include <optional>

#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "ui/panels/embedded16/embedded13.h"

namespace ui {

namespace {

using P = Embedded13;

Global06& g06(P& p) { return *globals_of(p.self_ref).global06; }

// The number a field accepts: the parsed value when the text is one number inside [low, high]
// (-0 taken as 0); nothing otherwise. NaN and a text that does not parse are outside every range.
std::optional<f64> accepted_number(const CountedText& text, f64 low, f64 high) {
  const strings::ParsedNumber parsed = strings::parse_number(text.view());
  if (parsed.failed != 0) return std::nullopt;
  if (!(parsed.value >= low && parsed.value <= high)) return std::nullopt;
  return parsed.value + 0.0;
}
constexpr f64 kUnbounded = std::numeric_limits<f64>::infinity();

// A field's handler: the check, then either the error (the value kept, the application not told)
// or the value stored with `store`, the flag cleared and the application told.
template <class Store>
void accept(P& p, PropertyCell<bool>& error, const CountedText& text, f64 low, f64 high, Store&& store) {
  const std::optional<f64> value = accepted_number(text, low, high);
  if (!value) {
    kit::set(error, true);
    return;
  }
  store(*value);
  kit::set(error, false);
  callbacks::invoke(g06(p).callback<9>());
}

}  // namespace

// --- Values -------------------------------------------------------------------------------------

i32 P::selector_1_index(InstanceHandle self) { return g06(self.as<P>()).option_1().get() ? 0 : 1; }
i32 P::selector_2_index(InstanceHandle self) { return g06(self.as<P>()).option_2().get() ? 0 : 1; }

// Texts 186 and 141, in this order; a new model at every evaluation.
RowSourceRc P::selector_model(InstanceHandle self) {
  GlobalTexts& texts = *globals_of(self.as<P>().self_ref).global_texts;
  CountedText first = texts.text(186).get();
  CountedText second = texts.text(141).get();
  return VecRowSource<CountedText>::make({std::move(first), std::move(second)});
}

bool P::entry_1_enabled(InstanceHandle self) { return g06(self.as<P>()).option_1().get(); }

CountedText P::entry_1_text(InstanceHandle self) {
  return strings::from_number(static_cast<f64>(g06(self.as<P>()).number_1().get()));
}
CountedText P::entry_2_text(InstanceHandle self) { return g06(self.as<P>()).number_text().get(); }
CountedText P::entry_3_text(InstanceHandle self) {
  return strings::from_number(static_cast<f64>(g06(self.as<P>()).number_3().get()));
}
CountedText P::entry_4_text(InstanceHandle self) {
  return strings::from_number(static_cast<f64>(g06(self.as<P>()).number_4().get()));
}

// A field's frame: the error colour while that field's own flag is set.
template <u32 K>
Paint P::frame_border(InstanceHandle self) {
  P& p = self.as<P>();
  PropertyCell<bool>* flags[] = {&p.input_error, &p.entry_2_error, &p.entry_3_error, &p.entry_4_error};
  return kit::solid(flags[K - 1]->get() ? kErrorColor : kTransparent);
}
template Paint P::frame_border<1>(InstanceHandle);
template Paint P::frame_border<2>(InstanceHandle);
template Paint P::frame_border<3>(InstanceHandle);
template Paint P::frame_border<4>(InstanceHandle);

// --- Handlers -----------------------------------------------------------------------------------

// The first option follows whether the first row was chosen; leaving it clears the first field
// (its number reset to 0, its error cleared) before the application is told, so that it never
// sees the stale number.
void P::on_selector_1(InstanceHandle self, const CountedText&) {
  P& p = self.as<P>();
  Global06& g = g06(p);
  const i32 index = p.selector_1.core.current_index.get();
  kit::set(g.option_1(), kit::near(static_cast<f64>(index), 0, kTolerance));
  if (!g.option_1().get()) {
    kit::set(g.number_1(), 0);
    kit::set(p.input_error, false);
  }
  callbacks::invoke(g.callback<9>());
}

void P::on_selector_2(InstanceHandle self, const CountedText&) {
  P& p = self.as<P>();
  Global06& g = g06(p);
  const i32 index = p.selector_2.core.current_index.get();
  kit::set(g.option_2(), kit::near(static_cast<f64>(index), 0, kTolerance));
  callbacks::invoke(g.callback<9>());
}

void P::on_entry_1(InstanceHandle self, const CountedText& text) {
  P& p = self.as<P>();
  accept(p, p.input_error, text, 0, kEntry1Limit, [&](f64 v) { kit::set(g06(p).number_1(), kit::saturate_i32(v)); });
}

// The second field keeps the number's text form: an accepted 007 is shown back as 7.
void P::on_entry_2(InstanceHandle self, const CountedText& text) {
  P& p = self.as<P>();
  accept(p, p.entry_2_error, text, 0, kEntryLimit, [&](f64 v) { kit::set(g06(p).number_text(), strings::from_number(v)); });
}

// The third field has no bounds: a number past the 32-bit range stores the nearest 32-bit value.
void P::on_entry_3(InstanceHandle self, const CountedText& text) {
  P& p = self.as<P>();
  accept(p, p.entry_3_error, text, -kUnbounded, kUnbounded, [&](f64 v) { kit::set(g06(p).number_3(), kit::saturate_i32(v)); });
}

void P::on_entry_4(InstanceHandle self, const CountedText& text) {
  P& p = self.as<P>();
  accept(p, p.entry_4_error, text, 0, kEntryLimit, [&](f64 v) { kit::set(g06(p).number_4(), kit::saturate_i32(v)); });
}

}  // namespace ui
