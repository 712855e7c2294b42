/*
 * Checks that deriving a paint by a factor brightens or darkens it, that gradient angles and stop
 * positions are brought into range, and that ARGB colours survive conversion to hue, saturation,
 * value and alpha and back. Tests that build paints share a fixture that compares allocation
 * counts at the end, while the conversion tests handle plain numbers and go without it. Expected
 * colours are written as exact ARGB words, so a change in rounding shows up as a failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/brushes/brushes.h"
#include "platform/brushes/colour.h"

namespace ui {
namespace {

// The scope opens before the test body, and the body's locals are gone when TearDown runs. A paint
// kept as a fixture member would still be alive there and count as a leak.
class Brushes : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0) << "leaked blocks"; }
  memory::CounterScope scope_;
};

struct DeriveCase {
  const char* name;
  u32 argb;
  f32 factor;
  u32 want;
};

class DeriveColour : public Brushes, public testing::WithParamInterface<DeriveCase> {};

TEST_P(DeriveColour, FollowsTheFactorRule) {
  const DeriveCase& c = GetParam();
  EXPECT_EQ(brushes::derive_colour(Color::from_argb(c.argb), c.factor).to_argb(), c.want);
  const Paint derived = brushes::make_gradient(brushes::solid_argb(c.argb), c.factor);
  EXPECT_TRUE(derived.is_solid());
  EXPECT_EQ(derived.color().to_argb(), c.want);
}

// Halves round up: 0.5 on black gives 127.5 per channel, stored as 0x80. With -0.5, 0xFF, 0x80 and
// 0x40 become 0x80, 0x40 and 0x20, and alpha keeps its 0x80.
INSTANTIATE_TEST_SUITE_P(
    Brushes, DeriveColour,
    testing::Values(DeriveCase{"brighter_mixes_towards_white", 0xFF000000, 0.5f, 0xFF808080},
                    DeriveCase{"darker_scales_towards_black", 0x80FF8040, -0.5f, 0x80804020},
                    DeriveCase{"factor_above_one_gives_white", 0xFF102030, 3, 0xFFFFFFFF},
                    DeriveCase{"factor_below_minus_one_gives_black", 0xFF102030, -7, 0xFF000000},
                    DeriveCase{"zero_keeps_the_colour", 0x12345678, 0, 0x12345678},
                    DeriveCase{"nan_keeps_the_colour", 0x12345678, std::nanf(""), 0x12345678}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Brushes, GradientStopsCarryTheAngleAndOrderedPositions) {
  // A position may not fall below the one before it: 0.25 is raised to 0.5, NaN takes over 0.5,
  // and 7 is limited to 1.
  const GradientStop stops[] = {brushes::stop_argb(0xFF000000, 0.5f), brushes::stop_argb(0xFF111111, 0.25f),
                                brushes::stop_argb(0xFF222222, std::nanf("")), brushes::stop_argb(0xFF333333, 7)};
  const Paint g = Paint::gradient(PaintKind::linear, brushes::derive_with_factor(-90, stops));
  EXPECT_EQ(brushes::gradient_angle(g), 270);
  const std::span<const GradientStop> s = brushes::colour_stops(g);
  ASSERT_EQ(s.size(), 4u);
  const std::vector<f32> positions = {s[0].position, s[1].position, s[2].position, s[3].position};
  EXPECT_EQ(positions, (std::vector<f32>{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(s[3].color, Color::from_argb(0xFF333333));
  // 720 is two whole turns and so 0; angles that are not finite also read as 0. The empty stop
  // list must be accepted too.
  for (f32 odd : {std::nanf(""), INFINITY, 720.0f}) {
    EXPECT_EQ(brushes::gradient_angle(Paint::gradient(PaintKind::linear, brushes::derive_with_factor(odd, {}))), 0);
  }
}

TEST_F(Brushes, DerivedGradientIsANewArrayAndLeavesTheBase) {
  const GradientStop two[] = {brushes::stop_argb(0xFF000000, 0), brushes::stop_argb(0xFF804020, 1)};
  const Paint base = Paint::gradient(PaintKind::radial, brushes::derive_with_factor(45, two));
  const Paint pressed = brushes::make_gradient(base, -0.5f);
  EXPECT_EQ(pressed.kind(), PaintKind::radial);
  EXPECT_FALSE(same_object(pressed.stops(), base.stops()));
  EXPECT_EQ(brushes::gradient_angle(pressed), 45);
  EXPECT_EQ(brushes::colour_stops(pressed)[1].color.to_argb(), 0xFF402010u);
  EXPECT_EQ(brushes::colour_stops(base)[1].color.to_argb(), 0xFF804020u);
  Paint out;
  brushes::make_gradient(&out, &base, 0);
  EXPECT_EQ(out, base);
}

TEST(Colour, ComponentsAreHsvaInUnitRange) {
  EXPECT_EQ(colour::to_components(0xFFFF0000u), (std::array<f32, 4>{0, 1, 1, 1}));
  const std::array<f32, 4> blue = colour::to_components(0x800000FFu);
  // Hue is a fraction of a full turn, so blue at 240 degrees is 2/3.
  EXPECT_FLOAT_EQ(blue[0], 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(blue[3], 128.0f / 255.0f);
  EXPECT_EQ(colour::to_components(0xFF000000u)[1], 0) << "black has no saturation";
  EXPECT_EQ(colour::from_components(0, 1, 0.5f, 1), 0xFF800000u);
}

TEST(Colour, RoundTripGivesTheColourBack) {
  for (u32 argb : {0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0xFF60CDFFu, 0x80123456u, 0x00FFCD60u, 0xFFD47800u,
                   0x01B85F00u, 0x7F7F7F7Fu}) {
    const std::array<f32, 4> c = colour::to_components(argb);
    EXPECT_EQ(colour::from_components(c[0], c[1], c[2], c[3]), argb) << std::hex << argb;
  }
}

TEST(Colour, OutOfRangeComponentsAreReadByTheRules) {
  EXPECT_EQ(colour::from_components(1.0f, 1, 1, 1), colour::from_components(0, 1, 1, 1)) << "hue wraps";
  // A negative hue wraps upwards: -2/3 becomes 1/3, which is green.
  EXPECT_EQ(colour::from_components(-2.0f / 3.0f, 1, 1, 1), 0xFF00FF00u);
  // The NaN saturation reads as 0, value 2 as 1 and alpha -1 as 0, which leaves white with no
  // opacity.
  EXPECT_EQ(colour::from_components(std::nanf(""), std::nanf(""), 2, -1), 0x00FFFFFFu);
  EXPECT_EQ(colour::from_components(INFINITY, 0, 0, 5), 0xFF000000u);
}

}  // namespace
}  // namespace ui
