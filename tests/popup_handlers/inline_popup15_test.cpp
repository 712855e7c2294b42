// InlinePopup15, the choice popup, on a started main window: confirm with nothing reported (the
// warning, the popup open), after a report (Global07's second callback, closed), dismiss, a second
// build replacing the first, the parent link's count, and the items' answers.
#include <atomic>

#include "platform/models/vec_row_source.h"
#include "tests/popup_handlers/root_popups_fixture.h"

namespace ui::main_window_test {
namespace {

// Drives the choice popup opened by callback_17 of a started root window. report() plays the
// cursor part announcing a picked row, which lands in selected_text; entry_1 confirms and entry_2
// dismisses. Confirm without a reported text sets selection_missing, which colours the border, and
// leaves the popup open; with one it calls Global07's second callback and closes. on_choice copies
// that call's arguments into told, so a test that reads told sets the handler before pressing
// confirm.
struct Told {
  std::string value, chosen;
  bool flag;
};
std::vector<Told> told;
void on_choice(const CountedText& value, const CountedText& chosen, const bool& flag) {
  told.push_back({std::string(value.view()), std::string(chosen.view()), flag});
}

class InlinePopup15Test : public RootPopupsTest {
 protected:
  void SetUp() override {
    RootPopupsTest::SetUp();
    told.clear();
  }
  InlinePopup15& open_choice() {
    callbacks::invoke(w().callback_17);
    return shown<InlinePopup15>(w().inline_popup15_id);
  }
  // Takes a handle and not a reference, so that it also works on a popup that has been replaced
  // but is still held.
  static void report(const InstanceHandle& popup, std::string_view text) {
    press(popup, popup.as<InlinePopup15>().part_modelcursor.core.current_changed, strings::from_slice(text));
  }
  // The count is a plain u32 in the instance's header; atomic_ref makes this read of it atomic.
  static u32 weak_of(const InstanceHandle& h) { return std::atomic_ref<u32>(h.header()->weak).load(); }
  static u32 edge_of(InlinePopup15& p) { return kit_test::argb_of(p.row2_frame.border_color.get()); }
};

TEST_F(InlinePopup15Test, ConfirmWithNothingReportedWarnsAndStaysOpen) {
  RootWindow& r = make();
  callbacks::set_plain_handler(globals().global07->callback<2>(), &on_choice);
  InlinePopup15& p = open_choice();
  const PopupId id = r.inline_popup15_id;
  const InstanceHandle h = handle_of(id);
  EXPECT_FALSE(p.selection_missing.get());
  EXPECT_EQ(edge_of(p), 0x00000000u) << "transparent at the start";
  press(h, p.entry_1.activated);
  EXPECT_TRUE(p.selection_missing.get());
  EXPECT_EQ(edge_of(p), 0xFFFF5722u);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(r.inline_popup15_id, id);
  EXPECT_NE(open(id), nullptr);
  // A report takes the warning away without a new confirm; an empty report keeps nothing.
  report(h, "b");
  EXPECT_FALSE(p.selection_missing.get());
  EXPECT_EQ(edge_of(p), 0x00000000u);
  // The empty text replaces "b", so the next confirm has nothing to send and warns again; had "b"
  // been kept, told would hold one entry.
  report(h, "");
  press(h, p.entry_1.activated);
  EXPECT_TRUE(p.selection_missing.get());
  EXPECT_TRUE(told.empty());
}

TEST_F(InlinePopup15Test, ConfirmAfterAReportTellsTheApplicationAndCloses) {
  RootWindow& r = make();
  callbacks::set_plain_handler(globals().global07->callback<2>(), &on_choice);
  // Set before the popup opens; row1_value shows it and confirm sends it as the first argument.
  globals().global10->cell<2>().set(text("the value"));
  InlinePopup15& p = open_choice();
  const PopupId id = r.inline_popup15_id;
  const InstanceHandle h = handle_of(id);
  EXPECT_EQ(p.row1_value.text.get().view(), "the value");
  report(h, "second row");
  EXPECT_EQ(p.selected_text.get().view(), "second row");
  press(h, p.entry_1.activated);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].value, "the value");
  EXPECT_EQ(told[0].chosen, "second row");
  EXPECT_TRUE(told[0].flag);
  EXPECT_FALSE(p.selection_missing.get());
  EXPECT_EQ(r.inline_popup15_id, 0u);
  EXPECT_EQ(open(id), nullptr);
}

TEST_F(InlinePopup15Test, DismissClosesWithoutTellingEvenWhileMissing) {
  RootWindow& r = make();
  callbacks::set_plain_handler(globals().global07->callback<2>(), &on_choice);
  InlinePopup15& p = open_choice();
  const PopupId id = r.inline_popup15_id;
  const InstanceHandle h = handle_of(id);
  press(h, p.entry_1.activated);
  ASSERT_TRUE(p.selection_missing.get());
  press(h, p.entry_2.activated);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(r.inline_popup15_id, 0u);
  EXPECT_EQ(open(id), nullptr);
}

TEST_F(InlinePopup15Test, AnEmptyListAndNoApplicationHandler) {
  RootWindow& r = make();
  // The list is emptied before the popup is built, so its cursor starts with no rows.
  globals().global07->cell<3>().set(VecRowSource<CountedText>::make(std::span<const CountedText>{}));
  InlinePopup15& p = open_choice();
  const InstanceHandle h = handle_of(r.inline_popup15_id);
  EXPECT_EQ(ModelCursor::row_count(p.part_modelcursor.core), 0);
  press(h, p.entry_1.activated);
  EXPECT_TRUE(p.selection_missing.get()) << "nothing chosen from an empty list";
  // No row holds this text: confirm asks only whether the reported text is non-empty and does not
  // look it up in the list.
  report(h, "typed");
  press(h, p.entry_1.activated);  // Global07's field empty: nothing called, the popup still closes
  EXPECT_EQ(r.inline_popup15_id, 0u);
}

TEST_F(InlinePopup15Test, ASecondBuildReplacesTheFirstAndEachRecordKeepsItsOwnParentCount) {
  RootWindow& r = make();
  // Taken before this test opens a popup, so that each change in the root's weak count can be put
  // down to a popup record.
  const u32 weak_before = weak_of(root);
  open_choice();
  const PopupId first = r.inline_popup15_id;
  // Keeps the instance alive past its close, which lets the count be read between closing and
  // freeing.
  InstanceHandle held = handle_of(first);
  const InstanceWeak first_popup = held.downgrade();
  press(held, held.as<InlinePopup15>().entry_2.activated);
  ASSERT_EQ(open(first), nullptr);
  EXPECT_EQ(weak_of(root), weak_before + 1) << "closed but held here: its record's parent link alone";
  held.reset();
  EXPECT_FALSE(first_popup.upgrade());
  EXPECT_EQ(weak_of(root), weak_before) << "the freed record gave back the count it had taken";

  open_choice();
  const PopupId second = r.inline_popup15_id;
  // The temporary handle is gone at the end of the line, so the test does not keep the popup alive
  // and replacing it can free it.
  const InstanceWeak second_popup = handle_of(second).downgrade();
  open_choice();
  EXPECT_NE(r.inline_popup15_id, second);
  EXPECT_EQ(open(second), nullptr);
  EXPECT_FALSE(second_popup.upgrade()) << "the replaced popup is freed";
  // An older instance's dismiss spares the newer popup.
  const InstanceHandle newest = handle_of(r.inline_popup15_id);
  // The popup pressed is the one now shown, so dismiss clears the id field.
  press(newest, newest.as<InlinePopup15>().entry_2.activated);
  EXPECT_EQ(r.inline_popup15_id, 0u);
}

TEST_F(InlinePopup15Test, AnOlderInstancesConfirmTellsItsChoiceAndLeavesTheNewerPopupAndItsIdAlone) {
  RootWindow& r = make();
  callbacks::set_plain_handler(globals().global07->callback<2>(), &on_choice);
  globals().global10->cell<2>().set(text("the value"));
  open_choice();
  const InstanceHandle old_popup = handle_of(r.inline_popup15_id);
  open_choice();
  const PopupId newer = r.inline_popup15_id;
  // Counted after the second open, whose replacement of the first is itself a close, so a rise can
  // come only from the presses below.
  const u64 closes = internals()->closed_popups.size();
  // Unlike InlinePopup14's third entry, a replaced popup here still takes a report and tells the
  // application; the id field, which names another popup by now, is left as it is.
  report(old_popup, "late");
  press(old_popup, old_popup.as<InlinePopup15>().entry_1.activated);
  ASSERT_EQ(told.size(), 1u) << "the replaced popup's confirm tells the application once";
  EXPECT_EQ(told[0].value, "the value");
  EXPECT_EQ(told[0].chosen, "late");
  EXPECT_TRUE(told[0].flag);
  press(old_popup, old_popup.as<InlinePopup15>().entry_2.activated);
  EXPECT_EQ(told.size(), 1u) << "dismiss tells nothing";
  EXPECT_EQ(r.inline_popup15_id, newer);
  EXPECT_NE(open(newer), nullptr);
  EXPECT_EQ(internals()->closed_popups.size(), closes) << "no close was requested";
}

TEST_F(InlinePopup15Test, WithTheRootGoneTheButtonsCloseNothingAndThePositionIsOwnSizeOnly) {
  RootWindow& r = make();
  open_choice();
  const InstanceHandle h = handle_of(r.inline_popup15_id);
  root.reset();
  InlinePopup15& p = h.as<InlinePopup15>();
  // Half the popup's own 340 by 240, negated: -170 and -120.
  EXPECT_EQ(p.popup_x.get(), static_cast<f32>(340 * -0.5));
  EXPECT_EQ(p.popup_y.get(), static_cast<f32>(240 * -0.5));
  press(h, p.entry_2.activated);
}

TEST_F(InlinePopup15Test, GeometryRolesStringsAndActions) {
  RootWindow& r = make();
  globals().global10->cell<2>().set(text("v"));
  InlinePopup15& p = open_choice();
  const InstanceHandle h = handle_of(r.inline_popup15_id);
  // The parts' inner items start at 13, 22 and 29. Each button takes seven, so 29 + 7 = 36 is the
  // first index past the end and answers an empty rectangle below.
  EXPECT_EQ(p.part_modelcursor.self_ref.first_child, 13u);
  EXPECT_EQ(p.entry_1.self_ref.first_child, 22u);
  EXPECT_EQ(p.entry_2.self_ref.first_child, 29u);
  const CountedArray<f32> col = p.layout_cache.get();
  // Position and height for each of four rows, items 3 to 6; item 4 has its y in col[2] and its
  // height in col[3].
  ASSERT_EQ(col.size(), 8u);
  EXPECT_EQ(col[1], 30.0f) << "the header row";
  for (u32 item = 3; item <= 6; ++item) {
    const ItemRect got = rect_of(h, item);
    EXPECT_EQ(got.x, 14.0f);
    EXPECT_EQ(got.width, 312.0f);
    EXPECT_EQ(got.y, col[2 * (item - 3)]);
  }
  // Each row cache holds x and width per cell: [0] and [1] for the first, [2] and [3] for the
  // second.
  const CountedArray<f32> row1 = p.row1_cache.get(), row2 = p.row2_cache.get(), row3 = p.row3_cache.get();
  EXPECT_GE(row1[1], 110.0f) << "a caption is at least 110 wide";
  EXPECT_GE(row2[1], 110.0f);
  // Captions stand 4 less high than their row: a row of 34 would give 30.
  EXPECT_EQ(rect_of(h, 9).height, col[3] - 4.0f);
  EXPECT_EQ(rect_of(h, 10).x, row1[2]);
  EXPECT_EQ(rect_of(h, 11).height, col[5] - 4.0f);
  const ItemRect selector = rect_of(h, 12);
  EXPECT_EQ(selector.x, row2[2]);
  EXPECT_EQ(selector.y, 2.0f);
  EXPECT_EQ(selector.height, 30.0f);
  EXPECT_EQ(p.part_modelcursor.x.get(), row2[2]);
  EXPECT_EQ(p.part_modelcursor.width.get(), row2[3]);
  EXPECT_EQ(rect_of(h, 21).x, row3[2]);
  // Item 20 is entry_1 and item 21 entry_2, side by side in the last row.
  EXPECT_EQ(p.entry_2.pos_a.get(), row3[2]);
  EXPECT_EQ(p.entry_1.width.get(), row3[1]);
  const ItemRect zero = rect_of(h, 36);
  EXPECT_EQ(zero.x + zero.y + zero.width + zero.height, 0.0f);

  EXPECT_EQ(role_of(h, 7), 12u);
  EXPECT_EQ(role_of(h, 12), 3u);
  EXPECT_EQ(role_of(h, 20), 1u);
  EXPECT_EQ(role_of(h, 0), 0u);
  EXPECT_EQ(h.operations()->item_actions(h.ref(), 12), 8u);
  EXPECT_EQ(h.operations()->item_actions(h.ref(), 21), 1u);
  EXPECT_EQ(h.operations()->item_actions(h.ref(), 6), 0u);
  EXPECT_EQ(string_of(h, 7, 12), global_text(212));
  EXPECT_EQ(string_of(h, 9, 12), global_text(172));
  EXPECT_EQ(string_of(h, 10, 12), "v");
  EXPECT_EQ(string_of(h, 11, 12), global_text(182));
  EXPECT_EQ(string_of(h, 9, 11), "<none>");
  EXPECT_EQ(string_of(h, 6, 12), "<none>");
  // The cursor shows text 197 before anything is reported. Confirm goes by the reported text, so
  // this does not count as a choice.
  EXPECT_EQ(p.part_modelcursor.core.current_text.get().view(), global_text(197));
  EXPECT_EQ(p.entry_1.text.get().view(), global_text(9));
  EXPECT_EQ(p.entry_2.text.get().view(), global_text(11));

  // Action 0 on item 12 does nothing; on item 21 it dismisses.
  const PopupId id = r.inline_popup15_id;
  const ItemAction none{0, {}};
  h.operations()->item_action(h.ref(), 12, &none);
  EXPECT_EQ(r.inline_popup15_id, id);
  h.operations()->item_action(h.ref(), 21, &none);
  EXPECT_EQ(r.inline_popup15_id, 0u);
}

TEST_F(InlinePopup15Test, SchemeColours) {
  make();
  InlinePopup15& p = open_choice();
  for (const bool dark : {true, false}) {
    set_dark(dark);
    EXPECT_EQ(kit_test::argb_of(p.item2_fields.background.get()), dark ? 0xFF252525u : 0xFFF0ECD9u);
    // Both captions and the value share one text colour, and it must change while the popup stays
    // open.
    for (Cells10StringRecord* t : {&p.row1_label, &p.row1_value, &p.row2_label})
      EXPECT_EQ(kit_test::argb_of(t->color.get()), dark ? 0xFFE8E8E8u : 0xFF000000u);
  }
}

}  // namespace
}  // namespace ui::main_window_test
