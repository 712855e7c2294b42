// Conditional elements: the slot's refresh, get_instance, span and instance queries, the visit.
#include "runtime/conditional/conditional_slot.h"
#include "tests/repeater/fixture.h"
#include "tests/support/stops.h"

namespace ui::test {
namespace {

// These tests drive a conditional slot through its condition, the instance it holds and its borrow
// counter. The fixture makes an owner with a self reference, the tests set the condition, and a
// refresh then creates, keeps or drops the part. Parts report creates, inits and drops to the
// shared journal, and static switches on the part type make a create fail or re-enter. Those
// switches and the watched slot pointer outlive a single test, so teardown has to put them back.
struct CondOwner;
ConditionalSlot* g_slot = nullptr;  // the slot the fixture parts watch while they are dropped

// A conditional part without an init of its own (the inline post-creation step).
struct CondPart {
  InstanceWeak parent;
  u64 serial = 0;
  DropCounter counter;
  bool slot_empty_at_drop = false;
  TestSelfBlock self_ref;

  static inline bool refuse = false;        // create answers an error
  static inline bool leave_unset = false;   // create leaves the self reference unset
  // Runs once: create swaps it for null before calling it, so a refresh made from inside the hook
  // can create a part without entering the hook again.
  static inline void (*inside_create)() = nullptr;

  CondPart() = default;
  CondPart(CondPart&&) = default;
  ~CondPart() {
    // The armed check leaves out the moved-from local in create, so each part that was really
    // stored gives one event. The text records whether the slot had already let go of the instance
    // when the destructor ran.
    if (counter.armed && g_slot != nullptr) journal.events.push_back(g_slot->instance == nullptr ? "dropped, slot empty" : "dropped, slot full");
  }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    if (refuse) return std::unexpected(UiError::with_message("no part"));
    if (!parent.is_alive()) panic::unwrap_none("parent is gone");
    if (void (*f)() = std::exchange(inside_create, nullptr)) f();
    CondPart part;
    part.parent = std::move(parent);
    // Numbered after the hook has run, so a part created inside the hook gets the lower serial and
    // the outer one the higher.
    part.serial = ++journal.creates;
    InstanceHandle h = make_instance(std::move(part));
    if (!leave_unset) {
      h.as<CondPart>().self_ref.set = 1;
      h.as<CondPart>().self_ref.self = h.downgrade();
    }
    return h;
  }
  static WalkResult visit_entry(InstanceRef self, u64 index, u8, TreeVisitor v) {
    return record_visit(self.as<CondPart>().serial, index, v);
  }
};

// A conditional part with an init of its own.
struct InitPart : CondPart {
  // The instance made here is still a CondPart, so part() can read it; only the post-creation step
  // differs, and it is counted in journal.inits.
  static Result<InstanceHandle> create(InstanceWeak parent) { return CondPart::create(std::move(parent)); }
  static void init_instance(void*) { ++journal.inits; }
};

struct CondOwner {
  ConditionalSlot slot;
  TestSelfBlock self_ref;
};

class Conditional : public RepeaterTest {
 public:
  Conditional() {
    owner_ = make_instance(CondOwner{});
    CondOwner& o = owner_.as<CondOwner>();
    // The self reference can only be filled once the instance exists, because it is a weak handle
    // to that instance. The create branch of a refresh needs it.
    o.self_ref.set = 1;
    o.self_ref.self = owner_.downgrade();
    g_slot = &o.slot;
  }
  void TearDown() override {
    // Cleared before the owner goes: a part dropped along with its owner would otherwise read the
    // slot while that is being destroyed.
    g_slot = nullptr;
    owner_.reset();
    CondPart::refuse = CondPart::leave_unset = false;
    RepeaterTest::TearDown();
  }
  ConditionalSlot& slot() { return owner_.as<CondOwner>().slot; }
  // Only writes the condition; the instance changes at the next refresh.
  void set(bool c) { PropertyCell<bool>::set_bool(&slot().condition, c); }
  template <class C = CondPart>
  void refresh() {
    conditional::Site<CondOwner, C>::refresh(&slot(), owner_.data());
  }
  CondPart& part() { return *static_cast<CondPart*>(handles::data_of(slot().instance)); }

  InstanceHandle owner_;
};

using test_support::stop_kind_of;

TEST_F(Conditional, CreatesKeepsAndDrops) {
  refresh();
  EXPECT_EQ(slot().instance, nullptr) << "false: nothing";
  set(true);
  refresh<InitPart>();
  ASSERT_NE(slot().instance, nullptr);
  EXPECT_EQ(slot().instance->strong, 1u) << "the refresh's extra count is given back";
  EXPECT_EQ(journal.inits, 1u);
  EXPECT_EQ(part().parent.header(), owner_.header()) << "the owner is the parent";
  InstanceHeader* first = slot().instance;
  refresh<InitPart>();
  EXPECT_EQ(slot().instance, first);
  EXPECT_EQ(journal.creates, 1u);
  set(false);
  refresh();
  EXPECT_EQ(slot().instance, nullptr);
  // The slot's pointer is cleared before the part's destructor runs, so code reached from that
  // destructor finds an empty slot.
  EXPECT_EQ(journal.events, (std::vector<std::string>{"dropped, slot empty"}));
}

TEST_F(Conditional, FlipsBetweenRefreshesAreNotSeen) {
  set(true);
  refresh();
  // Serials are compared, not addresses, since a new instance could be placed where the old one
  // was.
  const u64 serial = part().serial;
  set(false);
  set(true);
  refresh();
  EXPECT_EQ(part().serial, serial);
  set(false);
  refresh();
  set(true);
  refresh();
  EXPECT_NE(part().serial, serial) << "a reappearing element gets a new instance";
}

// The slot is empty in every row, so the borrow check stops a refresh even when there is nothing
// to drop. A positive counter stands for readers and -1 for an exclusive holder; a reader is
// enough to stop the false branch.
TEST_F(Conditional, Stops) {
  struct Case {
    const char* name;
    bool condition;
    i64 borrow;
    bool owner_set;
    StopKind want;
  };
  const Case cases[] = {
      {"drop_while_borrowed", false, 1, true, StopKind::already_borrowed},
      {"keep_while_held_exclusively", true, -1, true, StopKind::already_mutably_borrowed},
      {"create_without_owner_self_reference", true, 0, false, StopKind::unwrap_none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set(c.condition);
    slot().borrow = c.borrow;
    owner_.as<CondOwner>().self_ref.set = c.owner_set ? 1 : 0;
    EXPECT_EQ(stop_kind_of([&] { refresh(); }), c.want);
    // Put back by hand so that the next row starts from a free slot and an owner with its self
    // reference.
    slot().borrow = 0;
    owner_.as<CondOwner>().self_ref.set = 1;
  }
  // Without the owner's self reference only the create branch stops.
  owner_.as<CondOwner>().self_ref.set = 0;
  set(false);
  refresh();
  owner_.as<CondOwner>().self_ref.set = 1;
}

TEST_F(Conditional, FailedCreatesAndPostCreationStop) {
  set(true);
  CondPart::refuse = true;
  EXPECT_EQ(stop_kind_of([&] { refresh(); }), StopKind::unwrap_failed);
  CondPart::refuse = false;
  CondPart::leave_unset = true;
  EXPECT_EQ(stop_kind_of([&] { refresh(); }), StopKind::unwrap_none);
  // The instance was stored before its post-creation step; only the extra count went.
  ASSERT_NE(slot().instance, nullptr);
  EXPECT_EQ(slot().instance->strong, 1u);
}

TEST_F(Conditional, RefreshInsideTheCreateIsReplaced) {
  set(true);
  // The hook is a plain function pointer, so its lambda cannot capture and reaches the fixture
  // through a static.
  static Conditional* self = nullptr;
  self = this;
  CondPart::inside_create = [] { self->refresh(); };
  // The outer refresh finds the slot empty and calls create, whose hook refreshes again and stores
  // serial 1. The outer create then goes on to make serial 2, which replaces it: two creates, one
  // drop.
  refresh();
  EXPECT_EQ(journal.creates, 2u);
  EXPECT_EQ(part().serial, 2u) << "the outer create's instance is kept";
  EXPECT_EQ(journal.drops, 1u) << "the one the inner refresh stored is released";
}

TEST_F(Conditional, GetInstanceSpanAndWeakInstance) {
  EXPECT_EQ(conditional::span(slot()).end, 0u);
  set(true);
  refresh();
  EXPECT_EQ(conditional::span(slot()).end, 1u);
  EXPECT_FALSE(conditional::get_instance(&slot(), 1));
  {
    const InstanceHandle h = conditional::get_instance(&slot(), 0);
    EXPECT_EQ(slot().instance->strong, 2u);
  }
  InstanceWeak out;
  conditional::write_instance(&slot(), 1, &out);
  EXPECT_TRUE(out.is_null()) << "another index leaves the out slot alone";
  conditional::write_instance(&slot(), 0, &out);
  EXPECT_EQ(out.header(), slot().instance);
  // Back to 1 because the strong handle ended with its block and the weak one in out does not
  // count.
  EXPECT_EQ(slot().instance->strong, 1u);
  slot().borrow = -1;
  EXPECT_EQ(stop_kind_of([&] { conditional::get_instance(&slot(), 0); }), StopKind::already_mutably_borrowed);
  EXPECT_FALSE(conditional::get_instance(&slot(), 1)) << "index 1 does not touch the counter";
  slot().borrow = 0;
}

TEST_F(Conditional, VisitReportsPositionZero) {
  RecordingVisitor v;
  EXPECT_EQ(conditional::visit_conditional<CondPart>(&slot(), 0, v.as_visitor()), kWalkContinue);
  EXPECT_TRUE(v.seen.empty());
  set(true);
  refresh();
  slot().borrow = 1;  // a reader holds it: visited normally and left at 1
  EXPECT_EQ(conditional::visit_conditional<CondPart>(&slot(), 2, v.as_visitor()), kWalkContinue);
  EXPECT_EQ(slot().borrow, 1);
  EXPECT_EQ(slot().instance->strong, 1u);
  slot().borrow = 0;
  v.stop_at = part().serial;
  v.stop_value = 0x55;
  // The expected result is built from position 0, not from the visitor's stop_value of 0x55.
  EXPECT_EQ(conditional::visit_conditional<CondPart>(&slot(), 0, v.as_visitor()), static_tree::stop_result(0, 0));
  slot().borrow = -1;
  EXPECT_EQ(stop_kind_of([&] { conditional::visit_conditional<CondPart>(&slot(), 0, v.as_visitor()); }),
            StopKind::already_mutably_borrowed);
  slot().borrow = 0;
}

TEST_F(Conditional, ConditionTurningFalseDuringTheVisitDropsAfterIt) {
  set(true);
  refresh();
  static Conditional* self = nullptr;
  self = this;
  RecordingVisitor v;
  v.during = [](RecordingVisitor&) {
    self->set(false);
    // Dropping here works only because the visit does not keep the slot borrowed; otherwise this
    // refresh would stop as already borrowed.
    self->refresh();  // the slot is free while its instance is visited
    EXPECT_EQ(journal.drops, 0u) << "the visit's own handle keeps the instance alive";
  };
  EXPECT_EQ(conditional::visit_conditional<CondPart>(&slot(), 0, v.as_visitor()), kWalkContinue);
  EXPECT_EQ(slot().instance, nullptr);
  EXPECT_EQ(journal.drops, 1u);
}

// A binding that refreshes the slot depends on its condition.
f32 span_closure(InstanceHandle owner) {
  CondOwner& o = owner.as<CondOwner>();
  // Refreshed before the span is read, so the result matches the current condition: 1 with an
  // instance, 0 without.
  conditional::refresh<CondPart>(&o.slot, o);
  return static_cast<f32>(conditional::span(o.slot).end);
}

TEST_F(Conditional, LayoutBindingFollowsTheCondition) {
  PropertyCell<f32> layout;
  install_closure_binding<f32>(&layout, owner_.downgrade(), &span_closure);
  EXPECT_EQ(layout.get(), 0.0f);
  set(true);
  // No refresh is called in this test: reading the layout evaluates the binding again, and that
  // creates the part here and drops it after the next change.
  EXPECT_EQ(layout.get(), 1.0f);
  set(false);
  EXPECT_EQ(layout.get(), 0.0f);
  EXPECT_EQ(slot().instance, nullptr);
}

}  // namespace
}  // namespace ui::test
