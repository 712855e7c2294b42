// A bound cell shown through a function with its binding kept: what it shows and follows, what
// ends it, which cells it leaves alone, and what it allocates.
#include <algorithm>

#include "tests/properties/fixture.h"
#include "ui/kit/adjusted_binding.h"
#include "runtime/properties/two_way.h"

namespace ui::kit_test {
namespace {

using testing_support::make_component;

struct Rec {
  PropertyCell<i32> source;  // what the binding reads
  PropertyCell<i32> limit;   // what the adjustment reads
  PropertyCell<i32> shown;   // bound to source, then adjusted
  PropertyCell<i32> reader;  // bound to twice shown
  int evaluations = 0;       // of shown's own binding
};

i32 read_source(InstanceHandle self) {
  Rec& r = self.as<Rec>();
  ++r.evaluations;
  return r.source.get();
}
i32 twice_shown(InstanceHandle self) { return self.as<Rec>().shown.get() * 2; }
i32 at_most_limit(InstanceHandle self, i32 v) { return std::min(v, self.as<Rec>().limit.get()); }
i32 negated(InstanceHandle, i32 v) { return -v; }

class AdjustedBinding : public testing_support::LeakChecked {
 protected:
  void SetUp() override {
    r().source.set(7);
    r().limit.set(3);
    install_closure_binding<i32>(&r().shown, h.downgrade(), &read_source);
    install_closure_binding<i32>(&r().reader, h.downgrade(), &twice_shown);
    ASSERT_EQ(r().reader.get(), 14);
  }
  void TearDown() override {
    h.reset();
    LeakChecked::TearDown();
  }
  Rec& r() { return h.as<Rec>(); }
  bool adjust() { return kit::adjust_binding(r().shown, h.downgrade(), &at_most_limit); }

  InstanceHandle h = make_component<Rec>();
};

TEST_F(AdjustedBinding, ShowsTheBindingsValueThroughTheFunctionAndFollowsBoth) {
  const memory::CounterScope scope;
  ASSERT_TRUE(adjust());
  EXPECT_EQ(scope.allocations_made(), 1u) << "the holder";
  EXPECT_EQ(r().reader.get(), 6) << "the readers are told";
  EXPECT_EQ(r().evaluations, 1) << "a clean binding is not evaluated again";
  struct Step {
    i32 source, limit, shown;
  };
  for (const Step s : {Step{2, 3, 2}, Step{2, 1, 1}, Step{8, 10, 8}, Step{-4, 10, -4}}) {
    r().source.set(s.source);
    r().limit.set(s.limit);
    EXPECT_EQ(r().shown.get(), s.shown);
    EXPECT_EQ(r().reader.get(), 2 * s.shown);
  }
  const u64 made = scope.allocations_made();
  const int evaluations = r().evaluations;
  EXPECT_TRUE(adjust()) << "already adjusted by the same function";
  EXPECT_EQ(r().shown.get(), -4);
  EXPECT_EQ(scope.allocations_made(), made) << "a clean read and a second adjust allocate nothing";
  EXPECT_EQ(r().evaluations, evaluations);
  EXPECT_EQ(runtime::dependent_count(&r().source.handle_word), 1u) << "read by the binding taken over only";
  EXPECT_EQ(runtime::dependent_count(&r().shown.handle_word), 1u) << "its reader stays with the cell";
}

// A write ends the holder and the binding it took, as it ends a plain binding; so does a new
// binding on the cell. Either way the memory of both goes.
TEST_F(AdjustedBinding, AWriteOrANewBindingEndsItWithTheBindingItTook) {
  for (const bool write : {true, false}) {
    SCOPED_TRACE(write);
    install_closure_binding<i32>(&r().shown, h.downgrade(), &read_source);
    r().source.set(7);
    const memory::CounterScope scope;
    ASSERT_TRUE(adjust());
    EXPECT_EQ(r().shown.get(), 3);
    if (write) {
      r().shown.set(5);
    } else {
      install_closure_binding<i32>(&r().shown, h.downgrade(), [](InstanceHandle) { return 5; });
    }
    EXPECT_FALSE(kit::is_adjusted(r().shown, &at_most_limit));
    EXPECT_EQ(scope.delta_allocations(), write ? -1 : 0) << "the taken binding went with the holder";
    EXPECT_EQ(r().reader.get(), 10);
    r().source.set(1);
    EXPECT_EQ(r().shown.get(), 5) << "the taken binding no longer drives the cell";
  }
}

TEST_F(AdjustedBinding, LeavesAnUnboundCellAndATwoWayLinkAlone) {
  const memory::CounterScope scope;
  r().shown.set(9);
  EXPECT_FALSE(adjust());
  EXPECT_EQ(r().shown.get(), 9);
  PropertyCell<i32> other{4};
  properties::pair_two_way(&r().shown, &other);
  const u64 made = scope.allocations_made();
  EXPECT_FALSE(adjust());
  EXPECT_EQ(scope.allocations_made(), made);
  EXPECT_EQ(r().shown.get(), 4);
}

// The function's component gone: the binding's own value shows.
TEST_F(AdjustedBinding, WithTheFunctionsComponentGoneTheBindingsValueShows) {
  InstanceHandle other = make_component<Rec>();
  ASSERT_TRUE(kit::adjust_binding(r().shown, other.downgrade(), &negated));
  EXPECT_EQ(r().shown.get(), -7);
  other.reset();
  r().source.set(6);
  EXPECT_EQ(r().shown.get(), 6);
}

}  // namespace
}  // namespace ui::kit_test
