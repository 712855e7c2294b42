// Showing and closing each inline message popup over a root-like owner: one cycle is the
// builder's run, a first read of the popup's layout and texts as the window would draw it, and a
// press of the button that closes it. Reported per cycle: the time, the allocations of one show,
// and the live allocations a cycle leaves behind (0: the counters end where they started).
#include <benchmark/benchmark.h>

#include "tests/popup_handlers/root_owner.h"
#include "text_and_globals/globals/root_window_globals.h"
#include "ui/popup_handlers/inline_message_builders.h"
#include "ui/popup_handlers/inline_popup11_builder.h"
#include "ui/popup_handlers/inline_popup12_builder.h"

namespace ui::inline_test {
namespace {

using Root = RootOwner;

// Per popup type: how to show one, where its id is kept, what a draw reads and which button closes it.
template <class P>
struct Cycle;
template <class M>
struct Cycle<InlineMessagePopup<M>> {
  using P = InlineMessagePopup<M>;
  static void show(InstanceHandle root) { P::template build_and_show<Root>(std::move(root)); }
  static PopupId& id(Root& r) { return r.*M::template id_field<Root>(); }
  static void draw(P& p) {
    benchmark::DoNotOptimize(p.fields_4.text.get());
    benchmark::DoNotOptimize(p.fields_7.width.get());
    benchmark::DoNotOptimize(p.fields_5.background.get());
  }
  static CallbackField<void()>& button(P& p) { return p.fields_6.clicked; }
};
template <>
struct Cycle<InlinePopup13> {
  static void show(InstanceHandle root) {
    InlinePopup13::build_and_show<Root>(std::move(root), strings::from_slice(InlinePopup13Data::kMessages[0].key));
  }
  static PopupId& id(Root& r) { return r.inline_popup13_id; }
  static void draw(InlinePopup13& p) {
    benchmark::DoNotOptimize(p.fields_4.text.get());
    benchmark::DoNotOptimize(p.fields_4.color.get());
    benchmark::DoNotOptimize(p.fields_7.width.get());
  }
  static CallbackField<void()>& button(InlinePopup13& p) { return p.fields_6.clicked; }
};
template <>
struct Cycle<InlinePopup11> {
  static void show(InstanceHandle root) { InlinePopup11::build_and_show<Root>(std::move(root)); }
  static PopupId& id(Root& r) { return r.inline_popup11_id; }
  static void draw(InlinePopup11& p) {
    benchmark::DoNotOptimize(p.message_item.text.get());
    benchmark::DoNotOptimize(p.button2_text.width.get());
    benchmark::DoNotOptimize(p.button1_frame.background.get());
  }
  static CallbackField<void()>& button(InlinePopup11& p) { return p.button1_touch.clicked; }
};
template <>
struct Cycle<InlinePopup12> {
  static void show(InstanceHandle root) { InlinePopup12::build_and_show<Root>(std::move(root)); }
  static PopupId& id(Root& r) { return r.inline_popup12_id; }
  static void draw(InlinePopup12& p) {
    benchmark::DoNotOptimize(p.layout_cache.get());  // refreshes the notice
    benchmark::DoNotOptimize(p.list_text_4.text.get());
    benchmark::DoNotOptimize(p.button_text.width.get());
  }
  static CallbackField<void()>& button(InlinePopup12& p) { return p.button_touch.clicked; }
};

// One show, draw and close; the allocations the show made.
template <class P>
u64 cycle(const InstanceHandle& root) {
  const memory::CounterScope show;
  Cycle<P>::show(root);
  const u64 made = show.allocations_made();
  Root& r = root.as<Root>();
  const InstanceHandle popup = window::window_of(r.self_ref.context).internals()->popups.find(Cycle<P>::id(r))->component;
  P& p = popup.as<P>();
  Cycle<P>::draw(p);
  callbacks::invoke(Cycle<P>::button(p));
  return made;
}

template <class P>
void BM_ShowAndClose(benchmark::State& state) {
  ContextRef context = RootWindowGlobals::init_globals(InstanceWeak{});
  if (state.range(0) != 0) (*GlobalContext::of(context).global06).cell<14>().set(strings::from_slice("notice"));
  InstanceHandle root = Root::make(context);
  cycle<P>(root);  // the window's own lists exist from here on
  u64 per_show = 0;
  const memory::CounterScope scope;
  for (auto _ : state) per_show = cycle<P>(root);
  state.counters["allocations_per_show"] = static_cast<double>(per_show);
  state.counters["live_allocations_left"] = static_cast<double>(scope.delta_allocations());
  state.SetItemsProcessed(static_cast<i64>(state.iterations()));
}
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup02)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup04)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup06)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup09)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup11)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup12)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShowAndClose, InlinePopup13)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui::inline_test
