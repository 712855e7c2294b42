// ModelCursor in a host: its steps by key, wheel, click and from outside, the text of the current
// row, what it tells its owner, its state colours in both colour sets, its geometry and string
// properties, the pair slot, the watches over its model, and its failures.
#include <cmath>
#include <functional>
#include <limits>

#include "tests/components/cursor/cursor_fixture.h"
#include "tests/support/animated.h"

namespace ui::kit_test {
namespace {

// The wheel test's delta that no ordering comparison accepts: NaN compares false with either
// limit, so it can choose neither direction.
constexpr f32 kNaN = std::numeric_limits<f32>::quiet_NaN();

// Reads everything straight after CursorHost::make with no step or watch run, so it pins the
// starting state. The label is read as well as the core's text because it gets its text through
// the core.
TEST_F(CursorTest, StartsAtRowZeroAndShowsItsText) {
  set_rows({"alpha", "beta", "gamma"});
  EXPECT_EQ(core().current_index.get(), 0);
  EXPECT_EQ(text(), "alpha");
  EXPECT_EQ(cursor().label.text.get().view(), "alpha");
  // Id 0 means that no popup is shown; the popup tests below rely on the same value after a close.
  EXPECT_EQ(cursor().popup_id, 0u);
  EXPECT_EQ(core().self_ref.own_index, 1u) << "the core's node is the part's first child";
  EXPECT_EQ(core().self_ref.first_child, 4u) << "its key item";
  EXPECT_EQ(cursor().icon.width.get(), ModelCursor::kIconWidth);
  EXPECT_EQ(images::natural_size(cursor().icon.image.get()), images::placeholders::model_cursor_icon.natural);
}

// A step from an index an owner wrote, over a model of some rows.
struct StepCase {
  // Also becomes the test's name suffix through the generator at the end of the suite, so it must
  // be unique and hold just letters, digits and underscores.
  const char* name;
  // At most 6, the number of names the test body can hand out; 0 gives an empty model rather than
  // no model.
  u32 rows;
  // May lie outside the rows on either side, since an owner can store whatever index it likes.
  i32 from;
  bool forward;
  i32 index;           // afterwards
  // The empty text when the index afterwards names no row.
  const char* text;    // afterwards
  bool reported;       // current_changed was called
};

class CursorSteps : public CursorTest, public ::testing::WithParamInterface<StepCase> {};

// Calls the step functions directly on the core, without a key event, so the arithmetic is tested
// apart from key handling. The watches are not run here, which is why an index past the rows can
// still be seen after a step.
TEST_P(CursorSteps, ForwardStopsAtTheLastRowAndBackAtRowZero) {
  const StepCase& c = GetParam();
  // Bounds the cases: a row count above 6 would read past this array.
  static constexpr std::string_view kNames[] = {"a", "b", "c", "d", "e", "f"};
  std::vector<CountedText> rows;
  for (u32 i = 0; i < c.rows; ++i) rows.push_back(strings::from_slice(kNames[i]));
  core().model.set(VecRowSource<CountedText>::make(std::span<const CountedText>(rows.data(), rows.size())));
  // The index is stored before the handler is installed, so the log can hold just what the step
  // itself reports.
  core().current_index.set(c.from);
  log_changes();
  if (c.forward) {
    ModelCursor::advance_clamped(core());
  } else {
    ModelCursor::step_back(core());
  }
  EXPECT_EQ(core().current_index.get(), c.index);
  EXPECT_EQ(text(), c.text);
  EXPECT_EQ(ChangeLog::texts().size(), c.reported ? 1u : 0u);
  // EXPECT_EQ does not end the test on failure, so the log is checked for being empty before its
  // first entry is read.
  if (c.reported && !ChangeLog::texts().empty()) {
    EXPECT_EQ(ChangeLog::texts()[0], c.text);
  }
}

// The expected indexes follow two one-sided limits. Forward gives min(from + 1, rows - 1): with 3
// rows, 7 gives min(8, 2) = 2 and -5 gives -4; with no rows, 0 gives min(1, -1) = -1. Back gives
// max(from - 1, 0): 7 gives 6 and 0 stays 0. Neither checks the opposite end, so an index can stay
// outside the rows after a step, and its text is then empty.
INSTANTIATE_TEST_SUITE_P(
    Cursor, CursorSteps,
    ::testing::Values(StepCase{"forward_to_the_next_row", 3, 0, true, 1, "b", true},
                      StepCase{"forward_on_the_last_row_stays_and_reports", 3, 2, true, 2, "c", true},
                      StepCase{"forward_from_past_the_end_goes_to_the_last_row", 3, 7, true, 2, "c", true},
                      StepCase{"forward_from_below_zero_moves_up_by_one", 3, -5, true, -4, "", true},
                      StepCase{"forward_from_minus_one_goes_to_the_first_row", 3, -1, true, 0, "a", true},
                      StepCase{"back_to_the_previous_row", 3, 2, false, 1, "b", true},
                      StepCase{"back_on_row_zero_stays_and_reports", 3, 0, false, 0, "a", true},
                      StepCase{"back_from_past_the_end_moves_down_by_one", 3, 7, false, 6, "", true},
                      StepCase{"forward_on_an_empty_model_gives_minus_one_and_reports", 0, 0, true, -1, "", true},
                      StepCase{"back_on_an_empty_model_moves_down_by_one", 0, 3, false, 2, "", true},
                      StepCase{"back_on_an_empty_model_from_zero_keeps_zero", 0, 0, false, 0, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The model cell is left as the host made it. A missing model must count as zero rows, giving the
// same results as the empty model in the step cases.
TEST_F(CursorTest, WithoutAModelForwardGivesMinusOneAndBackRowZero) {
  log_changes();
  ModelCursor::advance_clamped(core());
  EXPECT_EQ(core().current_index.get(), -1) << "no rows: forward gives the row before the first";
  EXPECT_EQ(text(), "");
  EXPECT_EQ(ChangeLog::texts(), std::vector<std::string>{""});
  // From -1 the step computes max(-2, 0) = 0, so a step back can raise the index.
  ModelCursor::step_back(core());
  EXPECT_EQ(core().current_index.get(), 0);
  EXPECT_EQ(text(), "");
  EXPECT_EQ(ChangeLog::texts(), (std::vector<std::string>{"", ""})) << "back from -1 gives 0 and reports";
}

// A step back from past the rows leaves the index there, one lower, with no text; the index
// watch brings it inside the rows afterwards, and tells the owner nothing of that.
TEST_F(CursorTest, BackFromPastTheRowsStaysPastThemUntilTheIndexWatch) {
  set_rows({"a", "b", "c"});
  kit::set(core().current_index, 7);
  log_changes();
  // The step itself happens inside the key event: 7 becomes 6 at once, and with three rows there
  // is no row 6 to take a text from.
  EXPECT_EQ(press(ModelCursor::kKeyTextBack), 1u);
  EXPECT_EQ(core().current_index.get(), 6);
  EXPECT_EQ(text(), "");
  EXPECT_EQ(cursor().label.text.get().view(), "");
  // Watches wait until pending handlers run. This one brings 6 down to 2, the last of three rows,
  // and refreshes the text.
  self_handlers::run_pending();
  EXPECT_EQ(core().current_index.get(), 2);
  EXPECT_EQ(text(), "c");
  // The single entry is the empty text of the step; the later "c" is missing because the watch
  // does not call the owner's handler.
  EXPECT_EQ(ChangeLog::texts(), std::vector<std::string>{""});
}

// Pending handlers must not run inside the loop: the index watch would move the index back into
// the rows and the binding would never meet a bad one.
TEST_F(CursorTest, AnIndexOutsideTheRowsShowsNothingAndReadsNoRow) {
  set_rows({"a", "b"});
  // -1 and 2 are the nearest neighbours of the valid range 0 to 1. The two extremes catch a range
  // check that overflows or that loses the sign.
  for (const i32 index : {-1, 2, std::numeric_limits<i32>::max(), std::numeric_limits<i32>::min()}) {
    SCOPED_TRACE(index);
    core().current_index.set(index);
    EXPECT_EQ(text(), "") << "the part's text binding reads no row outside the model";
  }
}

TEST_F(CursorTest, DisabledNeitherStepsNorReportsButClampStillMoves) {
  set_rows({"a", "b", "c"});
  log_changes();
  // The key item's enabled flag is what the steps, the key handler and the outside setter consult,
  // so one write turns all three off.
  kit::set(core().key_item.enabled, false);
  ModelCursor::advance_clamped(core());
  ModelCursor::set_current_index(core(), 2);
  EXPECT_EQ(press(ModelCursor::kKeyTextForward), kEventIgnored);
  EXPECT_EQ(core().current_index.get(), 0);
  EXPECT_TRUE(ChangeLog::texts().empty());
  // Stored directly into the cell, so being disabled does not prevent it. The clamp then takes 9
  // to 2, the last of three rows.
  core().current_index.set(9);
  ModelCursor::clamp_to_model(core());
  EXPECT_EQ(core().current_index.get(), 2);
  EXPECT_EQ(text(), "c");
  EXPECT_TRUE(ChangeLog::texts().empty()) << "clamping tells nobody";
}

// Clamping ends at 0 where a forward step over no rows ends at -1: the upper limit is applied
// first, min(4, -1) = -1, and then the lower one, max(-1, 0) = 0.
TEST_F(CursorTest, ClampGivesZeroOnAnEmptyModel) {
  core().model.set(text_rows({}));
  core().current_index.set(4);
  ModelCursor::clamp_to_model(core());
  EXPECT_EQ(core().current_index.get(), 0);
  EXPECT_EQ(text(), "");
}

TEST_F(CursorTest, SettingTheSameIndexStillReportsAndCutsTheOwnersBinding) {
  set_rows({"a", "b"});
  // Stands for an owner that binds its own index. The closure returns 1, the value set below, so a
  // setter that skipped equal values would leave this binding in place and report nothing.
  install_closure_binding<i32>(&core().current_index, host.downgrade(), [](InstanceHandle) { return 1; });
  EXPECT_EQ(core().current_index.get(), 1);
  log_changes();
  ModelCursor::set_current_index(core(), 1);
  EXPECT_EQ(core().current_index.binding(), nullptr) << "the write replaces the owner's binding";
  EXPECT_EQ(ChangeLog::texts(), std::vector<std::string>{"b"});
}

TEST_F(CursorTest, AnOwnersTextShowsUntilTheFirstStepWritesTheRowText) {
  set_rows({"a", "b"});
  // Replaces the part's own text binding, so the label shows this text although the index is 0 and
  // row 0 is "a".
  install_closure_binding<CountedText>(&core().current_text, host.downgrade(),
                                       [](InstanceHandle) { return kit::static_text<"Choose">(); });
  EXPECT_EQ(cursor().label.text.get().view(), "Choose");
  ModelCursor::advance_clamped(core());
  EXPECT_EQ(cursor().label.text.get().view(), "b") << "the step's write replaced the owner's text";
  EXPECT_EQ(core().current_text.binding(), nullptr);
}

// The handler stores a new handler into the field it is being called from. The step must end in
// Stop, so an owner may not reassign current_changed while it is running.
TEST_F(CursorTest, AHandlerThatRefillsItsFieldStops) {
  set_rows({"a", "b"});
  struct Refill {
    static void run(InstanceHandle self, const CountedText&) {
      callbacks::set_plain_handler(self.as<CursorCore>().current_changed, &ChangeLog::record);
    }
  };
  // The weak handle pairs the host's header with the core's address; that is what lets the handler
  // read its self as a CursorCore.
  callbacks::set_handler(core().current_changed,
                         HandlerRecord<void(CountedText)>{&Refill::run, InstanceWeak::make(host.header(), &core())});
  EXPECT_THROW(ModelCursor::advance_clamped(core()), Stop);
}

// --- Keys, wheel and click ------------------------------------------------------------------

TEST_F(CursorTest, KeysStepAndTheOpenKeyOpensButIsNotAccepted) {
  set_rows({"a", "b", "c"});
  EXPECT_EQ(press(ModelCursor::kKeyTextForward), 1u);
  EXPECT_EQ(core().current_index.get(), 1);
  EXPECT_EQ(press(ModelCursor::kKeyTextBack), 1u);
  EXPECT_EQ(core().current_index.get(), 0);
  // An unknown key and the open key both return 0, so the result cannot tell them apart; the popup
  // id checked below does.
  EXPECT_EQ(press("x"), 0u);
  EXPECT_EQ(press(ModelCursor::kKeyTextOpen), 0u) << "the open key opens the popup and is still not accepted";
  EXPECT_NE(cursor().popup_id, 0u);
  EXPECT_TRUE(shown_popup());
  EXPECT_EQ(core().current_index.get(), 0);
}

struct WheelCase {
  const char* name;
  bool focused;
  f32 delta;
  u32 result;
  i32 index;
};

// Calls the scroll handler directly and sets the focus flag by hand, so no window focus is
// involved. Each case starts on the middle one of three rows, leaving room to move either way:
// -1.0 takes 1 to 2 and 1.0 takes it to 0. A delta equal to the forward limit does not count as a
// step, so that comparison is strict.
TEST_F(CursorTest, TheWheelStepsOnlyWhileActive) {
  const WheelCase cases[] = {
      {"without_focus_nothing", false, -1.0f, kEventIgnored, 1},
      {"down_steps_forward", true, -1.0f, kEventUsed, 2},
      {"up_steps_back", true, 1.0f, kEventUsed, 0},
      {"on_the_limit_nothing", true, ModelCursor::kWheelForwardLimit, kEventIgnored, 1},
      {"nan_nothing", true, kNaN, kEventIgnored, 1},
  };
  set_rows({"a", "b", "c"});
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back for each case, so that a step in one does not shift the start of the next.
    core().current_index.set(1);
    core().key_item.has_focus.set(c.focused);
    EXPECT_EQ(wheel(c.delta), c.result);
    EXPECT_EQ(core().current_index.get(), c.index);
  }
}

// The wheel is active when the key item has focus or open_flag is set, and the key item is
// enabled. Here the focus flag is never set, so open_flag alone has to do it, and disabling then
// overrides it.
TEST_F(CursorTest, TheListsFocusAlsoMakesTheWheelActive) {
  core().open_flag.set(true);
  EXPECT_TRUE(core().wheel_active.get());
  kit::set(core().key_item.enabled, false);
  EXPECT_FALSE(core().wheel_active.get());
}

TEST_F(CursorTest, AClickFocusesTheKeyItemAndOpensThePopup) {
  set_rows({"a"});
  callbacks::invoke(core().pointer_item.clicked);
  const std::optional<ItemLocator> focus = window::focus_item(internals);
  ASSERT_TRUE(focus.has_value());
  // The popup took the focus last: its key item, node 1.
  EXPECT_EQ(focus->component, shown_popup());
  EXPECT_EQ(focus->index, 1u);
  // An ASSERT, because the unsigned size() - 2 below would wrap round with fewer than two calls.
  ASSERT_GE(internals->state.focus_calls.size(), 2u);
  const FocusCall& first = internals->state.focus_calls[internals->state.focus_calls.size() - 2];
  EXPECT_EQ(first.index, 4u) << "the cursor's key item first";
  // The cursor is embedded, so its items belong to the host's instance and the focus call names
  // the host's header, not an object of the cursor's own.
  EXPECT_EQ(first.component, host.header());
}

TEST_F(CursorTest, OpenRequestAndClosePopup) {
  callbacks::invoke(cursor().open_request);
  const PopupId first = cursor().popup_id;
  ASSERT_NE(first, 0u);
  // Requested again with no close in between: the request itself must close the first popup and
  // store a new id.
  callbacks::invoke(cursor().open_request);
  const PopupId second = cursor().popup_id;
  EXPECT_NE(second, first);
  EXPECT_FALSE(popup::is_open(internals, first)) << "opening again closes the popup shown";
  callbacks::invoke(core().close_popup);
  EXPECT_EQ(cursor().popup_id, 0u);
  EXPECT_FALSE(popup::is_open(internals, second));
  // Counted after the real close, so the next lines measure just the repeated one. That one finds
  // popup_id at 0 and must leave the window's log of closed popups as it was.
  const u64 closes = internals->closed_popups.size();
  callbacks::invoke(core().close_popup);
  EXPECT_EQ(internals->closed_popups.size(), closes) << "with no popup shown nothing is closed";
}

// --- State colours --------------------------------------------------------------------------

struct ColourCase {
  const char* name;
  // The inputs overlap on purpose in some cases, to show which one wins.
  bool enabled, pressed, hovered, dark;
  // Disabled (1) comes before pressed (2), pressed before hovered (3), and 0 is left when none
  // applies. The light pressed case has hovered set too and still gives 2.
  i32 state;
  u32 frame, label, tint;
};

TEST_F(CursorTest, StateColoursInBothColourSets) {
  const ColourCase cases[] = {
      {"rest_light", true, false, false, false, 0, 0xB3FFFFFF, 0xE6000000, 0x99000000},
      {"rest_dark", true, false, false, true, 0, 0x0FFFFFFF, 0xFFFFFFFF, 0xC9FFFFFF},
      {"disabled_wins_over_pressed", false, true, false, false, 1, 0x4DF9F9F9, 0x5E000000, 0x5E000000},
      {"disabled_dark", false, false, false, true, 1, 0x0AFFFFFF, 0x5EFFFFFF, 0x5EFFFFFF},
      {"pressed_light", true, true, true, false, 2, 0x0F000000, 0x99000000, 0x73000000},
      {"pressed_dark", true, true, false, true, 2, 0x0AFFFFFF, 0xC9FFFFFF, 0x8AFFFFFF},
      {"hovered_light_keeps_the_rest_label", true, false, true, false, 3, 0x80F9F9F9, 0xE6000000, 0x99000000},
      {"hovered_dark", true, false, true, true, 3, 0x14FFFFFF, 0xFFFFFFFF, 0xC9FFFFFF},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All four inputs are written for each case, so no state carries over from the case before.
    kit::set(core().key_item.enabled, c.enabled);
    core().pointer_item.pressed.set(c.pressed);
    core().pointer_item.hovered.set(c.hovered);
    set_dark(c.dark);
    EXPECT_EQ(cursor().visual_state.get(), c.state);
    EXPECT_EQ(argb_of(cursor().frame.background.get()), c.frame);
    EXPECT_EQ(argb_of(cursor().label.color.get()), c.label);
    // The tint animates to its target: the change starts at this read and ends within a second.
    (void)cursor().icon.colorize.get();
    // The clock is manual, so this moves time without waiting. Without the read above, the change
    // would start at the next read and that would still return the previous tint.
    platform::clock::advance_ms(1000);
    EXPECT_EQ(argb_of(cursor().icon.colorize.get()), c.tint);
  }
}

TEST_F(CursorTest, BorderTakesTheSchemeBorderInTheRestAndHoverStates) {
  // An arbitrary colour written after the cursor was made: the border can only match it by reading
  // the scheme's brush, not by holding a copy of a default.
  scheme().brushes.paint_005.set(kit::solid(0xFF123456));
  EXPECT_EQ(argb_of(cursor().frame.border_color.get()), 0xFF123456u);
  core().pointer_item.hovered.set(true);
  EXPECT_EQ(argb_of(cursor().frame.border_color.get()), 0xFF123456u);
  // Hovered stays true, so the border also has to follow the rule that pressed wins over hovered.
  core().pointer_item.pressed.set(true);
  // The change animates from the scheme's border, starting at the next read.
  EXPECT_EQ(argb_of(cursor().frame.border_color.get()), 0xFF123456u);
  platform::clock::advance_ms(1000);
  EXPECT_EQ(argb_of(cursor().frame.border_color.get()), 0x73000000u);
}

// The border's colour takes the parameter closure the animated list rows' text and the check
// rows' label share; the icon's tint the shared linear record of the other parts.
TEST_F(CursorTest, TheAnimatedCellsTakeTheKitsParameterClosures) {
  // Compares the identity of the closures, not the timing they give: a separate closure with equal
  // values would fail here.
  EXPECT_EQ(testing_support::params_closure_of(cursor().frame.border_color), &SharedBinding::const_record_03);
  EXPECT_EQ(testing_support::params_closure_of(cursor().icon.colorize), &SharedBinding::const_record_02);
}

// --- Popup offset, geometry, strings --------------------------------------------------------

TEST_F(CursorTest, PopupOffsetCountsTheRowsPastTheShownOnes) {
  std::vector<CountedText> rows(20, strings::from_slice("r"));
  core().model.set(VecRowSource<CountedText>::make(std::span<const CountedText>(rows.data(), rows.size())));
  // Kept signed so that index - m + 1 can go below zero and be cut to 0 by std::max instead of
  // wrapping.
  const i32 m = static_cast<i32>(ModelCursor::kPopupRowsLimit);
  for (const i32 index : {0, m - 1, m, m + 2}) {
    SCOPED_TRACE(index);
    core().current_index.set(index);
    const i32 past = std::max(index - m + 1, 0);
    EXPECT_EQ(cursor().popup_offset.get(), static_cast<f32>(past) * ModelCursor::kPopupRowSize);
  }
  // Fewer rows than the popup shows: the limit is the row count.
  set_rows({"a", "b"});
  core().current_index.set(1);
  EXPECT_EQ(cursor().popup_offset.get(), 0.0f);
  // Index 2 lies past both rows, and the count is 2 - 2 + 1 = 1 row. Running the watches first
  // would bring the index back to 1 and the offset to 0.
  core().current_index.set(2);
  EXPECT_EQ(cursor().popup_offset.get(), ModelCursor::kPopupRowSize);
}

// Takes the part's local node numbers. The key item, pointer item, frame and core cover the whole
// 200 by 30 of the host, while the label and icon are placed by the row layout.
TEST_F(CursorTest, ItemRectanglesOfThePartsNodes) {
  set_rows({"alpha"});
  ItemRect key{}, pointer{}, frame{}, label{}, icon{}, core_node{};
  ModelCursor::item_rect(&key, cursor(), 4);
  ModelCursor::item_rect(&pointer, cursor(), 5);
  ModelCursor::item_rect(&frame, cursor(), 2);
  ModelCursor::item_rect(&label, cursor(), 6);
  ModelCursor::item_rect(&icon, cursor(), 7);
  ModelCursor::item_rect(&core_node, cursor(), 1);
  for (const ItemRect& r : {key, pointer, frame, core_node}) {
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.width, 200.0f);
    EXPECT_EQ(r.height, 30.0f);
  }
  // The cached solve holds the label's position, the label's width and the icon's position, in
  // that order. The icon's width is not read from it but is a constant of the part.
  const CountedArray<f32> row = cursor().row_layout.get();
  EXPECT_EQ(label.x, row[0]);
  EXPECT_EQ(label.width, row[1]);
  EXPECT_EQ(cursor().label.width.get(), label.width);
  EXPECT_EQ(icon.x, row[2]);
  EXPECT_EQ(icon.width, ModelCursor::kIconItemWidth);
  EXPECT_GT(icon.x, label.x + label.width) << "the icon after the label";
  EXPECT_LE(icon.x + icon.width, 200.0f);
  // Nodes without a rectangle from the part: 0 is its own node, which the host answers from the
  // cursor's geometry cells, 3 is the pair slot, and 8 and 99 lie past its last node.
  for (const u32 r : {0u, 3u, 8u, 99u}) {
    SCOPED_TRACE(r);
    // Starts with ones so that the zeros must have been written by the call.
    ItemRect z{1, 1, 1, 1};
    ModelCursor::item_rect(&z, cursor(), r);
    EXPECT_EQ(z.x + z.y + z.width + z.height, 0.0f);
  }
}

TEST_F(CursorTest, ShortRowLayoutStopsTheLabelAndIconRectangles) {
  // Setting the cache also removes the cell's binding; otherwise the next read could solve the
  // layout again and restore its full length.
  set_cache(cursor().row_layout, {5.0f});
  ItemRect r{};
  EXPECT_THROW(ModelCursor::item_rect(&r, cursor(), 6), Stop);
  // Two values are enough for the label, which reads entries 0 and 1, but not for the icon, which
  // needs entry 2.
  set_cache(cursor().row_layout, {5.0f, 6.0f});
  EXPECT_NO_THROW(ModelCursor::item_rect(&r, cursor(), 6));
  EXPECT_THROW(ModelCursor::item_rect(&r, cursor(), 7), Stop);
}

TEST_F(CursorTest, StringPropertiesOnlyForThePartsOwnNode) {
  set_rows({"alpha"});
  // A recognisable start value: the first successful query has to replace it.
  CountedText out = kit::static_text<"untouched">();
  EXPECT_TRUE(ModelCursor::item_string_property(cursor(), 0, ModelCursor::kTextKind, &out));
  EXPECT_EQ(out.view(), "alpha");
  EXPECT_TRUE(ModelCursor::item_string_property(cursor(), 0, ModelCursor::kEnabledKind, &out));
  EXPECT_EQ(out.view(), "true");
  EXPECT_TRUE(ModelCursor::item_string_property(cursor(), 0, ModelCursor::kOpenFlagKind, &out));
  EXPECT_EQ(out.view(), "false");
  for (const u32 local : {1u, 4u, 7u}) EXPECT_FALSE(ModelCursor::item_string_property(cursor(), local, ModelCursor::kTextKind, &out));
  for (const u32 kind : {0u, 3u, 16u}) EXPECT_FALSE(ModelCursor::item_string_property(cursor(), 0, kind, &out));
  // Still the open flag's answer from above, after six refused queries: three for other nodes and
  // three for kinds the part does not answer.
  EXPECT_EQ(out.view(), "false") << "a query without a value leaves the slot alone";
}

TEST_F(CursorTest, OuterConstraintsHoldTheMinimaAndTheRowsInformation) {
  set_rows({"a fairly long row text"});
  const LayoutConstraints along = cursor().outer_info_along.get();
  const LayoutConstraints across = cursor().outer_info_across.get();
  // At least, not equal: the row's content may ask for more than the fixed minimum in either
  // direction.
  EXPECT_GE(along.min, ModelCursor::kOuterMinimumAlong);
  EXPECT_GE(across.min, ModelCursor::kOuterMinimumAcross);
  EXPECT_EQ(along.stretch, 1.0f);
  EXPECT_EQ(across.stretch, 0.0f);
  EXPECT_GE(along.preferred, cursor().row_info_along.get().preferred);
}

// --- The pair slot --------------------------------------------------------------------------

TEST_F(CursorTest, PairSlotHoldsItsOutlinesWhileTheWheelIsActiveAndEnabled) {
  // Asks the host for the range of its dynamic index 0 anew at each call. That query also brings
  // the slot up to date, so the tests of the range after a change need no separate refresh.
  const auto span = [&] { return host.operations()->dynamic_span(host.ref(), 0); };
  EXPECT_EQ(span().end, 0u);
  core().key_item.has_focus.set(true);
  EXPECT_EQ(span().end, 1u);
  // The instance is handed out weakly; upgrading it below gives the strong handle that keeps the
  // pair alive while it is examined.
  InstanceWeak held;
  host.operations()->dynamic_instance(host.ref(), 0, 0, &held);
  InstanceHandle pair = held.upgrade();
  ASSERT_TRUE(pair);
  ItemRect r{};
  pair.operations()->item_rect(&r, pair.ref(), 0);
  EXPECT_EQ(r.width, 200.0f);
  EXPECT_EQ(r.height, 30.0f);
  // The pair already exists when the width changes, so its outline must follow the cursor's width
  // rather than keep the 200 it was created with.
  cursor().width.set(150.0f);
  EXPECT_EQ(pair.as<IfPair3>().outline.ring_width.get(), 150.0f);
  // Has to go before the last check: a strong handle kept here would let the weak one upgrade even
  // after the slot dropped the pair.
  pair.reset();
  kit::set(core().key_item.enabled, false);
  EXPECT_EQ(span().end, 0u) << "the next refresh drops it";
  EXPECT_FALSE(held.upgrade());
}

// --- Watches --------------------------------------------------------------------------------

TEST_F(CursorTest, AModelThatShrinksUnderTheIndexBringsItBackOnTheNextStep) {
  auto model = text_rows({"a", "b", "c", "d", "e", "f"});
  core().model.set(model);
  ModelCursor::set_current_index(core(), 5);
  // With six rows, index 5 is the last valid one, so this first run shows that the watch leaves an
  // index inside the rows alone.
  self_handlers::run_pending();
  EXPECT_EQ(core().current_index.get(), 5);
  // Removes four rows starting at row 2, leaving "a" and "b"; index 5 then becomes 1.
  model.as<VecRowSource<CountedText>>().remove(2, 4);
  self_handlers::run_pending();
  EXPECT_EQ(core().current_index.get(), 1);
  EXPECT_EQ(text(), "b");
}

// The owner's index: Global06's fourth index, as the panel's fourth selector binds it.
i32 owners_index(InstanceHandle self) { return globals_of(self.as<CursorHost>().self_ref).global06->list_4_index().get(); }

// What the index watch does with an index past the rows, by who holds the index and the text.
enum class Holder { owners_binding, part_own_binding, written };
struct PastTheRowsCase {
  const char* name;
  Holder index;  // owners_binding (Global06's index, 5) or written (5 stored as an owner would)
  Holder text;   // the part's own binding, the owner's ("Choose"), or written ("x")
  // The label's text once the watches have run.
  const char* shown;
};
class CursorPastTheRows : public CursorTest, public ::testing::WithParamInterface<PastTheRowsCase> {};

TEST_P(CursorPastTheRows, AreShownOnTheLastRowAndOnlyAnIndexOfThePartsOwnIsWritten) {
  const PastTheRowsCase& c = GetParam();
  set_rows({"a", "b"});
  // Settles the handlers caused by filling the model, so that the run below answers to the index
  // put past the rows.
  self_handlers::run_pending();
  if (c.text == Holder::owners_binding) {
    install_closure_binding<CountedText>(&core().current_text, host.downgrade(),
                                         [](InstanceHandle) { return kit::static_text<"Choose">(); });
  } else if (c.text == Holder::written) {
    kit::set(core().current_text, kit::static_text<"x">());
  }
  log_changes();
  if (c.index == Holder::owners_binding) {
    // The global is set before the binding is installed, so the binding's first value is already
    // 5, past the two rows.
    kit::set(GlobalContext::of(context).global06->list_4_index(), 5);
    install_closure_binding<i32>(&core().current_index, host.downgrade(), &owners_index);
  } else {
    kit::set(core().current_index, 5);
  }
  self_handlers::run_pending();
  EXPECT_EQ(core().current_index.get(), 1);
  EXPECT_EQ(cursor().label.text.get().view(), c.shown);
  // With the binding kept, the owner's own value is still 5 while the cell reads 1: the limit is
  // applied to what is read and the owner is not overwritten. A stored 5 has no such source and is
  // replaced.
  EXPECT_EQ(core().current_index.binding() != nullptr, c.index == Holder::owners_binding)
      << "the owner's binding stays; an index of the part's own is written";
  if (c.text == Holder::owners_binding) {
    EXPECT_NE(core().current_text.binding(), nullptr) << "the owner's text stays";
  }
  if (c.text == Holder::written) {
    EXPECT_EQ(core().current_text.binding(), nullptr);
  }
  EXPECT_TRUE(ChangeLog::texts().empty()) << "the watch tells the owner nothing";
  // A second run, because the watch's own writes could mark it as changed again. Nothing may
  // remain pending, or index and text would keep waking each other.
  self_handlers::run_pending();
  EXPECT_EQ(self_handlers::pending_count(), 0u) << "settled";
}
// Both holders of the index crossed with the three of the text. Just an owner's text binding keeps
// its own text; a binding of the part's or a written text ends up as row 1's "b".
INSTANTIATE_TEST_SUITE_P(
    Cursor, CursorPastTheRows,
    ::testing::Values(
        PastTheRowsCase{"owners_index_own_text", Holder::owners_binding, Holder::part_own_binding, "b"},
        PastTheRowsCase{"owners_index_owners_text", Holder::owners_binding, Holder::owners_binding, "Choose"},
        PastTheRowsCase{"owners_index_written_text", Holder::owners_binding, Holder::written, "b"},
        PastTheRowsCase{"written_index_own_text", Holder::written, Holder::part_own_binding, "b"},
        PastTheRowsCase{"written_index_owners_text", Holder::written, Holder::owners_binding, "Choose"},
        PastTheRowsCase{"written_index_written_text", Holder::written, Holder::written, "b"}),
    [](const auto& info) { return std::string(info.param.name); });

// An owner's index shown inside the rows goes on following the owner and the model's rows; the
// user's choice alone takes it from the owner.
TEST_F(CursorTest, AnOwnersIndexPastTheRowsFollowsTheOwnerAndTheRowsUntilTheUsersChoice) {
  PropertyCell<i32>& owner = GlobalContext::of(context).global06->list_4_index();
  auto model = text_rows({"a", "b"});
  core().model.set(model);
  kit::set(owner, 4);
  install_closure_binding<i32>(&core().current_index, host.downgrade(), &owners_index);
  log_changes();
  struct Step {
    std::function<void()> change;
    i32 index;
    const char* text;
  };
  // A reference into the model that the cursor holds as well, so edits made here reach it through
  // the model's notifications.
  auto& rows = model.as<VecRowSource<CountedText>>();
  // The steps build on one another. Owner 4 over two rows shows 1. Three more rows make 4 valid,
  // so "e" appears without the owner changing. Owner 9 is limited to 4. Removing three rows from
  // row 1 leaves "a" and "e", so 9 shows as 1. Owners 0 and -3 both show 0, and owner 1 shows "e".
  const Step steps[] = {
      {[] {}, 1, "b"},
      {[&] { rows.insert(2, {strings::from_slice("c"), strings::from_slice("d"), strings::from_slice("e")}); }, 4, "e"},
      {[&] { kit::set(owner, 9); }, 4, "e"},
      {[&] { rows.remove(1, 3); }, 1, "e"},
      {[&] { kit::set(owner, 0); }, 0, "a"},
      {[&] { kit::set(owner, -3); }, 0, "a"},
      {[&] { kit::set(owner, 1); }, 1, "e"},
  };
  for (usize k = 0; k < std::size(steps); ++k) {
    SCOPED_TRACE(k);
    steps[k].change();
    self_handlers::run_pending();
    EXPECT_EQ(core().current_index.get(), steps[k].index);
    EXPECT_EQ(text(), steps[k].text);
  }
  EXPECT_TRUE(ChangeLog::texts().empty());
  // Taken after the last step has settled, so the cell is up to date and the read below has
  // nothing to recompute.
  const u64 allocations = counters.allocations_made();
  core().current_index.get();
  EXPECT_EQ(counters.allocations_made(), allocations) << "a clean read allocates nothing";
  // The user's choice.
  kit::set(owner, 7);
  self_handlers::run_pending();
  // Owner 7 is shown as row 1, and the step starts from there: 1 gives 0, where stepping from the
  // owner's value would have given 6.
  EXPECT_EQ(press(ModelCursor::kKeyTextBack), kEventUsed);
  EXPECT_EQ(core().current_index.get(), 0) << "a step from the row shown";
  EXPECT_EQ(core().current_index.binding(), nullptr);
  // A change that would have moved the index to 1 before; with the binding gone it has no effect.
  kit::set(owner, 1);
  self_handlers::run_pending();
  EXPECT_EQ(core().current_index.get(), 0);
  // One entry for the one key press; the index changes that came from the owner and the model were
  // not reported.
  EXPECT_EQ(ChangeLog::texts(), std::vector<std::string>{"a"});
}

TEST_F(CursorTest, AWrittenTextFollowsItsRowInTheModel) {
  auto model = text_rows({"a", "b"});
  core().model.set(model);
  // Writes "b" into the text cell, which takes away the binding to the model. From here the text
  // can follow an edited row only if a watch writes it again.
  ModelCursor::set_current_index(core(), 1);
  self_handlers::run_pending();
  model.as<VecRowSource<CountedText>>().set_row(1, strings::from_slice("B"));
  self_handlers::run_pending();
  EXPECT_EQ(text(), "B");
}

TEST_F(CursorTest, DisablingTheCursorClosesItsPopup) {
  callbacks::invoke(cursor().open_request);
  const PopupId id = cursor().popup_id;
  // Run once while still enabled, to show that the watch leaves an open popup alone until the
  // cursor is disabled.
  self_handlers::run_pending();
  EXPECT_TRUE(popup::is_open(internals, id));
  kit::set(core().key_item.enabled, false);
  self_handlers::run_pending();
  EXPECT_FALSE(popup::is_open(internals, id));
  EXPECT_EQ(cursor().popup_id, 0u);
}

// --- Allocation and drop --------------------------------------------------------------------

// One block per binding holder (two for an animated one) and per handler, two per watch (its
// record and its box), the decoded icon, and nothing else. (No window here: a window keeps a log
// of the items it released.)
TEST_F(KitTest, CursorInitAndConnectAllocateOneBlockPerHolderHandlerAndWatch) {
  using Host = CursorHost;
  // The constants below add up to 40 blocks: 1 + 1 + 4 + 3 + 17 + 4 + 3 + 1 + 6. A binding,
  // handler or watch added to the cursor has to be added to its count here.
  constexpr u64 kRecord = 1;
  constexpr u64 kCondition = 1;
  constexpr u64 kCoreBindings = 4;     // current_text, wheel_active, enabled, pointer enabled
  constexpr u64 kCoreHandlers = 3;     // key, click, wheel
  constexpr u64 kPartBindings = 17;    // row_width ... visual_state, core sizes, frame, label, icon
  constexpr u64 kAnimated = 2 * 2;     // border and tint: the holder and its target's box
  constexpr u64 kPartHandlers = 3;     // open_request, close_popup, open_popup
  constexpr u64 kIcon = 1;
  constexpr u64 kWatches = 3 * 2;
  // Opened just before the host is made, so that what the fixture allocated in its own set-up is
  // not counted.
  const memory::CounterScope scope;
  InstanceHandle h = Host::make(context);  // init, then connect_callbacks
  EXPECT_EQ(scope.allocations_made(), kRecord + kCondition + kCoreBindings + kCoreHandlers + kPartBindings + kAnimated +
                                          kPartHandlers + kIcon + kWatches);
  // Released while the scope is still counting; the zero below then means that each of those
  // blocks was given back.
  h.reset();
  EXPECT_EQ(scope.delta_allocations(), 0);
}

TEST_F(CursorTest, InitWithoutAContextStops) {
  // Made with an empty context and a set-up step that does nothing, so that the cursor is still
  // uninitialised and init can be called by hand below.
  InstanceHandle loose =
      tree::create_without_parent(CursorHost{}, &tree::ops_of<CursorHost>, ContextRef(), [](InstanceHandle&) {});
  CursorHost& r = loose.as<CursorHost>();
  // Uses the same tree index 0 and first child 1 as the host's usual set-up, leaving the empty
  // context as the reason for the Stop.
  EXPECT_THROW(ModelCursor::init(kit::part_handle(loose, &r.cursor), ContextRef(), 0, 1), Stop);
  r.self_ref.context = context;  // the drop step needs one
}

}  // namespace
}  // namespace ui::kit_test
