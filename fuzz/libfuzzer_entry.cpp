// The libFuzzer entry of one target: UI_FUZZ_TARGET names the target function (fuzz_<name>).
// A finding aborts (harness.h), and libFuzzer keeps the input that caused it.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"
#include "fuzz/targets.h"

#ifndef UI_FUZZ_TARGET
#error "UI_FUZZ_TARGET must name the target function"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ui::fuzz::run_input(&UI_FUZZ_TARGET, std::span<const ui::u8>(data, size));
  return 0;
}
