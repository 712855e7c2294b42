// The seven side-column entries: each shows a label, is current while its page is shown, takes
// its place from the side column's cache, and when clicked shows its page and tells the
// application (the page number first, then a plain notice). All seven get one left padding from
// the widest title.
#include "ui/main_window/root_names.h"

namespace ui {
namespace {

using R = RootWindow;

constexpr f64 kPaddingWidth = 200;  // W
constexpr f64 kPaddingFactor = 0.5; // F

template <u8 Page>
bool current(InstanceHandle h) {
  return names::page(h.as<R>()).get() == Page;
}

template <usize N>
CountedText label(InstanceHandle h) {
  return names::global_text(kit::globals_of(h.as<R>().self_ref), N).get();
}

template <u64 Element>
f32 entry_y(InstanceHandle h) {
  return kit::cache_at(names::side_column(h.as<R>()).cache, Element);
}

// The page is written first: the application's handlers see it shown. An application handler
// that stores a new one in its own field stops, and then the second field is not invoked.
template <u8 Page>
void clicked(InstanceHandle h) {
  R& r = h.as<R>();
  names::page(r).set(Page);
  callbacks::invoke(r.callback_08, u8{Page});
  callbacks::invoke(r.callback_16);
}

}  // namespace

// (W - widest title) x F, or L when that is not above L (a NaN width included). L is the entries'
// own lower bound of their left padding, the one their row applies.
f32 RootWindow::closure_237(InstanceHandle h) {
  constexpr f32 kLeast = Embedded01::kMinPadding;
  const f64 widest = names::text_width_max(h.as<R>()).get();
  const f32 padding = static_cast<f32>((kPaddingWidth - widest) * kPaddingFactor);
  return padding > kLeast ? padding : kLeast;
}

// Entry 1: page 0.
bool RootWindow::closure_235(InstanceHandle h) { return current<0>(std::move(h)); }
void RootWindow::closure_236(InstanceHandle h) { clicked<0>(std::move(h)); }
CountedText RootWindow::closure_238(InstanceHandle h) { return label<195>(std::move(h)); }
f32 RootWindow::closure_239(InstanceHandle h) { return entry_y<0>(std::move(h)); }
// Entry 2: page 1.
bool RootWindow::closure_240(InstanceHandle h) { return current<1>(std::move(h)); }
void RootWindow::closure_241(InstanceHandle h) { clicked<1>(std::move(h)); }
CountedText RootWindow::closure_242(InstanceHandle h) { return label<194>(std::move(h)); }
f32 RootWindow::closure_243(InstanceHandle h) { return entry_y<2>(std::move(h)); }
// Entry 3: page 2.
bool RootWindow::closure_244(InstanceHandle h) { return current<2>(std::move(h)); }
void RootWindow::closure_245(InstanceHandle h) { clicked<2>(std::move(h)); }
CountedText RootWindow::closure_246(InstanceHandle h) { return label<190>(std::move(h)); }
f32 RootWindow::closure_247(InstanceHandle h) { return entry_y<4>(std::move(h)); }
// Entry 4: page 4.
bool RootWindow::closure_248(InstanceHandle h) { return current<4>(std::move(h)); }
void RootWindow::closure_249(InstanceHandle h) { clicked<4>(std::move(h)); }
CountedText RootWindow::closure_250(InstanceHandle h) { return label<192>(std::move(h)); }
f32 RootWindow::closure_251(InstanceHandle h) { return entry_y<6>(std::move(h)); }
// Entry 5: page 3.
bool RootWindow::closure_252(InstanceHandle h) { return current<3>(std::move(h)); }
void RootWindow::closure_253(InstanceHandle h) { clicked<3>(std::move(h)); }
CountedText RootWindow::closure_254(InstanceHandle h) { return label<189>(std::move(h)); }
f32 RootWindow::closure_255(InstanceHandle h) { return entry_y<8>(std::move(h)); }
// Entry 6: page 5.
bool RootWindow::closure_256(InstanceHandle h) { return current<5>(std::move(h)); }
void RootWindow::closure_257(InstanceHandle h) { clicked<5>(std::move(h)); }
CountedText RootWindow::closure_258(InstanceHandle h) { return label<193>(std::move(h)); }
f32 RootWindow::closure_259(InstanceHandle h) { return entry_y<10>(std::move(h)); }
// Entry 7: page 6.
bool RootWindow::closure_260(InstanceHandle h) { return current<6>(std::move(h)); }
void RootWindow::closure_261(InstanceHandle h) { clicked<6>(std::move(h)); }
CountedText RootWindow::closure_262(InstanceHandle h) { return label<187>(std::move(h)); }
f32 RootWindow::closure_263(InstanceHandle h) { return entry_y<12>(std::move(h)); }

}  // namespace ui
