// The last page (RootSectionD) and the list page (RootSectionC) on a started window: cache shapes,
// sizes from the caches, colours, joined texts, the box's animated background on the manual
// clock, the click that hands a text to the window (also when the window refuses it), the list's
// rows each fixed at its preferred height plus one extra, and the integer copies.
#include <cmath>

#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "platform/timers/clock.h"
#include "tests/main_window/fixture.h"
#include "ui/main_window/root_names.h"

namespace ui::main_window_test {
namespace {

class SectionDTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }
  RootSectionD& d() { return w().section_d; }
  GlobalContext& globals() { return GlobalContext::of(w().self_ref.context); }
  static void set_cache(CacheCell& cell, u64 n) {
    std::vector<f32> values(n);
    for (u64 i = 0; i < n; ++i) values[i] = static_cast<f32>(i) + 0.5f;
    runtime::remove_binding(&cell.handle_word);
    cell.value = CountedArray<f32>::from_values(std::span<const f32>(values));
    runtime::notify_dependents(&cell.handle_word);
  }
};

TEST_F(SectionDTest, CacheLengthsAndTheFixedBox) {
  names::page_width(d()).set(800.0f);
  struct Expect { const char* box; CacheCell& cache; u64 length; };
  const Expect boxes[] = {{"page column", names::page_box(d()).cache, 30},
                          {"image row", names::image_row(d()).cache, 2},
                          {"box row", names::box_row(d()).cache, 2},
                          {"box content", names::box_content(d()).cache, 4},
                          {"box text", names::box_text(d()).cache, 4}};
  for (const Expect& e : boxes) EXPECT_EQ(e.cache.get().size(), e.length) << e.box;
  EXPECT_EQ(kit::cache_at(names::box_row(d()).cache, 1), 300.0f) << "the box is 300 wide";
  EXPECT_EQ(names::box_row(d()).v.get().min, 36.0f) << "and 36 high";
  EXPECT_EQ(kit::cache_at(names::image_row(d()).cache, 1), 300.0f) << "the image fixed at 300";
  const f32 text_18 = kit::cache_at(names::box_content(d()).cache, 1);
  const f32 column = kit::cache_at(names::box_content(d()).cache, 3);
  EXPECT_EQ(names::text_18(d()).width.get(), text_18);
  EXPECT_EQ(names::text_20(d()).width.get(), column);
  EXPECT_EQ(names::text_20(d()).height.get(), kit::cache_at(names::box_text(d()).cache, 1));
}

// The nine heights come from the page column's size elements, the image's from its first; the
// nine widths from the page width less the paddings.
TEST_F(SectionDTest, SizesFollowThePageColumn) {
  names::page_width(d()).set(500.0f);
  names::page_height(d()).set(900.0f);
  const CountedArray<f32> page = names::page_box(d()).cache.get();
  const u64 size_elements[9] = {5, 7, 11, 13, 15, 19, 21, 23, 25};
  for (u32 k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(names::page_text(d(), k).height.get(), page[size_elements[k]]);
    EXPECT_EQ(names::page_text(d(), k).width.get(), 460.0f);
    EXPECT_GT(page[size_elements[k]], 0.0f) << "a measured line";
  }
  EXPECT_EQ(names::image_15(d()).height.get(), page[1]);
  // A cache one pair short lets every height be read but the last one.
  set_cache(names::page_box(d()).cache, 24);
  for (u32 k = 0; k < 8; ++k) EXPECT_EQ(names::page_text(d(), k).height.get(), size_elements[k] + 0.5f);
  EXPECT_STOP(StopKind::index_out_of_bounds, names::page_text(d(), 8).height.get());
}

TEST_F(SectionDTest, NonNumericAndNegativePageSizesGiveFiniteCaches) {
  for (f32 v : {30.0f, -100.0f, NAN, INFINITY, -INFINITY, 3e38f}) {
    SCOPED_TRACE(v);
    names::page_width(d()).set(v);
    names::page_height(d()).set(v);
    for (names::Box b : {names::page_box(d()), names::image_row(d()), names::box_row(d()), names::box_content(d()),
                         names::box_text(d())})
      for (f32 e : b.cache.get().span()) EXPECT_TRUE(std::isfinite(e));
  }
}

TEST_F(SectionDTest, ColoursFollowTheColourSetFlag) {
  PropertyCell<bool>& flag = names::scheme_flag(globals());
  for (bool dark : {true, false}) {
    SCOPED_TRACE(dark);
    flag.set(dark);
    EXPECT_EQ(names::page_text(d(), 0).color.get(), kit::solid(dark ? 0xFFE8E8E8 : 0xFF000000));
    EXPECT_EQ(names::page_text(d(), 1).color.get(), kit::solid(dark ? 0xFF9E9E9E : 0xFF000000));
    EXPECT_EQ(names::text_18(d()).color.get(), kit::solid(dark ? 0xFFE8E8E8 : 0xFF000000));
    EXPECT_EQ(d().cells4_arrays_1.border_color.get(), kit::solid(dark ? 0xFF9E9E9E : 0xFF000000));
  }
}

// Joined texts: the two texts back to back, whatever they hold.
TEST_F(SectionDTest, JoinedTextsAreTheTwoTextsBackToBack) {
  GlobalContext& g = globals();
  names::global_text(g, 2).set(strings::from_slice("left"));
  names::global09_text_1(g).set(strings::from_slice("-right"));
  EXPECT_EQ(names::page_text(d(), 1).text.get(), "left-right");
  names::static_text<4>(g).set(strings::from_slice(""));
  const CountedText prefix_only = names::page_text(d(), 6).text.get();
  EXPECT_EQ(prefix_only.size(), 5u) << "an empty second text leaves the fixed beginning";
  names::static_text<4>(g).set(strings::from_slice("1.2"));
  EXPECT_EQ(names::page_text(d(), 6).text.get().view(), std::string(prefix_only.view()) + "1.2");
  EXPECT_EQ(names::page_text(d(), 7).text.get().view().substr(8), names::static_text<2>(g).get().view());
  EXPECT_EQ(names::page_text(d(), 8).text.get().view().substr(5), names::static_text<6>(g).get().view());
  EXPECT_EQ(names::page_text(d(), 3).text.get().header(), names::static_text<3>(g).get().header()) << "shared";
  EXPECT_EQ(names::text_20(d()).text.get().header(), names::static_text<6>(g).get().header());
}

// The box's background animates to the scheme's fourth paint, derived while pressed (whatever
// the hover) and, differently, while only hovered.
TEST_F(SectionDTest, BoxBackgroundFollowsTheTouchCellsOnTheClock) {
  PropertyCell<Paint>& base = names::scheme_paint_4(globals());
  base.set(kit::solid(0xFF336699));
  PropertyCell<Paint>& background = names::box_background(d());
  const auto settled = [&] {
    background.get();  // a changed target starts the animation at this read
    platform::clock::advance_ms(5000);
    return background.get();
  };
  EXPECT_EQ(settled(), base.get()) << "neither pressed nor hovered";
  struct Touch { bool pressed, hovered; };
  std::vector<Paint> seen;
  for (Touch t : {Touch{false, true}, Touch{true, true}, Touch{true, false}}) {
    names::box_touch_cell_2(d()).set(t.pressed);
    names::box_touch_cell_3(d()).set(t.hovered);
    seen.push_back(settled());
  }
  EXPECT_NE(seen[0], base.get()) << "hovered";
  EXPECT_NE(seen[1], base.get()) << "pressed";
  EXPECT_NE(seen[0], seen[1]) << "two factors";
  EXPECT_EQ(seen[1], seen[2]) << "pressed wins over hovered";
  // The animation passes through values between the two ends.
  names::box_touch_cell_2(d()).set(false);
  names::box_touch_cell_3(d()).set(false);
  EXPECT_EQ(background.get(), seen[2]) << "the animation starts from the value shown";
  platform::clock::advance_ms(1);
  EXPECT_NE(background.get(), base.get()) << "not there at once";
  EXPECT_EQ(settled(), base.get());
}

// A gradient base: passed on unchanged it is shared (one stop array); derived it gets a new stop
// array. The fixture's counters show every array released at the end.
TEST_F(SectionDTest, AGradientBackgroundSharesOrDerivesItsStops) {
  const GradientStop stops[2] = {{Color{10, 20, 30, 255}, 0}, {Color{200, 100, 50, 255}, 1}};
  PropertyCell<Paint>& base = names::scheme_paint_4(globals());
  base.set(Paint::gradient(PaintKind::linear, CountedArray<GradientStop>::from_values(std::span<const GradientStop>(stops))));
  PropertyCell<Paint>& background = names::box_background(d());
  background.get();
  platform::clock::advance_ms(5000);
  const Paint shown = background.get();
  const CountedHeader* base_stops = base.get().stops().header();
  EXPECT_EQ(shown.stops().header(), base_stops) << "passed on: the same stop array";
  names::box_touch_cell_2(d()).set(true);
  background.get();
  platform::clock::advance_ms(5000);
  const Paint pressed = background.get();
  EXPECT_EQ(pressed.kind(), PaintKind::linear);
  EXPECT_NE(pressed.stops().header(), base_stops) << "derived: new stops";
  names::box_touch_cell_2(d()).set(false);
  background.get();
  platform::clock::advance_ms(5000);
  EXPECT_EQ(background.get().stops().header(), base_stops) << "and back: shared again; nothing leaks";
}

// A click hands the page's action text to the window; a window that refuses it changes nothing:
// no stop, no cell, no counter.
TEST_F(SectionDTest, AClickHandsTheActionTextToTheWindow) {
  platform::HeadlessWindow& win = window();
  const u64 before = win.internals.state.text_actions.size();
  callbacks::invoke(d().cells8_callbacks_1.clicked);
  ASSERT_EQ(win.internals.state.text_actions.size(), before + 1);
  EXPECT_EQ(win.internals.state.text_actions.back(), names::static_text<5>(globals()).get());
  EXPECT_EQ(win.internals.state.text_actions.back().size(), 25u);

  const u8 page = names::page(w()).get();
  const memory::CounterScope click;
  {
    platform::FaultScope faults;
    platform::faults().text_action = true;
    EXPECT_FALSE(stop_kind_of([&] { callbacks::invoke(d().cells8_callbacks_1.clicked); }));
  }
  EXPECT_EQ(win.internals.state.text_actions.size(), before + 1) << "nothing handed over";
  EXPECT_EQ(names::page(w()).get(), page);
  EXPECT_EQ(click.delta_allocations(), 0) << "the dropped error leaves nothing behind";
  EXPECT_FALSE(d().cells8_callbacks_1.clicked.empty()) << "the handler is back in its field";
}

class SectionCTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }
  RootSectionC& c() { return w().section_c; }
  PropertyCell<RowSourceRc>& model() { return GlobalContext::of(w().self_ref.context).global02->cell<1>(); }
  void rows(u64 n) {
    std::vector<ThreeStringRecord> values(n);
    model().set(VecRowSource<ThreeStringRecord>::make(std::span<const ThreeStringRecord>(values)));
  }
  RepeatedRow11& row_at(u64 i) { return *static_cast<RepeatedRow11*>(handles::data_of(c().repeater_1.inner.entries[i].instance)); }
};

TEST_F(SectionCTest, IntegersAreCopiedFromTheSecondGlobalRecord) {
  GlobalContext& g = GlobalContext::of(w().self_ref.context);
  names::global02_int_1(g).set(7);
  names::global02_int_2(g).set(-8);
  names::global02_int_3(g).set(9);
  names::global02_int_5(g).set(2147483647);
  EXPECT_EQ(c().int_001.get(), 7);
  EXPECT_EQ(c().int_002.get(), -8);
  EXPECT_EQ(c().int_003.get(), 9);
  EXPECT_EQ(c().int_004.get(), 2147483647);
}

// An empty model: no rows, the range keeps its pair (pointing past the end), nothing stops.
TEST_F(SectionCTest, AnEmptyListKeepsItsRangePair) {
  const CountedArray<f32> cache = names::list(c()).cache.get();
  ASSERT_EQ(cache.size(), 2u);
  EXPECT_GE(layout::held_index(cache[0]), cache.size());
  EXPECT_EQ(names::list(c()).v.get().preferred, 0.0f);
}

// Each row is fixed at its own preferred height plus the one extra, whatever its max and min.
TEST_F(SectionCTest, RowsAreFixedAtTheirPreferredHeightPlusTheExtra) {
  names::page_height(c()).set(2000.0f);
  rows(3);
  const CountedArray<f32> first = names::list(c()).cache.get();
  ASSERT_EQ(first.size(), 2u + 6u);
  ASSERT_EQ(c().repeater_1.inner.entries.size(), 3u) << "the solve created the rows";
  const auto heights = [&] {
    std::vector<f32> extra;
    const CountedArray<f32> cache = names::list(c()).cache.get();
    for (u64 r = 0; r < 3; ++r)
      extra.push_back(layout::jump_size(cache, 0, r, -1) - row_at(r).content.layout_v.get().preferred);
    return extra;
  };
  const std::vector<f32> extra = heights();
  EXPECT_GT(extra[0], 0.0f);
  EXPECT_EQ(extra[1], extra[0]);
  EXPECT_EQ(extra[2], extra[0]);
  LayoutConstraints own = row_at(1).content.layout_v.get();
  own.preferred = 30;
  own.max = 5;
  own.min = 5;
  row_at(1).content.layout_v.set(own);
  EXPECT_EQ(layout::jump_size(names::list(c()).cache.get(), 0, 1, -1), 30 + extra[0]) << "its own max and min ignored";
}

// Ten thousand rows, then rows removed between two reads: the cache follows the model each time.
TEST_F(SectionCTest, LargeAndShrinkingModels) {
  names::page_height(c()).set(NAN);
  rows(10'000);
  EXPECT_EQ(names::list(c()).cache.get().size(), 2u + 20'000u);
  EXPECT_GT(names::list(c()).v.get().preferred, 0.0f);
  RowSourceRc m = model().get();
  auto& v = m.as<VecRowSource<ThreeStringRecord>>();
  const InstanceHandle root_handle = root;
  DynamicSpan span = root_handle.operations()->dynamic_span(root_handle.ref(), 68);
  EXPECT_EQ(span.end, 10'000u);
  // A row held by a walk in progress while the model drops it: the list lays out without it, the
  // held row stays readable, and it goes with its last handle.
  InstanceWeak held_weak;
  root_handle.operations()->dynamic_instance(root_handle.ref(), 68, 20, &held_weak);
  const InstanceHandle held = held_weak.upgrade();
  ASSERT_TRUE(held);
  v.remove(10, 9'990);
  EXPECT_EQ(names::list(c()).cache.get().size(), 2u + 20u);
  for (f32 e : names::list(c()).cache.get().span()) EXPECT_TRUE(std::isfinite(e));
  EXPECT_TRUE(std::isfinite(held.as<RepeatedRow11>().content.layout_v.get().preferred));
  rows(0);
  EXPECT_EQ(names::list(c()).cache.get().size(), 2u);
}

}  // namespace
}  // namespace ui::main_window_test
