// The fuzz targets as a test: each runs over its seed corpus, then over inputs generated from
// fixed seeds (random bytes, mutations of the corpus, runs of dictionary tokens), so every run
// of the suite tries the same inputs. A broken property or an allocation left behind fails the
// test and prints the input in hex, ready to become a regression case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "fuzz/targets.h"

namespace ui::test {
namespace {

using Bytes = std::vector<u8>;

struct TargetCase {
  const char* name;  // also the corpus folder and the dictionary's file name
  fuzz::Target target;
  u64 generated;     // generated inputs after the corpus
  u64 max_random;    // the longest input of random bytes
};

std::string hex(const Bytes& b) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (const u8 c : b) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

std::vector<Bytes> read_corpus(const std::string& name) {
  std::vector<Bytes> out;
  const std::filesystem::path dir = std::filesystem::path(UI_FUZZ_DIR) / "corpus" / name;
  if (!std::filesystem::is_directory(dir)) return out;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());  // a fixed order, whatever the file system lists
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

// The tokens of a libFuzzer dictionary: one quoted value per line, with \\, \" and \xNN escapes.
std::vector<Bytes> read_dictionary(const std::string& name) {
  std::vector<Bytes> out;
  std::ifstream in(std::filesystem::path(UI_FUZZ_DIR) / "dictionaries" / (name + ".dict"));
  std::string line;
  while (std::getline(in, line)) {
    const usize open = line.find('"');
    const usize close = line.rfind('"');
    if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) continue;
    Bytes token;
    for (usize i = open + 1; i < close; ++i) {
      if (line[i] == '\\' && i + 1 < close) {
        if (line[i + 1] == 'x' && i + 3 < close) {
          token.push_back(static_cast<u8>(std::stoi(line.substr(i + 2, 2), nullptr, 16)));
          i += 3;
        } else {
          token.push_back(static_cast<u8>(line[++i]));
        }
      } else {
        token.push_back(static_cast<u8>(line[i]));
      }
    }
    out.push_back(std::move(token));
  }
  return out;
}

// One generated input: random bytes, a mutated corpus entry, or dictionary tokens.
Bytes generate(std::mt19937_64& rng, u64 max_random, const std::vector<Bytes>& corpus,
               const std::vector<Bytes>& dictionary) {
  auto pick = [&](u64 n) { return static_cast<usize>(rng() % n); };
  Bytes b;
  const u64 way = rng() % 3;
  if (way == 0 || corpus.empty()) {
    b.resize(pick(max_random + 1));
    for (u8& c : b) c = static_cast<u8>(rng());
  } else {
    b = corpus[pick(corpus.size())];
  }
  if (way == 2 && !dictionary.empty()) {
    for (u64 k = 1 + rng() % 6; k > 0; --k) {
      const Bytes& t = dictionary[pick(dictionary.size())];
      b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size() + 1)), t.begin(), t.end());
    }
  }
  for (u64 k = rng() % 4; k > 0 && !b.empty(); --k) {
    switch (rng() % 4) {
      case 0:
        b[pick(b.size())] = static_cast<u8>(rng());
        break;
      case 1:
        b[pick(b.size())] ^= static_cast<u8>(1u << (rng() % 8));
        break;
      case 2:
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size())));
        break;
      case 3:
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size() + 1)), static_cast<u8>(rng()));
        break;
    }
  }
  return b;
}

[[noreturn]] void throw_finding(const std::string& what) { throw fuzz::Finding(what); }

class FuzzDriver : public ::testing::TestWithParam<TargetCase> {
 protected:
  void SetUp() override { fuzz::g_fail_handler = &throw_finding; }
  void TearDown() override { fuzz::g_fail_handler = nullptr; }

  // Runs one input; answers false (after reporting) on a finding.
  static bool run(const TargetCase& c, const Bytes& input, const char* origin) {
    try {
      fuzz::run_input(c.target, std::span<const u8>(input.data(), input.size()));
    } catch (const fuzz::Finding& f) {
      ADD_FAILURE() << c.name << ", " << origin << " input " << hex(input) << ": " << f.what();
      return false;
    }
    return true;
  }
};

TEST_P(FuzzDriver, CorpusThenGeneratedInputsAreClean) {
  const TargetCase& c = GetParam();
  const std::vector<Bytes> corpus = read_corpus(c.name);
  const std::vector<Bytes> dictionary = read_dictionary(c.name);
  ASSERT_FALSE(corpus.empty()) << "no seed corpus for " << c.name;
  // The empty input first: every target must take it.
  ASSERT_TRUE(run(c, {}, "empty"));
  for (const Bytes& input : corpus)
    if (!run(c, input, "corpus")) return;
  std::mt19937_64 rng(0x5eed0000u + static_cast<u64>(std::string_view(c.name).size()));
  for (u64 i = 0; i < c.generated; ++i)
    if (!run(c, generate(rng, c.max_random, corpus, dictionary), "generated")) return;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzDriver,
                         ::testing::Values(TargetCase{"grapheme", &fuzz_grapheme, 20000, 64},
                                           TargetCase{"number", &fuzz_number, 20000, 48},
                                           TargetCase{"layout", &fuzz_layout, 20000, 160},
                                           TargetCase{"model", &fuzz_model, 10000, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::test
