// Expecting a stop, in every test area: what a statement stopped with, and a GoogleTest check of
// its kind and, where a test fixes it, a piece of its message.
//
//   EXPECT_STOP(StopKind::index_out_of_bounds, cache.get(9));          // the kind
//   EXPECT_STOP_TEXT(StopKind::index_out_of_bounds, "the index is 9", cache.get(9));
//   std::optional<StopKind> k = test_support::stop_kind_of([&] { ... });   // none: no stop
//
// The statement runs inside a lambda that captures by reference; a stop of another kind, a stop
// whose message lacks the piece, and no stop at all each fail the check with what was seen. A
// check of the kind alone is the rule; the text only where the message itself is part of the
// behaviour.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/stop.h"

namespace ui::test_support {

struct StopSeen {
  StopKind kind;
  std::string message;
};

// The stop that f raised, or none when it returned.
template <class F>
std::optional<StopSeen> stop_of(F&& f) {
  try {
    f();
  } catch (const Stop& s) {
    return StopSeen{s.kind(), s.what()};
  }
  return std::nullopt;
}

template <class F>
std::optional<StopKind> stop_kind_of(F&& f) {
  const std::optional<StopSeen> seen = stop_of(f);
  if (!seen) return std::nullopt;
  return seen->kind;
}

template <class F>
::testing::AssertionResult stops_with(F&& f, StopKind kind, std::string_view piece = {}) {
  const std::optional<StopSeen> seen = stop_of(f);
  if (!seen) return ::testing::AssertionFailure() << "no stop; expected " << stop_kind_name(kind);
  if (seen->kind != kind) {
    return ::testing::AssertionFailure() << "stopped with " << stop_kind_name(seen->kind) << " (" << seen->message
                                         << "); expected " << stop_kind_name(kind);
  }
  if (seen->message.find(piece) == std::string::npos) {
    return ::testing::AssertionFailure() << "the message \"" << seen->message << "\" lacks \"" << piece << "\"";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace ui::test_support

#define EXPECT_STOP(kind, ...) EXPECT_TRUE(::ui::test_support::stops_with([&] { __VA_ARGS__; }, kind))
#define EXPECT_STOP_TEXT(kind, piece, ...) EXPECT_TRUE(::ui::test_support::stops_with([&] { __VA_ARGS__; }, kind, piece))
#define ASSERT_STOP(kind, ...) ASSERT_TRUE(::ui::test_support::stops_with([&] { __VA_ARGS__; }, kind))
