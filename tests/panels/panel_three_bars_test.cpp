// Panel three's scroll bars on a started window: the thumbs where nothing overflows (also at a
// scale factor of 0), the wheel, the buttons and the drag kept between the content's two ends
// whatever the input, the bars' colours and sizes following the pointer, and the geometry of the
// thumbs and buttons.
#include <cmath>
#include <limits>

#include "tests/panels/panel_three_fixture.h"

namespace ui::panels_test {
namespace {

using namespace panel_three;
constexpr f32 kNaN = std::numeric_limits<f32>::quiet_NaN();
constexpr f32 kInf = std::numeric_limits<f32>::infinity();

// Each Bar holds pointers to members of the panel, so one test body runs against all of kAllBars
// through three().*b.member. A new bar needs an entry in that table, not a new test.
class PanelThreeEveryBar : public PanelThreeTest, public ::testing::WithParamInterface<BarCase> {};

// Two cases must look alike here: an overflow of exactly 0, as the window starts, and one of -40.
// A negative overflow must give neither a negative thumb length nor an offset away from the base.
TEST_P(PanelThreeEveryBar, WithoutOverflowTheThumbHasNoLengthAndRestsAtItsBase) {
  const Bar& b = *GetParam().bar;
  EXPECT_EQ((three().*b.overflow).get(), 0.0f) << "the content is sized to the view";
  EXPECT_FALSE((three().*b.visible).get());
  EXPECT_TRUE((three().*b.clip).flag.get()) << "a bar not shown is clipped away";
  settle();
  EXPECT_EQ((three().*b.thumb_length).get(), 0.0f);
  EXPECT_EQ((three().*b.thumb_offset).get(), static_cast<f32>(kThumbOffsetBase));
  overflow_by(b, -40);  // content smaller than the view
  settle();
  EXPECT_EQ((three().*b.thumb_length).get(), 0.0f);
  EXPECT_EQ((three().*b.thumb_offset).get(), static_cast<f32>(kThumbOffsetBase));
}

// The far end is minus the overflow, so -50 taken as it stands would put that end at +50, on the
// wrong side of the start. The range has to collapse to the single position 0, for the wheel and
// for both buttons.
TEST_P(PanelThreeEveryBar, ContentThatDoesNotOverflowNeverMoves) {
  const Bar& b = *GetParam().bar;
  overflow_by(b, -50);
  const ScrollEvent down = b.vertical ? ScrollEvent{0, -10} : ScrollEvent{-10, 0};
  // The wheel event counts as used although the position stays at 0: use is reported for the
  // movement asked for, not for the movement made.
  EXPECT_EQ(callbacks::invoke((three().*b.track).scroll_event, down), kEventUsed);
  EXPECT_EQ(position(b).get(), 0.0f);
  callbacks::invoke((three().*b.end_button).clicked);
  callbacks::invoke((three().*b.end_button).clicked);
  EXPECT_EQ(position(b).get(), 0.0f);
  callbacks::invoke((three().*b.start_button).clicked);
  EXPECT_EQ(position(b).get(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelThreeEveryBar, ::testing::ValuesIn(kAllBars),
                         [](const auto& info) { return std::string(info.param.name); });

// The factor is written straight into the state, because only that way can it become 0 or NaN.
// Neither may leak into the lengths; an exact comparison with 0 also fails for a NaN length.
TEST_F(PanelThreeTest, AScaleFactorOfZeroGivesNoThumbWithoutOverflow) {
  internals()->state.metrics.scale_factor.write(0.0f);  // the setter refuses 0
  settle();
  EXPECT_EQ(three().group_1_vbar_thumb_length.get(), 0.0f);
  EXPECT_EQ(three().group_2_hbar_thumb_length.get(), 0.0f);
  internals()->state.metrics.scale_factor.write(kNaN);
  settle();
  EXPECT_EQ(three().group_3_vbar_thumb_length.get(), 0.0f);
}

TEST_F(PanelThreeTest, TheThumbIsTheVisibleShareOfTheTrackAndTravelsToItsFarEnd) {
  const Bar& b = kGroup1V;
  Embedded16& p = three();
  const f32 v = (p.*b.visible_size).get();
  // The overflow equals the view v, so the visible share is v / (v + v) = 0.5, the factor used for
  // the expected share below.
  overflow_by(b, v);  // content twice the view
  settle();
  const f32 l = (p.*b.length).get();
  const f32 share = static_cast<f32>((f64{l} + kDragLengthAdjust) * 0.5);
  // The minimum length is itself capped by the bar's length l. With l below kThumbMinLength the
  // inner fmin gives l, so the minimum cannot make the thumb longer than the bar.
  EXPECT_EQ((p.*b.thumb_length).get(), std::fmax(share, std::fmin(l, kThumbMinLength)));
  EXPECT_EQ((p.*b.thumb_offset).get(), static_cast<f32>(kThumbOffsetBase));
  EXPECT_EQ(callbacks::invoke((p.*b.track).scroll_event, ScrollEvent{0, -1e30f}), kEventUsed);
  EXPECT_EQ(position(b).get(), -v) << "past the far end: at minus the overflow";
  const f64 t = (p.*b.thumb_length).get();
  // At the far end the content has moved by its whole overflow, so the thumb has made its whole
  // travel: the adjusted bar length less the thumb's own length. The sum is made in f64 and
  // rounded once, as the exact comparison requires.
  EXPECT_EQ((p.*b.thumb_offset).get(), static_cast<f32>(kThumbOffsetBase + (f64{l} + kDragLengthAdjust - t)));
  EXPECT_TRUE(std::isfinite((p.*b.thumb_offset).get()));
}

// A positive delta moves towards the start, which is position 0, and a negative one towards the
// far end at -100.
struct WheelCase {
  const char* name;
  f32 delta;       // along the bar
  f32 start;       // content position before
  u32 result;
  f32 after;       // content position after, with an overflow of 100
};
class PanelThreeWheel : public PanelThreeTest, public ::testing::WithParamInterface<WheelCase> {};

// The other axis carries 12345, which must be ignored. A handler reading the wrong axis would run
// to the start and report use, so even the cases that expect no movement would fail.
TEST_P(PanelThreeWheel, MovesWithinBothEndsAndReportsUse) {
  const WheelCase& c = GetParam();
  for (const Bar* b : {&kGroup2V, &kGroup2H}) {
    SCOPED_TRACE(b->vertical ? "vertical" : "horizontal");
    overflow_by(*b, 100);
    position(*b).set(c.start);
    const ScrollEvent e = b->vertical ? ScrollEvent{12345, c.delta} : ScrollEvent{c.delta, 12345};
    EXPECT_EQ(callbacks::invoke((three().*b->track).scroll_event, e), c.result);
    EXPECT_EQ(position(*b).get(), c.after);
  }
}
// The new position is start plus delta, held in [-100, 0]: -50 + 25 = -25, while -50 + 60 = 10
// becomes 0 and -50 - 80 = -130 becomes -100. Infinities end up at the ends in the same way, but
// NaN has no direction and leaves -50 unused. The 0.001 case is a real check, since f32 can tell
// -49.999 from -50.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelThreeWheel,
    ::testing::Values(WheelCase{"down_by_ten", -10, 0, 1, -10}, WheelCase{"up_from_the_middle", 25, -50, 1, -25},
                      WheelCase{"up_past_the_start", 60, -50, 1, 0}, WheelCase{"down_past_the_end", -80, -50, 1, -100},
                      WheelCase{"huge_down", -3e38f, -50, 1, -100}, WheelCase{"infinite_up", kInf, -50, 1, 0},
                      WheelCase{"infinite_down", -kInf, -50, 1, -100}, WheelCase{"not_a_number", kNaN, -50, 0, -50},
                      WheelCase{"below_the_tolerance", 0.001f, -50, 0, -50}, WheelCase{"zero", 0, -50, 0, -50}),
    [](const auto& info) { return std::string(info.param.name); });

// Five clicks must cover the overflow of 50, so this holds only while a step in either direction
// is at least 10. The single click back must also stay short of the start, or land exactly on it,
// for the unclamped sum to match.
TEST_F(PanelThreeTest, ButtonsStepUntilTheirEnd) {
  const Bar& b = kGroup3V;
  overflow_by(b, 50);
  for (int i = 0; i < 5; ++i) callbacks::invoke((three().*b.end_button).clicked);
  EXPECT_EQ(position(b).get(), -50.0f);
  callbacks::invoke((three().*b.start_button).clicked);
  EXPECT_EQ(position(b).get(), -50.0f + kStepTowardsStart);
  for (int i = 0; i < 5; ++i) callbacks::invoke((three().*b.start_button).clicked);
  EXPECT_EQ(position(b).get(), 0.0f);
}

// The drag of group 4's vertical bar over a content 200 taller than the view.
class PanelThreeDrag : public PanelThreeTest {
 protected:
  const Bar& b = kGroup4V;
  Cells8CallbacksRecord& track() { return three().*b.track; }
  void SetUp() override {
    PanelThreeTest::SetUp();
    overflow_by(b, 200);
    settle();
  }
  // The pointer position and the pressed flag are set before the event is sent, because the
  // handler copies the pointer position into drag_start at that moment.
  void press_at(f32 y) {
    track().pointer_y.set(y);
    track().pressed.set(true);
    callbacks::invoke(track().pointer_event, PointerEvent{1, 1});
  }
  void drag_to(f32 y) {
    track().pointer_y.set(y);
    callbacks::invoke(track().moved);
  }
  // Content movement for one unit of pointer movement: the overflow of 200 over the thumb's
  // travel. A travel of 100 would give 2. It stays in f64 so that callers round once, after
  // multiplying.
  f64 per_unit() {
    Embedded16& p = three();
    return 200.0 / (f64{(p.*b.length).get()} + kDragLengthAdjust - f64{(p.*b.thumb_length).get()});
  }
};

// The snapshot holds the overflow, 200, first and the pointer position, 10, last. Movement is
// measured from that press: going from 10 to 20 moves the content by 10 units' worth, with a
// negative sign because the content runs against the thumb.
TEST_F(PanelThreeDrag, FollowsThePointerFromThePressAndStopsAtBothEnds) {
  press_at(10);
  EXPECT_EQ((three().*b.drag_start).get(), (F32x4{200, 0, 0, 10}));
  drag_to(20);
  EXPECT_EQ(position(b).get(), -static_cast<f32>(10 * per_unit()));
  drag_to(1e9f);
  EXPECT_EQ(position(b).get(), -200.0f);
  drag_to(-1e9f);
  EXPECT_EQ(position(b).get(), 0.0f);
  // No particular position is expected for a NaN pointer, only a finite one within the range.
  drag_to(kNaN);
  EXPECT_TRUE(std::isfinite(position(b).get()));
  EXPECT_GE(position(b).get(), -200.0f);
  EXPECT_LE(position(b).get(), 0.0f);
}

// The press has already taken its snapshot, so it is the cleared pressed flag alone that makes the
// move count for nothing.
TEST_F(PanelThreeDrag, DoesNothingWhileTheTrackIsNotPressed) {
  press_at(10);
  track().pressed.set(false);
  drag_to(50);
  EXPECT_EQ(position(b).get(), 0.0f);
}

// Each event differs from the one in press_at in one field, so both fields must match. The
// snapshot still being all zeros shows that neither event wrote it.
TEST_F(PanelThreeDrag, OnlyAPrimaryPressTakesTheSnapshot) {
  track().pointer_y.set(33);
  callbacks::invoke(track().pointer_event, PointerEvent{1, 2});
  callbacks::invoke(track().pointer_event, PointerEvent{2, 1});
  EXPECT_EQ((three().*b.drag_start).get(), (F32x4{0, 0, 0, 0}));
}

// No pointer event is sent, so drag_start is still all zeros at the first move. Measuring from it
// would jump by 40 units' worth; instead the move to 40 becomes the reference and the move to 41
// counts as one unit.
TEST_F(PanelThreeDrag, WithoutAPressTheFirstDragTakesASnapshotAndDoesNotJump) {
  track().pressed.set(true);
  drag_to(40);
  EXPECT_EQ(position(b).get(), 0.0f);
  drag_to(41);
  EXPECT_EQ(position(b).get(), -static_cast<f32>(per_unit()));
}

// The old snapshot was taken with an overflow of 200, and following it could leave the content as
// far out as -200 when only 50 is left. The first move after the change is therefore checked for
// range alone, and the second, measured from the new snapshot, reaches the new end.
TEST_F(PanelThreeDrag, ASwitchedTabDuringADragKeepsTheContentInRange) {
  press_at(0);
  drag_to(30);
  kit::set(three().embedded11_1.current_index, 2);
  overflow_by(b, 50);  // the content shrank meanwhile: a new snapshot where the pointer is
  drag_to(1e6f);
  EXPECT_GE(position(b).get(), -50.0f);
  EXPECT_LE(position(b).get(), 0.0f);
  drag_to(2e6f);
  EXPECT_EQ(position(b).get(), -50.0f);
  EXPECT_TRUE(three().group_4_title_item_1.flag.get());
}

// Hovering the track is enough to show the frame and the buttons. The scheme is then switched
// while the pointer stays, so the colours must depend on both inputs and not be fixed when the
// hover begins.
TEST_F(PanelThreeTest, TheBarsColoursFollowThePointerAndTheScheme) {
  const Bar& b = kGroup1H;
  Embedded16& p = three();
  dark().set(true);
  EXPECT_EQ((p.*b.frame).background.get(), kit::solid(0));
  EXPECT_EQ((p.*b.start_opacity).value.get(), 0.0f);
  EXPECT_EQ((p.*b.thumb).background.get(), kit::solid(kMarkDark));
  (p.*b.track).hovered.set(true);
  EXPECT_EQ((p.*b.state).get(), 1);
  EXPECT_EQ((p.*b.frame).background.get(), kit::solid(kFrameDark));
  EXPECT_EQ((p.*b.end_opacity).value.get(), kShownOpacity);
  dark().set(false);
  EXPECT_EQ((p.*b.frame).background.get(), kit::solid(kFrameLight));
  EXPECT_EQ((p.*b.thumb).background.get(), kit::solid(kMarkLight));
}

// Pressed wins over hovered: with both flags set the state is 1, not 2. The icon takes the hover
// colour only in state 2 and narrows only in state 1, so a press brings the resting colour back.
TEST_F(PanelThreeTest, ButtonsStatesDriveTheirIconsWidthAndColourThroughTheAnimation) {
  for (const Bar* bar : {&kGroup2V, &kGroup2H}) {
    const Bar& b = *bar;
    Embedded16& p = three();
    dark().set(false);
    const f32 rest = b.vertical ? kVbarIconWidth : kHbarIconWidth;
    const f32 narrow = b.vertical ? kVbarIconPressedWidth : kHbarIconPressedWidth;
    EXPECT_EQ(settled((p.*b.start_icon).width), rest);
    EXPECT_EQ(settled((p.*b.start_icon).colorize), kit::solid(kMarkLight));
    (p.*b.start_button).hovered.set(true);
    EXPECT_EQ((p.*b.start_state).get(), 2);
    EXPECT_EQ(settled((p.*b.start_icon).colorize), kit::solid(kHoveredLight));
    (p.*b.start_button).pressed.set(true);
    EXPECT_EQ((p.*b.start_state).get(), 1);
    EXPECT_EQ(settled((p.*b.start_icon).width), narrow);
    EXPECT_EQ(settled((p.*b.start_icon).colorize), kit::solid(kMarkLight));
    const ImageSize natural = b.start_image->natural;
    // The height follows the animated width in the image's natural proportions, so a pressed icon
    // shrinks in both directions.
    EXPECT_EQ((p.*b.start_icon).height.get(), static_cast<f32>(f64{narrow} * natural.height / natural.width));
    (p.*b.start_button).pressed.set(false);
    (p.*b.start_button).hovered.set(false);
    EXPECT_EQ(settled((p.*b.start_icon).width), rest);
    EXPECT_EQ((p.*b.end_state).get(), 0);
  }
}

// Position and thickness must come from the same animated value: x has to fall by just as much as
// the width grows, or the far edge would wobble during the animation.
TEST_F(PanelThreeTest, TheThumbKeepsItsFarEdgeWhileItsThicknessAnimates) {
  const Bar& b = kGroup1V;
  Embedded16& p = three();
  overflow_by(b, 100);
  settle();
  const u32 thumb = tree::local_node<kGroup1V.thumb>();
  EXPECT_EQ(rect(thumb).width, kThinThumb);
  (p.*b.track).hovered.set(true);
  // The check comes before the clock moves, so the samples lie at 0, 40 and so on up to 200 ms
  // after the hover, the first one at the animation's beginning.
  for (int step = 0; step < 6; ++step) {
    const ItemRect r = rect(thumb);
    EXPECT_EQ(r.x + r.width, kThumbEdge) << "step " << step;
    EXPECT_EQ(r.y, (p.*b.thumb_offset).get());
    platform::clock::advance_ms(40);
  }
  EXPECT_EQ(settled((p.*b.thumb_thickness)), kThickThumb);
  EXPECT_EQ(rect(thumb).width, kThickThumb);
  EXPECT_EQ((p.*b.thumb).border_radius.get(), kThickThumb * kThumbRadiusFactor);
}

// Both bars of a group share the corner, so showing one changes the other's length by
// kBarLengthAdjust. The end button must shift by the same amount to keep its distance from the
// bar's end, which is why its place and the length are read beforehand.
TEST_F(PanelThreeTest, TheEndButtonFollowsTheBarsLength) {
  Embedded16& p = three();
  const u32 end_button = tree::local_node<kGroup2V.end_button>();
  const u32 bar = tree::local_node<kGroup2V.clip>();
  const f32 before = rect(end_button).y;
  const f32 length = p.group_2_vbar_length.get();
  EXPECT_EQ(rect(bar).height, length);
  overflow_by(kGroup2H, 30);  // the horizontal bar shows and takes its room
  EXPECT_TRUE(p.group_2_hbar_visible.get());
  EXPECT_EQ(p.group_2_vbar_length.get(), length + kBarLengthAdjust);
  EXPECT_EQ(rect(end_button).y - before, kBarLengthAdjust);
  EXPECT_EQ(rect(bar).height, length + kBarLengthAdjust);
}

// The height is width * natural height / natural width, so a natural width of 0 would give
// infinity for {0, 6} and NaN for {0, 0}. Both must become 0 before they reach the layout. The
// ordinary case is 4 * 6 / 8 = 3.
TEST(PanelThreeIcons, AnImageWithoutWidthGivesNoHeight) {
  EXPECT_EQ(bars::icon_height(ImageSize{0, 6}, 8), 0.0f);
  EXPECT_EQ(bars::icon_height(ImageSize{0, 0}, 8), 0.0f);
  EXPECT_EQ(bars::icon_height(ImageSize{8, 6}, 4), 3.0f);
}

}  // namespace
}  // namespace ui::panels_test
