// Image decoding, clone and comparison on the program's embedded images.
#include <benchmark/benchmark.h>

#include "platform/images/placeholder_images.h"

namespace ui {
namespace {

namespace p = images::placeholders;

// Arg: index into the placeholder table.
void BM_LoadEmbedded(benchmark::State& state) {
  const images::EmbeddedImage& image = *p::all()[static_cast<usize>(state.range(0))];
  state.SetLabel(std::string(image.name));
  for (auto _ : state) {
    Image decoded = images::load_embedded(image);
    benchmark::DoNotOptimize(decoded);
  }
  state.SetBytesProcessed(static_cast<i64>(state.iterations() * image.size));
}
BENCHMARK(BM_LoadEmbedded)->DenseRange(0, static_cast<i64>(p::all().size()) - 1);

// The icon-height bindings' pattern: decode, ask the natural size, drop.
void BM_DecodeNaturalSizeDrop_ScrollArrow(benchmark::State& state) {
  for (auto _ : state) {
    Image decoded = images::load_embedded(p::scroll_arrow_up);
    benchmark::DoNotOptimize(images::natural_size(decoded));
  }
}
BENCHMARK(BM_DecodeNaturalSizeDrop_ScrollArrow);

void BM_CloneRelease_Pixels(benchmark::State& state) {
  const Image image = images::load_embedded(p::root_section_d_image);
  for (auto _ : state) {
    Image copy = image;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CloneRelease_Pixels);

// Two decodings of one PNG hold separate arrays: equality compares the pixel bytes.
void BM_Equal_SeparateDecodings(benchmark::State& state) {
  const Image a = images::load_embedded(p::root_window_image);
  const Image b = images::load_embedded(p::root_window_image);
  for (auto _ : state) benchmark::DoNotOptimize(images::equal(a, b));
  state.SetBytesProcessed(static_cast<i64>(state.iterations() * a.pixel_bytes().size()));
}
BENCHMARK(BM_Equal_SeparateDecodings);

void BM_Equal_SameArray(benchmark::State& state) {
  const Image a = images::load_embedded(p::root_window_image);
  const Image b = a;
  for (auto _ : state) benchmark::DoNotOptimize(images::equal(a, b));
}
BENCHMARK(BM_Equal_SameArray);

}  // namespace
}  // namespace ui
