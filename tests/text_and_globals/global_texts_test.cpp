/*
 * Checks the fixed content of the window's global texts record: 272 text cells and five list
 * models, compared with tables of byte lengths and of cells that hold equal texts. Two numberings
 * are in use and must not be mixed. Cell numbers run from 1 to 277 and include the model cells 71
 * to 74 and 191, while text numbers run from 1 to 272 and skip them. The tests read through the
 * cells' own getters, and the last one drops the context to show that a model taken from it lives
 * on.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/text/strings.h"
#include "tests/text_and_globals/globals_fixture.h"

namespace ui {
namespace {

using testing::GlobalsTest;
using TextCell = GlobalTexts::TextCell;
using ModelCell = GlobalTexts::ModelCell;

// The stated byte lengths of the text cells, in cell order (the model cells skipped).
const std::vector<usize> kStatedLengths = {
    51, 8, 5, 15, 25, 36, 11, 16, 8, 14, 6, 12, 7, 22, 5, 11, 16, 6, 12, 7, 31, 6, 7, 19, 28, 17, 23, 22, 23, 14,
    6, 18, 24, 10, 7, 2, 16, 10, 6, 6, 13, 16, 12, 13, 17, 17, 25, 7, 18, 26, 17, 16, 5, 14, 11, 6, 9, 12, 17, 16,
    5, 17, 6, 5, 15, 6, 16, 16, 10, 6,
    // cells 75-190
    22, 73, 6, 10, 7, 9, 13, 5, 10, 7, 9, 18, 25, 26, 8, 72, 5, 15, 5, 13, 18, 20, 31, 43, 17, 4, 5, 6, 12, 16, 27,
    42, 67, 12, 13, 17, 18, 15, 22, 12, 13, 34, 13, 10, 8, 24, 36, 8, 21, 55, 17, 5, 7, 13, 12, 21, 42, 64, 6, 20,
    8, 39, 30, 45, 5, 11, 24, 24, 13, 23, 3, 24, 16, 87, 18, 9, 12, 13, 12, 7, 13, 12, 14, 5, 10, 11, 13, 7, 12, 15,
    24, 9, 3, 13, 36, 23, 3, 29, 30, 30, 2, 5, 18, 8, 14, 19, 12, 5, 6, 13, 4, 9, 22, 10, 12, 3,
    // cells 192-277
    11, 26, 11, 9, 17, 7, 10, 6, 10, 32, 26, 28, 28, 30, 18, 28, 24, 22, 17, 21, 17, 15, 11, 16, 24, 27, 14, 11, 70,
    11, 21, 18, 16, 17, 48, 22, 46, 19, 18, 18, 20, 21, 44, 17, 33, 25, 23, 19, 18, 18, 7, 10, 11, 28, 16, 12, 14,
    33, 24, 11, 13, 7, 6, 10, 77, 42, 55, 68, 61, 76, 33, 43, 34, 35, 43, 36, 46, 58, 19, 24, 12, 25, 17, 10, 31, 4};

// Groups of cells (numbered with the model cells) that hold one static text.
const std::vector<std::vector<usize>> kSharedCells = {
    {4, 213}, {7, 214}, {8, 215}, {10, 218}, {16, 221}, {18, 102, 183}, {26, 196}, {49, 240, 241},
    {56, 63}, {57, 186}, {64, 176}, {70, 199}, {145, 171}, {159, 188}, {192, 251}, {197, 253}};

TEST_F(GlobalsTest, TextCellsHoldTextsOfTheStatedLengths) {
  // Stops the test here if the table has another size, since the loop below indexes it without a
  // check.
  ASSERT_EQ(kStatedLengths.size(), 272u);
  GlobalTexts& t = *g().global_texts;
  usize total = 0;
  // Here n is a text number. Up to 70 it equals the cell number, from 71 to 186 the cell is n + 4,
  // and from 187 on it is n + 5: text 187 is cell 192.
  for (usize n = 1; n <= 272; ++n) {
    SCOPED_TRACE(n);
    const CountedText text = TextCell::get_shared(&t.text(n));
    EXPECT_EQ(text.size(), kStatedLengths[n - 1]);
    EXPECT_FALSE(text.empty());
    total += text.size();
  }
  // A second guard on the table: a length changed alike in the table and in the record passes the
  // check per cell but alters this sum.
  EXPECT_EQ(total, 5207u);
  EXPECT_EQ(t.text_cell(85), &t.text(81)) << "cell 85 is the 81st text";
  // Asking for a model cell by its number gives null, not the nearest text.
  EXPECT_EQ(t.text_cell(71), nullptr);
  EXPECT_EQ(t.text_cell(191), nullptr);
}

TEST_F(GlobalsTest, SharingGroupsHoldEqualTextsAndNothingElseDoes) {
  GlobalTexts& t = *g().global_texts;
  std::set<usize> grouped;
  for (const auto& group : kSharedCells) {
    for (usize c : group) {
      grouped.insert(c);
      EXPECT_EQ(TextCell::get_shared(t.text_cell(c)), TextCell::get_shared(t.text_cell(group[0]))) << c;
    }
  }
  // Distinct static texts have distinct bytes: 254 different values among the 272 cells.
  std::set<std::string_view> distinct;
  // Keeps each text alive while the set holds views into its bytes.
  std::vector<CountedText> held;
  for (usize n = 1; n <= 272; ++n) {
    held.push_back(TextCell::get_shared(&t.text(n)));
    distinct.insert(held.back().view());
  }
  // The groups have 34 cells in 16 groups, so sharing removes 34 - 16 = 18 values, and 272 - 18 =
  // 254. One more equal pair anywhere, even between two groups, would lower the number. A text
  // added to or taken out of a group changes it too.
  EXPECT_EQ(distinct.size(), 254u);

  // A write to one member of a group leaves the others as they were.
  TextCell::set_string(t.text_cell(102), strings::from_slice("written"));
  // The write gives cell 102 a new text and must not touch the bytes it had in common with cells
  // 18 and 183, which still read as 6 bytes.
  EXPECT_EQ(TextCell::get_shared(t.text_cell(102)), "written");
  EXPECT_EQ(TextCell::get_shared(t.text_cell(18)), TextCell::get_shared(t.text_cell(183)));
  EXPECT_EQ(TextCell::get_shared(t.text_cell(18)).size(), 6u);
}

// model counts from 1, as the record does; row_lengths holds the byte length of each row, and its
// size is the expected row count.
struct ListCase {
  const char* name;
  usize model;
  std::vector<usize> row_lengths;
};

class FixedLists : public GlobalsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(FixedLists, ReadsGiveOneModelWithTheStatedRows) {
  const ListCase& k = GetParam();
  ModelCell& cell = g().global_texts->model(k.model);
  const RowSourceRc first = ModelCell::get_model(&cell);
  ASSERT_TRUE(first);
  EXPECT_EQ(ModelCell::get_model(&cell), first) << "the same model object on every read";
  // Must hold before the loop, which takes its range from the table and not from the model.
  ASSERT_EQ(first.count_rows(), k.row_lengths.size());
  for (usize r = 0; r < k.row_lengths.size(); ++r) {
    CountedText row;
    ASSERT_TRUE(first.read_row(r, &row));
    EXPECT_EQ(row.size(), k.row_lengths[r]) << r;
  }
  CountedText past;
  // Rows count from 0, so the row count is the first index past the end: list_01 has rows 0 to 6,
  // and reading row 7 returns false.
  EXPECT_FALSE(first.read_row(k.row_lengths.size(), &past));
}

INSTANTIATE_TEST_SUITE_P(Globals, FixedLists,
                         ::testing::Values(ListCase{"list_01", 1, {2, 2, 3, 2, 2, 2, 2}},
                                           ListCase{"list_02", 2, {11, 9, 9}},
                                           ListCase{"list_03", 3, {5, 4, 5, 6, 2}},
                                           ListCase{"list_04", 4, {7, 4, 5, 19, 4}},
                                           ListCase{"list_05", 5, {8, 4, 6, 9, 3, 8, 6, 9, 9, 12, 8, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalsTest, ListRowsShareTheStatedStaticTexts) {
  GlobalTexts& t = *g().global_texts;
  // The list number counts from 1 and the row from 0, so row(2, 2) is the third row of the second
  // list.
  auto row = [&](usize model, usize r) {
    CountedText out;
    EXPECT_TRUE(ModelCell::get_model(&t.model(model)).read_row(r, &out));
    return out;
  };
  EXPECT_EQ(row(2, 2), TextCell::get_shared(t.text_cell(85))) << "list_02's third row is cell 85's text";
  EXPECT_EQ(row(3, 1), row(4, 1));
  EXPECT_EQ(row(3, 2), row(4, 2));
  EXPECT_NE(row(3, 0), row(4, 0));
}

TEST_F(GlobalsTest, AListOutlivesItsRecordAndReleasesItsRows) {
  RowSourceRc kept = ModelCell::get_model(&g().global_texts->model(5));
  // Drops the context early; the fixture's TearDown then resets an empty one. Its allocation check
  // runs after kept and r have left scope, and that is what shows that the rows were released.
  context = ContextRef();  // the records go; the reader's model stays
  EXPECT_EQ(kept.count_rows(), 12u);
  CountedText r;
  EXPECT_TRUE(kept.read_row(11, &r));
  EXPECT_EQ(r.size(), 9u);
}

}  // namespace
}  // namespace ui
