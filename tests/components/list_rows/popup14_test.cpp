// Popup14: its layout widths, the scroll offsets under wheel, arrows and drags, the thumbs, the
// bars' visibility, its colours, confirming and cancelling, and its keys.
#include <cmath>
#include <limits>

#include "platform/window/metrics.h"
#include "tests/components/list_rows/popup14_fixture.h"

namespace ui::popup14_test {
namespace {

// Opens the checklist popup on a panel, overwrites chosen inputs of its bindings (ranges, lengths,
// policies, flags) and checks what the remaining bindings and handlers make of them. Input goes in
// through the popup's own callbacks or through window item actions, and results are read back from
// its cells, the panel's popup id and the window's popup records. Values that move over time need
// a read, then a clock advance, then a second read. Handlers that close the popup can free it, so
// a test that uses it afterwards has to hold a handle.
constexpr f32 kInf = std::numeric_limits<f32>::infinity();

// --- Layout ---------------------------------------------------------------------------------------

TEST_F(Popup14Test, InnerWidthsAreThePopupsLess28AndTheButtonsAre30High) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  EXPECT_EQ(p.root_item.width.get(), 360.0f);
  // 360 less 28. The header and the heading take the same inner width.
  EXPECT_EQ(p.visible_width.get(), 332.0f);
  EXPECT_EQ(p.header.width.get(), 332.0f);
  EXPECT_EQ(p.heading.width.get(), 332.0f);
  // The cache holds a position and a size per cell: b[0] and b[1] belong to cancel, b[4] and b[5]
  // to confirm. The size check first keeps the indexing below in range.
  const CountedArray<f32> b = p.buttons_cache.get();
  ASSERT_GE(b.size(), 6u);
  EXPECT_FLOAT_EQ(b[4] + b[5], 332.0f) << "the confirm button ends where the row does";
  EXPECT_EQ(p.buttons_constraints_v.get().min, 30.0f);
  EXPECT_EQ(p.cancel.width.get(), b[1]);
  EXPECT_EQ(p.confirm.pos_a.get(), b[4]);
  const CountedArray<f32> column = p.column_cache.get();
  EXPECT_EQ(p.header.y.get(), column[0]);
  EXPECT_EQ(column[1], 30.0f) << "the header is 30 high whatever it measures";
}

TEST_F(Popup14Test, AnEmptyListIsSolvedOverNoRows) {
  set_rows({});
  set_states({});
  Popup14& p = open();
  EXPECT_EQ(row_count(), 0u);
  // With no rows there is no constraint array to point to, so the expected value is built from a
  // null pointer and a count of 0; only the spacing and the two paddings can contribute.
  EXPECT_EQ(p.list_constraints_v.get(), layout::box_info_along(nullptr, 0, Popup14::kSpacing, {2, 2}, 0));
  EXPECT_EQ(p.list_layout_cache.get().size(), 2u) << "one group of no rows";
  u32 r = 9;
  press_key(p, "a", &r);
  EXPECT_EQ(r, kEventIgnored);
}

TEST_F(Popup14Test, AreaFollowsTheRowsUpToThePanelsHeightLessTheMargin) {
  set_states({});
  set_rows({"a", "b"});
  Popup14& p = open();
  const f32 natural = p.list_constraints_v.get().preferred;
  // The sum is made in f64 and narrowed to f32 once, because the comparison below is exact and a
  // different rounding could fail it.
  const f32 most = static_cast<f32>(f64{panel().height.get()} + Popup14::kAreaMargin);
  EXPECT_EQ(p.scroll_area_height.get(), std::fmin(natural, most));
  EXPECT_EQ(p.visible_height.get(), p.scroll_area_height.get());
}

TEST_F(Popup14Test, ScrollAreaItemCarriesItsFixedInformation) {
  set_rows({});
  set_states({});
  Popup14& p = open();
  const LayoutConstraints h = p.scroll_constraints_h.get();
  // The same merge builds the expected value, so the comparison covers whatever kD0 contributes.
  // Horizontal and vertical then have to agree exactly.
  EXPECT_EQ(h, layout::merge_constraints(Popup14::kD0, {std::numeric_limits<f32>::max(), 100, 0, 0, 0, 1}));
  EXPECT_EQ(p.scroll_constraints_v.get(), h);
}

TEST_F(Popup14Test, PositionCentresThePopupOverThePanel) {
  set_rows({});
  set_states({});
  Popup14& p = open();
  // Half the panel's width less half the popup's 360: a panel 800 wide would give 400 - 180 = 220.
  // A panel narrower than 360 gives a negative x, which is not clamped here.
  const f32 x = static_cast<f32>(f64{panel().width.get()} * 0.5 - 360.0 * 0.5);
  EXPECT_EQ(p.popup_x.get(), x);
  // The popup opened last is at the back of the list. Its recorded position must equal the popup's
  // own cells.
  const ShownPopup& s = window().internals.state.shown_popups.back();
  EXPECT_EQ(s.position.x, p.popup_x.get());
  EXPECT_EQ(s.position.y, p.popup_y.get());
}

// --- Scrolling ---------------------------------------------------------------------------------------

// The offsets after one input, for a range below, at and above 0. The range is set directly:
// the handlers read it as the bindings give it.
struct ScrollCase {
  const char* name;
  f32 range, start;
  enum Input : u8 { wheel, back, forward, drag } input;
  f32 amount;  // the wheel's delta, or the drag's pointer travel
  f32 want;
  // Only the wheel's callback returns a result. For the other inputs the test's variable keeps its
  // initial kEventUsed, so this default has to stay as it is for them.
  u32 used = kEventUsed;
};

class Popup14Scroll : public Popup14Test, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(Popup14Scroll, OffsetsStayBetweenMinusTheRangeAndZero) {
  const ScrollCase& c = GetParam();
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  // Both axes get the same numbers, so one case with one expected offset serves the vertical and
  // the horizontal pass.
  kit::set(p.v_scroll_range, c.range);
  kit::set(p.h_scroll_range, c.range);
  kit::set(p.vbar_length, 200.0f);
  kit::set(p.hbar_length, 200.0f);
  kit::set(p.vbar_thumb_size, 40.0f);
  kit::set(p.hbar_thumb_size, 40.0f);
  for (const bool v : {true, false}) {
    SCOPED_TRACE(v ? "vertical" : "horizontal");
    PropertyCell<f32>& offset = v ? p.viewport.viewport_y : p.viewport.viewport_x;
    Popup14Bar& bar = v ? p.vbar : p.hbar;
    kit::set(offset, c.start);
    u32 used = kEventUsed;
    switch (c.input) {
      case ScrollCase::wheel:
        // The delta along the bar's own axis is the one that counts: the second member for the
        // vertical bar, the first for the horizontal one.
        used = callbacks::invoke(bar.thumb_input.scroll_event, v ? ScrollEvent{0, c.amount} : ScrollEvent{c.amount, 0});
        break;
      case ScrollCase::back: callbacks::invoke(bar.first_input.clicked); break;
      case ScrollCase::forward: callbacks::invoke(bar.second_input.clicked); break;
      case ScrollCase::drag:
        // The order matters for a drag. The pointer is placed at 50 first, the press event then
        // records that place and the current offset as the anchor, and only after pressed is set
        // and the pointer has moved does moved compute the travel from the anchor.
        kit::set(bar.thumb_input.pointer_x, 50.0f);
        kit::set(bar.thumb_input.pointer_y, 50.0f);
        callbacks::invoke(bar.thumb_input.pointer_event, PointerEvent{1, 1});
        kit::set(bar.thumb_input.pressed, true);
        kit::set(v ? bar.thumb_input.pointer_y : bar.thumb_input.pointer_x, 50.0f + c.amount);
        callbacks::invoke(bar.thumb_input.moved);
        break;
    }
    EXPECT_EQ(used, c.used);
    // This comparison treats 0.0 and -0.0 as equal, so the sign of a zero offset is left to a test
    // of its own.
    EXPECT_EQ(offset.get(), c.want);
    EXPECT_FALSE(std::signbit(c.range) && offset.get() > 0) << "a list that fits never moves down";
    EXPECT_LE(offset.get(), 0.0f);
  }
}

// The new offset is clamped between -max(range, 0) and 0: -90 - 30 = -120 becomes -100, and -10 +
// 30 = 20 becomes 0. An arrow moves by 8, so -50 goes to -42 and -3 goes to 0. A drag scales
// travel by range over track: 73 / 146 * 100 = 50. A wheel event over a fitting list counts as
// used although nothing moves, while a tiny or NaN delta is ignored and leaves the offset exactly
// as it was.
INSTANTIATE_TEST_SUITE_P(
    Popup14, Popup14Scroll,
    ::testing::Values(
        ScrollCase{"wheel_down_within", 100, 0, ScrollCase::wheel, -30, -30},
        ScrollCase{"wheel_past_the_end", 100, -90, ScrollCase::wheel, -30, -100},
        ScrollCase{"wheel_past_the_start", 100, -10, ScrollCase::wheel, 30, 0},
        ScrollCase{"wheel_when_the_list_fits", -50, 0, ScrollCase::wheel, -30, 0},
        ScrollCase{"wheel_at_range_zero", 0, 0, ScrollCase::wheel, -30, 0},
        ScrollCase{"wheel_below_the_tolerance", 100, -10, ScrollCase::wheel, 1e-4f, -10, kEventIgnored},
        ScrollCase{"wheel_nan", 100, -10, ScrollCase::wheel, NAN, -10, kEventIgnored},
        ScrollCase{"wheel_plus_infinity", 100, -10, ScrollCase::wheel, kInf, 0},
        ScrollCase{"wheel_minus_infinity", 100, -10, ScrollCase::wheel, -kInf, -100},
        ScrollCase{"back_at_the_top", 100, 0, ScrollCase::back, 0, 0},
        ScrollCase{"back_near_the_top", 100, -3, ScrollCase::back, 0, 0},
        ScrollCase{"back_one_step", 100, -50, ScrollCase::back, 0, -42},
        ScrollCase{"forward_one_step", 100, 0, ScrollCase::forward, 0, -8},
        ScrollCase{"forward_at_the_end", 100, -100, ScrollCase::forward, 0, -100},
        ScrollCase{"forward_when_the_list_fits", -50, 0, ScrollCase::forward, 0, 0},
        ScrollCase{"forward_at_range_zero", 0, 0, ScrollCase::forward, 0, 0},
        // A travel of 146 is the whole track (200 - 14 - 40): the whole range.
        ScrollCase{"drag_half_the_track", 100, 0, ScrollCase::drag, 73, -50},
        ScrollCase{"drag_past_the_end", 100, 0, ScrollCase::drag, 500, -100},
        ScrollCase{"drag_before_the_start", 100, -50, ScrollCase::drag, -500, 0},
        ScrollCase{"drag_when_the_list_fits", -50, 0, ScrollCase::drag, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Popup14Test, AFittingListScrollsToMinusZeroNeverBelowIt) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  // With a range of -50 the lower limit is -max(-50, 0) = -0.0. The wheel asks for -10 - 30 = -40,
  // and the limit wins.
  kit::set(p.v_scroll_range, -50.0f);
  kit::set(p.viewport.viewport_y, -10.0f);  // a stored offset that the wheel replaces
  callbacks::invoke(p.vbar.thumb_input.scroll_event, ScrollEvent{0, -30});
  EXPECT_EQ(p.viewport.viewport_y.get(), 0.0f);
  // The comparison before this one cannot tell the two zeros apart; the sign bit can.
  EXPECT_TRUE(std::signbit(p.viewport.viewport_y.get())) << "-0.0: max(-max(r, 0), ...) with r below 0";
}

TEST_F(Popup14Test, ADragTellsThePopupsScrollCallbackWhichTellsTheViewport) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  // A plain handler is a function pointer and captures nothing, so the counter has to be static.
  // It is set to 0 again because it outlives a single run of the test.
  static int moved = 0;
  moved = 0;
  callbacks::set_plain_handler(p.viewport.viewport_moved, +[] { ++moved; });
  kit::set(p.v_scroll_range, 100.0f);
  kit::set(p.vbar.thumb_input.pressed, true);
  // No press event was sent, so the anchor is whatever it was at opening; the count of calls is
  // what matters here, not the offset.
  callbacks::invoke(p.vbar.thumb_input.moved);
  EXPECT_EQ(moved, 1);
  kit::set(p.vbar.thumb_input.pressed, false);
  callbacks::invoke(p.vbar.thumb_input.moved);
  EXPECT_EQ(moved, 1) << "nothing while not pressed";
}

TEST_F(Popup14Test, APointerEventOtherThanAPressLeavesTheAnchor) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  const F32x4 before = p.vbar_drag_start.get();
  // The pointer moves before the events are sent, so an anchor taken by mistake would show up as
  // 77.
  kit::set(p.vbar.thumb_input.pointer_y, 77.0f);
  // These two events each differ from the press, {1, 1}, in a single member, so both members have
  // to match before the anchor is taken.
  callbacks::invoke(p.vbar.thumb_input.pointer_event, PointerEvent{1, 2});
  callbacks::invoke(p.vbar.thumb_input.pointer_event, PointerEvent{2, 1});
  EXPECT_EQ(p.vbar_drag_start.get(), before);
  callbacks::invoke(p.vbar.thumb_input.pointer_event, PointerEvent{1, 1});
  // The fourth component of the anchor is the pointer's y at the press.
  EXPECT_EQ(p.vbar_drag_start.get().v3, 77.0f);
}

// --- Thumbs and bars --------------------------------------------------------------------------------

TEST_F(Popup14Test, ThumbPositionIsTheBaseWhenNothingScrolls) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  // Policy 2 keeps the bar shown even for a range of 0 or below, where the position would
  // otherwise matter little.
  kit::set(p.vbar_policy, 2);
  kit::set(p.vbar_length, 200.0f);
  kit::set(p.vbar_thumb_size, 40.0f);
  // Dividing an offset of 0 by a range of 0, -0.0 or NaN gives NaN, so these values have to be
  // caught before the division; a negative range takes the same way out.
  for (const f32 r : {0.0f, -0.0f, -20.0f, NAN}) {
    kit::set(p.v_scroll_range, r);
    const f32 pos = p.vbar_thumb_pos.get();
    EXPECT_TRUE(std::isfinite(pos)) << r;
    EXPECT_EQ(pos, static_cast<f32>(Popup14::kThumbBase)) << r;
  }
  kit::set(p.v_scroll_range, 100.0f);
  kit::set(p.viewport.viewport_y, -50.0f);
  // Half of the range is scrolled, so the thumb has gone half of its free track: 7 + 0.5 * 146 =
  // 80.
  EXPECT_EQ(p.vbar_thumb_pos.get(), static_cast<f32>(7 + 0.5 * (200 - 14 - 40)));
}

TEST_F(Popup14Test, ThumbLengthIsTheVisibleShareAndAtLeastTheMinimum) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  kit::set(p.vbar_length, 200.0f);
  kit::set(p.visible_height, 100.0f);
  struct Case {
    f32 range, want;
  };
  // The track is 200 - 14 = 186 and the visible share is visible / (visible + range). A range of
  // 100 gives 186 * 100 / 200 = 93. A range of 10000 gives about 1.8, which is raised to the
  // minimum of 16. Ranges of 0 and below give no thumb at all.
  for (const Case c : {Case{-10, 0}, Case{0, 0}, Case{100, 93}, Case{10'000, 16}}) {
    kit::set(p.v_scroll_range, c.range);
    platform::clock::advance_ms(10'000);
    (void)p.vbar_thumb_size.get();
    // The length moves to its target over time. The read just before starts that move, so the
    // clock has to advance after it and not only before it.
    platform::clock::advance_ms(10'000);
    EXPECT_FLOAT_EQ(p.vbar_thumb_size.get(), c.want) << c.range;
  }
}

TEST_F(Popup14Test, AZeroScaleMetricLeavesTheThumbLengthFinite) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  kit::set(p.vbar_length, 200.0f);
  kit::set(p.visible_height, 100.0f);
  kit::set(p.v_scroll_range, 100.0f);
  (void)p.vbar_thumb_size.get();
  EXPECT_FALSE(window::set_scale_factor(&window().internals, 0.0f)) << "the setter refuses 0";
  // Writing the metric directly goes around the setter's check, which is the one way here to have
  // the bindings evaluated with a scale of 0.
  window().internals.state.metrics.scale_factor.write(0.0f);
  platform::clock::advance_ms(10'000);
  (void)p.vbar_thumb_size.get();
  platform::clock::advance_ms(10'000);
  // The same 93 as with an ordinary scale: 186 * 100 / 200.
  EXPECT_FLOAT_EQ(p.vbar_thumb_size.get(), 93.0f);
}

TEST_F(Popup14Test, BarsShowAsTheirPoliciesSay) {
  struct Case {
    i32 policy;
    f32 range;
    bool shown;
  };
  // Policy 0 shows a bar when its range is above 0, 1 hides it and 2 shows it whatever the range.
  // A value outside these, such as 7, hides it too.
  const Case cases[] = {{0, -10, false}, {0, 0, false}, {0, 10, true},  {1, -10, false}, {1, 10, false},
                        {2, -10, true},  {2, 0, true},  {2, 10, true},  {7, 10, false}};
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.policy) + " " + std::to_string(c.range));
    kit::set(p.vbar_policy, c.policy);
    kit::set(p.hbar_policy, c.policy);
    kit::set(p.v_scroll_range, c.range);
    kit::set(p.h_scroll_range, c.range);
    EXPECT_EQ(p.vbar_visible.get(), c.shown);
    EXPECT_EQ(p.hbar_visible.get(), c.shown);
    // The container's flag is the inverse of the visibility: true means hidden.
    EXPECT_EQ(p.vbar.container.flag.get(), !c.shown);
    EXPECT_EQ(p.hbar.container.flag.get(), !c.shown);
  }
}

TEST_F(Popup14Test, TracksShortenForTheOtherBar) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  // Policy 1 hides both bars, so neither track has to leave room for the other and they span the
  // full 332 and the full area height.
  kit::set(p.vbar_policy, 1);
  kit::set(p.hbar_policy, 1);
  EXPECT_EQ(p.hbar_length.get(), 332.0f);
  EXPECT_EQ(p.vbar_length.get(), p.scroll_area_height.get());
  kit::set(p.vbar_policy, 2);
  kit::set(p.hbar_policy, 2);
  // 332 less the 14 that the other bar takes up once it is shown.
  EXPECT_EQ(p.hbar_length.get(), 318.0f);
  EXPECT_EQ(p.vbar_length.get(), p.scroll_area_height.get() - 14.0f);
}

TEST_F(Popup14Test, HoveringABarThickensItAndPressingAnArrowShrinksItsIcon) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  EXPECT_EQ(p.vbar_thickness.get(), 2.0f);
  EXPECT_EQ(p.vbar.second_icon.width.get(), 8.0f);
  // Taken before the press, since the icon's height shrinks together with its width.
  const f32 tall = p.vbar.second_icon.height.get();
  // Hovering an arrow counts as hovering the whole bar: the arrow goes to state 2, and the bar's
  // own state, fade and track colour follow.
  kit::set(p.vbar.second_input.hovered, true);
  EXPECT_EQ(p.vbar_down_state.get(), 2);
  EXPECT_EQ(p.vbar_state.get(), 1);
  EXPECT_EQ(p.vbar.first_fade.value.get(), 1.0f);
  EXPECT_EQ(argb_of(p.vbar.track.background.get()), 0xFFF0F0F0u);
  kit::set(p.vbar.second_input.pressed, true);
  // Pressed wins over hovered for the arrow although both are set. The bar's state stays at 1
  // because it is still hovered.
  EXPECT_EQ(p.vbar_down_state.get(), 1);
  EXPECT_EQ(p.vbar_state.get(), 1);
  (void)p.vbar_thickness.get();
  (void)p.vbar.second_icon.width.get();
  // The reads of the thickness and the icon's width just before start their moves; without them
  // the advance would have nothing to bring to an end.
  platform::clock::advance_ms(10'000);
  EXPECT_EQ(p.vbar_thickness.get(), 6.0f);
  EXPECT_EQ(p.vbar.second_icon.width.get(), 6.0f);
  EXPECT_FLOAT_EQ(p.vbar.second_icon.height.get(), tall * 6.0f / 8.0f) << "the ratio kept";
  EXPECT_EQ(p.hbar_thickness.get(), 2.0f) << "the other bar unchanged";
}

// --- Colours ------------------------------------------------------------------------------------------

TEST_F(Popup14Test, ColoursFollowTheirTwoFlags) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  struct Case {
    bool dark;
    u32 background, heading, line, thumb;
  };
  for (const Case c : {Case{true, 0xFF252525, 0xFFE8E8E8, 0xFF292828, 0x14FFFFFF},
                       Case{false, 0xFFF0ECD9, 0xFF000000, 0xFF7C7B71, 0x73000000}}) {
    SCOPED_TRACE(c.dark);
    // Both flags are set together because the colours below are split between them; with just one
    // of them changed, some colours would stay at the other scheme. The popup stays open over both
    // passes, so its colours have to follow the flags after opening.
    kit::set(kit::scheme_flag(globals()).flag, c.dark);
    kit::set(kit::scheme_brushes(globals()).scheme_flag, c.dark);
    EXPECT_EQ(argb_of(p.background_box.background.get()), c.background);
    EXPECT_EQ(argb_of(p.heading.color.get()), c.heading);
    EXPECT_EQ(argb_of(p.divider.paint.get()), c.line);
    EXPECT_EQ(argb_of(p.footer.paint.get()), c.line);
    EXPECT_EQ(argb_of(p.vbar.thumb.background.get()), c.thumb);
    EXPECT_EQ(argb_of(p.hbar.thumb.background.get()), c.thumb);
    EXPECT_EQ(argb_of(p.vbar.track.background.get()), 0u) << "not hovered: transparent";
  }
}

// --- Confirming, cancelling, keys --------------------------------------------------------------------

RowSourceRc g_submitted;
int g_submits = 0;
// Keeps a strong count on the model in a global. A test that gets here has to clear g_submitted
// before it ends, or the model outlives the fixture's check of the counters.
void on_submit(const RowSourceRc& model) {
  g_submitted = model;
  ++g_submits;
}

TEST_F(Popup14Test, ConfirmHandsTheIntegerModelOverThenCloses) {
  set_rows({"a"});
  set_states({1});
  Popup14& p = open();
  g_submits = 0;
  callbacks::set_plain_handler(g05().callback<2>(), &on_submit);
  (void)p;
  // The press can free the popup, so nothing below reads p; the checks go through the window and
  // the panel.
  press_button(43);
  EXPECT_EQ(g_submits, 1);
  EXPECT_TRUE(g_submitted == g05().cell<10>().get()) << "the model itself";
  EXPECT_FALSE(is_shown());
  EXPECT_EQ(panel().popup_id_p2_80, 0u);
  // Drops the extra count on the model before the fixture's teardown checks the counters.
  g_submitted = RowSourceRc();
}

TEST_F(Popup14Test, ConfirmWithoutAHandlerOnlyCloses) {
  set_rows({"a"});
  set_states({});
  open();
  // The submit callback is left empty, so confirming has nobody to call and must still close the
  // popup and clear the panel's id.
  press_button(43);
  EXPECT_FALSE(is_shown());
  EXPECT_EQ(panel().popup_id_p2_80, 0u);
}

void install_another(const RowSourceRc&);
// Gives install_another, a plain function without captures, a way to the global record whose
// callback is being invoked.
Global05* g_fifth = nullptr;
void install_another(const RowSourceRc&) { callbacks::set_plain_handler(g_fifth->callback<2>(), &on_submit); }

TEST_F(Popup14Test, ASubmitHandlerInstallingAnotherDuringTheCallStops) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  g_fifth = &g05();
  callbacks::set_plain_handler(g05().callback<2>(), &install_another);
  // An invocation takes the handler out of its field and puts it back after the call. Here the
  // handler has filled the field in the meantime, so putting it back stops.
  EXPECT_STOP(StopKind::with_formatted_message, Popup14::invoke_callback_and_close(p));
  EXPECT_TRUE(g05().callback<2>().empty());
}

TEST_F(Popup14Test, CancelCloses) {
  set_rows({"a"});
  set_states({1});
  Popup14& p = open();
  g_submits = 0;
  callbacks::set_plain_handler(g05().callback<2>(), &on_submit);
  (void)p;
  press_button(41);
  EXPECT_FALSE(is_shown());
  // The handler is installed, so a count of 0 shows that cancelling passes the submit callback by.
  EXPECT_EQ(g_submits, 0);
  EXPECT_EQ(panel().popup_id_p2_80, 0u);
}

TEST_F(Popup14Test, KeysConfirmCloseOrPassOn) {
  struct Case {
    const char* key;
    u32 result;
    bool closed;
    int submits;
  };
  set_rows({"a"});
  set_states({});
  // The key's whole text is compared: a single newline confirms, while two newlines match nothing
  // and are passed on. Escape closes without submitting. The third case leaves its popup shown, so
  // the fourth opens with one already there.
  for (const Case c : {Case{"\n", kEventUsed, true, 1}, Case{"\x1B", kEventUsed, true, 0}, Case{"x", kEventIgnored, false, 0},
                       Case{"\n\n", kEventIgnored, false, 0}}) {
    SCOPED_TRACE(c.key);
    g_submits = 0;
    callbacks::set_plain_handler(g05().callback<2>(), &on_submit);
    Popup14& p = open();
    const InstanceHandle held = popup_handle();  // as the window holds the popup it dispatches to
    u32 r = 9;
    press_key(p, c.key, &r);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(is_shown(), !c.closed);
    EXPECT_EQ(g_submits, c.submits);
  }
  // The newline case stored the model through on_submit, so its count is released here.
  g_submitted = RowSourceRc();
}

TEST_F(Popup14Test, ClosingTwiceOrWithThePanelsIdCleared) {
  set_rows({});
  set_states({});
  Popup14& p = open();
  const InstanceHandle kept = popup_handle();
  // Closing goes by the panel's stored id, so with 0 there it finds no popup to close and the
  // window keeps its record.
  panel().popup_id_p2_80 = 0;
  Popup14::close_popup(kept.as<Popup14>());
  EXPECT_EQ(window().internals.popups.size(), 1u) << "id 0: nothing";
  (void)p;
}

// The window holds a shown popup only through its record of it: when a handler of the popup
// closes it, that record's count is the last one but the handler's own, and the invocation still
// has to put the handler back into its field afterwards. Each way the popup closes itself, with
// nothing else holding it, must leave the window and the allocations as they were before it opened.
TEST_F(Popup14Test, ClosingItselfWhileOnlyTheWindowHoldsItLeavesNothingBehind) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing and get the
    // popup as an argument.
    void (*close)(Popup14&);
  };
  set_rows({"a", "b"});
  set_states({1, 0});
  open();
  press_button(41);  // what a first opening builds on demand stays
  for (const Case& c : {
           Case{"the close key", [](Popup14& p) { callbacks::invoke(p.key_item.key_event, KeyEvent{strings::from_slice("\x1B")}); }},
           Case{"the confirm key", [](Popup14& p) { callbacks::invoke(p.key_item.key_event, KeyEvent{strings::from_slice("\n")}); }},
           Case{"a click on cancel", [](Popup14& p) { callbacks::invoke(p.cancel.press_item.clicked); }},
           Case{"a click on confirm", [](Popup14& p) { callbacks::invoke(p.confirm.press_item.clicked); }},
           Case{"the cancel button's key", [](Popup14& p) { callbacks::invoke(p.cancel.key_item.key_event, KeyEvent{strings::from_slice(" ")}); }},
       }) {
    SCOPED_TRACE(c.name);
    // Opened after the first round of opening and closing but before this opening, so the
    // difference covers exactly one life of the popup.
    const memory::CounterScope scope;
    Popup14& p = open();
    // The temporary handle adds the second count and is gone after this line. A handle kept here
    // would hide the case under test, since the window's count would no longer be the last one.
    ASSERT_EQ(popup_handle().header()->strong, 2u) << "the window's count and this test's look";
    // p refers to freed memory once this returns, so the checks below do not touch it.
    c.close(p);
    EXPECT_FALSE(is_shown());
    EXPECT_EQ(panel().popup_id_p2_80, 0u);
    EXPECT_EQ(window().internals.popups.size(), 0u);
    EXPECT_EQ(scope.delta_allocations(), 0) << "the popup's allocation and its handlers are freed";
  }
}

// --- Models that change ------------------------------------------------------------------------------

TEST_F(Popup14Test, ModelsOfUnequalLengthsAndAShrinkingListStayConsistent) {
  set_rows({"a", "b", "c"});
  // One state for three rows: a row whose index lies past the end of the integer model reads as
  // off.
  set_states({1});
  open();
  EXPECT_EQ(row_count(), 3u);
  EXPECT_TRUE(row(0).root.is_on.get());
  EXPECT_FALSE(row(2).root.is_on.get());
  set_rows({"x"});
  EXPECT_EQ(row_count(), 1u);
  // row() refreshes the rows and looks the row up again, so no reference from the longer list is
  // used after the shrink.
  EXPECT_EQ(row(0).root.label.get().view(), "x");
  set_states({});
  EXPECT_FALSE(row(0).root.is_on.get());
  // The row exists but has no entry in the integer model, so the click must neither write nor add
  // one.
  callbacks::invoke(row(0).root.input.clicked);
  EXPECT_EQ(states(), std::vector<i32>{}) << "nothing written into an empty model";
}

}  // namespace
}  // namespace ui::popup14_test
