// AnimatedListPopup opened by a ModelCursor: its place and focus, its rows following the cursor's
// model, its height by row count, its scroll bars (states, visibility, handle geometry and the
// clamps of every way of scrolling), its key handler, and its drop.
#include <cmath>
#include <limits>

#include "platform/window/metrics.h"
#include "tests/components/cursor/cursor_fixture.h"
#include "tests/support/instance_queries.h"

namespace ui::kit_test {
namespace {

// Opens the popup through its cursor, acts on it as the window would, by writing item properties
// and invoking callbacks, and reads the outcome from the popup, the cursor's core and the window's
// internals. open returns the popup part and leaves its handle in popup; row(i) leaves the row's
// handle in held, and both must be dropped before those instances can go. Animated values follow
// one pattern: read to take up the target, advance the clock, read again. The scrolling tests
// share a fixture of 40 rows whose overflow is measured once, right after opening.
constexpr f32 kNaN = std::numeric_limits<f32>::quiet_NaN();

TEST_F(PopupTest, ShownOverTheCursorWithItsKeyItemFocused) {
  set_rows({"a", "b"});
  Popup& p = open();
  // The lookup goes by the id the cursor keeps, so it also proves that the cursor recorded the
  // popup it opened.
  const PopupRecord* shown = internals->popups.find(cursor().popup_id);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->position.x, Popup::kPopupX);
  EXPECT_EQ(shown->position.y, Popup::kPopupY);
  EXPECT_EQ(shown->placement_policy, 1u);
  EXPECT_FALSE(shown->flag);
  EXPECT_EQ(shown->owner.component.header(), host.header());
  EXPECT_EQ(shown->owner.index, 0u) << "the cursor's own node";
  const std::optional<ItemLocator> focus = window::focus_item(internals);
  ASSERT_TRUE(focus.has_value());
  EXPECT_EQ(focus->component, popup);
  // Node 1 is the key item, which has to hold the focus for the popup to receive keys.
  EXPECT_EQ(focus->index, 1u);
  EXPECT_TRUE(runtime::is_marked_constant(&p.popup_x.handle_word));
  EXPECT_EQ(p.self_ref.parent.data(), &cursor()) << "the popup's parent is the cursor part";
  EXPECT_EQ(p.root.width.get(), 200.0f) << "the cursor's width";
  ItemWeak link;
  // Two notions of parent differ here: self_ref.parent points at the cursor part, while the link
  // handed out by the operations table names the host's record and its item 0.
  popup.operations()->parent_link(popup.ref(), &link);
  EXPECT_EQ(link.index, 0u);
  EXPECT_EQ(link.component.upgrade(), host);
  EXPECT_EQ(link.component.data(), host.data()) << "the owner's item 0, in the owner's own record";
}

TEST_F(PopupTest, RowsFollowTheCursorsModel) {
  auto model = text_rows({"a", "b", "c"});
  core().model.set(model);
  open();
  ASSERT_EQ(row_count(), 3u);
  for (u64 i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(row(i).row_index.get(), static_cast<i32>(i));
    EXPECT_EQ(row(i).text_item.text.get().view(), std::string(1, static_cast<char>('a' + i)));
  }
  // The edit goes through the model alone; the row already shown must pick it up without the popup
  // being opened again.
  model.as<VecRowSource<CountedText>>().set_row(1, strings::from_slice("B"));
  EXPECT_EQ(row(1).row_data.get().view(), "B");
  // Removes two rows from index 0, so "c" moves from row 2 to row 0 and must bring its data along.
  model.as<VecRowSource<CountedText>>().remove(0, 2);
  EXPECT_EQ(row_count(), 1u);
  EXPECT_EQ(row(0).row_data.get().view(), "c");
  EXPECT_EQ(test_support::sweep_instance_queries(popup, 1, host), 1u) << "row 1, past the one row left, finds nothing";
  // Another model while the popup is shown: the rows are those of the new one.
  held.reset();
  set_rows({"x", "y"});
  EXPECT_EQ(row_count(), 2u);
  EXPECT_EQ(row(1).row_data.get().view(), "y");
}

TEST_F(PopupTest, RowsStackInTheColumnAtTheRowHeight) {
  set_rows({"a", "b", "c"});
  Popup& p = open();
  ASSERT_EQ(row_count(), 3u);
  // Starts below zero so that a first row placed at 0 still passes the strict comparison.
  f32 y = -1;
  for (u64 i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Row& r = row(i);
    EXPECT_EQ(r.row_height.get(), Popup::kRowMinAlong);
    EXPECT_GT(r.row_y.get(), y);
    y = r.row_y.get();
  }
  EXPECT_EQ(row(1).row_y.get() - row(0).row_y.get(), Popup::kRowMinAlong) << "rows one after another";
  // The viewport is no taller than its visible part, so there is nothing to scroll and the bar
  // stays hidden.
  EXPECT_EQ(p.viewport.viewport_height.get(), p.visible_height.get()) << "three rows fit";
  EXPECT_FALSE(p.vbar_visible.get());
}

struct HeightCase {
  const char* name;
  u32 rows;
  // Kept as f64 so that the expected height is worked out in that type and narrowed to f32 once.
  f64 shown;  // rows counted towards the height
};

TEST_F(PopupTest, HeightCountsTheRowsUpToTheLimit) {
  // Three rows give 3 * kRowHeight + kListPad; twenty rows count as kMaxRows, and the rest is left
  // to scrolling.
  const HeightCase cases[] = {
      {"no_rows", 0, 0}, {"three", 3, 3}, {"at_the_limit", 8, 8}, {"more_than_the_limit", 20, Popup::kMaxRows}};
  for (const HeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_many_rows(c.rows);
    // Each case opens again, and the cursor closes the popup of the case before.
    Popup& p = open();
    EXPECT_EQ(p.root.height.get(), static_cast<f32>(c.shown * Popup::kRowHeight + Popup::kListPad));
  }
}

TEST_F(PopupTest, HeightWithoutModelOrCursor) {
  Popup& p = open();
  // With no model the row count is 0, and the padding alone remains as height.
  EXPECT_EQ(p.root.height.get(), static_cast<f32>(Popup::kListPad));
  EXPECT_EQ(row_count(), 0u);
}

// A model whose row count does not fit 32 bits: the count saturates, it does not wrap.
struct HugeModel {
  using Row = CountedText;
  u64 count;
  ChangeTracker tracker;
  u64 count_rows() const { return count; }
  // No row can be read; the count is the only thing this model is asked to prove.
  bool read_row(u64, CountedText*) const { return false; }
  void write_row(u64, CountedText&&) {}
  RowSourceTracker change_tracker() { return tracker.as_tracker(); }
};

TEST_F(PopupTest, HugeRowCountsSaturate) {
  // 2^31 is one more than the largest i32, 2^32 would wrap to 0, and 2^32 + 3 would wrap to 3.
  // Each must read as 2147483647.
  for (const u64 n : {u64{1} << 31, u64{1} << 32, (u64{1} << 32) + 3}) {
    SCOPED_TRACE(n);
    core().model.set(RowSourceRc::make(HugeModel{n, {}}));
    EXPECT_EQ(ModelCursor::row_count(core()), std::numeric_limits<i32>::max());
  }
  Popup& p = open();
  // The model left from the loop has 2^32 + 3 rows. A wrapped count would give a popup three rows
  // high, a saturated one gives the full limit.
  EXPECT_EQ(p.root.height.get(), static_cast<f32>(Popup::kMaxRows * Popup::kRowHeight + Popup::kListPad));
}

TEST_F(PopupTest, PickingARowSetsTheIndexAndClosesThePopup) {
  set_rows({"a", "b", "c"});
  log_changes();
  open();
  // The id is copied before the click because picking a row resets the cursor's own copy to 0.
  const PopupId id = cursor().popup_id;
  callbacks::invoke(row(2).touch_area.clicked);
  EXPECT_EQ(core().current_index.get(), 2);
  EXPECT_EQ(text(), "c");
  EXPECT_EQ(ChangeLog::texts(), std::vector<std::string>{"c"});
  EXPECT_EQ(cursor().popup_id, 0u);
  EXPECT_FALSE(popup::is_open(internals, id));
  // Picking again, with no popup id kept, only asks for the index.
  const u64 closes = internals->closed_popups.size();
  // The popup handle held by the test keeps the closed popup's rows alive, so a second click can
  // still arrive. It moves the index to 0, and since the cursor's id is 0 no further close is
  // recorded.
  callbacks::invoke(row(0).touch_area.clicked);
  EXPECT_EQ(core().current_index.get(), 0);
  EXPECT_EQ(internals->closed_popups.size(), closes);
}

TEST_F(PopupTest, KeysStepTheCursorAndCloseThePopup) {
  set_rows({"a", "b", "c"});
  Popup& p = open();
  const auto press_popup = [&](std::string_view key) {
    return callbacks::invoke(p.key_item.key_event, KeyEvent{strings::from_slice(key), 0, 0});
  };
  // From index 0 the three presses go to 1, 2 and 2. The last one changes nothing but still counts
  // as used.
  EXPECT_EQ(press_popup(Popup::kKeyTextForward), kEventUsed);
  EXPECT_EQ(press_popup(Popup::kKeyTextForward), kEventUsed);
  EXPECT_EQ(press_popup(Popup::kKeyTextForward), kEventUsed);
  EXPECT_EQ(core().current_index.get(), 2) << "forward stops on the last row";
  EXPECT_EQ(press_popup(Popup::kKeyTextBack), kEventUsed);
  EXPECT_EQ(core().current_index.get(), 1);
  EXPECT_EQ(press_popup("q"), kEventIgnored);
  const PopupId id = cursor().popup_id;
  EXPECT_EQ(press_popup(Popup::kKeyTextClose1), kEventUsed);
  EXPECT_FALSE(popup::is_open(internals, id));
  EXPECT_EQ(press_popup(Popup::kKeyTextClose2), kEventUsed) << "accepted with nothing left to close";
}

// A popup closing itself after the cursor opened a newer one while the first is still held: by a
// row chosen by click (row 1) or by a close key.
struct SelfCloseCase {
  const char* name;
  std::string_view key;  // empty: the click on row 1
  i32 index;             // the cursor's index after the older popup's close (it starts at 0)
};
// PopupTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class PopupClosingItself : public PopupTest, public ::testing::WithParamInterface<SelfCloseCase> {
 protected:
  // Takes the popup as a handle because the older popup is no longer the one the fixture calls
  // popup.
  void close_from(const InstanceHandle& p) {
    if (GetParam().key.empty()) {
      callbacks::invoke(row(p, 1).touch_area.clicked);
    } else {
      callbacks::invoke(p.as<Popup>().key_item.key_event, KeyEvent{strings::from_slice(GetParam().key), 0, 0});
    }
  }
};

TEST_P(PopupClosingItself, AnOlderPopupLeavesTheNewerOneAndItsIdAlone) {
  set_rows({"a", "b", "c"});
  open();
  // The clone keeps the older popup alive after the cursor has closed it, so that its callbacks
  // can still run.
  const InstanceHandle older = popup.clone();
  const PopupId older_id = cursor().popup_id;
  open();  // the cursor closes the older popup and shows a newer one
  const PopupId newer = cursor().popup_id;
  ASSERT_NE(newer, 0u);
  ASSERT_NE(newer, older_id);
  ASSERT_FALSE(popup::is_open(internals, older_id));
  u64 closes = internals->closed_popups.size();

  close_from(older);
  // The row click moves the index to 1 even from the older popup; the close keys leave it at 0.
  EXPECT_EQ(core().current_index.get(), GetParam().index);
  EXPECT_EQ(cursor().popup_id, newer) << "the cursor still names the newer popup";
  EXPECT_TRUE(popup::is_open(internals, newer));
  // The older popup compares itself with what the cursor shows now, so its close request ends
  // without a close.
  EXPECT_EQ(internals->closed_popups.size(), closes);

  close_from(popup);  // the popup the cursor shows closes itself
  EXPECT_EQ(cursor().popup_id, 0u);
  EXPECT_FALSE(popup::is_open(internals, newer));
  EXPECT_EQ(internals->closed_popups.size(), closes + 1);

  closes = internals->closed_popups.size();
  close_from(older);  // with the id 0 nothing is closed
  EXPECT_EQ(cursor().popup_id, 0u);
  EXPECT_EQ(internals->closed_popups.size(), closes);
}

// The empty key selects the click on row 1 in close_from; the other two cases send their key.
INSTANTIATE_TEST_SUITE_P(Popup, PopupClosingItself,
                         ::testing::Values(SelfCloseCase{"row_click", {}, 1},
                                           SelfCloseCase{"close_key_1", Popup::kKeyTextClose1, 0},
                                           SelfCloseCase{"close_key_2", Popup::kKeyTextClose2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, KeysAreIgnoredOnceTheCursorIsGone) {
  set_rows({"a"});
  Popup& p = open();
  // The popup refers to its cursor weakly, so dropping the host is enough to take the cursor away
  // while the popup is on screen.
  host.reset();  // the cursor's owner goes; the window still shows the popup
  // A forward key is used even on the last row as long as there is a cursor, so being ignored here
  // comes from the missing cursor alone.
  EXPECT_EQ(callbacks::invoke(p.key_item.key_event, KeyEvent{strings::from_slice(Popup::kKeyTextForward), 0, 0}),
            kEventIgnored);
  EXPECT_EQ(row_count(), 0u) << "with the cursor gone the rows' model is none";
  EXPECT_EQ(p.root.width.get(), 0.0f);
  ItemWeak link;
  popup.operations()->parent_link(popup.ref(), &link);
  EXPECT_TRUE(link.component.is_null()) << "no parent to report";
}

TEST_F(PopupTest, FocusMirrorTellsTheCursor) {
  Popup& p = open();
  // The property is written before the callback because the event carries nothing; the handler
  // reads the focus from the item.
  p.key_item.has_focus.set(true);
  callbacks::invoke(p.key_item.focus_changed, FocusEvent{});
  EXPECT_TRUE(core().open_flag.get());
  EXPECT_TRUE(core().wheel_active.get()) << "the list's focus makes the cursor's wheel active";
}

// --- Bars ----------------------------------------------------------------------------------

struct ButtonCase {
  const char* name;
  bool pressed, hovered;
  // Expected vup_state: 0 idle, 1 pressed, 2 hovered. When both flags are set, pressed wins.
  i32 state;
  f32 width;  // the icon's width target (vertical)
  u32 paint_light, paint_dark;
};

TEST_F(PopupTest, ArrowStatesWidthsAndPaints) {
  // Pressing selects width entry 0 and the idle paint; hovering keeps width entry 1 and changes
  // only the paint.
  const ButtonCase cases[] = {
      {"idle", false, false, 0, Popup::kVIconWidth[1], 0x73000000, 0x14FFFFFF},
      {"hovered_is_accented", false, true, 2, Popup::kVIconWidth[1], 0x99000000, 0xC9FFFFFF},
      {"pressed_is_smaller", true, true, 1, Popup::kVIconWidth[0], 0x73000000, 0x14FFFFFF},
  };
  Popup& p = open();
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    p.vup_button.pressed.set(c.pressed);
    p.vup_button.hovered.set(c.hovered);
    EXPECT_EQ(p.vup_state.get(), c.state);
    for (const bool d : {false, true}) {
      set_dark(d);
      (void)p.vup_icon.width.get();
      (void)p.vup_icon.colorize.get();
      platform::clock::advance_ms(1000);  // the animations reach their targets
      EXPECT_EQ(p.vup_icon.width.get(), c.width);
      EXPECT_EQ(argb_of(p.vup_icon.colorize.get()), d ? c.paint_dark : c.paint_light);
    }
  }
  // Icon heights keep the images' proportions.
  const ImageSize up = images::placeholders::scroll_arrow_up.natural;
  // Height is derived from the animated width, so the icon keeps its shape while it shrinks. An
  // image of 8 by 4, for example, would be 3 high at width 6.
  EXPECT_EQ(p.vup_icon.height.get(), p.vup_icon.width.get() * static_cast<f32>(up.height) / static_cast<f32>(up.width));
}

TEST_F(PopupTest, ABarReactsToAnyOfItsThreeTouchItems) {
  Popup& p = open();
  EXPECT_EQ(p.vbar_hovered.get(), 0);
  EXPECT_EQ(p.vup_wrapper.value.get(), 0.0f);
  // One item is hovered at a time and released at the end of the pass, so each of the three is
  // shown to be enough by itself.
  for (Cells8CallbacksRecord* item : {&p.vtrack_touch, &p.vdown_button, &p.vup_button}) {
    item->hovered.set(true);
    EXPECT_EQ(p.vbar_hovered.get(), 1);
    EXPECT_EQ(p.vup_wrapper.value.get(), Popup::kFull);
    EXPECT_EQ(p.vdown_wrapper.value.get(), Popup::kFull);
    (void)p.vbar_thickness.get();
    platform::clock::advance_ms(1000);
    // The thickness was read just after the hover to take up its new target; the second has let
    // the animation finish.
    EXPECT_EQ(p.vbar_thickness.get(), Popup::kThicknessOn);
    item->hovered.set(false);
  }
  EXPECT_EQ(p.hbar_hovered.get(), 0) << "the other bar is not hovered";
  (void)p.vbar_thickness.get();
  platform::clock::advance_ms(1000);
  EXPECT_EQ(p.vbar_thickness.get(), Popup::kThicknessOff);
  // The track shows only while hovered, in the colour set's tone.
  EXPECT_EQ(argb_of(p.vtrack.background.get()), 0x00000000u);
  p.vtrack_touch.hovered.set(true);
  EXPECT_EQ(argb_of(p.vtrack.background.get()), 0xFFF0F0F0u);
  set_dark(true);
  EXPECT_EQ(argb_of(p.vtrack.background.get()), 0xFF2C2C2Cu);
}

TEST_F(PopupTest, PopupColoursFollowTheScheme) {
  Popup& p = open();
  EXPECT_EQ(p.shadow.color.get(), Color::from_argb(0x24000000));
  EXPECT_EQ(argb_of(p.backdrop.background.get()), 0xFFF0F0F0u);
  EXPECT_EQ(argb_of(p.border.border_color.get()), 0x0F000000u);
  // The vertical handle is checked in the light scheme and the horizontal one in the dark. Both
  // tones are those of an idle arrow icon.
  EXPECT_EQ(argb_of(p.vhandle.background.get()), 0x73000000u);
  set_dark(true);
  EXPECT_EQ(p.shadow.color.get(), Color::from_argb(0x42000000));
  EXPECT_EQ(argb_of(p.backdrop.background.get()), 0xFF2C2C2Cu);
  EXPECT_EQ(argb_of(p.border.border_color.get()), 0x33000000u);
  EXPECT_EQ(argb_of(p.hhandle.background.get()), 0x14FFFFFFu);
}

TEST_F(PopupTest, ContentThatFitsHidesTheBarAndKeepsTheHandleAtItsBase) {
  set_rows({"a"});
  Popup& p = open();
  // An overflow of zero or less means the content fits, and this decides the bar's visibility
  // under the default policy.
  EXPECT_LE(p.v_overflow.get(), 0.0f);
  EXPECT_FALSE(p.vbar_visible.get());
  // The flag item is set while the bar is hidden.
  EXPECT_TRUE(p.vbar_flag_item.flag.get());
  EXPECT_EQ(p.vhandle_pos.get(), static_cast<f32>(Popup::kHandleBase)) << "0 / 0 would give no number";
  // Policy 2 shows the bar always; the handle stays finite.
  p.vbar_policy.set(2);
  EXPECT_TRUE(p.vbar_visible.get());
  // The geometry has to stay finite although the bar is shown with nothing to scroll, where a
  // position taken as offset over overflow would divide by zero.
  const ItemRect handle = rect(tree::local_node<&Popup::vhandle>());
  EXPECT_TRUE(std::isfinite(handle.y) && std::isfinite(handle.height));
  (void)p.vhandle_length.get();
  platform::clock::advance_ms(1000);
  // The handle's minimum length does not apply here; it holds only when there is something to
  // scroll.
  EXPECT_EQ(p.vhandle_length.get(), 0.0f) << "nothing to scroll: no handle";
  p.vbar_policy.set(5);
  EXPECT_FALSE(p.vbar_visible.get()) << "any other policy hides it";
}

// Offsets run from 0 at the start of the list down to -overflow at its end, so the clamps below
// are written with negative numbers.
class ScrollingPopupTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    set_many_rows(40);
    // The rows are set before opening so that the overflow measured next already covers them. The
    // pointer stays valid while the fixture's popup handle is held.
    p = &open();
    overflow = p->v_overflow.get();
  }
  f32 offset() { return p->viewport.viewport_y.get(); }
  Popup* p = nullptr;
  f32 overflow = 0;
};

TEST_F(ScrollingPopupTest, ALongListOverflowsAndShowsItsBar) {
  // The content is the rows plus 4 above and 4 below; the overflow is what the visible height does
  // not cover.
  EXPECT_EQ(overflow, 40 * Popup::kRowMinAlong + 4 + 4 - p->visible_height.get()) << "40 rows and the paddings";
  EXPECT_TRUE(p->vbar_visible.get());
  (void)p->vhandle_length.get();
  platform::clock::advance_ms(1000);
  const f32 length = p->vhandle_length.get();
  // The minimum is capped by the bar's own length, so a very short bar does not get a handle
  // longer than itself.
  EXPECT_GE(length, std::fmin(p->vbar_length.get(), Popup::kHandleMin)) << "not below the smaller of the two";
  EXPECT_LT(length, p->vbar_length.get());
  EXPECT_EQ(p->vhandle_pos.get(), static_cast<f32>(Popup::kHandleBase)) << "at the start";
}

// The handle's length is the same at any scale of the window, and a scale of 0 or one that is no
// number (which the window's setter refuses; its state is written directly here) leaves it as it
// was instead of making it no number.
TEST_F(ScrollingPopupTest, TheHandleLengthDoesNotDependOnTheWindowsScale) {
  // Reads once to take up a changed target, lets the animation run out, and returns the resting
  // length.
  const auto settled = [&] {
    (void)p->vhandle_length.get();
    platform::clock::advance_ms(1000);
    return p->vhandle_length.get();
  };
  const f32 length = settled();
  ASSERT_GT(length, 0.0f);
  // A valid scale goes through the window's setter, which reports success; the values it would
  // refuse are written past it further down.
  ASSERT_TRUE(window::set_scale_factor(internals, 2.0f));
  EXPECT_EQ(settled(), length);
  for (const f32 bad : {0.0f, kNaN}) {
    SCOPED_TRACE(bad);
    internals->state.metrics.scale_factor.write(bad);
    EXPECT_EQ(settled(), length);
  }
}

TEST_F(ScrollingPopupTest, TheWheelStopsAtBothEnds) {
  // A movement of zero or one that is no number is ignored, so the event stays available to others
  // and the offset keeps its value.
  EXPECT_EQ(callbacks::invoke(p->vtrack_touch.scroll_event, ScrollEvent{0, 0.0f}), kEventIgnored);
  EXPECT_EQ(callbacks::invoke(p->vtrack_touch.scroll_event, ScrollEvent{0, kNaN}), kEventIgnored);
  EXPECT_EQ(offset(), 0.0f);
  // A positive movement scrolls towards the start. At the start it is used up although the offset
  // cannot change.
  EXPECT_EQ(callbacks::invoke(p->vtrack_touch.scroll_event, ScrollEvent{0, 50.0f}), kEventUsed);
  EXPECT_EQ(offset(), 0.0f) << "not past the start";
  callbacks::invoke(p->vtrack_touch.scroll_event, ScrollEvent{0, -100.0f});
  EXPECT_EQ(offset(), -100.0f);
  callbacks::invoke(p->vtrack_touch.scroll_event, ScrollEvent{0, -1e9f});
  EXPECT_EQ(offset(), -overflow) << "not past the end";
  // At the end of the list the handle has moved by its full travel: bar length plus kTrackPad,
  // less its own length, counted from kHandleBase.
  EXPECT_EQ(p->vhandle_pos.get(),
            static_cast<f32>(Popup::kHandleBase + (f64{p->vbar_length.get()} + Popup::kTrackPad - p->vhandle_length.get())))
      << "the handle at the end of its track";
}

TEST_F(ScrollingPopupTest, TheArrowsStepAndStopAtBothEnds) {
  callbacks::invoke(p->vup_button.clicked);
  EXPECT_EQ(offset(), 0.0f);
  callbacks::invoke(p->vdown_button.clicked);
  // The forward step is itself negative and the step back positive, so both are simply added to
  // the offset before clamping.
  EXPECT_EQ(offset(), Popup::kButtonStepForward);
  // The many extra clicks run well past the end; the offset must rest exactly at -overflow, since
  // the step back below is measured from there.
  for (int i = 0; i < 100; ++i) callbacks::invoke(p->vdown_button.clicked);
  EXPECT_EQ(offset(), -overflow);
  callbacks::invoke(p->vup_button.clicked);
  EXPECT_EQ(offset(), -overflow + Popup::kButtonStepBack);
  // The viewport's offset no longer follows the cursor once written.
  EXPECT_EQ(p->viewport.viewport_y.binding(), nullptr);
}

TEST_F(ScrollingPopupTest, DraggingMovesByThePointersTravelAndStopsAtTheEnds) {
  p->vtrack_touch.pointer_y.set(100.0f);
  callbacks::invoke(p->vtrack_touch.pointer_event, PointerEvent{kPointerPressed, kPrimaryButton});
  // The press captures the drag's starting point: the overflow first and the pointer's position
  // last. Later moves are measured against this and not against the previous move.
  EXPECT_EQ(p->vdrag_capture.get(), (F32x4{overflow, -0.0f, 0.0f, 100.0f}));
  // Moves count only while the item is pressed, and invoking the press event does not set that
  // property.
  p->vtrack_touch.pressed.set(true);
  p->vtrack_touch.pointer_y.set(110.0f);
  callbacks::invoke(p->vtrack_touch.moved);
  // The travel is how far the handle can move along its track.
  const f64 travel = f64{p->vbar_length.get()} + Popup::kTrackPad - f64{p->vhandle_length.get()};
  // The pointer went from 100 to 110. With an overflow of 1000 and a travel of 200, for example,
  // those 10 would scroll 1000 / 200 * 10 = 50, which makes the offset -50.
  EXPECT_FLOAT_EQ(offset(), static_cast<f32>(-(overflow / travel * 10)));
  // Far outside the track in both directions, to reach the clamp at the end and then the one at
  // the start.
  p->vtrack_touch.pointer_y.set(1e6f);
  callbacks::invoke(p->vtrack_touch.moved);
  EXPECT_EQ(offset(), -overflow);
  p->vtrack_touch.pointer_y.set(-1e6f);
  callbacks::invoke(p->vtrack_touch.moved);
  EXPECT_EQ(offset(), 0.0f);
  // A pointer that reads as no number moves nothing.
  p->vtrack_touch.pointer_y.set(kNaN);
  callbacks::invoke(p->vtrack_touch.moved);
  EXPECT_EQ(offset(), 0.0f);
  // Not pressed: nothing.
  p->vtrack_touch.pressed.set(false);
  // A clear move of the pointer, so an unchanged offset can only come from pressed being false.
  p->vtrack_touch.pointer_y.set(150.0f);
  callbacks::invoke(p->vtrack_touch.moved);
  EXPECT_EQ(offset(), 0.0f);
}

TEST_F(ScrollingPopupTest, ADragOverATrackNoLongerThanItsHandleMovesNothing) {
  p->vtrack_touch.pointer_y.set(0.0f);
  callbacks::invoke(p->vtrack_touch.pointer_event, PointerEvent{kPointerPressed, kPrimaryButton});
  p->vtrack_touch.pressed.set(true);
  // The track's length shrinks to the handle's: the drag has nowhere to go.
  (void)p->vhandle_length.get();
  platform::clock::advance_ms(1000);
  // Chosen so that bar length plus kTrackPad equals the handle's length. The travel becomes 0, and
  // dividing by it would leave an offset that is no number. The handle's animation must be
  // finished first, or the two would not match.
  p->vbar_length.set(static_cast<f32>(f64{p->vhandle_length.get()} - Popup::kTrackPad));
  p->vtrack_touch.pointer_y.set(50.0f);
  callbacks::invoke(p->vtrack_touch.moved);
  EXPECT_EQ(offset(), 0.0f);
  EXPECT_TRUE(std::isfinite(p->vhandle_pos.get()));
}

TEST_F(ScrollingPopupTest, ADragAfterTheContentChangedCapturesAgain) {
  p->vtrack_touch.pointer_y.set(100.0f);
  callbacks::invoke(p->vtrack_touch.pointer_event, PointerEvent{kPointerPressed, kPrimaryButton});
  callbacks::invoke(p->vdown_button.clicked);  // the offset moves
  set_many_rows(60);                          // and the content grows
  p->vtrack_touch.pressed.set(true);
  callbacks::invoke(p->vtrack_touch.moved);    // the pointer has not moved
  // The capture from the press is out of date twice over: the offset and the overflow have both
  // changed. Used as it was, it would pull the view back to the offset at the press. After a
  // recapture the pointer has travelled 0 and the view stays.
  EXPECT_EQ(offset(), Popup::kButtonStepForward) << "the recapture starts from where the view is: no jump";
  // The capture's first value is the overflow of 60 rows now, no longer the one stored at the
  // press.
  EXPECT_EQ(p->vdrag_capture.get().v0, p->v_overflow.get());
}

TEST_F(PopupTest, ItemRectanglesOutsideTheTreeAreZero) {
  open();
  // Finds the first node of the popup's tree that is not an item. The rows are made there, so it
  // has no rectangle of its own.
  u32 rows_node = 0;
  while (tree::nodes_of<Popup>()[rows_node].is_item()) ++rows_node;
  // The node of the rows and two numbers given as outside the tree must all yield an empty
  // rectangle and not stop the program.
  for (const u32 node : {rows_node, 34u, 99u}) {
    SCOPED_TRACE(node);
    const ItemRect r = rect(node);
    EXPECT_EQ(r.x + r.y + r.width + r.height, 0.0f);
  }
  // The popup has one dynamic node, number 0, so asking for number 1 stops.
  EXPECT_THROW(popup.operations()->dynamic_span(popup.ref(), 1), Stop);
  const ItemRect whole = rect(0);
  EXPECT_EQ(whole.width, 200.0f);
}

TEST_F(PopupTest, ClosingThePopupReleasesEverythingItMade) {
  set_many_rows(20);
  // The window's own logs grow with what it is asked to do; room for them is made first.
  internals->released_items.reserve(4096);
  // Growth of these logs inside the measured stretch would count as memory the popup failed to
  // return.
  internals->closed_popups.reserve(16);
  internals->popups.records.reserve(16);
  internals->state.shown_popups.reserve(16);
  internals->state.focus_calls.reserve(16);
  // A first opening builds what is made once: the types' item tables, the cursor's own links.
  open();
  EXPECT_EQ(row_count(), 20u);
  // The test's own handle has to go as well; otherwise the popup would outlive its close and its
  // release would fall inside the measured stretch.
  popup.reset();
  callbacks::invoke(core().close_popup);
  // Counting starts after one full opening and closing, so what is built once and kept is already
  // in place.
  const memory::CounterScope scope;
  open();
  EXPECT_EQ(row_count(), 20u);
  held.reset();
  popup.reset();
  callbacks::invoke(core().close_popup);
  // Opening does allocate, for the popup and its 20 rows. The difference is 0 because closing
  // gives back as many allocations as were made.
  EXPECT_EQ(scope.delta_allocations(), 0);
}

}  // namespace
}  // namespace ui::kit_test
