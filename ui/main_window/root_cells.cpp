// The bindings of the main window's own cells: its two backgrounds, the foot text and the trio
// under the side column, the six title texts (text, colour, width), the widest title, and the
// seven page boxes' flags (a page box is hidden while its page is not the one shown).
#include "platform/text/strings.h"
#include "ui/main_window/root_names.h"

namespace ui {
namespace {

using R = RootWindow;

GlobalContext& context_of(InstanceHandle& h) { return kit::globals_of(h.as<R>().self_ref); }
bool dark(InstanceHandle& h) { return names::scheme_flag(context_of(h)).get(); }

template <usize N>
CountedText global_text(InstanceHandle h) {
  return names::global_text(context_of(h), N).get();
}

// Title colours: a copy of the scheme's sixth paint (a gradient shares its stops).
Paint title_color(InstanceHandle h) { return names::scheme_paint_6(context_of(h)).get(); }

template <u64 Element>
f32 title_width(InstanceHandle h) {
  return kit::cache_at(names::text_row(h.as<R>()).cache, Element);
}

template <u8 Page>
bool page_hidden(InstanceHandle h) {
  return names::page(h.as<R>()).get() != Page;
}

}  // namespace

Paint RootWindow::closure_183(InstanceHandle h) { return kit::pick(dark(h), 0xFF333333, 0xFFCCCBC9); }
Paint RootWindow::closure_271(InstanceHandle h) { return kit::pick(dark(h), 0xFF292828, 0xFF7C7B71); }
Paint RootWindow::closure_264(InstanceHandle h) { return kit::pick(dark(h), 0xFFE8E8E8, 0xFF000000); }
f32 RootWindow::closure_265(InstanceHandle h) { return kit::cache_at(names::side_column(h.as<R>()).cache, 17); }

// The foot text: its global text followed by the counter.
CountedText RootWindow::closure_266(InstanceHandle h) {
  CountedText first = names::global_text(context_of(h), 188).get();
  const i32 counter = names::counter(h.as<R>()).get();
  const CountedText number = strings::from_number(static_cast<f64>(counter));
  return strings::concat(std::move(first), number.view());
}
bool RootWindow::closure_268(InstanceHandle h) { return names::counter(h.as<R>()).get() > 0; }
CountedText RootWindow::closure_269(InstanceHandle h) { return global_text<191>(std::move(h)); }
f32 RootWindow::closure_270(InstanceHandle h) { return kit::cache_at(names::side_column(h.as<R>()).cache, 18); }

// The widest of the six title widths (the odd elements of the title row's cache, each checked
// before any is compared), folded from the last down; a NaN width is passed over, so the result
// is NaN only when all six are.
f32 RootWindow::closure_182(InstanceHandle h) {
  CacheCell& cache = names::text_row(h.as<R>()).cache;
  f32 widths[6];
  for (u32 k = 0; k < 6; ++k) widths[k] = kit::cache_at(cache, 2 * k + 1);
  f32 widest = widths[5];
  for (u32 k = 5; k-- > 0;) widest = std::fmax(widest, widths[k]);
  return widest;
}

// The title family.
Paint RootWindow::closure_217(InstanceHandle h) { return title_color(std::move(h)); }
CountedText RootWindow::closure_218(InstanceHandle h) { return global_text<195>(std::move(h)); }
f32 RootWindow::closure_219(InstanceHandle h) { return title_width<1>(std::move(h)); }
Paint RootWindow::closure_220(InstanceHandle h) { return title_color(std::move(h)); }
CountedText RootWindow::closure_221(InstanceHandle h) { return global_text<190>(std::move(h)); }
f32 RootWindow::closure_222(InstanceHandle h) { return title_width<3>(std::move(h)); }
Paint RootWindow::closure_223(InstanceHandle h) { return title_color(std::move(h)); }
CountedText RootWindow::closure_224(InstanceHandle h) { return global_text<194>(std::move(h)); }
f32 RootWindow::closure_225(InstanceHandle h) { return title_width<5>(std::move(h)); }
Paint RootWindow::closure_226(InstanceHandle h) { return title_color(std::move(h)); }
CountedText RootWindow::closure_227(InstanceHandle h) { return global_text<189>(std::move(h)); }
f32 RootWindow::closure_228(InstanceHandle h) { return title_width<7>(std::move(h)); }
Paint RootWindow::closure_229(InstanceHandle h) { return title_color(std::move(h)); }
CountedText RootWindow::closure_230(InstanceHandle h) { return global_text<192>(std::move(h)); }
f32 RootWindow::closure_231(InstanceHandle h) { return title_width<9>(std::move(h)); }
Paint RootWindow::closure_232(InstanceHandle h) { return title_color(std::move(h)); }
CountedText RootWindow::closure_233(InstanceHandle h) { return global_text<193>(std::move(h)); }
f32 RootWindow::closure_234(InstanceHandle h) { return title_width<11>(std::move(h)); }

// The page family's flags, by page number (the boxes stand in content-area order).
bool RootWindow::closure_272(InstanceHandle h) { return page_hidden<0>(std::move(h)); }
bool RootWindow::closure_275(InstanceHandle h) { return page_hidden<2>(std::move(h)); }
bool RootWindow::closure_277(InstanceHandle h) { return page_hidden<1>(std::move(h)); }
bool RootWindow::closure_279(InstanceHandle h) { return page_hidden<3>(std::move(h)); }
bool RootWindow::closure_281(InstanceHandle h) { return page_hidden<4>(std::move(h)); }
bool RootWindow::closure_283(InstanceHandle h) { return page_hidden<5>(std::move(h)); }
bool RootWindow::closure_285(InstanceHandle h) { return page_hidden<6>(std::move(h)); }

}  // namespace ui
