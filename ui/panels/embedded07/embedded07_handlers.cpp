// Panel one's handlers: each passes the user's action on to Global03, writing before it invokes;
// the row choice keeps its state in flag_p1_51 and index_p1_52.
#include "platform/text/strings.h"
#include "ui/panels/embedded07/embedded07.h"
#include "ui/panels/panel_families.h"

namespace ui {

using P = Embedded07;

namespace {
Global03& g03(InstanceHandle& self) { return *globals_of(self.as<P>().self_ref).global03; }
}  // namespace

void P::closure_036(InstanceHandle self, const i32& row) { kit::set(g03(self).cell<31>(), row); }

// The same row again, while the flag is set: (n, false); otherwise (n, true) and the row kept.
void P::closure_039(InstanceHandle self, const i32& row) {
  P& p = self.as<P>();
  const f64 last = static_cast<f64>(p.index_p1_52.get());
  if (kit::near(last, static_cast<f64>(row), outlined::kNumberTolerance) && p.flag_p1_51.get()) {
    kit::set(p.flag_p1_51, false);
    callbacks::invoke(g03(self).callback<10>(), row, false);
    return;
  }
  kit::set(p.index_p1_52, row);
  kit::set(p.flag_p1_51, true);
  callbacks::invoke(g03(self).callback<10>(), row, true);
}

void P::closure_040(InstanceHandle self, const i32& row) {
  P& p = self.as<P>();
  kit::set(p.index_p1_52, row);
  kit::set(p.flag_p1_51, false);
  callbacks::invoke(g03(self).callback<10>(), row, false);
}

// Columns 0, 1, 5 and 3 of the selected row, cells 24 and 31 read afresh for each.
void P::closure_049(InstanceHandle self) {
  Global03& g = g03(self);
  auto column = [&](u64 k) {
    const RowSourceRc model = g.cell<24>().get();
    return panels::column_text(model, g.cell<31>().get(), k);
  };
  CountedText e0 = column(0);
  CountedText e1 = column(1);
  CountedText e5 = column(5);
  CountedText e3 = column(3);
  callbacks::invoke(g.callback<2>(), std::move(e0), std::move(e1), std::move(e5), std::move(e3));
}

// The second call follows even when the first slot is empty.
void P::closure_083(InstanceHandle self) {
  callbacks::invoke(g03(self).callback<7>());
  callbacks::invoke(g03(self).callback<11>());
}
void P::closure_088(InstanceHandle self) {
  callbacks::invoke(g03(self).callback<9>());
  callbacks::invoke(g03(self).callback<11>());
}
void P::closure_093(InstanceHandle self) {
  callbacks::invoke(g03(self).callback<8>());
  callbacks::invoke(g03(self).callback<11>());
}

void P::closure_106(InstanceHandle self, const CountedText&) {
  const i32 row = self.as<P>().part_p1_102.core.current_index.get();
  kit::set(g03(self).cell<22>(), row);
  callbacks::invoke(g03(self).callback<11>());
}

// The write removes the set-up's binding of cell 32 for good.
void P::closure_117(InstanceHandle self, const CountedText& text) {
  kit::set(g03(self).cell<32>(), text);
  callbacks::invoke(g03(self).callback<11>());
}

// Text A: 302, text B: 303, any other text 0; slot 11 in every case.
void P::closure_127(InstanceHandle self, const CountedText& text) {
  const i32 code = panels::text_equals(text, panels::kTextA)   ? panels::kCodeA
                   : panels::text_equals(text, panels::kTextB) ? panels::kCodeB
                                                              : 0;
  kit::set(g03(self).cell<16>(), code);
  callbacks::invoke(g03(self).callback<11>());
}

}  // namespace ui
