/*
 * Tests how WindowHelper mixes a given packed colour with the window's colour. The hue comes from
 * the given colour, saturation and value from the window, and the result is opaque; a window
 * colour with alpha 0 leaves the given one as it was. mix_colours is checked by splitting its
 * packed result into four components, while mix_components is called on components directly, so
 * that values out of range can be passed in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/brushes/colour.h"
#include "text_and_globals/window_helper/window_helper.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

TEST(WindowHelper, WindowWithoutColourGivesTheColourBackBitForBit) {
  // The window values all have alpha 0 though two have other bits set, so alpha alone decides.
  // 0x12345678 shows that the given alpha survives too.
  for (u32 given : {0xFF0078D4u, 0x00000000u, 0x12345678u, 0xFFFFFFFFu}) {
    for (u32 window : {0x00000000u, 0x00FFFFFFu, 0x00ABCDEFu}) {
      EXPECT_EQ(WindowHelper::mix_colours(given, window), given) << std::hex << given << " " << window;
    }
  }
}

TEST(WindowHelper, MixKeepsTheGivenHueAndTakesTheWindowsSaturationAndValue) {
  const u32 window = 0x01204080;  // alpha 1 already counts as a colour of the window's own
  const u32 mixed = WindowHelper::mix_colours(0xFF0078D4, window);
  const auto m = colour::to_components(mixed);
  const auto g = colour::to_components(0xFF0078D4);
  const auto w = colour::to_components(window);
  EXPECT_NEAR(m[0], g[0], 0.01f);
  EXPECT_NEAR(m[1], w[1], 0.01f);
  EXPECT_NEAR(m[2], w[2], 0.01f);
  EXPECT_EQ(mixed >> 24, 0xFFu) << "the fourth component is the bound, opaque";

  // Neither the given colour's other components nor the window's hue and alpha matter.
  const u32 same_hue_other_sv = colour::from_components(g[0], 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(WindowHelper::mix_colours(same_hue_other_sv, window), WindowHelper::mix_colours(0xFF0078D4, window));
  const u32 window_other_hue_alpha = colour::from_components(0.9f, w[1], w[2], 0.5f);
  EXPECT_EQ(WindowHelper::mix_colours(0xFF0078D4, window_other_hue_alpha), WindowHelper::mix_colours(0xFF0078D4, window));
}

struct ComponentCase {
  // Becomes part of the test's name through the lambda at the end, so it must be unique and hold
  // only letters, digits and underscores.
  const char* name;
  f32 g1, w2;
  f32 want1, want2;
};
class MixComponents : public ::testing::TestWithParam<ComponentCase> {};

TEST_P(MixComponents, ClampsTheFirstAndRaisesTheSecond) {
  const ComponentCase& k = GetParam();
  // The 0.7s and the window's 0.3 and 0.1 must not show up in the result: the third component is
  // the window's 0.25 and the fourth is the bound.
  const auto out = WindowHelper::mix_components({k.g1, 0.7f, 0.7f, 0.7f}, {0.3f, k.w2, 0.25f, 0.1f});
  EXPECT_EQ(out[0], k.want1);
  EXPECT_EQ(out[1], k.want2);
  EXPECT_EQ(out[2], 0.25f);
  EXPECT_EQ(out[3], WindowHelper::kComponentBound);
}

INSTANTIATE_TEST_SUITE_P(Globals, MixComponents,
                         ::testing::Values(ComponentCase{"inside", 0.5f, 0.5f, 0.5f, 0.5f},
                                           ComponentCase{"first_below_zero", -0.25f, 0.5f, 0.0f, 0.5f},
                                           ComponentCase{"first_above_bound", 1.5f, 0.5f, 1.0f, 0.5f},
                                           ComponentCase{"second_below_zero", 0.5f, -3.0f, 0.5f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowHelper, EmptyBackReferenceStops) {
  ContextBackRef empty;
  EXPECT_STOP(StopKind::unwrap_none, WindowHelper::mix_window_colour(empty, 0xFF000000));
}

}  // namespace
}  // namespace ui
