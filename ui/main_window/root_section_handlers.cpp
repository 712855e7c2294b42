// The handlers of the two list pages' parts: the list's two row callbacks, the trios' clicks and
// the field's edit. Most forward the event to a callback of the page's global record (an empty
// field does nothing and the handler goes on); page B first records its selection; page A's
// three trios show its three forms over the page, each kept by its own id field; page B's show
// the popups their builders make.
#include "ui/components/entry_forms/popup03.h"
#include "ui/components/entry_forms/popup_a.h"
#include "ui/components/entry_forms/row_columns.h"
#include "ui/kit/shared_constants.h"
#include "ui/main_window/root_window.h"

namespace ui {
namespace {

GlobalContext& page_globals(RootSectionA& s) { return kit::globals_of(s.self_ref); }
GlobalContext& page_globals(RootSectionB& s) { return kit::globals_of(s.self_ref); }

// Global07's cells and slots as the page uses them.
PropertyCell<CountedText>& g07_text(Global07& g) { return g.cell<1>(); }
PropertyCell<RowSourceRc>& g07_list(Global07& g) { return g.cell<2>(); }
PropertyCell<i32>& g07_row(Global07& g) { return g.cell<5>(); }
// Global11's text cell.
PropertyCell<CountedText>& g11_text(Global11& g) { return g.cell<1>(); }

}  // namespace

// ---- Page A ----------------------------------------------------------------------------------

void RootWindow::closure_029(InstanceHandle self, const i32& row) {
  callbacks::invoke(page_globals(self.as<RootSectionA>()).global11->callback<6>(), row, true);
}

void RootWindow::closure_030(InstanceHandle self, const i32& row) {
  callbacks::invoke(page_globals(self.as<RootSectionA>()).global11->callback<6>(), row, false);
}

// The first two trios show the entry forms over the page: the form is made and its position read,
// the form of its type that the page still shows is closed (its id zeroed first), the new one shown
// with policy 2 at the page's own item and its id kept, then its inputs are handed to the window.
void RootWindow::closure_034(InstanceHandle self) {
  kit::build_and_show<PopupA1, &RootSectionA::popup_a1_id>(std::move(self), &PopupA1::install);
}
void RootWindow::closure_039(InstanceHandle self) {
  kit::build_and_show<PopupA2, &RootSectionA::popup_a2_id>(std::move(self), &PopupA2::install);
}
// The third shows the current-entry form the same way; it has no inputs to hand to the window.
void RootWindow::closure_044(InstanceHandle self) {
  kit::build_and_show<Popup03, &RootSectionA::popup03_id>(std::move(self), &Popup03::install);
}

// The callback first, then the text, then the current row back to 0.
void RootWindow::closure_054(InstanceHandle self, const CountedText& text) {
  Global11& g = *page_globals(self.as<RootSectionA>()).global11;
  callbacks::invoke(g.callback<4>(), text);
  kit::set(g11_text(g), text);
  kit::set(g.current_row(), 0);
}

// ---- Page B ----------------------------------------------------------------------------------

// A click on row n: the selected row clicked again drops the selection (the index stays);
// otherwise n becomes the selection. The flag is read only when the index matches.
void RootWindow::closure_088(InstanceHandle self, const i32& row) {
  RootSectionB& s = self.as<RootSectionB>();
  Global07& g = *page_globals(s).global07;
  const bool same_row =
      kit::near(static_cast<f64>(s.int_001.get()), static_cast<f64>(row), shared_constants::kEqualityTolerance);
  if (same_row && s.bool_001.get()) {
    kit::set(s.bool_001, false);
    callbacks::invoke(g.callback<5>(), row, false);
    return;
  }
  kit::set(s.int_001, row);
  kit::set(s.bool_001, true);
  callbacks::invoke(g.callback<5>(), row, true);
}

void RootWindow::closure_089(InstanceHandle self, const i32& row) {
  RootSectionB& s = self.as<RootSectionB>();
  kit::set(s.int_001, row);
  kit::set(s.bool_001, false);
  callbacks::invoke(page_globals(s).global07->callback<5>(), row, false);
}

// The fourth trio: the first text of Global07's current entry (the empty text when the list, the
// entry or its first text is missing).
void RootWindow::closure_108(InstanceHandle self) {
  Global07& g = *page_globals(self.as<RootSectionB>()).global07;
  const RowSourceRc list = g07_list(g).get();
  const CountedText first = kit::row_column_text(list, g07_row(g).get(), 0);
  callbacks::invoke(g.callback<8>(), first);
}

// The text first, then the callback, then the current row back to 0.
void RootWindow::closure_119(InstanceHandle self, const CountedText& text) {
  Global07& g = *page_globals(self.as<RootSectionB>()).global07;
  kit::set(g07_text(g), text);
  callbacks::invoke(g.callback<4>(), text);
  kit::set(g07_row(g), 0);
}

}  // namespace ui
