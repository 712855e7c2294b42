// The twin pages' layout and data bindings on a started window: the shape of each box's cache with
// and without the conditional text, the rows over the page width, the overrides of the trios and
// the field, the item row's measured text, the column models, colours, texts and B's selection
// test.
#include <cmath>

#include "platform/layout/item_info.h"
#include "platform/models/row_data.h"
#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "tests/main_window/fixture.h"
#include "ui/main_window/root_names.h"

namespace ui::main_window_test {
namespace {

template <class S>
class TwinSectionTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }
  S& section() {
    if constexpr (std::is_same_v<S, RootSectionA>) return w().section_a;
    else return w().section_b;
  }
  GlobalContext& globals() { return GlobalContext::of(w().self_ref.context); }
  static constexpr u32 trios = std::is_same_v<S, RootSectionA> ? 3 : 4;
  ConditionalTrio& trio(u32 k) {
    ConditionalTrio* t[4] = {&section().trio_1, &section().trio_2, &section().trio_3, nullptr};
    if constexpr (requires { section().trio_4; }) t[3] = &section().trio_4;
    return *t[k];
  }
};
using Sections = ::testing::Types<RootSectionA, RootSectionB>;
TYPED_TEST_SUITE(TwinSectionTest, Sections);

// Every cache has two elements per child; a conditional text keeps its pair whether or not it
// holds an instance, and its instance's pair comes after the frame's.
TYPED_TEST(TwinSectionTest, CacheLengthsWithAndWithoutTheConditionalText) {
  auto& s = this->section();
  struct Expect { const char* box; names::Box cells; u64 length; };
  const Expect fixed_boxes[] = {
      {"page", names::page_box(s), 6},        {"upper frame", names::upper_frame(s), 2},
      {"trio row", names::trio_row(s), 2 * u64{this->trios}},
      {"lower holder", names::lower_holder(s), 2}, {"lower frame", names::lower_frame(s), 2},
      {"item row", names::item_row(s), 4}};
  for (const Expect& e : fixed_boxes) EXPECT_EQ(e.cells.cache.get().size(), e.length) << e.box;

  for (bool upper : {true, false}) {
    SCOPED_TRACE(upper ? "upper column" : "lower column");
    const names::Box column = upper ? names::upper_column(s) : names::lower_column(s);
    ConditionalSlot& slot = upper ? names::if_text_1(s) : names::if_text_2(s);
    const f32 frame_height = kit::cache_at(column.cache, 3);
    EXPECT_EQ(column.cache.get().size(), 4u) << "the empty slot's pair and the frame's";
    EXPECT_EQ(slot.instance, nullptr);
    slot.condition.set(true);
    const CountedArray<f32> with = column.cache.get();
    ASSERT_EQ(with.size(), 6u) << "the instance's pair appended";
    EXPECT_NE(slot.instance, nullptr) << "the solve brought the slot up to date";
    EXPECT_EQ(layout::cache_jump(with, 0, 0, -1), with[4]) << "the slot's pair points at its instance";
    EXPECT_GT(with[5], 0.0f);
    EXPECT_GT(with[2], frame_height > 0 ? 0.0f : -1.0f) << "the frame moves below the text";
    slot.condition.set(false);
    EXPECT_EQ(column.cache.get().size(), 4u);
    EXPECT_EQ(slot.instance, nullptr) << "dropped at the next solve";
  }
}

// Both rows are solved over the page width less 10, 10, 7 and 7; a new width reaches every x and
// width bound to them, and no vertical cache.
TYPED_TEST(TwinSectionTest, ThePageWidthMovesTheRowsOnly) {
  auto& s = this->section();
  names::page_width(s).set(600.0f);
  const CountedArray<f32> page = names::page_box(s).cache.get();
  const CountedArray<f32> upper = names::upper_frame(s).cache.get();
  const CountedArray<f32> lower = names::lower_frame(s).cache.get();
  std::vector<f32> trio_widths;
  for (u32 k = 0; k < this->trios; ++k) trio_widths.push_back(this->trio(k).width.get());
  const f32 field_width = s.embedded04.width.get();
  const f32 field_x = s.embedded04.x.get();
  const f32 item_width = names::item_1(s).width.get();
  EXPECT_GT(item_width, 0.0f);
  EXPECT_EQ(field_x, kit::cache_at(names::item_row(s).cache, 2));
  EXPECT_EQ(field_width, kit::cache_at(names::item_row(s).cache, 3));

  names::page_width(s).set(900.0f);
  EXPECT_GT(s.embedded04.width.get(), field_width) << "the field stretches";
  EXPECT_EQ(names::item_1(s).width.get(), item_width) << "the text keeps its measured width";
  f32 last_right = 0;
  for (u32 k = 0; k < this->trios; ++k) {
    ConditionalTrio& t = this->trio(k);
    EXPECT_EQ(names::x(t).get(), kit::cache_at(names::trio_row(s).cache, 2 * k));
    EXPECT_EQ(t.width.get(), kit::cache_at(names::trio_row(s).cache, 2 * k + 1));
    EXPECT_EQ(t.height.get(), kit::cache_at(names::upper_frame(s).cache, 1)) << "the row's height";
    last_right = names::x(t).get() + t.width.get();
  }
  EXPECT_LE(last_right, 900.0f - 34) << "the trios stay inside the row width";
  EXPECT_TRUE(same_object(names::page_box(s).cache.get(), page));
  EXPECT_TRUE(same_object(names::upper_frame(s).cache.get(), upper));
  EXPECT_TRUE(same_object(names::lower_frame(s).cache.get(), lower));
}

// A trio whose inner row is lower than the floor contributes the floor as its minimum height; a
// higher one its own minimum. The trio's own minimum height plays no part.
TYPED_TEST(TwinSectionTest, TrioMinimumHeightIsTheLargerOfItsRowAndTheFloor) {
  auto& s = this->section();
  ConditionalTrio& t = this->trio(0);
  LayoutConstraints own = t.layout_v.get();
  own.min = 500;
  t.layout_v.set(own);
  for (u32 k = 0; k < this->trios; ++k) {
    LayoutConstraints inner = names::inner_layout_v(this->trio(k)).get();
    inner.min = 1;
    names::inner_layout_v(this->trio(k)).set(inner);
  }
  const f32 floor = names::trio_row(s).v.get().min;
  EXPECT_GT(floor, 1.0f);
  EXPECT_LT(floor, 500.0f);
  LayoutConstraints inner = names::inner_layout_v(t).get();
  inner.min = floor + 40;
  names::inner_layout_v(t).set(inner);
  EXPECT_EQ(names::trio_row(s).v.get().min, floor + 40);
  inner.min = NAN;
  names::inner_layout_v(t).set(inner);
  EXPECT_EQ(names::trio_row(s).v.get().min, floor) << "a NaN minimum gives the floor";
}

// The item row measures the page's own text item: a longer text widens the row by exactly what
// the text's own measurement grows. (Through the locator of another item the row would not move.)
TYPED_TEST(TwinSectionTest, TheItemRowMeasuresThePagesTextItem) {
  auto& s = this->section();
  Cells10StringRecord& item = names::item_1(s);
  const auto measured = [&] {
    return layout::item_layout_info(layout::TextItemValues{item.text.get().view(), item.font_size.get(), false}, 0, 0);
  };
  const f32 row_before = names::item_row(s).h.get().preferred;
  const f32 text_before = measured().preferred;
  item.text.set(strings::from_slice("a text much longer than the page's own label"));
  const f32 grown = measured().preferred - text_before;
  ASSERT_GT(grown, 0.0f);
  EXPECT_FLOAT_EQ(names::item_row(s).h.get().preferred - row_before, grown);
  EXPECT_EQ(item.width.get(), measured().preferred) << "the text item is given its own width";
}

// A page narrower than the paddings gives a negative row width: passed on, finite results.
TYPED_TEST(TwinSectionTest, NarrowAndNonNumericPageSizesGiveFiniteCaches) {
  auto& s = this->section();
  for (f32 width : {20.0f, -50.0f, NAN, INFINITY, 1e30f}) {
    SCOPED_TRACE(width);
    names::page_width(s).set(width);
    names::page_height(s).set(width);
    for (names::Box b : {names::page_box(s), names::upper_column(s), names::upper_frame(s), names::trio_row(s),
                         names::lower_holder(s), names::lower_column(s), names::lower_frame(s), names::item_row(s)}) {
      const CountedArray<f32> cache = b.cache.get();
      for (f32 v : cache.span()) EXPECT_TRUE(std::isfinite(v));
    }
  }
}

TYPED_TEST(TwinSectionTest, ColoursFollowTheColourSetFlag) {
  auto& s = this->section();
  PropertyCell<bool>& flag = names::scheme_flag(this->globals());
  for (bool dark : {true, false, true}) {
    SCOPED_TRACE(dark);
    flag.set(dark);
    const Paint frame = kit::solid(dark ? 0xFF292828 : 0xFF7C7B71);
    EXPECT_EQ(names::color_1(s).get(), frame);
    EXPECT_EQ(names::color_2(s).get(), frame);
    EXPECT_EQ(names::item_1(s).color.get(), kit::solid(dark ? 0xFFE8E8E8 : 0xFF000000));
  }
}

// The texts are the global cells' own texts, shared, and follow them.
TYPED_TEST(TwinSectionTest, TextsAreSharedFromTheGlobals) {
  auto& s = this->section();
  GlobalContext& g = this->globals();
  const CountedText item = names::item_1(s).text.get();
  EXPECT_EQ(item.header(), names::global_text(g, 118).get().header()) << "one text, its count raised";
  names::global_text(g, 118).set(strings::from_slice("renamed"));
  EXPECT_EQ(names::item_1(s).text.get(), "renamed");
  names::section_text(g, s).set(strings::from_slice("typed"));
  EXPECT_EQ(names::text(s.embedded04).get(), "typed");
  EXPECT_EQ(names::text_2(s.embedded04).get().header(), names::global_text(g, 201).get().header());
  EXPECT_EQ(this->trio(0).text.get().header(), names::global_text(g, 3).get().header());
}

TYPED_TEST(TwinSectionTest, TheListShowsTheGlobalModelAndTakesThePageGeometry) {
  auto& s = this->section();
  GlobalContext& g = this->globals();
  EXPECT_TRUE(names::model(s.embedded03).get() == names::list_1(g, s).get()) << "the same model object";
  const RowSourceRc other = VecRowSource<RowSourceRc>::make({});
  names::list_1(g, s).set(other);
  EXPECT_TRUE(names::model(s.embedded03).get() == other);
  EXPECT_EQ(names::y(s.embedded03).get(), kit::cache_at(names::page_box(s).cache, 0));
  EXPECT_EQ(s.embedded03.height.get(), kit::cache_at(names::page_box(s).cache, 1));
  names::page_width(s).set(400.0f);
  EXPECT_EQ(s.embedded03.width.get(), names::offset_width(s).get());
  EXPECT_EQ(names::offset_width(s).get(), 390.0f);
}

// Column models: one new model per evaluation; widths from the page width less 10.
TYPED_TEST(TwinSectionTest, ColumnModelsShareTheReducedWidth) {
  auto& s = this->section();
  struct Case { f32 page; };
  for (f32 page : {110.0f, 10.0f, 4.0f}) {
    SCOPED_TRACE(page);
    names::page_width(s).set(page);
    const RowSourceRc columns = s.embedded03.columns.get();
    const u64 n = columns.count_rows();
    ASSERT_EQ(n, u64{this->trios == 3 ? 4u : 2u});
    f64 sum = 0;
    std::vector<f32> widths;
    for (u64 i = 0; i < n; ++i) {
      const StringWithScalars row = model::row_data<StringWithScalars>(columns, i);
      widths.push_back(row.width);
      sum += row.width;
      EXPECT_EQ(row.min_width, 0.0f);
      EXPECT_EQ(row.sort_order, 0);
    }
    EXPECT_FLOAT_EQ(static_cast<f32>(sum), page - 10) << "the columns fill the list";
    if (n == 4) {
      EXPECT_FLOAT_EQ(widths[0], 2 * widths[1]);
      EXPECT_EQ(widths[1], widths[2]);
      EXPECT_EQ(widths[2], widths[3]);
    } else {
      EXPECT_EQ(widths[0], widths[1]);
    }
  }
  const RowSourceRc before = s.embedded03.columns.get();
  names::page_width(s).set(300.0f);
  EXPECT_FALSE(s.embedded03.columns.get() == before) << "a new model";
}

// A's first column title follows the selector: 0 (within the tolerance) or anything else.
TEST_F(MainWindowTest, TheFirstColumnTitleFollowsTheSelector) {
  make();
  RootSectionA& a = w().section_a;
  GlobalContext& g = GlobalContext::of(w().self_ref.context);
  names::global_text(g, 67).set(strings::from_slice("zero"));
  names::global_text(g, 68).set(strings::from_slice("other"));
  for (auto [selector, title] : {std::pair{0, "zero"}, {1, "other"}, {-1, "other"}, {0, "zero"}}) {
    SCOPED_TRACE(selector);
    names::selector(g).set(selector);
    EXPECT_EQ(model::row_data<StringWithScalars>(a.embedded03.columns.get(), 0).title, title);
  }
  EXPECT_EQ(model::row_data<StringWithScalars>(a.embedded03.columns.get(), 1).title,
            names::global_text(g, 69).get());
}

// B's third trio is enabled while the selected entry's second text is empty, the fourth while not.
TEST_F(MainWindowTest, SelectedEntryTextDecidesBsLastTrios) {
  make();
  RootSectionB& b = w().section_b;
  GlobalContext& g = GlobalContext::of(w().self_ref.context);
  const auto entry = [](std::initializer_list<std::string_view> texts) {
    std::vector<CountedText> rows;
    for (std::string_view t : texts) rows.push_back(strings::from_slice(t));
    return VecRowSource<CountedText>::make(std::span<const CountedText>(rows));
  };
  struct Case { const char* name; RowSourceRc list; i32 selected; bool empty; };
  const Case cases[] = {
      {"no list", RowSourceRc(), 0, true},
      {"no such row", VecRowSource<RowSourceRc>::make({entry({"a", "b"})}), 3, true},
      {"negative row", VecRowSource<RowSourceRc>::make({entry({"a", "b"})}), -1, true},
      {"one text only", VecRowSource<RowSourceRc>::make({entry({"a"})}), 0, true},
      {"second text empty", VecRowSource<RowSourceRc>::make({entry({"a", ""})}), 0, true},
      {"second text", VecRowSource<RowSourceRc>::make({entry({"a", "b"}), entry({"c", "d"})}), 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    names::list_1(g, b).set(c.list);
    names::selected_entry(g).set(c.selected);
    EXPECT_EQ(names::linked_flag(b.trio_3).get(), c.empty);
    EXPECT_EQ(names::linked_flag(b.trio_4).get(), !c.empty);
  }
  // A change of the row read reaches the flags through the model's tracker.
  const RowSourceRc inner = entry({"a", ""});
  names::list_1(g, b).set(VecRowSource<RowSourceRc>::make({inner}));
  names::selected_entry(g).set(0);
  EXPECT_TRUE(names::linked_flag(b.trio_3).get());
  inner.as<VecRowSource<CountedText>>().set_row(1, strings::from_slice("now set"));
  EXPECT_FALSE(names::linked_flag(b.trio_3).get());
  EXPECT_TRUE(names::linked_flag(b.trio_4).get());
}

}  // namespace
}  // namespace ui::main_window_test
