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

// The commit. The shared checks first (char_list_shape.h: the emptiness flags, then each text
// against its limit); a commit they stop reports nothing and leaves the popup open. Otherwise the
// three texts, and the composed one (year, month row, day, hour, minute; a text that does not
// parse counts as 0), go to Global03's commit slot, and the popup closes, also when no handler is
// there. It runs whatever the panel's id says: a popup that is still held after its close (or its
// replacement) reports again, and its close then leaves the panel's id and any newer popup alone.
void P::on_commit_clicked(InstanceHandle self) {
  P& r = self.as<P>();
  if (!S::numbers_pass(r)) return;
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
    const i32 d = S::typed_number(r.first_number_text.get());
    const i32 e = S::typed_number(r.second_number_text.get());
    CountedText s4 = TextComposer::compose_numeric_text(&*g.global03, F::year_of_row(a), b, c, d, e);
    callbacks::invoke(g.global03->callback<F::kA.committed>(), std::move(s1), std::move(s2), std::move(s3),
                      std::move(s4));
  }
  close_popup(r);
}

void P::on_cancel_clicked(InstanceHandle self) { close_popup(self.as<P>()); }

}  // namespace ui
