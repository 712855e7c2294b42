// Panel three's settings page (Embedded13), hosted in a fixture component on the fixture globals:
// what the init leaves, the two cursors and the four number fields over Global06 (in-range,
// out-of-range and unparsable texts, typed or set through the set-value action, each stored and
// told before its range is checked, each field's frame showing its own error, the clear button),
// the layout cells, the item queries and the drop.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/panels/part_host.h"
#include "tests/support/stops.h"
#include "ui/parts/field_clear_icon.h"
#include "ui/panels/embedded16/embedded13.h"

namespace ui::panels_test {
namespace {

using kit_test::argb_of;
using P = Embedded13;

// The frames' border colours, one character per field: E the error colour, . transparent.
std::string frames_of(P& p) {
  std::string out;
  for (Cells4ArraysRecord* f : {&p.entry_1_frame, &p.entry_2_frame, &p.entry_3_frame, &p.entry_4_frame}) {
    const u32 c = argb_of(f->border_color.get());
    out += c == 0xFFFF5722 ? 'E' : c == 0x00000000 ? '.' : '?';
  }
  return out;
}

// What the application's ninth slot saw: the numbers, the text, the first option and the frames
// when called.
struct Seen {
  i32 number_1, number_3, number_4;
  std::string number_text;
  bool option_1;
  std::string frames;
};
std::vector<Seen>& seen() {
  static std::vector<Seen> s;
  return s;
}
Global06* seen_record = nullptr;
P* seen_page = nullptr;
void note_callback_09() {
  Global06& g = *seen_record;
  seen().push_back({g.number_1().get(), g.number_3().get(), g.number_4().get(), std::string(g.number_text().get().view()),
                    g.option_1().get(), frames_of(*seen_page)});
}
// An application that turns the first option back on whenever it is told.
void keep_option_1() {
  note_callback_09();
  kit::set(seen_record->option_1(), true);
}

class SettingsPage : public kit_test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    seen().clear();
    host = PartHost<P>::make(context);
    kit::set(page().panel_width, 640.0f);
    kit::set(page().panel_height, 480.0f);
    seen_record = &g06();
    seen_page = &page();
    callbacks::set_plain_handler(g06().callback<9>(), &note_callback_09);
  }
  void TearDown() override {
    host.reset();
    seen().clear();
    KitTest::TearDown();
  }
  P& page() { return host.as<PartHost<P>>().part; }
  Global06& g06() { return *GlobalContext::of(context).global06; }
  GlobalTexts& texts() { return *GlobalContext::of(context).global_texts; }
  Embedded04& entry(u32 k) {
    Embedded04* e[] = {&page().entry_1, &page().entry_2, &page().entry_3, &page().entry_4};
    return *e[k - 1];
  }
  Cells4ArraysRecord& frame(u32 k) {
    Cells4ArraysRecord* f[] = {&page().entry_1_frame, &page().entry_2_frame, &page().entry_3_frame,
                               &page().entry_4_frame};
    return *f[k - 1];
  }
  std::string frames() { return frames_of(page()); }
  void accept(u32 k, std::string_view text) { callbacks::invoke(entry(k).input_line.on_accepted, strings::from_slice(text)); }

  InstanceHandle host;
};

TEST_F(SettingsPage, TheInitLeavesFixedSizesAndNoError) {
  P& p = page();
  for (Cells16StringsRecord* l : {&p.label_1, &p.label_2, &p.label_3, &p.label_4, &p.label_5, &p.label_6}) {
    EXPECT_EQ(l->width.get(), 360.0f);
    EXPECT_EQ(l->height.get(), 30.0f);
  }
  for (ModelCursor* c : {&p.selector_1, &p.selector_2}) {
    EXPECT_EQ(c->width.get(), 200.0f);
    EXPECT_EQ(c->height.get(), 30.0f);
  }
  for (u32 k = 1; k <= 4; ++k) {
    EXPECT_EQ(entry(k).width.get(), 200.0f);
    EXPECT_EQ(entry(k).height.get(), 30.0f);
    EXPECT_EQ(Embedded04::input_type_of(entry(k)).get(), P::kEntryInputType);
  }
  EXPECT_FALSE(p.input_error.get());
  EXPECT_EQ(frames(), "....");
  EXPECT_EQ(p.label_1.text.get().view(), texts().text(93).get().view());
  EXPECT_EQ(p.group_2_title.get().view(), texts().text(242).get().view());
}

TEST_F(SettingsPage, TheFirstFieldIsEnabledByTheFirstOption) {
  kit::set(g06().option_1(), false);
  EXPECT_FALSE(Embedded04::enabled_of(entry(1)).get());
  kit::set(g06().option_1(), true);
  EXPECT_TRUE(Embedded04::enabled_of(entry(1)).get());
  EXPECT_TRUE(Embedded04::enabled_of(entry(2)).get()) << "the other fields keep the part's own";
}

TEST_F(SettingsPage, FieldsShowTheNumbersOfGlobal06) {
  kit::set(g06().number_1(), -2147483647 - 1);
  kit::set(g06().number_3(), 2147483647);
  kit::set(g06().number_4(), 0);
  kit::set(g06().number_text(), strings::from_slice("12.5"));
  EXPECT_EQ(Embedded04::text_of(entry(1)).get().view(), "-2147483648");
  EXPECT_EQ(Embedded04::text_of(entry(2)).get().view(), "12.5");
  EXPECT_EQ(Embedded04::text_of(entry(3)).get().view(), "2147483647");
  EXPECT_EQ(Embedded04::text_of(entry(4)).get().view(), "0");
}

// One accepted text in one field: what Global06 holds after, which frames show an error, and
// what the application saw when it was told (once, whatever the text). The text comes either as
// typed and confirmed with Enter or through the set-value action on the field's root, which the
// field reports the same way. A text that does not parse counts as 0; a number outside the
// field's range is stored all the same and marks that field's frame.
struct EntryCase {
  const char* name;
  u32 field;
  std::string_view text;
  i32 stored;         // fields 1, 3, 4: the number after (before: 7)
  const char* shown;  // field 2: the number text after (before: "7")
  const char* frames;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
enum class Route { enter, set_value_action };
void PrintTo(Route r, std::ostream* os) { *os << (r == Route::enter ? "enter" : "set-value action"); }
// The fields' roots, as the page numbers its items.
constexpr u32 kEntryRoots[4] = {20, 47, 59, 71};
class SettingsEntry : public SettingsPage, public ::testing::WithParamInterface<std::tuple<EntryCase, Route>> {};

TEST_P(SettingsEntry, StoresTheNumberTellsTheApplicationThenMarksItsRange) {
  const EntryCase& c = std::get<0>(GetParam());
  kit::set(g06().number_1(), 7);
  kit::set(g06().number_3(), 7);
  kit::set(g06().number_4(), 7);
  kit::set(g06().number_text(), strings::from_slice("7"));
  switch (std::get<1>(GetParam())) {
    case Route::enter: accept(c.field, c.text); break;
    case Route::set_value_action: {
      const ItemAction set{5, strings::from_slice(c.text)};
      P::item_action(page(), kEntryRoots[c.field - 1], &set);
      EXPECT_EQ(Embedded04::text_of(entry(c.field)).get().view(), c.text) << "the field shows the text set";
      break;
    }
  }
  switch (c.field) {
    case 1: EXPECT_EQ(g06().number_1().get(), c.stored); break;
    case 2: EXPECT_EQ(g06().number_text().get().view(), c.shown); break;
    case 3: EXPECT_EQ(g06().number_3().get(), c.stored); break;
    default: EXPECT_EQ(g06().number_4().get(), c.stored); break;
  }
  EXPECT_EQ(frames(), c.frames);
  ASSERT_EQ(seen().size(), 1u);
  const Seen& s = seen()[0];
  const i32 numbers[] = {s.number_1, 0, s.number_3, s.number_4};
  if (c.field == 2) {
    EXPECT_EQ(s.number_text, c.shown) << "the application sees the value already stored";
  } else {
    EXPECT_EQ(numbers[c.field - 1], c.stored) << "the application sees the value already stored";
  }
  EXPECT_EQ(s.frames, "....") << "the range is marked after the application was told";
}
constexpr i32 kMax = 2147483647, kMin = -2147483647 - 1;
const EntryCase kEntryCases[] = {
    EntryCase{"first_in_range", 1, "42", 42, "", "...."},
    EntryCase{"first_truncates_toward_zero", 1, "2.9", 2, "", "...."},
    EntryCase{"first_at_its_limit", 1, "100", 100, "", "...."},
    EntryCase{"first_negative_is_stored_and_marked", 1, "-1", -1, "", "E..."},
    EntryCase{"first_small_negative_truncates_and_is_marked", 1, "-2.9", -2, "", "E..."},
    EntryCase{"first_minus_zero_is_zero", 1, "-0", 0, "", "...."},
    EntryCase{"first_past_its_limit", 1, "101", 101, "", "E..."},
    EntryCase{"first_past_32_bits_saturates", 1, "2147483648", kMax, "", "E..."},
    EntryCase{"first_spaces_around", 1, " 12", 12, "", "...."},
    EntryCase{"first_exponent", 1, "1e1", 10, "", "...."},
    EntryCase{"first_exponent_past_limit", 1, "1e3", 1000, "", "E..."},
    EntryCase{"first_empty_is_zero", 1, "", 0, "", "...."},
    EntryCase{"first_not_a_number_is_zero", 1, "abc", 0, "", "...."},
    EntryCase{"first_nan_is_zero", 1, "nan", 0, "", "...."},
    EntryCase{"first_invalid_utf8_is_zero", 1, "\xff\xfe", 0, "", "...."},
    EntryCase{"second_keeps_the_text_form", 2, "007", 0, "7", "...."},
    EntryCase{"second_fraction", 2, "2.5", 0, "2.5", "...."},
    EntryCase{"second_minus_zero", 2, "-0", 0, "0", "...."},
    EntryCase{"second_negative_is_stored_and_marked", 2, "-5", 0, "-5", ".E.."},
    EntryCase{"second_past_its_limit", 2, "20000", 0, "20000", ".E.."},
    EntryCase{"second_unparsable_is_zero", 2, "1,5", 0, "0", "...."},
    EntryCase{"third_negative_is_fine", 3, "-5", -5, "", "...."},
    EntryCase{"third_past_32_bits_saturates", 3, "2147483648", kMax, "", "...."},
    EntryCase{"third_infinite_saturates", 3, "1e999", kMax, "", "...."},
    EntryCase{"third_negative_infinite_saturates", 3, "-1e999", kMin, "", "...."},
    EntryCase{"third_unparsable_is_zero", 3, "12a", 0, "", "...."},
    EntryCase{"fourth_exponent", 4, "1e3", 1000, "", "...."},
    EntryCase{"fourth_negative_is_stored_and_marked", 4, "-3", -3, "", "...E"},
    EntryCase{"fourth_past_its_limit", 4, "10001", 10001, "", "...E"},
    EntryCase{"fourth_unparsable_is_zero", 4, "fifty", 0, "", "...."}};
INSTANTIATE_TEST_SUITE_P(Panels, SettingsEntry,
                         ::testing::Combine(::testing::ValuesIn(kEntryCases),
                                            ::testing::Values(Route::enter, Route::set_value_action)),
                         [](const auto& info) {
                           const bool by_enter = std::get<1>(info.param) == Route::enter;
                           return std::string(std::get<0>(info.param).name) + (by_enter ? "_by_enter" : "_by_action");
                         });

// The clear button of a number field reaches the page as an empty text confirmed with Enter
// would: the field's number becomes 0 (the second field's text "0"), the application is told
// once, and an error the field showed is cleared. The other fields keep their numbers.
struct ClearCase {
  const char* name;
  u32 field;
  u32 clear_node;           // the page's dynamic index of the field's clear button
  const char* frames_before;  // after "-1" was accepted in the field
};
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }
class SettingsClear : public SettingsPage, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(SettingsClear, ClearingAFieldStoresZeroAndTellsTheApplication) {
  const ClearCase& c = GetParam();
  kit::set(g06().option_1(), true);
  accept(c.field, "-1");
  ASSERT_EQ(frames(), c.frames_before);
  kit::set(g06().number_1(), 7);
  kit::set(g06().number_3(), 7);
  kit::set(g06().number_4(), 7);
  kit::set(g06().number_text(), strings::from_slice("7"));
  seen().clear();
  kit::set(entry(c.field).input_line.text_input.has_focus, true);
  const DynamicSpan span = P::dynamic_span(page(), c.clear_node);
  ASSERT_EQ(span.end - span.start, 1u) << "a focused field with a number shows its clear button";
  InstanceWeak weak;
  P::dynamic_instance(page(), c.clear_node, 0, &weak);
  InstanceHandle button = weak.upgrade();
  ASSERT_TRUE(button);
  callbacks::invoke(button.as<IfPart05>().touch_area.clicked);
  EXPECT_EQ(frames(), "....");
  EXPECT_EQ(g06().number_1().get(), c.field == 1 ? 0 : 7);
  EXPECT_EQ(g06().number_text().get().view(), c.field == 2 ? "0" : "7");
  EXPECT_EQ(g06().number_3().get(), c.field == 3 ? 0 : 7);
  EXPECT_EQ(g06().number_4().get(), c.field == 4 ? 0 : 7);
  EXPECT_EQ(Embedded04::text_of(entry(c.field)).get().view(), "") << "the field shows what the clear left";
  EXPECT_EQ(seen().size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Panels, SettingsClear,
                         ::testing::Values(ClearCase{"first", 1, 3, "E..."}, ClearCase{"second", 2, 6, ".E.."},
                                           ClearCase{"third", 3, 8, "...."}, ClearCase{"fourth", 4, 10, "...E"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each frame shows its own field's error: an error in the fourth field colours only the fourth
// frame, a number in range in another field leaves it, the third field touches no frame, and a
// text that does not parse clears only its own field's error.
TEST_F(SettingsPage, EachFrameShowsItsOwnFieldsError) {
  accept(4, "-1");
  EXPECT_EQ(frames(), "...E");
  accept(1, "5");
  EXPECT_EQ(frames(), "...E") << "a valid first field does not clear the fourth";
  accept(2, "20000");
  EXPECT_EQ(frames(), ".E.E");
  accept(1, "-1");
  accept(3, "3");
  EXPECT_EQ(frames(), "EE.E") << "the third field leaves every error as it was";
  accept(4, "3");
  EXPECT_EQ(frames(), "EE..");
  accept(2, "two");
  EXPECT_EQ(frames(), "E...");
}

// A number in range clears its field's error only after the application was told of the number.
TEST_F(SettingsPage, AFieldsErrorIsSettledAfterTheApplicationIsTold) {
  accept(1, "-1");
  ASSERT_EQ(frames(), "E...");
  seen().clear();
  accept(1, "5");
  ASSERT_EQ(seen().size(), 1u);
  EXPECT_EQ(seen()[0].number_1, 5);
  EXPECT_EQ(seen()[0].frames, "E...");
  EXPECT_EQ(frames(), "....");
}

// A text that does not parse stores 0, is told to the application and clears the field's error.
TEST_F(SettingsPage, AnUnparsableTextStoresZeroAndClearsTheError) {
  kit::set(g06().number_4(), 55);
  accept(4, "-1");
  ASSERT_TRUE(page().entry_4_error.get());
  kit::set(g06().number_4(), 55);
  seen().clear();
  accept(4, "fifty");
  EXPECT_EQ(g06().number_4().get(), 0);
  EXPECT_FALSE(page().entry_4_error.get());
  ASSERT_EQ(seen().size(), 1u);
  EXPECT_EQ(seen()[0].number_4, 0);
}

// Moving the first cursor sets the first option and tells the application; the first field is
// reset (its number 0, its error cleared) afterwards, and only when the option is still off once
// the application has reacted.
TEST_F(SettingsPage, TheFirstCursorResetsTheFirstFieldAfterTheApplicationIsTold) {
  kit::set(g06().option_1(), true);
  accept(1, "-1");
  kit::set(g06().number_1(), 42);
  ASSERT_TRUE(page().input_error.get());
  seen().clear();
  callbacks::invoke(page().selector_1.core.current_changed, strings::from_slice(""));
  ASSERT_EQ(seen().size(), 1u);  // the index is 0 still: the option stays, nothing is reset
  EXPECT_TRUE(seen()[0].option_1);
  EXPECT_EQ(g06().number_1().get(), 42);
  EXPECT_TRUE(page().input_error.get());
  kit::set(page().selector_1.core.current_index, 1);
  callbacks::invoke(page().selector_1.core.current_changed, strings::from_slice(""));
  ASSERT_EQ(seen().size(), 2u);
  EXPECT_FALSE(seen()[1].option_1);
  EXPECT_EQ(seen()[1].number_1, 42) << "the reset follows the application's call";
  EXPECT_EQ(seen()[1].frames, "E...");
  EXPECT_EQ(g06().number_1().get(), 0);
  EXPECT_FALSE(page().input_error.get());
  EXPECT_FALSE(Embedded04::enabled_of(entry(1)).get());
}

// The option is read again after the call: an application that turns it back on keeps the
// first field's number and error.
TEST_F(SettingsPage, TheFirstCursorKeepsTheFirstFieldWhenTheApplicationRestoresTheOption) {
  kit::set(g06().option_1(), true);
  accept(1, "-1");
  kit::set(g06().number_1(), 42);
  callbacks::set_plain_handler(g06().callback<9>(), &keep_option_1);
  seen().clear();
  kit::set(page().selector_1.core.current_index, 1);
  callbacks::invoke(page().selector_1.core.current_changed, strings::from_slice(""));
  ASSERT_EQ(seen().size(), 1u);
  EXPECT_FALSE(seen()[0].option_1);
  EXPECT_TRUE(g06().option_1().get());
  EXPECT_EQ(g06().number_1().get(), 42);
  EXPECT_TRUE(page().input_error.get());
}

TEST_F(SettingsPage, TheSecondCursorSetsTheSecondOption) {
  kit::set(page().selector_2.core.current_index, 1);
  callbacks::invoke(page().selector_2.core.current_changed, strings::from_slice(""));
  EXPECT_FALSE(g06().option_2().get());
  kit::set(page().selector_2.core.current_index, 0);
  callbacks::invoke(page().selector_2.core.current_changed, strings::from_slice(""));
  EXPECT_TRUE(g06().option_2().get());
  EXPECT_EQ(seen().size(), 2u);
}

TEST_F(SettingsPage, TheCursorsFollowTheirOptionsUntilTheyAreMoved) {
  kit::set(g06().option_1(), false);
  EXPECT_EQ(page().selector_1.core.current_index.get(), 1);
  kit::set(g06().option_1(), true);
  EXPECT_EQ(page().selector_1.core.current_index.get(), 0);
  kit::set(page().selector_1.core.current_index, 1);  // the cursor's own write
  kit::set(g06().option_1(), false);
  kit::set(g06().option_1(), true);
  EXPECT_EQ(page().selector_1.core.current_index.get(), 1) << "the write replaced the binding";
}

TEST_F(SettingsPage, TheCursorsModelIsTwoTextsBuiltAnewForEachEvaluation) {
  const RowSourceRc model = page().selector_2.core.model.get();
  ASSERT_TRUE(model);
  EXPECT_EQ(model.count_rows(), 2u);
  kit::set(texts().text(141), strings::from_slice("changed"));
  const RowSourceRc again = page().selector_2.core.model.get();
  EXPECT_FALSE(again == model);
}

// --- Layout -------------------------------------------------------------------------------------

TEST_F(SettingsPage, RowsHaveTheirFixedSizesWhateverTheMeasurementsSay) {
  P& p = page();
  kit::set(p.label_1.text, strings::from_slice("a label far wider than three hundred and sixty units would allow"));
  const LayoutConstraints h = p.row_1_layout_h.get();
  const CountedArray<f32> row = p.row_1_layout_cache.get();
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(row[1], 360.0f);  // the label
  EXPECT_GE(row[3], 200.0f);  // the control
  EXPECT_GE(h.min, 360.0f + 200.0f);
  const CountedArray<f32> body = p.group_1_body_layout_cache.get();
  ASSERT_EQ(body.size(), 6u);
  for (u32 k = 0; k < 3; ++k) EXPECT_EQ(body[2 * k + 1], 30.0f) << k;
  EXPECT_EQ(p.selector_1.x.get(), row[2]);
  EXPECT_EQ(p.selector_2.x.get(), p.row_3_layout_cache.get()[2]);
}

TEST_F(SettingsPage, AWidthChangeSolvesTheRowsAgainAndLeavesTheBoxesAbove) {
  P& p = page();
  const CountedArray<f32> row = p.row_4_layout_cache.get();
  const CountedArray<f32> group = p.group_2_layout_cache.get();
  const CountedArray<f32> panel = p.panel_layout_cache.get();
  kit::set(p.panel_width, 900.0f);
  EXPECT_NE(p.row_4_layout_cache.get().data(), row.data());
  EXPECT_EQ(p.group_2_layout_cache.get().data(), group.data());
  EXPECT_EQ(p.panel_layout_cache.get().data(), panel.data());
}

// The second field's constraints: the field's own max and preferred, its min at least 160.
TEST_F(SettingsPage, AFieldsPlacedConstraintsKeepTheFloor) {
  const LayoutConstraints c = page().entry_2_layout_h.get();
  EXPECT_GE(c.min, P::kEntryMinWidthFloor);
  EXPECT_GE(page().entry_2_layout_v.get().min, P::kMinHeightFloor);
}

// --- Item queries -------------------------------------------------------------------------------

TEST_F(SettingsPage, Rectangles) {
  P& p = page();
  ItemRect r;
  EXPECT_EQ(*P::item_rect(&r, p, 0), (ItemRect{0, 0, 0, 0}));
  const CountedArray<f32> row_5 = p.row_5_layout_cache.get();
  EXPECT_EQ(*P::item_rect(&r, p, 57), (ItemRect{row_5[0], 0, 360, 30}));  // label_5
  EXPECT_EQ(*P::item_rect(&r, p, 58), (ItemRect{row_5[2], 0, 200, 30}));  // entry_3_frame
  EXPECT_EQ(*P::item_rect(&r, p, 59), (ItemRect{0, 0, 200, 30}));         // entry_3's root
  const CountedArray<f32> row_1 = p.row_1_layout_cache.get();
  EXPECT_EQ(*P::item_rect(&r, p, 10), (ItemRect{row_1[2], 0, 200, 30}));  // selector_1's root
  const CountedArray<f32> panel = p.panel_layout_cache.get();
  EXPECT_EQ(*P::item_rect(&r, p, 2), (ItemRect{panel_three::kSectionInsetX, panel[2], 620, panel[3]}));
  const CountedArray<f32> body = p.group_2_body_layout_cache.get();
  EXPECT_EQ(*P::item_rect(&r, p, 43), (ItemRect{panel_three::kBodyInsetX, body[2], 640 - 30 - 14, 30}));
  ItemRect inner;
  EXPECT_EQ(*P::item_rect(&r, p, 12), *ModelCursor::item_rect(&inner, p.selector_1, 2));
  EXPECT_EQ(*P::item_rect(&r, p, 61), *Embedded04::item_rect(&inner, p.entry_3, 2));
  for (u32 local : {3u, 39u, 81u}) EXPECT_EQ(*P::item_rect(&r, p, local), (ItemRect{0, 0, 0, 0})) << local;
}

TEST_F(SettingsPage, StringProperties) {
  P& p = page();
  CountedText out;
  ASSERT_TRUE(P::item_string_property(p, 45, 12, &out));  // label_4: row 4's text, shared
  EXPECT_EQ(out.view().data(), texts().text(133).get().view().data());
  EXPECT_FALSE(P::item_string_property(p, 45, 11, &out));
  kit::set(g06().number_4(), 31);
  ASSERT_TRUE(P::item_string_property(p, 71, 12, &out));  // entry_4's root: its text
  EXPECT_EQ(out.view(), "31");
  ASSERT_TRUE(P::item_string_property(p, 31, ModelCursor::kEnabledKind, &out));  // selector_2's root
  EXPECT_EQ(out.view(), "true");
  out = strings::from_slice("kept");
  EXPECT_FALSE(P::item_string_property(p, 5, 12, &out));  // a clip
  EXPECT_FALSE(P::item_string_property(p, 0, 12, &out));
  EXPECT_EQ(out.view(), "kept");
}

TEST_F(SettingsPage, ASetValueActionOnAFieldsRootReachesThatField) {
  ItemAction action{5, strings::from_slice("250")};
  P::item_action(page(), 59, &action);  // entry_3's root
  EXPECT_EQ(Embedded04::text_of(page().entry_3).get().view(), "250");
  EXPECT_NE(Embedded04::text_of(page().entry_2).get().view(), "250");
  P::item_action(page(), 58, &action);  // its frame: nothing
  P::item_action(page(), 200, &action);
}

TEST_F(SettingsPage, ATitleIsShownWhileItsTextIsNotEmpty) {
  P& p = page();
  const DynamicSpan shown = P::dynamic_span(p, 0);
  EXPECT_EQ(shown.end - shown.start, 1u);
  kit_test::RecordingVisitor v;
  EXPECT_EQ(P::walk_dynamic(p, 1, 0, v.visitor()), kWalkContinue);
  EXPECT_EQ(v.visits.size(), 1u);
  InstanceWeak out;
  P::dynamic_instance(p, 0, 0, &out);
  EXPECT_TRUE(out.upgrade());
  InstanceHeader* const title = out.header();
  P::dynamic_instance(p, 0, 1, &out);
  EXPECT_EQ(out.header(), title) << "row 1 of a title finds nothing: the out reference keeps what it held";
  // The group box counts the title while it is shown: its minimum grows by the title and a spacing.
  const f32 with_title = p.group_1_layout_v.get().min;
  kit::set(texts().text(237), strings::from_slice(""));
  const DynamicSpan hidden = P::dynamic_span(p, 0);
  EXPECT_EQ(hidden.end - hidden.start, 0u);
  EXPECT_LT(p.group_1_layout_v.get().min, with_title);
  P::dynamic_instance(p, 0, 0, &out);
  EXPECT_EQ(out.header(), title) << "no title shown: the out reference is left as it was";
  EXPECT_FALSE(out.upgrade()) << "the title it names is gone";
  EXPECT_STOP(StopKind::with_formatted_message, P::dynamic_span(p, 12));
}

TEST_F(SettingsPage, APageInitialisedAgainKeepsItsFirstSelfReferenceAndContext) {
  P& p = page();
  InstanceHeader* const self = p.self_ref.self.header();
  GlobalContext* const g = &globals_of(p.self_ref);
  P::init(kit::part_handle(host, &p), RootWindowGlobals::init_globals(InstanceWeak{}));
  EXPECT_EQ(p.self_ref.self.header(), self);
  EXPECT_EQ(&globals_of(p.self_ref), g);
}

}  // namespace
}  // namespace ui::panels_test
