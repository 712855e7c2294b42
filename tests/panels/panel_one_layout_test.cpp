// Panel one's layout and value bindings and its item queries, on a started main window.
#include <bit>
#include <algorithm>
#include <cmath>

#include "tests/panels/fixture.h"
#include "ui/panels/panel_families.h"

namespace ui::panels_test {
namespace {

class PanelOne : public PanelTest {
 protected:
  ItemRect rect(u32 d) {
    ItemRect r{};
    Embedded07::item_rect(&r, one(), d);
    return r;
  }
};

// Row two's cache, replaced by a binding that gives this array.
std::vector<f32> row_two_cache;
CountedArray<f32> given_row(InstanceHandle) { return CountedArray<f32>::from_values(std::span<const f32>(row_two_cache)); }

// Every geometry cell holds its cache element bit for bit, NaN and -0.0 included.
TEST_F(PanelOne, GeometryCellsCopyTheirCacheElementBitForBit) {
  row_two_cache.assign(18, 1.0f);
  row_two_cache[16] = std::nanf("");
  row_two_cache[17] = -0.0f;
  row_two_cache[13] = -5.5f;
  kit::Install(kit::part_handle(root, &one())).bind(one().layout_cache_016, &given_row);
  EXPECT_TRUE(std::isnan(one().part_p1_101.pos_a.get()));
  EXPECT_EQ(std::bit_cast<u32>(one().part_p1_101.width.get()), std::bit_cast<u32>(-0.0f));
  EXPECT_EQ(one().part_p1_99.width.get(), -5.5f);
  row_two_cache.assign(3, 1.0f);
  kit::Install(kit::part_handle(root, &one())).bind(one().layout_cache_016, &given_row);
  EXPECT_EQ(stop_kind_of([&] { one().part_p1_101.pos_a.get(); }), StopKind::index_out_of_bounds);
  row_two_cache.clear();
}

// The rows' width is the extent plus the insets in double precision, rounded once.
TEST_F(PanelOne, RowWidthsAreSummedInDoublePrecision) {
  const f32 extent = 975975232.0f;
  const f32 chained = ((((extent - 10.0f) - 10.0f) - 10.0f) - 10.0f);
  const f32 once = static_cast<f32>(static_cast<f64>(extent) - 40.0);
  ASSERT_NE(chained, once);
  kit::set(one().length_p1_41, extent);
  EXPECT_EQ(rect(43).width, once);
  EXPECT_EQ(rect(120).width, once);
  EXPECT_EQ(one().value_022.get(), extent + panels::PanelConstants::kExtentOffset);
  EXPECT_EQ(one().part_p1_93.width.get(), one().value_022.get()) << "one closure on two cells";
}

// The list's third value in the top box is 200 along and 400 across whatever it reports itself.
TEST_F(PanelOne, TheTopBoxFixesTheListsThirdValue) {
  for (f32 own : {5.0f, 999.0f}) {
    SCOPED_TRACE(own);
    kit::set(one().part_p1_93.list_constraints_v, LayoutConstraints{1000, 100, own, 0, own, 0});
    kit::set(one().part_p1_93.list_constraints_h, LayoutConstraints{1000, 100, own, 0, own, 0});
    const f32 others = one().info_along_003.get().min + one().info_along_012.get().min + one().info_along_021.get().min;
    EXPECT_EQ(one().info_along_034.get().min - others, 200.0f);
    const f32 widest = std::max({400.0f, one().info_across_002.get().min, one().info_across_011.get().min,
                                 one().info_across_020.get().min});
    EXPECT_EQ(one().info_across_033.get().min, widest + panels::PanelConstants::kEdgePadding.end);
  }
}

// A part's third value across a row is at least the floor, and the floor when it is NaN.
TEST_F(PanelOne, APartsNanThirdValueGivesTheFloor) {
  using C = panels::PanelConstants;
  kit::set(one().part_p1_94.row_info_v, LayoutConstraints{100, 100, std::nanf(""), 0, 0, 0});
  EXPECT_EQ(panels::trio_record(one().part_p1_94, 1).min, C::kTrioMinimum);
  kit::set(one().part_p1_94.row_info_v, LayoutConstraints{100, 100, 44, 0, 0, 0});
  EXPECT_EQ(panels::trio_record(one().part_p1_94, 1).min, 44.0f);
  kit::set(one().part_p1_102.row_info_across, LayoutConstraints{100, 100, std::nanf(""), 0, 0, 0});
  EXPECT_EQ(panels::cursor_record(one().part_p1_102, 0).min, C::kCursorMinimum);
  EXPECT_EQ(panels::cursor_record(one().part_p1_102, 0).stretch, 1.0f);
  EXPECT_EQ(panels::cursor_record(one().part_p1_102, 1).stretch, 0.0f);
}

TEST_F(PanelOne, ColoursFollowTheSchemeFlag) {
  kit::set(scheme(), true);
  EXPECT_EQ(one().item_p1_81.background.get(), brushes::solid_argb(0xFF292828));
  EXPECT_EQ(one().text_item_p1_85.color.get(), brushes::solid_argb(0xFFE8E8E8));
  kit::set(scheme(), false);
  EXPECT_EQ(one().item_p1_88.background.get(), brushes::solid_argb(0xFF7C7B71));
  EXPECT_EQ(one().text_item_p1_92.color.get(), brushes::solid_argb(0xFF000000));
}

TEST_F(PanelOne, TheTriosShowTheDatesOfCells34And18) {
  EXPECT_EQ(one().part_p1_97.text.get().view(), "01.01.2024");
  kit::set(g03().cell<18>(), DateTriple{0, -3, 7});
  EXPECT_EQ(one().part_p1_98.text.get().view(), "00.0-3.7");
}

// A false condition: the box's records are the merged inner box alone, span {0, 0}; made true,
// the next evaluation of any of the box's bindings creates the text.
TEST_F(PanelOne, AConditionalBoxTakesItsTextAtItsNextEvaluation) {
  const CountedArray<f32> empty = one().layout_cache_001.get();
  EXPECT_EQ(empty.size(), 4u);
  EXPECT_GE(empty[0], 4.0f) << "the slot's entries lie past the end";
  EXPECT_TRUE(!conditional::get_instance(&one().conditional_p1_71, 0));
  kit::set(one().conditional_p1_71.condition, true);
  one().info_across_002.get();
  EXPECT_FALSE(!conditional::get_instance(&one().conditional_p1_71, 0));
  const CountedArray<f32> with_text = one().layout_cache_001.get();
  EXPECT_EQ(with_text.size(), 6u);
  EXPECT_EQ(with_text[0], 4.0f);
  kit::set(one().conditional_p1_71.condition, false);
  EXPECT_EQ(one().layout_cache_001.get().size(), 4u);
  EXPECT_TRUE(!conditional::get_instance(&one().conditional_p1_71, 0));
}

TEST_F(PanelOne, QueriesOfIndexZeroAndOfTheFixedItem) {
  const ItemRect zero = rect(0);
  EXPECT_EQ(zero.width, 0.0f);
  EXPECT_EQ(zero.height, 0.0f);
  EXPECT_EQ(Embedded07::item_role(0), 0u);
  EXPECT_EQ(Embedded07::item_actions(0), 0u);
  CountedText t;
  EXPECT_FALSE(Embedded07::item_string_property(one(), 0, 12, &t));
  EXPECT_EQ(rect(76).width, panels::PanelConstants::kBoxSpacing) << "whatever element 9 holds";
  const ItemRect clip = rect(42);
  EXPECT_EQ(clip.x, 0.0f);
  EXPECT_EQ(clip.y, 0.0f);
  EXPECT_EQ(clip.height, kit::cache_at(one().layout_cache_001, 3));
  EXPECT_EQ(Embedded07::item_role(6), 6u);
  EXPECT_EQ(Embedded07::item_actions(45), 1u);
  EXPECT_EQ(Embedded07::item_actions(124), 8u);
  EXPECT_FALSE(Embedded07::item_string_property(one(), 47, 3, &t)) << "a trio's child has no string";
  ASSERT_TRUE(Embedded07::item_string_property(one(), 72, 12, &t));
  EXPECT_EQ(t.size(), 13u);
}

// A trio's root acts on kind 0 only, a cursor's on kind 3 only.
TEST_F(PanelOne, PartRootsActOnTheirOwnKind) {
  static constexpr char kOpen[] = "open";
  callbacks::set_plain_handler(one().part_p1_102.open_request, &note<kOpen>);
  const ItemAction zero{0, {}}, three{3, {}};
  Embedded07::item_action(one(), 122, &zero);
  EXPECT_TRUE(calls().empty());
  Embedded07::item_action(one(), 122, &three);
  EXPECT_EQ(calls(), Calls{kOpen});
}

}  // namespace
}  // namespace ui::panels_test
