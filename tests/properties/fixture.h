// Shared helpers of the property tests: a counted component record whose closures count their
// evaluations, and a fixture that checks every test leaves no allocation behind.
#pragma once

#include <gtest/gtest.h>

#include "platform/handles/component_ops.h"
#include "runtime/properties/closure_binding.h"

namespace ui::testing_support {

template <class Record>
const ComponentOps* ops_for() {
  static const ComponentOps ops = [] {
    ComponentOps o{};
    o.destroy_record = &destroy_record_of<Record>;
    o.free_record = &free_record_default;
    return o;
  }();
  return &ops;
}

template <class Record>
InstanceHandle make_component() {
  return make_counted(Record{}, ops_for<Record>());
}

class LeakChecked : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0) << "allocations left behind"; }
  memory::CounterScope scope_;
};

}  // namespace ui::testing_support
