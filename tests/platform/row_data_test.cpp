// model::row_data: one row of any model, the default where there is none, and the row tracked
// through the model's change tracker.
#include <gtest/gtest.h>

#include <vector>

#include "platform/models/row_data.h"
#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"

namespace ui {
namespace {

// A model whose tracker records what it was asked to track.
struct RecordingModel {
  using Row = i32;
  std::vector<u64> tracked_rows;
  u64 count_rows() const noexcept { return 2; }
  bool read_row(u64 row, i32* out) const noexcept {
    if (row == 1) return false;  // a row without a value
    *out = 40 + static_cast<i32>(row);
    return true;
  }
  void write_row(u64, i32&&) noexcept {}
  RowSourceTracker change_tracker() noexcept { return {this, &kTrackerOps}; }

  static void attach(void*, RowSourceListener*) {}
  static void track_count(void*) {}
  static void track_row(void* data, u64 row) { static_cast<RecordingModel*>(data)->tracked_rows.push_back(row); }
  static constexpr RowSourceTrackerOps kTrackerOps{&attach, &track_count, &track_row};
};

TEST(RowData, AnswersTheRowOrTheDefaultAndTracksTheRowAsked) {
  memory::CounterScope scope;
  {
    RowSourceRc m = RowSourceRc::make(RecordingModel{});
    EXPECT_EQ(model::row_data<i32>(m, 0), 40);
    EXPECT_EQ(model::row_data<i32>(m, 1), 0) << "a row without a value gives the default";
    EXPECT_EQ(model::row_data<i32>(RowSourceRc(), 0), 0) << "no model gives the default";
    EXPECT_EQ(m.as<RecordingModel>().tracked_rows, (std::vector<u64>{0, 1}));
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

TEST(RowData, RowsPastTheEndOfAListGiveTheDefault) {
  memory::CounterScope scope;
  {
    RowSourceRc m = VecRowSource<CountedText>::make({strings::from_slice("a"), strings::from_slice("b")});
    EXPECT_EQ(model::row_data<CountedText>(m, 1), "b");
    EXPECT_TRUE(model::row_data<CountedText>(m, 2).empty());
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

}  // namespace
}  // namespace ui
