/*
 * Checks the counting allocator and the stops, the typed failures raised by the panic functions.
 * The memory tests follow the counters through allocation and release and probe which layouts are
 * accepted. The stop tests first catch stops as exceptions, then use child processes for the cases
 * that end the program.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "platform/core/memory.h"
#include "platform/core/result.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

TEST(Memory, CountersFollowAllocAndFree) {
  memory::CounterScope scope;
  void* small = memory::alloc(32, 8);
  void* large = memory::alloc(4096, 64);
  // The deltas count live blocks and bytes, so they return to 0 after the frees below, while
  // allocations_made only rises and stays at 2.
  EXPECT_EQ(scope.delta_allocations(), 2);
  EXPECT_EQ(scope.delta_bytes(), 32 + 4096);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(large) % 64, 0u);
  // The caller passes the size and alignment again on release, and they must match those of the
  // allocation.
  memory::free_record(small, 32, 8);
  memory::free_record(large, 4096, 64);
  EXPECT_EQ(scope.delta_allocations(), 0);
  EXPECT_EQ(scope.delta_bytes(), 0);
  EXPECT_EQ(scope.allocations_made(), 2u);
}

TEST(Memory, FreedSmallBlocksAreReused) {
  void* a = memory::alloc(24, 8);
  memory::free_record(a, 24, 8);
  void* b = memory::alloc(24, 8);
  memory::free_record(b, 24, 8);
#if !defined(__SANITIZE_ADDRESS__)
  // Equal addresses are expected only in builds without the address sanitizer.
  EXPECT_EQ(a, b);
#endif
}

struct LayoutCase {
  u64 size;
  u64 alignment;
  bool valid;
};

TEST(Memory, CheckLayoutRejectsBadAlignmentAndHugeSizes) {
  // An alignment must be a power of two, which rules out 3 and 0. The last size fails although it
  // fits in 63 bits: rounded up to a multiple of 8 it becomes 2^63, one more than the largest
  // signed 64-bit value.
  const LayoutCase cases[] = {
      {0, 1, true},       {24, 8, true},  {1, 3, false},         {8, 0, false},
      {~u64{0}, 8, false}, {u64{1} << 62, 8, true}, {(u64{1} << 63) - 1, 8, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << "/" << c.alignment);
    // A rejected layout is reported by an alignment of 0, a value that no valid layout has.
    EXPECT_EQ(memory::check_layout(c.size, c.alignment).alignment != 0, c.valid);
  }
}

TEST(Memory, InvalidLayoutStopsWithAllocFailed) {
  EXPECT_STOP(StopKind::alloc_failed, memory::alloc(16, 3));
}

TEST(Stops, EachStopCarriesItsKind) {
  // The lambdas capture nothing, so they convert to plain function pointers and fit in one table.
  struct Case {
    void (*raise)();
    StopKind kind;
  };
  const Case cases[] = {
      {[] { panic::unwrap_none(); }, StopKind::unwrap_none},
      {[] { panic::unwrap_failed(); }, StopKind::unwrap_failed},
      {[] { panic::index_out_of_bounds(2, 2); }, StopKind::index_out_of_bounds},
      {[] { panic::with_formatted_message("x 7"); }, StopKind::with_formatted_message},
      {[] { panic::with_static_message("fixed"); }, StopKind::with_static_message},
      {[] { panic::already_borrowed(); }, StopKind::already_borrowed},
      {[] { panic::already_mutably_borrowed(); }, StopKind::already_mutably_borrowed},
      {[] { panic::alloc_failed(8, 1); }, StopKind::alloc_failed},
      {[] { panic::vec_alloc_failed(); }, StopKind::vec_alloc_failed},
      {[] { panic::thread_local_destroyed(); }, StopKind::thread_local_destroyed},
      {[] { panic::bad_string_slice(0, 1, 2); }, StopKind::bad_string_slice},
      {[] { panic::slice_end_out_of_range(3, 2); }, StopKind::slice_end_out_of_range},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(stop_kind_name(c.kind));
    EXPECT_STOP(c.kind, c.raise());
  }
}

TEST(Stops, UnwrapFailedStartsWithItsFixedMessage) {
  const auto stop = test_support::stop_of([] { unwrap(Result<int>(std::unexpected(UiError::with_message("boom")))); });
  ASSERT_TRUE(stop);
  // 43 has to equal the length of the fixed message; if that text changes length, this number must
  // change with it. The error's own text may follow anywhere after it.
  EXPECT_EQ(std::string_view(stop->message).substr(0, 43), panic::kUnwrapFailedMessage);
  EXPECT_NE(stop->message.find("boom"), std::string::npos);
}

// Runs in a child process that must die; the empty pattern accepts any output.
TEST(Stops, WrappingCountAborts) { EXPECT_DEATH(panic::count_overflow(), ""); }

}  // namespace
}  // namespace ui

namespace ui {
namespace {

struct StopsInItsDestructor {
  ~StopsInItsDestructor() { panic::with_static_message("released twice"); }  // noexcept: terminates
};

TEST(StopsDeath, AStopThatTerminatesIsReportedLikeOneThatReachesMain) {
  // The handler is installed in the child process only, so the other tests keep theirs. d is
  // destroyed at the closing brace, where the stop cannot leave the destructor and std::terminate
  // runs; the handler then has to print the message and exit with 101.
  EXPECT_EXIT(
      {
        install_stop_terminate_handler();
        StopsInItsDestructor d;
      },
      testing::ExitedWithCode(101), "stopped: released twice");
}

TEST(StopsDeath, OtherTerminationsStillAbort) {
  // No stop is in flight here, so the installed handler must still end the process with SIGABRT
  // rather than with exit code 101.
  EXPECT_EXIT(
      {
        install_stop_terminate_handler();
        std::terminate();
      },
      testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
}  // namespace ui
