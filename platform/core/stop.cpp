/*
 * Builds the message for each kind of stop and throws it as a Stop, so that callers unwind and
 * release what they hold. Two endings do not throw: a wrapped count aborts at once, and the final
 * report exits the process. That report is reached with a caught Stop, either directly or through
 * the terminate handler, which recovers the Stop from the exception in flight. The handler works
 * only once it has been installed.
 */
#include "platform/core/stop.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace ui {

std::string_view stop_kind_name(StopKind kind) {
  switch (kind) {
    case StopKind::unwrap_none: return "unwrap_none";
    case StopKind::unwrap_failed: return "unwrap_failed";
    case StopKind::index_out_of_bounds: return "index_out_of_bounds";
    case StopKind::with_formatted_message: return "with_formatted_message";
    case StopKind::with_static_message: return "with_static_message";
    case StopKind::already_borrowed: return "already_borrowed";
    case StopKind::already_mutably_borrowed: return "already_mutably_borrowed";
    case StopKind::alloc_failed: return "alloc_failed";
    case StopKind::vec_alloc_failed: return "vec_alloc_failed";
    case StopKind::thread_local_destroyed: return "thread_local_destroyed";
    case StopKind::bad_string_slice: return "bad_string_slice";
    case StopKind::slice_end_out_of_range: return "slice_end_out_of_range";
  }
  // The switch has no default, so only a value outside the enumeration gets here.
  std::abort();
}

namespace panic {

void unwrap_none(std::string_view what) {
  throw Stop(StopKind::unwrap_none, "called `Option::unwrap()` on a `None` value: " + std::string(what));
}

void unwrap_failed(std::string_view error) {
  std::string message(kUnwrapFailedMessage);
  // An empty error leaves the fixed text alone, without a dangling colon; "not supported" gives
  // the fixed text followed by ": not supported".
  if (!error.empty()) message += ": " + std::string(error);
  throw Stop(StopKind::unwrap_failed, std::move(message));
}

void index_out_of_bounds(u64 index, u64 length) {
  throw Stop(StopKind::index_out_of_bounds,
             "index out of bounds: the len is " + std::to_string(length) + " but the index is " + std::to_string(index));
}

void with_formatted_message(std::string message) {
  throw Stop(StopKind::with_formatted_message, std::move(message));
}

void with_static_message(std::string_view message) {
  throw Stop(StopKind::with_static_message, std::string(message));
}

void already_borrowed() { throw Stop(StopKind::already_borrowed, "already borrowed"); }

void already_mutably_borrowed() {
  throw Stop(StopKind::already_mutably_borrowed, "already mutably borrowed");
}

// Alignment comes first in the parameters but size comes first in the message: (8, 64) reads
// "memory allocation of 64 bytes (alignment 8) failed".
void alloc_failed(u64 alignment, u64 size) {
  throw Stop(StopKind::alloc_failed,
             "memory allocation of " + std::to_string(size) + " bytes (alignment " + std::to_string(alignment) + ") failed");
}

void vec_alloc_failed() { throw Stop(StopKind::vec_alloc_failed, "capacity overflow"); }

void thread_local_destroyed() {
  throw Stop(StopKind::thread_local_destroyed,
             "cannot access a thread-local value during or after destruction");
}

void bad_string_slice(u64 begin, u64 end, u64 length) {
  throw Stop(StopKind::bad_string_slice,
             "byte range " + std::to_string(begin) + ".." + std::to_string(end) + " of a text of " +
                 std::to_string(length) + " bytes is not on character boundaries");
}

void slice_end_out_of_range(u64 end, u64 length) {
  throw Stop(StopKind::slice_end_out_of_range,
             "range end index " + std::to_string(end) + " out of range for slice of length " + std::to_string(length));
}

// Shares its kind with with_formatted_message, so only the message tells the two apart.
void locked_cell() { throw Stop(StopKind::with_formatted_message, std::string(kLockedCellMessage)); }

void count_overflow() noexcept { std::abort(); }

}  // namespace panic

void report_stop_and_exit(const Stop& stop) noexcept {
  std::fprintf(stderr, "stopped: %s\n", stop.what());
  std::fflush(stderr);
  // _Exit runs no static destructors or atexit handlers and need not flush streams, hence the
  // explicit flush before it.
  std::_Exit(101);
}

namespace {
[[noreturn]] void terminate_with_stop_report() noexcept {
  if (std::exception_ptr current = std::current_exception()) {
    try {
      // Rethrowing is how the handler learns the exception's type; a Stop ends the process inside
      // its catch, and anything else falls through to the abort.
      std::rethrow_exception(current);
    } catch (const Stop& stop) {
      report_stop_and_exit(stop);
    } catch (...) {
    }
  }
  std::abort();
}
}  // namespace

void install_stop_terminate_handler() noexcept { std::set_terminate(&terminate_with_stop_report); }

}  // namespace ui
