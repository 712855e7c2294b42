// A sweep of a component's instance queries: every dynamic node below `dynamic_count` is asked
// for the rows just outside its instances (the row at the end of its span, and the row before its
// first row when that is above 0) with the caller's reference naming `held`, and must leave that
// reference, and `held`'s weak count, as they were. A node that holds instances is then asked for
// its first row, which replaces the reference and releases the one it held.
//
//   EXPECT_GT(test_support::sweep_instance_queries(popup, 18, window_root), 0u);  // nodes with instances
#pragma once

#include <gtest/gtest.h>

#include "platform/handles/component_ops.h"
#include "platform/handles/instance.h"

namespace ui::test_support {

inline u32 sweep_instance_queries(const InstanceHandle& owner, u32 dynamic_count, const InstanceHandle& held) {
  const ComponentOps& ops = *owner.operations();
  u32 filled = 0;
  for (u32 d = 0; d < dynamic_count; ++d) {
    SCOPED_TRACE(testing::Message() << "dynamic index " << d);
    const DynamicSpan s = ops.dynamic_span(owner.ref(), d);
    InstanceWeak out = held.downgrade();
    const auto weak = held.header()->weak;
    ops.dynamic_instance(owner.ref(), d, s.end, &out);
    EXPECT_EQ(out.header(), held.header()) << "row " << s.end << " is past the instances";
    EXPECT_EQ(held.header()->weak, weak);
    if (s.start > 0) {
      ops.dynamic_instance(owner.ref(), d, s.start - 1, &out);
      EXPECT_EQ(out.header(), held.header()) << "row " << s.start - 1 << " is before the first row";
    }
    if (s.end == s.start) continue;
    ++filled;
    ops.dynamic_instance(owner.ref(), d, s.start, &out);
    EXPECT_NE(out.header(), held.header());
    EXPECT_TRUE(out.is_alive()) << "the first row's instance";
    EXPECT_EQ(held.header()->weak, weak - 1) << "the reference the caller held is released";
  }
  return filled;
}

}  // namespace ui::test_support
