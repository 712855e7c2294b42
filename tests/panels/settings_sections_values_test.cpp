// Panel three's settings sections (Embedded14, Embedded15) as their inits leave them, each hosted
// in a fixture component on the fixture globals: the titles following their texts, the rows
// showing and writing Global06's texts (typed, set through the set-value action or cleared), the
// cursor's index, model and step, the colours, the layout of the section box, body column, rows
// column and rows, and a second init.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/models/row_data.h"
#include "tests/panels/part_host.h"
#include "tests/support/stops.h"
#include "ui/parts/field_clear_icon.h"
#include "ui/panels/embedded16/panel_three_constants.h"
#include "ui/panels/embedded16/panel_three_layout.h"

namespace ui::panels_test {
namespace {

using kit_test::argb_of;

// How often the application's value-written slot was called.
int& writes() {
  static int n = 0;
  return n;
}
void note_write() { ++writes(); }

class SectionValues : public kit_test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    writes() = 0;
    host_14 = PartHost<Embedded14>::make(context);
    host_15 = PartHost<Embedded15>::make(context);
    kit::set(s14().width, 600.0f);
    kit::set(s14().height, 400.0f);
    kit::set(s15().width, 500.0f);
    kit::set(s15().height, 120.0f);
    callbacks::set_plain_handler(g06().value_written(), &note_write);
  }
  void TearDown() override {
    host_14.reset();
    host_15.reset();
    writes() = 0;
    KitTest::TearDown();
  }
  Embedded14& s14() { return host_14.as<PartHost<Embedded14>>().part; }
  Embedded15& s15() { return host_15.as<PartHost<Embedded15>>().part; }
  Global06& g06() { return *GlobalContext::of(context).global06; }
  GlobalTexts& texts() { return *GlobalContext::of(context).global_texts; }
  static u64 span(DynamicSpan s) { return s.end - s.start; }

  InstanceHandle host_14, host_15;
};

// --- Titles --------------------------------------------------------------------------------------

TEST_F(SectionValues, EachTitleExistsWhileItsTextIsNotEmpty) {
  // Each section's title text and the GlobalTexts number it shows (counted from 1).
  ASSERT_EQ(s14().rows_text.get().view(), texts().text(238).get().view());
  ASSERT_EQ(s15().rows_text.get().view(), texts().text(245).get().view());
  ASSERT_FALSE(s14().rows_text.get().view().empty());
  EXPECT_TRUE(s14().if_part50.condition.get());
  EXPECT_TRUE(s15().if_part51.condition.get());
  EXPECT_EQ(span(Embedded14::dynamic_span(s14(), 0)), 1u);
  EXPECT_EQ(span(Embedded15::dynamic_span(s15(), 0)), 1u);

  kit::set(texts().text(238), strings::from_slice(""));
  EXPECT_FALSE(s14().if_part50.condition.get());
  EXPECT_EQ(span(Embedded14::dynamic_span(s14(), 0)), 0u);
  EXPECT_TRUE(s15().if_part51.condition.get()) << "the other section's title has its own text";
  kit::set(texts().text(245), strings::from_slice(""));
  EXPECT_EQ(span(Embedded15::dynamic_span(s15(), 0)), 0u);
  kit::set(texts().text(238), strings::from_slice("again"));
  EXPECT_TRUE(s14().if_part50.condition.get());
  EXPECT_EQ(span(Embedded14::dynamic_span(s14(), 0)), 1u);
}

// The title is a repeated range of zero or one records at the head of the body column; either
// way the body's cache holds the rows column's size at element 3, and the title's instance takes
// its place from the elements that elements 0 and 1 of that cache name.
TEST_F(SectionValues, TheBodyColumnCountsTheTitleOnlyWhileItIsShown) {
  Embedded14& s = s14();
  const CountedArray<f32> with = s.body_layout.get();
  ASSERT_GE(with.size(), 4u);
  const f32 rows_with = with[3];
  const f32 min_with = s.body_layout_v.get().min;
  InstanceWeak title;
  Embedded14::dynamic_instance(s, 0, 0, &title);
  const InstanceHandle shown = title.upgrade();
  ASSERT_TRUE(shown);
  ItemRect r{};
  shown.operations()->item_rect(&r, shown.ref(), 0);
  EXPECT_GT(r.height, 0.0f);
  EXPECT_EQ(r.width, 570.0f) << "the section's width less 30";
  // The title shows the section's title text, and answers it for its item.
  EXPECT_EQ(shown.as<IfPart50>().label.text.get().view(), s.rows_text.get().view());
  CountedText answered;
  ASSERT_TRUE(shown.operations()->item_string_property(shown.ref(), 0, 12, &answered));
  EXPECT_EQ(answered.view(), s.rows_text.get().view());
  InstanceWeak second;
  Embedded15::dynamic_instance(s15(), 0, 0, &second);
  const InstanceHandle other = second.upgrade();
  ASSERT_TRUE(other);
  EXPECT_EQ(other.as<IfPart51>().label.text.get().view(), s15().rows_text.get().view());

  kit::set(texts().text(238), strings::from_slice(""));
  const CountedArray<f32> without = s.body_layout.get();
  ASSERT_GE(without.size(), 4u) << "element 3 exists without the title too";
  EXPECT_EQ(without[3], rows_with);
  EXPECT_LT(without[2], with[2]) << "the rows column moves up into the title's place";
  EXPECT_LT(s.body_layout_v.get().min, min_with);
  EXPECT_EQ(s.rows_layout.get().size(), 8u);
}

TEST_F(SectionValues, ASectionInitialisedAgainKeepsItsFirstSelfReferenceAndContext) {
  Embedded14& s = s14();
  InstanceHeader* const self = s.self_ref.self.header();
  GlobalContext* const g = &globals_of(s.self_ref);
  Embedded14::init(kit::part_handle(host_14, &s), RootWindowGlobals::init_globals(InstanceWeak{}));
  EXPECT_EQ(s.self_ref.self.header(), self);
  EXPECT_EQ(&globals_of(s.self_ref), g);
  EXPECT_EQ(s.self_ref.own_index, Embedded14::kTreeIndex);
  EXPECT_EQ(s.self_ref.first_child, Embedded14::kFirstChild);
}

// --- The four text rows -------------------------------------------------------------------------

struct TextRow {
  const char* name;
  Embedded04 Embedded14::*entry;
  Cells16StringsRecord Embedded14::*label;
  PropertyCell<CountedText> Embedded14::*row_text;
  PropertyCell<CountedText>& (Global06::*setting)() noexcept;
  usize label_text;        // GlobalTexts, counted from 1
  usize placeholder_text;
  u32 entry_root;          // the section's local index of the field's root
  u32 clear_node;          // its dynamic index of the field's clear button
};
const TextRow kTextRows[] = {
    {"row_1", &Embedded14::row_entry_1, &Embedded14::row_label_1, &Embedded14::row_text_1, &Global06::text_c, 89, 199,
     10, 1},
    {"row_2", &Embedded14::row_entry_2, &Embedded14::row_label_2, &Embedded14::row_text_2, &Global06::text_a, 87, 198,
     21, 3},
    {"row_3", &Embedded14::row_entry_3, &Embedded14::row_label_3, &Embedded14::row_text_3, &Global06::text_b, 88, 198,
     32, 5},
    {"row_4", &Embedded14::row_entry_4, &Embedded14::row_label_4, &Embedded14::row_text_4, &Global06::text_d, 90, 202,
     43, 7},
};

class SectionTextRow : public SectionValues, public ::testing::WithParamInterface<TextRow> {};

TEST_P(SectionTextRow, ShowsItsSettingAndItsTexts) {
  const TextRow& row = GetParam();
  Embedded14& s = s14();
  Embedded04& e = s.*row.entry;
  (g06().*row.setting)().set(strings::from_slice("from outside"));
  EXPECT_EQ(Embedded04::text_of(e).get().view(), "from outside");
  for (const TextRow& other : kTextRows) {
    if (other.entry != row.entry) {
      EXPECT_NE(Embedded04::text_of(s.*other.entry).get().view(), "from outside") << other.name;
    }
  }
  EXPECT_EQ((s.*row.label).text.get().view(), texts().text(row.label_text).get().view());
  EXPECT_EQ((s.*row.row_text).get().view(), texts().text(row.label_text).get().view());
  EXPECT_EQ(e.input_line.placeholder_text.get().view(), texts().text(row.placeholder_text).get().view());
  kit::set(texts().text(row.label_text), strings::from_slice("renamed"));
  EXPECT_EQ((s.*row.label).text.get().view(), "renamed");
  EXPECT_EQ((s.*row.row_text).get().view(), "renamed");
}

// Every edit reaches Global06 and the application, an edit that changes nothing too.
TEST_P(SectionTextRow, AnEditWritesItsSettingAndTellsTheApplicationEachTime) {
  const TextRow& row = GetParam();
  Embedded04& e = s14().*row.entry;
  callbacks::invoke(e.input_line.on_edited, strings::from_slice("typed"));
  EXPECT_EQ((g06().*row.setting)().get().view(), "typed");
  EXPECT_EQ(writes(), 1);
  for (const TextRow& other : kTextRows) {
    if (other.setting != row.setting) {
      EXPECT_NE((g06().*other.setting)().get().view(), "typed") << other.name;
    }
  }
  callbacks::invoke(e.input_line.on_edited, strings::from_slice("typed"));
  EXPECT_EQ(writes(), 2) << "told again though nothing changed";
}

// The rows listen to edits only: a text set through the set-value action on the field's root,
// and the clear button, each reach Global06 and tell the application once.
TEST_P(SectionTextRow, AChangeThatIsNotTypedTellsTheApplicationOnce) {
  const TextRow& row = GetParam();
  Embedded14& s = s14();
  Embedded04& e = s.*row.entry;
  const ItemAction set{5, strings::from_slice("set")};
  Embedded14::item_action(s, row.entry_root, &set);
  EXPECT_EQ((g06().*row.setting)().get().view(), "set");
  EXPECT_EQ(writes(), 1);
  kit::set(e.input_line.text_input.has_focus, true);
  ASSERT_EQ(span(Embedded14::dynamic_span(s, row.clear_node)), 1u);
  InstanceWeak weak;
  Embedded14::dynamic_instance(s, row.clear_node, 0, &weak);
  InstanceHandle clear = weak.upgrade();
  ASSERT_TRUE(clear);
  callbacks::invoke(clear.as<IfPart05>().touch_area.clicked);
  EXPECT_EQ((g06().*row.setting)().get().view(), "");
  EXPECT_EQ(writes(), 2);
}

INSTANTIATE_TEST_SUITE_P(Panels, SectionTextRow, ::testing::ValuesIn(kTextRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionValues, TheFieldsTakeTheirFixedValuesOverTheirOwnInits) {
  for (Embedded04* e : {&s14().row_entry_1, &s14().row_entry_2, &s14().row_entry_3, &s14().row_entry_4}) {
    EXPECT_EQ(e->preset_value.get(), 0.0f) << "the section's 0 replaces the field's own value";
    EXPECT_EQ(e->height.get(), 30.0f);
  }
  EXPECT_EQ(s15().row_cursor.aux_value.get(), 0.0f);
  EXPECT_EQ(s15().row_cursor.height.get(), 30.0f);
  EXPECT_EQ(s15().row_label.height.get(), 30.0f);
}

// --- The cursor row -----------------------------------------------------------------------------

TEST_F(SectionValues, TheCursorFollowsTheChoiceAndWritesItBack) {
  ModelCursor& c = s15().row_cursor;
  kit::set(g06().choice_index(), 1);
  EXPECT_EQ(c.core.current_index.get(), 1) << "the cursor's own 0 gives way to the binding";
  kit::set(g06().choice_index(), 0);
  EXPECT_EQ(c.core.current_index.get(), 0);
  kit::set(c.core.current_index, 1);  // the user's step
  callbacks::invoke(c.core.current_changed, strings::from_slice("unused"));
  EXPECT_EQ(g06().choice_index().get(), 1);
  EXPECT_EQ(writes(), 1);
  callbacks::invoke(c.core.current_changed, strings::from_slice(""));
  EXPECT_EQ(writes(), 2);
}

TEST_F(SectionValues, TheCursorsModelIsBuiltAnewFromItsTwoTexts) {
  ModelCursor& c = s15().row_cursor;
  const RowSourceRc model = c.core.model.get();
  ASSERT_TRUE(model);
  ASSERT_EQ(model.count_rows(), 2u);
  EXPECT_EQ(model::row_data<CountedText>(model, 0).view(), texts().text(137).get().view());
  EXPECT_EQ(model::row_data<CountedText>(model, 1).view(), texts().text(138).get().view());
  EXPECT_TRUE(c.core.model.get() == model) << "nothing read changed: the same model";
  kit::set(texts().text(138), strings::from_slice("other"));
  const RowSourceRc again = c.core.model.get();
  EXPECT_FALSE(again == model);
  EXPECT_EQ(model::row_data<CountedText>(again, 1).view(), "other");
}

// --- Colours ------------------------------------------------------------------------------------

TEST_F(SectionValues, TheSchemeFlagRecoloursBothBackgroundsAndAllFiveLabels) {
  Cells16StringsRecord* labels[] = {&s14().row_label_1, &s14().row_label_2, &s14().row_label_3, &s14().row_label_4,
                                    &s15().row_label};
  for (bool dark : {true, false}) {
    set_dark(dark);
    const u32 box = dark ? 0xFF292828 : 0xFF7C7B71;
    const u32 text = dark ? 0xFFE8E8E8 : 0xFF000000;
    EXPECT_EQ(argb_of(s14().frame_item.background.get()), box) << dark;
    EXPECT_EQ(argb_of(s15().frame_item.background.get()), box) << dark;
    for (Cells16StringsRecord* l : labels) EXPECT_EQ(argb_of(l->color.get()), text) << dark;
  }
}

// --- Layout -------------------------------------------------------------------------------------

TEST_F(SectionValues, ALabelKeepsItsWidthWhateverItsTextMeasures) {
  Embedded14& s = s14();
  kit::set(texts().text(89), strings::from_slice("a label far wider than two hundred and forty units would ever allow"));
  const CountedArray<f32> row = s.row_layout_1.get();
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(row[1], 240.0f);
  EXPECT_GE(s.row_layout_h_1.get().min, 240.0f);
  EXPECT_EQ(s.row_label_1.width.get(), 240.0f);
}

// The label of row n is as high as element 2n - 1 of the rows column; a field sits where
// elements 2 and 3 of its row's cache put it.
TEST_F(SectionValues, LabelsAndControlsTakeTheirPlacesFromTheCaches) {
  Embedded14& s = s14();
  const CountedArray<f32> rows = s.rows_layout.get();
  ASSERT_EQ(rows.size(), 8u);
  Cells16StringsRecord* labels[] = {&s.row_label_1, &s.row_label_2, &s.row_label_3, &s.row_label_4};
  Embedded04* entries[] = {&s.row_entry_1, &s.row_entry_2, &s.row_entry_3, &s.row_entry_4};
  PropertyCell<CountedArray<f32>>* caches[] = {&s.row_layout_1, &s.row_layout_2, &s.row_layout_3, &s.row_layout_4};
  for (u32 n = 0; n < 4; ++n) {
    EXPECT_EQ(labels[n]->height.get(), rows[2 * n + 1]) << n;
    const CountedArray<f32> row = caches[n]->get();
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(entries[n]->x.get(), row[2]) << n;
    EXPECT_EQ(entries[n]->width.get(), row[3]) << n;
    EXPECT_GT(row[3], 0.0f) << n;
    EXPECT_GE(row[2], 240.0f) << "the field follows its label";
    EXPECT_LE(row[2] + row[3], panel_three::row_width(600.0f)) << "the row is the section's width less 44";
  }
  const CountedArray<f32> row = s15().row_layout.get();
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(s15().row_cursor.x.get(), row[2]);
  EXPECT_EQ(s15().row_cursor.width.get(), row[3]);
}

// Across a row of the first section a field counts 30 high whatever its own record says; the
// cursor row counts the cursor's own record, its minimum at least the floor.
TEST_F(SectionValues, AcrossARowTheFieldIsThirtyHighAndTheCursorKeepsItsFloor) {
  Embedded14& s = s14();
  kit::set(s.row_entry_2.vertical_constraints, LayoutConstraints{500, 100, 120, 0, 120, 0});
  EXPECT_LT(s.row_layout_v_2.get().min, 120.0f);
  EXPECT_LE(s.row_layout_v_2.get().max, std::fmax(30.0f, s.row_layout_v_1.get().max));

  // The cursor's minimum across the row is its inner record's, never below the floor.
  ModelCursor& c = s15().row_cursor;
  kit::set(c.row_info_across, LayoutConstraints{500, 100, 90, 0, 90, 0});
  EXPECT_GE(s15().row_layout_v.get().min, 90.0f);
  kit::set(c.row_info_across, LayoutConstraints{500, 100, 1, 0, 1, 0});
  kit::set(c.outer_info_across, LayoutConstraints{500, 100, 1, 0, 1, 0});
  EXPECT_GE(s15().row_layout_v.get().min, panel_three::kF2);
  // The cursor row's column gives the row a height of 30 whatever the row asks.
  const CountedArray<f32> rows = s15().rows_layout.get();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], 30.0f);
}

// The body column's size is element 1 of the section box's cache, the rows column's element 3
// of the body's: a cache too short for the element read stops.
TEST_F(SectionValues, ACacheTooShortForTheElementReadStops) {
  give(s14().section_layout, {5});
  EXPECT_STOP(StopKind::index_out_of_bounds, s14().body_layout.get());
  give(s15().body_layout, {0, 0, 14});
  EXPECT_STOP(StopKind::index_out_of_bounds, s15().rows_layout.get());
  give(s15().row_layout, {4, 240, 254});
  EXPECT_STOP(StopKind::index_out_of_bounds, s15().row_cursor.width.get());
}

// Sizes the panel may give: zero, negative, NaN, infinite and huge widths and heights leave the
// caches readable and no allocation behind.
TEST_F(SectionValues, OddSizesLeaveReadableCaches) {
  const f32 sizes[] = {0.0f, -44.0f, NAN, INFINITY, 3.0e38f};
  for (f32 w : sizes) {
    kit::set(s14().width, w);
    kit::set(s14().height, w);
    kit::set(s15().width, w);
    kit::set(s15().height, w);
    EXPECT_EQ(s14().row_layout_4.get().size(), 4u) << w;
    EXPECT_GE(s14().body_layout.get().size(), 4u) << w;
    EXPECT_EQ(s15().row_layout.get().size(), 4u) << w;
    (void)s14().row_entry_4.width.get();
    (void)s15().row_cursor.x.get();
  }
}

TEST_F(SectionValues, InvalidUtf8TextsAreShownAndMeasured) {
  kit::set(texts().text(89), strings::from_slice("\xFF\xFE\xC3"));
  kit::set(texts().text(136), strings::from_slice("\xE2\x82"));
  EXPECT_EQ(s14().row_label_1.text.get().view(), "\xFF\xFE\xC3");
  EXPECT_EQ(s14().row_layout_1.get().size(), 4u);
  EXPECT_EQ(s15().row_layout.get().size(), 4u);
}

}  // namespace
}  // namespace ui::panels_test
