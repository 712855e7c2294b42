/*
 * Pins down the order of steps inside a cell's read and write, the meaning of the lock bit, and
 * which writes count as a change. A recording binding logs each operation together with the cell's
 * lock state, controlled by globals that SetUp resets before each test. Dependents are observed
 * through a second binding that has read the cell: it becomes dirty when the cell notifies. The
 * later tests use that probe to compare values type by type, then check counting, allocation and
 * moves. A probe must be read once after it is installed, or it has no dependency to be notified
 * through.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/text/strings.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

using testing_support::LeakChecked;
using testing_support::make_component;

// A recording binding kind: its operations append to a log, so the order of a cell operation's
// steps can be checked against the cell's lock bit at each step.
std::vector<std::string> g_log;
// The cell whose lock state is logged. It is not cleared when that cell dies, only by SetUp.
PropertyCell<i32>* g_cell = nullptr;
// True means the binding takes the write and stays installed; false lets the write remove it.
bool g_filter_answer = false;
// Zero keeps the binding after an evaluation; 1 asks the cell to remove it once the value is
// stored.
u64 g_evaluate_code = 0;
i32 g_evaluated_value = 0;

std::string lock_state() { return g_cell != nullptr && g_cell->is_locked() ? "locked" : "unlocked"; }

// The result goes out through slot, while the return value only tells the cell what to do with the
// binding.
u64 log_evaluate(BindingBox*, void* slot) {
  g_log.push_back("evaluate " + lock_state());
  *static_cast<i32*>(slot) = g_evaluated_value;
  return g_evaluate_code;
}
void log_drop(BindingBox* box) {
  g_log.push_back("drop");
  // The box must really be freed here, and as the Table holder that install_table_binding created.
  properties::drop_holder<ClosureBindingBox::Table>(box);
}
bool log_filter(BindingBox*, const void* v) {
  g_log.push_back("filter " + std::to_string(*static_cast<const i32*>(v)) + " " + lock_state());
  return g_filter_answer;
}
// Boxes are given the address of this table, so it has static storage and outlives them all.
constexpr BindingOps kLogOps{&log_evaluate, &log_drop, &refuse_binding, &log_filter};

// A dependent that counts how often it was marked: a binding reading the cell under test.
struct Watcher {
  PropertyCell<i32> source;
  PropertyCell<i32> copy;
  int evaluations = 0;
};
// The read of source is what registers copy as its dependent.
i32 copy_source(InstanceHandle self) {
  auto& w = self.as<Watcher>();
  ++w.evaluations;
  return PropertyCell<i32>::get_i32(&w.source);
}

class Cells : public LeakChecked {
 protected:
  void SetUp() override {
    g_log.clear();
    g_cell = nullptr;
    g_filter_answer = false;
    g_evaluate_code = 0;
    g_evaluated_value = 0;
  }
  // The reference is empty because none of the logging operations needs a component.
  void install_logging(PropertyCell<i32>* cell) {
    g_cell = cell;
    install_table_binding(cell, InstanceWeak(), &kLogOps);
  }
};

TEST_F(Cells, NewCellHasEmptyWordAndDefaultValue) {
  PropertyCell<i32> i;
  PropertyCell<CountedText> t;
  PropertyCell<RowSourceRc> m;
  PropertyCell<Image> img;
  // A zero word means no binding, no lock bit and nothing linked to the cell.
  EXPECT_EQ(i.handle_word, 0u);
  EXPECT_EQ(PropertyCell<i32>::get_i32(&i), 0);
  EXPECT_TRUE(PropertyCell<CountedText>::get_shared(&t).empty());
  EXPECT_FALSE(PropertyCell<RowSourceRc>::get_model(&m).has_model());
  EXPECT_TRUE(PropertyCell<Image>::read_image_inline(&img).is_none());
}

TEST_F(Cells, WriteAsksFilterLockedThenRemovesThenStoresThenNotifies) {
  InstanceHandle w = make_component<Watcher>();
  auto& rec = w.as<Watcher>();
  install_closure_binding<i32>(&rec.copy, w.downgrade(), &copy_source);
  install_logging(&rec.source);
  // Reading copy evaluates source as well, which adds a log entry; that is why the log is cleared
  // before the write under test.
  EXPECT_EQ(PropertyCell<i32>::get_i32(&rec.copy), 0);  // copy depends on source now
  g_log.clear();
  PropertyCell<i32>::set_i32(&rec.source, 7);
  // The filter sees the incoming value while the cell is locked. It declines, so the binding is
  // dropped before 7 is stored.
  EXPECT_EQ(g_log, (std::vector<std::string>{"filter 7 locked", "drop"}));
  EXPECT_EQ(rec.source.binding(), nullptr);
  EXPECT_EQ(rec.source.value, 7);
  EXPECT_EQ(rec.copy.binding()->dirty, 1) << "a change notifies";
}

TEST_F(Cells, WriteOfEqualValueStillRemovesTheBindingButNotifiesNobody) {
  InstanceHandle w = make_component<Watcher>();
  auto& rec = w.as<Watcher>();
  install_closure_binding<i32>(&rec.copy, w.downgrade(), &copy_source);
  install_logging(&rec.source);
  // Evaluation leaves 4 in the cell, so the write of 4 below is equal to the stored value even
  // though it ends the binding.
  g_evaluated_value = 4;
  EXPECT_EQ(PropertyCell<i32>::get_i32(&rec.copy), 4);
  ASSERT_EQ(rec.copy.binding()->dirty, 0);
  g_log.clear();
  PropertyCell<i32>::set_i32(&rec.source, 4);
  EXPECT_EQ(g_log, (std::vector<std::string>{"filter 4 locked", "drop"}));
  EXPECT_EQ(rec.source.binding(), nullptr);
  EXPECT_EQ(rec.copy.binding()->dirty, 0) << "equal value: no notification";
}

TEST_F(Cells, WriteThatTheFilterTakesKeepsTheBindingAndComparesWithTheLastValue) {
  PropertyCell<i32> c;
  install_logging(&c);
  g_filter_answer = true;
  PropertyCell<i32>::set_i32(&c, 3);
  EXPECT_NE(c.binding(), nullptr);
  EXPECT_EQ(c.value, 3) << "the value is stored in the cell as well";
  // The cell is not brought up to date first: the dirty binding was never evaluated.
  EXPECT_EQ(g_log, (std::vector<std::string>{"filter 3 locked"}));
}

TEST_F(Cells, ReadEvaluatesADirtyBindingOnceWithTheCellLocked) {
  PropertyCell<i32> c;
  install_logging(&c);
  g_evaluated_value = 9;
  EXPECT_EQ(PropertyCell<i32>::get_i32(&c), 9);
  // The first read left the box clean, so this one returns the stored 9 and adds nothing to the
  // log.
  EXPECT_EQ(PropertyCell<i32>::get_i32(&c), 9);
  EXPECT_EQ(g_log, (std::vector<std::string>{"evaluate locked"}));
  EXPECT_FALSE(c.is_locked());
}

TEST_F(Cells, EvaluationAskingForRemovalLeavesItsValueAndNoBinding) {
  PropertyCell<i32> c;
  install_logging(&c);
  g_evaluated_value = 5;
  g_evaluate_code = 1;
  EXPECT_EQ(PropertyCell<i32>::get_i32(&c), 5);
  // The evaluation runs to its end before the drop, so the box is never freed while its own
  // operation is running.
  EXPECT_EQ(g_log, (std::vector<std::string>{"evaluate locked", "drop"}));
  EXPECT_EQ(c.binding(), nullptr);
  EXPECT_EQ(PropertyCell<i32>::get_i32(&c), 5);
  EXPECT_EQ(g_log.size(), 2u) << "nothing evaluates any more";
}

struct SelfReader {
  PropertyCell<i32> cell;
};
// The addition is never reached: the cell is locked during evaluation, so the inner read stops.
i32 read_own_cell(InstanceHandle self) { return PropertyCell<i32>::get_i32(&self.as<SelfReader>().cell) + 1; }

TEST_F(Cells, BindingThatReadsItsOwnCellStopsAndLeavesTheCellUsable) {
  InstanceHandle h = make_component<SelfReader>();
  auto& rec = h.as<SelfReader>();
  install_closure_binding<i32>(&rec.cell, h.downgrade(), &read_own_cell);
  const auto stop = test_support::stop_of([&] { PropertyCell<i32>::get_i32(&rec.cell); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->kind, StopKind::with_formatted_message);
  EXPECT_EQ(stop->message, panic::kLockedCellMessage);
  EXPECT_FALSE(rec.cell.is_locked()) << "unwinding unlocks";
  // Staying dirty means a later read evaluates again instead of returning a value that was never
  // finished.
  EXPECT_EQ(rec.cell.binding()->dirty, 1) << "an interrupted evaluation stays dirty";
  PropertyCell<i32>::set_i32(&rec.cell, 2);  // the write removes the binding
  EXPECT_EQ(PropertyCell<i32>::get_i32(&rec.cell), 2);
}

TEST_F(Cells, EveryOperationOnALockedCellStops) {
  PropertyCell<i32> c;
  // Sets the bit by hand to stand for an operation in progress. It has to be cleared again before
  // the cell is destroyed.
  c.handle_word |= cell_word::kLocked;
  EXPECT_THROW(PropertyCell<i32>::get_i32(&c), Stop);
  EXPECT_THROW(PropertyCell<i32>::set_i32(&c, 1), Stop);
  EXPECT_THROW(c.update(), Stop);
  c.handle_word = 0;
}

// A binding that replaces or removes its own binding while it runs would free the box under
// evaluation; both stop instead.
struct SelfReplacer {
  PropertyCell<i32> cell;
};
// Never runs in the test below, because installing it on the locked cell stops first.
i32 constant_one(InstanceHandle) { return 1; }
i32 replace_own_binding(InstanceHandle self) {
  auto& r = self.as<SelfReplacer>();
  install_closure_binding<i32>(&r.cell, self.downgrade(), &constant_one);
  return 0;
}
i32 remove_own_binding(InstanceHandle self) {
  runtime::remove_binding(&self.as<SelfReplacer>().cell.handle_word);
  return 0;
}

TEST_F(Cells, BindingThatReplacesOrRemovesItselfWhileRunningStops) {
  for (auto closure : {&replace_own_binding, &remove_own_binding}) {
    InstanceHandle h = make_component<SelfReplacer>();
    auto& r = h.as<SelfReplacer>();
    install_closure_binding<i32>(&r.cell, h.downgrade(), closure);
    EXPECT_THROW((void)PropertyCell<i32>::get_i32(&r.cell), Stop);
    EXPECT_FALSE(r.cell.is_locked());
    // The box is still linked after the stop, so the cell goes on owning it and frees it with the
    // component.
    EXPECT_NE(r.cell.binding(), nullptr) << "the binding under evaluation survived";
  }
}

TEST_F(Cells, PairingWithALockedCellStops) {
  PropertyCell<i32> a, b;
  b.handle_word |= cell_word::kLocked;
  EXPECT_THROW(PropertyCell<i32>::pair_two_way_i32(&a, &b), Stop);
  b.handle_word = 0;
  // Both cells must be checked before either is changed, otherwise a would be left half of a pair.
  // The second half of the test swaps the roles.
  EXPECT_EQ(a.handle_word, 0u) << "nothing was linked";
  a.handle_word |= cell_word::kLocked;
  EXPECT_THROW(PropertyCell<i32>::pair_two_way_i32(&a, &b), Stop);
  a.handle_word = 0;
  EXPECT_EQ(b.handle_word, 0u);
}

// ---- Change detection by value type ----

template <class T>
struct WriteCase {
  const char* name;
  T initial;
  T written;
  bool notifies;
};

// Counts notifications with a binding that reads the cell; returns whether it was marked.
template <class T>
struct Probe {
  PropertyCell<T> cell;
  PropertyCell<i32> reader;
};
// The result is constant because only the read matters: it makes reader a dependent of the cell.
template <class T>
i32 read_probe(InstanceHandle self) {
  (void)self.as<Probe<T>>().cell.get();
  return 0;
}

// The initial value is set before the reader is installed, so it cannot mark it. Reading then
// clears the dirty flag and records the dependency, after which only the second write can set the
// flag again. The reader is not read afterwards, since that would clear the answer.
template <class T>
bool write_notifies(T initial, T written) {
  InstanceHandle h = make_component<Probe<T>>();
  auto& p = h.as<Probe<T>>();
  p.cell.set(std::move(initial));
  install_closure_binding<i32>(&p.reader, h.downgrade(), &read_probe<T>);
  (void)p.reader.get();
  p.cell.set(std::move(written));
  return p.reader.binding()->dirty == 1;
}

const f32 kNaN = std::numeric_limits<f32>::quiet_NaN();

TEST_F(Cells, FloatsCompareByIeeeEquality) {
  const WriteCase<f32> cases[] = {
      {"same", 1.5f, 1.5f, false},
      {"different", 1.5f, 2.5f, true},
      {"nan_over_nan_always_notifies", kNaN, kNaN, true},
      {"negative_zero_over_zero_is_equal", 0.0f, -0.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(write_notifies<f32>(c.initial, c.written), c.notifies);
  }
}

TEST_F(Cells, RecordsCompareFieldByField) {
  EXPECT_FALSE(write_notifies<F32x4>({1, 2, 3, 4}, {1, 2, 3, 4}));
  EXPECT_TRUE(write_notifies<F32x4>({1, 2, 3, 4}, {1, 2, 3, 5}));
  // One NaN field makes the whole record unequal, even though the other three match.
  EXPECT_TRUE(write_notifies<F32x4>({1, kNaN, 3, 4}, {1, kNaN, 3, 4}));
  EXPECT_FALSE(write_notifies<DateTriple>({1, 1, 2024}, {1, 1, 2024}));
  EXPECT_TRUE(write_notifies<DateTriple>({1, 1, 2024}, {1, 2, 2024}));
  EXPECT_FALSE(write_notifies<Color>(Color::from_argb(0xFF102030), Color::from_argb(0xFF102030)));
  // Only the alpha byte differs, so alpha takes part in the comparison.
  EXPECT_TRUE(write_notifies<Color>(Color::from_argb(0xFF102030), Color::from_argb(0xFE102030)));
  EXPECT_FALSE(write_notifies<bool>(true, true));
  EXPECT_TRUE(write_notifies<u64>(1000, 1001));
}

TEST_F(Cells, EqualTextIsReleasedAndTheOldObjectKept) {
  PropertyCell<CountedText> c;
  PropertyCell<CountedText>::set_string(&c, strings::from_slice("same"));
  CountedHeader* kept = c.value.header();
  // Same characters in a separate object, so the test can tell which of the two the cell keeps.
  CountedText other = strings::from_slice("same");
  CountedHeader* other_header = other.header();
  EXPECT_EQ(other_header->count, 1);
  // Raises the count to 2, so that releasing the written text brings it to 1 instead of freeing
  // the header that is inspected below.
  CountedText extra = other;  // observe the count of the written object
  PropertyCell<CountedText>::set_string(&c, std::move(other));
  EXPECT_EQ(c.value.header(), kept);
  EXPECT_EQ(other_header->count, 1) << "the new text was released";
  EXPECT_FALSE(write_notifies<CountedText>(strings::from_slice("ab"), strings::from_slice("ab")));
  EXPECT_TRUE(write_notifies<CountedText>(strings::from_slice("ab"), strings::from_slice("abc")));
}

TEST_F(Cells, PaintCompareKindThenPayload) {
  auto stops = [](f32 pos) { return CountedArray<GradientStop>::from_values({{Color::from_argb(0xFF000000), pos}}); };
  EXPECT_FALSE(write_notifies<Paint>(Paint::gradient(PaintKind::linear, {}), Paint::gradient(PaintKind::linear, {})));
  // The two stop arrays are built separately, so they can only be equal by content, not by
  // address.
  EXPECT_FALSE(write_notifies<Paint>(Paint::gradient(PaintKind::linear, stops(0.5f)),
                                     Paint::gradient(PaintKind::linear, stops(0.5f))));
  EXPECT_TRUE(write_notifies<Paint>(Paint::gradient(PaintKind::linear, stops(kNaN)),
                                    Paint::gradient(PaintKind::linear, stops(kNaN))));
  // The payloads are equal and empty, so the difference in kind alone has to notify.
  EXPECT_TRUE(write_notifies<Paint>(Paint::gradient(PaintKind::linear, {}), Paint::gradient(PaintKind::radial, {})));
  EXPECT_TRUE(write_notifies<Paint>(Paint::solid(Color::from_argb(1)), Paint::solid(Color::from_argb(2))));
}

TEST_F(Cells, RecordComparisonsFollowTheirFieldOrder) {
  StringWithScalars a{strings::from_slice("t"), 1, 2, 3, 4};
  StringWithScalars b = a;
  // Every other field still equals a's, so the NaN in this one alone must cause the notification.
  b.stretch = kNaN;
  EXPECT_TRUE(write_notifies<StringWithScalars>(a, b));
  EXPECT_FALSE(write_notifies<StringWithScalars>(a, a));
  ThreeStringRecord r{strings::from_slice("x"), strings::from_slice("y"), strings::from_slice("z"), 1, true};
  ThreeStringRecord s = r;
  s.third = strings::from_slice("Z");
  EXPECT_FALSE(write_notifies<ThreeStringRecord>(r, r));
  EXPECT_TRUE(write_notifies<ThreeStringRecord>(r, s));
  StringImageRecord i;
  // Changes a single byte in the nested part to show that the comparison reaches it.
  i.extra.byte_b = 1;
  EXPECT_TRUE(write_notifies<StringImageRecord>(StringImageRecord{}, i));
  EXPECT_FALSE(write_notifies<StringImageRecord>(i, i));
}

// The smallest model the row source accepts here: three rows that hold their own index, ignored
// writes and a tracker with nothing behind it.
struct TestList {
  using Row = i32;
  u64 count_rows() const { return 3; }
  bool read_row(u64 row, Row* out) const {
    *out = static_cast<i32>(row);
    return true;
  }
  void write_row(u64, Row&&) {}
  RowSourceTracker change_tracker() { return {nullptr, nullptr}; }
};

TEST_F(Cells, ModelsCompareByIdentityOfTheModelObject) {
  RowSourceRc m = RowSourceRc::make(TestList{});
  // Shares m's model object but carries another operations table, which must not make it a
  // different model.
  RowSourceRc via_other_table = m.with_operations(&models::ops_for<TestList>);
  EXPECT_FALSE(write_notifies<RowSourceRc>(m, via_other_table));
  EXPECT_FALSE(write_notifies<RowSourceRc>(RowSourceRc(), RowSourceRc()));
  EXPECT_TRUE(write_notifies<RowSourceRc>(m, RowSourceRc()));
  // The new list has the same contents as m's but is another object, so it counts as a change.
  EXPECT_TRUE(write_notifies<RowSourceRc>(m, RowSourceRc::make(TestList{})));
  PropertyCell<RowSourceRc> cell;
  PropertyCell<RowSourceRc>::set_model(&cell, m);
  EXPECT_EQ(m.box()->strong, 3u);  // m, via_other_table, the cell
  // Equal by identity, so the cell keeps the reference it has and the count stays at 3.
  PropertyCell<RowSourceRc>::set_model(&cell, via_other_table);
  EXPECT_EQ(m.box()->strong, 3u) << "the second reference to the same model was released";
  EXPECT_EQ(PropertyCell<RowSourceRc>::get_counted(&cell).count_rows(), 3u);
}

TEST_F(Cells, StaticTextIsNeverCounted) {
  PropertyCell<CountedText> c;
  const i64 before = counted::g_shared_empty.count;
  // Each round takes the default text out and writes it back. Any counting of the shared header
  // would show up as drift after three rounds.
  for (int i = 0; i < 3; ++i) {
    CountedText t = PropertyCell<CountedText>::get_shared(&c);
    PropertyCell<CountedText>::set_string(&c, std::move(t));
  }
  EXPECT_EQ(counted::g_shared_empty.count, before);
}

TEST_F(Cells, CleanReadAndEqualWriteAllocateNothing) {
  InstanceHandle w = make_component<Watcher>();
  auto& rec = w.as<Watcher>();
  install_closure_binding<i32>(&rec.copy, w.downgrade(), &copy_source);
  PropertyCell<i32>::set_i32(&rec.source, 3);
  (void)PropertyCell<i32>::get_i32(&rec.copy);
  PropertyCell<CountedText> text;
  PropertyCell<CountedText>::set_string(&text, strings::from_slice("abc"));
  // Opened after the installation, the first reads and the text creation, so their allocations are
  // not counted.
  memory::CounterScope scope;
  for (int i = 0; i < 100; ++i) {
    (void)PropertyCell<i32>::get_i32(&rec.copy);
    (void)PropertyCell<i32>::get_i32(&rec.source);
    // Writes the value already stored, so copy is not marked and the next round's read stays
    // clean.
    PropertyCell<i32>::set_i32(&rec.source, 3);
    (void)PropertyCell<CountedText>::get_shared(&text);
  }
  EXPECT_EQ(scope.allocations_made(), 0u);
}

TEST_F(Cells, LinkedCellCannotMove) {
  PropertyCell<i32> c;
  PropertyCell<i32>::set_i32(&c, 1);
  // A cell with an empty word may move; this one has been written but has neither a binding nor
  // dependents.
  PropertyCell<i32> moved(std::move(c));
  EXPECT_EQ(moved.value, 1);
  install_logging(&moved);
  // Assigned directly, because going through set_i32 would remove the binding that makes the move
  // refuse.
  moved.value = 4;
  EXPECT_THROW(PropertyCell<i32> again(std::move(moved)), Stop);
  EXPECT_EQ(moved.value, 4) << "a refused move leaves the cell as it was";
}

}  // namespace
}  // namespace ui
