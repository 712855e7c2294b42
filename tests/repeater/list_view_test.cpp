// The list view: the window of rows around the viewport.
#include <cmath>

#include "tests/repeater/list_view_fixture.h"
#include "tests/support/stops.h"

namespace ui::test {
namespace {

using Rows = std::vector<i32>;
using Ys = std::vector<f32>;

class ListView : public RepeaterTest {};

// Creation numbers in list order, compared across a refresh to tell kept instances from new ones.
std::vector<u64> serials(ListFixture& f) {
  std::vector<u64> out;
  for (u64 i = 0; i < f.size(); ++i) out.push_back(f.row(i).serial);
  return out;
}

TEST_F(ListView, FirstUpdateFillsTheViewportOnly) {
  ListFixture f;
  f.set_model(CountingRows::make(1000));
  f.refresh();
  // Rows of 20 in a viewport of 100: row 5 would start at 100, just outside, so it is not created.
  EXPECT_EQ(f.rows(), (Rows{0, 1, 2, 3, 4}));
  EXPECT_EQ(f.ys(), (Ys{0, 20, 40, 60, 80}));
  // The content height covers the whole model, 1000 x 20, although only five rows were measured.
  EXPECT_EQ(f.content_height(), 20000.0f);
  EXPECT_EQ(f.owner().content_width.value, 50.0f) << "row widths (2 or 3) stay below the viewport width";
  EXPECT_EQ(f.viewport_y(), 0.0f);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"init 0", "init 1", "init 2", "init 3", "init 4"}));
  // The borrow count must be back at zero, or the next refresh would find the list still in use.
  EXPECT_EQ(f.rep().borrow, 0);
}

TEST_F(ListView, SmallScrollKeepsTheRowsThatStayVisible) {
  ListFixture f;
  f.set_model(CountingRows::make(1000));
  f.refresh();
  const std::vector<u64> before = serials(f);
  f.scroll_to(-30);
  f.refresh();
  EXPECT_EQ(f.first_row(), 1u);
  EXPECT_EQ(f.rows(), (Rows{1, 2, 3, 4, 5, 6}));
  // At -30, row 0 ends at -10 and is dropped, while row 1 runs from -10 to 10 and stays. Row 6
  // starts at 90 and is the last to start above 100.
  EXPECT_EQ(f.ys(), (Ys{-10, 10, 30, 50, 70, 90}));
  const std::vector<u64> after = serials(f);
  // Rows 1 to 4 were entries 1 to 4 and are now entries 0 to 3. Equal serials show that the
  // instances moved along and were not rebuilt.
  EXPECT_EQ(std::vector<u64>(after.begin(), after.begin() + 4), std::vector<u64>(before.begin() + 1, before.end()));
  EXPECT_EQ(journal.drops, 1u) << "only row 0 scrolled out";
  EXPECT_EQ(f.viewport_y(), -30.0f);
}

TEST_F(ListView, FarScrollRebuildsTheWindowAtTheRowUnderTheTop) {
  ListFixture f;
  f.set_model(CountingRows::make(1000));
  f.refresh();
  f.scroll_to(-10000);
  f.refresh();
  // 10000 / 20 = 500. No old row overlaps the new window, so all five are dropped.
  EXPECT_EQ(f.first_row(), 500u);
  EXPECT_EQ(f.rows(), (Rows{500, 501, 502, 503, 504}));
  EXPECT_EQ(journal.drops, 5u);
  EXPECT_EQ(f.viewport_y(), -10000.0f);
}

TEST_F(ListView, ScrollingBackCreatesRowsInFrontInIncreasingOrder) {
  ListFixture f;
  f.set_model(CountingRows::make(1000));
  f.scroll_to(-10000);
  f.refresh();
  ASSERT_EQ(f.first_row(), 500u);
  // Clears the events of the first window, so that the log below holds this scroll alone.
  journal.clear();
  f.scroll_to(-9950);
  f.refresh();
  // 9950 / 20 = 497.5, so the top edge cuts row 497 in half and it sits at -10. Rows 500 to 502
  // remain from the old window; 503 and 504 fall below the viewport.
  EXPECT_EQ(f.rows(), (Rows{497, 498, 499, 500, 501, 502}));
  EXPECT_EQ(f.ys(), (Ys{-10, 10, 30, 50, 70, 90}));
  // The created rows are initialised in list order: positions 0, 1, 2.
  EXPECT_EQ(journal.events, (std::vector<std::string>{"init 497", "init 498", "init 499"}));
}

// The viewport y moved from one value to another: where the first row shown rests and what is
// written back. A move far from the window jumps: the row under the new y is placed at the top
// (row 0 as any other) and the viewport y becomes -first_row x 20. A small move keeps the rows
// where the viewport y puts them.
struct MoveCase {
  // The list is refreshed at from and again at to, so from decides whether the second step is a
  // jump or a small move.
  const char* name;
  f32 from, to;
  i32 want_first;
  f32 want_first_y;
  f32 want_written;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
class ViewportMove : public RepeaterTest, public ::testing::WithParamInterface<MoveCase> {};

// Starts each case from a settled window, makes one move and checks the first row's place and the
// viewport y written back. The last refresh checks that the written value is a resting point:
// reading it back must not move the rows again.
TEST_P(ViewportMove, PlacesTheFirstRowAndWritesTheViewportY) {
  const MoveCase& c = GetParam();
  ListFixture f;
  f.set_model(CountingRows::make(1000));
  f.refresh();
  f.scroll_to(c.from);
  f.refresh();
  f.scroll_to(c.to);
  f.refresh();
  ASSERT_GT(f.size(), 0u);
  EXPECT_EQ(f.rows().front(), c.want_first);
  EXPECT_EQ(f.ys().front(), c.want_first_y);
  EXPECT_EQ(f.viewport_y(), c.want_written);
  EXPECT_EQ(f.ys().back() + 20, f.ys().front() + 20.0f * static_cast<f32>(f.size())) << "rows follow each other";
  // Where it rests: another refresh moves nothing.
  const Ys ys = f.ys();
  f.refresh();
  EXPECT_EQ(f.ys(), ys);
  EXPECT_EQ(f.viewport_y(), c.want_written);
}
// The same target of -4 gives two results. From -10000 it is a jump, and row 0 snaps to 0; from 0
// or -60 the move is shorter than the viewport, and row 0 stays at -4. A jump to -27 puts row 1 at
// the top and writes -20.
INSTANTIATE_TEST_SUITE_P(
    Repeater, ViewportMove,
    ::testing::Values(MoveCase{"jump_from_row_500_to_inside_row_0", -10000, -4, 0, 0, 0},
                      MoveCase{"jump_from_row_500_to_the_top", -10000, 0, 0, 0, 0},
                      MoveCase{"jump_from_row_500_to_inside_row_1", -10000, -27, 1, 0, -20},
                      MoveCase{"small_scroll_from_the_top", 0, -4, 0, -4, -4},
                      MoveCase{"small_scroll_back_to_inside_row_0", -60, -4, 0, -4, -4}),
    [](const auto& info) { return std::string(info.param.name); });

struct YSource {
  PropertyCell<f32> y;
};
// The binding function receives nothing but an instance handle, so it reaches its source through
// this global. A test must point it at a live YSource before the bound cell is read.
YSource* g_y = nullptr;
f32 y_closure(InstanceHandle) { return g_y->y.get(); }

TEST_F(ListView, BoundViewportYIsUsedAsGivenAndKeepsItsBinding) {
  YSource source;
  g_y = &source;
  ListFixture f;
  f.set_model(CountingRows::make(100));
  PropertyCell<f32>::set_f32(&source.y, -40);
  install_closure_binding<f32>(&f.owner().viewport_y, f.handle.downgrade(), &y_closure);
  f.refresh();
  // Rows 2 to 6 are visible at y -40 (a bound value is not clamped); the window covers them.
  EXPECT_LE(f.first_row(), 2u);
  EXPECT_GE(f.rows().back(), 6);
  EXPECT_NE(f.owner().viewport_y.binding(), nullptr);
  EXPECT_EQ(f.rep().inner.list_view_cache.viewport_y, -40.0f);
  // An empty model must not remove the binding either.
  f.set_model(CountingRows::make(0));
  f.refresh();
  EXPECT_NE(f.owner().viewport_y.binding(), nullptr) << "the empty-model path wrote a bound cell";
  EXPECT_EQ(f.content_height(), 0.0f);
  EXPECT_EQ(f.owner().content_width.value, 50.0f);
}

TEST_F(ListView, EmptyModelEmptiesTheListAndResetsTheViewport) {
  ListFixture f;
  const RowSourceRc m = CountingRows::make(100);
  f.set_model(m);
  f.scroll_to(-100);
  f.refresh();
  m.as<CountingRows>().rows = 0;
  // The row count is lowered first and the tracker told afterwards, so anything reacting to the
  // reset already sees zero rows.
  m.as<CountingRows>().tracker.notify_reset();
  f.refresh();
  EXPECT_EQ(f.size(), 0u);
  EXPECT_EQ(f.viewport_y(), 0.0f);
  EXPECT_EQ(f.content_height(), 0.0f);
  EXPECT_EQ(f.rep().inner.list_view_cache.row_height, 20.0f) << "the cache keeps its values";
}

struct EndCase {
  const char* name;
  u64 rows;
  f32 scroll;
  f32 want_y;
  i32 want_first;
};
class ScrolledPastTheEnd : public RepeaterTest, public ::testing::WithParamInterface<EndCase> {};

// Ten rows are 200 high, so the lowest viewport y that keeps the viewport filled is 100 - 200 =
// -100, with row 5 at the top. Three rows are only 60 high, so there the content goes back to 0.
TEST_P(ScrolledPastTheEnd, IsBroughtBackToTheLastRow) {
  const EndCase& c = GetParam();
  ListFixture f;
  f.set_model(CountingRows::make(c.rows));
  f.refresh();
  f.scroll_to(c.scroll);
  f.refresh();
  EXPECT_EQ(f.viewport_y(), c.want_y);
  ASSERT_GT(f.size(), 0u);
  EXPECT_EQ(f.rows().front(), c.want_first);
  EXPECT_EQ(f.rows().back(), static_cast<i32>(c.rows - 1));
  // The bottom is the viewport height or the content height, whichever is smaller: 100 for ten
  // rows, 60 for three.
  const f32 want_bottom = std::min(100.0f, static_cast<f32>(c.rows) * 20.0f);
  EXPECT_EQ(f.row(f.size() - 1).row_y.value + 20, want_bottom)
      << "the last row ends at the viewport's bottom (or the content is shorter)";
}
INSTANTIATE_TEST_SUITE_P(Repeater, ScrolledPastTheEnd,
                         ::testing::Values(EndCase{"far_past_with_a_jump", 10, -180, -100, 5},
                                           EndCase{"a_little_past", 10, -120, -100, 5},
                                           EndCase{"content_shorter_than_viewport", 3, -50, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows made in front of the window after rows behind it were made in the same update: the
// created positions stay in list order, each new row is initialised once, in list order.
TEST_F(ListView, RowsCreatedInFrontAfterRowsBehindAreInitialisedInListOrder) {
  ListFixture f;
  f.set_model(CountingRows::make(10));
  f.refresh();
  journal.clear();
  f.scroll_to(-180);  // a jump to the last row, made first; then rows 8 to 5 in front of it
  f.refresh();
  ASSERT_EQ(f.rows(), (Rows{5, 6, 7, 8, 9}));
  std::vector<std::string> in_list_order;
  for (const i32 r : f.rows()) in_list_order.push_back("init " + std::to_string(r));
  EXPECT_EQ(journal.events, in_list_order);
  // Together with the list above, this shows that no created row was left without its init and
  // none had it twice.
  EXPECT_EQ(journal.inits, journal.creates);
}

TEST_F(ListView, RefreshWithNothingChangedAllocatesNothing) {
  ListFixture f;
  const RowSourceRc m = CountingRows::make(1000);
  f.set_model(m);
  f.scroll_to(-4010);
  f.refresh();
  f.refresh();  // the viewport y written by the first one is read back once
  const u64 reads = m.as<CountingRows>().reads;
  // Opened after the list has settled, so it counts the third refresh alone.
  memory::CounterScope scope;
  f.refresh();
  EXPECT_EQ(scope.allocations_made(), 0u);
  EXPECT_EQ(m.as<CountingRows>().reads, reads) << "clean rows are not read again";
}

TEST_F(ListView, ZeroViewportHeightStillReportsTheContentSize) {
  ListFixture f;
  f.set_model(CountingRows::make(50));
  f.refresh();
  // With no height nothing can be visible, so the window empties, yet the content height must
  // still follow the model: 50 x 20 and then 10 x 20.
  PropertyCell<f32>::set_f32(&f.owner().viewport_height, 0);
  f.scroll_to(-600);
  f.refresh();
  EXPECT_EQ(f.size(), 0u);
  EXPECT_EQ(f.content_height(), 1000.0f);
  const RowSourceRc fewer = CountingRows::make(10);
  f.set_model(fewer);  // new model: cache reset, one row measured, nothing placed
  f.refresh();
  EXPECT_EQ(f.size(), 0u);
  EXPECT_EQ(f.content_height(), 200.0f) << "a stale content height would say 1000";
}

TEST_F(ListView, ChangeOfModelResetsTheWindowAndLeavesTheRepeaterDirty) {
  ListFixture f;
  f.set_model(CountingRows::make(1000));
  f.scroll_to(-2000);
  f.refresh();
  f.set_model(CountingRows::make(1000));
  f.refresh();
  // A change of model needs two refreshes to settle: the first rebuilds the window and leaves the
  // repeater dirty, the second clears the flag.
  EXPECT_TRUE(f.rep().is_dirty.value);
  f.refresh();
  EXPECT_FALSE(f.rep().is_dirty.value);
}

TEST_F(ListView, ModelCallbacksMoveTheWindow) {
  ListFixture f;
  const RowSourceRc m = VecRowSource<CountedText>::make({});
  auto& rows = m.as<VecRowSource<CountedText>>();
  for (int i = 0; i < 100; ++i) rows.push_back(text("r" + std::to_string(i)));
  f.set_model(m);
  f.scroll_to(-1000);
  f.refresh();
  ASSERT_EQ(f.first_row(), 50u);
  rows.insert(0, {text("new")});  // before the window: it moves back by one
  // No refresh has run since the insertion; the model's notification shifts first_row by itself.
  EXPECT_EQ(f.first_row(), 51u);
  f.refresh();
  EXPECT_EQ(f.row(0).row_data.value, "r50") << "row 51 now holds what was row 50";
  rows.set_row(52, text("Tall"));  // inside the window: updated at once
  // Model row 52 is entry 1, because the window now starts at row 51.
  EXPECT_EQ(f.row(1).row_data.value, "Tall");
}

TEST_F(ListView, ModelShrinkingBehindTheWindowWithoutNoticeStaysInRange) {
  ListFixture f;
  const RowSourceRc m = CountingRows::make(1000);
  f.set_model(m);
  f.scroll_to(-10000);
  f.refresh();
  // No callback fires, so the window still starts at row 500 of a model that now has 10 rows. The
  // refresh has to check it against the model's current count instead of relying on notifications.
  m.as<CountingRows>().rows = 10;  // no notification
  f.refresh();
  for (const i32 r : f.rows()) EXPECT_LT(r, 10);
  EXPECT_LE(f.first_row(), 9u);
}

TEST_F(ListView, CleanEntryIsNotReadAgain) {
  ListFixture f;
  const RowSourceRc m = CountingRows::make(10);
  f.set_model(m);
  f.refresh();
  const u64 reads = m.as<CountingRows>().reads;
  InstanceList& entries = f.rep().inner.entries;
  const ListViewContext ctx{&entries, nullptr, nullptr, &m};
  // Entry 0 was filled by the refresh above, so the call reports no change and the read count
  // stays. An index equal to the size is one past the end and must stop.
  EXPECT_FALSE(repeater::update_list_view_row<ListRow>(ctx, 0, 0));
  EXPECT_EQ(m.as<CountingRows>().reads, reads);
  EXPECT_STOP(StopKind::index_out_of_bounds, repeater::update_list_view_row<ListRow>(ctx, entries.size(), 0));
}

TEST_F(ListView, InstantiatesOnlyTheViewportWhateverTheModelSize) {
  for (const u64 n : {u64{1000}, u64{100000}, u64{1000000}}) {
    SCOPED_TRACE(n);
    ListFixture f;
    const RowSourceRc m = CountingRows::make(n);
    f.set_model(m);
    f.refresh();
    f.scroll_to(-20.0f * static_cast<f32>(n / 2));
    f.refresh();
    // Moves 35 further, so that the viewport cuts through rows. For the largest model this is
    // -10000035, still below 2^24 in size, so f32 holds it exactly.
    f.scroll_to(-20.0f * static_cast<f32>(n / 2) - 35);
    f.refresh();
    // Five rows fill the viewport, with room for two more at its edges. The read limit below
    // covers all three refreshes together, and neither depends on n.
    EXPECT_LE(f.size(), 5u + 2u);
    EXPECT_LE(m.as<CountingRows>().reads, 30u);
  }
}

TEST_F(ListView, FactoryStopInsideTheUpdateLeavesAConsistentList) {
  ListFixture f;
  f.set_model(CountingRows::make(100));
  f.refresh();
  ListRow::fail_after = 1;  // the first new row is made, the second fails
  // At -50 the viewport needs rows 2 to 7. Rows 0 to 4 exist, so 5, 6 and 7 have to be made and
  // the factory fails in the middle.
  f.scroll_to(-50);
  EXPECT_STOP(StopKind::unwrap_failed, f.refresh());
  // Restored before the next refresh, which has to create the rows that failed.
  ListRow::fail_after = ~u64{0};
  // The borrow has to be released on the way out of the stop as well, or the refresh below could
  // not run.
  EXPECT_EQ(f.rep().borrow, 0);
  for (u64 i = 0; i < f.size(); ++i) {
    const RowRepeaterEntry& e = f.rep().inner.entries[i];
    EXPECT_TRUE(e.instance != nullptr || e.dirty == 1) << "an entry without instance is dirty";
  }
  f.refresh();  // and the next refresh completes the window
  EXPECT_EQ(f.rows().front(), 2);
}

TEST_F(ListView, BoundViewportYPastTheEndIsLeftAlone) {
  YSource source;
  g_y = &source;
  ListFixture f;
  f.set_model(CountingRows::make(10));
  PropertyCell<f32>::set_f32(&source.y, -150);
  install_closure_binding<f32>(&f.owner().viewport_y, f.handle.downgrade(), &y_closure);
  f.refresh();
  EXPECT_EQ(f.rows().back(), 9);
  // At 20, row 9 has row 8 above it at the viewport's top. An unbound viewport y would have been
  // pulled back to -100, with row 9 at 80.
  EXPECT_EQ(f.row(f.size() - 1).row_y.value, 20.0f) << "not moved to the viewport bottom";
  EXPECT_NE(f.owner().viewport_y.binding(), nullptr);
}

// Converting a NaN, negative or too large float straight to u64 is undefined in C++, so these ends
// are fixed: NaN and negatives give 0, and values beyond the range give the largest u64. In
// between it rounds rather than truncates, so 2.5 becomes 3.
TEST(ListViewRow, SaturatingConversion) {
  EXPECT_EQ(list_view::saturating_row(std::nanf("")), 0u);
  EXPECT_EQ(list_view::saturating_row(-3), 0u);
  EXPECT_EQ(list_view::saturating_row(2.5f), 3u);
  EXPECT_EQ(list_view::saturating_row(1e30f), ~u64{0});
  EXPECT_EQ(list_view::saturating_row(INFINITY), ~u64{0});
}

}  // namespace
}  // namespace ui::test
