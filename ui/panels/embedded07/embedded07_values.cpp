// Panel one's value closures whose bodies are their own: the width of the page items, the list's
// columns, the two texts of the selected row, the dates, the cursors' flag, row and fixed list.
#include "platform/text/strings.h"
#include "ui/panels/embedded07/embedded07.h"
#include "ui/panels/panel_families.h"

namespace ui {

using P = Embedded07;

namespace {
Global03& g03(P& p) { return *globals_of(p.self_ref).global03; }
GlobalTexts& texts(P& p) { return *globals_of(p.self_ref).global_texts; }

// Column k of the selected row: cell 24's model and cell 31's row, read once per closure.
struct SelectedRow {
  RowSourceRc model;
  i32 row;
  CountedText column(u64 k) const { return panels::column_text(model, row, k); }
};
SelectedRow selected(P& p) {
  RowSourceRc model = g03(p).cell<24>().get();
  const i32 row = g03(p).cell<31>().get();
  return {std::move(model), row};
}
}  // namespace

f32 P::closure_022(InstanceHandle self) { return panels::extent_plus_offset<P, &P::length_p1_41>(std::move(self)); }

// Six rows over the width: a = (width + adjust) / divisor; rows 1, 3, 4 share the first length.
RowSourceRc P::closure_035(InstanceHandle self) {
  P& p = self.as<P>();
  const f64 a = (static_cast<f64>(p.length_p1_41.get()) + kColumnAdjust) / kColumnDivisor;
  const f32 wide = static_cast<f32>(a * kColumnWide);
  auto row = [](CountedText text, f32 length) { return StringWithScalars{std::move(text), 0, 0, 0, length}; };
  const StringWithScalars rows[6] = {row(texts(p).text(57).get(), wide),
                                     row(texts(p).text(53).get(), static_cast<f32>(a * kColumnNarrow)),
                                     row(texts(p).text(54).get(), wide),
                                     row(texts(p).text(56).get(), wide),
                                     row(texts(p).text(55).get(), static_cast<f32>(a * kColumnLast)),
                                     row(CountedText(), 0)};
  return VecRowSource<StringWithScalars>::make(std::span<const StringWithScalars>(rows));
}

// Only the chosen global text is read.
CountedText P::closure_051(InstanceHandle self) {
  P& p = self.as<P>();
  const SelectedRow r = selected(p);
  const bool heading = panels::text_equals(r.column(7), kRowMarker);
  return texts(p).text(heading ? 38 : 15).get();
}

// Column 6 is read only when column 7 is not the marker; it is compared, afresh each time, with
// list 3's third, second, first, fifth and fourth entries.
bool P::closure_055(InstanceHandle self) {
  P& p = self.as<P>();
  const SelectedRow r = selected(p);
  if (panels::text_equals(r.column(7), kRowMarker)) return false;
  for (usize entry : {2u, 1u, 0u, 4u, 3u}) {
    if (panels::text_equals(r.column(6), GlobalTexts::list_row_text(3, entry))) return true;
  }
  return false;
}

CountedText P::closure_067(InstanceHandle self) { return panels::date_text(g03(self.as<P>()).cell<34>().get()); }
CountedText P::closure_076(InstanceHandle self) { return panels::date_text(g03(self.as<P>()).cell<18>().get()); }

bool P::closure_114(InstanceHandle self) {
  const f64 x = static_cast<f64>(g03(self.as<P>()).cell<22>().get());
  return !kit::near(x, kFlagKey, outlined::kNumberTolerance);
}

// The first key wins; neither gives 0; the result converted with saturation (NaN 0).
i32 P::closure_124(InstanceHandle self) {
  const f64 x = static_cast<f64>(g03(self.as<P>()).cell<16>().get());
  f64 r = 0;
  if (kit::near(x, kChoiceKey1, outlined::kNumberTolerance)) {
    r = kChoiceValue1;
  } else if (kit::near(x, kChoiceKey2, outlined::kNumberTolerance)) {
    r = kChoiceValue2;
  }
  return kit::saturate_i32(r);
}

// Global text 81's own fixed text, then texts A and B; nothing read, so evaluated once.
RowSourceRc P::closure_126(InstanceHandle) {
  return VecRowSource<CountedText>::make({strings::from_slice(GlobalTexts::static_text(81)),
                                          strings::from_slice(panels::kTextA), strings::from_slice(panels::kTextB)});
}

}  // namespace ui
