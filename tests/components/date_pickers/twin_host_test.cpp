// Panel two's two date pickers through the panel's handlers, on a started main window: each over
// its own Global05 date and its own id field, both shown at once, their grids, paging, picking and
// accepting, their place over panel two, the counts an opening leaves, and their dynamic nodes.
// One typed suite for both, so that each twin is checked for what it does with its own cells.
#include "tests/components/date_pickers/twin_host_fixture.h"

#include <climits>

#include "platform/models/vec_row_source.h"
#include "ui/popup_handlers/popup14_builder.h"

namespace ui::twin_host_test {
namespace {

using Twins = ::testing::Types<TwinHostA, TwinHostB>;
TYPED_TEST_SUITE(TwinHostTest, Twins);

int g_chosen = 0;
void count_chosen() { ++g_chosen; }

// --- Opening -------------------------------------------------------------------------------------

TYPED_TEST(TwinHostTest, OpensOverPanelTwoOnItsOwnDateAndKeepsItsOwnId) {
  using Other = typename TestFixture::Other;
  this->set_date({5, 3, 2024});
  TypeParam& p = this->open();
  const PopupRecord* r = this->record();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->placement_policy, 2u);
  const ShownPopup& s = this->window().internals.state.shown_popups.back();
  EXPECT_EQ(s.owner, this->root.header());
  EXPECT_EQ(s.owner_index, Embedded10::kTreeIndex);
  EXPECT_FALSE(s.flag);
  EXPECT_EQ(this->template id<Other>(), 0u) << "the other picker's field is left alone";
  EXPECT_EQ(this->panel().popup_id_p2_80, 0u);
  EXPECT_EQ(p.selected_day.get(), 5);
  EXPECT_EQ(p.selected_month.get(), 3);
  EXPECT_EQ(p.selected_year.get(), 2024);
  EXPECT_EQ(p.date_text.text.get().view(), "05.03.2024");
}

TYPED_TEST(TwinHostTest, BeforeAnyAcceptThePickerShowsTheDefaultDate) {
  TypeParam& p = this->open();
  EXPECT_EQ(p.selected_day.get(), 1);
  EXPECT_EQ(p.selected_month.get(), 1);
  EXPECT_EQ(p.selected_year.get(), 2024);
  EXPECT_EQ(p.shown_month.get(), 1);
  EXPECT_EQ(p.shown_year.get(), 2024);
}

// The panel's trio (its action 0, as the window performs it) runs the opener; again, it replaces
// its own popup.
TYPED_TEST(TwinHostTest, PanelTwosTrioOpensThePickerAndAgainReplacesIt) {
  const ItemAction press{0, {}};
  ConditionalTrio& trio = TestFixture::Data::opener_trio(this->panel());
  ConditionalTrio::item_action(trio, 0, &press);
  const PopupId first = this->id();
  ASSERT_NE(first, 0u);
  ConditionalTrio::item_action(trio, 0, &press);
  EXPECT_NE(this->id(), first);
  EXPECT_EQ(this->window().internals.popups.find(first), nullptr);
  EXPECT_EQ(this->window().internals.popups.size(), 1u);
}

TYPED_TEST(TwinHostTest, BothPickersAndPopup14ShowAtOnceAndAReopeningClosesOnlyItsOwn) {
  using Other = typename TestFixture::Other;
  this->open();
  const PopupId mine = this->id();
  this->template open<Other>();
  const PopupId other = this->template id<Other>();
  Popup14::build_and_show(this->panel_handle());
  const PopupId checklist = this->panel().popup_id_p2_80;
  EXPECT_EQ(this->window().internals.popups.size(), 3u);
  this->open();
  EXPECT_EQ(this->window().internals.popups.find(mine), nullptr);
  EXPECT_NE(this->window().internals.popups.find(other), nullptr);
  EXPECT_NE(this->window().internals.popups.find(checklist), nullptr);
  EXPECT_EQ(this->window().internals.popups.size(), 3u);
}

// --- The grid, paging, picking -------------------------------------------------------------------

struct GridCase {
  DateTriple date;
  i32 first_weekday;
  i32 days;
};

TYPED_TEST(TwinHostTest, GridsStartOnTheMonthsWeekday) {
  const GridCase cases[] = {{{1, 3, 2004}, 0, 31}, {{1, 1, 2024}, 0, 31}, {{1, 9, 2024}, 6, 30},
                            {{1, 2, 1900}, 3, 28}, {{1, 2, 2000}, 1, 29}, {{1, 2, 2023}, 2, 28},
                            {{1, 2, 2024}, 3, 29}};
  for (const GridCase& c : cases) {
    this->set_date(c.date);
    TypeParam& p = this->open();
    EXPECT_EQ(p.first_weekday.get(), c.first_weekday) << c.date.second << "/" << c.date.third;
    EXPECT_EQ(p.days_in_month.get(), c.days) << c.date.second << "/" << c.date.third;
    // The first day stands in the column of the weekday, the last one days - 1 cells further.
    EXPECT_EQ(this->cell(static_cast<u32>(c.first_weekday)).day.get(), 1);
    if (c.first_weekday > 0) {
      EXPECT_EQ(this->cell(static_cast<u32>(c.first_weekday - 1)).day.get(), 0);
    }
    EXPECT_EQ(this->cell(static_cast<u32>(c.first_weekday + c.days - 1)).day.get(), c.days);
    EXPECT_EQ(this->cell(static_cast<u32>(c.first_weekday + c.days)).day.get(), 0);
  }
}

TYPED_TEST(TwinHostTest, YearsAtAndBelowZeroAndTheBoundsKeepWeekdaysInRange) {
  for (i32 year : {INT_MIN, -400, -1, 0, INT_MAX}) {
    for (i32 month : {1, 2, 3, 12}) {
      this->set_date({1, month, year});
      TypeParam& p = this->open();
      EXPECT_GE(p.first_weekday.get(), 0) << month << "/" << year;
      EXPECT_LE(p.first_weekday.get(), 6) << month << "/" << year;
    }
  }
}

TYPED_TEST(TwinHostTest, MonthButtonsWrapAndAfterAStepADateChangeMovesOnlyTheSelection) {
  this->set_date({1, 1, 2024});
  TypeParam& p = this->open();
  this->press(&TypeParam::previous_button);
  EXPECT_EQ(p.shown_month.get(), 12);
  EXPECT_EQ(p.shown_year.get(), 2023);
  this->set_date({1, 12, 2024});
  TypeParam& q = this->open();
  this->press(&TypeParam::next_button);
  EXPECT_EQ(q.shown_month.get(), 1);
  EXPECT_EQ(q.shown_year.get(), 2025);
  this->set_date({20, 6, 2010});
  EXPECT_EQ(q.shown_month.get(), 1) << "the stepped month no longer follows the date";
  EXPECT_EQ(q.shown_year.get(), 2025);
  EXPECT_EQ(q.selected_day.get(), 20);
  EXPECT_EQ(q.selected_month.get(), 6);
  EXPECT_EQ(q.selected_year.get(), 2010);
}

// A stored month outside 1..12 (Global05 is the application's to write) is shown and stepped as
// it is: the month list has no name for it, the steps count on from it, and a pick commits it.
TYPED_TEST(TwinHostTest, AMonthOutsideTheYearIsShownSteppedAndCommittedAsStored) {
  struct Case {
    DateTriple date;
    ConditionalTrio TypeParam::*button;
    i32 month_after;   // the shown month after the button
    DateTriple committed;  // after a click on cell 10 and an accept
  };
  // 13 and 14 start on 1 December 2024's Sunday (cell 10 is day 5), 0 and -1 on 1 December
  // 2023's Friday (day 7), January 2024 on a Monday (day 11).
  const Case cases[] = {{{1, 13, 2024}, &TypeParam::next_button, 14, {5, 14, 2024}},
                        {{1, 13, 2024}, &TypeParam::previous_button, 12, {5, 12, 2024}},
                        {{1, 0, 2024}, &TypeParam::previous_button, -1, {7, -1, 2024}},
                        {{1, 0, 2024}, &TypeParam::next_button, 1, {11, 1, 2024}}};
  for (const Case& c : cases) {
    this->set_date(c.date);
    TypeParam& p = this->open();
    EXPECT_EQ(p.shown_month.get(), c.date.second);
    EXPECT_EQ(p.title.text.get().view(), " 2024") << "no name for month " << c.date.second;
    this->press(c.button);
    EXPECT_EQ(p.shown_month.get(), c.month_after);
    EXPECT_EQ(p.shown_year.get(), 2024);
    this->click(10);
    this->press(&TypeParam::accept_button);
    EXPECT_EQ(this->date(), c.committed);
  }
}

TYPED_TEST(TwinHostTest, AClickPicksTheDayOfTheShownMonthKeptAcrossPaging) {
  this->set_date({1, 3, 2024});  // March 2024 starts on a Friday: cell 18 is day 15
  TypeParam& p = this->open();
  this->click(0);  // an empty cell
  EXPECT_EQ(p.selected_day.get(), 1);
  this->click(18);
  EXPECT_EQ(p.selected_day.get(), 15);
  EXPECT_EQ(p.selected_month.get(), 3);
  EXPECT_EQ(p.selected_year.get(), 2024);
  EXPECT_EQ(p.date_text.text.get().view(), "15.03.2024");
  EXPECT_EQ(this->date(), (DateTriple{1, 3, 2024})) << "a click does not store the date";
  EXPECT_TRUE(this->cell(18).is_selected.get());
  this->press(&TypeParam::next_button);
  EXPECT_FALSE(this->cell(18).is_selected.get()) << "April: the selection is off the grid";
  this->press(&TypeParam::previous_button);
  EXPECT_TRUE(this->cell(18).is_selected.get());
  EXPECT_EQ(p.selected_day.get(), 15);
}

TYPED_TEST(TwinHostTest, CellColoursPerFlag) {
  this->set_date({1, 3, 2024});
  this->open();
  this->click(18);
  auto& selected = this->cell(18);
  auto& hovered = this->cell(19);
  auto& empty = this->cell(0);
  kit::set(hovered.pointer_area.hovered, true);
  kit::set(empty.pointer_area.hovered, true);
  kit::set(selected.pointer_area.hovered, true);
  EXPECT_EQ(argb_of(selected.background.background.get()), 0xFF1565C0u);
  EXPECT_EQ(argb_of(hovered.background.background.get()), 0xFF7C7B71u);
  EXPECT_EQ(argb_of(empty.background.background.get()), 0x00000000u);
  this->set_dark(true);
  EXPECT_EQ(argb_of(selected.background.background.get()), 0xFF4FC3F7u);
  EXPECT_EQ(argb_of(hovered.background.background.get()), 0xFF292828u);
  EXPECT_EQ(argb_of(empty.background.background.get()), 0x00000000u);
}

// --- Bad input ---------------------------------------------------------------------------------------

// Dates no calendar has: they show as stored, the grid shows their month as it is (month 0 of
// year 0 starts on 1 December of year -1, a Wednesday), no cell is highlighted for a day the
// month does not have.
TYPED_TEST(TwinHostTest, ImpossibleDatesShowAsStoredAndHighlightNoCell) {
  struct Case {
    DateTriple date;
    const char* text;
    i32 first_weekday, days;
  };
  const Case cases[] = {{{0, 0, 0}, "00.00.0", 2, 31}, {{31, 2, 2023}, "31.02.2023", 2, 28}};
  for (const Case& c : cases) {
    this->set_date(c.date);
    TypeParam& p = this->open();
    EXPECT_EQ(p.date_text.text.get().view(), c.text);
    EXPECT_EQ(p.first_weekday.get(), c.first_weekday) << c.text;
    EXPECT_EQ(p.days_in_month.get(), c.days) << c.text;
    for (u32 k = 0; k < 42; ++k) EXPECT_FALSE(this->cell(k).is_selected.get()) << c.text << " cell " << k;
  }
}

// The names come from a list the application may change: a list of three gives three rows,
// laid out as three.
TYPED_TEST(TwinHostTest, ANamesListOfAnotherLengthGivesThatManyRows) {
  const CountedText three[] = {strings::from_slice("X"), strings::from_slice("Y"), strings::from_slice("Z")};
  kit::set(this->globals().global_texts->model(1), VecRowSource<CountedText>::make(std::span<const CountedText>(three)));
  TypeParam& p = this->open();
  EXPECT_EQ(p.day_names_cache.get().size(), 2u + 2 * 3);
  const std::vector<InstanceHandle> names = this->names();
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[2].template as<typename TypeParam::NameRow>().label.text.get().view(), "Z");
}

TYPED_TEST(TwinHostTest, ThePanelsColoursFollowTheScheme) {
  TypeParam& p = this->open();
  EXPECT_EQ(argb_of(p.background.background.get()), 0xFFF0ECD9u);
  EXPECT_EQ(argb_of(p.title.color.get()), 0xFF000000u);
  this->set_dark(true);
  EXPECT_EQ(argb_of(p.background.background.get()), 0xFF252525u);
  EXPECT_EQ(argb_of(p.title.color.get()), 0xFFE8E8E8u);
  EXPECT_EQ(argb_of(p.heading.color.get()), 0xFF9E9E9Eu);
}

// --- Accepting and dismissing ----------------------------------------------------------------------

TYPED_TEST(TwinHostTest, AcceptStoresOnlyItsOwnDateClosesAndTellsTheApplicationOnce) {
  using Other = typename TestFixture::Other;
  g_chosen = 0;
  callbacks::set_plain_handler(this->g05().template callback<1>(), &count_chosen);
  this->set_date({1, 3, 2024});
  this->template date_cell<Other>().set(DateTriple{9, 9, 1999});
  this->open();
  this->click(18);
  this->press(&TypeParam::accept_button);
  EXPECT_EQ(this->date(), (DateTriple{15, 3, 2024}));
  EXPECT_EQ(this->template date<Other>(), (DateTriple{9, 9, 1999}));
  EXPECT_EQ(this->id(), 0u);
  EXPECT_EQ(this->window().internals.popups.size(), 0u);
  EXPECT_EQ(g_chosen, 1);
  EXPECT_EQ(TestFixture::Data::opener_trio(this->panel()).text.get().view(), "15.03.2024")
      << "the trio that opens the picker shows the date it accepted";
}

TYPED_TEST(TwinHostTest, TheCloseButtonClosesWithoutStoring) {
  this->set_date({1, 3, 2024});
  this->open();
  this->click(18);
  this->press(&TypeParam::close_button);
  EXPECT_EQ(this->id(), 0u);
  EXPECT_EQ(this->date(), (DateTriple{1, 3, 2024}));
}

TYPED_TEST(TwinHostTest, AcceptWithThePanelGoneStoresTheDateAndClosesNothing) {
  g_chosen = 0;
  callbacks::set_plain_handler(this->g05().template callback<1>(), &count_chosen);
  this->open();
  InstanceHandle popup = this->handle();
  Global05& g = this->g05();
  this->root.reset();  // panel two lives in the root's record
  callbacks::invoke(popup.as<TypeParam>().accepted, DateTriple{7, 7, 2007});
  EXPECT_EQ(g.cell<TestFixture::Data::kDateCell>().get(), (DateTriple{7, 7, 2007}));
  EXPECT_EQ(g_chosen, 1);
  popup.reset();
}

// --- Place and counts ----------------------------------------------------------------------------------

TYPED_TEST(TwinHostTest, CentredOverPanelTwoAndMovedByTheRootsWidth) {
  TypeParam& p = this->open();
  const f32 width = this->panel().width.get();
  const f32 height = this->panel().height.get();
  EXPECT_FLOAT_EQ(this->record()->position.x, static_cast<f32>((static_cast<f64>(width) - 308.0) * 0.5));
  EXPECT_FLOAT_EQ(this->record()->position.y, static_cast<f32>((static_cast<f64>(height) - 438.0) * 0.5));
  // A window wide enough for the main row to grow past its least width, then a taller one.
  kit::set(this->w().cells15_image_1.width, 3000.0f);
  kit::set(this->w().cells15_image_1.height, 900.0f);
  const f32 wider = this->panel().width.get();
  const f32 taller = this->panel().height.get();
  ASSERT_NE(wider, width) << "the panel's width follows the root's";
  ASSERT_NE(taller, height);
  EXPECT_FLOAT_EQ(p.popup_x.get(), static_cast<f32>((static_cast<f64>(wider) - 308.0) * 0.5));
  EXPECT_FLOAT_EQ(p.popup_y.get(), static_cast<f32>((static_cast<f64>(taller) - 438.0) * 0.5));
}

TYPED_TEST(TwinHostTest, OpeningAndClosingLeaveTheRootsWeakCountAsItWas) {
  // A window without logs: its records of shown and closed popups would hold the owner too.
  this->root.reset();
  platform::HeadlessOptions& options = platform::adapter_options();
  const bool kept = std::exchange(options.keep_logs, false);
  this->make();
  options.keep_logs = kept;
  this->open();  // what the main window builds on demand, made once
  this->press(&TypeParam::close_button);
  const u32 weak = this->root.header()->weak;
  const memory::CounterScope scope;
  for (int i = 0; i < 3; ++i) {
    this->open();
    (void)this->cell(41);  // every row built
    this->open();          // the reopening closes the first
    (void)this->cell(41);
    this->press(&TypeParam::accept_button);
  }
  EXPECT_EQ(this->root.header()->weak, weak);
  EXPECT_EQ(scope.delta_allocations(), 0) << "the popups and their 55 rows went with them";
}

// --- Dispatch ------------------------------------------------------------------------------------------

TYPED_TEST(TwinHostTest, DynamicNodesReachTheNamesTheWeeksAndTheirCells) {
  TypeParam& p = this->open();
  // The first reads of the row layouts see every row their own refresh made.
  EXPECT_EQ(p.day_names_cache.get().size(), 2u + 2 * 7);
  EXPECT_EQ(p.weeks_cache.get().size(), 2u + 2 * 6);
  const std::vector<InstanceHandle> names = this->names();
  ASSERT_EQ(names.size(), 7u);
  for (u64 i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i].template as<typename TypeParam::NameRow>().label.text.get().view(), GlobalTexts::list_row_text(1, i));
  }
  const std::vector<InstanceHandle> weeks = this->weeks();
  ASSERT_EQ(weeks.size(), 6u);
  for (const InstanceHandle& w : weeks) {
    EXPECT_EQ(TestFixture::template instances<typename TestFixture::Week>(w, 0).size(), 7u);
    const LayoutConstraints across = w.template as<typename TestFixture::Week>().layout_v.get();
    EXPECT_EQ(across.min, 34) << "every day cell is 34 high in its week";
    EXPECT_EQ(across.max, 34);
  }
  const InstanceHandle h = this->handle();
  EXPECT_EQ(test_support::stop_kind_of([&] { kit::ops_of<TypeParam>.dynamic_span(h.ref(), 14); }),
            StopKind::with_formatted_message);
  EXPECT_EQ(test_support::stop_kind_of([&] { kit::ops_of<typename TestFixture::Week>.dynamic_span(weeks[0].ref(), 1); }),
            StopKind::with_formatted_message);
  ItemRect r{};
  kit::ops_of<TypeParam>.item_rect(&r, h.ref(), 44);
  EXPECT_EQ(r.x + r.y + r.width + r.height, 0);
  kit::ops_of<TypeParam>.item_rect(&r, h.ref(), 29);  // the accept button's root: its own place
  EXPECT_GT(r.width, 0);
}

}  // namespace
}  // namespace ui::twin_host_test
