// ListPopup1 and ListPopup2: panel one's two date pickers, one body (DatePicker, date_picker.h)
// over two traits. ListPopup1 edits Global03's date in cell 34, ListPopup2 the one in cell 18;
// panel one keeps their ids in popup_id_p1_3 and popup_id_p1_4; an accept invokes Global03's
// slot 11. Their rows are the picker's three row types over the same traits.
//
//   ListPopup1::build_and_show(panel)    // ui/popup_handlers/list_popup_builders.h
//   ListPopup1GroupItemRow               // a day cell: DatePickerDayCell<ListPopup1Traits>
#pragma once

#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/date_pickers/date_picker.h"
#include "ui/panels/embedded07/embedded07.h"

namespace ui {

// What panel one's pickers share: the panel, its size, Global03's slot 11, the names list.
struct PanelOnePickerTraits {
  using Owner = Embedded07;
  static constexpr usize kDateChosenSlot = 11;
  static f32 owner_width(Embedded07& panel) { return panel.length_p1_41.get(); }
  static f32 owner_height(Embedded07& panel) { return panel.length_p1_61.get(); }
  static void date_chosen(GlobalContext& g) { callbacks::invoke(g.global03->callback<kDateChosenSlot>()); }
};

struct ListPopup1Traits : PanelOnePickerTraits {
  static constexpr PopupId Embedded07::*kIdField = &Embedded07::popup_id_p1_3;
  static PropertyCell<DateTriple>& date(GlobalContext& g) { return g.global03->cell<34>(); }
  template <class P>
  static RowSourceRc names_model(const InstanceWeak* w) { return OutlinedBinding::bind_10<P>(w); }
  template <class P>
  static RowSourceRc weeks_model(const InstanceWeak* w) { return OutlinedBinding::int_model_01(w); }
  template <class W>
  static RowSourceRc days_model(const InstanceWeak* w) { return OutlinedBinding::int_model_02(w); }
};

struct ListPopup2Traits : PanelOnePickerTraits {
  static constexpr PopupId Embedded07::*kIdField = &Embedded07::popup_id_p1_4;
  static PropertyCell<DateTriple>& date(GlobalContext& g) { return g.global03->cell<18>(); }
  template <class P>
  static RowSourceRc names_model(const InstanceWeak* w) { return OutlinedBinding::bind_39<P>(w); }
  template <class P>
  static RowSourceRc weeks_model(const InstanceWeak* w) { return OutlinedBinding::int_model_04(w); }
  template <class W>
  static RowSourceRc days_model(const InstanceWeak* w) { return OutlinedBinding::int_model_03(w); }
};

using ListPopup1 = DatePicker<ListPopup1Traits>;
// The scoped reads of the two pickers' date cells (their self handlers' reads).
inline constexpr auto read_cell_07 = ListPopup1::read_date_cell;
using ListPopup1ItemRow = DatePickerNameRow<ListPopup1Traits>;
using ListPopup1GroupRow = DatePickerWeekRow<ListPopup1Traits>;
using ListPopup1GroupItemRow = DatePickerDayCell<ListPopup1Traits>;

using ListPopup2 = DatePicker<ListPopup2Traits>;
inline constexpr auto read_cell_09 = ListPopup2::read_date_cell;
using ListPopup2ItemRow = DatePickerNameRow<ListPopup2Traits>;
using ListPopup2GroupRow = DatePickerWeekRow<ListPopup2Traits>;
using ListPopup2GroupItemRow = DatePickerDayCell<ListPopup2Traits>;

extern template struct DatePicker<ListPopup1Traits>;
extern template struct DatePickerNameRow<ListPopup1Traits>;
extern template struct DatePickerWeekRow<ListPopup1Traits>;
extern template struct DatePickerDayCell<ListPopup1Traits>;
extern template struct DatePicker<ListPopup2Traits>;
extern template struct DatePickerNameRow<ListPopup2Traits>;
extern template struct DatePickerWeekRow<ListPopup2Traits>;
extern template struct DatePickerDayCell<ListPopup2Traits>;

}  // namespace ui
