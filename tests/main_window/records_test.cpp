// The main window's default record and the third panel's: nothing allocated, every value its
// kind's default, the runtime state handles made in declaration order and given back by the drop,
// and a handle that cannot be made unwinding what was built.
#include "platform/window/faults.h"
#include "tests/main_window/fixture.h"

namespace ui::main_window_test {
namespace {

class RecordsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(counters.delta_allocations(), 0);
    EXPECT_EQ(misc::live_subrecords(), subrecords);
  }
  memory::CounterScope counters;
  u64 subrecords = misc::live_subrecords();
};

TEST_F(RecordsTest, TheDefaultRootRecordAllocatesNothingAndHoldsDefaults) {
  {
    const memory::CounterScope built;
    auto record = std::make_unique<RootWindow>(RootWindow::construct_record());
    EXPECT_EQ(built.allocations_made(), 0u) << "the record's construction takes no block";
    RootWindow& r = *record;
    EXPECT_EQ(misc::live_subrecords(), subrecords + 9) << "four list records and the third panel's five";
    EXPECT_EQ(r.timer_1_interval.value, 0u);
    EXPECT_EQ(r.timer_2_interval.value, 0u);
    EXPECT_FALSE(r.timer_1_running.value);
    EXPECT_EQ(r.timer_1.word, 0u);
    EXPECT_EQ(r.popup17_id + r.inline_popup15_id + r.section_a.popup_a1_id + r.section_b.popup08_id, 0u);
    EXPECT_EQ(r.self_ref.set, 0u);
    EXPECT_FALSE(r.self_ref.context);
    EXPECT_EQ(r.section_d.self_ref.own_index, 0u);
    EXPECT_TRUE(r.layout_cache_001.value.empty());
    EXPECT_EQ(r.constraints_009.value.max, LayoutConstraints::INITIAL.max);
    EXPECT_EQ(r.constraints_009.value.preferred, 0.0f);
    EXPECT_EQ(r.section_c.repeater_1.inner.entries.size(), 0u);
  }  // the record's drop: nothing was initialised, so nothing but the handles to give back
}

TEST_F(RecordsTest, TheThirdPanelsHandlesComeInDeclarationOrder) {
  auto panel = std::make_unique<Embedded16>(Embedded16::construct_record());
  const u64 handles[5] = {panel->header_item_3.state.value(), panel->group_1_title_item_2.state.value(),
                          panel->group_2_title_item_2.state.value(), panel->group_3_title_item_2.state.value(),
                          panel->group_4_title_item_2.state.value()};
  for (u32 k = 1; k < 5; ++k) EXPECT_GT(handles[k], handles[k - 1]);
  EXPECT_NE(handles[0], 0u);
  EXPECT_EQ(misc::live_subrecords(), subrecords + 5);
  EXPECT_EQ(panel->embedded12.self_ref.set, 0u);
  EXPECT_FALSE(panel->embedded15.self_ref.context);
  EXPECT_TRUE(panel->group_3_row_b_item_9.image.value.is_none());
  panel.reset();
  EXPECT_EQ(misc::live_subrecords(), subrecords) << "the drop gives each handle back once";
}

TEST_F(RecordsTest, AFailingHandleUnwindsThePanelsConstruction) {
  for (u64 n : {1u, 3u, 5u}) {
    SCOPED_TRACE(n);
    platform::FaultScope faults;
    faults->stop_init_subrecord_at = n;
    EXPECT_EQ(stop_kind_of([] { auto p = std::make_unique<Embedded16>(Embedded16::construct_record()); }),
              StopKind::with_static_message);
    EXPECT_EQ(misc::live_subrecords(), subrecords) << "the handles made before were given back";
  }
}

}  // namespace
}  // namespace ui::main_window_test
