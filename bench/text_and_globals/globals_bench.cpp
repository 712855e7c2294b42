// The global context: building and releasing it, and reading the scheme cells that follow the
// window.
#include <benchmark/benchmark.h>

#include "platform/window/scheme.h"
#include "platform/window/window_services.h"
#include "text_and_globals/composer/text_composer.h"
#include "text_and_globals/globals/root_window_globals.h"

namespace ui {
namespace {

// 13 records, 277 + 155 cells, 33 holders, 272 texts: one window's start-up share, then its end.
void BM_InitGlobalsAndRelease(benchmark::State& state) {
  for (auto _ : state) {
    ContextRef context = RootWindowGlobals::init_globals(InstanceWeak());
    benchmark::DoNotOptimize(context.core());
  }
}
BENCHMARK(BM_InitGlobalsAndRelease);

struct Window {
  ContextRef context = RootWindowGlobals::init_globals(InstanceWeak());
  WindowPort port = unwrap(window::get_adapter(context.core()->window, context.core()));
  GlobalContext& g() { return GlobalContext::of(context); }
};

// A clean cell: no evaluation, no allocation.
void BM_SchemeFlagReadClean(benchmark::State& state) {
  Window w;
  PropertyCell<bool>* flag = &w.g().scheme_flag->cell<1>();
  PropertyCell<bool>::get_bool(flag);
  for (auto _ : state) benchmark::DoNotOptimize(PropertyCell<bool>::get_bool(flag));
}
BENCHMARK(BM_SchemeFlagReadClean);

// A window scheme change, then the flag and the eight paints read again.
void BM_SchemeChangeAndRepaint(benchmark::State& state) {
  Window w;
  GlobalSchemeBrushes& b = *w.g().scheme_brushes;
  i32 scheme = 1;
  for (auto _ : state) {
    scheme = 3 - scheme;
    window::set_scheme_value(w.port.internals(), scheme);
    benchmark::DoNotOptimize(PropertyCell<bool>::get_bool(&w.g().scheme_flag->cell<1>()));
    benchmark::DoNotOptimize(PropertyCell<Paint>::get_paint(&b.cell<1>()));
    benchmark::DoNotOptimize(PropertyCell<Paint>::get_paint(&b.cell<2>()));
    benchmark::DoNotOptimize(PropertyCell<Paint>::get_paint(&b.cell<3>()));
    benchmark::DoNotOptimize(PropertyCell<Paint>::get_paint(&b.cell<5>()));
    benchmark::DoNotOptimize(PropertyCell<Paint>::get_paint(&b.cell<6>()));
    benchmark::DoNotOptimize(PropertyCell<Paint>::get_paint(&b.cell<8>()));
    benchmark::DoNotOptimize(PropertyCell<Paint>::get_paint(&b.cell<9>()));
    benchmark::DoNotOptimize(PropertyCell<Paint>::get_paint(&b.cell<10>()));
  }
}
BENCHMARK(BM_SchemeChangeAndRepaint);

void BM_ComposeNumericText(benchmark::State& state) {
  Window w;
  i32 minute = 0;
  for (auto _ : state) {
    minute = (minute + 7) % 60;
    CountedText t = TextComposer::compose_numeric_text(w.g().global03.operator->(), 2024, 4, 21, 9, minute);
    benchmark::DoNotOptimize(t.header());
  }
}
BENCHMARK(BM_ComposeNumericText);

}  // namespace
}  // namespace ui
