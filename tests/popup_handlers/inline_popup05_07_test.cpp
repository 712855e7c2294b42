// InlinePopup05 and InlinePopup07 with their live parts on a started main window: which slots
// hold parts for each pair of Global09's flags (also turned while shown), the buttons' calls and
// closes, IfPart58's activation, the parts' widths, texts, colours and geometry, and the jump
// reads through the owners' caches.
#include "tests/popup_handlers/root_popups_fixture.h"

namespace ui::main_window_test {
namespace {

// These names are what the handlers append to calls(). They are arrays with static storage because
// record_call takes them as template arguments, which a string literal cannot be.
constexpr char kCb1[] = "Global09.callback_1", kCb2[] = "Global09.callback_2", kCb4[] = "Global09.callback_4";
constexpr char kRoot01[] = "root.callback_01";

// What callback 4 saw of flag_c, and whether the popup was still open when callback 2 ran.
bool flag_c_seen = false;
// The handlers are plain functions without captures, so what they look at and what they find
// passes through these file-level variables.
Global09* g09 = nullptr;
// Reads flag_c at the moment of the call, which is how a test can tell that it was set before the
// callback and not after.
void on_cb4() {
  calls().push_back(kCb4);
  flag_c_seen = g09->cell<1>().get();
}
// The popup and window to look in must be set before a press that reaches on_cb2, since it follows
// the window pointer without a check. An id of 0 stands for no popup in particular.
PopupId watched = 0;
WindowInternals* watched_window = nullptr;
bool open_at_cb2 = false;
void on_cb2() {
  calls().push_back(kCb2);
  open_at_cb2 = watched_window->popups.find(watched) != nullptr;
}

// Shared ground for the tests of both popups: it turns the global flags, opens a popup through the
// main window's own callbacks, and fetches the parts that its conditional slots hold.
class LivePartsTest : public RootPopupsTest {
 protected:
  // The recorded calls and observations outlive a single test, so they are cleared here; otherwise
  // a true left by one test could satisfy the next.
  void SetUp() override {
    RootPopupsTest::SetUp();
    calls().clear();
    flag_c_seen = false;
    open_at_cb2 = false;
  }
  Global09& global09() { return *globals().global09; }
  // The flags' numbers are not their cell numbers: flag_7 is cell 8 and flag_2 is cell 3.
  void set_flags(bool flag_7, bool flag_2) {
    global09().cell<8>().set(flag_7);
    global09().cell<3>().set(flag_2);
  }
  // Callback 1 is merely recorded by name, while 2 and 4 get handlers that also note the state
  // they were called in.
  void install_global09() {
    g09 = &global09();
    callbacks::set_plain_handler(global09().callback<1>(), &record_call<kCb1>);
    callbacks::set_plain_handler(global09().callback<2>(), &on_cb2);
    callbacks::set_plain_handler(global09().callback<4>(), &on_cb4);
  }
  // Opening goes through the root's callback, as the program itself would do it, and the id is
  // then read from the root's field.
  InlinePopup07& open07() {
    callbacks::invoke(w().callback_20);
    return shown<InlinePopup07>(w().inline_popup07_id);
  }
  InlinePopup05& open05() {
    callbacks::invoke(w().callback_18);
    return shown<InlinePopup05>(w().inline_popup05_id);
  }
  // The slot's instance after the owner's column and rows were solved (their refreshes).
  template <class P>
  static InstanceHandle held(P& p, ConditionalSlot& slot) {
    (void)p.layout_cache.get();
    (void)p.row_cache.get();
    // Slots are refreshed as a side effect of solving the caches, so the two reads above must come
    // first. After a flag was turned, the slot would otherwise still show what it held before.
    return conditional::get_instance(&slot, 0);
  }
  static void set_cache(PropertyCell<CountedArray<f32>>& cell, std::initializer_list<f32> values) {
    // The binding goes first: if it stayed, the next read could solve the layout again and replace
    // the values given here. The readers are told last, once the new value is in place.
    runtime::remove_binding(&cell.handle_word);
    cell.value = CountedArray<f32>::from_values(std::span<const f32>(values.begin(), values.size()));
    runtime::notify_dependents(&cell.handle_word);
  }
};

// The last four fields state the expected slots as a table, independent of the formulas used
// inside the loop.
struct FlagCase {
  bool flag_7, flag_2;
  bool twin, note, first, second;  // InlinePopup07's four slots
};
class InlinePopup07Flags : public LivePartsTest, public ::testing::WithParamInterface<FlagCase> {};

// The popup is built once and the flags are turned under it, so each case covers both a slot
// filled at build time and one filled or emptied later. For flags (true, false) the build sees
// (false, true): note and second button are there, and after the turn just the progress part.
TEST_P(InlinePopup07Flags, EachSlotHoldsItsPartExactlyWhileItsConditionHolds) {
  const FlagCase c = GetParam();
  make();
  // Shown first with the opposite flags, then turned: the same slots as when built so.
  set_flags(!c.flag_7, !c.flag_2);
  InlinePopup07& p = open07();
  const InstanceHandle popup = handle_of(w().inline_popup07_id);
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned);
    if (turned) set_flags(c.flag_7, c.flag_2);
    // The flags in force in this round: the opposites at first, the case's own after the turn.
    const bool f7 = turned ? c.flag_7 : !c.flag_7, f2 = turned ? c.flag_2 : !c.flag_2;
    EXPECT_EQ(static_cast<bool>(held(p, p.twin_slot)), f7);
    EXPECT_EQ(static_cast<bool>(held(p, p.text_slot)), f2);
    // The first action part needs both flags clear, while the second shares its condition with the
    // note.
    EXPECT_EQ(static_cast<bool>(held(p, p.button_slot_1)), !f7 && !f2);
    EXPECT_EQ(static_cast<bool>(held(p, p.button_slot_2)), f2);
    for (u32 d = 0; d < 4; ++d) {
      const DynamicSpan span = popup.operations()->dynamic_span(popup.ref(), d);
      // Dynamic indices follow the order of the slots in the item tree: progress part, note, first
      // action, second action. A filled slot spans one instance and an empty one spans none.
      const bool want[4] = {f7, f2, !f7 && !f2, f2};
      EXPECT_EQ(span.end - span.start, want[d] ? 1u : 0u) << "dynamic index " << d;
    }
    EXPECT_EQ(p.button.text.get().view(), global_text(f7 ? 11 : 35));
  }
  EXPECT_EQ(static_cast<bool>(held(p, p.twin_slot)), c.twin);
  EXPECT_EQ(static_cast<bool>(held(p, p.text_slot)), c.note);
  EXPECT_EQ(static_cast<bool>(held(p, p.button_slot_1)), c.first);
  EXPECT_EQ(static_cast<bool>(held(p, p.button_slot_2)), c.second);
}
INSTANTIATE_TEST_SUITE_P(Pairs, InlinePopup07Flags,
                         ::testing::Values(FlagCase{false, false, false, false, true, false},
                                           FlagCase{true, false, true, false, false, false},
                                           FlagCase{false, true, false, true, false, true},
                                           FlagCase{true, true, true, true, false, true}));

// With flag_7 set, the button runs callback 2 and then closes the popup; with it clear, it just
// closes. The order is seen from inside the callback, by looking for the popup in the window.
TEST_F(LivePartsTest, InlinePopup07sButtonCallsTheSecondGlobalCallbackFirstWhileFlag7IsSet) {
  RootWindow& r = make();
  install_global09();
  for (const bool flag_7 : {true, false}) {
    SCOPED_TRACE(flag_7);
    calls().clear();
    // Cleared in each round, because in the second one callback 2 does not run and would leave the
    // first round's true behind.
    open_at_cb2 = false;
    set_flags(flag_7, false);
    InlinePopup07& p = open07();
    // The id is copied before the press, since the close sets the root's field to 0 and the last
    // check still needs it.
    watched = r.inline_popup07_id;
    watched_window = internals();
    press(handle_of(watched), p.button.activated);
    EXPECT_EQ(calls(), flag_7 ? std::vector<std::string>{kCb2} : std::vector<std::string>{});
    EXPECT_EQ(open_at_cb2, flag_7) << "the callback runs before the close";
    EXPECT_EQ(r.inline_popup07_id, 0u);
    EXPECT_EQ(open(watched), nullptr);
  }
}

TEST_F(LivePartsTest, InlinePopup07sButtonWithTheRootGoneStillCallsAndClosesNothing) {
  RootWindow& r = make();
  install_global09();
  set_flags(true, false);
  InlinePopup07& p = open07();
  // Taken before the root goes, because both the id field and the window's hold on the popup go
  // with it.
  const InstanceHandle popup = handle_of(r.inline_popup07_id);
  watched = 0;
  // Still needed although no popup is watched: on_cb2 follows this pointer whenever it runs.
  watched_window = internals();
  root.reset();
  press(popup, p.button.activated);
  // The global callback does not depend on the root, so it is still called. The step that needs
  // the root, the close, falls away quietly.
  EXPECT_EQ(calls(), std::vector<std::string>{kCb2});
}

TEST_F(LivePartsTest, TheActionPartsCallTheirGlobalCallbacks) {
  make();
  install_global09();
  set_flags(false, false);
  InlinePopup07& p = open07();
  InstanceHandle first = held(p, p.button_slot_1);
  ASSERT_TRUE(first);
  press(first, first.as<IfPart56>().trio.activated);
  EXPECT_EQ(calls(), std::vector<std::string>{kCb4});
  calls().clear();
  // Turning flag_2 on empties the first action slot and fills the second. The handle in first
  // keeps its part alive, so its label can still be read below.
  set_flags(false, true);
  InstanceHandle second = held(p, p.button_slot_2);
  ASSERT_TRUE(second);
  press(second, second.as<IfPart57>().trio.activated);
  EXPECT_EQ(calls(), std::vector<std::string>{kCb1});
  // The labels are the global texts of 31 and 10 bytes.
  EXPECT_EQ(first.as<IfPart56>().trio.text.get().view(), global_text(21));
  EXPECT_EQ(second.as<IfPart57>().trio.text.get().view(), global_text(38));
  EXPECT_EQ(first.as<IfPart56>().trio.text.get().view().size(), 31u);
  EXPECT_EQ(second.as<IfPart57>().trio.text.get().view().size(), 10u);
}

// flag_b is the cell that set_flags names flag_2. The expected calls and the final state of flag_c
// both depend on it.
struct Part58Case {
  bool flag_b;
  std::vector<std::string> calls;
  bool flag_c_after;
};
class IfPart58Activation : public LivePartsTest, public ::testing::WithParamInterface<Part58Case> {};

// With flag_b clear, the part sets flag_c and then calls callback 4, which must already see it
// set. With flag_b set, it calls callback 1 and leaves flag_c as it was.
TEST_P(IfPart58Activation, SetsFlagCBeforeCallback4OrCallsCallback1) {
  const Part58Case& c = GetParam();
  make();
  install_global09();
  set_flags(false, c.flag_b);  // flag_7 clear: the action part exists
  InlinePopup05& p = open05();
  InstanceHandle part = held(p, p.button_slot);
  ASSERT_TRUE(part);
  EXPECT_EQ(part.as<IfPart58>().trio.text.get().view().size(), 7u) << "the label is the text of 7 bytes";
  press(part, part.as<IfPart58>().trio.activated);
  EXPECT_EQ(calls(), c.calls);
  EXPECT_EQ(global09().cell<1>().get(), c.flag_c_after);
  // In the flag_b case callback 4 does not run, so the value is still the false from SetUp.
  EXPECT_EQ(flag_c_seen, !c.flag_b) << "callback 4 sees flag_c set";
}
INSTANTIATE_TEST_SUITE_P(FlagB, IfPart58Activation,
                         ::testing::Values(Part58Case{false, {kCb4}, true}, Part58Case{true, {kCb1}, false}));

// flag_7 chooses between the progress part and the action part, so exactly one of the two slots is
// filled at each step. Going back to false shows that a part can be made again after it was
// dropped.
TEST_F(LivePartsTest, InlinePopup05sSlotsFollowFlag7AndItsButtonClosesThenTellsTheRoot) {
  RootWindow& r = make();
  callbacks::set_plain_handler(r.callback_01, &record_call<kRoot01>);
  set_flags(false, false);
  InlinePopup05& p = open05();
  const PopupId id = r.inline_popup05_id;
  for (const bool flag_7 : {false, true, false}) {
    SCOPED_TRACE(flag_7);
    global09().cell<8>().set(flag_7);
    EXPECT_EQ(static_cast<bool>(held(p, p.twin_slot)), flag_7);
    EXPECT_EQ(static_cast<bool>(held(p, p.button_slot)), !flag_7);
    // The row's button keeps its place whether or not the action part is there.
    const CountedArray<f32> row = p.row_cache.get();
    // The first pair of the row cache belongs to the action slot and the second to the button. The
    // slot's pair is there even when the slot is empty, so the button's stays at elements 2 and 3.
    EXPECT_EQ(p.button.pos_a.get(), row[2]);
    EXPECT_EQ(p.button.width.get(), row[3]);
  }
  EXPECT_EQ(p.detail_item.text.get().view(), global_text(139));
  // The detail text is a fixed global text followed by cell 9. The cell is written while the popup
  // is shown, so the join has to be live.
  global09().cell<9>().set(text(" and more"));
  EXPECT_EQ(p.detail_item.text.get().view(), global_text(139) + " and more");
  EXPECT_EQ(p.message_item.text.get().view(), global_text(86));
  press(handle_of(id), p.button.activated);
  EXPECT_EQ(r.inline_popup05_id, 0u);
  EXPECT_EQ(open(id), nullptr);
  EXPECT_EQ(calls(), std::vector<std::string>{kRoot01});
}

// Unlike InlinePopup07's button, which calls a global callback, this one tells the root itself.
// With the root gone there is nobody to tell, and the press must end without a call.
TEST_F(LivePartsTest, InlinePopup05sButtonWithTheRootGoneClosesNothingAndTellsNobody) {
  RootWindow& r = make();
  callbacks::set_plain_handler(r.callback_01, &record_call<kRoot01>);
  InlinePopup05& p = open05();
  const InstanceHandle popup = handle_of(r.inline_popup05_id);
  root.reset();
  press(popup, p.button.activated);
  EXPECT_TRUE(calls().empty());
}

// The parts have no width of their own: each reads its popup's and takes off 28, so 400 gives 372
// and 420 gives 392.
TEST_F(LivePartsTest, TheProgressPartsAreTheOwnerLessTwentyEightWideAndShowTheProgress) {
  make();
  set_flags(true, true);
  InlinePopup07& p7 = open07();
  InlinePopup05& p5 = open05();
  // These handles matter at the end, where they alone keep the parts alive after the popups are
  // gone.
  InstanceHandle a = held(p7, p7.twin_slot), b = held(p5, p5.twin_slot);
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  TwinIfPartA& ta = a.as<TwinIfPartA>();
  TwinIfPartB& tb = b.as<TwinIfPartB>();
  EXPECT_EQ(ta.title_fields.width.get(), 372.0f);
  EXPECT_EQ(tb.title_fields.width.get(), 392.0f);
  EXPECT_EQ(ta.bar_part.width.get(), 372.0f);
  EXPECT_EQ(ta.title_fields.text.get().view(), global_text(105));
  // Progress is a percentage that is not clamped at either end: 37 gives 0.37 and "37%", and -5
  // gives -0.05 and "-5%".
  for (const i32 progress : {0, 37, -5, 2147483647, -2147483647 - 1}) {
    SCOPED_TRACE(progress);
    global09().cell<6>().set(progress);
    // The division is done in double and narrowed afterwards. The string two lines below is
    // compared with the double itself, not with the bar's f32.
    EXPECT_EQ(ta.bar_part.progress.get(), static_cast<f32>(progress / 100.0));
    EXPECT_EQ(tb.label_fields.text.get().view(), std::string(strings::from_number(progress).view()) + "%");
    EXPECT_EQ(string_of(a, 2, 15), std::string(strings::from_number(progress / 100.0).view()));
  }
  for (const bool dark : {true, false}) {
    set_dark(dark);
    EXPECT_EQ(kit_test::argb_of(ta.title_fields.color.get()), dark ? 0xFFE8E8E8u : 0xFF000000u);
    EXPECT_EQ(kit_test::argb_of(tb.label_fields.color.get()), dark ? 0xFFE8E8E8u : 0xFF000000u);
  }
  // Parent items: the slots' nodes.
  ItemWeak parent;
  a.operations()->parent_link(a.ref(), &parent);
  // A part's parent item is the node of the slot that holds it, so the index differs between the
  // popups: 7 in InlinePopup07 and 6 in InlinePopup05.
  EXPECT_EQ(parent.index, 7u);
  b.operations()->parent_link(b.ref(), &parent);
  EXPECT_EQ(parent.index, 6u);
  // With the owner gone (the root's teardown closes both popups; nothing else holds them):
  // -28 wide, the column's y and height 0.
  root.reset();
  EXPECT_FALSE(ta.self_ref.parent.upgrade());
  // An owner that is gone counts as 0 wide, and the 28 is still taken off: 0 - 28 = -28. The
  // result is not held at 0.
  EXPECT_EQ(ta.title_fields.width.get(), -28.0f);
  const ItemRect gone = rect_of(a, 0);
  EXPECT_EQ(gone.x, TwinIfPartA::kX);
  EXPECT_EQ(gone.y, 0.0f);
  EXPECT_EQ(gone.width, -28.0f);
  EXPECT_EQ(gone.height, 0.0f);
  EXPECT_EQ(rect_of(b, 2).width, -28.0f);
}

// The green is checked as a fixed value, and the other numbers come from the popup: 400 - 28 = 372
// wide, starting at 14 and so ending at 386.
TEST_F(LivePartsTest, TheNoteIsGreenTheOwnerLessTwentyEightWideAtFourteen) {
  make();
  set_flags(false, true);
  InlinePopup07& p = open07();
  InstanceHandle note = held(p, p.text_slot);
  ASSERT_TRUE(note);
  IfPart55& n = note.as<IfPart55>();
  EXPECT_EQ(n.item.width.get(), 372.0f);
  EXPECT_EQ(kit_test::argb_of(n.item.color.get()), 0xFF4CAF50u);
  EXPECT_EQ(n.item.text.get().view(), global_text(104));
  EXPECT_EQ(n.item.text.get().view().size(), 12u) << "the note is the text of 12 bytes";
  const ItemRect r = rect_of(note, 0);
  EXPECT_EQ(r.x, 14.0f);
  EXPECT_EQ(r.x + r.width, 386.0f);
  EXPECT_EQ(r.height, n.item.height.get());
  EXPECT_EQ(role_of(note, 0), 12u);
  EXPECT_EQ(string_of(note, 0, 12), global_text(104));
  // string_of gives this marker when the query answers false, which tells a refused kind from an
  // empty text.
  EXPECT_EQ(string_of(note, 0, 11), "<none>");
  // The part has a single item, so item 1 is already past its end and answers an empty rectangle.
  const ItemRect past = rect_of(note, 1);
  EXPECT_EQ(past.x + past.y + past.width + past.height, 0.0f);
  ItemWeak parent;
  note.operations()->parent_link(note.ref(), &parent);
  EXPECT_EQ(parent.index, 8u);
  // Its place in the column: after the third text.
  const CountedArray<f32> col = p.layout_cache.get();
  // Element 6 is where the third text's row starts, and the note comes further down than that.
  EXPECT_GT(r.y, col[6]);
}

// A jump element of the owner's column cache: its value read as the index of another element.
struct JumpCase {
  const char* name;
  f32 element;
  f32 want;  // with the cache below
};
class JumpReads : public LivePartsTest, public ::testing::WithParamInterface<JumpCase> {};

// A part in a slot finds its place in two steps: one element of the owner's column holds an index,
// and the element at that index holds the number. The index is a float, so it has to be turned
// into a whole number first, including values that do not fit one.
TEST_P(JumpReads, ThroughTheOwnersColumnCache) {
  make();
  set_flags(true, true);
  InlinePopup07& p = open07();
  InstanceHandle twin = held(p, p.twin_slot), note = held(p, p.text_slot);
  ASSERT_TRUE(twin);
  ASSERT_TRUE(note);
  const f32 e = GetParam().element;
  // Elements 0 to 13: element k holds 100 + k, but for the slots' four index elements.
  set_cache(p.layout_cache, {100, 101, 102, 103, 104, 105, 106, 107, e, e, e, e, 112, 113});
  EXPECT_EQ(rect_of(twin, 0).height, GetParam().want);
  EXPECT_EQ(rect_of(twin, 0).y, GetParam().want);
  EXPECT_EQ(rect_of(note, 0).y, GetParam().want);
  EXPECT_EQ(note.as<IfPart55>().item.height.get(), GetParam().want);
}
// 3.9 is cut to 3 and reads 103. NaN and -1 become index 0 and read 100. 14 is one past the last
// element, 13, so it reads 0, and so does 1e30, which is far beyond the end.
INSTANTIATE_TEST_SUITE_P(Elements, JumpReads,
                         ::testing::Values(JumpCase{"index_3", 3.0f, 103}, JumpCase{"fraction", 3.9f, 103},
                                           JumpCase{"nan", NAN, 100}, JumpCase{"negative", -1.0f, 100},
                                           JumpCase{"past_the_end", 14.0f, 0}, JumpCase{"huge", 1e30f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the reads above. An index value that points past the end reads 0, but here
// the cache is too short to contain the index element itself, and that stops the program.
TEST_F(LivePartsTest, AShortOwnerCacheStopsTheJumpRead) {
  make();
  set_flags(true, false);
  InlinePopup07& p = open07();
  InstanceHandle twin = held(p, p.twin_slot);
  ASSERT_TRUE(twin);
  set_cache(p.layout_cache, {1, 2, 3});
  EXPECT_STOP(StopKind::index_out_of_bounds, (void)rect_of(twin, 0));
}

TEST_F(LivePartsTest, ItemsOfBothPopups) {
  RootWindow& r = make();
  set_flags(false, false);
  // Cell 10 supplies the text of item 6. It is set before the popup is opened, so this covers the
  // value read at build time.
  global09().cell<10>().set(text("info"));
  InlinePopup07& p7 = open07();
  const InstanceHandle h7 = handle_of(r.inline_popup07_id);
  EXPECT_EQ(p7.part_embedded05.self_ref.first_child, 10u);
  EXPECT_EQ(p7.button.self_ref.first_child, 15u);
  EXPECT_EQ(string_of(h7, 6, 12), "info");
  EXPECT_EQ(string_of(h7, 10, 12), global_text(233));
  EXPECT_EQ(string_of(h7, 11, 12), "<none>");
  EXPECT_EQ(role_of(h7, 14), 1u);
  EXPECT_EQ(h7.operations()->item_actions(h7.ref(), 14), 1u);
  const CountedArray<f32> col = p7.layout_cache.get(), row = p7.row_cache.get();
  // Guards the reads of up to col[13] below; a shorter cache fails here instead of being read past
  // its end.
  ASSERT_GE(col.size(), 14u);
  const ItemRect button = rect_of(h7, 14);
  EXPECT_EQ(button.x, row[4]);
  EXPECT_EQ(button.width, row[5]);
  EXPECT_EQ(button.height, col[13]);
  const ItemRect text2 = rect_of(h7, 5);
  EXPECT_EQ(text2.x, 14.0f);
  EXPECT_EQ(text2.width, 372.0f);
  EXPECT_EQ(text2.height, col[5]);
  // 7 and 12 are slot nodes, which have no rectangle of their own even when their slot is filled;
  // 22 lies past the last item.
  for (const u32 past : {22u, 7u, 12u}) {
    const ItemRect z = rect_of(h7, past);
    EXPECT_EQ(z.x + z.y + z.width + z.height, 0.0f) << past;
  }

  // InlinePopup05 is opened while the other is still shown, so both are alive when their sizes are
  // compared at the end.
  InlinePopup05& p5 = open05();
  const InstanceHandle h5 = handle_of(r.inline_popup05_id);
  EXPECT_EQ(p5.button.self_ref.first_child, 12u);
  EXPECT_EQ(string_of(h5, 4, 12), global_text(86));
  EXPECT_EQ(string_of(h5, 8, 12), global_text(214));
  EXPECT_EQ(string_of(h5, 9, 12), "<none>");
  EXPECT_EQ(string_of(h5, 19, 12), "<none>");
  const ItemRect z5 = rect_of(h5, 19);
  EXPECT_EQ(z5.x + z5.y + z5.width + z5.height, 0.0f);
  EXPECT_EQ(p5.root_item.width.get(), 420.0f);
  EXPECT_EQ(p5.root_item.height.get(), 260.0f);
  EXPECT_EQ(p7.root_item.width.get(), 400.0f);
  EXPECT_EQ(p7.root_item.height.get(), 280.0f);
}

// Every element of both caches made distinct, so that a column row, a pair of the button row or
// a height taken from the wrong element shows: the button row is a column row like the texts, the
// button sits at its pair of the row cache as high as the button row, the slots' nodes are empty.
struct LiveGeometry {
  // Describes one popup's item numbering, so that a single check can serve both. The text rows run
  // from item 3 to last_text without a gap, and button_pair says which pair of the row cache is
  // the button's.
  const char* name;
  bool popup07;
  u32 last_text, row_item, button_item;
  u64 button_pair;
  std::array<u32, 4> nodes;  // the slots' nodes; 0 ends the list
};
class LiveGeometryTest : public LivePartsTest, public ::testing::WithParamInterface<LiveGeometry> {
 protected:
  template <class P>
  void check(P& p, const InstanceHandle& h) {
    const LiveGeometry& c = GetParam();
    // The solved caches are replaced by counting numbers, 100 and up for the column and 200 and up
    // for the row. Real layouts often repeat a length, which could hide a read of the wrong
    // element.
    set_cache(p.layout_cache, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115});
    set_cache(p.row_cache, {200, 201, 202, 203, 204, 205, 206, 207});
    const CountedArray<f32> col = p.layout_cache.get(), row = p.row_cache.get();
    const f32 inner = p.root_item.width.get() - 28;
    auto column_row = [&](u32 item) {
      // Item 3 + k reads pair k, so InlinePopup07's button row, item 9, has k = 6 and takes 112
      // and 113. The header row is the exception: its height is the constant, not the 101 in the
      // cache.
      const u64 k = item - 3;
      return std::array{14.0f, col[2 * k], inner, k == 0 ? InlineShape::kHeaderHeight : col[2 * k + 1]};
    };
    auto as_array = [](const ItemRect& r) { return std::array{r.x, r.y, r.width, r.height}; };
    for (u32 item = 3; item <= c.last_text; ++item) EXPECT_EQ(as_array(rect_of(h, item)), column_row(item)) << item;
    EXPECT_EQ(as_array(rect_of(h, c.row_item)), column_row(c.row_item));
    const u64 k = c.row_item - 3;
    // The button lies inside its row, so its y is 0, and its height is the row's length from the
    // column cache. InlinePopup07's pair 2 gives x 204 and width 205; InlinePopup05's pair 1 gives
    // 202 and 203.
    EXPECT_EQ(as_array(rect_of(h, c.button_item)),
              (std::array{row[2 * c.button_pair], 0.0f, row[2 * c.button_pair + 1], col[2 * k + 1]}));
    for (const u32 node : c.nodes) {
      if (node == 0) continue;
      EXPECT_EQ(as_array(rect_of(h, node)), (std::array{0.0f, 0.0f, 0.0f, 0.0f})) << node;
    }
  }
};

TEST_P(LiveGeometryTest, RowsButtonAndSlotNodesReadTheirOwnElements) {
  RootWindow& r = make();
  // Both flags are clear, so each popup has an action part in a slot. The slots' nodes must answer
  // an empty rectangle all the same.
  set_flags(false, false);
  if (GetParam().popup07) {
    InlinePopup07& p = open07();
    check(p, handle_of(r.inline_popup07_id));
  } else {
    InlinePopup05& p = open05();
    check(p, handle_of(r.inline_popup05_id));
  }
}
INSTANTIATE_TEST_SUITE_P(
    Popups, LiveGeometryTest,
    ::testing::Values(LiveGeometry{"popup05_one_action_slot", false, 5, 7, 11, 1, {6, 10}},
                      LiveGeometry{"popup07_two_action_slots", true, 6, 9, 14, 2, {7, 8, 12, 13}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
  i32 number;
  const char* shown;  // x 0.5, halves away from zero
};
class ScaledNumber : public LivePartsTest, public ::testing::WithParamInterface<NumberCase> {};

// The number is halved and rounded: 3 gives 1.5 and shows 2, -3 gives -1.5 and shows -2, where
// rounding halves upwards would show -1. The largest i32 gives 1073741823.5 and shows 1073741824.
TEST_P(ScaledNumber, TheSecondTextRoundsHalvesAwayFromZero) {
  make();
  InlinePopup07& p = open07();
  // Written after the popup is open, so the text has to follow the cell.
  global09().cell<6>().set(GetParam().number);
  EXPECT_EQ(p.text_2.text.get().view(), global_text(162) + GetParam().shown + global_text(163));
}
INSTANTIATE_TEST_SUITE_P(Numbers, ScaledNumber,
                         ::testing::Values(NumberCase{4, "2"}, NumberCase{3, "2"}, NumberCase{-3, "-2"},
                                           NumberCase{0, "0"}, NumberCase{2147483647, "1073741824"}));

// The progress part has a column of its own with three rows, title, bar and label, each a start
// and a length. Item n reads pair n - 1, so the bar, item 2, takes own[2] and own[3].
TEST_F(LivePartsTest, TheProgressPartsRowsAndStrings) {
  make();
  set_flags(true, false);
  global09().cell<6>().set(25);
  InlinePopup07& p = open07();
  InstanceHandle a = held(p, p.twin_slot);
  ASSERT_TRUE(a);
  TwinIfPartA& t = a.as<TwinIfPartA>();
  const CountedArray<f32> own = t.layout_cache.get();
  ASSERT_EQ(own.size(), 6u);
  for (u32 item = 1; item <= 3; ++item) {
    const ItemRect r = rect_of(a, item);
    EXPECT_EQ(r.x, 0.0f) << item;
    EXPECT_EQ(r.y, own[2 * (item - 1)]) << item;
    EXPECT_EQ(r.height, own[2 * (item - 1) + 1]) << item;
    EXPECT_EQ(r.width, 372.0f) << item;
  }
  EXPECT_GE(own[3], TwinIfPartA::kBarMin) << "the bar is at least 3 high";
  // The bar is an embedded component with cells of its own; they must carry the same numbers that
  // the item's rectangle is made from.
  EXPECT_EQ(t.bar_part.height.get(), own[3]);
  EXPECT_EQ(t.bar_part.position_2.get(), own[2]);
  const ItemRect z = rect_of(a, 7);
  EXPECT_EQ(z.x + z.y + z.width + z.height, 0.0f);
  EXPECT_EQ(string_of(a, 1, 12), global_text(105));
  EXPECT_EQ(string_of(a, 3, 12), "25%");
  // The bar answers its value range and position under separate kinds and has no plain text, while
  // the title, a text item, refuses the bar's kinds.
  EXPECT_EQ(string_of(a, 2, 17), "0");
  EXPECT_EQ(string_of(a, 2, 16), std::string(strings::from_number(TwinIfPartA::kBarTop).view()));
  EXPECT_EQ(string_of(a, 2, 12), "<none>");
  EXPECT_EQ(string_of(a, 1, 15), "<none>");
  EXPECT_EQ(string_of(a, 4, 12), "<none>");
  EXPECT_EQ(role_of(a, 0), 0u);
  EXPECT_EQ(role_of(a, 5), 0u);
}

// The action parts use the same two-step read as the column's parts, here through the row cache.
// Only their height comes straight from the column, from element 13, the button row's length.
TEST_F(LivePartsTest, TheActionPartsSitWhereTheRowCachePutsThemAndZeroWithTheOwnerGone) {
  make();
  set_flags(false, true);
  InlinePopup07& p = open07();
  InstanceHandle second = held(p, p.button_slot_2);
  ASSERT_TRUE(second);
  const CountedArray<f32> row = p.row_cache.get(), col = p.layout_cache.get();
  // The second slot's pair holds indices, not lengths. If row[2] were 6, the part's x would be
  // row[6].
  const u64 x_at = static_cast<u64>(row[2]), w_at = static_cast<u64>(row[3]);
  // The width's index is checked before it is used below, so a bad layout fails the test instead
  // of reading outside the array.
  ASSERT_LT(w_at, row.size());
  const ItemRect r = rect_of(second, 0);
  EXPECT_EQ(r.x, row[x_at]);
  EXPECT_EQ(r.width, row[w_at]);
  EXPECT_EQ(r.y, 0.0f);
  EXPECT_EQ(r.height, col[13]);
  IfPart57& part = second.as<IfPart57>();
  EXPECT_EQ(part.trio.pos_a.get(), row[x_at]);
  EXPECT_EQ(part.trio.height.get(), col[13]);
  const ItemRect z = rect_of(second, 8);
  EXPECT_EQ(z.x + z.y + z.width + z.height, 0.0f);
  EXPECT_EQ(role_of(second, 0), 1u);
  EXPECT_EQ(second.operations()->item_actions(second.ref(), 0), 1u);
  ItemWeak parent;
  second.operations()->parent_link(second.ref(), &parent);
  EXPECT_EQ(parent.index, 13u);
  root.reset();  // the popup goes with the root; the part lives on in our handle
  // Here the width falls to 0, unlike the progress parts' -28, because it is read from the owner's
  // cache as it stands with nothing taken off.
  EXPECT_EQ(part.trio.width.get(), 0.0f);
  const ItemRect gone = rect_of(second, 0);
  EXPECT_EQ(gone.x + gone.width + gone.height, 0.0f);
  EXPECT_EQ(part.trio.text.get().view(), global_text(38)) << "the label still follows the global text";
}

}  // namespace
}  // namespace ui::main_window_test
