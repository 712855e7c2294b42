// CharListPopup1's values from Global03 and GlobalTexts, its position, the selectors' lists and
// indices, and the handlers of the five selectors that report their picks.
#include "platform/models/row_data.h"
#include "platform/models/vec_row_source.h"
#include "ui/components/char_lists/char_list_popup1.h"
#include "ui/panels/embedded07/embedded07.h"

namespace ui {
namespace {

using P = CharListPopup1;
namespace S = CharListShape;
namespace F = CharListPopup1Form;

// A new list of static texts.
template <usize N>
RowSourceRc list_of(const std::string_view (&texts)[N]) {
  return make_static_text_list(texts, N);
}

// The option lists agree on the choice mode: its four rows while it is 1, else one row.
bool four_options(P& r) { return outlined::number_equal(static_cast<f64>(r.choice_mode.get()), 1.0); }

}  // namespace

// --- Followed and derived values ----------------------------------------------------------------

RowSourceRc P::bind_fourth_cursor_texts(InstanceHandle self) {
  if (four_options(self.as<P>())) return list_of(kOptionTexts);
  const std::string_view one[1] = {kSingleOption};
  return list_of(one);
}

// Rows 0 to 3 of GlobalTexts' fourth list (each row read through the model's tracker; a missing
// model or row gives the empty text), or the single option text.
RowSourceRc P::bind_fourth_cursor_rows(InstanceHandle self) {
  P& r = self.as<P>();
  GlobalContext& g = kit::globals_of(r.self_ref);
  RowSourceRc made = VecRowSource<CountedText>::make(std::span<const CountedText>{});
  auto& rows = made.as<VecRowSource<CountedText>>();
  if (four_options(r)) {
    const RowSourceRc list = g.global_texts->model(4).get();
    for (u64 row = 0; row < 4; ++row) rows.push_back(model::row_data<CountedText>(list, row));
  } else {
    rows.push_back(g.global_texts->text(kSingleOptionText).get());
  }
  return made;
}

// Centred over panel one: its extent (0 while the panel is gone; it is then not read) and the
// popup's own.
f32 P::bind_popup_x(InstanceHandle self) {
  P& r = self.as<P>();
  return CharListForm::placed<&Embedded07::length_p1_41>(r, r.root.width);
}
f32 P::bind_popup_y(InstanceHandle self) {
  P& r = self.as<P>();
  return CharListForm::placed<&Embedded07::length_p1_61>(r, r.root.height);
}

// --- Selectors ------------------------------------------------------------------------------------

RowSourceRc P::bind_mode_list(InstanceHandle) { return list_of(kModeTexts); }

RowSourceRc P::bind_month_list(InstanceHandle self) {
  return kit::globals_of(self.as<P>().self_ref).global_texts->model(5).get();
}

// A pick in the first selector: the popup keeps it, Global03 learns that a first choice was
// made, and the application is told the text.
void P::on_first_choice_chosen(InstanceHandle self, const CountedText& text) {
  P& r = self.as<P>();
  PropertyCell<CountedText>::set_string(&r.first_choice_text, text);
  kit::set(kit::globals_of(r.self_ref).global03->cell<F::kA.first_choice_made>(), true);
  callbacks::invoke(kit::globals_of(r.self_ref).global03->callback<F::kA.first_choice_chosen>(), text);
}

// A pick in the mode selector: the mode is the picked row, and the option selector starts again
// at its first row.
void P::on_choice_mode_chosen(InstanceHandle self, const CountedText&) {
  P& r = self.as<P>();
  const i32 row = r.cursor3.core.current_index.get();
  kit::set(r.choice_mode, row);
  kit::set(r.cursor4.core.current_index, 0);
}

}  // namespace ui
