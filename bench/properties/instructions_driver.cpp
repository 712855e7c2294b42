// A small program that runs one shape of shapes.h a given number of steps, for counting the
// instructions of the steps under valgrind (see instructions.sh, which collects only inside
// measured_steps).
//
//   properties_instructions chain 1000 200   // prints "chain/1000 steps=200 evaluations=199800"
//   properties_instructions clean_read 2 1000  // one read per step (the size is not used)
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/properties/shapes.h"

namespace {

template <class Shape>
[[gnu::noinline]] long long measured_steps(Shape& shape, int steps) {
  long long sink = 0;
  for (int i = 1; i <= steps; ++i) sink += shape.step(i);
  return sink;
}

template <class Shape>
int run(const char* name, unsigned long n, int steps) {
  Shape shape(n);
  (void)shape.step(-1);  // first use of everything outside the measured part
  const long long sink = measured_steps(shape, steps);
  std::printf("%s/%lu steps=%d evaluations=%llu sink=%lld\n", name, n, steps,
              static_cast<unsigned long long>(shape.evaluations_per_step()) * static_cast<unsigned long long>(steps),
              sink);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s chain|fanout|cellx|unbound_read|clean_read|equal_write <size> <steps>\n",
                 argv[0]);
    return 2;
  }
  const unsigned long n = std::strtoul(argv[2], nullptr, 10);
  const int steps = std::atoi(argv[3]);
  if (n < 2 || steps < 1) {
    std::fprintf(stderr, "size must be at least 2 and steps at least 1\n");
    return 2;
  }
  using namespace ui::bench_shapes;
  if (std::strcmp(argv[1], "chain") == 0) return run<Chain>("chain", n, steps);
  if (std::strcmp(argv[1], "fanout") == 0) return run<Fanout>("fanout", n, steps);
  if (std::strcmp(argv[1], "cellx") == 0) return run<Cellx>("cellx", n, steps);
  if (std::strcmp(argv[1], "unbound_read") == 0) return run<UnboundRead>("unbound_read", n, steps);
  if (std::strcmp(argv[1], "clean_read") == 0) return run<CleanRead>("clean_read", n, steps);
  if (std::strcmp(argv[1], "equal_write") == 0) return run<EqualWrite>("equal_write", n, steps);
  std::fprintf(stderr, "unknown shape %s\n", argv[1]);
  return 2;
}
