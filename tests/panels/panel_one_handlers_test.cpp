// Panel one's handlers, driven through the callback fields the panel's init filled, against the
// application's handlers installed in Global03.
#include "tests/panels/fixture.h"
#include "ui/panels/panel_families.h"

namespace ui::panels_test {
namespace {

// Plays the user by invoking the callback fields of panel one's parts, then looks at three places:
// the calls recorded by the application's handlers, the cells of Global03 and the panel's own
// cells. SetUp installs a recorder in slot 10 only; a test that needs another slot fills it
// itself. Order is part of what is checked, since slot 11 has to run after the cell writes and
// after the trio's own slot.
constexpr char kG7[] = "g3.7", kG8[] = "g3.8", kG9[] = "g3.9", kG10[] = "g3.10";

class PanelOneHandlers : public PanelTest {
 protected:
  // The base SetUp has to come first: it makes the window through which g03() reaches its record.
  void SetUp() override {
    PanelTest::SetUp();
    callbacks::set_plain_handler(g03().callback<10>(), &note_int_bool<kG10>);
  }
  void choose(i32 row) { callbacks::invoke(one().part_p1_93.header_action_1, row); }
  void choose_off(i32 row) { callbacks::invoke(one().part_p1_93.header_action_2, row); }
};

// The row choice: the same row again alternates while the flag is set; another row, or a row
// after the flag was cleared, reports (n, true).
struct ChoiceCase {
  const char* name;
  std::vector<std::pair<bool, i32>> steps;  // true: the first handler, false: the second
  Calls reported;
};
class PanelOneChoice : public PanelOneHandlers, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PanelOneChoice, ReportsRowAndFlag) {
  // The steps share one window, so each sees the row and flag left by the one before.
  for (auto [first, row] : GetParam().steps) first ? choose(row) : choose_off(row);
  EXPECT_EQ(calls(), GetParam().reported);
}
// Row 4 three times: the first differs from the stored row and reports true, the second repeats it
// with the flag set and reports false, the third finds the flag cleared and reports true. The
// second handler clears the flag as well, so choosing row 4 after it gives true.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelOneChoice,
    ::testing::Values(
        ChoiceCase{"same_row_alternates", {{true, 4}, {true, 4}, {true, 4}}, {"g3.10(4,true)", "g3.10(4,false)", "g3.10(4,true)"}},
        ChoiceCase{"another_row", {{true, 4}, {true, 7}}, {"g3.10(4,true)", "g3.10(7,true)"}},
        ChoiceCase{"after_the_second_handler", {{false, 4}, {true, 4}}, {"g3.10(4,false)", "g3.10(4,true)"}},
        ChoiceCase{"minus_one_right_after_init", {{true, -1}}, {"g3.10(-1,false)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelOneHandlers, TheStateCellsStayWritable) {
  EXPECT_TRUE(one().flag_p1_51.get());
  // A fresh panel holds row -1 with the flag set. Choosing -1 first therefore counts as a repeat
  // and reports false.
  EXPECT_EQ(one().index_p1_52.get(), -1);
  choose(3);
  EXPECT_EQ(one().index_p1_52.get(), 3);
  choose(3);
  EXPECT_FALSE(one().flag_p1_51.get());
}

// A model of row models, each inner row a text.
RowSourceRc rows_of(std::vector<std::vector<std::string>> rows) {
  std::vector<RowSourceRc> outer;
  for (const auto& r : rows) {
    std::vector<CountedText> texts;
    for (const auto& t : r) texts.push_back(strings::from_slice(t));
    // Rows are not padded to a common length, so a short row really lacks its later columns.
    outer.push_back(VecRowSource<CountedText>::make(std::span<const CountedText>(texts)));
  }
  return VecRowSource<RowSourceRc>::make(std::span<const RowSourceRc>(outer));
}

Calls seen_texts;
void note_four(const CountedText& a, const CountedText& b, const CountedText& c, const CountedText& d) {
  // The texts are copied into strings, because the handler has them only by reference. Each call
  // replaces the previous four.
  seen_texts = {std::string(a.view()), std::string(b.view()), std::string(c.view()), std::string(d.view())};
}

struct RowCase {
  const char* name;
  i32 row;
  Calls texts;
};
class PanelOneRowTexts : public PanelOneHandlers, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PanelOneRowTexts, TheFourTextsOfTheSelectedRow) {
  kit::set(g03().cell<24>(), rows_of({{"a0", "a1", "a2", "a3", "a4", "a5"}, {"b0", "b1", "b2", "b3"}}));
  kit::set(g03().cell<31>(), GetParam().row);
  // An empty list differs from four empty texts, so the cases expecting four empty texts still
  // fail if the handler is never called.
  seen_texts.clear();
  callbacks::set_plain_handler(g03().callback<2>(), &note_four);
  callbacks::invoke(one().part_p1_95.activated);
  EXPECT_EQ(seen_texts, GetParam().texts);
}
// The third text is column 5: row 0 gives "a5", while row 1 has columns 0 to 3 only and gives the
// empty text. With two rows, index 2 is the first one outside.
INSTANTIATE_TEST_SUITE_P(Panels, PanelOneRowTexts,
                         ::testing::Values(RowCase{"columns_0_1_5_3", 0, {"a0", "a1", "a5", "a3"}},
                                           RowCase{"four_columns_leave_the_third_empty", 1, {"b0", "b1", "", "b3"}},
                                           RowCase{"negative_row", -1, {"", "", "", ""}},
                                           RowCase{"past_the_rows", 2, {"", "", "", ""}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Slot 11 sees what the handler wrote.
i32 seen_code = -7;
Global03* seen_record = nullptr;
// The cell is read while slot 11 runs, so a matching seen_code proves the code was written before
// the call.
void note_code() { seen_code = seen_record->cell<16>().get(); }

struct CodeCase {
  const char* name;
  std::string_view text;
  i32 code;
};
class PanelOneCode : public PanelOneHandlers, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(PanelOneCode, MapsTextsAOrBAndAnyOtherTo0BeforeSlot11) {
  seen_record = &g03();
  callbacks::set_plain_handler(g03().callback<11>(), &note_code);
  callbacks::invoke(one().part_p1_104.core.current_changed, strings::from_slice(GetParam().text));
  EXPECT_EQ(g03().cell<16>().get(), GetParam().code);
  EXPECT_EQ(seen_code, GetParam().code);
  // Code 302 puts the cursor on row 1, 303 on row 2, and 0 on row 0.
  EXPECT_EQ(one().part_p1_104.core.current_index.get(), GetParam().code == 302 ? 1 : GetParam().code == 303 ? 2 : 0)
      << "the cursor's row follows the code";
}
INSTANTIATE_TEST_SUITE_P(Panels, PanelOneCode,
                         ::testing::Values(CodeCase{"text_a", panels::kTextA, 302}, CodeCase{"text_b", panels::kTextB, 303},
                                           CodeCase{"empty", "", 0}, CodeCase{"other", "RGBA", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelOneHandlers, TrioHandlersCallTheirSlotThenSlot11EvenWhenTheFirstIsEmpty) {
  // Static, because an array can be a template argument by address only if it has static storage.
  static constexpr char kG11[] = "g3.11";
  callbacks::set_plain_handler(g03().callback<11>(), &note<kG11>);
  // Slot 7 is still empty here, so this call records g3.11 alone.
  callbacks::invoke(one().part_p1_99.activated);
  callbacks::set_plain_handler(g03().callback<7>(), &note<kG7>);
  callbacks::set_plain_handler(g03().callback<8>(), &note<kG8>);
  callbacks::set_plain_handler(g03().callback<9>(), &note<kG9>);
  callbacks::invoke(one().part_p1_99.activated);
  callbacks::invoke(one().part_p1_100.activated);
  callbacks::invoke(one().part_p1_101.activated);
  // After the lone g3.11 come three pairs. The trios do not follow the slot numbers: parts 99, 100
  // and 101 call slots 7, 9 and 8.
  EXPECT_EQ(calls(), (Calls{kG11, kG7, kG11, kG9, kG11, kG8, kG11}));
}

TEST_F(PanelOneHandlers, CursorsWriteTheirRowAndTextBeforeSlot11) {
  callbacks::invoke(one().part_p1_93.current_row_changed, 5);
  EXPECT_EQ(g03().cell<31>().get(), 5);
  // The handler stores the cursor's row and not the text it is passed, so the row must be set
  // before the invoke.
  kit::set(one().part_p1_102.core.current_index, 2);
  callbacks::invoke(one().part_p1_102.core.current_changed, strings::from_slice("ignored"));
  EXPECT_EQ(g03().cell<22>().get(), 2);
  EXPECT_FALSE(one().part_p1_103.core.wheel_active.get()) << "row 2 is the flag key";
  // This cursor does use its text: it goes to the record's cell and to the cursor's own current
  // text.
  callbacks::invoke(one().part_p1_103.core.current_changed, strings::from_slice("typed"));
  EXPECT_EQ(g03().cell<32>().get().view(), "typed");
  EXPECT_EQ(one().part_p1_103.core.current_text.get().view(), "typed");
}

}  // namespace
}  // namespace ui::panels_test
