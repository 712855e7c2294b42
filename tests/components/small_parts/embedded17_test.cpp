// Embedded17 in a host: the fill's width for every progress, the line's tone in both colour sets,
// the three items' rectangles, and what it needs of its context.
#include <limits>

#include "tests/support/kit_fixture.h"
#include "ui/components/small_parts/embedded17.h"

namespace ui::kit_test {
namespace {

using Host = PartHost<Embedded17>;
constexpr f32 kNaN = std::numeric_limits<f32>::quiet_NaN();

class Embedded17Test : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    host = Host::make(context);
    // The expected widths and heights in the tests below are worked out from this size of 180 by
    // 6.
    bar().width.set(180.0f);
    bar().height.set(6.0f);
  }
  void TearDown() override {
    host.reset();
    KitTest::TearDown();
  }
  Embedded17& bar() { return host.as<Host>().part; }
  ItemRect rect(u32 k) {
    ItemRect r{};
    Embedded17::item_rect(&r, bar(), k);
    return r;
  }
  InstanceHandle host;
};

struct FillCase {
  const char* name;
  f32 progress;
  f32 width;
};

// The progress is limited to 0 to 1 before it counts: 0.25 gives 180 * 0.25 = 45, 3.0 counts as 1
// and gives 180, and -0.5 counts as 0. NaN counts as 0 as well. The item's rectangle must agree
// with the cell for each case.
TEST_F(Embedded17Test, TheFillIsTheWidthTimesTheProgressClipped) {
  const FillCase cases[] = {
      {"a_quarter", 0.25f, 45.0f},
      {"none", 0.0f, 0.0f},
      {"below_zero_is_empty", -0.5f, 0.0f},
      {"past_the_end_is_full", 3.0f, 180.0f * Embedded17::kUnit},
      {"nan_is_empty", kNaN, 0.0f},
      {"infinity_is_full", std::numeric_limits<f32>::infinity(), 180.0f},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    bar().progress.set(c.progress);
    EXPECT_EQ(bar().fill_width.get(), c.width);
    EXPECT_EQ(rect(3).width, c.width);
    EXPECT_EQ(rect(0).width, c.width) << "an index the hosts never pass gives the fill";
  }
}

TEST_F(Embedded17Test, TheLineIsGreyInTheToneOfTheColourSet) {
  set_dark(false);
  EXPECT_EQ(argb_of(bar().item_2.background.get()), 0x73000000u) << "black, alpha 115";
  set_dark(true);
  EXPECT_EQ(argb_of(bar().item_2.background.get()), 0x14FFFFFFu) << "white, alpha 20";
  // The set is still dark here, yet the fill shows the brush just installed: it follows the
  // scheme's first brush, while the line follows the tone.
  scheme().brushes.paint_001.set(kit::solid(0xFF336699));
  EXPECT_EQ(argb_of(bar().item_3.background.get()), 0xFF336699u);
}

TEST_F(Embedded17Test, ItemRectangles) {
  bar().progress.set(0.5f);
  const ItemRect whole = rect(1), line = rect(2), fill = rect(3);
  EXPECT_EQ(whole.width, 180.0f);
  EXPECT_EQ(whole.height, 6.0f);
  EXPECT_EQ(line.width, 180.0f);
  EXPECT_EQ(line.height, Embedded17::kUnit);
  // The sum and the product are taken in double and rounded to single precision once; the
  // comparison is exact, so an expectation worked out in floats could differ in the last bit.
  EXPECT_EQ(line.y, static_cast<f32>((6.0 + Embedded17::kLineOffset) * Embedded17::kCentring));
  // Half of the 180 width; the fill keeps the full height of 6, unlike the line.
  EXPECT_EQ(fill.width, 90.0f);
  EXPECT_EQ(fill.height, 6.0f);
  EXPECT_TRUE(bar().item_1.flag.get());
  EXPECT_EQ(bar().item_2.border_radius.get(), 1.0f);
  EXPECT_EQ(bar().item_3.border_radius.get(), 3.0f);
  EXPECT_FALSE(runtime::is_marked_constant(&bar().progress.handle_word)) << "the host provides it";
}

TEST_F(Embedded17Test, TheColoursNeedAContext) {
  // Both colour bindings read through this context. It is put back at the end so that the host is
  // whole again when TearDown releases it.
  ContextRef kept = std::move(bar().self_ref.context);
  EXPECT_THROW(bar().item_2.background.get(), Stop);
  EXPECT_THROW(bar().item_3.background.get(), Stop);
  bar().self_ref.context = std::move(kept);
}

}  // namespace
}  // namespace ui::kit_test
