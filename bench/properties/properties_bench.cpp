// Property core benchmarks, each beside a plain struct-field baseline of the same shape.
//
//   plain_read / cell_get_i32          clean read of one i32
//   plain_write_equal / cell_set_equal write of the value already held
//   plain_chain / cell_chain           write the head of a 1,000-link chain, read its end
//   plain_fanout / cell_fanout         one source, 1,000 dependents: write, read them all
//   plain_fanout_counted               plain_fanout with the atomic count pair of each evaluation
//   plain_diamond / cell_diamond       source -> two middles -> one sink: write, read the sink
//   plain_cellx / cellx                layers of four cells, each from the layer before
//                                      (1,000 and 5,000 layers): write the first, read the last
//
// The chain, fan-out and cellx graphs are those of shapes.h, which instructions.sh counts
// instructions on.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/properties/shapes.h"

namespace ui {
namespace {

using bench_shapes::Owner;
using bench_shapes::owner_ops;

// The pointer becomes unknown to the compiler and the value must exist in a register, so a read
// through the pointer is really made each time (DoNotOptimize may pick a memory operand and let
// the load disappear).
template <class P>
inline void opaque_pointer(P*& p) {
  asm volatile("" : "+r"(p));
}
inline void use_value(i32 v) { asm volatile("" : : "r"(v)); }

template <class Cell>
void bind_cell(const InstanceHandle& owner, Cell* cell, ClosureBindingBox::Closure<i32> closure) {
  install_closure_binding<i32>(cell, InstanceWeak::make(owner.header(), cell), closure);
}

// ---- clean read and equal write ----

struct PlainField {
  u64 word = 0;
  i32 value = 0;
};

void plain_read(benchmark::State& state) {
  PlainField f{0, 42};
  PlainField* p = &f;
  for (auto _ : state) {
    opaque_pointer(p);
    use_value(p->value);
  }
}
BENCHMARK(plain_read);

void cell_get_i32(benchmark::State& state) {
  PropertyCell<i32> c(42);
  PropertyCell<i32>* p = &c;
  for (auto _ : state) {
    opaque_pointer(p);
    use_value(PropertyCell<i32>::get_i32(p));
  }
}
BENCHMARK(cell_get_i32);

void cell_get_i32_bound_clean(benchmark::State& state) {
  InstanceHandle owner = make_counted(Owner{}, owner_ops());
  auto c = std::make_unique<PropertyCell<i32>>();
  bind_cell(owner, c.get(), [](InstanceHandle) { return 42; });
  PropertyCell<i32>* p = c.get();
  (void)p->get();
  for (auto _ : state) {
    opaque_pointer(p);
    use_value(PropertyCell<i32>::get_i32(p));
  }
}
BENCHMARK(cell_get_i32_bound_clean);

void plain_write_equal(benchmark::State& state) {
  PlainField f{0, 42};
  PlainField* p = &f;
  i32 v = 42;
  for (auto _ : state) {
    opaque_pointer(p);
    benchmark::DoNotOptimize(v);
    if (p->value != v) p->value = v;
  }
}
BENCHMARK(plain_write_equal);

void cell_set_i32_equal(benchmark::State& state) {
  PropertyCell<i32> c(42);
  PropertyCell<i32>* p = &c;
  i32 v = 42;
  for (auto _ : state) {
    opaque_pointer(p);
    benchmark::DoNotOptimize(v);
    PropertyCell<i32>::set_i32(p, v);
  }
}
BENCHMARK(cell_set_i32_equal);

// ---- chain ----

void plain_chain(benchmark::State& state) {
  const auto n = static_cast<u64>(state.range(0));
  std::vector<PlainField> f(n);
  i32 input = 0;
  for (auto _ : state) {
    f[0].value = ++input;
    for (u64 i = 1; i < n; ++i) f[i].value = f[i - 1].value + 1;
    benchmark::DoNotOptimize(f[n - 1].value);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(plain_chain)->Arg(1000);

void cell_chain(benchmark::State& state) {
  bench_shapes::Chain chain(static_cast<u64>(state.range(0)));
  i32 input = 0;
  for (auto _ : state) benchmark::DoNotOptimize(chain.step(++input));
}
BENCHMARK(cell_chain)->Arg(1000);

// ---- fan-out ----

void plain_fanout(benchmark::State& state) {
  const auto n = static_cast<u64>(state.range(0));
  PlainField source;
  std::vector<PlainField> f(n);
  i32 input = 0;
  for (auto _ : state) {
    source.value = ++input;
    i64 total = 0;
    for (u64 i = 0; i < n; ++i) {
      f[i].value = source.value + static_cast<i32>(i);
      total += f[i].value;
    }
    benchmark::DoNotOptimize(total);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(plain_fanout)->Arg(1000);

// The plain fan-out with what every evaluation of a binding whose component no enclosing
// evaluation holds must do besides: raise the component's strong count and release it again,
// both atomic. The floor under cell_fanout.
void plain_fanout_counted(benchmark::State& state) {
  const auto n = static_cast<u64>(state.range(0));
  PlainField source;
  std::vector<PlainField> f(n);
  u32 strong = 1;
  i32 input = 0;
  for (auto _ : state) {
    source.value = ++input;
    i64 total = 0;
    for (u64 i = 0; i < n; ++i) {
      handles::atomic_add(strong, 1);
      f[i].value = source.value + static_cast<i32>(i);
      total += f[i].value;
      handles::atomic_sub(strong, 1);
    }
    benchmark::DoNotOptimize(total);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(plain_fanout_counted)->Arg(1000);

void cell_fanout(benchmark::State& state) {
  bench_shapes::Fanout fanout(static_cast<u64>(state.range(0)));
  i32 input = 0;
  for (auto _ : state) benchmark::DoNotOptimize(fanout.step(++input));
}
BENCHMARK(cell_fanout)->Arg(1000);

// ---- diamond ----

void plain_diamond(benchmark::State& state) {
  PlainField f[4];
  i32 input = 0;
  for (auto _ : state) {
    f[0].value = ++input;
    f[1].value = f[0].value + 1;
    f[2].value = f[0].value * 2;
    f[3].value = f[1].value + f[2].value;
    benchmark::DoNotOptimize(f[3].value);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(plain_diamond);

using Cell = PropertyCell<i32>;

struct Diamond {
  Cell source, left, right, sink;
};
Diamond* g_diamond = nullptr;

void cell_diamond(benchmark::State& state) {
  InstanceHandle owner = make_counted(Owner{}, owner_ops());
  auto d = std::make_unique<Diamond>();
  g_diamond = d.get();
  bind_cell(owner, &d->left, [](InstanceHandle) { return PropertyCell<i32>::get_i32(&g_diamond->source) + 1; });
  bind_cell(owner, &d->right, [](InstanceHandle) { return PropertyCell<i32>::get_i32(&g_diamond->source) * 2; });
  bind_cell(owner, &d->sink, [](InstanceHandle) {
    return PropertyCell<i32>::get_i32(&g_diamond->left) + PropertyCell<i32>::get_i32(&g_diamond->right);
  });
  i32 input = 0;
  for (auto _ : state) {
    PropertyCell<i32>::set_i32(&d->source, ++input);
    benchmark::DoNotOptimize(PropertyCell<i32>::get_i32(&d->sink));
  }
}
BENCHMARK(cell_diamond);

// ---- cellx: layers of four cells a, b, c, d; with p the layer before:
//      a = p.b, b = p.a - p.c, c = p.b + p.d, d = p.c ----

struct PlainLayer {
  i32 a, b, c, d;
};

void plain_cellx(benchmark::State& state) {
  const auto n = static_cast<u64>(state.range(0));
  std::vector<PlainLayer> layers(n);
  i32 input = 0;
  for (auto _ : state) {
    ++input;
    layers[0] = {input, input + 1, input + 2, input + 3};
    for (u64 i = 1; i < n; ++i) {
      const PlainLayer& p = layers[i - 1];
      layers[i] = {p.b, p.a - p.c, p.b + p.d, p.c};
    }
    benchmark::DoNotOptimize(layers[n - 1]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(plain_cellx)->Arg(1000)->Arg(5000);

void cellx(benchmark::State& state) {
  bench_shapes::Cellx graph(static_cast<u64>(state.range(0)));
  i32 input = 0;
  for (auto _ : state) benchmark::DoNotOptimize(graph.step(++input));
}
BENCHMARK(cellx)->Arg(1000)->Arg(5000);

}  // namespace
}  // namespace ui
