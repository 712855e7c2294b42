// Embedded02, Embedded05 and Embedded01: their bindings through the getters with fixture globals,
// their handlers, their item geometry, their constant marking and their drop.
#include <cmath>
#include <limits>

#include "tests/support/kit_fixture.h"

namespace ui::kit_test {
namespace {

// --- Embedded02 ----------------------------------------------------------------------------------

using Rings = PartHost<Embedded02>;

// The two rings swap contrast. Dark gives an opaque white outer ring and black at alpha 0xB3
// inside; light gives black at alpha 0xE6 outside and opaque white inside. Both schemes are read
// from one instance, so a colour kept from the first read would fail.
TEST_F(KitTest, Embedded02RingColoursSwapWithTheScheme) {
  InstanceHandle host = Rings::make(context);
  Embedded02& p = host.as<Rings>().part;
  set_dark(true);
  EXPECT_EQ(argb_of(p.outer_ring_item.border_color.get()), 0xFFFFFFFFu);
  EXPECT_EQ(argb_of(p.inner_ring_item.border_color.get()), 0xB3000000u);
  set_dark(false);
  EXPECT_EQ(argb_of(p.outer_ring_item.border_color.get()), 0xE6000000u);
  EXPECT_EQ(argb_of(p.inner_ring_item.border_color.get()), 0xFFFFFFFFu);
}

TEST_F(KitTest, Embedded02InnerRadiusFollowsTheOuterOne) {
  InstanceHandle host = Rings::make(context);
  Embedded02& p = host.as<Rings>().part;
  p.outer_ring_item.border_radius.set(4.0f);
  const f32 at4 = p.inner_ring_item.border_radius.get();
  p.outer_ring_item.border_radius.set(7.0f);
  // Only the change between the two reads is compared, 7 - 4 = 3, so the inner radius must move
  // one for one with the outer, whatever fixed offset lies between them.
  EXPECT_EQ(p.inner_ring_item.border_radius.get() - at4, 3.0f);
  EXPECT_EQ(p.outer_ring_item.border_width.get(), 2.0f);
  EXPECT_EQ(p.inner_ring_item.border_width.get(), 1.0f);
  EXPECT_EQ(p.self_ref.own_index, 0u);
  EXPECT_EQ(p.self_ref.first_child, 1u);
  // The outer radius is the owner's input: left unmarked.
  EXPECT_FALSE(runtime::is_marked_constant(&p.outer_ring_item.border_radius.handle_word));
  EXPECT_TRUE(runtime::is_marked_constant(&p.inner_ring_item.border_width.handle_word));
}

TEST_F(KitTest, Embedded02ColourNeedsAContext) {
  InstanceHandle host = Rings::make(context);
  Embedded02& p = host.as<Rings>().part;
  // Without a context the colour getter must stop instead of returning a fallback colour.
  p.self_ref.context.reset();
  EXPECT_THROW(p.outer_ring_item.border_color.get(), Stop);
  p.self_ref.context = context;  // the host's drop step needs one again
}

// --- Embedded05 ----------------------------------------------------------------------------------

using Title = PartHost<Embedded05>;

// The flag is written straight to the scheme global, and each getter must pick up the new value on
// its next read.
TEST_F(KitTest, Embedded05ColoursFollowTheSchemeFlag) {
  InstanceHandle host = Title::make(context);
  Embedded05& p = host.as<Title>().part;
  scheme().flag.flag.set(true);
  EXPECT_EQ(argb_of(p.text_item.color.get()), 0xFFE8E8E8u);
  EXPECT_EQ(argb_of(p.rule_item.paint.get()), 0xFF292828u);
  scheme().flag.flag.set(false);
  EXPECT_EQ(argb_of(p.text_item.color.get()), 0xFF000000u);
  EXPECT_EQ(argb_of(p.rule_item.paint.get()), 0xFF7C7B71u);
}

TEST_F(KitTest, Embedded05ColumnPlacesTextAboveTheRule) {
  InstanceHandle host = Title::make(context);
  Embedded05& p = host.as<Title>().part;
  p.width.set(300.0f);
  p.title.set(strings::from_slice("Title"));
  EXPECT_EQ(p.text_item.text.get().view(), "Title");
  EXPECT_EQ(p.text_item.width.get(), 300.0f);
  ItemRect text{}, rule{}, other{};
  Embedded05::read_layout_arrays(&text, p, 1);
  Embedded05::read_layout_arrays(&rule, p, 2);
  EXPECT_EQ(text.width, 300.0f);
  EXPECT_GT(text.height, 0.0f);
  EXPECT_EQ(p.text_item.height.get(), text.height);
  // An inequality, because the rule may sit lower than the text's bottom edge but must not overlap
  // it.
  EXPECT_GE(rule.y, text.y + text.height);
  EXPECT_EQ(rule.height, Embedded05::kRuleHeight);
  // Local indices 1 and 2 name the text and the rule. The neighbours 0 and 3 name neither, and are
  // expected to fall back to the text's vertical placement.
  for (u32 local : {0u, 3u}) {
    Embedded05::read_layout_arrays(&other, p, local);
    EXPECT_EQ(other.y, text.y);
    EXPECT_EQ(other.height, text.height);
  }
  // The minimum height is exactly the two stacked heights, with no extra spacing added.
  EXPECT_EQ(p.vertical_constraints.get().min, text.height + Embedded05::kRuleHeight);
}

TEST_F(KitTest, Embedded05LeavesTheTitleToItsOwner) {
  InstanceHandle host = Title::make(context);
  Embedded05& p = host.as<Title>().part;
  EXPECT_FALSE(runtime::is_marked_constant(&p.title.handle_word));
  EXPECT_TRUE(runtime::is_marked_constant(&p.text_item.font_size.handle_word));
  EXPECT_TRUE(runtime::is_marked_constant(&p.text_item.text_option_2.handle_word));
  EXPECT_EQ(p.text_item.font_weight.get(), 600);
}

// --- Embedded01 ----------------------------------------------------------------------------------

using Entry = PartHost<Embedded01>;

class Embedded01Test : public KitTest {
 protected:
  // The base set-up runs first; the brushes and size are written afterwards, so every test starts
  // from a 190 x 40 part and three known paints.
  void SetUp() override {
    KitTest::SetUp();
    scheme().brushes.paint_001.set(kit::solid(0xFF005FB8));
    scheme().brushes.paint_003.set(kit::solid(0xFF000000));
    scheme().brushes.paint_004.set(kit::solid(0xB3FFFFFF));
    host = Entry::make(context);
    part().width.set(190.0f);
    part().height.set(40.0f);
  }
  void TearDown() override {
    // The part is dropped before the base teardown, since its drop step still needs a context.
    host.reset();
    KitTest::TearDown();
  }
  Embedded01& part() { return host.as<Entry>().part; }
  InstanceHandle host;
};

struct FillCase {
  const char* name;
  bool active, pressed, hovered;
  u32 fill;
};
class Embedded01Fill : public Embedded01Test, public ::testing::WithParamInterface<FillCase> {};

// All three flags are written for each case, so the result depends on their priority: active
// first, then pressed, then hovered, then the resting paint.
TEST_P(Embedded01Fill, FollowsActiveThenPressedThenHover) {
  const FillCase& c = GetParam();
  part().active.set(c.active);
  part().touch_item.pressed.set(c.pressed);
  part().touch_item.hovered.set(c.hovered);
  EXPECT_EQ(argb_of(part().base_item.background.get()), c.fill);
}

// Must equal the paint_004 colour written in SetUp. The parameter list is evaluated when tests are
// registered, before any SetUp runs, so it cannot read the scheme's brush.
const u32 kPaint4 = 0xB3FFFFFF;
INSTANTIATE_TEST_SUITE_P(
    Embedded01, Embedded01Fill,
    ::testing::Values(
        FillCase{"active_wins", true, true, true, 0xFF005FB8},
        FillCase{"pressed_over_hover", false, true, true,
                 argb_of(brushes::make_gradient(kit::solid(kPaint4), Embedded01::kPressedFactor))},
        FillCase{"hover", false, false, true, argb_of(brushes::make_gradient(kit::solid(kPaint4), Embedded01::kHoverFactor))},
        FillCase{"rest", false, false, false, kPaint4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Embedded01Test, TintFollowsActiveThenTheSchemeFlag) {
  scheme().flag.flag.set(true);
  EXPECT_EQ(argb_of(part().text_item.color.get()), 0xFFE8E8E8u);
  scheme().flag.flag.set(false);
  EXPECT_EQ(argb_of(part().image_item.colorize.get()), 0xFF000000u);
  part().active.set(true);
  // SetUp gives paint_003 the value 0xFF000000, which is also the inactive tint just read. A
  // different colour is needed to prove that active switches the tint to this brush.
  scheme().brushes.paint_003.set(kit::solid(0xFF123456));
  EXPECT_EQ(argb_of(part().image_item.colorize.get()), 0xFF123456u);
}

TEST_F(Embedded01Test, LeadingPaddingIsNeverBelowSix) {
  const f32 base = part().horizontal_constraints.get().min;  // at the default, 6
  // NaN belongs here because it compares false with everything: a maximum with its operands the
  // wrong way round would let it through, and the equality below would then fail.
  for (f32 padding : {0.0f, -3.0f, 6.0f, std::numeric_limits<f32>::quiet_NaN()}) {
    part().leading_padding.set(padding);
    EXPECT_EQ(part().horizontal_constraints.get().min, base) << padding;
  }
  // Above the floor the padding counts in full: 10 - 6 adds 4 to the minimum width.
  part().leading_padding.set(10.0f);
  EXPECT_EQ(part().horizontal_constraints.get().min, base + 4.0f);
}

TEST_F(Embedded01Test, ItemRectanglesComeFromTheRowCache) {
  part().text.set(strings::from_slice("Entry"));
  EXPECT_EQ(part().text_item.text.get().view(), "Entry");
  ItemRect touch{}, image{}, text{};
  Embedded01::item_rect(&touch, part(), 1);
  Embedded01::item_rect(&image, part(), 2);
  Embedded01::item_rect(&text, part(), 3);
  EXPECT_EQ(touch.width, 190.0f);
  EXPECT_EQ(touch.height, 40.0f);
  EXPECT_EQ(image.width, Embedded01::kR2);
  // With the part's height at 40, a result of 30 means R4 is -5, so the text is 10 shorter than
  // the part.
  EXPECT_EQ(text.height, 30.0f) << "height + 2 x R4";
  EXPECT_EQ(part().text_item.height.get(), 30.0f);
  EXPECT_EQ(part().text_item.width.get(), text.width);
  EXPECT_GT(text.x, image.x);
  // Indices outside 1 to 3 are expected to give the text's horizontal placement.
  for (u32 local : {0u, 4u}) {
    ItemRect r{};
    Embedded01::item_rect(&r, part(), local);
    EXPECT_EQ(r.x, text.x);
    EXPECT_EQ(r.width, text.width);
  }
  EXPECT_EQ(part().image_item.natural_width.get(), 0) << "the empty image";
  // The width 4294967295 does not fit an i32. It must clamp to 2147483647, where a plain
  // conversion would wrap to -1.
  part().image.set(Image::size_only(0xFFFFFFFFu, 12));
  EXPECT_EQ(part().image_item.natural_width.get(), std::numeric_limits<i32>::max()) << "saturated";
  EXPECT_EQ(part().image_item.natural_height.get(), 12);
}

struct Count {
  static inline int calls = 0;
  static void on(InstanceHandle) { ++calls; }
  // Installs a handler on the very callback that is running when this is called. It reads its
  // argument as an Embedded01, so the handle must refer to the part and not to its PartHost.
  static void replace(InstanceHandle self) { kit::Install(self).handler(self.as<Embedded01>().activated, &on); }
};

TEST_F(Embedded01Test, TouchInvokesActivatedAndRefusesAReplacementDuringTheCall) {
  callbacks::invoke(part().touch_item.clicked);  // no handler yet: nothing happens
  const kit::Install in(kit::part_handle(host, &part()));
  in.handler(part().activated, &Count::on);
  // The counter is static and outlives a test, so it is cleared before counting.
  Count::calls = 0;
  callbacks::invoke(part().touch_item.clicked);
  EXPECT_EQ(Count::calls, 1);
  // Replacing `on` is accepted here because no call is in progress; the install made from inside
  // the call below is what throws, and Stop travels out through both invocations.
  in.handler(part().activated, &Count::replace);
  EXPECT_THROW(callbacks::invoke(part().touch_item.clicked), Stop);
}

TEST_F(Embedded01Test, MarksItsNineteenCellsAndLeavesTheInputs) {
  Embedded01& p = part();
  for (CellWord* w : {&p.active.handle_word, &p.leading_padding.handle_word, &p.text.handle_word})
    EXPECT_FALSE(runtime::is_marked_constant(w));
  // One cell is sampled from each of the four items.
  for (CellWord* w : {&p.base_item.border_color.handle_word, &p.touch_item.enabled.handle_word,
                      &p.image_item.cell_12.handle_word, &p.text_item.text_option_2.handle_word})
    EXPECT_TRUE(runtime::is_marked_constant(w));
  // Reads the stored value directly, so no getter can supply the number.
  EXPECT_EQ(p.image_item.height.value, 40.0f);
  EXPECT_EQ(p.text_item.text_option_2.value, 1);
}

}  // namespace
}  // namespace ui::kit_test
