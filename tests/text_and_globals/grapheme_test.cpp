/*
 * Checks the splitting of UTF-8 text into grapheme clusters from the bottom up: code point
 * categories and conjunct tables first, then the rules for whole texts, bytes that are not UTF-8,
 * counters with bad offsets, and a file of conformance cases. A typical test builds bytes with
 * utf8_of, makes a GraphemeCounter over them and lets its front cursor step from edge to edge
 * until it reaches the end. The counter borrows its text, so the bytes have to outlive it, and
 * counting moves the cursor, so a second count needs a new counter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/memory.h"
#include "platform/core/stop.h"
#include "text_and_globals/conjunct.h"
#include "tests/text_and_globals/utf8_encode.h"
#include "text_and_globals/grapheme.h"
#include "text_and_globals/utf8.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

using Category = text::GraphemeCategory;

// UTF-8 of a list of code points (any value below 0x110000, surrogates included, for tests).
std::string utf8_of(std::initializer_list<u32> cps) {
  std::string out;
  for (u32 c : cps) testing_utf8::append(out, c);
  return out;
}

// The text in a heap block of exactly its size, so that a read past the end is a sanitizer
// error rather than a read of the string's own terminator.
struct ExactBytes {
  explicit ExactBytes(std::string_view s) : size(s.size()), data(new u8[s.size() ? s.size() : 1]) {
    std::copy(s.begin(), s.end(), data.get());
  }
  std::string_view view() const { return {reinterpret_cast<const char*>(data.get()), size}; }
  usize size;
  std::unique_ptr<u8[]> data;
};

u64 count_exact(std::string_view s) {
  ExactBytes b(s);
  return graphemes::count(b.view());
}

// Every cluster edge after the start, as the front cursor finds them.
std::vector<u64> boundaries_of(std::string_view s) {
  ExactBytes b(s);
  GraphemeCounter c = GraphemeCounter::for_text(b.view());
  // next_boundary moves the cursor and returns the new edge. The last edge is the end of the text,
  // so CR LF gives {2} and an empty text gives nothing. The loop ends because the offset grows
  // with each step.
  std::vector<u64> out;
  while (c.front.offset < c.length) out.push_back(c.front.next_boundary(c.bytes));
  return out;
}

class GraphemeTest : public testing::Test {
 protected:
  // Runs after the test body's locals are gone, so a difference between blocks taken and released
  // is a real leak. The scope is a fixture member and was opened before the body began.
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0) << "leaked blocks"; }
  memory::CounterScope scope_;
};

// ---------------------------------------------------------------------------------------------
// Categories and the conjunct data.

TEST_F(GraphemeTest, CategoryOfOneCodePointOfEachKind) {
  struct Case { u32 cp; Category want; };
  // For Hangul syllables the category follows from the offset to 0xAC00 modulo 28: 0xAC00 gives 0
  // and is LV, 0xAC01 gives 1 and is LVT, and 0xD7A3 is 11171 = 398 * 28 + 27, so LVT too.
  // 0x110000 lies one past the last code point and must still get an answer.
  const Case cases[] = {
      {'a', Category::Other},           {'\r', Category::CR},
      {'\n', Category::LF},             {0x00, Category::Control},
      {0x7F, Category::Control},        {0x00AD, Category::Control},
      {0x200B, Category::Control},      {0x0301, Category::Extend},
      {0x094D, Category::Extend},       {0xFE0F, Category::Extend},
      {0x1F3FB, Category::Extend},      {0xE0061, Category::Extend},
      {0x00A9, Category::ExtendedPictographic}, {0x1F600, Category::ExtendedPictographic},
      {0x1FFFD, Category::ExtendedPictographic}, {0x0915, Category::Consonant},
      {0x0D3A, Category::Consonant},    {0x0BA4, Category::Other},  // Tamil TA: not a conjunct consonant
      {0x1100, Category::L},            {0xA960, Category::L},
      {0x1160, Category::V},            {0x11A8, Category::T},
      {0xAC00, Category::LV},           {0xAC01, Category::LVT},
      {0xD7A3, Category::LVT},          {0x0600, Category::Prepend},
      {0x1F1E6, Category::RegionalIndicator}, {0x1F1FF, Category::RegionalIndicator},
      {0x0903, Category::SpacingMark},  {0x200D, Category::ZWJ},
      {0x4E00, Category::Other},        {0xFFFD, Category::Other},
      {0x10FFFF, Category::Other},      {0x110000, Category::Other},
  };
  // One cache serves the whole table. The cases jump about the code space, so a lookup that
  // trusted a stale entry would return the wrong category.
  text::GraphemeCategoryCache cache = text::kInitialGraphemeCategoryCache;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp);
    EXPECT_EQ(text::grapheme_category(cache, c.cp), c.want);
  }
}

TEST_F(GraphemeTest, LinkerTestAcceptsExactlyTheSixLinkers) {
  const u32 linkers[] = {0x094D, 0x09CD, 0x0ACD, 0x0B4D, 0x0C4D, 0x0D4D};
  u32 found = 0;
  for (u32 cp = 0; cp <= 0x10FFFF; ++cp) {
    if (!conjunct::is_linker(cp)) continue;
    // Guards the index on the next line: a seventh linker would otherwise read past the array. Too
    // few linkers are caught by the count after the loop.
    ASSERT_LT(found, 6u) << std::hex << cp;
    EXPECT_EQ(cp, linkers[found]);
    ++found;
  }
  EXPECT_EQ(found, 6u);
  EXPECT_FALSE(conjunct::is_linker(0x0BCD));  // Tamil virama
  EXPECT_FALSE(conjunct::is_linker(0xFFFFFFFF));
}

TEST_F(GraphemeTest, ConjunctExtendSearchAgreesWithALinearScan) {
  const ConjunctExtendRange* t = ConjunctExtendRanges::table;
  for (u32 i = 0; i + 1 < ConjunctExtendRanges::count; ++i) {
    ASSERT_LE(t[i].first, t[i].last);
    // Strictly less also rules out touching ranges: after 10..12, a range starting at 13 fails
    // because 13 < 13 is false, while one starting at 14 passes.
    ASSERT_LT(t[i].last + 1, t[i + 1].first) << "ranges must be sorted, disjoint and merged";
  }
  // The scan goes up through the code points, so i moves forward only. After the while, range i is
  // the first whose last is not below cp, and cp is inside it exactly when first <= cp.
  u32 i = 0;
  for (u32 cp = 0; cp <= 0x10FFFF; ++cp) {
    while (i < ConjunctExtendRanges::count && t[i].last < cp) ++i;
    const bool want = i < ConjunctExtendRanges::count && t[i].first <= cp;
    if (ConjunctExtendRanges::contains(cp) != want) FAIL() << std::hex << cp;
  }
  EXPECT_FALSE(ConjunctExtendRanges::contains(0xFFFFFFFF));
  EXPECT_TRUE(ConjunctExtendRanges::contains(0x093C));   // nukta
  EXPECT_TRUE(ConjunctExtendRanges::contains(0x200D));   // ZWJ continues a conjunct
  EXPECT_FALSE(ConjunctExtendRanges::contains(0x094D));  // linkers are not in the table
}

// ---------------------------------------------------------------------------------------------
// The pair rules and look-backs.

struct CountCase {
  const char* name;
  std::string text;
  u64 want;
};
// GoogleTest finds this by argument-dependent lookup and prints a failing case by name; without it
// the parameter would appear as raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class GraphemeCount : public testing::TestWithParam<CountCase> {};

TEST_P(GraphemeCount, CountsClusters) {
  const CountCase& c = GetParam();
  // Opened before count_exact makes its copy with new[], so the expected 0 also depends on the
  // counter not counting that block.
  memory::CounterScope scope;
  EXPECT_EQ(count_exact(c.text), c.want);
  EXPECT_EQ(scope.allocations_made(), 0u) << "counting allocates nothing";
}

const u32 kRI_A = 0x1F1E6, kRI_B = 0x1F1E7, kRI_C = 0x1F1E8, kRI_D = 0x1F1E9;
// kVirama is a linker; kNukta and kZWJ are not, but they may stand between a linker and the next
// consonant without ending the conjunct.
const u32 kZWJ = 0x200D, kKA = 0x0915, kSSA = 0x0937, kVirama = 0x094D, kNukta = 0x093C;

// Regional indicators pair from the start of their run: five give AB, CD, A, so 3, and a mark
// between two ends the run, so ri_mark_ri gives 2. A ZWJ joins two pictographs when a pictograph,
// with or without Extend marks, comes before it; two ZWJ in a row or a letter before it do not
// join. A conjunct needs at least one linker between its consonants, and a spacing mark there
// breaks it. mixed_line is O, K, space, pictograph with skin tone, space, flag, CR LF: 7.
INSTANTIATE_TEST_SUITE_P(Rules, GraphemeCount, testing::Values(
    CountCase{"empty", "", 0},
    CountCase{"one_letter", "a", 1},
    CountCase{"ascii_word", "hello", 5},
    // CR, LF and controls
    CountCase{"cr_lf", "\r\n", 1},
    CountCase{"lf_cr", "\n\r", 2},
    CountCase{"cr_cr_lf", "\r\r\n", 2},
    CountCase{"control_then_mark_breaks", utf8_of({0x01, 0x0301}), 2},
    CountCase{"cr_then_mark_breaks", utf8_of({'\r', 0x0301}), 2},
    CountCase{"mark_then_control_breaks", utf8_of({'a', 0x0301, '\n'}), 2},
    CountCase{"prepend_then_control_breaks", utf8_of({0x0600, '\r'}), 2},
    // marks
    CountCase{"base_and_three_marks", utf8_of({'e', 0x0301, 0x0308, 0x0323}), 1},
    CountCase{"zwj_after_letter", utf8_of({'a', kZWJ}), 1},
    CountCase{"mark_at_start", utf8_of({0x0301, 'a'}), 2},
    CountCase{"spacing_mark", utf8_of({0x0915, 0x093F}), 1},
    CountCase{"spacing_mark_after_space", utf8_of({' ', 0x0903}), 1},
    CountCase{"prepend_then_letter", utf8_of({0x0600, 'a'}), 1},
    CountCase{"prepend_then_hangul_t", utf8_of({0x0600, 0x11A8}), 1},
    CountCase{"letter_then_prepend", utf8_of({'a', 0x0600}), 2},
    CountCase{"two_prepends_then_letter", utf8_of({0x0600, 0x0601, 'a'}), 1},
    // Hangul
    CountCase{"l_v", utf8_of({0x1100, 0x1161}), 1},
    CountCase{"l_l_v_t", utf8_of({0x1100, 0x1100, 0x1161, 0x11A8}), 1},
    CountCase{"l_lv", utf8_of({0x1100, 0xAC00}), 1},
    CountCase{"l_lvt", utf8_of({0x1100, 0xAC01}), 1},
    CountCase{"lv_v_t", utf8_of({0xAC00, 0x1161, 0x11A8}), 1},
    CountCase{"lvt_t", utf8_of({0xAC01, 0x11A8}), 1},
    CountCase{"t_t", utf8_of({0x11A8, 0x11A8}), 1},
    CountCase{"t_l", utf8_of({0x11A8, 0x1100}), 2},
    CountCase{"l_t", utf8_of({0x1100, 0x11A8}), 2},
    CountCase{"lvt_v", utf8_of({0xAC01, 0x1161}), 2},
    CountCase{"lv_lv", utf8_of({0xAC00, 0xAC00}), 2},
    CountCase{"l_spacing_mark", utf8_of({0x1100, 0x0903}), 1},
    CountCase{"v_mark", utf8_of({0x1161, 0x0301}), 1},
    // regional indicators
    CountCase{"one_ri", utf8_of({kRI_A}), 1},
    CountCase{"two_ri", utf8_of({kRI_A, kRI_B}), 1},
    CountCase{"three_ri", utf8_of({kRI_A, kRI_B, kRI_C}), 2},
    CountCase{"four_ri", utf8_of({kRI_A, kRI_B, kRI_C, kRI_D}), 2},
    CountCase{"five_ri", utf8_of({kRI_A, kRI_B, kRI_C, kRI_D, kRI_A}), 3},
    CountCase{"letter_then_three_ri", utf8_of({'a', kRI_A, kRI_B, kRI_C}), 3},
    CountCase{"ri_mark_ri", utf8_of({kRI_A, 0x0301, kRI_B}), 2},
    CountCase{"flag_zwj_flag", utf8_of({kRI_A, kRI_B, kZWJ, kRI_C, kRI_D}), 2},
    // emoji sequences
    CountCase{"pict_zwj_pict", utf8_of({0x1F468, kZWJ, 0x1F469}), 1},
    CountCase{"pict_extend_zwj_pict", utf8_of({0x1F468, 0x1F3FB, kZWJ, 0x1F469}), 1},
    CountCase{"pict_two_extends_zwj_pict", utf8_of({0x2764, 0xFE0F, 0x0301, kZWJ, 0x1F525}), 1},
    CountCase{"family", utf8_of({0x1F468, kZWJ, 0x1F469, kZWJ, 0x1F467, kZWJ, 0x1F466}), 1},
    CountCase{"zwj_pict_at_start", utf8_of({kZWJ, 0x1F469}), 2},
    CountCase{"letter_zwj_pict", utf8_of({'a', kZWJ, 0x1F469}), 2},
    CountCase{"pict_zwj_zwj_pict", utf8_of({0x1F468, kZWJ, kZWJ, 0x1F469}), 2},
    CountCase{"pict_zwj_letter", utf8_of({0x1F468, kZWJ, 'a'}), 2},
    CountCase{"pict_pict", utf8_of({0x1F468, 0x1F469}), 2},
    CountCase{"keycap", utf8_of({'1', 0xFE0F, 0x20E3}), 1},
    CountCase{"tag_flag", utf8_of({0x1F3F4, 0xE0067, 0xE0062, 0xE0065, 0xE006E, 0xE0067, 0xE007F}), 1},
    // Indic conjuncts
    CountCase{"ka_virama_ssa", utf8_of({kKA, kVirama, kSSA}), 1},
    CountCase{"ka_virama_nukta_ssa", utf8_of({kKA, kVirama, kNukta, kSSA}), 1},
    CountCase{"ka_nukta_virama_ssa", utf8_of({kKA, kNukta, kVirama, kSSA}), 1},
    CountCase{"ka_virama_zwj_ssa", utf8_of({kKA, kVirama, kZWJ, kSSA}), 1},
    CountCase{"ka_virama_virama_ssa", utf8_of({kKA, kVirama, kVirama, kSSA}), 1},
    CountCase{"three_consonant_conjunct", utf8_of({kKA, kVirama, kSSA, kVirama, 0x092E}), 1},
    CountCase{"ka_nukta_ssa_no_linker", utf8_of({kKA, kNukta, kSSA}), 2},
    CountCase{"ka_ssa", utf8_of({kKA, kSSA}), 2},
    CountCase{"letter_virama_ka", utf8_of({'a', kVirama, kKA}), 2},
    CountCase{"virama_ka_at_start", utf8_of({kVirama, kKA}), 2},
    CountCase{"ka_virama_then_spacing_mark_breaks_conjunct", utf8_of({kKA, kVirama, 0x093F, kSSA}), 2},
    CountCase{"bengali_conjunct", utf8_of({0x0995, 0x09CD, 0x09B7}), 1},
    CountCase{"malayalam_conjunct", utf8_of({0x0D15, 0x0D4D, 0x0D15}), 1},
    CountCase{"tamil_virama_is_no_linker", utf8_of({0x0B95, 0x0BCD, 0x0BB7}), 2},
    CountCase{"linker_of_another_script_still_links", utf8_of({kKA, 0x09CD, kSSA}), 1},
    CountCase{"conjunct_then_pict", utf8_of({kKA, kVirama, 0x1F600}), 2},
    CountCase{"hangul_l_then_consonant", utf8_of({0x1100, kKA}), 2},
    CountCase{"prepend_then_consonant", utf8_of({0x0600, kKA}), 1},
    // mixed
    CountCase{"cjk", utf8_of({0x4E2D, 0x6587, 0x5B57}), 3},
    CountCase{"mixed_line", utf8_of({'O', 'K', ' ', 0x1F44D, 0x1F3FD, ' ', kRI_A, kRI_B, '\r', '\n'}), 7}),
  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphemeTest, BoundariesLieWhereTheRulesPutThem) {
  // e + acute | CR LF | pictograph ZWJ pictograph | KA virama SSA
  const std::string s = utf8_of({'e', 0x0301, '\r', '\n', 0x1F468, kZWJ, 0x1F469, kKA, kVirama, kSSA});
  // Lengths in bytes: e and acute 1 + 2 = 3, CR LF 2 more = 5, pictograph, ZWJ, pictograph 4 + 3 +
  // 4 = 11 more = 16, three Devanagari characters 9 more = 25.
  EXPECT_EQ(boundaries_of(s), (std::vector<u64>{3, 5, 16, 25}));
}

TEST_F(GraphemeTest, LegacyClustersSplitSpacingMarksPrependAndConjuncts) {
  struct Case { const char* name; std::string text; u64 extended; u64 legacy; };
  // In legacy mode the virama still joins KA as a mark, so the conjunct splits once, before SSA: 2
  // and not 3.
  const Case cases[] = {
      {"spacing_mark", utf8_of({kKA, 0x093F}), 1, 2},
      {"prepend", utf8_of({0x0600, 'a'}), 1, 2},
      {"conjunct", utf8_of({kKA, kVirama, kSSA}), 1, 2},
      {"mark_still_joins", utf8_of({'e', 0x0301}), 1, 1},
      {"hangul_still_joins", utf8_of({0x1100, 0x1161}), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExactBytes b(c.text);
    GraphemeCounter counter = GraphemeCounter::for_text(b.view());
    EXPECT_EQ(GraphemeCounter::count(&counter), c.extended);
    // The first count left the front cursor at the end, so the counter is rebuilt; extended is
    // cleared afterwards because for_text sets it.
    counter = GraphemeCounter::for_text(b.view());
    counter.front.extended = 0;
    EXPECT_EQ(GraphemeCounter::count(&counter), c.legacy);
  }
}

TEST_F(GraphemeTest, RunCountsCarryForwardAndLookBacksStoreThem) {
  // At the start the regional-indicator run is unknown; the look-back finds it and stores it.
  const std::string flags = utf8_of({kRI_A, kRI_B, kRI_C});
  GraphemeCounter c = GraphemeCounter::for_text(flags);
  EXPECT_EQ(c.front.next_boundary(c.bytes), 8u);
  // Before the third indicator two precede it, an even run, so an edge falls at 8; the number
  // found stays on the cursor for the next step.
  EXPECT_EQ(c.front.regional_count, OptionalU64::known(2));
  EXPECT_EQ(c.front.next_boundary(c.bytes), 12u);

  const std::string conj = utf8_of({'a', kKA, kVirama, kSSA});
  c = GraphemeCounter::for_text(conj);
  EXPECT_EQ(c.front.next_boundary(c.bytes), 1u);
  // A known 0 is an answer and differs from unknown: the look-back from KA found no conjunct to
  // continue across the edge after 'a'.
  EXPECT_EQ(c.front.conjunct_count, OptionalU64::known(0));
  EXPECT_EQ(c.front.next_boundary(c.bytes), conj.size());
  EXPECT_EQ(c.front.resuming, 0);
  EXPECT_EQ(c.front.decision, BoundaryDecision::Boundary);
}

TEST_F(GraphemeTest, CountsTheTextOfACountedText) {
  const CountedText t = strings::from_slice(utf8_of({'a', 0x0301, 'b'}));
  EXPECT_EQ(graphemes::count(t), 2u);
}

// ---------------------------------------------------------------------------------------------
// Bytes that are not UTF-8.

class InvalidBytes : public testing::TestWithParam<CountCase> {};

TEST_P(InvalidBytes, DecodeOneReplacementPerByteAndNeverReadPastTheEnd) {
  const CountCase& c = GetParam();
  EXPECT_EQ(count_exact(c.text), c.want);
}

// A sequence that is cut short or not allowed yields one U+FFFD per byte, not one for the whole:
// ED A0 80 counts 3. U+FFFD is an ordinary base, so 80 followed by CC 81, which is U+0301, forms
// one cluster, and between CR and LF it keeps them apart, giving 3. The literal in lead_then_ascii
// is split in two because the hex escape would otherwise swallow the letters a and b.
INSTANTIATE_TEST_SUITE_P(Utf8, InvalidBytes, testing::Values(
    CountCase{"lone_continuation", "\x80", 1},
    CountCase{"continuations_after_letter", "a\x80\xBF", 3},
    CountCase{"two_byte_lead_at_end", "a\xC3", 2},
    CountCase{"three_byte_lead_at_end", "a\xE2\x82", 3},
    CountCase{"four_byte_lead_at_end", "\xF0", 1},
    CountCase{"four_byte_lead_then_two_at_end", "\xF0\x9F\x98", 3},
    CountCase{"lead_then_ascii", "\xE2" "ab", 3},
    CountCase{"bytes_f5_to_ff", "\xF5\xF8\xFB\xFC\xFE\xFF", 6},
    CountCase{"f8_before_three_continuations", "\xF8\x80\x80\x80", 4},
    CountCase{"overlong_slash_2", "\xC0\xAF", 2},
    CountCase{"overlong_c1", "\xC1\xBF", 2},
    CountCase{"overlong_slash_3", "\xE0\x80\xAF", 3},
    CountCase{"overlong_slash_4", "\xF0\x80\x80\xAF", 4},
    CountCase{"surrogate", "\xED\xA0\x80", 3},
    CountCase{"past_max", "\xF4\x90\x80\x80", 4},
    CountCase{"mark_joins_replacement", "\x80\xCC\x81", 1},
    CountCase{"truncated_lead_before_mark", "\xE2\xCC\x81", 1},
    CountCase{"valid_after_invalid", "\xFF\xF0\x9F\x98\x80", 2},
    CountCase{"cr_invalid_lf", "\r\x80\n", 3}),
  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphemeTest, DecodingBackwardAndBoundaryTestAgreeWithForwardDecoding) {
  std::mt19937 rng(12345);
  // Pieces can complete each other when joined: C3 followed by 80 becomes one two-byte character,
  // and E2 82 followed by BF a three-byte one. Edges therefore have to be found by decoding the
  // joined text, not taken from the pieces.
  const std::string fragments[] = {"a", "\x80", "\xBF", "\xC3", "\xC3\xA9", "\xE2\x82", "\xE2\x82\xAC", "\xED\xA0\x80",
                                "\xF0\x9F", "\xF0\x9F\x98\x80", "\xF4\x90\x80\x80", "\xFF", "\r", "\xCC\x81"};
  for (int round = 0; round < 2000; ++round) {
    std::string s;
    const int n = static_cast<int>(rng() % 12);
    for (int i = 0; i < n; ++i) s += fragments[rng() % std::size(fragments)];
    ExactBytes b(s);
    const u8* p = b.data.get();
    std::vector<bool> boundary(s.size() + 1, false);
    std::vector<utf8::Decoded> units;
    for (u64 off = 0; off < s.size();) {
      boundary[off] = true;
      units.push_back(utf8::decode_forward(p, s.size(), off));
      off += units.back().length;
    }
    boundary[s.size()] = true;
    for (u64 off = 0; off <= s.size(); ++off)
      ASSERT_EQ(utf8::is_unit_boundary(p, s.size(), off), boundary[off]) << testing::PrintToString(s) << " at " << off;
    u64 off = s.size();
    // Walks the recorded units from last to first; testing i before decrementing keeps the
    // unsigned index from wrapping below 0.
    for (usize i = units.size(); i-- > 0;) {
      const utf8::Decoded d = utf8::decode_backward(p, off);
      ASSERT_EQ(d.code_point, units[i].code_point) << testing::PrintToString(s) << " at " << off;
      ASSERT_EQ(d.length, units[i].length);
      off -= d.length;
    }
    ASSERT_EQ(off, 0u);
  }
}

TEST_F(GraphemeTest, RandomBytesNeverStopAndEveryEdgeIsACharacterBoundary) {
  std::mt19937 rng(777);
  // The bytes are parts of characters with cluster rules: E0 A5 8D spells the virama, F0 9F 87 BF
  // a regional indicator, CC 80 a combining mark. Random order yields both whole and broken
  // sequences.
  const u8 alphabet[] = {'a', '\r', '\n', 0x80, 0x8D, 0x94, 0xA4, 0xA5, 0xBF, 0xC3, 0xCC, 0xE0, 0xE2,
                         0xE0, 0xA4, 0x80, 0x9F, 0x87, 0xF0, 0x9F, 0xF4, 0xF8, 0xFF};
  for (int round = 0; round < 3000; ++round) {
    std::string s;
    const int n = static_cast<int>(rng() % 24);
    for (int i = 0; i < n; ++i) s += static_cast<char>(alphabet[rng() % std::size(alphabet)]);
    ExactBytes b(s);
    const std::vector<u64> edges = boundaries_of(s);
    u64 prev = 0;
    for (u64 e : edges) {
      // Edges rise strictly, so there is no empty cluster, and with the check after the loop they
      // cover the text to its end. An empty text has no edges, and 0 equals its size.
      ASSERT_GT(e, prev);
      ASSERT_TRUE(utf8::is_unit_boundary(b.data.get(), s.size(), e));
      prev = e;
    }
    ASSERT_EQ(prev, s.size());
    ASSERT_EQ(graphemes::count(b.view()), edges.size());
  }
}

// ---------------------------------------------------------------------------------------------
// Records that do not describe their text.

TEST_F(GraphemeTest, ARecordWhoseEdgesDoNotFitItsTextStops) {
  const std::string s = utf8_of({'a', 0x00E9, 'b'});  // 61 C3 A9 62
  struct Case { const char* name; u64 front; u64 back; u64 front_length; };
  // Each case breaks one thing. Offset 2 falls between C3 and A9; 5 exceeds the 4 bytes; in
  // front_past_back both 3 and 1 are character edges and just their order is wrong; a length of 9
  // claims more text than there is.
  const Case cases[] = {
      {"front_inside_character", 2, 4, 4},
      {"back_inside_character", 0, 2, 4},
      {"back_past_end", 0, 5, 4},
      {"front_past_back", 3, 1, 4},
      {"front_length_longer_than_text", 0, 4, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GraphemeCounter counter = GraphemeCounter::for_text(s);
    counter.front.offset = c.front;
    counter.front.length = c.front_length;
    counter.back.offset = c.back;
    EXPECT_STOP(StopKind::bad_string_slice, GraphemeCounter::count(&counter));
  }
  // A lone continuation byte is a character of its own, so an edge before it is fine.
  GraphemeCounter counter = GraphemeCounter::for_text("\x80\x80");
  counter.front.offset = 1;
  EXPECT_EQ(GraphemeCounter::count(&counter), 1u);
}

TEST_F(GraphemeTest, PartialRangesCountTheClustersThatStartInThem) {
  const std::string s = utf8_of({'a', 'e', 0x0301, 'b'});  // a | e U+0301 | b
  GraphemeCounter counter = GraphemeCounter::for_text(s);
  // Offset 2 lies between e and its accent: an edge between characters, so no stop, yet not
  // between clusters. The cluster begun at 1 is finished, and the front ends at 4, past the back.
  counter.back.offset = 2;  // inside the second cluster
  EXPECT_EQ(GraphemeCounter::count(&counter), 2u);
  EXPECT_EQ(counter.front.offset, 4u);
  counter = GraphemeCounter::for_text(s);
  counter.front.offset = 1;
  EXPECT_EQ(GraphemeCounter::count(&counter), 2u);
}

TEST_F(GraphemeTest, ACursorAskingForEarlierTextStops) {
  GraphemeCounter counter = GraphemeCounter::for_text("ab");
  // A known request, even for offset 0, means that the cursor wants text from before its piece;
  // count has none to supply and stops.
  counter.front.context_request = OptionalU64::known(0);
  EXPECT_STOP(StopKind::unwrap_failed, GraphemeCounter::count(&counter));
}

// ---------------------------------------------------------------------------------------------
// The conformance cases of the Unicode 15.1 data (generated into data/GraphemeBreakTest.txt).

TEST_F(GraphemeTest, UnicodeConformanceCases) {
  std::ifstream in(UI_TEXT_TEST_DATA_DIR "/GraphemeBreakTest.txt");
  ASSERT_TRUE(in) << "missing " UI_TEXT_TEST_DATA_DIR "/GraphemeBreakTest.txt";
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string w;
    std::string text;
    std::vector<u64> want;
    while (words >> w) {
      if (w == "\xC3\xB7") {  // ÷
        // A leading mark finds the text still empty and records nothing, since 0 is not listed as
        // an edge. Later ones record the byte offset: a line dividing before 000D, joining 000A
        // and dividing at the end gives {2}.
        if (!text.empty()) want.push_back(text.size());
      } else if (w != "\xC3\x97") {  // not ×: a code point
        text += utf8_of({static_cast<u32>(std::stoul(w, nullptr, 16))});
      }
    }
    ++cases;
    SCOPED_TRACE(line);
    EXPECT_EQ(boundaries_of(text), want);
    EXPECT_EQ(count_exact(text), want.size());
  }
  // Fails when the data file is cut short or grows, so a partly read file cannot pass; new data
  // needs a new number here.
  EXPECT_EQ(cases, 1187);
}

}  // namespace
}  // namespace ui
