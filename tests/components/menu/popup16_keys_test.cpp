// Popup16's key handler: the highlight steps over a separator one row ahead and wraps at both ends;
// activation and submenus from the keys, the close key, on menus of every shape.
#include "tests/components/menu/menu_fixture.h"

namespace ui::kit_test {
namespace {

// Lets a case table name a key by a short value; text_of gives the text that is passed to press.
enum class K : u8 { previous, next, activate, submenu, close, other };
// The switch has no default on purpose of nothing but the enum's six values; the empty text after
// it is reached only by a value outside them.
std::string_view text_of(K k) {
  switch (k) {
    case K::previous: return Popup16::kKeyPrevious;
    case K::next: return Popup16::kKeyNext;
    case K::activate: return Popup16::kKeyActivate;
    case K::submenu: return Popup16::kKeySubmenu;
    case K::close: return Popup16::kKeyClose;
    case K::other: return "x";
  }
  return "";
}

// A menu shape as letters: 'e' enabled entry, 's' separator, 'd' disabled entry.
std::vector<StringImageRecord> rows_of(std::string_view shape) {
  // Labels come from the position in the shape, not from a running count of entries, so "ese"
  // gives A, a separator and C. A letter other than 's' or 'd' makes an enabled entry.
  std::vector<StringImageRecord> rows;
  for (usize i = 0; i < shape.size(); ++i) {
    const std::string label = std::string(1, static_cast<char>('A' + i));
    if (shape[i] == 's') rows.push_back(separator());
    else rows.push_back(entry(label, shape[i] == 'd' ? u32{kDisabled} : 0u));
  }
  return rows;
}

// One key press: the highlight starts at from and must end at want, where -1 means no row. Neither
// number has to name an existing row. With shape "ee" and from 7, previous gives 6, because a step
// back is not clamped to the model, while next looks at 8, past the end, and wraps to 0.
struct MoveCase {
  const char* name;
  std::string_view shape;
  i32 from;
  K key;
  i32 want;
};

class KeyMoves : public MenuTest, public ::testing::WithParamInterface<MoveCase> {};

// Traces of the step: in "esse" next from 0 finds a separator at 1 and lands on 2, also a
// separator, since the row beyond is not examined. In "ees" next from 1 skips the separator at 2
// and gives 3, one past the last row, because the wrap is not tried again after a skip. In "see"
// previous from 1 skips row 0 and gives -1.
TEST_P(KeyMoves, StepLooksOneRowAheadAndWraps) {
  const MoveCase& c = GetParam();
  const std::vector<StringImageRecord> rows = rows_of(c.shape);
  model = RowSourceRc::make(VecRowSource<StringImageRecord>(std::span<const StringImageRecord>(rows)));
  // The popup is only created, not opened, so the handler is tested on its cells and its model
  // without a show step.
  menu = unwrap(Popup16::create(context));
  Popup16& p = popup();
  PropertyCell<RowSourceRc>::set_model(&p.entries, model);
  kit::set(p.highlighted_index, c.from);
  // Set beforehand so that the check at the end proves the key press cleared it; a fresh popup
  // already has the flag false.
  kit::set(p.timer_running, true);
  // 1 means the handler accepted the key. Moves accept even when there are no rows to move over.
  EXPECT_EQ(press(text_of(c.key)), 1u);
  EXPECT_EQ(p.highlighted_index.get(), c.want);
  EXPECT_FALSE(p.timer_running.get());
}

// The step looks at the one row it would land on: a separator there is stepped over to the row
// beyond it, whatever that row is; a wrap lands on the row at the other end as it is.
INSTANTIATE_TEST_SUITE_P(
    Popup16, KeyMoves,
    ::testing::Values(MoveCase{"next_from_none", "eee", -1, K::next, 0},
                      MoveCase{"next_steps", "eee", 0, K::next, 1},
                      MoveCase{"next_wraps", "eee", 2, K::next, 0},
                      MoveCase{"previous_steps", "eee", 2, K::previous, 1},
                      MoveCase{"previous_wraps", "eee", 0, K::previous, 2},
                      MoveCase{"previous_from_none_wraps", "eee", -1, K::previous, 2},
                      MoveCase{"next_over_separator", "ese", 0, K::next, 2},
                      MoveCase{"previous_over_separator", "ese", 2, K::previous, 0},
                      MoveCase{"next_onto_the_second_of_two_separators", "esse", 0, K::next, 2},
                      MoveCase{"previous_onto_the_second_of_two_separators", "esse", 3, K::previous, 1},
                      MoveCase{"next_from_none_over_leading_separator", "see", -1, K::next, 1},
                      MoveCase{"previous_over_leading_separator_gives_none", "see", 1, K::previous, -1},
                      MoveCase{"next_over_trailing_separator_passes_the_last_row", "ees", 1, K::next, 3},
                      MoveCase{"next_wrap_lands_on_a_leading_separator", "see", 2, K::next, 0},
                      MoveCase{"previous_wrap_lands_on_a_trailing_separator", "ees", 0, K::previous, 2},
                      MoveCase{"disabled_rows_are_reached", "ede", 0, K::next, 1},
                      MoveCase{"no_rows_next_gives_row_zero", "", -1, K::next, 0},
                      MoveCase{"no_rows_previous_gives_none", "", -1, K::previous, -1},
                      MoveCase{"no_rows_previous_from_a_gone_row", "", 3, K::previous, 2},
                      MoveCase{"only_separators_next", "sss", -1, K::next, 1},
                      MoveCase{"highlight_past_a_shrunk_model_next", "ee", 7, K::next, 0},
                      MoveCase{"highlight_past_a_shrunk_model_previous", "ee", 7, K::previous, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// No model is set here, so the highlight stays at -1 and both keys have no entry to act on. They
// are still accepted, unlike the close key, which returns 0.
TEST_F(MenuTest, KeysOnAnEmptyMenuAcceptAndDoNothing) {
  menu = unwrap(Popup16::create(context));
  for (const K k : {K::activate, K::submenu}) EXPECT_EQ(press(text_of(k)), 1u);
  EXPECT_EQ(popup().highlighted_index.get(), -1);
  EXPECT_TRUE(take_log().empty());
}

// The three presses differ only in the highlight: a disabled row, an index beyond the two rows,
// then an enabled row. take_log empties the log as it returns it, so the last comparison sees the
// final press alone.
TEST_F(MenuTest, TheActivateKeyReportsAnEnabledEntryAndRefusesOthers) {
  Popup16& p = open({entry("Cut"), entry("Copy", kDisabled)});
  kit::set(p.highlighted_index, 1);
  EXPECT_EQ(press(text_of(K::activate)), 1u);
  EXPECT_TRUE(take_log().empty());
  // The highlight may hold an index without a row, so activation has to check the range before it
  // reads an entry.
  kit::set(p.highlighted_index, 5);
  EXPECT_EQ(press(text_of(K::activate)), 1u);
  EXPECT_TRUE(take_log().empty()) << "a highlight outside the rows";
  kit::set(p.highlighted_index, 0);
  EXPECT_EQ(press(text_of(K::activate)), 1u);
  EXPECT_EQ(take_log(), (std::vector<std::string>{"activated Cut", "close"}));
}

// The key needs an entry that has sub-entries and is enabled: row 0 fails the first condition, row
// 1 the second, and row 2 meets both. The hover timer differs, as it opens the submenu of a
// disabled entry too.
TEST_F(MenuTest, TheSubmenuKeyOpensItBesideTheHighlightedRow) {
  Popup16& p = open({entry("Plain"), entry("Off", kSub | kDisabled), entry("More", kSub)});
  kit::set(p.highlighted_index, 0);
  EXPECT_EQ(press(text_of(K::submenu)), 1u);
  kit::set(p.highlighted_index, 1);
  EXPECT_EQ(press(text_of(K::submenu)), 1u);
  // An id of 0 stands for no open submenu.
  EXPECT_EQ(p.menu_item.sub_popup_id, 0u);
  EXPECT_TRUE(take_log().empty());
  // Moving the highlight by key writes the row's y, where the submenu then stands.
  EXPECT_EQ(press(text_of(K::next)), 1u);
  ASSERT_EQ(p.highlighted_index.get(), 2);
  const f32 row_y = row(2).frame.content.anchor.get().second;
  EXPECT_EQ(p.highlighted_y.get(), row_y);
  EXPECT_EQ(press(text_of(K::submenu)), 1u);
  ASSERT_NE(p.menu_item.sub_popup_id, 0u);
  // The popup is placed relative to the menu item, so the item's own origin is taken off the row's
  // y; without that the offset would be counted twice.
  EXPECT_EQ(window->last_popup().position.y, row_y - p.menu_item_origin.get().second);
  EXPECT_EQ(take_log(), (std::vector<std::string>{"sub_menu More"}));
}

// The close key has an effect and still returns 0, so a caller cannot read 0 as "nothing
// happened". An unknown key also returns 0 but logs nothing.
TEST_F(MenuTest, TheCloseKeyAsksToCloseAndLeavesTheKeyToOthers) {
  open({entry("Cut")});
  EXPECT_EQ(press(text_of(K::close)), 0u);
  EXPECT_EQ(take_log(), (std::vector<std::string>{"close"}));
  kit::set(popup().timer_running, true);
  EXPECT_EQ(press(text_of(K::other)), 0u);
  EXPECT_FALSE(popup().timer_running.get()) << "every key clears the flag first";
  EXPECT_TRUE(take_log().empty());
}

// The highlight is a plain index that can outlive the rows it was set for. Both keys therefore
// have to check it against the present row count, and not against the one at the time it was set.
TEST_F(MenuTest, RowsChangingUnderTheHighlightKeepTheMenuConsistent) {
  Popup16& p = open({entry("A"), entry("B"), entry("C")});
  kit::set(p.highlighted_index, 2);
  model.as<VecRowSource<StringImageRecord>>().remove(1, 2);
  EXPECT_EQ(press(text_of(K::activate)), 1u);
  EXPECT_TRUE(take_log().empty()) << "row 2 is gone";
  // From 2 the next row would be 3, which is past the end of the shortened model, so the step
  // wraps to 0.
  EXPECT_EQ(press(text_of(K::next)), 1u);
  EXPECT_EQ(p.highlighted_index.get(), 0);
  model.as<VecRowSource<StringImageRecord>>().assign({separator()});
  // With one row left, next from 0 looks at 1, past the end, and wraps to 0. The separator test
  // applies to a step and not to a wrap.
  EXPECT_EQ(press(text_of(K::next)), 1u);
  EXPECT_EQ(p.highlighted_index.get(), 0) << "the wrap lands on the separator";
  EXPECT_EQ(row_count(), 1u);
}

}  // namespace
}  // namespace ui::kit_test
