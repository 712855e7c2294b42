// Counting user-perceived characters (extended grapheme clusters) of a UTF-8 text.
//
//   GraphemeCounter c = GraphemeCounter::for_text("e\xCC\x81" "a");   // e + combining acute, a
//   GraphemeCounter::count(&c)                                          // 2
//   graphemes::count(strings::from_slice("\r\n"))                       // 1
//
// The key filters of the interface compare such a count with a limit before they accept a key.
// A GraphemeBoundary cursor walks the text code point by code point; between each pair it
// decides, by the pair rules (pair_rule in grapheme.cpp, compiled into a table of pairs), whether
// a cluster ends there.
// Three rules look further back: emoji ZWJ sequences, regional-indicator pairs and Indic
// conjuncts. The cursor carries run counts forward so that the backward walks are rarely needed.
//
// Any bytes are accepted: decoding is bounds-checked (utf8.h) and each byte that is not part of
// a well-formed sequence counts as U+FFFD, which breaks like any other letter. The count never
// allocates and takes O(length) time (a look-back only re-reads the run just walked).
#pragma once

#include <string_view>

#include "platform/text/strings.h"
#include "platform/text/grapheme_category.h"

namespace ui {

enum class BoundaryDecision : u8 {
  Undecided = 0,
  NoBoundary = 1,
  Boundary = 2,
  // A look-back that would need text before the start of the text given; the cursor always
  // holds whole texts here, so these are never produced (a record carrying one stops the count).
  NeedsConjunctContext = 3,
  NeedsRegionalIndicatorContext = 4,
  NeedsEmojiContext = 5,
};

// An optional unsigned count or offset as the cursor keeps it: a tag word (0: none, 1: known)
// and the value. (Two plain words, so the cursor's hot loop copies it without a wide reload.)
struct OptionalU64 {
  u64 tag;
  u64 value;

  static constexpr OptionalU64 none() noexcept { return {0, 0}; }
  static constexpr OptionalU64 known(u64 v) noexcept { return {1, v}; }
  constexpr bool is_known() const noexcept { return tag != 0; }
  constexpr u64 value_or(u64 fallback) const noexcept { return tag != 0 ? value : fallback; }
  friend constexpr bool operator==(OptionalU64 a, OptionalU64 b) noexcept {
    return a.tag == b.tag && (a.tag == 0 || a.value == b.value);
  }
};

struct GraphemeBoundary {
  using Category = text::GraphemeCategory;

  OptionalU64 context_request;  // set only when a decision would need earlier text
  OptionalU64 conjunct_count;   // linkers in the current run of linkers and conjunct extends
  OptionalU64 regional_count;   // regional indicators in the current run
  u64 offset;                          // byte offset of the cursor
  u64 length;                          // byte length of the text
  text::GraphemeCategoryCache category_cache;
  u8 extended;   // 1: extended grapheme clusters (what every caller uses); 0: legacy clusters
  u8 resuming;   // 1 while the decision for the current position is being made
  BoundaryDecision decision;
  Category category_before;  // of the code point before `offset`; NotYetKnown at the start
  Category category_after;   // of the code point at `offset`; NotYetKnown at the start

  // A cursor at `offset` of a text of `length` bytes, as the counter's callers set it up.
  static constexpr GraphemeBoundary at(u64 offset, u64 length) noexcept {
    return GraphemeBoundary{OptionalU64::none(),    OptionalU64::none(),  OptionalU64::none(),
                            offset,                 length,               text::kInitialGraphemeCategoryCache,
                            1,                      0,                    BoundaryDecision::Boundary,
                            Category::NotYetKnown,  Category::NotYetKnown};
  }

  // Moves the cursor to the next cluster boundary after `offset` (< length) and returns it.
  // `text` holds `length` bytes.
  u64 next_boundary(const u8* text);

  // The pair rules for category_before and category_after at `offset`; sets `decision`.
  void decide(const u8* text);

  // Emoji sequences: no boundary between ZWJ and a pictograph when the ZWJ follows a pictograph
  // and any number of Extend code points. Sets `decision`.
  void emoji_zwj_rule(const u8* text, u64 at);
  // Regional-indicator pairs: counts the indicators just before `at`, stores the count, and
  // decides: no boundary after an odd number. Returns (and sets) `decision`.
  BoundaryDecision regional_indicator_parity(const u8* text, u64 at);
  // Conjuncts: no boundary before a consonant when, going back, only linkers and conjunct
  // extends (at least one linker) separate it from a consonant. Sets `decision`.
  void conjunct_rule(const u8* text, u64 at);
};

struct GraphemeCounter {
  GraphemeBoundary front;  // offset 0, the text's length
  GraphemeBoundary back;   // offset and length both the text's length; only its offset is read
  const u8* bytes;
  u64 length;

  static GraphemeCounter for_text(std::string_view text) noexcept {
    const u64 n = text.size();
    return GraphemeCounter{GraphemeBoundary::at(0, n), GraphemeBoundary::at(n, n),
                           reinterpret_cast<const u8*>(text.data()), n};
  }

  // The number of clusters that start between the front and the back offset; the front cursor
  // ends at (or just past, when the back offset lies inside a cluster) the back offset.
  // Stops with panic::bad_string_slice when the record does not describe its text (the front
  // length differs from the text's, an offset lies past the end, the front lies past the back,
  // or either offset falls inside a character), and with panic::unwrap_failed when the front
  // cursor asks for text before the start.
  static u64 count(GraphemeCounter* counter);
};

namespace graphemes {
// The clusters of a whole text: what every key filter asks for.
inline u64 count(std::string_view text) {
  GraphemeCounter c = GraphemeCounter::for_text(text);
  return GraphemeCounter::count(&c);
}
inline u64 count(const CountedText& text) { return count(strings::as_text(text)); }
}  // namespace graphemes

}  // namespace ui
