// The model callbacks of a repeater, borrow conflicts and the factories.
#include "tests/repeater/fixture.h"
#include "tests/support/stops.h"

namespace ui::test {
namespace {

using Fixture = OwnerFixture<TextRow>;

using test_support::stop_kind_of;

// 'c' clean with instance, 'd' dirty with instance, 'n' dirty without instance.
std::string pattern(Fixture& f) {
  std::string out;
  for (u64 i = 0; i < f.size(); ++i) {
    const RowRepeaterEntry& e = f.rep().inner.entries[i];
    // A missing instance is tested first, so such an entry reads 'n' whatever its dirty flag
    // holds.
    out += e.instance == nullptr ? 'n' : (e.dirty != 0 ? 'd' : 'c');
  }
  return out;
}

enum class Op { added, removed, reset };
// index and count are model rows as the tracker reports them, not list positions, and a reset
// ignores both. want_pattern has one letter for each entry left after the call, so its length also
// checks the size of the list.
struct NotifyCase {
  const char* name;
  Op op;
  u64 index;
  u64 count;
  u64 want_first;
  const char* want_pattern;
  bool want_dirty;
};

// A window of 4 clean entries standing for rows 10 to 13, as a list view keeps them.
class Notify : public RepeaterTest, public ::testing::WithParamInterface<NotifyCase> {};

// The callback is called directly and no refresh follows, so the expectations describe what the
// notification alone does to the entries, the first row and the mark.
TEST_P(Notify, MovesTheWindowAndMarksEntries) {
  const NotifyCase& c = GetParam();
  Fixture f;
  f.set_model(ProbeModel::make({"a", "b", "c", "d"}));
  f.refresh();
  // Moving first_row by hand after the refresh gives the four clean entries the row numbers 10 to
  // 13, although the model itself has only rows 0 to 3.
  f.rep().inner.first_row = 10;
  void* data = f.rep().listener.data;
  // The callbacks receive the address of the is_dirty member and must find the rest of the
  // repeater from it. The assertion ends the test before a wrong pointer is handed to them.
  ASSERT_EQ(data, &f.rep().is_dirty);
  switch (c.op) {
    case Op::added: RowRepeater::on_rows_added(data, c.index, c.count); break;
    case Op::removed: RowRepeater::on_rows_removed(data, c.index, c.count); break;
    case Op::reset: RowRepeater::on_model_reset(data); break;
  }
  EXPECT_EQ(f.rep().inner.first_row, c.want_first);
  EXPECT_EQ(pattern(f), c.want_pattern);
  EXPECT_EQ(f.rep().is_dirty.value, c.want_dirty);
  EXPECT_EQ(f.rep().borrow, 0);
}

constexpr u64 kMax = ~u64{0};
// Traced on the window 10 to 13: adding 4 rows at 8 covers rows 8 to 11, of which 10 and 11 fall
// in the window, so two empty entries come before the four old ones. Removing 4 rows at 8 takes
// entries 10 and 11, and the two left now start at row 8. Entries whose row number moves turn
// dirty, even when the count is 0 before the window. A range whose end wraps, such as 12 + kMax =
// 11, empties the list.
INSTANTIATE_TEST_SUITE_P(
    Repeater, Notify,
    ::testing::Values(NotifyCase{"added_before_window", Op::added, 2, 3, 13, "dddd", true},
                      NotifyCase{"added_none_before_window", Op::added, 2, 0, 10, "dddd", true},
                      NotifyCase{"added_across_first_row", Op::added, 8, 4, 10, "nndddd", true},
                      NotifyCase{"added_inside", Op::added, 11, 1, 10, "cnddd", true},
                      NotifyCase{"added_right_behind", Op::added, 14, 2, 10, "ccccnn", true},
                      NotifyCase{"added_further_behind", Op::added, 15, 1, 10, "cccc", false},
                      NotifyCase{"added_none_inside", Op::added, 11, 0, 10, "cccc", false},
                      NotifyCase{"added_wrapping_range", Op::added, kMax, 2, 10, "", true},
                      NotifyCase{"removed_before_window", Op::removed, 2, 3, 7, "dddd", true},
                      NotifyCase{"removed_none_before_window", Op::removed, 2, 0, 10, "dddd", true},
                      NotifyCase{"removed_across_first_row", Op::removed, 8, 4, 8, "dd", true},
                      NotifyCase{"removed_inside", Op::removed, 11, 2, 10, "cd", true},
                      NotifyCase{"removed_past_the_end_is_clipped", Op::removed, 12, 100, 10, "cc", true},
                      NotifyCase{"removed_behind", Op::removed, 14, 1, 10, "cccc", false},
                      NotifyCase{"removed_wrapping_range", Op::removed, 12, kMax, 10, "", true},
                      NotifyCase{"reset_keeps_first_row", Op::reset, 0, 0, 10, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no entry to drop here, but the mark must still be set: a clean refresh does not count
// rows, so rows the model has gained would otherwise go unseen.
TEST_F(RepeaterTest, ResetOnAnEmptyListStillMarksTheRepeater) {
  Fixture f;
  f.set_model(ProbeModel::make({}));
  f.refresh();
  RowRepeater::on_model_reset(f.rep().listener.data);
  EXPECT_TRUE(f.rep().is_dirty.value);
}

TEST_F(RepeaterTest, ModelThatLiesAboutItsRowsEndsConsistent) {
  // Notifications that disagree with the rows: the next refresh follows count_rows, and what
  // cannot be read gets the default value; nothing is read out of range.
  Fixture f;
  const RowSourceRc m = ProbeModel::make({"a", "b", "c"});
  f.set_model(m);
  f.refresh();
  ProbeModel& p = m.as<ProbeModel>();
  // The rows are swapped without telling the tracker, so the list still holds three entries when
  // the false reports arrive.
  p.rows = {"a"};
  p.tracker.notify_rows_removed(5, 7);   // rows that never were
  // The list grows from 3 to 7 entries, four of them without an instance. Only the refresh cuts it
  // back to the single row the model counts.
  p.tracker.notify_rows_added(1, 4);     // rows that are not there
  p.tracker.notify_row_changed(2);       // a row that no longer exists
  f.refresh();
  EXPECT_EQ(f.size(), 1u);
  EXPECT_EQ(texts_of(f), (std::vector<std::string>{"a"}));
  // More rows than can ever be held: a named stop, with the list and the borrow intact.
  EXPECT_EQ(stop_kind_of([&] { p.tracker.notify_rows_added(0, u64{1} << 60); }), StopKind::vec_alloc_failed);
  EXPECT_EQ(f.size(), 1u);
  EXPECT_EQ(f.rep().borrow, 0);
  // The model now counts 6 rows but can read only row 0, so five rows get the default text. The
  // reset after it is what makes the refresh count again.
  p.claimed = 6;
  p.tracker.notify_reset();
  f.refresh();
  EXPECT_EQ(texts_of(f), (std::vector<std::string>{"a", "", "", "", "", ""}));
}

// ---- Borrow conflicts ----

TEST_F(RepeaterTest, ModelNotifyingFromInsideARefreshStops) {
  Fixture f;
  const RowSourceRc m = ProbeModel::make({"a", "b"});
  // The hook runs inside read_row, while the refresh holds the list exclusively, so the row change
  // it reports cannot borrow the list.
  m.as<ProbeModel>().on_read = [](ProbeModel& p) { p.tracker.notify_row_changed(0); };
  f.set_model(m);
  EXPECT_EQ(stop_kind_of([&] { f.refresh(); }), StopKind::already_borrowed);
  EXPECT_EQ(f.rep().borrow, 0) << "the exclusive borrow is given back on the way out";
  m.as<ProbeModel>().on_read = nullptr;
}

TEST_F(RepeaterTest, DirtyRefreshUnderASharedBorrowStopsAndACleanOneDoesNot) {
  Fixture f;
  const RowSourceRc m = VecRowSource<CountedText>::make({text("a")});
  f.set_model(m);
  f.refresh();
  // The borrow word is 0 when free, counts readers when positive and is -1 while one holder has
  // the list exclusively.
  f.rep().borrow = 1;  // a reader holds the list
  f.refresh();         // clean: no borrow needed
  EXPECT_EQ(f.rep().borrow, 1);
  EXPECT_EQ(stop_kind_of([&] { m.as<VecRowSource<CountedText>>().push_back(text("b")); }), StopKind::already_borrowed);
  // The mark is set explicitly so that the next refresh takes the dirty path however far the
  // stopped push_back got.
  f.rep().set_dirty();
  EXPECT_EQ(stop_kind_of([&] { f.refresh(); }), StopKind::already_borrowed);
  f.rep().borrow = -1;  // an update in progress
  // Initialisation takes a shared borrow even for an empty instance list. An exclusive holder
  // therefore stops it, and with a different kind than a refresh that meets a reader.
  EXPECT_EQ(stop_kind_of([&] { repeater::init_repeater_instances<TextRow>(f.rep(), NewInstanceList()); }),
            StopKind::already_mutably_borrowed);
  f.rep().borrow = 0;
}

TEST_F(RepeaterTest, RowChangeOnALockedModelCellStops) {
  Fixture f;
  const RowSourceRc m = VecRowSource<CountedText>::make({text("a")});
  f.set_model(m);
  f.refresh();
  // A row change first has to consult the model cell, because a dirty model binding defers the
  // update. A cell that is locked at that moment stops it.
  f.rep().model.handle_word |= cell_word::kLocked;
  EXPECT_EQ(stop_kind_of([&] { m.as<VecRowSource<CountedText>>().set_row(0, text("b")); }),
            StopKind::with_formatted_message);
  // Only the lock bit is cleared; the other bits of the word are the cell's own state and must
  // survive.
  f.rep().model.handle_word &= ~cell_word::kLocked;
  EXPECT_EQ(f.rep().borrow, 0);
}

// ---- Factories ----

struct FailingRow : TextRow {
  // This create hides the one of TextRow and reports its error as a result. The factory has no way
  // to pass an error on, so it must turn it into a stop.
  static Result<InstanceHandle> create(InstanceWeak) { return std::unexpected(UiError::not_supported()); }
};

TEST_F(RepeaterTest, FactoryStops) {
  struct Case {
    const char* name;
    // A lambda without captures converts to this plain function pointer. Each case builds its own
    // fixture, since it damages the owner it works on.
    void (*run)();
    StopKind want;
  };
  const Case cases[] = {
      {"owner_self_reference_not_set",
       [] {
         Fixture f;
         f.owner().self_ref.set = 0;
         repeater::UseSite<Owner<TextRow>, TextRow>::factory(&f.word)();
       },
       StopKind::unwrap_none},
      {"owner_self_reference_empty",
       [] {
         Fixture f;
         f.owner().self_ref.self.reset();  // tag 1, no header: the row's create finds no parent
         repeater::UseSite<Owner<TextRow>, TextRow>::factory(&f.word)();
       },
       StopKind::unwrap_none},
      {"create_fails",
       [] {
         Fixture f;
         repeater::UseSite<Owner<TextRow>, FailingRow>::factory(&f.word)();
       },
       StopKind::unwrap_failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(stop_kind_of(c.run), c.want);
  }
}

TEST_F(RepeaterTest, FactoryGivesTheRowAWeakParentOnly) {
  Fixture f;
  // The owner holds the repeater, which holds its rows, so a strong reference from row to parent
  // would close a cycle and neither would ever be released. The counts are taken first to show
  // that one row adds exactly one weak reference.
  const u32 strong = f.handle.header()->strong, weak = f.handle.header()->weak;
  InstanceHandle row = repeater::UseSite<Owner<TextRow>, TextRow>::factory(&f.word)();
  EXPECT_EQ(f.handle.header()->strong, strong);
  EXPECT_EQ(f.handle.header()->weak, weak + 1);
  EXPECT_EQ(row.as<TextRow>().parent.header(), f.handle.header());
}

}  // namespace
}  // namespace ui::test
