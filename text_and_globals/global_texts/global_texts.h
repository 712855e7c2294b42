// GlobalTexts: the window's table of fixed texts, the eighth global record.
//
//   GlobalTexts& t = *ctx.global_texts;
//   PropertyCell<CountedText>::get_shared(&t.text(4))    // the 4th text; the same bytes as text 208
//   PropertyCell<RowSourceRc>::get_model(&t.model(2))    // list_02's three rows; the same model
//                                                        // object on every read
//
// 277 cells in declaration order: texts (cells 1-70), four list models (71-74), texts (75-190),
// a list model (191), texts (192-277); then the back reference (no callback slots). Texts are
// numbered 1 to 272 in that order, the models 1 to 5. Each text cell is set once from its static
// text; each model cell is bound to one of list_01 .. list_05, which read no cell, so the first
// read builds the list and every later read returns that same object.
#pragma once

#include <string_view>

#include "runtime/properties/global_binding.h"
#include "runtime/properties/property_cell.h"
#include "text_and_globals/globals/back_reference.h"
#include "text_and_globals/globals/field_list.h"

namespace ui {

struct GlobalTexts {
  using TextCell = PropertyCell<CountedText>;
  using ModelCell = PropertyCell<RowSourceRc>;

  static constexpr usize kTextCount = 272;
  static constexpr usize kModelCount = 5;

  FieldList<FieldArray<TextCell, 70>,                          // cells 1-70
            ModelCell, ModelCell, ModelCell, ModelCell,        // cells 71-74
            FieldArray<TextCell, 116>,                         // cells 75-190
            ModelCell,                                         // cell 191
            FieldArray<TextCell, 86>,                          // cells 192-277
            ContextBackRef>
      fields;

  // Text number n (1 to 272, list models not counted).
  TextCell& text(usize n);
  // List model number k (1 to 5): cells 71, 72, 73, 74 and 191.
  ModelCell& model(usize k);
  // Cell number c (1 to 277) when it is a text cell; null for the five model cells. Readers that
  // name their texts by cell use this, not text(): past cell 70 the two numbers differ.
  TextCell* text_cell(usize c);
  static constexpr bool is_text_cell(usize c) noexcept {
    return (c >= 1 && c <= 70) || (c >= 75 && c <= 190) || (c >= 192 && c <= 277);
  }
  ContextBackRef& back_reference() noexcept { return fields.get<8>(); }

  // The static text that text number n is set from.
  static std::string_view static_text(usize n);
  // The static texts of list k's rows, in row order.
  static usize list_row_count(usize k);
  static std::string_view list_row_text(usize k, usize row);

  // Sets the back reference (weak count of `context` +1, unless set already), every text cell
  // from its static text and every model cell's binding, in declaration order; then releases
  // `self`, the strong reference the caller raised for the call.
  static void init(GlobalRef<GlobalTexts> self, ContextCore* context);

  // The closures of the five model cells: each builds a new list of static texts.
  static RowSourceRc list_01(GlobalRef<GlobalTexts> self);
  static RowSourceRc list_02(GlobalRef<GlobalTexts> self);
  static RowSourceRc list_03(GlobalRef<GlobalTexts> self);
  static RowSourceRc list_04(GlobalRef<GlobalTexts> self);
  static RowSourceRc list_05(GlobalRef<GlobalTexts> self);
};

// A list model of texts, the kind the fixed lists and the empty text lists of the global records
// are: a counted model whose rows are CountedText values.
RowSourceRc make_static_text_list(const std::string_view* rows, usize count);

}  // namespace ui
