// The second section's three popups on a started main window: what their builders show and
// where, one popup of a type at a time, their geometry and colours, their item queries, their
// closing (also with the section gone) and the allocations of show-and-close cycles.
#include "tests/popup_handlers/section_b_fixture.h"
#include "tests/support/instance_queries.h"

namespace ui::section_b_test {
namespace {

using F = DialogFamily;

// --- The builders ------------------------------------------------------------------------------

struct BuilderCase {
  const char* name;
  // A pointer to the fixture's opener, called as (this->*c.open)(). Inside the tests the plain
  // open(id) is something else: the lookup of a popup's record, null when that id is not shown.
  PopupId (SectionBTest::*open)();
  // The section's field that holds the id of this popup type while one is shown, and 0 otherwise.
  PopupId RootSectionB::*id;
  // Only the height differs between the cases; the width is F::kWidth for all three.
  f32 height;
};

class EachSectionBuilder : public SectionBTest, public ::testing::WithParamInterface<BuilderCase> {};

// Runs once per builder and checks the record the window keeps: its owner, its size, and a
// position worked out again here from the section's page size.
TEST_P(EachSectionBuilder, ShowsOverTheSectionAtThePositionItComputes) {
  const BuilderCase& c = GetParam();
  const PopupId id = (this->*c.open)();
  ASSERT_NE(id, 0u);
  const PopupRecord* r = open(id);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->placement_policy, 2u);
  EXPECT_FALSE(r->flag);
  // The owner is a pair: the root's instance, compared by header and so by identity, and the
  // section's index within it. Both must match, since the section is a part of the root and not an
  // instance of its own.
  EXPECT_EQ(r->owner.component.header(), root.header());
  EXPECT_EQ(r->owner.index, section().self_ref.own_index);
  // The popup's type changes with the case, so its size is read through the untyped component data
  // rather than through a concrete popup class.
  Cells15ImageRecord& item = kit::leading_item(r->component.data());
  EXPECT_EQ(item.width.get(), F::kWidth);
  EXPECT_EQ(item.height.get(), c.height);
  // Page size x P plus the popup's own size x Q, in f64.
  const f64 page_w = section().float_003.get(), page_h = section().float_002.get();
  // The comparison is exact, so the expected value has to round as the popup's does: the sum is
  // formed in f64 and narrowed to f32 once, at the end. Rounding each term to f32 first could
  // differ in the last bit.
  EXPECT_EQ(r->position.x, static_cast<f32>(page_w * F::kPlaceOwner + F::kWidth * F::kPlaceOwn));
  EXPECT_EQ(r->position.y, static_cast<f32>(page_h * F::kPlaceOwner + c.height * F::kPlaceOwn));
}

// Each type has an id field of its own. Opening the same type twice must replace the popup, while
// the fields of the two other types stay 0 before and after.
TEST_P(EachSectionBuilder, ASecondOpenClosesTheFirstAndLeavesTheOtherTypesAlone) {
  const BuilderCase& c = GetParam();
  PopupId RootSectionB::*ids[] = {&RootSectionB::popup_b1_id, &RootSectionB::popup_b2_id, &RootSectionB::popup08_id};
  const PopupId first = (this->*c.open)();
  // The loop compares pointers to members, so it skips the field under test and looks at the other
  // two. A builder that stored its id in the wrong field would show up here.
  for (PopupId RootSectionB::*other : ids)
    if (other != c.id) {
      EXPECT_EQ(section().*other, 0u);
    }
  const PopupId second = (this->*c.open)();
  EXPECT_NE(second, first);
  EXPECT_EQ(open(first), nullptr);
  EXPECT_NE(open(second), nullptr);
  // One popup in the window's list means that the first was taken out of it, not just replaced in
  // the section's id field.
  EXPECT_EQ(internals()->popups.size(), 1u);
  for (PopupId RootSectionB::*other : ids)
    if (other != c.id) {
      EXPECT_EQ(section().*other, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SectionB, EachSectionBuilder,
    ::testing::Values(BuilderCase{"PopupB1", &SectionBTest::open_b1, &RootSectionB::popup_b1_id, 260},
                      BuilderCase{"PopupB2", &SectionBTest::open_b2, &RootSectionB::popup_b2_id, 260},
                      BuilderCase{"Popup08", &SectionBTest::open_08, &RootSectionB::popup08_id, 220}),
    [](const auto& info) { return std::string(info.param.name); });

// PopupB1 and PopupB2 can be open together because each builder closes only the popup its own id
// field names. Closing one must clear that field and leave the other's id as it was.
TEST_F(SectionBTest, TheTwinsKeepTheirIdsApart) {
  const PopupId b1 = open_b1();
  const PopupId b2 = open_b2();
  EXPECT_NE(b1, b2);
  EXPECT_NE(open(b1), nullptr);
  EXPECT_NE(open(b2), nullptr);
  // Cancelling the second twin leaves the first one and its id.
  press(handle_of(b2), shown<PopupB2>(b2).cancel_button);
  EXPECT_EQ(section().popup_b2_id, 0u);
  EXPECT_EQ(section().popup_b1_id, b1);
  EXPECT_NE(open(b1), nullptr);
}

TEST_F(SectionBTest, ThePartsPostShowStepsRunOnlyAfterTheShow) {
  const PopupId id = open_b1();
  PopupB1& p = shown<PopupB1>(id);
  // The chooser's watches and the entry's window watch are set on the shown popup.
  EXPECT_FALSE(p.chooser.core.hook_a.empty());
  EXPECT_FALSE(p.entry.input_line.runtime_slot.empty());
}

// --- Geometry ----------------------------------------------------------------------------------

TEST_F(SectionBTest, RowsAndButtonsAreTheWidthLess28AndFollowAWrite) {
  const PopupId id = open_b1();
  PopupB1& p = shown<PopupB1>(id);
  // 312 is the popup's width of 340 less 14 on each side. The rows and the title bar share this
  // width.
  EXPECT_EQ(p.choice_width.get(), 312.0f);
  EXPECT_EQ(p.entry_width.get(), 312.0f);
  EXPECT_EQ(p.title_bar.width.get(), 312.0f);
  // The button row is solved over the same width: its last element ends inside it.
  EXPECT_LE(kit::cache_at(p.buttons_cache, 2) + kit::cache_at(p.buttons_cache, 3), 312.0f);
  // The width stays writable: the rows, the button row and the position follow.
  const f32 before = p.popup_x.get();
  // Writing the root item's width is enough to move everything derived from it. With 400 the rows
  // become 400 - 28 = 372, and the position is computed from 400 in place of 340.
  kit::set(p.root_item.width, 400.0f);
  EXPECT_EQ(p.choice_width.get(), 372.0f);
  EXPECT_EQ(p.popup_x.get(), static_cast<f32>(f64{section().float_003.get()} * F::kPlaceOwner + 400.0 * F::kPlaceOwn));
  // Shows that the popup's own width has a part in its position. With a kPlaceOwn of zero the
  // exact match above would hold for a popup that had not moved.
  EXPECT_NE(p.popup_x.get(), before);
  // The item query must report the new width as well, not one remembered from when the popup was
  // shown.
  EXPECT_EQ(rect_of(handle_of(id), 3).width, 372.0f);
}

// The popup is already open when the page size changes, so its position has to be derived anew on
// reading. float_003 is the page's width and goes into x; float_002 is its height and goes into y.
TEST_F(SectionBTest, TheSectionsPageSizeMovesThePosition) {
  const PopupId id = open_08();
  Popup08& p = shown<Popup08>(id);
  kit::set(section().float_003, 900.0f);
  kit::set(section().float_002, 700.0f);
  EXPECT_EQ(p.popup_x.get(), static_cast<f32>(900.0 * F::kPlaceOwner + 340.0 * F::kPlaceOwn));
  EXPECT_EQ(p.popup_y.get(), static_cast<f32>(700.0 * F::kPlaceOwner + 220.0 * F::kPlaceOwn));
}

// Slot 8 answers the popup's own constraint cells, for the twins as for Popup08.
TEST_F(SectionBTest, LayoutConstraintsAreTheRootConstraintCells) {
  // All three stay open at once, since each has its own id field. Their order here decides which
  // type the comparisons with ids[0], ids[1] and ids[2] stand for.
  const PopupId ids[] = {open_b1(), open_b2(), open_08()};
  for (const PopupId id : ids) {
    const InstanceHandle h = handle_of(id);
    // Orientation 0 asks for the horizontal constraints and 1 for the vertical ones.
    for (u32 orientation : {0u, 1u}) {
      LayoutConstraints got{};
      h.operations()->layout_constraints(&got, h.ref(), orientation);
      LayoutConstraints want{};
      // shown needs the popup's type at compile time, so the loop picks the matching type by id
      // instead of using one expression for all three.
      if (id == ids[0]) want = orientation == 0 ? shown<PopupB1>(id).root_layout_h.get() : shown<PopupB1>(id).root_layout_v.get();
      if (id == ids[1]) want = orientation == 0 ? shown<PopupB2>(id).root_layout_h.get() : shown<PopupB2>(id).root_layout_v.get();
      if (id == ids[2]) want = orientation == 0 ? shown<Popup08>(id).root_layout_h.get() : shown<Popup08>(id).root_layout_v.get();
      EXPECT_EQ(got.max, want.max);
      EXPECT_EQ(got.min, want.min);
      EXPECT_EQ(got.preferred, want.preferred);
      EXPECT_EQ(got.stretch, want.stretch);
    }
  }
}

TEST_F(SectionBTest, ItemRectsFollowTheCachesAndPartsAndAreZeroPastTheLastItem) {
  const PopupId id = open_b1();
  const InstanceHandle h = handle_of(id);
  PopupB1& p = shown<PopupB1>(id);
  // Each layout cache holds pairs, an offset at an even index and the length at the next one. So
  // v(2) and v(3) are the top and height of the first row, and c(2) and c(3) the left edge and
  // width of its second child.
  const auto v = [&](u64 k) { return kit::cache_at(p.layout_cache_v, k); };
  const auto c = [&](u64 k) { return kit::cache_at(p.choice_cache, k); };
  const auto e = [&](u64 k) { return kit::cache_at(p.entry_cache, k); };
  const auto b = [&](u64 k) { return kit::cache_at(p.buttons_cache, k); };
  struct Want {
    u32 item;
    ItemRect rect;
  };
  const f32 inner = 312;
  // The rects are relative to the enclosing item. Rows 3, 4 and 6 start at x 14, but their
  // children 9, 10, 18 and 19 take x from the row's own cache without adding that 14. Items 29 and
  // 30 are placed within the button row in the same way. Numbers past the last item answer a zero
  // rect.
  const Want wants[] = {
      {0, {0, 0, 340, 260}},
      {3, {14, v(0), inner, 30}},
      {4, {14, v(2), inner, v(3)}},
      {6, {14, v(6), inner, v(7)}},
      {9, {c(0), F::kRowChildY, c(1), static_cast<f32>(f64{v(3)} + 2 * F::kLabelInset)}},
      {10, {c(2), F::kRowChildY, c(3), 30}},
      {18, {e(0), F::kRowChildY, e(1), static_cast<f32>(f64{v(5)} + 2 * F::kLabelInset)}},
      {19, {e(2), F::kRowChildY, e(3), 30}},
      {29, {b(0), 0, b(1), 30}},
      {30, {b(2), 0, b(3), 30}},
      {45, {0, 0, 0, 0}},
      {1000, {0, 0, 0, 0}},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.item);
    const ItemRect r = rect_of(h, w.item);
    EXPECT_EQ(r.x, w.rect.x);
    EXPECT_EQ(r.y, w.rect.y);
    EXPECT_EQ(r.width, w.rect.width);
    EXPECT_EQ(r.height, w.rect.height);
  }
  // The parts' items are the parts' own geometry, rebased.
  ItemRect part{};
  // Item 1 of the confirm button is the popup's item 31, and item 1 of the title bar is its item
  // 7. Rebasing changes the number only: the rect is passed on as the part gives it, with no
  // offset added.
  ConditionalTrio::dispatch_kind5(&part, p.confirm_button, 1);
  EXPECT_EQ(rect_of(h, 31).width, part.width);
  EXPECT_EQ(rect_of(h, 31).height, part.height);
  Embedded05::read_layout_arrays(&part, p.title_bar, 1);
  EXPECT_EQ(rect_of(h, 7).y, part.y);
}

TEST_F(SectionBTest, Popup08sMessageAndValueAreInsetBy14) {
  const PopupId id = open_08();
  const InstanceHandle h = handle_of(id);
  for (u32 item : {4u, 5u}) {
    const ItemRect r = rect_of(h, item);
    EXPECT_EQ(r.x, 14.0f);
    EXPECT_EQ(r.width, 312.0f);
  }
  EXPECT_EQ(shown<Popup08>(id).message.width.get(), 312.0f);
  EXPECT_EQ(shown<Popup08>(id).value_text.width.get(), 312.0f);
  EXPECT_EQ(rect_of(h, 25).width, 0.0f);
}

// --- Colours -----------------------------------------------------------------------------------

struct SchemeCase {
  const char* name;
  bool dark;
  u32 panel, caption;
};
class SchemeColours : public SectionBTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(SchemeColours, PanelAndCaptionsFollowTheColourSet) {
  const SchemeCase& c = GetParam();
  // The scheme is set before the popups open, so the first checks cover the colours they start
  // with. The later switch covers popups that are already on screen.
  set_dark(c.dark);
  // The references stay usable while the next popups open, because opening one type does not close
  // another.
  PopupB1& b1 = shown<PopupB1>(open_b1());
  PopupB2& b2 = shown<PopupB2>(open_b2());
  Popup08& p8 = shown<Popup08>(open_08());
  for (Cells4ArraysRecord* panel : {&b1.background, &b2.background, &p8.background}) EXPECT_EQ(argb(panel->background.get()), c.panel);
  for (Cells10StringRecord* caption : {&b1.choice_label, &b1.entry_label, &b2.choice_label, &b2.entry_label, &p8.value_text})
    EXPECT_EQ(argb(caption->color.get()), c.caption);
  EXPECT_EQ(argb(p8.message.color.get()), c.caption);
  // A switch while shown flips them.
  set_dark(!c.dark);
  // Only a change is asked for here; the exact colours of the other scheme are covered by the
  // other case of this suite.
  EXPECT_NE(argb(b1.background.background.get()), c.panel);
  EXPECT_NE(argb(b2.choice_label.color.get()), c.caption);
  // The refusal frames do not follow the colour set.
  EXPECT_EQ(argb(b1.entry_frame.border_color.get()), F::kClearFrame);
  EXPECT_EQ(argb(b2.choice_frame.border_color.get()), F::kClearFrame);
}

INSTANTIATE_TEST_SUITE_P(SectionB, SchemeColours,
                         ::testing::Values(SchemeCase{"dark", true, 0xFF252525, 0xFFE8E8E8},
                                           SchemeCase{"light", false, 0xFFF0ECD9, 0xFF000000}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Item queries ------------------------------------------------------------------------------

TEST_F(SectionBTest, StringPropertiesAnswerTitlesCaptionsAndButtonLabels) {
  // The table below stores pointers to these two handles, so they have to outlive it.
  const InstanceHandle b1 = handle_of(open_b1());
  const InstanceHandle p8 = handle_of(open_08());
  struct Query {
    const InstanceHandle* popup;
    u32 item, kind;
    bool answers;
    usize global_text;  // the text answered, by its number; 0: none
  };
  // Kind 12 asks for the text of titles and captions, kind 3 for a button's label. The same items
  // refuse kind 11. Text 11 appears twice because both popups' cancel buttons, item 30 here and
  // item 10 in Popup08, carry the same label.
  const Query queries[] = {
      {&b1, 7, 12, true, 209}, {&b1, 7, 11, false, 0}, {&b1, 8, 12, false, 0}, {&b1, 9, 12, true, 182},
      {&b1, 18, 12, true, 172}, {&b1, 29, 3, true, 7},  {&b1, 30, 3, true, 11}, {&b1, 45, 12, false, 0},
      {&p8, 4, 12, true, 215},  {&p8, 7, 12, true, 216}, {&p8, 9, 3, true, 16},  {&p8, 10, 3, true, 11},
      {&p8, 4, 11, false, 0},
  };
  for (const Query& q : queries) {
    SCOPED_TRACE(::testing::Message() << "item " << q.item << " kind " << q.kind);
    // The output starts with a marker text, so a refused query is seen to leave it alone rather
    // than clear it.
    CountedText out = strings::from_slice("untouched");
    const bool answered = q.popup->operations()->item_string_property(q.popup->ref(), q.item, q.kind, &out);
    EXPECT_EQ(answered, q.answers);
    EXPECT_EQ(text(out), q.answers ? std::string(GlobalTexts::static_text(q.global_text)) : "untouched");
  }
}

// Both twins' roles: the chooser's root (item 10) is a selector, role 3, as every chooser's;
// every item answers one of the roles 0, 1, 3, 12 and 16, and the items outside 3 to 30 none.
TEST_F(SectionBTest, TheTwinsChooserIsASelector) {
  const PopupId ids[] = {open_b1(), open_b2()};
  for (const PopupId id : ids) {
    SCOPED_TRACE(id);
    const InstanceHandle p = handle_of(id);
    const ComponentOps& ops = *p.operations();
    EXPECT_EQ(ops.item_role(p.ref(), 10), 3u) << "the chooser";
    // The loop runs on to 45, past the last item with a role, so that numbers outside the popup's
    // range are covered too. Within 3 to 30 a role of 0 is still allowed.
    for (u32 item = 0; item <= 45; ++item) {
      SCOPED_TRACE(item);
      const u32 role = ops.item_role(p.ref(), item);
      if (item < 3 || item > 30) {
        EXPECT_EQ(role, 0u);
      } else {
        EXPECT_TRUE(role == 0 || role == 1 || role == 3 || role == 12 || role == 16) << role;
      }
    }
  }
}

TEST_F(SectionBTest, TheButtonsRootActionPressesItAndOtherKindsDoNothing) {
  const PopupId id = open_b1();
  const InstanceHandle h = handle_of(id);
  // An action of kind 1 is no press. Had it run the confirm handler, the empty entry would have
  // been refused and entry_invalid set, which is what the check after it rules out.
  const ItemAction other{1, {}};
  h.operations()->item_action(h.ref(), 29, &other);
  EXPECT_FALSE(shown<PopupB1>(id).entry_invalid.get());
  // Kind 0 on the confirm button: an empty code is refused.
  const ItemAction press{0, {}};
  h.operations()->item_action(h.ref(), 29, &press);
  EXPECT_TRUE(shown<PopupB1>(id).entry_invalid.get());
  // Kind 0 on the cancel button closes the popup.
  h.operations()->item_action(h.ref(), 30, &press);
  EXPECT_EQ(section().popup_b1_id, 0u);
  EXPECT_EQ(open(id), nullptr);
  // Popup08's cancel through its item.
  const PopupId p8 = open_08();
  const InstanceHandle h8 = handle_of(p8);
  h8.operations()->item_action(h8.ref(), 10, &press);
  EXPECT_EQ(open(p8), nullptr);
}

TEST_F(SectionBTest, TheEntrysRootTakesATextAction) {
  const PopupId id = open_b1();
  const InstanceHandle h = handle_of(id);
  // Kind 5 carries a text for the entry. The text goes through the entry's own handling, which
  // turns "ab12" into "AB12".
  const ItemAction set_text{5, strings::from_slice("ab12")};
  h.operations()->item_action(h.ref(), 19, &set_text);
  EXPECT_EQ(text(shown<PopupB1>(id).entered_text.get()), "AB12");
}

TEST_F(SectionBTest, DynamicSpansFollowTheParts) {
  const PopupId id = open_b1();
  const InstanceHandle h = handle_of(id);
  PopupB1& p = shown<PopupB1>(id);
  // The chooser's conditional: none until the cursor is open for the wheel, then one instance.
  EXPECT_EQ(span_length(h, 0), 0u);
  // The flag is written directly instead of opening the chooser with a click; conditional 0
  // depends on it and goes from no instance to one.
  kit::set(p.chooser.core.open_flag, true);
  EXPECT_EQ(span_length(h, 0), 1u);
  InstanceWeak out;
  // The query hands out a weak reference, so the upgrade succeeds only while something else, not
  // this test, keeps the instance alive.
  h.operations()->dynamic_instance(h.ref(), 0, 0, &out);
  EXPECT_TRUE(static_cast<bool>(out.upgrade()));
  EXPECT_GT(test_support::sweep_instance_queries(h, 9, root), 0u) << "the chooser's conditional";
  // The buttons' conditionals answer as the buttons do.
  for (u32 d = 3; d < 9; ++d) {
    SCOPED_TRACE(d);
    ConditionalTrio& button = d < 6 ? p.confirm_button : p.cancel_button;
    const DynamicSpan own = ConditionalTrio::dynamic_span(button, (d - 3) % 3);
    EXPECT_EQ(span_length(h, d), own.end - own.start);
  }
  // Valid indices are 0 to 8. Unlike an item rect past the end, which is zero, a conditional past
  // the end stops the program.
  EXPECT_STOP(StopKind::with_formatted_message, h.operations()->dynamic_span(h.ref(), 9));
}

// --- Closing -----------------------------------------------------------------------------------

TEST_F(SectionBTest, CancelClosesEachPopupAndASecondCancelClosesNothing) {
  const PopupId b1 = open_b1();
  // This handle keeps the popup alive after it is closed, which is what makes the second press
  // possible.
  const InstanceHandle h1 = handle_of(b1);
  press(h1, shown<PopupB1>(b1).cancel_button);
  EXPECT_EQ(section().popup_b1_id, 0u);
  EXPECT_EQ(open(b1), nullptr);
  const u64 closes = internals()->closed_popups.size();
  // The popup is taken from the handle here, since shown looks it up among the open popups and it
  // is no longer there. The list of closed popups must not grow.
  press(h1, h1.as<PopupB1>().cancel_button);
  EXPECT_EQ(internals()->closed_popups.size(), closes);
  const PopupId p8 = open_08();
  press(handle_of(p8), shown<Popup08>(p8).cancel_button);
  EXPECT_EQ(section().popup08_id, 0u);
}

TEST_F(SectionBTest, WithTheSectionGoneCancelAndConfirmCloseNothing) {
  set_choices(texts({"alpha"}));
  const InstanceHandle b1 = handle_of(open_b1());
  PopupB1& p1 = b1.as<PopupB1>();
  // Feeds the entry through its edit callback, as typing would. The ten characters make a valid
  // code, so the confirm press further down gets past the refusal.
  callbacks::invoke(p1.entry.input_line.on_edited, strings::from_slice("1234567890"));
  const InstanceHandle p8 = handle_of(open_08());
  root.reset();  // the window and its section go; the test still holds the popups
  EXPECT_FALSE(static_cast<bool>(p1.self_ref.parent.upgrade()));
  press(b1, p1.cancel_button);
  press(p8, p8.as<Popup08>().cancel_button);
  // A valid code is still handed on; there is no section to close the popup through.
  press(b1, p1.confirm_button);
  EXPECT_FALSE(p1.entry_invalid.get());
  // A single entry, the code together with the chosen name, shows that confirm ran its handler
  // once and that the two cancel presses handed on nothing.
  EXPECT_EQ(Calls::log(), std::vector<std::string>{"code 1234567890 | alpha"});
}

TEST_F(SectionBTest, ShowAndCloseCyclesLeaveNothingBehind) {
  struct Cycle {
    PopupId (SectionBTest::*open)();
    void (*cancel)(SectionBTest&, PopupId);
  };
  const Cycle cycles[] = {
      {&SectionBTest::open_b1, [](SectionBTest& t, PopupId id) { press(t.handle_of(id), t.shown<PopupB1>(id).cancel_button); }},
      {&SectionBTest::open_b2, [](SectionBTest& t, PopupId id) { press(t.handle_of(id), t.shown<PopupB2>(id).cancel_button); }},
      {&SectionBTest::open_08, [](SectionBTest& t, PopupId id) { press(t.handle_of(id), t.shown<Popup08>(id).cancel_button); }},
  };
  for (const Cycle& c : cycles) {
    // A first cycle before counting starts, so that growth of the window's lists, which happens
    // once, is not taken for a leak.
    c.cancel(*this, (this->*c.open)());  // the window's own lists grow once
    const memory::CounterScope scope;
    for (int k = 0; k < 3; ++k) {
      const PopupId id = (this->*c.open)();
      c.cancel(*this, id);
      EXPECT_EQ(open(id), nullptr);
      // Checked after each cycle and not only at the end, so a failure tells in which cycle memory
      // was left behind.
      EXPECT_EQ(scope.delta_allocations(), 0) << "cycle " << k;
    }
  }
}

}  // namespace
}  // namespace ui::section_b_test
