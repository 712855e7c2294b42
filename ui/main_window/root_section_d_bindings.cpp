// The data bindings of the last page, RootSectionD: the items' sizes from the page's caches, one
// width for the nine page texts, the colours chosen by the colour-set flag, the texts (four of
// them built by joining a text and a global one), the box's background (the target of its
// animation) and the handler of a click on the box.
#include "platform/text/strings.h"
#include "platform/window/metrics.h"
#include "ui/main_window/root_layout_kit.h"

namespace ui {
namespace {

using D = RootSectionD;

// The fixed beginnings of three joined texts.
constexpr std::string_view kPrefix10 = "Ver: ";
constexpr std::string_view kPrefix11 = "Licence ";
constexpr std::string_view kPrefix12 = "Mail ";
static_assert(kPrefix10.size() == 5 && kPrefix11.size() == 8 && kPrefix12.size() == 5);

// The colour factors of the box's background: darker while it is pressed, lighter while the
// pointer is over it (brushes::derive_colour).
constexpr f32 kPressedFactor = -0.2f;
constexpr f32 kHoveredFactor = 0.1f;

// Grey v in the dark set, black in the light one.
constexpr u32 grey(u32 v) { return 0xFF000000u | (v << 16) | (v << 8) | v; }
constexpr u32 kBlack = grey(0);

GlobalContext& context_of(InstanceHandle& h) { return kit::globals_of(h.as<D>().self_ref); }

template <u32 Grey>
Paint by_scheme(InstanceHandle h) {
  return kit::pick(names::scheme_flag(context_of(h)).get(), grey(Grey), kBlack);
}

template <u64 Element>
f32 page_cache(InstanceHandle h) {
  return kit::cache_at(names::page_box(h.as<D>()).cache, Element);
}

template <usize N>
CountedText static_text(InstanceHandle h) {
  return names::static_text<N>(context_of(h)).get();
}

// `first` followed by the bytes of `second`.
CountedText joined(CountedText first, const CountedText& second) { return strings::concat(std::move(first), second.view()); }

template <const std::string_view& Prefix, usize N>
CountedText prefixed(InstanceHandle h) {
  const CountedText second = names::static_text<N>(context_of(h)).get();
  return joined(strings::from_slice(Prefix), second);
}

}  // namespace

// Sizes from the caches.
f32 RootWindow::closure_147(InstanceHandle h) { return page_cache<1>(std::move(h)); }
f32 RootWindow::closure_149(InstanceHandle h) { return page_cache<5>(std::move(h)); }
f32 RootWindow::closure_152(InstanceHandle h) { return page_cache<7>(std::move(h)); }
f32 RootWindow::closure_155(InstanceHandle h) { return page_cache<11>(std::move(h)); }
f32 RootWindow::closure_157(InstanceHandle h) { return page_cache<13>(std::move(h)); }
f32 RootWindow::closure_160(InstanceHandle h) { return page_cache<15>(std::move(h)); }
f32 RootWindow::closure_163(InstanceHandle h) { return page_cache<19>(std::move(h)); }
f32 RootWindow::closure_165(InstanceHandle h) { return page_cache<21>(std::move(h)); }
f32 RootWindow::closure_168(InstanceHandle h) { return page_cache<23>(std::move(h)); }
f32 RootWindow::closure_171(InstanceHandle h) { return page_cache<25>(std::move(h)); }
f32 RootWindow::closure_178(InstanceHandle h) { return kit::cache_at(names::box_content(h.as<D>()).cache, 1); }
f32 RootWindow::closure_181(InstanceHandle h) { return kit::cache_at(names::box_content(h.as<D>()).cache, 3); }
f32 RootWindow::closure_179(InstanceHandle h) { return kit::cache_at(names::box_text(h.as<D>()).cache, 1); }

// The nine page texts' width: the page width less the column's paddings, as the rows are given.
f32 RootWindow::closure_150(InstanceHandle h) { return root_layout::reduced(names::page_width(h.as<D>()).get(), {-20, -20}); }

// Colours.
Paint RootWindow::closure_148(InstanceHandle h) { return by_scheme<232>(std::move(h)); }
Paint RootWindow::closure_151(InstanceHandle h) { return by_scheme<158>(std::move(h)); }
Paint RootWindow::closure_154(InstanceHandle h) { return by_scheme<232>(std::move(h)); }
Paint RootWindow::closure_156(InstanceHandle h) { return by_scheme<232>(std::move(h)); }
Paint RootWindow::closure_159(InstanceHandle h) { return by_scheme<232>(std::move(h)); }
Paint RootWindow::closure_162(InstanceHandle h) { return by_scheme<232>(std::move(h)); }
Paint RootWindow::closure_164(InstanceHandle h) { return by_scheme<232>(std::move(h)); }
Paint RootWindow::closure_167(InstanceHandle h) { return by_scheme<232>(std::move(h)); }
Paint RootWindow::closure_170(InstanceHandle h) { return by_scheme<232>(std::move(h)); }
Paint RootWindow::closure_177(InstanceHandle h) { return by_scheme<232>(std::move(h)); }
Paint RootWindow::closure_175(InstanceHandle h) { return by_scheme<158>(std::move(h)); }

// Texts.
CountedText RootWindow::closure_153(InstanceHandle h) {
  GlobalContext& g = context_of(h);
  CountedText first = names::global_text(g, 2).get();
  const CountedText second = names::global09_text_1(g).get();
  return joined(std::move(first), second);
}
CountedText RootWindow::closure_158(InstanceHandle h) { return static_text<3>(std::move(h)); }
CountedText RootWindow::closure_161(InstanceHandle h) { return static_text<1>(std::move(h)); }
CountedText RootWindow::closure_166(InstanceHandle h) { return prefixed<kPrefix10, 4>(std::move(h)); }
CountedText RootWindow::closure_169(InstanceHandle h) { return prefixed<kPrefix11, 2>(std::move(h)); }
CountedText RootWindow::closure_172(InstanceHandle h) { return prefixed<kPrefix12, 6>(std::move(h)); }
CountedText RootWindow::closure_180(InstanceHandle h) { return static_text<6>(std::move(h)); }

// The box's background: the scheme's fourth paint, derived while the box is pressed (and only
// then looking at the hover) or hovered. The third touch cell is read only when the second is
// false.
Paint RootWindow::closure_173(InstanceHandle h) {
  D& s = h.as<D>();
  f32 factor = 0;
  bool derive = false;
  if (names::box_touch_cell_2(s).get()) {
    derive = true;
    factor = kPressedFactor;
  } else if (names::box_touch_cell_3(s).get()) {
    derive = true;
    factor = kHoveredFactor;
  }
  const Paint base = names::scheme_paint_4(context_of(h)).get();
  if (!derive) return base;
  const Paint second = base;
  return brushes::make_gradient(second, factor);
}

// A click on the box hands the page's action text to the window. A window that refuses it is not
// reported: the error is dropped and nothing else changes.
void RootWindow::closure_176(InstanceHandle h) {
  D& s = h.as<D>();
  const CountedText text = names::static_text<5>(kit::globals_of(s.self_ref)).get();
  const WindowPort port = kit::window_of(s.self_ref);
  const Status done = window::text_action(reinterpret_cast<const char*>(text.bytes()), text.size(), port.internals());
  (void)done;
}

}  // namespace ui
