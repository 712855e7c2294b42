// The pair iterator: walks a run of two-word pairs, adding a base to each second word. Reached
// only through its operation table.
//
//   u64 pairs[] = {1, 10, 2, 20};  u64 base = 100;
//   PairIterator it{pairs, pairs + 4, &base};
//   kPairIteratorOps.next(&it);       // {1, 110}; then {2, 120}; then none
//   kPairIteratorOps.size_hint(&it);  // the exact number of pairs left, as both bounds
#pragma once

#include <optional>

#include "platform/core/types.h"

namespace ui {

struct PairIterator {
  const u64* position;  // the next pair's first word
  const u64* end;       // just past the last pair
  const u64* base;      // added to each pair's second word
};

struct WordPair {
  u64 first;
  u64 second;
};

struct PairSizeHint {
  u64 lower;
  bool has_upper;
  u64 upper;
};

struct PairIteratorOps {
  std::optional<WordPair> (*next)(PairIterator* it);
  PairSizeHint (*size_hint)(const PairIterator* it);
};

namespace pair_iterator {
inline std::optional<WordPair> next(PairIterator* it) noexcept {
  if (it->position == it->end) return std::nullopt;
  const WordPair p{it->position[0], it->position[1] + *it->base};
  it->position += 2;
  return p;
}
inline PairSizeHint size_hint(const PairIterator* it) noexcept {
  const u64 n = static_cast<u64>(it->end - it->position) / 2;
  return {n, true, n};
}
}  // namespace pair_iterator

inline constexpr PairIteratorOps kPairIteratorOps{&pair_iterator::next, &pair_iterator::size_hint};

}  // namespace ui
