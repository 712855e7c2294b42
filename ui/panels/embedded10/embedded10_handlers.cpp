// Panel two's handlers: each passes the user's action on to Global05, writing before it invokes.
#include "ui/panels/embedded10/embedded10.h"
#include "ui/panels/panel_families.h"

namespace ui {

using P = Embedded10;

namespace {
Global05& g05(InstanceHandle& self) { return *globals_of(self.as<P>().self_ref).global05; }
}  // namespace

void P::closure_040(InstanceHandle self, const i32& row) { kit::set(g05(self).cell<7>(), row); }

void P::closure_043(InstanceHandle self, const i32& n) { callbacks::invoke(g05(self).callback<10>(), n, true); }
void P::closure_044(InstanceHandle self, const i32& n) { callbacks::invoke(g05(self).callback<10>(), n, false); }

// The second call follows even when the first slot is empty.
void P::closure_080(InstanceHandle self) {
  callbacks::invoke(g05(self).callback<7>());
  callbacks::invoke(g05(self).callback<1>());
}
void P::closure_085(InstanceHandle self) {
  callbacks::invoke(g05(self).callback<9>());
  callbacks::invoke(g05(self).callback<1>());
}
void P::closure_090(InstanceHandle self) {
  callbacks::invoke(g05(self).callback<8>());
  callbacks::invoke(g05(self).callback<1>());
}

// Text A: 302, text B: 303, any other text leaves cell 1 as it is; slot 11 in every case.
void P::closure_103(InstanceHandle self, const CountedText& text) {
  Global05& g = g05(self);
  if (panels::text_equals(text, panels::kTextA)) {
    kit::set(g.cell<1>(), panels::kCodeA);
  } else if (panels::text_equals(text, panels::kTextB)) {
    kit::set(g.cell<1>(), panels::kCodeB);
  }
  callbacks::invoke(g.callback<11>());
}

// kMatchValue when the text equals GlobalTexts text 151 byte for byte, else 0.
void P::closure_113(InstanceHandle self, const CountedText& text) {
  Global05& g = g05(self);
  const CountedText match = globals_of(self.as<P>().self_ref).global_texts->text(151).get();
  const f64 x = (text.size() == match.size() && text.view() == match.view()) ? kMatchValue : 0.0;
  kit::set(g.cell<5>(), kit::saturate_i32(x));
}

}  // namespace ui
