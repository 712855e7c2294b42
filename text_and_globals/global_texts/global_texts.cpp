/*
 * Fills the text and list cells of GlobalTexts from static tables and translates between the
 * numberings that reach them. Texts run from 1 to 272 and lists from 1 to 5, while cell numbers
 * count both kinds in declaration order, so cell and text numbers part after the first 70. init
 * writes the texts at once but gives the list cells bindings, whose functions build a new list on
 * each call.
 */
#include "text_and_globals/global_texts/global_texts.h"

#include "platform/core/stop.h"
#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"

namespace ui {
namespace {

#include "text_and_globals/global_texts/global_texts_data.inc"

static_assert(std::size(kTextCellSource) == GlobalTexts::kTextCount);

constexpr usize total_text_bytes() {
  usize total = 0;
  for (u16 s : kTextCellSource) total += kStaticTexts[s].size();
  return total;
}
static_assert(total_text_bytes() == 5207, "the 272 texts hold 5,207 bytes");

// Counts the static texts that at least one cell uses. The break stops at the first match, so a
// shared text counts once: 272 cells on 254 texts means 18 repeats.
constexpr usize distinct_cell_texts() {
  usize distinct = 0;
  for (usize s = 0; s < kStaticTextCount; ++s) {
    for (u16 used : kTextCellSource) {
      if (used == s) {
        ++distinct;
        break;
      }
    }
  }
  return distinct;
}
static_assert(distinct_cell_texts() == 254, "254 static texts serve the 272 text cells");

struct ListRows {
  const u16* rows;
  usize count;
};
constexpr ListRows kLists[GlobalTexts::kModelCount] = {
    {kListRows01, std::size(kListRows01)}, {kListRows02, std::size(kListRows02)},
    {kListRows03, std::size(kListRows03)}, {kListRows04, std::size(kListRows04)},
    {kListRows05, std::size(kListRows05)},
};

// Builds list k (1-based): a new text list whose rows are made from the list's static texts.
RowSourceRc build_list(usize k) {
  const ListRows& list = kLists[k - 1];
  // One slot is filled for each row, so 12 rows is the longest list this can build.
  std::string_view rows[12];
  for (usize r = 0; r < list.count; ++r) rows[r] = kStaticTexts[list.rows[r]];
  return make_static_text_list(rows, list.count);
}

}  // namespace

RowSourceRc make_static_text_list(const std::string_view* rows, usize count) {
  RowSourceRc model = VecRowSource<CountedText>::make(std::span<const CountedText>{});
  auto& list = model.as<VecRowSource<CountedText>>();
  for (usize r = 0; r < count; ++r) list.push_back(strings::from_slice(rows[r]));
  return model;
}

// Text numbers run on across three arrays starting at 1, 71 and 187: text 71 is element 0 of field
// 5, and text 272 is element 85 of field 7.
GlobalTexts::TextCell& GlobalTexts::text(usize n) {
  if (n < 1 || n > kTextCount) panic::index_out_of_bounds(n, kTextCount + 1);
  if (n <= 70) return fields.get<0>()[n - 1];
  if (n <= 186) return fields.get<5>()[n - 71];
  return fields.get<7>()[n - 187];
}

GlobalTexts::ModelCell& GlobalTexts::model(usize k) {
  switch (k) {
    case 1: return fields.get<1>();
    case 2: return fields.get<2>();
    case 3: return fields.get<3>();
    case 4: return fields.get<4>();
    case 5: return fields.get<6>();
    default: panic::index_out_of_bounds(k, kModelCount + 1);
  }
}

GlobalTexts::TextCell* GlobalTexts::text_cell(usize c) {
  // Has to come first: the subtractions below would turn a list's cell number into some other
  // text, such as 191 into text 186. For text cells, 75 gives text 71 and 192 gives text 187.
  if (!is_text_cell(c)) return nullptr;
  if (c <= 70) return &text(c);
  if (c <= 190) return &text(c - 4);
  return &text(c - 5);
}

std::string_view GlobalTexts::static_text(usize n) {
  if (n < 1 || n > kTextCount) panic::index_out_of_bounds(n, kTextCount + 1);
  return kStaticTexts[kTextCellSource[n - 1]];
}

usize GlobalTexts::list_row_count(usize k) {
  if (k < 1 || k > kModelCount) panic::index_out_of_bounds(k, kModelCount + 1);
  return kLists[k - 1].count;
}

std::string_view GlobalTexts::list_row_text(usize k, usize row) {
  const usize n = list_row_count(k);
  // Rows count from 0, unlike lists, whose number list_row_count has already checked.
  if (row >= n) panic::index_out_of_bounds(row, n);
  return kStaticTexts[kLists[k - 1].rows[row]];
}

void GlobalTexts::init(GlobalRef<GlobalTexts> self, ContextCore* context) {
  GlobalTexts& t = *self;
  t.back_reference().set_once(context);
  using Closure = GlobalBindingBox::Closure<RowSourceRc, GlobalTexts>;
  auto bind = [&](ModelCell& cell, Closure closure) {
    // The binding sits in a cell of the object it refers to, so it gets a weak reference; a strong
    // one would keep the object alive through itself.
    install_global_binding<RowSourceRc, GlobalTexts>(&cell, self.downgrade(), closure);
  };
  auto set_texts = [&](usize first, usize last) {
    for (usize n = first; n <= last; ++n) TextCell::set_string(&t.text(n), strings::from_slice(static_text(n)));
  };
  // Declaration order: texts of cells 1-70, the four models, texts of 75-190, the fifth model,
  // texts of 192-277.
  set_texts(1, 70);
  bind(t.model(1), &list_01);
  bind(t.model(2), &list_02);
  bind(t.model(3), &list_03);
  bind(t.model(4), &list_04);
  set_texts(71, 186);
  bind(t.model(5), &list_05);
  set_texts(187, 272);
  // `self` goes here: the caller's extra strong reference is released.
}

// The list is built from static texts alone; self is not read, only released before returning. The
// other four builders work the same way.
RowSourceRc GlobalTexts::list_01(GlobalRef<GlobalTexts> self) {
  RowSourceRc list = build_list(1);
  self.reset();
  return list;
}
RowSourceRc GlobalTexts::list_02(GlobalRef<GlobalTexts> self) {
  RowSourceRc list = build_list(2);
  self.reset();
  return list;
}
RowSourceRc GlobalTexts::list_03(GlobalRef<GlobalTexts> self) {
  RowSourceRc list = build_list(3);
  self.reset();
  return list;
}
RowSourceRc GlobalTexts::list_04(GlobalRef<GlobalTexts> self) {
  RowSourceRc list = build_list(4);
  self.reset();
  return list;
}
RowSourceRc GlobalTexts::list_05(GlobalRef<GlobalTexts> self) {
  RowSourceRc list = build_list(5);
  self.reset();
  return list;
}

}  // namespace ui
