// Embedded08 and its ArcIndicator in a host: the outline for fixed levels and phases, the level
// and phase on the animation clock, the value text, the layout records, the item geometry and
// what the part needs of its context.
#include <cmath>
#include <bit>
#include <limits>

#include "platform/timers/clock.h"
#include "tests/support/kit_fixture.h"
#include "ui/components/small_parts/embedded08.h"

namespace ui::kit_test {
namespace {

using Host = PartHost<Embedded08>;
constexpr f32 kNaN = std::numeric_limits<f32>::quiet_NaN();

// The clock is a member, so time is held at 0 ms from before SetUp until after TearDown; a test
// that never moves it reads its cells at time 0. The host comes from the fixture's context, so it
// is made after the base set-up and released before the base tear-down.
class Embedded08Test : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    host = Host::make(context);
  }
  void TearDown() override {
    host.reset();
    KitTest::TearDown();
  }
  Embedded08& part() { return host.as<Host>().part; }
  ArcIndicator& arc() { return part().indicator; }
  // The three elements of the current outline.
  std::array<OutlineElement, 3> outline() {
    const TaggedArrayValue v = arc().path.outline.get();
    EXPECT_EQ(v.tag(), TaggedArrayValue::Tag::records);
    const CountedArray<TaggedRecord28> records = v.records();
    std::array<OutlineElement, 3> e{};
    EXPECT_EQ(records.size(), 3u);
    // The size check above does not end the test, so the loop is bounded by the record count too:
    // with fewer than three records the rest of e stays zeroed instead of being read past the end.
    // The bit cast compiles only while a record and an OutlineElement have the same size.
    for (u64 i = 0; i < 3 && i < records.size(); ++i) e[i] = std::bit_cast<OutlineElement>(records[i]);
    return e;
  }

  platform::clock::ManualClockScope clock{0};
  InstanceHandle host;
};

// Where a point at `turns` around the circle lies, by geometry: radius r around (r, r), turn 0
// at the left, a quarter turn at the top.
struct Point {
  f64 x, y;
};
// With y growing downwards, growing turns run clockwise on screen: 0 gives (0, r), 0.25 gives (r,
// 0), 0.5 gives (2r, r) and 0.75 gives (r, 2r). The first entry of kCentre serves as the radius
// and as both centre coordinates.
Point on_circle(f64 turns) {
  const f64 r = Embedded08::kCentre[0];
  const f64 a = 2 * std::numbers::pi * turns;
  return {r - r * std::cos(a), r - r * std::sin(a)};
}

struct LevelCase {
  const char* name;
  f32 value;
  f32 level;  // expected: the value capped
  // Set when the arc spans more than half a turn: 0.75 needs it, 0.25 does not.
  u8 large_arc;
  // Set for levels above zero only; zero and -0.2 both expect 0.
  u8 sweep;
};

TEST_F(Embedded08Test, DeterminateOutlineRunsFromTheStartToTheLevel) {
  const LevelCase cases[] = {
      {"zero_ends_where_the_line_ends", 0.0f, 0.0f, 0, 0},
      {"a_quarter", 0.25f, 0.25f, 0, 1},
      {"three_quarters_is_the_large_arc", 0.75f, 0.75f, 1, 1},
      {"past_the_cap_is_capped", 5.0f, Embedded08::kLevelCap, 1, 1},
      {"nan_gives_the_cap", kNaN, Embedded08::kLevelCap, 1, 1},
      {"negative_has_no_sweep", -0.2f, -0.2f, 0, 0},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One part serves all the cases, so each new value has to reach the level and the outline
    // through their bindings; nothing is rebuilt between cases.
    arc().value.set(c.value);
    EXPECT_EQ(arc().level.get(), c.level);
    EXPECT_EQ(arc().phase.get(), 0.0f);
    const std::array<OutlineElement, 3> e = outline();
    EXPECT_EQ(e[0].kind, OutlineElement::move_to);
    EXPECT_EQ(e[1].kind, OutlineElement::line_to);
    EXPECT_EQ(e[2].kind, OutlineElement::arc_to);
    // The outline moves to a lead point kLeadOffset turns from the start, draws a line to the
    // start and then the arc. At level 0 the arc ends where the line ended. At -0.2 the angle is
    // -72 degrees, so the end lies at about (0.69r, 1.95r), below the start.
    const Point lead = on_circle(Embedded08::kLeadOffset), start = on_circle(0), end = on_circle(c.level);
    EXPECT_NEAR(e[0].x, lead.x, 1e-3);
    EXPECT_NEAR(e[0].y, lead.y, 1e-3);
    EXPECT_NEAR(e[1].x, start.x, 1e-3);
    EXPECT_NEAR(e[1].y, start.y, 1e-3);
    EXPECT_NEAR(e[2].x, end.x, 1e-3);
    EXPECT_NEAR(e[2].y, end.y, 1e-3);
    EXPECT_EQ(e[2].radius_x, Embedded08::kArcRadius[0]);
    EXPECT_EQ(e[2].radius_y, Embedded08::kArcRadius[1]);
    EXPECT_EQ(e[2].large_arc, c.large_arc);
    EXPECT_EQ(e[2].sweep, c.sweep);
  }
}

TEST_F(Embedded08Test, TheArcStartsAtThePhase) {
  // A quarter-turn arc begun at a fixed phase: written straight into the cells, which replaces
  // their bindings, as a fixed level and phase.
  arc().level.set(0.25f);
  // The arc ends at phase plus level, 0.5 + 0.25 = 0.75, so it runs from the rightmost point to
  // the lowest one. The large-arc flag depends on the quarter-turn level and not on where the arc
  // ends, so it stays 0.
  arc().phase.set(0.5f);
  const std::array<OutlineElement, 3> e = outline();
  const Point start = on_circle(0.5), end = on_circle(0.75);
  EXPECT_NEAR(e[1].x, start.x, 1e-3);
  EXPECT_NEAR(e[1].y, start.y, 1e-3);
  EXPECT_NEAR(e[2].x, end.x, 1e-3);
  EXPECT_NEAR(e[2].y, end.y, 1e-3);
  EXPECT_EQ(e[2].large_arc, 0);
}

TEST_F(Embedded08Test, IndeterminateLevelAndPhaseFollowTheClock) {
  kit::set(arc().indeterminate, true);
  // This value must stay without effect while the part is indeterminate; the end of the test reads
  // it back once the flag is cleared.
  arc().value.set(0.7f);
  for (const u64 t : {0u, 300u, 1100u, 1800u, 7777u}) {
    SCOPED_TRACE(t);
    platform::clock::set_manual_ms(t);
    // The product is an angle in degrees, worked out in double from the first factor on and then
    // turned into radians. The absolute value folds the cosine into 0 to 1, so the level swings
    // without going negative; at t = 0 the swing is 1 before the limits apply.
    const f64 swing = std::fabs(std::cos(static_cast<f64>(t) * Embedded08::kSwingMul / Embedded08::kSwingDiv *
                                         std::numbers::pi / 180));
    const f32 want_level = std::fmin(std::fmax(static_cast<f32>(swing), Embedded08::kLevelFloor), Embedded08::kLevelCap);
    EXPECT_FLOAT_EQ(arc().level.get(), want_level);
    const f32 phase = arc().phase.get();
    EXPECT_GE(phase, 0.0f);
    // The remainder of the time by the period is below the period, so the phase wraps to 0 and
    // never reaches a full turn.
    EXPECT_LT(phase, 1.0f);
    EXPECT_FLOAT_EQ(phase, static_cast<f32>(std::fmod(static_cast<f64>(t), Embedded08::kPhasePeriod) /
                                            Embedded08::kPhasePeriod));
    // The outline reads both and moves with them.
    const Point end = on_circle(static_cast<f64>(want_level) + static_cast<f64>(phase));
    const std::array<OutlineElement, 3> e = outline();
    EXPECT_NEAR(e[2].x, end.x, 1e-2);
    EXPECT_NEAR(e[2].y, end.y, 1e-2);
  }
  kit::set(arc().indeterminate, false);
  EXPECT_EQ(arc().level.get(), 0.7f) << "determinate again: the value";
  // The manual clock still stands at 7777 ms here, so a zero phase shows that the time no longer
  // counts.
  EXPECT_EQ(arc().phase.get(), 0.0f);
}

struct TextCase {
  const char* name;
  bool indeterminate;
  f32 value;
  std::string_view text;
};

TEST_F(Embedded08Test, ValueTextIsTheNumberOrEmptyWhileIndeterminate) {
  const TextCase cases[] = {
      {"default_zero", false, 0.0f, "0"},
      {"a_fraction", false, 0.5f, "0.5"},
      {"nan_is_written_out", false, kNaN, "NaN"},
      {"infinity_is_written_out", false, std::numeric_limits<f32>::infinity(), "inf"},
      {"indeterminate_is_empty", true, 0.5f, ""},
  };
  // The last case repeats the 0.5 that gave a text before, so only the flag can account for the
  // empty result.
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    kit::set(arc().indeterminate, c.indeterminate);
    arc().value.set(c.value);
    EXPECT_EQ(part().value_text.get().view(), c.text);
  }
}

TEST_F(Embedded08Test, LayoutRecordsComeFromTheInnerRecordsWithTheFullPercent) {
  for (const u32 orientation : {0u, 1u}) {
    SCOPED_TRACE(orientation);
    PropertyCell<LayoutConstraints>& inner = orientation == 0 ? arc().layout_horizontal : arc().layout_vertical;
    PropertyCell<LayoutConstraints>& outer = orientation == 0 ? part().layout_horizontal : part().layout_vertical;
    const LayoutConstraints i = inner.get();
    EXPECT_EQ(i.max, std::numeric_limits<f32>::max());
    EXPECT_EQ(i.min, 0.0f);
    EXPECT_EQ(i.preferred, 0.0f);
    EXPECT_EQ(i.stretch, Embedded08::kUnit);
    const LayoutConstraints o = outer.get();
    // The expected record takes max, min, preferred and stretch from the inner record, but puts
    // kFullPercent and 0 in the two places between them whatever the inner record holds there,
    // before merging with kOuterFixed.
    EXPECT_EQ(o, layout::merge_constraints(Embedded08::kOuterFixed,
                                           {i.max, Embedded08::kFullPercent, i.min, 0, i.preferred, i.stretch}));
  }
}

TEST_F(Embedded08Test, InnerSizeCopiesTheOuterSize) {
  part().width.set(18.0f);
  part().height.set(20.0f);
  ItemRect root{}, path{};
  // Seen from the host, item 1 is the inner part's root and item 2 its path; both must take the
  // size set on the outer part.
  Embedded08::item_rect(&root, part(), 1);
  Embedded08::item_rect(&path, part(), 2);
  EXPECT_EQ(root.width, 18.0f);
  EXPECT_EQ(root.height, 20.0f);
  EXPECT_EQ(path.width, root.width);
  EXPECT_EQ(path.height, root.height);
  EXPECT_EQ(arc().path.stroke_width.get(), Embedded08::kStrokeWidth);
  EXPECT_FALSE(runtime::is_marked_constant(&arc().path.stroke_width.handle_word)) << "the hosts mark what they set";
  EXPECT_TRUE(runtime::is_marked_constant(&arc().path.option_9.handle_word));
}

TEST_F(Embedded08Test, StrokeIsTheSchemesFirstBrush) {
  scheme().brushes.paint_001.set(kit::solid(0xFF102030));
  EXPECT_EQ(argb_of(arc().path.stroke.get()), 0xFF102030u);
}

TEST_F(Embedded08Test, TheInnerPartLiesAtTheHostsIndicesAndKeepsItsFirstContext) {
  EXPECT_EQ(arc().self_ref.own_index, 1u);
  EXPECT_EQ(arc().self_ref.first_child, 2u);
  // The inner self reference points at the inner part's own address but shares the host's header,
  // so both belong to one counted instance.
  EXPECT_EQ(arc().self_ref.self.data(), &arc());
  EXPECT_EQ(arc().self_ref.self.header(), host.header());
  // A second init keeps the first references and releases the new ones.
  const ContextRef other = RootWindowGlobals::init_globals(InstanceWeak{});
  Embedded08::init(kit::part_handle(host, &part()), other, 4, 5);
  EXPECT_EQ(arc().self_ref.context.core(), context.core());
  EXPECT_EQ(part().self_ref.context.core(), context.core());
  // Unlike the context, the index is not kept: the second init overwrites it with 4.
  EXPECT_EQ(part().self_ref.own_index, 4u);
}

TEST_F(Embedded08Test, TheWindowsLocatorOfTheInnerPartsItemNamesTheHostsRecord) {
  // The inner part's self reference carries its own address; the locator handed to the window
  // must carry the host's record, which the host's operations read.
  ASSERT_NE(static_cast<void*>(&arc()), host.data());
  const ItemLocator at = kit::window_locator(arc().self_ref, arc().self_ref.first_child);
  EXPECT_EQ(at.component.header(), host.header());
  EXPECT_EQ(at.component.data(), host.data());
  EXPECT_EQ(at.index, 2u);
}

TEST_F(Embedded08Test, LayoutAndStrokeNeedTheContexts) {
  // Moving the context out takes it from the inner part alone. The cell has not been read in this
  // test yet, so the get below has to evaluate its binding.
  ContextRef kept = std::move(arc().self_ref.context);
  EXPECT_THROW(arc().max_horizontal.get(), Stop) << "the path-item check needs the inner context";
  arc().self_ref.context = std::move(kept);
  // With the context back the same cell gives its value, so the earlier stop did not leave it
  // unusable.
  EXPECT_EQ(arc().max_horizontal.get(), std::numeric_limits<f32>::max());
  // Now the outer part loses its context while the inner one has its own again: the stroke still
  // stops, so it depends on the outer context.
  kept = std::move(part().self_ref.context);
  EXPECT_THROW(arc().path.stroke.get(), Stop);
  part().self_ref.context = std::move(kept);
}

}  // namespace
}  // namespace ui::kit_test
