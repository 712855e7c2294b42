// The Indic conjunct data of the grapheme counter: linkers and the code points that extend a
// conjunct without being linkers (Indic_Conjunct_Break=Linker and =Extend, Unicode 15.1).
//
//   conjunct::is_linker(0x094D)              // true: Devanagari virama
//   conjunct::is_linker(0x0BCD)              // false: the Tamil virama does not join conjuncts
//   ConjunctExtendRanges::contains(0x093C)   // true: nukta
//   ConjunctExtendRanges::contains('a')      // false
#pragma once

#include <bit>

#include "platform/core/types.h"

namespace ui {

struct ConjunctExtendRange {
  u32 first;
  u32 last;  // inclusive
};

namespace conjunct {
#include "text_and_globals/conjunct_extend_ranges.inc"
}  // namespace conjunct

// The sorted table of Indic_Conjunct_Break=Extend ranges, searched without branches: the split
// code point picks a half of equal length, then a fixed sequence of halving steps (each taken
// when the probed entry's first code point is not above the one looked up) finds the last entry
// starting at or below the code point; it belongs to the table when it lies within that entry.
struct ConjunctExtendRanges {
  static constexpr const ConjunctExtendRange* table = conjunct::kConjunctExtendTable;
  static constexpr u32 count = conjunct::kConjunctExtendRangeCount;
  static constexpr u32 split_entry = conjunct::kConjunctExtendSplitEntry;
  static constexpr u32 split_code_point = conjunct::kConjunctExtendSplitCodePoint;
  // Entries [0, split] and [split, count - 1]: the same length, so one step sequence serves both.
  static constexpr u32 half_length = split_entry + 1;
  static_assert(count - split_entry == half_length, "the generator splits an odd count in the middle");

  static bool contains(u32 cp) noexcept {
    const ConjunctExtendRange* base = table + (cp >= split_code_point ? split_entry : 0);
    // O(log half_length) probes; the trip count is a constant, so the loop unrolls.
    for (u32 n = half_length; n > 1; n -= n / 2) {
      const u32 step = n / 2;
      base = base[step].first <= cp ? base + step : base;
    }
    return cp >= base->first && cp <= base->last;
  }
};

namespace conjunct {

// The six linkers U+094D + 128·k, k in {0, 1, 3, 4, 6, 8}: rotating (cp - U+094D) right by 7
// gives k for them (anything off the 128 grid lands far above 8), and bit k of 0x15B marks the
// ks that are linkers.
constexpr bool is_linker(u32 cp) noexcept {
  const u32 k = std::rotr(cp - 0x94Du, 7);
  return k <= 8 && ((0x15Bu >> k) & 1) != 0;
}

}  // namespace conjunct
}  // namespace ui
