// Panel two's value closures whose bodies are their own: the width of the page items, the list's
// two models, the three captions put together from the globals, the cursors' rows and models.
#include "platform/text/strings.h"
#include "ui/panels/embedded10/embedded10.h"
#include "ui/panels/panel_families.h"

namespace ui {

using P = Embedded10;

f32 P::closure_004(InstanceHandle self) { return panels::extent_plus_offset<P, &P::width>(std::move(self)); }

// Six columns over the panel's width: l = (width + adjust) / divisor, the widths w1 = wide * l,
// w2 = medium * l, w3 = l * narrow, each narrowed once; the texts read with tracking.
RowSourceRc P::closure_039(InstanceHandle self) {
  P& p = self.as<P>();
  const f64 l = (static_cast<f64>(p.width.get()) + kColumnAdjust) / kColumnDivisor;
  const f32 w1 = static_cast<f32>(kColumnWide * l);
  const f32 w2 = static_cast<f32>(kColumnMedium * l);
  const f32 w3 = static_cast<f32>(l * kColumnNarrow);
  GlobalTexts& t = *globals_of(p.self_ref).global_texts;
  auto row = [](CountedText text, f32 width) { return StringWithScalars{std::move(text), 0, 0, 0, width}; };
  const StringWithScalars rows[6] = {row(t.text(60).get(), w1), row(t.text(62).get(), w1), row(t.text(59).get(), w1),
                                     row(t.text(58).get(), w1), row(t.text(63).get(), w2), row(t.text(61).get(), w3)};
  return VecRowSource<StringWithScalars>::make(std::span<const StringWithScalars>(rows));
}

RowSourceRc P::closure_042(InstanceHandle self) { return globals_of(self.as<P>().self_ref).global05->cell<6>().get(); }

// Count above 1: text 158, separator, the count, separator, text 185, tail. Otherwise cell 9 with
// the tail, or text 155 when cell 9 is empty (cell 9 is read only on this branch).
CountedText P::closure_054(InstanceHandle self) {
  P& p = self.as<P>();
  const i32 n = globals_of(p.self_ref).global05->cell<11>().get();
  if (n > 1) {
    CountedText t = globals_of(p.self_ref).global_texts->text(158).get();
    t = strings::concat(std::move(t), kCountSeparator);
    const CountedText number = strings::from_number(static_cast<f64>(n));
    t = strings::concat(std::move(t), number.view());
    t = strings::concat(std::move(t), kCountSeparator);
    const CountedText second = globals_of(p.self_ref).global_texts->text(185).get();
    t = strings::concat(std::move(t), second.view());
    return strings::concat(std::move(t), kCountTail);
  }
  CountedText own = globals_of(p.self_ref).global05->cell<9>().get();
  if (own.size() == 0) return globals_of(p.self_ref).global_texts->text(155).get();
  return strings::concat(std::move(own), kCountTail);
}

CountedText P::closure_064(InstanceHandle self) {
  return panels::date_text(globals_of(self.as<P>().self_ref).global05->cell<13>().get());
}
CountedText P::closure_073(InstanceHandle self) {
  return panels::date_text(globals_of(self.as<P>().self_ref).global05->cell<3>().get());
}

// Row 1 while cell 1 equals -kCursorRowOffset (by the shared tolerance), else row 0.
i32 P::closure_100(InstanceHandle self) {
  const f64 v = static_cast<f64>(globals_of(self.as<P>().self_ref).global05->cell<1>().get());
  return kit::near(v + kCursorRowOffset, 0, outlined::kNumberTolerance) ? 1 : 0;
}

// Texts A and B, in this order; nothing read, so evaluated once.
RowSourceRc P::closure_102(InstanceHandle) {
  return VecRowSource<CountedText>::make({strings::from_slice(panels::kTextA), strings::from_slice(panels::kTextB)});
}

i32 P::closure_110(InstanceHandle self) { return globals_of(self.as<P>().self_ref).global05->cell<5>().get(); }

// Texts 153 and 151, in this order; a new model at every evaluation.
RowSourceRc P::closure_112(InstanceHandle self) {
  P& p = self.as<P>();
  CountedText first = globals_of(p.self_ref).global_texts->text(153).get();
  CountedText second = globals_of(p.self_ref).global_texts->text(151).get();
  return VecRowSource<CountedText>::make({std::move(first), std::move(second)});
}

}  // namespace ui
