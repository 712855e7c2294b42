// Panel one's opener of CharListPopup2 on a started main window: the application told first,
// where and how the popup is shown, the popup it replaces, the ids of the other kinds, the steps
// after the show, the cells left writable, and the counts an opening leaves behind.
#include "tests/popup_handlers/char_list_popup2_fixture.h"

namespace ui::char_list_popup2_test {
namespace {

u32 weak_of(const InstanceHandle& h) { return h.header()->weak; }

TEST_F(CharListPopup2Test, OpensOverPanelOneAtItsOwnPosition) {
  const PopupId id = open();
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(internals().closed_popups.empty()) << "nothing to close at the first opening";
  const ShownPopup& s = internals().state.shown_popups.back();
  EXPECT_EQ(s.id, id);
  EXPECT_EQ(s.component, held.header());
  EXPECT_EQ(s.placement_policy, 2u);
  EXPECT_EQ(s.owner, root.header());
  EXPECT_EQ(s.owner_index, Embedded07::kTreeIndex);
  EXPECT_FALSE(s.flag);
  // Centred over the panel: half the panel's extent less half the popup's own.
  CharListPopup2& p = shown();
  const f32 x = static_cast<f32>(0.5 * panel().length_p1_41.get() - 0.5 * 420.0);
  const f32 y = static_cast<f32>(0.5 * panel().length_p1_61.get() - 0.5 * 420.0);
  EXPECT_EQ(s.position.x, x);
  EXPECT_EQ(s.position.y, y);
  EXPECT_EQ(p.popup_x.get(), x);
  EXPECT_EQ(p.root_item.width.get(), 420.0f);
  EXPECT_EQ(p.root_item.height.get(), 420.0f);
}

// Slot 6 runs once per opening, before the popup exists; while it runs the slot is empty (an
// invocation from inside calls nothing), and afterwards its handler is back in place.
TEST_F(CharListPopup2Test, TheApplicationIsToldOnceBeforeThePopupExists) {
  int nested_calls = -1;
  u64 popups_while_told = 99;
  Calls::while_opening = [&] {
    popups_while_told = internals().popups.size();
    const int before = Calls::opened;
    callbacks::invoke(g03().callback<Rows::kOpenedSlot>());
    nested_calls = Calls::opened - before;
  };
  open();
  EXPECT_EQ(Calls::opened, 1);
  EXPECT_EQ(popups_while_told, 0u);
  EXPECT_EQ(nested_calls, 0);
  EXPECT_TRUE(is_shown());
  Calls::while_opening = nullptr;
  open();
  EXPECT_EQ(Calls::opened, 2) << "the handler stayed in the slot";
}

TEST_F(CharListPopup2Test, OpensWithNoHandlerInTheSlot) {
  { const BoxedObject taken = g03().callback<Rows::kOpenedSlot>().take(); }
  EXPECT_NE(open(), 0u);
  EXPECT_EQ(Calls::opened, 0);
}

TEST_F(CharListPopup2Test, ASecondOpeningClosesTheFirstAndKeepsTheNewId) {
  const PopupId first = open();
  const InstanceHandle first_popup = held;
  const PopupId second = open();
  EXPECT_NE(second, first);
  ASSERT_EQ(internals().closed_popups.size(), 1u);
  EXPECT_EQ(internals().closed_popups[0], first);
  EXPECT_EQ(internals().popups.size(), 1u);
  EXPECT_NE(held.header(), first_popup.header()) << "a new instance each time";
}

// Each kind keeps its own id: the others are neither closed nor changed.
TEST_F(CharListPopup2Test, TheOtherPopupKindsOfThePanelKeepTheirIds) {
  panel().popup_id_p1_1 = 7001;
  panel().popup_id_p1_3 = 7003;
  open();
  open();
  EXPECT_EQ(panel().popup_id_p1_1, 7001u);
  EXPECT_EQ(panel().popup_id_p1_3, 7003u);
  for (PopupId closed : internals().closed_popups) EXPECT_TRUE(closed != 7001 && closed != 7003);
}

TEST_F(CharListPopup2Test, AfterTheShowThePartsAndThePopupAreWatched) {
  const u64 before = self_handlers::live_count();
  open();
  CharListPopup2& p = shown();
  for (Embedded04* f : {&p.first_entry_field, &p.second_entry_field, &p.first_number_field, &p.second_number_field}) {
    EXPECT_FALSE(f->input_line.runtime_slot.empty());
  }
  for (ModelCursor* m : {&p.cursor1, &p.cursor2, &p.cursor3, &p.cursor4}) {
    EXPECT_FALSE(m->core.hook_a.empty());
    EXPECT_FALSE(m->core.hook_c.empty());
  }
  EXPECT_FALSE(p.self_handler.empty());
  // Four fields, three watches per cursor, the popup's own.
  EXPECT_EQ(self_handlers::live_count() - before, 4u + 4u * 3u + 1u);
}

// What the form keeps writable: the root's size and the commit's two flags; the cells it fixes
// are constant.
TEST_F(CharListPopup2Test, TheCommitFlagsAndTheRootSizeStayWritable) {
  open();
  CharListPopup2& p = shown();
  const auto constant = [](const auto& cell) { return runtime::is_marked_constant(&cell.handle_word); };
  EXPECT_FALSE(constant(p.first_number_empty));
  EXPECT_FALSE(constant(p.second_number_empty));
  EXPECT_FALSE(constant(p.root_item.width));
  EXPECT_FALSE(constant(p.root_item.height));
  EXPECT_FALSE(p.first_number_empty.get());
  EXPECT_FALSE(p.second_number_empty.get());
  EXPECT_TRUE(constant(p.root_item.background));
  EXPECT_TRUE(constant(p.shade.blur));
  EXPECT_TRUE(constant(p.separator_label.text));
  EXPECT_TRUE(constant(p.heading.x));
  EXPECT_TRUE(constant(p.cursor2.y));
  EXPECT_TRUE(constant(p.commit_button.pos_b));
  // Bound cells are never marked.
  EXPECT_FALSE(constant(p.cursor1.y));
  EXPECT_FALSE(constant(p.first_number_field.y));
}

TEST_F(CharListPopup2Test, OpeningsLeaveThePanelsCountsAsTheyFoundThem) {
  // A first opening makes what the panel and the globals build on demand; counts after it.
  open();
  press(shown().cancel_button);
  held.reset();
  const u32 weak_before = weak_of(root);
  const memory::CounterScope scope;
  open();
  EXPECT_EQ(weak_of(root), weak_before + 2) << "the popup's parent link and the window's owner item";
  open();
  EXPECT_EQ(weak_of(root), weak_before + 2) << "the first popup's two went with it";
  press(shown().cancel_button);
  EXPECT_FALSE(is_shown());
  held.reset();
  EXPECT_EQ(weak_of(root), weak_before);
  EXPECT_EQ(scope.delta_allocations(), 0) << "two openings and a cancel leave nothing behind";
}

TEST_F(CharListPopup2Test, CancelClosesAndTheNextOpeningClosesNothing) {
  open();
  CharListPopup2& p = shown();
  press(p.cancel_button);
  EXPECT_EQ(panel().popup_id_p1_2, 0u);
  EXPECT_FALSE(p.first_number_empty.get());
  EXPECT_TRUE(Calls::committed.empty());
  const u64 closed = internals().closed_popups.size();
  press(p.cancel_button);  // the field is 0: nothing more to close
  open();
  EXPECT_EQ(internals().closed_popups.size(), closed);
}

}  // namespace
}  // namespace ui::char_list_popup2_test
