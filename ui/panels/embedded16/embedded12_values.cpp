// Embedded12's values whose bodies are its own (the family members are named in the init) and
// its ten handlers, which carry the user's choices into Global06 and call its slots.
#include "ui/panels/embedded16/embedded12.h"

#include "platform/models/vec_row_source.h"
#include "text_and_globals/outlined/outlined_binding.h"

namespace ui {

namespace {
using P = Embedded12;
Global06& global06(InstanceHandle& self) { return *globals_of(self.as<P>().self_ref).global06; }
}  // namespace

// --- Values ---------------------------------------------------------------------------------------

f32 P::line_width(InstanceHandle self) { return panel_three::row_width(self.as<P>().width.get()); }

// A text of GlobalTexts followed directly by a second text or a number's text. The first text is
// read before the second operand, so both become dependencies.
namespace {
template <usize Lead, class Second>
CountedText composed(InstanceHandle& self, Second&& second) {
  CountedText first = globals_of(self.as<P>().self_ref).global_texts->text(Lead).get();
  const CountedText tail = second();
  return strings::concat(std::move(first), tail.view());
}
CountedText number_text(PropertyCell<i32>& cell) { return strings::from_number(static_cast<f64>(cell.get())); }
}  // namespace

CountedText P::info_text(InstanceHandle self) {
  return composed<82>(self, [&] { return globals_of(self.as<P>().self_ref).global09->cell<2>().get(); });
}
CountedText P::line_1_text(InstanceHandle self) {
  return composed<183>(self, [&] { return number_text(global06(self).value_1()); });
}
CountedText P::line_2_text(InstanceHandle self) {
  return composed<173>(self, [&] { return number_text(global06(self).value_2()); });
}
CountedText P::line_3_text(InstanceHandle self) {
  return composed<107>(self, [&] { return number_text(global06(self).value_3()); });
}
CountedText P::line_4_text(InstanceHandle self) {
  return composed<130>(self, [&] { return global06(self).value_text().get(); });
}

i32 P::selector_1_index(InstanceHandle self) { return global06(self).list_1_index().get(); }
RowSourceRc P::selector_1_model(InstanceHandle self) { return global06(self).list_1().get(); }
i32 P::selector_2_index(InstanceHandle self) { return global06(self).first_choice().get() ? 0 : 1; }
i32 P::selector_4_index(InstanceHandle self) { return global06(self).list_4_index().get(); }

// A new two-entry model at every evaluation (so the cell always takes it as a change): entry 1,
// then entry 2, each the GlobalTexts text itself.
template <usize First, usize Second>
RowSourceRc P::two_texts(InstanceHandle self) {
  GlobalTexts& t = *globals_of(self.as<P>().self_ref).global_texts;
  CountedText a = t.text(First).get();
  CountedText b = t.text(Second).get();
  return VecRowSource<CountedText>::make({std::move(a), std::move(b)});
}
template RowSourceRc P::two_texts<186, 141>(InstanceHandle);
template RowSourceRc P::two_texts<165, 167>(InstanceHandle);
template RowSourceRc P::two_texts<166, 169>(InstanceHandle);

// --- Handlers -------------------------------------------------------------------------------------

// The first selector's row goes to slot 7; Global06's row index is not written.
void P::on_selector_1(InstanceHandle self, const CountedText&) {
  const i32 index = self.as<P>().selector_1.core.current_index.get();
  callbacks::invoke(global06(self).callback<7>(), index);
}
// Row 0 is the first choice (the numeric equality of the description), row 1 the other.
void P::on_selector_2(InstanceHandle self, const CountedText&) {
  const i32 index = self.as<P>().selector_2.core.current_index.get();
  kit::set(global06(self).first_choice(), outlined::number_equal(static_cast<f64>(index), 0));
  callbacks::invoke(global06(self).callback<9>());
}
void P::on_selector_3(InstanceHandle self, const CountedText&) { callbacks::invoke(global06(self).callback<9>()); }
void P::on_selector_4(InstanceHandle self, const CountedText&) {
  const i32 index = self.as<P>().selector_4.core.current_index.get();
  kit::set(global06(self).list_4_index(), index);
  callbacks::invoke(global06(self).callback<9>());
}
void P::on_button_1(InstanceHandle self) { callbacks::invoke(global06(self).callback<4>()); }
void P::on_button_2(InstanceHandle self) { callbacks::invoke(global06(self).callback<1>()); }
void P::on_button_3(InstanceHandle self) { callbacks::invoke(global06(self).callback<2>()); }
void P::on_button_4(InstanceHandle self) { callbacks::invoke(global06(self).callback<3>()); }
void P::on_button_5(InstanceHandle self) { callbacks::invoke(global06(self).callback<5>()); }
void P::on_button_6(InstanceHandle self) { callbacks::invoke(global06(self).callback<6>()); }

}  // namespace ui
