#include "text_and_globals/grapheme.h"

#include "platform/core/stop.h"
#include "text_and_globals/conjunct.h"
#include "text_and_globals/utf8.h"

namespace ui {
namespace {

using Category = text::GraphemeCategory;

constexpr bool is_extend_or_zwj(Category c) noexcept { return c == Category::Extend || c == Category::ZWJ; }

// What the pair rules make of one (before, after) pair: a decision, or the look-back to run.
enum class PairAction : u8 { NoBoundary, Boundary, ConjunctRule, RegionalIndicatorRule, EmojiRule };

// The pair rules, in the order they apply, for the category before (b) and after (a) a
// position. `extended` 0 gives legacy clusters, which split spacing marks and prepends off.
constexpr PairAction pair_rule(Category b, Category a, bool extended) noexcept {
  const PairAction only_extended = extended ? PairAction::NoBoundary : PairAction::Boundary;
  const auto join = [](bool no_boundary) { return no_boundary ? PairAction::NoBoundary : PairAction::Boundary; };
  const auto conjunct = extended ? PairAction::ConjunctRule : PairAction::Boundary;
  // 1. CR: only CR LF stays together.
  if (b == Category::CR) return join(a == Category::LF);
  // 2. After any other control or LF: a boundary.
  if (b == Category::Control || b == Category::LF) return PairAction::Boundary;
  // 3. Before a control, CR or LF: a boundary.
  if (a == Category::CR || a == Category::Control || a == Category::LF) return PairAction::Boundary;
  // 4. Hangul leading jamo: joins L, V, LV, LVT, and marks.
  if (b == Category::L) {
    if (a == Category::L || a == Category::V || a == Category::LV || a == Category::LVT || is_extend_or_zwj(a))
      return PairAction::NoBoundary;
    if (a == Category::Consonant) return conjunct;
    if (a == Category::SpacingMark) return only_extended;
    return PairAction::Boundary;
  }
  // 5. Hangul LV or V: joins V, T and marks; otherwise the general rules below.
  if (b == Category::LV || b == Category::V) {
    if (a == Category::V || a == Category::T || is_extend_or_zwj(a)) return PairAction::NoBoundary;
    if (a == Category::SpacingMark) return only_extended;
  }
  // 6. By the code point after.
  if (is_extend_or_zwj(a)) return PairAction::NoBoundary;
  if (a == Category::SpacingMark) return only_extended;
  if (a == Category::T) {
    if (b == Category::LVT || b == Category::T) return PairAction::NoBoundary;
    if (b == Category::Prepend) return only_extended;
    return PairAction::Boundary;
  }
  if (b == Category::Prepend) return only_extended;
  if (a == Category::RegionalIndicator)
    return b == Category::RegionalIndicator ? PairAction::RegionalIndicatorRule : PairAction::Boundary;
  if (a == Category::Consonant) return conjunct;
  if (a == Category::ExtendedPictographic) return b == Category::ZWJ ? PairAction::EmojiRule : PairAction::Boundary;
  return PairAction::Boundary;  // anything else
}

// The rules as a table, so that a pair costs one load: [extended][before][after].
constexpr u32 kCategories = 16;
struct PairTable {
  PairAction action[2][kCategories][kCategories];
};
constexpr PairTable make_pair_table() {
  PairTable t{};
  for (u32 e = 0; e < 2; ++e)
    for (u32 b = 0; b < kCategories; ++b)
      for (u32 a = 0; a < kCategories; ++a)
        t.action[e][b][a] = pair_rule(static_cast<Category>(b), static_cast<Category>(a), e != 0);
  return t;
}
constexpr PairTable kPairTable = make_pair_table();

// Spot checks of the table against rules that are easy to get wrong in order.
static_assert(kPairTable.action[1][u32(Category::Prepend)][u32(Category::RegionalIndicator)] == PairAction::NoBoundary);
static_assert(kPairTable.action[1][u32(Category::Prepend)][u32(Category::LF)] == PairAction::Boundary);
static_assert(kPairTable.action[1][u32(Category::L)][u32(Category::T)] == PairAction::Boundary);
static_assert(kPairTable.action[0][u32(Category::Other)][u32(Category::Consonant)] == PairAction::Boundary);

inline PairAction pair_action(u8 extended, Category b, Category a) noexcept {
  return kPairTable.action[extended != 0][static_cast<u8>(b)][static_cast<u8>(a)];
}

}  // namespace

u64 GraphemeBoundary::next_boundary(const u8* text) {
  // The loop works on locals and writes the cursor back when it stops or runs a look-back (which
  // reads and updates the cursor's fields).
  const u64 n = length;
  u64 off = offset;
  Category before = category_before;
  Category after = category_after;
  OptionalU64 conjunct = conjunct_count;
  OptionalU64 regional = regional_count;
  const auto store = [&] {
    offset = off;
    category_before = before;
    category_after = after;
    conjunct_count = conjunct;
    regional_count = regional;
  };

  // 1. The code point at the offset is the current one.
  utf8::Decoded current = utf8::decode_forward(text, n, off);
  for (;;) {
    // 2. Step over it. Decoding never takes more bytes than remain, so the offset stays within
    // the text (the add cannot wrap). The category after becomes the category before.
    off += current.length;
    before = after == Category::NotYetKnown ? text::grapheme_category(category_cache, current.code_point) : after;
    after = Category::NotYetKnown;

    // 3. The conjunct run: linkers count, conjunct extends keep the count, anything else ends the
    // run. Linkers and conjunct extends all have the category Extend or ZWJ, which spares the
    // table search for every other code point.
    if (!is_extend_or_zwj(before)) {
      conjunct = OptionalU64::known(0);
    } else if (conjunct::is_linker(current.code_point)) {
      conjunct = OptionalU64::known(conjunct.value_or(0) + 1);
    } else if (!ConjunctExtendRanges::contains(current.code_point)) {
      conjunct = OptionalU64::known(0);
    }

    // 4. The regional-indicator run, by the code point just passed. An unknown count stays
    // unknown (the parity look-back finds it when a pair has to be decided).
    if (before == Category::RegionalIndicator) {
      regional.value += 1;  // meaningless while the tag says unknown
    } else {
      regional = OptionalU64::known(0);
    }

    // 5. The end of the text is always a boundary; otherwise the next code point comes in.
    if (off >= n) {
      store();
      decision = BoundaryDecision::Boundary;
      return off;
    }
    current = utf8::decode_forward(text, n, off);
    after = text::grapheme_category(category_cache, current.code_point);

    // 6. Decide; continue past a non-boundary.
    const PairAction action = pair_action(extended, before, after);
    if (action == PairAction::NoBoundary) continue;
    store();
    if (action == PairAction::Boundary) {
      decision = BoundaryDecision::Boundary;
      return off;
    }
    resuming = 1;
    decide(text);
    resuming = 0;
    if (decision != BoundaryDecision::NoBoundary) return off;
    conjunct = conjunct_count;
    regional = regional_count;
  }
}

void GraphemeBoundary::decide(const u8* text) {
  switch (pair_action(extended, category_before, category_after)) {
    case PairAction::NoBoundary: decision = BoundaryDecision::NoBoundary; return;
    case PairAction::Boundary: decision = BoundaryDecision::Boundary; return;
    case PairAction::ConjunctRule: conjunct_rule(text, offset); return;
    case PairAction::RegionalIndicatorRule:
      // A known run decides by its parity; an unknown one is counted backward first.
      if (regional_count.is_known()) {
        decision = regional_count.value % 2 == 1 ? BoundaryDecision::NoBoundary : BoundaryDecision::Boundary;
      } else {
        regional_indicator_parity(text, offset);
      }
      return;
    case PairAction::EmojiRule: emoji_zwj_rule(text, offset); return;
  }
}

void GraphemeBoundary::conjunct_rule(const u8* text, u64 at) {
  decision = BoundaryDecision::Boundary;
  if (at == 0 || extended == 0) return;
  // A known count of 0 means no linker since the last code point that was neither a linker nor
  // a conjunct extend: the walk below would find none either.
  if (conjunct_count == OptionalU64::known(0)) return;
  u64 linkers = conjunct_count.value_or(0);
  u64 pos = at;
  while (pos > 0) {
    const utf8::Decoded d = utf8::decode_backward(text, pos);
    pos -= d.length;
    if (conjunct::is_linker(d.code_point)) {
      conjunct_count = OptionalU64::known(++linkers);
    } else if (!ConjunctExtendRanges::contains(d.code_point)) {
      if (conjunct_count.is_known() && linkers > 0 && text::grapheme_category(category_cache, d.code_point) == Category::Consonant)
        decision = BoundaryDecision::NoBoundary;
      return;
    }
  }
  // The start of the text: no consonant begins the run.
}

BoundaryDecision GraphemeBoundary::regional_indicator_parity(const u8* text, u64 at) {
  u64 run = regional_count.value_or(0);
  u64 pos = at;
  while (pos > 0) {
    const utf8::Decoded d = utf8::decode_backward(text, pos);
    if (text::grapheme_category(category_cache, d.code_point) != Category::RegionalIndicator) break;
    pos -= d.length;
    ++run;
  }
  regional_count = OptionalU64::known(run);
  decision = static_cast<BoundaryDecision>(2 - run % 2);
  return decision;
}

void GraphemeBoundary::emoji_zwj_rule(const u8* text, u64 at) {
  decision = BoundaryDecision::Boundary;
  if (at == 0) return;
  utf8::Decoded d = utf8::decode_backward(text, at);
  if (text::grapheme_category(category_cache, d.code_point) != Category::ZWJ) return;
  u64 pos = at - d.length;
  while (pos > 0) {
    d = utf8::decode_backward(text, pos);
    const Category c = text::grapheme_category(category_cache, d.code_point);
    if (c == Category::Extend) {
      pos -= d.length;
      continue;
    }
    if (c == Category::ExtendedPictographic) decision = BoundaryDecision::NoBoundary;
    return;
  }
}

u64 GraphemeCounter::count(GraphemeCounter* counter) {
  GraphemeBoundary& front = counter->front;
  const u64 end = counter->back.offset;
  const u8* text = counter->bytes;
  const u64 n = counter->length;
  // 1. The empty range has no clusters.
  if (front.offset == end) return 0;
  // The record must describe its text: both edges inside it, on character boundaries, in order.
  // Past these checks the cursor moves only by whole decoded units, so every cluster edge it
  // finds lies on a character boundary and no read leaves the text.
  if (front.length != n || end > n || front.offset > end || !utf8::is_unit_boundary(text, n, front.offset) ||
      !utf8::is_unit_boundary(text, n, end)) {
    panic::bad_string_slice(front.offset, end, n);
  }
  if (front.context_request.is_known()) panic::unwrap_failed();
  // 2. One cluster per boundary found.
  u64 clusters = 0;
  while (front.offset < end) {
    front.next_boundary(text);
    ++clusters;
  }
  return clusters;
}

}  // namespace ui
