// The list pages' handlers on a started main window: the forwards to the global records' callbacks,
// page B's selection toggle, the field edits and page B's fourth trio.
#include <string>
#include <vector>

#include "platform/models/vec_row_source.h"
#include "tests/main_window/fixture.h"

namespace ui::main_window_test {
namespace {

// What the application's handlers were handed, in order.
struct Calls {
  static inline std::vector<std::string> log;
  static void row(const i32& n, const bool& chosen) { log.push_back(std::to_string(n) + (chosen ? "+" : "-")); }
  static void text(const CountedText& t) { log.push_back("text:" + std::string(t.view())); }
};

class SectionHandlers : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Calls::log.clear();
  }
  GlobalContext& globals() { return GlobalContext::of(w().self_ref.context); }
  Global07& g07() { return *globals().global07; }
  Global11& g11() { return *globals().global11; }
  // A click on B's row n as the list reports it (its first row callback).
  void click_b(i32 n) { callbacks::invoke(w().section_b.embedded03.header_action_1, n); }
  std::vector<std::string> log() const { return Calls::log; }
};

using Log = std::vector<std::string>;

// Each step: the callback that fires, then what B's cells and the application see.
struct ToggleStep {
  bool second_callback;  // header_action_2 instead of header_action_1
  i32 row;
  i32 index_after;
  bool selected_after;
  const char* reported;
};
struct ToggleCase {
  const char* name;
  std::vector<ToggleStep> steps;
};
class SelectionToggle : public SectionHandlers, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SelectionToggle, FollowsTheClicks) {
  RootWindow& r = make();
  callbacks::set_plain_handler(g07().callback<5>(), &Calls::row);
  RootSectionB& b = r.section_b;
  for (const ToggleStep& s : GetParam().steps) {
    Calls::log.clear();
    callbacks::invoke(s.second_callback ? b.embedded03.header_action_2 : b.embedded03.header_action_1, s.row);
    EXPECT_EQ(b.int_001.get(), s.index_after) << "after row " << s.row;
    EXPECT_EQ(b.bool_001.get(), s.selected_after) << "after row " << s.row;
    EXPECT_EQ(log(), Log{s.reported});
  }
}
INSTANTIATE_TEST_SUITE_P(
    PageB, SelectionToggle,
    ::testing::Values(
        ToggleCase{"same_row_selects_deselects_selects", {{false, 3, 3, true, "3+"}, {false, 3, 3, false, "3-"},
                                                          {false, 3, 3, true, "3+"}}},
        ToggleCase{"let_go_then_click_selects", {{true, 5, 5, false, "5-"}, {false, 5, 5, true, "5+"}}},
        ToggleCase{"another_row_moves_the_selection", {{false, 2, 2, true, "2+"}, {false, 7, 7, true, "7+"}}},
        // After the init the flag is true with index -1: a click on -1 is the selected row.
        ToggleCase{"the_initial_state_is_row_minus_one_selected", {{false, -1, -1, false, "-1-"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionHandlers, PageARowCallbacksForwardTheRowAndWhetherItIsChosen) {
  RootWindow& r = make();
  // No handler yet: nothing happens, nothing stops.
  callbacks::invoke(r.section_a.embedded03.header_action_1, 4);
  EXPECT_TRUE(log().empty());
  callbacks::set_plain_handler(g11().callback<6>(), &Calls::row);
  callbacks::invoke(r.section_a.embedded03.header_action_1, 4);
  callbacks::invoke(r.section_a.embedded03.header_action_2, 9);
  EXPECT_EQ(log(), (Log{"4+", "9-"}));
}

// The field's edit on each page: the text reaches the application and the global's text cell, and
// the global's current row goes back to 0; with or without a handler.
struct EditCase {
  const char* name;
  bool page_b;
  bool with_handler;
};
class FieldEdit : public SectionHandlers, public ::testing::WithParamInterface<EditCase> {};

TEST_P(FieldEdit, StoresTheTextResetsTheRowAndReports) {
  const EditCase& c = GetParam();
  RootWindow& r = make();
  PropertyCell<CountedText>& text = c.page_b ? g07().cell<1>() : g11().cell<1>();
  PropertyCell<i32>& row = c.page_b ? g07().cell<5>() : g11().current_row();
  auto& field = c.page_b ? g07().callback<4>() : g11().callback<4>();
  if (c.with_handler) callbacks::set_plain_handler(field, &Calls::text);
  row.set(6);
  Embedded04& edited = c.page_b ? r.section_b.embedded04 : r.section_a.embedded04;
  callbacks::invoke(edited.input_line.on_edited, strings::from_slice("abc"));
  EXPECT_EQ(text.get().view(), "abc");
  EXPECT_EQ(row.get(), 0);
  EXPECT_EQ(log(), c.with_handler ? Log{"text:abc"} : Log{});
}
INSTANTIATE_TEST_SUITE_P(Pages, FieldEdit,
                         ::testing::Values(EditCase{"a_with_handler", false, true}, EditCase{"a_without", false, false},
                                           EditCase{"b_with_handler", true, true}, EditCase{"b_without", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The order differs: page A tells the application before it stores the text, page B after.
TEST_F(SectionHandlers, PageATellsBeforeStoringPageBAfter) {
  RootWindow& r = make();
  static PropertyCell<CountedText>* watched = nullptr;
  static std::string seen;
  auto record = +[](const CountedText&) { seen = std::string(watched->get().view()); };
  watched = &g11().cell<1>();
  callbacks::set_plain_handler(g11().callback<4>(), record);
  callbacks::invoke(r.section_a.embedded04.input_line.on_edited, strings::from_slice("new"));
  EXPECT_EQ(seen, "") << "A's text is stored after the call";
  watched = &g07().cell<1>();
  callbacks::set_plain_handler(g07().callback<4>(), record);
  callbacks::invoke(r.section_b.embedded04.input_line.on_edited, strings::from_slice("new"));
  EXPECT_EQ(seen, "new") << "B's text is stored before the call";
}

// Page B's fourth trio hands the first text of Global07's current entry.
RowSourceRc entries_of(std::vector<std::vector<std::string>> rows) {
  RowSourceRc outer = RowSourceRc::make(VecRowSource<RowSourceRc>{});
  for (const auto& row : rows) {
    RowSourceRc inner = RowSourceRc::make(VecRowSource<CountedText>{});
    for (const auto& t : row) inner.as<VecRowSource<CountedText>>().push_back(strings::from_slice(t));
    outer.as<VecRowSource<RowSourceRc>>().push_back(std::move(inner));
  }
  return outer;
}
struct FirstTextCase {
  const char* name;
  bool with_list;
  std::vector<std::vector<std::string>> rows;
  i32 current;
  const char* handed;
};
class FourthTrio : public SectionHandlers, public ::testing::WithParamInterface<FirstTextCase> {};

TEST_P(FourthTrio, HandsTheCurrentEntrysFirstText) {
  const FirstTextCase& c = GetParam();
  RootWindow& r = make();
  callbacks::set_plain_handler(g07().callback<8>(), &Calls::text);
  g07().cell<2>().set(c.with_list ? entries_of(c.rows) : RowSourceRc());
  g07().cell<5>().set(c.current);
  callbacks::invoke(r.section_b.trio_4.activated);
  EXPECT_EQ(log(), Log{std::string("text:") + c.handed});
}
INSTANTIATE_TEST_SUITE_P(
    PageB, FourthTrio,
    ::testing::Values(FirstTextCase{"current_row", true, {{"a", "b"}, {"c", "d"}}, 1, "c"},
                      FirstTextCase{"no_list", false, {}, 0, ""},
                      FirstTextCase{"row_past_the_end", true, {{"a"}}, 1, ""},
                      FirstTextCase{"negative_row", true, {{"a"}}, -1, ""},
                      FirstTextCase{"row_without_entries", true, {{}}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::main_window_test
