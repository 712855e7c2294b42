// The text in one column of one row of a model whose rows are models of texts (the application's
// tables of entries): the row read from the outer model, then the column from the row's own model,
// each read tracked through its model's change tracker, so a binding that asks follows a change
// of the row or of the entry.
//
//   CountedText t = kit::row_column_text(rows, current_row, 4);   // the empty text when missing
//
// No model, a row the model does not give, a row without a model of its own, a column that row
// does not give: the empty text. A negative row number names no row: it is not handed to the
// model at all (widened with its sign it would be a huge row number, and an application model
// that indexes without checking would read past its rows).
#pragma once

#include "platform/models/row_data.h"
#include "platform/text/counted.h"

namespace ui::kit {

inline CountedText row_column_text(const RowSourceRc& rows, i32 row, u64 column) {
  if (!rows || row < 0) return CountedText();
  const RowSourceRc entries = model::row_data<RowSourceRc>(rows, static_cast<u64>(row));
  return model::row_data<CountedText>(entries, column);
}

}  // namespace ui::kit
