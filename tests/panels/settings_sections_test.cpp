// The item operations of panel three's settings sections (Embedded14, Embedded15), hosted in a
// fixture component with fixture caches: rectangles at each range's ends, the labels' texts, the
// parts' roots and items, the dynamic indices of the fields' and the cursor's conditional
// elements, and the set-value action.
#include <gtest/gtest.h>

#include <string>

#include "tests/panels/part_host.h"
#include "tests/support/stops.h"

namespace ui::panels_test {
namespace {

// Hosts both settings sections in fixture components and replaces their layout caches with literal
// numbers, so that each expected rectangle follows by arithmetic from a width and a few cache
// elements. The tests then address items by local index and conditional elements by dynamic index,
// and compare the answers with those numbers or with what the embedded field or cursor says for
// itself. Lookups that find nothing are checked through an out value filled beforehand, which must
// survive.
class Sections : public kit_test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The hosts are made from the fixture's context, so the base SetUp runs first; TearDown goes
    // the other way and drops both hosts before the base cleans up.
    host_14 = PartHost<Embedded14>::make(context);
    host_15 = PartHost<Embedded15>::make(context);
    Embedded14& a = s14();
    kit::set(a.width, 600.0f);
    give(a.section_layout, {5, 400});
    // Elements 2 and 3 place the rows column: 12 becomes the clip's y and 380 its height.
    give(a.body_layout, {0, 0, 12, 380});
    // Position and size pairs, one per row: row n reads elements 2n - 2 and 2n - 1, so row 4 lies
    // at 121 and is 34 high. The heights differ so that a mixed-up row shows.
    give(a.rows_layout, {7, 31, 45, 32, 83, 33, 121, 34});
    // Label position and width, then field position and width. The four rows differ by one in most
    // elements, so reading another row's cache gives a wrong rectangle.
    give(a.row_layout_1, {0, 240, 250, 301});
    give(a.row_layout_2, {1, 240, 251, 302});
    give(a.row_layout_3, {2, 240, 252, 303});
    give(a.row_layout_4, {3, 240, 253, 304});
    Embedded15& b = s15();
    kit::set(b.width, 500.0f);
    give(b.section_layout, {6, 100});
    give(b.body_layout, {0, 0, 14, 80});
    give(b.rows_layout, {9, 30});
    give(b.row_layout, {4, 240, 254, 200});
  }
  void TearDown() override {
    host_14.reset();
    host_15.reset();
    KitTest::TearDown();
  }
  // The reference points into the host, so it must not be used after TearDown resets the handle.
  Embedded14& s14() { return host_14.as<PartHost<Embedded14>>().part; }
  Embedded15& s15() { return host_15.as<PartHost<Embedded15>>().part; }

  InstanceHandle host_14, host_15;
};

struct RectCase {
  // Becomes the suffix of the test's name, so it must be unique within its list and hold only
  // letters, digits and underscores.
  const char* name;
  u32 local;
  ItemRect want;
};
class Section14Rect : public Sections, public ::testing::WithParamInterface<RectCase> {};
TEST_P(Section14Rect, FromTheCachesAndTheWidth) {
  ItemRect r;
  EXPECT_EQ(*Embedded14::item_rect(&r, s14(), GetParam().local), GetParam().want);
}
// With width 600 the section is 600 - 20 = 580 wide, the body 600 - 30 = 570 and a row 600 - 44 =
// 556. Labels sit at 9, 20, 31 and 42, each followed by its field's root and nine field items, so
// 52 is the last index and 53 gives an empty rectangle. A label takes its row's height, while a
// field stays 30 high.
INSTANTIATE_TEST_SUITE_P(Panels, Section14Rect,
                         ::testing::Values(RectCase{"root", 0, {0, 0, 0, 0}},
                                           RectCase{"section", 1, {10, 5, 580, 400}},
                                           RectCase{"conditional_node", 2, {0, 0, 0, 0}},
                                           RectCase{"clip", 3, {0, 12, 570, 380}},
                                           RectCase{"body", 4, {0, 0, 570, 380}},
                                           RectCase{"first_row", 5, {7, 7, 556, 31}},
                                           RectCase{"last_row", 8, {7, 121, 556, 34}},
                                           RectCase{"first_label", 9, {0, 0, 240, 31}},
                                           RectCase{"first_field", 10, {250, 0, 301, 30}},
                                           RectCase{"second_label", 20, {1, 0, 240, 32}},
                                           RectCase{"last_label", 42, {3, 0, 240, 34}},
                                           RectCase{"last_field", 43, {253, 0, 304, 30}},
                                           RectCase{"past_the_section", 53, {0, 0, 0, 0}},
                                           RectCase{"far_past", 4000000000u, {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sections, TheFieldsItemsAreTheFieldsOwn) {
  ItemRect r, own;
  // Item i of a field is the field's root index plus i: 43 + 9 = 52 is item 9 of the fourth field.
  // The roots are left out because the section places them itself.
  for (u32 i = 1; i <= 9; ++i) {
    EXPECT_EQ(*Embedded14::item_rect(&r, s14(), 43 + i), *Embedded04::item_rect(&own, s14().row_entry_4, i)) << i;
    EXPECT_EQ(*Embedded14::item_rect(&r, s14(), 10 + i), *Embedded04::item_rect(&own, s14().row_entry_1, i)) << i;
  }
}

TEST_F(Sections, ACacheShorterThanTheElementReadStops) {
  // Two elements serve only the first row; local index 8 is the fourth row, which needs elements 6
  // and 7.
  give(s14().rows_layout, {7, 31});
  ItemRect r;
  EXPECT_STOP(StopKind::index_out_of_bounds, Embedded14::item_rect(&r, s14(), 8));
}

TEST_F(Sections, Section14Strings) {
  Embedded14& s = s14();
  kit::set(s.row_text_2, strings::from_slice("Second row"));
  kit::set(Embedded04::text_of(s.row_entry_2), strings::from_slice("typed"));
  CountedText out;
  // 20 is the second row's label and 21 its field's root. Both answer kind 12 with their text, but
  // only the root answers kind 9.
  ASSERT_TRUE(Embedded14::item_string_property(s, 20, 12, &out));
  EXPECT_EQ(out.view(), "Second row");
  ASSERT_TRUE(Embedded14::item_string_property(s, 21, 12, &out));
  EXPECT_EQ(out.view(), "typed");
  ASSERT_TRUE(Embedded14::item_string_property(s, 21, 9, &out));
  EXPECT_EQ(out.view(), "true");
  // A marker: the four refused requests below must return false and leave it untouched.
  out = strings::from_slice("kept");
  EXPECT_FALSE(Embedded14::item_string_property(s, 20, 9, &out));
  EXPECT_FALSE(Embedded14::item_string_property(s, 22, 12, &out));
  EXPECT_FALSE(Embedded14::item_string_property(s, 5, 12, &out));
  EXPECT_FALSE(Embedded14::item_string_property(s, 0, 12, &out));
  EXPECT_EQ(out.view(), "kept");
}

TEST_F(Sections, ASetValueActionReachesOnlyAFieldsRoot) {
  Embedded14& s = s14();
  ItemAction action{5, strings::from_slice("via action")};
  Embedded14::item_action(s, 5, &action);   // row 1
  Embedded14::item_action(s, 20, &action);  // label 2
  // Neither the row nor the label passes the action on to the field beside it.
  for (Embedded04* e : {&s.row_entry_1, &s.row_entry_2}) EXPECT_NE(Embedded04::text_of(*e).get().view(), "via action");
  Embedded14::item_action(s, 21, &action);  // field 2's root
  EXPECT_EQ(Embedded04::text_of(s.row_entry_2).get().view(), "via action");
  EXPECT_NE(Embedded04::text_of(s.row_entry_3).get().view(), "via action");
}

// The fields' conditional elements: index 2k - 1 the clear button of field k, 2k its reveal
// button.
TEST_F(Sections, DynamicIndicesReachTheFieldsButtons) {
  Embedded14& s = s14();
  auto count = [&](u32 d) {
    const DynamicSpan span = Embedded14::dynamic_span(s, d);
    return span.end - span.start;
  };
  // Text and focus together bring up the clear button here; setting the input type to 1 below
  // swaps it for the reveal button.
  kit::set(Embedded04::text_of(s.row_entry_4), strings::from_slice("x"));
  kit::set(s.row_entry_4.input_line.text_input.has_focus, true);
  EXPECT_EQ(count(7), 1u) << "the clear button of the fourth field";
  EXPECT_EQ(count(8), 0u);
  kit::set(Embedded04::input_type_of(s.row_entry_4), 1);
  EXPECT_EQ(count(7), 0u);
  EXPECT_EQ(count(8), 1u) << "the reveal button of the fourth field";
  for (u32 d = 1; d <= 6; ++d) EXPECT_EQ(count(d), 0u) << d;
  EXPECT_EQ(count(0), 1u) << "the title, its text not empty";
  InstanceWeak out;
  Embedded14::dynamic_instance(s, 8, 0, &out);
  EXPECT_TRUE(out.upgrade());
  InstanceHeader* const reveal = out.header();
  Embedded14::dynamic_instance(s, 8, 1, &out);
  EXPECT_EQ(out.header(), reveal) << "row 1 finds nothing: the out reference keeps what it held";
  Embedded14::dynamic_instance(s, 7, 0, &out);
  EXPECT_EQ(out.header(), reveal) << "the clear button is not shown";
  // Index 0 is the title and 1 to 8 are two elements for each of four fields, so 9 is the first
  // index that stops.
  EXPECT_STOP(StopKind::with_formatted_message, Embedded14::dynamic_span(s, 9));
}

class Section15Rect : public Sections, public ::testing::WithParamInterface<RectCase> {};
TEST_P(Section15Rect, FromTheCachesAndTheWidth) {
  ItemRect r;
  EXPECT_EQ(*Embedded15::item_rect(&r, s15(), GetParam().local), GetParam().want);
}
// The same insets from a width of 500 give 480, 470 and 456. The cursor's root is 7 and its items
// run to 7 + 7 = 14, so 15 is the first index past the section.
INSTANTIATE_TEST_SUITE_P(Panels, Section15Rect,
                         ::testing::Values(RectCase{"root", 0, {0, 0, 0, 0}},
                                           RectCase{"section", 1, {10, 6, 480, 100}},
                                           RectCase{"conditional_node", 2, {0, 0, 0, 0}},
                                           RectCase{"clip", 3, {0, 14, 470, 80}},
                                           RectCase{"body", 4, {0, 0, 470, 80}},
                                           RectCase{"row", 5, {7, 9, 456, 30}},
                                           RectCase{"label", 6, {4, 0, 240, 30}},
                                           RectCase{"cursor_root", 7, {254, 0, 200, 30}},
                                           RectCase{"past_the_cursor", 15, {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sections, TheCursorsItemsAreTheCursorsOwn) {
  ItemRect r, own;
  for (u32 i = 1; i <= 7; ++i) {
    EXPECT_EQ(*Embedded15::item_rect(&r, s15(), 7 + i), *ModelCursor::item_rect(&own, s15().row_cursor, i)) << i;
  }
}

TEST_F(Sections, Section15Strings) {
  Embedded15& s = s15();
  kit::set(s.row_text, strings::from_slice("Choice"));
  kit::set(s.row_cursor.core.current_text, strings::from_slice("Second"));
  CountedText out;
  ASSERT_TRUE(Embedded15::item_string_property(s, 6, 12, &out));
  EXPECT_EQ(out.view(), "Choice");
  ASSERT_TRUE(Embedded15::item_string_property(s, 7, 12, &out));
  EXPECT_EQ(out.view(), "Second") << "the cursor's root answers kind 12 with its own item 0";
  out = strings::from_slice("kept");
  // The label has no answer for kind 9 and the row none for kind 12, so the marker stays.
  EXPECT_FALSE(Embedded15::item_string_property(s, 6, 9, &out));
  EXPECT_FALSE(Embedded15::item_string_property(s, 5, 12, &out));
  EXPECT_EQ(out.view(), "kept");
}

// Only the lowest bit of a dynamic index counts: odd the cursor's element, even the section's own.
TEST_F(Sections, Section15LooksAtTheLowestBitOfADynamicIndex) {
  Embedded15& s = s15();
  auto count = [&](u32 d) {
    const DynamicSpan span = Embedded15::dynamic_span(s, d);
    return span.end - span.start;
  };
  // Makes the cursor's conditional element exist, so that every odd index tried below counts one.
  kit::set(s.row_cursor.core.wheel_active, true);
  EXPECT_EQ(count(1), 1u);
  EXPECT_EQ(count(3), 1u);
  EXPECT_EQ(count(255), 1u);
  EXPECT_EQ(count(0), 1u) << "the title, its text not empty";
  EXPECT_EQ(count(2), 1u);
  // Emptying the title's text removes the even element only; the odd one is still walked and found
  // below.
  kit::set(s.rows_text, strings::from_slice(""));
  EXPECT_EQ(count(2), 0u);
  kit_test::RecordingVisitor v;
  EXPECT_EQ(Embedded15::walk_dynamic(s, 3, 0, v.visitor()), kWalkContinue);
  EXPECT_FALSE(v.visits.empty());
  InstanceWeak out;
  Embedded15::dynamic_instance(s, 5, 0, &out);
  EXPECT_TRUE(out.upgrade());
  InstanceHeader* const wheel = out.header();
  Embedded15::dynamic_instance(s, 0, 0, &out);
  EXPECT_EQ(out.header(), wheel) << "the title is gone with its text: the out reference keeps what it held";
}

}  // namespace
}  // namespace ui::panels_test
