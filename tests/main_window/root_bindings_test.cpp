// The main window's own layout and cells on a started window: the four boxes' cache shapes and
// fixed extents, the content area's merge of the seven pages, the window's constraints, the page
// sizes, backgrounds, foot text and trio, titles and the widest-title fold, the page flags.
#include <cmath>

#include "platform/text/strings.h"
#include "tests/main_window/fixture.h"
#include "ui/main_window/root_names.h"

namespace ui::main_window_test {
namespace {

class RootBindingsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
    names::width(w()).set(1200.0f);
    names::height(w()).set(900.0f);
  }
  GlobalContext& globals() { return GlobalContext::of(w().self_ref.context); }
  // A cell's value replaced as a new solve would replace it.
  static void set_cache(CacheCell& cell, std::vector<f32> values) {
    runtime::remove_binding(&cell.handle_word);
    cell.value = CountedArray<f32>::from_values(std::span<const f32>(values));
    runtime::notify_dependents(&cell.handle_word);
  }
  std::array<PropertyCell<f32>*, 7> page_widths() {
    RootWindow& r = w();
    return {&names::page_width(r.section_a), &r.embedded07.length_p1_41, &names::page_width(r.section_b),
            &names::page_width(r.section_c), &r.embedded10.width, &r.embedded16.panel_width,
            &names::page_width(r.section_d)};
  }
  std::array<PropertyCell<f32>*, 7> page_heights() {
    RootWindow& r = w();
    return {&names::page_height(r.section_a), &r.embedded07.length_p1_61, &names::page_height(r.section_b),
            &names::page_height(r.section_c), &r.embedded10.height, &r.embedded16.panel_height,
            &names::page_height(r.section_d)};
  }
};

TEST_F(RootBindingsTest, CacheShapesAndFixedExtents) {
  RootWindow& r = w();
  EXPECT_EQ(names::main_row(r).cache.get().size(), 6u);
  EXPECT_EQ(names::side_column(r).cache.get().size(), 20u);
  EXPECT_EQ(names::middle_column(r).cache.get().size(), 2u);
  EXPECT_EQ(names::text_row(r).cache.get().size(), 12u);
  // The side column is asked for at 200 whatever its own constraints say; each entry and the trio
  // at 40.
  LayoutConstraints wide = names::side_column(r).h.get();
  wide.max = wide.min = 500;
  names::side_column(r).h.set(wide);
  EXPECT_EQ(kit::cache_at(names::main_row(r).cache, 1), 200.0f);
  EXPECT_EQ(kit::cache_at(names::main_row(r).cache, 0), 10.0f) << "after the left padding";
  for (u32 k = 0; k < 7; ++k) {
    EXPECT_EQ(kit::cache_at(names::side_column(r).cache, 2 * k + 1), 40.0f) << k;
    EXPECT_EQ(names::entry(r, k).y.get(), kit::cache_at(names::side_column(r).cache, 2 * k)) << k;
  }
  EXPECT_EQ(kit::cache_at(names::side_column(r).cache, 19), 40.0f) << "the trio";
  EXPECT_EQ(names::y(r.trio_1).get(), kit::cache_at(names::side_column(r).cache, 18));
  EXPECT_EQ(names::text_19(r).height.get(), kit::cache_at(names::side_column(r).cache, 17));
  EXPECT_EQ(names::window_layout(r).h.get().stretch, 0.0f);
  EXPECT_EQ(names::window_layout(r).v.get().stretch, 0.0f);
}

// Every page takes the content area's width and one height, whatever page is shown.
TEST_F(RootBindingsTest, EveryPageGetsTheContentAreaRectangle) {
  RootWindow& r = w();
  const f32 content_width = kit::cache_at(names::main_row(r).cache, 5);
  EXPECT_GT(content_width, 0.0f);
  const f32 height = page_heights()[0]->get();
  for (u32 k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(page_widths()[k]->get(), content_width);
    EXPECT_EQ(page_heights()[k]->get(), height);
  }
  names::height(r).set(1000.0f);
  for (u32 k = 0; k < 7; ++k) EXPECT_EQ(page_heights()[k]->get(), height + 100) << k;
  names::width(r).set(1500.0f);
  for (u32 k = 0; k < 7; ++k) EXPECT_EQ(page_widths()[k]->get(), content_width + 300) << k;
}

// The content area merges all seven pages; their percentages never reach it.
TEST_F(RootBindingsTest, ContentAreaMergesSevenPagesWithoutTheirPercentages) {
  RootWindow& r = w();
  LayoutCell& d_h = names::page_layout(r.section_d).h;
  d_h.set(LayoutConstraints{700, 7, 650, 9, 660, 0});
  const LayoutConstraints content = names::content_layout(r).h.get();
  EXPECT_EQ(content.max_percent, 100.0f);
  EXPECT_EQ(content.min_percent, 0.0f);
  EXPECT_GE(content.min, 650.0f) << "the largest page minimum";
  // A page that is not shown still takes part: the window's constraints follow it.
  ASSERT_EQ(names::page(r).get(), 0);
  const LayoutConstraints window_before = names::window_layout(r).h.get();
  LayoutCell& panel_h = names::page_layout(r.embedded16).h;
  LayoutConstraints bigger = panel_h.get();
  bigger.min = 900;
  panel_h.set(bigger);
  EXPECT_GT(names::window_layout(r).h.get().min, window_before.min);
}

TEST_F(RootBindingsTest, BackgroundsAndFootColourFollowTheColourSetFlag) {
  RootWindow& r = w();
  PropertyCell<bool>& flag = names::scheme_flag(globals());
  flag.set(false);
  EXPECT_EQ(names::window_background(r).get(), kit::solid(0xFFCCCBC9));
  EXPECT_EQ(names::rect_background(r).get(), kit::solid(0xFF7C7B71));
  EXPECT_EQ(names::text_19(r).color.get(), kit::solid(0xFF000000));
  flag.set(true);
  EXPECT_EQ(names::window_background(r).get(), kit::solid(0xFF333333));
  EXPECT_EQ(names::rect_background(r).get(), kit::solid(0xFF292828));
  EXPECT_EQ(names::text_19(r).color.get(), kit::solid(0xFFE8E8E8));
  const Paint sixth = kit::solid(0x80102030);
  names::scheme_paint_6(globals()).set(sixth);
  for (u32 k = 0; k < 6; ++k) EXPECT_EQ(names::title(r, k).color.get(), sixth) << k;
}

// The counter decides the trio's flag and ends the foot text.
TEST_F(RootBindingsTest, TheCounterEndsTheFootTextAndEnablesTheTrio) {
  RootWindow& r = w();
  names::global_text(globals(), 188).set(strings::from_slice("Count: "));
  struct Case { i32 counter; const char* text; bool enabled; };
  for (const Case& c : {Case{0, "Count: 0", false}, Case{-5, "Count: -5", false}, Case{1, "Count: 1", true},
                        Case{2147483647, "Count: 2147483647", true}}) {
    SCOPED_TRACE(c.counter);
    names::counter(r).set(c.counter);
    EXPECT_EQ(names::text_19(r).text.get(), c.text);
    EXPECT_EQ(names::linked_flag(r.trio_1).get(), c.enabled);
  }
  EXPECT_EQ(r.trio_1.text.get().header(), names::global_text(globals(), 191).get().header());
}

// The widest title ignores NaN widths; it is NaN only when every width is.
TEST_F(RootBindingsTest, WidestTitleFoldIgnoresNaN) {
  RootWindow& r = w();
  struct Case { const char* name; std::array<f32, 6> widths; f32 widest; };
  const Case cases[] = {{"mixed", {10, NAN, 30, 20, NAN, 5}, 30},
                        {"last is largest", {1, 2, 3, 4, 5, 6}, 6},
                        {"last is NaN", {7, 2, 3, 4, 5, NAN}, 7},
                        {"negative", {-3, -1, -2, -9, -8, -7}, -1},
                        {"all NaN", {NAN, NAN, NAN, NAN, NAN, NAN}, NAN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<f32> cache;
    for (f32 v : c.widths) {
      cache.push_back(0);
      cache.push_back(v);
    }
    set_cache(names::text_row(r).cache, cache);
    const f32 widest = names::text_width_max(r).get();
    if (std::isnan(c.widest)) EXPECT_TRUE(std::isnan(widest));
    else EXPECT_EQ(widest, c.widest);
    for (u32 k = 0; k < 6; ++k) {
      const f32 wk = names::title(r, k).width.get();
      if (std::isnan(c.widths[k])) EXPECT_TRUE(std::isnan(wk));
      else EXPECT_EQ(wk, c.widths[k]);
    }
  }
  // A cache too short stops at the first odd index it does not reach, before any comparison.
  for (auto [length, index] : {std::pair{0, 1}, {1, 1}, {2, 3}, {11, 11}}) {
    SCOPED_TRACE(length);
    set_cache(names::text_row(r).cache, std::vector<f32>(static_cast<usize>(length), 1.0f));
    EXPECT_STOP_TEXT(StopKind::index_out_of_bounds, std::to_string(index), names::text_width_max(r).get());
  }
}

// Page boxes: all hidden but the page shown; a byte past the pages hides all seven.
TEST_F(RootBindingsTest, PageFlagsHideEveryPageButTheOneShown) {
  RootWindow& r = w();
  // Content-area order A, Embedded07, B, C, Embedded10, Embedded16, D holds pages 0, 2, 1, 3, 4, 5, 6.
  constexpr u8 kPageOfBox[7] = {0, 2, 1, 3, 4, 5, 6};
  for (u8 page : {u8{0}, u8{1}, u8{2}, u8{3}, u8{4}, u8{5}, u8{6}, u8{7}, u8{255}}) {
    SCOPED_TRACE(page);
    names::page(r).set(page);
    for (u32 k = 0; k < 7; ++k) EXPECT_EQ(names::page_box_flag(r, k).get(), kPageOfBox[k] != page) << k;
  }
}

// Layout holders read non-numbers and extremes of the window size without stopping; the caches
// stay finite.
TEST_F(RootBindingsTest, WindowSizesOfEveryKindGiveFiniteCaches) {
  RootWindow& r = w();
  for (f32 v : {NAN, -1.0f, 0.0f, INFINITY, -INFINITY, 3e38f}) {
    SCOPED_TRACE(v);
    names::width(r).set(v);
    names::height(r).set(v);
    for (names::Box b : {names::main_row(r), names::side_column(r), names::middle_column(r), names::text_row(r)})
      for (f32 e : b.cache.get().span()) EXPECT_TRUE(std::isfinite(e));
    for (PropertyCell<f32>* width : page_widths()) EXPECT_TRUE(std::isfinite(width->get()));
  }
}

}  // namespace
}  // namespace ui::main_window_test
