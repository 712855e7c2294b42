// The shared shape of the fuzz targets: one function per input path, `fuzz_<name>(bytes)`, driven
// by libFuzzer (libfuzzer_entry.cpp) and by the deterministic driver of the test suite.
//
//   fuzz::run_input(&fuzz_number, bytes);
//   // the target runs; a ui::Stop it lets through is a clean outcome; afterwards the live
//   // allocations must be back where they were, else the input is a finding
//   fuzz::expect(count <= code_points, "more clusters than code points");
//   // a broken property: fuzz::fail reports it (abort under libFuzzer, a thrown Finding in the
//   // driver, which shows the input)
//
// This header stays below the layers that need std::expected, so that the clang builds of the
// text and layout targets can include it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/core/memory.h"
#include "platform/core/stop.h"
#include "platform/core/types.h"

namespace ui::fuzz {

using Target = void (*)(std::span<const u8>);

// A broken property, as the deterministic driver receives it.
class Finding : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What fail does: the libFuzzer entry leaves the default (print, abort: libFuzzer keeps the
// input as a crash); the driver installs a handler that throws a Finding.
using FailHandler = void (*)(const std::string& what);
inline FailHandler g_fail_handler = nullptr;

[[noreturn]] inline void fail(const std::string& what) {
  if (g_fail_handler != nullptr) g_fail_handler(what);
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}

inline void expect(bool holds, const char* what) {
  if (!holds) fail(what);
}

// Runs one input: a named stop is a clean outcome; the allocations the input made must all be
// given back by the time the target returns or stops.
inline void run_input(Target target, std::span<const u8> bytes) {
  const u64 before = memory::live_allocations();
  try {
    target(bytes);
  } catch (const Stop&) {
  }
  const u64 after = memory::live_allocations();
  if (after != before)
    fail("live allocations " + std::to_string(before) + " before the input, " + std::to_string(after) + " after");
}

}  // namespace ui::fuzz
