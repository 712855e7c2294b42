// model::row_data: the generic row access of a list model, for code that wants one row's value
// whatever the model holds.
//
//   RowSourceRc entries = popup.entries.get();                           // a copy of the cell
//   StringImageRecord e = model::row_data<StringImageRecord>(entries, 2);  // row 2, or the default
//
// No model, a row at or past the end and a row the model has no value for all give the row
// type's default value. The row is tracked through the model's change tracker, so a binding that
// asks follows a change of that row; outside a binding the tracking does nothing. Cost: one
// read_row.
#pragma once

#include "platform/models/row_source.h"
#include "platform/models/row_source_tracker.h"

namespace ui::model {

template <class Row>
Row row_data(const RowSourceRc& model, u64 row) {
  Row value{};
  if (!model) return value;
  models::track_row(model.change_tracker(), row);
  if (!model.read_row(row, &value)) value = Row{};
  return value;
}

}  // namespace ui::model
