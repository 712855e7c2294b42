// Grapheme counting of any bytes: no read past the text (the text is copied into a block of
// exactly its length, so a sanitizer sees any overrun), no stop, at most one cluster per decoded
// unit, and on valid UTF-8 the count of a slow reference that applies the pair rules to the
// decoded code points with full look-backs (no cached run counts, plain range scans).
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "text_and_globals/conjunct.h"
#include "text_and_globals/grapheme.h"
#include "text_and_globals/utf8.h"

namespace {

using namespace ui;
using Category = text::GraphemeCategory;

// Strict UTF-8 validation, written from the encoding's definition (not through utf8.h):
// shortest forms only, no surrogates, nothing above U+10FFFF.
bool decode_valid(std::span<const u8> s, std::vector<u32>* out) {
  usize i = 0;
  while (i < s.size()) {
    const u8 b = s[i];
    u32 cp = 0;
    usize n = 0;
    if (b < 0x80) {
      cp = b;
      n = 1;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      n = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      n = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      n = 4;
    } else {
      return false;
    }
    if (i + n > s.size()) return false;
    for (usize k = 1; k < n; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = cp << 6 | (s[i + k] & 0x3F);
    }
    static constexpr u32 kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out->push_back(cp);
    i += n;
  }
  return true;
}

bool is_conjunct_extend(u32 cp) {
  for (u32 k = 0; k < ConjunctExtendRanges::count; ++k) {
    const ConjunctExtendRange& r = ConjunctExtendRanges::table[k];
    if (cp >= r.first && cp <= r.last) return true;
  }
  return false;
}

// Whether a cluster boundary lies between cps[i - 1] and cps[i] (0 < i < size).
bool reference_boundary(const std::vector<u32>& cps, const std::vector<Category>& cat, usize i) {
  const Category b = cat[i - 1];
  const Category a = cat[i];
  auto ext_or_zwj = [](Category c) { return c == Category::Extend || c == Category::ZWJ; };
  // Conjuncts: a consonant, then linkers and conjunct extends with at least one linker.
  auto conjunct_joins = [&] {
    bool linker = false;
    for (usize k = i; k-- > 0;) {
      if (conjunct::is_linker(cps[k])) {
        linker = true;
      } else if (!is_conjunct_extend(cps[k])) {
        return linker && cat[k] == Category::Consonant;
      }
    }
    return false;
  };
  // Regional indicators pair up from the start of their run.
  auto odd_indicators_before = [&] {
    usize run = 0;
    for (usize k = i; k-- > 0 && cat[k] == Category::RegionalIndicator;) ++run;
    return run % 2 == 1;
  };
  // A pictograph, any Extends, ZWJ, then this pictograph.
  auto emoji_joins = [&] {
    if (b != Category::ZWJ) return false;
    for (usize k = i - 1; k-- > 0;) {
      if (cat[k] == Category::Extend) continue;
      return cat[k] == Category::ExtendedPictographic;
    }
    return false;
  };

  if (b == Category::CR) return a != Category::LF;
  if (b == Category::Control || b == Category::LF) return true;
  if (a == Category::CR || a == Category::Control || a == Category::LF) return true;
  if (b == Category::L) {
    if (a == Category::L || a == Category::V || a == Category::LV || a == Category::LVT || ext_or_zwj(a)) return false;
    if (a == Category::Consonant) return !conjunct_joins();
    return a != Category::SpacingMark;
  }
  if (b == Category::LV || b == Category::V) {
    if (a == Category::V || a == Category::T || ext_or_zwj(a) || a == Category::SpacingMark) return false;
  }
  if (ext_or_zwj(a) || a == Category::SpacingMark) return false;
  if (a == Category::T) return !(b == Category::LVT || b == Category::T || b == Category::Prepend);
  if (b == Category::Prepend) return false;
  if (a == Category::RegionalIndicator) return b != Category::RegionalIndicator || !odd_indicators_before();
  if (a == Category::Consonant) return !conjunct_joins();
  if (a == Category::ExtendedPictographic) return !emoji_joins();
  return true;
}

u64 reference_count(const std::vector<u32>& cps) {
  if (cps.empty()) return 0;
  std::vector<Category> cat;
  cat.reserve(cps.size());
  for (const u32 cp : cps) cat.push_back(text::grapheme_category(cp));
  u64 clusters = 1;
  for (usize i = 1; i < cps.size(); ++i) clusters += reference_boundary(cps, cat, i) ? 1 : 0;
  return clusters;
}

// Units as the counter's decoder divides any bytes.
u64 decoded_units(const u8* s, u64 n) {
  u64 units = 0;
  for (u64 at = 0; at < n; at += utf8::decode_forward(s, n, at).length) ++units;
  return units;
}

}  // namespace

void fuzz_grapheme(std::span<const u8> bytes) {
  const u64 n = bytes.size();
  // A block of exactly the text's length: a read past it is a heap overflow.
  const std::unique_ptr<u8[]> copy(new u8[n == 0 ? 1 : n]);
  if (n != 0) std::memcpy(copy.get(), bytes.data(), n);
  const std::string_view text(reinterpret_cast<const char*>(copy.get()), n);

  u64 counted = 0;
  try {
    counted = graphemes::count(text);
  } catch (const Stop& s) {
    fuzz::fail(std::string("counting a whole text stopped: ") + s.what());
  }
  fuzz::expect((counted == 0) == (n == 0), "an empty count for a text that is not empty, or the reverse");
  fuzz::expect(counted <= decoded_units(copy.get(), n), "more clusters than code points");

  // Counting again through a counted text gives the same.
  const CountedText held = strings::from_slice(text);
  fuzz::expect(graphemes::count(held) == counted, "a counted text counts differently");

  std::vector<u32> cps;
  if (decode_valid(bytes, &cps)) {
    fuzz::expect(cps.size() == decoded_units(copy.get(), n), "valid UTF-8 decoded into other units");
    if (reference_count(cps) != counted)
      fuzz::fail("count " + std::to_string(counted) + ", the pair rules give " + std::to_string(reference_count(cps)));
  }
}
