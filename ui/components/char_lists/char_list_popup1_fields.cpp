// CharListPopup1's commit and cancel.
#include "platform/models/row_data.h"
#include "text_and_globals/composer/text_composer.h"
#include "ui/components/char_lists/char_list_popup1.h"

namespace ui {
namespace {

using P = CharListPopup1;
namespace S = CharListShape;
namespace F = CharListPopup1Form;

}  // namespace

// The commit. Both fields are checked and their flags written first (a click with two good numbers
// clears flags an earlier click set); a field that is empty, does not read as a number from 0 to
// its limit, or reads as a negative one is flagged, and the commit stops with the popup open and
// nothing reported. Otherwise the three texts, and the composed one (year, month row, day, hour,
// minute), go to Global03's commit slot, and the popup closes, also when no handler is there. A
// popup that its panel no longer shows (closed by an earlier commit or replaced) reports nothing.
void P::on_commit_clicked(InstanceHandle self) {
  P& r = self.as<P>();
  if (!is_shown(r)) return;
  S::TypedNumber first{}, second{};
  {
    const CountedText text = r.first_number_text.get();
    first = S::typed_number(text, F::kFirstNumberLimit);
    kit::set(r.first_number_empty, !first.accepted);
  }
  {
    const CountedText text = r.second_number_text.get();
    second = S::typed_number(text, F::kSecondNumberLimit);
    kit::set(r.second_number_empty, !second.accepted);
  }
  if (r.first_number_empty.get()) return;
  if (r.second_number_empty.get()) return;
  GlobalContext& g = kit::globals_of(r.self_ref);
  {
    CountedText s1 = r.first_choice_text.get();
    CountedText s2 = r.second_choice_text.get();
    CountedText s3;
    {
      const RowSourceRc texts = r.fourth_cursor_texts.get();
      const i32 row = r.cursor4.core.current_index.get();
      // A negative row names no row: sign-extended, it lies past every model's end.
      s3 = model::row_data<CountedText>(texts, static_cast<u64>(static_cast<i64>(row)));
    }
    const i32 a = r.first_part_value.get();
    const i32 b = r.cursor6.core.current_index.get();
    const i32 c = r.third_part_value.get();
    CountedText s4 = TextComposer::compose_numeric_text(&*g.global03, F::year_of_row(a), b, c, first.value, second.value);
    callbacks::invoke(g.global03->callback<F::kA.committed>(), std::move(s1), std::move(s2), std::move(s3),
                      std::move(s4));
  }
  close_popup(r);
}

void P::on_cancel_clicked(InstanceHandle self) { close_popup(self.as<P>()); }

}  // namespace ui
