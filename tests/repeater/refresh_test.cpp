// The repeater refresh, model tracking, row changes, initialisation and write-back.
#include "platform/text/strings.h"
#include "tests/repeater/fixture.h"
#include "tests/support/stops.h"

namespace ui::test {
namespace {

using Fixture = OwnerFixture<TextRow>;
using Events = std::vector<std::string>;

ProbeModel& probe(const RowSourceRc& m) { return m.as<ProbeModel>(); }
VecRowSource<CountedText>& vec(const RowSourceRc& m) { return m.as<VecRowSource<CountedText>>(); }

class Refresh : public RepeaterTest {};

TEST_F(Refresh, CreatesEachRowBeforeTheNextAndInitialisesAfterwards) {
  Fixture f;
  f.set_model(VecRowSource<CountedText>::make({text("a"), text("b"), text("c")}));
  f.refresh();
  // The number after "create" counts creations since the journal was last cleared, while the one
  // after "update" and "init" is the row index. The refresh works in two passes: each row is
  // created and given its data in turn, and the new rows are initialised once the whole list
  // stands.
  EXPECT_EQ(journal.events, (Events{"create 1", "update 0 a", "create 2", "update 1 b", "create 3", "update 2 c",
                                    "init 0", "init 1", "init 2"}));
  EXPECT_EQ(f.size(), 3u);
  EXPECT_EQ(f.rep().borrow, 0);
  EXPECT_FALSE(f.rep().is_dirty.value);
  for (u64 i = 0; i < 3; ++i) {
    EXPECT_EQ(f.rep().inner.entries[i].dirty, 0);
    EXPECT_EQ(f.row(i).row_index.value, static_cast<i32>(i)) << "the row number equals the entry index";
  }
}

TEST_F(Refresh, CleanRepeaterCountsNothingAndAllocatesNothing) {
  Fixture f;
  const RowSourceRc m = ProbeModel::make({"a", "b"});
  f.set_model(m);
  f.refresh();
  const u64 counts = probe(m).count_calls, reads = probe(m).read_calls;
  journal.clear();
  // The scope opens after the journal is cleared, so it measures the second refresh alone. That
  // refresh must return on the clean mark before it asks the model anything.
  memory::CounterScope scope;
  f.refresh();
  EXPECT_EQ(scope.allocations_made(), 0u);
  EXPECT_EQ(probe(m).count_calls, counts);
  EXPECT_EQ(probe(m).read_calls, reads);
  EXPECT_TRUE(journal.events.empty());
  EXPECT_EQ(f.rep().borrow, 0);
}

TEST_F(Refresh, GrowingCreatesOnlyTheNewRows) {
  Fixture f;
  const RowSourceRc m = VecRowSource<CountedText>::make({text("a"), text("b"), text("c")});
  f.set_model(m);
  f.refresh();
  journal.clear();
  // Index 3 is the end of the list, which still counts as touching it: two entries without
  // instance are appended and the three old ones stay clean. The creation count starts at 1 again
  // because the journal was cleared.
  vec(m).insert(3, {text("d"), text("e")});
  EXPECT_TRUE(f.rep().is_dirty.value);
  f.refresh();
  EXPECT_EQ(journal.events, (Events{"create 1", "update 3 d", "create 2", "update 4 e", "init 3", "init 4"}));
}

TEST_F(Refresh, ShrinkingReleasesTheTailAndKeepsTheRest) {
  Fixture f;
  const RowSourceRc m = VecRowSource<CountedText>::make({text("a"), text("b"), text("c"), text("d"), text("e")});
  f.set_model(m);
  f.refresh();
  const u64 first_serial = f.row(0).serial;
  journal.clear();
  // This takes rows 2 to 4 out of 5. The notification itself erases the entries, so the drops are
  // checked before the refresh runs.
  vec(m).remove(2, 3);
  EXPECT_EQ(journal.drops, 3u) << "removed entries release their instances at once";
  f.refresh();
  EXPECT_EQ(f.size(), 2u);
  EXPECT_EQ(f.row(0).serial, first_serial);
  EXPECT_EQ(journal.updates, 0u) << "entries 0 and 1 were clean";
}

TEST_F(Refresh, InsertInTheMiddleRecreatesNothingElse) {
  Fixture f;
  const RowSourceRc m = VecRowSource<CountedText>::make({text("a"), text("b"), text("c")});
  f.set_model(m);
  f.refresh();
  // A serial belongs to one instance, so finding it again at another position proves that the
  // instance was moved and not rebuilt.
  const u64 s0 = f.row(0).serial, s1 = f.row(1).serial, s2 = f.row(2).serial;
  journal.clear();
  // The insertion moves b from 1 to 2 and c from 2 to 3. Their entries keep their instances but
  // turn dirty, and the refresh gives them new data and numbers while it creates only x.
  vec(m).insert(1, {text("x")});
  f.refresh();
  EXPECT_EQ(journal.creates, 1u);
  EXPECT_EQ(texts_of(f), (std::vector<std::string>{"a", "x", "b", "c"}));
  EXPECT_EQ(f.row(0).serial, s0);
  EXPECT_EQ(f.row(2).serial, s1);
  EXPECT_EQ(f.row(3).serial, s2);
  EXPECT_EQ(f.row(3).row_index.value, 3) << "rows behind the insertion get their new numbers";
}

TEST_F(Refresh, WithoutModelEmptiesTheList) {
  Fixture f;
  f.set_model(VecRowSource<CountedText>::make({text("a"), text("b")}));
  f.refresh();
  f.set_model(RowSourceRc());
  // With an empty model handle there is nothing to count, and the refresh releases both rows
  // instead of keeping the old ones.
  f.refresh();
  EXPECT_EQ(f.size(), 0u);
  EXPECT_EQ(journal.drops, 2u);
}

TEST_F(Refresh, EmptyModelNeverCallsTheFactory) {
  Fixture f;
  f.set_model(VecRowSource<CountedText>::make({}));
  f.refresh();
  // The first refresh takes the dirty path and the second the clean one; neither may create a row.
  f.refresh();
  EXPECT_EQ(journal.creates, 0u);
}

TEST_F(Refresh, MissingRowValueGivesTheDefault) {
  Fixture f;
  const RowSourceRc m = ProbeModel::make({"a"});
  // claimed changes what the model counts but not what it can read. Rows 1 and 2 are therefore
  // created all the same, with the default text.
  probe(m).claimed = 3;  // the model claims rows it cannot read
  f.set_model(m);
  f.refresh();
  EXPECT_EQ(texts_of(f), (std::vector<std::string>{"a", "", ""}));
}

// ---- Row changes ----

TEST_F(Refresh, ChangedRowIsUpdatedInPlace) {
  Fixture f;
  const RowSourceRc m = VecRowSource<CountedText>::make({text("a"), text("b")});
  f.set_model(m);
  f.refresh();
  const u64 serial = f.row(1).serial;
  journal.clear();
  // The update runs inside this call, with no refresh: the model binding is clean and the list is
  // free. The row is neither created nor initialised again, so "update" is the only event.
  vec(m).set_row(1, text("B"));
  EXPECT_EQ(journal.events, (Events{"update 1 B"}));
  EXPECT_EQ(f.row(1).serial, serial);
  EXPECT_FALSE(f.rep().is_dirty.value);
}

TEST_F(Refresh, ChangedRowsOutsideTheListChangeNothing) {
  Fixture f;
  const RowSourceRc m = ProbeModel::make({"a", "b"});
  f.set_model(m);
  f.refresh();
  journal.clear();
  // Row 2 is the first one past the list. The largest u64 shows that the index check does not wrap
  // back into it.
  for (const u64 row : {u64{2}, u64{100}, ~u64{0}}) probe(m).tracker.notify_row_changed(row);
  EXPECT_TRUE(journal.events.empty());
  EXPECT_FALSE(f.rep().is_dirty.value);
}

// Binds the repeater's model cell to a second cell that holds the model, so a test can make the
// binding dirty or switch models behind it. The closure is a plain function that finds the holder
// through the global g_model_holder, so only the BoundModel made last is in effect.
struct BoundModel {
  ModelHolder holder;
  BoundModel(Fixture& f, RowSourceRc m) {
    // The global is set before the binding is installed, so it is there when the closure first
    // runs.
    g_model_holder = &holder;
    PropertyCell<RowSourceRc>::set_model(&holder.source, std::move(m));
    install_closure_binding<RowSourceRc>(&f.rep().model, f.handle.downgrade(), &model_closure);
  }
  // Makes the model binding dirty without changing the model object.
  void touch() { runtime::notify_dependents(&holder.source.handle_word); }
};

TEST_F(Refresh, RowChangeWhileTheModelBindingIsDirtyIsNotLost) {
  Fixture f;
  const RowSourceRc m = VecRowSource<CountedText>::make({text("a"), text("b")});
  BoundModel bound(f, m);
  f.refresh();
  journal.clear();
  // The order matters: the binding must already be dirty when the row changes. The repeater cannot
  // know then whether its model is still the right one, so it marks the entry and does not read
  // the row.
  bound.touch();
  vec(m).set_row(0, text("A"));
  EXPECT_TRUE(journal.events.empty()) << "the row waits for the next refresh";
  EXPECT_EQ(f.rep().inner.entries[0].dirty, 1);
  EXPECT_TRUE(f.rep().is_dirty.value) << "the repeater itself must be marked, or the change is lost";
  f.refresh();  // the binding gives the same model: no reset
  EXPECT_EQ(journal.events, (Events{"update 0 A"}));
  EXPECT_EQ(journal.creates, 0u);
}

// The repeater whose update the probe model's read hook reaches into.
RowRepeater* g_updating = nullptr;

TEST_F(Refresh, ChangeReportedWhileTheUpdateRunsIsSeenByTheNextRefresh) {
  Fixture f;
  const RowSourceRc m = ProbeModel::make({"a", "b"});
  g_updating = &f.rep();
  // While the update reads row 1, row 0 (already given its data) changes and is reported the
  // way a deferred row change is: its entry and the repeater are marked dirty.
  probe(m).on_read = [](ProbeModel& p) {
    // Read 1 fetches row 0 and read 2 fetches row 1. By then row 0 has taken "a", so its change
    // comes too late for this update.
    if (p.read_calls != 2) return;
    p.rows[0] = "A";
    // The marks are set by hand, because a notification sent from within the update would stop on
    // the exclusive borrow.
    g_updating->inner.entries[0].dirty = 1;
    // A refresh that cleared the repeater's mark only after its row loop would wipe out this one,
    // and row 0 would show "a" for good.
    g_updating->set_dirty();
  };
  f.set_model(m);
  f.refresh();
  probe(m).on_read = nullptr;
  EXPECT_EQ(texts_of(f), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(f.rep().is_dirty.value) << "the mark made during the update must outlive the refresh";
  journal.clear();
  f.refresh();
  EXPECT_EQ(journal.events, (Events{"update 0 A"}));
  EXPECT_EQ(texts_of(f), (std::vector<std::string>{"A", "b"}));
  EXPECT_FALSE(f.rep().is_dirty.value);
}

// ---- Model tracking ----

TEST_F(Refresh, ModelWrittenIntoTheCellIsNoticedAndTheListenerMoves) {
  Fixture f;
  const RowSourceRc first = VecRowSource<CountedText>::make({text("a")});
  const RowSourceRc second = VecRowSource<CountedText>::make({text("x"), text("y")});
  f.set_model(first);
  f.refresh();
  f.set_model(second);  // no binding on the cell
  f.refresh();
  EXPECT_EQ(texts_of(f), (std::vector<std::string>{"x", "y"}));
  // The repeater has a single listener node, so following the second model means taking the node
  // off the first one's tracker. Otherwise the old model could still mark or update rows that no
  // longer belong to it.
  EXPECT_EQ(vec(first).tracker().listener_count(), 0u);
  EXPECT_TRUE(vec(second).tracker().has_listener(&f.rep().listener));
  journal.clear();
  vec(second).set_row(1, text("Y"));
  EXPECT_EQ(journal.events, (Events{"update 1 Y"})) << "the new model's changes arrive";
  vec(first).set_row(0, text("A"));
  EXPECT_EQ(journal.events.size(), 1u) << "the old model's do not";
}

TEST_F(Refresh, BindingGivingTheSameModelKeepsEverything) {
  Fixture f;
  const RowSourceRc m = VecRowSource<CountedText>::make({text("a"), text("b")});
  BoundModel bound(f, m);
  f.refresh();
  const u64 serial = f.row(0).serial;
  bound.touch();
  // The same object through another table still counts as the same model.
  PropertyCell<RowSourceRc>::set_model(&bound.holder.source, m.with_operations(m.operations()));
  f.refresh();
  // An equal serial shows that the row was kept. The two creations counted below are those of the
  // first refresh, since the journal is not cleared in this test.
  EXPECT_EQ(f.row(0).serial, serial);
  EXPECT_FALSE(f.rep().is_dirty.value);
  EXPECT_EQ(journal.creates, 2u);
}

TEST_F(Refresh, BindingSwitchingModelsRebuildsInOneRefresh) {
  Fixture f;
  const RowSourceRc a = VecRowSource<CountedText>::make({text("a"), text("b")});
  BoundModel bound(f, a);
  f.refresh();
  journal.clear();
  PropertyCell<RowSourceRc>::set_model(&bound.holder.source, VecRowSource<CountedText>::make({text("z")}));
  // One refresh has to evaluate the binding, see that the model is another object, drop the two
  // old rows and build the new one. Old instances are not reused for the new model.
  f.refresh();
  EXPECT_EQ(journal.drops, 2u);
  EXPECT_EQ(journal.events, (Events{"create 1", "update 0 z", "init 0"}));
  // An empty handle is a valid value of the binding. The repeater then follows no model and its
  // list must empty as well.
  PropertyCell<RowSourceRc>::set_model(&bound.holder.source, RowSourceRc());
  f.refresh();
  EXPECT_EQ(f.size(), 0u);
  EXPECT_FALSE(f.rep().listener.is_linked()) << "the empty tracker only takes the node out";
}

// ---- Initialisation and write-back ----

TEST_F(Refresh, DefaultPostCreationStepStopsOnARowWithoutSelfReference) {
  OwnerFixture<IntRow> f;
  f.set_model(VecRowSource<i32>::make({7}));
  f.refresh();
  EXPECT_EQ(f.row(0).row_data.value, 7);
  // A new row whose self reference is not set stops its initialisation.
  f.row(0).self_ref.set = 0;
  NewInstanceList list;
  list.push_back(0);
  list.push_back(5);  // past the end: skipped
  EXPECT_STOP(StopKind::unwrap_none, repeater::init_repeater_instances<IntRow>(f.rep(), std::move(list)));
  EXPECT_EQ(f.rep().borrow, 0) << "the shared borrow is given back on the way out";
  // The flag was cleared by hand, so it is put back before the fixture releases the row.
  f.row(0).self_ref.set = 1;
}

TEST_F(Refresh, WriteBackGoesToTheModelOnlyForRowsItHas) {
  Fixture f;
  const RowSourceRc m = ProbeModel::make({"a", "b"});
  f.set_model(m);
  f.refresh();
  repeater::set_repeater_row_data<TextRow>(f.rep(), 1, text("B"));
  const i32 minus_one = -1;
  // An index of -1 widens to i64 and becomes 2^64 - 1 as u64, far beyond the two rows, so the
  // range check alone turns it away.
  repeater::set_repeater_row_data<TextRow>(f.rep(), static_cast<u64>(static_cast<i64>(minus_one)), text("bad"));
  // Row 2 is the first index the model does not have, so this checks the edge of the range.
  repeater::set_repeater_row_data<TextRow>(f.rep(), 2, text("bad"));
  ASSERT_EQ(probe(m).writes.size(), 1u);
  EXPECT_EQ(probe(m).writes[0], (std::pair<u64, std::string>{1, "B"}));
  f.set_model(RowSourceRc());
  repeater::set_repeater_row_data<TextRow>(f.rep(), 0, text("dropped"));  // no model: dropped
}

// ---- Release ----

TEST_F(Refresh, ReleasingTheOwnerUnlinksAndReleasesEverything) {
  // The model is declared outside the block so that its tracker can still be asked once the owner
  // is gone. A node left linked there would point into released memory.
  const RowSourceRc m = VecRowSource<CountedText>::make({text("a"), text("b")});
  {
    Fixture f;
    f.set_model(m);
    f.refresh();
    EXPECT_EQ(vec(m).tracker().listener_count(), 1u);
  }
  EXPECT_EQ(vec(m).tracker().listener_count(), 0u);
  EXPECT_EQ(journal.drops, 2u);
}

TEST_F(Refresh, ModelGoingFirstLeavesTheRepeaterSafe) {
  Fixture f;
  {
    RowSourceRc m = VecRowSource<CountedText>::make({text("a")});
    f.set_model(m);
    f.refresh();
    // The model has three holders: the local m, the followed handle and the model cell. With the
    // last two reset, the end of the block destroys the model while the listener is still linked
    // to its tracker.
    f.rep().followed_model.reset();  // a model that dies while followed (an owner bug elsewhere)
    f.rep().model.value.reset();
  }
  EXPECT_FALSE(f.rep().listener.is_linked()) << "the dying tracker took the node out";
}

}  // namespace
}  // namespace ui::test

namespace ui::test {
namespace {

// Bindings that read a model through its tracker depend on what they tracked.
RowSourceRc* g_tracked = nullptr;
i32 count_closure(InstanceHandle) {
  // Tracking registers the binding that is being evaluated, so it has to happen inside the
  // closure. Without it the value would be computed once and never turn dirty.
  models::track_row_count(g_tracked->change_tracker());
  return static_cast<i32>(g_tracked->count_rows());
}
CountedText row0_closure(InstanceHandle) {
  // Only row 0 is registered, so this binding does not depend on the row count.
  models::track_row(g_tracked->change_tracker(), 0);
  CountedText t;
  g_tracked->read_row(0, &t);
  return t;
}

TEST_F(RepeaterTest, TrackedReadsFollowTheModel) {
  RowSourceRc m = VecRowSource<CountedText>::make({text("a")});
  g_tracked = &m;
  InstanceHandle owner = make_instance(Owner<TextRow>{});
  PropertyCell<i32> count;
  PropertyCell<CountedText> first;
  install_closure_binding<i32>(&count, owner.downgrade(), &count_closure);
  install_closure_binding<CountedText>(&first, owner.downgrade(), &row0_closure);
  // The first reads are needed: they evaluate the closures and thereby register the dependencies
  // that the later changes must reach.
  EXPECT_EQ(count.get(), 1);
  EXPECT_EQ(first.get(), "a");
  auto& rows = m.as<VecRowSource<CountedText>>();
  rows.set_row(0, text("b"));
  // The dirty flag is read directly, because get() would evaluate the binding again and hide
  // whether it had been marked.
  EXPECT_EQ(count.binding()->dirty, 0) << "a changed row does not change the count";
  EXPECT_EQ(first.get(), "b");
  // The count goes from 1 to 2, and this time the count binding has to be evaluated again.
  rows.push_back(text("c"));
  EXPECT_EQ(count.get(), 2);
  // The empty tracker registers nothing and answers nothing.
  models::track_row_count(models::empty_tracker());
  models::track_row(models::empty_tracker(), 3);
}

}  // namespace
}  // namespace ui::test

namespace ui::test {
namespace {

// A record that releases its fields in declared order resets its repeater before the fields
// after it; the repeater's destructor then finds nothing left, and the model's listener is gone.
TEST_F(Refresh, ResetReleasesRowsModelAndListenerOnceAndTheDestructorAfterItDoesNothing) {
  Fixture f;
  const RowSourceRc m = VecRowSource<CountedText>::make({text("a"), text("b")});
  f.set_model(m);
  f.refresh();
  ASSERT_EQ(f.size(), 2u);
  const u64 drops = journal.drops;
  // reset() has to release the rows, take the listener out of the tracker and give up both model
  // references, all while the repeater object itself lives on.
  f.rep().reset();
  EXPECT_EQ(journal.drops, drops + 2) << "both rows released";
  EXPECT_EQ(f.size(), 0u);
  EXPECT_FALSE(f.rep().listener.is_linked());
  // The one reference left is the local m.
  EXPECT_EQ(m.box()->strong, 1u) << "the cell's and the followed counts of the model are released";
  vec(m).insert(0, {text("c")});  // reaches no repeater
  // The second call stands for the destructor that runs after a reset: it must find nothing to
  // release, so the drop count stays where it was.
  f.rep().reset();
  EXPECT_EQ(journal.drops, drops + 2);
}

}  // namespace
}  // namespace ui::test
