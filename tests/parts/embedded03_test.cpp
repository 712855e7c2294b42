// Embedded03, the scrolling table: its default record and init, the column and the body, the
// scroll ranges and bars, the thumbs, the drag, wheel and button handlers, the current row and
// its keys, and the record's life.
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "platform/callbacks/misc.h"
#include "platform/window/metrics.h"
#include "tests/parts/table_fixture.h"
#include "tests/support/stops.h"

namespace ui::kit_test {
namespace {

using test_support::stop_kind_of;

// Drives the table through its cells and callbacks rather than through the window's input path.
// Offsets here are content positions: 0 shows the start, and scrolling towards the end makes them
// negative, down to minus the scroll range.
class TableTest : public TableFixture {
 protected:
  // A model of `n` rows of 3 cells, shown: the list view has built its rows.
  void show_rows(u64 n) {
    kit::set(table().rows, rows_model(n, 3));
    body_rows();
  }
  f32 offset_y() { return table().viewport.viewport_y.get(); }
  f32 offset_x() { return table().viewport.viewport_x.get(); }
  void set_offset_y(f32 y) { kit::set(table().viewport.viewport_y, y); }
  // Writes the pointer position and the pressed flag before sending the event, because the handler
  // takes the position from the touch record; the event itself carries only the kind and the
  // button.
  void press(Cells8CallbacksRecord& touch, f32 x, f32 y) {
    kit::set(touch.pointer_x, x);
    kit::set(touch.pointer_y, y);
    kit::set(touch.pressed, true);
    callbacks::invoke(touch.pointer_event, PointerEvent{kPointerPressed, kPrimaryButton});
  }
  // Leaves the pressed flag alone, so a test decides whether the step belongs to a drag.
  void drag_to(Cells8CallbacksRecord& touch, f32 x, f32 y) {
    kit::set(touch.pointer_x, x);
    kit::set(touch.pointer_y, y);
    callbacks::invoke(touch.moved);
  }
  // Answers kEventUsed or kEventIgnored. The delta is added to the offset, so a negative dy
  // scrolls down: offset -10 with dy -20 gives -30.
  u32 wheel(Cells8CallbacksRecord& touch, f32 dx, f32 dy) { return callbacks::invoke(touch.scroll_event, ScrollEvent{dx, dy}); }
  u32 key(std::string_view text) {
    return callbacks::invoke(table().key_scope.key_event, KeyEvent{strings::from_slice(text), 0, 0});
  }
};

// --- The default record and the init ----------------------------------------------------------

TEST_F(KitTest, DefaultTableRecordStartsAtZeroWithEmptyCaches) {
  const u64 subrecords = misc::live_subrecords();
  {
    // Init is not run here, which is why the row and the sorted column read 0 in this test and -1
    // in the next.
    Embedded03 t = Embedded03::construct_record();
    EXPECT_EQ(misc::live_subrecords(), subrecords + 1) << "the viewport's runtime part";
    EXPECT_EQ(t.current_row.get(), 0);
    EXPECT_EQ(t.sort_column.get(), 0);
    EXPECT_EQ(t.body_layout.get().size(), 0u);
    EXPECT_EQ(t.list_constraints_h.get(), LayoutConstraints::INITIAL);
    EXPECT_EQ(stop_kind_of([&] { kit::cache_at(t.body_layout, 1); }), StopKind::index_out_of_bounds);
    EXPECT_FALSE(tree::is_set(t.self_ref));
  }
  EXPECT_EQ(misc::live_subrecords(), subrecords) << "the never-initialised record goes whole";
}

// 0 names the first row and the first column, so none has to be a value outside the indices: -1.
TEST_F(TableTest, InitSetsNoCurrentRowAndNoSortedColumn) {
  EXPECT_EQ(table().current_row.get(), -1);
  EXPECT_EQ(table().sort_column.get(), -1);
}

// --- Column, body and sizes -------------------------------------------------------------------

TEST_F(TableTest, ColumnGivesTheHeaderItsHeightAndTheBodyTheRest) {
  Embedded03& t = table();
  // The array holds a position and a size for each part: elements 0 and 1 for the header, 2 and 3
  // for the body.
  const CountedArray<f32> column = t.body_layout.get();
  ASSERT_EQ(column.size(), 4u);
  EXPECT_EQ(column[0], 0.0f);
  EXPECT_EQ(column[1], Embedded03::kHeaderInfo[2]);
  EXPECT_EQ(t.header_height.get(), column[1]);
  EXPECT_EQ(t.visible_height.get(), 200.0f - column[1]);
  EXPECT_EQ(t.visible_width.get(), 300.0f);
  kit::set(t.height, 100.0f);
  EXPECT_EQ(t.visible_height.get(), 100.0f - column[1]) << "the body follows the table's height";
}

TEST_F(TableTest, BodyBuildsOnlyTheRowsInView) {
  show_rows(1000);
  Embedded03& t = table();
  const DynamicSpan span = body_rows();
  EXPECT_EQ(span.start, 0u);
  const u64 shown = span.end - span.start;
  ASSERT_GT(shown, 0u);
  EXPECT_LT(shown, 40u) << "a viewport of 168 holds a handful of rows";
  const f32 h = t.row_height.get();
  EXPECT_GT(h, 0.0f);
  // The content's height covers the whole model and not only the built rows: the first row's
  // height times 1000. The scroll range is that height less the visible part.
  EXPECT_FLOAT_EQ(t.viewport.viewport_height.get(), 1000 * body_row(0).row_height.get()) << "the content's height";
  EXPECT_EQ(t.vscroll_range.get(), t.viewport.viewport_height.get() - t.visible_height.get());
}

// An empty rows model: no rows, a row height of 0 (not infinite or NaN), nothing to scroll to.
TEST_F(TableTest, EmptyModelGivesZeroRowHeightAndNoScrolling) {
  show_rows(0);
  Embedded03& t = table();
  EXPECT_EQ(t.row_height.get(), 0.0f);
  EXPECT_EQ(t.current_row_y.get(), 0.0f);
  EXPECT_EQ(t.vscroll_range.get(), 0.0f);
  // From -1 the down key asks for row 0, which a model without rows does not have, so the current
  // row must stay at -1.
  key(Embedded03::kKeyDown);
  EXPECT_EQ(t.current_row.get(), -1);
  EXPECT_EQ(offset_y(), 0.0f);
}

// Offsets are clamped between -range and 0. Without the floor at 0 a short model would turn the
// limits round: content of 60 in a body of 168 gives -108, and -range would then allow an offset
// of +108.
TEST_F(TableTest, RangeNeverBelowZeroSoOffsetsStayAtOrBelowZero) {
  show_rows(2);  // fits: content shorter than the body
  Embedded03& t = table();
  EXPECT_LT(t.viewport.viewport_height.get(), t.visible_height.get());
  EXPECT_EQ(t.vscroll_range.get(), 0.0f);
  callbacks::invoke(t.vbar_down_touch.clicked);
  EXPECT_LE(offset_y(), 0.0f) << "the down button does not push the content away from its origin";
  EXPECT_EQ(wheel(t.vbar_touch, 0, -30), kEventUsed);
  EXPECT_LE(offset_y(), 0.0f);
  EXPECT_EQ(t.hscroll_range.get(), 0.0f);
  callbacks::invoke(t.hbar_right_touch.clicked);
  EXPECT_LE(offset_x(), 0.0f);
}

// --- Bars: visibility, hover, thumbs ---------------------------------------------------------

struct PolicyCase {
  const char* name;
  // 0 shows the bar only while there is something to scroll, 1 keeps it hidden and 2 keeps it
  // visible.
  i32 policy;
  u64 rows;  // 2 fit in the body, 100 do not
  bool shown;
};

class TablePolicy : public TableTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(TablePolicy, VerticalBarShowsByPolicyAndRange) {
  const PolicyCase& c = GetParam();
  show_rows(c.rows);
  Embedded03& t = table();
  kit::set(t.vbar_policy, c.policy);
  EXPECT_EQ(t.vbar_shown.get(), c.shown);
  EXPECT_EQ(t.vbar_clip.flag.get(), !c.shown);
  const f32 body = kit::cache_at(t.body_layout, 3);
  // The horizontal bar gets the same policy but has a range of its own, so the expected track
  // length asks hbar_shown instead of reusing c.shown.
  kit::set(t.hbar_policy, c.policy);
  EXPECT_EQ(t.vbar_track_length.get(), t.hbar_shown.get() ? body + Embedded03::kBarGap : body)
      << "the horizontal bar shortens the vertical track while it shows";
}

INSTANTIATE_TEST_SUITE_P(Table, TablePolicy,
                         ::testing::Values(PolicyCase{"when_needed_and_needed", 0, 100, true},
                                           PolicyCase{"when_needed_but_fits", 0, 2, false},
                                           PolicyCase{"always_even_when_it_fits", 2, 2, true},
                                           PolicyCase{"never_even_when_needed", 1, 100, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, HoverOverAnyOfABarsAreasGrowsItAndShowsItsButtons) {
  platform::clock::ManualClockScope clock{1000};
  show_rows(100);
  Embedded03& t = table();
  // The track and the two buttons share one state. Each area is hovered alone and released before
  // the next, which proves that any one of them is enough to widen the bar from 2 to 6.
  for (Cells8CallbacksRecord* area : {&t.vbar_touch, &t.vbar_up_touch, &t.vbar_down_touch}) {
    kit::set(area->hovered, true);
    EXPECT_EQ(t.vbar_state.get(), static_cast<i32>(Embedded03::kStatePressed));
    // The result is dropped on purpose: this read lets the animated holder take up its new target
    // at the present time, and the read after 1000 ms finds the transition finished.
    t.vbar_thickness.get();
    platform::clock::advance_ms(1000);
    EXPECT_EQ(t.vbar_thickness.get(), 6.0f);
    EXPECT_EQ(argb_of(t.vbar_track.background.get()), 0xFFF0F0F0u);
    EXPECT_EQ(t.vbar_up_opacity.get(), Embedded03::kLevelFull);
    EXPECT_EQ(t.vbar_down_opacity.get(), Embedded03::kLevelFull);
    kit::set(area->hovered, false);
    EXPECT_EQ(t.vbar_state.get(), 0);
    t.vbar_thickness.get();
    platform::clock::advance_ms(1000);
    EXPECT_EQ(t.vbar_thickness.get(), 2.0f);
    EXPECT_EQ(argb_of(t.vbar_track.background.get()), 0x00000000u);
    EXPECT_EQ(t.vbar_up_opacity.get(), 0.0f);
  }
  set_dark(true);
  kit::set(t.hbar_left_touch.hovered, true);
  EXPECT_EQ(argb_of(t.hbar_track.background.get()), 0xFF2C2C2Cu) << "the dark scheme's grey";
  EXPECT_EQ(t.hbar_right_opacity.get(), Embedded03::kLevelFull);
}

TEST_F(TableTest, ThumbFollowsTheOffsetAndRestsAtItsBaseWithoutRange) {
  platform::clock::ManualClockScope clock{1000};
  Embedded03& t = table();
  show_rows(2);
  EXPECT_EQ(t.vscroll_range.get(), 0.0f);
  EXPECT_EQ(t.vbar_thumb_position.get(), static_cast<f32>(Embedded03::kThumbBase)) << "no range: no 0 / 0";
  EXPECT_EQ(t.vbar_thumb_length.get(), 0.0f);
  EXPECT_FALSE(std::isnan(t.hbar_thumb_position.get()));
  show_rows(100);
  t.vbar_thumb_length.get();
  platform::clock::advance_ms(1000);
  const f32 length = t.vbar_thumb_length.get();
  // The lower bound is the smaller of the track length and kThumbMin, because a track shorter than
  // the minimum cannot hold a thumb of that size.
  EXPECT_GE(length, std::fmin(t.vbar_track_length.get(), Embedded03::kThumbMin));
  EXPECT_EQ(t.vbar_thumb_position.get(), static_cast<f32>(Embedded03::kThumbBase));
  const f32 range = t.vscroll_range.get();
  set_offset_y(-range);
  // The free travel is the track plus kTrackExtra less the thumb. At offset -range the thumb has
  // used all of it, so its position is the base plus this amount.
  const f64 free = f64{t.vbar_track_length.get()} + Embedded03::kTrackExtra - f64{length};
  EXPECT_FLOAT_EQ(t.vbar_thumb_position.get(), static_cast<f32>(Embedded03::kThumbBase + free))
      << "at the end of the range the thumb meets the track's end";
  ItemRect r;
  Embedded03::item_rect(&r, t, 14);
  EXPECT_EQ(r.y, t.vbar_thumb_position.get());
  EXPECT_EQ(r.height, length);
}

// --- Handlers ---------------------------------------------------------------------------------

TEST_F(TableTest, DragWithoutPressFirstRecordsThenMovesWithinTheRange) {
  show_rows(100);
  Embedded03& t = table();
  const f32 range = t.vscroll_range.get();
  ASSERT_GT(range, 0.0f);
  // Sets the flag without sending a press event, so the drag record is still all zeros when the
  // first step arrives. That step stores the pointer's 50, which gives the next one, from 50 to
  // 60, a start to measure from.
  kit::set(t.vbar_touch.pressed, true);
  drag_to(t.vbar_touch, 5, 50);
  EXPECT_EQ(offset_y(), -0.0f) << "a step with no press recorded moves nothing";
  EXPECT_EQ(t.vbar_drag.get().v3, 50.0f);
  drag_to(t.vbar_touch, 5, 60);
  EXPECT_LT(offset_y(), 0.0f);
  drag_to(t.vbar_touch, 5, 100000);
  EXPECT_EQ(offset_y(), -range) << "beyond the end clamps at -range";
  drag_to(t.vbar_touch, 5, -100000);
  EXPECT_EQ(offset_y(), 0.0f);
  // -0.0 compares equal to 0.0, so the check above cannot tell them apart and the sign bit is read
  // here.
  EXPECT_TRUE(std::signbit(offset_y())) << "before the start gives -0.0";
}

TEST_F(TableTest, DragStepsWhileReleasedChangeNothing) {
  show_rows(100);
  Embedded03& t = table();
  int dragged = 0;
  // The handler is a plain function pointer, so its lambda can capture nothing and reaches the
  // local count through a static pointer. The assignment stands apart because a static's
  // initialiser runs only once, while the local is new on each run.
  static int* counter = nullptr;
  counter = &dragged;
  callbacks::set_plain_handler(t.vbar_dragged, +[]() { ++*counter; });
  press(t.vbar_touch, 5, 50);
  drag_to(t.vbar_touch, 5, 70);
  EXPECT_EQ(dragged, 1);
  const f32 moved = offset_y();
  // Only the flag is cleared and no release event is sent: the moved handler has to look at the
  // flag on each step, or going from 70 to 90 would still scroll.
  kit::set(t.vbar_touch.pressed, false);
  drag_to(t.vbar_touch, 5, 90);
  EXPECT_EQ(offset_y(), moved);
  EXPECT_EQ(dragged, 1);
}

TEST_F(TableTest, PressRecordsOnlyAPrimaryPress) {
  show_rows(100);
  Embedded03& t = table();
  set_offset_y(-30);
  kit::set(t.vbar_touch.pointer_y, 40.0f);
  callbacks::invoke(t.vbar_touch.pointer_event, PointerEvent{kPointerPressed, 2});
  EXPECT_EQ(t.vbar_drag.get(), F32x4{}) << "another button records nothing";
  callbacks::invoke(t.vbar_touch.pointer_event, PointerEvent{kPointerPressed, kPrimaryButton});
  // The record keeps the range first, then the offset with its sign turned (30 for -30) and, last,
  // the pointer's y of 40.
  EXPECT_EQ(t.vbar_drag.get(), (F32x4{t.vscroll_range.get(), 30, 0, 40}));
}

struct WheelCase {
  const char* name;
  f32 offset, delta;
  u32 used;
  f32 want;  // the offset afterwards; NAN: -range
};

class TableWheel : public TableTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(TableWheel, MovesWithinTheRange) {
  const WheelCase& c = GetParam();
  show_rows(100);
  set_offset_y(c.offset);
  EXPECT_EQ(wheel(table().vbar_touch, 0, c.delta), c.used);
  // The range is known only at run time, so the table of cases marks it with NAN. A NaN equals
  // nothing, itself included, hence isnan instead of a comparison.
  EXPECT_EQ(offset_y(), std::isnan(c.want) ? -table().vscroll_range.get() : c.want);
}

// Traced: -10 - 20 = -30 lies within the range, and -10 + 50 = 40 is cut to 0. An event that meets
// the limit still counts as used, while a delta that is tiny or not finite leaves -10 untouched.
INSTANTIATE_TEST_SUITE_P(Table, TableWheel,
                         ::testing::Values(WheelCase{"down_a_little", -10, -20, kEventUsed, -30},
                                           WheelCase{"up_stops_at_0", -10, 50, kEventUsed, 0},
                                           WheelCase{"down_stops_at_the_end", -10, -1e6f, kEventUsed, NAN},
                                           WheelCase{"at_the_limit_still_used", 0, 5, kEventUsed, 0},
                                           WheelCase{"too_small_is_not_used", -10, 0.0001f, kEventIgnored, -10},
                                           WheelCase{"not_a_number_is_not_used", -10, NAN, kEventIgnored, -10},
                                           WheelCase{"infinite_is_not_used", -10, INFINITY, kEventIgnored, -10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, HorizontalWheelReadsTheFirstDelta) {
  kit::set(table().width, 100.0f);
  kit::set(table().rows, rows_model(3, 8));
  kit::set(table().viewport.viewport_width, 500.0f);
  ASSERT_GT(table().hscroll_range.get(), 0.0f);
  EXPECT_EQ(wheel(table().hbar_touch, -25, 0), kEventUsed);
  EXPECT_EQ(offset_x(), -25.0f);
  EXPECT_EQ(wheel(table().hbar_touch, 0, -25), kEventIgnored) << "the second delta is the vertical bar's";
}

TEST_F(TableTest, ArrowButtonsStepWithinTheRange) {
  show_rows(100);
  Embedded03& t = table();
  const f32 range = t.vscroll_range.get();
  callbacks::invoke(t.vbar_up_touch.clicked);
  EXPECT_EQ(offset_y(), 0.0f) << "never past 0";
  callbacks::invoke(t.vbar_down_touch.clicked);
  // kStepForward is itself negative: the button adds it to the offset, which goes from 0 straight
  // to that value.
  EXPECT_EQ(offset_y(), Embedded03::kStepForward);
  set_offset_y(-range + 1);
  callbacks::invoke(t.vbar_down_touch.clicked);
  EXPECT_EQ(offset_y(), -range) << "never past -range";
  callbacks::invoke(t.vbar_up_touch.clicked);
  EXPECT_EQ(offset_y(), -range + Embedded03::kBarSpan);
}

TEST_F(TableTest, BarDragCallbacksReachTheViewportsCallback) {
  static int moved = 0;
  moved = 0;
  callbacks::set_plain_handler(table().viewport.viewport_moved, +[]() { ++moved; });
  callbacks::invoke(table().vbar_dragged);
  callbacks::invoke(table().hbar_dragged);
  EXPECT_EQ(moved, 2);
}

// --- The current row ----------------------------------------------------------------------------

struct Seen {
  // Static because the handler is a plain function without captures. The log outlives a test, so a
  // test clears it before installing the handler.
  static inline std::vector<i32> rows;
  static void row(const i32& r) { rows.push_back(r); }
};

TEST_F(TableTest, ApplyCellsIgnoresRowsOutsideTheModel) {
  Seen::rows.clear();
  callbacks::set_plain_handler(table().current_row_changed, &Seen::row);
  Embedded03::apply_cells(table(), 0);
  EXPECT_EQ(table().current_row.get(), -1) << "no model: ignored";
  show_rows(5);
  // A model of 5 has rows 0 to 4, so -1 and 5 are the nearest values outside it; the smallest i32
  // is the one whose negation would overflow.
  Embedded03::apply_cells(table(), -1);
  Embedded03::apply_cells(table(), 5);
  Embedded03::apply_cells(table(), std::numeric_limits<i32>::min());
  EXPECT_EQ(table().current_row.get(), -1);
  EXPECT_TRUE(Seen::rows.empty());
  Embedded03::apply_cells(table(), 4);
  Embedded03::apply_cells(table(), 4);
  EXPECT_EQ(table().current_row.get(), 4);
  EXPECT_EQ(Seen::rows, (std::vector<i32>{4, 4})) << "the same row is reported again";
}

TEST_F(TableTest, ApplyCellsScrollsTheRowIntoView) {
  show_rows(100);
  Embedded03& t = table();
  const f32 h = t.row_height.get();
  const f32 visible = t.visible_height.get();
  // Row 50 ends at 51 * h, so the offset becomes visible - 51 * h. Row 10 then lies above the
  // view, and the next call moves only as far as that row's top.
  Embedded03::apply_cells(t, 50);
  EXPECT_FLOAT_EQ(offset_y() + 51 * h, visible) << "a row below: its bottom meets the visible height";
  Embedded03::apply_cells(t, 10);
  EXPECT_FLOAT_EQ(offset_y(), -10 * h) << "a row above: its top comes to 0";
  kit::set(t.row_height, visible * 2);  // a row taller than the body
  // With a visible height v and rows of 2v, row 3 spans 6v to 8v. Aligning its bottom gives the
  // offset v - 8v = -7v, which leaves its top at -v, above the view.
  Embedded03::apply_cells(t, 3);
  EXPECT_FLOAT_EQ(offset_y() + 4 * visible * 2, visible) << "its bottom aligned";
}

TEST_F(TableTest, RowKeysMoveTheCurrentRowAndCountAsUsed) {
  show_rows(3);
  Embedded03& t = table();
  Embedded03::apply_cells(t, 0);
  EXPECT_EQ(key(Embedded03::kKeyDown), kEventUsed);
  EXPECT_EQ(t.current_row.get(), 1);
  EXPECT_EQ(key(Embedded03::kKeyDown), kEventUsed);
  EXPECT_EQ(key(Embedded03::kKeyDown), kEventUsed) << "past the last row: handled, unchanged";
  EXPECT_EQ(t.current_row.get(), 2);
  EXPECT_EQ(key(Embedded03::kKeyUp), kEventUsed);
  EXPECT_EQ(t.current_row.get(), 1);
  EXPECT_EQ(key("x"), kEventIgnored);
  // A text holding only the first two bytes of the key must not match, so comparing by prefix
  // would not do.
  EXPECT_EQ(key(Embedded03::kKeyUp.substr(0, 2)), kEventIgnored) << "equal bytes and length";
  EXPECT_EQ(t.current_row.get(), 1);
}

// --- Geometry ---------------------------------------------------------------------------------

TEST_F(TableTest, ItemRectanglesOfTheTable) {
  Embedded03& t = table();
  ItemRect r;
  // Locals without a rectangle of their own, and even an index as large as 1000, are answered with
  // zeros and not with a stop.
  for (const u32 local : {0u, 3u, 6u, 11u, 36u, 1000u}) {
    Embedded03::item_rect(&r, t, local);
    EXPECT_EQ(r, (ItemRect{0, 0, 0, 0})) << local;
  }
  Embedded03::item_rect(&r, t, 5);
  EXPECT_EQ(r, (ItemRect{0, kit::cache_at(t.body_layout, 2), 300, kit::cache_at(t.body_layout, 3)}));
  Embedded03::item_rect(&r, t, 8);
  EXPECT_EQ(r.x, 300.0f + Embedded03::kBarInset);
  EXPECT_EQ(r.height, t.vbar_track_length.get());
  Embedded03::item_rect(&r, t, 16);
  // The sum is taken in f64 and narrowed once, since the comparison is exact and adding in f32
  // could round differently.
  EXPECT_EQ(r.y, static_cast<f32>(f64{t.vbar_track_length.get()} + Embedded03::kButtonOffsetA +
                                  Embedded03::kButtonOffsetB));
  Embedded03::item_rect(&r, t, 19);
  EXPECT_EQ(r, (ItemRect{0, 0, t.vbar_up_icon.width.get(), t.vbar_up_icon.height.get()}));
}

TEST_F(TableTest, ArrowIconsKeepTheirImagesRatio) {
  platform::clock::ManualClockScope clock{1000};
  Embedded03& t = table();
  const ImageSize up = images::placeholders::scroll_arrow_up.natural;
  EXPECT_EQ(t.vbar_up_icon.width.get(), 8.0f);
  // Evaluated from left to right, so the product is already a float when it is divided and no
  // integer division drops the fraction.
  EXPECT_FLOAT_EQ(t.vbar_up_icon.height.get(), 8.0f * up.height / up.width);
  EXPECT_EQ(argb_of(t.vbar_up_icon.colorize.get()), 0x73000000u);
  kit::set(t.vbar_up_touch.hovered, true);  // a hovered button passes test B: a stronger colour
  t.vbar_up_icon.colorize.get();
  platform::clock::advance_ms(1000);
  EXPECT_EQ(argb_of(t.vbar_up_icon.colorize.get()), 0x99000000u);
  kit::set(t.vbar_up_touch.pressed, true);  // a pressed one passes test A: it narrows
  t.vbar_up_icon.width.get();
  platform::clock::advance_ms(1000);
  EXPECT_EQ(t.vbar_up_icon.width.get(), 6.0f);
  EXPECT_FLOAT_EQ(t.vbar_up_icon.height.get(), 6.0f * up.height / up.width);
  const ImageSize left = images::placeholders::scroll_arrow_left.natural;
  EXPECT_FLOAT_EQ(t.hbar_left_icon.height.get(), t.hbar_left_icon.width.get() * left.height / left.width);
}

// --- The record's life ------------------------------------------------------------------------

// One counted allocation for the host's record, then one block per holder and handler that the
// table's init installs, two per animated holder, one per decoded icon, and nothing else.
TEST_F(TableTest, CreatingATableAllocatesTheRecordAndOneBlockPerHolder) {
  constexpr u64 kRecord = 1;
  constexpr u64 kModelBindings = 2;     // table-form holders of the two repeaters' models
  // These counts mirror the table's init and come to 119 in all. A binding, animation or handler
  // added to init or taken from it changes the total, so the matching constant has to change too.
  constexpr u64 kClosureBindings = 63;
  constexpr u64 kAnimated = 18 * 2;     // each: the animated holder and its target's box
  constexpr u64 kHandlers = 13;
  constexpr u64 kIcons = 4;             // the four arrows, decoded once each
  quiet_window();
  const memory::CounterScope scope;
  InstanceHandle other = TableHost::make(context);
  EXPECT_EQ(scope.allocations_made(), kRecord + kModelBindings + kClosureBindings + kAnimated + kHandlers + kIcons);
  other.reset();
  EXPECT_EQ(scope.delta_allocations(), 0);
}

TEST_F(TableTest, DropWithRowsAndHeadersLeavesNothingBehind) {
  quiet_window();
  const u64 subrecords = misc::live_subrecords();
  // Counter and baseline sit outside the block, so the checks after it run once the handle has
  // dropped the table.
  const memory::CounterScope scope;
  {
    InstanceHandle other = TableHost::make(context);
    Embedded03& t = other.as<TableHost>().table;
    kit::set(t.rows, rows_model(50, 3));
    kit::set(t.columns, VecRowSource<StringWithScalars>::make({column("a", 50, 1, 0, 0), column("b", 50, 1, 0, 0)}));
    // Asking for both dynamic spans makes the two repeaters create their instances, so the drop
    // has rows and headers to release and not just the bare record.
    other.operations()->dynamic_span(other.ref(), 0);
    other.operations()->dynamic_span(other.ref(), 1);
    t.header_layout.get();
    EXPECT_GT(t.row_list.inner.entries.size(), 0u);
    EXPECT_EQ(t.header_repeater.inner.entries.size(), 2u);
    EXPECT_EQ(misc::live_subrecords(), subrecords + 1);
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
  EXPECT_EQ(misc::live_subrecords(), subrecords);
}

}  // namespace
}  // namespace ui::kit_test

namespace ui::kit_test {
namespace {

// Scrolling within the rows already shown creates nothing; a step that brings a row in pays
// for that row only, whatever the model's size.
TEST_F(TableTest, ScrollingAllocatesOnlyForRowsEnteringTheView) {
  quiet_window();
  for (const u64 rows : {1000ull, 1000000ull}) {
    SCOPED_TRACE(rows);
    kit::set(table().rows, SharedRows::make(rows, 3));
    body_rows();
    Embedded03& t = table();
    // One step is taken before counting, so that anything the first scroll sets up is already paid
    // for. The counted step then moves by a single unit.
    callbacks::invoke(t.vbar_touch.scroll_event, ScrollEvent{0, -1});
    body_rows();
    {
      const memory::CounterScope scope;
      callbacks::invoke(t.vbar_touch.scroll_event, ScrollEvent{0, -1});
      body_rows();
      EXPECT_EQ(scope.allocations_made(), 0u) << "no row entered";
    }
  }
}

}  // namespace
}  // namespace ui::kit_test

namespace ui::kit_test {
namespace {

TEST_F(TableTest, SizesThatAreNotNumbersGiveAFiniteTable) {
  show_rows(100);
  Embedded03& t = table();
  // The values follow one another without a reset, so the table also has to recover from the one
  // before.
  for (const f32 h : {NAN, -40.0f, INFINITY}) {
    SCOPED_TRACE(h);
    kit::set(t.height, h);
    kit::set(t.width, h);
    body_rows();
    const CountedArray<f32> column = t.body_layout.get();
    for (u64 k = 0; k < column.size(); ++k) EXPECT_TRUE(std::isfinite(column[k]));
    // A NaN fails every ordered comparison, so this check and those on viewport_y rule it out
    // along with a wrong sign.
    EXPECT_GE(t.vscroll_range.get(), 0.0f);
    EXPECT_FALSE(std::isnan(t.vbar_thumb_position.get()));
    EXPECT_LE(t.viewport.viewport_y.get(), 0.0f);
    EXPECT_EQ(wheel(t.vbar_touch, 0, -10), kEventUsed);
    EXPECT_LE(t.viewport.viewport_y.get(), 0.0f);
  }
}

}  // namespace
}  // namespace ui::kit_test
