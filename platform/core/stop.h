// Stops: the fatal ends of the program, one kind for each misuse or exhausted resource that an
// operation detects.
//
// Every panic::* function throws ui::Stop carrying its kind and a message, and never returns.
// The stack unwinds, so whatever an operation holds (a lock bit, a borrow, a strong handle, an
// owned array) is released on the way out by RAII. Only app/main catches a Stop: it prints
// "stopped: <message>" and exits with status 101. Tests check the kind with EXPECT_THROW.
//
//   try { panic::index_out_of_bounds(2, 2); }
//   catch (const ui::Stop& s) { assert(s.kind() == ui::StopKind::index_out_of_bounds); }
//
// A count that would wrap is not a Stop: it aborts at once without a message
// (panic::count_overflow).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/types.h"

namespace ui {

enum class StopKind : u8 {
  unwrap_none,               // a missing value: dead self reference, parent, context
  unwrap_failed,             // an error result that must not happen
  index_out_of_bounds,       // index at or past a length
  with_formatted_message,    // a formatted message (locked cell, unknown dynamic index)
  with_static_message,       // a fixed message
  already_borrowed,          // an exclusive borrow found the counter not free
  already_mutably_borrowed,  // a shared borrow found an exclusive borrow
  alloc_failed,              // the allocator could not satisfy (alignment, size)
  vec_alloc_failed,          // a vector size too large for the address space
  thread_local_destroyed,    // a thread-local slot used after its destruction
  bad_string_slice,          // a text cut off a character boundary
  slice_end_out_of_range,    // a slice end past a length
};

std::string_view stop_kind_name(StopKind kind);

class Stop : public std::runtime_error {
 public:
  Stop(StopKind kind, std::string message) : std::runtime_error(std::move(message)), kind_(kind) {}
  StopKind kind() const noexcept { return kind_; }

 private:
  StopKind kind_;
};

namespace panic {

// The unwrap-failure message is 43 bytes, as callers that print it rely on.
inline constexpr std::string_view kUnwrapFailedMessage = "called `Result::unwrap()` on an `Err` value";
static_assert(kUnwrapFailedMessage.size() == 43);

// The message of every stop on a re-entered (locked) cell.
inline constexpr std::string_view kLockedCellMessage = "property cell re-entered: a binding reads or writes its own cell";

[[noreturn]] void unwrap_none(std::string_view what = "value was none");
[[noreturn]] void unwrap_failed(std::string_view error = {});
[[noreturn]] void index_out_of_bounds(u64 index, u64 length);
[[noreturn]] void with_formatted_message(std::string message);
[[noreturn]] void with_static_message(std::string_view message);
[[noreturn]] void already_borrowed();
[[noreturn]] void already_mutably_borrowed();
[[noreturn]] void alloc_failed(u64 alignment, u64 size);
[[noreturn]] void vec_alloc_failed();
[[noreturn]] void thread_local_destroyed();
[[noreturn]] void bad_string_slice(u64 begin, u64 end, u64 length);
[[noreturn]] void slice_end_out_of_range(u64 end, u64 length);
[[noreturn]] void locked_cell();

// A count that would wrap: the program ends at once, without a message and without unwinding.
[[noreturn]] void count_overflow() noexcept;

}  // namespace panic

// The program's report of a stop: "stopped: <message>" on stderr, then exit status 101.
[[noreturn]] void report_stop_and_exit(const Stop& stop) noexcept;

// Makes a stop that ends the program through std::terminate (one raised while a destructor
// releases the last count of something, where it cannot unwind further) end it with the same
// report as a stop that reaches the program's main. Any other termination aborts as before.
// The program calls this once at start.
void install_stop_terminate_handler() noexcept;
}  // namespace ui
