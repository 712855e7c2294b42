// CharListPopup2's layout and item queries on a shown popup: the column, grid and rows, the
// items' rectangles (the parts' nodes answered by the parts), roles, action sets and actions,
// texts, the dynamic nodes, and the colours of the two colour sets.
#include <algorithm>

#include "tests/popup_handlers/char_list_popup2_fixture.h"
#include "tests/support/instance_queries.h"
#include "ui/components/char_lists/char_list_popup1.h"
#include "ui/parts/field_clear_icon.h"

namespace ui::char_list_popup2_test {
namespace {

class CharList2Items : public CharListPopup2Test {
 protected:
  void SetUp() override {
    CharListPopup2Test::SetUp();
    open();
  }
  CharListPopup2& p() { return shown(); }
  const ComponentOps& ops() { return kit::ops_of<CharListPopup2>; }
  static bool same(const ItemRect& a, const ItemRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  f32 at(PropertyCell<CountedArray<f32>>& cache, u64 k) { return kit::cache_at(cache, k); }
  // The space between two items of one row (item b after item a), by their rectangles; lengths
  // summed from f32 places agree within kNear.
  static constexpr f32 kNear = 1e-3f;
  static f32 gap(const ItemRect& a, const ItemRect& b) { return b.x - (a.x + a.width); }

  // The first character list popup, opened beside this one by panel one's other handler.
  InstanceHandle open_first() {
    Embedded07::closure_044(kit::part_handle(root, &panel()));
    const PopupRecord* r = internals().popups.find(panel().popup_id_p1_1);
    if (r == nullptr) panic::unwrap_none("no CharListPopup1 shown");
    return r->component;
  }
};

TEST_F(CharList2Items, TheFormAndTheButtonsAreLaidOutInTheWidthLess28) {
  const ItemRect root = rect(0);
  EXPECT_EQ(root.width, 420.0f);
  EXPECT_EQ(root.height, 420.0f);
  for (u32 item : {3u, 4u, 5u}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(rect(item).x, 14.0f);
    EXPECT_EQ(rect(item).width, 392.0f);
  }
  EXPECT_EQ(rect(3).height, 30.0f) << "the heading";
  EXPECT_EQ(p().heading.width.get(), 392.0f);
  // The grid's two columns and its spacing fill the width.
  const f32 label = at(p().form_layout_h, 1), control = at(p().form_layout_h, 3);
  EXPECT_GE(label, 100.0f) << "a label is never narrower";
  EXPECT_EQ(at(p().form_layout_h, 2), label + 10.0f);
  EXPECT_FLOAT_EQ(label + 10.0f + control, 392.0f);
  EXPECT_EQ(at(p().form_layout_h, 19), control) << "every control of the second column as wide";
  // The buttons keep their own widths (they do not stretch), side by side inside the row.
  EXPECT_LE(at(p().buttons_row_layout, 1) + 10.0f + at(p().buttons_row_layout, 3), 392.0f);
  EXPECT_EQ(at(p().buttons_row_layout, 2), at(p().buttons_row_layout, 1) + 10.0f);
}

TEST_F(CharList2Items, EntryFieldsAndSelectorsAre30HighAndShareTheExtraWidth) {
  for (u32 item : {9u, 11u, 13u, 43u, 44u, 45u, 90u, 91u}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(rect(item).height, 30.0f);
  }
  EXPECT_EQ(rect(9).width, at(p().form_layout_h, 3));
  EXPECT_EQ(rect(9).y, at(p().form_layout, 2));
  EXPECT_EQ(rect(13).y, at(p().form_layout, 10));
  // The three selectors fill their row, one gap between each two.
  const f32 row = at(p().form_layout_h, 15);
  const f32 widths = rect(43).width + rect(44).width + rect(45).width;
  const f32 spacing = gap(rect(43), rect(44));
  EXPECT_GT(spacing, 0.0f);
  EXPECT_NEAR(gap(rect(44), rect(45)), spacing, kNear);
  EXPECT_NEAR(widths + 2 * spacing, row, kNear);
  EXPECT_EQ(rect(44).x, at(p().cursors_row_layout, 2));
}

// The fields row (the frames, the separator between them) is spaced otherwise than the cursors row.
TEST_F(CharList2Items, TheFieldsRowHasASpacingOfItsOwn) {
  const f32 frames = at(p().fields_row_layout, 2) - (at(p().fields_row_layout, 0) + at(p().fields_row_layout, 1));
  EXPECT_GT(frames, 0.0f);
  EXPECT_NE(frames, gap(rect(43), rect(44)));
}

// The second popup spaces and sizes its selectors and number fields as the first does. With both
// showing the same day (none: past the list), month and year, their cursors rows stand the
// selectors the same gap apart and give each the same width beside the others (the day
// selector, narrowest in content, is not raised to a floor of its own); a number field holding
// the same text asks its row for the same least width.
TEST_F(CharList2Items, SelectorsAndNumberFieldsAreSpacedAndSizedAsInTheFirstPopup) {
  kit::set(g03().cell<Rows::kThirdPart>(), 99);
  kit::set(g03().cell<CharListPopup1Form::kA.third_part_value>(), 99);
  kit::set(g03().cell<Rows::kFirstNumber>(), strings::from_slice("7"));
  kit::set(g03().cell<CharListPopup1Form::kA.first_number_text>(), strings::from_slice("7"));
  const InstanceHandle first = open_first();
  CharListPopup1& q = first.as<CharListPopup1>();
  struct Pair {
    const char* name;
    ModelCursor* second;
    ModelCursor* first;
  };
  const Pair pairs[] = {{"day", &p().cursor2, &q.cursor5}, {"month", &p().cursor3, &q.cursor6},
                        {"year", &p().cursor4, &q.cursor7}};
  for (const Pair& c : pairs) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.second->row_info_along.get().min, c.first->row_info_along.get().min) << "the same content";
  }
  // Nodes of the cursors rows: 43, 44, 45 here, 48, 49, 50 in the first popup.
  const ItemRect day = rect(43), month = rect(44), year = rect(45);
  const ItemRect day1 = rect_in<CharListPopup1>(first, 48), month1 = rect_in<CharListPopup1>(first, 49),
                 year1 = rect_in<CharListPopup1>(first, 50);
  EXPECT_NEAR(gap(day, month), gap(day1, month1), kNear);
  EXPECT_NEAR(gap(month, year), gap(month1, year1), kNear);
  EXPECT_NEAR(day.width - month.width, day1.width - month1.width, kNear);
  EXPECT_NEAR(year.width - month.width, year1.width - month1.width, kNear);
  // The number fields (nodes 70 and 75): their slots along the row, and their widths.
  EXPECT_EQ(p().first_field_constraints_h.get().min, q.first_field_constraints_h.get().min);
  EXPECT_EQ(p().second_field_constraints_h.get().min, q.second_field_constraints_h.get().min);
  EXPECT_EQ(rect(70).width, rect_in<CharListPopup1>(first, 75).width);
}

// Every button has its own x: the cancel button sits after the commit button, not over it.
TEST_F(CharList2Items, TheCancelButtonIsPlacedBesideTheCommitButton) {
  EXPECT_EQ(p().commit_button.pos_a.get(), at(p().buttons_row_layout, 0));
  EXPECT_EQ(p().cancel_button.pos_a.get(), at(p().buttons_row_layout, 2));
  EXPECT_GT(rect(91).x, rect(90).x + rect(90).width);
  EXPECT_EQ(p().commit_button.width.get(), at(p().buttons_row_layout, 1));
  EXPECT_EQ(p().cancel_button.width.get(), at(p().buttons_row_layout, 3));
}

// The number fields centred in their frames: both at one y, following the row's grid cell.
TEST_F(CharList2Items, TheNumberFieldsAreCentredInTheirFrames) {
  const f32 cell = at(p().form_layout, 19);
  EXPECT_EQ(p().separator_label.height.get(), cell);
  const f32 y = static_cast<f32>((static_cast<f64>(cell) - 30.0) * 0.5);
  EXPECT_EQ(p().first_number_field.y.get(), y);
  EXPECT_EQ(p().second_number_field.y.get(), y);
  const f64 slot = at(p().fields_row_layout, 1);
  EXPECT_EQ(p().first_number_field.x.get(), static_cast<f32>((slot - p().first_number_field.width.get()) * 0.5));
  EXPECT_NE(p().first_number_field.x.get(), 0.0f) << "placed, not left at 0";
  EXPECT_GE(p().first_number_field.width.get(), CharListPopup1Form::kFieldMinWidth);
  EXPECT_EQ(rect(68).x, at(p().fields_row_layout, 2));
  EXPECT_EQ(rect(67).height, cell);
}

// A number field is as wide as it asks to be (the fifth value of its constraints), but never
// narrower than its content's smallest width (the third value) or the fields' floor.
TEST_F(CharList2Items, ANumberFieldsWidthIsItsPreferredSizeOverItsLeastSize) {
  edit(p().first_number_field, "12345678");
  for (Embedded04* f : {&p().first_number_field, &p().second_number_field}) {
    const f32 least = std::max(f->row_info_h.get().min, CharListPopup1Form::kFieldMinWidth);
    EXPECT_EQ(f->width.get(), std::max(f->horizontal_constraints.get().preferred, least));
    EXPECT_GE(f->width.get(), f->horizontal_constraints.get().min) << "never below the field's own least width";
  }
}

// The heading's range is nodes 6 and 7; node 8 is label1, the grid's first child.
TEST_F(CharList2Items, NodesOfThePartsAreAnsweredByTheParts) {
  ItemRect part{};
  Embedded05::read_layout_arrays(&part, p().heading, 2);
  EXPECT_TRUE(same(rect(7), part));
  const ItemRect label1{at(p().form_layout_h, 0), at(p().form_layout, 0), at(p().form_layout_h, 1),
                        at(p().form_layout, 1)};
  EXPECT_TRUE(same(rect(8), label1));
  ConditionalTrio::dispatch_kind5(&part, p().cancel_button, 6);
  EXPECT_TRUE(same(rect(104), part));
  ModelCursor::item_rect(&part, p().cursor3, 1);
  EXPECT_TRUE(same(rect(53), part));
  Embedded04::item_rect(&part, p().second_number_field, 9);
  EXPECT_TRUE(same(rect(89), part));
  EXPECT_TRUE(same(rect(106), ItemRect{0, 0, 0, 0}));
}

struct ItemCase {
  u32 item;
  u32 role;
  u32 actions;
};
class CharList2ItemTable : public CharList2Items, public ::testing::WithParamInterface<ItemCase> {};
TEST_P(CharList2ItemTable, RolesAndActionSets) {
  const ItemCase& c = GetParam();
  EXPECT_EQ(ops().item_role(held.ref(), c.item), c.role);
  EXPECT_EQ(ops().item_actions(held.ref(), c.item), c.actions);
}
INSTANTIATE_TEST_SUITE_P(CharListPopup2, CharList2ItemTable,
                         ::testing::Values(ItemCase{0, 0, 0}, ItemCase{1, 0, 0}, ItemCase{2, 0, 0}, ItemCase{6, 12, 0},
                                           ItemCase{7, 0, 0}, ItemCase{8, 12, 0}, ItemCase{16, 12, 0},
                                           ItemCase{68, 12, 0}, ItemCase{9, 16, 32}, ItemCase{80, 16, 32},
                                           ItemCase{13, 3, 8}, ItemCase{45, 3, 8}, ItemCase{90, 1, 1},
                                           ItemCase{91, 1, 1}, ItemCase{15, 0, 0}, ItemCase{92, 0, 0}));

TEST_F(CharList2Items, TextItemsAnswerTheirLabelText) {
  CountedText out;
  EXPECT_TRUE(ops().item_string_property(held.ref(), 8, 12, &out));
  EXPECT_EQ(text(out), text(p().label1.text.get()));
  EXPECT_TRUE(ops().item_string_property(held.ref(), 68, 12, &out));
  EXPECT_EQ(text(out), ":");
  EXPECT_TRUE(ops().item_string_property(held.ref(), 6, 12, &out));
  EXPECT_EQ(text(out), text(p().heading.title.get()));
  EXPECT_FALSE(ops().item_string_property(held.ref(), 6, 11, &out));
  EXPECT_FALSE(ops().item_string_property(held.ref(), 7, 12, &out));
  EXPECT_FALSE(ops().item_string_property(held.ref(), 4, 12, &out));
  kit::set(Embedded04::text_of(p().first_number_field), strings::from_slice("12"));
  CountedText field;
  EXPECT_EQ(ops().item_string_property(held.ref(), 70, 12, &out),
            Embedded04::string_property_02(p().first_number_field, 0, 12, &field));
}

TEST_F(CharList2Items, ActionsPressButtonsAndSetFieldTexts) {
  const ItemAction set_text{5, strings::from_slice("17")};
  ops().item_action(held.ref(), 70, &set_text);
  EXPECT_EQ(text(p().first_number_text.get()), "17") << "the field's edit reaches the popup";
  const ItemAction press{0, {}};
  ops().item_action(held.ref(), 8, &press);  // a label: nothing
  EXPECT_TRUE(is_shown());
  ops().item_action(held.ref(), 91, &press);
  EXPECT_FALSE(is_shown()) << "cancel pressed";
}

// Dynamic index 0 is the first entry field's clear button, shown while it holds a text, is
// editable and has the focus; 1 its reveal button.
TEST_F(CharList2Items, TheEntryFieldsEvenDynamicNodeIsItsClearButton) {
  kit::set(Embedded04::text_of(p().first_entry_field), strings::from_slice("abc"));
  kit::set(p().first_entry_field.input_line.text_input.has_focus, true);
  const DynamicSpan clear = ops().dynamic_span(held.ref(), 0);
  EXPECT_EQ(clear.end - clear.start, 1u);
  const DynamicSpan reveal = ops().dynamic_span(held.ref(), 1);
  EXPECT_EQ(reveal.end - reveal.start, 0u);
  InstanceWeak out;
  ops().dynamic_instance(held.ref(), 0, 0, &out);
  const InstanceHandle instance = out.upgrade();
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance.operations(), &kit::ops_of<IfPart05>);
  // Instance index 1 leaves the out value as it was, and so does the empty reveal slot.
  InstanceWeak untouched = root.downgrade();
  ops().dynamic_instance(held.ref(), 0, 1, &untouched);
  EXPECT_EQ(untouched.header(), root.header());
  ops().dynamic_instance(held.ref(), 1, 0, &untouched);
  EXPECT_EQ(untouched.header(), root.header());
  EXPECT_GT(test_support::sweep_instance_queries(held, 18, root), 0u);
  EXPECT_EQ(test_support::stop_kind_of([&] { ops().dynamic_span(held.ref(), 18); }), StopKind::with_formatted_message);
}

// Dynamic index 4 is cursor1's outline, there while the selector has the focus; index 5 cursor2's.
TEST_F(CharList2Items, ASelectorsOutlineComesAndGoesWithItsFocus) {
  const auto count = [&](u32 d) {
    const DynamicSpan s = ops().dynamic_span(held.ref(), d);
    return s.end - s.start;
  };
  EXPECT_EQ(count(4), 0u);
  kit::set(p().cursor1.core.key_item.has_focus, true);
  EXPECT_EQ(count(4), 1u);
  EXPECT_EQ(count(5), 0u) << "the other selectors' outlines stay away";
  kit::set(p().cursor1.core.key_item.has_focus, false);
  EXPECT_EQ(count(4), 0u);
}

TEST_F(CharList2Items, ColoursFollowTheColourSet) {
  set_dark(true);
  EXPECT_EQ(argb(p().panel.background.get()), 0xFF252525u);
  EXPECT_EQ(argb(p().label1.color.get()), 0xFFE8E8E8u);
  EXPECT_EQ(argb(p().number_label.color.get()), 0xFFE8E8E8u);
  EXPECT_EQ(argb(p().separator_label.color.get()), 0xFFE8E8E8u);
  set_dark(false);
  EXPECT_EQ(argb(p().panel.background.get()), 0xFFF0ECD9u);
  EXPECT_EQ(argb(p().label4.color.get()), 0xFF000000u);
  EXPECT_EQ(argb(p().first_field_frame.border_color.get()), 0x00000000u);
}

CountedArray<f32> two_rows(InstanceHandle) { return CountedArray<f32>::from_values({0, 30, 40, 30}); }

TEST_F(CharList2Items, AGridCacheShorterThanAReadElementStops) {
  kit::Install(held).bind(p().form_layout, &two_rows);
  EXPECT_EQ(test_support::stop_kind_of([&] { p().separator_label.height.get(); }), StopKind::index_out_of_bounds);
  EXPECT_EQ(test_support::stop_kind_of([&] { rect(16); }), StopKind::index_out_of_bounds);
  EXPECT_EQ(p().label1.height.get(), 30.0f) << "an element inside the cache reads as before";
}

TEST_F(CharList2Items, APopupWithoutItsOwnerIsPlacedByItsOwnSize) {
  kit::set(panel().length_p1_41, 1000.0f);
  EXPECT_EQ(p().popup_x.get(), 290.0f);
  root.reset();
  EXPECT_EQ(p().popup_x.get(), -210.0f) << "the panel's term is 0 once it is gone";
}

}  // namespace
}  // namespace ui::char_list_popup2_test
