// Both panels under extents and texts the application should not give: NaN, negative and huge
// extents solve without a stop, invalid UTF-8 is compared as bytes, a selected row's model
// replaced between reads is read afresh.
#include <cmath>
#include <limits>

#include "tests/panels/fixture.h"
#include "ui/panels/panel_families.h"

namespace ui::panels_test {
namespace {

class PanelBadInput : public PanelTest, public ::testing::WithParamInterface<f32> {
 protected:
  // Every cache of both panels, and every own item's rectangle.
  void read_everything() {
    for (auto* c : {&two().layout1_cache, &two().layout4_cache, &two().layout7_cache, &two().layout11_cache,
                    &two().layout12_cache, &one().layout_cache_007, &one().layout_cache_016, &one().layout_cache_029,
                    &one().layout_cache_032}) {
      const CountedArray<f32> cache = c->get();
      EXPECT_GE(cache.size(), 2u);
    }
    for (u32 d = 0; d <= 129; ++d) {
      ItemRect r{};
      Embedded10::item_rect(&r, two(), d);
    }
    for (u32 d = 0; d <= 147; ++d) {
      ItemRect r{};
      Embedded07::item_rect(&r, one(), d);
    }
  }
};

TEST_P(PanelBadInput, ExtentsFromTheRootSolveWithoutAStop) {
  kit::set(two().width, GetParam());
  kit::set(two().height, GetParam());
  kit::set(one().length_p1_41, GetParam());
  kit::set(one().length_p1_61, GetParam());
  EXPECT_FALSE(stop_kind_of([&] { read_everything(); }).has_value());
}
INSTANTIATE_TEST_SUITE_P(Panels, PanelBadInput,
                         ::testing::Values(std::numeric_limits<f32>::quiet_NaN(), -500.0f, 0.0f,
                                           std::numeric_limits<f32>::max(), -std::numeric_limits<f32>::infinity()));

TEST_F(PanelTest, InvalidUtf8IsAnotherText) {
  kit::set(g05().cell<1>(), 7);
  callbacks::invoke(two().cursor_1.core.current_changed, strings::from_slice("\xFF\xFE\x80"));
  EXPECT_EQ(g05().cell<1>().get(), 7);
  callbacks::invoke(one().part_p1_104.core.current_changed, strings::from_slice("\xE2\x82"));
  EXPECT_EQ(g03().cell<16>().get(), 0);
}

// A model of row models, each inner row a text.
RowSourceRc rows_of(std::vector<std::vector<std::string>> rows) {
  std::vector<RowSourceRc> outer;
  for (const auto& r : rows) {
    std::vector<CountedText> texts;
    for (const auto& t : r) texts.push_back(strings::from_slice(t));
    outer.push_back(VecRowSource<CountedText>::make(std::span<const CountedText>(texts)));
  }
  return VecRowSource<RowSourceRc>::make(std::span<const RowSourceRc>(outer));
}

// Column 7 the marker: text 38 and no flag; otherwise text 15, and the flag while column 6 is one
// of list 3's entries. A model replaced afterwards is read again at the next evaluation.
TEST_F(PanelTest, TheSelectedRowsColumnsChooseTheLabelAndTheFlag) {
  const std::string entry(GlobalTexts::list_row_text(3, 4));
  const std::string t15(texts().text(15).get().view()), t38(texts().text(38).get().view());
  kit::set(g03().cell<24>(), rows_of({{"", "", "", "", "", "", entry, "heading"}}));
  EXPECT_EQ(one().part_p1_95.text.get().view(), t38);
  EXPECT_FALSE(one().part_p1_96.highlighted.get());
  kit::set(g03().cell<24>(), rows_of({{"", "", "", "", "", "", entry}}));
  EXPECT_EQ(one().part_p1_95.text.get().view(), t15) << "seven columns: column 7 is empty";
  EXPECT_TRUE(one().part_p1_96.highlighted.get());
  kit::set(g03().cell<24>(), rows_of({{"", "", "", "", "", "", "other"}}));
  EXPECT_FALSE(one().part_p1_96.highlighted.get());
  kit::set(g03().cell<24>(), RowSourceRc{});
  EXPECT_EQ(one().part_p1_95.text.get().view(), t15);
  EXPECT_FALSE(one().part_p1_96.highlighted.get());
}

}  // namespace
}  // namespace ui::panels_test
