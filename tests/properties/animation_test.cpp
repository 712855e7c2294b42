/*
 * Drives cells whose value moves towards a target closure's result over a duration, with a manual
 * clock so that each step can be computed by hand. The fixture owns a component whose closures
 * read its own cells: writing the target cell marks the animated cell's box dirty, and the next
 * read starts or advances the run. Advancing the clock alone moves no value until a cell is read.
 * Two bindings on the animation clock itself follow, and a final table checks the progress
 * function directly, without cells.
 */
#include <cmath>

#include "fixture.h"
#include "runtime/properties/animated_binding.h"

namespace ui {
namespace {

using testing_support::LeakChecked;
using testing_support::make_component;

struct Animated {
  PropertyCell<f32> target;   // what the animated cell follows
  PropertyCell<f32> height;   // animated
  PropertyCell<f32> doubled;  // reads height
  PropertyCell<Paint> colour_target;
  PropertyCell<Paint> colour;  // animated
  u32 duration = 100;
  u32 delay = 0;
  int target_calls = 0;
  int param_calls = 0;
};

// Reading through get() makes the animated cell depend on target, so a later write to target marks
// the holder dirty.
f32 follow_target(InstanceHandle self) {
  auto& r = self.as<Animated>();
  ++r.target_calls;
  return r.target.get();
}
Paint follow_colour(InstanceHandle self) { return self.as<Animated>().colour_target.get(); }
f32 stop_if_called(InstanceHandle) { panic::unwrap_none("target evaluated"); }
// Duration and delay are plain fields, not cells, so changing them marks nothing.
AnimationParams linear_params(InstanceHandle self) {
  auto& r = self.as<Animated>();
  ++r.param_calls;
  AnimationParams p;
  p.head.duration_ms = r.duration;
  p.head.delay_ms = r.delay;
  return p;
}
f32 double_height(InstanceHandle self) { return self.as<Animated>().height.get() * 2; }

class Animations : public LeakChecked {
 protected:
  void SetUp() override {
    h_ = make_component<Animated>();
    r_ = &h_.as<Animated>();
  }
  // The component goes before the base teardown, so its cells and boxes are already released when
  // leaks are counted. r_ points into that record and is cleared with it.
  void TearDown() override {
    r_ = nullptr;
    h_.reset();
    LeakChecked::TearDown();
  }
  void animate_height(ClosureBindingBox::Closure<f32> target = &follow_target) {
    // Both closures hold weak references: the cell lives in the component they refer to, and a
    // strong one would keep that component alive through its own binding.
    properties::install_animation(&r_->height, {target, h_.downgrade()}, {&linear_params, h_.downgrade()});
  }
  // Valid only while height carries an animation binding. The cast relies on the box header
  // sitting at the start of the holder.
  AnimatedBindingBox<f32>* holder() { return reinterpret_cast<AnimatedBindingBox<f32>*>(r_->height.binding()); }

  platform::clock::ManualClockScope clock_{1000};
  InstanceHandle h_;
  Animated* r_ = nullptr;
};

TEST_F(Animations, InstallationBuildsTheHolderAndCallsNeitherClosure) {
  animate_height(&stop_if_called);
  AnimatedBindingBox<f32>* a = holder();
  EXPECT_EQ(a->header.dirty, 1);
  EXPECT_EQ(a->state, 1);
  EXPECT_EQ(a->start_time, 1000u);
  EXPECT_EQ(a->from, 0.0f);
  EXPECT_EQ(a->to, 0.0f);
  EXPECT_EQ(a->state_1, 0u);
  EXPECT_EQ(cell_word::attached_box(a->target)->dirty, 1) << "the inner target box starts dirty";
  EXPECT_EQ(r_->param_calls, 0);
  // One count on behalf of the strong handle plus one each for target and parameters makes three.
  EXPECT_EQ(h_.header()->weak, 3u) << "one weak count per closure record";
}

TEST_F(Animations, FirstValueShowsAtOnceAndAChangeAnimatesOnTheClock) {
  PropertyCell<f32>::set_f32(&r_->target, 10.0f);
  animate_height();
  EXPECT_EQ(r_->height.get(), 10.0f);
  EXPECT_EQ(holder()->header.dirty, 0) << "not running: clean";
  PropertyCell<f32>::set_f32(&r_->target, 20.0f);
  EXPECT_EQ(holder()->header.dirty, 1) << "the target's change reaches the holder";
  EXPECT_EQ(r_->height.get(), 10.0f) << "starts where it was";
  EXPECT_EQ(r_->param_calls, 1);
  platform::clock::advance_ms(25);
  // 25 of 100 ms is a quarter of the way from 10 to 20, so 10 + 0.25 * 10 = 12.5.
  EXPECT_FLOAT_EQ(r_->height.get(), 12.5f) << "running: every read advances it";
  platform::clock::advance_ms(25);
  EXPECT_FLOAT_EQ(r_->height.get(), 15.0f);
  // 25 + 25 + 60 = 110 ms is past the duration, so progress stops at 1 and the value lands on 20
  // without overshooting.
  platform::clock::advance_ms(60);
  EXPECT_EQ(r_->height.get(), 20.0f);
  EXPECT_EQ(holder()->header.dirty, 0) << "finished: holds the target";
  EXPECT_EQ(r_->height.get(), 20.0f);
}

TEST_F(Animations, BindingsReadingARunningAnimationMoveWithIt) {
  PropertyCell<f32>::set_f32(&r_->target, 0.0f);
  animate_height();
  install_closure_binding<f32>(&r_->doubled, h_.downgrade(), &double_height);
  // Settles height on 0 and makes doubled depend on it. Without this read the 100 written next
  // would be height's first value and would show at once.
  EXPECT_EQ(r_->doubled.get(), 0.0f);
  PropertyCell<f32>::set_f32(&r_->target, 100.0f);
  EXPECT_EQ(r_->doubled.get(), 0.0f);
  platform::clock::advance_ms(50);
  EXPECT_FLOAT_EQ(r_->doubled.get(), 100.0f);
  platform::clock::advance_ms(50);
  EXPECT_FLOAT_EQ(r_->doubled.get(), 200.0f);
  EXPECT_EQ(r_->doubled.binding()->dirty, 0);
}

TEST_F(Animations, WriteReplacesTheAnimation) {
  animate_height();
  (void)r_->height.get();
  PropertyCell<f32>::set_f32_bare(&r_->height, 3.0f);
  EXPECT_EQ(r_->height.binding(), nullptr);
  EXPECT_EQ(r_->height.get(), 3.0f);
}

TEST_F(Animations, PaintBlendsSolidColoursAndDropReleasesBothSlots) {
  PropertyCell<Paint>::set_paint(&r_->colour_target, Paint::solid(Color::from_rgba(0, 0, 0, 255)));
  properties::install_animation(&r_->colour, {&follow_colour, h_.downgrade()}, {&linear_params, h_.downgrade()});
  auto* a = reinterpret_cast<AnimatedBindingBox<Paint>*>(r_->colour.binding());
  EXPECT_TRUE(a->from.is_solid() && a->from.color().to_word() == 0);
  (void)r_->colour.get();
  // The discarded reads on either side matter: the one before settles the cell on opaque black,
  // the one after starts the run from there. Halfway, each channel is the mean of both ends, so
  // 200 gives 100 and 100 gives 50.
  PropertyCell<Paint>::set_paint(&r_->colour_target, Paint::solid(Color::from_rgba(200, 100, 0, 255)));
  (void)r_->colour.get();
  platform::clock::advance_ms(50);
  const Paint mid = r_->colour.get();
  EXPECT_EQ(mid.color(), Color::from_rgba(100, 50, 0, 255));
  // Gradients in both slots: the drop releases both stop arrays (checked by the leak fixture).
  auto stops = CountedArray<GradientStop>::from_values({{Color::from_argb(0xFF000000), 0}, {Color::from_argb(0xFFFFFFFF), 1}});
  PropertyCell<Paint>::set_paint(&r_->colour_target, Paint::gradient(PaintKind::linear, stops));
  (void)r_->colour.get();
  platform::clock::advance_ms(10);
  (void)r_->colour.get();
  // Dropped by hand 10 ms after the last change, while the 100 ms run is still under way.
  runtime::drop_cell(&r_->colour.handle_word);
}

// A binding whose value is a function of the animation clock, and one that reads the time once.
struct ClockFollower {
  PropertyCell<f32> phase;    // from animation_clock
  PropertyCell<f32> doubled;  // reads phase
  PropertyCell<f32> stamped;  // from animation_tick
};
// The clock starts at 1000, so the remainder is 0 at first and 250 after the 250 ms advance.
f32 clock_phase(InstanceHandle) { return static_cast<f32>(runtime::animation_clock() % 1000); }
f32 double_phase(InstanceHandle self) { return self.as<ClockFollower>().phase.get() * 2; }
f32 tick_stamp(InstanceHandle) { return static_cast<f32>(runtime::animation_tick() % 1000); }

TEST_F(Animations, ABindingOnTheAnimationClockFollowsItAndSoDoItsReaders) {
  InstanceHandle h = make_component<ClockFollower>();
  ClockFollower& r = h.as<ClockFollower>();
  install_closure_binding<f32>(&r.phase, h.downgrade(), &clock_phase);
  install_closure_binding<f32>(&r.doubled, h.downgrade(), &double_phase);
  install_closure_binding<f32>(&r.stamped, h.downgrade(), &tick_stamp);
  EXPECT_EQ(r.doubled.get(), 0.0f);
  EXPECT_EQ(r.stamped.get(), 0.0f);
  platform::clock::advance_ms(250);
  EXPECT_EQ(r.phase.get(), 250.0f) << "the clock's binding is evaluated again at the new time";
  EXPECT_EQ(r.doubled.get(), 500.0f) << "and what reads it moves with it";
  EXPECT_EQ(r.stamped.get(), 0.0f) << "a binding that took the time once keeps it";
  EXPECT_EQ(runtime::animation_clock(), 1250u) << "outside an evaluation it only reads the clock";
}

struct ProgressCase {
  const char* name;
  u64 now;
  AnimationHead head;
  EasingVariant variant;
  EasingPayload payload;
  f32 want;
};

TEST(AnimationProgress, FollowsDurationDelayAndEasing) {
  // Every case starts at 1000. At 1100 with a delay of 50, 50 of 100 ms have run, giving 0.5. A
  // zero duration must yield 1 instead of dividing by zero. Control points on the diagonal make
  // the curve a straight line, so a quarter of the time gives 0.25.
  const ProgressCase cases[] = {
      {"before_the_delay_ends", 1040, {100, 50, {}}, EasingVariant::linear, {}, 0.0f},
      {"halfway_after_the_delay", 1100, {100, 50, {}}, EasingVariant::linear, {}, 0.5f},
      {"past_the_end", 1200, {100, 0, {}}, EasingVariant::linear, {}, 1.0f},
      {"no_duration_jumps", 1000, {0, 0, {}}, EasingVariant::linear, {}, 1.0f},
      {"linear_bezier_is_linear", 1025, {100, 0, {}}, EasingVariant::cubic_bezier, {0.25f, 0.25f, 0.75f, 0.75f}, 0.25f},
      {"ease_in_is_slow_early", 1025, {100, 0, {}}, EasingVariant::cubic_bezier, {0.42f, 0, 1, 1}, 0.0935f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(animation::progress(1000, c.now, c.head, c.variant, c.payload), c.want, 2e-3);
  }
}

}  // namespace
}  // namespace ui
