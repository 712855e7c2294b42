// Panel one's date pickers on a started main window (date_picker_fixture.h): Global03's two dates
// set, a picker opened through the panel's handler, its week rows and day cells reached through
// the popup's own dynamic queries.
//
//   set_date<ListPopup1>({15, 3, 2024});
//   ListPopup1& p = open<ListPopup1>();   // Embedded07::closure_065
//   ListPopup1GroupItemRow& c = cell<ListPopup1>(9);   // week 1, column 2
#pragma once

#include "tests/components/date_pickers/date_picker_fixture.h"
#include "ui/components/date_pickers/list_popup.h"

namespace ui::date_picker_test {

template <>
struct PickerData<ListPopup1> {
  static constexpr usize kDateCell = 34;
  static constexpr PopupId Embedded07::*kId = &Embedded07::popup_id_p1_3;
  static Embedded07& panel(RootWindow& w) { return w.embedded07; }
  static Global03& global(GlobalContext& g) { return *g.global03; }
  static void open(const InstanceHandle& panel) { Embedded07::closure_065(panel); }
};
template <>
struct PickerData<ListPopup2> {
  static constexpr usize kDateCell = 18;
  static constexpr PopupId Embedded07::*kId = &Embedded07::popup_id_p1_4;
  static Embedded07& panel(RootWindow& w) { return w.embedded07; }
  static Global03& global(GlobalContext& g) { return *g.global03; }
  static void open(const InstanceHandle& panel) { Embedded07::closure_074(panel); }
};

}  // namespace ui::date_picker_test

namespace ui::list_popup_test {

using date_picker_test::argb_of;

class ListPopupTest : public date_picker_test::DatePickerTest<> {
 protected:
  Embedded07& panel() { return w().embedded07; }
  InstanceHandle panel_handle() { return kit::part_handle(root, &panel()); }
  Global03& g03() { return *globals().global03; }
};

}  // namespace ui::list_popup_test
