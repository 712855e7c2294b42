/*
 * Checks the life of a counted record: strong handles keep the record itself alive, while weak
 * ones keep only its allocation. The tests create records through a small table of operations,
 * release handles in a chosen order and look at the counts, the number of destructor runs and the
 * memory left behind. Further tests cover the size of the allocation and lent handles, which refer
 * to a record without holding a count.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/handles/component_ops.h"

namespace ui {
namespace {

// Counts destructor runs of the test record. Creating a record also destroys the temporary it came
// from, so tests set this back to 0 after creation and before the release they measure.
int g_drops = 0;

struct Record224 {
  u64 words[28] = {};
  ~Record224() { ++g_drops; }
};
static_assert(sizeof(Record224) == 224);

ComponentOps make_ops() {
  ComponentOps ops{};
  ops.destroy_record = &destroy_record_of<Record224>;
  ops.free_record = &free_record_default;
  return ops;
}
const ComponentOps kOps = make_ops();

class Handles : public testing::Test {
 protected:
  void SetUp() override { g_drops = 0; }
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0); }
  memory::CounterScope scope_;
};

TEST_F(Handles, NewInstanceHasOneStrongAndTheStrongShareOfWeak) {
  InstanceHandle h = make_counted(Record224{}, &kOps);
  EXPECT_EQ(h.header()->strong, 1u);
  // All strong handles together hold one weak count, so a new record has 1 here although no weak
  // handle exists.
  EXPECT_EQ(h.header()->weak, 1u);
  EXPECT_EQ(h.header()->data_offset, 24u);
  EXPECT_EQ(static_cast<char*>(h.data()) - reinterpret_cast<char*>(h.header()), 24);
}

TEST_F(Handles, LastStrongWithWeakLeftKeepsTheLayoutUntilTheLastWeak) {
  memory::CounterScope inner;
  InstanceHandle h = make_counted(Record224{}, &kOps);
  EXPECT_EQ(inner.delta_bytes(), 248);  // 24 + 224, alignment 8
  InstanceWeak w = h.downgrade();
  // The raw header pointer is saved because the handle no longer leads to the block after its
  // reset; the weak handle keeps that memory valid.
  InstanceHeader* header = h.header();
  g_drops = 0;  // the temporary the record was moved from
  h.reset();
  EXPECT_EQ(g_drops, 1);
  EXPECT_EQ(inner.delta_allocations(), 1);
  // Once the record is destroyed, its first two words hold the size and alignment of the whole
  // block, 248 and 8.
  const auto* kept = static_cast<const u64*>(handles::data_of(header));
  EXPECT_EQ(kept[0], 248u);
  EXPECT_EQ(kept[1], 8u);
  EXPECT_FALSE(w.upgrade());
  w.reset();
  EXPECT_EQ(inner.delta_allocations(), 0);
}

TEST_F(Handles, LastStrongWithoutWeakFreesAtOnce) {
  InstanceHandle h = make_counted(Record224{}, &kOps);
  InstanceHandle second = h;
  g_drops = 0;  // the temporary the record was moved from
  EXPECT_EQ(h.header()->strong, 2u);
  second.reset();
  EXPECT_EQ(g_drops, 0);
  h.reset();
  EXPECT_EQ(g_drops, 1);
}

TEST_F(Handles, UpgradeFailsOnNullAndDropped) {
  EXPECT_FALSE(InstanceWeak().upgrade());
  EXPECT_THROW(InstanceWeak().upgrade_or_stop(), Stop);
  InstanceHandle h = make_counted(Record224{}, &kOps);
  InstanceWeak w = h.downgrade();
  {
    InstanceHandle up = w.upgrade();
    ASSERT_TRUE(up);
    // The upgraded handle adds a strong count until the closing brace. If it lived longer, the
    // reset below would not be the last release and the weak handle would still find a live
    // record.
    EXPECT_EQ(h.header()->strong, 2u);
  }
  h.reset();
  EXPECT_FALSE(w.is_alive());
}

struct Word {
  u64 value = 0;
};
const ComponentOps kWordOps = [] {
  ComponentOps ops{};
  ops.destroy_record = &destroy_record_of<Word>;
  ops.free_record = &free_record_default;
  return ops;
}();

TEST_F(Handles, ARecordSmallerThanTwoWordsStillKeepsItsLayoutInsideTheAllocation) {
  InstanceHandle h = make_counted(Word{}, &kWordOps);
  InstanceWeak w = h.downgrade();
  InstanceHeader* header = h.header();
  h.reset();  // the kept {size, alignment} take 16 bytes of an 8-byte record's area
  const auto* kept = static_cast<const u64*>(handles::data_of(header));
  // 24 bytes of header plus the 16 for the two kept words; header and record alone would be 32,
  // too small for them.
  EXPECT_EQ(kept[0], 40u);
  EXPECT_EQ(kept[1], 8u);
  w.reset();
}

TEST_F(Handles, AllocationLayoutRoundsAndRejects) {
  EXPECT_EQ(handles::allocation_layout({224, 8}).size, 248u);
  // a record below the two kept words still gets room for them: 24 + 16
  EXPECT_EQ(handles::allocation_layout({1, 1}).size, 40u);
  EXPECT_EQ(handles::allocation_layout({16, 8}).size, 40u);
  // 24 + 17 is 41, rounded up to the next multiple of 8.
  EXPECT_EQ(handles::allocation_layout({17, 8}).size, 48u);
  const RecordLayout wide = handles::allocation_layout({40, 32});
  EXPECT_EQ(wide.size, 96u);  // header part 32, then 40, rounded to 32
  EXPECT_EQ(wide.alignment, 32u);
  // An alignment must be a power of two, and a size of 2^63 is too large for an allocation.
  EXPECT_THROW(handles::allocation_layout({8, 3}), Stop);
  EXPECT_THROW(handles::allocation_layout({u64{1} << 63, 8}), Stop);
}

// A lent handle counts nothing itself; whatever leaves it leaves as a counted reference, so a
// reference taken from it outlives the lender safely.
TEST_F(Handles, ALentHandleCountsNothingAndWhatLeavesItIsCounted) {
  struct Case {
    const char* name;
    void (*act)(InstanceHandle& lent, InstanceHandle& out);
    u32 strong_after;  // the lender's one reference plus what `out` holds
  };
  const Case cases[] = {
      {"left_alone", [](InstanceHandle&, InstanceHandle&) {}, 1},
      {"reset", [](InstanceHandle& lent, InstanceHandle&) { lent.reset(); }, 1},
      {"copied", [](InstanceHandle& lent, InstanceHandle& out) { out = lent; }, 2},
      {"cloned", [](InstanceHandle& lent, InstanceHandle& out) { out = lent.clone(); }, 2},
      {"moved", [](InstanceHandle& lent, InstanceHandle& out) { out = std::move(lent); }, 2},
      {"move_constructed",
       [](InstanceHandle& lent, InstanceHandle& out) {
         // Moving out of the lent handle creates a counted reference; the second move only passes
         // it on, so the total is 2 and not 3.
         InstanceHandle taken(std::move(lent));
         out = std::move(taken);
       },
       2},
      {"swapped", [](InstanceHandle& lent, InstanceHandle& out) { out.swap(lent); }, 2},
      {"leaked", [](InstanceHandle& lent, InstanceHandle& out) { out = InstanceHandle::adopt(lent.leak()); }, 2},
      {"overwritten", [](InstanceHandle& lent, InstanceHandle& out) { lent = std::move(out); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstanceHandle owner = make_counted(Record224{}, &kOps);
    InstanceHandle out;
    {
      InstanceHandle lent = InstanceHandle::lend(owner.header(), owner.data());
      EXPECT_TRUE(lent.is_lent());
      EXPECT_EQ(lent.header(), owner.header());
      EXPECT_EQ(lent.header()->strong, 1u);
      c.act(lent, out);
      EXPECT_FALSE(out.is_lent());
      EXPECT_EQ(owner.header()->strong, c.strong_after);
    }
    // The lent handle's destructor has run by now. Had it released a count it never took, the
    // owner's count would be one lower than inside the block.
    EXPECT_EQ(owner.header()->strong, c.strong_after) << "the lent handle went without a release";
    out.reset();
    EXPECT_EQ(owner.header()->strong, 1u);
  }
}

}  // namespace
}  // namespace ui
