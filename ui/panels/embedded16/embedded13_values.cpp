// Panel three's settings page (Embedded13): its value closures and its six handlers over
// Global06. A field stores what its text reads as a number, a text that does not parse reading
// as 0, then tells the application (Global06's ninth slot), and only then checks the number
// against the field's range: a number below 0 or above the field's limit sets that field's own
// error flag, any other text (one in range, or one that does not parse) clears it.
#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "ui/panels/embedded16/embedded13.h"

namespace ui {

namespace {

using P = Embedded13;

Global06& g06(P& p) { return *globals_of(p.self_ref).global06; }

// The range check after the application was told, on the number the field's text was read as
// (each handler parses its text once): the flag is set for a number below 0 or above `limit`,
// cleared for anything else (NaN and a failed parse compare as neither).
void mark_range(PropertyCell<bool>& error, strings::ParsedNumber n, f64 limit) {
  kit::set(error, n.failed == 0 && (n.value < 0 || n.value > limit));
}

void tell_application(P& p) { callbacks::invoke(g06(p).callback<9>()); }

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
template <PropertyCell<bool> P::*Error>
Paint P::frame_border(InstanceHandle self) {
  return kit::solid((self.as<P>().*Error).get() ? kErrorColor : kTransparent);
}
template Paint P::frame_border<&P::input_error>(InstanceHandle);
template Paint P::frame_border<&P::entry_2_error>(InstanceHandle);
template Paint P::frame_border<&P::entry_4_error>(InstanceHandle);

// --- Handlers -----------------------------------------------------------------------------------

// The first option follows whether the first row was chosen; the application is told, and if the
// option is still off once it has reacted, the first field is reset (its number 0, its error
// cleared).
void P::on_selector_1(InstanceHandle self, const CountedText&) {
  P& p = self.as<P>();
  Global06& g = g06(p);
  const i32 index = p.selector_1.core.current_index.get();
  kit::set(g.option_1(), kit::near(static_cast<f64>(index), 0, kTolerance));
  tell_application(p);
  if (!g.option_1().get()) {
    kit::set(g.number_1(), 0);
    kit::set(p.input_error, false);
  }
}

void P::on_selector_2(InstanceHandle self, const CountedText&) {
  P& p = self.as<P>();
  Global06& g = g06(p);
  const i32 index = p.selector_2.core.current_index.get();
  kit::set(g.option_2(), kit::near(static_cast<f64>(index), 0, kTolerance));
  tell_application(p);
}

void P::on_entry_1(InstanceHandle self, const CountedText& text) {
  P& p = self.as<P>();
  const strings::ParsedNumber n = strings::parse_number(text.view());
  kit::set(g06(p).number_1(), strings::to_i32_saturating(n));
  tell_application(p);
  mark_range(p.input_error, n, kEntry1Limit);
}

// The second field keeps the number's text form: an accepted 007 is shown back as 7, a text that
// does not parse as 0.
void P::on_entry_2(InstanceHandle self, const CountedText& text) {
  P& p = self.as<P>();
  const strings::ParsedNumber n = strings::parse_number(text.view());
  kit::set(g06(p).number_text(), strings::from_number(n.failed == 0 ? n.value : 0));
  tell_application(p);
  mark_range(p.entry_2_error, n, kEntryLimit);
}

// The third field has no range and no error: a number past the 32-bit range stores the nearest
// 32-bit value.
void P::on_entry_3(InstanceHandle self, const CountedText& text) {
  P& p = self.as<P>();
  kit::set(g06(p).number_3(), strings::to_i32_saturating(strings::parse_number(text.view())));
  tell_application(p);
}

void P::on_entry_4(InstanceHandle self, const CountedText& text) {
  P& p = self.as<P>();
  const strings::ParsedNumber n = strings::parse_number(text.view());
  kit::set(g06(p).number_4(), strings::to_i32_saturating(n));
  tell_application(p);
  mark_range(p.entry_4_error, n, kEntryLimit);
}

}  // namespace ui
