/*
 * Exercises reads of a component's cells made for a binding that the caller names, starting from a
 * captured weak reference. Each read receives the key of the thread's binding slot, the binding to
 * register with and the address of a captured layout. It upgrades the weak reference, reads the
 * cell with the given binding current, then puts the slot back and drops the strong handle. The
 * tests compare values, dependency counts, the component's strong count and the slot, both after
 * normal reads and after reads that stop.
 */
#include "fixture.h"
#include "platform/text/strings.h"
#include "runtime/properties/scoped_read.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

using testing_support::LeakChecked;
using testing_support::make_component;

struct Timers {
  PropertyCell<bool> running;
  PropertyCell<u64> interval;
  PropertyCell<DateTriple> date;
  PropertyCell<CountedText> label;
  PropertyCell<RowSourceRc> model;
  PropertyCell<i32> source;
  PropertyCell<i32> derived;  // bound: source + 1
};
i32 plus_one(InstanceHandle self) { return PropertyCell<i32>::get_i32(&self.as<Timers>().source) + 1; }

// The families as the owning types declare them: one template, the cell and the captured layout.
constexpr auto read_running = &CurrentBindingScope::read_cell<&Timers::running>;
constexpr auto read_interval = &CurrentBindingScope::read_cell<&Timers::interval>;
constexpr auto read_label = &CurrentBindingScope::read_cell<&Timers::label>;
constexpr auto read_derived = &CurrentBindingScope::read_cell<&Timers::derived>;
// The 16 is the byte offset of the weak reference in the captured layout: two u64 words of 8 bytes
// come before it in CapturedWithPrefix.
constexpr auto read_model_at_16 = &CurrentBindingScope::read_cell<&Timers::model, 16>;
constexpr auto read_date = &CurrentBindingScope::read_cell_into<&Timers::date, 0, DateTriple>;

struct Captured {
  InstanceWeak component;
};
struct CapturedWithPrefix {
  u64 other[2] = {7, 7};
  InstanceWeak component;
};

class ScopedReads : public LeakChecked {
 protected:
  void SetUp() override {
    h_ = make_component<Timers>();
    t_ = &h_.as<Timers>();
    captured_.component = h_.downgrade();
  }
  void TearDown() override {
    // No cell owns watch_, so its links are released by hand, while the component whose cells they
    // refer to still exists. The base check runs last, when the fixture holds nothing any more.
    DependencyLink::release_list(&watch_.dependencies);
    captured_.component.reset();
    t_ = nullptr;
    h_.reset();
    LeakChecked::TearDown();
  }
  InstanceHandle h_;
  Timers* t_ = nullptr;
  Captured captured_;
  BindingBox watch_{};
};

TEST_F(ScopedReads, ReadRecordsADependencyOfTheGivenBindingAndRestoresTheSlot) {
  PropertyCell<bool>::set_bool(&t_->running, true);
  PropertyCell<u64>::set_u64(&t_->interval, 250);
  // With another binding current, a read that registered with the slot's binding instead of the
  // given one would show up in outer's count.
  BindingBox outer{};
  CurrentBindingScope::Guard g = CurrentBindingScope::enter(CurrentBindingScope::kKey, &outer);
  EXPECT_TRUE(read_running(&CurrentBindingScope::kKey, &watch_, &captured_));
  EXPECT_EQ(read_interval(&CurrentBindingScope::kKey, &watch_, &captured_), 250u);
  EXPECT_EQ(current_binding(), &outer) << "the slot holds what it held before";
  runtime::restore_current_binding(&g);
  EXPECT_EQ(runtime::dependency_count(&watch_), 2u);
  EXPECT_EQ(runtime::dependency_count(&outer), 0u);
  PropertyCell<bool>::set_bool(&t_->running, false);
  EXPECT_EQ(watch_.dirty, 1) << "a change of the read cell marks the binding";
  EXPECT_EQ(h_.header()->strong, 1u) << "the strong handle was released";
}

TEST_F(ScopedReads, DirtyCellIsEvaluatedFirstThenTrackedForTheGivenBinding) {
  install_closure_binding<i32>(&t_->derived, h_.downgrade(), &plus_one);
  PropertyCell<i32>::set_i32(&t_->source, 4);
  // Nothing has evaluated derived yet, so this read runs plus_one first: source is 4, the result
  // 5. The evaluation links derived to source, and the read links watch_ to derived only.
  EXPECT_EQ(read_derived(&CurrentBindingScope::kKey, &watch_, &captured_), 5);
  EXPECT_EQ(runtime::dependency_count(t_->derived.binding()), 1u) << "its own read, made with itself current";
  EXPECT_EQ(runtime::dependency_count(&watch_), 1u);
  EXPECT_EQ(runtime::dependent_count(&t_->derived.handle_word), 1u);
}

TEST_F(ScopedReads, CountedValuesAreClonedAndDatesGoToTheDestination) {
  PropertyCell<CountedText>::set_string(&t_->label, strings::from_slice("tick"));
  CountedText label = read_label(&CurrentBindingScope::kKey, &watch_, &captured_);
  EXPECT_EQ(label, "tick");
  // One count belongs to the cell and one to label.
  EXPECT_EQ(label.header()->count, 2);
  PropertyCell<DateTriple>::set_date_triple(&t_->date, {1, 1, 2024});
  DateTriple out;
  EXPECT_EQ(read_date(&out, &CurrentBindingScope::kKey, &watch_, &captured_), &out);
  EXPECT_EQ(out, (DateTriple{1, 1, 2024}));
}

TEST_F(ScopedReads, ModelReadTakesItsWeakReferenceFromTheThirdWord) {
  CapturedWithPrefix c;
  c.component = h_.downgrade();
  // The model cell was never set, so an empty model is the right answer. Reading at offset 0 would
  // take the filler value 7 for a reference.
  EXPECT_FALSE(read_model_at_16(&CurrentBindingScope::kKey, &watch_, &c).has_model());
}

TEST_F(ScopedReads, GoneComponentStopsAndLeavesTheSlotAsItWas) {
  Captured dead;
  BindingBox outer{};
  CurrentBindingScope::Guard g = CurrentBindingScope::enter(CurrentBindingScope::kKey, &outer);
  EXPECT_STOP(StopKind::unwrap_none, (void)read_running(&CurrentBindingScope::kKey, &watch_, &dead));
  EXPECT_EQ(current_binding(), &outer);
  runtime::restore_current_binding(&g);
}

TEST_F(ScopedReads, LockedCellStopsReleasesTheHandleAndRestoresTheSlot) {
  // The lock bit is set by hand to imitate a cell that is in use. It is cleared again below,
  // before teardown destroys the cell.
  t_->running.handle_word |= cell_word::kLocked;
  EXPECT_THROW((void)read_running(&CurrentBindingScope::kKey, &watch_, &captured_), Stop);
  t_->running.handle_word &= ~cell_word::kLocked;
  EXPECT_EQ(current_binding(), nullptr);
  // Only h_ is left, so the handle upgraded for the read was dropped while the stop unwound.
  EXPECT_EQ(h_.header()->strong, 1u);
}

// A null result from the accessor means that the thread's storage is already gone.
CurrentBindingScope* gone_accessor(void*) { return nullptr; }

TEST_F(ScopedReads, TornDownThreadStorageStopsBeforeTouchingTheSlot) {
  const CurrentBindingScope::Key gone{&gone_accessor};
  EXPECT_STOP(StopKind::thread_local_destroyed, (void)read_running(&gone, &watch_, &captured_));
  EXPECT_EQ(current_binding(), nullptr);
  EXPECT_EQ(h_.header()->strong, 1u);
}

}  // namespace
}  // namespace ui
