// TwinHostA and TwinHostB: panel two's two date pickers, the picker body of panel one
// (DatePicker, date_picker.h) over two more traits; their rows are the picker's three row types
// over the same traits. Each edits one DateTriple of Global05 and is kept by panel two in a
// PopupId field of its own, so that both can be shown at once, beside the panel's Popup14:
//
//   member     Global05 date  panel two's id   names model    weeks model    days model
//   TwinHostA  cell 13        popup_id_p2_81   bind_05        int_model_06   int_model_02
//   TwinHostB  cell 3         popup_id_p2_82   bind_02        int_model_01   int_model_03
//
// An accept in either stores the picked date into its own cell, closes that popup and invokes
// Global05's slot 1. Both are centred over panel two's extents (its width and height cells).
//
//   TwinHostA::build_and_show(panel)     // ui/popup_handlers/twin_host_builders.h
//   TwinSubRowA                          // a day cell: DatePickerDayCell<TwinHostATraits>
#pragma once

#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/date_pickers/date_picker.h"
#include "ui/panels/embedded10/embedded10.h"

namespace ui {

// What panel two's pickers share: the panel, its extents, Global05's slot 1.
struct PanelTwoPickerTraits {
  using Owner = Embedded10;
  static constexpr usize kDateChosenSlot = 1;
  static f32 owner_width(Embedded10& panel) { return panel.width.get(); }
  static f32 owner_height(Embedded10& panel) { return panel.height.get(); }
  static void date_chosen(GlobalContext& g) { callbacks::invoke(g.global05->callback<kDateChosenSlot>()); }
};

struct TwinHostATraits : PanelTwoPickerTraits {
  static constexpr PopupId Embedded10::*kIdField = &Embedded10::popup_id_p2_81;
  static PropertyCell<DateTriple>& date(GlobalContext& g) { return g.global05->cell<13>(); }
  template <class P>
  static RowSourceRc names_model(const InstanceWeak* w) { return OutlinedBinding::bind_05<P>(w); }
  template <class P>
  static RowSourceRc weeks_model(const InstanceWeak* w) { return OutlinedBinding::int_model_06(w); }
  template <class W>
  static RowSourceRc days_model(const InstanceWeak* w) { return OutlinedBinding::int_model_02(w); }
};

struct TwinHostBTraits : PanelTwoPickerTraits {
  static constexpr PopupId Embedded10::*kIdField = &Embedded10::popup_id_p2_82;
  static PropertyCell<DateTriple>& date(GlobalContext& g) { return g.global05->cell<3>(); }
  template <class P>
  static RowSourceRc names_model(const InstanceWeak* w) { return OutlinedBinding::bind_02<P>(w); }
  template <class P>
  static RowSourceRc weeks_model(const InstanceWeak* w) { return OutlinedBinding::int_model_01(w); }
  template <class W>
  static RowSourceRc days_model(const InstanceWeak* w) { return OutlinedBinding::int_model_03(w); }
};

using TwinHostA = DatePicker<TwinHostATraits>;
// The scoped reads of the two twins' date cells (their self handlers' reads).
inline constexpr auto read_cell_10 = TwinHostA::read_date_cell;
using TwinRowA = DatePickerNameRow<TwinHostATraits>;
using TwinGroupRowA = DatePickerWeekRow<TwinHostATraits>;
using TwinSubRowA = DatePickerDayCell<TwinHostATraits>;

using TwinHostB = DatePicker<TwinHostBTraits>;
inline constexpr auto read_cell_11 = TwinHostB::read_date_cell;
using TwinRowB = DatePickerNameRow<TwinHostBTraits>;
using TwinGroupRowB = DatePickerWeekRow<TwinHostBTraits>;
using TwinSubRowB = DatePickerDayCell<TwinHostBTraits>;

extern template struct DatePicker<TwinHostATraits>;
extern template struct DatePickerNameRow<TwinHostATraits>;
extern template struct DatePickerWeekRow<TwinHostATraits>;
extern template struct DatePickerDayCell<TwinHostATraits>;
extern template struct DatePicker<TwinHostBTraits>;
extern template struct DatePickerNameRow<TwinHostBTraits>;
extern template struct DatePickerWeekRow<TwinHostBTraits>;
extern template struct DatePickerDayCell<TwinHostBTraits>;

}  // namespace ui
