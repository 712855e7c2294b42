// The item queries of the list page's text entry (PopupC1) and of the twins on a started main
// window: geometry of the root and past the tree, strings by item and kind, actions by kind.
#include <string>

#include "tests/main_window/fixture.h"
#include "ui/components/entry_forms/twin_popup.h"
#include "ui/popup_handlers/section_c_popups.h"

namespace ui::main_window_test {
namespace {

// Puts item and dynamic-node queries straight to a shown popup's operations table and compares the
// answers with the popup's own cells. A test first calls show(), which runs the page's handler,
// reads the id that handler left in the page and keeps the component's handle in popup. ops()
// reads its table from that handle, so show() has to come first. Where an action should close the
// popup, the page's id field is the witness: it turns 0.
class PopupQueriesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }
  // popup is a strong handle, so it is released before the base class takes the window down;
  // otherwise the component would outlive its window.
  void TearDown() override {
    popup.reset();
    MainWindowTest::TearDown();
  }
  WindowInternals* internals() { return w().self_ref.context.window_slot().get()->internals(); }
  // The id field is read after show_fn has run, because that call fills it. P has to be the
  // component type that show_fn creates.
  template <class P>
  P& show(void (*show_fn)(InstanceHandle), PopupId RootSectionC::*field) {
    show_fn(section_c_handle(root));
    popup = internals()->popups.find(w().section_c.*field)->component;
    return popup.as<P>();
  }
  const ComponentOps& ops() { return *popup.operations(); }
  InstanceHandle popup;
};

TEST_F(PopupQueriesTest, TheEntrysRootAndNodesPastTheTree) {
  PopupC1& p = show<PopupC1>(&show_popup_c1, &RootSectionC::popup_id_c1);
  ItemRect at{};
  ops().item_rect(&at, popup.ref(), 0);
  EXPECT_EQ(at.width, 340.0f);
  EXPECT_EQ(at.height, 210.0f);
  p.root_item.width.set(400.0f);  // writable: the geometry follows
  ops().item_rect(&at, popup.ref(), 0);
  EXPECT_EQ(at.width, 400.0f);
  // Item 3 is 28 narrower than the root: 400 - 28 = 372.
  ops().item_rect(&at, popup.ref(), 3);
  EXPECT_EQ(at.width, 372.0f);
  // Filled with ones first, so the zeros below prove that a query past the tree writes an empty
  // rectangle instead of leaving the old one.
  at = {1, 1, 1, 1};
  ops().item_rect(&at, popup.ref(), 35);
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.height, 0.0f);
}

TEST_F(PopupQueriesTest, TheEntrysStringsByItemAndKind) {
  PopupC1& p = show<PopupC1>(&show_popup_c1, &RootSectionC::popup_id_c1);
  CountedText out = strings::from_slice("kept");
  // A query with no answer returns false and leaves out untouched, which is why out starts with a
  // recognisable text.
  EXPECT_FALSE(ops().item_string_property(popup.ref(), 6, 3, &out));
  EXPECT_EQ(out.view(), "kept");
  EXPECT_TRUE(ops().item_string_property(popup.ref(), 6, 12, &out));
  EXPECT_EQ(out.view(), p.header.title.get().view());
  EXPECT_TRUE(ops().item_string_property(popup.ref(), 19, 0, &out));
  EXPECT_EQ(out.view(), p.confirm_button.text.get().view());
  EXPECT_TRUE(ops().item_string_property(popup.ref(), 8, 12, &out));
  EXPECT_EQ(out.view(), p.caption.get().view());
  EXPECT_FALSE(ops().item_string_property(popup.ref(), 0, 12, &out));
}

TEST_F(PopupQueriesTest, TheEntrysActionsByKind) {
  PopupC1& p = show<PopupC1>(&show_popup_c1, &RootSectionC::popup_id_c1);
  const ItemAction press{0, CountedText()};
  const ItemAction value{5, strings::from_slice("set")};
  ops().item_action(popup.ref(), 9, &press);  // kind 0 on the field: nothing
  EXPECT_EQ(p.input_text.get().view(), "");
  ops().item_action(popup.ref(), 9, &value);
  EXPECT_EQ(p.input_text.get().view(), "set");
  ops().item_action(popup.ref(), 25, &press);  // inside a button: nothing
  EXPECT_NE(w().section_c.popup_id_c1, 0u);
  // The cancel press comes after the two presses that must do nothing, since it closes the popup
  // whose open state they check.
  ops().item_action(popup.ref(), 20, &press);  // the cancel button's root
  EXPECT_EQ(w().section_c.popup_id_c1, 0u);
  // Still answered after the close, because popup keeps the component alive. The masks match the
  // action kinds: 32 is bit 5, the field's set-value action, and 1 is bit 0, a button's press.
  EXPECT_EQ(ops().item_actions(popup.ref(), 9), 32u);
  EXPECT_EQ(ops().item_actions(popup.ref(), 19), 1u);
  EXPECT_EQ(ops().item_actions(popup.ref(), 0), 0u);
}

TEST_F(PopupQueriesTest, ButtonConditionalsComeWithTheirConditions) {
  show<PopupC1>(&show_popup_c1, &RootSectionC::popup_id_c1);
  // A conditional part has no instance or one, so its span ends at 0 or 1 whichever way its
  // condition stands.
  for (u32 d = 2; d < 8; ++d) EXPECT_LE(ops().dynamic_span(popup.ref(), d).end, 1u) << d;
  InstanceWeak out = root.downgrade();
  ops().dynamic_instance(popup.ref(), 2, 1, &out);
  EXPECT_EQ(out.header(), root.header()) << "instance index 1 leaves the out handle as it was";
}

// Actions of the wrong kind must leave the popup open, so both are sent before the cancel press
// that closes it.
TEST_F(PopupQueriesTest, TheTwinsCursorOpensOnActionThreeOnly) {
  show<TwinPopupB>(&show_twin_popup_b, &RootSectionC::popup_id_twin_b);
  const ItemAction three{3, CountedText()};
  const ItemAction zero{0, CountedText()};
  ops().item_action(popup.ref(), 17, &three);  // a button takes action 0 only
  EXPECT_NE(w().section_c.popup_id_twin_b, 0u);
  ops().item_action(popup.ref(), 9, &zero);     // the cursor takes action 3 only
  EXPECT_NE(w().section_c.popup_id_twin_b, 0u);
  ops().item_action(popup.ref(), 18, &zero);    // cancel
  EXPECT_EQ(w().section_c.popup_id_twin_b, 0u);
}

TEST_F(PopupQueriesTest, TwinAFieldShowsItsTextAndPlaceholder) {
  GlobalContext& g = GlobalContext::of(w().self_ref.context);
  // Set before the show, so the field has to pick the text up when the popup is built.
  g.global02->cell<15>().set(strings::from_slice("seven"));
  TwinPopupA& a = show<TwinPopupA>(&show_twin_popup_a, &RootSectionC::popup_id_twin_a);
  EXPECT_EQ(a.embedded04.input_line.text_input.text.get().view(), "seven");
  EXPECT_EQ(a.embedded04.input_line.placeholder_text.get().view(), g.global_texts->text(200).get().view());
  EXPECT_EQ(a.text_b.get().view(), a.label_1.text.get().view());
  // The same inset of 28 as in the text entry: 340 - 28 = 312.
  EXPECT_EQ(a.value_a.get(), 312.0f);
  EXPECT_EQ(a.embedded05.width.get(), 312.0f);
}

}  // namespace
}  // namespace ui::main_window_test
