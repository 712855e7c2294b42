// The repeater visit and the span and instance queries over a repeater.
#include "runtime/repeater/visit.h"
#include "tests/repeater/fixture.h"
#include "tests/support/stops.h"

namespace ui::test {
namespace {

using Fixture = OwnerFixture<TextRow>;
using Serials = std::vector<u64>;

class Visit : public RepeaterTest {
 protected:
  // The rows are pushed before the repeater follows the model, so one refresh creates them all and
  // the serials 1, 2, 3 match the row order. The tests below rely on that.
  void fill(Fixture& f, std::initializer_list<const char*> rows) {
    model_ = VecRowSource<CountedText>::make({});
    for (const char* r : rows) model_.as<VecRowSource<CountedText>>().push_back(text(r));
    f.set_model(model_);
    f.refresh();
  }
  void TearDown() override {
    // The fixture's model reference is given up before the base class tears down, so it is not
    // still held while that code runs.
    model_.reset();
    RepeaterTest::TearDown();
  }
  RowSourceRc model_;
};

TEST_F(Visit, VisitsInTheGivenOrderAndPassesTheOrderOn) {
  Fixture f;
  fill(f, {"a", "b", "c"});
  struct Case {
    u8 order;
    Serials want;
  };
  // Order 0 walks from front to back, while 1 and 2 both walk from back to front.
  for (const Case& c : {Case{0, {1, 2, 3}}, Case{1, {3, 2, 1}}, Case{2, {3, 2, 1}}}) {
    SCOPED_TRACE(static_cast<int>(c.order));
    RecordingVisitor v;
    EXPECT_EQ(repeater::visit_repeater<TextRow>(&f.rep(), c.order, v.as_visitor()), kWalkContinue);
    EXPECT_EQ(v.seen, c.want);
  }
}

TEST_F(Visit, StopReportsTheListPositionWhateverTheFirstRow) {
  Fixture f;
  fill(f, {"a", "b", "c", "d"});
  f.rep().inner.first_row = 10;
  // The visit holds its own handle to the row it is in. The count taken here shows that the handle
  // is also given back when the walk is cut short.
  const u32 strong = f.instance(2)->strong;
  RecordingVisitor v;
  v.stop_at = f.row(2).serial;
  v.stop_value = 0x1234;  // the row's own stop value is not passed on
  // The result carries list position 2, not model row 12, so first_row has no part in it.
  EXPECT_EQ(repeater::visit_repeater<TextRow>(&f.rep(), 0, v.as_visitor()), static_tree::stop_result(2, 0));
  EXPECT_EQ(v.seen, (Serials{1, 2, 3}));
  EXPECT_EQ(f.instance(2)->strong, strong);
  EXPECT_EQ(f.rep().borrow, 0);
}

TEST_F(Visit, EmptyListsAndMissingInstancesAreSkipped) {
  Fixture f;
  RecordingVisitor v;
  EXPECT_EQ(repeater::visit_repeater<TextRow>(&f.rep(), 0, v.as_visitor()), kWalkContinue);
  fill(f, {"a", "b"});
  // Adding two rows at 1 gives a, two empty entries and b, with b marked dirty because its number
  // changed. The walk must pass over the two empty ones and still reach b.
  RowRepeater::on_rows_added(f.rep().listener.data, 1, 2);  // two entries without instance
  EXPECT_EQ(repeater::visit_repeater<TextRow>(&f.rep(), 0, v.as_visitor()), kWalkContinue);
  EXPECT_EQ(v.seen, (Serials{1, 2})) << "dirty entries with an instance are visited too";
}

TEST_F(Visit, ExclusivelyHeldListStopsBeforeAnyVisit) {
  Fixture f;
  fill(f, {"a"});
  f.rep().borrow = -1;
  RecordingVisitor v;
  EXPECT_STOP(StopKind::already_mutably_borrowed, repeater::visit_repeater<TextRow>(&f.rep(), 0, v.as_visitor()));
  EXPECT_TRUE(v.seen.empty());
  f.rep().borrow = 0;
}

TEST_F(Visit, ListShrinkingDuringTheWalkSkipsThePositionsPastItsEnd) {
  Fixture f;
  fill(f, {"a", "b", "c", "d"});
  RecordingVisitor v;
  // The hook cannot capture anything, so it gets the model through the context pointer.
  v.context = &model_;
  // The first row's walk removes rows b and c: the borrow is free while a row is visited,
  // and the row being visited stays alive through the visit's own handle.
  v.during = [](RecordingVisitor& rec) {
    // The removal happens during the first visit only and leaves a and d. The walk must compare
    // each position with the current size, or positions 2 and 3 would be read past the end.
    if (rec.seen.size() == 1) static_cast<RowSourceRc*>(rec.context)->as<VecRowSource<CountedText>>().remove(1, 2);
  };
  EXPECT_EQ(repeater::visit_repeater<TextRow>(&f.rep(), 0, v.as_visitor()), kWalkContinue);
  EXPECT_EQ(v.seen, (Serials{1, 4})) << "position 1 now holds row d; positions 2 and 3 are gone";
  EXPECT_EQ(journal.drops, 2u);
}

TEST_F(Visit, SpanAndInstanceCountFromTheFirstRow) {
  Fixture f;
  fill(f, {"a", "b", "c"});
  f.rep().inner.first_row = 10;
  // The end is exclusive: first row 10 plus 3 entries gives 13.
  const DynamicSpan span = repeater::repeater_span(f.rep());
  EXPECT_EQ(span.start, 10u);
  EXPECT_EQ(span.end, 13u);
  InstanceWeak out;
  // A model row is turned into an entry index by taking off the first row: 11 - 10 = 1.
  repeater::repeater_instance(f.rep(), 11, &out);
  EXPECT_EQ(out.header(), f.instance(1));
  // 9 - 10 would wrap in unsigned arithmetic, so a row before the first one has to be turned away
  // like a row past the end.
  repeater::repeater_instance(f.rep(), 9, &out);  // outside: left as it was
  EXPECT_EQ(out.header(), f.instance(1));
}

// A row whose initialisation reads the repeater that holds it: it walks the rows and asks for
// their span, and records what it found.
struct ReadingRow : TextRow {
  struct Seen {
    i64 borrow;
    Serials walked;
    DynamicSpan span;
  };
  // init_instance is static and receives only the row's record, so the repeater and the results
  // have to be static as well.
  static inline RowRepeater* holder = nullptr;
  static inline std::vector<Seen> seen;
  static void init_instance(void* record) {
    TextRow::init_instance(record);
    RecordingVisitor v;
    EXPECT_EQ(repeater::visit_repeater<TextRow>(holder, 0, v.as_visitor()), kWalkContinue);
    // The borrow is recorded after the walk has ended, so a value of 1 also shows that the walk
    // gave its own borrow back.
    seen.push_back({holder->borrow, v.seen, repeater::repeater_span(*holder)});
  }
};

TEST_F(Visit, RowInitialisationMayWalkAndQueryItsOwnRepeater) {
  OwnerFixture<ReadingRow> f;
  ReadingRow::holder = &f.rep();
  ReadingRow::seen.clear();
  f.set_model(VecRowSource<CountedText>::make({text("a"), text("b"), text("c")}));
  EXPECT_NO_THROW(f.refresh()) << "the exclusive borrow must have ended before rows are initialised";
  ASSERT_EQ(ReadingRow::seen.size(), 3u);
  for (const ReadingRow::Seen& s : ReadingRow::seen) {
    EXPECT_EQ(s.borrow, 1) << "only the initialisation's own shared borrow is held";
    EXPECT_EQ(s.walked, (Serials{1, 2, 3})) << "every new row is in the list before any is initialised";
    EXPECT_EQ(s.span.start, 0u);
    EXPECT_EQ(s.span.end, 3u);
  }
  EXPECT_EQ(f.rep().borrow, 0);
  // Swapping with an empty vector frees the storage too. clear() would keep the capacity in the
  // static member beyond the end of the test.
  std::vector<ReadingRow::Seen>().swap(ReadingRow::seen);
}

}  // namespace
}  // namespace ui::test

#include "runtime/repeater/pair_iterator.h"

namespace ui::test {
namespace {

TEST(PairIterator, YieldsPairsWithTheBaseAddedThenNone) {
  const u64 pairs[] = {1, 10, 2, 20};
  const u64 base = 100;
  // The range ends one past the last number, and the base is held by address, so both arrays of
  // input must outlive the iterator.
  PairIterator it{pairs, pairs + 4, &base};
  // Four numbers make two pairs, so the hint counts pairs and not elements.
  EXPECT_EQ(kPairIteratorOps.size_hint(&it).upper, 2u);
  auto a = kPairIteratorOps.next(&it);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->first, 1u);
  // The base goes on the second number only: 10 + 100 = 110, while the first stays 1.
  EXPECT_EQ(a->second, 110u);
  ASSERT_TRUE(kPairIteratorOps.next(&it));
  EXPECT_FALSE(kPairIteratorOps.next(&it));
  EXPECT_FALSE(kPairIteratorOps.next(&it)) << "an exhausted iterator stays exhausted";
  const PairSizeHint h = kPairIteratorOps.size_hint(&it);
  EXPECT_EQ(h.lower, 0u);
  EXPECT_TRUE(h.has_upper);
}

}  // namespace
}  // namespace ui::test
