// Grapheme-cluster counting of 1 MB of mixed text, beside ICU's character break iterator on the
// same bytes. ICU's data predates the conjunct rule, so the two are compared (and their counts
// checked equal) on the text without Indic conjuncts; the text with conjuncts is counted by the
// counter alone.
#include <benchmark/benchmark.h>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/text_and_globals/utf8_encode.h"
#include "text_and_globals/grapheme.h"

namespace {

using ui::u32;
using ui::u64;
using ui::usize;


// Times grapheme counting over three generated texts, one per enumerator, and reports throughput
// and cost per cluster. Each benchmark fetches its text from text_of before its loop, so
// generation is never timed, then repeats whole-text counts and hands the last count to report.
// Where the text has no conjuncts, BM_GraphemeCount also checks its result against ICU after the
// loop and skips with an error on a mismatch.
enum class Mix { WithConjuncts, WithoutConjuncts, AsciiOnly };

// About 1 MB built from words of four kinds: ASCII prose, CJK runs, emoji sequences (ZWJ
// families, skin tones, flags, keycaps) and Devanagari (with or without virama conjuncts).
std::string make_text(Mix mix) {
  constexpr usize kTarget = 1 << 20;
  // The fixed seed gives the same bytes in every run, so figures and cluster counts can be
  // compared between runs.
  std::mt19937 rng(20240101);
  std::string s;
  // The loop checks the size only between words, so the text can pass the target by one word. The
  // longest is the family emoji, 25 bytes and a space, so 64 spare bytes avoid a reallocation.
  s.reserve(kTarget + 64);
  // The carriage return and line feed form one cluster, so "dogs.\r\n" is 7 bytes but 6 clusters.
  const char* ascii_words[] = {"the ", "quick ", "brown ", "fox, ", "jumps ", "over ", "lazy ", "dogs.\r\n", "42 "};
  const std::vector<std::vector<u32>> emoji = {
      {0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467, 0x200D, 0x1F466},  // family
      {0x1F44D, 0x1F3FD},                                            // thumbs up, skin tone
      {0x1F1E9, 0x1F1EA, 0x1F1EB, 0x1F1F7},                          // two flags
      {0x2764, 0xFE0F, 0x200D, 0x1F525},                             // heart on fire
      {0x0031, 0xFE0F, 0x20E3},                                      // keycap
      {0x1F600},
  };
  // Each word is a single cluster under the conjunct rule; without it the three words count as 2,
  // 3 and 2.
  const std::vector<std::vector<u32>> conjuncts = {
      {0x0915, 0x094D, 0x0937},                  // KSSA
      {0x0938, 0x094D, 0x0924, 0x094D, 0x0930},  // three-consonant conjunct
      {0x0926, 0x094D, 0x0935, 0x093F},
  };
  const std::vector<std::vector<u32>> devanagari = {
      {0x0928, 0x092E, 0x0938, 0x094D, 0x0924, 0x0947},  // "namaste": one linker
      {0x0939, 0x093F, 0x0928, 0x094D, 0x0926, 0x0940},
      {0x092D, 0x093E, 0x0930, 0x0924},
      {0x0915, 0x093F, 0x0924, 0x093E, 0x092C},
  };
  // None of these words contains the virama 0x094D, so the conjunct rule cannot change their
  // count.
  const std::vector<std::vector<u32>> plain_devanagari = {
      {0x0928, 0x092E, 0x0938, 0x0947},
      {0x092D, 0x093E, 0x0930, 0x0924},
      {0x0915, 0x093F, 0x0924, 0x093E, 0x092C, 0x0902},
  };
  while (s.size() < kTarget) {
    // Of eight equally likely values, 0 to 3 pick ASCII, 4 and 5 CJK, 6 emoji and 7 Devanagari.
    // The shares are of words, not bytes.
    const u32 kind = mix == Mix::AsciiOnly ? 0 : rng() % 8;
    if (kind < 4) {
      s += ascii_words[rng() % std::size(ascii_words)];
    } else if (kind < 6) {
      const u32 n = 2 + rng() % 6;
      // Draws 0x4E00 to 0x9DFF, three UTF-8 bytes each, so a run of 2 to 7 characters takes 6 to
      // 21 bytes.
      for (u32 i = 0; i < n; ++i) ui::testing_utf8::append(s, 0x4E00 + rng() % 0x5000);
      s += ' ';
    } else if (kind == 6) {
      for (u32 c : emoji[rng() % emoji.size()]) ui::testing_utf8::append(s, c);
      s += ' ';
    } else {
      // The conjunct mix draws one extra random number here, so the two mixed texts differ in
      // everything after their first Devanagari word, not just in the conjuncts.
      const auto& words = mix == Mix::WithConjuncts ? (rng() % 2 ? conjuncts : devanagari) : plain_devanagari;
      for (u32 c : words[rng() % words.size()]) ui::testing_utf8::append(s, c);
      s += ' ';
    }
  }
  return s;
}

// The first call builds all three texts, whichever is asked for; later calls return references
// that stay valid until the program ends.
const std::string& text_of(Mix mix) {
  static const std::string with = make_text(Mix::WithConjuncts);
  static const std::string without = make_text(Mix::WithoutConjuncts);
  static const std::string ascii = make_text(Mix::AsciiOnly);
  switch (mix) {
    case Mix::WithConjuncts: return with;
    case Mix::WithoutConjuncts: return without;
    case Mix::AsciiOnly: return ascii;
  }
  return with;
}

// Counts the boundaries after position 0, one at the end of each cluster: "ab" yields 1, 2, DONE,
// so 2. A failure returns the largest u64, which no real count can equal, so the comparison in
// BM_GraphemeCount fails.
u64 icu_count_utf8(icu::BreakIterator& it, const std::string& s) {
  UErrorCode status = U_ZERO_ERROR;
  UText* ut = utext_openUTF8(nullptr, s.data(), static_cast<int64_t>(s.size()), &status);
  it.setText(ut, status);
  u64 n = 0;
  for (int32_t p = it.next(); p != icu::BreakIterator::DONE; p = it.next()) ++n;
  utext_close(ut);
  return U_SUCCESS(status) ? n : ~u64{0};
}

// The iterator refers to the string instead of copying it, so the string must stay alive and
// unchanged while it is walked.
u64 icu_count_utf16(icu::BreakIterator& it, const icu::UnicodeString& s) {
  it.setText(s);
  u64 n = 0;
  for (int32_t p = it.next(); p != icu::BreakIterator::DONE; p = it.next()) ++n;
  return n;
}

// The root locale keeps language-specific tailoring out of the count. Returns null on failure,
// which callers must check before use.
std::unique_ptr<icu::BreakIterator> icu_iterator() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  return U_SUCCESS(status) ? std::move(it) : nullptr;
}

void report(benchmark::State& state, const std::string& s, u64 clusters) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.size()));
  state.counters["clusters"] = static_cast<double>(clusters);
  // Inverting the rate gives seconds per cluster: 2 ms per pass over 1,000,000 clusters is 2e-9,
  // or 2 ns.
  state.counters["ns_per_cluster"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(clusters),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GraphemeCount(benchmark::State& state, Mix mix) {
  const std::string& s = text_of(mix);
  u64 n = 0;
  for (auto _ : state) {
    n = ui::graphemes::count(s);
    benchmark::DoNotOptimize(n);
  }
  if (mix != Mix::WithConjuncts) {
    // The comparison is only meaningful when both sides agree on the count.
    auto it = icu_iterator();
    if (!it) return state.SkipWithError("ICU character iterator unavailable");
    // Runs after the timed loop, so ICU's pass adds nothing to the measured time.
    const u64 icu = icu_count_utf8(*it, s);
    if (icu != n) {
      return state.SkipWithError(("counts differ: " + std::to_string(n) + " vs ICU " + std::to_string(icu)).c_str());
    }
  }
  report(state, s, n);
}

void BM_IcuCharacterBreakUtf8(benchmark::State& state, Mix mix) {
  const std::string& s = text_of(mix);
  auto it = icu_iterator();
  if (!it) return state.SkipWithError("ICU character iterator unavailable");
  u64 n = 0;
  for (auto _ : state) {
    // The iterator is reused, but opening the text and attaching it happen on every pass and are
    // timed.
    n = icu_count_utf8(*it, s);
    benchmark::DoNotOptimize(n);
  }
  report(state, s, n);
}

// ICU's native form: the text converted to UTF-16 once, outside the timed loop.
void BM_IcuCharacterBreakUtf16(benchmark::State& state, Mix mix) {
  const std::string& s = text_of(mix);
  auto it = icu_iterator();
  if (!it) return state.SkipWithError("ICU character iterator unavailable");
  const icu::UnicodeString u16 = icu::UnicodeString::fromUTF8(s);
  u64 n = 0;
  for (auto _ : state) {
    n = icu_count_utf16(*it, u16);
    benchmark::DoNotOptimize(n);
  }
  // Passes the UTF-8 string, so bytes per second refer to the same byte count as in the other
  // benchmarks, not to the UTF-16 size.
  report(state, s, n);
}

BENCHMARK_CAPTURE(BM_GraphemeCount, mixed_1MB, Mix::WithConjuncts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphemeCount, mixed_no_conjuncts_1MB, Mix::WithoutConjuncts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IcuCharacterBreakUtf8, mixed_no_conjuncts_1MB, Mix::WithoutConjuncts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IcuCharacterBreakUtf16, mixed_no_conjuncts_1MB, Mix::WithoutConjuncts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphemeCount, ascii_1MB, Mix::AsciiOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IcuCharacterBreakUtf8, ascii_1MB, Mix::AsciiOnly)->Unit(benchmark::kMillisecond);

}  // namespace
