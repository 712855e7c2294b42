#include "ui/components/entry_forms/dialog_family.h"

namespace ui {

CountedText DialogFamily::first_choice(GlobalContext& g) {
  const RowSourceRc model = PropertyCell<RowSourceRc>::get_model(&g.global07->cell<kChoiceList>());
  if (!model) return {};
  models::track_row(model.change_tracker(), 0);
  CountedText row;
  if (!model.read_row(0, &row)) return {};
  return row;
}

CountedText DialogFamily::nested_row_text(GlobalContext& g) {
  const RowSourceRc lists = PropertyCell<RowSourceRc>::get_model(&g.global07->cell<kNestedLists>());
  const i32 index = g.global07->cell<kSelectedIndex>().get();
  // A negative index selects nothing: it is not widened into a row number far past the end.
  if (!lists || index < 0) return {};
  const u64 row = static_cast<u64>(index);
  models::track_row(lists.change_tracker(), row);
  RowSourceRc inner;
  if (!lists.read_row(row, &inner) || !inner) return {};
  models::track_row(inner.change_tracker(), 0);
  CountedText text;
  if (!inner.read_row(0, &text)) return {};
  return text;
}

}  // namespace ui
