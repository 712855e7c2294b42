// Panel two's opener of Popup14 on a started main window: where it shows the popup, the focus it
// gives, the previous popup it closes, the counts it leaves on the panel, and a panel dropped with
// the popup shown.
#include "tests/components/list_rows/popup14_fixture.h"

namespace ui::popup14_test {
namespace {

u32 weak_of(const InstanceHandle& h) { return h.header()->weak; }

TEST_F(Popup14Test, OpeningShowsOverThePanelAndFocusesTheKeyItem) {
  set_rows({"a"});
  set_states({});
  ASSERT_EQ(panel().popup_id_p2_80, 0u);
  Popup14& p = open();
  const PopupId id = panel().popup_id_p2_80;
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(window().internals.closed_popups.empty()) << "nothing to close at the first opening";
  const ShownPopup& s = window().internals.state.shown_popups.back();
  EXPECT_EQ(s.id, id);
  EXPECT_EQ(s.placement_policy, 2u);
  EXPECT_EQ(s.owner, root.header());
  EXPECT_EQ(s.owner_index, Embedded10::kTreeIndex);
  EXPECT_FALSE(s.flag);
  EXPECT_EQ(s.position.x, p.popup_x.get());
  const FocusCall& f = window().internals.state.focus_calls.back();
  EXPECT_EQ(f.component, record()->component.header());
  EXPECT_EQ(f.index, 3u);
  EXPECT_TRUE(f.set);
  EXPECT_EQ(f.reason, 0u);
}

TEST_F(Popup14Test, ASecondOpeningClosesTheFirstAndKeepsTheNewId) {
  set_rows({"a"});
  set_states({});
  open();
  const PopupId first = panel().popup_id_p2_80;
  open();
  const PopupId second = panel().popup_id_p2_80;
  EXPECT_NE(second, first);
  ASSERT_EQ(window().internals.closed_popups.size(), 1u);
  EXPECT_EQ(window().internals.closed_popups[0], first);
  EXPECT_EQ(window().internals.popups.size(), 1u);
  EXPECT_TRUE(is_shown());
}

TEST_F(Popup14Test, OpeningsLeaveThePanelsWeakCountAsTheyFoundIt) {
  set_rows({"a"});
  set_states({});
  // A first opening makes what the panel builds on demand (its cells' bindings, its conditional
  // parts), which hold weak counts of their own; the counts are taken after it.
  open();
  Popup14::close_popup(shown());
  const u32 before = weak_of(root);
  open();
  // Two while shown: the popup's parent link and the window's reference to the owner item.
  EXPECT_EQ(weak_of(root), before + 2);
  open();
  EXPECT_EQ(weak_of(root), before + 2) << "the first popup's two went with it";
  Popup14::close_popup(shown());
  EXPECT_FALSE(is_shown());
  EXPECT_EQ(weak_of(root), before) << "each popup released the one weak copy it held";
}

TEST_F(Popup14Test, AfterThePopupClosedItselfTheNextOpeningClosesNothing) {
  set_rows({});
  set_states({});
  open();
  Popup14::close_popup(shown());
  EXPECT_EQ(panel().popup_id_p2_80, 0u);
  const u64 closed = window().internals.closed_popups.size();
  open();
  EXPECT_EQ(window().internals.closed_popups.size(), closed);
}

// The panel's first trio (its action 0, as the window performs it) runs the opener.
TEST_F(Popup14Test, PanelTwosFirstTrioOpensThePopupAndAgainReplacesIt) {
  set_rows({"a"});
  set_states({});
  const ItemAction press{0, {}};
  ConditionalTrio::item_action(panel().trio_1, 0, &press);
  ASSERT_TRUE(is_shown());
  const PopupId first = panel().popup_id_p2_80;
  EXPECT_EQ(window().internals.state.focus_calls.back().index, 3u);
  ConditionalTrio::item_action(panel().trio_1, 0, &press);
  EXPECT_NE(panel().popup_id_p2_80, first);
  EXPECT_EQ(window().internals.popups.size(), 1u);
  EXPECT_EQ(row_count(), 1u);
}

TEST_F(Popup14Test, ThePanelDroppedWithThePopupShownLeavesNothingBehind) {
  set_rows({"a", "b"});
  set_states({1, 0});
  open();
  (void)row(1);
  root.reset();  // the fixture's teardown then finds every counter back at its start
}

}  // namespace
}  // namespace ui::popup14_test
